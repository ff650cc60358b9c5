// UEdGraph: an editor graph (an event graph, a function, a macro, a material graph), its nodes and schema.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Templates/SubclassOf.h"
#include "Delegates/Delegate.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph.generated.h"

class UEdGraphSchema;
class UBlueprint;

/** What changed in a graph (flags). */
enum EEdGraphActionType
{
	GRAPHACTION_Default = 0,
	GRAPHACTION_AddNode = 0x1 << 0,
	GRAPHACTION_SelectNode = 0x1 << 1,
	GRAPHACTION_RemoveNode = 0x1 << 2,
	GRAPHACTION_EditNode = 0x1 << 3,
};

struct FEdGraphEditAction
{
	int32 Action = GRAPHACTION_Default;
	UEdGraph* Graph = nullptr;
	TSet<const UEdGraphNode*> Nodes;
	bool bUserInvoked = false;

	FEdGraphEditAction() = default;
	FEdGraphEditAction(EEdGraphActionType InAction, UEdGraph* InGraph, UEdGraphNode* InNode, bool bInUserInvoked)
		: Action(InAction), Graph(InGraph), bUserInvoked(bInUserInvoked)
	{
		if (InNode)
		{
			Nodes.Add(InNode);
		}
	}
};

DECLARE_MULTICAST_DELEGATE_OneParam(FOnGraphChanged, const FEdGraphEditAction&);

// A reference to a graph (a macro) in a Blueprint.
USTRUCT()
struct ENGINE_API FGraphReference
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UEdGraph> MacroGraph;

	UPROPERTY()
	TObjectPtr<UBlueprint> GraphBlueprint;

	UPROPERTY()
	FGuid GraphGuid;

	UEdGraph* GetGraph() const { return MacroGraph; }
	UBlueprint* GetBlueprint() const { return GraphBlueprint; }
	void SetGraph(UEdGraph* InGraph);

	bool operator==(const FGraphReference& Other) const;
	bool operator!=(const FGraphReference& Other) const { return !(*this == Other); }
	bool ExportTextItem(FString& ValueStr, const FGraphReference& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	/** Headless: texts of references that did not resolve (engine macro libraries, other projects). */
	FString UnresolvedMacroGraph;
	FString UnresolvedGraphBlueprint;
	/** Headless: the macro graph's name, resolved or not ("ForEachLoop"). */
	FString GetGraphName() const;
};

template <>
struct TStructOpsTypeTraits<FGraphReference> : public TStructOpsTypeTraitsBase2<FGraphReference>
{
	enum
	{
		WithIdenticalViaEquality = true,
	};
};

UCLASS()
class ENGINE_API UEdGraph : public UObject
{
	GENERATED_BODY()

public:
	UEdGraph() = default;
	explicit UEdGraph(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// The rules of the graph (which pins connect, how pins read).
	UPROPERTY()
	TSubclassOf<UEdGraphSchema> Schema;

	UPROPERTY()
	TArray<TObjectPtr<UEdGraphNode>> Nodes;

	UPROPERTY()
	bool bEditable = true;

	UPROPERTY()
	bool bAllowDeletion = true;

	UPROPERTY()
	bool bAllowRenaming = true;

	UPROPERTY()
	TArray<TObjectPtr<UEdGraph>> SubGraphs;

	UPROPERTY()
	FGuid GraphGuid;

	UPROPERTY()
	FGuid InterfaceGuid;

	const UEdGraphSchema* GetSchema() const;

	/** Adds a node made with this graph as its outer. */
	void AddNode(UEdGraphNode* NodeToAdd, bool bUserAction = false, bool bSelectNewNode = true);
	/** Removes a node: breaks its links (unless asked not to) and marks the graph modified. */
	bool RemoveNode(UEdGraphNode* NodeToRemove, bool bBreakAllLinks = true, bool bAlwaysMarkDirty = true);

	/** Tells listeners (open editors) that the graph changed. */
	void NotifyGraphChanged();
	void NotifyGraphChanged(const FEdGraphEditAction& Action);
	FDelegateHandle AddOnGraphChangedHandler(const FOnGraphChanged::FDelegate& InHandler);
	void RemoveOnGraphChangedHandler(FDelegateHandle Handle);

	template <typename MinRequiredType>
	void GetNodesOfClass(TArray<MinRequiredType*>& OutNodes) const
	{
		for (UEdGraphNode* Node : Nodes)
		{
			if (MinRequiredType* Typed = Cast<MinRequiredType>(Node))
			{
				OutNodes.Add(Typed);
			}
		}
	}

	/** A new node of the class with this graph as outer, added to the graph (no pins yet). */
	UEdGraphNode* CreateNode(TSubclassOf<UEdGraphNode> NewNodeClass, bool bFromUI = false, bool bSelectNewNode = true);
	template <typename NodeClass>
	NodeClass* CreateIntermediateNode()
	{
		return CastChecked<NodeClass>(CreateNode(NodeClass::StaticClass(), false, false));
	}

	/** Headless: how often the change notification ran (tests and open-editor stand-ins read it). */
	int32 GetGraphChangedCount() const { return GraphChangedCount; }

	virtual void PostLoad() override;

private:
	FOnGraphChanged OnGraphChanged;
	int32 GraphChangedCount = 0;
};

/** Makes a node the way the editor's UI does: CreateNode(), set up the node, then Finalize(). */
template <typename NodeType>
struct FGraphNodeCreator
{
	explicit FGraphNodeCreator(UEdGraph& InGraph) : Graph(InGraph) {}

	NodeType* CreateNode(bool bSelectNewNode = true)
	{
		Node = CastChecked<NodeType>(Graph.CreateNode(NodeType::StaticClass(), false, bSelectNewNode));
		return Node;
	}
	NodeType* CreateUserInvokedNode(bool bSelectNewNode = true) { return CreateNode(bSelectNewNode); }

	/** New GUID, PostPlacedNewNode, default pins. */
	void Finalize()
	{
		Node->CreateNewGuid();
		Node->PostPlacedNewNode();
		if (Node->Pins.Num() == 0)
		{
			Node->AllocateDefaultPins();
		}
	}

private:
	UEdGraph& Graph;
	NodeType* Node = nullptr;
};
