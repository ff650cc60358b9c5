// The Python plug-in's interface, as other modules reach it.
#pragma once

#include "CoreMinimal.h"
#include "Modules/ModuleInterface.h"
#include "Modules/ModuleManager.h"
#include "PythonScriptTypes.h"

class IPythonScriptPlugin : public IModuleInterface
{
public:
	// The loaded plug-in, or null when the Python plug-in is disabled (so not loaded).
	static IPythonScriptPlugin* Get()
	{
		static const FName ModuleName = TEXT("PythonScriptPlugin");
		return FModuleManager::GetModulePtr<IPythonScriptPlugin>(ModuleName);
	}

	// Python support is present and usable (initialised now, or able to initialise).
	virtual bool IsPythonAvailable() const = 0;

	// The interpreter is running.
	virtual bool IsPythonInitialized() const = 0;

	// Runs a command (see EPythonCommandExecutionMode::ExecuteFile) in the console's shared
	// dictionary. Returns false when it raised; the error and its traceback go to the log.
	virtual bool ExecPythonCommand(const TCHAR* InPythonCommand) = 0;

	// Runs a command with the given mode and scope and fills in its result and output.
	virtual bool ExecPythonCommandEx(FPythonCommandEx& InOutPythonCommand) = 0;

	// Broadcast on the game thread once, when the interpreter has started.
	virtual FSimpleMulticastDelegate& OnPythonInitialized() = 0;

	// Broadcast on the game thread just before the interpreter stops.
	virtual FSimpleMulticastDelegate& OnPythonShutdown() = 0;
};
