/*
 * Answers where the engine, project and launch folders are, and manipulates path strings. The
 * folder state lives in one lazily created FPathState behind a mutex. The engine folder is
 * computed on first use unless FHeadlessPaths::SetEngineDir set it, and the project folder follows
 * SetProjectFilePath, falling back to the working directory. Folder getters end in '/', and the
 * derived folders append fixed subfolder names. The other helpers split names at the last
 * separator and dot, turn backslashes into '/', collapse "." and "..", and convert between
 * relative and full paths, resolving against the program's base folder unless given a base.
 */
#include "Misc/Paths.h"

#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformProcess.h"
#include "HAL/PlatformTime.h"
#include "Headless/PathsSetup.h"
#include "Misc/Guid.h"

#include <mutex>

namespace
{
	// The mutex is not recursive, so code holding it must not call EngineDir, ProjectDir or any
	// other getter that takes it.
	struct FPathState
	{
		std::mutex Mutex;
		FString ProjectFilePath;
		FString ProjectDir;
		FString EngineDir;
		FString LaunchDir;
	};

	FPathState& State()
	{
		// Created on first use and never destroyed. LaunchDir is captured at that moment, so later
		// working-directory changes do not move it.
		static FPathState* PathState = []()
		{
			FPathState* NewState = new FPathState();
			NewState->LaunchDir = FPlatformProcess::GetCurrentWorkingDirectory();
			if (!NewState->LaunchDir.EndsWith(TEXT("/")))
			{
				NewState->LaunchDir.AppendChar(u'/');
			}
			return NewState;
		}();
		return *PathState;
	}

	FString WithTrailingSlash(FString Path)
	{
		if (!Path.EndsWith(TEXT("/")))
		{
			Path.AppendChar(u'/');
		}
		return Path;
	}

	// Returns the index after the last '/' or '\\', or 0 when there is none: "a/b.txt" gives 2.
	int32 FindFilenameStart(const FString& InPath)
	{
		int32 Slash = INDEX_NONE;
		for (int32 I = InPath.Len() - 1; I >= 0; --I)
		{
			if (InPath[I] == u'/' || InPath[I] == u'\\')
			{
				Slash = I;
				break;
			}
		}
		return Slash + 1;
	}
}

FString FPaths::LaunchDir()
{
	return State().LaunchDir;
}

FString FPaths::RootDir()
{
	// ConvertRelativePathToFull collapses the "..", giving the folder that holds the engine
	// folder.
	return ConvertRelativePathToFull(EngineDir() / TEXT(".."));
}

FString FPaths::EngineDir()
{
	FPathState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	// Computed once and cached; a later SetEngineDir replaces it.
	if (S.EngineDir.IsEmpty())
	{
		// Next to the program's folder unless the program says otherwise.
		S.EngineDir = WithTrailingSlash(ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), TEXT("../Engine")));
	}
	return S.EngineDir;
}

FString FPaths::EngineContentDir() { return EngineDir() + TEXT("Content/"); }
FString FPaths::EngineConfigDir() { return EngineDir() + TEXT("Config/"); }
FString FPaths::EnginePluginsDir() { return EngineDir() + TEXT("Plugins/"); }
FString FPaths::EngineSavedDir() { return EngineDir() + TEXT("Saved/"); }
FString FPaths::EngineIntermediateDir() { return EngineDir() + TEXT("Intermediate/"); }
FString FPaths::EngineUserDir() { return EngineDir(); }

FString FPaths::ProjectDir()
{
	FPathState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	// With no project file the working directory is returned uncached, so it follows changes to
	// that directory.
	if (S.ProjectDir.IsEmpty())
	{
		return WithTrailingSlash(FPlatformProcess::GetCurrentWorkingDirectory());
	}
	return S.ProjectDir;
}

FString FPaths::ProjectUserDir() { return ProjectDir(); }
FString FPaths::ProjectContentDir() { return ProjectDir() + TEXT("Content/"); }
FString FPaths::ProjectConfigDir() { return ProjectDir() + TEXT("Config/"); }
FString FPaths::ProjectSavedDir() { return ProjectDir() + TEXT("Saved/"); }
FString FPaths::ProjectIntermediateDir() { return ProjectDir() + TEXT("Intermediate/"); }
FString FPaths::ProjectPluginsDir() { return ProjectDir() + TEXT("Plugins/"); }
FString FPaths::ProjectLogDir() { return ProjectSavedDir() + TEXT("Logs/"); }
FString FPaths::ProjectModsDir() { return ProjectDir() + TEXT("Mods/"); }
FString FPaths::GameSourceDir() { return ProjectDir() + TEXT("Source/"); }
FString FPaths::GeneratedConfigDir() { return ProjectSavedDir() + TEXT("Config/"); }
FString FPaths::ScreenShotDir() { return ProjectSavedDir() + TEXT("Screenshots/"); }
FString FPaths::AutomationDir() { return ProjectSavedDir() + TEXT("Automation/"); }
FString FPaths::DiffDir() { return ProjectSavedDir() + TEXT("Diff/"); }

