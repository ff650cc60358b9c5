// End-to-end tests of the toolbar buttons and menus on a served copy of the demo project: the
// entries the connector adds, and what a click on each does with the asset editor in front (the
// pending slot filled once, the notification, the log line), driven as a person would through the
// program's console.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace HeTest;

namespace
{
	const std::string NothingPending = "{\"pending\":false}";

	const char* const BlueprintButton = "AssetEditor.BlueprintEditor.ToolBar:SendToTrelvik";
	const char* const WidgetButton = "AssetEditor.WidgetBlueprintEditor.ToolBar:SendWidgetToTrelvik";
	const char* const MaterialCombo = "AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik";
	const char* const MaterialWithAssets = "AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik/2";
	const char* const RigCombo = "AssetEditor.ControlRigEditor.ToolBar:Trelvik#1";
	const char* const RigPlain = "AssetEditor.ControlRigEditor.ToolBar:Trelvik#1/1";
	const char* const RigWithMesh = "AssetEditor.ControlRigEditor.ToolBar:Trelvik#1/2";
	const char* const LevelEditorButton = "LevelEditor.LevelEditorToolBar.PlayToolBar:OpenTrelvikPanel";

	const char* const PendingRoutes[] = {"/trelvik/blueprint/pending", "/trelvik/material/pending", "/trelvik/widget/pending",
		"/trelvik/controlrig/pending"};

	boost::json::object ParseObject(const std::string& Text)
	{
		boost::system::error_code Error;
		boost::json::value Parsed = boost::json::parse(Text, Error);
		return !Error && Parsed.is_object() ? Parsed.as_object() : boost::json::object();
	}

	class ToolbarE2E : public testing::Test
	{
	protected:
		FTestProject Project;
		FHeadlessProcess Editor;
		int Clicks = 0;

		void SetUp() override
		{
			ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
		}

		void TearDown() override
		{
			EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
		}

		void Open(const std::string& AssetPath)
		{
			const std::optional<std::vector<std::string>> Printed = Editor.RunConsole("open " + AssetPath);
			ASSERT_TRUE(Printed.has_value() && Printed->size() == 1 && Printed->front().find("(in the foreground)") != std::string::npos)
				<< AssetPath << "\n" << Editor.Describe();
		}

		/** Clicks the entry and returns the log lines that the click wrote (notifications included). */
		std::vector<std::string> Click(const std::string& Entry)
		{
			const size_t LogStart = Editor.StderrLines().size();
			const std::optional<std::vector<std::string>> Printed = Editor.RunConsole("menu " + Entry);
			EXPECT_EQ(Printed, (std::vector<std::string>{"Ran menu entry " + Entry + "."})) << Editor.Describe();
			// A log line written after the click on the same game thread: once it is read, so is
			// everything the click logged.
			const std::string Marker = "click-done-" + std::to_string(++Clicks);
			Editor.SendLine("py print('" + Marker + "')");
			EXPECT_NE(Editor.WaitForStderr(Marker, std::chrono::seconds(60), LogStart), std::string::npos) << Editor.Describe();
			std::vector<std::string> Lines;
			const std::vector<std::string> All = Editor.StderrLines();
			for (size_t Index = LogStart; Index < All.size(); ++Index)
			{
				// The marker's own line, and what an earlier `open` logged late, are not the click's.
				if (All[Index].rfind("LogPython:", 0) != 0 && All[Index].rfind("LogAssetEditorSubsystem:", 0) != 0)
				{
					Lines.push_back(All[Index]);
				}
			}
			return Lines;
		}

		std::vector<std::string> Notifications()
		{
			std::optional<std::vector<std::string>> Printed = Editor.RunConsole("notifications");
			return Printed.value_or(std::vector<std::string>{});
		}
	};
}

