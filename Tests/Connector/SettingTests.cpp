// The one setting, bMcpToolsEnabled: read at each call, written and flushed to the real
// per-project editor settings file by the MCP switch, which also switches the MCP mode.
#include "ConnectorTestSupport.h"
#include "TrelvikConnectorModule.h"

#include "Misc/ConfigCacheIni.h"

#include <gtest/gtest.h>

using ConnectorTest::FLogCapture;
using ConnectorTest::ReadFileBytes;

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
