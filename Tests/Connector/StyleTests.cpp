// The icon style set: built once from the installed plug-in's Resources/Icons, registered under
// "TrelvikStyle", its PNG files decoded by the renderer at registration; released by Shutdown.
#include "ConnectorTestSupport.h"
#include "TrelvikStyle.h"

#include "Headless/HeadlessPlugins.h"
#include "Headless/SlateResources.h"
#include "Misc/Paths.h"
#include "Styling/ISlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Textures/SlateIcon.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using ConnectorTest::FLogCapture;
using ConnectorTest::Utf8;

namespace
{
	const std::string Registered = "Custom icon style registered.";
	const std::string NotFound = "Warning: Could not find plugin for icon registration.";

	size_t Count(const FLogCapture& Log, const std::string& Line)
	{
		const std::vector<std::string> Lines = Log.Lines();
		return static_cast<size_t>(std::count(Lines.begin(), Lines.end(), Line));
	}

	std::string Text(const FLogCapture& Log)
	{
		std::string Joined;
		for (const std::string& Line : Log.Lines())
		{
			Joined += Line + "\n";
		}
		return Joined;
	}

	/** Discovers plug-ins as the editor does; with the build folder, the installed connector is found. */
	void DiscoverPlugins(const FString& EngineDir)
	{
		FString Error;
		ASSERT_TRUE(InitHeadlessPlugins(FPaths::GetProjectFilePath(), EngineDir, Error)) << Utf8(Error);
	}

	class TrelvikStyleTest : public testing::Test
	{
	protected:
		void TearDown() override
		{
			FTrelvikStyle::Shutdown();
		}
	};
}

TEST_F(TrelvikStyleTest, NameIsKnownBeforeAnyInitialisation)
{
	EXPECT_EQ(FTrelvikStyle::GetStyleSetName(), FName(TEXT("TrelvikStyle")));
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FTrelvikStyle::GetStyleSetName()), nullptr);
	FTrelvikStyle::Shutdown();  // nothing to release: nothing happens
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FTrelvikStyle::GetStyleSetName()), nullptr);
}

