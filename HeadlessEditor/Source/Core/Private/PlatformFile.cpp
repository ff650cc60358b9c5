#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/FileManager.h"
#include "HAL/PlatformFileManager.h"
#include "Headless/StringConv.h"
#include "Misc/CString.h"
#include "Misc/Paths.h"

#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace
{
	std::string ToNative(const TCHAR* Path)
	{
		FString Normalized(Path ? Path : TEXT(""));
		FPaths::NormalizeFilename(Normalized);
		return ToUtf8Std(Normalized);
	}

	FDateTime FromTimespec(const timespec& Time)
	{
		return FDateTime::FromUnixTimestamp(Time.tv_sec) + FTimespan((int64)Time.tv_nsec / ETimespan::NanosecondsPerTick);
	}

	class FPosixFileHandle final : public IFileHandle
	{
	public:
		explicit FPosixFileHandle(int InFd) : Fd(InFd) {}
		virtual ~FPosixFileHandle() override { ::close(Fd); }

		virtual int64 Tell() override { return (int64)::lseek(Fd, 0, SEEK_CUR); }
		virtual bool Seek(int64 NewPosition) override { return NewPosition >= 0 && ::lseek(Fd, (off_t)NewPosition, SEEK_SET) != (off_t)-1; }
		virtual bool SeekFromEnd(int64 NewPositionRelativeToEnd) override { return NewPositionRelativeToEnd <= 0 && ::lseek(Fd, (off_t)NewPositionRelativeToEnd, SEEK_END) != (off_t)-1; }
		virtual bool Read(uint8* Destination, int64 BytesToRead) override
		{
			while (BytesToRead > 0)
			{
				const ssize_t Got = ::read(Fd, Destination, (size_t)BytesToRead);
				if (Got < 0 && errno == EINTR)
				{
					continue;
				}
				if (Got <= 0)
				{
					return false;
				}
				Destination += Got;
				BytesToRead -= Got;
			}
			return true;
		}
		virtual bool Write(const uint8* Source, int64 BytesToWrite) override
		{
			while (BytesToWrite > 0)
			{
				const ssize_t Put = ::write(Fd, Source, (size_t)BytesToWrite);
				if (Put < 0 && errno == EINTR)
				{
					continue;
				}
				if (Put <= 0)
				{
					return false;
				}
				Source += Put;
				BytesToWrite -= Put;
			}
			return true;
		}
		virtual bool Flush(const bool bFullFlush) override { return bFullFlush ? ::fsync(Fd) == 0 : true; }
		virtual bool Truncate(int64 NewSize) override { return ::ftruncate(Fd, (off_t)NewSize) == 0; }
		virtual int64 Size() override
		{
			struct stat Info;
			return ::fstat(Fd, &Info) == 0 ? (int64)Info.st_size : -1;
		}

	private:
		int Fd;
	};

	/** The real file system. */
	class FPhysicalPlatformFile final : public IPhysicalPlatformFile
	{
	public:
		virtual bool FileExists(const TCHAR* Filename) override
		{
			struct stat Info;
			return ::stat(ToNative(Filename).c_str(), &Info) == 0 && S_ISREG(Info.st_mode);
		}
		virtual int64 FileSize(const TCHAR* Filename) override
		{
			struct stat Info;
			if (::stat(ToNative(Filename).c_str(), &Info) == 0 && S_ISREG(Info.st_mode))
			{
				return (int64)Info.st_size;
			}
			return -1;
		}
		virtual bool DeleteFile(const TCHAR* Filename) override
		{
			return FileExists(Filename) && ::unlink(ToNative(Filename).c_str()) == 0;
		}
		virtual bool IsReadOnly(const TCHAR* Filename) override
		{
			const std::string Native = ToNative(Filename);
			struct stat Info;
			if (::stat(Native.c_str(), &Info) != 0)
			{
				return false;
			}
			return ::access(Native.c_str(), W_OK) != 0;
		}
		virtual bool MoveFile(const TCHAR* To, const TCHAR* From) override
		{
			return ::rename(ToNative(From).c_str(), ToNative(To).c_str()) == 0;
		}
		virtual bool SetReadOnly(const TCHAR* Filename, bool bNewReadOnlyValue) override
		{
			const std::string Native = ToNative(Filename);
			struct stat Info;
			if (::stat(Native.c_str(), &Info) != 0)
			{
				return false;
			}
			mode_t Mode = Info.st_mode;
			Mode = bNewReadOnlyValue ? (Mode & ~(S_IWUSR | S_IWGRP | S_IWOTH)) : (Mode | S_IWUSR);
			return ::chmod(Native.c_str(), Mode) == 0;
		}
		virtual FDateTime GetTimeStamp(const TCHAR* Filename) override
		{
			struct stat Info;
			if (::stat(ToNative(Filename).c_str(), &Info) != 0)
			{
				return FDateTime::MinValue();
			}
			return FromTimespec(Info.st_mtim);
		}
		virtual void SetTimeStamp(const TCHAR* Filename, FDateTime DateTime) override
		{
			const FTimespan SinceEpoch = DateTime - FDateTime(1970, 1, 1);
			timespec Times[2];
			Times[0].tv_sec = 0;
			Times[0].tv_nsec = UTIME_OMIT;
			Times[1].tv_sec = (time_t)(SinceEpoch.GetTicks() / ETimespan::TicksPerSecond);
			Times[1].tv_nsec = (long)((SinceEpoch.GetTicks() % ETimespan::TicksPerSecond) * ETimespan::NanosecondsPerTick);
			::utimensat(AT_FDCWD, ToNative(Filename).c_str(), Times, 0);
		}
		virtual FDateTime GetAccessTimeStamp(const TCHAR* Filename) override
		{
			struct stat Info;
			if (::stat(ToNative(Filename).c_str(), &Info) != 0)
			{
				return FDateTime::MinValue();
			}
			return FromTimespec(Info.st_atim);
		}
		virtual FString GetFilenameOnDisk(const TCHAR* Filename) override { return FString(Filename); }
		virtual FFileStatData GetStatData(const TCHAR* FilenameOrDirectory) override
		{
			FFileStatData Data;
			const std::string Native = ToNative(FilenameOrDirectory);
			struct stat Info;
			if (::stat(Native.c_str(), &Info) == 0)
			{
				Data.bIsValid = true;
				Data.bIsDirectory = S_ISDIR(Info.st_mode);
				Data.FileSize = Data.bIsDirectory ? -1 : (int64)Info.st_size;
				Data.ModificationTime = FromTimespec(Info.st_mtim);
				Data.AccessTime = FromTimespec(Info.st_atim);
				Data.CreationTime = FromTimespec(Info.st_ctim);
				Data.bIsReadOnly = ::access(Native.c_str(), W_OK) != 0;
			}
			return Data;
		}
		virtual IFileHandle* OpenRead(const TCHAR* Filename, bool bAllowWrite) override
		{
			const int Fd = ::open(ToNative(Filename).c_str(), O_RDONLY | O_CLOEXEC);
			if (Fd < 0)
			{
				return nullptr;
			}
			struct stat Info;
			if (::fstat(Fd, &Info) != 0 || S_ISDIR(Info.st_mode))
			{
				::close(Fd);
				return nullptr;
			}
			return new FPosixFileHandle(Fd);
		}
		virtual IFileHandle* OpenWrite(const TCHAR* Filename, bool bAppend, bool bAllowRead) override
		{
			int Flags = O_CREAT | O_CLOEXEC | (bAllowRead ? O_RDWR : O_WRONLY);
			Flags |= bAppend ? O_APPEND : O_TRUNC;
			const int Fd = ::open(ToNative(Filename).c_str(), Flags, 0666);
			return Fd < 0 ? nullptr : new FPosixFileHandle(Fd);
		}
		virtual bool DirectoryExists(const TCHAR* Directory) override
		{
			struct stat Info;
			return ::stat(ToNative(Directory).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
		}
		virtual bool CreateDirectory(const TCHAR* Directory) override
		{
			const std::string Native = ToNative(Directory);
			return ::mkdir(Native.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(Directory));
		}
		virtual bool DeleteDirectory(const TCHAR* Directory) override
		{
			return ::rmdir(ToNative(Directory).c_str()) == 0;
		}
		virtual bool IterateDirectory(const TCHAR* Directory, FDirectoryVisitor& Visitor) override
		{
			FString Base(Directory);
			FPaths::NormalizeDirectoryName(Base);
			DIR* Handle = ::opendir(ToUtf8Std(Base.IsEmpty() ? FString(TEXT(".")) : Base).c_str());
			if (!Handle)
			{
				return false;
			}
			bool bResult = true;
			while (dirent* Entry = ::readdir(Handle))
			{
				if (std::strcmp(Entry->d_name, ".") == 0 || std::strcmp(Entry->d_name, "..") == 0)
				{
					continue;
				}
				const FString FullPath = Base / FromUtf8Std(Entry->d_name);
				bool bIsDirectory = Entry->d_type == DT_DIR;
				if (Entry->d_type == DT_UNKNOWN || Entry->d_type == DT_LNK)
				{
					struct stat Info;
					bIsDirectory = ::stat(ToUtf8Std(FullPath).c_str(), &Info) == 0 && S_ISDIR(Info.st_mode);
				}
				if (!Visitor.Visit(*FullPath, bIsDirectory))
				{
					bResult = false;
					break;
				}
			}
			::closedir(Handle);
			return bResult;
		}
		virtual bool IterateDirectoryStat(const TCHAR* Directory, FDirectoryStatVisitor& Visitor) override
		{
			return IPlatformFile::IterateDirectory(Directory, [this, &Visitor](const TCHAR* Path, bool) { return Visitor.Visit(Path, GetStatData(Path)); });
		}
		using IPlatformFile::IterateDirectory;
	};

	bool MatchesExtension(const FString& Path, const TCHAR* FileExtension)
	{
		if (!FileExtension || !*FileExtension)
		{
			return true;
		}
		const TCHAR* Wanted = FileExtension[0] == u'.' ? FileExtension + 1 : FileExtension;
		if (FCString::Strcmp(Wanted, TEXT("*")) == 0)
		{
			return true;
		}
		return FPaths::GetExtension(Path).Equals(Wanted, ESearchCase::IgnoreCase);
	}

	class FFuncVisitor final : public IPlatformFile::FDirectoryVisitor
	{
	public:
		explicit FFuncVisitor(IPlatformFile::FDirectoryVisitorFunc InFunc) : Func(InFunc) {}
		virtual bool Visit(const TCHAR* FilenameOrDirectory, bool bIsDirectory) override { return Func(FilenameOrDirectory, bIsDirectory); }

	private:
		IPlatformFile::FDirectoryVisitorFunc Func;
	};
}

// ---- IPlatformFile helpers ------------------------------------------------------------------------

bool IPlatformFile::IterateDirectory(const TCHAR* Directory, FDirectoryVisitorFunc Visitor)
{
	FFuncVisitor Adapter(Visitor);
	return IterateDirectory(Directory, Adapter);
}

bool IPlatformFile::IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitor& Visitor)
{
	TArray<FString> Pending;
	Pending.Add(FString(Directory));
	while (Pending.Num() > 0)
	{
		const FString Current = Pending.Pop(EAllowShrinking::No);
		bool bStopped = false;
		const bool bResult = IterateDirectory(*Current, [&](const TCHAR* Path, bool bIsDirectory)
		{
			if (!Visitor.Visit(Path, bIsDirectory))
			{
				bStopped = true;
				return false;
			}
			if (bIsDirectory)
			{
				Pending.Add(FString(Path));
			}
			return true;
		});
		if (bStopped)
		{
			return false;
		}
		if (!bResult && Current == Directory)
		{
			return false;
		}
	}
	return true;
}

