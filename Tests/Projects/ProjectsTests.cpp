// The plug-in manager of the headless editor: discovery through .uplugin files, enabling from the
// .uproject and by default, dependencies, binaries folders, and module loading by phase.
#include "CoreMinimal.h"
#include "Headless/HeadlessPlugins.h"
#include "Headless/StringConv.h"
#include "HeTestProbe.h"
#include "Interfaces/IPluginManager.h"
#include "Interfaces/IProjectManager.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace
{
	const char* const TestModule = "HeTestPluginModule";

	class ProjectsTest : public ::testing::Test
	{
	protected:
		fs::path Root;
		fs::path ProjectDir;
		fs::path ProjectFile;

		void SetUp() override
		{
			const ::testing::TestInfo* Info = ::testing::UnitTest::GetInstance()->current_test_info();
			Root = fs::temp_directory_path() / ("he-projects-" + std::to_string(getpid()) + "-" + Info->name());
			fs::remove_all(Root);
			ProjectDir = Root / "Proj";
			fs::create_directories(ProjectDir / "Plugins");
			ProjectFile = ProjectDir / "Proj.uproject";
			HeTestProbeTake();
		}

		void TearDown() override
		{
			if (FModuleManager::Get().IsModuleLoaded(TestModule))
			{
				FModuleManager::Get().UnloadModule(TestModule);
			}
			HeTestProbeTake();
			std::error_code Error;
			fs::remove_all(Root, Error);
		}

		static void WriteFile(const fs::path& Path, const std::string& Text)
		{
			fs::create_directories(Path.parent_path());
			std::ofstream(Path, std::ios::binary) << Text;
		}

		/** Writes the .uproject with these plug-in entries (JSON array elements). */
		void WriteProject(const std::string& PluginEntries)
		{
			WriteFile(ProjectFile, "{\n\t\"FileVersion\": 3,\n\t\"EngineAssociation\": \"5.6\",\n\t\"Plugins\": [" + PluginEntries + "]\n}\n");
		}

		/** The usual entries that keep the editor's own plug-ins (whose modules the test program lacks) off. */
		static std::string EditorPluginsOff()
		{
			return "{\"Name\":\"PythonScriptPlugin\",\"Enabled\":false},{\"Name\":\"RemoteControl\",\"Enabled\":false}";
		}

		/** Copies the test plug-in's descriptor into the project under RelativeDir. */
		fs::path AddTestPlugin(const fs::path& RelativeDir, bool bWithLocalLibrary)
		{
			const fs::path Dir = ProjectDir / "Plugins" / RelativeDir;
			fs::create_directories(Dir);
			fs::copy_file(fs::path(HE_TEST_PLUGIN_DIR) / "HeTestPlugin.uplugin", Dir / "HeTestPlugin.uplugin");
			if (bWithLocalLibrary)
			{
				fs::create_directories(Dir / "Binaries" / "Linux");
				fs::copy_file(HE_TEST_PLUGIN_LIBRARY, Dir / "Binaries" / "Linux" / fs::path(HE_TEST_PLUGIN_LIBRARY).filename());
			}
			return Dir;
		}

		/** A descriptor without modules. */
		void AddPlugin(const std::string& Name, const std::string& ExtraFields)
		{
			WriteFile(ProjectDir / "Plugins" / Name / (Name + ".uplugin"),
				"{\"FileVersion\":3,\"FriendlyName\":\"" + Name + "\"" + (ExtraFields.empty() ? "" : "," + ExtraFields) + "}");
		}

		bool Init(FString& Error, const std::string& EngineBuildDir = HE_TEST_ENGINE_BUILD_DIR)
		{
			return InitHeadlessPlugins(FromUtf8Std(ProjectFile.string()), FromUtf8Std(EngineBuildDir), Error);
		}

		static std::set<std::string> EnabledNames()
		{
			std::set<std::string> Names;
			for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetEnabledPlugins())
			{
				Names.insert(ToUtf8Std(Plugin->GetName()));
			}
			return Names;
		}
	};
}

