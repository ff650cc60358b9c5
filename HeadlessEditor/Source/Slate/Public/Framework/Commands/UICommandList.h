// A list of commands bound to actions. Headless: menus and toolbars here run FUIAction records;
// a command list is only passed along (builders and extenders accept one, or none).
#pragma once

#include "CoreMinimal.h"

class SLATE_API FUICommandList : public TSharedFromThis<FUICommandList>
{
public:
	FUICommandList() = default;
	virtual ~FUICommandList() = default;
};
