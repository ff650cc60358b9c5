#include "SubobjectDataSubsystem.h"
#include "SubobjectDataBlueprintFunctionLibrary.h"

#include "Components/ActorComponent.h"
#include "Components/AudioComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/Blueprint.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/StaticMesh.h"
#include "Headless/EngineSubsystems.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Modules/ModuleManager.h"
#include "Sound/SoundBase.h"
#include "Headless/ClassRegistration.h"

#define LOCTEXT_NAMESPACE "SubobjectDataInterface"

IMPLEMENT_MODULE(FDefaultModuleImpl, SubobjectDataInterface)

const FSubobjectDataHandle FSubobjectDataHandle::InvalidHandle;

namespace SubobjectData
{
	static USimpleConstructionScript* GetSCS(const FSubobjectDataHandle& Handle)
	{
		UBlueprint* Blueprint = Handle.Blueprint.Get();
		return Blueprint ? Blueprint->SimpleConstructionScript.Get() : nullptr;
	}

	static FSubobjectDataHandle MakeHandle(UBlueprint* Blueprint, USCS_Node* Node)
	{
		FSubobjectDataHandle Handle;
		Handle.Blueprint = Blueprint;
		Handle.Node = Node;
		Handle.bIsActor = Node == nullptr;
		return Handle;
	}

	static bool IsSceneNode(const USCS_Node* Node)
	{
		return Node && Node->ComponentClass && Node->ComponentClass->IsChildOf(USceneComponent::StaticClass());
	}

	/** The node at the top of the scene hierarchy: the first root node that holds a scene component. */
	static USCS_Node* FindSceneRootNode(USimpleConstructionScript* SCS)
	{
		if (SCS == nullptr)
		{
			return nullptr;
		}
		for (USCS_Node* Node : SCS->GetRootNodes())
		{
			if (IsSceneNode(Node))
			{
				return Node;
			}
		}
		return nullptr;
	}

	/** Takes a node out of the tree without touching its own children (they move with it). */
	static void DetachNode(USimpleConstructionScript* SCS, USCS_Node* Node)
	{
		if (USCS_Node* Parent = SCS->FindParentNode(Node))
		{
			Parent->RemoveChildNode(Node, false);
			return;
		}
		// A root node: RemoveNode would hand its children to the top level, so they are kept aside.
		const TArray<USCS_Node*> Children = Node->ChildNodes;
		Node->ChildNodes.Reset();
		const bool bWasDefaultRoot = SCS->GetDefaultSceneRootNode() == Node;
		SCS->RemoveNode(Node, false);
		Node->ChildNodes = Children;
		if (bWasDefaultRoot)
		{
			SCS->SetDefaultSceneRootNode(Node);
		}
	}

	/** After a change of the hierarchy: the default scene root comes or goes, the Blueprint needs compiling. */
	static void MarkModified(UBlueprint* Blueprint, bool bMarkBlueprint = true)
	{
		if (Blueprint && Blueprint->SimpleConstructionScript)
		{
			Blueprint->SimpleConstructionScript->ValidateSceneRootNodes();
		}
		if (Blueprint && bMarkBlueprint)
		{
			FBlueprintEditorUtils::MarkBlueprintAsStructurallyModified(Blueprint);
		}
	}

	static void AssignAsset(UActorComponent* Component, UObject* Asset)
	{
		if (Component == nullptr || Asset == nullptr)
		{
			return;
		}
		if (UStaticMeshComponent* StaticMeshComponent = Cast<UStaticMeshComponent>(Component))
		{
			if (UStaticMesh* Mesh = Cast<UStaticMesh>(Asset))
			{
				StaticMeshComponent->SetStaticMesh(Mesh);
			}
		}
		else if (USkeletalMeshComponent* SkeletalMeshComponent = Cast<USkeletalMeshComponent>(Component))
		{
			if (USkeletalMesh* Mesh = Cast<USkeletalMesh>(Asset))
			{
				SkeletalMeshComponent->SetSkeletalMeshAsset(Mesh);
			}
		}
		else if (UAudioComponent* AudioComponent = Cast<UAudioComponent>(Component))
		{
			if (USoundBase* Sound = Cast<USoundBase>(Asset))
			{
				AudioComponent->SetSound(Sound);
			}
		}
	}
}

