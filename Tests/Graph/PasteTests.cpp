// The paste core (PasteNodesIntoGraph) and the paste route's endpoint (HandlePasteNodes).
#include "GraphTestSupport.h"

#include "Endpoints/BlueprintEndpoints.h"
#include "Endpoints/TrelvikEndpoints.h"
#include "TrelvikHelpers.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "K2Node_CallFunction.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_Knot.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

using namespace GraphTest;
using K2 = UEdGraphSchema_K2;

namespace
{
	// Puts the nodes in a set, because the export takes a set of objects, and returns their copy
	// text. A node listed twice is exported only once.
	FString TextOf(const TArray<UEdGraphNode*>& Nodes)
	{
		TSet<UObject*> Set;
		for (UEdGraphNode* Node : Nodes)
		{
			Set.Add(Node);
		}
		FString Text;
		FEdGraphUtilities::ExportNodesToText(Set, Text);
		return Text;
	}

	/** Node text of a function body: an entry linked to a branch (made in a scratch graph). */
	FString FunctionText(const TCHAR* FunctionName, bool bWithEntry)
	{
		UEdGraph* Scratch = MakeK2Graph(FunctionName);
		UK2Node_FunctionEntry* Entry = AddNode<UK2Node_FunctionEntry>(Scratch);
		// The entry names a function of the Blueprint itself. The inherited-function test checks
		// whether a paste rewrites this self reference to point at the parent class.
		Entry->FunctionReference.SetSelfMember(FName(FunctionName));
		// As the editor marks the entry of a function the user made.
		Entry->bIsEditable = true;
		UK2Node_IfThenElse* Branch = AddNode<UK2Node_IfThenElse>(Scratch, 250, 0);
		// This link makes the exported entry a linked one. After it is pasted, a second paste
		// without clearing keeps it instead of replacing it.
		Entry->FindPin(K2::PN_Then)->MakeLinkTo(Branch->GetExecPin());
		// Without the entry only the branch is exported, so the text has no entry node and its
		// link to the entry is not carried.
		return bWithEntry ? TextOf({Entry, Branch}) : TextOf({Branch});
	}

	// Counts every function entry in the graph, linked or not. This lets the tests see whether a
	// paste left zero, one or two entries.
	int32 CountEntries(UEdGraph* Graph)
	{
		TArray<UK2Node_FunctionEntry*> Entries;
		Graph->GetNodesOfClass(Entries);
		return Entries.Num();
	}

	// Creates a K2 graph and adds it as a function graph of the Blueprint. The tests read its
	// first node as the function entry. Such graphs are listed after the event graphs in the
	// not-found error.
	UEdGraph* AddFunction(UBlueprint* Blueprint, const TCHAR* Name)
	{
		UEdGraph* Graph = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(Name), UEdGraph::StaticClass(), K2::StaticClass());
		FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, Graph, true, nullptr);
		return Graph;
	}

	// Converts the compact JSON text to UTF-8 so it can be compared with a std::string literal.
	// Keys appear in the order the code under test set them.
	std::string Json(const TSharedPtr<FJsonObject>& Object)
	{
		return Utf8(JsonObjectToString(Object));
	}

	// Matches whole log lines only; a line that merely contains the text does not count.
	bool HasLine(const std::vector<std::string>& Lines, const std::string& Line)
	{
		return std::find(Lines.begin(), Lines.end(), Line) != Lines.end();
	}
}

