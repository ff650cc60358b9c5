// Readings of field metadata shared by UField and FField (both keep a name-to-text map).
#pragma once

#include "CoreMinimal.h"

namespace UE::CoreUObject::Private
{
	/** A flag key is set when present and either empty or "true" in any case. */
	inline bool IsMetaDataFlagSet(const FString* Value)
	{
		return Value && (Value->IsEmpty() || Value->Equals(TEXT("true"), ESearchCase::IgnoreCase));
	}

	/** "ShortTooltip" when the short form is asked for and present, else "ToolTip", else the display name. */
	template <typename TField>
	FText GetToolTipTextFromMetaData(const TField& Field, bool bShortTooltip)
	{
		if (bShortTooltip)
		{
			if (const FString* Short = Field.FindMetaData(TEXT("ShortTooltip")))
			{
				return FText::FromString(*Short);
			}
		}
		if (const FString* Found = Field.FindMetaData(TEXT("ToolTip")))
		{
			return FText::FromString(*Found);
		}
		return Field.GetDisplayNameText();
	}
}
