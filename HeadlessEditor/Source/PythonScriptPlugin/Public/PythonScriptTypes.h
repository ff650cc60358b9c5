// Types used to run Python commands through IPythonScriptPlugin.
#pragma once

#include "CoreMinimal.h"

// How ExecPythonCommandEx treats its command text.
enum class EPythonCommandExecutionMode : uint8
{
	// The text is a Python file body (any number of statements), or the path of a .py file
	// followed by arguments for sys.argv.
	ExecuteFile,
	// The text is one statement, run as the interactive console does (expression values are
	// printed).
	ExecuteStatement,
	// The text is one expression; its value (repr) is returned in CommandResult.
	EvaluateStatement,
};

// Where a .py file named by an ExecuteFile command runs.
enum class EPythonFileExecutionScope : uint8
{
	// In a dictionary of its own: what the file defines does not leak into later commands.
	Private,
	// In the console's shared dictionary (__main__), as if its text had been typed there.
	Public,
};

enum class EPythonCommandFlags : uint8
{
	None = 0,
	// Run without user interaction (no dialogs). The headless editor never shows any.
	Unattended = 1 << 0,
};

enum class EPythonLogOutputType : uint8
{
	Info,
	Warning,
	Error,
};

// One line of output written while a command ran.
struct FPythonLogOutputEntry
{
	EPythonLogOutputType Type = EPythonLogOutputType::Info;
	FString Output;
};

// A command and, after ExecPythonCommandEx, its outcome.
struct FPythonCommandEx
{
	EPythonCommandFlags Flags = EPythonCommandFlags::None;
	EPythonCommandExecutionMode ExecutionMode = EPythonCommandExecutionMode::ExecuteFile;
	EPythonFileExecutionScope FileExecutionScope = EPythonFileExecutionScope::Private;
	FString Command;
	// EvaluateStatement: the value's text. On failure: the error with its traceback.
	FString CommandResult;
	// Everything the command wrote (print, sys.stderr, unreal.log*, its traceback), in order.
	TArray<FPythonLogOutputEntry> LogOutput;
};

PYTHONSCRIPTPLUGIN_API const TCHAR* LexToString(EPythonCommandExecutionMode Mode);
PYTHONSCRIPTPLUGIN_API const TCHAR* LexToString(EPythonFileExecutionScope Scope);
PYTHONSCRIPTPLUGIN_API const TCHAR* LexToString(EPythonLogOutputType Type);
PYTHONSCRIPTPLUGIN_API bool LexTryParseString(EPythonCommandExecutionMode& OutMode, const TCHAR* Text);
