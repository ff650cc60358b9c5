// The Blueprint document: exact text of a small Blueprint, variable and component entries, graph
// objects (nodes, pins, connections, comments), node categories and comment colours.
#include "GraphTestSupport.h"

#include "Endpoints/BlueprintEndpoints.h"
#include "TrelvikHelpers.h"

#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "GameFramework/Actor.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_Event.h"
#include "K2Node_ExecutionSequence.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_Knot.h"
#include "K2Node_MacroInstance.h"
#include "K2Node_MultiGate.h"
#include "K2Node_Select.h"
#include "K2Node_SwitchInteger.h"
#include "K2Node_VariableGet.h"
#include "K2Node_VariableSet.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

using namespace GraphTest;
using K2 = UEdGraphSchema_K2;

namespace
{
	// Returns a reference into NewVariables, found by name. The reference is valid only until
	// NewVariables grows, so each caller uses it before the next AddMemberVariable.
	FBPVariableDescription& Variable(UBlueprint* Blueprint, const TCHAR* Name)
	{
		return Blueprint->NewVariables[FBlueprintEditorUtils::FindNewVariableIndex(Blueprint, FName(Name))];
	}

	// CreateNode makes the node for the class. With a parent the node becomes that parent's child,
	// otherwise it becomes an SCS root. The call order fixes the component order in the document.
	USCS_Node* AddComponent(UBlueprint* Blueprint, UClass* Class, const TCHAR* Name, USCS_Node* Parent)
	{
		USCS_Node* Node = Blueprint->SimpleConstructionScript->CreateNode(Class, FName(Name));
		if (Parent)
		{
			Parent->AddChildNode(Node);
		}
		else
		{
			Blueprint->SimpleConstructionScript->AddNode(Node);
		}
		return Node;
	}

	/** The small Blueprint whose whole document the first test spells out. */
	UBlueprint* MakeSmallBlueprint()
	{
		// A fixed package path, because the expected text spells out paths such as
		// /Game/DocFixture/BP_Small.BP_Small and Root_GEN_VARIABLE.
		UPackage* Package = CreatePackage(TEXT("/Game/DocFixture/BP_Small"));
		UBlueprint* Blueprint = FKismetEditorUtilities::CreateBlueprint(AActor::StaticClass(), Package, FName(TEXT("BP_Small")), BPTYPE_Normal, UBlueprint::StaticClass(), UBlueprintGeneratedClass::StaticClass());
		// Empties the default event graph and removes the function graphs, so the document holds
		// only what is built here: EventGraph with no nodes and Helpers as the sole function.
		Blueprint->UbergraphPages[0]->Nodes.Reset();
		Blueprint->FunctionGraphs.Reset();

		// The default string "true" reappears verbatim as defaultValue in the entry.
		FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("bIsOpen")), PinType(K2::PC_Boolean), TEXT("true"));
		FBPVariableDescription& Open = Variable(Blueprint, TEXT("bIsOpen"));
		Open.Category = FText::FromString(TEXT("Door"));
		// CPF_Net, the condition and the notify name become replicated, replicationCondition
		// "COND_OwnerOnly" and repNotifyFunc in the expected entry.
		Open.PropertyFlags |= CPF_Net;
		Open.ReplicationCondition = COND_OwnerOnly;
		Open.RepNotifyFunc = FName(TEXT("OnRep_IsOpen"));
		Open.SetMetaData(FBlueprintMetadata::MD_Tooltip, TEXT("Whether the door is open"));

		FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Targets")), PinType(K2::PC_Object, AActor::StaticClass(), EPinContainerType::Array));
		FBPVariableDescription& Targets = Variable(Blueprint, TEXT("Targets"));
		// An empty category leaves the category key out of the entry, whereas a variable keeping
		// its default category is written with "Default", as EdgeCasesOfTheDocument shows.
		Targets.Category = FText();
		// This flag produces "exposeOnSpawn":true in the Targets entry.
		Targets.PropertyFlags |= CPF_ExposeOnSpawn;

		// A map from name to int. The entry shows only the key type "name" with isArray false, and
		// nothing about the value type.
		FEdGraphPinType MapType = PinType(K2::PC_Name, nullptr, EPinContainerType::Map);
		MapType.PinValueType.TerminalCategory = K2::PC_Int;
		FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Scores")), MapType);
		Variable(Blueprint, TEXT("Scores")).Category = FText();

		USCS_Node* Root = AddComponent(Blueprint, USceneComponent::StaticClass(), TEXT("Root"), nullptr);
		AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("Mesh"), Root);

		// The fixed name, position and GUID all appear in the expected clipboard text and comment
		// entry. The colour lies outside 0..1 so that clamping is exercised.
		UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Blueprint->UbergraphPages[0], FName(TEXT("EdGraphNode_Comment_0")));
		Comment->NodeComment = TEXT("Hello");
		Comment->NodePosX = 10;
		Comment->NodePosY = 20;
		Comment->CommentColor = FLinearColor(2.0f, 0.5f, -1.0f, 1.0f);
		// The GUID is given as 32 plain digits. The document writes it hyphenated as the comment's
		// id.
		FGuid::Parse(TEXT("00000000000000000000000000000C01"), Comment->NodeGuid);
		Blueprint->UbergraphPages[0]->AddNode(Comment);

		// Created with the K2 schema and added to FunctionGraphs, it becomes the second graph and
		// the only function listed.
		UEdGraph* Helpers = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(TEXT("Helpers")), UEdGraph::StaticClass(), K2::StaticClass());
		Blueprint->FunctionGraphs.Add(Helpers);
		return Blueprint;
	}

	TSharedPtr<FJsonObject> Child(const TSharedPtr<FJsonObject>& Object, const TCHAR* Key)
	{
		return Object->GetObjectField(Key);
	}

	// Assumes the array field exists and Index is in range.
	TSharedPtr<FJsonObject> Item(const TSharedPtr<FJsonObject>& Object, const TCHAR* Key, int32 Index)
	{
		return Object->GetArrayField(Key)[Index]->AsObject();
	}
}

