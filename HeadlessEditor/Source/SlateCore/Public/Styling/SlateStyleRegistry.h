// The registry of styles by name: what an FSlateIcon's style set name is looked up in.
#pragma once

#include "CoreMinimal.h"
#include "Templates/Function.h"

class ISlateStyle;
struct FSlateBrush;

class SLATECORE_API FSlateStyleRegistry
{
public:
	/**
	 * Adds a style under its name; the renderer then loads the images its brushes name. A style
	 * must not be registered twice, nor two styles under one name: that is a programming error
	 * (asserted). The registry does not own the style: unregister it before it goes away.
	 */
	static void RegisterSlateStyle(const ISlateStyle& InSlateStyle);

	/** Removes the style; nothing happens when it is not registered. */
	static void UnRegisterSlateStyle(const ISlateStyle& InSlateStyle);
	static void UnRegisterSlateStyle(const FName StyleSetName);

	/** The registered style of that name, or null. */
	static const ISlateStyle* FindSlateStyle(const FName& InSlateStyleName);

	/** Calls Iter for each registered style until it returns false; false when it was stopped. */
	static bool IterateAllStyles(const TFunctionRef<bool(const ISlateStyle&)>& Iter);

	/** Every brush of every registered style. */
	static void GetAllResources(TArray<const FSlateBrush*>& OutResources);
};
