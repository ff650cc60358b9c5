// FInputActionValue: the value of an input action (a bool, an axis or a 2D/3D axis).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "InputActionValue.generated.h"

// The kind of value an input action gives.
UENUM(BlueprintType)
enum class EInputActionValueType : uint8
{
	Boolean UMETA(DisplayName = "Digital (bool)"),
	Axis1D UMETA(DisplayName = "Axis1D (float)"),
	Axis2D UMETA(DisplayName = "Axis2D (Vector2D)"),
	Axis3D UMETA(DisplayName = "Axis3D (Vector)"),
};

USTRUCT(BlueprintType)
struct ENHANCEDINPUT_API FInputActionValue
{
	GENERATED_BODY()

	FInputActionValue() = default;
	EInputActionValueType GetValueType() const { return ValueType; }

protected:
	FVector Value = FVector::ZeroVector;
	EInputActionValueType ValueType = EInputActionValueType::Boolean;
};
