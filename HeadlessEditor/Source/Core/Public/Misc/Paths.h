// FPaths: path text helpers and the project/engine folders.
//
// Folders come back absolute with a trailing '/'. The project folder is the folder of the
// project file set with SetProjectFilePath (the program sets it); before that it is the current
// working directory.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FPaths
{
public:
	CORE_API static FString LaunchDir();
	CORE_API static FString RootDir();
	CORE_API static FString EngineDir();
	CORE_API static FString EngineContentDir();
	CORE_API static FString EngineConfigDir();
	CORE_API static FString EnginePluginsDir();
	CORE_API static FString EngineSavedDir();
	CORE_API static FString EngineIntermediateDir();
	CORE_API static FString EngineUserDir();
	CORE_API static FString ProjectDir();
	CORE_API static FString ProjectUserDir();
	CORE_API static FString ProjectContentDir();
	CORE_API static FString ProjectConfigDir();
	CORE_API static FString ProjectSavedDir();
	CORE_API static FString ProjectIntermediateDir();
	CORE_API static FString ProjectPluginsDir();
	CORE_API static FString ProjectLogDir();
	CORE_API static FString ProjectModsDir();
	CORE_API static FString GameSourceDir();
	/** <Project>/Saved/Config/ (per-user settings written at run time). */
	CORE_API static FString GeneratedConfigDir();
	CORE_API static FString ScreenShotDir();
	CORE_API static FString AutomationDir();
	CORE_API static FString DiffDir();

	CORE_API static bool IsProjectFilePathSet();
	CORE_API static const FString& GetProjectFilePath();
	/** Sets the .uproject path; the project folders follow it. */
	CORE_API static void SetProjectFilePath(const FString& NewGameProjectFilePath);

	/** "Dir/File.ext" -> "File.ext". */
	CORE_API static FString GetCleanFilename(const FString& InPath);
	/** "Dir/File.ext" -> "File" (or "Dir/File" when bRemovePath is false). */
	CORE_API static FString GetBaseFilename(const FString& InPath, bool bRemovePath = true);
	/** "Dir/File.ext" -> "ext" (".ext" with bIncludeDot); "" when the file name has no dot. */
	CORE_API static FString GetExtension(const FString& InPath, bool bIncludeDot = false);
	/** "Dir/Sub/File.ext" -> "Dir/Sub" (no trailing slash). */
	CORE_API static FString GetPath(const FString& InPath);
	/** "Dir/Sub/" or "Dir/Sub" -> "Sub". */
	CORE_API static FString GetPathLeaf(const FString& InPath);
	CORE_API static FString ChangeExtension(const FString& InPath, const FString& InNewExtension);
	CORE_API static FString SetExtension(const FString& InPath, const FString& InNewExtension);
	CORE_API static void Split(const FString& InPath, FString& PathPart, FString& FilenamePart, FString& ExtensionPart);

	CORE_API static bool FileExists(const FString& InPath);
	CORE_API static bool DirectoryExists(const FString& InPath);
	CORE_API static bool IsDrive(const FString& InPath);
	CORE_API static bool IsRelative(const FString& InPath);
	CORE_API static bool IsSamePath(const FString& PathA, const FString& PathB);
	CORE_API static bool IsUnderDirectory(const FString& InPath, const FString& InDirectory);

	/** Backslashes become slashes. */
	CORE_API static void NormalizeFilename(FString& InPath);
	/** Backslashes become slashes and a trailing slash goes (except for the root). */
	CORE_API static void NormalizeDirectoryName(FString& InPath);
	/** Removes "." and "dir/.." parts; false when ".." would climb above the start. */
	CORE_API static bool CollapseRelativeDirectories(FString& InPath);
	CORE_API static void RemoveDuplicateSlashes(FString& InPath);
	/** Absolute, normalised path (relative paths are taken from the executable's folder, as in the engine). */
	CORE_API static FString ConvertRelativePathToFull(const FString& InPath);
	CORE_API static FString ConvertRelativePathToFull(const FString& BasePath, const FString& InPath);
	/** Makes the path absolute and normalised (the headless editor has no engine-relative form). */
	CORE_API static void MakeStandardFilename(FString& InPath);
	/** Rewrites InPath relative to InRelativeTo (a folder when it ends with '/', else a file whose folder is used). */
	CORE_API static bool MakePathRelativeTo(FString& InPath, const TCHAR* InRelativeTo);
	CORE_API static FString MakeValidFileName(const FString& InString, const TCHAR InReplacementChar = 0);
	CORE_API static FString CreateTempFilename(const TCHAR* Path, const TCHAR* Prefix = TEXT(""), const TCHAR* Extension = TEXT(".tmp"));

	/** Joins the parts with '/' (one separator between parts). */
	template <typename... PathTypes>
	static FString Combine(PathTypes&&... InPaths)
	{
		FString Result;
		(AppendPart(Result, InPaths), ...);
		return Result;
	}

private:
	static void AppendPart(FString& Out, const FString& Part) { AppendPart(Out, *Part); }
	static void AppendPart(FString& Out, const TCHAR* Part)
	{
		if (!Part || !*Part)
		{
			return;
		}
		if (Out.IsEmpty())
		{
			Out = Part;
		}
		else
		{
			Out /= Part;
		}
	}
	static void AppendPart(FString& Out, FStringView Part) { AppendPart(Out, FString(Part)); }
};
