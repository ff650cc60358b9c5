// Widget Blueprints in process, on a copy of the demo project's content: the widget document of
// each demo widget, the type words both ways, widget clipboard text of both engine generations,
// every deploy step and failure, bad hierarchy texts, and read -> export -> deploy -> read.
#include "Endpoints/TrelvikEndpoints.h"
#include "Endpoints/WidgetEndpoints.h"
#include "TrelvikHelpers.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/Button.h"
#include "Components/CheckBox.h"
#include "Components/EditableTextBox.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/Slider.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/PanelWidget.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBoxSlot.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphSchema_K2.h"
#include "Engine/Blueprint.h"
#include "HeTest/LogCapture.h"
#include "Headless/AssetRegistryStartup.h"
#include "Headless/HeadlessConfig.h"
#include "Headless/NodeTextImportReport.h"
#include "Headless/WidgetPaste.h"
#include "K2Node_CallFunction.h"
#include "K2Node_Event.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/CompilerResultsLog.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "Misc/PackageName.h"
#include "MovieScene.h"
#include "Sections/MovieSceneColorSection.h"
#include "Sections/MovieSceneFloatSection.h"
#include "Tracks/MovieSceneColorTrack.h"
#include "Tracks/MovieSceneFloatTrack.h"
#include "Misc/Paths.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"
#include "WidgetBlueprint.h"
#include "WidgetBlueprintEditorUtils.h"
#include "WidgetBlueprintFactory.h"
#include "WidgetSlotPair.h"
#include "UObject/UObjectHash.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using HeTest::Utf8;
using K2 = UEdGraphSchema_K2;

namespace
{
	FString FromUtf8(const std::string& Text)
	{
		return FString(UTF8_TO_TCHAR(Text.c_str()));
	}

	std::string ReadFile(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Content;
		Content << Stream.rdbuf();
		return Content.str();
	}

	std::string Fixture(const char* Name)
	{
		return ReadFile(fs::path(HE_SOURCE_DIR) / "Tests/Widgets/Fixtures" / Name);
	}

	std::string Text(const TSharedPtr<FJsonObject>& Object)
	{
		return Utf8(JsonObjectToString(Object));
	}

	/** A JSON string literal of a text (for building request bodies). */
	std::string Quote(const std::string& Value)
	{
		const TSharedPtr<FJsonObject> Holder = MakeShared<FJsonObject>();
		Holder->SetStringField(TEXT("v"), FromUtf8(Value));
		const std::string Json = Text(Holder);
		return Json.substr(5, Json.size() - 6);
	}

	/** The reply of an endpoint to a body given as UTF-8 text. */
	TSharedPtr<FJsonObject> Call(TSharedPtr<FJsonObject> (*Endpoint)(const FString&), const std::string& Body)
	{
		return Endpoint(FromUtf8(Body));
	}

	/** The project copy: demo content mounted as /Game, the project file set (Content/Python lives there). */
	class WidgetTest : public testing::Test
	{
	protected:
		static inline fs::path Root;
		static inline fs::path ContentDir;

		static void SetUpTestSuite()
		{
			Root = fs::temp_directory_path() / ("WidgetTests_" + std::to_string(::getpid()));
			fs::remove_all(Root);
			fs::create_directories(Root / "Project");
			ContentDir = Root / "Project" / "Content";
			fs::copy(fs::path(HE_SOURCE_DIR) / "Projects/Demo/Content", ContentDir, fs::copy_options::recursive);
			std::ofstream(Root / "Project" / "Project.uproject") << "{\"FileVersion\": 3, \"Plugins\": []}\n";
			FPaths::SetProjectFilePath(FromUtf8((Root / "Project" / "Project.uproject").string()));
			InitHeadlessConfig(FPaths::ProjectDir());
			FPackageName::RegisterMountPoint(TEXT("/Game/"), FromUtf8(ContentDir.string()) + TEXT("/"));
			UE::AssetRegistry::Headless::ResetRegistry();
			UE::AssetRegistry::Headless::ScanProjectContent(FromUtf8(ContentDir.string()));
		}

		static void TearDownTestSuite()
		{
			FPackageName::UnRegisterMountPoint(TEXT("/Game/"), FromUtf8(ContentDir.string()) + TEXT("/"));
			fs::remove_all(Root);
		}

		static UWidgetBlueprint* Load(const TCHAR* ObjectPath)
		{
			return LoadObject<UWidgetBlueprint>(nullptr, ObjectPath);
		}

		/** A deploy body with the given hierarchy text and extra fields (JSON text after a comma). */
		static std::string DeployBody(const std::string& Name, const std::string& Hierarchy, const std::string& Extra = "")
		{
			std::string Body = "{\"name\":\"" + Name + "\",\"path\":\"/Game/Deployed\",\"widgetType\":\"UserWidget\",\"hierarchy\":" + Quote(Hierarchy);
			if (!Extra.empty())
			{
				Body += "," + Extra;
			}
			return Body + "}";
		}

		static std::string Steps(const TSharedPtr<FJsonObject>& Reply, const TCHAR* Step)
		{
			const TSharedPtr<FJsonObject>* Steps = nullptr;
			const TSharedPtr<FJsonObject>* Found = nullptr;
			if (!Reply->TryGetObjectField(TEXT("steps"), Steps) || !(*Steps)->TryGetObjectField(Step, Found))
			{
				return "(no step)";
			}
			return Text(*Found);
		}
	};

	/** Names of a panel's children in order. */
	std::vector<std::string> ChildNames(const UWidget* Widget)
	{
		std::vector<std::string> Names;
		if (const UPanelWidget* Panel = Cast<UPanelWidget>(Widget))
		{
			for (int32 Index = 0; Index < Panel->GetChildrenCount(); ++Index)
			{
				const UWidget* Child = Panel->GetChildAt(Index);
				Names.push_back(Child ? Utf8(Child->GetName()) : "(null)");
			}
		}
		return Names;
	}
}

// ---------------------------------------------------------------------------------------------
// The widget document of the demo widgets

TEST_F(WidgetTest, EachDemoWidgetReadsWithItsKindDesignSizeRootAndGraphs)
{
	struct FCase
	{
		const char* Path;
		const char* Head;
		const char* DesignSize;
		const char* Root;
		const char* GraphsAndFunctions;
	};
	const FCase Cases[] = {
		{"/Game/UI/WBP_HUD.WBP_HUD", R"J({"success":true,"name":"WBP_HUD","blueprintPath":"/Game/UI/WBP_HUD.WBP_HUD","widgetType":"UserWidget")J",
			R"J({"x":1920,"y":1080,"mode":"Custom"})J", "RootCanvas", R"J({"graphs":{},"functionGraphs":[]})J"},
		{"/Game/UI/WBP_MainMenu.WBP_MainMenu", R"J({"success":true,"name":"WBP_MainMenu","blueprintPath":"/Game/UI/WBP_MainMenu.WBP_MainMenu","widgetType":"UserWidget")J",
			R"J({"x":1280,"y":720,"mode":"Custom"})J", "MenuBox", nullptr},
		{"/Game/UI/Tools/EUW_AssetTool.EUW_AssetTool", R"J({"success":true,"name":"EUW_AssetTool","blueprintPath":"/Game/UI/Tools/EUW_AssetTool.EUW_AssetTool","widgetType":"EditorUtilityWidget")J",
			R"J({"x":600,"y":400,"mode":"Custom"})J", "Frame", R"J({"graphs":{},"functionGraphs":[]})J"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetRead, std::string("{\"blueprintPath\":\"") + Case.Path + "\"}");
		const std::string Json = Text(Reply);
		EXPECT_EQ(Json.rfind(Case.Head, 0), 0u) << Json;
		EXPECT_EQ(Text(Reply->GetObjectField(TEXT("designSize"))), Case.DesignSize);
		EXPECT_EQ(Utf8(Reply->GetObjectField(TEXT("hierarchy"))->GetStringField(TEXT("name"))), Case.Root);
		if (Case.GraphsAndFunctions)
		{
			const std::string Tail = Case.GraphsAndFunctions;
			EXPECT_EQ(Json.substr(Json.size() - Tail.size() + 1), Tail.substr(1)) << Json;
		}
	}
}

