// UBlueprint: a Blueprint asset.
//
// The file is organised in sections: identity and parent class, then the editing data (variables,
// graphs, construction script), each section kept together so that the data of later features can
// be added in its own section.
#pragma once

#include "CoreMinimal.h"
#include "Engine/BlueprintCore.h"
#include "EdGraph/EdGraphPin.h"
#include "UObject/CoreNetTypes.h"
#include "Blueprint.generated.h"

class UEdGraph;
class USimpleConstructionScript;

// The kind of Blueprint.
UENUM()
enum EBlueprintType : int
{
	BPTYPE_Normal UMETA(DisplayName = "Blueprint Class"),
	BPTYPE_Const UMETA(DisplayName = "Const Blueprint Class"),
	BPTYPE_MacroLibrary UMETA(DisplayName = "Blueprint Macro Library"),
	BPTYPE_Interface UMETA(DisplayName = "Blueprint Interface"),
	BPTYPE_LevelScript UMETA(DisplayName = "Level Blueprint"),
	BPTYPE_FunctionLibrary UMETA(DisplayName = "Blueprint Function Library"),
	BPTYPE_MAX UMETA(Hidden),
};

// Where a Blueprint's compile stands.
UENUM()
enum EBlueprintStatus : int
{
	// Not compiled since it was loaded or made.
	BS_Unknown,
	// Changed since the last compile.
	BS_Dirty,
	// The last compile failed.
	BS_Error,
	BS_UpToDate,
	BS_BeingCreated,
	BS_UpToDateWithWarnings,
	BS_MAX,
};

// One metadata entry of a Blueprint variable (tooltip, category order, ...).
USTRUCT()
struct ENGINE_API FBPVariableMetaDataEntry
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = BlueprintMetaDataEntry)
	FName DataKey;

	UPROPERTY(EditAnywhere, Category = BlueprintMetaDataEntry)
	FString DataValue;

	FBPVariableMetaDataEntry() = default;
	FBPVariableMetaDataEntry(const FName InKey, FString InValue) : DataKey(InKey), DataValue(MoveTemp(InValue)) {}
};

// A member variable declared by a Blueprint.
USTRUCT()
struct ENGINE_API FBPVariableDescription
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FName VarName;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FGuid VarGuid;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FEdGraphPinType VarType;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FString FriendlyName;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FText Category;

	// EPropertyFlags of the property the compiler makes (CPF_Net for replicated, CPF_ExposeOnSpawn, ...).
	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	uint64 PropertyFlags = 0;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FName RepNotifyFunc;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	TEnumAsByte<ELifetimeCondition> ReplicationCondition = COND_None;

	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	TArray<FBPVariableMetaDataEntry> MetaDataArray;

	// The default value as property text.
	UPROPERTY(EditAnywhere, Category = BlueprintVariable)
	FString DefaultValue;

	void SetMetaData(FName Key, FString Value);
	const FString& GetMetaData(FName Key) const;
	void RemoveMetaData(FName Key);
	int32 FindMetaDataEntryIndexForKey(FName Key) const;
	bool HasMetaData(FName Key) const { return FindMetaDataEntryIndexForKey(Key) != INDEX_NONE; }
};

UCLASS()
class ENGINE_API UBlueprint : public UBlueprintCore
{
	GENERATED_BODY()

public:
	UBlueprint() = default;
	explicit UBlueprint(const FObjectInitializer& ObjectInitializer) : UBlueprintCore(ObjectInitializer) {}

	// ---- Identity and parent class -----------------------------------------------------------
	// The class the generated class derives from.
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

	// The components the Blueprint adds, as a tree of nodes with templates.
	UPROPERTY()
	TObjectPtr<USimpleConstructionScript> SimpleConstructionScript;

	// Event graphs ("EventGraph" first).
	UPROPERTY()
	TArray<TObjectPtr<UEdGraph>> UbergraphPages;

	UPROPERTY()
	TArray<TObjectPtr<UEdGraph>> FunctionGraphs;

	UPROPERTY()
	TArray<TObjectPtr<UEdGraph>> DelegateSignatureGraphs;

	UPROPERTY()
	TArray<TObjectPtr<UEdGraph>> MacroGraphs;

	// Member variables declared by this Blueprint (inherited ones are not listed).
	UPROPERTY()
	TArray<FBPVariableDescription> NewVariables;

	// Where the last compile left the Blueprint (not saved).
	UPROPERTY(Transient)
	TEnumAsByte<EBlueprintStatus> Status = BS_Unknown;

	/** Set while the compiler runs. */
	bool bBeingCompiled = false;

	/** Event graphs, function graphs, macro and delegate graphs, and their sub-graphs. */
	void GetAllGraphs(TArray<UEdGraph*>& Graphs) const;
	bool IsUpToDate() const { return Status == BS_UpToDate || Status == BS_UpToDateWithWarnings; }
	bool IsPossiblyDirty() const { return Status == BS_Dirty || Status == BS_Unknown; }
	/**
	 * The class the graphs are edited against: the skeleton class, which follows the members as
	 * soon as they change (the generated class follows at the next compile). Null without a parent class.
	 */
	UClass* GetSkeletonGeneratedClass() const;

	/**
	 * Headless: the members changed since the skeleton class was last made (set by a structural
	 * change and by a compile); the next GetSkeletonGeneratedClass makes it again.
	 */
	bool bSkeletonOutOfDate = true;
};
