// Style-related types shared by widgets.
#pragma once

#include "CoreMinimal.h"

enum class ECheckBoxState : uint8
{
	Unchecked,
	Checked,
	Undetermined,
};
