// UK2Node_CustomEvent: an event the Blueprint declares itself (callable by name).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Event.h"
#include "K2Node_CustomEvent.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CustomEvent : public UK2Node_Event
{
	GENERATED_BODY()

public:
	// Both constructors set the inherited bIsEditable to true, which UK2Node_EditablePinBase
	// leaves false; if one of them changes, the other must change with it.
	UK2Node_CustomEvent() { bIsEditable = true; }
	explicit UK2Node_CustomEvent(const FObjectInitializer& ObjectInitializer) : UK2Node_Event(ObjectInitializer) { bIsEditable = true; }

	UPROPERTY()
	bool bCallInEditor = false;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual void OnRenameNode(const FString& NewName);
	// Always renamable, since callers reach a custom event by its name.
	virtual bool GetCanRenameNode() const override { return true; }
};
