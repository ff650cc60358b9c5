// End-to-end tests of the material push on a served copy of the demo project: the MCP tool
// send_material_to_trelvik queues the material document for one pickup from
// /trelvik/material/pending, with its textures when asked, inline (and importable back as they
// are) or left on disk above 32 MiB. The export script that writes the TGA files is the shipped one.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace HeTest;
namespace json = boost::json;
namespace fs = std::filesystem;

namespace
{
	const char* const Note = "Queued for one-shot pickup. The Trelvik app polls the connector and will import it within a few seconds if it is running and connected.";

	/** A base material of the fixture folder whose base colour samples each texture, the first through a parameter. */
	std::string FixtureMaterial(const std::string& Name, const std::vector<std::string>& Textures)
	{
		const std::string Self = "/Game/Fixtures/" + Name + "." + Name;
		const auto ClassOf = [](size_t Index) { return std::string(Index == 0 ? "MaterialExpressionTextureSampleParameter2D" : "MaterialExpressionTextureSample"); };
		const auto NodeName = [&](size_t Index) { return ClassOf(Index) + "_" + std::to_string(Index); };
		const auto Ref = [&](size_t Index) { return "/Script/Engine." + ClassOf(Index) + "'" + Self + ":" + NodeName(Index) + "'"; };
		std::string Text = "TextAsset 1\nClass=/Script/Engine.Material\n\nBegin Object Class=/Script/Engine.Material Name=\"" + Name
			+ "\" ExportPath=\"/Script/Engine.Material'" + Self + "'\"\n";
		for (size_t Index = 0; Index < Textures.size(); ++Index)
		{
			Text += "   Begin Object Class=/Script/Engine." + ClassOf(Index) + " Name=\"" + NodeName(Index) + "\" ExportPath=\"" + Ref(Index) + "\"\n   End Object\n";
		}
		std::string Collection;
		for (size_t Index = 0; Index < Textures.size(); ++Index)
		{
			Text += "   Begin Object Name=\"" + NodeName(Index) + "\" ExportPath=\"" + Ref(Index) + "\"\n";
			if (Index == 0)
			{
				Text += "      ParameterName=\"Albedo\"\n";
			}
			Text += "      Texture=\"/Script/Engine.Texture2D'" + Textures[Index] + "'\"\n"
				"      MaterialExpressionEditorX=-600\n      MaterialExpressionEditorY=" + std::to_string(300 * Index) + "\n"
				"      Material=\"/Script/Engine.Material'" + Self + "'\"\n   End Object\n";
			Collection += (Index ? "," : "") + ("\"" + Ref(Index) + "\"");
		}
		Text += "   BaseColor=(Expression=\"" + Ref(0) + "\")\n";
		Text += "   ExpressionCollection=(Expressions=(" + Collection + "))\nEnd Object\n";
		return Text;
	}

	/** The first bytes that a standard Base64 text stands for. */
	std::string DecodeBase64Prefix(const std::string& Text, size_t NumChars)
	{
		static const std::string Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
		std::string Bytes;
		for (size_t Index = 0; Index + 3 < Text.size() && Index < NumChars; Index += 4)
		{
			unsigned Value = 0;
			for (size_t Offset = 0; Offset < 4; ++Offset)
			{
				const size_t Digit = Alphabet.find(Text[Index + Offset]);
				Value = Value << 6 | static_cast<unsigned>(Digit == std::string::npos ? 0 : Digit);
			}
			Bytes += {static_cast<char>(Value >> 16), static_cast<char>(Value >> 8 & 255), static_cast<char>(Value & 255)};
		}
		return Bytes;
	}

	std::vector<std::string> Keys(const json::object& Object)
	{
		std::vector<std::string> Names;
		for (const auto& Member : Object)
		{
			Names.emplace_back(Member.key());
		}
		return Names;
	}

	class MaterialSendE2E : public testing::Test
	{
	protected:
		FTestProject Project;
		FHeadlessProcess Editor;
		std::optional<std::string> OldTmpDir;
		int NextId = 1;

