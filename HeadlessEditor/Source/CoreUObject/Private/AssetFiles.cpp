// The project's asset files: header, loading (StaticLoadObject, LoadPackage) and saving (UPackage::Save).
#include "Headless/AssetFiles.h"
#include "Headless/ObjectText.h"
#include "Headless/StringConv.h"
#include "ObjectSystemPrivate.h"
#include "UObject/UObjectHash.h"
#include "Misc/PackageName.h"
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace UE::CoreUObject;
using namespace UE::CoreUObject::Private;

// ---------------------------------------------------------------------------------------------
// Header
// ---------------------------------------------------------------------------------------------
FString UE::AssetFile::EscapeTagValue(const FString& Value)
{
	// Each backslash is doubled, and newline and carriage return become the two-character
	// sequences \n and \r, so a tag value always fits on one header line. For example, a backslash
	// followed by a line break becomes four characters: two backslashes, then \n. Every other
	// character is copied unchanged.
	FString Out;
	Out.Reserve(Value.Len());
	for (int32 Index = 0; Index < Value.Len(); ++Index)
	{
		const TCHAR C = Value[Index];
		if (C == TEXT('\\'))
		{
			Out += TEXT("\\\\");
		}
		else if (C == TEXT('\n'))
		{
			Out += TEXT("\\n");
		}
		else if (C == TEXT('\r'))
		{
			Out += TEXT("\\r");
		}
		else
		{
			Out.AppendChar(C);
		}
	}
	return Out;
}

// This reverses EscapeTagValue. A backslash followed by n or r gives the control character, and a
// backslash followed by anything else gives that next character. For example, two backslashes
// followed by n yield a literal backslash and then n.
FString UE::AssetFile::UnescapeTagValue(const FString& Value)
{
	FString Out;
	Out.Reserve(Value.Len());
	for (int32 Index = 0; Index < Value.Len(); ++Index)
	{
		const TCHAR C = Value[Index];
		// A backslash in the last position has no following character, so it is copied as is.
		if (C == TEXT('\\') && Index + 1 < Value.Len())
		{
			const TCHAR Next = Value[++Index];
			Out.AppendChar(Next == TEXT('n') ? TEXT('\n') : Next == TEXT('r') ? TEXT('\r') : Next);
		}
		else
		{
			Out.AppendChar(C);
		}
	}
	return Out;
}

// Returns true only after a valid magic-and-version line, any number of Class or Tag lines, a
// terminating blank line and a class path that parsed. OutHeaderSize then holds the byte offset
// where the body starts, counting the blank line.
bool UE::AssetFile::ParseHeader(std::string_view Bytes, FHeader& OutHeader, size_t* OutHeaderSize, bool* bOutNeedMoreBytes)
{
	// The output is reset first, so a failed parse never leaves values from an earlier header.
	OutHeader = FHeader();
	if (bOutNeedMoreBytes)
	{
		*bOutNeedMoreBytes = false;
	}
	size_t Position = 0;
	// A leading UTF-8 byte-order mark is skipped and not counted as part of the magic line.
	if (Bytes.size() >= 3 && (unsigned char)Bytes[0] == 0xEF && (unsigned char)Bytes[1] == 0xBB && (unsigned char)Bytes[2] == 0xBF)
	{
		Position = 3;
	}
	bool bFirst = true;
	for (;;)
	{
		const size_t LineEnd = Bytes.find('\n', Position);
		if (LineEnd == std::string_view::npos)
		{
			// The header has not ended within these bytes.
			if (bOutNeedMoreBytes)
			{
				*bOutNeedMoreBytes = true;
			}
			// Only here does the caller learn that more bytes could help. Every other failure
			// returns false with the flag cleared, which lets ReadHeader stop reading at once.
			return false;
		}
		std::string_view Line = Bytes.substr(Position, LineEnd - Position);
		// A trailing carriage return is stripped, so files with CRLF line endings parse the same
		// as LF.
		if (!Line.empty() && Line.back() == '\r')
		{
			Line.remove_suffix(1);
		}
		Position = LineEnd + 1;
		if (bFirst)
		{
			bFirst = false;
			const std::string_view MagicView(Magic);
			// The first line must be Magic, one space and at least one more character.
			if (Line.size() < MagicView.size() + 2 || Line.substr(0, MagicView.size()) != MagicView || Line[MagicView.size()] != ' ')
			{
				return false;
			}
			// The version goes through atoi, so non-numeric text gives 0 and is rejected just
			// below, as is any value under 1.
			OutHeader.Version = std::atoi(std::string(Line.substr(MagicView.size() + 1)).c_str());
			if (OutHeader.Version < 1)
			{
				return false;
			}
			continue;
		}
		// Position already points past this blank line, so the reported header size is the offset
		// of the body.
		if (Line.empty())
		{
			if (OutHeaderSize)
			{
				*OutHeaderSize = Position;
			}
			// A header with no Class line, or with a path TrySetPath rejected, ends in failure
			// even though it is complete.
			return OutHeader.ClassPath.IsValid();
		}
		// rfind with position 0 only matches at the start of the line, so this works as a
		// starts-with test.
		if (Line.rfind("Class=", 0) == 0)
		{
			OutHeader.ClassPath.TrySetPath(FromUtf8Std(Line.substr(6)));
		}
		else if (Line.rfind("Tag ", 0) == 0)
		{
			const std::string_view Rest = Line.substr(4);
			const size_t Equals = Rest.find('=');
			// A line with no '=' or with an empty tag name is skipped. Repeated tag names are
			// appended, not merged.
			if (Equals != std::string_view::npos && Equals > 0)
			{
				FString Value = FromUtf8Std(Rest.substr(Equals + 1));
				// Values are unescaped only when they contain a backslash, which avoids a second
				// copy in the common case.
				if (Value.Contains(TEXT("\\")))
				{
					Value = UnescapeTagValue(Value);
				}
				OutHeader.Tags.Add(TPair<FName, FString>(FName(FromUtf8Std(Rest.substr(0, Equals))), MoveTemp(Value)));
			}
		}
		// Other lines are kept for later versions of the format and ignored here.
	}
}