TEST_F(ToolbarE2E, EveryEntryIsWhereItBelongsWithItsLabel)
{
	const std::optional<std::vector<std::string>> Printed = Editor.RunConsole("menus");
	ASSERT_TRUE(Printed.has_value());
	std::vector<std::string> Ours;
	for (const std::string& Line : *Printed)
	{
		if (Line.find("Trelvik") != std::string::npos)
		{
			Ours.push_back(Line);
		}
	}
	EXPECT_EQ(Ours, (std::vector<std::string>{
		"LevelEditor.LevelEditorToolBar.PlayToolBar:OpenTrelvikPanel \"Trelvik\"",
		"AssetEditor.BlueprintEditor.ToolBar:SendToTrelvik \"Send to Trelvik\"",
		"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik \"Send to Trelvik\"",
		"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik/1 \"Send to Trelvik\"",
		"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik/2 \"Send to Trelvik with Assets\"",
		"AssetEditor.WidgetBlueprintEditor.ToolBar:SendWidgetToTrelvik \"Send to Trelvik\"",
		"AssetEditor.ControlRigEditor.ToolBar:Trelvik#1 \"Send to Trelvik\"",
		"AssetEditor.ControlRigEditor.ToolBar:Trelvik#1/1 \"Send to Trelvik\"",
		"AssetEditor.ControlRigEditor.ToolBar:Trelvik#1/2 \"Send with Mesh\"",
	}));

	EXPECT_TRUE(ContainsInOrder(Editor.StderrLines(), {
		"LogTrelvik: Blueprint editor toolbar button registered.",
		"LogTrelvik: Material editor toolbar combo button registered.",
		"LogTrelvik: Widget Blueprint editor toolbar button registered.",
		"LogTrelvik: Control Rig editor toolbar extender registered.",
	})) << Editor.Describe();

	// An editor's toolbar is there only while such an editor is open.
	EXPECT_EQ(Editor.RunConsole(std::string("menu ") + BlueprintButton), (std::vector<std::string>{"No BlueprintEditor is open: its toolbar is not shown."}));
	EXPECT_EQ(Editor.RunConsole(std::string("menu ") + RigWithMesh), (std::vector<std::string>{"No ControlRigEditor is open: its toolbar is not shown."}));
	Open("/Game/materials/MI_Wood_Dark");
	EXPECT_EQ(Editor.RunConsole(std::string("menu ") + MaterialCombo), (std::vector<std::string>{"No MaterialEditor is open: its toolbar is not shown."}))
		<< "a material instance has an editor of its own";
	Open("/Game/Blueprints/BP_Lamp");
	EXPECT_EQ(Editor.RunConsole("menu AssetEditor.BlueprintEditor.ToolBar:NoSuchEntry"),
		(std::vector<std::string>{"No menu entry named AssetEditor.BlueprintEditor.ToolBar:NoSuchEntry."}));
	Open("/Game/materials/M_Wood");
	EXPECT_EQ(Editor.RunConsole(std::string("menu ") + MaterialCombo + "/3"),
		(std::vector<std::string>{std::string("No menu entry named ") + MaterialCombo + "/3."}));
}

TEST_F(ToolbarE2E, BlueprintSendQueuesTheForegroundBlueprintEnrichedOnce)
{
	// Two editors open, the second in front: the second is sent.
	Open("/Game/Blueprints/BP_Door");
	Open("/Game/Blueprints/BP_Lamp");
	const std::vector<std::string> Written = Click(BlueprintButton);
	EXPECT_TRUE(ContainsInOrder(Written, {"LogSlate: Notification: Sent 'BP_Lamp'", "LogTrelvik: Blueprint 'BP_Lamp' queued for pickup."}))
		<< Editor.Describe();

	const FExchange Pending = Get(Editor, "/trelvik/blueprint/pending");
	ASSERT_EQ(Pending.Status, 200);
	boost::json::object Document = ParseObject(Pending.Body);
	EXPECT_EQ(Document["blueprintName"], "BP_Lamp") << Pending.Body;

	// The document is the one the enrich route answers for the same Blueprint, without the
	// route's own reply fields (and the pickup's flag).
	EXPECT_EQ(Document["pending"], true);
	Document.erase("pending");
	boost::json::object Enriched = ParseObject(Post(Editor, "/trelvik/blueprint/enrich", "{\"blueprintPath\":\"/Game/Blueprints/BP_Lamp.BP_Lamp\"}").Body);
	for (const char* RouteField : {"success", "enriched", "enrichedAt", "pythonAvailable"})
	{
		Enriched.erase(RouteField);
	}
	EXPECT_EQ(Document, Enriched) << boost::json::serialize(Document) << "\n" << boost::json::serialize(Enriched);

	EXPECT_EQ(Get(Editor, "/trelvik/blueprint/pending"), (FExchange{200, NothingPending})) << "handed out once";
	EXPECT_EQ(Notifications(), (std::vector<std::string>{"Notifications: 1", "  Sent 'BP_Lamp' (expires 3.0 s, large font no, state None)"}));
}

TEST_F(ToolbarE2E, BlueprintSendTakesWidgetsAndRigsAsBlueprints)
{
	struct FCase
	{
		const char* AssetPath;
		const char* Name;
	};
	for (const FCase& Case : {FCase{"/Game/UI/WBP_HUD", "WBP_HUD"}, FCase{"/Game/Characters/Hero/CR_Hero", "CR_Hero"}})
	{
		Open(Case.AssetPath);
		Click(BlueprintButton);
		EXPECT_EQ(ParseObject(Get(Editor, "/trelvik/blueprint/pending").Body)["blueprintName"], Case.Name);
		EXPECT_EQ(Get(Editor, "/trelvik/widget/pending"), (FExchange{200, NothingPending})) << Case.Name;
		EXPECT_EQ(Get(Editor, "/trelvik/controlrig/pending"), (FExchange{200, NothingPending})) << Case.Name;
	}
}

