// A path to an object that may not be loaded: "/Game/Folder/Asset.Asset[:Sub.Object]".
#pragma once

#include "CoreMinimal.h"
#include "UObject/TopLevelAssetPath.h"

class UClass;
class UObject;
class UScriptStruct;

struct COREUOBJECT_API FSoftObjectPath
{
	FSoftObjectPath() = default;
	FSoftObjectPath(const FSoftObjectPath&) = default;
	FSoftObjectPath(FSoftObjectPath&&) = default;
	FSoftObjectPath& operator=(const FSoftObjectPath&) = default;
	FSoftObjectPath& operator=(FSoftObjectPath&&) = default;

	FSoftObjectPath(const FString& Path) { SetPath(Path); }
	FSoftObjectPath(const TCHAR* Path) { SetPath(Path); }
	FSoftObjectPath(FTopLevelAssetPath InAssetPath, FString InSubPathString = FString()) : AssetPath(InAssetPath), SubPathString(MoveTemp(InSubPathString)) {}
	FSoftObjectPath(FName InPackageName, FName InAssetName, FString InSubPathString) : AssetPath(InPackageName, InAssetName), SubPathString(MoveTemp(InSubPathString)) {}
	FSoftObjectPath(const UObject* InObject) { SetPath(InObject); }
	FSoftObjectPath(TYPE_OF_NULLPTR) {}

	/** Sets from a path text. Accepts "Pkg.Asset", "Pkg.Asset:Sub", "Pkg.Asset.Sub", "Pkg" and the quoted
	 *  export form "Class'Pkg.Asset'". Anything not starting with '/' (other than "None") gives the null path. */
	void SetPath(const FString& Path) { SetPath(*Path); }
	void SetPath(const TCHAR* Path);
	void SetPath(FTopLevelAssetPath InAssetPath, FString InSubPathString = FString())
	{
		AssetPath = InAssetPath;
		SubPathString = MoveTemp(InSubPathString);
	}
	void SetPath(const UObject* InObject);

	FString ToString() const;
	void ToString(FString& Out) const { Out = ToString(); }
	void AppendString(FString& Builder) const { Builder += ToString(); }

	FString GetAssetPathString() const { return AssetPath.ToString(); }
	FTopLevelAssetPath GetAssetPath() const { return AssetPath; }
	const FString& GetSubPathString() const { return SubPathString; }
	void SetSubPathString(const FString& InSubPathString) { SubPathString = InSubPathString; }
	FString GetLongPackageName() const { return AssetPath.GetPackageName().ToString(); }
	FName GetLongPackageFName() const { return AssetPath.GetPackageName(); }
	FString GetAssetName() const { return AssetPath.GetAssetName().ToString(); }
	FName GetAssetFName() const { return AssetPath.GetAssetName(); }
	FSoftObjectPath GetWithoutSubPath() const { return FSoftObjectPath(AssetPath); }

	bool IsValid() const { return AssetPath.IsValid(); }
	bool IsNull() const { return AssetPath.IsNull(); }
	bool IsAsset() const { return !AssetPath.GetAssetName().IsNone() && SubPathString.IsEmpty(); }
	bool IsSubobject() const { return !SubPathString.IsEmpty(); }
	void Reset()
	{
		AssetPath.Reset();
		SubPathString.Empty();
	}

	/** The object when it is in memory (no load). */
	UObject* ResolveObject() const;
	/** The object, loaded when needed. */
	UObject* TryLoad() const;

	/** Text form for the reflection system: the path, quoted when PPF_Delimited is set. */
	bool ExportTextItem(FString& ValueStr, FSoftObjectPath const& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	bool operator==(const FSoftObjectPath& Other) const { return AssetPath == Other.AssetPath && SubPathString.Equals(Other.SubPathString, ESearchCase::IgnoreCase); }
	bool operator!=(const FSoftObjectPath& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FSoftObjectPath& Path) { return HashCombine(GetTypeHash(Path.AssetPath), GetTypeHash(Path.SubPathString)); }

	static UScriptStruct* StaticStruct();

private:
	FTopLevelAssetPath AssetPath;
	FString SubPathString;
};

/** FSoftClassPath: a soft path known to name a class. */
struct COREUOBJECT_API FSoftClassPath : public FSoftObjectPath
{
	using FSoftObjectPath::FSoftObjectPath;
	FSoftClassPath() = default;
	FSoftClassPath(const UClass* InClass);
	UClass* ResolveClass() const;
	UClass* TryLoadClass() const;
	static UScriptStruct* StaticStruct();
};

inline FString LexToString(const FSoftObjectPath& Path) { return Path.ToString(); }
