#include "TrelvikMcpBridge.h"

#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"
#include "TrelvikPendingStore.h"
#include "Endpoints/BlueprintEndpoints.h"
#include "Endpoints/MaterialEndpoints.h"
#include "Endpoints/TextureEndpoints.h"
#include "Endpoints/TrelvikEndpoints.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Editor.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphUtilities.h"
#include "Editor/EditorEngine.h"
#include "Engine/Blueprint.h"
#include "Framework/Docking/TabManager.h"
#include "Framework/Notifications/NotificationManager.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/CompilerResultsLog.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "Materials/Material.h"
#include "Materials/MaterialInterface.h"
#include "Misc/PackageName.h"
#include "Modules/ModuleManager.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/SoftObjectPath.h"
#include "Widgets/Docking/SDockTab.h"
#include "Widgets/Notifications/SNotificationList.h"

#define LOCTEXT_NAMESPACE "TrelvikConnector"

namespace TrelvikMcpBridge
{
	static const TCHAR* PickupNote = TEXT("Queued for one-shot pickup. The Trelvik app polls the connector and will import it within a few seconds if it is running and connected.");

	/** At most this many compiler messages are listed; the total follows when there were more. */
	static constexpr int32 MaxCompilerMessages = 50;

	/** The path as given, else (a package path without ".") the object path /Game/Foo.Foo. */
	template <typename TAsset>
	static TAsset* LoadByPath(const FString& Path)
	{
		if (UObject* Loaded = StaticLoadObject(TAsset::StaticClass(), nullptr, *Path))
		{
			return Cast<TAsset>(Loaded);
		}
		if (Path.Contains(TEXT(".")))
		{
			return nullptr;
		}
		const FString ObjectPath = Path + TEXT(".") + FPackageName::GetLongPackageAssetName(Path);
		return Cast<TAsset>(StaticLoadObject(TAsset::StaticClass(), nullptr, *ObjectPath));
	}

	/** The first edited asset of the class whose editor's tab is in the foreground. */
	template <typename TAsset>
	static TAsset* FindFocusedAsset()
	{
		if (!GEditor)
		{
			return nullptr;
		}
		UAssetEditorSubsystem* AssetEditors = GEditor->GetEditorSubsystem<UAssetEditorSubsystem>();
		if (!AssetEditors)
		{
			return nullptr;
		}
		for (UObject* Asset : AssetEditors->GetAllEditedAssets())
		{
			TAsset* Typed = Cast<TAsset>(Asset);
			if (!Typed)
			{
				continue;
			}
			IAssetEditorInstance* Editor = AssetEditors->FindEditorForAsset(Asset, /*bFocusIfOpen*/ false);
			if (!Editor)
			{
				continue;
			}
			const TSharedPtr<FTabManager> TabManager = Editor->GetAssociatedTabManager();
			if (!TabManager.IsValid())
			{
				continue;
			}
			const TSharedPtr<SDockTab> OwnerTab = TabManager->GetOwnerTab();
			if (OwnerTab.IsValid() && OwnerTab->IsForeground())
			{
				return Typed;
			}
		}
		return nullptr;
	}

	static void ShowSentNotification(const FText& Text)
	{
		FNotificationInfo Info(Text);
		Info.ExpireDuration = 3.0f;
		Info.bUseLargeFont = false;
		FSlateNotificationManager::Get().AddNotification(Info);
	}

	/**
	 * The node text of every node of the material's graph (made first when the material has none
	 * yet, rebuilt in any case); empty when the graph has no node.
	 */
	static FString ExportMaterialGraphText(UMaterial* Material)
	{
		if (!Material->MaterialGraph)
		{
			UMaterialGraph* NewGraph = Cast<UMaterialGraph>(FBlueprintEditorUtils::CreateNewGraph(Material, NAME_None, UMaterialGraph::StaticClass(), UMaterialGraphSchema::StaticClass()));
			if (!NewGraph)
			{
				return FString();
			}
			Material->MaterialGraph = NewGraph;
			NewGraph->Material = Material;
		}
		UMaterialGraph* Graph = Cast<UMaterialGraph>(Material->MaterialGraph);
		if (!Graph)
		{
			return FString();
		}
		Graph->RebuildGraph();
		if (Graph->Nodes.Num() == 0)
		{
			return FString();
		}

		TSet<UObject*> NodesToExport;
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			if (Node)
			{
				NodesToExport.Add(Node);
				Node->PrepareForCopying();
			}
		}
		FString Text;
		FEdGraphUtilities::ExportNodesToText(NodesToExport, Text);
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			if (UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node))
			{
				MaterialNode->PostCopyNode();
			}
		}
		return Text;
	}

	static FString StatusWord(EBlueprintStatus Status)
	{
		switch (Status)
		{
		case BS_Dirty: return TEXT("Dirty");
		case BS_Error: return TEXT("Error");
		case BS_UpToDate: return TEXT("UpToDate");
		case BS_BeingCreated: return TEXT("BeingCreated");
		case BS_UpToDateWithWarnings: return TEXT("UpToDateWithWarnings");
		default: return TEXT("Unknown");
		}
	}

	static FString SeverityWord(EMessageSeverity::Type Severity)
	{
		switch (Severity)
		{
		case EMessageSeverity::Error: return TEXT("error");
		case EMessageSeverity::PerformanceWarning:
		case EMessageSeverity::Warning: return TEXT("warning");
		default: return TEXT("info");
		}
	}
}

