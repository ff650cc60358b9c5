// The headless compiler and the editing functions of Blueprints.
#include "GraphTestSupport.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "GameFramework/Actor.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_Event.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_Knot.h"
#include "K2Node_MacroInstance.h"
#include "K2Node_VariableGet.h"
#include "K2Node_VariableSet.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/CompilerResultsLog.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

using namespace GraphTest;
using K2 = UEdGraphSchema_K2;

namespace
{
	UK2Node_CallFunction* AddCall(UEdGraph* Graph, const TCHAR* ClassPath, const TCHAR* Function)
	{
		UK2Node_CallFunction* Call = NewObject<UK2Node_CallFunction>(Graph);
		Graph->AddNode(Call);
		if (ClassPath)
		{
			// A class of the catalogue, else (a plug-in's class) the reference as text, as a paste leaves it.
			UClass* Class = FindObject<UClass>(nullptr, ClassPath);
			Call->FunctionReference.SetExternalMember(FName(Function), Class);
			if (!Class)
			{
				Call->FunctionReference.UnresolvedMemberParent = FString::Printf(TEXT("\"/Script/CoreUObject.Class'%s'\""), ClassPath);
			}
		}
		else
		{
			Call->FunctionReference.SetSelfMember(FName(Function));
		}
		Call->CreateNewGuid();
		Call->AllocateDefaultPins();
		return Call;
	}

	struct FCompileResult
	{
		EBlueprintStatus Status;
		int32 Errors;
		int32 Warnings;
		std::vector<std::string> Messages;
	};

	FCompileResult Compile(UBlueprint* Blueprint)
	{
		FCompilerResultsLog Log;
		Log.bSilentMode = true;
		FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::None, &Log);
		FCompileResult Result{Blueprint->Status, Log.NumErrors, Log.NumWarnings, {}};
		for (const TSharedRef<FTokenizedMessage>& Message : Log.Messages)
		{
			Result.Messages.push_back(Utf8(Message->ToText().ToString()));
		}
		return Result;
	}

	std::string Joined(const std::vector<std::string>& Lines)
	{
		std::string Text;
		for (const std::string& Line : Lines)
		{
			Text += Line + "\n";
		}
		return Text;
	}
}

TEST(Compiler, ANewBlueprintIsUpToDate)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Compile"));
	const FCompileResult Result = Compile(Blueprint);
	EXPECT_EQ(Result.Status, BS_UpToDate) << Joined(Result.Messages);
	EXPECT_EQ(Result.Errors, 0);
	EXPECT_EQ(Result.Warnings, 0);
	// The compile option the deploy uses has the engine's value.
	EXPECT_EQ((int32)EBlueprintCompileOptions::SkipGarbageCollection, 2);
}

