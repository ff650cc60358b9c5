/*
 * Declares a pure node that gives a literal value of the enumeration held in Enum.
 */
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_EnumLiteral.generated.h"

// A literal value of an enumeration.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_EnumLiteral : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_EnumLiteral() = default;
	explicit UK2Node_EnumLiteral(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	// A reflected pointer that is null until an enumeration is set and is kept with the node's
	// text.
	UPROPERTY()
	TObjectPtr<UEnum> Enum;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return true; }
};
