// The asset registry: scanning content folders (file headers only), in-memory assets, queries.
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Headless/AssetRegistryStartup.h"
#include "Headless/AssetFiles.h"
#include "Headless/StringConv.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include <algorithm>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <mutex>
#include <shared_mutex>
#include <string>
#include <unistd.h>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#if __has_include("Misc/Paths.h")
#include "Misc/Paths.h"
// The no-argument ScanProjectContent finds the project's Content folder through FPaths when this
// header exists; without it, that overload returns 0.
#define HE_HAS_FPATHS 1
#else
#define HE_HAS_FPATHS 0
#endif

DEFINE_LOG_CATEGORY_STATIC(LogAssetRegistry, Log, All);

namespace
{
	// Adapters that let std::unordered containers hash engine types with their own GetTypeHash.
	struct FNameHash
	{
		size_t operator()(const FName& Name) const { return (size_t)GetTypeHash(Name); }
	};
	struct FClassPathHash
	{
		size_t operator()(const FTopLevelAssetPath& Path) const { return (size_t)GetTypeHash(Path); }
	};
	// An asset's identity is its package name plus its asset name; this is the key of Index and of
	// object-path filters.
	struct FAssetKey
	{
		FName PackageName;
		FName AssetName;
		bool operator==(const FAssetKey& Other) const { return PackageName == Other.PackageName && AssetName == Other.AssetName; }
	};
	struct FAssetKeyHash
	{
		size_t operator()(const FAssetKey& Key) const { return (size_t)HashCombine(GetTypeHash(Key.PackageName), GetTypeHash(Key.AssetName)); }
	};

	// Redirector assets are the ones dropped from results when bSkipARFilteredAssets is set.
	const FTopLevelAssetPath& RedirectorClassPath()
	{
		static const FTopLevelAssetPath Path(TEXT("/Script/CoreUObject.ObjectRedirector"));
		return Path;
	}

	/** An FName from UTF-8 bytes (ASCII fast path without a heap string). */
	FName NameFromUtf8(std::string_view Bytes)
	{
		// Names shorter than 512 bytes that are pure ASCII are widened byte by byte into the stack
		// buffer; a longer name or any byte of 0x80 or more goes through FromUtf8Std.
		TCHAR Buffer[512];
		if (Bytes.size() < UE_ARRAY_COUNT(Buffer))
		{
			bool bAscii = true;
			for (size_t Index = 0; Index < Bytes.size(); ++Index)
			{
				const unsigned char C = (unsigned char)Bytes[Index];
				if (C >= 0x80)
				{
					bAscii = false;
					break;
				}
				Buffer[Index] = (TCHAR)C;
			}
			if (bAscii)
			{
				return FName(FStringView(Buffer, (int32)Bytes.size()));
			}
		}
		return FName(FromUtf8Std(Bytes));
	}

	// Removes every trailing slash but keeps a lone '/': '/Game//' becomes '/Game' and '/' stays
	// '/'.
	FString TrimTrailingSlash(const FString& Path)
	{
		FString Result = Path;
		while (Result.Len() > 1 && Result.EndsWith(TEXT("/")))
		{
			Result.LeftChopInline(1);
		}
		return Result;
	}

