/*
 * Spawns the headless-editor executable with piped standard input, output and error, and follows
 * it until it is ready or gone. Start puts a ready file in a private temp folder and calls
 * StartRaw, which spawns the child and starts one reader thread per output pipe; WaitReady then
 * polls that file and waits for the ready line on standard output. The readers append whole lines
 * to per-stream vectors under Mutex and signal Changed, which WaitFor sleeps on and Reap also
 * signals once it records the exit code. RunConsole, Stop and the destructor build on these, and
 * the destructor kills a still-running child before joining the readers and removing the temp
 * folder.
 */
#include "HeTest/HeadlessProcess.h"

#include "HeTest/TestProject.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <signal.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace fs = std::filesystem;

namespace HeTest
{
	namespace
	{
		// A console line written after the child died must not kill the test with SIGPIPE.
		void IgnoreSigPipeOnce()
		{
			// A function-local static is initialized once, so the handler is installed only on the
			// first construction.
			static const bool bDone = []
			{
				struct sigaction Action {};
				Action.sa_handler = SIG_IGN;
				sigemptyset(&Action.sa_mask);
				sigaction(SIGPIPE, &Action, nullptr);
				return true;
			}();
			(void)bDone;
		}

		// Strips leading and trailing spaces, tabs and line breaks; an empty or all-whitespace
		// string gives an empty result, so a ready file ending in a newline still matches.
		std::string Trim(std::string Text)
		{
			const char* Space = " \t\r\n";
			const size_t First = Text.find_first_not_of(Space);
			if (First == std::string::npos)
			{
				return {};
			}
			const size_t Last = Text.find_last_not_of(Space);
			return Text.substr(First, Last - First + 1);
		}

		// Maps a waitpid status to a shell-style code: a normal exit gives its status, death by a
		// signal gives 128 plus the signal number (SIGKILL, 9, gives 137), and anything else gives
		// -1.
		int DecodeStatus(int Status)
		{
			if (WIFEXITED(Status))
			{
				return WEXITSTATUS(Status);
			}
			if (WIFSIGNALED(Status))
			{
				return 128 + WTERMSIG(Status);
			}
			return -1;
		}
	}

	// Reads HE_READY_TIMEOUT as whole seconds; strtol stops at the first non-digit, so 30s means
	// 30, and an unset, empty, non-numeric, zero or negative value falls back to 180 seconds.
	std::chrono::milliseconds DefaultReadyTimeout()
	{
		if (const char* Env = std::getenv("HE_READY_TIMEOUT"); Env && *Env)
		{
			const long Seconds = std::strtol(Env, nullptr, 10);
			if (Seconds > 0)
			{
				return std::chrono::seconds(Seconds);
			}
		}
		return std::chrono::seconds(180);
	}

	size_t FindLine(const std::vector<std::string>& Lines, std::string_view Needle, size_t From)
	{
		for (size_t Index = From; Index < Lines.size(); ++Index)
		{
			if (Lines[Index].find(Needle) != std::string::npos)
			{
				return Index;
			}
		}
		return std::string::npos;
	}

	// Each needle must be found strictly after the previous match's line, so needles A then B fail
	// against the single line "A B", because the search for B starts at index 1. An empty needle
	// list is true.
	bool ContainsInOrder(const std::vector<std::string>& Lines, const std::vector<std::string>& Needles)
	{
		size_t From = 0;
		for (const std::string& Needle : Needles)
		{
			const size_t Found = FindLine(Lines, Needle, From);
			if (Found == std::string::npos)
			{
				return false;
			}
			From = Found + 1;
		}
		return true;
	}

	FHeadlessProcess::FHeadlessProcess()
	{
		IgnoreSigPipeOnce();
	}

	// The child must be gone and stdin closed before joining, since each reader blocks in read
	// until its pipe closes.
	FHeadlessProcess::~FHeadlessProcess()
	{
		if (ChildPid > 0 && !Exited)
		{
			KillNow();
		}
		CloseStdin();
		JoinReaders();
		if (!OwnTempDir.empty())
		{
			std::error_code Ec;
			fs::remove_all(OwnTempDir, Ec);
		}
	}

