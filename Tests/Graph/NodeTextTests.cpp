// Node text: pasting rules (names, GUIDs, links, kept text, legacy pins, rubbish) and the pin form.
#include "GraphTestSupport.h"

#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraphPin.h"
#include "K2Node_CallFunction.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_MacroInstance.h"
#include "Headless/GraphText.h"
#include "Headless/ObjectText.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

#include <limits>
#include <sys/resource.h>

using namespace GraphTest;

namespace
{
	/** Two nodes of the corpus's form linked then -> execute, plus a link to a node not in the text. */
	const TCHAR* const TwoBranches = TEXT(R"(Begin Object Class=/Script/BlueprintGraph.K2Node_IfThenElse Name="K2Node_IfThenElse_3"
   NodePosX=-864
   NodePosY=-112
   NodeGuid=394F6A9DE87E4DAF8815B0BC582F67F4
   CustomProperties Pin (PinId=370DE2594FC6D3DF81672491D09FA4F2,PinName="execute",PinType.PinCategory="exec",PinType.PinSubCategory="",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,LinkedTo=(K2Node_Outside_2 CA668D354E07DD5D3FDF828A8DCB31E2,),PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)
   CustomProperties Pin (PinId=5144C992425351C9738579B61BF10CFB,PinName="then",Direction="EGPD_Output",PinType.PinCategory="exec",PinType.PinSubCategory="",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,LinkedTo=(K2Node_IfThenElse_22 2937CFDB4A1C853A34A3B9A67E534029,),PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)
End Object
Begin Object Class=/Script/BlueprintGraph.K2Node_IfThenElse Name="K2Node_IfThenElse_22"
   NodePosX=-600
   NodeGuid=5A6F4DB94BB0446B9E6B3F1F2D1E0C11
   CustomProperties Pin (PinId=2937CFDB4A1C853A34A3B9A67E534029,PinName="execute",PinType.PinCategory="exec",PinType.PinSubCategory="",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,LinkedTo=(K2Node_IfThenElse_3 5144C992425351C9738579B61BF10CFB,),PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)
End Object
)");

	// Thin wrapper so tests can look pins up by string literal. Callers use the result at once, so
	// each name they pass must be a pin that the pasted text created on that node.
	UEdGraphPin* PinNamed(const UEdGraphNode* Node, const TCHAR* Name)
	{
		return Node->FindPin(FName(Name));
	}

	// Imports Text into Graph through the same utility call the editor's paste uses, gathering the
	// created nodes in a set and handing them back as an array. The tests index the result as [0],
	// [1] in the order the nodes appear in the text, so they rely on the set returning them in
	// that order.
	TArray<UEdGraphNode*> Paste(UEdGraph* Graph, const FString& Text)
	{
		TSet<UEdGraphNode*> Nodes;
		FEdGraphUtilities::ImportNodesFromText(Graph, Text, Nodes);
		return Nodes.Array();
	}
}

// Pastes TwoBranches twice into one graph. The first time, names, GUIDs and positions come through
// as written. The second time the clashing names and GUIDs must change while pin ids stay as
// written.
TEST(NodeTextPaste, KeepsNamesAndGuidsUntilTheyClashAndDropsOutsideLinks)
{
	UEdGraph* Graph = MakeK2Graph();
	const TArray<UEdGraphNode*> First = Paste(Graph, TwoBranches);
	ASSERT_EQ(First.Num(), 2);
	EXPECT_EQ(First[0]->GetName(), TEXT("K2Node_IfThenElse_3"));
	EXPECT_EQ(First[1]->GetName(), TEXT("K2Node_IfThenElse_22"));
	EXPECT_EQ(First[0]->NodeGuid.ToString(), TEXT("394F6A9DE87E4DAF8815B0BC582F67F4"));
	EXPECT_EQ(First[0]->NodePosX, -864);
	// The second block has no NodePosY line, so that node keeps the default of 0.
	EXPECT_EQ(First[1]->NodePosY, 0);

	// The link inside the text is made (both ways); the one to K2Node_Outside_2 is dropped.
	UEdGraphPin* Then = PinNamed(First[0], TEXT("then"));
	UEdGraphPin* Execute = PinNamed(First[1], TEXT("execute"));
	// The first node's then pin lists only K2Node_IfThenElse_22's execute pin, which is in the
	// text, so exactly one link is expected. The same node's execute pin points at
	// K2Node_Outside_2, which is not pasted, so it ends with none.
	ASSERT_EQ(Then->LinkedTo.Num(), 1);
	EXPECT_EQ(Then->LinkedTo[0], Execute);
	EXPECT_EQ(Execute->LinkedTo[0], Then);
	EXPECT_EQ(PinNamed(First[0], TEXT("execute"))->LinkedTo.Num(), 0);

	// The same text again: names and GUIDs are taken, so both change; pin ids stay (links use them).
	const TArray<UEdGraphNode*> Second = Paste(Graph, TwoBranches);
	ASSERT_EQ(Second.Num(), 2);
	// Both pastes land in the same graph: two nodes each, four in all.
	EXPECT_EQ(Graph->Nodes.Num(), 4);
	// Names and GUIDs go into sets, so any repeat would leave fewer than four entries. A count of
	// 4 in each set shows every name and every GUID is distinct.
	TSet<FName> Names;
	TSet<FGuid> Guids;
	for (UEdGraphNode* Node : Graph->Nodes)
	{
		Names.Add(Node->GetFName());
		Guids.Add(Node->NodeGuid);
	}
	EXPECT_EQ(Names.Num(), 4);
	EXPECT_EQ(Guids.Num(), 4);
	EXPECT_EQ(PinNamed(Second[0], TEXT("then"))->LinkedTo[0], PinNamed(Second[1], TEXT("execute")));
	// Pin ids are not renamed on the second paste: the copy's then pin has the id from the text,
	// just like the first copy's.
	EXPECT_EQ(PinNamed(Second[0], TEXT("then"))->PinId, Then->PinId);
}

