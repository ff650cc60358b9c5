// UDamageType: a kind of damage (its class carries the damage's properties).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "DamageType.generated.h"

UCLASS(Const, Blueprintable, BlueprintType)
class ENGINE_API UDamageType : public UObject
{
	GENERATED_BODY()
};
