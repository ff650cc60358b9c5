// The Slate stand-in used directly: style sets and their registry, brush images decoded when a
// style is registered, the application's style, check boxes, and how trees are described and
// clicked headlessly.
#include "CoreMinimal.h"

#include "Brushes/SlateImageBrush.h"
#include "HeTest/LogCapture.h"
#include "Headless/SlateResources.h"
#include "Headless/WidgetInspection.h"
#include "IImageWrapper.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Layout/SBorder.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#define LOCTEXT_NAMESPACE "SlateTests"

using HeTest::FLogCapture;
using HeTest::Utf8;

namespace
{
	size_t CountContaining(const FLogCapture& Log, const std::string& Needle)
	{
		const std::vector<std::string> Lines = Log.Lines();
		return static_cast<size_t>(std::count_if(Lines.begin(), Lines.end(), [&Needle](const std::string& Line) { return Line.find(Needle) != std::string::npos; }));
	}

	/** A scratch folder for image files of one test. */
	std::filesystem::path ScratchDir(const char* Name)
	{
		const std::filesystem::path Dir = std::filesystem::temp_directory_path() / ("slate-tests-" + std::to_string(::getpid())) / Name;
		std::filesystem::create_directories(Dir);
		return Dir;
	}

	FString ToEngine(const std::filesystem::path& Path)
	{
		return FString(UTF8_TO_TCHAR(Path.string().c_str()));
	}

	/** A PNG (or JPEG) file of a plain colour, written through the ImageWrapper module. */
	TArray64<uint8> EncodeImage(EImageFormat Format, int32 Width, int32 Height)
	{
		IImageWrapperModule& Wrappers = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		TSharedPtr<IImageWrapper> Wrapper = Wrappers.CreateImageWrapper(Format);
		TArray<uint8> Pixels;
		Pixels.Init(200, Width * Height * 4);
		Wrapper->SetRaw(Pixels.GetData(), Pixels.Num(), Width, Height, ERGBFormat::BGRA, 8);
		return Wrapper->GetCompressed();
	}

	void WriteBytes(const std::filesystem::path& Path, const uint8* Data, int64 Size)
	{
		std::ofstream(Path, std::ios::binary).write(reinterpret_cast<const char*>(Data), Size);
	}
}

TEST(SlateStyleSet, LooksUpWhatItHoldsAndReportsEachMissingNameOnce)
{
	FLogCapture Log(TEXT("LogSlate"));
	FSlateStyleSet Style(FName(TEXT("TestStyle")));
	Style.SetContentRoot(TEXT("/styles/test"));
	EXPECT_EQ(Utf8(Style.RootToContentDir(TEXT("Icons/Star"), TEXT(".png"))), "/styles/test/Icons/Star.png");

	Style.Set(FName(TEXT("Icon")), new FSlateImageBrush(Style.RootToContentDir(TEXT("Icon"), TEXT(".png")), FVector2D(16.0, 16.0)));
	Style.Set(FName(TEXT("Icon.Small")), new FSlateImageBrush(Style.RootToContentDir(TEXT("IconSmall"), TEXT(".png")), FVector2D(8.0, 8.0)));
	// Setting a name again replaces (and frees) the brush it held; the order stays the first one.
	Style.Set(FName(TEXT("Icon")), new FSlateImageBrush(Style.RootToContentDir(TEXT("Icon2"), TEXT(".png")), FVector2D(20.0, 20.0)));
	Style.Set(FName(TEXT("Accent")), FLinearColor(0.1f, 0.2f, 0.3f, 1.0f));
	Style.Set(FName(TEXT("Gap")), 4.0f);
	Style.Set(FName(TEXT("Pad")), FMargin(1, 2, 3, 4));

	TArray<const FSlateBrush*> Resources;
	Style.GetResources(Resources);
	ASSERT_EQ(Resources.Num(), 2);
	EXPECT_EQ(Utf8(Resources[0]->GetResourceName().ToString()), "/styles/test/Icon2.png");
	EXPECT_EQ(Resources[1], Style.GetBrush(FName(TEXT("Icon")), "Small")) << "a specifier is joined with a dot";

	EXPECT_EQ(Style.GetColor(FName(TEXT("Accent"))), FLinearColor(0.1f, 0.2f, 0.3f, 1.0f));
	EXPECT_EQ(Style.GetSlateColor(FName(TEXT("Accent"))), FSlateColor(FLinearColor(0.1f, 0.2f, 0.3f, 1.0f)));
	EXPECT_EQ(Style.GetFloat(FName(TEXT("Gap"))), 4.0f);
	EXPECT_EQ(Style.GetMargin(FName(TEXT("Pad"))), FMargin(1, 2, 3, 4));
	EXPECT_TRUE(Log.Lines().empty());

	// Missing: the default brush (or the caller's default), one warning per name.
	EXPECT_EQ(Style.GetBrush(FName(TEXT("Nope"))), Style.GetDefaultBrush());
	EXPECT_EQ(Style.GetBrush(FName(TEXT("Nope"))), Style.GetDefaultBrush());
	EXPECT_EQ(Style.GetOptionalBrush(FName(TEXT("Optional")), nullptr, nullptr), nullptr);
	EXPECT_EQ(Style.GetFloat(FName(TEXT("NoFloat")), nullptr, 7.0f), 7.0f);
	EXPECT_EQ(CountContaining(Log, "'Nope'"), 1u);
	EXPECT_EQ(CountContaining(Log, "'Optional'"), 0u) << "an optional lookup reports nothing";
	EXPECT_EQ(Style.GetMissingResources(), (TArray<FName>{FName(TEXT("Nope")), FName(TEXT("NoFloat"))}));
}