	// The ready-file folder is made once per object and reused by later Starts; ExtraArgs follow
	// the fixed options, and Error is set when mkdtemp, the spawn or the ready wait fails.
	bool FHeadlessProcess::Start(const FTestProject& Project, const std::vector<std::string>& ExtraArgs,
		std::chrono::milliseconds ReadyTimeout)
	{
		if (OwnTempDir.empty())
		{
			std::string Template = (fs::temp_directory_path() / "he-ready-XXXXXX").string();
			if (::mkdtemp(Template.data()) == nullptr)
			{
				Error = "mkdtemp failed";
				return false;
			}
			OwnTempDir = Template;
		}
		std::vector<std::string> Args = {
			"--project", Project.Dir().string(),
			"--remap-port", "30010=0",
			"--ready-file", (OwnTempDir / "ready").string(),
		};
		Args.insert(Args.end(), ExtraArgs.begin(), ExtraArgs.end());
		if (!StartRaw(Args))
		{
			return false;
		}
		return WaitReady(ReadyTimeout);
	}

	// A second call is allowed only after the earlier child has exited; the pipes, readers,
	// captured lines, ready URL and error are then reset before the new spawn.
	bool FHeadlessProcess::StartRaw(const std::vector<std::string>& Args)
	{
		if (ChildPid > 0)
		{
			Reap(false);
			if (!Exited)
			{
				Error = "already started (the earlier process still runs)";
				return false;
			}
			// A new run on the same object: forget the earlier process and its output.
			CloseStdin();
			JoinReaders();
			std::lock_guard Lock(Mutex);
			ChildPid = -1;
			Exited.reset();
			Out.Lines.clear();
			Err.Lines.clear();
			Out.bClosed = Err.bClosed = false;
			ReadyUrl.clear();
			Error.clear();
		}
		CommandLine.clear();
		CommandLine.push_back(EditorExecutable().string());
		CommandLine.insert(CommandLine.end(), Args.begin(), Args.end());
		// The last --ready-file in Args wins; the loop stops one short of the end, so a flag with
		// no value after it is ignored.
		for (size_t Index = 0; Index + 1 < Args.size(); ++Index)
		{
			if (Args[Index] == "--ready-file")
			{
				ReadyFile = Args[Index + 1];
			}
		}
		if (!ReadyFile.empty())
		{
			// A ready file left by an earlier run must not count as this run being ready.
			std::error_code Ec;
			std::filesystem::remove(ReadyFile, Ec);
		}

		int InPipe[2], OutPipe[2], ErrPipe[2];
		// O_CLOEXEC keeps these descriptors out of the child; the dup2 actions below still hand it
		// stdin, stdout and stderr, because dup2 copies do not carry the flag.
		if (::pipe2(InPipe, O_CLOEXEC) != 0 || ::pipe2(OutPipe, O_CLOEXEC) != 0 || ::pipe2(ErrPipe, O_CLOEXEC) != 0)
		{
			Error = std::string("pipe failed: ") + std::strerror(errno);
			return false;
		}

		posix_spawn_file_actions_t Actions;
		posix_spawn_file_actions_init(&Actions);
		posix_spawn_file_actions_adddup2(&Actions, InPipe[0], 0);
		posix_spawn_file_actions_adddup2(&Actions, OutPipe[1], 1);
		posix_spawn_file_actions_adddup2(&Actions, ErrPipe[1], 2);

		// The child gets default signal handling (the test ignores SIGPIPE) and its own process
		// group, so a Ctrl-C meant for the test runner does not reach it twice.
		posix_spawnattr_t Attr;
		posix_spawnattr_init(&Attr);
		sigset_t Defaults;
		sigemptyset(&Defaults);
		sigaddset(&Defaults, SIGPIPE);
		sigaddset(&Defaults, SIGINT);
		sigaddset(&Defaults, SIGTERM);
		posix_spawnattr_setsigdefault(&Attr, &Defaults);
		sigset_t NoMask;
		sigemptyset(&NoMask);
		posix_spawnattr_setsigmask(&Attr, &NoMask);
		posix_spawnattr_setpgroup(&Attr, 0);
		posix_spawnattr_setflags(&Attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETPGROUP);

		std::vector<char*> Argv;
		for (std::string& Arg : CommandLine)
		{
			Argv.push_back(Arg.data());
		}
		Argv.push_back(nullptr);

		pid_t Pid = -1;
		const int SpawnError = ::posix_spawn(&Pid, CommandLine[0].c_str(), &Actions, &Attr, Argv.data(), environ);
		posix_spawn_file_actions_destroy(&Actions);
		posix_spawnattr_destroy(&Attr);
		::close(InPipe[0]);
		::close(OutPipe[1]);
		::close(ErrPipe[1]);
		// The child's ends were closed above so each reader sees end of file once the child's
		// copies close; on failure the parent's ends are closed too and no reader starts.
		if (SpawnError != 0)
		{
			::close(InPipe[1]);
			::close(OutPipe[0]);
			::close(ErrPipe[0]);
			Error = "cannot start " + CommandLine[0] + ": " + std::strerror(SpawnError);
			return false;
		}
		ChildPid = Pid;
		StdinFd = InPipe[1];
		Out.Fd = OutPipe[0];
		Err.Fd = ErrPipe[0];
		// Each reader thread uses this object until its pipe closes, which is why the destructor
		// joins them before returning.
		Out.Reader = std::thread([this] { ReadLoop(Out); });
		Err.Reader = std::thread([this] { ReadLoop(Err); });
		return true;
	}

