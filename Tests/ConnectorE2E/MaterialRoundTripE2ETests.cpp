// The material document's round trip on a served copy of the demo project: a demo material is
// sent (MCP tool, pending pickup), its document is pasted back as the desktop app sends it (node
// text, result wires and named reroute links read from that text, settings) into a new material,
// and that material's document is the same document.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

using namespace HeTest;
namespace json = boost::json;

namespace
{
	/** One top-level node of node text, read as the desktop app reads it. */
	struct FAppNode
	{
		std::string Name;
		std::string Class;
		std::string Expression;
		int X = 0;
		int Y = 0;
		std::string Declaration;
		/** Pin id -> pin name; and each pin's links ("Node PinId"). */
		std::map<std::string, std::string> PinNames;
		std::vector<std::pair<std::string, std::vector<std::string>>> PinLinks;
	};

	std::string Match(const std::string& Text, const std::regex& Pattern)
	{
		std::smatch Found;
		return std::regex_search(Text, Found, Pattern) ? Found[1].str() : std::string();
	}

	std::vector<FAppNode> ReadNodes(const std::string& Text)
	{
		static const std::regex Begin(R"re(^Begin Object Class=([^ ]+) Name="([^"]+)")re");
		static const std::regex ExpressionLine(R"re(^   MaterialExpression=.*'(?:[^'.:]*[.:])*([^'.:]+)'"?$)re");
		static const std::regex PosX(R"(^   NodePosX=(-?\d+))");
		static const std::regex PosY(R"(^   NodePosY=(-?\d+))");
		static const std::regex DeclarationLine(R"re(^      Declaration=.*[.:]([^'.:]+)'"?$)re");
		static const std::regex PinId(R"(PinId=([0-9A-F]{32}))");
		static const std::regex PinName(R"re(PinName="([^"]*)")re");
		static const std::regex Links(R"(LinkedTo=\(([^)]*)\))");
		std::vector<FAppNode> Nodes;
		std::istringstream Lines(Text);
		std::string Line;
		while (std::getline(Lines, Line))
		{
			if (!Line.empty() && Line.back() == '\r')
			{
				Line.pop_back();
			}
			std::smatch Found;
			if (std::regex_search(Line, Found, Begin))
			{
				Nodes.push_back({Found[2].str(), Found[1].str()});
				continue;
			}
			if (Nodes.empty())
			{
				continue;
			}
			FAppNode& Node = Nodes.back();
			if (std::regex_search(Line, Found, ExpressionLine))
			{
				Node.Expression = Found[1].str();
			}
			else if (std::regex_search(Line, Found, PosX))
			{
				Node.X = std::stoi(Found[1].str());
			}
			else if (std::regex_search(Line, Found, PosY))
			{
				Node.Y = std::stoi(Found[1].str());
			}
			else if (std::regex_search(Line, Found, DeclarationLine))
			{
				Node.Declaration = Found[1].str();
			}
			else if (Line.find("CustomProperties Pin ") != std::string::npos)
			{
				const std::string Id = Match(Line, PinId);
				Node.PinNames[Id] = Match(Line, PinName);
				std::vector<std::string> Linked;
				std::istringstream Items(Match(Line, Links));
				std::string Item;
				while (std::getline(Items, Item, ','))
				{
					if (!Item.empty())
					{
						Linked.push_back(Item);
					}
				}
				Node.PinLinks.emplace_back(Node.PinNames[Id], Linked);
			}
		}
		return Nodes;
	}

	/** The paste request the desktop app makes of a material document. */
	std::string PasteRequest(const json::object& Document, const std::string& Name, const std::string& Path)
	{
		const std::string Text(Document.at("clipboardText").as_string());
		const std::vector<FAppNode> Nodes = ReadNodes(Text);
		const auto Find = [&Nodes](const std::string& NodeName) -> const FAppNode*
		{
			for (const FAppNode& Node : Nodes)
			{
				if (Node.Name == NodeName)
				{
					return &Node;
				}
			}
			return nullptr;
		};
		json::array ResultConnections;
		json::array RerouteLinks;
		for (const FAppNode& Node : Nodes)
		{
			if (Node.Class.find("MaterialGraphNode_Root") != std::string::npos)
			{
				// A result pin "Base Color" is the material input BaseColor.
				for (const auto& [Pin, Links] : Node.PinLinks)
				{
					for (const std::string& Link : Links)
					{
						const FAppNode* From = Find(Link.substr(0, Link.find(' ')));
						if (!From)
						{
							continue;
						}
						std::string Output = From->PinNames.at(Link.substr(Link.find(' ') + 1));
						// (An output without a name of its own is the expression's first.)
						Output = Output.rfind("Output", 0) == 0 ? std::string() : Output;
						std::string PinKey = Pin;
						std::erase(PinKey, ' ');
						ResultConnections.push_back(json::object{{"pin", PinKey}, {"fromExpressionName", From->Expression}, {"fromOutputName", Output},
							{"fromPosX", From->X}, {"fromPosY", From->Y}});
					}
				}
			}
			if (!Node.Declaration.empty())
			{
				for (const FAppNode& Declaration : Nodes)
				{
					if (Declaration.Expression == Node.Declaration)
					{
						RerouteLinks.push_back(json::object{{"usagePosX", Node.X}, {"usagePosY", Node.Y}, {"declarationPosX", Declaration.X}, {"declarationPosY", Declaration.Y}});
					}
				}
			}
		}
		return json::serialize(json::object{{"name", Name}, {"path", Path}, {"clipboardText", Text}, {"clearGraph", true}, {"resultConnections", ResultConnections},
			{"namedRerouteLinks", RerouteLinks}, {"materialSettings", Document.at("materialSettings")}});
	}

	/** Every occurrence of From replaced with To. */
	std::string ReplaceAll(std::string Text, const std::string& From, const std::string& To)
	{
		for (size_t At = Text.find(From); At != std::string::npos; At = Text.find(From, At + To.size()))
		{
			Text.replace(At, From.size(), To);
		}
		return Text;
	}

	/**
	 * The graph a material's node text describes, without the identities a rebuilt graph gives anew
	 * (graph and node object names, node and expression GUIDs, pin ids, export paths): each node under its
	 * expression's name, with its lines, its pins and what each pin is linked to, nodes sorted.
	 */
	std::vector<std::string> GraphOf(const std::string& Text)
	{
		const std::vector<FAppNode> Nodes = ReadNodes(Text);
		std::map<std::string, std::string> NodeKeys;
		std::map<std::string, std::string> PinKeys;
		int Comments = 0;
		for (const FAppNode& Node : Nodes)
		{
			const std::string Key = Node.Class.find("_Root") != std::string::npos ? "Root"
				: (!Node.Expression.empty() ? Node.Expression : "Comment" + std::to_string(Comments++));
			NodeKeys[Node.Name] = Key;
			for (const auto& [Id, Name] : Node.PinNames)
			{
				PinKeys[Id] = Key + "." + Name;
			}
		}
		static const std::regex Identity(R"( ExportPath="[^"]*"|PinId=[0-9A-F]{32},|PersistentGuid=[0-9A-F]{32},)");
		static const std::regex Link(R"(([A-Za-z_0-9]+) ([0-9A-F]{32}))");
		static const std::regex NodeName(R"(MaterialGraphNode(_Root|_Comment)?_\d+)");
		static const std::regex GraphName(R"(MaterialGraph_\d+)");
		std::vector<std::string> Blocks;
		std::istringstream Lines(Text);
		std::string Line;
		std::string Block;
		while (std::getline(Lines, Line))
		{
			if (Line.rfind("   NodeGuid=", 0) == 0 || Line.rfind("      MaterialExpressionGuid=", 0) == 0)
			{
				continue;
			}
			std::string Clean = std::regex_replace(Line, Identity, "");
			std::string Linked;
			size_t Copied = 0;
			for (std::sregex_iterator It(Clean.begin(), Clean.end(), Link), End; It != End; ++It)
			{
				const auto Pin = PinKeys.find((*It)[2].str());
				Linked += Clean.substr(Copied, It->position() - Copied) + (Pin == PinKeys.end() ? It->str() : Pin->second);
				Copied = It->position() + It->length();
			}
			Clean = Linked + Clean.substr(Copied);
			std::string Named;
			Copied = 0;
			for (std::sregex_iterator It(Clean.begin(), Clean.end(), NodeName), End; It != End; ++It)
			{
				const auto Key = NodeKeys.find(It->str());
				Named += Clean.substr(Copied, It->position() - Copied) + (Key == NodeKeys.end() ? It->str() : Key->second);
				Copied = It->position() + It->length();
			}
			Block += std::regex_replace(Named + Clean.substr(Copied), GraphName, "MaterialGraph") + "\n";
			if (Line == "End Object")
			{
				Blocks.push_back(Block);
				Block.clear();
			}
		}
		std::sort(Blocks.begin(), Blocks.end());
		return Blocks;
	}

	class MaterialRoundTripE2E : public testing::TestWithParam<std::string>
	{
	protected:
		FTestProject Project;
		FHeadlessProcess Editor;

		void SetUp() override
		{
			ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
		}

		void TearDown() override
		{
			EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
		}

		/** The document of a material, sent through the MCP tool and taken from the pending slot. */
		json::object Document(const std::string& Path)
		{
			const FExchange Sent = Post(Editor, "/trelvik/mcp", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"send_material_to_trelvik\","
				"\"arguments\":{\"material_path\":\"" + Path + "\"}}}");
			EXPECT_NE(Sent.Body.find("\\\"success\\\": true"), std::string::npos) << Sent.Body;
			const FExchange Pending = Get(Editor, "/trelvik/material/pending");
			json::error_code Error;
			json::value Parsed = json::parse(Pending.Body, Error);
			if (Error || !Parsed.is_object())
			{
				ADD_FAILURE() << Pending.Body.substr(0, 300);
				return json::object();
			}
			Parsed.as_object().erase("pending");
			return Parsed.as_object();
		}
	};
}

TEST_P(MaterialRoundTripE2E, PastedDocumentGivesTheSameDocument)
{
	const std::string Name = GetParam();
	const std::string Source = "/Game/materials/" + Name;
	const std::string Copy = "/Game/RoundTrip/" + Name;
	const json::object First = Document(Source + "." + Name);
	ASSERT_TRUE(First.contains("clipboardText"));

	const FExchange Pasted = Post(Editor, "/trelvik/material/paste-t3d", PasteRequest(First, Name, "/Game/RoundTrip"));
	ASSERT_EQ(Pasted.Body.rfind("{\"success\":true,\"compiled\":true,", 0), 0u) << Pasted.Body;
	EXPECT_EQ(Pasted.Body.find("Failures\""), std::string::npos) << Pasted.Body;

	// The same document, but for the copy's own path (which its node text names too); the node
	// text describes the same graph.
	json::object Second = Document(Copy + "." + Name);
	json::object Expected = json::parse(ReplaceAll(json::serialize(First), Source + ".", Copy + ".")).as_object();
	ASSERT_TRUE(Second.contains("clipboardText"));
	EXPECT_EQ(GraphOf(std::string(Second.at("clipboardText").as_string())), GraphOf(std::string(Expected.at("clipboardText").as_string())));
	Second["clipboardText"] = "";
	Expected["clipboardText"] = "";
	EXPECT_EQ(json::serialize(Second), json::serialize(Expected));
}

TEST_F(MaterialRoundTripE2E, TiledDemoMaterialsDocument)
{
	// The settings, parameters and node maps of the material that calls the tiling function, as the
	// reply text writes them (the texture node behind the named reroute is the function's caller's).
	Post(Editor, "/trelvik/mcp", "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"send_material_to_trelvik\","
		"\"arguments\":{\"material_path\":\"/Game/materials/M_WoodTiled\"}}}");
	const std::string Reply = Get(Editor, "/trelvik/material/pending").Body;
	EXPECT_EQ(Reply.substr(0, Reply.find(",\"clipboardText\"")),
		"{\"name\":\"M_WoodTiled\",\"path\":\"/Game/materials/M_WoodTiled.M_WoodTiled\",\"sourceAddon\":\"materials\",\"isMaterialInstance\":false,"
		"\"materialSettings\":{\"domain\":\"Surface\",\"blendMode\":\"Opaque\",\"shadingModel\":\"Subsurface\",\"twoSided\":false,"
		"\"opacityMaskClipValue\":0.33329999446868896,\"translucencyLightingMode\":\"VolumetricNonDirectional\",\"refractionMethod\":\"None\","
		"\"numCustomizedUVs\":0,\"maxWorldPositionOffsetDisplacement\":0,\"allowNegativeEmissiveColor\":false,\"useMaterialAttributes\":false,"
		"\"ditheredLODTransition\":false},\"scalarParameters\":[{\"name\":\"Tiling\",\"value\":4}],\"vectorParameters\":[],\"textureParameters\":[],"
		"\"staticSwitchParameters\":[],\"nodeTextures\":{\"MaterialExpressionTextureSample_0\":\"/Game/materials/T_WoodGrain.T_WoodGrain\"},\"nodeCustomCode\":{}");
	// The node text holds the call with its function's inputs (typed) and the named reroute pair.
	for (const char* Part : {"PinName=\\\"UV (V2)\\\"", "PinName=\\\"Scale (S)\\\"", "PinName=\\\"Result\\\"", "Name=\\\"TiledUV\\\"",
			 "DeclarationGuid=3B9E5D7104A24C6F9E2D1A0B8C7F6E41"})
	{
		EXPECT_NE(Reply.find(Part), std::string::npos) << Part;
	}
}

INSTANTIATE_TEST_SUITE_P(DemoMaterials, MaterialRoundTripE2E, testing::Values("M_Wood", "M_WoodTiled"));
