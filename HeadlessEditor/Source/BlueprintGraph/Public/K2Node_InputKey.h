// Input nodes: key presses and axis values.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_Event.h"
#include "K2Node_InputKey.generated.h"

// Fires when a key is pressed or released. The key itself (InputKey) is kept as the text it was read from.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_InputKey : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_InputKey() = default;
	explicit UK2Node_InputKey(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	bool bConsumeInput = true;

	UPROPERTY()
	bool bExecuteWhenPaused = false;

	UPROPERTY()
	bool bOverrideParentBinding = true;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};

// An event fired every frame with an axis key's value.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_InputAxisKeyEvent : public UK2Node_Event
{
	GENERATED_BODY()

public:
	UK2Node_InputAxisKeyEvent() = default;
	explicit UK2Node_InputAxisKeyEvent(const FObjectInitializer& ObjectInitializer) : UK2Node_Event(ObjectInitializer) {}

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_InputVectorAxisEvent : public UK2Node_InputAxisKeyEvent
{
	GENERATED_BODY()

public:
	UK2Node_InputVectorAxisEvent() = default;
	explicit UK2Node_InputVectorAxisEvent(const FObjectInitializer& ObjectInitializer) : UK2Node_InputAxisKeyEvent(ObjectInitializer) {}
};

// Named input actions of the project's input settings.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_InputAction : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_InputAction() = default;
	explicit UK2Node_InputAction(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	FName InputActionName;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