	// Publishes each read's complete lines in one locked batch, dropping one trailing carriage
	// return, while a partial line waits in Pending; reads of "ab", newline, "cd" and then "e",
	// newline publish ab and then cde.
	void FHeadlessProcess::ReadLoop(FStream& Stream)
	{
		std::string Pending;
		char Buffer[4096];
		for (;;)
		{
			const ssize_t Count = ::read(Stream.Fd, Buffer, sizeof(Buffer));
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			if (Count <= 0)
			{
				break;
			}
			Pending.append(Buffer, static_cast<size_t>(Count));
			std::vector<std::string> Complete;
			size_t Start = 0;
			for (size_t Newline = Pending.find('\n'); Newline != std::string::npos; Newline = Pending.find('\n', Start))
			{
				std::string Line = Pending.substr(Start, Newline - Start);
				if (!Line.empty() && Line.back() == '\r')
				{
					Line.pop_back();
				}
				Complete.push_back(std::move(Line));
				Start = Newline + 1;
			}
			Pending.erase(0, Start);
			if (!Complete.empty())
			{
				std::lock_guard Lock(Mutex);
				for (std::string& Line : Complete)
				{
					Stream.Lines.push_back(std::move(Line));
				}
				Changed.notify_all();
			}
		}
		// Text after the last newline becomes a final line, and bClosed lets WaitFor stop waiting
		// on this stream.
		std::lock_guard Lock(Mutex);
		if (!Pending.empty())
		{
			Stream.Lines.push_back(Pending);
		}
		Stream.bClosed = true;
		::close(Stream.Fd);
		Stream.Fd = -1;
		Changed.notify_all();
	}

