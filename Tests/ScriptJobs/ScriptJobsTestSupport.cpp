#include "ScriptJobsTestSupport.h"

#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"

#include "Headless/AssetRegistryStartup.h"
#include "Headless/GameThreadQueue.h"
#include "Headless/HeadlessConfig.h"
#include "Headless/StringConv.h"
#include "IPythonScriptPlugin.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace fs = std::filesystem;

void PrintTo(const FString& Text, std::ostream* Out)
{
	*Out << '"' << ToUtf8Std(Text) << '"';
}

void FScriptJobLogCapture::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category)
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Captured.push_back(FCapturedLogLine{ToUtf8Std(Category.ToString()), Verbosity, ToUtf8Std(FString(Text))});
}

std::vector<FCapturedLogLine> FScriptJobLogCapture::Lines() const
{
	std::lock_guard<std::mutex> Lock(Mutex);
	return Captured;
}

void FScriptJobLogCapture::Clear()
{
	std::lock_guard<std::mutex> Lock(Mutex);
	Captured.clear();
}

void ScriptJobTest::SetUp()
{
	static int Counter = 0;
	Root = fs::temp_directory_path() / ("scriptjobs-" + std::to_string(::getpid()) + "-" + std::to_string(Counter++));
	fs::remove_all(Root);
	ProjectDir = Root / "Project";
	fs::create_directories(ProjectDir / "Content");
	fs::create_directories(ResourcesDir());
	std::ofstream(ProjectDir / "Project.uproject") << "{\"FileVersion\": 3, \"Plugins\": []}\n";

	FPaths::SetProjectFilePath(FromUtf8Std((ProjectDir / "Project.uproject").string()));
	InitHeadlessConfig(FPaths::ProjectDir());
	FGameThreadQueue::Get().SetGameThread();
	UE::AssetRegistry::Headless::ResetRegistry();
	UE::AssetRegistry::Headless::ScanProjectContent(FromUtf8Std((ProjectDir / "Content").string()));

	Capture = std::make_shared<FScriptJobLogCapture>();
	GLog->AddOutputDevice(Capture.get());
	LogTrelvik.SetVerbosity(ELogVerbosity::Verbose);
}

void ScriptJobTest::TearDown()
{
	if (FModuleManager::Get().IsModuleLoaded(TEXT("PythonScriptPlugin")))
	{
		FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
	}
	GLog->RemoveOutputDevice(Capture.get());
	Capture.reset();
	LogTrelvik.SetVerbosity(ELogVerbosity::Log);
	UE::AssetRegistry::Headless::ResetRegistry();
	std::error_code Ignored;
	fs::remove_all(Root, Ignored);
}

void ScriptJobTest::LoadPython()
{
	ASSERT_NE(FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin")), nullptr);
	IPythonScriptPlugin* Plugin = IPythonScriptPlugin::Get();
	ASSERT_NE(Plugin, nullptr);
	ASSERT_TRUE(Plugin->IsPythonAvailable());
}

bool ScriptJobTest::RunPython(const std::string& Code)
{
	IPythonScriptPlugin* Plugin = IPythonScriptPlugin::Get();
	return Plugin != nullptr && Plugin->ExecPythonCommand(*FromUtf8Std(Code));
}

void ScriptJobTest::WriteResourceScript(const std::string& FileName, const std::string& Source)
{
	std::ofstream(ResourcesDir() / FileName, std::ios::binary | std::ios::trunc) << Source;
}

void ScriptJobTest::InstallShippedScript(const std::string& FileName)
{
	fs::copy_file(fs::path(HE_SOURCE_DIR) / "Plugins" / "TrelvikConnector" / "Resources" / FileName, ResourcesDir() / FileName,
		fs::copy_options::overwrite_existing);
}

void ScriptJobTest::RemoveResourceScript(const std::string& FileName)
{
	fs::remove(ResourcesDir() / FileName);
}

bool ScriptJobTest::WorkFileExists(const std::string& FileName) const
{
	return fs::exists(WorkDir() / FileName);
}

std::string ScriptJobTest::ReadWorkFile(const std::string& FileName) const
{
	std::ifstream In(WorkDir() / FileName, std::ios::binary);
	std::ostringstream Text;
	Text << In.rdbuf();
	return Text.str();
}

void ScriptJobTest::WriteWorkFile(const std::string& FileName, const std::string& Content) const
{
	fs::create_directories(WorkDir());
	std::ofstream(WorkDir() / FileName, std::ios::binary | std::ios::trunc) << Content;
}

std::vector<std::string> ScriptJobTest::WorkFiles() const
{
	std::vector<std::string> Names;
	if (fs::exists(WorkDir()))
	{
		for (const fs::directory_entry& Entry : fs::directory_iterator(WorkDir()))
		{
			Names.push_back(Entry.path().filename().string());
		}
	}
	std::sort(Names.begin(), Names.end());
	return Names;
}

std::vector<std::string> ScriptJobTest::TrelvikLines() const
{
	std::vector<std::string> Result;
	for (const FCapturedLogLine& Line : Capture->Lines())
	{
		if (Line.Category != "LogTrelvik")
		{
			continue;
		}
		const char* Level = "Log";
		switch (Line.Verbosity & ELogVerbosity::VerbosityMask)
		{
		case ELogVerbosity::Warning: Level = "Warning"; break;
		case ELogVerbosity::Error: Level = "Error"; break;
		case ELogVerbosity::Display: Level = "Display"; break;
		case ELogVerbosity::Verbose: Level = "Verbose"; break;
		case ELogVerbosity::VeryVerbose: Level = "VeryVerbose"; break;
		default: break;
		}
		Result.push_back(std::string(Level) + ": " + Line.Text);
	}
	return Result;
}

std::vector<std::string> ScriptJobTest::PythonErrors() const
{
	std::vector<std::string> Result;
	for (const FCapturedLogLine& Line : Capture->Lines())
	{
		if (Line.Category == "LogPython" && (Line.Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Error)
		{
			Result.push_back(Line.Text);
		}
	}
	return Result;
}

std::string ToJsonText(const TSharedPtr<FJsonObject>& Object)
{
	return Object.IsValid() ? ToUtf8Std(JsonObjectToString(Object)) : std::string("<null>");
}

TSharedPtr<FJsonObject> ParseJson(const std::string& Text)
{
	TSharedPtr<FJsonObject> Object = ParseJsonObject(FromUtf8Std(Text));
	EXPECT_TRUE(Object.IsValid()) << "not a JSON object: " << Text;
	return Object;
}

std::string Utf8(const FString& Text)
{
	return ToUtf8Std(Text);
}

FString Wide(const std::string& Text)
{
	return FromUtf8Std(Text);
}

bool HasLine(const std::vector<std::string>& Lines, const std::string& Wanted)
{
	return std::find(Lines.begin(), Lines.end(), Wanted) != Lines.end();
}