TEST_F(ToolbarE2E, WidgetSendQueuesAReferenceToWidgetBlueprintsOfEveryKind)
{
	struct FCase
	{
		const char* AssetPath;
		const char* Expected;
	};
	const FCase Cases[] = {
		{"/Game/UI/WBP_MainMenu", "{\"name\":\"WBP_MainMenu\",\"blueprintPath\":\"/Game/UI/WBP_MainMenu.WBP_MainMenu\",\"pending\":true}"},
		// An Editor Utility Widget Blueprint's class name holds the word too.
		{"/Game/UI/Tools/EUW_AssetTool", "{\"name\":\"EUW_AssetTool\",\"blueprintPath\":\"/Game/UI/Tools/EUW_AssetTool.EUW_AssetTool\",\"pending\":true}"},
	};
	for (const FCase& Case : Cases)
	{
		Open(Case.AssetPath);
		const std::vector<std::string> Written = Click(WidgetButton);
		EXPECT_EQ(Get(Editor, "/trelvik/widget/pending"), (FExchange{200, Case.Expected}));
		EXPECT_EQ(Get(Editor, "/trelvik/widget/pending"), (FExchange{200, NothingPending})) << "handed out once";
		EXPECT_EQ(FindLine(Written, "queued for pickup.") != std::string::npos, true) << Case.AssetPath;
	}
	EXPECT_TRUE(ContainsInOrder(Editor.StderrLines(), {"LogTrelvik: Widget 'WBP_MainMenu' queued for pickup.", "LogTrelvik: Widget 'EUW_AssetTool' queued for pickup."}));
	EXPECT_EQ(Notifications(), (std::vector<std::string>{"Notifications: 2",
		"  Sent 'WBP_MainMenu' (expires 3.0 s, large font no, state None)",
		"  Sent 'EUW_AssetTool' (expires 3.0 s, large font no, state None)"}));

	// A plain Blueprint in front is no widget.
	Open("/Game/Blueprints/BP_Lamp");
	EXPECT_EQ(Click(WidgetButton), (std::vector<std::string>{"LogTrelvik: Warning: No focused Widget Blueprint editor found."}));
	EXPECT_EQ(Get(Editor, "/trelvik/widget/pending"), (FExchange{200, NothingPending}));
}

TEST_F(ToolbarE2E, ControlRigComboSendsAReferenceWithOrWithoutTheMesh)
{
	struct FCase
	{
		const char* AssetPath;
		const char* Entry;
		const char* Expected;
		const char* Notification;
	};
	const FCase Cases[] = {
		{"/Game/Characters/Hero/CR_Hero", RigCombo, "{\"name\":\"CR_Hero\",\"rigPath\":\"/Game/Characters/Hero/CR_Hero.CR_Hero\",\"includeMesh\":false,\"pending\":true}", "Sent 'CR_Hero'"},
		{"/Game/Characters/Hero/CR_Hero", RigPlain, "{\"name\":\"CR_Hero\",\"rigPath\":\"/Game/Characters/Hero/CR_Hero.CR_Hero\",\"includeMesh\":false,\"pending\":true}", "Sent 'CR_Hero'"},
		{"/Game/Characters/Hero/CR_HeroPreview", RigWithMesh,
			"{\"name\":\"CR_HeroPreview\",\"rigPath\":\"/Game/Characters/Hero/CR_HeroPreview.CR_HeroPreview\",\"includeMesh\":true,\"pending\":true}",
			"Sent 'CR_HeroPreview' (with mesh)"},
	};
	for (const FCase& Case : Cases)
	{
		Open(Case.AssetPath);
		// No log line of its own: only the notification.
		EXPECT_EQ(Click(Case.Entry), (std::vector<std::string>{std::string("LogSlate: Notification: ") + Case.Notification})) << Case.Entry;
		EXPECT_EQ(Get(Editor, "/trelvik/controlrig/pending"), (FExchange{200, Case.Expected})) << Case.Entry;
		EXPECT_EQ(Get(Editor, "/trelvik/controlrig/pending"), (FExchange{200, NothingPending})) << Case.Entry;
	}
	// The rig's notification keeps the large font.
	EXPECT_EQ(Notifications().back(), "  Sent 'CR_HeroPreview' (with mesh) (expires 3.0 s, large font yes, state None)");

	Open("/Game/Blueprints/BP_Lamp");
	EXPECT_EQ(Click(RigWithMesh), (std::vector<std::string>{"LogTrelvik: Warning: No focused Control Rig editor found."}));
	EXPECT_EQ(Get(Editor, "/trelvik/controlrig/pending"), (FExchange{200, NothingPending}));
}