// Reads the file in 4096-byte chunks and re-parses from the start after each chunk. It stops as
// soon as the header parses, fails for a reason more bytes cannot fix, or about 1 MiB has been
// read.
bool UE::AssetFile::ReadHeader(const FString& Filename, FHeader& OutHeader)
{
	std::ifstream File(ToUtf8Std(Filename), std::ios::binary);
	if (!File)
	{
		return false;
	}
	std::string Bytes;
	char Chunk[4096];
	while (Bytes.size() < (1u << 20))
	{
		File.read(Chunk, sizeof(Chunk));
		const std::streamsize Got = File.gcount();
		// Reaching end of file before a blank line has closed the header gives false.
		if (Got <= 0)
		{
			break;
		}
		Bytes.append(Chunk, (size_t)Got);
		bool bNeedMore = false;
		if (ParseHeader(Bytes, OutHeader, nullptr, &bNeedMore))
		{
			return true;
		}
		if (!bNeedMore)
		{
			return false;
		}
	}
	return false;
}

// The output has exactly the layout ParseHeader reads: the magic and version line, a Class line,
// one Tag line per pair with its value escaped, and then the blank line that ends the header.
FString UE::AssetFile::WriteHeader(const FTopLevelAssetPath& ClassPath, const TArray<TPair<FName, FString>>& Tags)
{
	FString Out = FString::Printf(TEXT("%s %d\n"), *FString(Magic), CurrentVersion);
	Out += TEXT("Class=");
	Out += ClassPath.ToString();
	Out += TEXT("\n");
	for (const TPair<FName, FString>& Tag : Tags)
	{
		Out += TEXT("Tag ");
		Out += Tag.Key.ToString();
		Out += TEXT("=");
		Out += EscapeTagValue(Tag.Value);
		Out += TEXT("\n");
	}
	Out += TEXT("\n");
	return Out;
}