TEST_F(WidgetTest, MenuTreeHasItsSlotsSizeRulesAndOnlyChangedProperties)
{
	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/UI/WBP_MainMenu.WBP_MainMenu"})J");
	const TArray<TSharedPtr<FJsonValue>>& Children = Reply->GetObjectField(TEXT("hierarchy"))->GetArrayField(TEXT("children"));
	ASSERT_EQ(Children.Num(), 5);
	EXPECT_EQ(Text(Children[0]->AsObject()),
		R"J({"widgetClass":"TextBlock","name":"TitleText","isVariable":false,"properties":{"Text":"Main Menu","Justification":"Center"},"slotProperties":{"Padding":"(Bottom=24.000000)"}})J");
	EXPECT_EQ(Text(Children[1]->AsObject()),
		R"J({"widgetClass":"Button","name":"PlayButton","isVariable":true,"slotProperties":{"Padding":"(Top=4.000000,Bottom=4.000000)","Size":"Fill"},)J"
		R"J("children":[{"widgetClass":"TextBlock","name":"PlayLabel","isVariable":false,"properties":{"Text":"Play"}}]})J");
	// A fill weight other than 1 keeps the exported text.
	EXPECT_EQ(Utf8(Children[3]->AsObject()->GetObjectField(TEXT("slotProperties"))->GetStringField(TEXT("Size"))), "(Value=0.500000,SizeRule=Fill)");
	EXPECT_FALSE(Children[4]->AsObject()->HasField(TEXT("slotProperties")));

	// The click handler's graph: a bound event and its call.
	const FString Graph = Reply->GetObjectField(TEXT("graphs"))->GetStringField(TEXT("EventGraph"));
	EXPECT_TRUE(Graph.Contains(TEXT("K2Node_ComponentBoundEvent"))) << Utf8(Graph);
	EXPECT_TRUE(Graph.Contains(TEXT("RemoveFromParent"))) << Utf8(Graph);
}

TEST_F(WidgetTest, HudListsVariablesWithTypeWordsThenAnimations)
{
	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/UI/WBP_HUD.WBP_HUD"})J");
	std::string Variables;
	for (const TSharedPtr<FJsonValue>& Value : Reply->GetArrayField(TEXT("variables")))
	{
		Variables += Text(Value->AsObject()) + "\n";
	}
	EXPECT_EQ(Variables,
		"{\"name\":\"Health\",\"type\":\"float\",\"default\":\"1.0\"}\n"
		"{\"name\":\"Score\",\"type\":\"int\",\"default\":\"0\"}\n"
		"{\"name\":\"PlayerName\",\"type\":\"text\"}\n"
		"{\"name\":\"FadeIn\",\"type\":\"object\",\"subType\":\"WidgetAnimation\",\"subTypePath\":\"/Script/UMG.WidgetAnimation\",\"isAnimation\":true}\n");

	// Canvas slots: anchors, offsets and alignment as changed from the slot defaults.
	const TArray<TSharedPtr<FJsonValue>>& Children = Reply->GetObjectField(TEXT("hierarchy"))->GetArrayField(TEXT("children"));
	ASSERT_EQ(Children.Num(), 4);
	EXPECT_EQ(Text(Children[0]->AsObject()),
		R"J({"widgetClass":"ProgressBar","name":"HealthBar","isVariable":true,"properties":{"Percent":"0.750000","FillColorAndOpacity":"(R=0.800000,G=0.100000,B=0.100000,A=1.000000)"},)J"
		R"J("slotProperties":{"LayoutData":"(Offsets=(Left=40.000000,Top=40.000000,Right=400.000000,Bottom=32.000000))"}})J");
	EXPECT_EQ(Text(Children[3]->AsObject()->GetObjectField(TEXT("slotProperties"))),
		R"J({"LayoutData":"(Offsets=(Right=32.000000,Bottom=32.000000),Anchors=(Minimum=(X=0.500000,Y=0.500000),Maximum=(X=0.500000,Y=0.500000)),Alignment=(X=0.500000,Y=0.500000))","ZOrder":"10"})J");

	// The name text's Text is bound to the PlayerName variable in the designer; the binding is kept
	// with the asset (the widget document does not carry bindings).
	const UWidgetBlueprint* Hud = Load(TEXT("/Game/UI/WBP_HUD.WBP_HUD"));
	ASSERT_EQ(Hud->Bindings.Num(), 1);
	const FDelegateEditorBinding& Binding = Hud->Bindings[0];
	EXPECT_EQ(Utf8(Binding.ObjectName), "PlayerNameText");
	EXPECT_EQ(Binding.PropertyName, FName(TEXT("Text")));
	EXPECT_EQ(Binding.Kind, EBindingKind::Property);
	EXPECT_EQ(Binding.SourceProperty, FName(TEXT("PlayerName")));
	EXPECT_EQ(Binding.MemberGuid, Hud->NewVariables[2].VarGuid);
	ASSERT_EQ(Binding.SourcePath.Segments.Num(), 1);
	EXPECT_EQ(Binding.SourcePath.Segments[0].Struct.Get(), Hud->GeneratedClass.Get());
	EXPECT_NE(Hud->WidgetTree->FindWidget(TEXT("PlayerNameText"))->GetClass()->FindPropertyByName(TEXT("TextDelegate")), nullptr);
}

TEST_F(WidgetTest, ReadFailures)
{
	const std::pair<const char*, const char*> Cases[] = {
		{"not json", R"J({"success":false,"error":"Invalid JSON body"})J"},
		{"{}", R"J({"success":false,"error":"blueprintPath is required"})J"},
		{R"J({"blueprintPath":""})J", R"J({"success":false,"error":"blueprintPath is required"})J"},
		{R"J({"blueprintPath":"/Game/Blueprints/BP_Door.BP_Door"})J", R"J({"success":false,"error":"No Widget Blueprint at /Game/Blueprints/BP_Door.BP_Door"})J"},
		{R"J({"blueprintPath":"/Game/UI/Nothing.Nothing"})J", R"J({"success":false,"error":"No Widget Blueprint at /Game/UI/Nothing.Nothing"})J"},
	};
	for (const auto& [Body, Expected] : Cases)
	{
		EXPECT_EQ(Text(Call(&HandleWidgetRead, Body)), Expected) << Body;
	}
}

