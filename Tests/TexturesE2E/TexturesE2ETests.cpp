// End-to-end tests of the texture routes: the demo project's textures (a photo-like colour texture,
// a normal map, a grey mask, a 16-bit height map and the 4096x4096 landscape made at build time),
// listed, analysed and pictured over HTTP.
#include "HeTest/Exchange.h"
#include "HeTest/HeTestSupport.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

using namespace HeTest;
namespace json = boost::json;
namespace fs = std::filesystem;

namespace
{
	std::string Entry(const std::string& Name, const std::string& Folder, const std::string& Dimensions, const std::string& Format)
	{
		return "{\"name\":\"" + Name + "\",\"path\":\"" + Folder + "/" + Name + "." + Name + "\",\"packagePath\":\"" + Folder
			+ "\",\"dimensions\":\"" + Dimensions + "\",\"format\":\"" + Format + "\"}";
	}

	json::object PostJson(const FHeadlessProcess& Editor, const std::string& Route, const std::string& Body)
	{
		const FExchange Reply = Post(Editor, Route, Body);
		EXPECT_EQ(Reply.Status, 200) << Route;
		json::error_code Error;
		json::value Value = json::parse(Reply.Body, Error);
		EXPECT_FALSE(Error) << Route << ": " << Reply.Body;
		return Value.is_object() ? Value.as_object() : json::object();
	}

	std::string ReadBytes(const fs::path& Path)
	{
		std::ifstream In(Path, std::ios::binary);
		std::ostringstream Bytes;
		Bytes << In.rdbuf();
		return Bytes.str();
	}

	std::string Base64(const std::string& Bytes)
	{
		static const char* const Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
		std::string Out;
		size_t Index = 0;
		for (; Index + 2 < Bytes.size(); Index += 3)
		{
			const unsigned Value = (unsigned char)Bytes[Index] << 16 | (unsigned char)Bytes[Index + 1] << 8 | (unsigned char)Bytes[Index + 2];
			Out += {Alphabet[Value >> 18], Alphabet[(Value >> 12) & 63], Alphabet[(Value >> 6) & 63], Alphabet[Value & 63]};
		}
		if (Index + 1 == Bytes.size())
		{
			const unsigned Value = (unsigned char)Bytes[Index] << 16;
			Out += {Alphabet[Value >> 18], Alphabet[(Value >> 12) & 63], '=', '='};
		}
		else if (Index + 2 == Bytes.size())
		{
			const unsigned Value = (unsigned char)Bytes[Index] << 16 | (unsigned char)Bytes[Index + 1] << 8;
			Out += {Alphabet[Value >> 18], Alphabet[(Value >> 12) & 63], Alphabet[(Value >> 6) & 63], '='};
		}
		return Out;
	}

	/** The analysis record from `hasChannelData` on: what two textures of the same pixels share. */
	std::string Statistics(const FHeadlessProcess& Editor, const std::string& Path)
	{
		const FExchange Reply = Post(Editor, "/trelvik/texture/analyse", "{\"path\":\"" + Path + "\"}");
		const size_t At = Reply.Body.find("\"hasChannelData\"");
		return At == std::string::npos ? Reply.Body : Reply.Body.substr(At);
	}

	class TexturesE2E : public testing::Test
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
			if (Editor.IsRunning())
			{
				EXPECT_EQ(Editor.Stop(), 0) << Editor.Describe();
			}
		}
	};
}

TEST_F(TexturesE2E, ListsTheDemoTexturesWithTheirTags)
{
	// Registry order: "Generated" sorts before "T_...".
	EXPECT_EQ(Get(Editor, "/trelvik/textures"),
		(FExchange{200, "{\"textures\":[" + Entry("T_Landscape_4K", "/Game/Textures/Generated", "4096x4096", "DXT5") + ","
							+ Entry("T_Foliage_Mask", "/Game/Textures", "256x256", "G8") + ","
							+ Entry("T_Hills_Height", "/Game/Textures", "257x257", "G16") + ","
							+ Entry("T_Landscape", "/Game/Textures", "512x512", "DXT5") + ","
							+ Entry("T_Stones_N", "/Game/Textures", "256x256", "BC5") + ","
							+ Entry("T_WoodGrain", "/Game/materials", "256x256", "DXT5") + "],\"count\":6}"}));
}

