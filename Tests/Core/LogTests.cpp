#include "CoreTestUtils.h"

#include "Headless/LogCapture.h"
#include "Headless/LogControl.h"

#include <thread>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogCoreTestLog, Log, All);
DEFINE_LOG_CATEGORY(LogCoreTestLog);
DEFINE_LOG_CATEGORY_STATIC(LogCoreTestQuiet, Warning, Verbose);

namespace
{
	class FRecordingDevice : public FOutputDevice
	{
	public:
		virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
		{
			Lines.Add(FOutputDeviceHelper::FormatLogLine(Verbosity, Category, V));
		}
		using FOutputDevice::Serialize;
		TArray<FString> Lines;
	};

	class FLogTest : public ::testing::Test
	{
	protected:
		void SetUp() override { FHeadlessLog::SetStdErrEnabled(false); }
		void TearDown() override
		{
			FHeadlessLog::ResetAllToDefaults();
			FHeadlessLog::SetStdErrEnabled(true);
		}
	};
}

TEST_F(FLogTest, LinesReachDevicesInTheEnginesForm)
{
	FRecordingDevice Device;
	GLog->AddOutputDevice(&Device);
	UE_LOG(LogCoreTestLog, Log, TEXT("Registered %d custom HTTP endpoints on port 30010."), 53);
	UE_LOG(LogCoreTestLog, Display, TEXT("shown"));
	UE_LOG(LogCoreTestLog, Warning, TEXT("MCP toolset script not found at %s"), TEXT("/x.py"));
	UE_LOG(LogCoreTestLog, Error, TEXT("failed"));
	UE_LOG(LogCoreTestLog, Verbose, TEXT("hidden by the default verbosity"));
	UE_CLOG(false, LogCoreTestLog, Error, TEXT("never"));
	GLog->RemoveOutputDevice(&Device);
	UE_LOG(LogCoreTestLog, Log, TEXT("after removal"));

	EXPECT_EQ(Device.Lines, (TArray<FString>{
		TEXT("LogCoreTestLog: Registered 53 custom HTTP endpoints on port 30010."),
		TEXT("LogCoreTestLog: Display: shown"),
		TEXT("LogCoreTestLog: Warning: MCP toolset script not found at /x.py"),
		TEXT("LogCoreTestLog: Error: failed"),
	}));
}

TEST_F(FLogTest, VerbosityCanBeRaisedAtRunTimeButNotPastTheCompileTimeLimit)
{
	FHeadlessLogCapture Capture;
	UE_LOG(LogCoreTestQuiet, Log, TEXT("below default"));
	EXPECT_TRUE(Capture.GetLines().IsEmpty());
	EXPECT_TRUE(FHeadlessLog::ApplyLogCommands(TEXT("LogCoreTestQuiet VeryVerbose, LogCoreTestLog=Verbose")));
	EXPECT_EQ(FHeadlessLog::FindCategory(TEXT("LogCoreTestQuiet"))->GetVerbosity(), ELogVerbosity::Verbose);
	UE_LOG(LogCoreTestQuiet, Verbose, TEXT("now visible"));
	UE_LOG(LogCoreTestQuiet, VeryVerbose, TEXT("compiled out"));
	UE_LOG(LogCoreTestLog, Verbose, TEXT("raised"));
	EXPECT_EQ(Capture.GetFormattedLines(), (TArray<FString>{ TEXT("LogCoreTestQuiet: Verbose: now visible"), TEXT("LogCoreTestLog: Verbose: raised") }));
	EXPECT_FALSE(FHeadlessLog::ApplyLogCommands(TEXT("LogCoreTestLog Loud")));
	EXPECT_FALSE(FHeadlessLog::ApplyLogCommands(TEXT("OnlyAName")));

	// A setting for a category that registers later (a plug-in) is remembered.
	FHeadlessLog::SetVerbosity(TEXT("LogLaterCategory"), ELogVerbosity::Verbose);
	FLogCategory<ELogVerbosity::Log, ELogVerbosity::All> Later(TEXT("LogLaterCategory"));
	EXPECT_EQ(Later.GetVerbosity(), ELogVerbosity::Verbose);
}

TEST_F(FLogTest, CaptureFromManyThreads)
{
	FHeadlessLogCapture Capture;
	std::vector<std::thread> Threads;
	for (int32 T = 0; T < 4; ++T)
	{
		Threads.emplace_back([T]() {
			for (int32 I = 0; I < 100; ++I)
			{
				UE_LOG(LogCoreTestLog, Log, TEXT("thread %d line %d"), T, I);
			}
		});
	}
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
	EXPECT_EQ(Capture.GetLines(FName(TEXT("LogCoreTestLog"))).Num(), 400);
	EXPECT_EQ(Capture.CountExact(TEXT("LogCoreTestLog: thread 3 line 99")), 1);
}

TEST(Assertions, EnsureReportsOnceAndReturnsTheCondition)
{
	FHeadlessLog::SetStdErrEnabled(false);
	FHeadlessLogCapture Capture;
	const int32 Before = FHeadlessLog::GetEnsureFailureCount();
	int32 Failures = 0;
	for (int32 I = 0; I < 3; ++I)
	{
		if (!ensureMsgf(I < 0, TEXT("value %d"), I))
		{
			++Failures;
		}
	}
	EXPECT_EQ(Failures, 3);
	EXPECT_EQ(FHeadlessLog::GetEnsureFailureCount() - Before, 1);
	EXPECT_TRUE(Capture.ContainsText(TEXT("Ensure condition failed: I < 0")));
	EXPECT_TRUE(Capture.ContainsText(TEXT("value 0")));
	EXPECT_TRUE(ensure(true));
	FHeadlessLog::SetStdErrEnabled(true);
}

TEST(AssertionsDeathTest, CheckAbortsWithTheCondition)
{
	EXPECT_DEATH(check(1 + 1 == 3), "Assertion failed: 1 \\+ 1 == 3");
	EXPECT_DEATH(checkf(false, TEXT("why %d"), 42), "why 42");
	TArray<int32> Empty;
	EXPECT_DEATH((void)Empty[0], "Array index out of bounds");
	EXPECT_DEATH(UE_LOG(LogCoreTestLog, Fatal, TEXT("fatal %s"), TEXT("stop")), "LogCoreTestLog: Fatal: fatal stop");
}
