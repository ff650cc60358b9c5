// UEdGraphSchema: the rules of a kind of graph (which pins may connect, how pins read).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphSchema.generated.h"

class UEdGraph;
class UEdGraphNode;

// The kinds of graphs a Blueprint has.
UENUM()
enum EGraphType : int
{
	GT_Function,
	GT_Ubergraph,
	GT_Macro,
	GT_Animation,
	GT_StateMachine,
	GT_MAX,
};

// What making a connection between two pins would do.
UENUM()
enum ECanCreateConnectionResponse : int
{
	// Make the connection; no other links change.
	CONNECT_RESPONSE_MAKE,
	// The pins cannot be connected.
	CONNECT_RESPONSE_DISALLOW,
	// Make the connection after breaking the other links of pin A.
	CONNECT_RESPONSE_BREAK_OTHERS_A,
	CONNECT_RESPONSE_BREAK_OTHERS_B,
	CONNECT_RESPONSE_BREAK_OTHERS_AB,
	// Connect through a conversion node.
	CONNECT_RESPONSE_MAKE_WITH_CONVERSION_NODE,
	CONNECT_RESPONSE_MAKE_WITH_PROMOTION,
	CONNECT_RESPONSE_MAX,
};

struct FPinConnectionResponse
{
	FText Message;
	TEnumAsByte<ECanCreateConnectionResponse> Response = CONNECT_RESPONSE_MAKE;
	bool bIsFatal = false;

	FPinConnectionResponse() = default;
	FPinConnectionResponse(const ECanCreateConnectionResponse InResponse, FText InMessage)
		: Message(MoveTemp(InMessage)), Response(InResponse)
	{
	}
	FPinConnectionResponse(const ECanCreateConnectionResponse InResponse, const TCHAR* InMessage)
		: Message(FText::FromString(FString(InMessage))), Response(InResponse)
	{
	}

	bool CanSafeConnect() const { return Response == CONNECT_RESPONSE_MAKE || Response == CONNECT_RESPONSE_BREAK_OTHERS_A || Response == CONNECT_RESPONSE_BREAK_OTHERS_B || Response == CONNECT_RESPONSE_BREAK_OTHERS_AB; }
	bool IsFatal() const { return Response == CONNECT_RESPONSE_DISALLOW && bIsFatal; }
	void SetFatal() { bIsFatal = true; }
	bool operator==(const FPinConnectionResponse& Other) const { return Response == Other.Response && Message.ToString() == Other.Message.ToString(); }
};

/** Layout of a new graph's display (unused headless; kept for API shape). */
struct FGraphDisplayInfo
{
	FText PlainName;
	FText DisplayName;
	FText Tooltip;
	TArray<FString> Notes;
	FString DocExcerptName;
};

UCLASS(Abstract)
class ENGINE_API UEdGraphSchema : public UObject
{
	GENERATED_BODY()

public:
	UEdGraphSchema() = default;
	explicit UEdGraphSchema(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** Whether the pins may be linked and what linking them does. Default: input to output, any types. */
	virtual const FPinConnectionResponse CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const;
	/** Links the pins when CanCreateConnection allows it (breaking links it says to break). */
	virtual bool TryCreateConnection(UEdGraphPin* A, UEdGraphPin* B) const;
	virtual void BreakNodeLinks(UEdGraphNode& TargetNode) const;
	virtual void BreakPinLinks(UEdGraphPin& TargetPin, bool bSendsNodeNotification) const;
	virtual void BreakSinglePinLink(UEdGraphPin* SourcePin, UEdGraphPin* TargetPin) const;

	/** The name shown for a pin: its friendly name when set, else its name as display text. */
	virtual FText GetPinDisplayName(const UEdGraphPin* Pin) const;
	virtual EGraphType GetGraphType(const UEdGraph* TestEdGraph) const { return GT_Function; }
	virtual void CreateDefaultNodesForGraph(UEdGraph& Graph) const {}
	virtual bool ShouldHidePinDefaultValue(UEdGraphPin* Pin) const { return false; }
	virtual bool IsTitleBarPin(const UEdGraphPin& Pin) const { return false; }
	virtual FLinearColor GetPinTypeColor(const FEdGraphPinType& PinType) const { return FLinearColor::White; }
	virtual void GetGraphDisplayInformation(const UEdGraph& Graph, FGraphDisplayInfo& DisplayInfo) const;
	virtual bool DoesSupportCollapsedNodes() const { return false; }
	virtual void TrySetDefaultValue(UEdGraphPin& Pin, const FString& NewDefaultValue, bool bMarkAsModified = true) const;
	virtual void TrySetDefaultObject(UEdGraphPin& Pin, UObject* NewDefaultObject, bool bMarkAsModified = true) const;
	virtual void TrySetDefaultText(UEdGraphPin& InPin, const FText& InNewDefaultText, bool bMarkAsModified = true) const;
	virtual FString IsPinDefaultValid(const UEdGraphPin* Pin, const FString& NewDefaultValue, UObject* NewDefaultObject, const FText& InNewDefaultText) const { return FString(); }
};
