// The `unreal` package: where it comes from, its log functions, Paths, SystemLibrary and the
// subsystem placeholders.
#include "PythonTestSupport.h"

#include "Headless/HeadlessPlugins.h"
#include "Headless/PythonHeadless.h"
#include "Headless/StringConv.h"
#include "Misc/EngineVersion.h"
#include "Misc/Paths.h"

#include <filesystem>

namespace
{
	// Runs Expression in EvaluateStatement mode and returns CommandResult, which holds the value's
	// text. A failed run is recorded as a test failure, with the result text (for example the
	// traceback) attached. The result is still returned, so the caller's own comparison fails too
	// instead of reading an empty string.
	FString Evaluate(const FString& Expression)
	{
		FPythonCommandEx Command;
		Command.ExecutionMode = EPythonCommandExecutionMode::EvaluateStatement;
		Command.Command = Expression;
		EXPECT_TRUE(IPythonScriptPlugin::Get()->ExecPythonCommandEx(Command)) << ToUtf8Std(Command.CommandResult);
		return Command.CommandResult;
	}

	// Wraps text in single quotes so it matches how an evaluated Python string comes back, e.g.
	// "/tmp/p/" becomes "'/tmp/p/'". Nothing is escaped, so it matches only text with no quotes or
	// backslashes.
	FString PyRepr(const FString& Text)
	{
		return TEXT("'") + Text + TEXT("'");
	}
}

// Each case runs one call on a cleared log and expects exactly one LogPython line with that text
// and verbosity. Arguments that are not strings appear in their str() form: 42 becomes "42" and
// ['a', 1] becomes "['a', 1]".
TEST_F(PythonTest, LogFunctionsWriteToLogPythonAtTheirVerbosity)
{
	struct FLogCase
	{
		const char16_t* Call;
		const char16_t* Text;
		ELogVerbosity::Type Verbosity;
	};
	const FLogCase Cases[] = {
		{u"unreal.log('plain')", u"plain", ELogVerbosity::Log},
		{u"unreal.log_warning('careful')", u"careful", ELogVerbosity::Warning},
		{u"unreal.log_error('broken')", u"broken", ELogVerbosity::Error},
		{u"unreal.log(42)", u"42", ELogVerbosity::Log},
		{u"unreal.log(['a', 1])", u"['a', 1]", ELogVerbosity::Log},
		{u"unreal.log_warning('Größe 🎉')", u"Größe 🎉", ELogVerbosity::Warning},
	};
	LoadPlugin();
	ASSERT_TRUE(Run(TEXT("import unreal")));
	for (const FLogCase& Case : Cases)
	{
		// Names the failing call in any failure message, since all cases share the same
		// assertions.
		SCOPED_TRACE(ToUtf8Std(FString(Case.Call)));
		ClearLog();
		EXPECT_TRUE(Run(Case.Call));
		const std::vector<FCapturedLine> Lines = PythonLines();
		// ASSERT rather than EXPECT, so Lines[0] below is never read when nothing was logged.
		ASSERT_EQ(Lines.size(), 1u);
		EXPECT_EQ(Lines[0].Category, TEXT("LogPython"));
		// Compared case-sensitively, so a change of case in the text counts as a failure.
		EXPECT_TRUE(Lines[0].Text.Equals(Case.Text, ESearchCase::CaseSensitive)) << ToUtf8Std(Lines[0].Text);
		EXPECT_EQ(Lines[0].Verbosity, Case.Verbosity);
	}
	// Called without an argument: a TypeError, logged like any failure.
	ClearLog();
	EXPECT_FALSE(Run(TEXT("unreal.log()")));
	bool bTypeError = false;
	for (const FCapturedLine& Line : PythonLines())
	{
		// Only the start of the message is matched, so the wording Python puts after "log()" is
		// free to vary.
		bTypeError |= Line.Verbosity == ELogVerbosity::Error && Line.Text.StartsWith(TEXT("TypeError: log()"));
	}
	EXPECT_TRUE(bTypeError);
}