TEST(BlueprintDocument, SmallBlueprintGivesExactlyThisText)
{
	UBlueprint* Blueprint = MakeSmallBlueprint();
	// The capture must start before GatherBlueprintData so that the gathering log lines are
	// recorded.
	FLogCapture Log;
	const FString Text = JsonObjectToString(GatherBlueprintData(Blueprint));

	// Backslashes are doubled because the clipboard text is embedded as a JSON string: the C++
	// \\\" becomes \" in the JSON. Only the comment node is exported, since the graph has no other
	// nodes.
	const std::string Clipboard =
		"Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\\\"EdGraphNode_Comment_0\\\" ExportPath=\\\"/Script/UnrealEd.EdGraphNode_Comment'/Game/DocFixture/BP_Small.BP_Small:EventGraph.EdGraphNode_Comment_0'\\\"\\n"
		"   CommentColor=(R=2.000000,G=0.500000,B=-1.000000,A=1.000000)\\n"
		"   NodePosX=10\\n"
		"   NodePosY=20\\n"
		"   NodeComment=\\\"Hello\\\"\\n"
		"   NodeGuid=00000000000000000000000000000C01\\n"
		"End Object\\n";
	// An exact string, so key order matters throughout. The comment gets width 400 and height 100
	// without any being set. Its colour (2.0, 0.5, -1.0) gives R clamped to FF, 0.5×255=127.5
	// truncated to 7F and B clamped to 00, which is #FF7F00. Alpha is not written.
	const std::string Expected =
		"{\"name\":\"BP_Small\",\"blueprintName\":\"BP_Small\",\"path\":\"/Game/DocFixture/BP_Small.BP_Small\",\"parentClass\":\"Actor\","
		"\"variables\":["
		"{\"name\":\"bIsOpen\",\"type\":\"bool\",\"isArray\":false,\"defaultValue\":\"true\",\"category\":\"Door\",\"replicated\":true,\"replicationCondition\":\"COND_OwnerOnly\",\"repNotifyFunc\":\"OnRep_IsOpen\",\"tooltip\":\"Whether the door is open\"},"
		"{\"name\":\"Targets\",\"type\":\"object\",\"subType\":\"Actor\",\"subTypePath\":\"/Script/Engine.Actor\",\"isArray\":true,\"exposeOnSpawn\":true},"
		"{\"name\":\"Scores\",\"type\":\"name\",\"isArray\":false}],"
		"\"components\":["
		"{\"name\":\"Root\",\"class\":\"SceneComponent\",\"classPath\":\"/Script/Engine.SceneComponent\",\"templatePath\":\"/Game/DocFixture/BP_Small.BP_Small:Root_GEN_VARIABLE\",\"parent\":\"root\"},"
		"{\"name\":\"Mesh\",\"class\":\"StaticMeshComponent\",\"classPath\":\"/Script/Engine.StaticMeshComponent\",\"templatePath\":\"/Game/DocFixture/BP_Small.BP_Small:Mesh_GEN_VARIABLE\",\"parent\":\"Root\"}],"
		"\"graphs\":{"
		"\"EventGraph\":{\"type\":\"event\",\"nodes\":[],\"connections\":[],\"comments\":[{\"id\":\"00000000-0000-0000-0000-000000000C01\",\"text\":\"Hello\",\"x\":10,\"y\":20,\"width\":400,\"height\":100,\"color\":\"#FF7F00\"}],\"clipboardText\":\"" + Clipboard + "\"},"
		"\"Helpers\":{\"type\":\"function\",\"nodes\":[],\"connections\":[],\"comments\":[],\"clipboardText\":\"\"}},"
		"\"functions\":[\"Helpers\"],\"activeGraph\":\"EventGraph\",\"bucket\":[]}";
	EXPECT_EQ(Utf8(Text), Expected);

	// The clipboard length is read from a second GatherBlueprintData call instead of being
	// hard-coded, so only the exact-text check above depends on the clipboard format.
	const std::vector<std::string> Want = {
		"  Var: bIsOpen (bool)",
		"  Var: Targets (object:Actor [])",
		"  Var: Scores (name)",
		"Gathering 2 components from SCS...",
		"  Component: Root \xE2\x80\x94 class=SceneComponent classPath=/Script/Engine.SceneComponent",
		"  Component: Mesh \xE2\x80\x94 class=StaticMeshComponent classPath=/Script/Engine.StaticMeshComponent",
		"  Graph 'EventGraph': 0 nodes, 0 connections, 1 comments, clipboardText=" + std::to_string(Utf8(Child(Child(GatherBlueprintData(Blueprint), TEXT("graphs")), TEXT("EventGraph"))->GetStringField(TEXT("clipboardText"))).size()) + " chars",
		"  Graph 'Helpers': 0 nodes, 0 connections, 0 comments, clipboardText=0 chars",
		"Gathered Blueprint data for 'BP_Small': 3 vars, 2 components, 2 graphs",
	};
	const std::vector<std::string> Lines = Log.Lines();
	// The second gather call above also logs while the capture is active, so only the first
	// Want.size() lines are compared. std::min keeps a shorter log from being read past its end.
	const std::vector<std::string> FirstRun(Lines.begin(), Lines.begin() + std::min(Lines.size(), Want.size()));
	EXPECT_EQ(FirstRun, Want);
}

