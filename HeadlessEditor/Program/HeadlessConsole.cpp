#include "HeadlessConsole.h"

#include "ProgramSupport.h"

#include "Framework/Docking/TabManager.h"
#include "HAL/IConsoleManager.h"
#include "Headless/ConsoleCommands.h"
#include "Headless/GameThreadActivity.h"
#include "Headless/HeadlessNotifications.h"
#include "Headless/WidgetInspection.h"
#include "Misc/OutputDevice.h"
#include "Widgets/Docking/SDockTab.h"
#if HE_WITH_TOOLMENUS
#include "Headless/HeadlessToolMenus.h"
#endif
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Misc/PackageName.h"
#include "Subsystems/AssetEditorSubsystem.h"
#include "UObject/UObjectGlobals.h"
#if HE_WITH_UMGEDITOR
#include "WidgetBlueprint.h"
#include "WidgetBlueprintEditorUtils.h"
#endif

#include "HeadlessLogControl.h"

namespace HeadlessEditor
{
	std::string ToUtf8(const FString& Text)
	{
		FTCHARToUTF8 Converter(*Text);
		return std::string(reinterpret_cast<const char*>(Converter.Get()), static_cast<size_t>(Converter.Length()));
	}

	void PrintConsoleLine(const FString& Text)
	{
		PrintLine(ToUtf8(Text));
	}

	namespace
	{
		/** Console output of registered commands goes to standard output, one line per call. */
		class FStdoutOutputDevice : public FOutputDevice
		{
		public:
			virtual void Serialize(const TCHAR* V, ELogVerbosity::Type Verbosity, const FName& Category) override
			{
				PrintConsoleLine(FString(V));
				bWroteSomething = true;
			}

			bool bWroteSomething = false;
		};

		/** One line per text: line breaks inside a text are shown as \n. */
		FString OneLine(const FString& Text)
		{
			return Text.Replace(TEXT("\r"), TEXT("")).Replace(TEXT("\n"), TEXT("\\n"));
		}

		void SplitArguments(const FString& Line, FString& OutCommand, TArray<FString>& OutArgs)
		{
			TArray<FString> Parts;
			Line.ParseIntoArrayWS(Parts);
			if (Parts.Num() == 0)
			{
				return;
			}
			OutCommand = Parts[0];
			Parts.RemoveAt(0);
			OutArgs = MoveTemp(Parts);
		}
	}

	FProgramConsole::FProgramConsole()
	{
		Builtins = {
			{TEXT("help"), TEXT(""), TEXT("List the console commands."), [this](const TArray<FString>&) { Help(); }},
			{TEXT("quit"), TEXT(""), TEXT("Stop the program (listeners close, modules shut down)."), [this](const TArray<FString>&) { bQuitRequested = true; }},
			{TEXT("exit"), TEXT(""), TEXT("Same as quit."), [this](const TArray<FString>&) { bQuitRequested = true; }},
			{TEXT("tab"), TEXT("<TabId>"), TEXT("Open a tab (or bring it forward) and print its widget tree: type, texts and state, one widget a line."), [this](const TArray<FString>& Args) { OpenTab(Args); }},
			{TEXT("click"), TEXT("<TabId> <WidgetText>"), TEXT("Click the widget of a tab whose text (or tooltip) is WidgetText, as a person would."), nullptr},
			{TEXT("open"), TEXT("<AssetPath>"), TEXT("Open the asset's editor (or bring it forward): its tab is then in the foreground."), [this](const TArray<FString>& Args) { OpenAssetEditor(Args); }},
			{TEXT("close"), TEXT("<AssetPath>"), TEXT("Close the asset's editors."), [this](const TArray<FString>& Args) { CloseAssetEditor(Args); }},
			{TEXT("notifications"), TEXT(""), TEXT("Print the notifications shown so far."), [this](const TArray<FString>&) { ListNotifications(); }},
			{TEXT("menus"), TEXT(""), TEXT("List every tool-menu entry as <Menu>:<EntryName> \"<Label>\" (entries of combo-button menus included)."), [this](const TArray<FString>&) { ListMenus(); }},
			{TEXT("menu"), TEXT("<Menu>:<EntryName>"), TEXT("Run a tool-menu entry (a name as menus lists it) as a click would."), [this](const TArray<FString>& Args) { RunMenu(Args); }},
			{TEXT("log"), TEXT("<Category> <Verbosity>"), TEXT("Set a log category's verbosity (e.g. log LogTrelvik Verbose)."), [this](const TArray<FString>& Args) { SetLogVerbosity(Args); }},
			{TEXT("export-widget"), TEXT("<AssetPath>"), TEXT("Print a Widget Blueprint's widget tree as widget clipboard text."), [this](const TArray<FString>& Args) { ExportWidget(Args); }},
			{TEXT("echo"), TEXT("<text>"), TEXT("Print the text (lets scripts see that earlier commands are done)."), nullptr},
		};
	}