TEST(NodeTextPaste, AMissingGuidGetsANewOne)
{
	FString Text = TwoBranches;
	Text.ReplaceInline(TEXT("NodeGuid=394F6A9DE87E4DAF8815B0BC582F67F4"), TEXT("NodeGuid=00000000000000000000000000000000"));
	UEdGraph* Graph = MakeK2Graph();
	const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
	ASSERT_EQ(Nodes.Num(), 2);
	// Only the first node's GUID line is replaced before pasting, and only that node is checked.
	// The test expects it to come out with a valid GUID.
	EXPECT_TRUE(Nodes[0]->NodeGuid.IsValid());
}

// The node text holds a subobject of an unknown class, a property no node has, a CustomProperties
// kind other than Pin, and a pin whose sub-category enum does not resolve. Each is read where it
// can be, and each must reappear verbatim when the graph is exported.
TEST(NodeTextPaste, KeepsWhatItDoesNotModelAndWritesItBack)
{
	const TCHAR* Text = TEXT(R"(Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name="K2Node_CallFunction_7"
   Begin Object Class=/Script/Mystery.MysteryHelper Name="Helper_0"
      Answer=42
   End Object
   FunctionReference=(MemberParent="/Script/CoreUObject.Class'/Script/Engine.KismetMathLibrary'",MemberName="Sin")
   FutureProperty=(A=1,B="two")
   NodeGuid=11111111222222223333333344444444
   CustomProperties Pin (PinId=AAAAAAAABBBBBBBBCCCCCCCCDDDDDDDD,PinName="A",PinType.PinCategory="real",PinType.PinSubCategory="double",PinType.PinSubCategoryObject="/Script/CoreUObject.Enum'/Script/Engine.ENotHere'",PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,DefaultValue="0.5",PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,)
   CustomProperties FuturePinKind (Whatever=1)
End Object
)");
	UEdGraph* Graph = MakeK2Graph();
	const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
	ASSERT_EQ(Nodes.Num(), 1);
	const UK2Node_CallFunction* Call = Cast<UK2Node_CallFunction>(Nodes[0]);
	ASSERT_NE(Call, nullptr);
	// The function reference reads although the library class is not modelled.
	EXPECT_EQ(Call->FunctionReference.GetMemberName(), FName(TEXT("Sin")));
	// The member parent name is expected as the short class name taken from the end of the quoted
	// path, with the class wrapper and package stripped.
	EXPECT_EQ(Call->FunctionReference.GetMemberParentName(), TEXT("KismetMathLibrary"));
	EXPECT_EQ(Call->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), TEXT("Sin (Radians)"));
	// The pin's sub-category object name still comes from the text although the enum is not found.
	EXPECT_EQ(Call->Pins[0]->PinType.GetSubCategoryObjectName(), TEXT("ENotHere"));

	const std::string Exported = Utf8(ExportGraphText(Graph));
	// Each fragment is searched for in the exported text. On failure the message prints both the
	// fragment and the whole export, so the missing piece can be seen in place.
	for (const char* Kept : {"FutureProperty=(A=1,B=\"two\")", "Begin Object Class=/Script/Mystery.MysteryHelper Name=\"Helper_0\"", "Answer=42",
			 "CustomProperties FuturePinKind (Whatever=1)", "MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetMathLibrary'\"",
			 "PinType.PinSubCategoryObject=\"/Script/CoreUObject.Enum'/Script/Engine.ENotHere'\"", "DefaultValue=\"0.5\""})
	{
		EXPECT_NE(Exported.find(Kept), std::string::npos) << Kept << "\n" << Exported;
	}
}

