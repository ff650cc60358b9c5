// FAssetData: what the asset registry knows about one asset, without loading it.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/TopLevelAssetPath.h"

/** A tag value of an asset (possibly absent). */
class FAssetTagValueRef
{
public:
	FAssetTagValueRef() = default;
	explicit FAssetTagValueRef(const FString* InValue) : Value(InValue) {}

	bool IsSet() const { return Value != nullptr; }
	/** The value as text (empty when absent). */
	FString AsString() const { return Value ? *Value : FString(); }
	FName AsName() const { return Value ? FName(**Value) : FName(); }
	FText AsText() const { return FText::FromString(AsString()); }
	FString GetValue() const { return AsString(); }
	bool TryGetValue(FString& Out) const
	{
		if (Value)
		{
			Out = *Value;
		}
		return Value != nullptr;
	}
	bool Equals(FStringView Str) const { return Value && Value->Equals(FString(Str), ESearchCase::CaseSensitive); }
	bool operator==(FStringView Str) const { return Equals(Str); }
	explicit operator bool() const { return IsSet(); }

private:
	const FString* Value = nullptr;
};

/** The registry tags of an asset in file order (shared, read-only). */
class FAssetDataTagMapSharedView
{
public:
	typedef TArray<TPair<FName, FString>> FMap;

	FAssetDataTagMapSharedView() = default;
	explicit FAssetDataTagMapSharedView(FMap&& InMap)
	{
		if (InMap.Num())
		{
			Map = MakeShared<const FMap>(MoveTemp(InMap));
		}
	}

	FAssetTagValueRef FindTag(FName Tag) const
	{
		if (Map)
		{
			for (const TPair<FName, FString>& Pair : *Map)
			{
				if (Pair.Key == Tag)
				{
					return FAssetTagValueRef(&Pair.Value);
				}
			}
		}
		return FAssetTagValueRef();
	}
	bool Contains(FName Tag) const { return FindTag(Tag).IsSet(); }
	int32 Num() const { return Map ? Map->Num() : 0; }
	TMap<FName, FString> CopyMap() const
	{
		TMap<FName, FString> Out;
		if (Map)
		{
			for (const TPair<FName, FString>& Pair : *Map)
			{
				Out.Add(Pair.Key, Pair.Value);
			}
		}
		return Out;
	}
	template <typename Func>
	void ForEach(Func&& Fn) const
	{
		if (Map)
		{
			for (const TPair<FName, FString>& Pair : *Map)
			{
				Fn(TPair<FName, FAssetTagValueRef>(Pair.Key, FAssetTagValueRef(&Pair.Value)));
			}
		}
	}

	struct FIterator
	{
		const TPair<FName, FString>* Pair;
		TPair<FName, FAssetTagValueRef> operator*() const { return TPair<FName, FAssetTagValueRef>(Pair->Key, FAssetTagValueRef(&Pair->Value)); }
		void operator++() { ++Pair; }
		bool operator!=(const FIterator& Other) const { return Pair != Other.Pair; }
	};
	FIterator begin() const { return FIterator{Map ? Map->GetData() : nullptr}; }
	FIterator end() const { return FIterator{Map ? Map->GetData() + Map->Num() : nullptr}; }

	const FMap* GetRaw() const { return Map.Get(); }

private:
	TSharedPtr<const FMap> Map;
};

typedef TMap<FName, FString> FAssetDataTagMap;

enum class EResolveClass : uint8
{
	No,
	Yes
};

/** One asset of the registry: its package, name, class and tags. */
struct COREUOBJECT_API FAssetData
{
	/** "/Game/Folder/Asset" */
	FName PackageName;
	/** "/Game/Folder" */
	FName PackagePath;
	/** "Asset" */
	FName AssetName;
	/** "/Script/Engine.Blueprint" */
	FTopLevelAssetPath AssetClassPath;
	uint32 PackageFlags = 0;
	FAssetDataTagMapSharedView TagsAndValues;
#if WITH_EDITORONLY_DATA
	/** The outer of an asset that is not a package's top-level object (None for ordinary assets). */
	FName OptionalOuterPath;
#endif

