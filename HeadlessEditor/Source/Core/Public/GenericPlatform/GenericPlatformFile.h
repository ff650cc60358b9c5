// IPlatformFile and IFileHandle: the file system as the engine sees it (POSIX underneath).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/DateTime.h"
#include "Misc/EnumClassFlags.h"
#include "Templates/Function.h"

enum class EPlatformFileRead : uint8
{
	None = 0x0,
	AllowWrite = 0x01,
};
ENUM_CLASS_FLAGS(EPlatformFileRead);

enum class EPlatformFileWrite : uint8
{
	None = 0x0,
	AllowRead = 0x01,
};
ENUM_CLASS_FLAGS(EPlatformFileWrite);

/** An open file. Deleting it closes the file. */
class IFileHandle
{
public:
	virtual ~IFileHandle() = default;
	virtual int64 Tell() = 0;
	virtual bool Seek(int64 NewPosition) = 0;
	virtual bool SeekFromEnd(int64 NewPositionRelativeToEnd = 0) = 0;
	/** Reads exactly BytesToRead bytes; false when fewer are left. */
	virtual bool Read(uint8* Destination, int64 BytesToRead) = 0;
	virtual bool Write(const uint8* Source, int64 BytesToWrite) = 0;
	virtual bool Flush(const bool bFullFlush = false) = 0;
	virtual bool Truncate(int64 NewSize) = 0;
	virtual int64 Size() = 0;
};

/** Statistics of a file or directory. */
struct FFileStatData
{
	FDateTime CreationTime = FDateTime::MinValue();
	FDateTime AccessTime = FDateTime::MinValue();
	FDateTime ModificationTime = FDateTime::MinValue();
	int64 FileSize = -1;
	bool bIsDirectory = false;
	bool bIsReadOnly = false;
	bool bIsValid = false;
};

class IPlatformFile
{
public:
	/** Visits directory entries; return false from Visit to stop. */
	class FDirectoryVisitor
	{
	public:
		virtual ~FDirectoryVisitor() = default;
		virtual bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) = 0;
	};
	typedef TFunctionRef<bool(const TCHAR*, bool)> FDirectoryVisitorFunc;

	class FDirectoryStatVisitor
	{
	public:
		virtual ~FDirectoryStatVisitor() = default;
		virtual bool Visit(const TCHAR* FilenameOrDirectory, const FFileStatData& StatData) = 0;
	};

	virtual ~IPlatformFile() = default;

	// ---- The wrapper chain (FPlatformFileManager) ------------------------------------------------

	/** Whether this platform file wants to be used although nobody asked for it. */
	virtual bool ShouldBeUsed(IPlatformFile* Inner, const TCHAR* CmdLine) const { return false; }
	/** Sets the platform file this one wraps (null for the physical one); false on failure. */
	virtual bool Initialize(IPlatformFile* Inner, const TCHAR* CmdLine) = 0;
	/** The platform file this one wraps; null for the physical one. */
	virtual IPlatformFile* GetLowerLevel() = 0;
	virtual void SetLowerLevel(IPlatformFile* NewLowerLevel) = 0;
	/** This platform file's type name. */
	virtual const TCHAR* GetName() const = 0;

	// ---- File operations -------------------------------------------------------------------------

	virtual bool FileExists(const TCHAR* Filename) = 0;
	/** Size in bytes, -1 when the file does not exist. */
	virtual int64 FileSize(const TCHAR* Filename) = 0;
	virtual bool DeleteFile(const TCHAR* Filename) = 0;
	virtual bool IsReadOnly(const TCHAR* Filename) = 0;
	virtual bool MoveFile(const TCHAR* To, const TCHAR* From) = 0;
	virtual bool SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue) = 0;
	/** Modification time (UTC); FDateTime::MinValue() when the file does not exist. */
	virtual FDateTime GetTimeStamp(const TCHAR* Filename) = 0;
	virtual void SetTimeStamp(const TCHAR* Filename, FDateTime DateTime) = 0;
	virtual FDateTime GetAccessTimeStamp(const TCHAR* Filename) = 0;
	virtual FString GetFilenameOnDisk(const TCHAR* Filename) = 0;
	virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) = 0;

	virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite = false) = 0;
	/** Creates the file (not its folders); bAppend keeps what is there. */
	virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend = false, bool bAllowRead = false) = 0;

	virtual bool DirectoryExists(const TCHAR* Directory) = 0;
	/** Creates one folder; true when it exists afterwards. */
	virtual bool CreateDirectory(const TCHAR* Directory) = 0;
	/** Deletes an empty folder. */
	virtual bool DeleteDirectory(const TCHAR* Directory) = 0;

	/** Visits the entries of a folder (full paths), not recursively. */
	virtual bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) = 0;
	virtual bool IterateDirectoryStat(const TCHAR* Directory, FDirectoryStatVisitor& Visitor) = 0;

	// ---- Built on the above ----------------------------------------------------------------------

	CORE_API virtual bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitorFunc Visitor);
	CORE_API virtual bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor);
	CORE_API virtual bool IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitorFunc Visitor);
	/** Creates the folder and every missing parent; true when it exists afterwards. */
	CORE_API virtual bool CreateDirectoryTree(const TCHAR* Directory);
	CORE_API virtual bool DeleteDirectoryRecursively(const TCHAR* Directory);
	CORE_API virtual bool CopyFile(const TCHAR* To, const TCHAR* From, EPlatformFileRead ReadFlags = EPlatformFileRead::None, EPlatformFileWrite WriteFlags = EPlatformFileWrite::None);
	CORE_API virtual bool CopyDirectoryTree(const TCHAR* DestinationDirectory, const TCHAR* Source, bool bOverwriteAllExisting);
	/** Files (full paths) in Directory with the extension (".ext" or "ext"; null or "" = all), not recursively. */
	CORE_API virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension);
	CORE_API virtual void FindFilesRecursively(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension);
	CORE_API virtual FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename);
	CORE_API virtual FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename);
};

/** The bottom of every wrapper chain: the file system itself. */
class IPhysicalPlatformFile : public IPlatformFile
{
public:
	virtual bool Initialize(IPlatformFile* Inner, const TCHAR* CmdLine) override { return Inner == nullptr; }
	virtual IPlatformFile* GetLowerLevel() override { return nullptr; }
	/** The physical platform file wraps nothing; the call is ignored. */
	virtual void SetLowerLevel(IPlatformFile* NewLowerLevel) override {}
	virtual const TCHAR* GetName() const override { return TEXT("PhysicalFile"); }
};