// In the legacy form, each pin is declared as an empty subobject, listed with Pins(N)=, and then
// filled in by a later nameless Begin Object block of the same name. Links name a pin as
// NodeName.PinObjectName.
TEST(NodeTextPaste, ReadsLegacyPinObjectsWithTheirLinks)
{
	// Two nodes of the old form: pins are objects, links name them as Node.PinObject.
	const TCHAR* Text = TEXT(R"(Begin Object Class=K2Node_MacroInstance Name="K2Node_MacroInstance_1"
    NodeGuid=968059974A02AF6B67D2879EC909179A
    Begin Object Class=EdGraphPin Name="EdGraphPin_1"
    End Object
    Begin Object Class=EdGraphPin Name="EdGraphPin_2"
    End Object
    MacroGraphReference=(MacroGraph=EdGraph'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros:FlipFlop',GraphBlueprint=Blueprint'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros',GraphGuid=BFFFAAE4434E166F549665AD1AA89B60)
    Pins(0)=EdGraphPin'EdGraphPin_1'
    Pins(1)=EdGraphPin'EdGraphPin_2'
    Begin Object Name="EdGraphPin_1"
        PinType=(PinCategory="exec")
    End Object
    Begin Object Name="EdGraphPin_2"
        PinName="A"
        Direction=EGPD_Output
        PinType=(PinCategory="exec")
        LinkedTo(0)=EdGraphPin'K2Node_IfThenElse_9.EdGraphPin_7'
        LinkedTo(1)=EdGraphPin'K2Node_Elsewhere.EdGraphPin_8'
    End Object
End Object
Begin Object Class=K2Node_IfThenElse Name="K2Node_IfThenElse_9"
    NodeGuid=01234567012345670123456701234567
    Begin Object Class=EdGraphPin Name="EdGraphPin_7"
    End Object
    Pins(0)=EdGraphPin'EdGraphPin_7'
    Begin Object Name="EdGraphPin_7"
        PinName="execute"
        PinType=(PinCategory="exec")
        DefaultValue="old default"
        LinkedTo(0)=EdGraphPin'K2Node_MacroInstance_1.EdGraphPin_2'
    End Object
End Object
)");
	UEdGraph* Graph = MakeK2Graph();
	const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
	ASSERT_EQ(Nodes.Num(), 2);
	const UK2Node_MacroInstance* Macro = Cast<UK2Node_MacroInstance>(Nodes[0]);
	ASSERT_NE(Macro, nullptr);
	EXPECT_EQ(Macro->GetMacroName(), TEXT("FlipFlop"));
	ASSERT_EQ(Macro->Pins.Num(), 2);
	EXPECT_EQ(Macro->Pins[1]->PinName, FName(TEXT("A")));
	EXPECT_EQ(Macro->Pins[1]->Direction, EGPD_Output);
	// The legacy pin block carries no PinId, yet the test expects the pasted pin to have a valid
	// one.
	EXPECT_TRUE(Macro->Pins[1]->PinId.IsValid());
	// Pin A lists two links. K2Node_Elsewhere is not in the text, so only the link to the branch's
	// execute pin survives, making exactly one.
	ASSERT_EQ(Macro->Pins[1]->LinkedTo.Num(), 1);
	EXPECT_EQ(Macro->Pins[1]->LinkedTo[0], Nodes[1]->Pins[0]);
	// The default value written inside the legacy pin block is carried onto the new-form pin.
	EXPECT_EQ(Nodes[1]->Pins[0]->DefaultValue, TEXT("old default"));

	// Written back in today's form: pin lines, no pin objects, no Pins(N) lines.
	const std::string Exported = Utf8(ExportGraphText(Graph));
	// The export must hold no EdGraphPin' object references and no Pins(0) list lines. It must
	// hold at least one pin line in the current parenthesised form.
	EXPECT_EQ(Exported.find("EdGraphPin'"), std::string::npos) << Exported;
	EXPECT_EQ(Exported.find("Pins(0)"), std::string::npos) << Exported;
	EXPECT_NE(Exported.find("CustomProperties Pin (PinId="), std::string::npos);
}

TEST(NodeTextPaste, TextThatIsNotNodeTextMakesNothing)
{
	// Each case is text a paste must refuse: empty text, prose, JSON, an unclosed or unopened
	// object, a class that is not a node, an abstract node class, a node for another kind of
	// graph, a truncated pin line, or map text.
	const TCHAR* const Cases[] = {
		TEXT(""),
		TEXT("Hello, world"),
		TEXT("{\"name\": \"BP_Door\"}"),
		TEXT("Begin Object"),
		TEXT("End Object\nEnd Object"),
		TEXT("Begin Object Class=/Script/Engine.Actor Name=\"NotANode\"\nEnd Object"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node Name=\"AbstractNode\"\nEnd Object"),
		TEXT("Begin Object Class=/Script/UnrealEd.MaterialGraphNode Name=\"MaterialGraphNode_0\"\nEnd Object"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_IfThenElse Name=\"Unclosed\"\n   CustomProperties Pin (PinId=1234"),
		TEXT("Begin Map\nBegin Level\nEnd Level\nEnd Map"),
	};
	for (const TCHAR* Text : Cases)
	{
		SCOPED_TRACE(Utf8(Text));
		// A fresh graph per case keeps one case's nodes out of the next case's counts.
		UEdGraph* Graph = MakeK2Graph();
		// Both the check and the paste are run, so CanImportNodesFromText and ImportNodesFromText
		// must agree on every case.
		EXPECT_FALSE(FEdGraphUtilities::CanImportNodesFromText(Graph, Text));
		EXPECT_EQ(Paste(Graph, Text).Num(), 0);
		EXPECT_EQ(Graph->Nodes.Num(), 0);
	}
}

