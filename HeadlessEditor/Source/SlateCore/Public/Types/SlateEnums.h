// Enumerations shared by widgets.
#pragma once

#include "CoreMinimal.h"

enum EHorizontalAlignment : int
{
	HAlign_Fill = 0,
	HAlign_Left = 1,
	HAlign_Center = 2,
	HAlign_Right = 3,
};

enum EVerticalAlignment : int
{
	VAlign_Fill = 0,
	VAlign_Top = 1,
	VAlign_Center = 2,
	VAlign_Bottom = 3,
};

enum EOrientation : int
{
	Orient_Horizontal,
	Orient_Vertical,
};

namespace ETextCommit
{
	enum Type
	{
		Default,
		OnEnter,
		OnUserMovedFocus,
		OnCleared,
	};
}

enum class ESelectInfo : uint8
{
	OnKeyPress,
	OnNavigation,
	OnMouseClick,
	Direct,
};
