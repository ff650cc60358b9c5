#include "RigVMEditorModule.h"

#include "Headless/HeadlessToolMenus.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"

namespace
{
	/** The toolbar of the Control Rig editor (a RigVM editor) as a tool menu. */
	const FName ControlRigEditorToolBarName(TEXT("AssetEditor.ControlRigEditor.ToolBar"));

	/** Managers left behind by a shut-down: their extenders hold delegates of modules that may be
	 *  unloaded by then, so they are kept rather than destroyed. */
	TArray<TSharedPtr<FExtensibilityManager>>& RetiredManagers()
	{
		static TArray<TSharedPtr<FExtensibilityManager>>* Value = new TArray<TSharedPtr<FExtensibilityManager>>();
		return *Value;
	}
}

void FRigVMEditorModule::StartupModule()
{
	MenuExtensibilityManager = MakeShared<FExtensibilityManager>();
	ToolBarExtensibilityManager = MakeShared<FExtensibilityManager>();

	// The editor's toolbar: an "Asset" section (the hook extenders name), built with the manager's
	// extenders each time the toolbar is shown.
	TWeakPtr<FExtensibilityManager> WeakManager = ToolBarExtensibilityManager;
	UToolMenus::RegisterStartupCallback(FSimpleMulticastDelegate::FDelegate::CreateLambda([]()
	{
		if (UToolMenus* Menus = UToolMenus::Get())
		{
			FToolMenuOwnerScoped OwnerScope(FToolMenuOwner(TEXT("RigVMEditor")));
			UToolMenu* ToolBar = Menus->RegisterMenu(ControlRigEditorToolBarName, NAME_None, EMultiBoxType::ToolBar, false);
			ToolBar->FindOrAddSection(TEXT("Asset"));
		}
	}));
	HeadlessToolMenus::SetToolBarExtenderSource(ControlRigEditorToolBarName, [WeakManager]() -> TSharedPtr<FExtender>
	{
		const TSharedPtr<FExtensibilityManager> Manager = WeakManager.Pin();
		return Manager.IsValid() ? Manager->GetAllExtenders() : TSharedPtr<FExtender>();
	});
}

void FRigVMEditorModule::ShutdownModule()
{
	HeadlessToolMenus::SetToolBarExtenderSource(ControlRigEditorToolBarName, nullptr);
	RetiredManagers().Add(MenuExtensibilityManager);
	RetiredManagers().Add(ToolBarExtensibilityManager);
	MenuExtensibilityManager.Reset();
	ToolBarExtensibilityManager.Reset();
}

IMPLEMENT_MODULE(FRigVMEditorModule, RigVMEditor);