TEST(BlueprintDocument, EdgeCasesOfTheDocument)
{
	// Nothing at all.
	EXPECT_EQ(Utf8(JsonObjectToString(GatherBlueprintData(nullptr))), "{}");

	// No graphs, no construction script, no parent class.
	UBlueprint* Bare = NewObject<UBlueprint>(CreatePackage(TEXT("/Game/DocFixture/BP_Bare")), FName(TEXT("BP_Bare")));
	{
		FLogCapture Log;
		const TSharedPtr<FJsonObject> Document = GatherBlueprintData(Bare);
		EXPECT_EQ(Document->GetStringField(TEXT("parentClass")), TEXT("Actor"));
		EXPECT_EQ(Utf8(JsonObjectToString(Document->GetObjectField(TEXT("graphs")))), "{}");
		EXPECT_EQ(Document->GetArrayField(TEXT("functions")).Num(), 0);
		EXPECT_EQ(Document->GetStringField(TEXT("activeGraph")), TEXT("EventGraph"));
		EXPECT_EQ(Document->GetArrayField(TEXT("components")).Num(), 0);
		// The missing construction script is reported as the first captured line.
		EXPECT_EQ(Log.Lines()[0], "Warning: SimpleConstructionScript is NULL \xE2\x80\x94 no components will be gathered");
	}

	// Only function graphs: the first is active. A graph name met twice keeps its first place.
	UBlueprint* Functions = MakeBlueprint(TEXT("BP_Functions"));
	// With no ubergraph pages, the first function graph becomes active. Second is added twice:
	// graphs, keyed by name, holds 2 entries, while functions keeps all 3.
	Functions->UbergraphPages.Reset();
	Functions->FunctionGraphs.Reset();
	UEdGraph* Second = FBlueprintEditorUtils::CreateNewGraph(Functions, FName(TEXT("Second")), UEdGraph::StaticClass(), K2::StaticClass());
	UEdGraph* Third = FBlueprintEditorUtils::CreateNewGraph(Functions, FName(TEXT("Third")), UEdGraph::StaticClass(), K2::StaticClass());
	Functions->FunctionGraphs.Add(Second);
	Functions->FunctionGraphs.Add(Third);
	Functions->FunctionGraphs.Add(Second);
	const TSharedPtr<FJsonObject> Document = GatherBlueprintData(Functions);
	EXPECT_EQ(Document->GetStringField(TEXT("activeGraph")), TEXT("Second"));
	EXPECT_EQ(Document->GetObjectField(TEXT("graphs"))->Values.Num(), 2);
	EXPECT_EQ(Document->GetArrayField(TEXT("functions")).Num(), 3);

	// A component without class, variables with an empty default, sets and maps, rep-notify without replication.
	UBlueprint* Odd = MakeBlueprint(TEXT("BP_Odd"));
	USCS_Node* Broken = Odd->SimpleConstructionScript->CreateNode(USceneComponent::StaticClass(), FName(TEXT("Broken")));
	// The class and template are cleared after CreateNode. The entry is left with only name and
	// parent, and the test expects a warning line naming the node.
	Broken->ComponentClass = nullptr;
	Broken->ComponentTemplate = nullptr;
	Odd->SimpleConstructionScript->AddNode(Broken);
	// The set of names is written with its element type and isArray false. AddMemberVariable's
	// default category appears as "Default".
	FBlueprintEditorUtils::AddMemberVariable(Odd, FName(TEXT("Names")), PinType(K2::PC_Name, nullptr, EPinContainerType::Set));
	FBlueprintEditorUtils::AddMemberVariable(Odd, FName(TEXT("Local")), PinType(K2::PC_Int));
	// A notify name without CPF_Net yields no replication keys, while the empty tooltip is still
	// written as "tooltip":"".
	Variable(Odd, TEXT("Local")).RepNotifyFunc = FName(TEXT("OnRep_Local"));
	Variable(Odd, TEXT("Local")).SetMetaData(FBlueprintMetadata::MD_Tooltip, TEXT(""));
	FLogCapture Log;
	const TSharedPtr<FJsonObject> OddDocument = GatherBlueprintData(Odd);
	const TSharedPtr<FJsonObject> Component = Item(OddDocument, TEXT("components"), 0);
	EXPECT_EQ(Utf8(JsonObjectToString(Component)), "{\"name\":\"Broken\",\"parent\":\"root\"}");
	const std::vector<std::string> Lines = Log.Lines();
	EXPECT_NE(std::find(Lines.begin(), Lines.end(), "Warning:   Component: Broken \xE2\x80\x94 ComponentClass is NULL!"), Lines.end());
	EXPECT_EQ(Utf8(JsonObjectToString(Item(OddDocument, TEXT("variables"), 0))), "{\"name\":\"Names\",\"type\":\"name\",\"isArray\":false,\"category\":\"Default\"}");
	EXPECT_EQ(Utf8(JsonObjectToString(Item(OddDocument, TEXT("variables"), 1))), "{\"name\":\"Local\",\"type\":\"int\",\"isArray\":false,\"category\":\"Default\",\"tooltip\":\"\"}");
}

