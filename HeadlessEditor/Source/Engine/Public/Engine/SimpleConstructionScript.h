// USimpleConstructionScript: the components a Blueprint adds to its actors, as a tree of USCS_Node.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "SimpleConstructionScript.generated.h"

class USCS_Node;
class UBlueprint;
class UActorComponent;

UCLASS()
class ENGINE_API USimpleConstructionScript : public UObject
{
	GENERATED_BODY()

public:
	USimpleConstructionScript() = default;
	explicit USimpleConstructionScript(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** Every node of the tree, in the order they were added. */
	const TArray<USCS_Node*>& GetAllNodes() const { return AllNodes; }
	const TArray<USCS_Node*>& GetRootNodes() const { return RootNodes; }
	USCS_Node* GetDefaultSceneRootNode() const { return DefaultSceneRootNode; }
	void SetDefaultSceneRootNode(USCS_Node* InNode) { DefaultSceneRootNode = InNode; }

	/** A new node for a component of that class (its template made, its variable named uniquely). */
	USCS_Node* CreateNode(UClass* NewComponentClass, FName NewComponentVariableName = NAME_None);
	/** Adds a root node. */
	void AddNode(USCS_Node* Node);
	/** Removes a node; its children move up to its parent (or become roots). */
	void RemoveNode(USCS_Node* Node, bool bValidateSceneRootNodes = true);
	/** The node that has this one as a child, or null for root nodes. */
	USCS_Node* FindParentNode(USCS_Node* InNode) const;
	USCS_Node* FindSCSNode(const FName InName) const;
	USCS_Node* FindSCSNodeByGuid(const FGuid Guid) const;
	/** The Blueprint this construction script belongs to. */
	UBlueprint* GetBlueprint() const;
	/**
	 * Keeps the default scene root as the engine does: an actor Blueprint without a scene component
	 * at its top level gets the node "DefaultSceneRoot" there; once another scene component is at
	 * the top, the default root leaves the tree (its node is kept for later).
	 */
	void ValidateSceneRootNodes();
	/** Names already used by variables and components of the Blueprint. */
	void GenerateListOfExistingNames(TSet<FName>& CurrentNames) const;
	/** Headless: whether GenerateListOfExistingNames would list Name, without making the list. */
	bool IsNameInUse(FName Name) const;
	FName GenerateNewComponentName(const UClass* ComponentClass, FName DesiredName = NAME_None) const;

private:
	friend class USCS_Node;

	UPROPERTY()
	TArray<USCS_Node*> RootNodes;

	UPROPERTY()
	TArray<USCS_Node*> AllNodes;

	UPROPERTY()
	USCS_Node* DefaultSceneRootNode = nullptr;
};
