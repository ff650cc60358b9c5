#include "ToolMenus.h"

#include "Framework/Application/SlateApplication.h"
#include "Headless/HeadlessToolMenus.h"
#include "Modules/ModuleManager.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogToolMenus, Log, All);

void UToolMenus::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	Super::AddReferencedObjects(InThis, Collector);
	UToolMenus* This = (UToolMenus*)InThis;
	// The same menus are in the map and the list; a menu is removed from both together.
	Collector.AddReferencedObjects(This->MenuList, This);
	This->MenuList.Remove(nullptr);
	for (auto It = This->Menus.CreateIterator(); It; ++It)
	{
		if (!This->MenuList.Contains(It->Value))
		{
			It.RemoveCurrent();
		}
	}
}

namespace
{
	struct FToolMenusState
	{
		UToolMenus* Instance = nullptr;
		FSimpleMulticastDelegate StartupCallbacks;
		bool bStartupRun = false;
		// What a shut-down leaves behind is kept, never destroyed: a delegate bound by a module
		// that forgot to unregister would run that module's (unloaded) code in its destructor.
		TArray<FSimpleMulticastDelegate*> RetiredCallbacks;
	};

	// Lives as long as the process: modules may unregister callbacks after the menus are gone.
	FToolMenusState& State()
	{
		static FToolMenusState* Value = new FToolMenusState();
		return *Value;
	}

	const TCHAR* BlockTypeName(EMultiBlockType Type)
	{
		switch (Type)
		{
		case EMultiBlockType::ButtonRow: return TEXT("ButtonRow");
		case EMultiBlockType::EditableText: return TEXT("EditableText");
		case EMultiBlockType::Heading: return TEXT("Heading");
		case EMultiBlockType::MenuEntry: return TEXT("MenuEntry");
		case EMultiBlockType::Separator: return TEXT("Separator");
		case EMultiBlockType::ToolBarButton: return TEXT("ToolBarButton");
		case EMultiBlockType::ToolBarComboButton: return TEXT("ToolBarComboButton");
		case EMultiBlockType::Widget: return TEXT("Widget");
		default: return TEXT("None");
		}
	}
}

// FToolMenuOwnerScoped ------------------------------------------------------------------------

FToolMenuOwnerScoped::FToolMenuOwnerScoped(const FToolMenuOwner& InOwner)
	: Owner(InOwner)
{
	if (UToolMenus* Menus = UToolMenus::Get())
	{
		Menus->PushOwner(Owner);
	}
}

FToolMenuOwnerScoped::~FToolMenuOwnerScoped()
{
	if (UToolMenus* Menus = UToolMenus::Get())
	{
		Menus->PopOwner(Owner);
	}
}

// FToolMenuEntry ------------------------------------------------------------------------------

FToolMenuEntry::FToolMenuEntry() = default;

FToolMenuEntry::FToolMenuEntry(const FToolMenuOwner InOwner, const FName InName, EMultiBlockType InType)
	: Name(InName), Owner(InOwner), Type(InType)
{
}

namespace
{
	/** An entry of Type carrying what every clickable entry has: label, tooltip, icon, action and tutorial anchor. */
	FToolMenuEntry MakeActionEntry(const FName InName, EMultiBlockType InType, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
		const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const FName InTutorialHighlightName)
	{
		FToolMenuEntry Entry(FToolMenuOwner(), InName, InType);
		Entry.Label = InLabel;
		Entry.ToolTip = InToolTip;
		Entry.Icon = InIcon;
		Entry.Action = InAction;
		Entry.TutorialHighlightName = InTutorialHighlightName;
		return Entry;
	}
}