bool IPlatformFile::IterateDirectoryRecursively(const TCHAR* Directory, FDirectoryVisitorFunc Visitor)
{
	FFuncVisitor Adapter(Visitor);
	return IterateDirectoryRecursively(Directory, Adapter);
}

bool IPlatformFile::CreateDirectoryTree(const TCHAR* Directory)
{
	FString Path(Directory);
	FPaths::NormalizeDirectoryName(Path);
	if (Path.IsEmpty() || DirectoryExists(*Path))
	{
		return !Path.IsEmpty();
	}
	// Create each missing level from the top down.
	TArray<FString> Parts;
	Path.ParseIntoArray(Parts, TEXT("/"), true);
	FString Current = Path.StartsWith(TEXT("/")) ? FString(TEXT("/")) : FString();
	for (const FString& Part : Parts)
	{
		Current = Current.IsEmpty() ? Part : (Current.EndsWith(TEXT("/")) ? Current + Part : Current / Part);
		if (!DirectoryExists(*Current) && !CreateDirectory(*Current))
		{
			return DirectoryExists(*Path);
		}
	}
	return DirectoryExists(*Path);
}

bool IPlatformFile::DeleteDirectoryRecursively(const TCHAR* Directory)
{
	TArray<FString> Files;
	TArray<FString> Directories;
	IterateDirectoryRecursively(Directory, [&](const TCHAR* Path, bool bIsDirectory)
	{
		(bIsDirectory ? Directories : Files).Add(FString(Path));
		return true;
	});
	for (const FString& File : Files)
	{
		SetReadOnly(*File, false);
		DeleteFile(*File);
	}
	// Deepest folders first.
	Directories.Sort([](const FString& A, const FString& B) { return A.Len() > B.Len(); });
	for (const FString& Dir : Directories)
	{
		DeleteDirectory(*Dir);
	}
	DeleteDirectory(Directory);
	return !DirectoryExists(Directory);
}