TEST_F(WidgetTest, SizeRuleTextsAndLongPropertiesFollowTheDocumentRules)
{
	UWidgetBlueprint* Menu = Load(TEXT("/Game/UI/WBP_MainMenu.WBP_MainMenu"));
	ASSERT_NE(Menu, nullptr);
	UVerticalBoxSlot* PanelSlot = Cast<UVerticalBoxSlot>(Menu->WidgetTree->FindWidget(TEXT("OptionsButton"))->Slot);
	ASSERT_NE(PanelSlot, nullptr);
	const FSlateChildSize Saved = PanelSlot->Size;
	const std::pair<FSlateChildSize, const char*> Cases[] = {
		{FSlateChildSize(ESlateSizeRule::Fill), "Fill"},
		{[] { FSlateChildSize Size(ESlateSizeRule::Fill); Size.Value = 2.0f; return Size; }(), "(Value=2.000000,SizeRule=Fill)"},
		// Automatic is the box slot's default rule, so only the changed weight is exported (and kept).
		{[] { FSlateChildSize Size(ESlateSizeRule::Automatic); Size.Value = 0.25f; return Size; }(), "(Value=0.250000)"},
	};
	for (const auto& [Size, Expected] : Cases)
	{
		PanelSlot->Size = Size;
		const TSharedPtr<FJsonObject> Values = MakeShared<FJsonObject>();
		ExportPropertiesToJson(PanelSlot, Values, /*bIsSlot*/ true);
		EXPECT_EQ(Utf8(Values->GetStringField(TEXT("Size"))), Expected);
	}
	PanelSlot->Size = Saved;

	// A text of 8000 characters goes in, one of 8001 does not.
	UTextBlock* Label = NewObject<UTextBlock>(GetTransientPackage());
	for (const int32 Length : {8000, 8001})
	{
		Label->Text = FText::FromString(FString::ChrN(Length, TEXT('x')));
		const TSharedPtr<FJsonObject> Values = MakeShared<FJsonObject>();
		ExportPropertiesToJson(Label, Values, /*bIsSlot*/ false);
		EXPECT_EQ(Values->HasField(TEXT("Text")), Length == 8000) << Length;
	}
}

// ---------------------------------------------------------------------------------------------
// Type words

TEST(WidgetTypeWords, ReadWordsAndDeployWordsMeetInTheMiddle)
{
	struct FCase
	{
		const char* Word;
		FName Category;
		UObject* SubObject;
		const char* ReadWord;
	};
	const FCase Cases[] = {
		{"bool", K2::PC_Boolean, nullptr, "bool"},
		{"INT", K2::PC_Int, nullptr, "int"},
		{"int64", K2::PC_Int64, nullptr, "int64"},
		{"byte", K2::PC_Byte, nullptr, "byte"},
		{"string", K2::PC_String, nullptr, "string"},
		{"name", K2::PC_Name, nullptr, "name"},
		{"text", K2::PC_Text, nullptr, "text"},
		{"double", K2::PC_Real, nullptr, "float"},
		{"real", K2::PC_Real, nullptr, "float"},
		{"vector", K2::PC_Struct, TBaseStructure<FVector>::Get(), "vector"},
		{"vector2d", K2::PC_Struct, TBaseStructure<FVector2D>::Get(), "vector2d"},
		{"rotator", K2::PC_Struct, TBaseStructure<FRotator>::Get(), "rotator"},
		{"transform", K2::PC_Struct, TBaseStructure<FTransform>::Get(), "transform"},
		{"color", K2::PC_Struct, TBaseStructure<FLinearColor>::Get(), "linearcolor"},
		{"object", K2::PC_Object, UObject::StaticClass(), "object"},
		{"class", K2::PC_Class, UObject::StaticClass(), "class"},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Word);
		FEdGraphPinType PinType;
		ASSERT_TRUE(TypeStringToPinType(FromUtf8(Case.Word), FString(), FString(), PinType));
		EXPECT_EQ(PinType.PinCategory, Case.Category);
		EXPECT_EQ(PinType.PinSubCategoryObject.Get(), Case.SubObject);
		FString SubType;
		EXPECT_EQ(Utf8(PinTypeToTypeString(PinType, SubType)), Case.ReadWord);
	}
	for (const char* Refused : {"struct", "", "map", "softobject"})
	{
		FEdGraphPinType PinType;
		EXPECT_FALSE(TypeStringToPinType(FromUtf8(Refused), FString(), FString(), PinType)) << Refused;
	}

	// Words the read gives for kinds the deploy does not take; sub-types name the struct or class.
	FEdGraphPinType Other;
	Other.PinCategory = K2::PC_Struct;
	Other.PinSubCategoryObject = TBaseStructure<FGuid>::Get();
	FString SubType;
	EXPECT_EQ(Utf8(PinTypeToTypeString(Other, SubType)), "struct");
	EXPECT_EQ(Utf8(SubType), "Guid");
	Other.PinCategory = K2::PC_SoftObject;
	EXPECT_EQ(Utf8(PinTypeToTypeString(Other, SubType)), "string");
	EXPECT_EQ(Utf8(SubType), "");

	// Class lookup: an engine class by name, then a UMG one; an unknown name falls back to UObject.
	FEdGraphPinType Lookup;
	ASSERT_TRUE(TypeStringToPinType(TEXT("object"), TEXT("TextBlock"), FString(), Lookup));
	EXPECT_EQ(Lookup.PinSubCategoryObject.Get(), UTextBlock::StaticClass());
	ASSERT_TRUE(TypeStringToPinType(TEXT("class"), TEXT("Actor"), FString(), Lookup));
	EXPECT_EQ(Utf8(Lookup.PinSubCategoryObject->GetPathName()), "/Script/Engine.Actor");
	ASSERT_TRUE(TypeStringToPinType(TEXT("object"), TEXT("NoSuchClass"), FString(), Lookup));
	EXPECT_EQ(Lookup.PinSubCategoryObject.Get(), UObject::StaticClass());
}

// ---------------------------------------------------------------------------------------------
// Widget clipboard text and the deploy

TEST_F(WidgetTest, DeployFailuresInTheirOrder)
{
	const std::string Hierarchy = Fixture("canvas_ue4.txt");
	const std::pair<std::string, std::string> Cases[] = {
		{"[1,2]", R"J({"success":false,"error":"Invalid JSON body"})J"},
		{R"J({"hierarchy":"x"})J", R"J({"success":false,"error":"Missing 'name' field"})J"},
		{R"J({"name":"W","path":"/Game"})J", R"J({"success":false,"error":"Invalid asset path"})J"},
		{R"J({"name":"W","path":""})J", R"J({"success":false,"error":"Invalid asset path"})J"},
		{R"J({"name":"W","path":"/Game/../x"})J", R"J({"success":false,"error":"Invalid asset path"})J"},
		{R"J({"name":"W"})J", R"J({"success":false,"error":"Missing 'hierarchy' field (widget-tree clipboard text)"})J"},
		{R"J({"name":"WBP_HUD","path":"/Game/UI","hierarchy":"x"})J",
			R"J({"blueprintPath":"/Game/UI/WBP_HUD","success":false,"error":"Asset already exists at /Game/UI/WBP_HUD. Pass \"overwrite\": true to replace it."})J"},
		{R"J({"name":"BP_Door","path":"/Game/Blueprints","hierarchy":"x","overwrite":true})J",
			R"J({"blueprintPath":"/Game/Blueprints/BP_Door","success":false,"error":"Asset at /Game/Blueprints/BP_Door exists but is not a Widget Blueprint"})J"},
		{R"J({"name":"NoWidgets","path":"/Game/Deployed","hierarchy":"Begin Object Class=/Script/Engine.StaticMesh Name=\"M\"\nEnd Object\n"})J",
			"{\"blueprintPath\":\"/Game/Deployed/NoWidgets\",\"success\":false,\"error\":\"Hierarchy import produced no widgets \xE2\x80\x94 is 'hierarchy' the widget-tree clipboard text?\"}"},
	};
	for (const auto& [Body, Expected] : Cases)
	{
		EXPECT_EQ(Text(Call(&HandleWidgetDeploy, Body)), Expected) << Body;
	}
}

