// End-to-end: Blueprints deployed and enriched through HTTP on a copy of the demo project, with
// the shipped scripts running in the editor's Python; the component library; the replies when
// the project has Python switched off.
#include "HeTest/BlueprintRequests.h"
#include "HeTest/HeTestSupport.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

using namespace HeTest;
namespace json = boost::json;

namespace
{
	const char* const PythonMissingText = "Python Editor Script Plugin is not enabled or Python is not initialized. Enable it in Edit > Plugins > Scripting > Python Editor Script Plugin, then restart the editor.";

	std::string ReadSource(const std::string& Relative)
	{
		std::ifstream In(SourceDir() / Relative, std::ios::binary);
		std::ostringstream Text;
		Text << In.rdbuf();
		return Text.str();
	}

	json::object Post(const FHeadlessProcess& Editor, const std::string& Route, const std::string& Body)
	{
		const FHttpResponse Response = HttpPost(Editor.Url(Route), Body);
		EXPECT_EQ(Response.Status, 200) << Route << ": " << Response.Error;
		json::error_code Error;
		json::value Value = json::parse(Response.Body, Error);
		EXPECT_FALSE(Error) << Route << ": " << Response.Body;
		return Value.is_object() ? Value.as_object() : json::object();
	}

	std::string Text(const json::value& Value)
	{
		return Value.is_string() ? std::string(Value.as_string()) : json::serialize(Value);
	}

	const json::object* FindByName(const json::array& Entries, const std::string& Name)
	{
		for (const json::value& Entry : Entries)
		{
			if (Entry.is_object() && Entry.as_object().contains("name") && Text(Entry.as_object().at("name")) == Name)
			{
				return &Entry.as_object();
			}
		}
		return nullptr;
	}

	/** A Blueprint document reduced to what a deploy must reproduce (no paths, no ids). */
	json::object Essentials(const json::object& Document)
	{
		json::object Result;
		Result["parentClass"] = Document.at("parentClass");
		json::array Components;
		for (const json::value& Entry : Document.at("components").as_array())
		{
			json::object Component = Entry.as_object();
			Component.erase("templatePath");
			Components.push_back(Component);
		}
		Result["variables"] = Document.at("variables");
		Result["components"] = Components;
		Result["functions"] = Document.at("functions");
		json::object Graphs;
		for (const auto& [Name, Graph] : Document.at("graphs").as_object())
		{
			std::multiset<std::string> NodeKinds;
			for (const json::value& Node : Graph.at("nodes").as_array())
			{
				NodeKinds.insert(Text(Node.at("type")) + " " + Text(Node.at("title")));
			}
			json::array Kinds;
			for (const std::string& Kind : NodeKinds)
			{
				Kinds.push_back(json::string(Kind));
			}
			Graphs[Name] = json::object{{"type", Graph.at("type")}, {"nodes", Kinds}, {"connections", Graph.at("connections").as_array().size()}};
		}
		Result["graphs"] = Graphs;
		return Result;
	}

	/**
	 * What a deploy carries over from a Blueprint document: the parent class, each variable's type
	 * (name, type, sub-type, array, expose on spawn), the components with their properties, the
	 * functions and the graphs. The rest of a variable entry (default text, category, tooltip,
	 * replication) has no scripting API and is reported by the deploy instead.
	 */
	json::object RoundTripFields(const json::object& Document)
	{
		json::object Result = Essentials(Document);
		json::array Variables;
		for (const json::value& Entry : Document.at("variables").as_array())
		{
			json::object Variable;
			for (const char* Key : {"name", "type", "subType", "subTypePath", "isArray", "exposeOnSpawn"})
			{
				if (Entry.as_object().contains(Key))
				{
					Variable[Key] = Entry.as_object().at(Key);
				}
			}
			Variables.push_back(Variable);
		}
		Result["variables"] = Variables;
		return Result;
	}
}

