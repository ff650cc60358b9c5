// Test program of the connector's unit tests: every run gets a fresh temporary project folder
// (with its config system), so the work folder and the settings file are the test's own.
#include "ConnectorTestSupport.h"

#include "Headless/HeadlessConfig.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace ConnectorTest
{
	namespace
	{
		FString GProjectDir;
	}

	const FString& ProjectDir()
	{
		return GProjectDir;
	}

	std::string Utf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	std::string ReadFileBytes(const FString& Path)
	{
		std::ifstream Stream(Utf8(Path), std::ios::binary);
		std::ostringstream Content;
		Content << Stream.rdbuf();
		return Content.str();
	}

	FLogCapture::FLogCapture(const TCHAR* InCategory)
		: Category(InCategory)
	{
		GLog->AddOutputDevice(this);
	}

	FLogCapture::~FLogCapture()
	{
		GLog->RemoveOutputDevice(this);
	}

	void FLogCapture::Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& InCategory)
	{
		if (InCategory != Category)
		{
			return;
		}
		std::string Line;
		if (Verbosity == ELogVerbosity::Warning)
		{
			Line = "Warning: ";
		}
		else if (Verbosity == ELogVerbosity::Error)
		{
			Line = "Error: ";
		}
		Line += TCHAR_TO_UTF8(Text);
		FScopeLock ScopeLock(&Lock);
		Captured.push_back(Line);
	}

	std::vector<std::string> FLogCapture::Lines() const
	{
		FScopeLock ScopeLock(&Lock);
		return Captured;
	}

	void FLogCapture::Clear()
	{
		FScopeLock ScopeLock(&Lock);
		Captured.clear();
	}
}

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);

	std::string Template = (std::filesystem::temp_directory_path() / "connector-unit-XXXXXX").string();
	if (!mkdtemp(Template.data()))
	{
		return 2;
	}
	const std::filesystem::path Root(Template);
	const std::filesystem::path ProjectFile = Root / "UnitProject.uproject";
	std::ofstream(ProjectFile) << "{\"FileVersion\": 3, \"Plugins\": []}\n";

	FPaths::SetProjectFilePath(FString(UTF8_TO_TCHAR(ProjectFile.string().c_str())));
	ConnectorTest::GProjectDir = FPaths::ProjectDir();
	InitHeadlessConfig(ConnectorTest::GProjectDir);

	const int Result = RUN_ALL_TESTS();

	std::error_code Ignored;
	std::filesystem::remove_all(Root, Ignored);
	return Result;
}
