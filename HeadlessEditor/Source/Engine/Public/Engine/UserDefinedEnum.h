// UUserDefinedEnum: an enum made in the editor (an Enumeration asset).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UserDefinedEnum.generated.h"

UCLASS()
class ENGINE_API UUserDefinedEnum : public UEnum
{
	GENERATED_BODY()

public:
	UUserDefinedEnum() = default;
	explicit UUserDefinedEnum(const FObjectInitializer& ObjectInitializer) : UEnum(ObjectInitializer) {}
};
