// USCS_Node: one component of a Blueprint's construction script (class, template, children).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Engine/Blueprint.h"
#include "SCS_Node.generated.h"

class UActorComponent;
class USceneComponent;
class USimpleConstructionScript;
class UBlueprintGeneratedClass;

UCLASS()
class ENGINE_API USCS_Node : public UObject
{
	GENERATED_BODY()

public:
	USCS_Node() = default;
	explicit USCS_Node(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// The class of the component this node adds.
	UPROPERTY()
	TObjectPtr<UClass> ComponentClass;

	// The component whose values instances start from ("<Variable>_GEN_VARIABLE").
	UPROPERTY()
	TObjectPtr<UActorComponent> ComponentTemplate;

	// Category of the component's variable.
	UPROPERTY()
	FText CategoryName;

	// Socket or bone of the parent to attach to.
	UPROPERTY()
	FName AttachToName;

	// For a root node under an inherited component: that component's variable name.
	UPROPERTY()
	FName ParentComponentOrVariableName;

	UPROPERTY()
	FName ParentComponentOwnerClassName;

	UPROPERTY()
	bool bIsParentComponentNative = false;

	UPROPERTY()
	TArray<USCS_Node*> ChildNodes;

	UPROPERTY()
	TArray<FBPVariableMetaDataEntry> MetaDataArray;

	UPROPERTY()
	FGuid VariableGuid;

	/** The name of the component variable the Blueprint's class gets. */
	FName GetVariableName() const { return InternalVariableName; }
	void SetVariableName(const FName& NewName, bool bRenameTemplate = true);

	const TArray<USCS_Node*>& GetChildNodes() const { return ChildNodes; }
	/** Adds a child (and registers it with the construction script's list of all nodes). */
	void AddChildNode(USCS_Node* InNode, bool bAddToAllNodes = true);
	void RemoveChildNode(USCS_Node* InNode, bool bRemoveFromAllNodes = true);
	/** This node and all nodes below it, depth first. */
	TArray<const USCS_Node*> GetAllNodes() const;
	USimpleConstructionScript* GetSCS() const;
	UActorComponent* GetActualComponentTemplate(UBlueprintGeneratedClass* ActualBPGC) const { return ComponentTemplate; }
	bool IsChildOf(const USCS_Node* InNode) const;
	/** Marks the node as a root that attaches to an inherited component. */
	void SetParent(const USCS_Node* InParentNode);
	void SetParent(const USceneComponent* InParentComponent);

	void SetMetaData(FName Key, FString Value);
	const FString& GetMetaData(FName Key) const;

private:
	friend class USimpleConstructionScript;

	UPROPERTY()
	FName InternalVariableName;
};