FToolMenuEntry FToolMenuEntry::InitMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
	const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType,
	const FName InTutorialHighlightName)
{
	FToolMenuEntry Entry = MakeActionEntry(InName, EMultiBlockType::MenuEntry, InLabel, InToolTip, InIcon, InAction, InTutorialHighlightName);
	Entry.UserInterfaceActionType = InUserInterfaceActionType;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitToolBarButton(const FName InName, const FToolUIActionChoice& InAction, const TAttribute<FText>& InLabel,
	const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, const EUserInterfaceActionType InUserInterfaceActionType,
	FName InTutorialHighlightName)
{
	FToolMenuEntry Entry = MakeActionEntry(InName, EMultiBlockType::ToolBarButton, InLabel, InToolTip, InIcon, InAction, InTutorialHighlightName);
	Entry.UserInterfaceActionType = InUserInterfaceActionType;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitComboButton(const FName InName, const FToolUIActionChoice& InAction, const FOnGetContent& InMenuContentGenerator,
	const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip, const TAttribute<FSlateIcon>& InIcon, bool bInSimpleComboBox,
	FName InTutorialHighlightName)
{
	FToolMenuEntry Entry = MakeActionEntry(InName, EMultiBlockType::ToolBarComboButton, InLabel, InToolTip, InIcon, InAction, InTutorialHighlightName);
	Entry.ToolBarData.ComboButtonContextMenuGenerator = InMenuContentGenerator;
	Entry.ToolBarData.bSimpleComboBox = bInSimpleComboBox;
	return Entry;
}

FToolMenuEntry FToolMenuEntry::InitSeparator(const FName InName)
{
	return FToolMenuEntry(FToolMenuOwner(), InName, EMultiBlockType::Separator);
}

// FToolMenuSection ----------------------------------------------------------------------------

FToolMenuEntry& FToolMenuSection::AddEntry(const FToolMenuEntry& Args)
{
	FToolMenuEntry Entry = Args;
	if (!Entry.Owner.IsSet())
	{
		if (UToolMenus* Menus = UToolMenus::Get())
		{
			Entry.Owner = Menus->CurrentOwner();
		}
	}
	if (!Entry.Name.IsNone())
	{
		if (FToolMenuEntry* Existing = FindEntry(Entry.Name))
		{
			*Existing = MoveTemp(Entry);
			return *Existing;
		}
	}
	const int32 Index = Blocks.Add(MoveTemp(Entry));
	return Blocks[Index];
}

FToolMenuEntry& FToolMenuSection::AddMenuEntry(const FName InName, const TAttribute<FText>& InLabel, const TAttribute<FText>& InToolTip,
	const TAttribute<FSlateIcon>& InIcon, const FToolUIActionChoice& InAction, const EUserInterfaceActionType InUserInterfaceActionType,
	const FName InTutorialHighlightName)
{
	return AddEntry(FToolMenuEntry::InitMenuEntry(InName, InLabel, InToolTip, InIcon, InAction, InUserInterfaceActionType, InTutorialHighlightName));
}

FToolMenuEntry& FToolMenuSection::AddSeparator(const FName InName)
{
	return AddEntry(FToolMenuEntry::InitSeparator(InName));
}

FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName)
{
	for (FToolMenuEntry& Entry : Blocks)
	{
		if (Entry.Name == InName)
		{
			return &Entry;
		}
	}
	return nullptr;
}

const FToolMenuEntry* FToolMenuSection::FindEntry(const FName InName) const
{
	return const_cast<FToolMenuSection*>(this)->FindEntry(InName);
}

int32 FToolMenuSection::RemoveEntriesByOwner(const FToolMenuOwner InOwner)
{
	return Blocks.RemoveAll([&InOwner](const FToolMenuEntry& Entry) { return Entry.Owner == InOwner; });
}

// UToolMenu -----------------------------------------------------------------------------------

UToolMenu::UToolMenu() = default;

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		return *Existing;
	}
	return AddSection(SectionName);
}

FToolMenuSection& UToolMenu::FindOrAddSection(const FName SectionName, const TAttribute<FText>& InLabel)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		if (InLabel.IsSet())
		{
			Existing->Label = InLabel;
		}
		return *Existing;
	}
	return AddSection(SectionName, InLabel);
}

FToolMenuSection& UToolMenu::AddSection(const FName SectionName, const TAttribute<FText>& InLabel)
{
	if (FToolMenuSection* Existing = FindSection(SectionName))
	{
		Existing->Label = InLabel;
		return *Existing;
	}
	FToolMenuSection Section;
	Section.Name = SectionName;
	Section.Label = InLabel;
	if (UToolMenus* Menus = UToolMenus::Get())
	{
		Section.Owner = Menus->CurrentOwner();
	}
	const int32 Index = Sections.Add(MoveTemp(Section));
	return Sections[Index];
}

FToolMenuSection* UToolMenu::FindSection(const FName SectionName)
{
	for (FToolMenuSection& Section : Sections)
	{
		if (Section.Name == SectionName)
		{
			return &Section;
		}
	}
	return nullptr;
}

void UToolMenu::RemoveSection(const FName SectionName)
{
	Sections.RemoveAll([SectionName](const FToolMenuSection& Section) { return Section.Name == SectionName; });
}

