/*
 * Process-level helpers that use only POSIX and the C++ standard library. Project lookup and the
 * atomic ready-file write are plain functions. PrintLine and PrintErrorLine share one process-wide
 * mutex, so lines never interleave. FStdinReader and FStopWatchdog each own a thread and a wake
 * pipe, and WakeJoinAndClose wakes, joins and closes both in the same way. The SIGINT/SIGTERM
 * handler records the first signal and writes to a self-pipe whose read end the watchdog polls, so
 * InstallStopSignalHandlers should run before FStopWatchdog::Start.
 */
#include "ProgramSupport.h"

#include "ProgramOptions.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <poll.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace HeadlessEditor
{
	bool ResolveProjectFile(const std::string& Path, std::string& OutUprojectFile, std::string& Error)
	{
		std::error_code Ec;
		const fs::path Given(Path);
		const fs::file_status Status = fs::status(Given, Ec);
		// A status error, such as no permission on a parent folder, is reported the same way as a
		// missing path.
		if (Ec || !fs::exists(Status))
		{
			Error = "project not found: " + Path;
			return false;
		}
		if (fs::is_regular_file(Status))
		{
			if (Given.extension() != ".uproject")
			{
				Error = "not a .uproject file: " + Path;
				return false;
			}
			// absolute() joins a relative path to the current folder and lexically_normal drops
			// '.' parts, so 'proj/./Game.uproject' becomes the current folder followed by
			// '/proj/Game.uproject'.
			OutUprojectFile = fs::absolute(Given, Ec).lexically_normal().string();
			return true;
		}
		if (!fs::is_directory(Status))
		{
			Error = "project not found: " + Path;
			return false;
		}
		std::vector<fs::path> Found;
		// Only direct children are looked at, so a .uproject in a subfolder does not count; an
		// iteration error sets Ec and is reported below.
		for (const fs::directory_entry& Entry : fs::directory_iterator(Given, Ec))
		{
			std::error_code FileEc;
			// The extension test is case-sensitive, and an entry whose type cannot be read is
			// skipped rather than failing the search.
			if (Entry.path().extension() == ".uproject" && fs::is_regular_file(Entry.path(), FileEc))
			{
				Found.push_back(Entry.path());
			}
		}
		if (Ec)
		{
			Error = "cannot read project folder " + Path + ": " + Ec.message();
			return false;
		}
		if (Found.empty())
		{
			Error = "no .uproject file in " + Path;
			return false;
		}
		if (Found.size() > 1)
		{
			Error = "more than one .uproject file in " + Path + "; name the file with --project";
			return false;
		}
		OutUprojectFile = fs::absolute(Found.front(), Ec).lexically_normal().string();
		return true;
	}

	bool WriteFileAtomically(const std::string& Path, const std::string& Content, std::string& Error)
	{
		const fs::path Target(Path);
		const fs::path Folder = Target.has_parent_path() ? Target.parent_path() : fs::path(".");
		// The temporary file sits beside the target so the rename stays on one file system and
		// replaces the target in one step; 'out/ready.json' gives 'out/.ready.json.XXXXXX', hidden
		// by its leading dot.
		std::string Template = (Folder / ("." + Target.filename().string() + ".XXXXXX")).string();
		// mkstemp fills in the X characters in place and creates the file exclusively with mode
		// 0600.
		const int Fd = ::mkstemp(Template.data());
		if (Fd < 0)
		{
			Error = "cannot write " + Path + ": " + std::strerror(errno);
			return false;
		}
		size_t Written = 0;
		// write may take fewer bytes than asked, so the loop resumes at Written; an empty Content
		// still produces an empty file.
		while (Written < Content.size())
		{
			const ssize_t Count = ::write(Fd, Content.data() + Written, Content.size() - Written);
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			// A zero count also counts as failure, so the loop cannot spin, and the temporary file
			// is removed so no partial file is left.
			if (Count <= 0)
			{
				Error = "cannot write " + Path + ": " + std::strerror(errno);
				::close(Fd);
				::unlink(Template.c_str());
				return false;
			}
			Written += static_cast<size_t>(Count);
		}
		::fchmod(Fd, 0644);
		// close is checked before rename because a failed close can mean data was not written;
		// rename replaces an existing target.
		if (::close(Fd) != 0 || ::rename(Template.c_str(), Path.c_str()) != 0)
		{
			Error = "cannot write " + Path + ": " + std::strerror(errno);
			::unlink(Template.c_str());
			return false;
		}
		return true;
	}

	namespace
	{
		std::mutex& OutputMutex()
		{
			// Never freed, so lines printed while static objects are destroyed at exit still find
			// a live mutex.
			static std::mutex* Mutex = new std::mutex();
			return *Mutex;
		}
	}

	void PrintLine(const std::string& Line)
	{
		std::lock_guard<std::mutex> Lock(OutputMutex());
		std::fwrite(Line.data(), 1, Line.size(), stdout);
		std::fputc('\n', stdout);
		// Flushing under the lock makes each line reach the stream whole before another thread
		// writes.
		std::fflush(stdout);
	}

	void PrintErrorLine(const std::string& Line)
	{
		std::lock_guard<std::mutex> Lock(OutputMutex());
		std::fwrite(Line.data(), 1, Line.size(), stderr);
		std::fputc('\n', stderr);
		std::fflush(stderr);
	}

	namespace
	{
		/** Wakes a thread that polls the read end of WakePipe, waits for it, and closes the pipe. */
		void WakeJoinAndClose(int (&WakePipe)[2], std::thread& Thread)
		{
			if (WakePipe[1] >= 0)
			{
				// One byte is enough: the waiting thread returns once the read end is readable,
				// and the byte is never read back.
				const char Byte = 'x';
				[[maybe_unused]] const ssize_t Ignored = ::write(WakePipe[1], &Byte, 1);
			}
			if (Thread.joinable())
			{
				Thread.join();
			}
			// The descriptors are closed only after the join, so the thread never polls a closed
			// or reused descriptor; setting them to -1 makes a second call harmless.
			for (int& Fd : WakePipe)
			{
				if (Fd >= 0)
				{
					::close(Fd);
					Fd = -1;
				}
			}
		}
	}

	FStdinReader::FStdinReader(std::function<void(std::string)> InOnLine)
		: OnLine(std::move(InOnLine))
	{
	}

	FStdinReader::~FStdinReader()
	{
		Stop();
	}

	void FStdinReader::Start()
	{
		// A running reader is left alone, so a second Start starts no second thread.
		if (Thread.joinable())
		{
			return;
		}
		if (::pipe2(WakePipe, O_CLOEXEC) != 0)
		{
			// When the pipe cannot be made, both ends stay -1 and RunLoop polls standard input
			// alone.
			WakePipe[0] = WakePipe[1] = -1;
		}
		Thread = std::thread([this] { Run(); });
	}

	void FStdinReader::Stop()
	{
		WakeJoinAndClose(WakePipe, Thread);
	}

	void FStdinReader::Run()
	{
		RunLoop();
		// Set however RunLoop returned, so HasEnded also turns true after Stop or a poll error.
		bEnded = true;
	}

	void FStdinReader::RunLoop()
	{
		std::string Pending;
		char Buffer[4096];
		for (;;)
		{
			pollfd Fds[2] = {{0, POLLIN, 0}, {WakePipe[0], POLLIN, 0}};
			const int Ready = ::poll(Fds, WakePipe[0] >= 0 ? 2 : 1, -1);
			if (Ready < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				return;
			}
			// The wake pipe is checked before input, so Stop ends the loop even when input is also
			// waiting.
			if (WakePipe[0] >= 0 && (Fds[1].revents & POLLIN))
			{
				return;
			}
			if (Fds[0].revents & POLLNVAL)
			{
				return; // no standard input at all (closed descriptor)
			}
			// POLLHUP and POLLERR are handed to read, which then reports end of input or an error.
			if ((Fds[0].revents & (POLLIN | POLLHUP | POLLERR)) == 0)
			{
				continue;
			}
			const ssize_t Count = ::read(0, Buffer, sizeof(Buffer));
			if (Count < 0 && errno == EINTR)
			{
				continue;
			}
			if (Count <= 0)
			{
				// End of input: hand over a last unterminated line, then stop reading.
				if (!Pending.empty())
				{
					OnLine(std::move(Pending));
				}
				return;
			}
			Pending.append(Buffer, static_cast<size_t>(Count));
			// Splits every complete line out of Pending: with 'ab\ncd\r\nef' the callback gets
			// 'ab', then 'cd' without its carriage return, and 'ef' waits for the next read or end
			// of input.
			size_t Start = 0;
			for (size_t Newline = Pending.find('\n'); Newline != std::string::npos; Newline = Pending.find('\n', Start))
			{
				std::string Line = Pending.substr(Start, Newline - Start);
				if (!Line.empty() && Line.back() == '\r')
				{
					Line.pop_back();
				}
				OnLine(std::move(Line));
				Start = Newline + 1;
			}
			Pending.erase(0, Start);
		}
	}

	void EnsureStandardDescriptors()
	{
		// Descriptors are checked from 0 upward, so open, which returns the lowest free number,
		// normally returns Fd itself; dup2 covers the case where it does not.
		for (int Fd = 0; Fd <= 2; ++Fd)
		{
			if (::fcntl(Fd, F_GETFD) == -1 && errno == EBADF)
			{
				const int Opened = ::open("/dev/null", Fd == 0 ? O_RDONLY : O_WRONLY);
				if (Opened >= 0 && Opened != Fd)
				{
					::dup2(Opened, Fd);
					::close(Opened);
				}
			}
		}
	}

	namespace
	{
		std::atomic<int> GStopSignal{0};
		int GStopPipe[2] = {-1, -1};

		// Runs in signal context, so it does only an atomic exchange and a write. compare_exchange
		// keeps the first signal, so SIGTERM after SIGINT leaves SIGINT recorded. The flag is set
		// before the byte is written, so a thread woken by the pipe already sees it.
		void OnStopSignal(int Signal)
		{
			int Expected = 0;
			GStopSignal.compare_exchange_strong(Expected, Signal);
			if (GStopPipe[1] >= 0)
			{
				const char Byte = 's';
				[[maybe_unused]] const ssize_t Ignored = ::write(GStopPipe[1], &Byte, 1);
			}
		}
	}

	void InstallStopSignalHandlers()
	{
		// The pipe is made once, and a second call only reinstalls the handlers; non-blocking so
		// the handler never blocks when the pipe is full.
		if (GStopPipe[0] < 0 && ::pipe2(GStopPipe, O_CLOEXEC | O_NONBLOCK) != 0)
		{
			GStopPipe[0] = GStopPipe[1] = -1;
		}
		struct sigaction Action {};
		Action.sa_handler = OnStopSignal;
		sigemptyset(&Action.sa_mask);
		Action.sa_flags = SA_RESTART;
		sigaction(SIGINT, &Action, nullptr);
		sigaction(SIGTERM, &Action, nullptr);

		// A peer that closes its socket early must not end the program.
		struct sigaction Ignore {};
		Ignore.sa_handler = SIG_IGN;
		sigemptyset(&Ignore.sa_mask);
		sigaction(SIGPIPE, &Ignore, nullptr);
	}

	int GetStopSignal()
	{
		return GStopSignal.load();
	}

	int GetStopSignalFd()
	{
		// The read end of the self-pipe, or -1 when it could not be made; it becomes readable once
		// a stop signal has arrived.
		return GStopPipe[0];
	}

	namespace
	{
		/** One line on standard error in one write, past the lock of PrintErrorLine: the thread that is
		 *  stuck may hold it. */
		void WriteErrorLineDirectly(const std::string& Text)
		{
			// Line and line feed go out in one buffer, so a write that takes everything cannot be
			// split by other output.
			const std::string Line = Text + "\n";
			size_t Written = 0;
			while (Written < Line.size())
			{
				const ssize_t Count = ::write(STDERR_FILENO, Line.data() + Written, Line.size() - Written);
				if (Count <= 0 && errno != EINTR)
				{
					break;
				}
				Written += Count > 0 ? static_cast<size_t>(Count) : 0;
			}
		}
	}

	FStopWatchdog::FStopWatchdog(FStopWatchdogHooks InHooks, FStopWatchdogTimings InTimings)
		: Hooks(std::move(InHooks)), Timings(InTimings)
	{
	}

	FStopWatchdog::~FStopWatchdog()
	{
		{
			// Set under Mutex so Run, which checks it while holding the lock, cannot miss it
			// between its check and its wait.
			std::lock_guard Lock(Mutex);
			bStopping = true;
		}
		Changed.notify_all();
		// The pipe byte wakes WaitForStopSignal in case no stop signal has come yet; the join
		// happens before the members the thread uses go away.
		WakeJoinAndClose(WakePipe, Thread);
	}

	void FStopWatchdog::Start()
	{
		// Without a wake pipe no thread is started, since the destructor could not wake it.
		if (Thread.joinable() || ::pipe2(WakePipe, O_CLOEXEC | O_NONBLOCK) != 0)
		{
			return;
		}
		Thread = std::thread([this] { Run(); });
	}

	void FStopWatchdog::BeginShutdown()
	{
		{
			std::lock_guard Lock(Mutex);
			// Only the first call counts, so ShutdownBegan marks when the shut-down started.
			if (bShutdownBegun)
			{
				return;
			}
			bShutdownBegun = true;
			ShutdownBegan = FClock::now();
		}
		Changed.notify_all();
	}

	bool FStopWatchdog::WaitForStopSignal()
	{
		const int StopFd = GetStopSignalFd();
		// Loops until the handler has recorded a signal; EINTR or a readable stop pipe just leads
		// back to this check, so the stop pipe needs no draining.
		while (GetStopSignal() == 0)
		{
			pollfd Fds[2] = {{WakePipe[0], POLLIN, 0}, {StopFd, POLLIN, 0}};
			const int Ready = ::poll(Fds, StopFd >= 0 ? 2 : 1, -1);
			if (Ready < 0 && errno != EINTR)
			{
				return false;
			}
			if (Ready > 0 && (Fds[0].revents & POLLIN))
			{
				return false; // the watchdog is being destroyed
			}
		}
		return true;
	}

	void FStopWatchdog::Run()
	{
		if (!WaitForStopSignal())
		{
			return;
		}
		const FClock::time_point StopRequested = FClock::now();
		bool bInterruptAsked = false;

		std::unique_lock Lock(Mutex);
		while (!bStopping)
		{
			// With default timings and a signal at t=0, the interrupt is asked at 0.5 s and the
			// process ends at 3 s; if BeginShutdown came at 1.2 s, the deadline moves to 11.2 s
			// and no interrupt is asked after that.
			const FClock::time_point Deadline = bShutdownBegun
				? ShutdownBegan + Timings.ShutdownPeriod
				: StopRequested + Timings.GracePeriod;
			const FClock::time_point InterruptAt = StopRequested + Timings.InterruptAfter;
			const FClock::time_point Now = FClock::now();

			if (Now >= Deadline)
			{
				// The period is printed in seconds with %g, so 3000 ms gives '3' and 2500 ms gives
				// '2.5'.
				const auto Seconds = std::chrono::duration_cast<std::chrono::milliseconds>(
					bShutdownBegun ? Timings.ShutdownPeriod : Timings.GracePeriod).count() / 1000.0;
				char Period[32];
				std::snprintf(Period, sizeof(Period), "%g", Seconds);
				ExitNow(bShutdownBegun ? std::string("the shut-down did not finish within ") + Period + " s"
					: std::string("the game thread did not stop within ") + Period + " s of the stop request");
			}
			if (!bShutdownBegun && !bInterruptAsked && Now >= InterruptAt)
			{
				// Under the lock, so the shut-down (which finalises Python) cannot begin meanwhile.
				bInterruptAsked = true;
				if (Hooks.RequestInterrupt && Hooks.RequestInterrupt())
				{
					const std::string Activity = Hooks.DescribeActivity ? Hooks.DescribeActivity() : std::string();
					WriteErrorLineDirectly("headless-editor: stopping: interrupting the running Python command"
						+ (Activity.empty() ? std::string() : " (running: " + Activity + ")"));
				}
				continue;
			}
			// Before the interrupt it wakes at the earlier of InterruptAt and Deadline; afterwards
			// only at the deadline or on a notify from BeginShutdown or the destructor. The lock
			// is free only while it waits.
			Changed.wait_until(Lock, !bShutdownBegun && !bInterruptAsked ? std::min(InterruptAt, Deadline) : Deadline);
		}
	}

	void FStopWatchdog::ExitNow(const std::string& Reason)
	{
		// DescribeActivity runs here while the game thread may be stuck; _exit then ends the
		// process without destructors, atexit handlers or stdio flushing.
		const std::string Activity = Hooks.DescribeActivity ? Hooks.DescribeActivity() : std::string();
		WriteErrorLineDirectly("headless-editor: error: " + Reason + " (running: "
			+ (Activity.empty() ? std::string("nothing the program can name") : Activity)
			+ "); exiting without a clean shut-down");
		::_exit(ExitStopTimedOut);
	}
}