TEST(NodeTextPaste, APinLineThatDoesNotReadIsKeptAsText)
{
	// The pin line has no parentheses around its members, so it does not read as a pin. The knot
	// gets zero pins, but the line must still appear unchanged in the export.
	const TCHAR* Text = TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_1\"\n   CustomProperties Pin PinId=1234\nEnd Object\n");
	UEdGraph* Graph = MakeK2Graph();
	const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
	ASSERT_EQ(Nodes.Num(), 1);
	EXPECT_EQ(Nodes[0]->Pins.Num(), 0);
	EXPECT_NE(Utf8(ExportGraphText(Graph)).find("CustomProperties Pin PinId=1234"), std::string::npos);
}

// Builds a comment node in one graph, exports it and pastes the text into another. The comment
// holds a newline and double quotes, so the round trip exercises quoting and escaping in both
// directions.
TEST(NodeTextPaste, CommentsGoIntoBlueprintGraphs)
{
	UEdGraph* Source = MakeK2Graph();
	UEdGraphNode_Comment* Comment = NewObject<UEdGraphNode_Comment>(Source);
	Comment->NodeComment = TEXT("Opens the door\nwhen \"someone\" comes");
	Comment->CommentColor = FLinearColor(1.0f, 0.5f, 0.0f, 1.0f);
	Comment->NodeWidth = 640;
	Comment->CreateNewGuid();
	Source->AddNode(Comment);
	const FString Text = ExportGraphText(Source);
	EXPECT_NE(Utf8(Text).find("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment"), std::string::npos);

	UEdGraph* Target = MakeK2Graph();
	const TArray<UEdGraphNode*> Nodes = Paste(Target, Text);
	ASSERT_EQ(Nodes.Num(), 1);
	const UEdGraphNode_Comment* Copy = Cast<UEdGraphNode_Comment>(Nodes[0]);
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->NodeComment, Comment->NodeComment);
	EXPECT_EQ(Copy->CommentColor, Comment->CommentColor);
	EXPECT_EQ(Copy->NodeWidth, 640);
	// The source's height was never set, so the copy is expected to carry 100.
	EXPECT_EQ(Copy->NodeHeight, 100);
	// A comment node's full title is expected to be its comment text, newline and quotes included.
	EXPECT_EQ(Copy->GetNodeTitle(ENodeTitleType::FullTitle).ToString(), Comment->NodeComment);
}

// ---------------------------------------------------------------------------------------------
// The pin form
// ---------------------------------------------------------------------------------------------
namespace
{
	// One pin-line case. Label names it in failure traces. Members is spliced between the fixed
	// Head and Tail to form a whole pin line. Friendly is the friendly name expected after
	// reading; it is empty where the case sets none. Written is a fragment the export must
	// contain.
	struct FPinCase
	{
		const char* Label;
		const TCHAR* Members;
		const char* Friendly;
		const char* Written;
	};
}

// For each case, reads "(" + Head + Members + Tail + ")" into a new pin and checks its friendly
// name and exported fragment. It then reads the export into a second pin and requires that pin's
// export to match the first byte for byte, so one write reaches a fixed point.
TEST(PinText, ReadsEveryFormOfTheEnginesPinLinesAndWritesThemBack)
{
	const FString Head = TEXT("PinId=0123456789ABCDEF0123456789ABCDEF,PinName=\"Value\",");
	const FString Tail = TEXT("PinType.PinCategory=\"bool\",PinType.PinSubCategory=\"\",PinType.PinSubCategoryObject=None,PinType.PinSubCategoryMemberReference=(),PinType.PinValueType=(),PinType.ContainerType=None,PinType.bIsReference=False,PinType.bIsConst=False,PinType.bIsWeakPointer=False,PinType.bIsUObjectWrapper=False,PinType.bSerializeAsSinglePrecisionFloat=False,PersistentGuid=00000000000000000000000000000000,bHidden=False,bNotConnectable=False,bDefaultValueIsReadOnly=False,bDefaultValueIsIgnored=False,bAdvancedView=False,bOrphanedPin=False,");
	const FPinCase Cases[] = {
		{"localised friendly name", TEXT("PinFriendlyName=NSLOCTEXT(\"K2Node\", \"true\", \"true\"),"), "true", "PinFriendlyName=NSLOCTEXT(\"K2Node\", \"true\", \"true\"),"},
		{"invariant friendly name", TEXT("PinFriendlyName=INVTEXT(\"Out 0\"),"), "Out 0", "PinFriendlyName=INVTEXT(\"Out 0\"),"},
		{"plain friendly name", TEXT("PinFriendlyName=\"Completed\","), "Completed", "PinFriendlyName=\"Completed\","},
		{"formatted friendly name", TEXT("PinFriendlyName=LOCGEN_FORMAT_NAMED(NSLOCTEXT(\"KismetSchema\", \"SplitPinFriendlyNameFormat\", \"{PinDisplayName} {ProtoPinDisplayName}\"), \"PinDisplayName\", \"Out Hit\", \"ProtoPinDisplayName\", \"Blocking Hit\"),"), "Out Hit Blocking Hit",
			"PinFriendlyName=LOCGEN_FORMAT_NAMED(NSLOCTEXT(\"KismetSchema\", \"SplitPinFriendlyNameFormat\", \"{PinDisplayName} {ProtoPinDisplayName}\"), \"PinDisplayName\", \"Out Hit\", \"ProtoPinDisplayName\", \"Blocking Hit\"),"},
		{"tooltip with escapes", TEXT("PinToolTip=\"Out Hit\\nHit \\\"Result\\\"\","), "", "PinToolTip=\"Out Hit\\nHit \\\"Result\\\"\","},
		{"output without quotes", TEXT("Direction=EGPD_Output,"), "", "Direction=\"EGPD_Output\","},
	};
	for (const FPinCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UEdGraph* Graph = MakeK2Graph();
		UK2Node_IfThenElse* Node = NewObject<UK2Node_IfThenElse>(Graph);
		Graph->AddNode(Node);
		UEdGraphPin* Pin = UEdGraphPin::CreatePin(Node);
		const FString Text = TEXT("(") + Head + Case.Members + Tail + TEXT(")");
		const TCHAR* Cursor = *Text;
		// Cursor is passed by reference and advanced as the text is read, so it must be a separate
		// pointer rather than the string itself.
		ASSERT_TRUE(Pin->ImportTextItem(Cursor, PPF_Delimited, Node, nullptr));
		// The pin joins the node's list only after a successful read; the ASSERT stops this case
		// before then if the read fails.
		Node->Pins.Add(Pin);
		EXPECT_EQ(Utf8(Pin->PinFriendlyName.ToString()), Case.Friendly);
		FString Written;
		Pin->ExportTextItem(Written, PPF_Delimited);
		EXPECT_NE(Utf8(Written).find(Case.Written), std::string::npos) << Utf8(Written);
		// Written and read again, the text is the same.
		UEdGraphPin* Again = UEdGraphPin::CreatePin(Node);
		const TCHAR* Second = *Written;
		ASSERT_TRUE(Again->ImportTextItem(Second, PPF_Delimited, Node, nullptr));
		Node->Pins.Add(Again);
		FString Rewritten;
		Again->ExportTextItem(Rewritten, PPF_Delimited);
		EXPECT_EQ(Utf8(Rewritten), Utf8(Written));
	}
}

