// UK2Node_Switch: runs the output that matches its selection ("Switch on Int", "Switch on String", ...).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "Templates/SubclassOf.h"
#include "K2Node_Switch.generated.h"

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_Switch : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_Switch() = default;
	explicit UK2Node_Switch(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	// Whether the node has a "Default" output.
	UPROPERTY()
	bool bHasDefaultPin = true;

	// The comparison function the node compiles to.
	UPROPERTY()
	FName FunctionName;

	UPROPERTY()
	TSubclassOf<UObject> FunctionClass;

	virtual void AllocateDefaultPins() override;
	UEdGraphPin* GetSelectionPin() const;
	UEdGraphPin* GetDefaultPin() const;
	virtual FEdGraphPinType GetPinType() const;

protected:
	/** The selection input's type. */
	virtual void CreateSelectionPin();
	/** One exec output per case. */
	virtual void CreateCasePins() {}
};
