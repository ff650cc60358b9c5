#include "TrelvikAssetListing.h"

#include "AssetRegistry/ARFilter.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Modules/ModuleManager.h"

namespace TrelvikAssetListing
{
	static const TCHAR* const ContentRoot = TEXT("/Game");
}

FTrelvikListingField FTrelvikListingField::PackagePath()
{
	FTrelvikListingField Field;
	Field.Kind = EKind::PackagePath;
	Field.Key = TEXT("packagePath");
	return Field;
}

FTrelvikListingField FTrelvikListingField::ClassPath(const FString& Key)
{
	FTrelvikListingField Field;
	Field.Kind = EKind::ClassPath;
	Field.Key = Key;
	return Field;
}

FTrelvikListingField FTrelvikListingField::Tag(const FString& Key, FName TagName)
{
	FTrelvikListingField Field;
	Field.Kind = EKind::Tag;
	Field.Key = Key;
	Field.TagName = TagName;
	return Field;
}

FTrelvikListingField FTrelvikListingField::FixedText(const FString& Key, const FString& Text)
{
	FTrelvikListingField Field;
	Field.Kind = EKind::FixedText;
	Field.Key = Key;
	Field.Text = Text;
	return Field;
}

FTrelvikListingField FTrelvikListingField::Custom(FTrelvikListingFieldWriter Writer)
{
	FTrelvikListingField Field;
	Field.Kind = EKind::Custom;
	Field.Writer = MoveTemp(Writer);
	return Field;
}

FTrelvikListingQuery::FTrelvikListingQuery(const FTopLevelAssetPath& InClassPath, bool bInRecursiveClasses)
	: ClassPath(InClassPath)
	, bRecursiveClasses(bInRecursiveClasses)
{
	Fields.Add(FTrelvikListingField::PackagePath());
}

TArray<FAssetData> QueryListingAssets(const FTrelvikListingQuery& Query)
{
	IAssetRegistry& AssetRegistry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();

	FARFilter Filter;
	Filter.ClassPaths.Add(Query.ClassPath);
	Filter.PackagePaths.Add(FName(TrelvikAssetListing::ContentRoot));
	Filter.bRecursivePaths = true;
	Filter.bRecursiveClasses = Query.bRecursiveClasses;
	Filter.bIncludeOnlyOnDiskAssets = false;
	if (Query.bRecursiveClasses)
	{
		Filter.RecursiveClassPathsExclusionSet = Query.ExcludedClassPaths;
	}

	TArray<FAssetData> Assets;
	AssetRegistry.GetAssets(Filter, Assets, /*bSkipARFilteredAssets*/ true);
	return Assets;
}

namespace TrelvikAssetListing
{
	/** Adds a string field, handing the text over instead of copying it. */
	static void SetText(FJsonObject& Entry, const FString& Key, FString&& Text)
	{
		Entry.SetField(Key, MakeShared<FJsonValueString>(MoveTemp(Text)));
	}
}

TSharedPtr<FJsonObject> MakeAssetListEntry(const FAssetData& Asset, const TArray<FTrelvikListingField>& Fields)
{
	using TrelvikAssetListing::SetText;
	static const FString NameKey(TEXT("name"));
	static const FString PathKey(TEXT("path"));

	// Listings hold tens of thousands of entries: each entry's fields are allocated once, and
	// texts are handed to their values rather than copied.
	TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
	Entry->Values.Reserve(2 + Fields.Num());
	SetText(*Entry, NameKey, Asset.AssetName.ToString());
	SetText(*Entry, PathKey, Asset.GetObjectPathString());

	for (const FTrelvikListingField& Field : Fields)
	{
		switch (Field.Kind)
		{
		case FTrelvikListingField::EKind::PackagePath:
			SetText(*Entry, Field.Key, Asset.PackagePath.ToString());
			break;
		case FTrelvikListingField::EKind::ClassPath:
			SetText(*Entry, Field.Key, Asset.AssetClassPath.ToString());
			break;
		case FTrelvikListingField::EKind::Tag:
		{
			const FAssetTagValueRef Value = Asset.TagsAndValues.FindTag(Field.TagName);
			if (Value.IsSet())
			{
				SetText(*Entry, Field.Key, Value.AsString());
			}
			break;
		}
		case FTrelvikListingField::EKind::FixedText:
			Entry->SetStringField(Field.Key, Field.Text);
			break;
		case FTrelvikListingField::EKind::Custom:
			if (Field.Writer)
			{
				Field.Writer(Asset, *Entry);
			}
			break;
		}
	}
	return Entry;
}

FTrelvikAssetListing::FTrelvikAssetListing(const FString& InPluralKey)
	: PluralKey(InPluralKey)
{
}

int32 FTrelvikAssetListing::AddQuery(const FTrelvikListingQuery& Query)
{
	const TArray<FAssetData> Assets = QueryListingAssets(Query);
	Entries.Reserve(Entries.Num() + Assets.Num());
	for (const FAssetData& Asset : Assets)
	{
		AddEntry(Asset, Query.Fields);
	}
	return Assets.Num();
}

void FTrelvikAssetListing::AddEntry(const FAssetData& Asset, const TArray<FTrelvikListingField>& Fields)
{
	Entries.Add(MakeShared<FJsonValueObject>(MakeAssetListEntry(Asset, Fields)));
}

TSharedPtr<FJsonObject> FTrelvikAssetListing::ToJson()
{
	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	const int32 Count = Entries.Num();
	Reply->SetArrayField(PluralKey, MoveTemp(Entries));
	Reply->SetNumberField(TEXT("count"), Count);
	Entries.Reset();
	return Reply;
}