TEST_F(TexturesE2E, AnalysesEveryDemoTexture)
{
	const FExchange Reply = Post(Editor, "/trelvik/texture/analyse/batch",
		"{\"paths\":[\"/Game/Textures/Generated/T_Landscape_4K.T_Landscape_4K\",\"/Game/Textures/T_Foliage_Mask.T_Foliage_Mask\","
		"\"/Game/Textures/T_Hills_Height.T_Hills_Height\",\"/Game/Textures/T_Landscape.T_Landscape\",\"/Game/Textures/T_Stones_N.T_Stones_N\","
		"\"/Game/materials/T_WoodGrain.T_WoodGrain\",\"/Game/Blueprints/BP_Door.BP_Door\"]}");
	ASSERT_EQ(Reply.Status, 200);
	const std::string& Body = Reply.Body;
	// The landscape: blue sky above green land is warm or cool by its mid colour, and full of contrast.
	EXPECT_NE(Body.find("{\"name\":\"T_Landscape_4K\",\"path\":\"/Game/Textures/Generated/T_Landscape_4K.T_Landscape_4K\",\"success\":true,"
		"\"resolution\":[4096,4096],\"format\":\"DXT5\",\"sRGB\":true,\"hasAlpha\":true,\"compressionSettings\":\"TC_Default\","
		"\"normalizeNormals\":false,\"flipGreenChannel\":false,\"mipGenSettings\":\"TMGS_FromTextureGroup\",\"memoryBytes\":22369648,"
		"\"hasChannelData\":true,"), std::string::npos) << Body.substr(0, 600);
	EXPECT_NE(Body.find("\"resolution\":[256,256],\"format\":\"G8\",\"sRGB\":false,\"hasAlpha\":true,\"compressionSettings\":\"TC_Grayscale\""), std::string::npos);
	// The 16-bit height map has no reading: opaque black.
	EXPECT_NE(Body.find("\"resolution\":[257,257],\"format\":\"G16\",\"sRGB\":false,\"hasAlpha\":true,\"compressionSettings\":\"TC_Grayscale\","
		"\"normalizeNormals\":false,\"flipGreenChannel\":false,\"mipGenSettings\":\"TMGS_NoMipmaps\",\"memoryBytes\":132098,\"hasChannelData\":true,"
		"\"channelInfo\":{\"R\":{\"min\":0,\"max\":0,\"mid\":0,\"range\":0}"), std::string::npos);
	EXPECT_NE(Body.find("\"format\":\"BC5\",\"sRGB\":false,\"hasAlpha\":true,\"compressionSettings\":\"TC_Normalmap\""), std::string::npos);
	// The materials' wood: brown, so warm.
	const size_t Wood = Body.find("{\"name\":\"T_WoodGrain\",\"path\":\"/Game/materials/T_WoodGrain.T_WoodGrain\",\"success\":true,"
		"\"resolution\":[256,256],\"format\":\"DXT5\",\"sRGB\":true,\"hasAlpha\":true,\"compressionSettings\":\"TC_Default\",");
	ASSERT_NE(Wood, std::string::npos) << Body;
	EXPECT_NE(Body.find("\"hasChannelData\":true,", Wood), std::string::npos);
	EXPECT_NE(Body.find("\"temperature\":\"warm\"},{\"path\":\"/Game/Blueprints/BP_Door.BP_Door\",\"error\":\"Texture not found\"}],\"count\":7}", Wood), std::string::npos) << Body.substr(Wood);
}

TEST_F(TexturesE2E, ThumbnailsOfEveryKindOfSource)
{
	const FExchange Large = Post(Editor, "/trelvik/textures/thumbnail", "{\"path\":\"/Game/Textures/Generated/T_Landscape_4K.T_Landscape_4K\",\"maxSize\":512}");
	EXPECT_EQ(Large.Body.rfind("{\"name\":\"T_Landscape_4K\",\"path\":\"/Game/Textures/Generated/T_Landscape_4K.T_Landscape_4K\","
		"\"thumbnail\":\"data:image/jpeg;base64,/9j/", 0), 0u) << Large.Body.substr(0, 300);
	const FExchange Height = Post(Editor, "/trelvik/textures/thumbnail", "{\"path\":\"/Game/Textures/T_Hills_Height.T_Hills_Height\"}");
	EXPECT_EQ(Height, (FExchange{200, "{\"name\":\"T_Hills_Height\",\"path\":\"/Game/Textures/T_Hills_Height.T_Hills_Height\",\"thumbnail\":\"\","
		"\"thumbnailError\":\"Could not generate thumbnail \xE2\x80\x94 source data may not be available\"}"}));
	const FExchange Batch = Post(Editor, "/trelvik/textures/thumbnail/batch",
		"{\"paths\":[\"/Game/Textures/T_Foliage_Mask.T_Foliage_Mask\",\"/Game/Textures/T_Stones_N.T_Stones_N\"],\"maxSize\":64}");
	EXPECT_EQ(Batch.Body.rfind("{\"results\":[{\"path\":\"/Game/Textures/T_Foliage_Mask.T_Foliage_Mask\",\"name\":\"T_Foliage_Mask\","
		"\"thumbnail\":\"data:image/jpeg;base64,/9j/", 0), 0u) << Batch.Body.substr(0, 300);
	EXPECT_NE(Batch.Body.find("{\"path\":\"/Game/Textures/T_Stones_N.T_Stones_N\",\"name\":\"T_Stones_N\",\"thumbnail\":\"data:image/jpeg;base64,/9j/"),
		std::string::npos);
}