bool IPlatformFile::CopyFile(const TCHAR* To, const TCHAR* From, EPlatformFileRead ReadFlags, EPlatformFileWrite WriteFlags)
{
	IFileHandle* Source = OpenRead(From, EnumHasAnyFlags(ReadFlags, EPlatformFileRead::AllowWrite));
	if (!Source)
	{
		return false;
	}
	IFileHandle* Dest = OpenWrite(To, false, EnumHasAnyFlags(WriteFlags, EPlatformFileWrite::AllowRead));
	if (!Dest)
	{
		delete Source;
		return false;
	}
	bool bOk = true;
	int64 Remaining = Source->Size();
	TArray<uint8> Buffer;
	Buffer.SetNumUninitialized(1 << 16);
	while (Remaining > 0 && bOk)
	{
		const int64 Chunk = Remaining < Buffer.Num() ? Remaining : Buffer.Num();
		bOk = Source->Read(Buffer.GetData(), Chunk) && Dest->Write(Buffer.GetData(), Chunk);
		Remaining -= Chunk;
	}
	delete Source;
	delete Dest;
	if (!bOk)
	{
		DeleteFile(To);
	}
	return bOk;
}

bool IPlatformFile::CopyDirectoryTree(const TCHAR* DestinationDirectory, const TCHAR* Source, bool bOverwriteAllExisting)
{
	FString SourceDir(Source);
	FPaths::NormalizeDirectoryName(SourceDir);
	FString DestDir(DestinationDirectory);
	FPaths::NormalizeDirectoryName(DestDir);
	if (!DirectoryExists(*SourceDir) || !CreateDirectoryTree(*DestDir))
	{
		return false;
	}
	bool bOk = true;
	IterateDirectoryRecursively(*SourceDir, [&](const TCHAR* Path, bool bIsDirectory)
	{
		const FString Relative = FString(Path).RightChop(SourceDir.Len());
		const FString Target = DestDir + Relative;
		if (bIsDirectory)
		{
			bOk = CreateDirectoryTree(*Target) && bOk;
		}
		else if (bOverwriteAllExisting || !FileExists(*Target))
		{
			bOk = CopyFile(*Target, Path) && bOk;
		}
		return true;
	});
	return bOk;
}

