// The toolbar registrations: every entry with its label and tooltip in the menu it belongs to,
// owned by the module so that its shut-down removes them, and the Control Rig combo that the
// RigVM editor's toolbar extender adds, which stays.
#include "ConnectorTestSupport.h"
#include "TrelvikConnectorModule.h"

#include "Headless/HeadlessToolMenus.h"
#include "Modules/ModuleManager.h"
#include "ToolMenus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using ConnectorTest::FLogCapture;
using ConnectorTest::Utf8;

namespace
{
	/** "Menu:Entry|Label|ToolTip|Kind" for each listed entry. */
	std::vector<std::string> DescribeAll()
	{
		std::vector<std::string> Lines;
		for (const FHeadlessToolMenuEntryInfo& Entry : HeadlessToolMenus::ListEntries())
		{
			if (Entry.Kind == TEXT("Separator"))
			{
				continue;
			}
			Lines.push_back(Utf8(Entry.MenuName.ToString() + TEXT(":") + Entry.EntryName.ToString() + TEXT("|") + Entry.Label + TEXT("|")
				+ Entry.ToolTip + TEXT("|") + Entry.Kind));
		}
		return Lines;
	}

	const std::vector<std::string> ControlRigEntries = {
		"AssetEditor.ControlRigEditor.ToolBar:Trelvik#1|Send to Trelvik|Send this Control Rig to Trelvik. Click the arrow for the with-mesh option.|ToolBarComboButton",
		"AssetEditor.ControlRigEditor.ToolBar:Trelvik#1/1|Send to Trelvik|Send the rig (graphs, controls, hierarchy). The mesh loads lazily when the Trelvik viewport asks for it.|MenuEntry",
		"AssetEditor.ControlRigEditor.ToolBar:Trelvik#1/2|Send with Mesh|Also stream the preview mesh geometry so Trelvik's 3D view shows the character immediately.|MenuEntry",
	};
}

TEST(Toolbar, RegistersEveryEntryAndShutDownRemovesAllButTheRigExtender)
{
	// As in the editor: the tool menus and the RigVM editor are up before the plug-in registers.
	FModuleManager::Get().LoadModule(TEXT("ToolMenus"));
	FModuleManager::Get().LoadModule(TEXT("RigVMEditor"));
	HeadlessToolMenus::RunStartupCallbacks();

	FTrelvikConnectorModule Module;
	FLogCapture Log;
	Module.RegisterToolbarMenus();

	std::vector<std::string> Expected = ControlRigEntries;
	Expected.insert(Expected.end(), {
		"LevelEditor.LevelEditorToolBar.PlayToolBar:OpenTrelvikPanel|Trelvik|Open the Trelvik connection panel|ToolBarButton",
		"AssetEditor.BlueprintEditor.ToolBar:SendToTrelvik|Send to Trelvik|Send this Blueprint to Trelvik for visualization|ToolBarButton",
		"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik|Send to Trelvik|Send this Material to Trelvik. Click the arrow for bundling options.|ToolBarComboButton",
		"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik/1|Send to Trelvik|Send the material structure (no texture data). Fast and lightweight \xE2\x80\x94 best when the receiving project already has the same texture paths.|MenuEntry",
		"AssetEditor.MaterialEditor.ToolBar:SendMaterialToTrelvik/2|Send to Trelvik with Assets|Send the material plus all referenced textures and their settings (sRGB, compression, etc.). Best for sharing materials across projects.|MenuEntry",
		"AssetEditor.WidgetBlueprintEditor.ToolBar:SendWidgetToTrelvik|Send to Trelvik|Send this Widget Blueprint to Trelvik for visualization and editing|ToolBarButton",
	});
	EXPECT_EQ(DescribeAll(), Expected);
	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{
		"Blueprint editor toolbar button registered.",
		"Material editor toolbar combo button registered.",
		"Widget Blueprint editor toolbar button registered.",
		"Control Rig editor toolbar extender registered.",
	}));

	// Every section entry is the module's; the rig's combo belongs to the RigVM editor's extender.
	for (const FHeadlessToolMenuEntryInfo& Entry : HeadlessToolMenus::ListEntries())
	{
		if (Entry.MenuName != FName(TEXT("AssetEditor.ControlRigEditor.ToolBar")))
		{
			EXPECT_EQ(Entry.Owner, FToolMenuOwner(&Module).ToString()) << Utf8(Entry.EntryName.ToString());
		}
	}

	Module.ShutdownModule();
	EXPECT_EQ(DescribeAll(), ControlRigEntries) << "the module's entries go, the extender stays";
}
