#include "WidgetBlueprint.h"
#include "BaseWidgetBlueprint.h"
#include "WidgetBlueprintFactory.h"
#include "WidgetSlotPair.h"
#include "Blueprint/UserWidget.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "Blueprint/WidgetTree.h"
#include "Components/PanelSlot.h"
#include "Components/Widget.h"
#include "EdGraph/EdGraph.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "UObject/UnrealType.h"

UBaseWidgetBlueprint::UBaseWidgetBlueprint()
{
	WidgetTree = CreateDefaultSubobject<UWidgetTree>(TEXT("WidgetTree"));
	WidgetTree->SetFlags(RF_Transactional);
}

UBaseWidgetBlueprint::UBaseWidgetBlueprint(const FObjectInitializer& ObjectInitializer)
	: UBlueprint(ObjectInitializer)
{
	WidgetTree = CreateDefaultSubobject<UWidgetTree>(TEXT("WidgetTree"));
	WidgetTree->SetFlags(RF_Transactional);
}

UClass* UWidgetBlueprint::GetBlueprintClass() const
{
	return UWidgetBlueprintGeneratedClass::StaticClass();
}

namespace WidgetBlueprintText
{
	static const TCHAR ClassDefaultWord[] = TEXT("ClassDefault");
}

void UWidgetBlueprint::PostLoad()
{
	UBaseWidgetBlueprint::PostLoad();
	UClass* Class = GeneratedClass.Get();
	UObject* Defaults = Class ? Class->GetDefaultObject() : nullptr;
	if (Defaults)
	{
		for (const TPair<FName, FString>& Pending : PendingClassDefaults)
		{
			const FProperty* Property = Class->FindPropertyByName(Pending.Key);
			if (Property && !CastField<FObjectPropertyBase>(Property))
			{
				Property->ImportText_InContainer(*Pending.Value, Defaults, Defaults, PPF_None);
			}
		}
	}
	PendingClassDefaults.Empty();

	// A binding's path starts at the Blueprint's own class, which is made after the asset's
	// properties are read, so the reference could not resolve then: a leading segment that names a
	// member of this Blueprint (by its id) points at the generated class again.
	for (FDelegateEditorBinding& Binding : Bindings)
	{
		if (Binding.SourcePath.IsEmpty() || Binding.SourcePath.Segments[0].Struct || !Class)
		{
			continue;
		}
		const FGuid& MemberGuid = Binding.SourcePath.Segments[0].MemberGuid;
		const bool bOwnMember = MemberGuid.IsValid() && NewVariables.ContainsByPredicate([&MemberGuid](const FBPVariableDescription& Variable) { return Variable.VarGuid == MemberGuid; });
		const bool bOwnFunction = MemberGuid.IsValid() && FunctionGraphs.ContainsByPredicate([&MemberGuid](const UEdGraph* Graph) { return Graph && Graph->GraphGuid == MemberGuid; });
		if (bOwnMember || bOwnFunction)
		{
			Binding.SourcePath.Segments[0].Struct = Class;
		}
	}
}

void UWidgetBlueprint::ExportCustomProperties(FOutputDevice& Out, uint32 Indent)
{
	UBaseWidgetBlueprint::ExportCustomProperties(Out, Indent);
	UClass* Class = GeneratedClass.Get();
	UClass* NativeParent = Class ? Class->GetSuperClass() : nullptr;
	while (NativeParent && !NativeParent->HasAnyClassFlags(CLASS_Native))
	{
		NativeParent = NativeParent->GetSuperClass();
	}
	const UObject* Defaults = Class ? Class->GetDefaultObject() : nullptr;
	const UObject* ParentDefaults = NativeParent ? NativeParent->GetDefaultObject() : nullptr;
	if (!Defaults || !ParentDefaults)
	{
		return;
	}
	const FString Spaces = FString::ChrN((int32)Indent, TEXT(' '));
	for (TFieldIterator<FProperty> It(NativeParent); It; ++It)
	{
		const FProperty* Property = *It;
		if (CastField<FObjectPropertyBase>(Property) || Property->HasAnyPropertyFlags(CPF_Transient) || Property->Identical_InContainer(Defaults, ParentDefaults, 0, PPF_None))
		{
			continue;
		}
		FString Value;
		Property->ExportTextItem_InContainer(Value, Defaults, nullptr, nullptr, PPF_None);
		Out.Log(FString::Printf(TEXT("%sCustomProperties %s %s=%s\n"), *Spaces, WidgetBlueprintText::ClassDefaultWord, *Property->GetName(), *Value));
	}
}