void IPlatformFile::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	IterateDirectory(Directory, [&](const TCHAR* Path, bool bIsDirectory)
	{
		if (!bIsDirectory && MatchesExtension(FString(Path), FileExtension))
		{
			FoundFiles.Add(FString(Path));
		}
		return true;
	});
}

void IPlatformFile::FindFilesRecursively(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	IterateDirectoryRecursively(Directory, [&](const TCHAR* Path, bool bIsDirectory)
	{
		if (!bIsDirectory && MatchesExtension(FString(Path), FileExtension))
		{
			FoundFiles.Add(FString(Path));
		}
		return true;
	});
}

FString IPlatformFile::ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename)
{
	return FPaths::ConvertRelativePathToFull(FString(Filename));
}

FString IPlatformFile::ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename)
{
	return FPaths::ConvertRelativePathToFull(FString(Filename));
}

// ---- FPlatformFileManager ------------------------------------------------------------------------

FPlatformFileManager& FPlatformFileManager::Get()
{
	static FPlatformFileManager* Manager = new FPlatformFileManager();
	return *Manager;
}

IPlatformFile& FPlatformFileManager::GetPlatformPhysical()
{
	static FPhysicalPlatformFile* Physical = new FPhysicalPlatformFile();
	return *Physical;
}

IPlatformFile& FPlatformFileManager::GetPlatformFile()
{
	return TopmostPlatformFile ? *TopmostPlatformFile : GetPlatformPhysical();
}