		void SetUp() override
		{
			// The bundle folder lies under the user's temporary folder: this project's own, here.
			const char* Old = std::getenv("TMPDIR");
			OldTmpDir = Old ? std::optional<std::string>(Old) : std::nullopt;
			fs::create_directories(TempDir());
			::setenv("TMPDIR", TempDir().c_str(), 1);
			ASSERT_TRUE(Project.WriteFile("Content/Fixtures/M_Bundle.uasset", FixtureMaterial("M_Bundle",
				{"/Game/Textures/T_Landscape.T_Landscape", "/Game/Textures/T_Stones_N.T_Stones_N", "/Engine/EngineMaterials/DefaultNormal.DefaultNormal"})));
			ASSERT_TRUE(Project.WriteFile("Content/Fixtures/M_Bundle4K.uasset", FixtureMaterial("M_Bundle4K",
				{"/Game/Textures/Generated/T_Landscape_4K.T_Landscape_4K", "/Game/Textures/T_Foliage_Mask.T_Foliage_Mask"})));
			ASSERT_TRUE(Editor.Start(Project)) << Editor.Describe();
		}

		void TearDown() override
		{
			if (OldTmpDir)
			{
				::setenv("TMPDIR", OldTmpDir->c_str(), 1);
			}
			else
			{
				::unsetenv("TMPDIR");
			}
		}

		fs::path TempDir() const { return Project.Dir() / "tmp"; }
		fs::path BundleDir() const { return TempDir() / "TrelvikBundle"; }

		std::vector<std::string> StopAndLog()
		{
			EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
			return Editor.StderrLines();
		}

		/** The text of a tool's result, called through the fallback MCP endpoint. */
		std::string CallTool(const std::string& Name, const std::string& ArgumentsJson)
		{
			const FExchange Reply = Post(Editor, "/trelvik/mcp", "{\"jsonrpc\":\"2.0\",\"id\":" + std::to_string(NextId++)
				+ ",\"method\":\"tools/call\",\"params\":{\"name\":\"" + Name + "\",\"arguments\":" + ArgumentsJson + "}}");
			EXPECT_EQ(Reply.Status, 200) << Reply.Body;
			json::error_code Error;
			const json::value Parsed = json::parse(Reply.Body, Error);
			if (Error || !Parsed.is_object() || !Parsed.as_object().contains("result"))
			{
				ADD_FAILURE() << Reply.Body;
				return std::string();
			}
			return std::string(Parsed.at("result").at("content").at(0).at("text").as_string());
		}

		static std::string SendResult(const std::string& Name, const std::string& Path, bool bBundled)
		{
			return "{\r\n\t\"success\": true,\r\n\t\"materialName\": \"" + Name + "\",\r\n\t\"materialPath\": \"" + Path + "\",\r\n"
				"\t\"bundledTextures\": " + (bBundled ? "true" : "false") + ",\r\n\t\"note\": \"" + Note + "\"\r\n}";
		}

		/** Takes the material document from the pending route; the slot is empty afterwards. */
		json::object TakePending()
		{
			const FExchange Reply = Get(Editor, "/trelvik/material/pending");
			EXPECT_EQ(Reply.Status, 200);
			json::error_code Error;
			const json::value Parsed = json::parse(Reply.Body, Error);
			EXPECT_FALSE(Error) << Reply.Body.substr(0, 300);
			EXPECT_EQ(Get(Editor, "/trelvik/material/pending"), (FExchange{200, "{\"pending\":false}"}));
			return Parsed.is_object() ? Parsed.as_object() : json::object();
		}

		/** The analysis record of a texture from its resolution on (the name and path differ between copies). */
		std::string Analysis(const std::string& Path)
		{
			const std::string Record = Post(Editor, "/trelvik/texture/analyse", "{\"path\":\"" + Path + "\"}").Body;
			const size_t Start = Record.find("\"resolution\"");
			return Start == std::string::npos ? Record : Record.substr(Start);
		}
	};
}