TEST(Compiler, FindsTheFaultsItCanSee)
{
	struct FCase
	{
		const char* Label;
		TFunction<void(UBlueprint*, UEdGraph*)> Build;
		EBlueprintStatus Status;
		const char* Message;
	};
	const FCase Cases[] = {
		{"incompatible link", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Count")), PinType(K2::PC_Int));
				UK2Node_VariableGet* Get = NewObject<UK2Node_VariableGet>(Graph);
				Get->VariableReference.SetSelfMember(FName(TEXT("Count")));
				Graph->AddNode(Get);
				Get->AllocateDefaultPins();
				UK2Node_IfThenElse* Branch = AddNode<UK2Node_IfThenElse>(Graph);
				// Linked past the schema, as a pasted text can do.
				Get->FindPin(TEXT("Count"))->MakeLinkTo(Branch->GetConditionPin());
			},
			BS_Error, "Can't connect pins Count (Get Count) and Condition (Branch): Integer is not compatible with Boolean."},
		{"variable that does not exist", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				UK2Node_VariableSet* Set = NewObject<UK2Node_VariableSet>(Graph);
				Set->VariableReference.SetSelfMember(FName(TEXT("Missing")));
				Graph->AddNode(Set);
				Set->AllocateDefaultPins();
			},
			BS_Error, "Variable node Set Missing refers to 'Missing', which is not a variable of "},
		{"own function that does not exist", [](UBlueprint* Blueprint, UEdGraph* Graph) { AddCall(Graph, nullptr, TEXT("NoSuchFunction")); },
			BS_Error, "Could not find a function named \"NoSuchFunction\" in '"},
		{"function of a plug-in that is not loaded", [](UBlueprint* Blueprint, UEdGraph* Graph) { AddCall(Graph, TEXT("/Script/NotLoadedPlugin.SomeLibrary"), TEXT("DoSomething")); },
			BS_UpToDateWithWarnings, "Do Something calls SomeLibrary::DoSomething, which this editor does not know; the call was not checked"},
		{"known engine function", [](UBlueprint* Blueprint, UEdGraph* Graph) { AddCall(Graph, TEXT("/Script/Engine.KismetSystemLibrary"), TEXT("PrintString")); },
			BS_UpToDate, nullptr},
		{"own function graph", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				UEdGraph* Function = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Helper")), UEdGraph::StaticClass(), K2::StaticClass());
				FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, Function, true, nullptr);
				AddCall(Graph, nullptr, TEXT("Helper"));
			},
			BS_UpToDate, nullptr},
		{"function graph without entry", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				Blueprint->FunctionGraphs.Add(FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Empty")), UEdGraph::StaticClass(), K2::StaticClass()));
			},
			BS_Error, "Function graph 'Empty' has 0 entry nodes; a function graph needs exactly one"},
		{"function graph with two entries", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				UEdGraph* Function = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Twice")), UEdGraph::StaticClass(), K2::StaticClass());
				FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, Function, true, nullptr);
				AddNode<UK2Node_FunctionEntry>(Function);
			},
			BS_Error, "Function graph 'Twice' has 2 entry nodes; a function graph needs exactly one"},
		{"two implementations of one event", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				for (int32 Index = 0; Index < 2; ++Index)
				{
					UK2Node_Event* Event = AddNode<UK2Node_Event>(Graph);
					Event->EventReference.SetExternalMember(FName(TEXT("ReceiveTick")), AActor::StaticClass());
				}
			},
			BS_Error, "Duplicate event Event Tick (first implemented by Event Tick)"},
		{"unknown macro", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				UK2Node_MacroInstance* Macro = AddNode<UK2Node_MacroInstance>(Graph);
				Macro->MacroGraphReference.UnresolvedMacroGraph = TEXT("\"/Script/Engine.EdGraph'/Game/Macros/Lib.Lib:Mine'\"");
			},
			BS_UpToDateWithWarnings, "Macro node Mine uses a macro this editor does not know; it was not checked"},
		{"disabled node is not checked", [](UBlueprint* Blueprint, UEdGraph* Graph)
			{
				AddCall(Graph, nullptr, TEXT("NoSuchFunction"))->EnabledState = ENodeEnabledState::Disabled;
			},
			BS_UpToDate, nullptr},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Faults"));
		Case.Build(Blueprint, FindGraph(Blueprint, TEXT("EventGraph")));
		const FCompileResult Result = Compile(Blueprint);
		EXPECT_EQ(Result.Status, Case.Status) << Joined(Result.Messages);
		if (Case.Message)
		{
			ASSERT_EQ(Result.Messages.size(), 1u) << Joined(Result.Messages);
			EXPECT_NE(Result.Messages[0].find(Case.Message), std::string::npos) << Result.Messages[0];
		}
		else
		{
			EXPECT_TRUE(Result.Messages.empty()) << Joined(Result.Messages);
		}
	}
}