	bool FProgramConsole::Execute(const FString& InLine)
	{
		const FString Line = InLine.TrimStartAndEnd();
		if (Line.IsEmpty())
		{
			return !bQuitRequested;
		}

		const FGameThreadActivityScope Activity(TEXT("console command ") + Line);
		FString Command;
		TArray<FString> Args;
		SplitArguments(Line, Command, Args);

		if (Command.Equals(TEXT("echo"), ESearchCase::IgnoreCase))
		{
			PrintConsoleLine(Line.Mid(Command.Len()).TrimStart());
			return !bQuitRequested;
		}
		if (Command.Equals(TEXT("click"), ESearchCase::IgnoreCase))
		{
			// The widget text may hold blanks: it is the rest of the line after the tab id.
			ClickWidget(Line.Mid(Command.Len()).TrimStart());
			return !bQuitRequested;
		}
		for (const FBuiltin& Builtin : Builtins)
		{
			if (Builtin.Run && Command.Equals(Builtin.Name, ESearchCase::IgnoreCase))
			{
				Builtin.Run(Args);
				return !bQuitRequested;
			}
		}

		FStdoutOutputDevice Output;
		if (!::FHeadlessConsole::Execute(Line, Output))
		{
			PrintConsoleLine(FString::Printf(TEXT("Command not recognized: %s"), *Line));
		}
		return !bQuitRequested;
	}

	void FProgramConsole::Help()
	{
		PrintConsoleLine(TEXT("Built-in commands:"));
		for (const FBuiltin& Builtin : Builtins)
		{
			const FString Usage = Builtin.Arguments.IsEmpty() ? Builtin.Name : Builtin.Name + TEXT(" ") + Builtin.Arguments;
			PrintConsoleLine(FString::Printf(TEXT("  %s - %s"), *Usage, *Builtin.Help));
		}

		const TArray<TPair<FString, FString>> Registered = ::FHeadlessConsole::ListCommands();

		PrintConsoleLine(TEXT("Registered commands and variables:"));
		if (Registered.Num() == 0)
		{
			PrintConsoleLine(TEXT("  (none)"));
		}
		for (const TPair<FString, FString>& Entry : Registered)
		{
			PrintConsoleLine(FString::Printf(TEXT("  %s - %s"), *Entry.Key, *OneLine(Entry.Value)));
		}
	}

	TSharedPtr<SDockTab> FProgramConsole::InvokeTab(const FString& TabName)
	{
		const FName TabId(*TabName);
		if (!FGlobalTabmanager::Get()->HasTabSpawner(TabId) && !FGlobalTabmanager::Get()->FindExistingLiveTab(FTabId(TabId)).IsValid())
		{
			PrintConsoleLine(FString::Printf(TEXT("No tab named %s is registered."), *TabName));
			return nullptr;
		}
		const TSharedPtr<SDockTab> Tab = FGlobalTabmanager::Get()->TryInvokeTab(FTabId(TabId));
		if (!Tab.IsValid())
		{
			PrintConsoleLine(FString::Printf(TEXT("Tab %s could not be opened."), *TabName));
		}
		return Tab;
	}

	void FProgramConsole::OpenTab(const TArray<FString>& Args)
	{
		if (Args.Num() != 1)
		{
			PrintConsoleLine(TEXT("usage: tab <TabId>"));
			return;
		}
		const TSharedPtr<SDockTab> Tab = InvokeTab(Args[0]);
		if (!Tab.IsValid())
		{
			return;
		}
		PrintConsoleLine(FString::Printf(TEXT("Tab %s: %s"), *Args[0], *OneLine(Tab->GetTabLabel().ToString())));
		TArray<FString> Lines;
		HeadlessSlate::DescribeWidgetTree(Tab->GetContent()).ParseIntoArrayLines(Lines, /*bCullEmpty*/ true);
		for (const FString& TreeLine : Lines)
		{
			PrintConsoleLine(TEXT("  ") + TreeLine);
		}
	}

