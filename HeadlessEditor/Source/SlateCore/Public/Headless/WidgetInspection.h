// Headless-only: looking into retained widget trees (the console's `tab` command and tests).
#pragma once

#include "CoreMinimal.h"

class SWidget;

namespace HeadlessSlate
{
	/** The texts that the visible widgets of the tree show, depth first in slot order (a text
	 *  block's text, a hyperlink's text, ...). Hidden and collapsed subtrees are skipped. */
	SLATECORE_API TArray<FString> CollectWidgetTexts(const TSharedRef<SWidget>& Root);

	/** Every widget of the tree whose type name (as given to SNew) is TypeName, depth first. */
	SLATECORE_API TArray<TSharedRef<SWidget>> FindWidgetsOfType(const TSharedRef<SWidget>& Root, FName TypeName);

	/** One line per widget, indented by depth: type name, then its own texts in quotes. */
	SLATECORE_API FString DescribeWidgetTree(const TSharedRef<SWidget>& Root);

	/** The clock of active timers and of FSlateApplication::GetCurrentTime (seconds, monotonic). */
	SLATECORE_API double GetCurrentTime();

	/** Runs the due active timers of every widget of the tree. */
	SLATECORE_API void ExecuteActiveTimers(const TSharedRef<SWidget>& Root, double CurrentTime);
}