// The library next to the .uplugin wins over the build's plug-in folder. (This test runs first so
// that no other test has registered the build folder in this process yet.)
TEST_F(ProjectsTest, LoadsTheLibraryBesideTheDescriptorFirst)
{
	const fs::path PluginDir = AddTestPlugin("HeTestPlugin", true);
	WriteProject(EditorPluginsOff() + ",{\"Name\":\"HeTestPlugin\",\"Enabled\":true}");
	FString Error;
	ASSERT_TRUE(Init(Error, (Root / "NoEngineBuild").string())) << ToUtf8Std(Error);

	ASSERT_TRUE(LoadHeadlessPluginModules(ELoadingPhase::Default, Error)) << ToUtf8Std(Error);
	EXPECT_EQ(HeTestProbeTake(), (std::vector<std::string>{"static constructed", "StartupModule"}));
	EXPECT_TRUE(fs::equivalent(HeTestProbeLibraryPath(), PluginDir / "Binaries" / "Linux" / fs::path(HE_TEST_PLUGIN_LIBRARY).filename()))
		<< HeTestProbeLibraryPath();
}

TEST_F(ProjectsTest, DiscoversEnablesAndRunsThePluginModule)
{
	const fs::path PluginDir = AddTestPlugin("Group/Nested/HeTestPlugin", false);
	WriteProject(EditorPluginsOff() + ",{\"Name\":\"HeTestPlugin\",\"Enabled\":true}");
	FString Error;
	ASSERT_TRUE(Init(Error)) << ToUtf8Std(Error);

	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("hetestplugin"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_TRUE(Plugin->IsEnabled());
	EXPECT_EQ(ToUtf8Std(Plugin->GetName()), "HeTestPlugin");
	EXPECT_EQ(Plugin->GetType(), EPluginType::Project);
	EXPECT_TRUE(fs::equivalent(ToUtf8Std(Plugin->GetBaseDir()), PluginDir));
	EXPECT_TRUE(fs::equivalent(ToUtf8Std(Plugin->GetDescriptorFileName()), PluginDir / "HeTestPlugin.uplugin"));
	EXPECT_EQ(fs::path(ToUtf8Std(Plugin->GetContentDir())), fs::path(ToUtf8Std(Plugin->GetBaseDir())) / "Content");
	const FPluginDescriptor& Descriptor = Plugin->GetDescriptor();
	EXPECT_EQ(ToUtf8Std(Descriptor.FriendlyName), "Headless Test Plug-in");
	EXPECT_EQ(ToUtf8Std(Descriptor.VersionName), "2.1");
	EXPECT_EQ(Descriptor.Version, 2);
	EXPECT_TRUE(Descriptor.bCanContainContent);
	EXPECT_EQ(Descriptor.EnabledByDefault, EPluginEnabledByDefault::Disabled);
	ASSERT_EQ(Descriptor.Modules.Num(), 1);
	EXPECT_EQ(ToUtf8Std(Descriptor.Modules[0].Name.ToString()), TestModule);
	EXPECT_EQ(Descriptor.Modules[0].Type, EHostType::Editor);
	EXPECT_EQ(Descriptor.Modules[0].LoadingPhase, ELoadingPhase::Default);
	ASSERT_EQ(Descriptor.Plugins.Num(), 1);
	EXPECT_TRUE(Descriptor.Plugins[0].bOptional);

	// Nothing is loaded before its phase, and other phases leave it alone.
	EXPECT_TRUE(HeTestProbeTake().empty());
	ASSERT_TRUE(LoadHeadlessPluginModules(ELoadingPhase::PostEngineInit, Error)) << ToUtf8Std(Error);
	EXPECT_TRUE(HeTestProbeTake().empty());
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TestModule));

	// Default phase: the library is opened (its statics built), then the module starts.
	ASSERT_TRUE(IPluginManager::Get().LoadModulesForEnabledPlugins(ELoadingPhase::Default));
	EXPECT_EQ(HeTestProbeTake(), (std::vector<std::string>{"static constructed", "StartupModule"}));
	EXPECT_TRUE(FModuleManager::Get().IsModuleLoaded(TestModule));
	EXPECT_TRUE(fs::equivalent(HeTestProbeLibraryPath(), HE_TEST_PLUGIN_LIBRARY)) << HeTestProbeLibraryPath();

	// Loading the phase again does not start the module twice.
	ASSERT_TRUE(LoadHeadlessPluginModules(ELoadingPhase::Default, Error));
	EXPECT_TRUE(HeTestProbeTake().empty());

	// Unloading shuts the module down, destroys it, then closes the library (statics destroyed).
	FModuleManager::Get().UnloadModule(TestModule);
	EXPECT_EQ(HeTestProbeTake(), (std::vector<std::string>{"ShutdownModule", "module destroyed", "static destroyed"}));
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TestModule));
}