// -------------------------------------------------------------------------------------------------
// FSubobjectData
// -------------------------------------------------------------------------------------------------
UObject* FSubobjectData::GetObject() const
{
	if (!Handle.IsValid())
	{
		return nullptr;
	}
	if (Handle.bIsActor)
	{
		UBlueprint* Blueprint = Handle.Blueprint.Get();
		UClass* Generated = Blueprint->GeneratedClass.Get();
		return Generated ? Generated->GetDefaultObject() : nullptr;
	}
	return GetComponentTemplate();
}

UActorComponent* FSubobjectData::GetComponentTemplate() const
{
	const USCS_Node* Node = Handle.Node.Get();
	return Node ? Node->ComponentTemplate.Get() : nullptr;
}

FName FSubobjectData::GetVariableName() const
{
	const USCS_Node* Node = Handle.Node.Get();
	return Node ? Node->GetVariableName() : NAME_None;
}

bool FSubobjectData::IsSceneComponent() const
{
	return SubobjectData::IsSceneNode(Handle.Node.Get());
}

bool FSubobjectData::IsRootComponent() const
{
	USCS_Node* Node = Handle.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(Handle);
	return Node && SCS && SubobjectData::IsSceneNode(Node) && SCS->FindParentNode(Node) == nullptr;
}

bool FSubobjectData::IsDefaultSceneRoot() const
{
	USCS_Node* Node = Handle.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(Handle);
	return Node && SCS && SCS->GetDefaultSceneRootNode() == Node;
}

// -------------------------------------------------------------------------------------------------
// USubobjectDataSubsystem
// -------------------------------------------------------------------------------------------------
USubobjectDataSubsystem* USubobjectDataSubsystem::Get()
{
	return UE::Headless::GetEngineSubsystem<USubobjectDataSubsystem>();
}

void USubobjectDataSubsystem::GatherSubobjectData(UObject* Context, TArray<FSubobjectDataHandle>& OutArray)
{
	OutArray.Reset();
	UBlueprint* Blueprint = Cast<UBlueprint>(Context);
	if (Blueprint == nullptr)
	{
		return;
	}
	OutArray.Add(SubobjectData::MakeHandle(Blueprint, nullptr));
	USimpleConstructionScript* SCS = Blueprint->SimpleConstructionScript.Get();
	if (SCS == nullptr)
	{
		return;
	}
	for (USCS_Node* Root : SCS->GetRootNodes())
	{
		if (Root == nullptr)
		{
			continue;
		}
		for (const USCS_Node* Node : Root->GetAllNodes())
		{
			OutArray.Add(SubobjectData::MakeHandle(Blueprint, const_cast<USCS_Node*>(Node)));
		}
	}
}

void USubobjectDataSubsystem::K2_GatherSubobjectDataForBlueprint(UBlueprint* Context, TArray<FSubobjectDataHandle>& OutArray)
{
	GatherSubobjectData(Context, OutArray);
}

bool USubobjectDataSubsystem::K2_FindSubobjectDataFromHandle(const FSubobjectDataHandle& Handle, FSubobjectData& OutData) const
{
	USubobjectDataBlueprintFunctionLibrary::GetData(Handle, OutData);
	return OutData.IsValid();
}

FSubobjectDataHandle USubobjectDataSubsystem::AddNewSubobject(const FAddNewSubobjectParams& Params, FText& FailReason)
{
	FailReason = FText::GetEmpty();
	UBlueprint* Blueprint = Params.BlueprintContext.Get();
	if (Blueprint == nullptr)
	{
		FailReason = LOCTEXT("NoBlueprint", "No Blueprint context was given.");
		return FSubobjectDataHandle::InvalidHandle;
	}
	UClass* NewClass = Params.NewClass.Get();
	if (NewClass == nullptr || !NewClass->IsChildOf(UActorComponent::StaticClass()) || NewClass->HasAnyClassFlags(CLASS_Abstract))
	{
		FailReason = LOCTEXT("BadClass", "The class is not a component class that can be added.");
		return FSubobjectDataHandle::InvalidHandle;
	}
	if (!Params.ParentHandle.IsValid() || Params.ParentHandle.Blueprint.Get() != Blueprint)
	{
		FailReason = LOCTEXT("BadParent", "The parent handle does not belong to the Blueprint.");
		return FSubobjectDataHandle::InvalidHandle;
	}
	USimpleConstructionScript* SCS = Blueprint->SimpleConstructionScript.Get();
	if (SCS == nullptr)
	{
		FailReason = LOCTEXT("NoSCS", "The Blueprint has no construction script (it is not an actor Blueprint).");
		return FSubobjectDataHandle::InvalidHandle;
	}

	USCS_Node* NewNode = SCS->CreateNode(NewClass);
	if (NewNode == nullptr)
	{
		FailReason = LOCTEXT("CreateFailed", "The component could not be made.");
		return FSubobjectDataHandle::InvalidHandle;
	}
	const bool bIsScene = SubobjectData::IsSceneNode(NewNode);
	USCS_Node* ParentNode = Params.ParentHandle.bIsActor ? nullptr : Params.ParentHandle.Node.Get();
	if (ParentNode == nullptr && bIsScene)
	{
		ParentNode = SubobjectData::FindSceneRootNode(SCS);
	}
	if (bIsScene && ParentNode && SubobjectData::IsSceneNode(ParentNode))
	{
		ParentNode->AddChildNode(NewNode, true);
	}
	else
	{
		SCS->AddNode(NewNode);
	}

	SubobjectData::AssignAsset(NewNode->ComponentTemplate.Get(), Params.AssetOverride);
	SubobjectData::MarkModified(Blueprint, !Params.bSkipMarkBlueprintModified);
	return SubobjectData::MakeHandle(Blueprint, NewNode);
}

