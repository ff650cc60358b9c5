// The demo project's Blueprints (Projects/Demo/Content): they load from their files, compile up to
// date, their graphs are whole (pins, links both ways), their documents say what they hold, and
// saving one writes its file back unchanged.
#include "GraphTestSupport.h"

#include "Endpoints/BlueprintEndpoints.h"
#include "TrelvikHelpers.h"

#include "Components/PointLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EdGraphNode_Comment.h"
#include "EdGraph/EdGraphPin.h"
#include "Engine/SCS_Node.h"
#include "Engine/StaticMesh.h"
#include "Engine/SimpleConstructionScript.h"
#include "Headless/AssetFiles.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/CompilerResultsLog.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "Logging/TokenizedMessage.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>

namespace fs = std::filesystem;
using namespace GraphTest;

namespace
{
	// Expectations for one demo Blueprint. File is relative to the Content folder and is used both
	// to find the checked-in source and to name the saved copy. ObjectPath is what LoadObject
	// resolves under the /Game mount.
	struct FDemoBlueprint
	{
		const char* File;
		const TCHAR* ObjectPath;
		// Graph names in the exact order FBlueprintEditorUtils::GetAllGraphs returns them, because
		// the vectors are compared whole.
		std::vector<std::string> Graphs;
		// Expected NewVariables count, which can exceed the variables TheDoorsDocument checks one
		// by one.
		int32 Variables;
		// Expected count of every SCS node at all depths, not only roots: BP_Door's 5 include
		// Door, which hangs under DoorFrame.
		int32 Components;
	};

	// The table is built once on first call and shared by both looping tests. A demo Blueprint
	// without a row here is neither load-checked nor round-trip saved.
	const std::vector<FDemoBlueprint>& DemoBlueprints()
	{
		static const std::vector<FDemoBlueprint> Table = {
			{"Blueprints/BP_Door.uasset", TEXT("/Game/Blueprints/BP_Door.BP_Door"), {"EventGraph", "UserConstructionScript", "OpenDoor", "OnRep_bIsOpen"}, 8, 5},
			{"Blueprints/BP_Lamp.uasset", TEXT("/Game/Blueprints/BP_Lamp.BP_Lamp"), {"EventGraph", "UserConstructionScript", "ApplyLight"}, 4, 3},
			{"Blueprints/Pickups/BP_Pickup.uasset", TEXT("/Game/Blueprints/Pickups/BP_Pickup.BP_Pickup"), {"EventGraph", "UserConstructionScript"}, 4, 2},
			{"Characters/Hero/BP_Hero.uasset", TEXT("/Game/Characters/Hero/BP_Hero.BP_Hero"), {"EventGraph", "UserConstructionScript", "OnRep_Health"}, 5, 3},
		};
		return Table;
	}

	/** A copy of the demo's Content folder mounted as /Game while the suite runs. */
	class DemoContent : public testing::Test
	{
	protected:
		// The per-process temp folder shared by every test in the suite. The pid suffix keeps
		// parallel runs from deleting each other's copy, and Saved/ under it receives the
		// round-trip files.
		static inline fs::path Root;

		// Runs once before the first test. The folder is cleared first because fs::copy without an
		// overwrite option fails on files that already exist, for example ones left by an earlier
		// run with the same pid. Tests load and re-save packages, so they work on this copy and
		// the checked-in Content stays untouched.
		static void SetUpTestSuite()
		{
			Root = fs::temp_directory_path() / ("GraphDemoContent_" + std::to_string(::getpid()));
			fs::remove_all(Root);
			fs::create_directories(Root);
			fs::copy(fs::path(HE_SOURCE_DIR) / "Projects/Demo/Content", Root / "Content", fs::copy_options::recursive);
			// Both sides end in a slash, so /Game/Blueprints/BP_Door maps to
			// <Root>/Content/Blueprints/BP_Door.
			FPackageName::RegisterMountPoint(TEXT("/Game/"), FromUtf8((Root / "Content").string()) + TEXT("/"));
		}

		static void TearDownTestSuite()
		{
			// Unregisters with exactly the pair used to register, then deletes the copy together
			// with Saved/.
			FPackageName::UnRegisterMountPoint(TEXT("/Game/"), FromUtf8((Root / "Content").string()) + TEXT("/"));
			fs::remove_all(Root);
		}