TEST_F(WidgetTest, OlderClipboardTextDeploysWithItsSlotsAndReferences)
{
	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, DeployBody("FromUE4", Fixture("canvas_ue4.txt")));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << Text(Reply);
	EXPECT_EQ(Steps(Reply, TEXT("create")), R"J({"status":"ok","action":"created","class":"WidgetBlueprint"})J");
	EXPECT_EQ(Steps(Reply, TEXT("hierarchy")), R"J({"status":"ok","widgetCount":3,"root":"CanvasPanel_0"})J");
	EXPECT_EQ(Steps(Reply, TEXT("compile")), R"J({"status":"ok","blueprintStatus":"UpToDate"})J");

	UWidgetBlueprint* Deployed = Load(TEXT("/Game/Deployed/FromUE4.FromUE4"));
	ASSERT_NE(Deployed, nullptr);
	UWidget* Root = Deployed->WidgetTree->RootWidget;
	EXPECT_EQ(ChildNames(Root), (std::vector<std::string>{"HealthBar", "ScoreText"}));
	UCanvasPanelSlot* ScoreSlot = Cast<UCanvasPanelSlot>(Deployed->WidgetTree->FindWidget(TEXT("ScoreText"))->Slot);
	ASSERT_NE(ScoreSlot, nullptr);
	EXPECT_EQ(ScoreSlot->Parent.Get(), Root);
	EXPECT_EQ(ScoreSlot->ZOrder, 3);
	EXPECT_EQ(ScoreSlot->LayoutData.Anchors.Minimum, FVector2D(1.0, 0.0));
	EXPECT_EQ(Utf8(Cast<UTextBlock>(ScoreSlot->Content)->Text.ToString()), "Score: 0");
	EXPECT_EQ(Cast<UTextBlock>(ScoreSlot->Content)->Justification, ETextJustify::Right);
}

TEST_F(WidgetTest, CurrentClipboardTextDeploysWithNestedContentAndBothTextForms)
{
	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, DeployBody("FromUE5", Fixture("menu_ue5.txt")));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << Text(Reply);
	EXPECT_EQ(Steps(Reply, TEXT("hierarchy")), R"J({"status":"ok","widgetCount":4,"root":"MenuBox"})J");

	const TSharedPtr<FJsonObject> Read = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/Deployed/FromUE5.FromUE5"})J");
	EXPECT_EQ(Text(Read->GetObjectField(TEXT("hierarchy"))),
		R"J({"widgetClass":"VerticalBox","name":"MenuBox","isVariable":true,"children":[)J"
		R"J({"widgetClass":"TextBlock","name":"TitleText","isVariable":false,"properties":{"Text":"Main Menu"},"slotProperties":{"Padding":"(Bottom=24.000000)"}},)J"
		R"J({"widgetClass":"Button","name":"PlayButton","isVariable":true,"properties":{"BackgroundColor":"(R=0.200000,G=0.400000,B=1.000000,A=1.000000)"},"slotProperties":{"Size":"(Value=0.500000,SizeRule=Fill)"},)J"
		R"J("children":[{"widgetClass":"TextBlock","name":"PlayLabel","isVariable":true,"properties":{"Text":"Play"}}]}]})J");
}

TEST_F(WidgetTest, DamagedHierarchiesFailOrLeaveOutWhatIsMissingWithoutCrashing)
{
	// A cut-off text keeps the complete blocks before the cut.
	std::string Cut = Fixture("canvas_ue4.txt");
	Cut = Cut.substr(0, Cut.rfind("End Object"));
	TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, DeployBody("CutOff", Cut));
	EXPECT_EQ(Steps(Reply, TEXT("hierarchy")), R"J({"status":"ok","widgetCount":2,"root":"CanvasPanel_0"})J") << Text(Reply);

	// Unknown widget classes make nothing; a slot naming a widget the text lacks holds nothing,
	// even when another loaded asset has a widget of that name.
	ASSERT_NE(Load(TEXT("/Game/UI/WBP_HUD.WBP_HUD")), nullptr);
	const std::string Orphan =
		"Begin Object Class=/Script/UMG.NoSuchWidget Name=\"Mystery\"\r\nEnd Object\r\n"
		"Begin Object Class=/Script/UMG.VerticalBox Name=\"Box\"\r\n"
		"   Begin Object Class=/Script/UMG.VerticalBoxSlot Name=\"VerticalBoxSlot_0\"\r\n   End Object\r\n"
		"   Begin Object Name=\"VerticalBoxSlot_0\"\r\n      Parent=VerticalBox'\"Box\"'\r\n      Content=ProgressBar'\"HealthBar\"'\r\n   End Object\r\n"
		"   Slots(0)=VerticalBoxSlot'\"VerticalBoxSlot_0\"'\r\nEnd Object\r\n";
	Reply = Call(&HandleWidgetDeploy, DeployBody("Orphan", Orphan));
	EXPECT_EQ(Steps(Reply, TEXT("hierarchy")), R"J({"status":"ok","widgetCount":1,"root":"Box"})J") << Text(Reply);
	UWidgetBlueprint* Hud = Load(TEXT("/Game/UI/WBP_HUD.WBP_HUD"));
	EXPECT_EQ(Hud->WidgetTree->FindWidget(TEXT("HealthBar"))->GetParent(), Hud->WidgetTree->RootWidget.Get());

	// Two panels holding each other: nobody is the root.
	const std::string Cycle =
		"Begin Object Class=/Script/UMG.Overlay Name=\"A\"\r\n"
		"   Begin Object Class=/Script/UMG.OverlaySlot Name=\"OverlaySlot_0\"\r\n   End Object\r\n"
		"   Begin Object Name=\"OverlaySlot_0\"\r\n      Content=Overlay'\"B\"'\r\n   End Object\r\n"
		"   Slots(0)=OverlaySlot'\"OverlaySlot_0\"'\r\nEnd Object\r\n"
		"Begin Object Class=/Script/UMG.Overlay Name=\"B\"\r\n"
		"   Begin Object Class=/Script/UMG.OverlaySlot Name=\"OverlaySlot_0\"\r\n   End Object\r\n"
		"   Begin Object Name=\"OverlaySlot_0\"\r\n      Content=Overlay'\"A\"'\r\n   End Object\r\n"
		"   Slots(0)=OverlaySlot'\"OverlaySlot_0\"'\r\nEnd Object\r\n";
	EXPECT_EQ(Text(Call(&HandleWidgetDeploy, DeployBody("Cycle", Cycle))),
		R"J({"blueprintPath":"/Game/Deployed/Cycle","success":false,"error":"No root widget found in imported hierarchy"})J");

	// Two top-level widgets: the first is the root, the second unattached.
	const std::string TwoRoots = "Begin Object Class=/Script/UMG.Spacer Name=\"First\"\r\nEnd Object\r\nBegin Object Class=/Script/UMG.Spacer Name=\"Second\"\r\nEnd Object\r\n";
	Reply = Call(&HandleWidgetDeploy, DeployBody("TwoRoots", TwoRoots));
	EXPECT_EQ(Steps(Reply, TEXT("hierarchy")), R"J({"status":"ok","widgetCount":2,"root":"First","unattachedWidgets":["Second"]})J");
}