bool FPaths::IsProjectFilePathSet()
{
	FPathState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	return !S.ProjectFilePath.IsEmpty();
}

const FString& FPaths::GetProjectFilePath()
{
	FPathState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	return S.ProjectFilePath;
}

void FPaths::SetProjectFilePath(const FString& NewGameProjectFilePath)
{
	// Resolved against the working directory, not the base folder. An empty path clears both the
	// file and the folder, so ProjectDir falls back to the working directory.
	FString Full = NewGameProjectFilePath.IsEmpty() ? FString() : ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), NewGameProjectFilePath);
	FPathState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	S.ProjectFilePath = Full;
	S.ProjectDir = Full.IsEmpty() ? FString() : WithTrailingSlash(GetPath(Full));
}

void FHeadlessPaths::SetEngineDir(const FString& Directory)
{
	// Relative folders are resolved against the working directory.
	const FString Full = WithTrailingSlash(FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), Directory));
	FPathState& S = State();
	std::lock_guard<std::mutex> Lock(S.Mutex);
	S.EngineDir = Full;
}

void FHeadlessPaths::ClearProjectFilePath()
{
	FPaths::SetProjectFilePath(FString());
}

FString FPaths::GetCleanFilename(const FString& InPath)
{
	return InPath.Mid(FindFilenameStart(InPath));
}

FString FPaths::GetBaseFilename(const FString& InPath, bool bRemovePath)
{
	const int32 NameStart = FindFilenameStart(InPath);
	int32 Dot = INDEX_NONE;
	// Only a dot in the last component counts, so "v1.2/readme" has no extension; ".ini" leaves an
	// empty base.
	for (int32 I = InPath.Len() - 1; I >= NameStart; --I)
	{
		if (InPath[I] == u'.')
		{
			Dot = I;
			break;
		}
	}
	const FString WithoutExtension = Dot == INDEX_NONE ? InPath : InPath.Left(Dot);
	// "a/b.tar.gz" gives "a/b.tar", or "b.tar" when bRemovePath is set.
	return bRemovePath ? WithoutExtension.Mid(NameStart) : WithoutExtension;
}

FString FPaths::GetExtension(const FString& InPath, bool bIncludeDot)
{
	const int32 NameStart = FindFilenameStart(InPath);
	for (int32 I = InPath.Len() - 1; I >= NameStart; --I)
	{
		if (InPath[I] == u'.')
		{
			return InPath.Mid(bIncludeDot ? I : I + 1);
		}
	}
	return FString();
}

FString FPaths::GetPath(const FString& InPath)
{
	const int32 NameStart = FindFilenameStart(InPath);
	// The separator itself is dropped: "a/b/c.txt" gives "a/b", and "/file" gives an empty string.
	return NameStart > 0 ? InPath.Left(NameStart - 1) : FString();
}

FString FPaths::GetPathLeaf(const FString& InPath)
{
	FString Path = InPath;
	// Trailing separators are stripped first so "a/b/" gives "b"; the length check keeps a lone
	// "/".
	while (Path.Len() > 1 && (Path.EndsWith(TEXT("/")) || Path.EndsWith(TEXT("\\"))))
	{
		Path.LeftChopInline(1);
	}
	return GetCleanFilename(Path);
}

FString FPaths::ChangeExtension(const FString& InPath, const FString& InNewExtension)
{
	const FString Base = GetBaseFilename(InPath, false);
	// A path with no extension and no trailing dot comes back unchanged, whereas SetExtension
	// always applies the new one.
	if (GetExtension(InPath).IsEmpty() && !InPath.EndsWith(TEXT(".")))
	{
		return InPath;
	}
	if (InNewExtension.IsEmpty())
	{
		return Base;
	}
	// A missing leading dot is added: "a/b.txt" with "md" gives "a/b.md".
	return Base + (InNewExtension.StartsWith(TEXT(".")) ? InNewExtension : FString(TEXT(".")) + InNewExtension);
}