TEST(SlateStyleRegistry, FindsRegisteredStylesByNameUntilUnregistered)
{
	FSlateStyleSet First(FName(TEXT("RegistryFirst")));
	FSlateStyleSet Second(FName(TEXT("RegistrySecond")));
	FSlateStyleRegistry::RegisterSlateStyle(First);
	FSlateStyleRegistry::RegisterSlateStyle(Second);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("RegistryFirst"))), &First);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("RegistrySecond"))), &Second);

	int32 Seen = 0;
	EXPECT_FALSE(FSlateStyleRegistry::IterateAllStyles([&Seen](const ISlateStyle& Style)
	{
		++Seen;
		return Style.GetStyleSetName() != FName(TEXT("RegistryFirst"));
	})) << "stopped at the first style";

	FSlateStyleRegistry::UnRegisterSlateStyle(FName(TEXT("RegistryFirst")));
	FSlateStyleRegistry::UnRegisterSlateStyle(Second);
	FSlateStyleRegistry::UnRegisterSlateStyle(Second);  // not registered: nothing happens
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("RegistryFirst"))), nullptr);
	EXPECT_EQ(FSlateStyleRegistry::FindSlateStyle(FName(TEXT("RegistrySecond"))), nullptr);
}

TEST(SlateStyleRegistryDeathTest, RegisteringANameTwiceIsAProgrammingError)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_DEATH(
		{
			FSlateStyleSet Style(FName(TEXT("Twice")));
			FSlateStyleRegistry::RegisterSlateStyle(Style);
			FSlateStyleRegistry::RegisterSlateStyle(Style);
		},
		"registered already");
}

