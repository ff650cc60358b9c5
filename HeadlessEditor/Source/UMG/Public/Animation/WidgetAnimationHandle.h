// FWidgetAnimationHandle: a handle to a running (or finished) animation of a user widget. Nothing
// plays animations headless, so handles never point at a running one.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "WidgetAnimationHandle.generated.h"

class UUserWidget;

/** Handle to an ongoing or finished widget animation. */
USTRUCT(BlueprintType)
struct UMG_API FWidgetAnimationHandle
{
	GENERATED_BODY()

	/** Creates an invalid handle. */
	FWidgetAnimationHandle() = default;

	/** Returns whether this handle is valid. */
	bool IsValid() const { return WeakUserWidget.IsValid() && StateIndex != INDEX_NONE; }

protected:
	/** The widget this handle relates to. */
	TWeakObjectPtr<UUserWidget> WeakUserWidget;
	/** The animation state index. */
	int32 StateIndex = INDEX_NONE;
	/** The animation state serial. */
	uint32 StateSerial = 0;
};
