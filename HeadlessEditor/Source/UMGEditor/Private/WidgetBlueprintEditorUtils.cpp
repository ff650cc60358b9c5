#include "WidgetBlueprintEditorUtils.h"
#include "Headless/WidgetPaste.h"

#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/PanelWidget.h"
#include "Components/Widget.h"
#include "Factories.h"
#include "Misc/FeedbackContext.h"
#include "Headless/ObjectText.h"
#include "UObject/Package.h"
#include "UObject/PropertyPortFlags.h"
#include "UObject/UnrealType.h"
#include "WidgetBlueprint.h"
#include "WidgetSlotPair.h"

void FWidgetBlueprintEditorUtils::ExportWidgetsToText(TArray<UWidget*> WidgetsToExport, FString& ExportText)
{
	using namespace UE::CoreUObject;

	ExportText.Empty();
	WidgetsToExport.RemoveAll([](const UWidget* Widget) { return Widget == nullptr; });

	for (UWidget* Widget : WidgetsToExport)
	{
		FObjectTextExportOptions Options;
		Options.PortFlags = PPF_ExportsNotFullyQualified | PPF_Copy | PPF_Delimited;
		Options.ExportRootScope = Widget->GetOuter();
		Options.LineTerminator = TEXT("\r\n");
		ExportObjectText(Widget, ExportText, Options);
	}

	// Widgets whose panel is not copied keep their slot values in a slot pair.
	for (UWidget* Widget : WidgetsToExport)
	{
		UPanelWidget* Parent = Widget->GetParent();
		if (Widget->Slot == nullptr || Parent == nullptr || WidgetsToExport.Contains(Parent))
		{
			continue;
		}
		UWidgetSlotPair* SlotPair = NewObject<UWidgetSlotPair>(GetTransientPackage(), NAME_None, RF_Transient);
		SlotPair->SetWidget(Widget);
		FObjectTextExportOptions Options;
		Options.PortFlags = PPF_Copy | PPF_Delimited;
		Options.LineTerminator = TEXT("\r\n");
		Options.bWriteExportPath = false;
		ExportObjectText(SlotPair, ExportText, Options);
		SlotPair->MarkAsGarbage();
	}
}

FString FWidgetBlueprintEditorUtils::ExportWidgetTreeToText(const UWidgetBlueprint* WidgetBlueprint)
{
	FString Text;
	if (WidgetBlueprint && WidgetBlueprint->WidgetTree && WidgetBlueprint->WidgetTree->RootWidget)
	{
		TArray<UWidget*> Widgets;
		WidgetBlueprint->WidgetTree->GetAllWidgets(Widgets);
		ExportWidgetsToText(Widgets, Text);
	}
	return Text;
}

namespace WidgetPasteText
{
	/** Accepts widgets and slot pairs, as the designer's paste does. */
	class FWidgetTextFactory : public FCustomizableTextObjectFactory
	{
	public:
		FWidgetTextFactory() : FCustomizableTextObjectFactory(GWarn) {}

		TArray<UWidget*> Widgets;
		TArray<UWidgetSlotPair*> SlotPairs;

	protected:
		virtual bool CanCreateClass(UClass* ObjectClass, bool& bOmitSubObjs) const override
		{
			return ObjectClass && (ObjectClass->IsChildOf(UWidget::StaticClass()) || ObjectClass->IsChildOf(UWidgetSlotPair::StaticClass()));
		}

		virtual void ProcessConstructedObject(UObject* CreatedObject) override
		{
			if (UWidget* Widget = Cast<UWidget>(CreatedObject))
			{
				Widgets.Add(Widget);
			}
			else if (UWidgetSlotPair* SlotPair = Cast<UWidgetSlotPair>(CreatedObject))
			{
				SlotPairs.Add(SlotPair);
			}
		}
	};

	/** A widget's own slot reference is not in the text: the panels' slots give it back. */
	void RepairSlots(const TArray<UWidget*>& Widgets)
	{
		for (UWidget* Widget : Widgets)
		{
			if (UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
			{
				for (UPanelSlot* PanelSlot : Panel->GetSlots())
				{
					if (PanelSlot && PanelSlot->Content && PanelSlot->Content->Slot != PanelSlot)
					{
						PanelSlot->Content->Slot = PanelSlot;
					}
					if (PanelSlot && !PanelSlot->Parent)
					{
						PanelSlot->Parent = Panel;
					}
				}
			}
		}
	}

	/** The slot pairs by widget name; a pair is data only, so it leaves the widget tree once read. */
	TMap<FName, UWidgetSlotPair*> TakeSlotPairs(const TArray<UWidgetSlotPair*>& SlotPairs)
	{
		TMap<FName, UWidgetSlotPair*> ByWidget;
		for (UWidgetSlotPair* SlotPair : SlotPairs)
		{
			SlotPair->Rename(nullptr, GetTransientPackage(), REN_DontCreateRedirectors | REN_NonTransactional);
			ByWidget.Add(SlotPair->GetWidgetName(), SlotPair);
		}
		return ByWidget;
	}
}

void FWidgetBlueprintEditorUtils::ImportWidgetsFromText(UWidgetBlueprint* BP, const FString& TextToImport, TSet<UWidget*>& ImportedWidgetSet, TMap<FName, UWidgetSlotPair*>& PastedExtraSlotData)
{
	if (!BP || !BP->WidgetTree)
	{
		return;
	}
	WidgetPasteText::FWidgetTextFactory Factory;
	Factory.ProcessBuffer(BP->WidgetTree, RF_Transactional, TextToImport);
	WidgetPasteText::RepairSlots(Factory.Widgets);
	for (UWidget* Widget : Factory.Widgets)
	{
		ImportedWidgetSet.Add(Widget);
	}
	PastedExtraSlotData.Append(WidgetPasteText::TakeSlotPairs(Factory.SlotPairs));
}

TArray<UWidget*> UE::UMGEditor::Headless::PasteWidgetsIntoPanel(UWidgetBlueprint* BP, UPanelWidget* Panel, const FString& TextToImport)
{
	TArray<UWidget*> Added;
	if (!BP || !BP->WidgetTree || !Panel)
	{
		return Added;
	}
	WidgetPasteText::FWidgetTextFactory Factory;
	Factory.ProcessBuffer(BP->WidgetTree, RF_Transactional, TextToImport);
	WidgetPasteText::RepairSlots(Factory.Widgets);
	const TMap<FName, UWidgetSlotPair*> SlotPairs = WidgetPasteText::TakeSlotPairs(Factory.SlotPairs);
	for (UWidget* Widget : Factory.Widgets)
	{
		if (Widget->GetParent() != nullptr || (!Panel->CanHaveMultipleChildren() && Panel->GetChildrenCount() > 0))
		{
			continue;
		}
		UPanelSlot* NewSlot = Panel->AddChild(Widget);
		if (!NewSlot)
		{
			continue;
		}
		Added.Add(Widget);
		UWidgetSlotPair* const* SlotPair = SlotPairs.Find(Widget->GetFName());
		if (!SlotPair)
		{
			continue;
		}
		TMap<FName, FString> Values;
		(*SlotPair)->GetSlotProperties(Values);
		for (const TPair<FName, FString>& Value : Values)
		{
			if (FProperty* Property = NewSlot->GetClass()->FindPropertyByName(Value.Key))
			{
				Property->ImportText_InContainer(*Value.Value, NewSlot, NewSlot, PPF_None);
			}
		}
	}
	for (const TPair<FName, UWidgetSlotPair*>& SlotPair : SlotPairs)
	{
		SlotPair.Value->MarkAsGarbage();
	}
	return Added;
}