TEST_F(WidgetTest, DeployStepsForVariablesDesignSizeFunctionsAndGraphs)
{
	const std::string Extra =
		R"J("designSize":{"x":0,"y":500,"mode":"Desired"},)J"
		R"J("variables":[{"name":"Ammo","type":"int","default":12},{"name":"Tint","type":"LinearColor"},{"name":"Blob","type":"struct","subType":"Guid"},)J"
		R"J({"name":"Target","type":"object","subType":"NoSuchClass"},{"name":"Names","type":"name","isArray":true},{"type":"int"},"skip"],)J"
		R"J("functions":["Refresh",3,null,"refresh"],)J"
		R"J("graphs":{"NoSuchGraph":"Begin Object Class=/Script/BlueprintGraph.K2Node_Knot Name=\"K\"\nEnd Object\n","EventGraph":7})J";
	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, DeployBody("Steps", Fixture("canvas_ue4.txt"), Extra));
	EXPECT_EQ(Steps(Reply, TEXT("variables")), R"J({"status":"partial","added":4,"failed":["Blob (unknown type struct)"]})J");
	EXPECT_EQ(Steps(Reply, TEXT("functions")), R"J({"status":"ok","created":2,"existing":1})J");
	const std::string Graphs = Steps(Reply, TEXT("graphs"));
	EXPECT_EQ(Graphs.rfind(R"J({"NoSuchGraph":{"status":"error")J", 0), 0u) << Graphs;
	// A number is pasted as its text (and fails there as node text); it is not skipped.
	EXPECT_NE(Graphs.find("\"EventGraph\":{"), std::string::npos) << Graphs;

	const TSharedPtr<FJsonObject> Read = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/Deployed/Steps.Steps"})J");
	// x of 0 leaves the size as it was; the mode still applies.
	EXPECT_EQ(Text(Read->GetObjectField(TEXT("designSize"))), R"J({"x":100,"y":100,"mode":"Desired"})J");
	std::string Variables;
	for (const TSharedPtr<FJsonValue>& Value : Read->GetArrayField(TEXT("variables")))
	{
		Variables += Text(Value->AsObject()) + "\n";
	}
	EXPECT_EQ(Variables,
		"{\"name\":\"Ammo\",\"type\":\"int\",\"default\":\"12\"}\n"
		"{\"name\":\"Tint\",\"type\":\"linearcolor\",\"subTypePath\":\"/Script/CoreUObject.LinearColor\"}\n"
		"{\"name\":\"Target\",\"type\":\"object\",\"subType\":\"Object\",\"subTypePath\":\"/Script/CoreUObject.Object\"}\n"
		"{\"name\":\"Names\",\"type\":\"name\",\"isArray\":true}\n");
}

TEST_F(WidgetTest, ScriptFileGoesIntoContentPythonUnderItsBareName)
{
	const fs::path PythonDir = ContentDir / "Python";
	const std::string Hierarchy = Fixture("canvas_ue4.txt");
	auto Deploy = [&](const std::string& Name, const std::string& Script)
	{
		return Steps(Call(&HandleWidgetDeploy, DeployBody(Name, Hierarchy, "\"script\":" + Script)), TEXT("script"));
	};
	const std::string Folder = Utf8(FPaths::Combine(FPaths::ProjectContentDir(), TEXT("Python")));
	const std::string Unavailable = "\"sysPathEnsured\":false,\"note\":\"Python plugin unavailable \xE2\x80\x94 enable it or restart the editor for the import to resolve\"}";

	EXPECT_EQ(Deploy("Script1", R"J({"filename":"../../outside/tool.py","content":"print('a')\n"})J"),
		R"J({"status":"ok","action":"written","path":")J" + Folder + "/tool.py\"," + Unavailable);
	EXPECT_EQ(ReadFile(PythonDir / "tool.py"), "print('a')\n");
	EXPECT_FALSE(fs::exists(Root / "outside"));

	EXPECT_EQ(Deploy("Script2", R"J({"filename":"tool.py","content":"PRINT('A')\n"})J"),
		R"J({"status":"ok","action":"unchanged","path":")J" + Folder + "/tool.py\"," + Unavailable);
	EXPECT_EQ(ReadFile(PythonDir / "tool.py"), "print('a')\n");

	EXPECT_EQ(Deploy("Script3", R"J({"filename":"tool.py","content":"print('b')\n"})J"),
		R"J({"status":"ok","action":"updated","path":")J" + Folder + "/tool.py\"," + Unavailable);

	const std::string Skipped = R"J({"status":"skipped","reason":"script needs a .py filename and non-empty content"})J";
	int32 Skip = 0;
	for (const char* Script : {R"J({"filename":"..","content":"x"})J", R"J({"filename":"dir/","content":"x"})J", R"J({"filename":"tool.txt","content":"x"})J",
			 R"J({"filename":"tool.py","content":""})J", R"J({})J"})
	{
		EXPECT_EQ(Deploy("Skip" + std::to_string(Skip++), Script), Skipped) << Script;
	}
}

TEST_F(WidgetTest, OverwriteEmptiesEventGraphsAndVariablesButKeepsFunctions)
{
	const std::string First = DeployBody("Again", Fixture("canvas_ue4.txt"), R"J("variables":[{"name":"Old","type":"bool"}],"functions":["Keep"])J");
	ASSERT_TRUE(Call(&HandleWidgetDeploy, First)->GetBoolField(TEXT("success")));
	UWidgetBlueprint* Before = Load(TEXT("/Game/Deployed/Again.Again"));
	const TWeakObjectPtr<UWidget> OldRoot = Before->WidgetTree->RootWidget.Get();

	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, DeployBody("Again", Fixture("menu_ue5.txt"), R"J("overwrite":true,"functions":["keep"])J"));
	EXPECT_EQ(Steps(Reply, TEXT("create")), R"J({"status":"ok","action":"updated","class":"WidgetBlueprint"})J");
	EXPECT_EQ(Steps(Reply, TEXT("functions")), R"J({"status":"ok","created":0,"existing":1})J");
	UWidgetBlueprint* After = Load(TEXT("/Game/Deployed/Again.Again"));
	EXPECT_EQ(After, Before);
	EXPECT_EQ(After->NewVariables.Num(), 0);
	EXPECT_EQ(Utf8(After->WidgetTree->RootWidget->GetName()), "MenuBox");
	// The old widgets left the tree (and, held by nothing, went with the final compile's collection).
	EXPECT_TRUE(!OldRoot.IsValid() || OldRoot->GetOuter() != After->WidgetTree.Get());
	EXPECT_EQ(After->WidgetTree->FindWidget(TEXT("CanvasPanel_0")), nullptr);
}

TEST_F(WidgetTest, EditorUtilityWidgetIsTheDefaultKind)
{
	const std::string Body = "{\"name\":\"Tool\",\"path\":\"/Game/Deployed\",\"hierarchy\":" + Quote(Fixture("canvas_ue4.txt")) + "}";
	const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, Body);
	EXPECT_EQ(Steps(Reply, TEXT("create")), R"J({"status":"ok","action":"created","class":"EditorUtilityWidgetBlueprint"})J");
	const TSharedPtr<FJsonObject> Read = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/Deployed/Tool.Tool"})J");
	EXPECT_EQ(Utf8(Read->GetStringField(TEXT("widgetType"))), "EditorUtilityWidget");
}

