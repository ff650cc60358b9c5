// Headless: the widget designer's paste into a panel, without the designer (its selection and
// drop target are the editor's UI).
#pragma once

#include "CoreMinimal.h"

class UPanelWidget;
class UWidget;
class UWidgetBlueprint;

namespace UE::UMGEditor::Headless
{
	/**
	 * Pastes widget clipboard text into a panel of the Blueprint: the text's widgets are made in the
	 * Blueprint's tree and each top-level one is added to the panel; a widget that came with a slot
	 * pair gets the pair's slot values on its new slot (values the new slot's class lacks are left
	 * out). Returns the widgets added to the panel, in the text's order.
	 */
	UMGEDITOR_API TArray<UWidget*> PasteWidgetsIntoPanel(UWidgetBlueprint* BP, UPanelWidget* Panel, const FString& TextToImport);
}