TEST(BlueprintDocument, NodesPinsConnectionsAndComments)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Graph"));
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("bReady")), PinType(K2::PC_Boolean));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));

	// ReconstructNode after EventReference is set rebuilds the pins for ReceiveBeginPlay, giving
	// the two outputs checked below.
	UK2Node_Event* BeginPlay = AddNode<UK2Node_Event>(Graph);
	BeginPlay->EventReference.SetExternalMember(FName(TEXT("ReceiveBeginPlay")), AActor::StaticClass());
	BeginPlay->ReconstructNode();
	UK2Node_IfThenElse* Branch = AddNode<UK2Node_IfThenElse>(Graph, 300, 0);
	// Built by hand: added to the graph first, then given a GUID, then its pins, so the node has
	// an id before it is exported.
	UK2Node_VariableGet* Get = NewObject<UK2Node_VariableGet>(Graph);
	Get->VariableReference.SetSelfMember(FName(TEXT("bReady")));
	Graph->AddNode(Get);
	Get->CreateNewGuid();
	Get->AllocateDefaultPins();
	UK2Node_CallFunction* Print = NewObject<UK2Node_CallFunction>(Graph);
	Print->FunctionReference.SetExternalMember(FName(TEXT("PrintString")), FindObject<UClass>(nullptr, TEXT("/Script/Engine.KismetSystemLibrary")));
	Graph->AddNode(Print);
	Print->CreateNewGuid();
	Print->AllocateDefaultPins();

	const UEdGraphSchema_K2* Schema = GetDefault<UEdGraphSchema_K2>();
	// ASSERT, so the connection checks below never run on a partly linked graph.
	ASSERT_TRUE(Schema->TryCreateConnection(BeginPlay->FindPin(K2::PN_Then), Branch->GetExecPin()));
	ASSERT_TRUE(Schema->TryCreateConnection(Get->FindPin(TEXT("bReady")), Branch->GetConditionPin()));
	ASSERT_TRUE(Schema->TryCreateConnection(Branch->GetThenPin(), Print->GetExecPin()));
	// A link into a hidden pin is still written; a hidden output's links too.
	Print->FindPin(TEXT("InString"))->DefaultValue = TEXT("Ready!");

	const TSharedPtr<FJsonObject> Json = ExportGraphToJson(Graph, TEXT("event"));
	const TArray<TSharedPtr<FJsonValue>>& Nodes = Json->GetArrayField(TEXT("nodes"));
	// Nodes follow Graph->Nodes order: BeginPlay, Branch, Get, Print.
	ASSERT_EQ(Nodes.Num(), 4);

	const TSharedPtr<FJsonObject> Event = Nodes[0]->AsObject();
	// The id is NodeGuid in DigitsWithHyphens form, the same form used as from_node and to_node in
	// connections.
	EXPECT_EQ(Event->GetStringField(TEXT("id")), BeginPlay->NodeGuid.ToString(EGuidFormats::DigitsWithHyphens));
	EXPECT_EQ(Event->GetStringField(TEXT("type")), TEXT("K2Node_Event"));
	EXPECT_EQ(Event->GetStringField(TEXT("title")), TEXT("Event BeginPlay"));
	EXPECT_EQ(Event->GetStringField(TEXT("category")), TEXT("event"));
	// BeginPlay was added at the default position. Branch sits at 300,0.
	EXPECT_EQ(Utf8(JsonObjectToString(Event->GetObjectField(TEXT("position")))), "{\"x\":0,\"y\":0}");
	EXPECT_EQ(Event->GetArrayField(TEXT("inputs")).Num(), 0);
	// OutputDelegate and then.
	EXPECT_EQ(Event->GetArrayField(TEXT("outputs")).Num(), 2);

	const TSharedPtr<FJsonObject> BranchJson = Nodes[1]->AsObject();
	EXPECT_EQ(BranchJson->GetStringField(TEXT("title")), TEXT("Branch"));
	EXPECT_EQ(BranchJson->GetStringField(TEXT("category")), TEXT("flow"));
	// The condition is linked: no default. The exec input's name is not shown.
	EXPECT_EQ(Utf8(JsonObjectToString(BranchJson->GetArrayField(TEXT("inputs"))[0]->AsObject())), "{\"id\":\"execute\",\"name\":\"\",\"socket_type\":\"exec\"}");
	EXPECT_EQ(Utf8(JsonObjectToString(BranchJson->GetArrayField(TEXT("inputs"))[1]->AsObject())), "{\"id\":\"Condition\",\"name\":\"Condition\",\"socket_type\":\"bool\"}");
	// The id is the pin's name and name is its display name, so the then pin shows as "True".
	EXPECT_EQ(Utf8(JsonObjectToString(BranchJson->GetArrayField(TEXT("outputs"))[0]->AsObject())), "{\"id\":\"then\",\"name\":\"True\",\"socket_type\":\"exec\"}");

	const TSharedPtr<FJsonObject> GetJson = Nodes[2]->AsObject();
	EXPECT_EQ(GetJson->GetStringField(TEXT("title")), TEXT("Get bReady"));
	EXPECT_EQ(GetJson->GetStringField(TEXT("category")), TEXT("variable"));
	// The hidden self pin is not listed.
	EXPECT_EQ(GetJson->GetArrayField(TEXT("inputs")).Num(), 0);
	// The display name drops the b prefix: bReady is shown as "Ready".
	EXPECT_EQ(Utf8(JsonObjectToString(GetJson->GetArrayField(TEXT("outputs"))[0]->AsObject())), "{\"id\":\"bReady\",\"name\":\"Ready\",\"socket_type\":\"bool\"}");

	const TSharedPtr<FJsonObject> PrintJson = Nodes[3]->AsObject();
	EXPECT_EQ(PrintJson->GetStringField(TEXT("title")), TEXT("Print String"));
	EXPECT_EQ(PrintJson->GetStringField(TEXT("category")), TEXT("function"));
	const TArray<TSharedPtr<FJsonValue>>& PrintInputs = PrintJson->GetArrayField(TEXT("inputs"));
	// execute, InString, bPrintToScreen, bPrintToLog, TextColor, Duration, Key (self and world context hidden).
	ASSERT_EQ(PrintInputs.Num(), 7);
	// An unlinked input carries its default. TextColor adds sub_type with the struct's name.
	EXPECT_EQ(Utf8(JsonObjectToString(PrintInputs[1]->AsObject())), "{\"id\":\"InString\",\"name\":\"In String\",\"socket_type\":\"string\",\"default\":\"Ready!\"}");
	EXPECT_EQ(Utf8(JsonObjectToString(PrintInputs[2]->AsObject())), "{\"id\":\"bPrintToScreen\",\"name\":\"Print to Screen\",\"socket_type\":\"bool\",\"default\":\"true\"}");
	EXPECT_EQ(Utf8(JsonObjectToString(PrintInputs[4]->AsObject())), "{\"id\":\"TextColor\",\"name\":\"Text Color\",\"socket_type\":\"struct\",\"sub_type\":\"LinearColor\",\"default\":\"(R=0.000000,G=0.660000,B=1.000000,A=1.000000)\"}");

	const TArray<TSharedPtr<FJsonValue>>& Connections = Json->GetArrayField(TEXT("connections"));
	// One entry per link. In this case the order follows the source nodes: BeginPlay's then,
	// Branch's then, then Get's bReady.
	ASSERT_EQ(Connections.Num(), 3);
	EXPECT_EQ(JsonObjectToString(Connections[0]->AsObject()), FString::Printf(TEXT("{\"from_node\":\"%s\",\"from_socket\":\"then\",\"to_node\":\"%s\",\"to_socket\":\"execute\"}"), *BeginPlay->NodeGuid.ToString(EGuidFormats::DigitsWithHyphens), *Branch->NodeGuid.ToString(EGuidFormats::DigitsWithHyphens)));
	EXPECT_EQ(Connections[1]->AsObject()->GetStringField(TEXT("from_socket")), TEXT("then"));
	EXPECT_EQ(Connections[1]->AsObject()->GetStringField(TEXT("to_node")), Print->NodeGuid.ToString(EGuidFormats::DigitsWithHyphens));
	EXPECT_EQ(Connections[2]->AsObject()->GetStringField(TEXT("from_socket")), TEXT("bReady"));
	EXPECT_EQ(Connections[2]->AsObject()->GetStringField(TEXT("to_socket")), TEXT("Condition"));

	// The node text of the graph reads back to the same graph.
	UEdGraph* Copy = MakeK2Graph();
	TSet<UEdGraphNode*> Imported;
	// Importing clipboardText into a fresh K2 graph recreates all 4 nodes and the 3 links.
	FEdGraphUtilities::ImportNodesFromText(Copy, Json->GetStringField(TEXT("clipboardText")), Imported);
	EXPECT_EQ(Imported.Num(), 4);
	EXPECT_EQ(CountLinks(Copy), 3);
}

