// An icon named by a style set and its brush names (large, small, status overlay).
#pragma once

#include "CoreMinimal.h"

class ISlateStyle;
struct FSlateBrush;

struct FSlateIcon
{
	FSlateIcon() = default;
	FSlateIcon(const FName InStyleSetName, const FName InStyleName)
		: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(InStyleName), bIsSet(true)
	{
	}
	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName)
		: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(InSmallStyleName), bIsSet(true)
	{
	}
	FSlateIcon(const FName InStyleSetName, const FName InStyleName, const FName InSmallStyleName, const FName InStatusOverlayStyleName)
		: StyleSetName(InStyleSetName), StyleName(InStyleName), SmallStyleName(InSmallStyleName),
		  StatusOverlayStyleName(InStatusOverlayStyleName), bIsSet(true)
	{
	}

	const FName& GetStyleSetName() const { return StyleSetName; }
	const FName& GetStyleName() const { return StyleName; }
	const FName& GetSmallStyleName() const { return SmallStyleName; }
	const FName& GetStatusOverlayStyleName() const { return StatusOverlayStyleName; }
	bool IsSet() const { return bIsSet; }

	/** The registered style set the icon names, or null (not registered, or the icon is not set). */
	SLATECORE_API const ISlateStyle* GetStyleSet() const;

	/** The icon's brush in its style set; the no-brush when the set is not registered. */
	SLATECORE_API const FSlateBrush* GetIcon() const;
	SLATECORE_API const FSlateBrush* GetSmallIcon() const;

	/** The brush when the set holds it, else null (no missing-name report). */
	SLATECORE_API const FSlateBrush* GetOptionalIcon() const;
	SLATECORE_API const FSlateBrush* GetOptionalSmallIcon() const;

	bool operator==(const FSlateIcon& Other) const
	{
		return bIsSet == Other.bIsSet && StyleSetName == Other.StyleSetName && StyleName == Other.StyleName
			&& SmallStyleName == Other.SmallStyleName && StatusOverlayStyleName == Other.StatusOverlayStyleName;
	}

private:
	FName StyleSetName;
	FName StyleName;
	FName SmallStyleName;
	FName StatusOverlayStyleName;
	bool bIsSet = false;
};