TEST(ScriptJobsE2E, DeployedBlueprintIsEnrichedAndRedeployedUnchanged)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	json::object Design;
	Design["name"] = "BP_Beacon";
	Design["path"] = "/Game/RoundTrip";
	Design["parentClass"] = "Actor";
	Design["variables"] = json::parse(R"([
		{"name": "Range", "type": "real"},
		{"name": "Waypoints", "type": "struct", "subType": "Vector", "subTypePath": "/Script/CoreUObject.Vector", "isArray": true},
		{"name": "Watchers", "type": "object", "subType": "Actor", "isArray": true},
		{"name": "Labels", "type": "name", "containerType": "set", "isArray": true},
		{"name": "Spawned", "type": "int", "exposeOnSpawn": true}
	])");
	Design["components"] = json::parse(R"([
		{"name": "Base", "class": "StaticMeshComponent", "parent": "root",
		 "properties": {"relative_scale3d": {"x": 2, "y": 2, "z": 0.5}, "component_tags": ["Beacon"]}},
		{"name": "Lamp", "class": "/Script/Engine.SpotLightComponent", "parent": "Base",
		 "properties": {"outer_cone_angle": 30.0, "light_color": {"r": 0, "g": 128, "b": 255, "a": 255}, "intensity_units": "LUMENS"}},
		{"name": "Trigger", "class": "SphereComponent", "parent": "Base", "properties": {"sphere_radius": 300.0}}
	])");
	Design["functions"] = json::parse(R"(["Blink"])");
	Design["graphs"] = json::object{{"EventGraph", ReadSource("Tests/ScriptJobs/Fixtures/BeginPlayPrint.t3d")}};

	// Deploy the design.
	const json::object Deployed = Post(Editor, "/trelvik/blueprint/deploy", json::serialize(Design));
	ASSERT_TRUE(Deployed.at("success").as_bool()) << json::serialize(Deployed);
	EXPECT_EQ(Text(Deployed.at("blueprintPath")), "/Game/RoundTrip/BP_Beacon.BP_Beacon");
	EXPECT_TRUE(Deployed.at("pythonAvailable").as_bool());
	const json::object& Steps = Deployed.at("steps").as_object();
	for (const char* Step : {"create", "variables", "components", "componentProperties", "functions", "compile"})
	{
		ASSERT_TRUE(Steps.contains(Step)) << Step;
		EXPECT_EQ(Text(Steps.at(Step).at("status")), "ok") << Step << ": " << json::serialize(Steps.at(Step));
	}
	EXPECT_EQ(Text(Steps.at("graphs").at("EventGraph").at("status")), "ok") << json::serialize(Steps.at("graphs"));
	EXPECT_NE(Editor.WaitForStderr("LogTrelvik: Promoted 1 variable(s) to Array containers."), std::string::npos) << "the set marked as an array";
	EXPECT_NE(Editor.WaitForStderr("LogTrelvik: Deploy complete: /Game/RoundTrip/BP_Beacon.BP_Beacon"), std::string::npos);

	// Its document, with the components' properties.
	const json::object Document = Post(Editor, "/trelvik/blueprint/enrich", R"({"blueprintPath":"/Game/RoundTrip/BP_Beacon.BP_Beacon"})");
	ASSERT_TRUE(Document.at("success").as_bool()) << json::serialize(Document);
	EXPECT_TRUE(Document.at("componentProperties").as_bool()) << json::serialize(Document);
	const json::array& Variables = Document.at("variables").as_array();
	for (const char* ArrayName : {"Waypoints", "Watchers", "Labels"})
	{
		const json::object* Variable = FindByName(Variables, ArrayName);
		ASSERT_NE(Variable, nullptr) << ArrayName;
		EXPECT_TRUE(Variable->at("isArray").as_bool()) << ArrayName;
	}
	EXPECT_FALSE(FindByName(Variables, "Range")->at("isArray").as_bool());
	EXPECT_EQ(Text(FindByName(Variables, "Waypoints")->at("subType")), "Vector");
	EXPECT_TRUE(FindByName(Variables, "Spawned")->at("exposeOnSpawn").as_bool());

	const json::array& Components = Document.at("components").as_array();
	const json::object* Lamp = FindByName(Components, "Lamp");
	ASSERT_NE(Lamp, nullptr);
	EXPECT_EQ(Text(Lamp->at("parent")), "Base");
	EXPECT_EQ(Text(Lamp->at("class")), "SpotLightComponent");
	EXPECT_EQ(Lamp->at("properties"), json::parse(R"({"intensity_units":"LUMENS","light_color":{"r":0,"g":128,"b":255,"a":255},"outer_cone_angle":30})"));
	EXPECT_EQ(Text(FindByName(Components, "Base")->at("parent")), "root");
	EXPECT_EQ(FindByName(Components, "Base")->at("properties"), json::parse(R"({"component_tags":["Beacon"],"relative_scale3d":{"x":2,"y":2,"z":0.5}})"));
	EXPECT_EQ(FindByName(Components, "Trigger")->at("properties"), json::parse(R"({"sphere_radius":300})"));

	const json::object& EventGraph = Document.at("graphs").at("EventGraph").as_object();
	EXPECT_EQ(EventGraph.at("nodes").as_array().size(), 2u);
	EXPECT_EQ(EventGraph.at("connections").as_array().size(), 1u);
	EXPECT_TRUE(Document.at("graphs").as_object().contains("Blink"));

	// The document deployed again under another name gives the same Blueprint.
	const json::object Redeployed = Post(Editor, "/trelvik/blueprint/deploy", HeTest::RedeployRequest(Document, "BP_BeaconCopy", "/Game/RoundTrip"));
	ASSERT_TRUE(Redeployed.at("success").as_bool()) << json::serialize(Redeployed);
	const json::object Copy = Post(Editor, "/trelvik/blueprint/enrich", R"({"blueprintPath":"/Game/RoundTrip/BP_BeaconCopy.BP_BeaconCopy"})");
	ASSERT_TRUE(Copy.at("componentProperties").as_bool()) << json::serialize(Copy);
	EXPECT_EQ(json::serialize(Essentials(Copy)), json::serialize(Essentials(Document)));

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(ScriptJobsE2E, ABlueprintsOwnDocumentDeploysToTheSameBlueprintAndAgainAddsNothing)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	// The demo's door: variables of many kinds (replicated, with categories, tooltips and
	// defaults, a map and a set), components with properties, event and function graphs.
	const json::object Original = Post(Editor, "/trelvik/blueprint/enrich", R"({"blueprintPath":"/Game/Blueprints/BP_Door.BP_Door"})");
	ASSERT_TRUE(Original.at("componentProperties").as_bool()) << json::serialize(Original);

	const json::object Deployed = Post(Editor, "/trelvik/blueprint/deploy", HeTest::RedeployRequest(Original, "BP_DoorCopy", "/Game/RoundTrip"));
	ASSERT_TRUE(Deployed.at("success").as_bool()) << json::serialize(Deployed);
	const json::object& Steps = Deployed.at("steps").as_object();
	for (const char* Step : {"create", "variables", "components", "componentProperties", "functions", "compile"})
	{
		EXPECT_EQ(Text(Steps.at(Step).at("status")), "ok") << Step << ": " << json::serialize(Steps.at(Step));
	}
	for (const auto& [GraphName, Paste] : Steps.at("graphs").as_object())
	{
		EXPECT_EQ(Text(Paste.at("status")), "ok") << GraphName << ": " << json::serialize(Paste);
	}
	// What the scripting API cannot carry is said per variable.
	std::set<std::string> Expected, Reported;
	for (const json::value& Entry : Original.at("variables").as_array())
	{
		const json::object& Variable = Entry.as_object();
		const std::string Name = Text(Variable.at("name"));
		if (Variable.contains("defaultValue"))
		{
			Expected.insert(Name + " defaultValue");
		}
		if (Variable.contains("category") && Text(Variable.at("category")) != "Default")
		{
			Expected.insert(Name + " category");
		}
		if (Variable.contains("tooltip"))
		{
			Expected.insert(Name + " tooltip");
		}
		if (Variable.contains("replicated"))
		{
			Expected.insert(Name + " replicated");
		}
	}
	for (const json::value& Skipped : Steps.at("variables").at("skipped").as_array())
	{
		Reported.insert(Text(Skipped.at("name")) + " " + Text(Skipped.at("feature")));
	}
	EXPECT_FALSE(Expected.empty());
	EXPECT_EQ(Reported, Expected);

	const json::object Copy = Post(Editor, "/trelvik/blueprint/enrich", R"({"blueprintPath":"/Game/RoundTrip/BP_DoorCopy.BP_DoorCopy"})");
	ASSERT_TRUE(Copy.at("componentProperties").as_bool()) << json::serialize(Copy);
	EXPECT_EQ(json::serialize(RoundTripFields(Copy)), json::serialize(RoundTripFields(Original)));

	// Deployed again over itself, the copy's document finds everything there and adds nothing.
	const json::object Again = Post(Editor, "/trelvik/blueprint/deploy", HeTest::RedeployRequest(Copy, "BP_DoorCopy", "/Game/RoundTrip"));
	ASSERT_TRUE(Again.at("success").as_bool()) << json::serialize(Again);
	const json::object& AgainSteps = Again.at("steps").as_object();
	EXPECT_EQ(Text(AgainSteps.at("create").at("action")), "updated");
	EXPECT_TRUE(AgainSteps.at("variables").at("added").as_array().empty()) << json::serialize(AgainSteps.at("variables"));
	EXPECT_EQ(AgainSteps.at("variables").at("existing").as_array().size(), Copy.at("variables").as_array().size());
	EXPECT_TRUE(AgainSteps.at("components").at("added").as_array().empty()) << json::serialize(AgainSteps.at("components"));
	EXPECT_TRUE(AgainSteps.at("functions").at("created").as_array().empty()) << json::serialize(AgainSteps.at("functions"));
	const json::object Twice = Post(Editor, "/trelvik/blueprint/enrich", R"({"blueprintPath":"/Game/RoundTrip/BP_DoorCopy.BP_DoorCopy"})");
	EXPECT_EQ(json::serialize(RoundTripFields(Twice)), json::serialize(RoundTripFields(Copy)));

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(ScriptJobsE2E, MaterialDesignDeploysAndEnrichesBackWithItsGraph)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	// A masked, two-sided material: a texture sample tinted by a vector parameter into the base
	// colour, a scalar parameter as roughness, the texture's alpha as the opacity mask.
	const json::object Design = json::parse(R"({
		"name": "M_Designed", "path": "/Game/RoundTrip",
		"materialSettings": {"blendMode": "Masked", "shadingModel": "DefaultLit", "twoSided": true, "opacityMaskClipValue": 0.25},
		"expressions": [
			{"name": "Stones", "class": "MaterialExpressionTextureSampleParameter2D", "posX": -600, "posY": -100,
			 "properties": {"parameter_name": "StoneTex"}},
			{"name": "Tint", "class": "MaterialExpressionVectorParameter", "posX": -600, "posY": 150,
			 "properties": {"parameter_name": "Tint", "default_value": {"r": 1, "g": 0.5, "b": 0.25, "a": 1}}},
			{"name": "Tinted", "class": "MaterialExpressionMultiply", "posX": -250, "posY": 0},
			{"name": "Rough", "class": "MaterialExpressionScalarParameter", "posX": -250, "posY": 250,
			 "properties": {"parameter_name": "Roughness", "default_value": 0.25}}
		],
		"connections": [
			{"fromExpression": "Stones", "fromOutput": "RGB", "toExpression": "Tinted", "toInput": "A"},
			{"fromExpression": "Tint", "toExpression": "Tinted", "toInput": "B"}
		],
		"resultConnections": [
			{"pin": "BaseColor", "fromExpressionName": "Tinted"},
			{"pin": "Roughness", "fromExpressionName": "Rough"},
			{"pin": "OpacityMask", "fromExpressionName": "Stones", "fromOutputName": "A"}
		],
		"scalarParameters": [{"name": "Roughness", "value": 0.75}],
		"textureParameters": [{"name": "StoneTex", "texturePath": "/Game/Textures/T_Stones_N.T_Stones_N", "textureName": "T_Stones_N"}]
	})").as_object();

	const json::object Deployed = Post(Editor, "/trelvik/material/deploy", json::serialize(Design));
	ASSERT_TRUE(Deployed.at("success").as_bool()) << json::serialize(Deployed);
	EXPECT_EQ(Text(Deployed.at("materialPath")), "/Game/RoundTrip/M_Designed.M_Designed");
	EXPECT_TRUE(Deployed.at("created").as_bool());
	EXPECT_TRUE(Deployed.at("failures").as_array().empty()) << json::serialize(Deployed.at("failures"));
	EXPECT_TRUE(Deployed.at("pythonAvailable").as_bool());
	EXPECT_NE(Editor.WaitForStderr("LogTrelvik: Executing material deploy script..."), std::string::npos);

	const json::object Enriched = Post(Editor, "/trelvik/material/enrich", R"({"materialPath":"/Game/RoundTrip/M_Designed.M_Designed"})");
	ASSERT_TRUE(Enriched.at("success").as_bool()) << json::serialize(Enriched);
	EXPECT_EQ(Enriched.at("expressionCount").as_int64(), 4);

	// The same expressions, at the same places, with the same wires and settings.
	std::set<std::string> Sent, Back;
	for (const json::value& Entry : Design.at("expressions").as_array())
	{
		Sent.insert(Text(Entry.at("name")) + " " + Text(Entry.at("class")) + " " + Text(Entry.at("posX")) + "," + Text(Entry.at("posY")));
	}
	for (const json::value& Entry : Enriched.at("expressions").as_array())
	{
		Back.insert(Text(Entry.at("name")) + " " + Text(Entry.at("class")) + " " + Text(Entry.at("posX")) + "," + Text(Entry.at("posY")));
	}
	EXPECT_EQ(Back, Sent);
	Sent.clear();
	Back.clear();
	for (const json::value& Entry : Design.at("connections").as_array())
	{
		Sent.insert(Text(Entry.at("fromExpression")) + " -> " + Text(Entry.at("toExpression")) + "." + Text(Entry.at("toInput")));
	}
	for (const json::value& Entry : Enriched.at("connections").as_array())
	{
		Back.insert(Text(Entry.at("fromExpression")) + " -> " + Text(Entry.at("toExpression")) + "." + Text(Entry.at("toInput")));
	}
	EXPECT_EQ(Back, Sent);
	EXPECT_EQ(Enriched.at("resultConnections"), json::parse(R"([{"pin":"BaseColor","fromExpressionName":"Tinted"},
		{"pin":"Roughness","fromExpressionName":"Rough"},{"pin":"OpacityMask","fromExpressionName":"Stones"}])"));
	const json::object& Settings = Enriched.at("materialSettings").as_object();
	for (const auto& [Key, Value] : Design.at("materialSettings").as_object())
	{
		EXPECT_EQ(json::serialize(Settings.at(Key)), json::serialize(Value)) << Key;
	}
	EXPECT_EQ(Enriched.at("parameters"), json::parse(R"([
		{"name":"Roughness","type":"scalar","value":0.75},
		{"name":"Tint","type":"vector","value":[1,0.5,0.25,1]},
		{"name":"StoneTex","type":"texture","value":"/Game/Textures/T_Stones_N.T_Stones_N"}])"));
	EXPECT_EQ(Enriched.at("usedTextures"), json::parse(R"(["/Game/Textures/T_Stones_N.T_Stones_N"])"));
	EXPECT_EQ(Enriched.at("compileErrors"), json::array());
	EXPECT_TRUE(Enriched.at("pythonAvailable").as_bool());

	// Deployed again with a texture object wired where a number belongs, the enrich reply names
	// the compile error; the old graph is replaced, not added to.
	json::object Broken = Design;
	Broken["expressions"].as_array().push_back(json::parse(R"({"name": "Raw", "class": "MaterialExpressionTextureObject", "posX": -600, "posY": 400,
		"properties": {"texture": "/Game/Textures/T_Stones_N.T_Stones_N"}})"));
	Broken["connections"].as_array().push_back(json::parse(R"({"fromExpression": "Raw", "toExpression": "Tinted", "toInput": "B"})"));
	const json::object Redeployed = Post(Editor, "/trelvik/material/deploy", json::serialize(Broken));
	ASSERT_TRUE(Redeployed.at("success").as_bool()) << json::serialize(Redeployed);
	EXPECT_FALSE(Redeployed.at("created").as_bool());
	EXPECT_TRUE(Redeployed.at("failures").as_array().empty()) << json::serialize(Redeployed.at("failures"));
	const json::object Again = Post(Editor, "/trelvik/material/enrich", R"({"materialPath":"/Game/RoundTrip/M_Designed"})");
	EXPECT_EQ(Text(Again.at("materialPath")), "/Game/RoundTrip/M_Designed.M_Designed");
	EXPECT_EQ(Again.at("expressionCount").as_int64(), 5);
	EXPECT_EQ(Again.at("resultConnections"), Enriched.at("resultConnections")) << "the expressions keep their design names";
	EXPECT_FALSE(Again.at("compileErrors").as_array().empty()) << json::serialize(Again);

	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(ScriptJobsE2E, ComponentLibraryReply)
{
	FTestProject Project;
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	const json::object Library = Post(Editor, "/trelvik/components/library/enrich", "");
	ASSERT_TRUE(Library.at("success").as_bool()) << json::serialize(Library).substr(0, 400);
	EXPECT_FALSE(Library.contains("pythonAvailable"));
	const json::object& Classes = Library.at("classes").as_object();
	for (const char* Name : {"ActorComponent", "SceneComponent", "StaticMeshComponent", "SkeletalMeshComponent", "PointLightComponent",
			 "SpotLightComponent", "DirectionalLightComponent", "RectLightComponent", "CameraComponent", "SpringArmComponent",
			 "AudioComponent", "BoxComponent", "SphereComponent", "CapsuleComponent", "ArrowComponent", "BillboardComponent",
			 "TextRenderComponent"})
	{
		EXPECT_TRUE(Classes.contains(Name)) << Name;
	}
	EXPECT_EQ(Library.at("classCount").as_int64(), static_cast<int64_t>(Classes.size()));
	const json::object& Camera = Classes.at("CameraComponent").as_object();
	EXPECT_TRUE(Camera.at("isSceneComponent").as_bool());
	EXPECT_EQ(Camera.at("properties").at("field_of_view"),
		json::parse(R"({"category":"CameraSettings","editable":true,"blueprintReadWrite":true,"replicated":false,"exposeOnSpawn":false})"));
	EXPECT_FALSE(Classes.at("ActorComponent").at("isSceneComponent").as_bool());
	EXPECT_NE(Project.ReadFile("Intermediate/Trelvik/_tk_property_metadata.json").find("\"CameraComponent\""), std::string::npos)
		<< "the metadata file stays in the work folder";
	EXPECT_NE(Editor.WaitForStderr("LogTrelvik: Component library enrichment complete"), std::string::npos);
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}