TEST(BlueprintDocument, HiddenPinsKeepTheirLinksAndLinksToUnknownNodesAreSkipped)
{
	UEdGraph* Graph = MakeK2Graph();
	UK2Node_Knot* A = AddNode<UK2Node_Knot>(Graph);
	UK2Node_Knot* B = AddNode<UK2Node_Knot>(Graph);
	A->GetOutputPin()->bHidden = true;
	B->GetInputPin()->bHidden = true;
	// Both ends of the link are hidden, yet the link must still appear as a connection.
	A->GetOutputPin()->MakeLinkTo(B->GetInputPin());
	// A node that shares its GUID with another is written once per node but known by the same id.
	const TSharedPtr<FJsonObject> Json = ExportGraphToJson(Graph, TEXT("function"));
	EXPECT_EQ(Json->GetStringField(TEXT("type")), TEXT("function"));
	// The knot's only output is hidden, so outputs is empty.
	EXPECT_EQ(Json->GetArrayField(TEXT("nodes"))[0]->AsObject()->GetArrayField(TEXT("outputs")).Num(), 0);
	ASSERT_EQ(Json->GetArrayField(TEXT("connections")).Num(), 1);

	// A link to a node that is not in the graph (a comment is not in the id table either).
	UEdGraph* Other = MakeK2Graph();
	UK2Node_Knot* Outside = AddNode<UK2Node_Knot>(Other);
	// Outside belongs to another graph, so its node is not in this graph's id table and the link
	// is dropped.
	A->GetOutputPin()->MakeLinkTo(Outside->GetInputPin());
	UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
	Graph->AddNode(Comment);
	UEdGraphPin* CommentPin = Comment->CreatePin(EGPD_Input, K2::PC_Exec, FName(TEXT("odd")));
	A->GetOutputPin()->MakeLinkTo(CommentPin);
	// Only the original knot-to-knot link remains. The links to Outside and to the comment pin are
	// both skipped.
	EXPECT_EQ(ExportGraphToJson(Graph, TEXT("event"))->GetArrayField(TEXT("connections")).Num(), 1);
}