void UWidgetBlueprint::ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn)
{
	FString Line(SourceText);
	Line.TrimStartAndEndInline();
	const FString Word = WidgetBlueprintText::ClassDefaultWord;
	FString Name;
	FString Value;
	if (Line.StartsWith(Word + TEXT(" ")) && Line.Mid(Word.Len() + 1).Split(TEXT("="), &Name, &Value))
	{
		PendingClassDefaults.Emplace(FName(*Name.TrimStartAndEnd()), Value);
		return;
	}
	UBaseWidgetBlueprint::ImportCustomProperties(SourceText, Warn);
}

UWidgetBlueprintFactory::UWidgetBlueprintFactory()
{
	SupportedClass = UWidgetBlueprint::StaticClass();
	bCreateNew = true;
	bEditAfterNew = true;
	ParentClass = UUserWidget::StaticClass();
}

UWidgetBlueprintFactory::UWidgetBlueprintFactory(const FObjectInitializer& ObjectInitializer)
	: UFactory(ObjectInitializer)
{
	SupportedClass = UWidgetBlueprint::StaticClass();
	bCreateNew = true;
	bEditAfterNew = true;
	ParentClass = UUserWidget::StaticClass();
}

UObject* UWidgetBlueprintFactory::FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext)
{
	UClass* Parent = ParentClass.Get();
	if (Parent == nullptr || !FKismetEditorUtilities::CanCreateBlueprintOfClass(Parent) || !Parent->IsChildOf(UUserWidget::StaticClass()))
	{
		UE_LOG(LogTemp, Error, TEXT("Cannot create a blueprint based on the class '%s'."), Parent ? *Parent->GetName() : TEXT("(null)"));
		return nullptr;
	}
	UClass* BlueprintClass = Class && Class->IsChildOf(UWidgetBlueprint::StaticClass()) ? Class : UWidgetBlueprint::StaticClass();
	UBlueprint* Blueprint = FKismetEditorUtilities::CreateBlueprint(Parent, InParent, Name, BlueprintType, BlueprintClass, UWidgetBlueprintGeneratedClass::StaticClass(), CallingContext);
	if (Blueprint && BlueprintType == BPTYPE_Normal && Blueprint->UbergraphPages.Num() > 0)
	{
		// Disabled placeholders of the events a user widget is most often given, as the designer
		// makes them; they come alive once something is connected to them.
		int32 NodePositionY = 0;
		for (const TCHAR* EventName : {TEXT("PreConstruct"), TEXT("Construct"), TEXT("Tick")})
		{
			FKismetEditorUtilities::AddDefaultEventNode(Blueprint, Blueprint->UbergraphPages[0], FName(EventName), UUserWidget::StaticClass(), NodePositionY);
		}
	}
	return Blueprint;
}

UObject* UWidgetBlueprintFactory::FactoryCreateNew(UClass* Class, UObject* InParent, FName Name, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn)
{
	return FactoryCreateNew(Class, InParent, Name, Flags, Context, Warn, NAME_None);
}

void UWidgetSlotPair::SetWidget(const UWidget* Widget)
{
	WidgetName = Widget ? Widget->GetFName() : NAME_None;
	SlotPropertyNames.Reset();
	SlotPropertyValues.Reset();
	const UPanelSlot* PanelSlot = Widget ? Widget->Slot.Get() : nullptr;
	if (!PanelSlot)
	{
		return;
	}
	for (TFieldIterator<FProperty> It(PanelSlot->GetClass()); It; ++It)
	{
		FProperty* Property = *It;
		if (!Property->HasAnyPropertyFlags(CPF_Edit))
		{
			continue;
		}
		FString Value;
		Property->ExportTextItem_InContainer(Value, PanelSlot, nullptr, const_cast<UPanelSlot*>(PanelSlot), PPF_None);
		SlotPropertyNames.Add(Property->GetFName());
		SlotPropertyValues.Add(Value);
	}
}

void UWidgetSlotPair::GetSlotProperties(TMap<FName, FString>& OutSlotProperties) const
{
	const int32 Count = FMath::Min(SlotPropertyNames.Num(), SlotPropertyValues.Num());
	for (int32 Index = 0; Index < Count; ++Index)
	{
		OutSlotProperties.Add(SlotPropertyNames[Index], SlotPropertyValues[Index]);
	}
}
