// Project lookup and the atomic ready file of headless-editor.
#include "ProgramSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace HeadlessEditor;

namespace
{
	struct FScratch
	{
		fs::path Dir;
		FScratch()
		{
			std::string Template = (fs::temp_directory_path() / "he-program-XXXXXX").string();
			Dir = ::mkdtemp(Template.data());
		}
		~FScratch()
		{
			std::error_code Ec;
			fs::remove_all(Dir, Ec);
		}
		void Touch(const std::string& Relative, const std::string& Text = "{}")
		{
			fs::create_directories((Dir / Relative).parent_path());
			std::ofstream(Dir / Relative) << Text;
		}
	};
}

TEST(ProgramSupport, ResolveProjectFile)
{
	FScratch Scratch;
	Scratch.Touch("One/One.uproject");
	Scratch.Touch("Two/A.uproject");
	Scratch.Touch("Two/B.uproject");
	Scratch.Touch("None/readme.txt");
	Scratch.Touch("Other.txt");
	fs::create_directories(Scratch.Dir / "Dir.uproject"); // a folder named like a project file

	struct FCase { std::string Path; bool bOk; std::string Expect; };
	const FCase Cases[] = {
		{"One", true, "One/One.uproject"},
		{"One/One.uproject", true, "One/One.uproject"},
		{"Two", false, "more than one .uproject"},
		{"None", false, "no .uproject file"},
		{"Missing", false, "project not found"},
		{"Other.txt", false, "not a .uproject file"},
		{"Missing.uproject", false, "project not found"},
		{"Dir.uproject", false, "no .uproject file"},
	};
	for (const FCase& Case : Cases)
	{
		std::string File, Error;
		const bool bOk = ResolveProjectFile((Scratch.Dir / Case.Path).string(), File, Error);
		EXPECT_EQ(bOk, Case.bOk) << Case.Path << ": " << Error;
		if (Case.bOk)
		{
			EXPECT_EQ(fs::path(File), (Scratch.Dir / Case.Expect).lexically_normal()) << Case.Path;
			EXPECT_TRUE(fs::path(File).is_absolute());
		}
		else
		{
			EXPECT_NE(Error.find(Case.Expect), std::string::npos) << Case.Path << ": " << Error;
			EXPECT_EQ(Error.find('\n'), std::string::npos);
		}
	}
}

TEST(ProgramSupport, ReadyFileIsReplacedWholeAndLeavesNoTemporaries)
{
	FScratch Scratch;
	const std::string Path = (Scratch.Dir / "ready").string();
	std::string Error;
	ASSERT_TRUE(WriteFileAtomically(Path, "http://127.0.0.1:1\n", Error)) << Error;
	ASSERT_TRUE(WriteFileAtomically(Path, "http://127.0.0.1:43127\n", Error)) << Error;
	std::ifstream In(Path);
	std::string Text((std::istreambuf_iterator<char>(In)), {});
	EXPECT_EQ(Text, "http://127.0.0.1:43127\n");
	int Files = 0;
	for ([[maybe_unused]] const auto& Entry : fs::directory_iterator(Scratch.Dir))
	{
		++Files;
	}
	EXPECT_EQ(Files, 1);

	EXPECT_FALSE(WriteFileAtomically((Scratch.Dir / "no/such/dir/ready").string(), "x", Error));
	EXPECT_FALSE(Error.empty());
}
