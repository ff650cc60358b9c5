// UFont: a font asset (text render components and UI text).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Font.generated.h"

UCLASS(BlueprintType)
class ENGINE_API UFont : public UObject
{
	GENERATED_BODY()

public:
	UFont() = default;
	explicit UFont(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	UPROPERTY(EditAnywhere, Category = Font)
	float LegacyFontSize = 9.0f;
};
