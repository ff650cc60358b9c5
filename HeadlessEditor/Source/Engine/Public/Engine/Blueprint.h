// UBlueprint: a Blueprint asset.
//
// The file is organised in sections: identity and parent class, then the editing data (variables,
// graphs, construction script), each section kept together so that the data of later features can
// be added in its own section.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintCore.h"

/** The kind of Blueprint. */
UENUM()
enum EBlueprintType : int
{
	BPTYPE_Normal UMETA(DisplayName = "Blueprint Class"),
	BPTYPE_Const UMETA(DisplayName = "Const Blueprint Class"),
	BPTYPE_MacroLibrary UMETA(DisplayName = "Blueprint Macro Library"),
	BPTYPE_Interface UMETA(DisplayName = "Blueprint Interface"),
	BPTYPE_LevelScript UMETA(DisplayName = "Level Blueprint"),
	BPTYPE_FunctionLibrary UMETA(DisplayName = "Blueprint Function Library"),
	BPTYPE_MAX,
};
DECLARE_ENUM(EBlueprintType)

UCLASS()
class ENGINE_API UBlueprint : public UBlueprintCore
{
	DECLARE_CLASS(UBlueprint, UBlueprintCore)

public:
	UBlueprint() = default;
	explicit UBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprintCore(ObjectInitializer) {}

	// ---- Identity and parent class -----------------------------------------------------------
	/** The class the generated class derives from. */
	UPROPERTY(AssetRegistrySearchable)
	TSubclassOf<UObject> ParentClass;

	UPROPERTY(AssetRegistrySearchable)
	TEnumAsByte<EBlueprintType> BlueprintType = BPTYPE_Normal;

	UPROPERTY(EditAnywhere, AssetRegistrySearchable, Category = BlueprintOptions)
	FString BlueprintDescription;

	UPROPERTY(EditAnywhere, AssetRegistrySearchable, Category = BlueprintOptions)
	FString BlueprintDisplayName;

	UPROPERTY(EditAnywhere, Category = BlueprintOptions)
	FString BlueprintCategory;

	UPROPERTY(EditAnywhere, AssetRegistrySearchable, Category = BlueprintOptions)
	FString BlueprintNamespace;

	UPROPERTY()
	bool bGenerateConstClass = false;

	/** The Blueprint that generated a class (walking up to the nearest generated class), or null. */
	static UBlueprint* GetBlueprintFromClass(const UClass* InClass);
	/** The nearest native class the generated class derives from. */
	static UClass* GetNativeParentClass(const UClass* InClass);

	/** Adds NativeParentClass; ParentClass, GeneratedClass and BlueprintType come from the searchable properties. */
	virtual void GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const override;
	/** After loading: makes sure the generated class exists and derives from ParentClass. */
	virtual void PostLoad() override;
	virtual bool IsAsset() const override { return UBlueprintCore::IsAsset(); }

	/** The class this Blueprint makes, created (as an empty subclass of ParentClass) when missing. */
	UClass* EnsureGeneratedClass();
	/** The class to use when a Blueprint is made for this parent ("BlueprintGeneratedClass" by default). */
	virtual UClass* GetBlueprintClass() const;

	// ---- Variables, graphs and construction script --------------------------------------------
	// (Editing data of Blueprint graphs is declared in this section.)
};
