#include "TrelvikToolbar.h"

#include "TrelvikConnectorModule.h"
#include "TrelvikMcpBridge.h"
#include "TrelvikPendingStore.h"
#include "TrelvikStyle.h"
#include "Endpoints/BlueprintEndpoints.h"
#include "Endpoints/TrelvikEndpoints.h"

#include "Dom/JsonObject.h"
#include "Engine/Blueprint.h"
#include "Framework/Commands/UIAction.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/MultiBoxExtender.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Modules/ModuleManager.h"
#include "RigVMEditorModule.h"
#include "Styling/AppStyle.h"
#include "Textures/SlateIcon.h"
#include "ToolMenus.h"
#include "Toolkits/AssetEditorToolkit.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Notifications/SNotificationList.h"

#define LOCTEXT_NAMESPACE "TrelvikConnector"

namespace TrelvikToolbar
{
	static const FName SectionName(TEXT("Trelvik"));

	/** The plug-in's icon, as every button shows it. */
	static FSlateIcon MakeButtonIcon()
	{
		return FSlateIcon(FTrelvikStyle::GetStyleSetName(), TEXT("Trelvik.Icon.Default"), TEXT("Trelvik.Icon.Default.Small"));
	}

	/** A "Sent ..." toast of the toolbar: three seconds, in the small font unless told otherwise. */
	static void ShowSentNotification(const FText& Text, bool bUseLargeFont)
	{
		FNotificationInfo Info(Text);
		Info.ExpireDuration = 3.0f;
		Info.bUseLargeFont = bUseLargeFont;
		FSlateNotificationManager::Get().AddNotification(Info);
	}

	/** Adds the entry to the Trelvik section of an editor's toolbar and logs that it did (or why not). */
	static void RegisterEditorButton(const TCHAR* MenuName, const FToolMenuEntry& Entry, const TCHAR* MissingMenuWarning, const TCHAR* RegisteredLine)
	{
		UToolMenu* ToolBar = UToolMenus::Get()->ExtendMenu(MenuName);
		if (!ToolBar)
		{
			UE_LOG(LogTrelvik, Warning, TEXT("%s"), MissingMenuWarning);
			return;
		}
		ToolBar->FindOrAddSection(SectionName).AddEntry(Entry);
		UE_LOG(LogTrelvik, Log, TEXT("%s"), RegisteredLine);
	}

	/** The foreground Blueprint when its class name holds Word (any letter case), else null. */
	static UBlueprint* FindFocusedBlueprintOfKind(const TCHAR* Word)
	{
		UBlueprint* Blueprint = UTrelvikMcpBridge::FindFocusedBlueprint();
		if (!Blueprint || !Blueprint->GetClass()->GetName().Contains(Word, ESearchCase::IgnoreCase))
		{
			return nullptr;
		}
		return Blueprint;
	}
}

// Registrations -------------------------------------------------------------------------------

void FTrelvikConnectorModule::RegisterToolbarMenus()
{
	// Every entry added here belongs to this module, so that shut-down removes them together.
	FToolMenuOwnerScoped OwnerScoped(this);

	UToolMenu* PlayToolBar = UToolMenus::Get()->ExtendMenu(TEXT("LevelEditor.LevelEditorToolBar.PlayToolBar"));
	if (!PlayToolBar)
	{
		return;
	}
	FToolMenuSection& Section = PlayToolBar->FindOrAddSection(TrelvikToolbar::SectionName);
	Section.AddEntry(FToolMenuEntry::InitToolBarButton(
		TEXT("OpenTrelvikPanel"),
		FUIAction(FExecuteAction::CreateLambda([]() { OpenStatusPanelTab(); })),
		LOCTEXT("TrelvikButton", "Trelvik"),
		LOCTEXT("TrelvikButtonTooltip", "Open the Trelvik connection panel"),
		TrelvikToolbar::MakeButtonIcon(),
		EUserInterfaceActionType::Button,
		NAME_None));

	RegisterBlueprintEditorToolbar();
	RegisterMaterialEditorToolbar();
	RegisterWidgetEditorToolbar();
	RegisterControlRigToolbarExtender();
}

void FTrelvikConnectorModule::RegisterBlueprintEditorToolbar()
{
	TrelvikToolbar::RegisterEditorButton(
		TEXT("AssetEditor.BlueprintEditor.ToolBar"),
		FToolMenuEntry::InitToolBarButton(
			TEXT("SendToTrelvik"),
			FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedBlueprintToTrelvik(); })),
			LOCTEXT("SendToTrelvikBtn", "Send to Trelvik"),
			LOCTEXT("SendToTrelvikTip", "Send this Blueprint to Trelvik for visualization"),
			TrelvikToolbar::MakeButtonIcon()),
		TEXT("Could not find Blueprint editor toolbar menu. Button not registered."),
		TEXT("Blueprint editor toolbar button registered."));
}

