#include "ToolMenus.h"

#include "Framework/Application/SlateApplication.h"
#include "Framework/MultiBox/MultiBoxBuilder.h"
#include "Framework/MultiBox/SMultiBoxWidget.h"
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

namespace
{
	/** An entry as a click reaches it: what the listing shows, the action, a combo's menu. */
	struct FClickableEntry
	{
		FHeadlessToolMenuEntryInfo Info;
		FUIAction Action;
		FOnGetContent MenuContent;
	};

	TMap<FName, TFunction<TSharedPtr<FExtender>()>>& ExtenderSources()
	{
		static TMap<FName, TFunction<TSharedPtr<FExtender>()>>* Value = new TMap<FName, TFunction<TSharedPtr<FExtender>()>>();
		return *Value;
	}

	FClickableEntry MakeClickable(FName MenuName, FName SectionName, FName EntryName, EMultiBlockType Type, const TAttribute<FText>& Label,
		const TAttribute<FText>& ToolTip, const FUIAction* Action, const FString& Owner)
	{
		FClickableEntry Entry;
		Entry.Info.MenuName = MenuName;
		Entry.Info.SectionName = SectionName;
		Entry.Info.EntryName = EntryName;
		Entry.Info.Label = Label.Get(FText::GetEmpty()).ToString();
		Entry.Info.ToolTip = ToolTip.Get(FText::GetEmpty()).ToString();
		Entry.Info.Kind = BlockTypeName(Type);
		Entry.Info.Owner = Owner;
		if (Action)
		{
			Entry.Action = *Action;
		}
		Entry.Info.bHasAction = Entry.Action.IsBound();
		return Entry;
	}

	/** A combo button's menu, built as opening it would: its clickable entries follow the combo. */
	void AddComboMenuEntries(const FClickableEntry& Combo, TArray<FClickableEntry>& Out)
	{
		if (!Combo.MenuContent.IsBound())
		{
			return;
		}
		const TSharedRef<SWidget> Content = Combo.MenuContent.Execute();
		if (Content->GetType() != FName(TEXT("SMultiBoxWidget")))
		{
			return;
		}
		const TSharedPtr<const FMultiBox> Box = StaticCastSharedRef<SMultiBoxWidget>(Content)->GetMultiBox();
		if (!Box.IsValid())
		{
			return;
		}
		int32 Number = 0;
		for (const TSharedRef<const FMultiBlock>& Block : Box->GetBlocks())
		{
			if (Block->GetType() != EMultiBlockType::MenuEntry)
			{
				continue;
			}
			++Number;
			const FName Name(*FString::Printf(TEXT("%s/%d"), *Combo.Info.EntryName.ToString(), Number));
			Out.Add(MakeClickable(Combo.Info.MenuName, Block->GetSection().IsNone() ? Combo.Info.SectionName : Block->GetSection(), Name,
				Block->GetType(), Block->Label, Block->ToolTip, &Block->GetDirectActions(), Combo.Info.Owner));
		}
	}

	/** The entries that the menu's toolbar extenders add, section by section of the menu. */
	void AddExtenderEntries(UToolMenu* Menu, TArray<FClickableEntry>& Out, bool bExpandCombos)
	{
		const TFunction<TSharedPtr<FExtender>()>* Source = ExtenderSources().Find(Menu->MenuName);
		if (!Source || !*Source)
		{
			return;
		}
		const TSharedPtr<FExtender> Extender = (*Source)();
		if (!Extender.IsValid())
		{
			return;
		}
		FToolBarBuilder Builder(nullptr, FMultiBoxCustomization::None, Extender);
		for (const FToolMenuSection& Section : Menu->Sections)
		{
			Builder.BeginSection(Section.Name, false);
			Builder.EndSection();
		}
		TMap<FName, int32> NumberInSection;
		for (const TSharedRef<const FMultiBlock>& Block : Builder.GetMultiBox()->GetBlocks())
		{
			if (Block->GetType() == EMultiBlockType::Separator)
			{
				continue;
			}
			const int32 Number = ++NumberInSection.FindOrAdd(Block->GetSection());
			const FName Name(*FString::Printf(TEXT("%s#%d"), *Block->GetSection().ToString(), Number));
			FClickableEntry Entry = MakeClickable(Menu->MenuName, Block->GetSection(), Name, Block->GetType(), Block->Label, Block->ToolTip,
				&Block->GetDirectActions(), TEXT("extender"));
			Entry.MenuContent = Block->MenuContentGenerator;
			Out.Add(Entry);
			if (bExpandCombos)
			{
				AddComboMenuEntries(Entry, Out);
			}
		}
	}

