// FSlateWidgetStyle: the base of the styles of Slate widgets (FButtonStyle, ...).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "SlateWidgetStyle.generated.h"

USTRUCT()
struct SLATECORE_API FSlateWidgetStyle
{
	GENERATED_BODY()

	FSlateWidgetStyle() = default;
	virtual ~FSlateWidgetStyle() = default;
};