// The name "eventgraph" finds EventGraph. The log then uses the graph's own spelling. The last
// argument false pastes without clearing first.
TEST(PasteCore, PastesIntoTheGraphOfThatNameWhateverItsCase)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	FLogCapture Log;
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("eventgraph"), ReadCorpusSample("nodeBranch"), false);
	// Each pasted node is reported with its name, class and position as read from the text. The
	// branch sample sits at (-864, -112).
	EXPECT_EQ(Json(Result), "{\"status\":\"ok\",\"nodeCount\":1,\"nodes\":[{\"name\":\"Branch\",\"class\":\"K2Node_IfThenElse\",\"posX\":-864,\"posY\":-112}]}");
	EXPECT_EQ(Graph->Nodes.Num(), 1);
	// The paste marks the Blueprint dirty and bumps the graph's change count, so the editor sees a
	// modified graph.
	EXPECT_EQ(Blueprint->Status, BS_Dirty);
	EXPECT_GE(Graph->GetGraphChangedCount(), 1);
	EXPECT_TRUE(HasLine(Log.Lines(), "Pasted 1 nodes into EventGraph"));
}

TEST(PasteCore, UnknownGraphListsEventThenFunctionGraphs)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	AddFunction(Blueprint, TEXT("OpenDoor"));
	FLogCapture Log;
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("Nowhere"), ReadCorpusSample("nodeBranch"), true);
	// Event graphs come first, then function graphs, joined by ", ". A failed lookup logs nothing.
	EXPECT_EQ(Json(Result), "{\"status\":\"error\",\"error\":\"Graph 'Nowhere' not found. Available: EventGraph, UserConstructionScript, OpenDoor\"}");
	EXPECT_TRUE(Log.Lines().empty());
}

TEST(PasteCore, TextWithoutNodesIsAnErrorAfterClearing)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	AddNode<UK2Node_Knot>(Graph);
	AddNode<UK2Node_Knot>(Graph);
	// Clearing runs before the import. So both knots are removed even though the text yields no
	// nodes, and clearedStaleNodes is set before status.
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("EventGraph"), TEXT("not node text"), true);
	EXPECT_EQ(Json(Result), "{\"clearedStaleNodes\":2,\"status\":\"error\",\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}");
	// Clearing is not undone.
	EXPECT_EQ(Graph->Nodes.Num(), 0);

	// Without clearing (and on an empty graph) there is no clearedStaleNodes key.
	EXPECT_EQ(Json(PasteNodesIntoGraph(Blueprint, TEXT("EventGraph"), TEXT(""), true)), "{\"status\":\"error\",\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}");
}

// An event graph is cleared completely, a function entry in it included. The log must not mention
// "entry": no entry is kept or repaired for an event graph.
TEST(PasteCore, ClearingAnEventGraphRemovesEveryNodeAndRepairsNoEntry)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	AddNode<UK2Node_Knot>(Graph);
	AddNode<UK2Node_FunctionEntry>(Graph);
	FLogCapture Log;
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("EventGraph"), FunctionText(TEXT("EventGraph"), true), true);
	EXPECT_EQ(Result->GetNumberField(TEXT("clearedStaleNodes")), 2);
	EXPECT_EQ(Result->GetStringField(TEXT("status")), TEXT("ok"));
	// The two old nodes are gone, and the pasted entry plus branch make the two that remain.
	EXPECT_EQ(Graph->Nodes.Num(), 2);
	const std::vector<std::string> Lines = Log.Lines();
	EXPECT_TRUE(HasLine(Lines, "Graph 'EventGraph': cleared 2 stale node(s) before deploy paste."));
	for (const std::string& Line : Lines)
	{
		EXPECT_EQ(Line.find("entry"), std::string::npos) << Line;
	}
}

TEST(PasteCore, TextNestedTooDeepIsAnErrorWithTheReasonLogged)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	FString Text;
	// 1000 opening lines followed by 1000 closing ones: the text is balanced but nested 1000
	// levels deep.
	for (int32 Level = 0; Level < 1000; ++Level)
	{
		Text += TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_0\"\n");
	}
	for (int32 Level = 0; Level < 1000; ++Level)
	{
		Text += TEXT("End Object\n");
	}
	// Only lines of the LogEdGraphUtilities category are captured, so the refusal reason can be
	// compared exactly.
	FLogCapture Log(TEXT("LogEdGraphUtilities"));
	EXPECT_EQ(Json(PasteNodesIntoGraph(Blueprint, TEXT("EventGraph"), Text, false)), "{\"status\":\"error\",\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}");
	EXPECT_EQ(Log.Lines(), std::vector<std::string>{"Warning: Node text refused, nothing pasted: Line 65: objects nested deeper than 64 levels; the text is not read"});
	EXPECT_EQ(FindGraph(Blueprint, TEXT("EventGraph"))->Nodes.Num(), 0);
}

