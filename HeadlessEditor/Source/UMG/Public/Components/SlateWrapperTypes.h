// Types shared by UMG widgets and their Slate side.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "SlateWrapperTypes.generated.h"

// Whether a widget is shown and takes part in layout and hit testing.
UENUM(BlueprintType)
enum class ESlateVisibility : uint8
{
	Visible,
	Collapsed,
	Hidden,
	HitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self & All Children)"),
	SelfHitTestInvisible UMETA(DisplayName = "Not Hit-Testable (Self Only)"),
};
