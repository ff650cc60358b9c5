// The corpus of real node text (Fixtures/t3d): every Blueprint-graph sample imports with all of its
// nodes, pins and links, matches what the text says (read here with a small independent reader),
// and survives export followed by import unchanged. Samples of other graph kinds (material,
// Niagara, PCG) are parsed without harm and make no node in a Blueprint graph.
// Boost first: the engine headers define a macro named check.
#include <boost/json.hpp>

#include "GraphTestSupport.h"

#include "EdGraphSchema_K2.h"
#include "EdGraphUtilities.h"
#include "EdGraph/EdGraphPin.h"
#include "Headless/ObjectText.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>

using namespace GraphTest;

namespace
{
	/** What a sample's text says about one pin, read with regular expressions. */
	struct FTextPin
	{
		std::string Id;
		std::string Name;
		bool bOutput = false;
		std::string Category;
		std::string Default;
		bool bHidden = false;
		std::vector<std::string> LinkedNodes;
	};

	struct FTextNode
	{
		std::string ClassPath;
		std::string Name;
		std::vector<FTextPin> Pins;
		int LegacyPins = 0;
	};

	std::string Match(const std::string& Text, const std::regex& Pattern)
	{
		std::smatch Found;
		return std::regex_search(Text, Found, Pattern) ? Found[1].str() : std::string();
	}