FString FPaths::SetExtension(const FString& InPath, const FString& InNewExtension)
{
	const FString Base = GetBaseFilename(InPath, false);
	if (InNewExtension.IsEmpty())
	{
		return Base;
	}
	return Base + (InNewExtension.StartsWith(TEXT(".")) ? InNewExtension : FString(TEXT(".")) + InNewExtension);
}

void FPaths::Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart)
{
	PathPart = GetPath(InPath);
	FilenamePart = GetBaseFilename(InPath);
	ExtensionPart = GetExtension(InPath);
}

bool FPaths::FileExists(const FString& InPath)
{
	return FPlatformFileManager::Get().GetPlatformFile().FileExists(*InPath);
}

bool FPaths::DirectoryExists(const FString& InPath)
{
	return FPlatformFileManager::Get().GetPlatformFile().DirectoryExists(*InPath);
}

bool FPaths::IsDrive(const FString& InPath)
{
	// Accepts "/", a two-character "X:", or "X:" followed by one separator; the letter itself is
	// not checked.
	return InPath == TEXT("/") || (InPath.Len() == 2 && InPath[1] == u':') || (InPath.Len() == 3 && InPath[1] == u':' && (InPath[2] == u'/' || InPath[2] == u'\\'));
}

bool FPaths::IsRelative(const FString& InPath)
{
	// Rooted means a leading slash or backslash, or a letter then a colon; anything else,
	// including an empty string, is relative.
	const bool bIsRooted = InPath.StartsWith(TEXT("/")) || InPath.StartsWith(TEXT("\\")) || (InPath.Len() >= 2 && FChar::IsAlpha(InPath[0]) && InPath[1] == u':');
	return !bIsRooted;
}

bool FPaths::IsSamePath(const FString& PathA, const FString& PathB)
{
	// Relative inputs resolve against the program's base folder, and the comparison is
	// case-sensitive.
	FString A = ConvertRelativePathToFull(PathA);
	FString B = ConvertRelativePathToFull(PathB);
	NormalizeDirectoryName(A);
	NormalizeDirectoryName(B);
	return A.Equals(B, ESearchCase::CaseSensitive);
}

bool FPaths::IsUnderDirectory(const FString& InPath, const FString& InDirectory)
{
	FString Path = ConvertRelativePathToFull(InPath);
	FString Directory = ConvertRelativePathToFull(InDirectory);
	NormalizeDirectoryName(Directory);
	// After normalising, only a root such as "/" or "C:/" still ends in a slash. Otherwise the
	// boundary is checked explicitly, so "/a/bc" is not under "/a/b".
	if (Directory.EndsWith(TEXT("/")))
	{
		return Path.StartsWith(Directory, ESearchCase::CaseSensitive);
	}
	return Path.Equals(Directory, ESearchCase::CaseSensitive) || Path.StartsWith(Directory + TEXT("/"), ESearchCase::CaseSensitive);
}

void FPaths::NormalizeFilename(FString& InPath)
{
	InPath.ReplaceCharInline(u'\\', u'/');
}

void FPaths::NormalizeDirectoryName(FString& InPath)
{
	InPath.ReplaceCharInline(u'\\', u'/');
	// Stops at a lone "/" and at a drive root such as "C:/".
	while (InPath.Len() > 1 && InPath.EndsWith(TEXT("/")) && !InPath.EndsWith(TEXT(":/")))
	{
		InPath.LeftChopInline(1);
	}
}

void FPaths::RemoveDuplicateSlashes(FString& InPath)
{
	// Repeats until none remain, so "///" shrinks to "/".
	while (InPath.Contains(TEXT("//"), ESearchCase::CaseSensitive))
	{
		InPath.ReplaceInline(TEXT("//"), TEXT("/"), ESearchCase::CaseSensitive);
	}
}

