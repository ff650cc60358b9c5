// MakeDemoWidgets: writes the demo project's widget Blueprints (Projects/Demo/Content/UI). Not a
// test: run it by hand after changing what the demo holds, then look at the diff of the files.
//
//   build/<dir>/bin/MakeDemoWidgets [<Content folder>]
//
// Each widget Blueprint is made anew through the editor's own factories and functions (widget
// tree, slots, variables, animations, design size, event graph), compiled (it must come out up to
// date) and saved in the project format.
#include "CoreMinimal.h"
#include "Animation/WidgetAnimation.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetTree.h"
#include "Components/Border.h"
#include "Components/Button.h"
#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/CheckBox.h"
#include "Components/EditableTextBox.h"
#include "Components/Image.h"
#include "Components/ProgressBar.h"
#include "Components/ScrollBox.h"
#include "Components/Spacer.h"
#include "Components/TextBlock.h"
#include "Components/VerticalBox.h"
#include "Components/VerticalBoxSlot.h"
#include "EdGraph/EdGraph.h"
#include "EdGraphSchema_K2.h"
#include "EditorUtilityWidgetBlueprintFactory.h"
#include "K2Node_CallFunction.h"
#include "K2Node_ComponentBoundEvent.h"
#include "K2Node_Event.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "Misc/FeedbackContext.h"
#include "MovieScene.h"
#include "Sections/MovieSceneColorSection.h"
#include "Sections/MovieSceneFloatSection.h"
#include "Tracks/MovieSceneColorTrack.h"
#include "Tracks/MovieSceneFloatTrack.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "WidgetBlueprint.h"
#include "WidgetBlueprintFactory.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fs = std::filesystem;
using K2 = UEdGraphSchema_K2;

namespace
{
	[[noreturn]] void Fail(const FString& Message)
	{
		std::fprintf(stderr, "MakeDemoWidgets: %s\n", TCHAR_TO_UTF8(*Message));
		std::exit(1);
	}

	template <typename T>
	T* Construct(UWidgetBlueprint* Blueprint, const TCHAR* Name, bool bIsVariable = true)
	{
		T* Widget = Blueprint->WidgetTree->ConstructWidget<T>(T::StaticClass(), FName(Name));
		Widget->bIsVariable = bIsVariable;
		return Widget;
	}

	FText Text(const TCHAR* Key, const TCHAR* Value)
	{
		return FText::AsLocalizable_Advanced(TEXT("DemoWidgets"), Key, Value);
	}

	void SetDesignSize(UWidgetBlueprint* Blueprint, double X, double Y, EDesignPreviewSizeMode Mode)
	{
		UUserWidget* Defaults = Cast<UUserWidget>(Blueprint->GeneratedClass->GetDefaultObject());
		Defaults->DesignTimeSize = FVector2D(X, Y);
		Defaults->DesignSizeMode = Mode;
	}

	FEdGraphPinType PinType(FName Category, UObject* SubObject = nullptr)
	{
		FEdGraphPinType Type;
		Type.PinCategory = Category;
		if (Category == K2::PC_Real)
		{
			Type.PinSubCategory = K2::PC_Double;
		}
		Type.PinSubCategoryObject = SubObject;
		return Type;
	}

	void Link(UEdGraphNode* From, FName FromPin, UEdGraphNode* To, FName ToPin)
	{
		UEdGraphPin* A = From->FindPin(FromPin, EGPD_Output);
		UEdGraphPin* B = To->FindPin(ToPin, EGPD_Input);
		if (!A || !B)
		{
			Fail(FString::Printf(TEXT("no pin %s -> %s"), *FromPin.ToString(), *ToPin.ToString()));
		}
		A->MakeLinkTo(B);
	}