TEST(ScriptJobsE2E, WithPythonSwitchedOffTheJobsSaySo)
{
	FTestProject Project;
	ASSERT_TRUE(Project.SetPluginEnabled("PythonScriptPlugin", false));
	FHeadlessProcess Editor;
	ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();

	const std::string Refused = std::string(R"({"pythonAvailable":false,"success":false,"error":")") + PythonMissingText + "\"}";
	EXPECT_EQ(HttpPost(Editor.Url("/trelvik/blueprint/deploy"), R"({"name":"BP_NoPython"})").Body, Refused);
	EXPECT_EQ(HttpPost(Editor.Url("/trelvik/components/library/enrich"), "").Body, Refused);
	EXPECT_EQ(HttpPost(Editor.Url("/trelvik/material/deploy"), R"({"name":"M_NoPython"})").Body, Refused);
	EXPECT_EQ(HttpPost(Editor.Url("/trelvik/material/enrich"), R"({"materialPath":"/Game/materials/M_Rock.M_Rock"})").Body,
		R"({"pythonAvailable":false,"success":false,"error":"Python Editor Script Plugin is not enabled."})");

	const json::object Document = Post(Editor, "/trelvik/blueprint/enrich", R"({"blueprintPath":"/Game/Blueprints/BP_Door.BP_Door"})");
	EXPECT_TRUE(Document.at("success").as_bool()) << json::serialize(Document);
	EXPECT_TRUE(Document.at("pythonAvailable").as_bool()) << "always true in this reply";
	EXPECT_FALSE(Document.at("componentProperties").as_bool());
	EXPECT_TRUE(Project.ReadFile("Intermediate/Trelvik/_tk_deploy_payload.json").empty()) << "nothing is written without Python";
	EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
}