bool FPaths::CollapseRelativeDirectories(FString& InPath)
{
	NormalizeFilename(InPath);
	const bool bAbsolute = InPath.StartsWith(TEXT("/"));
	const bool bTrailingSlash = InPath.EndsWith(TEXT("/")) && InPath.Len() > 1;
	TArray<FString> Parts;
	// Empty parts are dropped, which also removes doubled separators.
	InPath.ParseIntoArray(Parts, TEXT("/"), true);
	TArray<FString> Out;
	bool bOk = true;
	for (const FString& Part : Parts)
	{
		if (Part == TEXT("."))
		{
			continue;
		}
		if (Part == TEXT(".."))
		{
			// A ".." cancels the previous part unless that part is an unresolved "..". The call
			// returns false whenever a ".." could not be cancelled: "a/../../b" gives "../b", and
			// "/a/../.." gives "/".
			if (Out.Num() > 0 && Out.Last() != TEXT(".."))
			{
				Out.Pop();
			}
			else if (bAbsolute)
			{
				bOk = false; // above the root: stays at the root
			}
			else
			{
				bOk = false;
				Out.Add(Part);
			}
			continue;
		}
		Out.Add(Part);
	}
	FString Result = FString::Join(Out, TEXT("/"));
	if (bAbsolute)
	{
		Result.InsertAt(0, u'/');
	}
	if (bTrailingSlash && !Result.EndsWith(TEXT("/")))
	{
		Result.AppendChar(u'/');
	}
	// A relative path that collapses to nothing, such as "a/..", becomes ".".
	if (Result.IsEmpty() && !bAbsolute)
	{
		Result = InPath.IsEmpty() ? FString() : FString(TEXT("."));
	}
	InPath = Result;
	return bOk;
}

FString FPaths::ConvertRelativePathToFull(const FString& InPath)
{
	// Relative paths here resolve against the program's base folder, not the working directory.
	return ConvertRelativePathToFull(FString(FPlatformProcess::BaseDir()), InPath);
}

FString FPaths::ConvertRelativePathToFull(const FString& BasePath, const FString& InPath)
{
	FString Path = InPath;
	NormalizeFilename(Path);
	if (IsRelative(Path))
	{
		FString Base = BasePath;
		NormalizeFilename(Base);
		if (IsRelative(Base))
		{
			Base = FPlatformProcess::GetCurrentWorkingDirectory() / Base;
		}
		// An empty InPath yields the base folder itself.
		Path = Path.IsEmpty() ? Base : Base / Path;
	}
	CollapseRelativeDirectories(Path);
	RemoveDuplicateSlashes(Path);
	return Path;
}

void FPaths::MakeStandardFilename(FString& InPath)
{
	InPath = ConvertRelativePathToFull(InPath);
}

bool FPaths::MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo)
{
	FString Target = ConvertRelativePathToFull(InPath);
	FString Source = ConvertRelativePathToFull(FString(InRelativeTo));
	// A target without a trailing slash is treated as a file, and its folder is used.
	if (!Source.EndsWith(TEXT("/")))
	{
		Source = GetPath(Source);
	}
	TArray<FString> TargetParts;
	TArray<FString> SourceParts;
	Target.ParseIntoArray(TargetParts, TEXT("/"), true);
	Source.ParseIntoArray(SourceParts, TEXT("/"), true);
	int32 Common = 0;
	while (Common < TargetParts.Num() && Common < SourceParts.Num() && TargetParts[Common].Equals(SourceParts[Common], ESearchCase::CaseSensitive))
	{
		++Common;
	}
	FString Result;
	// "/p/a/b.txt" relative to "/p/c/" shares only "p", so one "../" is followed by "a/b.txt".
	// Parts compare case-sensitively, and the call always returns true.
	for (int32 I = Common; I < SourceParts.Num(); ++I)
	{
		Result += TEXT("../");
	}
	for (int32 I = Common; I < TargetParts.Num(); ++I)
	{
		Result += TargetParts[I];
		if (I + 1 < TargetParts.Num())
		{
			Result.AppendChar(u'/');
		}
	}
	if (InPath.EndsWith(TEXT("/")) && !Result.IsEmpty() && !Result.EndsWith(TEXT("/")))
	{
		Result.AppendChar(u'/');
	}
	InPath = Result;
	return true;
}

FString FPaths::MakeValidFileName(const FString& InString, const TCHAR InReplacementChar)
{
	static const TCHAR Invalid[] = TEXT("\"\\:*?<>|/");
	FString Result;
	Result.Reserve(InString.Len());
	for (TCHAR C : InString)
	{
		// Control characters below 32 and the listed reserved characters are replaced, or dropped
		// when InReplacementChar is 0.
		const bool bInvalid = C < 32 || FCString::Strchr(Invalid, C) != nullptr;
		if (!bInvalid)
		{
			Result.AppendChar(C);
		}
		else if (InReplacementChar)
		{
			Result.AppendChar(InReplacementChar);
		}
	}
	return Result;
}

FString FPaths::CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix, const TCHAR* Extension)
{
	// Draws a new GUID-based name until no file by that name exists; the file itself is not
	// created.
	for (;;)
	{
		const FString Candidate = Combine(FString(Path), FString(Prefix) + FGuid::NewGuid().ToString() + Extension);
		if (!FileExists(Candidate))
		{
			return Candidate;
		}
	}
}