TEST(PasteCore, ClearingAFunctionGraphKeepsItsEntryWhenTheTextHasNone)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	UEdGraph* Graph = AddFunction(Blueprint, TEXT("OpenDoor"));
	// The first node of a new function graph is its entry. It is kept here to check that the very
	// same object survives clearing.
	UK2Node_FunctionEntry* Entry = CastChecked<UK2Node_FunctionEntry>(Graph->Nodes[0]);
	AddNode<UK2Node_Knot>(Graph);
	AddNode<UK2Node_Knot>(Graph);
	FLogCapture Log;
	// The text holds only the branch. So the cleared graph keeps its entry, and the knots are the
	// only nodes removed, giving clearedStaleNodes 2.
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("OpenDoor"), FunctionText(TEXT("OpenDoor"), false), true);
	EXPECT_EQ(Result->GetNumberField(TEXT("clearedStaleNodes")), 2);
	// Result: the kept entry plus the pasted branch.
	EXPECT_EQ(Graph->Nodes.Num(), 2);
	EXPECT_TRUE(Graph->Nodes.Contains(Entry));
	EXPECT_EQ(CountEntries(Graph), 1);
	const std::vector<std::string> Lines = Log.Lines();
	EXPECT_TRUE(HasLine(Lines, "Graph 'OpenDoor': clipboard has no entry node \xE2\x80\x94 preserving the existing K2Node_FunctionEntry."));
	EXPECT_TRUE(HasLine(Lines, "Graph 'OpenDoor': cleared 2 stale node(s) before deploy paste."));
}

TEST(PasteCore, ClearingAFunctionGraphRemovesItsEntryWhenTheTextBringsOne)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	UEdGraph* Graph = AddFunction(Blueprint, TEXT("OpenDoor"));
	UK2Node_FunctionEntry* Old = CastChecked<UK2Node_FunctionEntry>(Graph->Nodes[0]);
	// The text brings its own entry. The old entry is cleared as well, and it is the only node
	// removed (count 1), while two nodes are pasted.
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("OpenDoor"), FunctionText(TEXT("OpenDoor"), true), true);
	EXPECT_EQ(Result->GetNumberField(TEXT("clearedStaleNodes")), 1);
	EXPECT_EQ(Result->GetNumberField(TEXT("nodeCount")), 2);
	EXPECT_FALSE(Graph->Nodes.Contains(Old));
	EXPECT_EQ(CountEntries(Graph), 1);
}

TEST(PasteCore, WithoutClearingABareEntryIsReplacedAndALinkedOneStays)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Paste"));
	UEdGraph* Graph = AddFunction(Blueprint, TEXT("OpenDoor"));
	UK2Node_FunctionEntry* Bare = CastChecked<UK2Node_FunctionEntry>(Graph->Nodes[0]);
	{
		FLogCapture Log;
		// Without clearing, the function's unlinked entry is removed so the pasted entry takes its
		// place. No clearedStaleNodes key is added.
		const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Blueprint, TEXT("OpenDoor"), FunctionText(TEXT("OpenDoor"), true), false);
		EXPECT_FALSE(Result->HasField(TEXT("clearedStaleNodes")));
		EXPECT_FALSE(Graph->Nodes.Contains(Bare));
		EXPECT_EQ(CountEntries(Graph), 1);
		EXPECT_TRUE(HasLine(Log.Lines(), "Function graph 'OpenDoor': removed bare entry node so the pasted signature can take its place."));
	}
	// The pasted entry is linked now: a second paste keeps it, and two entries are reported.
	FLogCapture Log;
	// The entry in the graph is now linked to a branch, so it stays. The pasted entry is added
	// beside it, and the surplus is only warned about.
	PasteNodesIntoGraph(Blueprint, TEXT("OpenDoor"), FunctionText(TEXT("OpenDoor"), true), false);
	EXPECT_EQ(CountEntries(Graph), 2);
	EXPECT_TRUE(HasLine(Log.Lines(), "Warning: Function graph 'OpenDoor' has 2 entry nodes after paste (expected 1)."));
}