		// Returns nullptr when the path does not resolve, and callers assert on that. LoadObject
		// returns an object already in memory, so a later test gets the same Blueprint, including
		// any compile an earlier test ran on it.
		static UBlueprint* Load(const FDemoBlueprint& Demo)
		{
			return LoadObject<UBlueprint>(nullptr, Demo.ObjectPath);
		}

		static UBlueprint* Load(const TCHAR* ObjectPath)
		{
			return LoadObject<UBlueprint>(nullptr, ObjectPath);
		}
	};

	// Keeps the input order, so comparing with FDemoBlueprint::Graphs checks order as well as
	// membership.
	std::vector<std::string> Names(const TArray<UEdGraph*>& Graphs)
	{
		std::vector<std::string> Result;
		for (const UEdGraph* Graph : Graphs)
		{
			Result.push_back(Utf8(Graph->GetName()));
		}
		return Result;
	}

	// Short alias used to walk nested document objects, such as graphs, then EventGraph.
	TSharedPtr<FJsonObject> Field(const TSharedPtr<FJsonObject>& Object, const TCHAR* Name)
	{
		return Object->GetObjectField(Name);
	}

	/** `key` of every object of an array field, in order. */
	std::vector<std::string> Column(const TSharedPtr<FJsonObject>& Object, const TCHAR* Array, const TCHAR* Key)
	{
		std::vector<std::string> Result;
		for (const TSharedPtr<FJsonValue>& Value : Object->GetArrayField(Array))
		{
			// Each array element must be an object holding a string field Key. The columns from
			// one array are parallel, so index i in each describes the same entry.
			Result.push_back(Utf8(Value->AsObject()->GetStringField(Key)));
		}
		return Result;
	}

	// Linear search that returns the first entry whose Key equals Value, or nullptr when none
	// does. A later duplicate is never reached. FString's operator== ignores case, so the match
	// does too.
	TSharedPtr<FJsonObject> Find(const TSharedPtr<FJsonObject>& Object, const TCHAR* Array, const TCHAR* Key, const TCHAR* Value)
	{
		for (const TSharedPtr<FJsonValue>& Entry : Object->GetArrayField(Array))
		{
			if (Entry->AsObject()->GetStringField(Key) == Value)
			{
				return Entry->AsObject();
			}
		}
		return nullptr;
	}
}