	void FProgramConsole::ClickWidget(const FString& ArgumentText)
	{
		FString TabName;
		FString WidgetText;
		if (!ArgumentText.Split(TEXT(" "), &TabName, &WidgetText) || WidgetText.TrimStartAndEnd().IsEmpty())
		{
			PrintConsoleLine(TEXT("usage: click <TabId> <WidgetText>"));
			return;
		}
		WidgetText = WidgetText.TrimStartAndEnd();
		// A click lands in the tab, which comes to the front as it does under the mouse.
		const TSharedPtr<SDockTab> Tab = InvokeTab(TabName);
		if (!Tab.IsValid())
		{
			return;
		}
		const TArray<FHeadlessClickTarget> Targets = HeadlessSlate::FindClickTargets(Tab->GetContent(), WidgetText);
		if (Targets.Num() == 0)
		{
			PrintConsoleLine(FString::Printf(TEXT("No clickable widget of tab %s shows '%s'."), *TabName, *WidgetText));
			return;
		}
		if (Targets.Num() > 1)
		{
			PrintConsoleLine(FString::Printf(TEXT("%d widgets of tab %s show '%s'; nothing clicked."), Targets.Num(), *TabName, *WidgetText));
			return;
		}
		const FHeadlessClickTarget& Target = Targets[0];
		const FString Type = Target.Widget->GetTypeAsString();
		if (!Target.bShown)
		{
			PrintConsoleLine(FString::Printf(TEXT("%s '%s' is not visible; nothing clicked."), *Type, *WidgetText));
			return;
		}
		if (!Target.bEnabled)
		{
			PrintConsoleLine(FString::Printf(TEXT("%s '%s' is disabled; nothing clicked."), *Type, *WidgetText));
			return;
		}
		Target.Widget->HeadlessClick();
		PrintConsoleLine(FString::Printf(TEXT("Clicked %s '%s'."), *Type, *WidgetText));
	}

	namespace
	{
		/** The asset at an object path, or at a package path completed to /Game/F/A.A; null when none loads. */
		UObject* LoadAssetForEditor(const FString& Path)
		{
			// A package path names the package itself: its asset is the object of the package's name.
			const FString ObjectPath = Path.Contains(TEXT(".")) ? Path : Path + TEXT(".") + FPackageName::GetLongPackageAssetName(Path);
			return StaticLoadObject(UObject::StaticClass(), nullptr, *ObjectPath);
		}

		UAssetEditorSubsystem* AssetEditors()
		{
			return GEditor ? GEditor->GetEditorSubsystem<UAssetEditorSubsystem>() : nullptr;
		}
	}

	void FProgramConsole::OpenAssetEditor(const TArray<FString>& Args)
	{
		if (Args.Num() != 1)
		{
			PrintConsoleLine(TEXT("usage: open <AssetPath>"));
			return;
		}
		UAssetEditorSubsystem* Subsystem = AssetEditors();
		UObject* Asset = Subsystem ? LoadAssetForEditor(Args[0]) : nullptr;
		if (!Asset)
		{
			PrintConsoleLine(FString::Printf(TEXT("No asset at %s."), *Args[0]));
			return;
		}
		if (!Subsystem->OpenEditorForAsset(Asset))
		{
			PrintConsoleLine(FString::Printf(TEXT("No editor opens for %s."), *Asset->GetPathName()));
			return;
		}
		PrintConsoleLine(FString::Printf(TEXT("Editing %s (in the foreground)."), *Asset->GetPathName()));
	}

	void FProgramConsole::CloseAssetEditor(const TArray<FString>& Args)
	{
		if (Args.Num() != 1)
		{
			PrintConsoleLine(TEXT("usage: close <AssetPath>"));
			return;
		}
		UAssetEditorSubsystem* Subsystem = AssetEditors();
		UObject* Asset = Subsystem ? LoadAssetForEditor(Args[0]) : nullptr;
		const int32 Closed = Asset ? Subsystem->CloseAllEditorsForAsset(Asset) : 0;
		PrintConsoleLine(FString::Printf(TEXT("Closed %d editor(s) of %s."), Closed, *Args[0]));
	}

	void FProgramConsole::ListNotifications()
	{
		const TArray<FHeadlessNotificationRecord> Records = HeadlessSlate::GetNotifications();
		PrintConsoleLine(FString::Printf(TEXT("Notifications: %d"), Records.Num()));
		for (const FHeadlessNotificationRecord& Record : Records)
		{
			PrintConsoleLine(TEXT("  ") + OneLine(HeadlessSlate::DescribeNotification(Record)));
		}
	}

	void FProgramConsole::ListMenus()
	{
#if HE_WITH_TOOLMENUS
		for (const FHeadlessToolMenuEntryInfo& Entry : HeadlessToolMenus::ListEntries())
		{
			PrintConsoleLine(OneLine(HeadlessToolMenus::DescribeEntry(Entry)));
		}
#endif
	}