	TArray<FClickableEntry> CollectClickableEntries(bool bExpandCombos)
	{
		TArray<FClickableEntry> Result;
		UToolMenus* Menus = UToolMenus::Get();
		if (!Menus)
		{
			return Result;
		}
		// A copy: building a combo's menu may add menus.
		const TArray<UToolMenu*> MenuList = Menus->GetMenus();
		for (UToolMenu* Menu : MenuList)
		{
			for (const FToolMenuSection& Section : Menu->Sections)
			{
				for (const FToolMenuEntry& Block : Section.Blocks)
				{
					FClickableEntry Entry = MakeClickable(Menu->MenuName, Section.Name, Block.Name, Block.Type, Block.Label, Block.ToolTip,
						Block.GetActionForCommand(), Block.Owner.ToString());
					Entry.MenuContent = Block.ToolBarData.ComboButtonContextMenuGenerator;
					Result.Add(Entry);
					if (bExpandCombos)
					{
						AddComboMenuEntries(Entry, Result);
					}
				}
			}
			AddExtenderEntries(Menu, Result, bExpandCombos);
		}
		return Result;
	}
}

void HeadlessToolMenus::SetToolBarExtenderSource(const FName MenuName, TFunction<TSharedPtr<FExtender>()> Source)
{
	if (Source)
	{
		ExtenderSources().Add(MenuName, MoveTemp(Source));
	}
	else
	{
		ExtenderSources().Remove(MenuName);
	}
}

TArray<FHeadlessToolMenuEntryInfo> HeadlessToolMenus::ListEntries()
{
	TArray<FHeadlessToolMenuEntryInfo> Result;
	for (FClickableEntry& Entry : CollectClickableEntries(true))
	{
		Result.Add(MoveTemp(Entry.Info));
	}
	return Result;
}

bool HeadlessToolMenus::ExecuteEntry(const FName Name, FString& OutError)
{
	FString MenuPart;
	FString EntryPart = Name.ToString();
	FString Left, Right;
	if (EntryPart.Split(TEXT(":"), &Left, &Right, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
	{
		MenuPart = Left;
		EntryPart = Right;
	}
	const FName EntryName(*EntryPart);
	// A combo's menu is built only when one of its entries is asked for.
	const bool bExpandCombos = EntryPart.Contains(TEXT("/"));
	for (const FClickableEntry& Entry : CollectClickableEntries(bExpandCombos))
	{
		if (Entry.Info.EntryName != EntryName || (!MenuPart.IsEmpty() && Entry.Info.MenuName != FName(*MenuPart)))
		{
			continue;
		}
		if (!Entry.Action.IsBound())
		{
			OutError = FString::Printf(TEXT("Menu entry %s has no action."), *Name.ToString());
			return false;
		}
		if (!Entry.Action.Execute())
		{
			OutError = FString::Printf(TEXT("Menu entry %s cannot run now."), *Name.ToString());
			return false;
		}
		return true;
	}
	OutError = FString::Printf(TEXT("No menu entry named %s."), *Name.ToString());
	return false;
}

FString HeadlessToolMenus::DescribeEntry(const FHeadlessToolMenuEntryInfo& Entry)
{
	return FString::Printf(TEXT("%s:%s \"%s\""), *Entry.MenuName.ToString(), *Entry.EntryName.ToString(), *Entry.Label);
}

// Module --------------------------------------------------------------------------------------

class FToolMenusModule : public IModuleInterface
{
public:
	virtual void StartupModule() override { HeadlessToolMenus::Initialize(); }
	virtual void ShutdownModule() override { HeadlessToolMenus::Shutdown(); }
};

IMPLEMENT_MODULE(FToolMenusModule, ToolMenus);
