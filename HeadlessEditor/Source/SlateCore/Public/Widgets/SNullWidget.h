// The shared empty widget that fills every empty slot.
#pragma once

#include "CoreMinimal.h"

class SWidget;

class SLATECORE_API SNullWidget
{
public:
	static TSharedRef<SWidget> NullWidget;
};