void UToolMenu::AddMenuEntry(const FName SectionName, const FToolMenuEntry& Args)
{
	FindOrAddSection(SectionName).AddEntry(Args);
}

// UToolMenus ----------------------------------------------------------------------------------

UToolMenus::UToolMenus() = default;

UToolMenus* UToolMenus::Get()
{
	return State().Instance;
}

bool UToolMenus::IsToolMenuUIEnabled()
{
	return FSlateApplication::IsInitialized();
}

FDelegateHandle UToolMenus::RegisterStartupCallback(const FSimpleMulticastDelegate::FDelegate& InDelegate)
{
	FToolMenusState& Menus = State();
	if (Menus.bStartupRun)
	{
		// Start-up is over: run it now, as the editor does for late registrations.
		InDelegate.ExecuteIfBound();
		return FDelegateHandle();
	}
	return Menus.StartupCallbacks.Add(InDelegate);
}

void UToolMenus::UnRegisterStartupCallback(FDelegateUserObjectConst InUserPointer)
{
	State().StartupCallbacks.RemoveAll(InUserPointer);
}

void UToolMenus::UnRegisterStartupCallback(FDelegateHandle InHandle)
{
	State().StartupCallbacks.Remove(InHandle);
}

void UToolMenus::UnregisterOwner(FToolMenuOwner InOwner)
{
	if (UToolMenus* Menus = Get())
	{
		Menus->UnregisterOwnerInternal(InOwner);
	}
}

void UToolMenus::UnregisterOwnerInternal(FToolMenuOwner InOwner)
{
	if (!InOwner.IsSet())
	{
		return;
	}
	for (UToolMenu* Menu : MenuList)
	{
		for (FToolMenuSection& Section : Menu->Sections)
		{
			Section.RemoveEntriesByOwner(InOwner);
		}
		// A section the owner made goes with its last entry.
		Menu->Sections.RemoveAll([&InOwner](const FToolMenuSection& Section) { return Section.Owner == InOwner && Section.Blocks.Num() == 0; });
	}
}

UToolMenu* UToolMenus::ExtendMenu(const FName Name)
{
	if (UToolMenu* Existing = FindMenu(Name))
	{
		return Existing;
	}
	UToolMenu* Menu = NewObject<UToolMenu>(this);
	Menu->MenuName = Name;
	Menus.Add(Name, Menu);
	MenuList.Add(Menu);
	return Menu;
}

UToolMenu* UToolMenus::RegisterMenu(const FName Name, const FName Parent, EMultiBoxType Type, bool bWarnIfAlreadyRegistered)
{
	UToolMenu* Menu = ExtendMenu(Name);
	if (Menu->bRegistered && bWarnIfAlreadyRegistered)
	{
		UE_LOG(LogToolMenus, Warning, TEXT("Menu is already registered: %s"), *Name.ToString());
	}
	Menu->bRegistered = true;
	Menu->MenuParent = Parent;
	Menu->MenuType = Type;
	return Menu;
}

UToolMenu* UToolMenus::FindMenu(const FName Name)
{
	UToolMenu** Found = Menus.Find(Name);
	return Found ? *Found : nullptr;
}

bool UToolMenus::IsMenuRegistered(const FName Name) const
{
	UToolMenu* const* Found = Menus.Find(Name);
	return Found && (*Found)->bRegistered;
}

void UToolMenus::RemoveMenu(const FName MenuName)
{
	if (UToolMenu* Menu = FindMenu(MenuName))
	{
		Menus.Remove(MenuName);
		MenuList.Remove(Menu);
		Menu->MarkAsGarbage();
	}
}

FToolMenuOwner UToolMenus::CurrentOwner() const
{
	return OwnerStack.Num() > 0 ? OwnerStack.Last() : FToolMenuOwner();
}

void UToolMenus::PushOwner(const FToolMenuOwner InOwner)
{
	OwnerStack.Add(InOwner);
}

void UToolMenus::PopOwner(const FToolMenuOwner InOwner)
{
	if (OwnerStack.Num() > 0)
	{
		ensure(OwnerStack.Last() == InOwner);
		OwnerStack.Pop();
	}
}

// Headless ------------------------------------------------------------------------------------

void HeadlessToolMenus::Initialize()
{
	FToolMenusState& Menus = State();
	if (Menus.Instance == nullptr)
	{
		Menus.Instance = NewObject<UToolMenus>(GetTransientPackageAsObject());
		Menus.Instance->AddToRoot();
	}
}

