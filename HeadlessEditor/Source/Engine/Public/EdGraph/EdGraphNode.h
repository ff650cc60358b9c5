// UEdGraphNode: a node of an editor graph (Blueprint, material, ...), with its pins.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphNode.generated.h"

class UEdGraph;
class UEdGraphSchema;
struct FEdGraphPinType;

namespace ENodeTitleType
{
	enum Type
	{
		/** The full title, may be several lines. */
		FullTitle,
		/** The title in menus. */
		MenuTitle,
		/** One line, for lists and debugger views. */
		ListView,
		/** The part of the title the user may edit. */
		EditableTitle,
		MAX_TitleTypes,
	};
}

// Whether a node shows its advanced pins.
UENUM()
namespace ENodeAdvancedPins
{
	enum Type
	{
		NoPins,
		Shown,
		Hidden,
	};
}

UENUM()
enum class ENodeEnabledState : uint8
{
	Enabled,
	Disabled,
	DevelopmentOnly,
};

/** Options of UEdGraphNode::CreatePin. */
struct FCreatePinParams
{
	FCreatePinParams() = default;
	FCreatePinParams(const FEdGraphPinType& PinType)
		: ContainerType(PinType.ContainerType)
		, bIsReference(PinType.bIsReference)
		, bIsConst(PinType.bIsConst)
		, ValueTerminalType(PinType.PinValueType)
	{
	}

	EPinContainerType ContainerType = EPinContainerType::None;
	bool bIsReference = false;
	bool bIsConst = false;
	int32 Index = INDEX_NONE;
	FEdGraphTerminalType ValueTerminalType;
};