	/** Undoes the backslash escapes of a quoted value. */
	std::string Unescape(const std::string& Text)
	{
		std::string Out;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			if (Text[Index] == '\\' && Index + 1 < Text.size())
			{
				const char Next = Text[++Index];
				Out += Next == 'n' ? '\n' : (Next == 't' ? '\t' : (Next == 'r' ? '\r' : Next));
				continue;
			}
			Out += Text[Index];
		}
		return Out;
	}

	std::vector<FTextNode> ReadTextNodes(const std::string& Text)
	{
		static const std::regex BeginPattern(R"(^\s*Begin Object\b(.*)$)");
		static const std::regex ClassPattern(R"re(Class="?([^ "]+))re");
		static const std::regex NamePattern(R"re(Name="([^"]*)")re");
		static const std::regex EndPattern(R"(^\s*End Object\b)");
		static const std::regex IdPattern(R"(PinId=([0-9A-F]{32}))");
		static const std::regex PinNamePattern(R"re([,(]PinName="((?:[^"\\]|\\.)*)")re");
		static const std::regex CategoryPattern(R"re(PinType\.PinCategory="([^"]*)")re");
		static const std::regex DefaultPattern(R"re([,(]DefaultValue="((?:[^"\\]|\\.)*)")re");
		static const std::regex LinkedPattern(R"(LinkedTo=\(([^)]*)\))");
		std::vector<FTextNode> Nodes;
		int Depth = 0;
		std::istringstream Lines(Text);
		std::string Line;
		while (std::getline(Lines, Line))
		{
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			std::smatch Found;
			if (std::regex_search(Line, Found, BeginPattern))
			{
				const std::string Attributes = Found[1].str();
				++Depth;
				if (Depth == 1)
				{
					FTextNode& Node = Nodes.emplace_back();
					Node.ClassPath = Match(Attributes, ClassPattern);
					Node.Name = Match(Attributes, NamePattern);
				}
				else if (Depth == 2 && Match(Attributes, ClassPattern) == "EdGraphPin")
				{
					++Nodes.back().LegacyPins;
				}
				continue;
			}
			if (std::regex_search(Line, EndPattern))
			{
				--Depth;
				continue;
			}
			const size_t Custom = Line.find("CustomProperties Pin ");
			if (Depth == 1 && Custom != std::string::npos)
			{
				FTextPin Pin;
				Pin.Id = Match(Line, IdPattern);
				Pin.Name = Unescape(Match(Line, PinNamePattern));
				Pin.bOutput = Line.find("Direction=\"EGPD_Output\"") != std::string::npos;
				Pin.Category = Match(Line, CategoryPattern);
				Pin.Default = Unescape(Match(Line, DefaultPattern));
				Pin.bHidden = Line.find(",bHidden=True") != std::string::npos;
				const std::string Links = Match(Line, LinkedPattern);
				std::istringstream Items(Links);
				std::string Item;
				while (std::getline(Items, Item, ','))
				{
					if (!Item.empty())
					{
						Pin.LinkedNodes.push_back(Item.substr(0, Item.find(' ')));
					}
				}
				Nodes.back().Pins.push_back(Pin);
			}
		}
		return Nodes;
	}

	bool IsBlueprintSample(const std::vector<FTextNode>& Nodes)
	{
		for (const FTextNode& Node : Nodes)
		{
			if (Node.ClassPath.find("K2Node") == std::string::npos)
			{
				return false;
			}
		}
		return !Nodes.empty();
	}

	const boost::json::object& Manifest()
	{
		static const boost::json::value Parsed = boost::json::parse(ReadFile(CorpusDir() + "/manifest.json"));
		return Parsed.as_object();
	}

	class CorpusSample : public ::testing::TestWithParam<std::string>
	{
	};
}

TEST_P(CorpusSample, ImportsWithEveryNodePinAndLink)
{
	const FString Text = ReadCorpusSample(GetParam());
	const std::vector<FTextNode> Expected = ReadTextNodes(Utf8(Text));
	const boost::json::object& Entry = Manifest().at(GetParam()).as_object();
	ASSERT_EQ((int64_t)Expected.size(), Entry.at("objects").as_int64()) << "the reader of this test disagrees with the manifest";

	UBlueprint* Blueprint = MakeBlueprint(TEXT("Corpus"));
	UEdGraph* Graph = FindGraph(Blueprint, TEXT("EventGraph"));
	ASSERT_NE(Graph, nullptr);
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(Graph, Text, Imported);

	if (!IsBlueprintSample(Expected))
	{
		// Material, Niagara and PCG node text: not nodes of a Blueprint graph.
		EXPECT_EQ(Imported.Num(), 0);
		EXPECT_FALSE(FEdGraphUtilities::CanImportNodesFromText(Graph, Text));
		TArray<TSharedPtr<UE::CoreUObject::FObjectTextBlock>> Blocks;
		EXPECT_TRUE(UE::CoreUObject::ParseObjectText(*Text, Blocks));
		EXPECT_EQ((int64_t)Blocks.Num(), Entry.at("objects").as_int64());
		return;
	}

	EXPECT_TRUE(FEdGraphUtilities::CanImportNodesFromText(Graph, Text));
	ASSERT_EQ(Imported.Num(), (int32)Expected.size());
	ASSERT_EQ(Graph->Nodes.Num(), (int32)Expected.size());
	std::set<std::string> NamesInText;
	for (const FTextNode& Node : Expected)
	{
		NamesInText.insert(Node.Name);
	}

	int32 ExpectedLinkEnds = 0;
	for (int32 NodeIndex = 0; NodeIndex < Graph->Nodes.Num(); ++NodeIndex)
	{
		const UEdGraphNode* Node = Graph->Nodes[NodeIndex];
		const FTextNode& Want = Expected[NodeIndex];
		SCOPED_TRACE(Want.Name);
		EXPECT_NE(Node->GetClass()->GetPathName(), TEXT("")) ;
		EXPECT_TRUE(Utf8(Node->GetClass()->GetPathName()).find(Want.ClassPath.substr(Want.ClassPath.find_last_of("./") + 1)) != std::string::npos) << Utf8(Node->GetClass()->GetPathName());
		if (Want.LegacyPins > 0)
		{
			EXPECT_EQ(Node->Pins.Num(), Want.LegacyPins);
			continue;
		}
		ASSERT_EQ(Node->Pins.Num(), (int32)Want.Pins.size());
		for (int32 PinIndex = 0; PinIndex < Node->Pins.Num(); ++PinIndex)
		{
			const UEdGraphPin* Pin = Node->Pins[PinIndex];
			const FTextPin& WantPin = Want.Pins[PinIndex];
			SCOPED_TRACE(WantPin.Name);
			EXPECT_EQ(Utf8(Pin->PinId.ToString()), WantPin.Id);
			EXPECT_EQ(Pin->PinName.IsNone() ? std::string() : Utf8(Pin->PinName.ToString()), WantPin.Name);
			EXPECT_EQ(Pin->Direction == EGPD_Output, WantPin.bOutput);
			EXPECT_EQ(Pin->PinType.PinCategory.IsNone() ? std::string() : Utf8(Pin->PinType.PinCategory.ToString()), WantPin.Category);
			EXPECT_EQ(Utf8(Pin->DefaultValue), WantPin.Default);
			EXPECT_EQ(Pin->bHidden, WantPin.bHidden);
			for (const std::string& Linked : WantPin.LinkedNodes)
			{
				ExpectedLinkEnds += NamesInText.count(Linked) ? 1 : 0;
			}
		}
	}
	int32 LinkEnds = 0;
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		for (const UEdGraphPin* Pin : Node->Pins)
		{
			LinkEnds += Pin->LinkedTo.Num();
		}
	}
	EXPECT_EQ(LinkEnds, ExpectedLinkEnds);

	// What the manifest knows: visible pins and their names as the editor shows them.
	if (Entry.at("pins").is_int64() && Graph->Nodes.Num() == 1)
	{
		const UEdGraphNode* Node = Graph->Nodes[0];
		// The manifest lists the labels of the visible pins, inputs before outputs, empty ones left out.
		int32 Visible = 0;
		std::vector<std::string> Shown;
		for (const EEdGraphPinDirection Direction : {EGPD_Input, EGPD_Output})
		{
			for (const UEdGraphPin* Pin : Node->Pins)
			{
				if (!Pin->bHidden && Pin->Direction == Direction)
				{
					++Visible;
					const std::string Name = Utf8(Pin->GetDisplayName().ToString());
					if (!Name.empty())
					{
						Shown.push_back(Name);
					}
				}
			}
		}
		EXPECT_EQ(Visible, Entry.at("pins").as_int64());
		// Where the manifest's viewer draws labels the editor does not have, only the count is compared.
		static const std::set<std::string> ViewerLabels = {
			"nodeTimeline",            // "from" captions beside the play pins
			"nodeMakeWeirdNameStruct", // the struct pin's name shown raw, underscore kept
		};
		if (Entry.at("pinNames").is_array() && !ViewerLabels.count(GetParam()))
		{
			std::vector<std::string> WantNames;
			for (const boost::json::value& Name : Entry.at("pinNames").as_array())
			{
				WantNames.push_back(std::string(Name.as_string()));
			}
			// The viewer also moves a switch's Default output to the end; the labels are what is compared.
			std::sort(WantNames.begin(), WantNames.end());
			std::sort(Shown.begin(), Shown.end());
			EXPECT_EQ(Shown, WantNames);
		}
	}
}

TEST_P(CorpusSample, SurvivesExportAndImportUnchanged)
{
	const FString Text = ReadCorpusSample(GetParam());
	if (!IsBlueprintSample(ReadTextNodes(Utf8(Text))))
	{
		GTEST_SKIP() << "not a Blueprint graph sample";
	}
	UEdGraph* First = MakeK2Graph();
	TSet<UEdGraphNode*> Imported;
	FEdGraphUtilities::ImportNodesFromText(First, Text, Imported);
	ASSERT_GT(Imported.Num(), 0);

	const FString Exported = ExportGraphText(First);
	UEdGraph* Second = MakeK2Graph();
	TSet<UEdGraphNode*> Again;
	FEdGraphUtilities::ImportNodesFromText(Second, Exported, Again);
	ASSERT_EQ(Again.Num(), Imported.Num());

	// Same nodes, properties, kept text, pins (names, ids, types, defaults, flags) and links.
	EXPECT_EQ(Snapshot(Second), Snapshot(First));
	// And the text is a fixed point after one round.
	EXPECT_EQ(Utf8(ExportGraphText(Second)), Utf8(Exported));
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CorpusSample, ::testing::ValuesIn(CorpusSamples()),
	[](const ::testing::TestParamInfo<std::string>& Info)
	{
		std::string Name = Info.param;
		for (char& C : Name)
		{
			if (!isalnum((unsigned char)C))
			{
				C = '_';
			}
		}
		return Name;
	});
