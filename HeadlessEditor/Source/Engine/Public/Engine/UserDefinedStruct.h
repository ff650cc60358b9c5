// UUserDefinedStruct: a struct made in the editor (a Structure asset).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Class.h"
#include "UserDefinedStruct.generated.h"

UCLASS()
class ENGINE_API UUserDefinedStruct : public UScriptStruct
{
	GENERATED_BODY()

public:
	UUserDefinedStruct() = default;
	explicit UUserDefinedStruct(const FObjectInitializer& ObjectInitializer) : UScriptStruct(ObjectInitializer) {}
};
