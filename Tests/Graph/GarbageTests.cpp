// What Blueprint edits replace is freed by the collections the editor runs (at the end of a
// compile), while the Blueprint keeps everything it holds: graphs, nodes, their pins' links, the
// construction script and its templates, the generated and skeleton classes and the defaults.
#include "GraphTestSupport.h"

#include "Endpoints/BlueprintEndpoints.h"
#include "EdGraphSchema_K2.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "Components/StaticMeshComponent.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/UnrealType.h"
#include "UObject/WeakObjectPtr.h"

#include <gtest/gtest.h>

using namespace GraphTest;

namespace
{
	using K2 = UEdGraphSchema_K2;

	TArray<TWeakObjectPtr<UObject>> WeakNodes(const UEdGraph* Graph)
	{
		TArray<TWeakObjectPtr<UObject>> Result;
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			Result.Add(Node);
		}
		return Result;
	}

	int32 CountValid(const TArray<TWeakObjectPtr<UObject>>& Objects)
	{
		int32 Count = 0;
		for (const TWeakObjectPtr<UObject>& Object : Objects)
		{
			Count += Object.IsValid() ? 1 : 0;
		}
		return Count;
	}
}

TEST(GraphGarbage, RecompilePasteAndNodeRemovalFreeWhatTheyReplace)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_Garbage"));
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Greeting")), PinType(K2::PC_String), TEXT("hello"));
	USCS_Node* Mesh = Blueprint->SimpleConstructionScript->CreateNode(UStaticMeshComponent::StaticClass(), FName(TEXT("Mesh")));
	Blueprint->SimpleConstructionScript->AddNode(Mesh);
	FKismetEditorUtilities::CompileBlueprint(Blueprint);
	const TWeakObjectPtr<UObject> FirstDefaults(Blueprint->GeneratedClass->GetDefaultObject());
	const TWeakObjectPtr<UObject> Template(Mesh->ComponentTemplate.Get());

	// A recompile replaces the default object; the old one goes, its values live on in the new one.
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Count")), PinType(K2::PC_Int), TEXT("3"));
	FKismetEditorUtilities::CompileBlueprint(Blueprint);
	EXPECT_FALSE(FirstDefaults.IsValid());
	EXPECT_EQ(FirstDefaults.Get(true), nullptr) << "freed, not only marked";
	const UObject* Defaults = Blueprint->GeneratedClass->GetDefaultObject();
	const FStrProperty* Greeting = CastField<FStrProperty>(Blueprint->GeneratedClass->FindPropertyByName(FName(TEXT("Greeting"))));
	ASSERT_NE(Greeting, nullptr);
	EXPECT_EQ(Greeting->GetPropertyValue_InContainer(Defaults), TEXT("hello"));
	EXPECT_TRUE(Template.IsValid()) << "the construction script keeps its templates";

	// Nodes a paste puts in the graph stay while the graph holds them, with their links.
	UEdGraph* EventGraph = FindGraph(Blueprint, TEXT("EventGraph"));
	const TSharedPtr<FJsonObject> Pasted = PasteNodesIntoGraph(Blueprint, TEXT("EventGraph"), ReadCorpusSample("linkingColorPropagation"), false);
	ASSERT_TRUE(Pasted.IsValid());
	FKismetEditorUtilities::CompileBlueprint(Blueprint);
	const std::string Before = Snapshot(EventGraph);
	const int32 Links = CountLinks(EventGraph);
	const TArray<TWeakObjectPtr<UObject>> FirstPaste = WeakNodes(EventGraph);
	ASSERT_GT(FirstPaste.Num(), 1);
	ASSERT_GT(Links, 0);
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	EXPECT_EQ(CountValid(FirstPaste), FirstPaste.Num());
	EXPECT_EQ(Snapshot(EventGraph), Before) << "a collection changes nothing the Blueprint holds";

	// A paste that replaces the graph's nodes frees the old ones.
	PasteNodesIntoGraph(Blueprint, TEXT("EventGraph"), ReadCorpusSample("linkingColorPropagation"), true);
	FKismetEditorUtilities::CompileBlueprint(Blueprint);
	EXPECT_EQ(CountValid(FirstPaste), 0);
	EXPECT_EQ(CountLinks(EventGraph), Links);

	// Removing a node frees it; a node linked to it loses the link, not its memory.
	UEdGraphNode* Removed = EventGraph->Nodes[0];
	const TWeakObjectPtr<UObject> WeakRemoved(Removed);
	FBlueprintEditorUtils::RemoveNode(Blueprint, Removed);
	FKismetEditorUtilities::CompileBlueprint(Blueprint);
	EXPECT_FALSE(WeakRemoved.IsValid());
	EXPECT_EQ(WeakRemoved.Get(true), nullptr);
	for (UEdGraphNode* Node : EventGraph->Nodes)
	{
		for (UEdGraphPin* Pin : Node->Pins)
		{
			for (UEdGraphPin* Other : Pin->LinkedTo)
			{
				ASSERT_NE(Other, nullptr);
				EXPECT_TRUE(EventGraph->Nodes.Contains(Other->GetOwningNode())) << "no link into a freed node";
			}
		}
	}

	// What the Blueprint itself is made of survives every collection.
	const TWeakObjectPtr<UObject> LastDefaults(Blueprint->GeneratedClass->GetDefaultObject());
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	EXPECT_TRUE(IsValid(Blueprint));
	EXPECT_TRUE(IsValid(Blueprint->GeneratedClass.Get()));
	EXPECT_TRUE(IsValid(Blueprint->GetSkeletonGeneratedClass()));
	EXPECT_TRUE(Template.IsValid());
	EXPECT_EQ(FindGraph(Blueprint, TEXT("EventGraph")), EventGraph);
	EXPECT_TRUE(LastDefaults.IsValid());
}

TEST(GraphGarbage, CompileCanSkipTheCollection)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("BP_GarbageSkip"));
	FKismetEditorUtilities::CompileBlueprint(Blueprint);
	const TWeakObjectPtr<UObject> OldDefaults(Blueprint->GeneratedClass->GetDefaultObject());
	FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(TEXT("Speed")), PinType(K2::PC_Int));
	FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection);
	EXPECT_FALSE(OldDefaults.IsValid()) << "replaced";
	EXPECT_NE(OldDefaults.Get(true), nullptr) << "but not freed until a collection runs";
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	EXPECT_EQ(OldDefaults.Get(true), nullptr);
}
