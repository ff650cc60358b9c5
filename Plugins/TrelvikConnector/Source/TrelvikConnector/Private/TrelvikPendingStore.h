#pragma once

#include "CoreMinimal.h"

class FJsonObject;

/**
 * The pending-pickup store: one slot per kind of pushed asset, all guarded by one lock.
 * Set replaces the slot's document; Take empties the slot and hands the document out once,
 * with "pending": true, or answers {"pending": false} when the slot was empty.
 */
void SetPendingBlueprint(TSharedPtr<FJsonObject> Document);
void SetPendingMaterial(TSharedPtr<FJsonObject> Document);
void SetPendingWidget(TSharedPtr<FJsonObject> Document);
void SetPendingControlRig(TSharedPtr<FJsonObject> Document);

TSharedPtr<FJsonObject> TakePendingBlueprint();
TSharedPtr<FJsonObject> TakePendingMaterial();
TSharedPtr<FJsonObject> TakePendingWidget();
TSharedPtr<FJsonObject> TakePendingControlRig();

bool IsBlueprintPending();
bool IsMaterialPending();
bool IsWidgetPending();
bool IsControlRigPending();