TEST(Compiler, GeneratedClassGetsTheVariablesAndComponents)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Class"));
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("bOpen")), PinType(K2::PC_Boolean), TEXT("true"));
	FEdGraphPinType Speed = PinType(K2::PC_Real);
	Speed.PinSubCategory = K2::PC_Double;
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Speed")), Speed, TEXT("1.5"));
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Visitors")), PinType(K2::PC_Object, AActor::StaticClass(), EPinContainerType::Array));
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Keys")), PinType(K2::PC_Name, nullptr, EPinContainerType::Set));
	FEdGraphPinType Map = PinType(K2::PC_String, nullptr, EPinContainerType::Map);
	Map.PinValueType.TerminalCategory = K2::PC_Int;
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Scores")), Map);
	Blueprint->NewVariables[0].PropertyFlags |= CPF_Net;
	Blueprint->NewVariables[0].RepNotifyFunc = FName(TEXT("OnRep_Open"));
	USCS_Node* Root = Blueprint->SimpleConstructionScript->CreateNode(USceneComponent::StaticClass(), FName(TEXT("Root")));
	Blueprint->SimpleConstructionScript->AddNode(Root);
	USCS_Node* Mesh = Blueprint->SimpleConstructionScript->CreateNode(UStaticMeshComponent::StaticClass(), FName(TEXT("Mesh")));
	Root->AddChildNode(Mesh);

	EXPECT_EQ(Compile(Blueprint).Status, BS_UpToDate);
	UClass* Class = Blueprint->GeneratedClass;
	ASSERT_NE(Class, nullptr);
	EXPECT_TRUE(Class->IsChildOf(AActor::StaticClass()));
	FBoolProperty* Open = CastField<FBoolProperty>(Class->FindPropertyByName(FName(TEXT("bOpen"))));
	ASSERT_NE(Open, nullptr);
	EXPECT_TRUE(Open->HasAllPropertyFlags(CPF_Net | CPF_RepNotify | CPF_BlueprintVisible));
	EXPECT_EQ(Open->RepNotifyFunc, FName(TEXT("OnRep_Open")));
	EXPECT_NE(CastField<FDoubleProperty>(Class->FindPropertyByName(FName(TEXT("Speed")))), nullptr);
	FArrayProperty* Visitors = CastField<FArrayProperty>(Class->FindPropertyByName(FName(TEXT("Visitors"))));
	ASSERT_NE(Visitors, nullptr);
	EXPECT_NE(CastField<FObjectProperty>(Visitors->Inner), nullptr);
	EXPECT_NE(CastField<FSetProperty>(Class->FindPropertyByName(FName(TEXT("Keys")))), nullptr);
	EXPECT_NE(CastField<FMapProperty>(Class->FindPropertyByName(FName(TEXT("Scores")))), nullptr);
	FObjectProperty* MeshProperty = CastField<FObjectProperty>(Class->FindPropertyByName(FName(TEXT("Mesh"))));
	ASSERT_NE(MeshProperty, nullptr);
	EXPECT_EQ(MeshProperty->PropertyClass, UStaticMeshComponent::StaticClass());

	// The default object carries the defaults; a second compile builds the same layout again.
	UObject* Default = Class->GetDefaultObject();
	EXPECT_TRUE(Open->GetPropertyValue_InContainer(Default));
	EXPECT_DOUBLE_EQ(CastField<FDoubleProperty>(Class->FindPropertyByName(FName(TEXT("Speed"))))->GetPropertyValue_InContainer(Default), 1.5);
	EXPECT_EQ(MeshProperty->GetObjectPropertyValue_InContainer(Default), Mesh->ComponentTemplate.Get());
	FBlueprintEditorUtils::RemoveMemberVariable(Blueprint, FName(TEXT("Speed")));
	EXPECT_EQ(Compile(Blueprint).Status, BS_UpToDate);
	EXPECT_EQ(Blueprint->GeneratedClass->FindPropertyByName(FName(TEXT("Speed"))), nullptr);
	EXPECT_NE(Blueprint->GeneratedClass->FindPropertyByName(FName(TEXT("Scores"))), nullptr);
	// Functions of function graphs become functions of the class.
	UEdGraph* Function = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Open")), UEdGraph::StaticClass(), K2::StaticClass());
	FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, Function, true, nullptr);
	Compile(Blueprint);
	EXPECT_NE(Blueprint->GeneratedClass->FindFunctionByName(FName(TEXT("Open"))), nullptr);
}

