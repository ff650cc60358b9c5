// FWidgetAnimationBinding: which widget a binding of a widget animation's movie scene animates.
#pragma once

#include "CoreMinimal.h"
#include "Misc/Guid.h"
#include "UObject/ObjectMacros.h"
#include "WidgetAnimationBinding.generated.h"

USTRUCT()
struct UMG_API FWidgetAnimationBinding
{
	GENERATED_BODY()

	/** The name of the widget (or of the widget a slot holds, with SlotWidgetName). */
	UPROPERTY()
	FName WidgetName;

	/** The widget whose slot is animated, when a slot is. */
	UPROPERTY()
	FName SlotWidgetName;

	/** The possessable's id in the movie scene. */
	UPROPERTY()
	FGuid AnimationGuid;

	/** Whether the binding is the user widget itself. */
	UPROPERTY()
	bool bIsRootWidget = false;
};