TEST_F(TexturesE2E, ExportedTexturesImportBackUnderAnotherFolderAndAnalyseTheSame)
{
	const std::string Sources[] = { "/Game/Textures/T_Landscape.T_Landscape", "/Game/Textures/T_Foliage_Mask.T_Foliage_Mask",
		"/Game/Textures/T_Stones_N.T_Stones_N" };
	const json::object Exported = PostJson(Editor, "/trelvik/textures/export",
		"{\"paths\":[\"" + Sources[0] + "\",\"" + Sources[1] + "\",\"" + Sources[2] + "\",\"/Game/Textures/T_Missing.T_Missing\"],\"outputDir\":\"/tmp/elsewhere\"}");
	ASSERT_TRUE(Exported.contains("success") && Exported.at("success").as_bool()) << json::serialize(Exported);
	const json::array& Results = Exported.at("results").as_array();
	ASSERT_EQ(Results.size(), 4u);
	EXPECT_EQ(json::serialize(Results[3]), "{\"path\":\"/Game/Textures/T_Missing.T_Missing\",\"success\":false,\"error\":\"Texture not found\"}");

	// The TGA files are in the project's export folder (not the client's), and go back in under /Game/RoundTrip.
	json::array Textures;
	for (size_t Index = 0; Index < 3; ++Index)
	{
		const json::object& Entry = Results[Index].as_object();
		ASSERT_TRUE(Entry.at("success").as_bool()) << json::serialize(Entry);
		const fs::path File(std::string(Entry.at("file").as_string()));
		EXPECT_EQ(File.parent_path().filename(), "TrelvikExport");
		EXPECT_EQ(File.parent_path().parent_path().filename(), "Intermediate");
		json::object Texture;
		Texture["filename"] = File.filename().string();
		Texture["base64"] = Base64(ReadBytes(File));
		Texture["originalPath"] = Entry.at("path");
		Texture["originalName"] = Entry.at("name");
		Texture["targetPath"] = Index == 0 ? "/game/RoundTrip" : "/Game/RoundTrip";
		Texture["settings"] = Entry.at("settings");
		Textures.push_back(Texture);
	}
	const json::object Imported = PostJson(Editor, "/trelvik/textures/import", json::serialize(json::object{{"textures", Textures}}));
	ASSERT_TRUE(Imported.at("success").as_bool()) << json::serialize(Imported);
	for (const json::value& Entry : Imported.at("results").as_array())
	{
		EXPECT_TRUE(Entry.as_object().at("success").as_bool()) << json::serialize(Entry);
	}
	for (const std::string& Source : Sources)
	{
		const std::string Name = Source.substr(Source.rfind('.') + 1);
		const std::string Copy = "/Game/RoundTrip/" + Name + "." + Name;
		const std::string Original = Statistics(Editor, Source);
		EXPECT_EQ(Statistics(Editor, Copy), Original) << Name;
		EXPECT_NE(Original.find("\"hasChannelData\":true"), std::string::npos) << Name;
		// The settings went back with the pixels (sRGB, compression, mips).
		const std::string SourceRecord = Post(Editor, "/trelvik/texture/analyse", "{\"path\":\"" + Source + "\"}").Body;
		const std::string CopyRecord = Post(Editor, "/trelvik/texture/analyse", "{\"path\":\"" + Copy + "\"}").Body;
		EXPECT_EQ(CopyRecord.substr(CopyRecord.find("\"resolution\"")), SourceRecord.substr(SourceRecord.find("\"resolution\""))) << Name;
	}
	// Nothing of the run is left but the saved assets; the import folder is gone, the script copies stay.
	EXPECT_TRUE(fs::exists(Project.Dir() / "Content/RoundTrip/T_Landscape.uasset"));
	EXPECT_TRUE(fs::exists(Project.Dir() / "Content/RoundTrip/T_Landscape.png"));
	EXPECT_TRUE(fs::is_empty(Project.Dir() / "Intermediate/TrelvikImport"));
	for (const auto& Item : fs::directory_iterator(Project.Dir() / "Intermediate/Trelvik"))
	{
		const std::string Name = Item.path().filename().string();
		EXPECT_TRUE(Name == "_tk_texture_export.py" || Name == "_tk_texture_import.py") << Name;
	}
}