FString UTrelvikMcpBridge::SendBlueprintToTrelvik(const FString& BlueprintPath)
{
	UBlueprint* Blueprint = nullptr;
	if (BlueprintPath.IsEmpty())
	{
		Blueprint = FindFocusedBlueprint();
		if (!Blueprint)
		{
			return SerializeJson(MakeActionFailure(TEXT("No Blueprint editor tab is in the foreground. Pass an explicit blueprint_path (e.g. /Game/Blueprints/BP_MyActor) or focus a Blueprint editor.")));
		}
	}
	else
	{
		Blueprint = TrelvikMcpBridge::LoadByPath<UBlueprint>(BlueprintPath);
		if (!Blueprint)
		{
			return SerializeJson(MakeActionFailure(FString::Printf(TEXT("Blueprint not found at '%s'"), *BlueprintPath)));
		}
	}

	TSharedPtr<FJsonObject> Document = GatherBlueprintData(Blueprint);
	EnrichComponentProperties(Document, Blueprint->GetPathName());
	SetPendingBlueprint(Document);

	TrelvikMcpBridge::ShowSentNotification(FText::Format(LOCTEXT("SentToTrelvikMcp", "Sent '{0}' (via MCP)"), FText::FromString(Blueprint->GetName())));
	UE_LOG(LogTrelvik, Log, TEXT("MCP: Blueprint '%s' queued for pickup."), *Blueprint->GetName());

	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	Result->SetBoolField(TEXT("success"), true);
	Result->SetStringField(TEXT("blueprintName"), Blueprint->GetName());
	Result->SetStringField(TEXT("blueprintPath"), Blueprint->GetPathName());
	Result->SetStringField(TEXT("note"), TrelvikMcpBridge::PickupNote);
	return SerializeJson(Result);
}

FString UTrelvikMcpBridge::SendMaterialToTrelvik(const FString& MaterialPath, bool bBundleTextures)
{
	UMaterialInterface* Material = nullptr;
	if (MaterialPath.IsEmpty())
	{
		Material = FindFocusedMaterial();
		if (!Material)
		{
			return SerializeJson(MakeActionFailure(TEXT("No Material editor tab is in the foreground. Pass an explicit material_path (e.g. /Game/Materials/M_MyMaterial) or focus a Material editor.")));
		}
	}
	else
	{
		Material = TrelvikMcpBridge::LoadByPath<UMaterialInterface>(MaterialPath);
		if (!Material)
		{
			return SerializeJson(MakeActionFailure(FString::Printf(TEXT("Material not found at '%s'"), *MaterialPath)));
		}
	}

	TSharedPtr<FJsonObject> Document = SerializeMaterial(Material);
	AddNodeTexturesMap(Material, Document);
	AddNodeCustomCodeMap(Material, Document);
	if (bBundleTextures)
	{
		BundleMaterialTextures(Material, Document);
	}
	if (UMaterial* BaseMaterial = Cast<UMaterial>(Material))
	{
		const FString ClipboardText = TrelvikMcpBridge::ExportMaterialGraphText(BaseMaterial);
		if (!ClipboardText.IsEmpty())
		{
			Document->SetStringField(TEXT("clipboardText"), ClipboardText);
		}
	}
	SetPendingMaterial(Document);

	const FText MaterialName = FText::FromString(Material->GetName());
	TrelvikMcpBridge::ShowSentNotification(bBundleTextures
		? FText::Format(LOCTEXT("SentMaterialWithAssetsToTK", "Sent '{0}' with bundled textures"), MaterialName)
		: FText::Format(LOCTEXT("SentMaterialToTK", "Sent '{0}'"), MaterialName));
	UE_LOG(LogTrelvik, Log, TEXT("Material '%s' queued for pickup."), *Material->GetName());

	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	Result->SetBoolField(TEXT("success"), true);
	Result->SetStringField(TEXT("materialName"), Material->GetName());
	Result->SetStringField(TEXT("materialPath"), Material->GetPathName());
	Result->SetBoolField(TEXT("bundledTextures"), bBundleTextures);
	Result->SetStringField(TEXT("note"), TrelvikMcpBridge::PickupNote);
	return SerializeJson(Result);
}