TEST(SlateBrushImages, RegistrationDecodesEachPngOnceAndReportsFilesThatDoNot)
{
	const std::filesystem::path Dir = ScratchDir("images");
	const TArray64<uint8> Png = EncodeImage(EImageFormat::PNG, 24, 12);
	const TArray64<uint8> Jpeg = EncodeImage(EImageFormat::JPEG, 8, 8);
	ASSERT_GT(Png.Num(), 16);
	WriteBytes(Dir / "good.png", Png.GetData(), Png.Num());
	WriteBytes(Dir / "truncated.png", Png.GetData(), Png.Num() / 2);
	WriteBytes(Dir / "jpeg.png", Jpeg.GetData(), Jpeg.Num());

	struct FCase
	{
		const char* File;
		bool bLoaded;
		int32 Width;
		int32 Height;
		const char* Error;
	};
	const FCase Cases[] = {
		{"good.png", true, 24, 12, ""},
		{"missing.png", false, 0, 0, "file not found"},
		{"truncated.png", false, 0, 0, "the PNG image does not decode"},
		{"jpeg.png", false, 0, 0, "not a PNG image"},
	};

	HeadlessSlate::ResetLoadedResources();
	FLogCapture Log(TEXT("LogSlate"));
	FSlateStyleSet Style(FName(TEXT("ImageStyle")));
	for (const FCase& Case : Cases)
	{
		// Two brushes on one file: the renderer reads it once.
		const FString Path = ToEngine(Dir / Case.File);
		Style.Set(FName(*(FString(Case.File) + TEXT(".A"))), new FSlateImageBrush(Path, FVector2D(20.0, 20.0)));
		Style.Set(FName(*(FString(Case.File) + TEXT(".B"))), new FSlateImageBrush(Path, FVector2D(40.0, 40.0)));
	}
	// Brushes without pixels to load.
	Style.Set(FName(TEXT("Vector")), new FSlateVectorImageBrush(ToEngine(Dir / "missing.svg"), FVector2D(16.0, 16.0)));
	Style.Set(FName(TEXT("None")), new FSlateNoResource());
	FSlateStyleRegistry::RegisterSlateStyle(Style);

	for (const FCase& Case : Cases)
	{
		const FHeadlessSlateResource* Loaded = HeadlessSlate::FindLoadedResource(ToEngine(Dir / Case.File));
		ASSERT_NE(Loaded, nullptr) << Case.File;
		EXPECT_EQ(Loaded->bLoaded, Case.bLoaded) << Case.File;
		EXPECT_EQ(Loaded->Width, Case.Width) << Case.File;
		EXPECT_EQ(Loaded->Height, Case.Height) << Case.File;
		EXPECT_EQ(Utf8(Loaded->Error), Case.Error) << Case.File;
		EXPECT_EQ(CountContaining(Log, Utf8(ToEngine(Dir / Case.File)) + ":"), Case.bLoaded ? 0u : 1u) << Case.File;
	}
	EXPECT_EQ(HeadlessSlate::FindLoadedResource(ToEngine(Dir / "missing.svg")), nullptr) << "vector images are not rasterised";
	EXPECT_EQ(Log.Lines().size(), 3u);
	FSlateStyleRegistry::UnRegisterSlateStyle(Style);
	std::filesystem::remove_all(Dir.parent_path());
}

TEST(AppStyle, IsTheCoreStyleUntilTheApplicationNamesAnother)
{
	EXPECT_EQ(FAppStyle::GetAppStyleSetName(), FName(TEXT("CoreStyle")));
	const FSlateBrush* Circle = FAppStyle::GetBrush("Icons.FilledCircle");
	ASSERT_NE(Circle, nullptr);
	EXPECT_NE(Circle, FAppStyle::Get().GetDefaultBrush()) << "the brush the status panel names exists";
	EXPECT_EQ(Circle->ImageType, ESlateBrushImageType::Vector);

	FSlateStyleSet Editor(FName(TEXT("TestEditorStyle")));
	FSlateStyleRegistry::RegisterSlateStyle(Editor);
	FAppStyle::SetAppStyleSet(Editor);
	EXPECT_EQ(&FAppStyle::Get(), &Editor);
	FAppStyle::SetAppStyleSetName(FName(TEXT("CoreStyle")));
	FSlateStyleRegistry::UnRegisterSlateStyle(Editor);
	EXPECT_EQ(FAppStyle::GetBrush("Icons.FilledCircle"), Circle);
}

TEST(CheckBox, AClickChangesAnUnboundStateAndAsksABoundOneToChange)
{
	struct FCase
	{
		const char* Name;
		ECheckBoxState Start;
		bool bBound;
		ECheckBoxState Asked;
		ECheckBoxState After;
	};
	const FCase Cases[] = {
		{"unbound unchecked", ECheckBoxState::Unchecked, false, ECheckBoxState::Checked, ECheckBoxState::Checked},
		{"unbound checked", ECheckBoxState::Checked, false, ECheckBoxState::Unchecked, ECheckBoxState::Unchecked},
		{"unbound undetermined", ECheckBoxState::Undetermined, false, ECheckBoxState::Unchecked, ECheckBoxState::Unchecked},
		{"bound checked", ECheckBoxState::Checked, true, ECheckBoxState::Unchecked, ECheckBoxState::Checked},
		{"bound unchecked", ECheckBoxState::Unchecked, true, ECheckBoxState::Checked, ECheckBoxState::Unchecked},
	};
	for (const FCase& Case : Cases)
	{
		TArray<ECheckBoxState> Asked;
		const ECheckBoxState Start = Case.Start;
		TSharedRef<SCheckBox> Box = Case.bBound
			? SNew(SCheckBox).IsChecked_Lambda([Start]() { return Start; }).OnCheckStateChanged_Lambda([&Asked](ECheckBoxState State) { Asked.Add(State); })
			: SNew(SCheckBox).IsChecked(Case.Start).OnCheckStateChanged_Lambda([&Asked](ECheckBoxState State) { Asked.Add(State); });
		Box->ToggleCheckedState();
		EXPECT_EQ(Asked, (TArray<ECheckBoxState>{Case.Asked})) << Case.Name;
		EXPECT_EQ(Box->GetCheckedState(), Case.After) << Case.Name;
	}
}