void FTrelvikConnectorModule::RegisterMaterialEditorToolbar()
{
	TrelvikToolbar::RegisterEditorButton(
		TEXT("AssetEditor.MaterialEditor.ToolBar"),
		FToolMenuEntry::InitComboButton(
			TEXT("SendMaterialToTrelvik"),
			FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedMaterialToTrelvik(false); })),
			FOnGetContent::CreateStatic(&MakeMaterialSendMenu),
			LOCTEXT("SendMatToTKBtn", "Send to Trelvik"),
			LOCTEXT("SendMatToTKTip", "Send this Material to Trelvik. Click the arrow for bundling options."),
			TrelvikToolbar::MakeButtonIcon(),
			false,
			NAME_None),
		TEXT("Could not find Material editor toolbar menu. Button not registered."),
		TEXT("Material editor toolbar combo button registered."));
}

void FTrelvikConnectorModule::RegisterWidgetEditorToolbar()
{
	TrelvikToolbar::RegisterEditorButton(
		TEXT("AssetEditor.WidgetBlueprintEditor.ToolBar"),
		FToolMenuEntry::InitToolBarButton(
			TEXT("SendWidgetToTrelvik"),
			FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedWidgetToTrelvik(); })),
			LOCTEXT("SendWidgetToTKBtn", "Send to Trelvik"),
			LOCTEXT("SendWidgetToTKTip", "Send this Widget Blueprint to Trelvik for visualization and editing"),
			TrelvikToolbar::MakeButtonIcon()),
		TEXT("Could not find Widget Blueprint editor toolbar menu. Button not registered."),
		TEXT("Widget Blueprint editor toolbar button registered."));
}

void FTrelvikConnectorModule::RegisterControlRigToolbarExtender()
{
	FRigVMEditorModule* RigVMEditorModule = static_cast<FRigVMEditorModule*>(FModuleManager::Get().LoadModule(TEXT("RigVMEditor")));
	const TSharedPtr<FExtensibilityManager> Manager = RigVMEditorModule ? RigVMEditorModule->GetToolBarExtensibilityManager() : nullptr;
	if (!Manager.IsValid())
	{
		UE_LOG(LogTrelvik, Warning, TEXT("RigVMEditor module unavailable. Control Rig button not registered."));
		return;
	}

	// The extender stays with the RigVM editor module: nothing here keeps or removes it.
	TSharedPtr<FExtender> Extender = MakeShared<FExtender>();
	Extender->AddToolBarExtension(
		TEXT("Asset"),
		EExtensionHook::After,
		nullptr,
		FToolBarExtensionDelegate::CreateLambda([](FToolBarBuilder& ToolbarBuilder) { FillControlRigToolbar(ToolbarBuilder); }));
	Manager->AddExtender(Extender);
	UE_LOG(LogTrelvik, Log, TEXT("Control Rig editor toolbar extender registered."));
}

void FillControlRigToolbar(FToolBarBuilder& ToolbarBuilder)
{
	ToolbarBuilder.BeginSection(TrelvikToolbar::SectionName, true);
	ToolbarBuilder.AddComboButton(
		FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedControlRigToTrelvik(false); })),
		FOnGetContent::CreateStatic(&MakeControlRigSendMenu),
		LOCTEXT("SendRigToTKBtn", "Send to Trelvik"),
		LOCTEXT("SendRigToTKTip", "Send this Control Rig to Trelvik. Click the arrow for the with-mesh option."),
		TrelvikToolbar::MakeButtonIcon());
	ToolbarBuilder.EndSection();
}

// Combo menus ---------------------------------------------------------------------------------

TSharedRef<SWidget> MakeMaterialSendMenu()
{
	FMenuBuilder MenuBuilder(true, nullptr, TSharedPtr<FExtender>(), false, &FAppStyle::Get());
	MenuBuilder.AddMenuEntry(
		LOCTEXT("SendPlainLabel", "Send to Trelvik"),
		LOCTEXT("SendPlainTip", "Send the material structure (no texture data). Fast and lightweight \u2014 best when the receiving project already has the same texture paths."),
		FSlateIcon(),
		FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedMaterialToTrelvik(false); })));
	MenuBuilder.AddMenuEntry(
		LOCTEXT("SendWithAssetsLabel", "Send to Trelvik with Assets"),
		LOCTEXT("SendWithAssetsTip", "Send the material plus all referenced textures and their settings (sRGB, compression, etc.). Best for sharing materials across projects."),
		FSlateIcon(),
		FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedMaterialToTrelvik(true); })));
	return MenuBuilder.MakeWidget();
}

