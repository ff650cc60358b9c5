// Nodes that start an asynchronous action and fire outputs as it progresses.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_BaseAsyncTask.generated.h"

// These four reflected fields travel with the node's text; an unset name reads as None and an
// unset class pointer is null.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_BaseAsyncTask : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_BaseAsyncTask() = default;
	explicit UK2Node_BaseAsyncTask(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UPROPERTY()
	FName ProxyFactoryFunctionName;

	UPROPERTY()
	TObjectPtr<UClass> ProxyFactoryClass;

	UPROPERTY()
	TObjectPtr<UClass> ProxyClass;

	UPROPERTY()
	FName ProxyActivateFunctionName;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};

// Declares nothing of its own, so it shares every field and the title of UK2Node_BaseAsyncTask.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_AsyncAction : public UK2Node_BaseAsyncTask
{
	GENERATED_BODY()

public:
	UK2Node_AsyncAction() = default;
	explicit UK2Node_AsyncAction(const FObjectInitializer& ObjectInitializer) : UK2Node_BaseAsyncTask(ObjectInitializer) {}
};
