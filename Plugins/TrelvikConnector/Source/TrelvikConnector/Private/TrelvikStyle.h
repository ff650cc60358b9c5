#pragma once

#include "CoreMinimal.h"

class FSlateStyleSet;
class ISlateStyle;

/**
 * The connector's Slate style set "TrelvikStyle": the toolbar icon in three sizes, read from the
 * PNG files in Resources/Icons. Static members only; the module's start-up initialises it first
 * and its shut-down releases it last.
 */
class FTrelvikStyle
{
public:
	/** Creates, fills and registers the style set; does nothing when it exists already. */
	static void Initialize();

	/** Unregisters and releases the style set; does nothing when there is none. */
	static void Shutdown();

	/** The style set; Initialize must have run. */
	static const ISlateStyle& Get();

	/** "TrelvikStyle". */
	static FName GetStyleSetName();

private:
	static TSharedPtr<FSlateStyleSet> StyleInstance;
};