TEST_F(PythonTest, PackageComesFromTheBuildTreeAndProjectAndPluginScriptsAreImportable)
{
	// Builds a project with a script folder, an enabled plug-in "Scripted" that has content, and a
	// plug-in "Disabled" that the .uproject switches off, so its script folder must stay off the
	// import path.
	WriteTextFile(ProjectDir + "Content/Python/project_helper.py", "VALUE = 'from project'\n");
	WriteTextFile(ProjectDir + "Plugins/Scripted/Scripted.uplugin",
		"{\"FileVersion\": 3, \"FriendlyName\": \"Scripted\", \"CanContainContent\": true}\n");
	WriteTextFile(ProjectDir + "Plugins/Scripted/Content/Python/plugin_helper.py", "VALUE = 'from plug-in'\n");
	WriteTextFile(ProjectDir + "Plugins/Disabled/Disabled.uplugin", "{\"FileVersion\": 3}\n");
	WriteTextFile(ProjectDir + "Plugins/Disabled/Content/Python/disabled_helper.py", "VALUE = 1\n");
	WriteTextFile(ProjectDir + "Project.uproject",
		"{\"FileVersion\": 3, \"Plugins\": [{\"Name\": \"Disabled\", \"Enabled\": false}]}\n");
	FString Error;
	// Done before LoadPlugin so the project and plug-in list is already known when the interpreter
	// builds sys.path. Error carries the reason when it fails.
	ASSERT_TRUE(InitHeadlessPlugins(FromUtf8Std(ProjectDir + "Project.uproject"), HE_BINARY_DIR, Error))
		<< ToUtf8Std(Error);
	LoadPlugin();
	EXPECT_EQ(Evaluate(TEXT("__import__('plugin_helper').VALUE")), TEXT("'from plug-in'"));
	// The disabled plug-in's helper exists on disk but cannot be imported.
	EXPECT_FALSE(Run(TEXT("import disabled_helper")));
	const FString PackageDir = PythonHeadless::GetPackageDirectory();
	// The package folder is the absolute form of the Python folder under the build's binary
	// directory.
	EXPECT_EQ(PackageDir, FPaths::ConvertRelativePathToFull(FString(HE_BINARY_DIR) / TEXT("Python")));
	EXPECT_EQ(Evaluate(TEXT("__import__('unreal').__file__")),
		PyRepr(PackageDir / TEXT("unreal/__init__.py")));
	EXPECT_EQ(Evaluate(TEXT("__import__('project_helper').VALUE")), TEXT("'from project'"));
	// Imports leave no __pycache__ folders in the project (or the plug-ins' folders).
	EXPECT_FALSE(std::filesystem::exists(ProjectDir + "Content/Python/__pycache__"));
	// The package folder comes first, the project's scripts after the standard library.
	EXPECT_EQ(Evaluate(TEXT("__import__('sys').path[0]")), PyRepr(PackageDir));
	// The last two sys.path entries, compared as the repr of a list: the project's Content/Python
	// first, then the enabled plug-in's folder.
	EXPECT_EQ(Evaluate(TEXT("__import__('sys').path[-2:]")),
		TEXT("['") + FromUtf8Std(ProjectDir) + TEXT("Content/Python', '") + FromUtf8Std(ProjectDir) +
			TEXT("Plugins/Scripted/Content/Python']"));
}

// Each accessor must give exactly what the engine's own FPaths or FEngineVersion call returns,
// quoted as a Python string.
TEST_F(PythonTest, PathsAndSystemLibraryAnswerAsTheEngineDoes)
{
	LoadPlugin();
	ASSERT_TRUE(Run(TEXT("import unreal")));
	struct FPathCase
	{
		const char16_t* Expression;
		FString Expected;
	};
	const FPathCase Cases[] = {
		{u"unreal.Paths.project_dir()", FPaths::ProjectDir()},
		{u"unreal.Paths.project_content_dir()", FPaths::ProjectContentDir()},
		{u"unreal.Paths.project_intermediate_dir()", FPaths::ProjectIntermediateDir()},
		{u"unreal.Paths.project_saved_dir()", FPaths::ProjectSavedDir()},
		{u"unreal.Paths.project_plugins_dir()", FPaths::ProjectPluginsDir()},
		{u"unreal.Paths.engine_dir()", FPaths::EngineDir()},
		{u"unreal.Paths.convert_relative_path_to_full('Sub/../File.txt')",
			FPaths::ConvertRelativePathToFull(TEXT("Sub/../File.txt"))},
		{u"unreal.SystemLibrary.get_engine_version()", FEngineVersion::Current().ToString()},
	};
	for (const FPathCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(FString(Case.Expression)));
		EXPECT_EQ(Evaluate(Case.Expression), PyRepr(Case.Expected));
	}
	// project_dir also equals the fixture's ProjectDir, which ties the engine's answer to the
	// folder this test set up.
	EXPECT_EQ(Evaluate(TEXT("unreal.Paths.project_dir()")), PyRepr(FromUtf8Std(ProjectDir)));
	EXPECT_TRUE(Evaluate(TEXT("unreal.SystemLibrary.get_engine_version()")).StartsWith(TEXT("'5.6")));
}

// Each command must fail, and the last LogOutput entry must be exactly the final line of its
// error.
TEST_F(PythonTest, UnknownSubsystemsAndNamesFailWithAClearMessage)
{
	LoadPlugin();
	ASSERT_TRUE(Run(TEXT("import unreal")));
	struct FErrorCase
	{
		const char16_t* Command;
		const char16_t* LastLine;
	};
	// As in the editor, the subsystem accessors take a class, never its name or a Python class.
	const FErrorCase Cases[] = {
		{u"unreal.get_editor_subsystem('EditorActorSubsystem')",
			u"TypeError: get_editor_subsystem() expects a subsystem class, got str"},
		{u"class LevelEditorSubsystem: pass\nunreal.get_editor_subsystem(LevelEditorSubsystem)",
			u"TypeError: get_editor_subsystem() expects a subsystem class, got type"},
		{u"unreal.get_engine_subsystem('AssetEditorSubsystem')",
			u"TypeError: get_engine_subsystem() expects a subsystem class, got str"},
		{u"unreal.get_editor_subsystem(3)", u"TypeError: get_editor_subsystem() expects a subsystem class, got int"},
		{u"unreal.EditorAssetLibrary",
			u"AttributeError: module 'unreal' has no attribute 'EditorAssetLibrary' (not provided by the headless editor)"},
	};
	for (const FErrorCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(FString(Case.Command)));
		FPythonCommandEx Command;
		Command.Command = Case.Command;
		EXPECT_FALSE(IPythonScriptPlugin::Get()->ExecPythonCommandEx(Command));
		// Guards Last() below, which must not be called on an empty array.
		ASSERT_GT(Command.LogOutput.Num(), 0);
		EXPECT_EQ(ToUtf8Std(Command.LogOutput.Last().Output), ToUtf8Std(FString(Case.LastLine)));
	}
}
