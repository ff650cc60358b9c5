// Shared fixture of the script-job tests: a throw-away project per test (content folder scanned
// by the asset registry, the plug-in's Resources folder where the jobs look for their scripts,
// the work folder under Intermediate), log capture, and the Python plug-in loaded on request.
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "Misc/Paths.h"
#include "Misc/OutputDevice.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

void PrintTo(const FString& Text, std::ostream* Out);

struct FCapturedLogLine
{
	std::string Category;
	ELogVerbosity::Type Verbosity;
	std::string Text;
};

/**
 * A platform file layer that refuses to delete, or to open for reading, one file name (as a file
 * another program holds open is refused), so a test can run as a user whom permissions do not
 * stop. Everything else goes to the layer below.
 */
class FRefusingPlatformFile final : public IPlatformFile
{
public:
	enum class EAction
	{
		Delete,
		Read,
	};

	FRefusingPlatformFile(const FString& InFileName, EAction InRefused) : FileName(InFileName), Refused(InRefused) {}

	virtual bool DeleteFile(const TCHAR* Filename) override
	{
		return !IsRefused(Filename, EAction::Delete) && Lower->DeleteFile(Filename);
	}

	virtual bool Initialize(IPlatformFile* Inner, const TCHAR*) override { Lower = Inner; return Inner != nullptr; }
	virtual IPlatformFile* GetLowerLevel() override { return Lower; }
	virtual void SetLowerLevel(IPlatformFile* NewLowerLevel) override { Lower = NewLowerLevel; }
	virtual const TCHAR* GetName() const override { return TEXT("UndeletableFile"); }
	virtual bool FileExists(const TCHAR* Filename) override { return Lower->FileExists(Filename); }
	virtual int64 FileSize(const TCHAR* Filename) override { return Lower->FileSize(Filename); }
	virtual bool IsReadOnly(const TCHAR* Filename) override { return Lower->IsReadOnly(Filename); }
	virtual bool MoveFile(const TCHAR* To, const TCHAR* From) override { return Lower->MoveFile(To, From); }
	virtual bool SetReadOnly(const TCHAR* Filename, bool bValue) override { return Lower->SetReadOnly(Filename, bValue); }
	virtual FDateTime GetTimeStamp(const TCHAR* Filename) override { return Lower->GetTimeStamp(Filename); }
	virtual void SetTimeStamp(const TCHAR* Filename, FDateTime Time) override { Lower->SetTimeStamp(Filename, Time); }
	virtual FDateTime GetAccessTimeStamp(const TCHAR* Filename) override { return Lower->GetAccessTimeStamp(Filename); }
	virtual FString GetFilenameOnDisk(const TCHAR* Filename) override { return Lower->GetFilenameOnDisk(Filename); }
	virtual FFileStatData GetStatData(const TCHAR* Path) override { return Lower->GetStatData(Path); }
	virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite) override
	{
		return IsRefused(Filename, EAction::Read) ? nullptr : Lower->OpenRead(Filename, bAllowWrite);
	}
	virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override { return Lower->OpenWrite(Filename, bAppend, bAllowRead); }
	virtual bool DirectoryExists(const TCHAR* Directory) override { return Lower->DirectoryExists(Directory); }
	virtual bool CreateDirectory(const TCHAR* Directory) override { return Lower->CreateDirectory(Directory); }
	virtual bool DeleteDirectory(const TCHAR* Directory) override { return Lower->DeleteDirectory(Directory); }
	virtual bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) override { return Lower->IterateDirectory(Directory, Visitor); }
	virtual bool IterateDirectoryStat(const TCHAR* Directory, FDirectoryStatVisitor& Visitor) override { return Lower->IterateDirectoryStat(Directory, Visitor); }
	using IPlatformFile::IterateDirectory;

private:
	bool IsRefused(const TCHAR* Filename, EAction Action) const
	{
		return Action == Refused && FPaths::GetCleanFilename(Filename) == FileName;
	}

	FString FileName;
	EAction Refused;
	IPlatformFile* Lower = nullptr;
};

class FScriptJobLogCapture : public FOutputDevice
{
public:
	virtual void Serialize(const TCHAR* Text, ELogVerbosity::Type Verbosity, const FName& Category) override;
	using FOutputDevice::Serialize;
	virtual bool CanBeUsedOnAnyThread() const override { return true; }
	virtual bool CanBeUsedOnMultipleThreads() const override { return true; }

	std::vector<FCapturedLogLine> Lines() const;
	void Clear();

private:
	mutable std::mutex Mutex;
	std::vector<FCapturedLogLine> Captured;
};

class ScriptJobTest : public ::testing::Test
{
public:
	void SetUp() override;
	void TearDown() override;

protected:
	/** Loads the Python plug-in (Python starts at once). */
	void LoadPython();

	/** Runs Python; false when the command raised. */
	bool RunPython(const std::string& Code);

	/** Writes a script into the plug-in's Resources folder (where the jobs copy scripts from). */
	void WriteResourceScript(const std::string& FileName, const std::string& Source);
	/** Copies a shipped script from the plug-in's source Resources folder. */
	void InstallShippedScript(const std::string& FileName);
	void RemoveResourceScript(const std::string& FileName);

	std::filesystem::path WorkDir() const { return ProjectDir / "Intermediate" / "Trelvik"; }
	std::filesystem::path ResourcesDir() const { return ProjectDir / "Plugins" / "TrelvikConnector" / "Resources"; }
	bool WorkFileExists(const std::string& FileName) const;
	std::string ReadWorkFile(const std::string& FileName) const;
	void WriteWorkFile(const std::string& FileName, const std::string& Content) const;
	/** The names of the files in the work folder, sorted. */
	std::vector<std::string> WorkFiles() const;

	/** LogTrelvik lines as "Verbosity: text" ("Log: ...", "Verbose: ...", "Warning: ..."). */
	std::vector<std::string> TrelvikLines() const;
	/** LogPython lines of Error verbosity (tracebacks of failed commands). */
	std::vector<std::string> PythonErrors() const;

	std::filesystem::path Root;
	std::filesystem::path ProjectDir;
	std::shared_ptr<FScriptJobLogCapture> Capture;
};

/** Compact JSON text of a reply, for whole-reply comparisons. */
std::string ToJsonText(const TSharedPtr<FJsonObject>& Object);

/** Parses JSON text (the test fails when it does not parse). */
TSharedPtr<FJsonObject> ParseJson(const std::string& Text);

std::string Utf8(const FString& Text);
FString Wide(const std::string& Text);

/** True when Lines holds a line equal to Wanted. */
bool HasLine(const std::vector<std::string>& Lines, const std::string& Wanted);