// Collects two kinds of tags: searchable properties exported as text, then whatever
// GetAssetRegistryTags reports. OutTags is not cleared first.
void UE::AssetFile::GetAssetTags(const UObject* Asset, TArray<TPair<FName, FString>>& OutTags)
{
	if (!Asset)
	{
		return;
	}
	// AddTag replaces the value of an existing name in place. A registry tag therefore overrides a
	// property of the same name, and the tag keeps its first position.
	auto AddTag = [&OutTags](FName Name, const FString& Value)
	{
		for (TPair<FName, FString>& Existing : OutTags)
		{
			if (Existing.Key == Name)
			{
				Existing.Value = Value;
				return;
			}
		}
		OutTags.Add(TPair<FName, FString>(Name, Value));
	};
	for (TFieldIterator<FProperty> It(Asset->GetClass()); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_AssetRegistrySearchable))
		{
			FString Value;
			It->ExportTextItem_Direct(Value, It->ContainerPtrToValuePtr<void>(Asset), nullptr, nullptr, PPF_None);
			AddTag(It->GetFName(), Value);
		}
	}
	TArray<UObject::FAssetRegistryTag> Tags;
	Asset->GetAssetRegistryTags(Tags);
	for (const UObject::FAssetRegistryTag& Tag : Tags)
	{
		AddTag(Tag.Name, Tag.Value);
	}
}

// ---------------------------------------------------------------------------------------------
// Hooks and events
// ---------------------------------------------------------------------------------------------
namespace
{
	// Heap-allocated and never freed, so it stays usable during static destruction. It must be
	// recursive because FindHooks locks it again while LoadPackageFromFile already holds it on the
	// same thread.
	std::recursive_mutex& AssetFilesMutex()
	{
		static auto* Mutex = new std::recursive_mutex();
		return *Mutex;
	}

	TMap<FTopLevelAssetPath, UE::AssetFile::FClassHooks>& ClassHooks()
	{
		static auto* Hooks = new TMap<FTopLevelAssetPath, UE::AssetFile::FClassHooks>();
		return *Hooks;
	}

	/** The hooks of the nearest class (the class itself first) that has some. */
	const UE::AssetFile::FClassHooks* FindHooks(const UClass* Class)
	{
		std::lock_guard<std::recursive_mutex> Lock(AssetFilesMutex());
		for (const UClass* It = Class; It; It = It->GetSuperClass())
		{
			if (const UE::AssetFile::FClassHooks* Found = ClassHooks().Find(It->GetStructPathName()))
			{
				return Found;
			}
		}
		return nullptr;
	}

	// Holds the packages whose import is in progress. LoadPackageFromFile returns such a package
	// at once, so a reference back to a package during its own load does not read the file again.
	std::set<const UObject*>& PackagesBeingLoaded()
	{
		static auto* Set = new std::set<const UObject*>();
		return *Set;
	}