TEST(EditorUtils, VariablesGraphsAndNodeRemoval)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Edit"));
	EXPECT_TRUE(FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Health")), PinType(K2::PC_Int), TEXT("100")));
	EXPECT_FALSE(FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Health")), PinType(K2::PC_Int)));
	EXPECT_FALSE(FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("UserConstructionScript")), PinType(K2::PC_Int)));
	EXPECT_EQ(FBlueprintEditorUtils::FindNewVariableIndex(Blueprint, FName(TEXT("Health"))), 0);
	EXPECT_EQ(FBlueprintEditorUtils::FindNewVariableIndex(Blueprint, FName(TEXT("Mana"))), INDEX_NONE);
	const FBPVariableDescription& Health = Blueprint->NewVariables[0];
	EXPECT_EQ(Health.FriendlyName, TEXT("Health"));
	EXPECT_EQ(Health.Category.ToString(), TEXT("Default"));
	EXPECT_EQ(Health.DefaultValue, TEXT("100"));
	EXPECT_TRUE(Health.VarGuid.IsValid());

	// Nodes of a removed variable go with it.
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	UK2Node_VariableGet* Get = NewObject<UK2Node_VariableGet>(Graph);
	Get->VariableReference.SetSelfMember(FName(TEXT("Health")));
	Graph->AddNode(Get);
	Get->AllocateDefaultPins();
	FBlueprintEditorUtils::RemoveMemberVariable(Blueprint, FName(TEXT("Health")));
	EXPECT_EQ(Blueprint->NewVariables.Num(), 0);
	EXPECT_EQ(Graph->Nodes.Num(), 0);
	EXPECT_FALSE(IsValid(Get));

	// Graph names are made unique in their Blueprint.
	UEdGraph* First = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Tools")), UEdGraph::StaticClass(), K2::StaticClass());
	UEdGraph* Second = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Tools")), UEdGraph::StaticClass(), K2::StaticClass());
	EXPECT_NE(First->GetFName(), Second->GetFName());
	EXPECT_EQ(First->GetSchema(), GetDefault<UEdGraphSchema_K2>());
	FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, First, true, nullptr);
	ASSERT_EQ(First->Nodes.Num(), 1);
	EXPECT_TRUE(First->Nodes[0]->IsA<UK2Node_FunctionEntry>());
	TArray<UEdGraph*> All;
	FBlueprintEditorUtils::GetAllGraphs(Blueprint, All);
	EXPECT_EQ(All.Num(), 3);

	// RemoveNode takes the node out of the graph (and out of the saved package).
	UK2Node_Knot* Knot = AddNode<UK2Node_Knot>(Graph);
	Blueprint->Status = BS_UpToDate;
	FBlueprintEditorUtils::RemoveNode(Blueprint, Knot, true);
	EXPECT_EQ(Graph->Nodes.Num(), 0);
	EXPECT_NE(Knot->GetOuter(), (UObject*)Graph);
	EXPECT_EQ(Blueprint->Status, BS_UpToDate);
	UK2Node_Knot* Other = AddNode<UK2Node_Knot>(Graph);
	FBlueprintEditorUtils::RemoveNode(Blueprint, Other);
	EXPECT_EQ(Blueprint->Status, BS_Dirty);
}

TEST(EditorUtils, RefreshKeepsLinksAndPinsItCannotRebuild)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Refresh"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	// A corpus call, made a call of a plug-in's function this editor does not have, linked to a branch.
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, ReadCorpusSample("nodeAddLocalNavigationGridForBox").Replace(TEXT("/Script/AIModule.NavLocalGridManager"), TEXT("/Script/NotLoadedPlugin.GridLibrary")), Imported);
	FEdGraphUtilities::ImportNodesFromText(Graph, ReadCorpusSample("stringInputTest"), Imported);
	UK2Node_IfThenElse* Branch = AddNode<UK2Node_IfThenElse>(Graph);
	UK2Node_CallFunction* Print = Cast<UK2Node_CallFunction>(Graph->Nodes[1]);
	ASSERT_NE(Print, nullptr);
	Branch->GetThenPin()->MakeLinkTo(Print->GetExecPin());
	const FGuid ExecId = Print->GetExecPin()->PinId;
	const std::string Unknown = SnapshotNode(Graph->Nodes[0]);

	FBlueprintEditorUtils::RefreshAllNodes(Blueprint);
	EXPECT_EQ(SnapshotNode(Graph->Nodes[0]), Unknown);
	ASSERT_NE(Print->GetExecPin(), nullptr);
	EXPECT_EQ(Print->GetExecPin()->PinId, ExecId);
	ASSERT_EQ(Branch->GetThenPin()->LinkedTo.Num(), 1);
	EXPECT_EQ(Branch->GetThenPin()->LinkedTo[0], Print->GetExecPin());
	EXPECT_EQ(Print->FindPin(TEXT("InString"))->DefaultValue, TEXT("Hello"));
}
