// End-to-end tests of POST /trelvik/blueprint/paste-nodes: a copy of the demo project served by the
// real headless-editor. Every Blueprint-graph sample of the node-text corpus (Tests/Graph/Fixtures/t3d)
// pastes into a demo Blueprint with all of its nodes; faulty requests get their error replies.
// Boost.JSON comes from the test support library (compiled there once).
#include <boost/json.hpp>

#include "HeTest/HeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using namespace HeTest;

namespace
{
	std::string ReadText(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Content;
		Content << Stream.rdbuf();
		return Content.str();
	}

	fs::path CorpusDir()
	{
		return SourceDir() / "Tests/Graph/Fixtures/t3d";
	}

	struct FSample
	{
		std::string Name;
		std::string Text;
		int64_t Objects = 0;
		bool bBlueprint = false;
	};

	/**
	 * The samples with their object counts from the manifest. A Blueprint-graph sample is one whose
	 * top-level objects are all K2 nodes (the others are material, Niagara and PCG graphs).
	 */
	std::vector<FSample> Samples()
	{
		const boost::json::object Manifest = boost::json::parse(ReadText(CorpusDir() / "manifest.json")).as_object();
		std::vector<FSample> Result;
		for (const auto& [Name, Entry] : Manifest)
		{
			FSample& Sample = Result.emplace_back();
			Sample.Name = std::string(Name);
			Sample.Text = ReadText(CorpusDir() / std::string(Entry.as_object().at("file").as_string()));
			Sample.Objects = Entry.as_object().at("objects").as_int64();
			int Depth = 0;
			int TopLevel = 0;
			bool bAllK2 = true;
			std::istringstream Lines(Sample.Text);
			std::string Line;
			while (std::getline(Lines, Line))
			{
				const size_t First = Line.find_first_not_of(" \t");
				if (First == std::string::npos)
				{
					continue;
				}
				if (Line.compare(First, 12, "Begin Object") == 0)
				{
					if (Depth++ == 0)
					{
						++TopLevel;
						bAllK2 = bAllK2 && Line.find("K2Node") != std::string::npos;
					}
				}
				else if (Line.compare(First, 10, "End Object") == 0)
				{
					--Depth;
				}
			}
			Sample.bBlueprint = bAllK2 && TopLevel > 0;
		}
		std::sort(Result.begin(), Result.end(), [](const FSample& A, const FSample& B) { return A.Name < B.Name; });
		return Result;
	}

	std::string PasteBody(const std::string& BlueprintPath, const std::string& GraphName, const std::string& Text)
	{
		boost::json::object Body;
		Body["blueprintPath"] = BlueprintPath;
		Body["graphName"] = GraphName;
		Body["clipboardText"] = Text;
		return boost::json::serialize(Body);
	}

	class BlueprintE2E : public testing::Test
	{
	protected:
		FTestProject Project;
		FHeadlessProcess Editor;

		void Start()
		{
			ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
		}

		FHttpResponse Paste(const std::string& Body)
		{
			return HttpPost(Editor.Url("/trelvik/blueprint/paste-nodes"), Body, {{"Content-Type", "application/json"}});
		}

		void TearDown() override
		{
			if (Editor.IsRunning())
			{
				EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
			}
		}
	};
}

TEST_F(BlueprintE2E, EveryBlueprintSamplePastesWithAllItsNodes)
{
	Start();
	// The samples go round the demo Blueprints' event graphs.
	const std::vector<std::string> Targets = {
		"/Game/Blueprints/BP_Door.BP_Door",
		"/Game/Blueprints/BP_Lamp.BP_Lamp",
		"/Game/Blueprints/Pickups/BP_Pickup.BP_Pickup",
		"/Game/Characters/Hero/BP_Hero.BP_Hero",
	};
	int Pasted = 0;
	for (const FSample& Sample : Samples())
	{
		if (!Sample.bBlueprint)
		{
			continue;
		}
		SCOPED_TRACE(Sample.Name);
		const std::string& Target = Targets[Pasted++ % Targets.size()];
		const FHttpResponse Reply = Paste(PasteBody(Target, "EventGraph", Sample.Text));
		ASSERT_EQ(Reply.Status, 200) << Reply.Error << "\n" << Editor.Describe();
		const boost::json::object Result = boost::json::parse(Reply.Body).as_object();
		ASSERT_TRUE(Result.at("success").as_bool()) << Reply.Body;
		EXPECT_EQ(Result.at("nodeCount").to_number<int64_t>(), Sample.Objects) << Reply.Body;
		EXPECT_EQ((int64_t)Result.at("nodes").as_array().size(), Sample.Objects);
		EXPECT_EQ(Result.at("graph").as_string(), "EventGraph");
		EXPECT_EQ(Result.at("blueprint").as_string(), Target);
		// Keys and their order.
		std::vector<std::string> Keys;
		for (const auto& Field : Result)
		{
			Keys.emplace_back(Field.key());
		}
		EXPECT_EQ(Keys, (std::vector<std::string>{"success", "nodeCount", "graph", "blueprint", "nodes"}));
	}
	// The corpus has well over a hundred Blueprint samples; a broken reading of the manifest would
	// leave this loop nearly empty.
	EXPECT_GT(Pasted, 100);
}