	/** "On Clicked (Button)": a bound event of a button's OnClicked, then a call of one of the widget's functions on itself. */
	void AddClickHandler(UWidgetBlueprint* Blueprint, const TCHAR* ButtonName, const TCHAR* Function, int32 Y)
	{
		UEdGraph* Graph = Blueprint->UbergraphPages[0];
		FGraphNodeCreator<UK2Node_ComponentBoundEvent> EventCreator(*Graph);
		UK2Node_ComponentBoundEvent* Event = EventCreator.CreateNode();
		Event->ComponentPropertyName = FName(ButtonName);
		Event->DelegatePropertyName = FName(TEXT("OnClicked"));
		Event->DelegateOwnerClass = UButton::StaticClass();
		Event->EventReference.SetExternalDelegateMember(FName(TEXT("OnButtonClickedEvent__DelegateSignature")));
		Event->EventReference.UnresolvedMemberParent = TEXT("\"/Script/CoreUObject.Package'/Script/UMG'\"");
		Event->NodePosX = 0;
		Event->NodePosY = Y;
		EventCreator.Finalize();
		Event->CustomFunctionName = FName(*FString::Printf(TEXT("BndEvt__%s_%s_%s_OnClicked"), *Blueprint->GetName(), ButtonName, *Event->GetName()));

		FGraphNodeCreator<UK2Node_CallFunction> CallCreator(*Graph);
		UK2Node_CallFunction* Call = CallCreator.CreateNode();
		Call->FunctionReference.SetExternalMember(FName(Function), UWidget::StaticClass());
		Call->NodePosX = 320;
		Call->NodePosY = Y;
		CallCreator.Finalize();
		Link(Event, K2::PN_Then, Call, K2::PN_Execute);
	}

	void BuildHud(UWidgetBlueprint* Blueprint)
	{
		UCanvasPanel* Root = Construct<UCanvasPanel>(Blueprint, TEXT("RootCanvas"), false);
		Blueprint->WidgetTree->RootWidget = Root;

		UProgressBar* Health = Construct<UProgressBar>(Blueprint, TEXT("HealthBar"));
		Health->Percent = 0.75f;
		Health->FillColorAndOpacity = FLinearColor(0.8f, 0.1f, 0.1f, 1.0f);
		UCanvasPanelSlot* HealthSlot = Root->AddChildToCanvas(Health);
		HealthSlot->SetOffsets(FMargin(40.0f, 40.0f, 400.0f, 32.0f));

		UTextBlock* Score = Construct<UTextBlock>(Blueprint, TEXT("ScoreText"));
		Score->Text = Text(TEXT("HudScore"), TEXT("Score: 0"));
		Score->Justification = ETextJustify::Right;
		UCanvasPanelSlot* ScoreSlot = Root->AddChildToCanvas(Score);
		ScoreSlot->SetAnchors(FAnchors(1.0f, 0.0f));
		ScoreSlot->SetAlignment(FVector2D(1.0, 0.0));
		ScoreSlot->SetOffsets(FMargin(-40.0f, 40.0f, 240.0f, 40.0f));

		UTextBlock* Name = Construct<UTextBlock>(Blueprint, TEXT("PlayerNameText"));
		Name->Text = Text(TEXT("HudPlayer"), TEXT("Player"));
		UCanvasPanelSlot* NameSlot = Root->AddChildToCanvas(Name);
		NameSlot->SetOffsets(FMargin(40.0f, 80.0f, 400.0f, 32.0f));
		NameSlot->SetAutoSize(true);

		UImage* Crosshair = Construct<UImage>(Blueprint, TEXT("Crosshair"), false);
		UCanvasPanelSlot* CrosshairSlot = Root->AddChildToCanvas(Crosshair);
		CrosshairSlot->SetAnchors(FAnchors(0.5f, 0.5f));
		CrosshairSlot->SetAlignment(FVector2D(0.5, 0.5));
		CrosshairSlot->SetOffsets(FMargin(0.0f, 0.0f, 32.0f, 32.0f));
		CrosshairSlot->SetZOrder(10);

		FBlueprintEditorUtils::AddMemberVariable(Blueprint, TEXT("Health"), PinType(K2::PC_Real), TEXT("1.0"));
		FBlueprintEditorUtils::AddMemberVariable(Blueprint, TEXT("Score"), PinType(K2::PC_Int), TEXT("0"));
		// The player name the name text shows (the designer's binding of its Text).
		FBlueprintEditorUtils::AddMemberVariable(Blueprint, TEXT("PlayerName"), PinType(K2::PC_Text), TEXT(""));
		FDelegateEditorBinding NameBinding;
		NameBinding.ObjectName = Name->GetName();
		NameBinding.PropertyName = TEXT("Text");
		NameBinding.SourceProperty = TEXT("PlayerName");
		NameBinding.MemberGuid = Blueprint->NewVariables.Last().VarGuid;
		NameBinding.Kind = EBindingKind::Property;
		FEditorPropertyPathSegment Segment;
		Segment.Struct = Blueprint->GeneratedClass.Get();
		Segment.MemberName = NameBinding.SourceProperty;
		Segment.MemberGuid = NameBinding.MemberGuid;
		NameBinding.SourcePath.Segments.Add(Segment);
		Blueprint->Bindings.Add(NameBinding);

		UWidgetAnimation* FadeIn = NewObject<UWidgetAnimation>(Blueprint, TEXT("FadeIn_INST"), RF_Transactional);
		FadeIn->DisplayLabel = TEXT("FadeIn");
		Blueprint->Animations.Add(FadeIn);
		// Over half a second (24000 ticks a second) the health bar fades in and the score turns gold.
		UMovieScene* Scene = NewObject<UMovieScene>(FadeIn, TEXT("FadeIn"), RF_Transactional);
		FadeIn->MovieScene = Scene;
		auto Bind = [Scene, FadeIn](const UWidget* Widget)
		{
			const FGuid Guid = Scene->AddPossessable(Widget->GetName(), Widget->GetClass());
			FWidgetAnimationBinding Binding;
			Binding.WidgetName = Widget->GetFName();
			Binding.AnimationGuid = Guid;
			FadeIn->AnimationBindings.Add(Binding);
			return Guid;
		};
		UMovieSceneFloatTrack* Opacity = Scene->AddTrack<UMovieSceneFloatTrack>(Bind(Health));
		Opacity->SetPropertyNameAndPath(TEXT("RenderOpacity"), TEXT("RenderOpacity"));
		UMovieSceneFloatSection* OpacityKeys = Cast<UMovieSceneFloatSection>(Opacity->CreateNewSection());
		Opacity->AddSection(*OpacityKeys);
		OpacityKeys->GetChannel().AddKey(FFrameNumber(0), 0.0f);
		OpacityKeys->GetChannel().AddKey(FFrameNumber(12000), 1.0f);
		UMovieSceneColorTrack* Tint = Scene->AddTrack<UMovieSceneColorTrack>(Bind(Score));
		Tint->SetPropertyNameAndPath(TEXT("ColorAndOpacity"), TEXT("ColorAndOpacity"));
		UMovieSceneColorSection* TintKeys = Cast<UMovieSceneColorSection>(Tint->CreateNewSection());
		Tint->AddSection(*TintKeys);
		TintKeys->AddColorKey(FFrameNumber(0), FLinearColor(1.0f, 1.0f, 1.0f, 1.0f));
		TintKeys->AddColorKey(FFrameNumber(12000), FLinearColor(1.0f, 0.75f, 0.1f, 1.0f));

		SetDesignSize(Blueprint, 1920.0, 1080.0, EDesignPreviewSizeMode::Custom);
	}