void FPlatformFileManager::SetPlatformFile(IPlatformFile& NewTopmostPlatformFile)
{
	TopmostPlatformFile = &NewTopmostPlatformFile;
}

IPlatformFile* FPlatformFileManager::FindPlatformFile(const TCHAR* Name)
{
	for (IPlatformFile* File = &GetPlatformFile(); File != nullptr; File = File->GetLowerLevel())
	{
		if (FCString::Strcmp(File->GetName(), Name) == 0)
		{
			return File;
		}
	}
	return nullptr;
}

bool FPlatformFileManager::InsertPlatformFile(IPlatformFile* NewPlatformFile)
{
	if (NewPlatformFile == nullptr)
	{
		return false;
	}
	IPlatformFile* const Below = NewPlatformFile->GetLowerLevel();
	if (Below == &GetPlatformFile())
	{
		TopmostPlatformFile = NewPlatformFile;
		return true;
	}
	for (IPlatformFile* File = &GetPlatformFile(); File != nullptr; File = File->GetLowerLevel())
	{
		if (File->GetLowerLevel() == Below)
		{
			File->SetLowerLevel(NewPlatformFile);
			return true;
		}
	}
	return false;
}

void FPlatformFileManager::RemovePlatformFile(IPlatformFile* PlatformFileToRemove)
{
	if (PlatformFileToRemove == nullptr || PlatformFileToRemove == &GetPlatformPhysical())
	{
		return;
	}
	if (PlatformFileToRemove == &GetPlatformFile())
	{
		TopmostPlatformFile = PlatformFileToRemove->GetLowerLevel();
		return;
	}
	for (IPlatformFile* File = &GetPlatformFile(); File != nullptr; File = File->GetLowerLevel())
	{
		if (File->GetLowerLevel() == PlatformFileToRemove)
		{
			File->SetLowerLevel(PlatformFileToRemove->GetLowerLevel());
			return;
		}
	}
}

// ---- IFileManager --------------------------------------------------------------------------------

namespace
{
	IPlatformFile& PF()
	{
		return FPlatformFileManager::Get().GetPlatformFile();
	}

	bool WildcardMatch(const FString& Name, const FString& Wildcard)
	{
		return Wildcard.IsEmpty() || Wildcard == TEXT("*") || Wildcard == TEXT("*.*") || Name.MatchesWildcard(Wildcard);
	}
}

IFileManager& IFileManager::Get()
{
	static IFileManager* Manager = new IFileManager();
	return *Manager;
}

void IFileManager::FindFiles(TArray<FString>& FileNames, const TCHAR* Filename, bool Files, bool Directories)
{
	FString Pattern(Filename);
	FPaths::NormalizeFilename(Pattern);
	FString Directory = FPaths::GetPath(Pattern);
	FString Wildcard = FPaths::GetCleanFilename(Pattern);
	if (Pattern.EndsWith(TEXT("/")))
	{
		Directory = Pattern;
		Wildcard = TEXT("*");
	}
	PF().IterateDirectory(*Directory, [&](const TCHAR* Path, bool bIsDirectory)
	{
		const FString Clean = FPaths::GetCleanFilename(FString(Path));
		if (((bIsDirectory && Directories) || (!bIsDirectory && Files)) && WildcardMatch(Clean, Wildcard))
		{
			FileNames.Add(Clean);
		}
		return true;
	});
}

void IFileManager::FindFiles(TArray<FString>& FoundFiles, const TCHAR* Directory, const TCHAR* FileExtension)
{
	TArray<FString> Paths;
	PF().FindFiles(Paths, Directory, FileExtension);
	for (const FString& Path : Paths)
	{
		FoundFiles.Add(FPaths::GetCleanFilename(Path));
	}
}

void IFileManager::FindFilesRecursive(TArray<FString>& FileNames, const TCHAR* StartDirectory, const TCHAR* Filename, bool Files, bool Directories, bool bClearFileNames)
{
	if (bClearFileNames)
	{
		FileNames.Empty();
	}
	const FString Wildcard(Filename);
	PF().IterateDirectoryRecursively(StartDirectory, [&](const TCHAR* Path, bool bIsDirectory)
	{
		if (((bIsDirectory && Directories) || (!bIsDirectory && Files)) && WildcardMatch(FPaths::GetCleanFilename(FString(Path)), Wildcard))
		{
			FileNames.Add(FString(Path));
		}
		return true;
	});
}

