// Project lookup and the atomic ready file of headless-editor.
#include "ProgramSupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <thread>
#include <fcntl.h>
#include <unistd.h>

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

TEST(ProgramSupport, StdinReaderHandsOverLinesAndEndsWithoutInput)
{
	// The reader reads descriptor 0: give it a pipe, then a closed descriptor.
	const int SavedStdin = ::dup(0);
	ASSERT_GE(SavedStdin, 0);
	int Pipe[2];
	ASSERT_EQ(::pipe(Pipe), 0);
	ASSERT_EQ(::dup2(Pipe[0], 0), 0);
	::close(Pipe[0]);

	std::mutex Mutex;
	std::vector<std::string> Lines;
	{
		FStdinReader Reader([&](std::string Line)
		{
			std::lock_guard<std::mutex> Lock(Mutex);
			Lines.push_back(std::move(Line));
		});
		Reader.Start();
		const std::string Input = "help\r\ntab TrelvikStatus\nlast without newline";
		ASSERT_EQ(::write(Pipe[1], Input.data(), Input.size()), static_cast<ssize_t>(Input.size()));
		::close(Pipe[1]); // end of input: the reader hands over the last line and ends by itself
		for (int Wait = 0; Wait < 3000 && !Reader.HasEnded(); ++Wait)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		EXPECT_TRUE(Reader.HasEnded()) << "end of input ends the reader";
		Reader.Stop();
	}
	EXPECT_EQ(Lines, (std::vector<std::string>{"help", "tab TrelvikStatus", "last without newline"}));

	// Started with descriptor 0 closed, the program puts /dev/null there, and the reader ends at
	// once (without it, the next descriptor opened, such as the reader's own pipe, would become
	// "standard input").
	::close(0);
	EnsureStandardDescriptors();
	EXPECT_NE(::fcntl(0, F_GETFD), -1);
	{
		FStdinReader Reader([](std::string) {});
		Reader.Start();
		for (int Wait = 0; Wait < 3000 && !Reader.HasEnded(); ++Wait)
		{
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
		EXPECT_TRUE(Reader.HasEnded()) << "a closed standard input ends the reader";
		Reader.Stop();
	}
	ASSERT_EQ(::dup2(SavedStdin, 0), 0);
	::close(SavedStdin);
}
