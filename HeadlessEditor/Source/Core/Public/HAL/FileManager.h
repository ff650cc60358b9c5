// IFileManager: the engine's older file interface (on top of the platform file).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "Misc/DateTime.h"

enum EFileWrite
{
	FILEWRITE_None = 0x00,
	FILEWRITE_NoFail = 0x01,
	FILEWRITE_NoReplaceExisting = 0x02,
	FILEWRITE_EvenIfReadOnly = 0x04,
	FILEWRITE_Append = 0x08,
	FILEWRITE_AllowRead = 0x10,
	FILEWRITE_Silent = 0x20,
};

enum EFileRead
{
	FILEREAD_None = 0x00,
	FILEREAD_NoFail = 0x01,
	FILEREAD_Silent = 0x02,
	FILEREAD_AllowWrite = 0x04,
};

enum ECopyResult
{
	COPY_OK = 0x00,
	COPY_Fail = 0x01,
	COPY_Canceled = 0x02,
};

class IFileManager
{
public:
	CORE_API static IFileManager& Get();
	virtual ~IFileManager() = default;

	// Files or folders matching a wildcard path such as "Dir/*.json" (clean names, not paths).
	CORE_API virtual void FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories);
	/** Files in Directory with the extension (clean names, not paths). */
	CORE_API virtual void FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension = nullptr);
	/** Files or folders under StartDirectory whose names match the wildcard (full paths). */
	CORE_API virtual void FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames = true);
	CORE_API virtual bool MakeDirectory(const TCHAR* Path, bool Tree = false);
	CORE_API virtual bool Delete(const TCHAR* Filename, bool RequireExists = false, bool EvenReadOnly = false, bool Quiet = false);
	CORE_API virtual bool DeleteDirectory(const TCHAR* Path, bool RequireExists = false, bool Tree = false);
	CORE_API virtual bool Move(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false, bool bDoNotRetryOrError = false);
	CORE_API virtual uint32 Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace = true, bool EvenIfReadOnly = false, bool Attributes = false);
	CORE_API virtual int64 FileSize(const TCHAR* Filename);
	CORE_API virtual bool FileExists(const TCHAR* Filename);
	CORE_API virtual bool DirectoryExists(const TCHAR* InDirectory);
	CORE_API virtual bool IsReadOnly(const TCHAR* Filename);
	CORE_API virtual FDateTime GetTimeStamp(const TCHAR* Path);
	CORE_API virtual bool SetTimeStamp(const TCHAR* Path, FDateTime TimeStamp);
	CORE_API virtual FString ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename);
	CORE_API virtual FString ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename);
	CORE_API virtual FString GetFilenameOnDisk(const TCHAR* Filename);
	CORE_API virtual bool IterateDirectory(const TCHAR* Directory, IPlatformFile::FDirectoryVisitor& Visitor);
	CORE_API virtual bool IterateDirectory(const TCHAR* Directory, IPlatformFile::FDirectoryVisitorFunc Visitor);
	CORE_API virtual bool IterateDirectoryRecursively(const TCHAR* Directory, IPlatformFile::FDirectoryVisitor& Visitor);
	CORE_API virtual bool IterateDirectoryRecursively(const TCHAR* Directory, IPlatformFile::FDirectoryVisitorFunc Visitor);
};