bool USubobjectDataSubsystem::RenameSubobject(const FSubobjectDataHandle& Handle, const FText& InNewName)
{
	USCS_Node* Node = Handle.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(Handle);
	const FString NewName = InNewName.ToString().TrimStartAndEnd();
	if (Handle.bIsActor || Node == nullptr || SCS == nullptr || NewName.IsEmpty())
	{
		return false;
	}
	for (const TCHAR Char : NewName)
	{
		// The characters a variable name cannot hold.
		if (FCString::Strchr(TEXT(" \"',/.:|&!~@#(){}[]=;^%$`*?<>\n\r\t"), Char) != nullptr)
		{
			return false;
		}
	}
	const FName NewFName(*NewName);
	if (Node->GetVariableName() == NewFName)
	{
		return true;
	}
	if (SCS->IsNameInUse(NewFName))
	{
		return false;
	}
	Node->SetVariableName(NewFName, true);
	SubobjectData::MarkModified(Handle.Blueprint.Get());
	return true;
}

bool USubobjectDataSubsystem::AttachSubobject(const FSubobjectDataHandle& OwnerHandle, const FSubobjectDataHandle& ChildToAddHandle)
{
	USCS_Node* Child = ChildToAddHandle.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(ChildToAddHandle);
	if (Child == nullptr || SCS == nullptr || !OwnerHandle.IsValid() || OwnerHandle.Blueprint != ChildToAddHandle.Blueprint)
	{
		return false;
	}
	USCS_Node* Owner = OwnerHandle.bIsActor ? SubobjectData::FindSceneRootNode(SCS) : OwnerHandle.Node.Get();
	if (Owner == nullptr || Owner == Child)
	{
		return false;
	}
	if (SCS->FindParentNode(Child) == Owner)
	{
		return true;
	}
	// No scene-component or cycle check here, as in the editor: callers check what they attach.
	SubobjectData::DetachNode(SCS, Child);
	Owner->AddChildNode(Child, true);
	SubobjectData::MarkModified(ChildToAddHandle.Blueprint.Get());
	return true;
}

bool USubobjectDataSubsystem::DetachSubobject(const FSubobjectDataHandle& OwnerHandle, const FSubobjectDataHandle& ChildToRemove)
{
	USCS_Node* Child = ChildToRemove.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(ChildToRemove);
	USCS_Node* Owner = OwnerHandle.Node.Get();
	if (Child == nullptr || SCS == nullptr || Owner == nullptr || SCS->FindParentNode(Child) != Owner)
	{
		return false;
	}
	USCS_Node* SceneRoot = SubobjectData::FindSceneRootNode(SCS);
	SubobjectData::DetachNode(SCS, Child);
	if (SceneRoot && SceneRoot != Child && SceneRoot != Owner)
	{
		SceneRoot->AddChildNode(Child, true);
	}
	else
	{
		SCS->AddNode(Child);
	}
	SubobjectData::MarkModified(ChildToRemove.Blueprint.Get());
	return true;
}

