// Package names, content roots and their folders.
#include "ObjectSystemPrivate.h"
#include "Misc/PackageName.h"
#include "Headless/StringConv.h"
#include <filesystem>
#if __has_include("Misc/Paths.h")
#include "Misc/Paths.h"
#define HE_HAS_FPATHS 1
#else
#define HE_HAS_FPATHS 0
#endif

namespace
{
	// Without FPaths, the path is made absolute and lexically normalised with forward slashes. Any
	// filesystem error is ignored.
	FString FullPath(const FString& Path)
	{
#if HE_HAS_FPATHS
		return FPaths::ConvertRelativePathToFull(Path);
#else
		std::error_code Error;
		return FromUtf8Std(std::filesystem::absolute(std::filesystem::path(ToUtf8Std(Path)), Error).lexically_normal().generic_string());
#endif
	}

	bool FileExists(const FString& Path)
	{
		std::error_code Error;
		// Directories report false. The error_code overload means a failing query returns false
		// instead of throwing.
		return std::filesystem::is_regular_file(std::filesystem::path(ToUtf8Std(Path)), Error);
	}

	FString ProjectContentDir()
	{
#if HE_HAS_FPATHS
		return FPaths::ProjectContentDir();
#else
		// An empty result makes EnsureGameMount skip adding /Game.
		return FString();
#endif
	}

	// Both paths are stored with exactly one trailing forward slash, which the prefix comparisons
	// below rely on.
	struct FMountPoint
	{
		FString RootPath;     // "/Game/"
		FString ContentPath;  // "/abs/Project/Content/"
	};

	std::vector<FMountPoint>& MountPoints()
	{
		// The vector is never deleted, so it stays usable even during static destruction.
		static auto* Points = new std::vector<FMountPoint>();
		return *Points;
	}

	std::recursive_mutex& MountMutex()
	{
		// The mutex is recursive, so a thread that already holds it can lock it again without
		// deadlocking.
		static auto* Mutex = new std::recursive_mutex();
		return *Mutex;
	}

	// Converts backslashes and appends "/" if it is missing, e.g. "C:\Proj\Content" becomes
	// "C:/Proj/Content/". An empty input becomes "/".
	FString WithTrailingSlash(FString Path)
	{
		Path.ReplaceInline(TEXT("\\"), TEXT("/"));
		if (!Path.EndsWith(TEXT("/")))
		{
			Path += TEXT("/");
		}
		return Path;
	}

	/** /Game maps to the project's Content folder unless registered explicitly. */
	void EnsureGameMount()
	{
		std::lock_guard<std::recursive_mutex> Lock(MountMutex());
		// A /Game root already present, whether registered explicitly or added earlier, wins. The
		// root comparison ignores case, so this check runs on every lookup but adds the mount at
		// most once.
		for (const FMountPoint& Point : MountPoints())
		{
			if (Point.RootPath.Equals(TEXT("/Game/"), ESearchCase::IgnoreCase))
			{
				return;
			}
		}
		const FString Content = ProjectContentDir();
		if (!Content.IsEmpty())
		{
			MountPoints().push_back(FMountPoint{TEXT("/Game/"), WithTrailingSlash(FullPath(Content))});
		}
	}

	bool FindMountForPackage(const FString& PackageName, FMountPoint& Out)
	{
		EnsureGameMount();
		std::lock_guard<std::recursive_mutex> Lock(MountMutex());
		// Appending "/" lets "/Game" itself match root "/Game/". It also stops "/GameExtra/X" from
		// matching "/Game/".
		const FString WithSlash = PackageName + TEXT("/");
		const FMountPoint* Best = nullptr;
		for (const FMountPoint& Point : MountPoints())
		{
			// The longest matching root wins, e.g. "/Game/Sub/" beats "/Game/" for "/Game/Sub/A".
			if (WithSlash.StartsWith(Point.RootPath, ESearchCase::IgnoreCase) && (!Best || Point.RootPath.Len() > Best->RootPath.Len()))
			{
				Best = &Point;
			}
		}
		if (Best)
		{
			// Copying the mount point while locked means the caller holds no pointer into a vector
			// that other threads may resize.
			Out = *Best;
			return true;
		}
		return false;
	}
}

void FPackageName::RegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	std::lock_guard<std::recursive_mutex> Lock(MountMutex());
	const FString Root = WithTrailingSlash(RootPath);
	const FString Content = WithTrailingSlash(FullPath(ContentPath));
	// Registering an existing root again, ignoring case, replaces its content path instead of
	// adding a duplicate.
	for (FMountPoint& Point : MountPoints())
	{
		if (Point.RootPath.Equals(Root, ESearchCase::IgnoreCase))
		{
			Point.ContentPath = Content;
			return;
		}
	}
	MountPoints().push_back(FMountPoint{Root, Content});
}