// Each case sets PinSubCategoryObject in a different spelling: a quoted class-wrapped path, a
// class wrapper around a quoted path, a bare path, a struct, or objects that cannot be found.
// Found ones resolve and all of them give the short name. Every case must export, reimport and
// compare equal.
TEST(PinText, ObjectReferencesResolveInEverySpellingAndUnknownOnesKeepTheirText)
{
	const struct
	{
		const TCHAR* Reference;
		const char* Name;
		bool bResolves;
	} Cases[] = {
		{TEXT("\"/Script/CoreUObject.Class'/Script/Engine.Actor'\""), "Actor", true},
		{TEXT("/Script/CoreUObject.Class'\"/Script/Engine.Actor\"'"), "Actor", true},
		{TEXT("/Script/Engine.Actor"), "Actor", true},
		{TEXT("\"/Script/CoreUObject.ScriptStruct'/Script/CoreUObject.Vector'\""), "Vector", true},
		{TEXT("/Script/CoreUObject.Enum'\"/Script/NotLoadedPlugin.EMissingEnum\"'"), "EMissingEnum", false},
		{TEXT("\"/Script/Engine.BlueprintGeneratedClass'/Game/Somewhere/BP_Gone.BP_Gone_C'\""), "BP_Gone_C", false},
		// Dotted paths that name no package find nothing (and must not send the lookup round in circles).
		{TEXT("Engine.Actor"), "Actor", false},
		{TEXT("/Script/CoreUObject.Class'\"Outer:Inner.Actor\"'"), "Actor", false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Utf8(Case.Reference));
		FEdGraphPinType Type;
		const FString Text = FString(TEXT("(PinCategory=\"object\",PinSubCategoryObject=")) + Case.Reference + TEXT(")");
		const TCHAR* Cursor = *Text;
		ASSERT_TRUE(Type.ImportTextItem(Cursor, PPF_Delimited, nullptr, nullptr));
		EXPECT_EQ(Type.PinSubCategoryObject.IsValid(), Case.bResolves);
		EXPECT_EQ(Utf8(Type.GetSubCategoryObjectName()), Case.Name);
		FString Written;
		Type.ExportTextItem(Written, FEdGraphPinType(), nullptr, PPF_Delimited, nullptr);
		// A resolved reference may be written back in another spelling, so only unresolved ones
		// are required to reappear exactly as given.
		if (!Case.bResolves)
		{
			EXPECT_NE(Utf8(Written).find(Utf8(Case.Reference)), std::string::npos) << Utf8(Written);
		}
		FEdGraphPinType Again;
		const TCHAR* Second = *Written;
		ASSERT_TRUE(Again.ImportTextItem(Second, PPF_Delimited, nullptr, nullptr));
		EXPECT_TRUE(Again == Type);
	}
}