UCLASS()
class ENGINE_API UEdGraphNode : public UObject
{
	GENERATED_BODY()

public:
	UEdGraphNode() = default;
	explicit UEdGraphNode(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	/** The node's pins (trashed ones included) go with it. */
	virtual ~UEdGraphNode();

	/** Pins of other nodes let go of this node's pins before it is freed. */
	virtual void BeginDestroy() override;
	/** The pins' default objects and the objects their types refer to. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	/** The node's pins, in display order. Not a reflected property: node text carries them as custom lines. */
	TArray<UEdGraphPin*> Pins;

	UPROPERTY()
	int32 NodePosX = 0;

	UPROPERTY()
	int32 NodePosY = 0;

	UPROPERTY()
	int32 NodeWidth = 0;

	UPROPERTY()
	int32 NodeHeight = 0;

	UPROPERTY()
	TEnumAsByte<ENodeAdvancedPins::Type> AdvancedPinDisplay = ENodeAdvancedPins::NoPins;

	UPROPERTY()
	ENodeEnabledState EnabledState = ENodeEnabledState::Enabled;

	UPROPERTY()
	bool bUserSetEnabledState = false;

	// Set while compiler messages are shown on the node (not written to node text).
	UPROPERTY(Transient)
	bool bHasCompilerMessage = false;

	UPROPERTY()
	bool bCommentBubblePinned = false;

	UPROPERTY()
	bool bCommentBubbleVisible = false;

	UPROPERTY()
	bool bCommentBubbleMakeVisible = false;

	UPROPERTY()
	bool bCanRenameNode = false;

	UPROPERTY()
	FText NodeUpgradeMessage;

	UPROPERTY()
	FString NodeComment;

	// Severity of the compiler message shown on the node (EMessageSeverity).
	UPROPERTY()
	int32 ErrorType = 4;

	UPROPERTY()
	FString ErrorMsg;

	UPROPERTY()
	FGuid NodeGuid;

	// Pins -------------------------------------------------------------------------------------
	UEdGraphPin* CreatePin(EEdGraphPinDirection Dir, const FEdGraphPinType& InPinType, const FName PinName, int32 Index = INDEX_NONE);
	UEdGraphPin* CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinName, const FCreatePinParams& PinParams = FCreatePinParams());
	UEdGraphPin* CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinSubCategory, const FName PinName, const FCreatePinParams& PinParams = FCreatePinParams());
	UEdGraphPin* CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, UObject* PinSubCategoryObject, const FName PinName, const FCreatePinParams& PinParams = FCreatePinParams());
	UEdGraphPin* CreatePin(EEdGraphPinDirection Dir, const FName PinCategory, const FName PinSubCategory, UObject* PinSubCategoryObject, const FName PinName, const FCreatePinParams& PinParams = FCreatePinParams());

	/** The first pin with that name (compared without case), optionally of one direction. */
	UEdGraphPin* FindPin(const FName PinName, const EEdGraphPinDirection Direction = EGPD_MAX) const;
	UEdGraphPin* FindPin(const FString& PinName, const EEdGraphPinDirection Direction = EGPD_MAX) const { return FindPin(FName(*PinName), Direction); }
	UEdGraphPin* FindPin(const TCHAR* PinName, const EEdGraphPinDirection Direction = EGPD_MAX) const { return FindPin(FName(PinName), Direction); }
	UEdGraphPin* FindPinChecked(const FName PinName, const EEdGraphPinDirection Direction = EGPD_MAX) const;
	UEdGraphPin* FindPinById(const FGuid PinId) const;
	/** Breaks the pin's links and removes it (and its sub-pins). */
	bool RemovePin(UEdGraphPin* Pin);
	/** Destroys every pin (links broken). */
	void DestroyAllPins();
	const TArray<UEdGraphPin*>& GetAllPins() const { return Pins; }
	void BreakAllNodeLinks();

	// Identity and place -----------------------------------------------------------------------
	UEdGraph* GetGraph() const;
	const UEdGraphSchema* GetSchema() const;
	void CreateNewGuid();

	// Behaviour --------------------------------------------------------------------------------
	/** Makes the pins a new node of this kind has. */
	virtual void AllocateDefaultPins() {}
	/** Rebuilds the pins, keeping links and defaults of pins that still exist (matched by name and direction). */
	virtual void ReconstructNode();
	/** After a user placed a new node (before its pins are made). */
	virtual void PostPlacedNewNode() {}
	/** After the node was pasted into a graph. */
	virtual void PostPasteNode() {}
	/** Before the node is copied to node text. */
	virtual void PrepareForCopying() {}
	/** Whether a copy of this node may go into the graph (the schema decides by default). */
	virtual bool CanPasteHere(const UEdGraph* TargetGraph) const;
	virtual bool CanUserDeleteNode() const { return true; }
	virtual bool CanDuplicateNode() const { return true; }
	virtual bool CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const { return true; }
	/** Removes the node from its graph. */
	virtual void DestroyNode();
	virtual void PinConnectionListChanged(UEdGraphPin* Pin) {}
	virtual void NodeConnectionListChanged() {}
	virtual void PinDefaultValueChanged(UEdGraphPin* Pin) {}
	virtual void AutowireNewNode(UEdGraphPin* FromPin) {}
	virtual bool ShouldOverridePinNames() const { return false; }
	virtual FText GetPinNameOverride(const UEdGraphPin& Pin) const { return FText::GetEmpty(); }
	virtual FText GetPinDisplayName(const UEdGraphPin* Pin) const;

	/** The title: the class's display name unless a node kind knows better. */
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const;
	virtual FText GetTooltipText() const;
	virtual FString GetDocumentationLink() const { return FString(); }
	virtual FLinearColor GetNodeTitleColor() const { return FLinearColor(0.4f, 0.62f, 1.0f); }
	virtual FText GetKeywords() const { return FText::GetEmpty(); }
	virtual bool IsDeprecated() const { return false; }
	virtual bool GetCanRenameNode() const { return bCanRenameNode; }
	virtual bool IsNodeRootSet() const { return false; }

	bool IsNodeEnabled() const { return EnabledState == ENodeEnabledState::Enabled || EnabledState == ENodeEnabledState::DevelopmentOnly; }
	ENodeEnabledState GetDesiredEnabledState() const { return EnabledState; }
	void SetEnabledState(ENodeEnabledState NewState, bool bUserAction = true);
	bool IsDisplayAsDisabledForced() const { return false; }
	bool IsAutomaticallyPlacedGhostNode() const;
	void MakeAutomaticallyPlacedGhostNode();

	// Objects ----------------------------------------------------------------------------------
	virtual void ExportCustomProperties(FOutputDevice& Out, uint32 Indent) override;
	virtual void ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn) override;
	virtual void PostLoad() override;
	virtual void PostEditImport() override;

protected:
	/** Custom lines this node kind does not read ("CustomProperties <Kind> ..."), written back as they came. */
	TArray<FString> UnknownCustomProperties;
	/** Pins removed from the node; kept (so stale pointers stay valid) until the node is freed. */
	TArray<UEdGraphPin*> TrashedPins;
	/** During ReconstructNode: the pins being replaced (node kinds with pins that depend on the old ones read them). */
	const TArray<UEdGraphPin*>* PinsBeingReplaced = nullptr;

	friend struct UE::EdGraph::Private::FPinTextAccess;
};

namespace UE::EdGraph
{
	/**
	 * Connects the links, sub-pins and parent pins that the nodes' pin text named by node name and
	 * pin id. NodesByTextName maps the names used in the text to the nodes made from it; references to
	 * other nodes are dropped (and counted). Legacy texts name pins as "<Node>.<PinObject>".
	 */
	ENGINE_API int32 ResolvePendingPinReferences(const TMap<FString, UEdGraphNode*>& NodesByTextName, const TArray<UEdGraphNode*>& Nodes);
	/** Drops every reference a node's pins still wait for. */
	ENGINE_API void DiscardPendingPinReferences(UEdGraphNode* Node);

	/** Reads one legacy pin object block's properties into a new pin of the node. */
	ENGINE_API UEdGraphPin* CreatePinFromLegacyText(UEdGraphNode* Node, const FString& PinObjectName, const TArray<TPair<FString, FString>>& Properties);
}