bool USubobjectDataSubsystem::MakeNewSceneRoot(const FSubobjectDataHandle& Context, const FSubobjectDataHandle& NewSceneRoot, UBlueprint* BPContext)
{
	USCS_Node* NewRoot = NewSceneRoot.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(NewSceneRoot);
	if (NewRoot == nullptr || SCS == nullptr || !SubobjectData::IsSceneNode(NewRoot))
	{
		return false;
	}
	USCS_Node* OldRoot = SubobjectData::FindSceneRootNode(SCS);
	if (OldRoot == NewRoot)
	{
		return true;
	}
	SubobjectData::DetachNode(SCS, NewRoot);
	if (OldRoot && SCS->GetDefaultSceneRootNode() == OldRoot)
	{
		// The default root goes; what was attached to it moves below the new root.
		const TArray<USCS_Node*> OldChildren = OldRoot->ChildNodes;
		OldRoot->ChildNodes.Reset();
		SCS->RemoveNode(OldRoot, false);
		SCS->AddNode(NewRoot);
		for (USCS_Node* Child : OldChildren)
		{
			NewRoot->AddChildNode(Child, true);
		}
	}
	else if (OldRoot)
	{
		// A root of the user's moves below the new root, with everything attached to it.
		SubobjectData::DetachNode(SCS, OldRoot);
		SCS->AddNode(NewRoot);
		NewRoot->AddChildNode(OldRoot, true);
	}
	else
	{
		SCS->AddNode(NewRoot);
	}
	SubobjectData::MarkModified(NewSceneRoot.Blueprint.Get());
	return true;
}

int32 USubobjectDataSubsystem::DeleteSubobject(const FSubobjectDataHandle& ContextHandle, const FSubobjectDataHandle& SubobjectToDelete, UBlueprint* BPContext)
{
	USCS_Node* Node = SubobjectToDelete.Node.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(SubobjectToDelete);
	if (Node == nullptr || SCS == nullptr)
	{
		return 0;
	}
	SCS->RemoveNode(Node);
	SubobjectData::MarkModified(SubobjectToDelete.Blueprint.Get());
	return 1;
}

FSubobjectDataHandle USubobjectDataSubsystem::FindHandleForObject(const FSubobjectDataHandle& Context, const UObject* ObjectToFind, UBlueprint* BPContext) const
{
	UBlueprint* Blueprint = BPContext ? BPContext : Context.Blueprint.Get();
	TArray<FSubobjectDataHandle> Handles;
	const_cast<USubobjectDataSubsystem*>(this)->GatherSubobjectData(Blueprint, Handles);
	for (const FSubobjectDataHandle& Handle : Handles)
	{
		FSubobjectData Data;
		USubobjectDataBlueprintFunctionLibrary::GetData(Handle, Data);
		if (ObjectToFind && Data.GetObject() == ObjectToFind)
		{
			return Handle;
		}
	}
	return FSubobjectDataHandle::InvalidHandle;
}

// -------------------------------------------------------------------------------------------------
// USubobjectDataBlueprintFunctionLibrary
// -------------------------------------------------------------------------------------------------
void USubobjectDataBlueprintFunctionLibrary::GetData(const FSubobjectDataHandle& DataHandle, FSubobjectData& OutData)
{
	OutData = FSubobjectData();
	if (!DataHandle.IsValid())
	{
		return;
	}
	OutData.Handle = DataHandle;
	if (DataHandle.bIsActor)
	{
		return;
	}
	UBlueprint* Blueprint = DataHandle.Blueprint.Get();
	USimpleConstructionScript* SCS = SubobjectData::GetSCS(DataHandle);
	USCS_Node* Parent = SCS ? SCS->FindParentNode(DataHandle.Node.Get()) : nullptr;
	OutData.ParentHandle = SubobjectData::MakeHandle(Blueprint, Parent);
}

UObject* USubobjectDataBlueprintFunctionLibrary::GetObject(const FSubobjectData& Data, bool bEvenIfPendingKill)
{
	return Data.GetObject();
}

UObject* USubobjectDataBlueprintFunctionLibrary::GetObjectForBlueprint(const FSubobjectData& Data, UBlueprint* Blueprint)
{
	return Data.GetObject();
}

UBlueprint* USubobjectDataBlueprintFunctionLibrary::GetBlueprint(const FSubobjectData& Data)
{
	return Data.Handle.Blueprint.Get();
}

FText USubobjectDataBlueprintFunctionLibrary::GetDisplayName(const FSubobjectData& Data)
{
	if (Data.IsActor())
	{
		UBlueprint* Blueprint = Data.Handle.Blueprint.Get();
		return FText::FromString(Blueprint ? Blueprint->GetName() + TEXT(" (Self)") : FString());
	}
	return FText::FromName(Data.GetVariableName());
}

#undef LOCTEXT_NAMESPACE