TEST_F(ProjectsTest, ProjectCanDisableAPlugin)
{
	AddTestPlugin("HeTestPlugin", false);
	WriteProject(EditorPluginsOff() + ",{\"Name\":\"HeTestPlugin\",\"Enabled\":false}");
	FString Error;
	ASSERT_TRUE(Init(Error)) << ToUtf8Std(Error);
	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("HeTestPlugin"));
	ASSERT_TRUE(Plugin.IsValid());
	EXPECT_FALSE(Plugin->IsEnabled());
	EXPECT_FALSE(IPluginManager::Get().FindEnabledPlugin(TEXT("HeTestPlugin")).IsValid());
	ASSERT_TRUE(LoadHeadlessPluginModules(ELoadingPhase::Default, Error)) << ToUtf8Std(Error);
	EXPECT_TRUE(HeTestProbeTake().empty());
	EXPECT_FALSE(FModuleManager::Get().IsModuleLoaded(TestModule));
}

// Which plug-ins end up enabled, by the project's entries and the plug-ins' defaults.
TEST_F(ProjectsTest, EnabledStateTable)
{
	AddPlugin("PDefaultOn", "\"EnabledByDefault\":true");
	AddPlugin("PDefaultOff", "\"EnabledByDefault\":false");
	AddPlugin("PUnspecified", "");
	struct FCase
	{
		const char* Name;
		std::string Entries;
		std::set<std::string> Enabled;
	};
	const FCase Cases[] = {
		{"defaults", "", {"PythonScriptPlugin", "RemoteControl", "PDefaultOn", "PUnspecified"}},
		{"project turns plug-ins off",
			"{\"Name\":\"pythonscriptplugin\",\"Enabled\":false},{\"Name\":\"PDefaultOn\",\"Enabled\":false},{\"Name\":\"PUnspecified\",\"Enabled\":false}",
			{"RemoteControl"}},
		{"project turns plug-ins on",
			"{\"Name\":\"EditorScriptingUtilities\",\"Enabled\":true},{\"Name\":\"PDefaultOff\",\"Enabled\":true}",
			{"PythonScriptPlugin", "RemoteControl", "EditorScriptingUtilities", "PDefaultOn", "PDefaultOff", "PUnspecified"}},
		{"an entry without Enabled enables", "{\"Name\":\"PDefaultOff\"}",
			{"PythonScriptPlugin", "RemoteControl", "PDefaultOn", "PDefaultOff", "PUnspecified"}},
		{"the last entry for a name wins", "{\"Name\":\"RemoteControl\",\"Enabled\":false},{\"Name\":\"RemoteControl\",\"Enabled\":true}",
			{"PythonScriptPlugin", "RemoteControl", "PDefaultOn", "PUnspecified"}},
		{"missing but disabled or optional entries are fine",
			"{\"Name\":\"Gone\",\"Enabled\":false},{\"Name\":\"AlsoGone\",\"Enabled\":true,\"Optional\":true}",
			{"PythonScriptPlugin", "RemoteControl", "PDefaultOn", "PUnspecified"}},
	};
	for (const FCase& Case : Cases)
	{
		WriteProject(Case.Entries);
		FString Error;
		ASSERT_TRUE(Init(Error)) << Case.Name << ": " << ToUtf8Std(Error);
		EXPECT_EQ(EnabledNames(), Case.Enabled) << Case.Name;
		EXPECT_EQ(IPluginManager::Get().GetDiscoveredPlugins().Num(), 6) << Case.Name;
	}
	ASSERT_NE(IProjectManager::Get().GetCurrentProject(), nullptr);
	EXPECT_EQ(IProjectManager::Get().GetCurrentProject()->Plugins.Num(), 2);
}