TEST(PasteCore, RestoresTheReferenceOfAnInheritedFunction)
{
	// A parent Blueprint with a function, and a child that overrides it.
	UBlueprint* Parent = MakeBlueprint(TEXT("BP_PasteParent"));
	AddFunction(Parent, TEXT("Open"));
	// Compiling gives the parent's generated class the function Open, which the child's paste
	// finds as inherited.
	FKismetEditorUtilities::CompileBlueprint(Parent);
	ASSERT_NE(Parent->GeneratedClass->FindFunctionByName(FName(TEXT("Open"))), nullptr);
	UBlueprint* Child = MakeBlueprint(TEXT("BP_PasteChild"), Parent->GeneratedClass);
	UEdGraph* Graph = AddFunction(Child, TEXT("Open"));

	FLogCapture Log;
	// The pasted entry has a self reference to Open. Because the parent class has Open, the
	// reference is rewritten to the parent class and the entry is made not editable.
	const TSharedPtr<FJsonObject> Result = PasteNodesIntoGraph(Child, TEXT("Open"), FunctionText(TEXT("Open"), true), true);
	ASSERT_EQ(Result->GetStringField(TEXT("status")), TEXT("ok"));
	TArray<UK2Node_FunctionEntry*> Entries;
	Graph->GetNodesOfClass(Entries);
	ASSERT_EQ(Entries.Num(), 1);
	EXPECT_FALSE(Entries[0]->FunctionReference.IsSelfContext());
	EXPECT_EQ(Entries[0]->FunctionReference.GetMemberParentClass(), Parent->GeneratedClass.Get());
	EXPECT_FALSE(Entries[0]->bIsEditable);
	EXPECT_TRUE(HasLine(Log.Lines(), "Function graph 'Open': restored inherited function reference (Open on " + Utf8(Parent->GeneratedClass->GetName()) + ")."));

	// A function the parent does not have is left as it came.
	UEdGraph* Own = AddFunction(Child, TEXT("OwnFunction"));
	// OwnFunction exists only in the child. Its self reference and editable flag stay as exported.
	PasteNodesIntoGraph(Child, TEXT("OwnFunction"), FunctionText(TEXT("OwnFunction"), true), true);
	TArray<UK2Node_FunctionEntry*> OwnEntries;
	Own->GetNodesOfClass(OwnEntries);
	ASSERT_EQ(OwnEntries.Num(), 1);
	EXPECT_TRUE(OwnEntries[0]->FunctionReference.IsSelfContext());
	EXPECT_TRUE(OwnEntries[0]->bIsEditable);
}