FString UTrelvikMcpBridge::CompileBlueprintAndReport(const FString& BlueprintPath)
{
	if (BlueprintPath.IsEmpty())
	{
		return SerializeJson(MakeActionFailure(TEXT("blueprint_path is required")));
	}
	UBlueprint* Blueprint = TrelvikMcpBridge::LoadByPath<UBlueprint>(BlueprintPath);
	if (!Blueprint)
	{
		return SerializeJson(MakeActionFailure(FString::Printf(TEXT("Blueprint not found at '%s'"), *BlueprintPath)));
	}

	FCompilerResultsLog Results(true);
	FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::None, &Results);

	TArray<TSharedPtr<FJsonValue>> Messages;
	for (const TSharedRef<FTokenizedMessage>& Message : Results.Messages)
	{
		if (Messages.Num() >= TrelvikMcpBridge::MaxCompilerMessages)
		{
			break;
		}
		TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
		Entry->SetStringField(TEXT("severity"), TrelvikMcpBridge::SeverityWord(Message->GetSeverity()));
		Entry->SetStringField(TEXT("text"), Message->ToText().ToString());
		Messages.Add(MakeShared<FJsonValueObject>(Entry));
	}

	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	Result->SetBoolField(TEXT("success"), Results.NumErrors == 0);
	Result->SetStringField(TEXT("blueprintName"), Blueprint->GetName());
	Result->SetStringField(TEXT("status"), TrelvikMcpBridge::StatusWord(Blueprint->Status));
	Result->SetNumberField(TEXT("numErrors"), Results.NumErrors);
	Result->SetNumberField(TEXT("numWarnings"), Results.NumWarnings);
	Result->SetArrayField(TEXT("messages"), Messages);
	if (Results.Messages.Num() > TrelvikMcpBridge::MaxCompilerMessages)
	{
		Result->SetNumberField(TEXT("messagesTruncatedFrom"), Results.Messages.Num());
	}

	UE_LOG(LogTrelvik, Log, TEXT("MCP: compiled '%s' - %d error(s), %d warning(s)."), *Blueprint->GetName(), Results.NumErrors, Results.NumWarnings);
	return SerializeJson(Result);
}

FString UTrelvikMcpBridge::CheckAssetsExist(const TArray<FString>& AssetPaths)
{
	IAssetRegistry& AssetRegistry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();

	bool bAllExist = true;
	TArray<TSharedPtr<FJsonValue>> Results;
	for (const FString& Path : AssetPaths)
	{
		FString LookupPath = Path;
		if (!LookupPath.IsEmpty() && !LookupPath.Contains(TEXT(".")))
		{
			LookupPath = LookupPath + TEXT(".") + FPackageName::GetLongPackageAssetName(LookupPath);
		}

		bool bExists = false;
		if (!LookupPath.IsEmpty() && LookupPath.StartsWith(TEXT("/")))
		{
			bExists = AssetRegistry.GetAssetByObjectPath(FSoftObjectPath(LookupPath)).IsValid();
		}
		bAllExist = bAllExist && bExists;

		TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
		Entry->SetStringField(TEXT("path"), Path);
		Entry->SetBoolField(TEXT("exists"), bExists);
		Results.Add(MakeShared<FJsonValueObject>(Entry));
	}

	TSharedPtr<FJsonObject> Result = MakeShared<FJsonObject>();
	Result->SetBoolField(TEXT("allExist"), bAllExist);
	Result->SetNumberField(TEXT("checked"), AssetPaths.Num());
	Result->SetArrayField(TEXT("results"), Results);
	return SerializeJson(Result);
}

FString UTrelvikMcpBridge::GetStatusJson()
{
	return SerializeJson(BuildStatusJson());
}

UBlueprint* UTrelvikMcpBridge::FindFocusedBlueprint()
{
	return TrelvikMcpBridge::FindFocusedAsset<UBlueprint>();
}

UMaterialInterface* UTrelvikMcpBridge::FindFocusedMaterial()
{
	return TrelvikMcpBridge::FindFocusedAsset<UMaterialInterface>();
}

FString UTrelvikMcpBridge::SerializeJson(const TSharedPtr<FJsonObject>& Object)
{
	return JsonObjectToPrettyString(Object);
}

#undef LOCTEXT_NAMESPACE
