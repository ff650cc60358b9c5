// UBTNode: the base of behavior tree nodes.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "BTNode.generated.h"

UCLASS(Abstract, Config = Game)
class AIMODULE_API UBTNode : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(Category = Description, EditAnywhere)
	FString NodeName;
};