bool IFileManager::MakeDirectory(const TCHAR* Path, bool Tree)
{
	return Tree ? PF().CreateDirectoryTree(Path) : PF().CreateDirectory(Path);
}

bool IFileManager::Delete(const TCHAR* Filename, bool RequireExists, bool EvenReadOnly, bool Quiet)
{
	if (!PF().FileExists(Filename))
	{
		return !RequireExists;
	}
	if (PF().IsReadOnly(Filename))
	{
		if (!EvenReadOnly)
		{
			return false;
		}
		PF().SetReadOnly(Filename, false);
	}
	return PF().DeleteFile(Filename);
}

bool IFileManager::DeleteDirectory(const TCHAR* Path, bool RequireExists, bool Tree)
{
	if (!PF().DirectoryExists(Path))
	{
		return !RequireExists;
	}
	return Tree ? PF().DeleteDirectoryRecursively(Path) : PF().DeleteDirectory(Path);
}

bool IFileManager::Move(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes, bool bDoNotRetryOrError)
{
	if (!Replace && PF().FileExists(Dest))
	{
		return false;
	}
	PF().CreateDirectoryTree(*FPaths::GetPath(FString(Dest)));
	if (PF().MoveFile(Dest, Src))
	{
		return true;
	}
	// Across file systems: copy, then delete.
	return PF().CopyFile(Dest, Src) && PF().DeleteFile(Src);
}

uint32 IFileManager::Copy(const TCHAR* Dest, const TCHAR* Src, bool Replace, bool EvenIfReadOnly, bool Attributes)
{
	if (!Replace && PF().FileExists(Dest))
	{
		return COPY_Fail;
	}
	if (EvenIfReadOnly && PF().FileExists(Dest))
	{
		PF().SetReadOnly(Dest, false);
	}
	PF().CreateDirectoryTree(*FPaths::GetPath(FString(Dest)));
	return PF().CopyFile(Dest, Src) ? COPY_OK : COPY_Fail;
}

int64 IFileManager::FileSize(const TCHAR* Filename)
{
	return PF().FileSize(Filename);
}

bool IFileManager::FileExists(const TCHAR* Filename)
{
	return PF().FileExists(Filename);
}

bool IFileManager::DirectoryExists(const TCHAR* InDirectory)
{
	return PF().DirectoryExists(InDirectory);
}

bool IFileManager::IsReadOnly(const TCHAR* Filename)
{
	return PF().IsReadOnly(Filename);
}

FDateTime IFileManager::GetTimeStamp(const TCHAR* Path)
{
	return PF().GetTimeStamp(Path);
}

bool IFileManager::SetTimeStamp(const TCHAR* Path, FDateTime TimeStamp)
{
	if (!PF().FileExists(Path) && !PF().DirectoryExists(Path))
	{
		return false;
	}
	PF().SetTimeStamp(Path, TimeStamp);
	return true;
}

FString IFileManager::ConvertToAbsolutePathForExternalAppForRead(const TCHAR* Filename)
{
	return PF().ConvertToAbsolutePathForExternalAppForRead(Filename);
}

FString IFileManager::ConvertToAbsolutePathForExternalAppForWrite(const TCHAR* Filename)
{
	return PF().ConvertToAbsolutePathForExternalAppForWrite(Filename);
}

FString IFileManager::GetFilenameOnDisk(const TCHAR* Filename)
{
	return PF().GetFilenameOnDisk(Filename);
}

bool IFileManager::IterateDirectory(const TCHAR* Directory, IPlatformFile::FDirectoryVisitor& Visitor)
{
	return PF().IterateDirectory(Directory, Visitor);
}

bool IFileManager::IterateDirectory(const TCHAR* Directory, IPlatformFile::FDirectoryVisitorFunc Visitor)
{
	return PF().IterateDirectory(Directory, Visitor);
}

bool IFileManager::IterateDirectoryRecursively(const TCHAR* Directory, IPlatformFile::FDirectoryVisitor& Visitor)
{
	return PF().IterateDirectoryRecursively(Directory, Visitor);
}

bool IFileManager::IterateDirectoryRecursively(const TCHAR* Directory, IPlatformFile::FDirectoryVisitorFunc Visitor)
{
	return PF().IterateDirectoryRecursively(Directory, Visitor);
}