	FAssetData() = default;
	FAssetData(FName InPackageName, FName InPackagePath, FName InAssetName, FTopLevelAssetPath InAssetClassPathName, FAssetDataTagMap InTags = FAssetDataTagMap());
	FAssetData(const FString& InLongPackageName, const FString& InObjectPath, FTopLevelAssetPath InAssetClassPathName, FAssetDataTagMap InTags = FAssetDataTagMap());
	/** The data of a live object (tags from its searchable properties and GetAssetRegistryTags). */
	explicit FAssetData(const UObject* InAsset, bool bAllowBlueprintClass = false);

	/** Package name and asset name are both set. */
	bool IsValid() const { return !PackageName.IsNone() && !AssetName.IsNone(); }
	bool IsUAsset() const { return IsValid() && PackageName.ToString().EndsWith(FString(TEXT("/")) + AssetName.ToString(), ESearchCase::IgnoreCase); }
	bool IsTopLevelAsset() const;

	/** "/Game/Folder/Asset.Asset" (empty when the package or asset name is empty). */
	FString GetObjectPathString() const;
	void AppendObjectPath(FString& Builder) const { Builder += GetObjectPathString(); }
	FSoftObjectPath GetSoftObjectPath() const;
	FSoftObjectPath ToSoftObjectPath() const { return GetSoftObjectPath(); }
	/** "Blueprint /Game/Folder/Asset.Asset" */
	FString GetFullName() const;
	/** "/Script/Engine.Blueprint'/Game/Folder/Asset.Asset'" */
	FString GetExportTextName() const;

	/** Loads the asset when needed. */
	UObject* GetAsset() const;
	UObject* FastGetAsset(bool bLoad = false) const;
	bool IsAssetLoaded() const;
	/** The asset's class when it is known in memory. */
	UClass* GetClass(EResolveClass ResolveClass = EResolveClass::No) const;
	bool IsInstanceOf(const UClass* BaseClass, EResolveClass ResolveClass = EResolveClass::No) const;
	template <typename T>
	bool IsInstanceOf(EResolveClass ResolveClass = EResolveClass::No) const
	{
		return IsInstanceOf(T::StaticClass(), ResolveClass);
	}

	bool FindTag(FName Tag) const { return TagsAndValues.Contains(Tag); }
	bool GetTagValue(FName Tag, FString& OutValue) const { return TagsAndValues.FindTag(Tag).TryGetValue(OutValue); }
	bool GetTagValue(FName Tag, FName& OutValue) const
	{
		FAssetTagValueRef Ref = TagsAndValues.FindTag(Tag);
		if (Ref.IsSet())
		{
			OutValue = Ref.AsName();
		}
		return Ref.IsSet();
	}
	template <typename T>
	bool GetTagValue(FName Tag, T& OutValue) const
	{
		FAssetTagValueRef Ref = TagsAndValues.FindTag(Tag);
		if (Ref.IsSet())
		{
			LexFromString(OutValue, *Ref.AsString());
		}
		return Ref.IsSet();
	}
	FString GetTagValueRef(FName Tag) const { return TagsAndValues.FindTag(Tag).AsString(); }
	void SetTagsAndAssetBundles(FAssetDataTagMap&& Tags);

	bool operator==(const FAssetData& Other) const { return PackageName == Other.PackageName && AssetName == Other.AssetName && AssetClassPath == Other.AssetClassPath; }
	bool operator!=(const FAssetData& Other) const { return !(*this == Other); }
	friend uint32 GetTypeHash(const FAssetData& Data) { return HashCombine(GetTypeHash(Data.PackageName), GetTypeHash(Data.AssetName)); }
};