TEST_F(ToolbarE2E, MaterialComboSendsTheForegroundMaterialPlainOrWithItsTextures)
{
	struct FCase
	{
		const char* Entry;
		const char* Notification;
	};
	const FCase Cases[] = {
		{MaterialCombo, "LogSlate: Notification: Sent 'M_Wood'"},
		{MaterialWithAssets, "LogSlate: Notification: Sent 'M_Wood' with bundled textures"},
		{"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik/1", "LogSlate: Notification: Sent 'M_Wood'"},
	};
	Open("/Game/Blueprints/BP_Lamp");
	Open("/Game/materials/M_Wood");
	for (const FCase& Case : Cases)
	{
		// The bridge's own notification and log line; nothing at Error.
		const std::vector<std::string> Written = Click(Case.Entry);
		EXPECT_TRUE(ContainsInOrder(Written, {Case.Notification, "LogTrelvik: Material 'M_Wood' queued for pickup."})) << Case.Entry << "\n" << Editor.Describe();
		EXPECT_EQ(FindLine(Written, "Error:"), std::string::npos) << Case.Entry;
		EXPECT_EQ(FindLine(Written, "with bundled textures") != std::string::npos, Case.Entry == MaterialWithAssets) << Case.Entry;

		boost::json::object Document = ParseObject(Get(Editor, "/trelvik/material/pending").Body);
		EXPECT_EQ(Document["path"], "/Game/materials/M_Wood.M_Wood") << Case.Entry;
		EXPECT_TRUE(Document.contains("clipboardText")) << Case.Entry;
		EXPECT_EQ(Get(Editor, "/trelvik/material/pending"), (FExchange{200, NothingPending})) << Case.Entry;
	}
}

TEST_F(ToolbarE2E, NoEditorInFrontWarnsAndQueuesNothing)
{
	// Editors of every kind are open, but the status tab (opened by the level editor's button) is in front.
	for (const char* AssetPath : {"/Game/UI/WBP_HUD", "/Game/Characters/Hero/CR_Hero", "/Game/materials/M_Wood", "/Game/Blueprints/BP_Lamp"})
	{
		Open(AssetPath);
	}
	EXPECT_EQ(Click(LevelEditorButton), (std::vector<std::string>{}));

	struct FCase
	{
		const char* Entry;
		const char* Warning;
	};
	const FCase Cases[] = {
		{BlueprintButton, "LogTrelvik: Warning: No focused Blueprint editor found."},
		{WidgetButton, "LogTrelvik: Warning: No focused Widget Blueprint editor found."},
		{RigCombo, "LogTrelvik: Warning: No focused Control Rig editor found."},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Click(Case.Entry), (std::vector<std::string>{Case.Warning})) << Case.Entry;
	}

	// The material send reports the bridge's failure whole, at Error.
	for (const char* Entry : {MaterialCombo, MaterialWithAssets})
	{
		const std::vector<std::string> Written = Click(Entry);
		ASSERT_FALSE(Written.empty()) << Entry;
		EXPECT_EQ(Written.front(), "LogTrelvik: Error: {") << Entry;
		EXPECT_NE(FindLine(Written, "\"success\": false"), std::string::npos) << Entry;
		EXPECT_NE(FindLine(Written, "No Material editor tab is in the foreground."), std::string::npos) << Entry;
	}

	for (const char* Route : PendingRoutes)
	{
		EXPECT_EQ(Get(Editor, Route), (FExchange{200, NothingPending})) << Route;
	}
	EXPECT_EQ(Notifications(), (std::vector<std::string>{"Notifications: 0"}));
}

TEST_F(ToolbarE2E, ASecondClickBeforePickupReplacesTheFirst)
{
	Open("/Game/UI/WBP_MainMenu");
	Click(WidgetButton);
	Open("/Game/UI/WBP_HUD");
	Click(WidgetButton);
	EXPECT_EQ(Get(Editor, "/trelvik/widget/pending"), (FExchange{200, "{\"name\":\"WBP_HUD\",\"blueprintPath\":\"/Game/UI/WBP_HUD.WBP_HUD\",\"pending\":true}"}));
	EXPECT_EQ(Get(Editor, "/trelvik/widget/pending"), (FExchange{200, NothingPending}));

	Open("/Game/Blueprints/BP_Door");
	Click(BlueprintButton);
	Open("/Game/Blueprints/BP_Lamp");
	Click(BlueprintButton);
	EXPECT_EQ(ParseObject(Get(Editor, "/trelvik/blueprint/pending").Body)["blueprintName"], "BP_Lamp");
	EXPECT_EQ(Get(Editor, "/trelvik/blueprint/pending"), (FExchange{200, NothingPending}));
}