// ---------------------------------------------------------------------------------------------
// Read, export as clipboard text, deploy, read again

TEST_F(WidgetTest, EveryDemoWidgetSurvivesReadExportDeployRead)
{
	const std::pair<const TCHAR*, const char*> Demos[] = {
		{TEXT("/Game/UI/WBP_HUD.WBP_HUD"), "UserWidget"},
		{TEXT("/Game/UI/WBP_MainMenu.WBP_MainMenu"), "UserWidget"},
		{TEXT("/Game/UI/Tools/EUW_AssetTool.EUW_AssetTool"), "EditorUtilityWidget"},
	};
	int32 Index = 0;
	for (const auto& [Path, Kind] : Demos)
	{
		SCOPED_TRACE(Utf8(Path));
		const TSharedPtr<FJsonObject> First = Call(&HandleWidgetRead, "{\"blueprintPath\":\"" + Utf8(Path) + "\"}");
		const FString Hierarchy = FWidgetBlueprintEditorUtils::ExportWidgetTreeToText(Load(Path));
		ASSERT_FALSE(Hierarchy.IsEmpty());

		const std::string Name = "RoundTrip" + std::to_string(Index++);
		TSharedPtr<FJsonObject> Request = MakeShared<FJsonObject>();
		Request->SetStringField(TEXT("name"), FromUtf8(Name));
		Request->SetStringField(TEXT("path"), TEXT("/Game/Deployed"));
		Request->SetStringField(TEXT("widgetType"), FromUtf8(Kind));
		Request->SetStringField(TEXT("hierarchy"), Hierarchy);
		Request->SetObjectField(TEXT("designSize"), First->GetObjectField(TEXT("designSize")));
		TArray<TSharedPtr<FJsonValue>> Variables;
		for (const TSharedPtr<FJsonValue>& Variable : First->GetArrayField(TEXT("variables")))
		{
			if (!Variable->AsObject()->HasField(TEXT("isAnimation")))
			{
				Variables.Add(Variable);
			}
		}
		Request->SetArrayField(TEXT("variables"), Variables);
		Request->SetArrayField(TEXT("functions"), First->GetArrayField(TEXT("functionGraphs")));
		Request->SetObjectField(TEXT("graphs"), First->GetObjectField(TEXT("graphs")));
		const TSharedPtr<FJsonObject> Deployed = HandleWidgetDeploy(JsonObjectToString(Request));
		ASSERT_TRUE(Deployed->GetBoolField(TEXT("success"))) << Text(Deployed);

		const TSharedPtr<FJsonObject> Second = Call(&HandleWidgetRead, "{\"blueprintPath\":\"/Game/Deployed/" + Name + "." + Name + "\"}");
		EXPECT_EQ(Text(Second->GetObjectField(TEXT("hierarchy"))), Text(First->GetObjectField(TEXT("hierarchy"))));
		EXPECT_EQ(Text(Second->GetObjectField(TEXT("designSize"))), Text(First->GetObjectField(TEXT("designSize"))));
		EXPECT_EQ(Text(Second->GetObjectField(TEXT("graphs"))).size() > 2, Text(First->GetObjectField(TEXT("graphs"))).size() > 2);
		EXPECT_EQ(Second->GetArrayField(TEXT("variables")).Num(), Variables.Num());
	}
}

// ---------------------------------------------------------------------------------------------
// What the editor gives a new Widget Blueprint, and node text of widget graphs

TEST_F(WidgetTest, NewWidgetBlueprintStartsWithDisabledPlaceholderEvents)
{
	UWidgetBlueprintFactory* Factory = NewObject<UWidgetBlueprintFactory>(GetTransientPackage());
	UPackage* Package = CreatePackage(TEXT("/Game/Deployed/WBP_Fresh"));
	UWidgetBlueprint* Blueprint = Cast<UWidgetBlueprint>(Factory->FactoryCreateNew(UWidgetBlueprint::StaticClass(), Package, TEXT("WBP_Fresh"), RF_Public | RF_Standalone, nullptr, nullptr));
	ASSERT_NE(Blueprint, nullptr);
	ASSERT_EQ(Blueprint->UbergraphPages.Num(), 1);

	std::string Events;
	for (const UEdGraphNode* Node : Blueprint->UbergraphPages[0]->Nodes)
	{
		const UK2Node_Event* Event = Cast<UK2Node_Event>(Node);
		ASSERT_NE(Event, nullptr);
		Events += Utf8(Event->EventReference.GetMemberName().ToString()) + "@" + std::to_string(Event->NodePosY) + (Event->IsAutomaticallyPlacedGhostNode() ? " ghost" : "") +
			" pins=" + std::to_string(Event->Pins.Num()) + "\n";
	}
	// Tick has its geometry and delta-time outputs, Pre Construct its design-time flag.
	EXPECT_EQ(Events, "PreConstruct@0 ghost pins=3\nConstruct@208 ghost pins=2\nTick@416 ghost pins=4\n");
	EXPECT_EQ(Blueprint->Status, BS_UpToDate);

	// The placeholders are not part of the widget document.
	const TSharedPtr<FJsonObject> Read = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/Deployed/WBP_Fresh.WBP_Fresh"})J");
	EXPECT_EQ(Text(Read->GetObjectField(TEXT("graphs"))), "{}");
}

TEST_F(WidgetTest, WidgetGraphNodeTextResolvesEveryCallEventAndType)
{
	UWidgetBlueprint* Blueprint = Load(TEXT("/Game/UI/WBP_HUD.WBP_HUD"));
	ASSERT_NE(Blueprint, nullptr);
	UEdGraph* Graph = FBlueprintEditorUtils::CreateNewGraph(Blueprint, TEXT("PasteProbe"), UEdGraph::StaticClass(), UEdGraphSchema_K2::StaticClass());
	Blueprint->UbergraphPages.Add(Graph);

	TSet<UEdGraphNode*> Imported;
	UE::EdGraph::FNodeTextImportReport Report;
	UE::EdGraph::ImportNodesFromText(Graph, FromUtf8(Fixture("widget_calls_ue5.t3d")), Imported, Report);
	std::string Unresolved;
	for (const UE::EdGraph::FUnresolvedNodeTextReference& Reference : Report.UnresolvedReferences)
	{
		Unresolved += Utf8(Reference.Kind + TEXT(" ") + Reference.Path + TEXT(" in ") + Reference.Node + TEXT(" ") + Reference.Where) + "\n";
	}
	EXPECT_EQ(Unresolved, "");
	EXPECT_EQ(Report.UnknownNodeClasses.Num(), 0);
	EXPECT_EQ(Imported.Num(), 15);

	int32 Calls = 0;
	for (const UEdGraphNode* Node : Graph->Nodes)
	{
		if (const UK2Node_CallFunction* CallNode = Cast<UK2Node_CallFunction>(Node))
		{
			++Calls;
			EXPECT_NE(CallNode->GetTargetFunction(), nullptr) << Utf8(CallNode->FunctionReference.GetMemberName().ToString());
		}
	}
	EXPECT_EQ(Calls, 10);

	// Compiled, nothing is left unchecked: no call of a function this editor does not know.
	FCompilerResultsLog Log;
	FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection, &Log);
	std::string Messages;
	for (const TSharedRef<FTokenizedMessage>& Message : Log.Messages)
	{
		Messages += Utf8(Message->ToText().ToString()) + "\n";
	}
	EXPECT_EQ(Blueprint->Status, BS_UpToDate) << Messages;
	Blueprint->UbergraphPages.Remove(Graph);
	Graph->MarkAsGarbage();
	FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection);
}

