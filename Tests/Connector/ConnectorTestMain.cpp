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

	std::string ReadFileBytes(const FString& Path)
	{
		std::ifstream Stream(Utf8(Path), std::ios::binary);
		std::ostringstream Content;
		Content << Stream.rdbuf();
		return Content.str();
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