TEST_F(MaterialSendE2E, SendQueuesTheDocumentForOnePickup)
{
	// A base material: the whole document with its graph's node text, keys in the document's order.
	EXPECT_EQ(CallTool("send_material_to_trelvik", "{\"material_path\":\"/Game/materials/M_Wood\"}"),
		SendResult("M_Wood", "/Game/materials/M_Wood.M_Wood", false));
	const json::object Wood = TakePending();
	EXPECT_EQ(Keys(Wood), (std::vector<std::string>{"name", "path", "sourceAddon", "isMaterialInstance", "materialSettings", "scalarParameters",
		"vectorParameters", "textureParameters", "staticSwitchParameters", "nodeTextures", "nodeCustomCode", "clipboardText", "pending"}));
	EXPECT_EQ(json::serialize(Wood.at("nodeTextures")), "{\"MaterialExpressionTextureSampleParameter2D_0\":\"/Game/materials/T_WoodGrain.T_WoodGrain\"}");
	const std::string Clipboard(Wood.at("clipboardText").as_string());
	EXPECT_EQ(Clipboard.rfind("Begin Object Class=/Script/UnrealEd.MaterialGraphNode", 0), 0u) << Clipboard.substr(0, 200);
	EXPECT_NE(Clipboard.find("Code=\"return saturate(Base * (1.0 - Grain * 0.25));\""), std::string::npos) << Clipboard;

	// The node text carries the expressions themselves: pasted into another material it makes a
	// copy with the same parameters, and the original keeps its own.
	const auto Parameters = [this](const std::string& Path)
	{
		const std::string Detail = Post(Editor, "/trelvik/materials/detail", "{\"path\":\"" + Path + "\"}").Body;
		const size_t Start = Detail.find("\"scalarParameters\"");
		return Start == std::string::npos ? Detail : Detail.substr(Start);
	};
	const std::string WoodParameters = Parameters("/Game/materials/M_Wood.M_Wood");
	EXPECT_NE(WoodParameters.find("\"name\":\"Roughness\""), std::string::npos) << WoodParameters;
	json::object Paste{{"name", "M_WoodCopy"}, {"path", "/Game/Copies"}, {"clipboardText", Clipboard}, {"checkCompile", false}};
	const std::string Pasted = Post(Editor, "/trelvik/material/paste-t3d", json::serialize(Paste)).Body;
	EXPECT_EQ(Pasted.rfind("{\"success\":true", 0), 0u) << Pasted.substr(0, 400);
	EXPECT_EQ(Parameters("/Game/Copies/M_WoodCopy.M_WoodCopy"), WoodParameters);
	EXPECT_EQ(Parameters("/Game/materials/M_Wood.M_Wood"), WoodParameters);

	// An instance: its parent and effective values, no graph and no node maps.
	EXPECT_EQ(CallTool("send_material_to_trelvik", "{\"material_path\":\"/Game/materials/MI_Wood_Dark.MI_Wood_Dark\",\"bundle_textures\":false}"),
		SendResult("MI_Wood_Dark", "/Game/materials/MI_Wood_Dark.MI_Wood_Dark", false));
	const json::object Instance = TakePending();
	EXPECT_EQ(Keys(Instance), (std::vector<std::string>{"name", "path", "sourceAddon", "isMaterialInstance", "parentMaterial", "scalarParameters",
		"vectorParameters", "textureParameters", "staticSwitchParameters", "pending"}));
	EXPECT_EQ(Instance.at("scalarParameters").at(0).at("value").as_double(), static_cast<double>(0.85f));

	EXPECT_EQ(CallTool("send_material_to_trelvik", "{\"material_path\":\"/Game/materials/M_Nope\"}"),
		"{\r\n\t\"success\": false,\r\n\t\"error\": \"Material not found at '/Game/materials/M_Nope'\"\r\n}");
	EXPECT_EQ(Get(Editor, "/trelvik/material/pending"), (FExchange{200, "{\"pending\":false}"}));

	// With no path, the material whose editor is in front.
	ASSERT_TRUE(Editor.RunConsole("open /Game/materials/MI_Wood_Dark").has_value());
	EXPECT_EQ(CallTool("send_material_to_trelvik", "{}"), SendResult("MI_Wood_Dark", "/Game/materials/MI_Wood_Dark.MI_Wood_Dark", false));
	EXPECT_EQ(TakePending().at("name").as_string(), "MI_Wood_Dark");

	const std::optional<std::vector<std::string>> Shown = Editor.RunConsole("notifications");
	ASSERT_TRUE(Shown.has_value());
	EXPECT_NE(FindLine(*Shown, "Sent 'M_Wood'"), std::string::npos);
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_NE(FindLine(Log, "LogTrelvik: Material 'M_Wood' queued for pickup."), std::string::npos);
	EXPECT_NE(FindLine(Log, "LogTrelvik: Populated nodeTextures map: 1 entries"), std::string::npos);
	EXPECT_EQ(FindLine(Log, "BundleMaterialTextures"), std::string::npos);
}

