// The one setting, bMcpToolsEnabled: read at each call, written and flushed to the real
// per-project editor settings file by the MCP switch, which also switches the MCP mode.
#include "ConnectorTestSupport.h"
#include "TrelvikConnectorModule.h"

#include "Headless/HeadlessPlugins.h"
#include "Misc/ConfigCacheIni.h"
#include "Misc/Paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using ConnectorTest::FLogCapture;
using ConnectorTest::ReadFileBytes;
using ConnectorTest::Utf8;

namespace
{
	const TCHAR* Section = TEXT("TrelvikConnector");
	const TCHAR* Key = TEXT("bMcpToolsEnabled");

	bool FileHoldsSetting(const std::string& Content, const std::string& Value)
	{
		const size_t SectionAt = Content.find("[TrelvikConnector]");
		if (SectionAt == std::string::npos)
		{
			return false;
		}
		const size_t NextSection = Content.find("\n[", SectionAt + 1);
		const size_t KeyAt = Content.find("bMcpToolsEnabled=" + Value, SectionAt);
		return KeyAt != std::string::npos && (NextSection == std::string::npos || KeyAt < NextSection);
	}
}

TEST(McpSetting, IsReadAtEachCall)
{
	GConfig->RemoveKey(Section, Key, GEditorPerProjectIni);
	EXPECT_TRUE(FTrelvikConnectorModule::IsMcpToolsEnabled()) << "absent key counts as on";

	GConfig->SetBool(Section, Key, false, GEditorPerProjectIni);
	EXPECT_FALSE(FTrelvikConnectorModule::IsMcpToolsEnabled());

	GConfig->SetBool(Section, Key, true, GEditorPerProjectIni);
	EXPECT_TRUE(FTrelvikConnectorModule::IsMcpToolsEnabled());

	GConfig->SetString(Section, Key, TEXT("False"), GEditorPerProjectIni);
	EXPECT_FALSE(FTrelvikConnectorModule::IsMcpToolsEnabled());
}

TEST(McpSetting, SwitchWritesAndFlushesTheSettingsFileAtOnce)
{
	FTrelvikConnectorModule Module;
	FLogCapture Log;
	const FString SettingsFile = GEditorPerProjectIni;

	Module.SetMcpToolsEnabled(false);
	EXPECT_TRUE(FileHoldsSetting(ReadFileBytes(SettingsFile), "False")) << ReadFileBytes(SettingsFile);
	EXPECT_FALSE(FTrelvikConnectorModule::IsMcpToolsEnabled());
	EXPECT_FALSE(Module.IsFallbackMcpBound());

	// Switched on without the engine's MCP server: the fallback route is bound.
	Module.SetMcpToolsEnabled(true);
	EXPECT_TRUE(FileHoldsSetting(ReadFileBytes(SettingsFile), "True")) << ReadFileBytes(SettingsFile);
	EXPECT_TRUE(FTrelvikConnectorModule::IsMcpToolsEnabled());
	EXPECT_TRUE(Module.IsFallbackMcpBound());

	// Switched on again: the bind only reports that it is there.
	Module.SetMcpToolsEnabled(true);

	// Switched off: the route goes, whoever bound it.
	Module.SetMcpToolsEnabled(false);
	EXPECT_FALSE(Module.IsFallbackMcpBound());
	Module.SetMcpToolsEnabled(true);
	Module.UnbindFallbackMcpRoute();

	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{
		"MCP tools disabled.",
		"Fallback MCP server bound at POST /trelvik/mcp (port 30010).",
		"MCP tools enabled.",
		"Fallback MCP route already bound.",
		"MCP tools enabled.",
		"Fallback MCP route unbound.",
		"MCP tools disabled.",
		"Fallback MCP server bound at POST /trelvik/mcp (port 30010).",
		"MCP tools enabled.",
		"Fallback MCP route unbound.",
	}));
}

// The engine's own MCP server is present (both of its plug-ins enabled): switching on leaves the
// fallback route alone, and switching off still removes a fallback route that was bound by hand
// (as the console command does).
TEST(McpSetting, SwitchWithTheEngineServerPresentDoesNotBindTheFallback)
{
	const FString UnitProject = FPaths::GetProjectFilePath();
	const FString EngineMcpProject = FPaths::Combine(ConnectorTest::ProjectDir(), TEXT("EngineMcp.uproject"));
	std::ofstream(Utf8(EngineMcpProject)) << "{\"FileVersion\": 3, \"Plugins\": ["
		"{\"Name\": \"ModelContextProtocol\", \"Enabled\": true}, {\"Name\": \"ToolsetRegistry\", \"Enabled\": true}]}\n";
	// The two engine plug-ins, as descriptors without modules: only their presence matters here.
	for (const char* Name : {"ModelContextProtocol", "ToolsetRegistry"})
	{
		const std::filesystem::path Dir = std::filesystem::path(Utf8(ConnectorTest::ProjectDir())) / "Plugins" / Name;
		std::filesystem::create_directories(Dir);
		std::ofstream(Dir / (std::string(Name) + ".uplugin")) << "{\"FileVersion\": 3, \"EnabledByDefault\": false}\n";
	}
	FString Error;
	ASSERT_TRUE(InitHeadlessPlugins(EngineMcpProject, FString(), Error)) << Utf8(Error);
	struct FRestorePlugins
	{
		FString ProjectFile;
		~FRestorePlugins()
		{
			FString Ignored;
			InitHeadlessPlugins(ProjectFile, FString(), Ignored);
		}
	} Restore{UnitProject};
	ASSERT_TRUE(FTrelvikConnectorModule::IsBuiltInMcpAvailable());

	FTrelvikConnectorModule Module;
	FLogCapture Log;
	const FString SettingsFile = GEditorPerProjectIni;

	Module.SetMcpToolsEnabled(false);
	Module.SetMcpToolsEnabled(true);
	EXPECT_TRUE(FileHoldsSetting(ReadFileBytes(SettingsFile), "True")) << ReadFileBytes(SettingsFile);
	EXPECT_FALSE(Module.IsFallbackMcpBound()) << "the engine's server serves the tools";

	Module.BindFallbackMcpRoute();
	ASSERT_TRUE(Module.IsFallbackMcpBound());
	Module.SetMcpToolsEnabled(false);
	EXPECT_FALSE(Module.IsFallbackMcpBound()) << "switching off removes the route whoever bound it";
	Module.SetMcpToolsEnabled(true);

	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{
		"MCP tools disabled.",
		"MCP tools enabled.",
		"Fallback MCP server bound at POST /trelvik/mcp (port 30010).",
		"Fallback MCP route unbound.",
		"MCP tools disabled.",
		"MCP tools enabled.",
	}));
}
