// UK2Node_Timeline: plays a timeline of the Blueprint.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_Timeline.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_Timeline : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_Timeline() = default;
	explicit UK2Node_Timeline(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	UPROPERTY()
	FName TimelineName;

	UPROPERTY()
	bool bAutoPlay = false;

	UPROPERTY()
	FGuid TimelineGuid;

	UPROPERTY()
	bool bLoop = false;

	UPROPERTY()
	bool bReplicated = false;

	UPROPERTY()
	bool bIgnoreTimeDilation = false;

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool GetCanRenameNode() const override { return true; }
};
