#pragma once

#include "CoreMinimal.h"
#include "UObject/TopLevelAssetPath.h"

class FJsonObject;
class FJsonValue;
struct FAssetData;

/**
 * The asset listings of the GET routes (Blueprints, materials, textures, skeletons, ...) share one
 * shape: an array under the route's plural key, then `count`. Every entry starts with `name` and
 * `path`; the keys after those are the route's, in its order, and normally include `packagePath`.
 *
 * A listing is one or more asset-registry queries, each for one class under "/Game" with its
 * sub-folders, in the registry's order (no sorting, no paging, no cap). No asset is loaded unless a
 * route's own field writer loads it.
 *
 *     FTrelvikAssetListing Listing(TEXT("materials"));
 *     FTrelvikListingQuery Bases(UMaterial::StaticClass()->GetStructPathName(), false);
 *     Bases.Fields = {FTrelvikListingField::ClassPath(TEXT("class")), FTrelvikListingField::PackagePath(),
 *         FTrelvikListingField::Tag(TEXT("parent"), TEXT("Parent"))};
 *     Listing.AddQuery(Bases);
 *     ...
 *     return Listing.ToJson();
 */

/** Writes the keys of an entry that a route computes itself (for example from the loaded asset). */
using FTrelvikListingFieldWriter = TFunction<void(const FAssetData& Asset, FJsonObject& Entry)>;

/** One key (or, for a custom writer, a group of keys) of an entry after `name` and `path`. */
struct FTrelvikListingField
{
	enum class EKind : uint8
	{
		/** `packagePath`: the folder path the asset data holds ("/Game" for the content root). */
		PackagePath,
		/** The asset's class path as text ("/Script/Engine.Blueprint"). */
		ClassPath,
		/** A registry tag's value as text; the key is left out when the asset has no such tag. */
		Tag,
		/** A fixed text, such as the `type` that tells the classes of a two-class listing apart. */
		FixedText,
		/** A route's own writer. */
		Custom,
	};

	EKind Kind = EKind::PackagePath;
	FString Key;
	FName TagName;
	FString Text;
	FTrelvikListingFieldWriter Writer;

	static FTrelvikListingField PackagePath();
	static FTrelvikListingField ClassPath(const FString& Key);
	static FTrelvikListingField Tag(const FString& Key, FName TagName);
	static FTrelvikListingField FixedText(const FString& Key, const FString& Text);
	static FTrelvikListingField Custom(FTrelvikListingFieldWriter Writer);
};

/** One asset-registry query of a listing and the keys of its entries. */
struct FTrelvikListingQuery
{
	/**
	 * The class asked for: `UStruct::GetStructPathName` of a class in reach, or the path built from
	 * package and class name for a class of another plug-in.
	 */
	FTopLevelAssetPath ClassPath;

	/** Subclasses count too (by the class hierarchy of the loaded classes). */
	bool bRecursiveClasses = false;

	/** With bRecursiveClasses: classes (and their subclasses) left out. */
	TSet<FTopLevelAssetPath> ExcludedClassPaths;

	/** The keys after `name` and `path`, in write order. By default `packagePath` alone. */
	TArray<FTrelvikListingField> Fields;

	FTrelvikListingQuery(const FTopLevelAssetPath& InClassPath, bool bInRecursiveClasses);
};

/** An asset listing being built: entries of one or more queries, in query order. */
class FTrelvikAssetListing
{
public:
	explicit FTrelvikAssetListing(const FString& InPluralKey);

	/**
	 * Runs the query and appends one entry per asset found, in the registry's order. An asset that
	 * two queries of one listing both find is listed twice. Returns the number of entries added.
	 */
	int32 AddQuery(const FTrelvikListingQuery& Query);

	/** Appends the entry of one asset with the given keys after `name` and `path`. */
	void AddEntry(const FAssetData& Asset, const TArray<FTrelvikListingField>& Fields);

	int32 Num() const { return Entries.Num(); }

	/** The reply: the entries under the plural key, then `count`. The listing is left empty. */
	TSharedPtr<FJsonObject> ToJson();

private:
	FString PluralKey;
	TArray<TSharedPtr<FJsonValue>> Entries;
};

/**
 * The assets a listing query finds: class path as asked (with subclasses when recursive), package
 * path "/Game" with its sub-folders, assets known only in memory included, assets the registry
 * filters out for the editor (redirectors) skipped; in the registry's order.
 */
TArray<FAssetData> QueryListingAssets(const FTrelvikListingQuery& Query);

/** `name`, `path`, then the given keys, for one asset. */
TSharedPtr<FJsonObject> MakeAssetListEntry(const FAssetData& Asset, const TArray<FTrelvikListingField>& Fields);
