// End-to-end tests of the Blueprint listing and the content-folder listing: a copy of the demo
// project served by the real headless-editor, read over HTTP byte for byte.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <gtest/gtest.h>

#include <string>

using namespace HeTest;

namespace
{
	std::string Entry(const std::string& Name, const std::string& PackagePath, const std::string& Class, const std::string& Parent)
	{
		std::string Text = "{\"name\":\"" + Name + "\",\"path\":\"" + PackagePath + "/" + Name + "." + Name + "\",\"class\":\"" + Class + "\"";
		if (!Parent.empty())
		{
			Text += ",\"parentClass\":\"/Script/CoreUObject.Class'" + Parent + "'\"";
		}
		return Text + ",\"packagePath\":\"" + PackagePath + "\"}";
	}

	/** The demo project's Blueprints, in registry order (folders depth first, names by bytes). */
	std::string DemoBlueprints(const std::string& Extra = std::string(), int Count = 9)
	{
		return "{\"blueprints\":["
			+ Entry("BP_Door", "/Game/Blueprints", "/Script/Engine.Blueprint", "/Script/Engine.Actor") + ","
			+ Entry("BP_Lamp", "/Game/Blueprints", "/Script/Engine.Blueprint", "") + ","
			+ Entry("BP_Pickup", "/Game/Blueprints/Pickups", "/Script/Engine.Blueprint", "/Script/Engine.Actor") + ","
			+ Extra
			+ Entry("BP_Hero", "/Game/Characters/Hero", "/Script/Engine.Blueprint", "/Script/Engine.Actor") + ","
			+ Entry("CR_Hero", "/Game/Characters/Hero", "/Script/ControlRigDeveloper.ControlRigBlueprint", "/Script/ControlRig.ControlRig") + ","
			+ Entry("CR_HeroPreview", "/Game/Characters/Hero", "/Script/ControlRigDeveloper.ControlRigBlueprint", "/Script/ControlRig.ControlRig") + ","
			+ Entry("EUW_AssetTool", "/Game/UI/Tools", "/Script/Blutility.EditorUtilityWidgetBlueprint", "/Script/Blutility.EditorUtilityWidget") + ","
			+ Entry("WBP_HUD", "/Game/UI", "/Script/UMGEditor.WidgetBlueprint", "/Script/UMG.UserWidget") + ","
			+ Entry("WBP_MainMenu", "/Game/UI", "/Script/UMGEditor.WidgetBlueprint", "/Script/UMG.UserWidget")
			+ "],\"count\":" + std::to_string(Count) + "}";
	}

	class ListingsE2E : public testing::Test
	{
	protected:
		FTestProject Project;
		FHeadlessProcess Editor;