TEST_F(BlueprintE2E, PastesIntoAFunctionGraphNamedInAnyCase)
{
	Start();
	const std::string Text = ReadText(CorpusDir() / "nodeBranch.t3d");
	const FHttpResponse Reply = Paste(PasteBody("/Game/Blueprints/BP_Door.BP_Door", "opendoor", Text));
	ASSERT_EQ(Reply.Status, 200) << Reply.Error;
	const boost::json::object Result = boost::json::parse(Reply.Body).as_object();
	EXPECT_TRUE(Result.at("success").as_bool()) << Reply.Body;
	// The reply names the graph as the request did.
	EXPECT_EQ(Result.at("graph").as_string(), "opendoor");
	EXPECT_GT(Result.at("nodeCount").to_number<int64_t>(), 0);
}

TEST_F(BlueprintE2E, FaultyRequestsGetTheirErrors)
{
	Start();
	const std::string Door = "/Game/Blueprints/BP_Door.BP_Door";
	const std::string Material = ReadText(CorpusDir() / "nodeSqrt.t3d");
	struct FCase
	{
		const char* Label;
		std::string Body;
		std::string Reply;
	};
	const std::vector<FCase> Cases = {
		{"not JSON", "{nope", "{\"success\":false,\"error\":\"Invalid JSON body\"}"},
		{"no Blueprint path", "{\"graphName\":\"EventGraph\",\"clipboardText\":\"x\"}", "{\"success\":false,\"error\":\"Missing 'blueprintPath' field\"}"},
		{"path that climbs out", PasteBody("/Game/../Secrets/BP_X.BP_X", "EventGraph", "x"), "{\"success\":false,\"error\":\"Invalid asset path\"}"},
		{"path without a root", PasteBody("Blueprints/BP_Door.BP_Door", "EventGraph", "x"), "{\"success\":false,\"error\":\"Invalid asset path\"}"},
		{"no graph name", "{\"blueprintPath\":\"" + Door + "\",\"clipboardText\":\"x\"}", "{\"success\":false,\"error\":\"Missing 'graphName' field\"}"},
		{"no text", "{\"blueprintPath\":\"" + Door + "\",\"graphName\":\"EventGraph\"}", "{\"success\":false,\"error\":\"Missing 'clipboardText' field\"}"},
		{"no such Blueprint", PasteBody("/Game/Blueprints/BP_Gone.BP_Gone", "EventGraph", "x"), "{\"success\":false,\"error\":\"Blueprint not found: /Game/Blueprints/BP_Gone.BP_Gone\"}"},
		{"no such graph", PasteBody(Door, "Nope", "x"),
			"{\"success\":false,\"error\":\"Graph 'Nope' not found. Available: EventGraph, UserConstructionScript, OpenDoor, OnRep_bIsOpen\"}"},
		{"text that is not node text", PasteBody(Door, "EventGraph", "hello"),
			"{\"success\":false,\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}"},
		{"material nodes", PasteBody(Door, "EventGraph", Material),
			"{\"success\":false,\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		const FHttpResponse Reply = Paste(Case.Body);
		EXPECT_EQ(Reply.Status, 200) << Reply.Error;
		EXPECT_EQ(Reply.Body, Case.Reply);
	}
	// None of that changed the door: a good paste still works afterwards.
	const FHttpResponse Good = Paste(PasteBody(Door, "EventGraph", ReadText(CorpusDir() / "nodeBranch.t3d")));
	EXPECT_NE(Good.Body.find("\"success\":true"), std::string::npos) << Good.Body;
}