// ---------------------------------------------------------------------------------------------
// Styled widget trees of both engine generations

TEST_F(WidgetTest, StyledClipboardTextsDeployWithEveryWidgetSlotAndStyle)
{
	struct FCase
	{
		const char* Fixture;
		const char* Name;
		const char* HierarchyStep;
		std::vector<std::pair<const char*, const char*>> Children; // panel -> its children, in order
	};
	const FCase Cases[] = {
		{"styled_ue4.txt", "StyledUE4", R"J({"status":"ok","widgetCount":6,"root":"Panel"})J",
			{{"Panel", "StartButton,NameBox,AgreeCheck,LoadBar"}, {"StartButton", "StartLabel"}}},
		{"styled_ue5.txt", "StyledUE5", R"J({"status":"ok","widgetCount":5,"root":"Card"})J",
			{{"Card", "Row"}, {"Row", "Icon,VolumeSlider,QuitButton"}}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Fixture);
		const TSharedPtr<FJsonObject> Reply = Call(&HandleWidgetDeploy, DeployBody(Case.Name, Fixture(Case.Fixture)));
		ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << Text(Reply);
		EXPECT_EQ(Steps(Reply, TEXT("hierarchy")), Case.HierarchyStep);

		UWidgetBlueprint* Deployed = Load(*(TEXT("/Game/Deployed/") + FromUtf8(Case.Name) + TEXT(".") + FromUtf8(Case.Name)));
		ASSERT_NE(Deployed, nullptr);
		for (const auto& [Panel, Children] : Case.Children)
		{
			std::string Names;
			for (const std::string& Child : ChildNames(Deployed->WidgetTree->FindWidget(Panel)))
			{
				Names += (Names.empty() ? "" : ",") + Child;
			}
			EXPECT_EQ(Names, Children) << Panel;
		}

		// Read, export, deploy again, read again: the same tree with the same styles.
		const std::string Path = std::string("/Game/Deployed/") + Case.Name + "." + Case.Name;
		const TSharedPtr<FJsonObject> First = Call(&HandleWidgetRead, "{\"blueprintPath\":\"" + Path + "\"}");
		const std::string Again = std::string(Case.Name) + "Again";
		const TSharedPtr<FJsonObject> Redeployed = Call(&HandleWidgetDeploy, DeployBody(Again, Utf8(FWidgetBlueprintEditorUtils::ExportWidgetTreeToText(Deployed))));
		ASSERT_TRUE(Redeployed->GetBoolField(TEXT("success"))) << Text(Redeployed);
		const TSharedPtr<FJsonObject> Second = Call(&HandleWidgetRead, "{\"blueprintPath\":\"/Game/Deployed/" + Again + "." + Again + "\"}");
		EXPECT_EQ(Text(Second->GetObjectField(TEXT("hierarchy"))), Text(First->GetObjectField(TEXT("hierarchy"))));
	}

	// The values themselves, where the engine keeps them.
	UWidgetBlueprint* Older = Load(TEXT("/Game/Deployed/StyledUE4.StyledUE4"));
	const UButton* Start = Cast<UButton>(Older->WidgetTree->FindWidget(TEXT("StartButton")));
	ASSERT_NE(Start, nullptr);
	EXPECT_EQ(Start->WidgetStyle.Normal.DrawAs, ESlateBrushDrawType::Box);
	EXPECT_EQ(Start->WidgetStyle.Normal.ImageSize, FVector2D(64.0, 32.0));
	ASSERT_NE(Start->WidgetStyle.Normal.GetResourceObject(), nullptr);
	EXPECT_EQ(Utf8(Start->WidgetStyle.Normal.GetResourceObject()->GetPathName()), "/Game/Textures/T_Landscape.T_Landscape");
	EXPECT_EQ(Start->WidgetStyle.PressedPadding, FMargin(12.0f, 3.0f, 12.0f, 1.0f));
	EXPECT_FALSE(Start->IsFocusable);
	const UEditableTextBox* NameBox = Cast<UEditableTextBox>(Older->WidgetTree->FindWidget(TEXT("NameBox")));
	EXPECT_EQ(NameBox->WidgetStyle.TextStyle.ShadowOffset, FVector2D(1.0, 1.0));
	EXPECT_EQ(Utf8(NameBox->HintText.ToString()), "Your name");
	const UCheckBox* Agree = Cast<UCheckBox>(Older->WidgetTree->FindWidget(TEXT("AgreeCheck")));
	EXPECT_EQ(Agree->WidgetStyle.CheckBoxType, ESlateCheckBoxType::ToggleButton);
	EXPECT_EQ(Agree->CheckedState, ECheckBoxState::Checked);
	EXPECT_TRUE(Cast<UProgressBar>(Older->WidgetTree->FindWidget(TEXT("LoadBar")))->WidgetStyle.EnableFillAnimation);

	UWidgetBlueprint* Current = Load(TEXT("/Game/Deployed/StyledUE5.StyledUE5"));
	const UBorder* Card = Cast<UBorder>(Current->WidgetTree->FindWidget(TEXT("Card")));
	ASSERT_NE(Card, nullptr);
	EXPECT_EQ(Card->Background.DrawAs, ESlateBrushDrawType::RoundedBox);
	EXPECT_EQ(Card->Background.OutlineSettings.RoundingType, ESlateBrushRoundingType::FixedRadius);
	EXPECT_EQ(Card->Background.OutlineSettings.CornerRadii, FVector4(8.0, 8.0, 8.0, 8.0));
	EXPECT_FLOAT_EQ(Cast<USlider>(Current->WidgetTree->FindWidget(TEXT("VolumeSlider")))->WidgetStyle.BarThickness, 4.0f);
	const UButton* Quit = Cast<UButton>(Current->WidgetTree->FindWidget(TEXT("QuitButton")));
	EXPECT_TRUE(Quit->WidgetStyle.NormalForeground.IsColorSpecified());

	// The document gives a style as its changes from the widget class's defaults.
	const TSharedPtr<FJsonObject> Read = Call(&HandleWidgetRead, R"J({"blueprintPath":"/Game/Deployed/StyledUE4.StyledUE4"})J");
	const TSharedPtr<FJsonObject> Progress = Read->GetObjectField(TEXT("hierarchy"))->GetArrayField(TEXT("children"))[3]->AsObject();
	EXPECT_EQ(Text(Progress->GetObjectField(TEXT("properties"))),
		R"J({"WidgetStyle":"(FillImage=(TintColor=(SpecifiedColor=(R=1.000000,G=0.500000,B=0.000000,A=1.000000)),DrawAs=Box),EnableFillAnimation=True)","Percent":"0.400000"})J");
}