// For each row, checks the structure produced by loading, then compiles and expects no errors or
// warnings. The graph and property checks run before CompileBlueprint regenerates the class, so
// they see the loaded state.
TEST_F(DemoContent, EveryBlueprintLoadsWholeAndCompilesUpToDate)
{
	for (const FDemoBlueprint& Demo : DemoBlueprints())
	{
		SCOPED_TRACE(Demo.File);
		UBlueprint* Blueprint = Load(Demo);
		ASSERT_NE(Blueprint, nullptr);

		TArray<UEdGraph*> Graphs;
		FBlueprintEditorUtils::GetAllGraphs(Blueprint, Graphs);
		EXPECT_EQ(Names(Graphs), Demo.Graphs);
		EXPECT_EQ(Blueprint->NewVariables.Num(), Demo.Variables);
		ASSERT_NE(Blueprint->SimpleConstructionScript, nullptr);
		// GetAllNodes includes nested nodes, matching how FDemoBlueprint::Components is counted.
		EXPECT_EQ(Blueprint->SimpleConstructionScript->GetAllNodes().Num(), Demo.Components);

		// Every node has its pins; every link is known at both ends; nothing was orphaned by loading.
		int32 Links = 0;
		for (const UEdGraph* Graph : Graphs)
		{
			for (const UEdGraphNode* Node : Graph->Nodes)
			{
				ASSERT_NE(Node, nullptr);
				// Comment nodes may have no pins, so only the pin-count check skips them. Any pins
				// they do have are still checked below.
				if (!Node->IsA(UEdGraphNode_Comment::StaticClass()))
				{
					EXPECT_GT(Node->Pins.Num(), 0) << Utf8(Node->GetName());
				}
				for (const UEdGraphPin* Pin : Node->Pins)
				{
					EXPECT_FALSE(Pin->bOrphanedPin) << Utf8(Node->GetName()) << "." << Utf8(Pin->PinName.ToString());
					EXPECT_EQ(Pin->GetOwningNode(), Node);
					// Each link is visited from both of its ends, so Links ends up twice the
					// number of links. That is why it is only checked to be above zero.
					for (const UEdGraphPin* Other : Pin->LinkedTo)
					{
						ASSERT_NE(Other, nullptr);
						EXPECT_TRUE(Other->LinkedTo.Contains(Pin)) << Utf8(Node->GetName()) << "." << Utf8(Pin->PinName.ToString());
						// A link must stay inside the graph that owns the pin. Cross-graph links
						// would point into another graph's nodes.
						EXPECT_EQ(Other->GetOwningNode()->GetGraph(), Graph);
						++Links;
					}
				}
			}
		}
		// Zero means no links survived loading in any graph of this Blueprint.
		EXPECT_GT(Links, 0);

		// The generated class has the variables and components as properties.
		ASSERT_NE(Blueprint->GeneratedClass, nullptr);
		for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
		{
			// Each declared variable must have become a property of the generated class after
			// load. The message names the missing one.
			EXPECT_NE(Blueprint->GeneratedClass->FindPropertyByName(Variable.VarName), nullptr) << Utf8(Variable.VarName.ToString());
		}
		for (const USCS_Node* Node : Blueprint->SimpleConstructionScript->GetAllNodes())
		{
			EXPECT_NE(Blueprint->GeneratedClass->FindPropertyByName(Node->GetVariableName()), nullptr) << Utf8(Node->GetVariableName().ToString());
		}

		// Silent mode keeps compiler messages out of the log, and they are gathered below instead.
		// SkipGarbageCollection skips the collection pass that compiling can run in the middle of
		// the loop.
		FCompilerResultsLog Log;
		Log.bSilentMode = true;
		FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection, &Log);
		// The collected messages are streamed into each failing expectation, so a failure shows
		// the compiler's reasons.
		std::string Messages;
		for (const TSharedRef<FTokenizedMessage>& Message : Log.Messages)
		{
			Messages += Utf8(Message->ToText().ToString()) + "\n";
		}
		EXPECT_EQ(Blueprint->Status, BS_UpToDate) << Messages;
		EXPECT_EQ(Log.NumErrors, 0) << Messages;
		EXPECT_EQ(Log.NumWarnings, 0) << Messages;
	}
}