TEST_F(MaterialSendE2E, BundledTexturesTravelInlineAndImportBackAsTheyWere)
{
	EXPECT_EQ(CallTool("send_material_to_trelvik", "{\"material_path\":\"/Game/Fixtures/M_Bundle\",\"bundle_textures\":true}"),
		SendResult("M_Bundle", "/Game/Fixtures/M_Bundle.M_Bundle", true));
	const json::object Document = TakePending();
	ASSERT_TRUE(Document.contains("bundledAssets")) << json::serialize(Document).substr(0, 400);
	EXPECT_EQ(Keys(Document).at(11), "bundledAssets");
	EXPECT_EQ(Keys(Document).at(12), "clipboardText");
	const json::object& Bundle = Document.at("bundledAssets").as_object();
	EXPECT_EQ(Keys(Bundle), (std::vector<std::string>{"files", "manifest", "totalBytes"}));
	const json::object& Files = Bundle.at("files").as_object();
	EXPECT_EQ(Keys(Files), (std::vector<std::string>{"T_Landscape.tga", "T_Stones_N.tga"}));

	// Uncompressed 512x512 true-colour TGA files; the total counts their bytes.
	int64_t Total = 0;
	for (const auto& File : Files)
	{
		const std::string Text(File.value().as_string());
		const std::string Header = DecodeBase64Prefix(Text, 24);
		ASSERT_EQ(Header.size(), 18u);
		EXPECT_EQ(Header[2], 2) << File.key();
		EXPECT_EQ(static_cast<unsigned char>(Header[12]) | static_cast<unsigned char>(Header[13]) << 8, File.key() == "T_Landscape.tga" ? 512 : 256) << File.key();
		const size_t Padding = Text.size() - Text.find_last_not_of('=') - 1;
		Total += static_cast<int64_t>(Text.size() / 4 * 3 - Padding);
	}
	EXPECT_EQ(Bundle.at("totalBytes").as_int64(), Total);
	const std::string Manifest = json::serialize(Bundle.at("manifest"));
	EXPECT_EQ(Manifest.rfind("[{\"file\":\"assets/T_Landscape.tga\",\"originalPath\":\"/Game/Textures/T_Landscape.T_Landscape\",\"originalName\":\"T_Landscape\","
		"\"format\":\"TGA\",\"settings\":{\"srgb\":true,", 0), 0u) << Manifest;
	EXPECT_NE(Manifest.find("{\"file\":\"assets/T_Stones_N.tga\",\"originalPath\":\"/Game/Textures/T_Stones_N.T_Stones_N\",\"originalName\":\"T_Stones_N\","
		"\"format\":\"TGA\",\"settings\":{\"srgb\":false,"), std::string::npos) << Manifest;
	EXPECT_TRUE(!fs::exists(BundleDir()) || fs::is_empty(BundleDir()));

	// What the app does with a bundle in another project: the files go back in through the import
	// route, and the textures analyse as the originals.
	json::array Textures;
	for (const json::value& Entry : Bundle.at("manifest").as_array())
	{
		const std::string File(Entry.at("file").as_string());
		const std::string FileName = File.substr(File.find('/') + 1);
		Textures.push_back(json::object{{"filename", FileName}, {"base64", Files.at(FileName)}, {"originalPath", Entry.at("originalPath")},
			{"originalName", Entry.at("originalName")}, {"targetPath", "/Game/FromBundle"}, {"settings", Entry.at("settings")}});
	}
	const std::string Imported = Post(Editor, "/trelvik/textures/import", json::serialize(json::object{{"textures", Textures}})).Body;
	EXPECT_EQ(Imported.rfind("{\"success\":true", 0), 0u) << Imported;
	for (const char* Name : {"T_Landscape", "T_Stones_N"})
	{
		const std::string Original = Analysis(std::string("/Game/Textures/") + Name + "." + Name);
		EXPECT_NE(Original.find("\"hasChannelData\":true"), std::string::npos) << Original;
		EXPECT_EQ(Analysis(std::string("/Game/FromBundle/") + Name + "." + Name), Original) << Name;
	}

	const std::optional<std::vector<std::string>> Shown = Editor.RunConsole("notifications");
	ASSERT_TRUE(Shown.has_value());
	EXPECT_NE(FindLine(*Shown, "Sent 'M_Bundle' with bundled textures"), std::string::npos);
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_NE(FindLine(Log, "LogTrelvik: Bundling 2 textures for M_Bundle"), std::string::npos);
	EXPECT_NE(FindLine(Log, "LogTrelvik: Bundled 2 textures (" + std::to_string(Total) + " bytes, inline)"), std::string::npos);
}