TSharedRef<SWidget> MakeControlRigSendMenu()
{
	FMenuBuilder MenuBuilder(true, nullptr, TSharedPtr<FExtender>(), false, &FAppStyle::Get());
	MenuBuilder.AddMenuEntry(
		LOCTEXT("SendRigPlainLabel", "Send to Trelvik"),
		LOCTEXT("SendRigPlainTip", "Send the rig (graphs, controls, hierarchy). The mesh loads lazily when the Trelvik viewport asks for it."),
		FSlateIcon(),
		FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedControlRigToTrelvik(false); })));
	MenuBuilder.AddMenuEntry(
		LOCTEXT("SendRigMeshLabel", "Send with Mesh"),
		LOCTEXT("SendRigMeshTip", "Also stream the preview mesh geometry so Trelvik's 3D view shows the character immediately."),
		FSlateIcon(),
		FUIAction(FExecuteAction::CreateLambda([]() { SendFocusedControlRigToTrelvik(true); })));
	return MenuBuilder.MakeWidget();
}

// Actions -------------------------------------------------------------------------------------

void OpenStatusPanelTab()
{
	FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TrelvikConnector::StatusTabId));
}

void SendFocusedBlueprintToTrelvik()
{
	UBlueprint* Blueprint = UTrelvikMcpBridge::FindFocusedBlueprint();
	if (!Blueprint)
	{
		UE_LOG(LogTrelvik, Warning, TEXT("No focused Blueprint editor found."));
		return;
	}

	TSharedPtr<FJsonObject> Document = GatherBlueprintData(Blueprint);
	EnrichComponentProperties(Document, Blueprint->GetPathName());
	SetPendingBlueprint(Document);

	TrelvikToolbar::ShowSentNotification(FText::Format(LOCTEXT("SentToTrelvik", "Sent '{0}'"), FText::FromString(Blueprint->GetName())), false);
	UE_LOG(LogTrelvik, Log, TEXT("Blueprint '%s' queued for pickup."), *Blueprint->GetName());
}

void SendFocusedWidgetToTrelvik()
{
	UBlueprint* Blueprint = TrelvikToolbar::FindFocusedBlueprintOfKind(TEXT("WidgetBlueprint"));
	if (!Blueprint)
	{
		UE_LOG(LogTrelvik, Warning, TEXT("No focused Widget Blueprint editor found."));
		return;
	}

	TSharedPtr<FJsonObject> Reference = MakeShared<FJsonObject>();
	Reference->SetStringField(TEXT("name"), Blueprint->GetName());
	Reference->SetStringField(TEXT("blueprintPath"), Blueprint->GetPathName());
	SetPendingWidget(Reference);

	TrelvikToolbar::ShowSentNotification(FText::Format(LOCTEXT("SentWidgetToTrelvik", "Sent '{0}'"), FText::FromString(Blueprint->GetName())), false);
	UE_LOG(LogTrelvik, Log, TEXT("Widget '%s' queued for pickup."), *Blueprint->GetName());
}

void SendFocusedControlRigToTrelvik(bool bIncludeMesh)
{
	UBlueprint* Blueprint = TrelvikToolbar::FindFocusedBlueprintOfKind(TEXT("ControlRigBlueprint"));
	if (!Blueprint)
	{
		UE_LOG(LogTrelvik, Warning, TEXT("No focused Control Rig editor found."));
		return;
	}

	TSharedPtr<FJsonObject> Reference = MakeShared<FJsonObject>();
	Reference->SetStringField(TEXT("name"), Blueprint->GetName());
	Reference->SetStringField(TEXT("rigPath"), Blueprint->GetPathName());
	Reference->SetBoolField(TEXT("includeMesh"), bIncludeMesh);
	SetPendingControlRig(Reference);

	const FText MeshSuffix = bIncludeMesh ? FText::FromString(TEXT(" (with mesh)")) : FText::GetEmpty();
	TrelvikToolbar::ShowSentNotification(FText::Format(LOCTEXT("SentRigToTrelvik", "Sent '{0}'{1}"), FText::FromString(Blueprint->GetName()), MeshSuffix), true);
}

void SendFocusedMaterialToTrelvik(bool bWithAssets)
{
	const FString Result = UTrelvikMcpBridge::SendMaterialToTrelvik(FString(), bWithAssets);
	if (Result.Contains(TEXT("\"success\": false"), ESearchCase::IgnoreCase) || Result.Contains(TEXT("\"success\":false"), ESearchCase::IgnoreCase))
	{
		UE_LOG(LogTrelvik, Error, TEXT("%s"), *Result);
	}
}

#undef LOCTEXT_NAMESPACE
