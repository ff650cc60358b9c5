// USubobjectDataSubsystem: reading and editing the component hierarchy of Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "SubobjectData.h"
#include "SubobjectDataHandle.h"
#include "Subsystems/EngineSubsystem.h"
#include "SubobjectDataSubsystem.generated.h"

class UBlueprint;

// What AddNewSubobject makes, and where.
USTRUCT()
struct SUBOBJECTDATAINTERFACE_API FAddNewSubobjectParams
{
	GENERATED_BODY()

	// Where the new component goes: a component, or the actor entry (the scene root then).
	UPROPERTY(BlueprintReadWrite, Category = SubobjectDataSubsystem)
	FSubobjectDataHandle ParentHandle;

	UPROPERTY(BlueprintReadWrite, Category = SubobjectDataSubsystem)
	TObjectPtr<UClass> NewClass;

	/** An asset to put into the new component (a mesh for a mesh component, a sound for an audio component); not reflected, so C++ only. */
	UObject* AssetOverride = nullptr;

	UPROPERTY(BlueprintReadWrite, Category = SubobjectDataSubsystem)
	TObjectPtr<UBlueprint> BlueprintContext;

	UPROPERTY(BlueprintReadWrite, Category = SubobjectDataSubsystem)
	bool bSkipMarkBlueprintModified = false;

	UPROPERTY(BlueprintReadWrite, Category = SubobjectDataSubsystem)
	bool bConformTransformToParent = true;
};

UCLASS()
class SUBOBJECTDATAINTERFACE_API USubobjectDataSubsystem : public UEngineSubsystem
{
	GENERATED_BODY()

public:
	USubobjectDataSubsystem() = default;
	explicit USubobjectDataSubsystem(const FObjectInitializer& ObjectInitializer) : UEngineSubsystem(ObjectInitializer) {}

	static USubobjectDataSubsystem* Get();

	/** The actor entry first, then every component of the Blueprint's construction script, parents before children. */
	void GatherSubobjectData(UObject* Context, TArray<FSubobjectDataHandle>& OutArray);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem, meta = (DisplayName = "Gather Subobject Data For Blueprint"))
	void K2_GatherSubobjectDataForBlueprint(UBlueprint* Context, TArray<FSubobjectDataHandle>& OutArray);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem, meta = (DisplayName = "Find Subobject Data From Handle"))
	bool K2_FindSubobjectDataFromHandle(const FSubobjectDataHandle& Handle, FSubobjectData& OutData) const;

	// Adds a component of NewClass to the Blueprint. Under the actor entry a scene component is
	// attached to the scene root (or becomes the root when there is none); other components sit at
	// the top level. FailReason says why when the returned handle is not valid.
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	FSubobjectDataHandle AddNewSubobject(const FAddNewSubobjectParams& Params, FText& FailReason);

	// Renames a component's variable; false when the name is not valid or already used in the Blueprint.
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	bool RenameSubobject(const FSubobjectDataHandle& Handle, const FText& InNewName);

	// Moves a component below another (below the scene root when the owner is the actor entry). As
	// in the editor nothing is checked: a non-scene owner or child, or an owner below the child
	// (which cuts both out of the tree as a cycle), is attached all the same; false only for
	// handles that name no component, or a component asked to go below itself.
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	bool AttachSubobject(const FSubobjectDataHandle& OwnerHandle, const FSubobjectDataHandle& ChildToAddHandle);

	// Moves a component from below its owner to below the scene root.
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	bool DetachSubobject(const FSubobjectDataHandle& OwnerHandle, const FSubobjectDataHandle& ChildToRemove);

	// Makes a scene component the Blueprint's scene root (the default root goes, an earlier root moves below it).
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	bool MakeNewSceneRoot(const FSubobjectDataHandle& Context, const FSubobjectDataHandle& NewSceneRoot, UBlueprint* BPContext);

	// Removes a component; its children move up to its parent. Returns how many were removed.
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	int32 DeleteSubobject(const FSubobjectDataHandle& ContextHandle, const FSubobjectDataHandle& SubobjectToDelete, UBlueprint* BPContext = nullptr);

	// The entry whose object is ObjectToFind, in the hierarchy of Context.
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	FSubobjectDataHandle FindHandleForObject(const FSubobjectDataHandle& Context, const UObject* ObjectToFind, UBlueprint* BPContext = nullptr) const;
};