	/** Reads the header of one asset file with plain system calls (the scan's hot path). */
	bool ReadHeaderFast(const std::string& Path, UE::AssetFile::FHeader& OutHeader)
	{
		const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC);
		if (Fd < 0)
		{
			return false;
		}
		// Reused by every scan on the same thread; resize keeps its capacity, so after the first
		// large header no new allocation is needed.
		thread_local std::string Buffer;
		Buffer.resize(4096);
		size_t Filled = 0;
		bool bResult = false;
		for (;;)
		{
			// The buffer starts at 4 KiB and doubles when full, up to 1 MiB; a header still
			// incomplete at that size counts as unreadable. For a 6000-byte header, the first read
			// fills 4096, ParseHeader asks for more, the buffer grows to 8192 and the next read
			// completes it.
			if (Filled == Buffer.size())
			{
				if (Buffer.size() >= (1u << 20))
				{
					break;
				}
				Buffer.resize(Buffer.size() * 2);
			}
			const ssize_t Got = ::read(Fd, Buffer.data() + Filled, Buffer.size() - Filled);
			// End of file or a read error before a complete header means failure.
			if (Got <= 0)
			{
				break;
			}
			Filled += (size_t)Got;
			bool bNeedMore = false;
			if (UE::AssetFile::ParseHeader(std::string_view(Buffer.data(), Filled), OutHeader, nullptr, &bNeedMore))
			{
				bResult = true;
				break;
			}
			// bNeedMore says whether more bytes could still make the header parse; otherwise the
			// file is rejected at once.
			if (!bNeedMore)
			{
				break;
			}
		}
		::close(Fd);
		return bResult;
	}

	class FAssetRegistryImpl final : public IAssetRegistry
	{
	public:
		FAssetRegistryImpl()
		{
			// Every saved package refreshes its asset through OnPackageSaved; capturing this holds
			// because Registry() never destroys the instance.
			UE::AssetFile::OnAssetFileSaved().AddLambda([this](const FString& Filename, UPackage* Package)
			{
				OnPackageSaved(Package);
			});
		}

		// ---- Scanning -----------------------------------------------------------------------
		int32 ScanRoot(const FString& RootPath, const FString& Folder, const FString& SubPath = FString())
		{
			const auto Start = std::chrono::steady_clock::now();
			// The walk runs under the exclusive lock, so queries from other threads wait until the
			// whole folder is scanned.
			std::unique_lock<std::shared_mutex> Lock(Mutex);
			bScanning = true;
			const FString Root = TrimTrailingSlash(RootPath);
			// With a SubPath, only that subtree is rescanned and its package paths start at
			// SubPath; otherwise they start at the root.
			const FString BasePackagePath = SubPath.IsEmpty() ? Root : TrimTrailingSlash(SubPath);
			// Assets of an earlier scan of this folder that are not in memory are forgotten first.
			ForgetDiskEntriesUnder(BasePackagePath);
			AddPathLocked(FName(*BasePackagePath));
			int32 Found = 0;
			int32 Folders = 0;
			// Trailing slashes are dropped so WalkFolder's Dir + '/' + Name never doubles a slash.
			std::string Dir = ToUtf8Std(Folder);
			while (Dir.size() > 1 && Dir.back() == '/')
			{
				Dir.pop_back();
			}
			WalkFolder(Dir, ToUtf8Std(BasePackagePath), Found, Folders);
			bScanning = false;
			// Set after any scan, not only after SearchAllAssets.
			bSearchAll = true;
			const double Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
			UE_LOG(LogAssetRegistry, Log, TEXT("Scanned %d assets in %d folders under %s (%.3f s)"), Found, Folders, *BasePackagePath, Seconds);
			// Unlocked before the broadcast so listeners can query the registry, since the shared
			// mutex is not recursive and would block them.
			Lock.unlock();
			FilesLoadedEvent.Broadcast();
			return Found;
		}

		void Reset()
		{
			std::unique_lock<std::shared_mutex> Lock(Mutex);
			// Empties assets and paths only; bScanning, bSearchAll and event subscribers stay as
			// they are.
			Entries.clear();
			Index.clear();
			PathOrder.clear();
			PathSet.clear();
			PathChildren.clear();
		}

		// ---- Queries ------------------------------------------------------------------------
		virtual bool GetAssets(const FARFilter& Filter, TArray<FAssetData>& OutAssetData, bool bSkipARFilteredAssets) const override
		{
			std::shared_lock<std::shared_mutex> Lock(Mutex);
			FCompiledFilter Compiled;
			CompileFilterLocked(Filter, Compiled);
			// Returns false only when a class filter resolved to no class at all; an empty result
			// still returns true. Results are appended to OutAssetData.
			if (Compiled.bMatchesNothing)
			{
				return false;
			}
			// Matching first, then one allocation for the results.
			std::vector<uint32> Matching;
			for (size_t Position = 0; Position < Entries.size(); ++Position)
			{
				const FEntry& Entry = Entries[Position];
				// Tombstones left by AssetDeleted are skipped.
				if (!Entry.bRemoved && Matches(Entry, Compiled) && !(bSkipARFilteredAssets && Entry.Data.AssetClassPath == RedirectorClassPath()))
				{
					Matching.push_back((uint32)Position);
				}
			}
			OutAssetData.Reserve(OutAssetData.Num() + (int32)Matching.size());
			for (const uint32 Position : Matching)
			{
				OutAssetData.Add(Entries[Position].Data);
			}
			return true;
		}

		virtual bool EnumerateAssets(const FARFilter& Filter, TFunctionRef<bool(const FAssetData&)> Callback, bool bSkipARFilteredAssets) const override
		{
			std::shared_lock<std::shared_mutex> Lock(Mutex);
			FCompiledFilter Compiled;
			CompileFilterLocked(Filter, Compiled);
			if (Compiled.bMatchesNothing)
			{
				return false;
			}
			// The shared lock stays held while Callback runs, so Callback must not call a method
			// that takes the lock exclusively, such as AddPath or AssetCreated. A false return
			// from Callback stops the walk.
			for (const FEntry& Entry : Entries)
			{
				if (Entry.bRemoved || !Matches(Entry, Compiled))
				{
					continue;
				}
				if (bSkipARFilteredAssets && Entry.Data.AssetClassPath == RedirectorClassPath())
				{
					continue;
				}
				if (!Callback(Entry.Data))
				{
					break;
				}
			}
			return true;
		}

		virtual bool GetAssetsByPackageName(FName PackageName, TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets, bool bSkipARFilteredAssets) const override
		{
			FARFilter Filter;
			Filter.PackageNames.Add(PackageName);
			Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
			return GetAssets(Filter, OutAssetData, bSkipARFilteredAssets);
		}

		virtual bool GetAssetsByPath(FName PackagePath, TArray<FAssetData>& OutAssetData, bool bRecursive, bool bIncludeOnlyOnDiskAssets) const override
		{
			FARFilter Filter;
			Filter.PackagePaths.Add(PackagePath);
			Filter.bRecursivePaths = bRecursive;
			Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
			// Redirectors are always left out here, unlike in GetAllAssets.
			return GetAssets(Filter, OutAssetData, true);
		}

		virtual bool GetAssetsByPaths(TArray<FName> PackagePaths, TArray<FAssetData>& OutAssetData, bool bRecursive, bool bIncludeOnlyOnDiskAssets) const override
		{
			FARFilter Filter;
			Filter.PackagePaths = MoveTemp(PackagePaths);
			Filter.bRecursivePaths = bRecursive;
			Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
			return GetAssets(Filter, OutAssetData, true);
		}

		virtual bool GetAssetsByClass(FTopLevelAssetPath ClassPathName, TArray<FAssetData>& OutAssetData, bool bSearchSubClasses) const override
		{
			FARFilter Filter;
			Filter.ClassPaths.Add(ClassPathName);
			Filter.bRecursiveClasses = bSearchSubClasses;
			return GetAssets(Filter, OutAssetData, true);
		}

		virtual bool GetAllAssets(TArray<FAssetData>& OutAssetData, bool bIncludeOnlyOnDiskAssets) const override
		{
			FARFilter Filter;
			Filter.bIncludeOnlyOnDiskAssets = bIncludeOnlyOnDiskAssets;
			// Redirectors are included, because bSkipARFilteredAssets is false.
			return GetAssets(Filter, OutAssetData, false);
		}

		virtual FAssetData GetAssetByObjectPath(const FSoftObjectPath& ObjectPath, bool bIncludeOnlyOnDiskAssets, bool bSkipARFilteredAssets) const override
		{
			std::shared_lock<std::shared_mutex> Lock(Mutex);
			// A path that IsAsset rejects yields an empty FAssetData, as do unknown, deleted or
			// filtered-out entries.
			if (!ObjectPath.IsAsset())
			{
				return FAssetData();
			}
			auto It = Index.find(FAssetKey{ObjectPath.GetLongPackageFName(), ObjectPath.GetAssetFName()});
			if (It == Index.end())
			{
				return FAssetData();
			}
			const FEntry& Entry = Entries[It->second];
			if (Entry.bRemoved || (bIncludeOnlyOnDiskAssets && !Entry.bOnDisk) || (bSkipARFilteredAssets && Entry.Data.AssetClassPath == RedirectorClassPath()))
			{
				return FAssetData();
			}
			return Entry.Data;
		}

		virtual bool HasAssets(const FName PackagePath, const bool bRecursive) const override
		{
			bool bAny = false;
			FARFilter Filter;
			Filter.PackagePaths.Add(PackagePath);
			Filter.bRecursivePaths = bRecursive;
			// The callback returns false at the first match, so at most one asset is visited.
			EnumerateAssets(Filter, [&bAny](const FAssetData&)
			{
				bAny = true;
				return false;
			}, true);
			return bAny;
		}

		virtual void GetSubPaths(const FString& InBasePath, TArray<FString>& OutPathList, bool bInRecurse) const override
		{
			TArray<FName> Names;
			// Trailing slashes are trimmed so '/Game/' finds the children of '/Game'.
			GetSubPaths(FName(*TrimTrailingSlash(InBasePath)), Names, bInRecurse);
			for (const FName& Name : Names)
			{
				OutPathList.Add(Name.ToString());
			}
		}

		virtual void GetSubPaths(const FName& InBasePath, TArray<FName>& OutPathList, bool bInRecurse) const override
		{
			std::shared_lock<std::shared_mutex> Lock(Mutex);
			CollectSubPathsLocked(InBasePath, OutPathList, bInRecurse);
		}

		virtual void GetAllCachedPaths(TArray<FString>& OutPathList) const override
		{
			std::shared_lock<std::shared_mutex> Lock(Mutex);
			// Paths come in the order they were first added; parents added by
			// AddPathWithParentsLocked precede their children.
			for (const FName& Path : PathOrder)
			{
				OutPathList.Add(Path.ToString());
			}
		}

		virtual bool PathExists(const FString& PathToTest) const override
		{
			std::shared_lock<std::shared_mutex> Lock(Mutex);
			// Only registered paths count; a folder on disk that was never scanned or added is
			// unknown.
			return PathSet.count(FName(*TrimTrailingSlash(PathToTest))) > 0;
		}

		virtual bool AddPath(const FString& PathToAdd) override
		{
			std::unique_lock<std::shared_mutex> Lock(Mutex);
			return AddPathLocked(FName(*TrimTrailingSlash(PathToAdd)));
		}

		virtual bool RemovePath(const FString& PathToRemove) override
		{
			std::unique_lock<std::shared_mutex> Lock(Mutex);
			const FName Path(*TrimTrailingSlash(PathToRemove));
			if (!PathSet.count(Path))
			{
				return false;
			}
			// Removes the path and every registered descendant from the path tables and unlinks it
			// from its parent; assets under those paths stay in Entries and still match queries.
			TArray<FName> Descendants;
			CollectSubPathsLocked(Path, Descendants, true);
			Descendants.Add(Path);
			for (const FName& Name : Descendants)
			{
				PathSet.erase(Name);
				PathChildren.erase(Name);
				PathOrder.erase(std::remove(PathOrder.begin(), PathOrder.end(), Name), PathOrder.end());
			}
			// GetLongPackagePath gives the parent, so '/Game/A/B' gives '/Game/A'.
			const FName Parent(*FPackageName::GetLongPackagePath(Path.ToString()));
			auto ParentIt = PathChildren.find(Parent);
			if (ParentIt != PathChildren.end())
			{
				ParentIt->second.erase(std::remove(ParentIt->second.begin(), ParentIt->second.end(), Path), ParentIt->second.end());
			}
			return true;
		}

		virtual void GetDerivedClassNames(const TArray<FTopLevelAssetPath>& ClassNames, const TSet<FTopLevelAssetPath>& ExcludedClassNames, TSet<FTopLevelAssetPath>& OutDerivedClassNames) const override
		{
			std::unordered_set<FTopLevelAssetPath, FClassPathHash> Result;
			DerivedClassNames(ClassNames, ExcludedClassNames, Result);
			for (const FTopLevelAssetPath& Path : Result)
			{
				OutDerivedClassNames.Add(Path);
			}
		}

		virtual void GetAncestorClassNames(FTopLevelAssetPath ClassName, TArray<FTopLevelAssetPath>& OutAncestorClassNames) const override
		{
			// Only loaded classes are walked, nearest superclass first; an unknown class yields
			// nothing.
			if (UClass* Class = FindObject<UClass>(ClassName))
			{
				for (UClass* Super = Class->GetSuperClass(); Super; Super = Super->GetSuperClass())
				{
					OutAncestorClassNames.Add(Super->GetStructPathName());
				}
			}
		}

		virtual bool IsLoadingAssets() const override { return bScanning; }
		virtual bool IsSearchAllAssets() const override { return bSearchAll; }

		virtual void SearchAllAssets(bool bSynchronousSearch) override
		{
			TArray<FString> Roots;
			FPackageName::QueryRootContentPaths(Roots);
			// Each mounted root that maps to a folder is scanned in turn on the calling thread,
			// each scan with its own FilesLoadedEvent.
			for (const FString& Root : Roots)
			{
				FString Folder;
				if (FPackageName::TryConvertLongPackageNameToFilename(Root, Folder))
				{
					ScanRoot(Root, Folder);
				}
			}
		}

		virtual void ScanPathsSynchronous(const TArray<FString>& InPaths, bool bForceRescan, bool bIgnoreDenyListScanFilters) override
		{
			for (const FString& InPath : InPaths)
			{
				FString PackagePath;
				FString Folder;
				// A package path such as '/Game/Maps' is taken when it maps to a folder; otherwise
				// InPath is treated as a file-system path and converted.
				if (InPath.StartsWith(TEXT("/")) && FPackageName::TryConvertLongPackageNameToFilename(TrimTrailingSlash(InPath), Folder))
				{
					PackagePath = TrimTrailingSlash(InPath);
				}
				else if (FPackageName::TryConvertFilenameToLongPackageName(InPath, PackagePath))
				{
					Folder = InPath;
				}
				else
				{
					UE_LOG(LogAssetRegistry, Warning, TEXT("ScanPathsSynchronous: %s is not a mounted content path"), *InPath);
					continue;
				}
				TArray<FString> Roots;
				FPackageName::QueryRootContentPaths(Roots);
				FString Root = PackagePath;
				// The root becomes the last mounted root that prefixes PackagePath; the appended
				// slash lets '/Game' itself match a root written '/Game/'.
				for (const FString& Candidate : Roots)
				{
					if ((PackagePath + TEXT("/")).StartsWith(Candidate, ESearchCase::IgnoreCase))
					{
						Root = Candidate;
					}
				}
				ScanRoot(Root, Folder, PackagePath);
			}
		}

		virtual void ScanFilesSynchronous(const TArray<FString>& InFilePaths, bool bForceRescan) override
		{
			// Files that map to no mounted package, or whose header cannot be read, are skipped
			// without a log line; the rest become on-disk entries, and no AssetAddedEvent is
			// broadcast.
			std::unique_lock<std::shared_mutex> Lock(Mutex);
			for (const FString& File : InFilePaths)
			{
				FString PackageName;
				if (!FPackageName::TryConvertFilenameToLongPackageName(File, PackageName))
				{
					continue;
				}
				UE::AssetFile::FHeader Header;
				if (!ReadHeaderFast(ToUtf8Std(File), Header))
				{
					continue;
				}
				const FString PackagePath = FPackageName::GetLongPackagePath(PackageName);
				AddPathWithParentsLocked(PackagePath);
				FAssetDataTagMapSharedView::FMap Tags = MoveTemp(Header.Tags);
				AddOrUpdateLocked(MakeData(FName(*PackageName), FName(*PackagePath), FName(*FPackageName::GetLongPackageAssetName(PackageName)), Header.ClassPath, MoveTemp(Tags)), true, false);
			}
		}

		// Every scan finishes inside the call that starts it, so there is nothing to wait for.
		virtual void WaitForCompletion() override {}

		virtual void AssetCreated(UObject* NewAsset) override
		{
			// Only objects that report IsAsset are registered; the entry is marked in memory, not
			// on disk.
			if (!NewAsset || !NewAsset->IsAsset())
			{
				return;
			}
			FAssetData Data(NewAsset);
			bool bAdded;
			{
				std::unique_lock<std::shared_mutex> Lock(Mutex);
				AddPathWithParentsLocked(Data.PackagePath.ToString());
				bAdded = AddOrUpdateLocked(Data, false, true);
			}
			// Broadcast after unlocking, and only when the object path was new.
			if (bAdded)
			{
				AssetAddedEvent.Broadcast(Data);
			}
		}

		virtual void AssetDeleted(UObject* DeletedAsset) override
		{
			if (!DeletedAsset)
			{
				return;
			}
			FAssetData Removed;
			{
				std::unique_lock<std::shared_mutex> Lock(Mutex);
				// The key is the outermost package's name plus the object's own name, as for
				// created entries.
				auto It = Index.find(FAssetKey{DeletedAsset->GetOutermost()->GetFName(), DeletedAsset->GetFName()});
				if (It == Index.end())
				{
					return;
				}
				FEntry& Entry = Entries[It->second];
				// The entry stays in Entries as a tombstone so other positions in Index stay
				// valid; ForgetDiskEntriesUnder compacts it away on the next scan.
				Entry.bRemoved = true;
				Removed = Entry.Data;
				Index.erase(It);
			}
			AssetRemovedEvent.Broadcast(Removed);
		}

		virtual void AssetRenamed(const UObject* RenamedAsset, const FString& OldObjectPath) override
		{
			if (!RenamedAsset)
			{
				return;
			}
			FAssetData Data(RenamedAsset);
			{
				std::unique_lock<std::shared_mutex> Lock(Mutex);
				const FSoftObjectPath OldPath(OldObjectPath);
				auto It = Index.find(FAssetKey{OldPath.GetLongPackageFName(), OldPath.GetAssetFName()});
				// A known old path keeps its entry and position but gets the new data and key; its
				// on-disk mark is kept.
				if (It != Index.end())
				{
					const size_t Position = It->second;
					Index.erase(It);
					Entries[Position].Data = Data;
					Entries[Position].bInMemory = true;
					Index[FAssetKey{Data.PackageName, Data.AssetName}] = Position;
				}
				else
				{
					// An unknown old path adds a new in-memory entry, without AssetAddedEvent.
					AddOrUpdateLocked(Data, false, true);
				}
				AddPathWithParentsLocked(Data.PackagePath.ToString());
			}
			// Broadcast for every non-null object, whether or not the old path was known.
			AssetRenamedEvent.Broadcast(Data, OldObjectPath);
		}

		virtual FAssetAddedEvent& OnAssetAdded() override { return AssetAddedEvent; }
		virtual FAssetRemovedEvent& OnAssetRemoved() override { return AssetRemovedEvent; }
		virtual FAssetRenamedEvent& OnAssetRenamed() override { return AssetRenamedEvent; }
		virtual FPathAddedEvent& OnPathAdded() override { return PathAddedEvent; }
		virtual FFilesLoadedEvent& OnFilesLoaded() override { return FilesLoadedEvent; }

	private:
		// bOnDisk means found by a scan or saved; bInMemory means described from a live object;
		// bRemoved is a tombstone from AssetDeleted until the next compaction.
		struct FEntry
		{
			FAssetData Data;
			bool bOnDisk = false;
			bool bInMemory = false;
			bool bRemoved = false;
		};

		// Each bHas flag switches its set on; criteria combine with AND, and the values inside one
		// set with OR.
		struct FCompiledFilter
		{
			bool bMatchesNothing = false;
			bool bOnDiskOnly = false;
			bool bHasPackageNames = false;
			bool bHasPackagePaths = false;
			bool bHasObjectPaths = false;
			bool bHasClasses = false;
			std::unordered_set<FName, FNameHash> PackageNames;
			std::unordered_set<FName, FNameHash> PackagePaths;
			std::unordered_set<FAssetKey, FAssetKeyHash> ObjectPaths;
			std::unordered_set<FTopLevelAssetPath, FClassPathHash> Classes;
			// Tag name and optional value; an unset value asks only that the tag exist.
			std::vector<std::pair<FName, TOptional<FString>>> Tags;
		};

		static FAssetData MakeData(FName PackageName, FName PackagePath, FName AssetName, const FTopLevelAssetPath& ClassPath, FAssetDataTagMapSharedView::FMap&& Tags)
		{
			FAssetData Data;
			Data.PackageName = PackageName;
			Data.PackagePath = PackagePath;
			Data.AssetName = AssetName;
			Data.AssetClassPath = ClassPath;
			Data.TagsAndValues = FAssetDataTagMapSharedView(MoveTemp(Tags));
			return Data;
		}

		/** Adds an entry or refreshes the one of the same object path (keeping its place); true when added. */
		bool AddOrUpdateLocked(const FAssetData& Data, bool bOnDisk, bool bInMemory)
		{
			const FAssetKey Key{Data.PackageName, Data.AssetName};
			auto It = Index.find(Key);
			if (It != Index.end())
			{
				FEntry& Entry = Entries[It->second];
				Entry.Data = Data;
				// Flags are ORed, so an entry once marked on disk or in memory keeps that mark
				// while the new data replaces the old.
				Entry.bOnDisk |= bOnDisk;
				Entry.bInMemory |= bInMemory;
				return false;
			}
			FEntry Entry;
			Entry.Data = Data;
			Entry.bOnDisk = bOnDisk;
			Entry.bInMemory = bInMemory;
			// The position is taken before push_back, so it is the index of the new entry.
			Index.emplace(Key, Entries.size());
			Entries.push_back(MoveTemp(Entry));
			return true;
		}

		void ForgetDiskEntriesUnder(const FString& PackagePath)
		{
			// The slash makes the prefix test folder-exact, and the compare ignores case:
			// '/Game/Maps' forgets '/Game/Maps/Level' but not '/Game/MapsOld/X'. Entries that are
			// also in memory are kept.
			const FString Prefix = PackagePath + TEXT("/");
			for (FEntry& Entry : Entries)
			{
				if (!Entry.bRemoved && Entry.bOnDisk && !Entry.bInMemory && Entry.Data.PackageName.ToString().StartsWith(Prefix, ESearchCase::IgnoreCase))
				{
					Entry.bRemoved = true;
					Index.erase(FAssetKey{Entry.Data.PackageName, Entry.Data.AssetName});
				}
			}
			// Compaction runs on any non-empty registry and also clears AssetDeleted tombstones;
			// Index is rebuilt because positions shift.
			if (Entries.size() > 0)
			{
				// Drop removed entries while keeping the order of the others.
				std::vector<FEntry> Kept;
				Kept.reserve(Entries.size());
				for (FEntry& Entry : Entries)
				{
					if (!Entry.bRemoved)
					{
						Kept.push_back(MoveTemp(Entry));
					}
				}
				Entries = MoveTemp(Kept);
				Index.clear();
				for (size_t Position = 0; Position < Entries.size(); ++Position)
				{
					Index.emplace(FAssetKey{Entries[Position].Data.PackageName, Entries[Position].Data.AssetName}, Position);
				}
			}
		}

		bool AddPathLocked(FName Path)
		{
			// None and known paths are rejected, so PathAddedEvent fires once per path; it is
			// broadcast under the exclusive lock, so its listeners must not call back into the
			// registry.
			if (Path.IsNone() || PathSet.count(Path))
			{
				return false;
			}
			PathSet.insert(Path);
			PathOrder.push_back(Path);
			const FString Text = Path.ToString();
			const int32 Slash = Text.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
			// The parent is the text before the last slash: '/Game/A' becomes a child of '/Game',
			// while '/Game', with its slash at 0, gets no parent link.
			if (Slash > 0)
			{
				PathChildren[FName(*Text.Left(Slash))].push_back(Path);
			}
			PathAddedEvent.Broadcast(Text);
			return true;
		}

		void AddPathWithParentsLocked(const FString& Path)
		{
			TArray<FString> Chain;
			FString Current = TrimTrailingSlash(Path);
			// '/Game/A/B' yields the chain '/Game', '/Game/A', '/Game/A/B', added root first; the
			// loop ends when the last slash is at position 0.
			while (Current.Len() > 1)
			{
				Chain.Insert(Current, 0);
				const int32 Slash = Current.Find(TEXT("/"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
				if (Slash <= 0)
				{
					break;
				}
				Current = Current.Left(Slash);
			}
			for (const FString& Item : Chain)
			{
				AddPathLocked(FName(*Item));
			}
		}

		void CollectSubPathsLocked(FName Base, TArray<FName>& Out, bool bRecurse) const
		{
			auto It = PathChildren.find(Base);
			if (It == PathChildren.end())
			{
				return;
			}
			// Depth first, with children in the order they were added.
			for (const FName& Child : It->second)
			{
				Out.Add(Child);
				if (bRecurse)
				{
					CollectSubPathsLocked(Child, Out, true);
				}
			}
		}

		void WalkFolder(const std::string& Dir, const std::string& PackagePath, int32& Found, int32& Folders)
		{
			namespace fs = std::filesystem;
			std::vector<std::pair<std::string, bool>> Items;
			std::error_code Error;
			// A listing error ends the listing quietly with what was read so far; an entry whose
			// type cannot be read counts as a file.
			for (fs::directory_iterator It(Dir, Error), End; !Error && It != End; It.increment(Error))
			{
				std::error_code TypeError;
				const bool bIsDir = It->is_directory(TypeError);
				Items.emplace_back(It->path().filename().string(), bIsDir);
			}
			// Sorted in byte order so entries and paths are registered in the same order on every
			// run.
			std::sort(Items.begin(), Items.end(), [](const auto& A, const auto& B) { return A.first < B.first; });
			for (const auto& Item : Items)
			{
				const std::string& Name = Item.first;
				// Names beginning with a dot are skipped, folders included.
				if (Name.empty() || Name[0] == '.')
				{
					continue;
				}
				const std::string FullPath = Dir + "/" + Name;
				if (Item.second)
				{
					const std::string SubPath = PackagePath + "/" + Name;
					// Every folder becomes a package path, even one with no assets.
					AddPathLocked(NameFromUtf8(SubPath));
					++Folders;
					WalkFolder(FullPath, SubPath, Found, Folders);
					continue;
				}
				size_t StemLength = 0;
				// Extensions compare case-sensitively and need at least one character before them:
				// 'Hero.uasset' has stem 'Hero' and becomes package PackagePath + '/Hero'.
				if (Name.size() > 7 && Name.compare(Name.size() - 7, 7, ".uasset") == 0)
				{
					StemLength = Name.size() - 7;
				}
				else if (Name.size() > 5 && Name.compare(Name.size() - 5, 5, ".umap") == 0)
				{
					StemLength = Name.size() - 5;
				}
				else
				{
					continue;
				}
				UE::AssetFile::FHeader Header;
				if (!ReadHeaderFast(FullPath, Header))
				{
					UE_LOG(LogAssetRegistry, Warning, TEXT("%s is not an asset file of this editor; skipped"), *FromUtf8Std(FullPath));
					continue;
				}
				const std::string_view Stem(Name.data(), StemLength);
				std::string PackageName = PackagePath;
				PackageName += '/';
				PackageName += Stem;
				AddOrUpdateLocked(MakeData(NameFromUtf8(PackageName), NameFromUtf8(PackagePath), NameFromUtf8(Stem), Header.ClassPath, MoveTemp(Header.Tags)), true, false);
				++Found;
			}
		}

		void DerivedClassNames(const TArray<FTopLevelAssetPath>& ClassNames, const TSet<FTopLevelAssetPath>& Excluded, std::unordered_set<FTopLevelAssetPath, FClassPathHash>& Out) const
		{
			// A loaded excluded class also excludes all its subclasses; an excluded path of an
			// unloaded class excludes only that exact path.
			TArray<UClass*> ExcludedClasses;
			for (const FTopLevelAssetPath& Path : Excluded)
			{
				if (UClass* Class = FindObject<UClass>(Path))
				{
					ExcludedClasses.Add(Class);
				}
			}
			auto IsExcluded = [&](const UClass* Class)
			{
				for (const UClass* Ex : ExcludedClasses)
				{
					if (Class->IsChildOf(Ex))
					{
						return true;
					}
				}
				return Excluded.Contains(Class->GetStructPathName());
			};
			for (const FTopLevelAssetPath& Path : ClassNames)
			{
				UClass* Class = FindObject<UClass>(Path);
				if (!Class)
				{
					// A class of a module that is not loaded: only its own path matches.
					if (!Excluded.Contains(Path))
					{
						Out.insert(Path);
					}
					continue;
				}
				// A requested class that is itself excluded is left out, yet its subclasses that
				// are not excluded are still collected.
				if (!IsExcluded(Class))
				{
					Out.insert(Path);
				}
				TArray<UClass*> Derived;
				// true asks for subclasses at every depth.
				GetDerivedClasses(Class, Derived, true);
				for (UClass* Child : Derived)
				{
					if (!IsExcluded(Child))
					{
						const FTopLevelAssetPath ChildPath = Child->GetStructPathName();
						if (ChildPath.IsValid())
						{
							Out.insert(ChildPath);
						}
					}
				}
			}
		}

		void CompileFilterLocked(const FARFilter& Filter, FCompiledFilter& Out) const
		{
			Out.bOnDiskOnly = Filter.bIncludeOnlyOnDiskAssets;
			if (Filter.PackageNames.Num())
			{
				Out.bHasPackageNames = true;
				for (const FName& Name : Filter.PackageNames)
				{
					Out.PackageNames.insert(Name);
				}
			}
			if (Filter.PackagePaths.Num())
			{
				Out.bHasPackagePaths = true;
				for (const FName& Path : Filter.PackagePaths)
				{
					// Paths are trimmed like stored paths; recursion adds only registered subpaths
					// found in PathChildren.
					const FName Trimmed(*TrimTrailingSlash(Path.ToString()));
					Out.PackagePaths.insert(Trimmed);
					if (Filter.bRecursivePaths)
					{
						TArray<FName> Sub;
						CollectSubPathsLocked(Trimmed, Sub, true);
						for (const FName& Name : Sub)
						{
							Out.PackagePaths.insert(Name);
						}
					}
				}
			}
			if (Filter.SoftObjectPaths.Num())
			{
				Out.bHasObjectPaths = true;
				for (const FSoftObjectPath& Path : Filter.SoftObjectPaths)
				{
					Out.ObjectPaths.insert(FAssetKey{Path.GetLongPackageFName(), Path.GetAssetFName()});
				}
			}
			if (Filter.ClassPaths.Num())
			{
				Out.bHasClasses = true;
				if (Filter.bRecursiveClasses)
				{
					DerivedClassNames(Filter.ClassPaths, Filter.RecursiveClassPathsExclusionSet, Out.Classes);
				}
				else
				{
					for (const FTopLevelAssetPath& Path : Filter.ClassPaths)
					{
						Out.Classes.insert(Path);
					}
				}
				// A class filter that resolves to nothing makes GetAssets and EnumerateAssets
				// return false.
				if (Out.Classes.empty())
				{
					Out.bMatchesNothing = true;
				}
			}
			for (const auto& Pair : Filter.TagsAndValues)
			{
				Out.Tags.emplace_back(Pair.Key, Pair.Value);
			}
		}

		static bool Matches(const FEntry& Entry, const FCompiledFilter& Filter)
		{
			const FAssetData& Data = Entry.Data;
			if (Filter.bOnDiskOnly && !Entry.bOnDisk)
			{
				return false;
			}
			if (Filter.bHasPackageNames && !Filter.PackageNames.count(Data.PackageName))
			{
				return false;
			}
			if (Filter.bHasPackagePaths && !Filter.PackagePaths.count(Data.PackagePath))
			{
				return false;
			}
			if (Filter.bHasObjectPaths && !Filter.ObjectPaths.count(FAssetKey{Data.PackageName, Data.AssetName}))
			{
				return false;
			}
			if (Filter.bHasClasses && !Filter.Classes.count(Data.AssetClassPath))
			{
				return false;
			}
			if (!Filter.Tags.empty())
			{
				bool bAny = false;
				// Any one listed tag that matches is enough.
				for (const auto& Tag : Filter.Tags)
				{
					FAssetTagValueRef Value = Data.TagsAndValues.FindTag(Tag.first);
					if (Value.IsSet() && (!Tag.second.IsSet() || Value.Equals(Tag.second.GetValue())))
					{
						bAny = true;
						break;
					}
				}
				if (!bAny)
				{
					return false;
				}
			}
			return true;
		}

		void OnPackageSaved(UPackage* Package)
		{
			UObject* Asset = Package ? Package->FindAssetInPackage() : nullptr;
			if (!Asset)
			{
				return;
			}
			FAssetData Data(Asset);
			bool bAdded;
			{
				std::unique_lock<std::shared_mutex> Lock(Mutex);
				AddPathWithParentsLocked(Data.PackagePath.ToString());
				// A saved package is marked both on disk and in memory, so a later rescan of its
				// folder keeps it.
				bAdded = AddOrUpdateLocked(Data, true, true);
			}
			if (bAdded)
			{
				AssetAddedEvent.Broadcast(Data);
			}
		}

		// mutable so const queries can take the shared lock.
		mutable std::shared_mutex Mutex;
		std::vector<FEntry> Entries;
		// Maps an object path to its position in Entries; tombstoned entries have no key here.
		std::unordered_map<FAssetKey, size_t, FAssetKeyHash> Index;
		// PathOrder keeps insertion order for GetAllCachedPaths, PathSet answers membership, and
		// PathChildren maps a parent to its direct children.
		std::vector<FName> PathOrder;
		std::unordered_set<FName, FNameHash> PathSet;
		std::unordered_map<FName, std::vector<FName>, FNameHash> PathChildren;
		bool bScanning = false;
		bool bSearchAll = false;
		FAssetAddedEvent AssetAddedEvent;
		FAssetRemovedEvent AssetRemovedEvent;
		FAssetRenamedEvent AssetRenamedEvent;
		FPathAddedEvent PathAddedEvent;
		FFilesLoadedEvent FilesLoadedEvent;
	};

	FAssetRegistryImpl& Registry()
	{
		// Never destroyed: registry data lives until the process ends, like the objects it describes.
		static FAssetRegistryImpl* Instance = new FAssetRegistryImpl();
		return *Instance;
	}
}

IAssetRegistry* IAssetRegistry::Get()
{
	// Never null: the instance is made on the first call.
	return &Registry();
}

IAssetRegistry& IAssetRegistry::GetChecked()
{
	return Registry();
}

void FAssetRegistryModule::StartupModule()
{
	// Builds the registry now so its save subscription is in place before any package is saved.
	Registry();
}

void FAssetRegistryModule::ShutdownModule()
{
}

IMPLEMENT_MODULE(FAssetRegistryModule, AssetRegistry)

int32 UE::AssetRegistry::Headless::ScanProjectContent(const FString& ContentDir)
{
	// Mounts /Game/ on ContentDir first so package names convert to files there, then scans it
	// fully; returns the number of assets found.
	FPackageName::RegisterMountPoint(TEXT("/Game/"), ContentDir);
	return Registry().ScanRoot(TEXT("/Game"), ContentDir);
}

int32 UE::AssetRegistry::Headless::ScanProjectContent()
{
#if HE_HAS_FPATHS
	return ScanProjectContent(FPaths::ConvertRelativePathToFull(FPaths::ProjectContentDir()));
#else
	return 0;
#endif
}

void UE::AssetRegistry::Headless::ResetRegistry()
{
	Registry().Reset();
}