TEST_F(ProjectsTest, DependenciesAreEnabled)
{
	// What a descriptor enables is enabled, dependencies of dependencies too, over the project's
	// "Enabled": false; an optional one only while the project does not turn it off, and it may be
	// missing; a dependency the descriptor does not enable stays as the project has it.
	AddPlugin("PApp", "\"Plugins\":[{\"Name\":\"PLib\",\"Enabled\":true},{\"Name\":\"POpt\",\"Enabled\":true,\"Optional\":true},"
		"{\"Name\":\"PGoneOpt\",\"Enabled\":true,\"Optional\":true},{\"Name\":\"POff\",\"Enabled\":false},"
		"{\"Name\":\"EditorScriptingUtilities\",\"Enabled\":true}]");
	AddPlugin("PLib", "\"EnabledByDefault\":false,\"Plugins\":[{\"Name\":\"PDeep\",\"Enabled\":true}]");
	AddPlugin("PDeep", "\"EnabledByDefault\":false");
	AddPlugin("POpt", "\"EnabledByDefault\":false");
	AddPlugin("POff", "\"EnabledByDefault\":false");
	AddPlugin("PUnused", "\"EnabledByDefault\":false,\"Plugins\":[{\"Name\":\"DoesNotExist\",\"Enabled\":true}]");
	struct FCase
	{
		const char* Name;
		std::string Entries;
		std::set<std::string> Enabled;
	};
	const std::set<std::string> All{"PApp", "PLib", "PDeep", "POpt", "EditorScriptingUtilities"};
	const FCase Cases[] = {
		{"enabled through the descriptors", ",{\"Name\":\"PApp\",\"Enabled\":true}", All},
		{"the project's false loses to a needed plug-in",
			",{\"Name\":\"PApp\",\"Enabled\":true},{\"Name\":\"PDeep\",\"Enabled\":false},{\"Name\":\"EditorScriptingUtilities\",\"Enabled\":false}", All},
		{"the project keeps an optional one off", ",{\"Name\":\"PApp\",\"Enabled\":true},{\"Name\":\"POpt\",\"Enabled\":false}",
			{"PApp", "PLib", "PDeep", "EditorScriptingUtilities"}},
	};
	for (const FCase& Case : Cases)
	{
		WriteProject(EditorPluginsOff() + Case.Entries);
		FString Error;
		ASSERT_TRUE(Init(Error)) << Case.Name << ": " << ToUtf8Std(Error);
		EXPECT_EQ(EnabledNames(), Case.Enabled) << Case.Name;
	}
}

TEST_F(ProjectsTest, MissingPluginsAreOneLineErrors)
{
	AddPlugin("PApp", "\"Plugins\":[{\"Name\":\"PMissing\",\"Enabled\":true}]");
	struct FCase
	{
		const char* Name;
		std::string Entries;
		std::vector<std::string> MessageParts;
	};
	const FCase Cases[] = {
		{"enabled in the project", "{\"Name\":\"Nope\",\"Enabled\":true}", {"'Nope'", "Proj.uproject", "not found"}},
		{"needed by an enabled plug-in", "{\"Name\":\"PApp\",\"Enabled\":true}", {"'PApp'", "'PMissing'", "not found"}},
	};
	for (const FCase& Case : Cases)
	{
		WriteProject(EditorPluginsOff() + "," + Case.Entries);
		FString Error;
		EXPECT_FALSE(Init(Error)) << Case.Name;
		const std::string Message = ToUtf8Std(Error);
		EXPECT_EQ(Message.find('\n'), std::string::npos) << Message;
		for (const std::string& Part : Case.MessageParts)
		{
			EXPECT_NE(Message.find(Part), std::string::npos) << Case.Name << ": " << Message;
		}
	}
}

TEST_F(ProjectsTest, BadFilesAreReported)
{
	FString Error;
	EXPECT_FALSE(Init(Error));
	EXPECT_NE(ToUtf8Std(Error).find("Proj.uproject"), std::string::npos) << ToUtf8Std(Error);

	WriteFile(ProjectFile, "{\"Plugins\": [");
	EXPECT_FALSE(Init(Error));
	EXPECT_FALSE(Error.IsEmpty());

	// A broken descriptor is skipped (with an error in the log), so enabling it is "not found".
	WriteFile(ProjectDir / "Plugins" / "Broken" / "Broken.uplugin", "{\"Modules\": [ {\"Name\": 3, } ]");
	WriteProject(EditorPluginsOff());
	EXPECT_TRUE(Init(Error)) << ToUtf8Std(Error);
	EXPECT_FALSE(IPluginManager::Get().FindPlugin(TEXT("Broken")).IsValid());
	WriteProject(EditorPluginsOff() + ",{\"Name\":\"Broken\",\"Enabled\":true}");
	EXPECT_FALSE(Init(Error));
}