// Loads BP_Door and compares the document from GatherBlueprintData with the demo file's contents.
// Because LoadObject reuses objects in memory, this may be the Blueprint the first test already
// compiled.
TEST_F(DemoContent, TheDoorsDocument)
{
	UBlueprint* Door = Load(TEXT("/Game/Blueprints/BP_Door.BP_Door"));
	ASSERT_NE(Door, nullptr);
	const TSharedPtr<FJsonObject> Document = GatherBlueprintData(Door);
	EXPECT_EQ(Document->GetStringField(TEXT("path")), TEXT("/Game/Blueprints/BP_Door.BP_Door"));
	// The parent class is given by its short name, without the /Script path.
	EXPECT_EQ(Document->GetStringField(TEXT("parentClass")), TEXT("Actor"));

	// Components with their parent chain: Door hangs from DoorFrame, which hangs from Root.
	const std::vector<std::string> ComponentNames = Column(Document, TEXT("components"), TEXT("name"));
	const std::vector<std::string> Parents = Column(Document, TEXT("components"), TEXT("parent"));
	const std::vector<std::string> Classes = Column(Document, TEXT("components"), TEXT("class"));
	EXPECT_EQ(ComponentNames, (std::vector<std::string>{"Root", "DoorFrame", "Door", "Trigger", "DoorLight"}));
	// A top-level component gets the lowercase parent "root", which is distinct from the component
	// named "Root".
	EXPECT_EQ(Parents, (std::vector<std::string>{"root", "Root", "DoorFrame", "Root", "Root"}));
	EXPECT_EQ(Classes, (std::vector<std::string>{"SceneComponent", "StaticMeshComponent", "StaticMeshComponent", "BoxComponent", "PointLightComponent"}));

	// The component templates carry their values and the mesh reference resolved to the project's mesh.
	const USCS_Node* Frame = Door->SimpleConstructionScript->FindSCSNode(FName(TEXT("DoorFrame")));
	ASSERT_NE(Frame, nullptr);
	// Cast yields null when the template is not a static mesh component, and the ASSERT stops the
	// test before it is dereferenced.
	const UStaticMeshComponent* FrameMesh = Cast<UStaticMeshComponent>(Frame->ComponentTemplate);
	ASSERT_NE(FrameMesh, nullptr);
	ASSERT_NE(FrameMesh->StaticMesh, nullptr);
	// The /Game path shows the mesh reference resolved through the mount to the copied Meshes
	// folder.
	EXPECT_EQ(FrameMesh->StaticMesh->GetPathName(), TEXT("/Game/Meshes/SM_Door.SM_Door"));
	const UPointLightComponent* Light = Cast<UPointLightComponent>(Door->SimpleConstructionScript->FindSCSNode(FName(TEXT("DoorLight")))->ComponentTemplate);
	ASSERT_NE(Light, nullptr);
	// EXPECT_FLOAT_EQ accepts values within 4 ULPs, so the stored 2500 and 600 need not compare
	// bit for bit.
	EXPECT_FLOAT_EQ(Light->Intensity, 2500.0f);
	EXPECT_FLOAT_EQ(Light->AttenuationRadius, 600.0f);

	// Variables: replicated with a notify, array, set, map, object and text ones, as exact entries.
	struct FVariableCase
	{
		const TCHAR* Name;
		const char* Entry;
	};
	// Each Entry is the exact serialized object, so key order and absent keys count. Only
	// replicated variables carry the replication keys. Entries without a default or tooltip omit
	// those keys. Only the array gets isArray true.
	const FVariableCase Variables[] = {
		{TEXT("bIsOpen"), "{\"name\":\"bIsOpen\",\"type\":\"bool\",\"isArray\":false,\"defaultValue\":\"false\",\"category\":\"State\",\"replicated\":true,\"replicationCondition\":\"COND_None\",\"repNotifyFunc\":\"OnRep_bIsOpen\",\"tooltip\":\"Whether the door stands open.\"}"},
		{TEXT("OpenAngle"), "{\"name\":\"OpenAngle\",\"type\":\"real\",\"isArray\":false,\"defaultValue\":\"90.0\",\"category\":\"Door\",\"tooltip\":\"How far the door swings, in degrees.\"}"},
		{TEXT("AllowedKeys"), "{\"name\":\"AllowedKeys\",\"type\":\"name\",\"isArray\":true,\"category\":\"Access\"}"},
		{TEXT("Visitors"), "{\"name\":\"Visitors\",\"type\":\"string\",\"isArray\":false,\"category\":\"Access\"}"},
		{TEXT("KeyCodes"), "{\"name\":\"KeyCodes\",\"type\":\"name\",\"isArray\":false,\"category\":\"Access\"}"},
		{TEXT("Opener"), "{\"name\":\"Opener\",\"type\":\"object\",\"subType\":\"Actor\",\"subTypePath\":\"/Script/Engine.Actor\",\"isArray\":false,\"category\":\"State\"}"},
	};
	for (const FVariableCase& Case : Variables)
	{
		const TSharedPtr<FJsonObject> Entry = Find(Document, TEXT("variables"), TEXT("name"), Case.Name);
		ASSERT_TRUE(Entry.IsValid()) << Utf8(Case.Name);
		// Compares the condensed JSON text of one entry. An added or reordered key fails here even
		// when every value is right.
		EXPECT_EQ(Utf8(JsonObjectToString(Entry)), Case.Entry);
	}

	// Graphs: the event graph's nodes, links and coloured comments; the functions.
	const TSharedPtr<FJsonObject> Graphs = Field(Document, TEXT("graphs"));
	std::vector<std::string> GraphNames;
	// Values is a TMap iterated in insertion order, so this checks the order in which the document
	// added the graphs.
	for (const auto& Pair : Graphs->Values)
	{
		GraphNames.push_back(Utf8(Pair.Key));
	}
	EXPECT_EQ(GraphNames, (std::vector<std::string>{"EventGraph", "UserConstructionScript", "OpenDoor", "OnRep_bIsOpen"}));
	const TSharedPtr<FJsonObject> EventGraph = Field(Graphs, TEXT("EventGraph"));
	EXPECT_EQ(EventGraph->GetStringField(TEXT("type")), TEXT("event"));
	EXPECT_EQ(EventGraph->GetArrayField(TEXT("nodes")).Num(), 20);
	// Connections hold one entry per link, unlike the test above, which counts each link from both
	// ends.
	EXPECT_EQ(EventGraph->GetArrayField(TEXT("connections")).Num(), 18);
	// Comment colours are compared in the order the comments appear in the graph.
	EXPECT_EQ(Column(EventGraph, TEXT("comments"), TEXT("color")), (std::vector<std::string>{"#1959D8", "#33BF4C", "#D82626"}));
	// A multiset, because titles can repeat. Only presence is checked. "CloseDoor\nCustom Event"
	// shows that a multi-line title keeps its newline.
	std::multiset<std::string> Titles;
	for (const std::string& Title : Column(EventGraph, TEXT("nodes"), TEXT("title")))
	{
		Titles.insert(Title);
	}
	for (const char* Title : {"Event BeginPlay", "Sequence", "For Each Loop", "Branch", "Print String", "On Component Begin Overlap (Trigger)", "Event ActorEndOverlap", "Delay", "Open Door", "Close Door", "CloseDoor\nCustom Event", "Set Opener", "Get AllowedKeys"})
	{
		EXPECT_EQ(Titles.count(Title) > 0, true) << Title;
	}
	EXPECT_EQ(Field(Graphs, TEXT("OpenDoor"))->GetStringField(TEXT("type")), TEXT("function"));
	std::vector<std::string> Functions;
	for (const TSharedPtr<FJsonValue>& Value : Document->GetArrayField(TEXT("functions")))
	{
		Functions.push_back(Utf8(Value->AsString()));
	}
	// The functions list holds the construction script and the function graphs, but not
	// EventGraph.
	EXPECT_EQ(Functions, (std::vector<std::string>{"UserConstructionScript", "OpenDoor", "OnRep_bIsOpen"}));
}

