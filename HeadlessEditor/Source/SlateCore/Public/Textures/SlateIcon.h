// An icon named by a style set and its brush names (large, small, status overlay).
#pragma once

#include "CoreMinimal.h"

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
