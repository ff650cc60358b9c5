// FWidgetBlueprintEditorUtils: the widget designer's helpers (the widget clipboard text).
#pragma once

#include "CoreMinimal.h"

class UWidget;
class UWidgetBlueprint;
class UWidgetSlotPair;

class UMGEDITOR_API FWidgetBlueprintEditorUtils
{
public:
	/**
	 * The widget clipboard text of the widgets: one object block per widget (a panel's slots inside
	 * it, with their Parent and Content references), references between the widgets relative to
	 * their widget tree, CR LF line ends. A widget whose panel is not among them gets a
	 * WidgetSlotPair block with its slot's values.
	 */
	static void ExportWidgetsToText(TArray<UWidget*> WidgetsToExport, FString& ExportText);

	/**
	 * Makes the widgets of widget clipboard text in the Blueprint's widget tree (with their slots and
	 * the references between them). The slot pairs of the text (the slot values of widgets copied
	 * without their panel) come back by widget name, to be applied where the widgets are placed.
	 */
	static void ImportWidgetsFromText(UWidgetBlueprint* BP, const FString& TextToImport, TSet<UWidget*>& ImportedWidgetSet, TMap<FName, UWidgetSlotPair*>& PastedExtraSlotData);

	/** The clipboard text of a Widget Blueprint's whole tree (nothing for a tree without a root). */
	static FString ExportWidgetTreeToText(const UWidgetBlueprint* WidgetBlueprint);
};