TEST(PinText, StructFormWritesOnlyWhatDiffersAndReadsOldContainerFlags)
{
	FEdGraphPinType Type;
	Type.PinCategory = UEdGraphSchema_K2::PC_Real;
	Type.PinSubCategory = UEdGraphSchema_K2::PC_Double;
	Type.ContainerType = EPinContainerType::Array;
	FString Written;
	Type.ExportTextItem(Written, FEdGraphPinType(), nullptr, PPF_Delimited, nullptr);
	// Exporting against a default FEdGraphPinType writes only the members that differ. Here that
	// is category, sub-category and container type, with nothing for the false flags or the empty
	// references.
	EXPECT_EQ(Utf8(Written), "(PinCategory=\"real\",PinSubCategory=\"double\",ContainerType=Array)");

	FEdGraphPinType Old;
	// bIsArray is an old flag with no member of its own. Reading it must set the container type to
	// Array, which IsArray then reports.
	const TCHAR* Text = TEXT("(PinCategory=\"int\",bIsArray=True)");
	ASSERT_TRUE(Old.ImportTextItem(Text, PPF_Delimited, nullptr, nullptr));
	EXPECT_TRUE(Old.IsArray());
	EXPECT_EQ(Old.PinCategory, UEdGraphSchema_K2::PC_Int);
}

TEST(GraphText, ValueReadersHandleNestingQuotesAndBrokenInput)
{
	TArray<TPair<FString, FString>> Pairs;
	const TCHAR* Text = TEXT("(A=(B=1,C=\"x,)y\"),D=\"q\\\"uote\",E=None,)");
	// ReadKeyValueList returns a pointer just past the closing parenthesis, or nullptr on
	// malformed text. Nested parentheses and quoted commas or parentheses do not end a value, and
	// the trailing comma is accepted. A, D and E give three pairs, with values kept raw.
	const TCHAR* End = UE::GraphText::ReadKeyValueList(Text, Pairs);
	ASSERT_NE(End, nullptr);
	EXPECT_EQ(*End, TEXT('\0'));
	ASSERT_EQ(Pairs.Num(), 3);
	EXPECT_EQ(Pairs[0].Value, TEXT("(B=1,C=\"x,)y\")"));
	// Values keep their quotes and escapes; Unquote removes both, so q\"uote becomes q"uote.
	EXPECT_EQ(UE::GraphText::Unquote(Pairs[1].Value), TEXT("q\"uote"));
	// In order, the broken lists are: no closing parenthesis, no opening parenthesis, an empty
	// key, a key with no '=', and a quote that never closes. Each must return nullptr.
	for (const TCHAR* Broken : {TEXT("(A=1"), TEXT("A=1)"), TEXT("(=1)"), TEXT("(A)"), TEXT("(A=\"unterminated)")})
	{
		TArray<TPair<FString, FString>> Ignored;
		EXPECT_EQ(UE::GraphText::ReadKeyValueList(Broken, Ignored), nullptr) << Utf8(Broken);
	}
}

// Each case is a single node whose Begin Object line is odd. It may have an unclosed quoted name
// containing " Class=", escaped quotes, dots and colons, no quotes, an empty name, or no name at
// all. Each must paste as one node, and that node's copied text must paste as one node into a
// second graph.
TEST(NodeTextPaste, WhatWasPastedCopiesToTextThatPastesAgain)
{
	// Odd spellings in the Begin Object line: whatever name a node got, its copy must paste again.
	const TCHAR* const Cases[] = {
		TEXT("Begin Object Class=K2Node_CallDelegate Name=\" Class=\nEnd Object\n"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"With \\\"quotes\\\" inside\"\nEnd Object\n"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"Dots.And:Colons\"\nEnd Object\n"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=Unquoted_7\nEnd Object\n"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"\"\nEnd Object\n"),
		TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot\nEnd Object\n"),
	};
	for (const TCHAR* Text : Cases)
	{
		SCOPED_TRACE(Utf8(Text));
		UEdGraph* Graph = MakeK2Graph();
		const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
		ASSERT_EQ(Nodes.Num(), 1);
		TSet<UObject*> ToCopy;
		ToCopy.Add(Nodes[0]);
		FString Copied;
		FEdGraphUtilities::ExportNodesToText(ToCopy, Copied);
		UEdGraph* Other = MakeK2Graph();
		EXPECT_EQ(Paste(Other, Copied).Num(), 1) << Utf8(Copied);
	}
}

TEST(NodeTextPaste, NumbersOutOfRangeReadWithoutHarm)
{
	// Values no number property can hold: they read as the nearest value (or infinity for floats)
	// instead of converting out of range.
	const TCHAR* Text = TEXT("Begin Object Class=/Script/UnrealEd.EdGraphNode_Comment Name=\"EdGraphNode_Comment_5\"\n"
		"   CommentColor=(R=1e300,G=-1e999,B=0.5,A=1.0)\n"
		"   NodePosX=-1e999\n"
		"   NodePosY=1e999\n"
		"   NodeWidth=2.5e9\n"
		"   FontSize=nan\n"
		"End Object\n");
	UEdGraph* Graph = MakeK2Graph();
	const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
	ASSERT_EQ(Nodes.Num(), 1);
	const UEdGraphNode_Comment* Comment = Cast<UEdGraphNode_Comment>(Nodes[0]);
	ASSERT_NE(Comment, nullptr);
	// 1e300 fits a double but not a float, so R is expected to be positive infinity. -1e999
	// exceeds even a double, so G is expected to be negative infinity, while B reads normally.
	EXPECT_EQ(Comment->CommentColor.R, std::numeric_limits<float>::infinity());
	EXPECT_EQ(Comment->CommentColor.G, -std::numeric_limits<float>::infinity());
	EXPECT_FLOAT_EQ(Comment->CommentColor.B, 0.5f);
	// "nan" is no number: the property keeps its default.
	EXPECT_EQ(Comment->FontSize, 18);
}

