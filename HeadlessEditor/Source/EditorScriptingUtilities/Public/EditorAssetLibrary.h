// UEditorAssetLibrary: asset queries and operations for editor scripts.
//
// Asset paths are package paths ("/Game/Folder/Asset") or object paths ("/Game/Folder/Asset.Asset");
// the export form ("/Script/Engine.Blueprint'/Game/Folder/Asset.Asset'") is accepted too.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EditorAssetLibrary.generated.h"

UCLASS()
class EDITORSCRIPTINGUTILITIES_API UEditorAssetLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UEditorAssetLibrary() = default;
	explicit UEditorAssetLibrary(const FObjectInitializer& ObjectInitializer) : UBlueprintFunctionLibrary(ObjectInitializer) {}

	// Whether an asset exists at the path (on disk or made in this session).
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DoesAssetExist(const FString& AssetPath);

	// Loads the asset at the path; null when there is none.
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static UObject* LoadAsset(const FString& AssetPath);

	// Saves the asset's package (only when it is dirty, unless asked otherwise).
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveAsset(const FString& AssetToSave, bool bOnlyIfIsDirty = true);

	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool SaveLoadedAsset(UObject* AssetToSave, bool bOnlyIfIsDirty = true);

	// Whether the content folder exists ("/Game/Folder").
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool DoesDirectoryExist(const FString& DirectoryPath);

	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static bool MakeDirectory(const FString& DirectoryPath);

	// Object paths of the assets in the folder (and its subfolders when recursive); folders end with "/" when included.
	UFUNCTION(BlueprintCallable, Category = "Editor Scripting | Asset")
	static TArray<FString> ListAssets(const FString& DirectoryPath, bool bRecursive = true, bool bIncludeFolder = false);
};