	bool ReadWholeFile(const FString& Filename, std::string& OutBytes)
	{
		std::ifstream File(ToUtf8Std(Filename), std::ios::binary);
		if (!File)
		{
			return false;
		}
		OutBytes.assign(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
		return true;
	}

	// The bytes are written to a ".saving" sibling and then renamed over the target, so a failed
	// write leaves any earlier file untouched. An error from creating directories is ignored here
	// and shows up as the open failure instead.
	bool WriteFileAtomically(const FString& Filename, const std::string& Bytes, FString& OutError)
	{
		namespace fs = std::filesystem;
		const fs::path Path(ToUtf8Std(Filename));
		std::error_code Error;
		if (Path.has_parent_path())
		{
			fs::create_directories(Path.parent_path(), Error);
		}
		fs::path Temp = Path;
		Temp += ".saving";
		{
			// The inner scope closes the stream and flushes it before the rename.
			std::ofstream File(Temp, std::ios::binary | std::ios::trunc);
			if (!File)
			{
				OutError = FString::Printf(TEXT("Cannot write %s"), *Filename);
				return false;
			}
			File.write(Bytes.data(), (std::streamsize)Bytes.size());
			if (!File.good())
			{
				OutError = FString::Printf(TEXT("Cannot write %s"), *Filename);
				return false;
			}
		}
		fs::rename(Temp, Path, Error);
		if (Error)
		{
			// If the rename fails, the temporary file is removed and the target stays as it was.
			fs::remove(Temp, Error);
			OutError = FString::Printf(TEXT("Cannot replace %s"), *Filename);
			return false;
		}
		return true;
	}
}

void UE::AssetFile::RegisterClassHooks(const FTopLevelAssetPath& ClassPath, FClassHooks Hooks)
{
	std::lock_guard<std::recursive_mutex> Lock(AssetFilesMutex());
	// Registering again for the same class path replaces that class's hooks.
	ClassHooks().Add(ClassPath, MoveTemp(Hooks));
}

void UE::AssetFile::UnregisterClassHooks(const FTopLevelAssetPath& ClassPath)
{
	std::lock_guard<std::recursive_mutex> Lock(AssetFilesMutex());
	ClassHooks().Remove(ClassPath);
}

UE::AssetFile::FOnAssetFileSaved& UE::AssetFile::OnAssetFileSaved()
{
	static auto* Event = new FOnAssetFileSaved();
	return *Event;
}

// ---------------------------------------------------------------------------------------------
// Loading
// ---------------------------------------------------------------------------------------------
UPackage* UE::AssetFile::LoadPackageFromFile(const FString& PackageName, const FString& Filename, FString* OutError)
{
	// The whole load runs under the mutex. Hooks and PostLoad calls made during it can re-enter on
	// the same thread, but other threads wait.
	std::lock_guard<std::recursive_mutex> Lock(AssetFilesMutex());
	UPackage* Existing = FindPackage(nullptr, *PackageName);
	// A package that has already been loaded or is mid-load is returned unchanged. A package that
	// exists only in memory is reused and filled from the file.
	if (Existing && (Existing->HasAnyFlags(RF_WasLoaded) || PackagesBeingLoaded().count(Existing)))
	{
		return Existing;
	}
	std::string Bytes;
	if (!ReadWholeFile(Filename, Bytes))
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("Cannot read %s"), *Filename);
		}
		return nullptr;
	}
	FHeader Header;
	size_t HeaderSize = 0;
	if (!ParseHeader(Bytes, Header, &HeaderSize))
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("%s is not an asset file of this editor"), *Filename);
		}
		return nullptr;
	}
	// The body starts right after the header's blank line and is decoded from UTF-8 before the
	// object text is imported.
	const FString Body = FromUtf8Std(std::string_view(Bytes).substr(HeaderSize));

	UPackage* Package = Existing ? Existing : CreatePackage(*PackageName);
	if (!Package)
	{
		return nullptr;
	}
	PackagesBeingLoaded().insert(Package);
	FObjectTextImportResult Result;
	{
		FLoadingScope Loading;
		FObjectTextImportOptions Options;
		Options.Outer = Package;
		Options.ObjectFlags = RF_Public | RF_Standalone | RF_WasLoaded | RF_LoadCompleted;
		Options.bRenameOnClash = false;
		ImportObjectText(*Body, Options, Result);
		for (const FString& Warning : Result.Warnings)
		{
			UE_LOG(LogLinker, Warning, TEXT("%s: %s"), *PackageName, *Warning);
		}
		if (Result.UnknownTopLevelBlocks.Num())
		{
			// Top-level blocks the importer could not map to a class are kept on the package.
			// UPackage::Save writes them back unchanged.
			FUnknownObjectText& Unknown = FindOrAddUnknownObjectText(Package);
			Unknown.SubObjects = Result.UnknownTopLevelBlocks;
		}
		Package->SetFlags(RF_WasLoaded | RF_LoadCompleted);
		Package->SetLoadedPath(Filename);
		// Sub-objects first, so an asset's PostLoad sees finished parts.
		for (int32 Index = Result.Objects.Num() - 1; Index >= 0; --Index)
		{
			Result.Objects[Index]->PostLoad();
		}
	}
	// The package leaves the in-progress set before the class PostLoad hook runs. Once the asset
	// is set, the hook is called only for that asset.
	PackagesBeingLoaded().erase(Package);
	if (UObject* Asset = Package->FindAssetInPackage())
	{
		if (const FClassHooks* Hooks = FindHooks(Asset->GetClass()))
		{
			if (Hooks->PostLoad)
			{
				FLoadingScope Loading;
				Hooks->PostLoad(Asset, Filename);
			}
		}
	}
	// This clears any dirty flag set during import, PostLoad or the hook, so a freshly loaded
	// package counts as unmodified.
	Package->SetDirtyFlag(false);
	return Package;
}

// Marks the package and every object nested in it as garbage and drops their kept unknown text;
// the objects are not destroyed here. A null package or the transient package is ignored.
void UE::AssetFile::UnloadPackage(UPackage* Package)
{
	if (!Package || Package == GetTransientPackage())
	{
		return;
	}
	TArray<UObject*> Inner;
	GetObjectsWithOuter(Package, Inner, true);
	for (UObject* Object : Inner)
	{
		RemoveUnknownObjectText(Object);
		Object->MarkAsGarbage();
	}
	RemoveUnknownObjectText(Package);
	Package->MarkAsGarbage();
}