TEST_F(MaterialSendE2E, BundlesAboveThirtyTwoMebibytesStayOnDisk)
{
	EXPECT_EQ(CallTool("send_material_to_trelvik", "{\"material_path\":\"/Game/Fixtures/M_Bundle4K.M_Bundle4K\",\"bundle_textures\":true}"),
		SendResult("M_Bundle4K", "/Game/Fixtures/M_Bundle4K.M_Bundle4K", true));
	const json::object Document = TakePending();
	ASSERT_TRUE(Document.contains("bundledAssets")) << json::serialize(Document).substr(0, 400);
	const json::object& Bundle = Document.at("bundledAssets").as_object();
	EXPECT_EQ(Keys(Bundle), (std::vector<std::string>{"manifest", "totalBytes"}));

	int64_t Total = 0;
	std::vector<std::string> Names;
	for (const json::value& Entry : Bundle.at("manifest").as_array())
	{
		EXPECT_EQ(Keys(Entry.as_object()), (std::vector<std::string>{"file", "originalPath", "originalName", "format", "settings", "diskFile"}));
		const fs::path DiskFile(std::string(Entry.at("diskFile").as_string()));
		EXPECT_EQ(DiskFile.parent_path(), BundleDir());
		ASSERT_TRUE(fs::exists(DiskFile)) << DiskFile;
		Total += static_cast<int64_t>(fs::file_size(DiskFile));
		Names.push_back(DiskFile.filename().string());
	}
	EXPECT_EQ(Names, (std::vector<std::string>{"T_Landscape_4K.tga", "T_Foliage_Mask.tga"}));
	EXPECT_EQ(Bundle.at("totalBytes").as_int64(), Total);
	EXPECT_GT(Total, 33554432);
	const std::vector<std::string> Log = StopAndLog();
	EXPECT_NE(FindLine(Log, "LogTrelvik: Bundled 2 textures (" + std::to_string(Total) + " bytes, disk handoff)"), std::string::npos);
}
