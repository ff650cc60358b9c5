// The identity of a tab: its type (the spawner's name) and an instance number.
#pragma once

#include "CoreMinimal.h"

struct FTabId
{
	FTabId() = default;
	FTabId(const FName& InTabType) : TabType(InTabType) {}
	FTabId(const FName& InTabType, const int32 InInstanceId) : TabType(InTabType), InstanceId(InInstanceId) {}

	bool operator==(const FTabId& Other) const { return TabType == Other.TabType && InstanceId == Other.InstanceId; }
	bool operator!=(const FTabId& Other) const { return !(*this == Other); }

	FString ToString() const
	{
		return InstanceId == INDEX_NONE ? TabType.ToString() : FString::Printf(TEXT("%s : %d"), *TabType.ToString(), InstanceId);
	}
	FText ToText() const { return FText::FromString(ToString()); }

	FName TabType;
	int32 InstanceId = INDEX_NONE;
};