	void BuildMainMenu(UWidgetBlueprint* Blueprint)
	{
		UVerticalBox* Root = Construct<UVerticalBox>(Blueprint, TEXT("MenuBox"), false);
		Blueprint->WidgetTree->RootWidget = Root;

		UTextBlock* Title = Construct<UTextBlock>(Blueprint, TEXT("TitleText"), false);
		Title->Text = Text(TEXT("MenuTitle"), TEXT("Main Menu"));
		Title->Justification = ETextJustify::Center;
		UVerticalBoxSlot* TitleSlot = Root->AddChildToVerticalBox(Title);
		TitleSlot->Padding = FMargin(0.0f, 0.0f, 0.0f, 24.0f);

		struct FMenuButton
		{
			const TCHAR* Name;
			const TCHAR* Label;
			const TCHAR* LabelText;
			float Fill;
		};
		const FMenuButton Buttons[] = {
			{TEXT("PlayButton"), TEXT("PlayLabel"), TEXT("Play"), 1.0f},
			{TEXT("OptionsButton"), TEXT("OptionsLabel"), TEXT("Options"), 1.0f},
			{TEXT("QuitButton"), TEXT("QuitLabel"), TEXT("Quit"), 0.5f},
		};
		for (const FMenuButton& Entry : Buttons)
		{
			UButton* Button = Construct<UButton>(Blueprint, Entry.Name);
			UTextBlock* Label = Construct<UTextBlock>(Blueprint, Entry.Label, false);
			Label->Text = Text(Entry.Label, Entry.LabelText);
			Button->SetContent(Label);
			UVerticalBoxSlot* ButtonSlot = Root->AddChildToVerticalBox(Button);
			ButtonSlot->Size = FSlateChildSize(ESlateSizeRule::Fill);
			ButtonSlot->Size.Value = Entry.Fill;
			ButtonSlot->Padding = FMargin(0.0f, 4.0f);
		}
		USpacer* Spacer = Construct<USpacer>(Blueprint, TEXT("BottomSpacer"), false);
		Spacer->Size = FVector2D(1.0, 48.0);
		Root->AddChildToVerticalBox(Spacer);

		AddClickHandler(Blueprint, TEXT("PlayButton"), TEXT("RemoveFromParent"), 0);
		SetDesignSize(Blueprint, 1280.0, 720.0, EDesignPreviewSizeMode::Custom);
	}