TEST_F(ProjectsTest, ModuleThatCannotLoadFailsItsPhase)
{
	AddPlugin("PGhost", "\"Modules\":[{\"Name\":\"NoSuchModuleAnywhere\",\"Type\":\"Editor\",\"LoadingPhase\":\"PostEngineInit\"}]");
	WriteProject(EditorPluginsOff() + ",{\"Name\":\"PGhost\",\"Enabled\":true}");
	FString Error;
	ASSERT_TRUE(Init(Error)) << ToUtf8Std(Error);
	ASSERT_TRUE(LoadHeadlessPluginModules(ELoadingPhase::Default, Error)) << ToUtf8Std(Error);
	EXPECT_FALSE(LoadHeadlessPluginModules(ELoadingPhase::PostEngineInit, Error));
	const std::string Message = ToUtf8Std(Error);
	EXPECT_NE(Message.find("'PGhost'"), std::string::npos) << Message;
	EXPECT_NE(Message.find("'NoSuchModuleAnywhere'"), std::string::npos) << Message;
}

TEST_F(ProjectsTest, FollowsSymbolicLinksAndSurvivesLoops)
{
	WriteFile(Root / "Elsewhere" / "Linked" / "PLinked.uplugin", "{\"FileVersion\":3,\"EnabledByDefault\":true}");
	fs::create_directory_symlink(Root / "Elsewhere", ProjectDir / "Plugins" / "External");
	fs::create_directory_symlink(ProjectDir / "Plugins", ProjectDir / "Plugins" / "Loop");
	fs::create_directory_symlink(Root, Root / "Elsewhere" / "Up");
	WriteProject(EditorPluginsOff());
	FString Error;
	ASSERT_TRUE(Init(Error)) << ToUtf8Std(Error);
	int32 Found = 0;
	for (const TSharedRef<IPlugin>& Plugin : IPluginManager::Get().GetDiscoveredPlugins())
	{
		Found += Plugin->GetName().Equals(TEXT("PLinked")) ? 1 : 0;
	}
	EXPECT_EQ(Found, 1);
	EXPECT_TRUE(IPluginManager::Get().FindEnabledPlugin(TEXT("PLinked")).IsValid());
}

TEST(ProjectsDescriptors, NamesOfPhasesAndHostTypes)
{
	for (ELoadingPhase::Type Phase : GetHeadlessLoadingPhases())
	{
		EXPECT_EQ(ELoadingPhase::FromString(ELoadingPhase::ToString(Phase)), Phase);
	}
	EXPECT_EQ(GetHeadlessLoadingPhases().Num(), 9);
	EXPECT_EQ(ELoadingPhase::FromString(TEXT("postengineinit")), ELoadingPhase::PostEngineInit);
	EXPECT_EQ(ELoadingPhase::FromString(TEXT("Later")), ELoadingPhase::Max);
	EXPECT_EQ(EHostType::FromString(TEXT("Editor")), EHostType::Editor);
	EXPECT_EQ(EHostType::FromString(TEXT("Nonsense")), EHostType::Max);

	FPluginDescriptor Descriptor;
	FText Reason;
	EXPECT_FALSE(Descriptor.Read(FString(TEXT("{\"Modules\":[{\"Name\":\"M\",\"LoadingPhase\":\"Sometime\"}]}")), Reason));
	EXPECT_FALSE(Reason.IsEmpty());
	EXPECT_TRUE(Descriptor.Read(FString(TEXT("{\"Modules\":[{\"Name\":\"M\",\"Type\":\"Program\"}]}")), Reason));
	ASSERT_EQ(Descriptor.Modules.Num(), 1);
	EXPECT_FALSE(Descriptor.Modules[0].IsLoadedInCurrentConfiguration());
}