TEST_F(TrelvikStyleTest, RegistersThreeIconBrushesFromTheInstalledPluginOnce)
{
	DiscoverPlugins(TEXT(HE_BINARY_DIR));
	FLogCapture Log;
	FTrelvikStyle::Initialize();
	FTrelvikStyle::Initialize();
	EXPECT_EQ(Count(Log, Registered), 1u) << Text(Log);

	const ISlateStyle* Style = FSlateStyleRegistry::FindSlateStyle(FName(TEXT("TrelvikStyle")));
	ASSERT_NE(Style, nullptr);
	EXPECT_EQ(Style, &FTrelvikStyle::Get());

	const std::string IconsDir = Utf8(FPaths::Combine(TEXT(HE_BINARY_DIR), TEXT("Plugins"), TEXT("TrelvikConnector"), TEXT("Resources"), TEXT("Icons")));
	struct FCase
	{
		const TCHAR* Brush;
		const char* File;
		int32 Size;
	};
	const FCase Cases[] = {
		{TEXT("Trelvik.Icon.Default"), "Trelvik_Default_20x.png", 20},
		{TEXT("Trelvik.Icon.Default.Small"), "Trelvik_Default_20x.png", 20},
		{TEXT("Trelvik.Icon.Default.Large"), "Trelvik_Default_40x.png", 40},
	};
	TArray<const FSlateBrush*> Resources;
	Style->GetResources(Resources);
	ASSERT_EQ(Resources.Num(), 3);
	for (int32 Index = 0; Index < 3; ++Index)
	{
		const FCase& Case = Cases[Index];
		const FSlateBrush* Brush = Style->GetOptionalBrush(FName(Case.Brush), nullptr, nullptr);
		ASSERT_NE(Brush, nullptr) << Utf8(Case.Brush);
		EXPECT_EQ(Brush, Resources[Index]) << "brushes are held in the table's order";
		const std::string Path = Utf8(Brush->GetResourceName().ToString());
		EXPECT_EQ(std::filesystem::weakly_canonical(Path), std::filesystem::weakly_canonical(IconsDir + "/" + Case.File)) << Path;
		EXPECT_EQ(Brush->GetImageSize(), FVector2D(Case.Size, Case.Size));
		EXPECT_EQ(Brush->TintColor, FSlateColor(FLinearColor(1.0f, 1.0f, 1.0f, 1.0f)));
		EXPECT_EQ(Brush->Tiling, ESlateBrushTileType::NoTile);
		EXPECT_EQ(Brush->ImageType, ESlateBrushImageType::FullColor);
		EXPECT_EQ(Brush->DrawAs, ESlateBrushDrawType::Image);

		// The shipped PNG decodes, at the brush's size in pixels.
		const FHeadlessSlateResource* Loaded = HeadlessSlate::FindLoadedResource(Brush->GetResourceName().ToString());
		ASSERT_NE(Loaded, nullptr) << Path;
		EXPECT_TRUE(Loaded->bLoaded) << Utf8(Loaded->Error);
		EXPECT_EQ(Loaded->Width, Case.Size);
		EXPECT_EQ(Loaded->Height, Case.Size);
	}
	EXPECT_TRUE(Style->GetMissingResources().IsEmpty());

	// A toolbar icon names the set and two of its brushes.
	const FSlateIcon Icon(FTrelvikStyle::GetStyleSetName(), FName(TEXT("Trelvik.Icon.Default")), FName(TEXT("Trelvik.Icon.Default.Small")));
	EXPECT_EQ(Icon.GetIcon(), Resources[0]);
	EXPECT_EQ(Icon.GetSmallIcon(), Resources[1]);

	// Shut down, then built again.
	FTrelvikStyle::Shutdown();
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("TrelvikStyle"))), nullptr);
	FTrelvikStyle::Initialize();
	EXPECT_NE(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("TrelvikStyle"))), nullptr);
	EXPECT_EQ(Count(Log, Registered), 2u) << Text(Log);
}

TEST_F(TrelvikStyleTest, WithoutThePluginTheSetExistsEmptyAndUnregistered)
{
	namespace fs = std::filesystem;
	const fs::path EmptyEngine = fs::path(Utf8(ConnectorTest::ProjectDir())) / "EngineWithoutStyle";
	fs::create_directories(EmptyEngine / "Plugins");
	DiscoverPlugins(FString(UTF8_TO_TCHAR(EmptyEngine.string().c_str())));

	FLogCapture Log;
	FTrelvikStyle::Initialize();
	EXPECT_EQ(Count(Log, NotFound), 1u) << Text(Log);
	EXPECT_EQ(Count(Log, Registered), 0u) << Text(Log);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("TrelvikStyle"))), nullptr);

	// The set exists (Get answers) but holds no brush: a toolbar icon naming it finds nothing.
	TArray<const FSlateBrush*> Resources;
	FTrelvikStyle::Get().GetResources(Resources);
	EXPECT_TRUE(Resources.IsEmpty());
	EXPECT_EQ(FTrelvikStyle::Get().GetOptionalBrush(FName(TEXT("Trelvik.Icon.Default")), nullptr, nullptr), nullptr);
	const FSlateIcon Icon(FTrelvikStyle::GetStyleSetName(), FName(TEXT("Trelvik.Icon.Default")));
	EXPECT_EQ(Icon.GetStyleSet(), nullptr);
	EXPECT_EQ(Icon.GetOptionalIcon(), nullptr);

	// Shut-down after the failed lookup releases it; a later start with the plug-in registers it.
	FTrelvikStyle::Shutdown();
	DiscoverPlugins(TEXT(HE_BINARY_DIR));
	FTrelvikStyle::Initialize();
	EXPECT_NE(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("TrelvikStyle"))), nullptr);
}