namespace
{
	/** A knot holding a knot holding a knot ..., Depth levels in all (the pasted node is level 1). */
	FString NestedKnots(int32 Depth)
	{
		FString Text;
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			Text += FString::Printf(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_%d\"\n"), Level);
		}
		for (int32 Level = 0; Level < Depth; ++Level)
		{
			Text += TEXT("End Object\n");
		}
		return Text;
	}

	/** The most memory the process has held so far, in kilobytes. */
	long PeakResidentKilobytes()
	{
		rusage Usage{};
		// ru_maxrss is a high-water mark that never falls. Callers therefore read it before and
		// after a step, and the difference bounds how far that step raised the peak.
		getrusage(RUSAGE_SELF, &Usage);
		return Usage.ru_maxrss;
	}
}

TEST(NodeTextPaste, NestingIsBoundedFarAboveWhatEditorsWrite)
{
	using UE::CoreUObject::MaxObjectTextDepth;
	// NestedKnots puts one Begin line per level, so the first level past the limit opens on line
	// MaxObjectTextDepth + 1, and that is the line the refusal must name.
	const std::string Refusal = "Warning: Node text refused, nothing pasted: Line " + std::to_string(MaxObjectTextDepth + 1)
		+ ": objects nested deeper than " + std::to_string(MaxObjectTextDepth) + " levels; the text is not read";
	const struct
	{
		int32 Depth;
		bool bPasted;
	} Cases[] = {
		{MaxObjectTextDepth, true},
		{MaxObjectTextDepth + 1, false},
		// About 1.5 MB of text: read whole and written again it would take gigabytes.
		{20000, false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Depth);
		const FString Text = NestedKnots(Case.Depth);
		const long PeakBefore = PeakResidentKilobytes();
		// The capture is set up before the graph is made and the paste runs, so any warning the
		// paste writes to that category is collected in Lines.
		FLogCapture Log(TEXT("LogEdGraphUtilities"));
		UEdGraph* Graph = MakeK2Graph();
		const TArray<UEdGraphNode*> Nodes = Paste(Graph, Text);
		if (Case.bPasted)
		{
			ASSERT_EQ(Nodes.Num(), 1);
			TArray<UObject*> Inside;
			// With nested objects included, every knot inside the pasted node is counted. At
			// exactly the limit, that is the outer node plus MaxObjectTextDepth - 1 objects inside
			// it.
			GetObjectsWithOuter(Nodes[0], Inside, true);
			EXPECT_EQ(Inside.Num(), MaxObjectTextDepth - 1);
			EXPECT_TRUE(Log.Lines().empty());
			continue;
		}
		EXPECT_EQ(Nodes.Num(), 0);
		TArray<UObject*> Made;
		// The graph is checked as an outer too, so a refused paste must leave no partly built
		// objects behind.
		GetObjectsWithOuter(Graph, Made, true);
		EXPECT_EQ(Made.Num(), 0);
		EXPECT_EQ(Log.Lines(), std::vector<std::string>{Refusal});
		// 64 * 1024 kilobytes is 64 MB. The 20000-level case must be refused without its peak
		// memory growing past that.
		EXPECT_LT(PeakResidentKilobytes() - PeakBefore, 64 * 1024);
	}
}

TEST(NodeTextPaste, AnArrayIndexNoWriterWritesIsKeptAsTextAndCostsNothing)
{
	// Each element a writer adds has a line of its own; an index far past the lines of the block
	// names no element (and would make millions of them).
	const FString Text = TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_FunctionEntry Name=\"K2Node_FunctionEntry_0\"\n"
		"   LocalVariables(16000000)=(VarName=\"Far\")\n"
		"   LocalVariables(1)=(VarName=\"Second\")\n"
		"End Object\n");
	const long PeakBefore = PeakResidentKilobytes();
	const TArray<UEdGraphNode*> Nodes = Paste(MakeK2Graph(), Text);
	ASSERT_EQ(Nodes.Num(), 1);
	const UK2Node_FunctionEntry* Entry = CastChecked<UK2Node_FunctionEntry>(Nodes[0]);
	// Index 16000000 is far past the block's lines, so it makes no element; the array holds
	// exactly elements 0 and 1, with Second at index 1.
	ASSERT_EQ(Entry->LocalVariables.Num(), 2);
	EXPECT_EQ(Entry->LocalVariables[1].VarName, FName(TEXT("Second")));
	EXPECT_LT(PeakResidentKilobytes() - PeakBefore, 64 * 1024);
	TSet<UObject*> ToCopy;
	ToCopy.Add(Nodes[0]);
	FString Copied;
	FEdGraphUtilities::ExportNodesToText(ToCopy, Copied);
	// The far-index line is not dropped: it must come back word for word in the copied text.
	EXPECT_NE(Copied.Find(TEXT("LocalVariables(16000000)=(VarName=\"Far\")")), INDEX_NONE) << Utf8(Copied);
}

