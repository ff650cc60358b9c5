#include "PythonTestSupport.h"

#include "Headless/GameThreadQueue.h"
#include "Headless/StringConv.h"
#include "Misc/OutputDeviceRedirector.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

class FLogCapture : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override
	{
		std::lock_guard<std::mutex> Lock(Mutex);
		Lines.push_back(FCapturedLine{Category.ToString(), Verbosity, Text});
	}
	using FOutputDevice::Serialize;
	// Python threads print too.
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
	virtual bool CanBeUsedOnMultipleThreads() const override { return true; }

	mutable std::mutex Mutex;
	std::vector<FCapturedLine> Lines;
};

void PrintTo(const FString& Text, std::ostream* Out)
{
	*Out << '"' << ToUtf8Std(Text) << '"';
}

void WriteTextFile(const std::string& Path, const std::string& Utf8Text)
{
	std::filesystem::create_directories(std::filesystem::path(Path).parent_path());
	std::ofstream Out(Path, std::ios::binary | std::ios::trunc);
	Out << Utf8Text;
}

std::string ReadTextFile(const std::string& Path)
{
	std::ifstream In(Path, std::ios::binary);
	std::ostringstream Text;
	Text << In.rdbuf();
	return Text.str();
}

void PythonTest::SetUp()
{
	std::string Template = (std::filesystem::temp_directory_path() / "python-test-XXXXXX").string();
	ASSERT_NE(mkdtemp(Template.data()), nullptr);
	TempDir = Template + "/";
	ProjectDir = TempDir + "Project/";
	WriteTextFile(ProjectDir + "Project.uproject", "{\"FileVersion\": 3, \"Plugins\": []}\n");
	FPaths::SetProjectFilePath(FromUtf8Std(ProjectDir + "Project.uproject"));
	FGameThreadQueue::Get().SetGameThread();

	Capture = std::make_shared<FLogCapture>();
	GLog->AddOutputDevice(Capture.get());
}

void PythonTest::TearDown()
{
	UnloadPlugin();
	GLog->RemoveOutputDevice(Capture.get());
	Capture.reset();
	std::error_code Ignored;
	std::filesystem::remove_all(TempDir, Ignored);
}

IPythonScriptPlugin& PythonTest::LoadPlugin()
{
	IModuleInterface* Module = FModuleManager::Get().LoadModule(TEXT("PythonScriptPlugin"));
	EXPECT_NE(Module, nullptr);
	IPythonScriptPlugin* Plugin = IPythonScriptPlugin::Get();
	EXPECT_NE(Plugin, nullptr);
	return *Plugin;
}

void PythonTest::UnloadPlugin()
{
	if (FModuleManager::Get().IsModuleLoaded(TEXT("PythonScriptPlugin")))
	{
		FModuleManager::Get().UnloadModule(TEXT("PythonScriptPlugin"));
	}
}

bool PythonTest::Run(const FString& Command)
{
	IPythonScriptPlugin* Plugin = IPythonScriptPlugin::Get();
	return Plugin && Plugin->ExecPythonCommand(*Command);
}

std::vector<FCapturedLine> PythonTest::PythonLines() const
{
	std::lock_guard<std::mutex> Lock(Capture->Mutex);
	std::vector<FCapturedLine> Result;
	for (const FCapturedLine& Line : Capture->Lines)
	{
		if (Line.Category == TEXT("LogPython"))
		{
			Result.push_back(Line);
		}
	}
	return Result;
}

std::vector<FString> PythonTest::PythonTexts() const
{
	std::vector<FString> Result;
	for (const FCapturedLine& Line : PythonLines())
	{
		Result.push_back(Line.Text);
	}
	return Result;
}

void PythonTest::ClearLog()
{
	std::lock_guard<std::mutex> Lock(Capture->Mutex);
	Capture->Lines.clear();
}

void PythonTest::PumpOnce(double WaitSeconds)
{
	FGameThreadQueue::Get().WaitAndRunPending(WaitSeconds);
}