// Classification depends only on the node's class. Nodes are created bare, with no pins or title
// set.
TEST(BlueprintDocument, NodeCategoriesFollowTheClassNotTheTitle)
{
	UEdGraph* Graph = MakeK2Graph();
	const struct
	{
		UClass* Class;
		const char* Category;
	} Cases[] = {
		{UK2Node_Event::StaticClass(), "event"},
		{UK2Node_CustomEvent::StaticClass(), "event"},
		{UK2Node_FunctionEntry::StaticClass(), "event"},
		{FindObject<UClass>(nullptr, TEXT("/Script/BlueprintGraph.K2Node_FunctionResult")), "event"},
		{FindObject<UClass>(nullptr, TEXT("/Script/BlueprintGraph.K2Node_ComponentBoundEvent")), "event"},
		{UK2Node_VariableGet::StaticClass(), "variable"},
		{UK2Node_VariableSet::StaticClass(), "variable"},
		{UK2Node_IfThenElse::StaticClass(), "flow"},
		{UK2Node_ExecutionSequence::StaticClass(), "flow"},
		{UK2Node_MultiGate::StaticClass(), "flow"},
		{UK2Node_SwitchInteger::StaticClass(), "flow"},
		{UK2Node_Select::StaticClass(), "flow"},
		{FindObject<UClass>(nullptr, TEXT("/Script/BlueprintGraph.K2Node_ForEachElementInEnum")), "flow"},
		{FindObject<UClass>(nullptr, TEXT("/Script/GameplayTagsEditor.GameplayTagsK2Node_SwitchGameplayTag")), "flow"},
		{UK2Node_MacroInstance::StaticClass(), "function"},
		{UK2Node_CallFunction::StaticClass(), "function"},
		{UK2Node_Knot::StaticClass(), "function"},
		{UEdGraphNode_Comment::StaticClass(), "function"},
	};
	for (const auto& Case : Cases)
	{
		// Classes found by path are null when their module is not loaded, and the ASSERT reports
		// that instead of crashing.
		ASSERT_NE(Case.Class, nullptr);
		SCOPED_TRACE(Utf8(Case.Class->GetName()));
		UEdGraphNode* Node = NewObject<UEdGraphNode>(Graph, Case.Class);
		EXPECT_EQ(Utf8(ClassifyGraphNode(Node)), Case.Category);
	}
	// A macro instance of ForEachLoop stays "function": the class decides, not the title.
	UK2Node_MacroInstance* Loop = NewObject<UK2Node_MacroInstance>(Graph);
	// The macro reference makes the node's title "For Each Loop", the same as the demo's loop
	// node, yet its category stays "function".
	Loop->MacroGraphReference.UnresolvedMacroGraph = TEXT("\"/Script/Engine.EdGraph'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros:ForEachLoop'\"");
	EXPECT_EQ(Loop->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), TEXT("For Each Loop"));
	EXPECT_EQ(ClassifyGraphNode(Loop), TEXT("function"));
}