	bool FHeadlessProcess::WaitReady(std::chrono::milliseconds Timeout)
	{
		if (ReadyFile.empty())
		{
			Error = "no --ready-file was given";
			return false;
		}
		const auto Deadline = std::chrono::steady_clock::now() + Timeout;
		for (;;)
		{
			std::ifstream In(ReadyFile);
			if (In)
			{
				std::stringstream Text;
				Text << In.rdbuf();
				// A URL, or "none" when nothing listens for port 30010 (no routes were bound).
				const std::string Url = Trim(Text.str());
				if (Url.rfind("http://", 0) == 0 || Url == "none")
				{
					ReadyUrl = Url == "none" ? std::string() : Url;
					// The ready line on standard output may still be on its way through the reader
					// thread; wait for it so that lines captured from now on belong to what follows.
					const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - std::chrono::steady_clock::now());
					// The stdout wait gets at least 1000 ms even when the deadline is nearly or
					// fully spent: with 300 ms left it still waits 1000 ms.
					if (WaitForStdout("headless-editor: project ", std::max(Left, std::chrono::milliseconds(1000))) == std::string::npos)
					{
						Error = "headless-editor wrote its ready file but printed no ready line";
						return false;
					}
					return true;
				}
			}
			Reap(false);
			if (Exited)
			{
				Error = "headless-editor exited with code " + std::to_string(*Exited) + " before it was ready";
				return false;
			}
			if (std::chrono::steady_clock::now() >= Deadline)
			{
				Error = "headless-editor was not ready in time";
				return false;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(20));
		}
	}

	int FHeadlessProcess::Port() const
	{
		const size_t Colon = ReadyUrl.rfind(':');
		if (Colon == std::string::npos || Colon < 6)
		{
			return 0;
		}
		return std::atoi(ReadyUrl.c_str() + Colon + 1);
	}

	// Appends a newline and writes until every byte is out, retrying interrupted writes; any other
	// write error, such as a pipe the child has closed (SIGPIPE being ignored), returns false.
	bool FHeadlessProcess::SendLine(const std::string& Line)
	{
		if (StdinFd < 0)
		{
			return false;
		}
		const std::string Data = Line + "\n";
		size_t Written = 0;
		while (Written < Data.size())
		{
			const ssize_t Count = ::write(StdinFd, Data.data() + Written, Data.size() - Written);
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			if (Count <= 0)
			{
				return false;
			}
			Written += static_cast<size_t>(Count);
		}
		return true;
	}

	void FHeadlessProcess::CloseStdin()
	{
		if (StdinFd >= 0)
		{
			::close(StdinFd);
			StdinFd = -1;
		}
	}

	// With bBlock false, WNOHANG only checks for an exit; once Exited is set, later calls return
	// at once because the pid has already been reaped.
	void FHeadlessProcess::Reap(bool bBlock)
	{
		if (ChildPid <= 0 || Exited)
		{
			return;
		}
		int Status = 0;
		pid_t Result;
		do
		{
			Result = ::waitpid(ChildPid, &Status, bBlock ? 0 : WNOHANG);
		} while (Result < 0 && errno == EINTR);
		if (Result == ChildPid)
		{
			std::lock_guard Lock(Mutex);
			Exited = DecodeStatus(Status);
			Changed.notify_all();
		}
	}

	// Polls every 10 ms and returns the exit code, nullopt on timeout, or nullopt at once when no
	// child was started; after an exit it joins the readers so the captured lines are complete.
	std::optional<int> FHeadlessProcess::Wait(std::chrono::milliseconds Timeout)
	{
		const auto Deadline = std::chrono::steady_clock::now() + Timeout;
		for (;;)
		{
			Reap(false);
			if (Exited || ChildPid <= 0)
			{
				if (Exited)
				{
					JoinReaders(); // all output is in once the process is gone
				}
				return Exited;
			}
			if (std::chrono::steady_clock::now() >= Deadline)
			{
				return std::nullopt;
			}
			std::this_thread::sleep_for(std::chrono::milliseconds(10));
		}
	}

	// Sends Signal unless the child has already exited, then escalates to SIGKILL when Timeout
	// runs out and returns -1, the same value as when nothing was started.
	int FHeadlessProcess::Stop(int Signal, std::chrono::milliseconds Timeout)
	{
		if (ChildPid <= 0)
		{
			return -1;
		}
		Reap(false);
		if (!Exited)
		{
			::kill(ChildPid, Signal);
		}
		if (std::optional<int> Code = Wait(Timeout))
		{
			return *Code;
		}
		KillNow();
		return -1;
	}

	bool FHeadlessProcess::IsRunning()
	{
		Reap(false);
		return ChildPid > 0 && !Exited;
	}

	void FHeadlessProcess::KillNow()
	{
		if (ChildPid > 0 && !Exited)
		{
			::kill(ChildPid, SIGKILL);
			Reap(true);
		}
	}

	void FHeadlessProcess::JoinReaders()
	{
		for (FStream* Stream : {&Out, &Err})
		{
			if (Stream->Reader.joinable())
			{
				Stream->Reader.join();
			}
		}
	}

	std::vector<std::string> FHeadlessProcess::StdoutLines() const
	{
		std::lock_guard Lock(Mutex);
		return Out.Lines;
	}

	std::vector<std::string> FHeadlessProcess::StderrLines() const
	{
		std::lock_guard Lock(Mutex);
		return Err.Lines;
	}

	// Searches the lines already captured, then sleeps on Changed until a new batch, a close or
	// the deadline; it stops early on a closed stream, and after a timeout it searches once more
	// so a last-moment line still counts.
	size_t FHeadlessProcess::WaitFor(FStream& Stream, std::string_view Needle, std::chrono::milliseconds Timeout, size_t From)
	{
		const auto Deadline = std::chrono::steady_clock::now() + Timeout;
		std::unique_lock Lock(Mutex);
		for (;;)
		{
			const size_t Found = FindLine(Stream.Lines, Needle, From);
			if (Found != std::string::npos)
			{
				return Found;
			}
			if (Stream.bClosed || ChildPid <= 0)
			{
				return std::string::npos;
			}
			if (Changed.wait_until(Lock, Deadline) == std::cv_status::timeout)
			{
				return FindLine(Stream.Lines, Needle, From);
			}
		}
	}

	size_t FHeadlessProcess::WaitForStdout(std::string_view Needle, std::chrono::milliseconds Timeout, size_t From)
	{
		return WaitFor(Out, Needle, Timeout, From);
	}

	size_t FHeadlessProcess::WaitForStderr(std::string_view Needle, std::chrono::milliseconds Timeout, size_t From)
	{
		return WaitFor(Err, Needle, Timeout, From);
	}

	std::optional<std::vector<std::string>> FHeadlessProcess::RunConsole(const std::string& Line, std::chrono::milliseconds Timeout)
	{
		const std::string Marker = "he-test-marker-" + std::to_string(::getpid()) + "-" + std::to_string(++MarkerCounter);
		const size_t From = StdoutLines().size();
		if (!SendLine(Line) || !SendLine("echo " + Marker))
		{
			return std::nullopt;
		}
		const size_t End = WaitForStdout(Marker, Timeout, From);
		if (End == std::string::npos)
		{
			return std::nullopt;
		}
		const std::vector<std::string> Lines = StdoutLines();
		return std::vector<std::string>(Lines.begin() + static_cast<std::ptrdiff_t>(From), Lines.begin() + static_cast<std::ptrdiff_t>(End));
	}

	std::string FHeadlessProcess::Describe() const
	{
		std::ostringstream Text;
		Text << "command:";
		for (const std::string& Arg : CommandLine)
		{
			Text << ' ' << Arg;
		}
		Text << "\n";
		std::lock_guard Lock(Mutex);
		if (!Error.empty())
		{
			Text << "error: " << Error << "\n";
		}
		if (Exited)
		{
			Text << "exit code: " << *Exited << "\n";
		}
		else
		{
			Text << "state: " << (ChildPid > 0 ? "running" : "not started") << "\n";
		}
		auto Dump = [&Text](const char* Name, const std::vector<std::string>& Lines)
		{
			const size_t Keep = 200;
			const size_t First = Lines.size() > Keep ? Lines.size() - Keep : 0;
			Text << "--- " << Name << " (" << Lines.size() << " lines";
			if (First > 0)
			{
				Text << ", last " << Keep << " shown";
			}
			Text << ")\n";
			for (size_t Index = First; Index < Lines.size(); ++Index)
			{
				Text << Lines[Index] << "\n";
			}
		};
		Dump("stdout", Out.Lines);
		Dump("stderr", Err.Lines);
		return Text.str();
	}
}