// Accepts either a filename ending in the asset extension or a package or object path, which is
// reduced to its package name. If no file exists, any package already in memory with that name is
// returned. LOAD_NoWarn or LOAD_Quiet suppresses the warnings.
UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags, FArchive* InReaderOverride, const FLinkerInstancingContext* InstancingContext)
{
	if (!InLongPackageName || !*InLongPackageName)
	{
		return nullptr;
	}
	FString PackageName(InLongPackageName);
	FString Filename;
	if (PackageName.EndsWith(FPackageName::GetAssetPackageExtension()))
	{
		Filename = PackageName;
		if (!FPackageName::TryConvertFilenameToLongPackageName(Filename, PackageName))
		{
			return nullptr;
		}
	}
	else
	{
		PackageName = FPackageName::ObjectPathToPackageName(PackageName);
		if (!FPackageName::DoesPackageExist(PackageName, &Filename))
		{
			UPackage* InMemory = FindPackage(nullptr, *PackageName);
			if (!InMemory && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
			{
				UE_LOG(LogUObjectGlobals, Warning, TEXT("LoadPackage: package %s does not exist"), *PackageName);
			}
			return InMemory;
		}
	}
	FString Error;
	UPackage* Package = UE::AssetFile::LoadPackageFromFile(PackageName, Filename, &Error);
	if (!Package && !(LoadFlags & (LOAD_NoWarn | LOAD_Quiet)))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("LoadPackage: %s"), *Error);
	}
	return Package;
}

// The name is resolved in this order. With an outer, or with a name not starting with '/', it only
// searches memory. A '/' path is first looked up in memory and then loaded from its file, unless
// it names a script package.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, UPackageMap* Sandbox, bool bAllowObjectReconciliation, const FLinkerInstancingContext* InstancingContext)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	if (!Class)
	{
		Class = UObject::StaticClass();
	}
	const bool bQuiet = (LoadFlags & (LOAD_NoWarn | LOAD_Quiet)) != 0;
	auto Fail = [&]() -> UObject*
	{
		if (!bQuiet)
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("Failed to find object '%s %s'"), *Class->GetName(), Name);
		}
		return nullptr;
	};
	if (InOuter)
	{
		UObject* Found = StaticFindObject(Class, InOuter, Name);
		return Found ? Found : Fail();
	}
	const FString Path = NormalizeObjectPathText(FString(Name));
	// An empty path or "None" returns null without a warning.
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}
	if (Path[0] != TEXT('/'))
	{
		UObject* Found = StaticFindObject(Class, nullptr, *Path);
		return Found ? Found : Fail();
	}
	// A path with no '.' or ':' names a package: for example, "/Game/Maps/Level" rather than
	// "/Game/Maps/Level.Level".
	const bool bPackageOnly = !Path.Contains(TEXT(".")) && !Path.Contains(TEXT(":"));
	auto Resolve = [&](UPackage* Package) -> UObject*
	{
		UObject* Found = nullptr;
		if (bPackageOnly)
		{
			// The package itself for UObject/UPackage queries (as the engine); else the package's asset.
			Found = Package;
			// A package passes the IsA check when Class is UObject or UPackage, so it is returned
			// itself. For any other class, the package's asset is tried.
			if (Package && !Package->IsA(Class))
			{
				Found = Package->FindAssetInPackage();
			}
		}
		else
		{
			Found = StaticFindObject(UObject::StaticClass(), nullptr, *Path);
		}
		return (Found && Found->IsA(Class)) ? Found : nullptr;
	};
	const FString PackageName = FPackageName::ObjectPathToPackageName(Path);
	UPackage* Package = FindPackage(nullptr, *PackageName);
	if (UObject* Found = Package ? Resolve(Package) : nullptr)
	{
		return Found;
	}
	if (FPackageName::IsScriptPackage(PackageName))
	{
		return Fail();
	}
	// A filename passed in is used directly and skips the lookup by package name.
	FString File = Filename ? FString(Filename) : FString();
	if (File.IsEmpty() && !FPackageName::DoesPackageExist(PackageName, &File))
	{
		return Fail();
	}
	FString Error;
	Package = UE::AssetFile::LoadPackageFromFile(PackageName, File, &Error);
	if (!Package)
	{
		if (!bQuiet)
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("%s"), *Error);
		}
		return Fail();
	}
	UObject* Found = Resolve(Package);
	return Found ? Found : Fail();
}

UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, UPackageMap* Sandbox)
{
	UClass* Class = Cast<UClass>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox));
	// A null BaseClass accepts any class found.
	return (Class && (!BaseClass || Class->IsChildOf(BaseClass))) ? Class : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Saving
// ---------------------------------------------------------------------------------------------
bool UPackage::SavePackage(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs)
{
	return Save(InOuter, InAsset, Filename, SaveArgs).IsSuccessful();
}

// The save runs in this order: choose the asset and the file, gather tags, let a PreSave hook
// veto, then write the header, the asset, the other top-level objects and the kept unknown blocks.
// The text is written atomically, and only after that succeeds are the loaded path, the dirty flag
// and the saved event updated.
FSavePackageResultStruct UPackage::Save(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs)
{
	auto Error = [&SaveArgs](const FString& Message)
	{
		UE_LOG(LogLinker, Error, TEXT("%s"), *Message);
		if (SaveArgs.Error)
		{
			SaveArgs.Error->Log(ELogVerbosity::Error, Message);
		}
		return FSavePackageResultStruct(ESavePackageResult::Error);
	};
	if (!InOuter)
	{
		return Error(TEXT("SavePackage: no package"));
	}
	UObject* Asset = InAsset ? InAsset : InOuter->FindAssetInPackage();
	// The asset must be outered directly to the package being saved.
	if (!Asset || Asset->GetOuter() != InOuter)
	{
		return Error(FString::Printf(TEXT("SavePackage: %s has no asset to save"), *InOuter->GetName()));
	}
	FString File = Filename ? FString(Filename) : FString();
	if (File.IsEmpty() && !FPackageName::TryConvertLongPackageNameToFilename(InOuter->GetName(), File, FPackageName::GetAssetPackageExtension()))
	{
		return Error(FString::Printf(TEXT("SavePackage: %s is not under a mounted content folder"), *InOuter->GetName()));
	}
	TArray<TPair<FName, FString>> Tags;
	UE::AssetFile::GetAssetTags(Asset, Tags);
	if (const UE::AssetFile::FClassHooks* Hooks = FindHooks(Asset->GetClass()))
	{
		// A PreSave hook that returns false stops the save before anything is written to the asset
		// file.
		if (Hooks->PreSave && !Hooks->PreSave(Asset, File, Tags))
		{
			return Error(FString::Printf(TEXT("SavePackage: %s could not write its data files"), *InOuter->GetName()));
		}
	}
	FString Text = UE::AssetFile::WriteHeader(Asset->GetClass()->GetStructPathName(), Tags);
	FObjectTextExportOptions Options;
	Options.PortFlags = PPF_Delimited;
	Options.LineTerminator = TEXT("\n");
	ExportObjectText(Asset, Text, Options);
	TArray<UObject*> TopLevel;
	GetObjectsWithOuter(InOuter, TopLevel, false);
	for (UObject* Object : TopLevel)
	{
		// Transient objects, class default objects, classes and objects that fail IsValid are left
		// out of the file.
		if (Object != Asset && IsValid(Object) && !Object->HasAnyFlags(RF_Transient | RF_ClassDefaultObject) && !Object->IsA(UClass::StaticClass()))
		{
			ExportObjectText(Object, Text, Options);
		}
	}
	if (const FUnknownObjectText* Unknown = FindUnknownObjectText(InOuter))
	{
		for (const TSharedPtr<FObjectTextBlock>& Block : Unknown->SubObjects)
		{
			Block->WriteText(Text, 0, TEXT("\n"), Options.IndentSize);
		}
	}
	FString WriteError;
	if (!WriteFileAtomically(File, ToUtf8Std(Text), WriteError))
	{
		return Error(WriteError);
	}
	InOuter->SetLoadedPath(File);
	InOuter->SetDirtyFlag(false);
	// Listeners are told only after a successful write, by which time the package's loaded path
	// and clean state are already updated.
	UE::AssetFile::OnAssetFileSaved().Broadcast(File, InOuter);
	return FSavePackageResultStruct(ESavePackageResult::Success);
}