TEST(BlueprintDocument, CommentColoursAreTruncatedAndClamped)
{
	// Each channel is multiplied by 255, truncated, then clamped to 0..255. 0.5, 0.25 and 0.999
	// give 127.5, 63.75 and 254.745, which become 7F, 3F and FE. 0.003 and 0.004 give 0 and 1.
	// Infinity maps to FF, minus infinity to 00 and NaN to 00. Alpha is ignored.
	const struct
	{
		FLinearColor Color;
		const char* Text;
	} Cases[] = {
		{FLinearColor(1.0f, 1.0f, 1.0f, 0.0f), "#FFFFFF"},
		{FLinearColor(0.0f, 0.0f, 0.0f, 1.0f), "#000000"},
		{FLinearColor(0.5f, 0.25f, 0.999f, 1.0f), "#7F3FFE"},
		{FLinearColor(1.5f, -0.2f, 2.0f, 1.0f), "#FF00FF"},
		{FLinearColor(0.003f, 0.004f, 0.0039f, 1.0f), "#000100"},
		{FLinearColor(1.0e30f, -1.0e30f, std::numeric_limits<float>::quiet_NaN(), 1.0f), "#FF0000"},
		{FLinearColor(std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(), 0.1f, 1.0f), "#FF0019"},
	};
	// Comments are added in case order, and the comments array keeps that order, so the index
	// matches Cases.
	UEdGraph* Graph = MakeK2Graph();
	for (const auto& Case : Cases)
	{
		UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Graph);
		Comment->CommentColor = Case.Color;
		Graph->AddNode(Comment);
	}
	const TSharedPtr<FJsonObject> Json = ExportGraphToJson(Graph, TEXT("event"));
	const TArray<TSharedPtr<FJsonValue>>& Comments = Json->GetArrayField(TEXT("comments"));
	ASSERT_EQ(Comments.Num(), (int32)UE_ARRAY_COUNT(Cases));
	for (int32 Index = 0; Index < Comments.Num(); ++Index)
	{
		EXPECT_EQ(Utf8(Comments[Index]->AsObject()->GetStringField(TEXT("color"))), Cases[Index].Text) << Index;
	}
}
