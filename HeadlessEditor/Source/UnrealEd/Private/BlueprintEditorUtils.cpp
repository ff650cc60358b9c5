// FBlueprintEditorUtils: graph, node and variable edits of Blueprints.
#include "Kismet2/BlueprintEditorUtils.h"
#include "EdGraphUtilities.h"
#include "EdGraphSchema_K2.h"
#include "K2Node.h"
#include "K2Node_Variable.h"
#include "K2Node_FunctionEntry.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/SCS_Node.h"
#include "UObject/Package.h"

// ---------------------------------------------------------------------------------------------
// Graphs
// ---------------------------------------------------------------------------------------------
UEdGraph* FBlueprintEditorUtils::CreateNewGraph(UObject* ParentScope, const FName& GraphName, TSubclassOf<UEdGraph> GraphClass, TSubclassOf<UEdGraphSchema> SchemaClass)
{
	UClass* Class = GraphClass.Get() ? GraphClass.Get() : UEdGraph::StaticClass();
	FName Name = GraphName;
	if (ParentScope && StaticFindObjectFast(UObject::StaticClass(), ParentScope, GraphName))
	{
		Name = FEdGraphUtilities::FindUniqueGraphName(ParentScope, GraphName.ToString());
	}
	UEdGraph* Graph = NewObject<UEdGraph>(ParentScope, Class, Name, RF_Transactional);
	if (!Graph)
	{
		return nullptr;
	}
	Graph->Schema = SchemaClass;
	Graph->GraphGuid = FGuid::NewGuid();
	return Graph;
}

void FBlueprintEditorUtils::AddFunctionGraphImpl(UBlueprint* Blueprint, UEdGraph* Graph, bool bIsUserCreated, UObject* SignatureFromObject)
{
	if (!Blueprint || !Graph)
	{
		return;
	}
	if (const UEdGraphSchema* Schema = Graph->GetSchema())
	{
		Schema->CreateDefaultNodesForGraph(*Graph);
	}
	// A function the user made has editable entry and exit nodes (its pins are his to change).
	TArray<UK2Node_FunctionTerminator*> Terminators;
	Graph->GetNodesOfClass(Terminators);
	for (UK2Node_FunctionTerminator* Terminator : Terminators)
	{
		Terminator->bIsEditable = bIsUserCreated;
	}
	TArray<UK2Node_FunctionEntry*> Entries;
	Graph->GetNodesOfClass(Entries);
	UFunction* Signature = Cast<UFunction>(SignatureFromObject);
	if (!Signature)
	{
		if (UClass* Class = Cast<UClass>(SignatureFromObject))
		{
			Signature = Class->FindFunctionByName(Graph->GetFName());
		}
	}
	if (Signature && Entries.Num() > 0)
	{
		// An override: the entry refers to the parent's function and gets its parameters as pins.
		UK2Node_FunctionEntry* Entry = Entries[0];
		Entry->FunctionReference.SetExternalMember(Signature->GetFName(), Signature->GetOwnerClass());
		Entry->bIsEditable = false;
		const UEdGraphSchema_K2* K2 = GetDefault<UEdGraphSchema_K2>();
		for (TFieldIterator<FProperty> It(Signature); It; ++It)
		{
			FProperty* Param = *It;
			FEdGraphPinType Type;
			if (Param->HasAnyPropertyFlags(CPF_Parm) && !Param->HasAnyPropertyFlags(CPF_ReturnParm | CPF_OutParm) && K2->ConvertPropertyToPinType(Param, Type))
			{
				Entry->CreateUserDefinedPin(Param->GetFName(), Type, EGPD_Output, false);
			}
		}
	}
	Blueprint->FunctionGraphs.AddUnique(Graph);
	MarkBlueprintAsStructurallyModified(Blueprint);
}

void FBlueprintEditorUtils::AddUbergraphPage(UBlueprint* Blueprint, UEdGraph* Graph)
{
	if (!Blueprint || !Graph)
	{
		return;
	}
	Blueprint->UbergraphPages.AddUnique(Graph);
	MarkBlueprintAsStructurallyModified(Blueprint);
}

void FBlueprintEditorUtils::AddMacroGraph(UBlueprint* Blueprint, UEdGraph* Graph, bool bIsUserCreated, UClass* SignatureFromClass)
{
	if (!Blueprint || !Graph)
	{
		return;
	}
	Blueprint->MacroGraphs.AddUnique(Graph);
	MarkBlueprintAsStructurallyModified(Blueprint);
}

void FBlueprintEditorUtils::RemoveGraph(UBlueprint* Blueprint, UEdGraph* GraphToRemove, EGraphRemoveFlags::Type Flags)
{
	if (!Blueprint || !GraphToRemove)
	{
		return;
	}
	Blueprint->UbergraphPages.Remove(GraphToRemove);
	Blueprint->FunctionGraphs.Remove(GraphToRemove);
	Blueprint->MacroGraphs.Remove(GraphToRemove);
	Blueprint->DelegateSignatureGraphs.Remove(GraphToRemove);
	if (Flags & EGraphRemoveFlags::MarkTransient)
	{
		GraphToRemove->Rename(nullptr, GetTransientPackage(), REN_DontCreateRedirectors | REN_DoNotDirty);
	}
	if (Flags & EGraphRemoveFlags::Recompile)
	{
		MarkBlueprintAsStructurallyModified(Blueprint);
	}
}

