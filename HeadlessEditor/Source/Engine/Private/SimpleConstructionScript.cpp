// USimpleConstructionScript and USCS_Node.
#include "Engine/SimpleConstructionScript.h"
#include "Engine/SCS_Node.h"
#include "Engine/Blueprint.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "EdGraph/EdGraph.h"

// ---------------------------------------------------------------------------------------------
// USCS_Node
// ---------------------------------------------------------------------------------------------
void USCS_Node::SetVariableName(const FName& NewName, bool bRenameTemplate)
{
	InternalVariableName = NewName;
	if (bRenameTemplate && ComponentTemplate)
	{
		ComponentTemplate->Rename(*(NewName.ToString() + TEXT("_GEN_VARIABLE")), nullptr, REN_DontCreateRedirectors);
	}
}

void USCS_Node::AddChildNode(USCS_Node* InNode, bool bAddToAllNodes)
{
	if (!InNode || InNode == this)
	{
		return;
	}
	Modify();
	ChildNodes.AddUnique(InNode);
	if (bAddToAllNodes)
	{
		if (USimpleConstructionScript* SCS = GetSCS())
		{
			SCS->AllNodes.AddUnique(InNode);
		}
	}
}

void USCS_Node::RemoveChildNode(USCS_Node* InNode, bool bRemoveFromAllNodes)
{
	Modify();
	ChildNodes.Remove(InNode);
	if (bRemoveFromAllNodes)
	{
		if (USimpleConstructionScript* SCS = GetSCS())
		{
			SCS->AllNodes.Remove(InNode);
		}
	}
}

TArray<const USCS_Node*> USCS_Node::GetAllNodes() const
{
	TArray<const USCS_Node*> Result;
	Result.Add(this);
	for (const USCS_Node* Child : ChildNodes)
	{
		if (Child)
		{
			Result.Append(Child->GetAllNodes());
		}
	}
	return Result;
}

USimpleConstructionScript* USCS_Node::GetSCS() const
{
	return Cast<USimpleConstructionScript>(GetOuter());
}

bool USCS_Node::IsChildOf(const USCS_Node* InNode) const
{
	if (!InNode)
	{
		return false;
	}
	for (const USCS_Node* Child : InNode->ChildNodes)
	{
		if (Child == this || (Child && IsChildOf(Child)))
		{
			return true;
		}
	}
	return false;
}

void USCS_Node::SetParent(const USCS_Node* InParentNode)
{
	if (!InParentNode)
	{
		return;
	}
	ParentComponentOrVariableName = InParentNode->GetVariableName();
	ParentComponentOwnerClassName = FName();
	bIsParentComponentNative = false;
	if (USimpleConstructionScript* SCS = InParentNode->GetSCS())
	{
		if (UBlueprint* Blueprint = SCS->GetBlueprint())
		{
			ParentComponentOwnerClassName = Blueprint->GetFName();
		}
	}
}

void USCS_Node::SetParent(const USceneComponent* InParentComponent)
{
	if (!InParentComponent)
	{
		return;
	}
	ParentComponentOrVariableName = InParentComponent->GetFName();
	bIsParentComponentNative = true;
	ParentComponentOwnerClassName = InParentComponent->GetOuter() ? InParentComponent->GetOuter()->GetClass()->GetFName() : FName();
}

void USCS_Node::SetMetaData(FName Key, FString Value)
{
	for (FBPVariableMetaDataEntry& Entry : MetaDataArray)
	{
		if (Entry.DataKey == Key)
		{
			Entry.DataValue = MoveTemp(Value);
			return;
		}
	}
	MetaDataArray.Add(FBPVariableMetaDataEntry(Key, MoveTemp(Value)));
}

const FString& USCS_Node::GetMetaData(FName Key) const
{
	for (const FBPVariableMetaDataEntry& Entry : MetaDataArray)
	{
		if (Entry.DataKey == Key)
		{
			return Entry.DataValue;
		}
	}
	static const FString Empty;
	return Empty;
}

// ---------------------------------------------------------------------------------------------
// USimpleConstructionScript
// ---------------------------------------------------------------------------------------------
UBlueprint* USimpleConstructionScript::GetBlueprint() const
{
	if (UBlueprint* Blueprint = GetTypedOuter<UBlueprint>())
	{
		return Blueprint;
	}
	if (UClass* Class = GetTypedOuter<UClass>())
	{
		return Cast<UBlueprint>(Class->ClassGeneratedBy);
	}
	return nullptr;
}

void USimpleConstructionScript::GenerateListOfExistingNames(TSet<FName>& CurrentNames) const
{
	for (const USCS_Node* Node : AllNodes)
	{
		if (Node)
		{
			CurrentNames.Add(Node->GetVariableName());
		}
	}
	if (const UBlueprint* Blueprint = GetBlueprint())
	{
		for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
		{
			CurrentNames.Add(Variable.VarName);
		}
		for (const UEdGraph* Graph : Blueprint->FunctionGraphs)
		{
			if (Graph)
			{
				CurrentNames.Add(Graph->GetFName());
			}
		}
	}
}

bool USimpleConstructionScript::IsNameInUse(FName Name) const
{
	if (FindSCSNode(Name))
	{
		return true;
	}
	if (const UBlueprint* Blueprint = GetBlueprint())
	{
		for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
		{
			if (Variable.VarName == Name)
			{
				return true;
			}
		}
		for (const UEdGraph* Graph : Blueprint->FunctionGraphs)
		{
			if (Graph && Graph->GetFName() == Name)
			{
				return true;
			}
		}
	}
	return false;
}