TEST(WidgetInspection, DescribesTheTreeWithStatesAndFindsWhatATextNames)
{
	bool bAdvanced = false;
	int32 Navigated = 0;
	TSharedRef<SWidget> Root =
		SNew(SVerticalBox)
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(STextBlock).Text(LOCTEXT("Title", "Two\nlines")).ColorAndOpacity(FSlateColor(FLinearColor(0.25f, 0.5f, 0.75f, 1.0f)))
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SCheckBox)
			.IsChecked_Lambda([&bAdvanced]() { return bAdvanced ? ECheckBoxState::Checked : ECheckBoxState::Unchecked; })
			.OnCheckStateChanged_Lambda([&bAdvanced](ECheckBoxState State) { bAdvanced = State == ECheckBoxState::Checked; })
			.ToolTipText(LOCTEXT("AdvancedTip", "Show more\noptions"))
			[
				SNew(STextBlock).Text(LOCTEXT("Advanced", "Advanced"))
			]
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SHyperlink).Text(LOCTEXT("Help", "Help")).OnNavigate_Lambda([&Navigated]() { ++Navigated; })
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SBorder).Visibility(EVisibility::Collapsed)
			[
				SNew(SHyperlink).Text(LOCTEXT("HiddenHelp", "Help"))
			]
		]
		+ SVerticalBox::Slot().AutoHeight()
		[
			SNew(SHyperlink).Text(LOCTEXT("Off", "Disabled link")).IsEnabled(false)
		];

	const FString Expected =
		TEXT("SVerticalBox\n")
		TEXT("  STextBlock \"Two\\nlines\" color=(R=0.25,G=0.50,B=0.75,A=1.00)\n")
		TEXT("  SCheckBox checked=Unchecked tooltip=\"Show more\\noptions\"\n")
		TEXT("    STextBlock \"Advanced\"\n")
		TEXT("  SHyperlink \"Help\"\n")
		TEXT("  SBorder visibility=Collapsed\n")
		TEXT("  SHyperlink \"Disabled link\" enabled=false\n");
	EXPECT_EQ(Utf8(HeadlessSlate::DescribeWidgetTree(Root)), Utf8(Expected));

	// By the label of its content, then by its tool tip (whole or in its one-line form).
	for (const TCHAR* Name : {TEXT("advanced"), TEXT("Show more\noptions"), TEXT("Show more\\noptions")})
	{
		const TArray<FHeadlessClickTarget> Targets = HeadlessSlate::FindClickTargets(Root, Name);
		ASSERT_EQ(Targets.Num(), 1) << Utf8(Name);
		Targets[0].Widget->HeadlessClick();
	}
	EXPECT_TRUE(bAdvanced) << "three clicks on a bound check box: on, off, on";
	EXPECT_NE(Utf8(HeadlessSlate::DescribeWidgetTree(Root)).find("checked=Checked"), std::string::npos) << "bound state read when described";

	// Two links say "Help": the visible one and one in a collapsed border.
	const TArray<FHeadlessClickTarget> Help = HeadlessSlate::FindClickTargets(Root, TEXT("Help"));
	ASSERT_EQ(Help.Num(), 2);
	EXPECT_TRUE(Help[0].bShown);
	EXPECT_FALSE(Help[1].bShown);
	Help[0].Widget->HeadlessClick();
	EXPECT_EQ(Navigated, 1);

	const TArray<FHeadlessClickTarget> Disabled = HeadlessSlate::FindClickTargets(Root, TEXT("Disabled link"));
	ASSERT_EQ(Disabled.Num(), 1);
	EXPECT_FALSE(Disabled[0].bEnabled);
	EXPECT_TRUE(HeadlessSlate::FindClickTargets(Root, TEXT("Two\nlines")).IsEmpty()) << "a plain text is not clickable";
}
