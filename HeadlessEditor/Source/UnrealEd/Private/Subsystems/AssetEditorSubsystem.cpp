// UAssetEditorSubsystem and the headless asset editor: a major tab per edited asset.
#include "Subsystems/AssetEditorSubsystem.h"

#include "Framework/Docking/TabManager.h"
#include "HAL/PlatformTime.h"
#include "UObject/Package.h"
#include "UObject/WeakObjectPtr.h"
#include "Widgets/Docking/SDockTab.h"

DEFINE_LOG_CATEGORY_STATIC(LogAssetEditorSubsystem, Log, All);

namespace UE::AssetEditor::Headless
{
	/** An asset's editor: its major tab in the global tab manager and a tab manager of its own. */
	class FAssetEditor : public IAssetEditorInstance, public TSharedFromThis<FAssetEditor>
	{
	public:
		FAssetEditor(UAssetEditorSubsystem* InOwner, UObject* InAsset)
			: Owner(InOwner)
			, Asset(InAsset)
			, TabManager(MakeShared<FTabManager>())
		{
		}

		void Open()
		{
			TWeakPtr<FAssetEditor> WeakThis = AsShared();
			MajorTab = SNew(SDockTab)
				.TabRole(ETabRole::MajorTab)
				.Label(FText::FromString(Asset.IsValid() ? Asset->GetName() : FString()))
				.OnTabClosed_Lambda([WeakThis](TSharedRef<SDockTab>)
				{
					if (const TSharedPtr<FAssetEditor> Editor = WeakThis.Pin())
					{
						Editor->OnMajorTabClosed();
					}
				});
			TabManager->SetOwnerTab(MajorTab.ToSharedRef());
			FGlobalTabmanager::Get()->InsertNewDocumentTab(TEXT("StandaloneToolkit"), FTabManager::ESearchPreference::RequireClosedTab, MajorTab.ToSharedRef());
			ActivationTime = FPlatformTime::Seconds();
		}

		/** The editor's toolkit name, as the editor's own asset editors name themselves (their toolbar
		 *  is the tool menu "AssetEditor.<Name>.ToolBar"): by the nearest class of the asset that has one. */
		virtual FName GetEditorName() const override
		{
			static const TPair<const TCHAR*, const TCHAR*> EditorsByClass[] = {
				{TEXT("ControlRigBlueprint"), TEXT("ControlRigEditor")},
				{TEXT("WidgetBlueprint"), TEXT("WidgetBlueprintEditor")},
				{TEXT("Blueprint"), TEXT("BlueprintEditor")},
				{TEXT("MaterialInstanceConstant"), TEXT("MaterialInstanceEditor")},
				{TEXT("Material"), TEXT("MaterialEditor")},
				{TEXT("MaterialFunction"), TEXT("MaterialEditor")},
			};
			for (const UClass* Class = Asset.IsValid() ? Asset->GetClass() : nullptr; Class; Class = Class->GetSuperClass())
			{
				for (const TPair<const TCHAR*, const TCHAR*>& Entry : EditorsByClass)
				{
					if (Class->GetName() == Entry.Key)
					{
						return Entry.Value;
					}
				}
			}
			return TEXT("HeadlessAssetEditor");
		}

		virtual void FocusWindow(UObject* ObjectToFocusOn) override
		{
			if (MajorTab.IsValid())
			{
				MajorTab->ActivateInParent(ETabActivationCause::SetDirectly);
				ActivationTime = FPlatformTime::Seconds();
			}
		}

		virtual bool CloseWindow(EAssetEditorCloseReason InCloseReason) override
		{
			bClosing = true;
			if (const TSharedPtr<SDockTab> Tab = MajorTab)
			{
				MajorTab.Reset();
				FGlobalTabmanager::Get()->CloseTab(Tab.ToSharedRef());
			}
			return true;
		}

		virtual bool IsPrimaryEditor() const override { return true; }
		virtual void InvokeTab(const FTabId& TabId) override { TabManager->TryInvokeTab(TabId); }
		virtual TSharedPtr<FTabManager> GetAssociatedTabManager() override { return TabManager; }
		virtual double GetLastActivationTime() override { return ActivationTime; }
		virtual void RemoveEditingAsset(UObject* InAsset) override {}

		UObject* GetAsset() const { return Asset.Get(); }

	private:
		void OnMajorTabClosed()
		{
			MajorTab.Reset();
			if (!bClosing)
			{
				// The user closed the tab: the editor goes with it.
				if (UAssetEditorSubsystem* Subsystem = Owner.Get())
				{
					Subsystem->NotifyEditorClosed(this);
				}
			}
		}