FName USimpleConstructionScript::GenerateNewComponentName(const UClass* ComponentClass, FName DesiredName) const
{
	FString Base = DesiredName.IsNone() ? FString() : DesiredName.ToString();
	if (Base.IsEmpty() && ComponentClass)
	{
		Base = ComponentClass->GetName();
		if (Base.EndsWith(TEXT("Component")) && Base.Len() > 9)
		{
			Base = Base.LeftChop(9);
		}
	}
	if (Base.IsEmpty())
	{
		Base = TEXT("Component");
	}
	FName Candidate(*Base);
	for (int32 Counter = 1; IsNameInUse(Candidate); ++Counter)
	{
		Candidate = FName(*FString::Printf(TEXT("%s%d"), *Base, Counter));
	}
	return Candidate;
}

USCS_Node* USimpleConstructionScript::CreateNode(UClass* NewComponentClass, FName NewComponentVariableName)
{
	if (!NewComponentClass || !NewComponentClass->IsChildOf(UActorComponent::StaticClass()))
	{
		return nullptr;
	}
	const FName VariableName = GenerateNewComponentName(NewComponentClass, NewComponentVariableName);
	USCS_Node* Node = NewObject<USCS_Node>(this, MakeUniqueObjectName(this, USCS_Node::StaticClass(), FName(TEXT("SCS_Node"))), RF_Transactional);
	Node->ComponentClass = NewComponentClass;
	Node->VariableGuid = FGuid::NewGuid();
	Node->InternalVariableName = VariableName;
	// Templates live beside the construction script in the Blueprint's package, named as in the engine.
	UObject* TemplateOuter = GetBlueprint() ? (UObject*)GetBlueprint() : (UObject*)this;
	Node->ComponentTemplate = NewObject<UActorComponent>(TemplateOuter, NewComponentClass, FName(*(VariableName.ToString() + TEXT("_GEN_VARIABLE"))), RF_ArchetypeObject | RF_Public | RF_Transactional);
	return Node;
}

void USimpleConstructionScript::AddNode(USCS_Node* Node)
{
	if (!Node)
	{
		return;
	}
	Modify();
	RootNodes.AddUnique(Node);
	AllNodes.AddUnique(Node);
}

void USimpleConstructionScript::RemoveNode(USCS_Node* Node, bool bValidateSceneRootNodes)
{
	if (!Node)
	{
		return;
	}
	Modify();
	USCS_Node* Parent = FindParentNode(Node);
	const TArray<USCS_Node*> Children = Node->ChildNodes;
	if (Parent)
	{
		Parent->ChildNodes.Remove(Node);
		for (USCS_Node* Child : Children)
		{
			Parent->ChildNodes.AddUnique(Child);
		}
	}
	else
	{
		const int32 Index = RootNodes.IndexOfByKey(Node);
		RootNodes.Remove(Node);
		int32 Insert = Index == INDEX_NONE ? RootNodes.Num() : Index;
		for (USCS_Node* Child : Children)
		{
			RootNodes.Insert(Child, Insert++);
		}
	}
	Node->ChildNodes.Reset();
	AllNodes.Remove(Node);
	if (DefaultSceneRootNode == Node)
	{
		DefaultSceneRootNode = nullptr;
	}
}

USCS_Node* USimpleConstructionScript::FindParentNode(USCS_Node* InNode) const
{
	if (!InNode)
	{
		return nullptr;
	}
	for (USCS_Node* Node : AllNodes)
	{
		if (Node && Node->ChildNodes.Contains(InNode))
		{
			return Node;
		}
	}
	return nullptr;
}

USCS_Node* USimpleConstructionScript::FindSCSNode(const FName InName) const
{
	for (USCS_Node* Node : AllNodes)
	{
		if (Node && Node->GetVariableName() == InName)
		{
			return Node;
		}
	}
	return nullptr;
}

USCS_Node* USimpleConstructionScript::FindSCSNodeByGuid(const FGuid Guid) const
{
	for (USCS_Node* Node : AllNodes)
	{
		if (Node && Node->VariableGuid == Guid)
		{
			return Node;
		}
	}
	return nullptr;
}

void USimpleConstructionScript::ValidateSceneRootNodes()
{
	UBlueprint* Blueprint = GetBlueprint();
	if (!Blueprint || !Blueprint->ParentClass || !Blueprint->ParentClass->IsChildOf(AActor::StaticClass()))
	{
		return;
	}
	USCS_Node* OtherSceneRoot = nullptr;
	for (USCS_Node* Node : RootNodes)
	{
		if (Node && Node != DefaultSceneRootNode && Node->ComponentClass && Node->ComponentClass->IsChildOf(USceneComponent::StaticClass()))
		{
			OtherSceneRoot = Node;
			break;
		}
	}
	if (OtherSceneRoot)
	{
		if (DefaultSceneRootNode && RootNodes.Contains(DefaultSceneRootNode))
		{
			Modify();
			// The default root's children move below the scene root that replaces it.
			RootNodes.Remove(DefaultSceneRootNode);
			AllNodes.Remove(DefaultSceneRootNode);
			for (USCS_Node* Child : DefaultSceneRootNode->ChildNodes)
			{
				if (Child && Child != OtherSceneRoot)
				{
					OtherSceneRoot->ChildNodes.AddUnique(Child);
				}
			}
			DefaultSceneRootNode->ChildNodes.Reset();
		}
		return;
	}
	if (!DefaultSceneRootNode)
	{
		DefaultSceneRootNode = CreateNode(USceneComponent::StaticClass(), FName(TEXT("DefaultSceneRoot")));
	}
	if (DefaultSceneRootNode && !RootNodes.Contains(DefaultSceneRootNode))
	{
		Modify();
		RootNodes.Insert(DefaultSceneRootNode, 0);
		AllNodes.Insert(DefaultSceneRootNode, 0);
	}
}