void FBlueprintEditorUtils::GetAllGraphs(const UBlueprint* Blueprint, TArray<UEdGraph*>& Graphs)
{
	if (Blueprint)
	{
		Blueprint->GetAllGraphs(Graphs);
	}
}

UEdGraph* FBlueprintEditorUtils::FindEventGraph(const UBlueprint* Blueprint)
{
	if (!Blueprint)
	{
		return nullptr;
	}
	for (UEdGraph* Graph : Blueprint->UbergraphPages)
	{
		if (Graph && Graph->GetFName() == UEdGraphSchema_K2::GN_EventGraph)
		{
			return Graph;
		}
	}
	return nullptr;
}

UBlueprint* FBlueprintEditorUtils::FindBlueprintForNode(const UEdGraphNode* Node)
{
	return Node ? Node->GetTypedOuter<UBlueprint>() : nullptr;
}

UBlueprint* FBlueprintEditorUtils::FindBlueprintForGraph(const UEdGraph* Graph)
{
	return Graph ? Graph->GetTypedOuter<UBlueprint>() : nullptr;
}

// ---------------------------------------------------------------------------------------------
// Nodes
// ---------------------------------------------------------------------------------------------
void FBlueprintEditorUtils::RemoveNode(UBlueprint* Blueprint, UEdGraphNode* Node, bool bDontRecompile)
{
	if (!Node)
	{
		return;
	}
	const UK2Node* K2Node = Cast<UK2Node>(Node);
	const bool bStructural = K2Node && K2Node->NodeCausesStructuralBlueprintChange();
	Node->Modify();
	Node->DestroyNode();
	if (Blueprint && !bDontRecompile)
	{
		if (bStructural)
		{
			MarkBlueprintAsStructurallyModified(Blueprint);
		}
		else
		{
			MarkBlueprintAsModified(Blueprint);
		}
	}
}

void FBlueprintEditorUtils::RefreshAllNodes(UBlueprint* Blueprint)
{
	if (!Blueprint)
	{
		return;
	}
	TArray<UEdGraph*> Graphs;
	Blueprint->GetAllGraphs(Graphs);
	for (UEdGraph* Graph : Graphs)
	{
		const TArray<TObjectPtr<UEdGraphNode>> Nodes = Graph->Nodes;
		for (UEdGraphNode* Node : Nodes)
		{
			if (UK2Node* K2Node = Cast<UK2Node>(Node))
			{
				K2Node->ReconstructNode();
			}
		}
	}
	MarkBlueprintAsModified(Blueprint);
}

// ---------------------------------------------------------------------------------------------
// Modification
// ---------------------------------------------------------------------------------------------
void FBlueprintEditorUtils::MarkBlueprintAsModified(UBlueprint* Blueprint, FPropertyChangedEvent PropertyChangedEvent)
{
	if (!Blueprint)
	{
		return;
	}
	Blueprint->Status = BS_Dirty;
	Blueprint->MarkPackageDirty();
	Blueprint->PostEditChangeProperty(PropertyChangedEvent);
}

void FBlueprintEditorUtils::MarkBlueprintAsStructurallyModified(UBlueprint* Blueprint)
{
	if (!Blueprint)
	{
		return;
	}
	// The members changed: the skeleton class follows (made again when next asked for, so a run of
	// changes costs one rebuild); the generated class follows at the next compile.
	Blueprint->bSkeletonOutOfDate = true;
	MarkBlueprintAsModified(Blueprint);
}

// ---------------------------------------------------------------------------------------------
// Variables
// ---------------------------------------------------------------------------------------------
namespace
{
	bool IsNameTaken(const UBlueprint* Blueprint, const FName& Name)
	{
		if (FBlueprintEditorUtils::FindNewVariableIndex(Blueprint, Name) != INDEX_NONE)
		{
			return true;
		}
		if (const USimpleConstructionScript* SCS = Blueprint->SimpleConstructionScript)
		{
			if (SCS->FindSCSNode(Name))
			{
				return true;
			}
		}
		TArray<UEdGraph*> Graphs;
		Blueprint->GetAllGraphs(Graphs);
		for (const UEdGraph* Graph : Graphs)
		{
			if (Graph && Graph->GetFName() == Name)
			{
				return true;
			}
		}
		const UClass* Parent = Blueprint->ParentClass.Get();
		return Parent && (Parent->FindPropertyByName(Name) || Parent->FindFunctionByName(Name));
	}

	FBPVariableDescription* FindVariable(UBlueprint* Blueprint, const FName& VarName)
	{
		const int32 Index = FBlueprintEditorUtils::FindNewVariableIndex(Blueprint, VarName);
		return Index == INDEX_NONE ? nullptr : &Blueprint->NewVariables[Index];
	}
}