// The repository's demo project: its plug-in is found through the Plugins/ symbolic link and is
// enabled, with its module in the phase its descriptor names.
TEST(ProjectsDemo, DemoProjectResolves)
{
	FString Error;
	ASSERT_TRUE(InitHeadlessPlugins(TEXT(HE_SOURCE_DIR "/Projects/Demo/Demo.uproject"), TEXT(HE_TEST_ENGINE_BUILD_DIR), Error))
		<< ToUtf8Std(Error);
	const TSharedPtr<IPlugin> Connector = IPluginManager::Get().FindEnabledPlugin(TEXT("TrelvikConnector"));
	ASSERT_TRUE(Connector.IsValid());
	EXPECT_EQ(Connector->GetType(), EPluginType::Project);
	EXPECT_TRUE(fs::equivalent(ToUtf8Std(Connector->GetBaseDir()), fs::path(HE_SOURCE_DIR) / "Plugins" / "TrelvikConnector"));
	ASSERT_GE(Connector->GetDescriptor().Modules.Num(), 1);
	EXPECT_EQ(ToUtf8Std(Connector->GetDescriptor().Modules[0].Name.ToString()), "TrelvikConnector");
	EXPECT_TRUE(IPluginManager::Get().FindEnabledPlugin(TEXT("PythonScriptPlugin")).IsValid());
	EXPECT_TRUE(IPluginManager::Get().FindEnabledPlugin(TEXT("RemoteControl")).IsValid());
	EXPECT_FALSE(IPluginManager::Get().FindEnabledPlugin(TEXT("ModelContextProtocol")).IsValid());
}

// Plug-ins installed into the build's plug-in folder are found as the editor finds its engine and
// marketplace plug-ins: enabled only when a project (or a plug-in) enables them, their modules
// loaded from there; a project plug-in of the same name wins.
TEST_F(ProjectsTest, InstalledPluginsInTheEngineBuildFolder)
{
	const fs::path EngineBuild = Root / "EngineBuild";
	const fs::path Installed = EngineBuild / "Plugins" / "Marketplace" / "HeTestPlugin";
	fs::create_directories(Installed / "Binaries" / "Linux");
	fs::copy_file(fs::path(HE_TEST_PLUGIN_DIR) / "HeTestPlugin.uplugin", Installed / "HeTestPlugin.uplugin");
	const fs::path Library = Installed / "Binaries" / "Linux" / fs::path(HE_TEST_PLUGIN_LIBRARY).filename();
	fs::copy_file(HE_TEST_PLUGIN_LIBRARY, Library);

	struct FCase
	{
		const char* Name;
		std::string Entries;
		bool bProjectCopy;
		bool bEnabled;
		EPluginType Type;
	};
	const FCase Cases[] = {
		{"not enabled by the project", "", false, false, EPluginType::Engine},
		{"enabled by the project", ",{\"Name\":\"HeTestPlugin\",\"Enabled\":true}", false, true, EPluginType::Engine},
		{"the project's own copy wins", ",{\"Name\":\"HeTestPlugin\",\"Enabled\":true}", true, true, EPluginType::Project},
	};
	for (const FCase& Case : Cases)
	{
		fs::remove_all(ProjectDir / "Plugins");
		if (Case.bProjectCopy)
		{
			AddTestPlugin("HeTestPlugin", false);
		}
		WriteProject(EditorPluginsOff() + Case.Entries);
		FString Error;
		ASSERT_TRUE(Init(Error, EngineBuild.string())) << Case.Name << ": " << ToUtf8Std(Error);
		const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("HeTestPlugin"));
		ASSERT_TRUE(Plugin.IsValid()) << Case.Name;
		EXPECT_EQ(Plugin->IsEnabled(), Case.bEnabled) << Case.Name;
		EXPECT_EQ(Plugin->GetType(), Case.Type) << Case.Name;
		const fs::path Expected = Case.bProjectCopy ? ProjectDir / "Plugins" / "HeTestPlugin" : Installed;
		EXPECT_TRUE(fs::equivalent(ToUtf8Std(Plugin->GetBaseDir()), Expected)) << Case.Name << ": " << ToUtf8Std(Plugin->GetBaseDir());
	}

	// The installed plug-in's module comes from its own Binaries folder.
	WriteProject(EditorPluginsOff() + ",{\"Name\":\"HeTestPlugin\",\"Enabled\":true}");
	fs::remove_all(ProjectDir / "Plugins");
	FString Error;
	ASSERT_TRUE(Init(Error, EngineBuild.string())) << ToUtf8Std(Error);
	for (ELoadingPhase::Type Phase : GetHeadlessLoadingPhases())
	{
		ASSERT_TRUE(LoadHeadlessPluginModules(Phase, Error)) << ToUtf8Std(Error);
	}
	ASSERT_TRUE(FModuleManager::Get().IsModuleLoaded(TestModule));
	EXPECT_TRUE(fs::equivalent(HeTestProbeLibraryPath(), Library)) << HeTestProbeLibraryPath();
}
