// A key event that only fires in development builds (class of /Script/InputBlueprintNodes).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_InputDebugKey.generated.h"

UCLASS()
class INPUTBLUEPRINTNODES_API UK2Node_InputDebugKey : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_InputDebugKey() = default;
	explicit UK2Node_InputDebugKey(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	bool bExecuteWhenPaused = false;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