TEST_F(TexturesE2E, ImportRefusesBadFilesAndPathsPerTexture)
{
	const std::string Tga = ReadBytes(SourceDir() / "Tests/TexturesE2E/tiny.tga");
	ASSERT_GT(Tga.size(), 18u);
	const auto Element = [](const std::string& File, const std::string& Bytes, const std::string& Target)
	{
		return json::object{{"filename", File}, {"base64", Base64(Bytes)}, {"originalName", File.substr(0, File.find('.'))}, {"targetPath", Target}};
	};
	json::array Textures;
	Textures.push_back(Element("T_Good.tga", Tga, "/Game/Imported"));
	Textures.push_back(Element("T_Cut.tga", Tga.substr(0, Tga.size() - 5), "/Game/Imported"));
	std::string Huge = Tga;
	Huge[12] = Huge[13] = Huge[14] = Huge[15] = char(0xFF); // 65535 x 65535 from a few bytes
	Textures.push_back(Element("T_Huge.tga", Huge, "/Game/Imported"));
	Textures.push_back(Element("T_Header.tga", Tga.substr(0, 9), "/Game/Imported"));
	Textures.push_back(Element("T_Escape.tga", Tga, "/Game/../Escape"));
	// Skipped by the route: an /Engine target (with a warning), a name with a folder, no bytes.
	Textures.push_back(Element("T_Engine.tga", Tga, "/Engine/Imported"));
	Textures.push_back(Element("..\\T_Up.tga", Tga, "/Game/Imported"));
	Textures.push_back(json::object{{"filename", "T_Empty.tga"}, {"base64", ""}, {"targetPath", "/Game/Imported"}});
	const json::object Reply = PostJson(Editor, "/trelvik/textures/import", json::serialize(json::object{{"textures", Textures}}));
	ASSERT_TRUE(Reply.at("success").as_bool()) << json::serialize(Reply);
	const json::array& Results = Reply.at("results").as_array();
	ASSERT_EQ(Results.size(), 5u) << json::serialize(Reply);
	EXPECT_TRUE(Results[0].as_object().at("success").as_bool()) << json::serialize(Results[0]);
	for (size_t Index = 1; Index < 5; ++Index)
	{
		const json::object& Entry = Results[Index].as_object();
		EXPECT_FALSE(Entry.at("success").as_bool()) << json::serialize(Entry);
		EXPECT_FALSE(std::string(Entry.at("error").as_string()).empty()) << json::serialize(Entry);
	}
	EXPECT_NE(std::string(Results[4].as_object().at("error").as_string()).find("outside /Game"), std::string::npos);
	// No asset was half made for the bad files.
	EXPECT_TRUE(fs::exists(Project.Dir() / "Content/Imported/T_Good.uasset"));
	for (const char* Bad : { "T_Cut", "T_Huge", "T_Header" })
	{
		EXPECT_FALSE(fs::exists(Project.Dir() / "Content/Imported" / (std::string(Bad) + ".uasset"))) << Bad;
		EXPECT_EQ(Post(Editor, "/trelvik/texture/analyse", std::string("{\"path\":\"/Game/Imported/") + Bad + "." + Bad + "\"}").Body,
			"{\"error\":\"Texture not found\"}") << Bad;
	}
	EXPECT_FALSE(fs::exists(Project.Dir() / "Content/Escape"));
	EXPECT_TRUE(ContainsInOrder(Editor.StderrLines(), { "LogTrelvik: Warning: Rejecting non-/Game/ target path: /Engine/Imported" }));
}

TEST_F(TexturesE2E, JobFailuresAnswerWithTheirMessages)
{
	struct FCase
	{
		const char* Route;
		const char* Body;
		const char* Reply;
	};
	const FCase Cases[] = {
		{ "/trelvik/textures/export", "nope", "{\"success\":false,\"error\":\"Invalid JSON body\"}" },
		{ "/trelvik/textures/export", "{\"paths\":[]}", "{\"success\":false,\"error\":\"Missing or empty 'paths' array\"}" },
		{ "/trelvik/textures/import", "{}", "{\"success\":false,\"error\":\"Missing or empty 'textures' array\"}" },
		{ "/trelvik/textures/import", "{\"textures\":[{\"filename\":\"a\\\\b.tga\",\"base64\":\"AAAA\",\"targetPath\":\"/Game/X\"}]}",
			"{\"success\":false,\"error\":\"No valid textures to import after decoding\"}" },
		{ "/trelvik/textures/import", "{\"textures\":[{\"filename\":\"a.tga\",\"base64\":\"not base64!\",\"targetPath\":\"/Game/X\"}]}",
			"{\"success\":false,\"error\":\"No valid textures to import after decoding\"}" },
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Post(Editor, Case.Route, Case.Body), (FExchange{200, Case.Reply})) << Case.Route << " " << Case.Body;
	}
	EXPECT_TRUE(ContainsInOrder(Editor.StderrLines(), { "LogTrelvik: Warning: Base64 decode failed for a.tga" }));
	EXPECT_TRUE(fs::is_empty(Project.Dir() / "Intermediate/TrelvikImport"));
}