TEST_F(WidgetTest, SelectionPastedIntoAPanelTakesItsSlotPairValues)
{
	ASSERT_TRUE(Call(&HandleWidgetDeploy, DeployBody("PasteTarget", Fixture("menu_ue5.txt")))->GetBoolField(TEXT("success")));
	UWidgetBlueprint* Blueprint = Load(TEXT("/Game/Deployed/PasteTarget.PasteTarget"));
	ASSERT_NE(Blueprint, nullptr);
	UPanelWidget* Menu = Cast<UPanelWidget>(Blueprint->WidgetTree->FindWidget(TEXT("MenuBox")));
	ASSERT_NE(Menu, nullptr);

	const TArray<UWidget*> Added = UE::UMGEditor::Headless::PasteWidgetsIntoPanel(Blueprint, Menu, FromUtf8(Fixture("selection_ue5.txt")));
	ASSERT_EQ(Added.Num(), 2);
	EXPECT_EQ(ChildNames(Menu), (std::vector<std::string>{"TitleText", "PlayButton", "ResumeButton", "Gap"}));
	EXPECT_EQ(ChildNames(Blueprint->WidgetTree->FindWidget(TEXT("ResumeButton"))), (std::vector<std::string>{"ResumeLabel"}));

	// The pair's values land on the new slots; what a vertical box slot lacks (a canvas layout) is left out.
	const UVerticalBoxSlot* Resume = Cast<UVerticalBoxSlot>(Added[0]->Slot);
	ASSERT_NE(Resume, nullptr);
	EXPECT_EQ(Resume->Padding, FMargin(0.0f, 4.0f, 0.0f, 4.0f));
	EXPECT_EQ(Resume->Size.SizeRule, ESlateSizeRule::Fill);
	EXPECT_EQ(Resume->HorizontalAlignment, HAlign_Center);
	const UVerticalBoxSlot* Gap = Cast<UVerticalBoxSlot>(Added[1]->Slot);
	ASSERT_NE(Gap, nullptr);
	EXPECT_FLOAT_EQ(Gap->Size.Value, 2.0f);
	EXPECT_EQ(Cast<UButton>(Added[0])->WidgetStyle.Pressed.DrawAs, ESlateBrushDrawType::Box);

	// The pairs are data only: nothing of them stays in the tree.
	TArray<UObject*> Inner;
	GetObjectsWithOuter(Blueprint->WidgetTree, Inner, false);
	for (const UObject* Object : Inner)
	{
		EXPECT_FALSE(Object->IsA(UWidgetSlotPair::StaticClass())) << Utf8(Object->GetName());
	}

	// Copying the two again writes their slot values as pairs; pasted elsewhere, the same values.
	FString Copied;
	FWidgetBlueprintEditorUtils::ExportWidgetsToText({Added[0], Blueprint->WidgetTree->FindWidget(TEXT("ResumeLabel")), Added[1]}, Copied);
	ASSERT_TRUE(Call(&HandleWidgetDeploy, DeployBody("PasteTarget2", Fixture("menu_ue5.txt")))->GetBoolField(TEXT("success")));
	UWidgetBlueprint* Other = Load(TEXT("/Game/Deployed/PasteTarget2.PasteTarget2"));
	const TArray<UWidget*> Again = UE::UMGEditor::Headless::PasteWidgetsIntoPanel(Other, Cast<UPanelWidget>(Other->WidgetTree->FindWidget(TEXT("MenuBox"))), Copied);
	ASSERT_EQ(Again.Num(), 2);
	EXPECT_EQ(Cast<UVerticalBoxSlot>(Again[0]->Slot)->Padding, Resume->Padding);
	EXPECT_EQ(Cast<UVerticalBoxSlot>(Again[0]->Slot)->HorizontalAlignment, HAlign_Center);
	EXPECT_FLOAT_EQ(Cast<UVerticalBoxSlot>(Again[1]->Slot)->Size.Value, 2.0f);
}

TEST_F(WidgetTest, HudFadeInAnimatesTheHealthBarOpacityAndTheScoreColour)
{
	const UWidgetBlueprint* Hud = Load(TEXT("/Game/UI/WBP_HUD.WBP_HUD"));
	ASSERT_NE(Hud, nullptr);
	ASSERT_EQ(Hud->Animations.Num(), 1);
	const UWidgetAnimation* FadeIn = Hud->Animations[0];
	ASSERT_NE(FadeIn->MovieScene.Get(), nullptr);
	ASSERT_EQ(FadeIn->MovieScene->GetBindings().Num(), 2);

	// Every binding names a widget of the tree through its possessable's id.
	struct FCase
	{
		const char* Widget;
		UClass* TrackClass;
		const char* Property;
	};
	const FCase Cases[] = {
		{"HealthBar", UMovieSceneFloatTrack::StaticClass(), "RenderOpacity"},
		{"ScoreText", UMovieSceneColorTrack::StaticClass(), "ColorAndOpacity"},
	};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		const FCase& Case = Cases[Index];
		SCOPED_TRACE(Case.Widget);
		const FWidgetAnimationBinding& Binding = FadeIn->AnimationBindings[Index];
		EXPECT_EQ(Utf8(Binding.WidgetName.ToString()), Case.Widget);
		EXPECT_NE(Hud->WidgetTree->FindWidget(Binding.WidgetName), nullptr);
		const FMovieSceneBinding* Tracks = FadeIn->MovieScene->FindBinding(Binding.AnimationGuid);
		ASSERT_NE(Tracks, nullptr);
		ASSERT_EQ(Tracks->GetTracks().Num(), 1);
		const UMovieScenePropertyTrack* Track = Cast<UMovieScenePropertyTrack>(Tracks->GetTracks()[0]);
		ASSERT_NE(Track, nullptr);
		EXPECT_EQ(Track->GetClass(), Case.TrackClass);
		EXPECT_EQ(Utf8(Track->GetPropertyName().ToString()), Case.Property);
		EXPECT_NE(Hud->WidgetTree->FindWidget(Binding.WidgetName)->GetClass()->FindPropertyByName(Track->GetPropertyName()), nullptr);
		ASSERT_EQ(Track->GetAllSections().Num(), 1);
	}

	// The keys survive the asset file; between keys the value is on the straight line.
	const UMovieSceneFloatSection* Opacity = Cast<UMovieSceneFloatSection>(Cast<UMovieSceneTrack>(FadeIn->MovieScene->GetBindings()[0].GetTracks()[0])->GetAllSections()[0]);
	ASSERT_NE(Opacity, nullptr);
	ASSERT_EQ(Opacity->GetChannel().GetNumKeys(), 2);
	EXPECT_EQ(Opacity->GetChannel().GetTimes()[1].Value, 12000);
	float Value = -1.0f;
	ASSERT_TRUE(Opacity->GetChannel().Evaluate(FFrameNumber(6000), Value));
	EXPECT_FLOAT_EQ(Value, 0.5f);
	ASSERT_TRUE(Opacity->GetChannel().Evaluate(FFrameNumber(24000), Value));
	EXPECT_FLOAT_EQ(Value, 1.0f);
	const UMovieSceneColorSection* Tint = Cast<UMovieSceneColorSection>(Cast<UMovieSceneTrack>(FadeIn->MovieScene->GetBindings()[1].GetTracks()[0])->GetAllSections()[0]);
	ASSERT_NE(Tint, nullptr);
	ASSERT_TRUE(Tint->GetGreenChannel().Evaluate(FFrameNumber(12000), Value));
	EXPECT_FLOAT_EQ(Value, 0.75f);
	EXPECT_EQ(Tint->GetAlphaChannel().GetNumKeys(), 2);

	// An empty channel has a value only once a default is set.
	FMovieSceneFloatChannel Empty;
	EXPECT_FALSE(Empty.Evaluate(FFrameNumber(0), Value));
	Empty.SetDefault(0.25f);
	ASSERT_TRUE(Empty.Evaluate(FFrameNumber(0), Value));
	EXPECT_FLOAT_EQ(Value, 0.25f);
}