TEST(NodeTextPaste, ALinkListedManyTimesIsMadeOnce)
{
	FString Links;
	for (int32 Repeat = 0; Repeat < 8; ++Repeat)
	{
		// Eight copies of the same link to Knot_1's input pin are followed, on the next line, by
		// one link to Other.
		Links += TEXT("K2Node_Knot_1 11111111111111111111111111111111,");
	}
	const FString Text = FString(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_0\"\n"))
		+ TEXT("   CustomProperties Pin (PinId=0123456789ABCDEF0123456789ABCDEF,PinName=\"OutputPin\",Direction=\"EGPD_Output\",PinType.PinCategory=\"wildcard\",LinkedTo=(")
		+ Links + TEXT("K2Node_Knot_1 22222222222222222222222222222222,),)\n")
		+ TEXT("End Object\nBegin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K2Node_Knot_1\"\n")
		+ TEXT("   CustomProperties Pin (PinId=11111111111111111111111111111111,PinName=\"InputPin\",PinType.PinCategory=\"wildcard\",LinkedTo=(K2Node_Knot_0 0123456789ABCDEF0123456789ABCDEF,),)\n")
		+ TEXT("   CustomProperties Pin (PinId=22222222222222222222222222222222,PinName=\"Other\",PinType.PinCategory=\"wildcard\",)\n")
		+ TEXT("End Object\n");
	UEdGraph* Graph = MakeK2Graph();
	Paste(Graph, Text);
	ASSERT_EQ(Graph->Nodes.Num(), 2);
	UEdGraphPin* Out = Graph->Nodes[0]->FindPin(FName(TEXT("OutputPin")));
	UEdGraphPin* In = Graph->Nodes[1]->FindPin(FName(TEXT("InputPin")));
	UEdGraphPin* Other = Graph->Nodes[1]->FindPin(FName(TEXT("Other")));
	ASSERT_TRUE(Out && In && Other);
	// Repeats collapse: the output links to In and Other once each, in the order first listed.
	// Each back link is made once, even though In also names Out in its own LinkedTo list.
	EXPECT_EQ(Out->LinkedTo, (TArray<UEdGraphPin*>{In, Other}));
	EXPECT_EQ(In->LinkedTo, (TArray<UEdGraphPin*>{Out}));
	EXPECT_EQ(Other->LinkedTo, (TArray<UEdGraphPin*>{Out}));
}

TEST(GraphText, TextFormsSubstituteOnceAndNestWithinBounds)
{
	// The nested form 20 levels deep: past 16 levels a form is shown as it is written.
	FString Deep = TEXT("\"x\"");
	// Builds 20 nested ordered forms, each wrapping the last in "<{0}>". Twenty wraps give 20 '<'
	// and 20 '>' around x when fully substituted.
	for (int32 Level = 0; Level < 20; ++Level)
	{
		Deep = TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"K\", \"<{0}>\"), ") + Deep + TEXT(")");
	}
	FString DeepShown = TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"K\", \"<{0}>\"), \"x\")");
	for (int32 Level = 0; Level < 3; ++Level)
	{
		DeepShown = TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"K\", \"<{0}>\"), ") + DeepShown + TEXT(")");
	}
	// Expected display: 16 levels are substituted as brackets, and the innermost 4 levels (the one
	// built above plus 3 more wraps) stay as raw text, since 16 + 4 = 20.
	DeepShown = FString::ChrN(16, TEXT('<')) + DeepShown + FString::ChrN(16, TEXT('>'));
	const struct
	{
		FString Raw;
		FString Shown;
	} Cases[] = {
		{TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"A\", \"{0} and {1}\"), \"one\", \"two\")"), TEXT("one and two")},
		// An argument's text goes in as it is: "{0}" in it is not replaced again.
		{TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"A\", \"{0}{0}\"), \"{0}{0}\")"), TEXT("{0}{0}{0}{0}")},
		// Named arguments naming each other do not multiply.
		{TEXT("LOCGEN_FORMAT_NAMED(NSLOCTEXT(\"\", \"A\", \"{a}\"), \"a\", \"{b}{b}\", \"b\", \"{c}{c}\", \"c\", \"{a}{a}\")"), TEXT("{b}{b}")},
		// Braces that open no argument stay.
		{TEXT("LOCGEN_FORMAT_ORDERED(NSLOCTEXT(\"\", \"A\", \"{{0}} {x} {\"), \"v\")"), TEXT("{v} {x} {")},
		{Deep, DeepShown},
	};
	for (const auto& Case : Cases)
	{
		FText Text;
		FString Source;
		// ParseTextValue fills both the displayed text and the source form. WriteTextValue, given
		// those two, must give back the raw text exactly, including forms past the nesting bound.
		ASSERT_TRUE(UE::GraphText::ParseTextValue(Case.Raw, Text, Source)) << Utf8(Case.Raw);
		EXPECT_EQ(Utf8(Text.ToString()), Utf8(Case.Shown));
		// The form is kept and written back as it came.
		EXPECT_EQ(Utf8(UE::GraphText::WriteTextValue(Text, Source)), Utf8(Case.Raw));
	}
}