bool FBlueprintEditorUtils::AddMemberVariable(UBlueprint* Blueprint, const FName& NewVarName, const FEdGraphPinType& NewVarType, const FString& DefaultValue)
{
	if (!Blueprint || NewVarName.IsNone() || IsNameTaken(Blueprint, NewVarName))
	{
		return false;
	}
	FBPVariableDescription Variable;
	Variable.VarName = NewVarName;
	Variable.VarGuid = FGuid::NewGuid();
	Variable.VarType = NewVarType;
	Variable.FriendlyName = FName::NameToDisplayString(NewVarName.ToString(), NewVarType.PinCategory == UEdGraphSchema_K2::PC_Boolean);
	Variable.Category = UEdGraphSchema_K2::VR_DefaultCategory;
	Variable.PropertyFlags = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnInstance;
	Variable.DefaultValue = DefaultValue;
	Blueprint->NewVariables.Add(Variable);
	MarkBlueprintAsStructurallyModified(Blueprint);
	return true;
}

void FBlueprintEditorUtils::RemoveMemberVariable(UBlueprint* Blueprint, const FName VarName)
{
	const int32 Index = FindNewVariableIndex(Blueprint, VarName);
	if (Index == INDEX_NONE)
	{
		return;
	}
	Blueprint->NewVariables.RemoveAt(Index);
	// Nodes that read or write the variable go too.
	TArray<UK2Node_Variable*> VariableNodes;
	GetAllNodesOfClass(Blueprint, VariableNodes);
	for (UK2Node_Variable* Node : VariableNodes)
	{
		const UClass* Parent = Node ? Node->VariableReference.GetMemberParentClass(nullptr) : nullptr;
		if (Node && Node->GetVarName() == VarName && (Node->VariableReference.IsSelfContext() || (Parent && (Parent == Blueprint->GeneratedClass.Get() || Parent == Blueprint->SkeletonGeneratedClass.Get()))))
		{
			Node->DestroyNode();
		}
	}
	MarkBlueprintAsStructurallyModified(Blueprint);
}

int32 FBlueprintEditorUtils::FindNewVariableIndex(const UBlueprint* Blueprint, const FName& InName)
{
	if (!Blueprint)
	{
		return INDEX_NONE;
	}
	for (int32 Index = 0; Index < Blueprint->NewVariables.Num(); ++Index)
	{
		if (Blueprint->NewVariables[Index].VarName == InName)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

void FBlueprintEditorUtils::ChangeMemberVariableType(UBlueprint* Blueprint, const FName VariableName, const FEdGraphPinType& NewPinType)
{
	if (FBPVariableDescription* Variable = Blueprint ? FindVariable(Blueprint, VariableName) : nullptr)
	{
		if (Variable->VarType != NewPinType)
		{
			Variable->VarType = NewPinType;
			Variable->DefaultValue.Reset();
			MarkBlueprintAsStructurallyModified(Blueprint);
		}
	}
}

void FBlueprintEditorUtils::SetBlueprintVariableMetaData(UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FName& MetaDataKey, const FString& MetaDataValue)
{
	if (FBPVariableDescription* Variable = Blueprint ? FindVariable(Blueprint, VarName) : nullptr)
	{
		Variable->SetMetaData(MetaDataKey, MetaDataValue);
		MarkBlueprintAsModified(Blueprint);
	}
}

bool FBlueprintEditorUtils::GetBlueprintVariableMetaData(const UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FName& MetaDataKey, FString& OutMetaDataValue)
{
	const int32 Index = FindNewVariableIndex(Blueprint, VarName);
	if (Index == INDEX_NONE || !Blueprint->NewVariables[Index].HasMetaData(MetaDataKey))
	{
		return false;
	}
	OutMetaDataValue = Blueprint->NewVariables[Index].GetMetaData(MetaDataKey);
	return true;
}

void FBlueprintEditorUtils::RemoveBlueprintVariableMetaData(UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FName& MetaDataKey)
{
	if (FBPVariableDescription* Variable = Blueprint ? FindVariable(Blueprint, VarName) : nullptr)
	{
		Variable->RemoveMetaData(MetaDataKey);
		MarkBlueprintAsModified(Blueprint);
	}
}

void FBlueprintEditorUtils::SetBlueprintVariableCategory(UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FText& NewCategory, bool bDontRecompile)
{
	if (FBPVariableDescription* Variable = Blueprint ? FindVariable(Blueprint, VarName) : nullptr)
	{
		Variable->Category = NewCategory;
		if (!bDontRecompile)
		{
			MarkBlueprintAsStructurallyModified(Blueprint);
		}
	}
}

FName FBlueprintEditorUtils::FindUniqueKismetName(const UBlueprint* InBlueprint, const FString& InBaseName, UStruct* InScope)
{
	FName Candidate(*InBaseName);
	for (int32 Counter = 0; InBlueprint && IsNameTaken(InBlueprint, Candidate); ++Counter)
	{
		Candidate = FName(*FString::Printf(TEXT("%s_%d"), *InBaseName, Counter));
	}
	return Candidate;
}
