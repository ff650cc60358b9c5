#include "TrelvikPendingStore.h"

#include "Dom/JsonObject.h"
#include "HAL/CriticalSection.h"
#include "Misc/ScopeLock.h"

namespace
{
	TSharedPtr<FJsonObject> PendingBlueprint;
	TSharedPtr<FJsonObject> PendingMaterial;
	TSharedPtr<FJsonObject> PendingWidget;
	FCriticalSection PendingLock;
	TSharedPtr<FJsonObject> PendingControlRig;

	void SetSlot(TSharedPtr<FJsonObject>& Slot, TSharedPtr<FJsonObject>&& Document)
	{
		FScopeLock Lock(&PendingLock);
		// The document that nobody took is released here, inside the lock.
		Slot = MoveTemp(Document);
	}

	TSharedPtr<FJsonObject> TakeSlot(TSharedPtr<FJsonObject>& Slot)
	{
		FScopeLock Lock(&PendingLock);
		TSharedPtr<FJsonObject> Reply = MoveTemp(Slot);
		Slot.Reset();
		if (Reply.IsValid())
		{
			Reply->SetBoolField(TEXT("pending"), true);
		}
		else
		{
			Reply = MakeShared<FJsonObject>();
			Reply->SetBoolField(TEXT("pending"), false);
		}
		return Reply;
	}

	bool IsSlotPending(const TSharedPtr<FJsonObject>& Slot)
	{
		FScopeLock Lock(&PendingLock);
		return Slot.IsValid();
	}
}

void SetPendingBlueprint(TSharedPtr<FJsonObject> Document)
{
	SetSlot(PendingBlueprint, MoveTemp(Document));
}

void SetPendingMaterial(TSharedPtr<FJsonObject> Document)
{
	SetSlot(PendingMaterial, MoveTemp(Document));
}

void SetPendingWidget(TSharedPtr<FJsonObject> Document)
{
	SetSlot(PendingWidget, MoveTemp(Document));
}

void SetPendingControlRig(TSharedPtr<FJsonObject> Document)
{
	SetSlot(PendingControlRig, MoveTemp(Document));
}

TSharedPtr<FJsonObject> TakePendingBlueprint()
{
	return TakeSlot(PendingBlueprint);
}

TSharedPtr<FJsonObject> TakePendingMaterial()
{
	return TakeSlot(PendingMaterial);
}

TSharedPtr<FJsonObject> TakePendingWidget()
{
	return TakeSlot(PendingWidget);
}

TSharedPtr<FJsonObject> TakePendingControlRig()
{
	return TakeSlot(PendingControlRig);
}

bool IsBlueprintPending()
{
	return IsSlotPending(PendingBlueprint);
}

bool IsMaterialPending()
{
	return IsSlotPending(PendingMaterial);
}

bool IsWidgetPending()
{
	return IsSlotPending(PendingWidget);
}

bool IsControlRigPending()
{
	return IsSlotPending(PendingControlRig);
}