		void Start()
		{
			ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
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

TEST_F(ListingsE2E, DemoProjectBlueprintsAndFolders)
{
	Start();
	EXPECT_EQ(Get(Editor, "/trelvik/blueprints"), (FExchange{200, DemoBlueprints()}));
	// Ignoring case, "audio" sorts before "Blueprints" and "materials" before "Meshes".
	EXPECT_EQ(Get(Editor, "/trelvik/content/folders"),
		(FExchange{200, "{\"success\":true,\"folders\":[\"/Game\",\"/Game/audio\",\"/Game/Blueprints\",\"/Game/Blueprints/Pickups\","
						"\"/Game/Characters\",\"/Game/Characters/Hero\",\"/Game/materials\",\"/Game/Meshes\",\"/Game/Textures\","
						"\"/Game/Textures/Generated\",\"/Game/UI\",\"/Game/UI/Tools\"],\"total\":12}"}));
}

TEST_F(ListingsE2E, NamesOutsideAsciiTravelAsUtf8)
{
	// A folder and a Blueprint whose names are not ASCII, written into the copy before start.
	ASSERT_TRUE(Project.WriteFile("Content/Blueprints/Pickups/\xC3\x89tage/BP_L\xC3\xBC" "fter.uasset",
		"TextAsset 1\nClass=/Script/Engine.Blueprint\nTag ParentClass=/Script/CoreUObject.Class'/Script/Engine.Actor'\n\n"
		"Begin Object Class=/Script/Engine.Blueprint Name=\"BP_L\xC3\xBC" "fter\"\nEnd Object\n"));
	Start();

	const std::string Fan = Entry("BP_L\xC3\xBC" "fter", "/Game/Blueprints/Pickups/\xC3\x89tage", "/Script/Engine.Blueprint", "/Script/Engine.Actor");
	EXPECT_EQ(Get(Editor, "/trelvik/blueprints"), (FExchange{200, DemoBlueprints(Fan + ",", 10)}));
	const FExchange Folders = Get(Editor, "/trelvik/content/folders");
	EXPECT_NE(Folders.Body.find("\"/Game/Blueprints/Pickups\",\"/Game/Blueprints/Pickups/\xC3\x89tage\",\"/Game/Characters\""), std::string::npos)
		<< Folders;
	EXPECT_NE(Folders.Body.find("\"total\":13}"), std::string::npos) << Folders;
}

TEST_F(ListingsE2E, DemoMaterialsListedAndDetailed)
{
	Start();
	const std::string Wood = "/Game/materials/M_Wood.M_Wood";
	EXPECT_EQ(Get(Editor, "/trelvik/materials"),
		(FExchange{200, "{\"materials\":[{\"name\":\"M_Wood\",\"path\":\"" + Wood + "\",\"class\":\"/Script/Engine.Material\",\"packagePath\":\"/Game/materials\"},"
						"{\"name\":\"M_WoodTiled\",\"path\":\"/Game/materials/M_WoodTiled.M_WoodTiled\",\"class\":\"/Script/Engine.Material\",\"packagePath\":\"/Game/materials\"},"
						"{\"name\":\"MI_Wood_Dark\",\"path\":\"/Game/materials/MI_Wood_Dark.MI_Wood_Dark\",\"class\":\"/Script/Engine.MaterialInstanceConstant\","
						"\"packagePath\":\"/Game/materials\",\"parent\":\"/Script/Engine.Material'" + Wood + "'\"}],\"count\":3}"}));

	// The base material's defaults, then the instance's effective values (its overrides, the rest from the parent).
	const std::string Texture = ",\"textureParameters\":[{\"name\":\"WoodTexture\",\"textureName\":\"T_WoodGrain\",\"texturePath\":\"/Game/materials/T_WoodGrain.T_WoodGrain\"}],"
								"\"staticSwitchParameters\":[{\"name\":\"UseTint\"}]}";
	EXPECT_EQ(Post(Editor, "/trelvik/materials/detail", "{\"path\":\"" + Wood + "\"}"),
		(FExchange{200, "{\"name\":\"M_Wood\",\"path\":\"" + Wood + "\",\"scalarParameters\":[{\"name\":\"Roughness\",\"group\":\"Global\",\"value\":0.60000002384185791}],"
						"\"vectorParameters\":[{\"name\":\"Tint\",\"value\":[0.80000001192092896,0.55000001192092896,0.30000001192092896,1]}]" + Texture}));
	EXPECT_EQ(Post(Editor, "/trelvik/materials/detail", "{\"path\":\"/Game/materials/MI_Wood_Dark.MI_Wood_Dark\"}"),
		(FExchange{200, "{\"name\":\"MI_Wood_Dark\",\"path\":\"/Game/materials/MI_Wood_Dark.MI_Wood_Dark\",\"scalarParameters\":[{\"name\":\"Roughness\",\"group\":\"Global\",\"value\":0.85000002384185791}],"
						"\"vectorParameters\":[{\"name\":\"Tint\",\"value\":[0.30000001192092896,0.18000000715255737,0.10000000149011612,1]}]" + Texture}));

	// A parameter of the material that calls the demo's tiling function.
	EXPECT_EQ(Post(Editor, "/trelvik/materials/detail", "{\"path\":\"/Game/materials/M_WoodTiled.M_WoodTiled\"}"),
		(FExchange{200, "{\"name\":\"M_WoodTiled\",\"path\":\"/Game/materials/M_WoodTiled.M_WoodTiled\",\"scalarParameters\":[{\"name\":\"Tiling\",\"group\":\"Global\",\"value\":4}],"
						"\"vectorParameters\":[],\"textureParameters\":[],\"staticSwitchParameters\":[]}"}));

	const std::pair<std::string, std::string> Errors[] = {
		{"{\"path\":\"/Game/materials/MF_Tiling.MF_Tiling\"}", "{\"error\":\"Material not found\"}"},
		{"{\"path\":\"/Game/materials/T_WoodGrain.T_WoodGrain\"}", "{\"error\":\"Material not found\"}"},
		{"{\"path\":\"/Game/../M\"}", "{\"error\":\"Invalid asset path\"}"},
		{"{}", "{\"error\":\"Missing 'path' field\"}"},
		{"nope", "{\"error\":\"Invalid JSON body\"}"},
	};
	for (const auto& [Body, Reply] : Errors)
	{
		EXPECT_EQ(Post(Editor, "/trelvik/materials/detail", Body), (FExchange{200, Reply})) << Body;
	}
}

TEST_F(ListingsE2E, MaterialPasteOverHttp)
{
	Start();
	// A constant and a multiply by the demo's conventions; the root node of the text is skipped.
	const std::string Text =
		"Begin Object Class=/Script/UnrealEd.MaterialGraphNode Name=\\\"MaterialGraphNode_1\\\"\\n"
		"   Begin Object Class=/Script/Engine.MaterialExpressionConstant Name=\\\"MaterialExpressionConstant_7\\\"\\n"
		"   End Object\\n"
		"   Begin Object Name=\\\"MaterialExpressionConstant_7\\\"\\n"
		"      R=0.500000\\n"
		"   End Object\\n"
		"   MaterialExpression=\\\"/Script/Engine.MaterialExpressionConstant'MaterialExpressionConstant_7'\\\"\\n"
		"   NodePosX=-300\\n"
		"   NodePosY=40\\n"
		"End Object\\n";
	const FExchange Reply = Post(Editor, "/trelvik/material/paste-t3d",
		"{\"name\":\"M_Pasted\",\"path\":\"/Game/materials\",\"clipboardText\":\"" + Text + "\","
		"\"resultConnections\":[{\"pin\":\"Roughness\",\"fromExpressionName\":\"x\",\"fromPosX\":-300,\"fromPosY\":40}],"
		"\"materialSettings\":{\"blendMode\":\"Translucent\"}}");
	EXPECT_EQ(Reply, (FExchange{200, "{\"success\":true,\"compiled\":true,\"material\":\"/Game/materials/M_Pasted.M_Pasted\",\"clearedExpressions\":0,"
		"\"importedExpressions\":1,\"importedComments\":0,\"skippedRoots\":0,\"settingsApplied\":1,\"expressionConnectionsWired\":0,"
		"\"resultConnectionsWired\":1,\"namedRerouteLinksFixed\":0,\"nodes\":[{\"name\":\"MaterialExpressionConstant_7\",\"class\":\"MaterialExpressionConstant\",\"posX\":-300,\"posY\":40}]}"}));
	// The new material is known to the listing (in memory, not saved).
	EXPECT_NE(Get(Editor, "/trelvik/materials").Body.find("\"name\":\"M_Pasted\""), std::string::npos);
}
