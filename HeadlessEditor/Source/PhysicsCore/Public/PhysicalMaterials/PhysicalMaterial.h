// UPhysicalMaterial: the physical surface properties of a material (friction, restitution, density).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PhysicalMaterial.generated.h"

UCLASS(BlueprintType, Blueprintable, CollapseCategories, HideCategories = Object)
class PHYSICSCORE_API UPhysicalMaterial : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = PhysicalProperties, meta = (ClampMin = 0))
	float Friction = 0.7f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = PhysicalProperties, meta = (ClampMin = 0))
	float StaticFriction = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = PhysicalProperties, meta = (ClampMin = 0, ClampMax = 1))
	float Restitution = 0.3f;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = PhysicalProperties, meta = (ClampMin = 0))
	float Density = 1.0f;
};
