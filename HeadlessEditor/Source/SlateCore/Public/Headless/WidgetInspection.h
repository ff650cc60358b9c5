// Headless-only: looking into retained widget trees (the console's `tab` command and tests).
#pragma once

#include "CoreMinimal.h"

class SWidget;
struct FSlateColor;

/** A clickable widget of a tree that a text names, and whether a person could click it now. */
struct FHeadlessClickTarget
{
	TSharedRef<SWidget> Widget;
	/** It and every parent are visible. */
	bool bShown = true;
	/** It and every parent are enabled. */
	bool bEnabled = true;
};

namespace HeadlessSlate
{
	/** The texts that the visible widgets of the tree show, depth first in slot order (a text
	 *  block's text, a hyperlink's text, ...). Hidden and collapsed subtrees are skipped. */
	SLATECORE_API TArray<FString> CollectWidgetTexts(const TSharedRef<SWidget>& Root);

	/** Every widget of the tree whose type name (as given to SNew) is TypeName, depth first. */
	SLATECORE_API TArray<TSharedRef<SWidget>> FindWidgetsOfType(const TSharedRef<SWidget>& Root, FName TypeName);

	/**
	 * One line per widget, depth first in slot order, indented two blanks per level: the type
	 * name, its own texts in quotes (line breaks shown as \n), then its state where it has one
	 * (checked=..., color=(R=..,G=..,B=..,A=..), font=..., tooltip="..."), visibility=... when it
	 * is not visible (its children are then not listed) and enabled=false when it is disabled.
	 * Bound attributes are read now.
	 */
	SLATECORE_API FString DescribeWidgetTree(const TSharedRef<SWidget>& Root);

	/** A colour as the tree description shows it: (R=0.30,G=0.30,B=0.30,A=1.00), or the style's foreground. */
	SLATECORE_API FString DescribeColor(const FSlateColor& Color);

	/** A text on one line: carriage returns dropped, line feeds shown as \n. */
	SLATECORE_API FString OneLine(const FString& Text);

	/**
	 * The clickable widgets of the tree that Text names (ignoring case): by a text the widget
	 * shows itself or through its content (not through a nested clickable widget), or by its
	 * tool tip; a text or tool tip with line breaks also matches in its one-line form.
	 */
	SLATECORE_API TArray<FHeadlessClickTarget> FindClickTargets(const TSharedRef<SWidget>& Root, const FString& Text);

	/** The clock of active timers and of FSlateApplication::GetCurrentTime (seconds, monotonic). */
	SLATECORE_API double GetCurrentTime();

	/** Runs the due active timers of every widget of the tree. */
	SLATECORE_API void ExecuteActiveTimers(const TSharedRef<SWidget>& Root, double CurrentTime);
}