// Saves each loaded Blueprint to Root/Saved, under the same relative path, and compares the result
// with the checked-in source file.
TEST_F(DemoContent, SavingWritesEachFileBackUnchanged)
{
	for (const FDemoBlueprint& Demo : DemoBlueprints())
	{
		SCOPED_TRACE(Demo.File);
		UBlueprint* Blueprint = Load(Demo);
		ASSERT_NE(Blueprint, nullptr);
		const fs::path Original = fs::path(HE_SOURCE_DIR) / "Projects/Demo/Content" / Demo.File;
		const fs::path Saved = Root / "Saved" / Demo.File;
		fs::create_directories(Saved.parent_path());
		FSavePackageArgs Args;
		// An explicit filename writes into Saved/, so the mounted /Game copy is not overwritten
		// during the loop.
		ASSERT_TRUE(UPackage::SavePackage(Blueprint->GetPackage(), Blueprint, *FromUtf8(Saved.string()), Args));

		// The body (the objects) comes back byte for byte; BP_Lamp's header was written without its
		// ParentClass tag on purpose, so headers are compared apart from that tag.
		const std::string Before = ReadFile(Original.string());
		const std::string After = ReadFile(Saved.string());
		// The first blank line splits the header from the body. The body substring starts at that
		// "\n\n", so the separator is compared as well.
		const size_t BeforeBody = Before.find("\n\n");
		const size_t AfterBody = After.find("\n\n");
		ASSERT_NE(BeforeBody, std::string::npos);
		ASSERT_NE(AfterBody, std::string::npos);
		EXPECT_EQ(After.substr(AfterBody), Before.substr(BeforeBody));
		// Removes the first "Tag ParentClass=" line, including its newline. For example, "A\nTag
		// ParentClass=X\nB" becomes "A\nB".
		auto WithoutParentTag = [](std::string Header)
		{
			const size_t Tag = Header.find("Tag ParentClass=");
			if (Tag != std::string::npos)
			{
				Header.erase(Tag, Header.find('\n', Tag) + 1 - Tag);
			}
			return Header;
		};
		// Both headers pass through the lambda, so the check holds whichever side has the tag.
		EXPECT_EQ(WithoutParentTag(After.substr(0, AfterBody)), WithoutParentTag(Before.substr(0, BeforeBody)));
	}
}