void HeadlessToolMenus::RunStartupCallbacks()
{
	FToolMenusState& Menus = State();
	if (Menus.bStartupRun)
	{
		return;
	}
	Menus.bStartupRun = true;
	// The callbacks stay registered (the editor keeps them); each has run once.
	const FSimpleMulticastDelegate Callbacks = Menus.StartupCallbacks;
	Callbacks.Broadcast();
}

bool HeadlessToolMenus::HasStartupRun()
{
	return State().bStartupRun;
}

void HeadlessToolMenus::Shutdown()
{
	FToolMenusState& Menus = State();
	if (UToolMenus* Instance = Menus.Instance)
	{
		// Objects stay in memory (the object system keeps them); they just leave every lookup.
		Menus.Instance = nullptr;
		for (UToolMenu* Menu : Instance->GetMenus())
		{
			Menu->MarkAsGarbage();
		}
		Instance->MarkAsGarbage();
	}
	Menus.RetiredCallbacks.Add(new FSimpleMulticastDelegate(MoveTemp(Menus.StartupCallbacks)));
	Menus.StartupCallbacks = FSimpleMulticastDelegate();
	Menus.bStartupRun = false;
}

TArray<FHeadlessToolMenuEntryInfo> HeadlessToolMenus::ListEntries()
{
	TArray<FHeadlessToolMenuEntryInfo> Result;
	UToolMenus* Menus = UToolMenus::Get();
	if (!Menus)
	{
		return Result;
	}
	for (UToolMenu* Menu : Menus->GetMenus())
	{
		for (const FToolMenuSection& Section : Menu->Sections)
		{
			for (const FToolMenuEntry& Entry : Section.Blocks)
			{
				FHeadlessToolMenuEntryInfo Info;
				Info.MenuName = Menu->MenuName;
				Info.SectionName = Section.Name;
				Info.EntryName = Entry.Name;
				Info.Label = Entry.Label.Get(FText::GetEmpty()).ToString();
				Info.ToolTip = Entry.ToolTip.Get(FText::GetEmpty()).ToString();
				Info.Kind = BlockTypeName(Entry.Type);
				Info.Owner = Entry.Owner.ToString();
				const FUIAction* Action = Entry.GetActionForCommand();
				Info.bHasAction = Action && Action->IsBound();
				Result.Add(MoveTemp(Info));
			}
		}
	}
	return Result;
}

bool HeadlessToolMenus::ExecuteEntry(const FName Name, FString& OutError)
{
	UToolMenus* Menus = UToolMenus::Get();
	FString MenuPart;
	FString EntryPart = Name.ToString();
	FString Left, Right;
	if (EntryPart.Split(TEXT(":"), &Left, &Right, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
	{
		MenuPart = Left;
		EntryPart = Right;
	}
	const FName EntryName(*EntryPart);
	if (Menus)
	{
		for (UToolMenu* Menu : Menus->GetMenus())
		{
			if (!MenuPart.IsEmpty() && Menu->MenuName != FName(*MenuPart))
			{
				continue;
			}
			for (FToolMenuSection& Section : Menu->Sections)
			{
				if (const FToolMenuEntry* Entry = Section.FindEntry(EntryName))
				{
					// Copy the action: running it may change the menus.
					const FUIAction* Action = Entry->GetActionForCommand();
					if (!Action || !Action->IsBound())
					{
						OutError = FString::Printf(TEXT("Menu entry %s has no action."), *Name.ToString());
						return false;
					}
					const FUIAction Copy = *Action;
					if (!Copy.Execute())
					{
						OutError = FString::Printf(TEXT("Menu entry %s cannot run now."), *Name.ToString());
						return false;
					}
					return true;
				}
			}
		}
	}
	OutError = FString::Printf(TEXT("No menu entry named %s."), *Name.ToString());
	return false;
}

FString HeadlessToolMenus::DescribeEntry(const FHeadlessToolMenuEntryInfo& Entry)
{
	return FString::Printf(TEXT("%s / %s / %s [%s]: %s (owner %s)"), *Entry.MenuName.ToString(), *Entry.SectionName.ToString(),
		*Entry.EntryName.ToString(), *Entry.Kind, *Entry.Label, *Entry.Owner);
}

// Module --------------------------------------------------------------------------------------

class FToolMenusModule : public IModuleInterface
{
public:
	virtual void StartupModule() override { HeadlessToolMenus::Initialize(); }
	virtual void ShutdownModule() override { HeadlessToolMenus::Shutdown(); }
};

IMPLEMENT_MODULE(FToolMenusModule, ToolMenus);