// ---------------------------------------------------------------------------------------------
// The route's endpoint
// ---------------------------------------------------------------------------------------------
TEST(PasteRoute, RequestErrorsAnswerInOrder)
{
	// Each case passes every check listed before it, so the replies show the order of checks. The
	// order is: JSON parse, object body, blueprintPath, path validity, graphName, clipboardText,
	// Blueprint lookup, graph lookup, import. The path is checked before graphName. Field names
	// match ignoring case ("BLUEPRINTPATH"). The route answers with "success" where the core
	// answers with "status".
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Route"));
	const FString Path = Blueprint->GetPathName();
	const struct
	{
		FString Body;
		const char* Reply;
	} Cases[] = {
		{TEXT("not json"), "{\"success\":false,\"error\":\"Invalid JSON body\"}"},
		{TEXT("[1,2]"), "{\"success\":false,\"error\":\"Invalid JSON body\"}"},
		{TEXT("{}"), "{\"success\":false,\"error\":\"Missing 'blueprintPath' field\"}"},
		{TEXT("{\"blueprintPath\":\"/Temp/BP.BP\"}"), "{\"success\":false,\"error\":\"Invalid asset path\"}"},
		{TEXT("{\"blueprintPath\":\"/Game/../BP.BP\",\"graphName\":\"EventGraph\"}"), "{\"success\":false,\"error\":\"Invalid asset path\"}"},
		{FString::Printf(TEXT("{\"blueprintPath\":\"%s\"}"), *Path), "{\"success\":false,\"error\":\"Missing 'graphName' field\"}"},
		{FString::Printf(TEXT("{\"BLUEPRINTPATH\":\"%s\",\"graphName\":\"EventGraph\"}"), *Path), "{\"success\":false,\"error\":\"Missing 'clipboardText' field\"}"},
		{TEXT("{\"blueprintPath\":\"/Game/Nowhere/BP_None.BP_None\",\"graphName\":\"EventGraph\",\"clipboardText\":\"x\"}"), "{\"success\":false,\"error\":\"Blueprint not found: /Game/Nowhere/BP_None.BP_None\"}"},
		{FString::Printf(TEXT("{\"blueprintPath\":\"%s\",\"graphName\":\"Elsewhere\",\"clipboardText\":\"x\"}"), *Path), "{\"success\":false,\"error\":\"Graph 'Elsewhere' not found. Available: EventGraph, UserConstructionScript\"}"},
		{FString::Printf(TEXT("{\"blueprintPath\":\"%s\",\"graphName\":\"EventGraph\",\"clipboardText\":\"x\"}"), *Path), "{\"success\":false,\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Body));
		// Reset before each case, so a compile on any error path would show as a changed status.
		Blueprint->Status = BS_Dirty;
		EXPECT_EQ(Json(HandlePasteNodes(Case.Body)), Case.Reply);
		// Nothing was compiled.
		EXPECT_EQ(Blueprint->Status, BS_Dirty);
	}
}

TEST(PasteRoute, PastesWithoutClearingCompilesAndAnswers)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Route"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	AddNode<UK2Node_Knot>(Graph);
	// Cleared first, so the check at the end shows that the paste itself marks the package for
	// saving.
	Blueprint->GetPackage()->SetDirtyFlag(false);

	TSharedPtr<FJsonObject> Body = MakeShared<FJsonObject>();
	Body->SetStringField(TEXT("blueprintPath"), Blueprint->GetPathName());
	Body->SetStringField(TEXT("graphName"), TEXT("EventGraph"));
	Body->SetStringField(TEXT("clipboardText"), ReadCorpusSample("nodeBranch"));
	const TSharedPtr<FJsonObject> Reply = HandlePasteNodes(JsonObjectToString(Body));
	// The route adds the graph name and Blueprint path to the core's node list.
	EXPECT_EQ(Json(Reply), "{\"success\":true,\"nodeCount\":1,\"graph\":\"EventGraph\",\"blueprint\":\"" + Utf8(Blueprint->GetPathName()) + "\",\"nodes\":[{\"name\":\"Branch\",\"class\":\"K2Node_IfThenElse\",\"posX\":-864,\"posY\":-112}]}");
	// Without clearing, the knot stays next to the pasted branch.
	EXPECT_EQ(Graph->Nodes.Num(), 2);
	// A successful route paste compiles the Blueprint.
	EXPECT_TRUE(Blueprint->IsUpToDate());
	EXPECT_TRUE(Blueprint->GetPackage()->IsDirty());
}
