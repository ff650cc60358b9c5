// Text layout enumerations.
#pragma once

#include "CoreMinimal.h"

namespace ETextJustify
{
	enum Type
	{
		Left,
		Center,
		Right,
	};
}