	void FProgramConsole::RunMenu(const TArray<FString>& Args)
	{
		if (Args.Num() != 1)
		{
			PrintConsoleLine(TEXT("usage: menu <Menu>:<EntryName>"));
			return;
		}
#if HE_WITH_TOOLMENUS
		// An asset editor's toolbar ("AssetEditor.<Editor>.ToolBar") is there only while such an
		// editor is open, as on screen.
		FString MenuName, EntryName;
		if (!Args[0].Split(TEXT(":"), &MenuName, &EntryName, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
		{
			const FString EntryPart = Args[0];
			for (const FHeadlessToolMenuEntryInfo& Entry : HeadlessToolMenus::ListEntries())
			{
				if (Entry.EntryName == FName(*EntryPart))
				{
					MenuName = Entry.MenuName.ToString();
					break;
				}
			}
		}
		FString EditorName;
		if (MenuName.StartsWith(TEXT("AssetEditor."), ESearchCase::IgnoreCase) && MenuName.EndsWith(TEXT(".ToolBar"), ESearchCase::IgnoreCase))
		{
			EditorName = MenuName.Mid(12, MenuName.Len() - 12 - 8);
			bool bOpen = false;
			if (UAssetEditorSubsystem* Subsystem = AssetEditors())
			{
				for (UObject* Asset : Subsystem->GetAllEditedAssets())
				{
					for (IAssetEditorInstance* Editor : Subsystem->FindEditorsForAsset(Asset))
					{
						// The toolbars of the Blueprint editor's kinds (Widget Blueprints, Control Rigs)
						// hold the Blueprint editor's toolbar entries too.
						const FName Shown = Editor->GetEditorName();
						const bool bBlueprintKind = Shown == FName(TEXT("WidgetBlueprintEditor")) || Shown == FName(TEXT("ControlRigEditor"));
						bOpen = bOpen || Shown == FName(*EditorName) || (bBlueprintKind && EditorName == TEXT("BlueprintEditor"));
					}
				}
			}
			if (!bOpen)
			{
				PrintConsoleLine(FString::Printf(TEXT("No %s is open: its toolbar is not shown."), *EditorName));
				return;
			}
		}
		FString Error;
		if (HeadlessToolMenus::ExecuteEntry(FName(*Args[0]), Error))
		{
			PrintConsoleLine(FString::Printf(TEXT("Ran menu entry %s."), *Args[0]));
		}
		else
		{
			PrintConsoleLine(Error);
		}
#else
		PrintConsoleLine(FString::Printf(TEXT("No menu entry named %s."), *Args[0]));
#endif
	}

	void FProgramConsole::SetLogVerbosity(const TArray<FString>& Args)
	{
		if (Args.Num() != 2)
		{
			PrintConsoleLine(TEXT("usage: log <Category> <Verbosity>"));
			return;
		}
		FString Error;
		if (SetLogCategoryVerbosity(Args[0], Args[1], Error))
		{
			PrintConsoleLine(FString::Printf(TEXT("%s is now at %s."), *Args[0], *Args[1]));
		}
		else
		{
			PrintConsoleLine(Error);
		}
	}

	void FProgramConsole::ExportWidget(const TArray<FString>& Args)
	{
		if (Args.Num() != 1)
		{
			PrintConsoleLine(TEXT("usage: export-widget <AssetPath>"));
			return;
		}
#if HE_WITH_UMGEDITOR
		const UWidgetBlueprint* WidgetBlueprint = Cast<UWidgetBlueprint>(StaticLoadObject(UObject::StaticClass(), nullptr, *Args[0]));
		if (WidgetBlueprint == nullptr)
		{
			PrintConsoleLine(FString::Printf(TEXT("No Widget Blueprint at %s."), *Args[0]));
			return;
		}
		const FString Text = FWidgetBlueprintEditorUtils::ExportWidgetTreeToText(WidgetBlueprint);
		if (Text.IsEmpty())
		{
			PrintConsoleLine(FString::Printf(TEXT("%s has no widgets."), *Args[0]));
			return;
		}
		TArray<FString> Lines;
		Text.ParseIntoArrayLines(Lines, /*bCullEmpty*/ false);
		for (const FString& Line : Lines)
		{
			PrintConsoleLine(Line);
		}
#else
		PrintConsoleLine(FString::Printf(TEXT("No Widget Blueprint at %s."), *Args[0]));
#endif
	}
}
