// Shared fixture of the Python plug-in tests: a throw-away project folder, log capture and
// loading/unloading of the plug-in module. Each test runs in a process of its own (CTest), so
// every test starts without an interpreter.
#pragma once

#include "CoreMinimal.h"
#include "IPythonScriptPlugin.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Readable FStrings in failure messages.
void PrintTo(const FString& Text, std::ostream* Out);

struct FCapturedLine
{
	FString Category;
	ELogVerbosity::Type Verbosity;
	FString Text;
};

class FLogCapture;

class PythonTest : public ::testing::Test
{
public:
	void SetUp() override;
	void TearDown() override;

	// Loads the plug-in module (which starts Python unless a delay was set).
	IPythonScriptPlugin& LoadPlugin();
	void UnloadPlugin();

	// Runs a command and returns whether it succeeded.
	bool Run(const FString& Command);

protected:
	// LogPython lines captured since the last ClearLog().
	std::vector<FCapturedLine> PythonLines() const;
	std::vector<FString> PythonTexts() const;
	void ClearLog();

	// Pumps the game-thread queue until Condition holds or a generous deadline passes.
	template <typename F>
	bool PumpUntil(F&& Condition);
	void PumpOnce(double WaitSeconds);

	std::string ProjectDir;       // absolute, ends with "/"
	std::string TempDir;          // scratch folder for the test's files
	std::shared_ptr<FLogCapture> Capture;
};

// Writes a UTF-8 file, creating folders.
void WriteTextFile(const std::string& Path, const std::string& Utf8Text);
std::string ReadTextFile(const std::string& Path);

template <typename F>
bool PythonTest::PumpUntil(F&& Condition)
{
	for (int Round = 0; Round < 600; ++Round) // up to about a minute: sanitiser builds are slow
	{
		if (Condition())
		{
			return true;
		}
		PumpOnce(0.1);
	}
	return Condition();
}