		TWeakObjectPtr<UAssetEditorSubsystem> Owner;
		TWeakObjectPtr<UObject> Asset;
		TSharedRef<FTabManager> TabManager;
		TSharedPtr<SDockTab> MajorTab;
		double ActivationTime = 0.0;
		bool bClosing = false;
	};
}

void UAssetEditorSubsystem::Deinitialize()
{
	CloseAllAssetEditors();
}

bool UAssetEditorSubsystem::OpenEditorForAsset(UObject* Asset)
{
	if (!Asset || !Asset->IsAsset())
	{
		UE_LOG(LogAssetEditorSubsystem, Warning, TEXT("Cannot open an asset editor for %s: it is not an asset."), Asset ? *Asset->GetPathName() : TEXT("None"));
		return false;
	}
	if (IAssetEditorInstance* Existing = FindEditorForAsset(Asset, /*bFocusIfOpen*/ true))
	{
		return true;
	}
	const TSharedRef<UE::AssetEditor::Headless::FAssetEditor> Editor = MakeShared<UE::AssetEditor::Headless::FAssetEditor>(this, Asset);
	EditedAssets.Add(Asset);
	Editors.Add(Editor);
	Editor->Open();
	UE_LOG(LogAssetEditorSubsystem, Log, TEXT("Opened the asset editor of %s."), *Asset->GetPathName());
	return true;
}

TArray<UObject*> UAssetEditorSubsystem::GetAllEditedAssets()
{
	TArray<UObject*> Assets;
	for (UObject* Asset : EditedAssets)
	{
		if (IsValid(Asset))
		{
			Assets.AddUnique(Asset);
		}
	}
	return Assets;
}

IAssetEditorInstance* UAssetEditorSubsystem::FindEditorForAsset(UObject* Asset, bool bFocusIfOpen)
{
	if (!Asset)
	{
		return nullptr;
	}
	for (int32 Index = 0; Index < EditedAssets.Num(); ++Index)
	{
		if (EditedAssets[Index] == Asset)
		{
			IAssetEditorInstance* Editor = Editors[Index].Get();
			if (bFocusIfOpen)
			{
				Editor->FocusWindow(Asset);
			}
			return Editor;
		}
	}
	return nullptr;
}

TArray<IAssetEditorInstance*> UAssetEditorSubsystem::FindEditorsForAsset(UObject* Asset)
{
	TArray<IAssetEditorInstance*> Found;
	for (int32 Index = 0; Index < EditedAssets.Num(); ++Index)
	{
		if (Asset && EditedAssets[Index] == Asset)
		{
			Found.Add(Editors[Index].Get());
		}
	}
	return Found;
}

int32 UAssetEditorSubsystem::CloseAllEditorsForAsset(UObject* Asset)
{
	TArray<TSharedPtr<IAssetEditorInstance>> Closing;
	for (int32 Index = EditedAssets.Num() - 1; Index >= 0; --Index)
	{
		if (Asset && EditedAssets[Index] == Asset)
		{
			Closing.Add(Editors[Index]);
			EditedAssets.RemoveAt(Index);
			Editors.RemoveAt(Index);
		}
	}
	for (const TSharedPtr<IAssetEditorInstance>& Editor : Closing)
	{
		Editor->CloseWindow(EAssetEditorCloseReason::CloseAllEditorsForAsset);
	}
	return Closing.Num();
}

bool UAssetEditorSubsystem::CloseAllAssetEditors()
{
	TArray<TSharedPtr<IAssetEditorInstance>> Closing = MoveTemp(Editors);
	Editors.Reset();
	EditedAssets.Reset();
	for (const TSharedPtr<IAssetEditorInstance>& Editor : Closing)
	{
		Editor->CloseWindow(EAssetEditorCloseReason::CloseAllAssetEditors);
	}
	return true;
}

void UAssetEditorSubsystem::NotifyEditorClosed(IAssetEditorInstance* Editor)
{
	for (int32 Index = 0; Index < Editors.Num(); ++Index)
	{
		if (Editors[Index].Get() == Editor)
		{
			// Keep the editor alive until its tab's callback has returned.
			const TSharedPtr<IAssetEditorInstance> Keep = Editors[Index];
			EditedAssets.RemoveAt(Index);
			Editors.RemoveAt(Index);
			return;
		}
	}
}