	void BuildAssetTool(UWidgetBlueprint* Blueprint)
	{
		UBorder* Root = Construct<UBorder>(Blueprint, TEXT("Frame"), false);
		Root->Padding = FMargin(8.0f);
		Blueprint->WidgetTree->RootWidget = Root;

		UVerticalBox* Column = Construct<UVerticalBox>(Blueprint, TEXT("Column"), false);
		Root->SetContent(Column);

		UEditableTextBox* Folder = Construct<UEditableTextBox>(Blueprint, TEXT("FolderBox"));
		Folder->HintText = Text(TEXT("ToolFolderHint"), TEXT("/Game/"));
		Column->AddChildToVerticalBox(Folder);

		UCheckBox* Recursive = Construct<UCheckBox>(Blueprint, TEXT("RecursiveCheck"));
		Recursive->CheckedState = ECheckBoxState::Checked;
		Column->AddChildToVerticalBox(Recursive);

		UButton* Run = Construct<UButton>(Blueprint, TEXT("RunButton"));
		UTextBlock* RunLabel = Construct<UTextBlock>(Blueprint, TEXT("RunLabel"), false);
		RunLabel->Text = Text(TEXT("ToolRun"), TEXT("Find unused assets"));
		Run->SetContent(RunLabel);
		Column->AddChildToVerticalBox(Run);

		UScrollBox* Results = Construct<UScrollBox>(Blueprint, TEXT("ResultsList"));
		UVerticalBoxSlot* ResultsSlot = Column->AddChildToVerticalBox(Results);
		ResultsSlot->Size = FSlateChildSize(ESlateSizeRule::Fill);

		FBlueprintEditorUtils::AddMemberVariable(Blueprint, TEXT("Results"), PinType(K2::PC_String), TEXT(""));
		SetDesignSize(Blueprint, 600.0, 400.0, EDesignPreviewSizeMode::Custom);
	}

	struct FDemoWidget
	{
		const TCHAR* PackageName;
		bool bEditorUtility;
		void (*Build)(UWidgetBlueprint*);
	};
}

int main(int ArgC, char** ArgV)
{
	const fs::path ContentDir = ArgC > 1 ? fs::path(ArgV[1]) : fs::path(HE_SOURCE_DIR) / "Projects/Demo/Content";
	if (!fs::is_directory(ContentDir))
	{
		Fail(FString::Printf(TEXT("no content folder %s"), UTF8_TO_TCHAR(ContentDir.string().c_str())));
	}
	FPackageName::RegisterMountPoint(TEXT("/Game/"), FString(UTF8_TO_TCHAR(ContentDir.string().c_str())) + TEXT("/"));

	const FDemoWidget Demo[] = {
		{TEXT("/Game/UI/WBP_HUD"), false, &BuildHud},
		{TEXT("/Game/UI/WBP_MainMenu"), false, &BuildMainMenu},
		{TEXT("/Game/UI/Tools/EUW_AssetTool"), true, &BuildAssetTool},
	};
	for (const FDemoWidget& Entry : Demo)
	{
		const FString PackageName = Entry.PackageName;
		const FString AssetName = FPackageName::GetShortName(PackageName);
		UPackage* Package = CreatePackage(*PackageName);
		UFactory* Factory = Entry.bEditorUtility ? static_cast<UFactory*>(NewObject<UEditorUtilityWidgetBlueprintFactory>()) : static_cast<UFactory*>(NewObject<UWidgetBlueprintFactory>());
		UWidgetBlueprint* Blueprint = Cast<UWidgetBlueprint>(Factory->FactoryCreateNew(Factory->GetSupportedClass(), Package, FName(*AssetName), RF_Public | RF_Standalone | RF_Transactional, nullptr, GWarn));
		if (!Blueprint)
		{
			Fail(PackageName + TEXT(": the factory made nothing"));
		}
		Entry.Build(Blueprint);
		FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection);
		if (!Blueprint->IsUpToDate())
		{
			Fail(PackageName + TEXT(": does not compile up to date"));
		}
		const FString Filename = FString(UTF8_TO_TCHAR(ContentDir.string().c_str())) + PackageName.RightChop(5) + TEXT(".uasset");
		FSavePackageArgs Args;
		if (!UPackage::SavePackage(Package, Blueprint, *Filename, Args))
		{
			Fail(PackageName + TEXT(": not saved"));
		}
		std::printf("%s: saved\n", TCHAR_TO_UTF8(*PackageName));
	}
	return 0;
}