void FPackageName::UnRegisterMountPoint(const FString& RootPath, const FString& ContentPath)
{
	// Only the root is matched; ContentPath plays no part. If /Game is removed, EnsureGameMount
	// adds it back on the next lookup whenever the project content folder is known.
	std::lock_guard<std::recursive_mutex> Lock(MountMutex());
	const FString Root = WithTrailingSlash(RootPath);
	auto& Points = MountPoints();
	for (auto It = Points.begin(); It != Points.end(); ++It)
	{
		if (It->RootPath.Equals(Root, ESearchCase::IgnoreCase))
		{
			Points.erase(It);
			return;
		}
	}
}

bool FPackageName::MountPointExists(FStringView RootPath)
{
	EnsureGameMount();
	std::lock_guard<std::recursive_mutex> Lock(MountMutex());
	// "/Game" and "/Game/" are treated as the same root.
	const FString Root = WithTrailingSlash(FString(RootPath));
	for (const FMountPoint& Point : MountPoints())
	{
		if (Point.RootPath.Equals(Root, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

void FPackageName::QueryRootContentPaths(TArray<FString>& OutRootContentPaths, bool bIncludeReadOnlyRoots, bool bWithoutLeadingSlashes, bool bWithoutTrailingSlashes)
{
	EnsureGameMount();
	std::lock_guard<std::recursive_mutex> Lock(MountMutex());
	// Roots are appended in registration order, and the output array is not cleared first.
	for (const FMountPoint& Point : MountPoints())
	{
		FString Root = Point.RootPath;
		if (bWithoutLeadingSlashes)
		{
			Root.RemoveFromStart(TEXT("/"));
		}
		if (bWithoutTrailingSlashes)
		{
			Root.RemoveFromEnd(TEXT("/"));
		}
		OutRootContentPaths.Add(Root);
	}
}

bool FPackageName::TryConvertLongPackageNameToFilename(const FString& InLongPackageName, FString& OutFilename, const FString& InExtension)
{
	FMountPoint Mount;
	if (InLongPackageName.IsEmpty() || !FindMountForPackage(InLongPackageName, Mount))
	{
		return false;
	}
	// Example: "/Game/Maps/Level" with root "/Game/" gives "Maps/Level", so the filename is
	// ContentPath + "Maps/Level" + extension. The bare root "/Game" gives just ContentPath +
	// extension.
	const FString Relative = InLongPackageName.Mid(Mount.RootPath.Len());
	OutFilename = Mount.ContentPath + Relative + InExtension;
	return true;
}

FString FPackageName::LongPackageNameToFilename(const FString& InLongPackageName, const FString& InExtension)
{
	FString Result;
	// If the conversion fails, an empty string is returned.
	TryConvertLongPackageNameToFilename(InLongPackageName, Result, InExtension);
	return Result;
}

bool FPackageName::TryConvertFilenameToLongPackageName(const FString& InFilename, FString& OutPackageName, FString* OutFailureReason)
{
	EnsureGameMount();
	FString Full = FullPath(InFilename);
	Full.ReplaceInline(TEXT("\\"), TEXT("/"));
	std::lock_guard<std::recursive_mutex> Lock(MountMutex());
	for (const FMountPoint& Point : MountPoints())
	{
		// Unlike the root checks, this comparison is case-sensitive. The first matching mount in
		// registration order is used, not the longest one.
		if (Full.StartsWith(Point.ContentPath, ESearchCase::CaseSensitive))
		{
			FString Relative = Full.Mid(Point.ContentPath.Len());
			const int32 Dot = Relative.Find(TEXT("."), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
			const int32 Slash = Relative.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
			// The extension is stripped only when the last dot comes after the last slash, so
			// "Maps/Level.umap" becomes "Maps/Level", but "My.Dir/File" is kept as is. When there
			// is no slash, Slash is INDEX_NONE (-1), so any dot passes.
			if (Dot != INDEX_NONE && Dot > Slash)
			{
				Relative = Relative.Left(Dot);
			}
			OutPackageName = Point.RootPath + Relative;
			return true;
		}
	}
	if (OutFailureReason)
	{
		*OutFailureReason = FString::Printf(TEXT("%s is not under a mounted content folder"), *InFilename);
	}
	return false;
}

FString FPackageName::FilenameToLongPackageName(const FString& InFilename)
{
	FString Result;
	TryConvertFilenameToLongPackageName(InFilename, Result);
	return Result;
}

FString FPackageName::GetLongPackageAssetName(const FString& InLongPackageName)
{
	// "/Game/Maps/Level" gives "Level". A name with no slash is returned whole.
	const int32 Slash = InLongPackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Slash == INDEX_NONE ? InLongPackageName : InLongPackageName.Mid(Slash + 1);
}

FString FPackageName::GetLongPackagePath(const FString& InLongPackageName)
{
	// "/Game/Maps/Level" gives "/Game/Maps".
	const int32 Slash = InLongPackageName.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Slash == INDEX_NONE ? InLongPackageName : InLongPackageName.Left(Slash);
}

FString FPackageName::ObjectPathToPackageName(const FString& InObjectPath)
{
	const FString Path = UE::CoreUObject::Private::NormalizeObjectPathText(InObjectPath);
	// The package part ends at the first '.' or ':', e.g. "/Game/A.B:C" gives "/Game/A".
	for (int32 Index = 0; Index < Path.Len(); ++Index)
	{
		if (Path[Index] == TEXT('.') || Path[Index] == TEXT(':'))
		{
			return Path.Left(Index);
		}
	}
	return Path;
}

FString FPackageName::ObjectPathToObjectName(const FString& InObjectPath)
{
	const FString Path = UE::CoreUObject::Private::NormalizeObjectPathText(InObjectPath);
	// The object part starts after the last '.' or ':', e.g. "/Game/A.B:C" gives "C".
	for (int32 Index = Path.Len() - 1; Index >= 0; --Index)
	{
		if (Path[Index] == TEXT('.') || Path[Index] == TEXT(':'))
		{
			return Path.Mid(Index + 1);
		}
	}
	return Path;
}

FString FPackageName::GetShortName(const FString& LongName)
{
	return GetLongPackageAssetName(LongName);
}

FName FPackageName::GetShortFName(const FName& LongName)
{
	return FName(*GetLongPackageAssetName(LongName.ToString()));
}

bool FPackageName::IsValidLongPackageName(const FString& InLongPackageName, bool bIncludeReadOnlyRoots, FText* OutReason)
{
	auto Fail = [OutReason](const TCHAR* Why)
	{
		if (OutReason)
		{
			*OutReason = FText::FromString(FString(Why));
		}
		return false;
	};
	// The checks run in order, and only the first failure's reason is reported.
	if (InLongPackageName.Len() < 2 || InLongPackageName[0] != TEXT('/'))
	{
		return Fail(TEXT("Package names must start with a '/'"));
	}
	if (InLongPackageName.EndsWith(TEXT("/")))
	{
		return Fail(TEXT("Package names must not end with a '/'"));
	}
	if (InLongPackageName.Contains(TEXT("//")))
	{
		return Fail(TEXT("Package names must not contain '//'"));
	}
	// Space, comma and period are rejected too, so "/Game/My Map" and "/Game/A.B" both fail.
	static const TCHAR* Invalid = TEXT("\\:*?\"<>|' ,.&!~\n\r\t@#");
	for (int32 Index = 0; Index < InLongPackageName.Len(); ++Index)
	{
		for (const TCHAR* C = Invalid; *C; ++C)
		{
			if (InLongPackageName[Index] == *C)
			{
				return Fail(TEXT("Package names must not contain invalid characters"));
			}
		}
	}
	// These roots are accepted without any mount being registered.
	if (InLongPackageName.StartsWith(TEXT("/Script/")) || InLongPackageName.StartsWith(TEXT("/Temp/")) || InLongPackageName.StartsWith(TEXT("/Engine/Transient")))
	{
		return true;
	}
	FMountPoint Mount;
	if (!FindMountForPackage(InLongPackageName, Mount))
	{
		return Fail(TEXT("Package names must start with a mounted root path such as /Game/"));
	}
	return true;
}

bool FPackageName::IsValidObjectPath(const FString& InObjectPath, FText* OutReason)
{
	const FString PackageName = ObjectPathToPackageName(InObjectPath);
	if (!IsValidLongPackageName(PackageName, false, OutReason))
	{
		return false;
	}
	const FString Rest = InObjectPath.Mid(PackageName.Len());
	// After the package part there must be a '.' followed by at least one character. "/Game/A.A"
	// passes, while "/Game/A" and "/Game/A:B" fail.
	if (Rest.IsEmpty() || Rest[0] != TEXT('.') || Rest.Len() < 2)
	{
		if (OutReason)
		{
			*OutReason = FText::FromString(FString(TEXT("Object paths need an object name after the package name")));
		}
		return false;
	}
	return true;
}

bool FPackageName::DoesPackageExist(const FString& LongPackageName, FString* OutFilename)
{
	FString Filename;
	// Only the .uasset filename is checked, so a package stored only as .umap reports false.
	if (!TryConvertLongPackageNameToFilename(LongPackageName, Filename, GetAssetPackageExtension()))
	{
		return false;
	}
	if (!FileExists(Filename))
	{
		return false;
	}
	// OutFilename is written only on success.
	if (OutFilename)
	{
		*OutFilename = Filename;
	}
	return true;
}

const FString& FPackageName::GetAssetPackageExtension()
{
	// The string is never deleted, so the returned reference stays valid through static
	// destruction.
	static const FString* Extension = new FString(TEXT(".uasset"));
	return *Extension;
}

const FString& FPackageName::GetMapPackageExtension()
{
	static const FString* Extension = new FString(TEXT(".umap"));
	return *Extension;
}
