// The Blueprint graph node classes: reflection, default pins and titles.
#include "K2Node.h"
#include "K2Node_EditablePinBase.h"
#include "K2Node_Event.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_ComponentBoundEvent.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_FunctionResult.h"
#include "K2Node_VariableGet.h"
#include "K2Node_VariableSet.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_ExecutionSequence.h"
#include "K2Node_MultiGate.h"
#include "K2Node_Knot.h"
#include "K2Node_Self.h"
#include "K2Node_CallFunction.h"
#include "K2Node_CommutativeAssociativeBinaryOperator.h"
#include "K2Node_PromotableOperator.h"
#include "K2Node_Message.h"
#include "K2Node_CallParentFunction.h"
#include "K2Node_CallArrayFunction.h"
#include "K2Node_GetInputAxisKeyValue.h"
#include "K2Node_MacroInstance.h"
#include "K2Node_Composite.h"
#include "K2Node_Select.h"
#include "K2Node_SwitchInteger.h"
#include "K2Node_SwitchString.h"
#include "K2Node_SwitchName.h"
#include "K2Node_SwitchEnum.h"
#include "K2Node_Timeline.h"
#include "K2Node_BaseMCDelegate.h"
#include "K2Node_EnumLiteral.h"
#include "K2Node_ForEachElementInEnum.h"
#include "K2Node_StructOperation.h"
#include "K2Node_ConstructObjectFromClass.h"
#include "K2Node_MakeArray.h"
#include "K2Node_GetArrayItem.h"
#include "K2Node_BaseAsyncTask.h"
#include "K2Node_DynamicCast.h"
#include "K2Node_InputKey.h"
#include "EdGraphSchema_K2.h"
#include "EdGraph/EdGraph.h"
#include "Engine/Blueprint.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/SCS_Node.h"
#include "Headless/K2StandardMacros.h"
#include "GameFramework/Actor.h"
#include "Components/TimelineComponent.h"
#include "Headless/K2NodeKeptText.h"
#include "Headless/GraphText.h"
#include "Headless/ObjectText.h"
#include "Headless/ClassRegistration.h"
#include "Misc/OutputDevice.h"
#include "Modules/ModuleManager.h"
#include "UObject/UnrealType.h"

// Builds the pin layouts, titles and text round-trip of Blueprint (K2) graph nodes for a headless
// editor, and registers the BlueprintGraph module. Each node kind's AllocateDefaultPins derives
// pins from loaded reflection data (functions, delegate signatures, variable descriptions, macro
// graphs or a standard macro table). Titles fall back to properties kept as raw text
// (KeptPropertyText) when a referenced class, enum or struct is not loaded. HasKnownPinLayout
// gates ReconstructNode, so a node whose pins cannot be derived keeps the pins it was imported
// with. User-defined pins are written as "CustomProperties UserDefinedPin" lines and read back by
// the matching import.
IMPLEMENT_MODULE(FDefaultModuleImpl, BlueprintGraph)

using UE::GraphText::Quote;
using K2 = UEdGraphSchema_K2;
namespace Macros = UE::K2StandardMacros;

// ---------------------------------------------------------------------------------------------
// Reflection
// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------
// Helpers
// ---------------------------------------------------------------------------------------------
FString UE::K2NodeKeptText::KeptPropertyText(const UObject* Object, const TCHAR* Name)
{
	// Only objects whose text was kept as unknown properties have an entry. The lookup is a linear
	// scan and the first name matching case-insensitively wins. The value comes back as written,
	// which is why callers unquote or parse it themselves.
	if (const UE::CoreUObject::FUnknownObjectText* Unknown = UE::CoreUObject::FindUnknownObjectText(Object))
	{
		for (const UE::CoreUObject::FObjectTextProperty& Line : Unknown->Properties)
		{
			if (Line.Name.Equals(Name, ESearchCase::IgnoreCase))
			{
				return Line.Value;
			}
		}
	}
	// An empty result stands both for "nothing kept" and "kept but empty"; every caller treats
	// empty as absent.
	return FString();
}

FString UE::K2NodeKeptText::KeptKeyDisplayName(const UObject* Node, const TCHAR* Name, const TCHAR* Fallback)
{
	// Example: a kept value of "SpaceBar" unquotes to SpaceBar and is shown as "Space Bar"; with
	// no kept value the fallback text is returned as is.
	const FString Key = UE::GraphText::Unquote(KeptPropertyText(Node, Name));
	return Key.IsEmpty() ? FString(Fallback) : FName::NameToDisplayString(Key, false);
}

namespace
{
	using UE::K2NodeKeptText::KeptKeyDisplayName;
	using UE::K2NodeKeptText::KeptPropertyText;

	// Wraps plain text without localization; every node title in this file goes through it.
	FText Title(const FString& Text)
	{
		return FText::FromString(Text);
	}

	/** The name of an object reference kept as text ("EConstantQFFTSizeEnum"). */
	FString KeptReferenceName(const UObject* Object, const TCHAR* Name)
	{
		// An empty path, whether nothing was kept or the text held no reference, yields an empty
		// name instead of asking for the object name of an empty path.
		const FString Path = UE::GraphText::ReferencePath(KeptPropertyText(Object, Name));
		return Path.IsEmpty() ? FString() : UE::GraphText::ObjectNameOfPath(Path);
	}

	/** The first exec pin of a direction, or null. */
	UEdGraphPin* FindFirstExecPin(const TArray<UEdGraphPin*>& Pins, EEdGraphPinDirection Direction)
	{
		for (UEdGraphPin* Pin : Pins)
		{
			// Null entries are skipped, so the pin array may hold gaps; the first match in pin
			// order wins.
			if (Pin && Pin->Direction == Direction && Pin->PinType.PinCategory == K2::PC_Exec)
			{
				return Pin;
			}
		}
		return nullptr;
	}

	int32 CountExecPins(const TArray<UEdGraphPin*>& Pins, EEdGraphPinDirection Direction)
	{
		int32 Count = 0;
		for (const UEdGraphPin* Pin : Pins)
		{
			// Data pins, pins of the other direction and null entries each add zero.
			Count += (Pin && Pin->Direction == Direction && Pin->PinType.PinCategory == K2::PC_Exec) ? 1 : 0;
		}
		return Count;
	}

	/** The numbered outputs of a sequence-like node: when rebuilt, as many as before (at least two). */
	void CreateNumberedExecOutputs(UK2Node_ExecutionSequence* Node, const TArray<UEdGraphPin*>* PinsBeingReplaced)
	{
		// Example: a fresh node, with PinsBeingReplaced null, gets two outputs. Rebuilding a node
		// that had four exec outputs yields four again, so outputs added by AddInputPin survive
		// reconstruction.
		const int32 Outputs = FMath::Max(2, PinsBeingReplaced ? CountExecPins(*PinsBeingReplaced, EGPD_Output) : 0);
		for (int32 Index = 0; Index < Outputs; ++Index)
		{
			// Names come from the node's own GetPinNameGivenIndex, so a sequence gets then_0,
			// then_1 and a MultiGate gets Out 0, Out 1.
			Node->CreatePin(EGPD_Output, K2::PC_Exec, Node->GetPinNameGivenIndex(Index));
		}
	}

	/** A pin type of a plain category. */
	FEdGraphPinType PinTypeOfCategory(FName Category)
	{
		// Every other field keeps its default: no subcategory, no container, not a reference.
		FEdGraphPinType Type;
		Type.PinCategory = Category;
		return Type;
	}

	/** The name of a node's enum: the enum's own, or the one its text named when the enum is not loaded. */
	FString EnumNameOf(const UObject* Node, const UEnum* Enum)
	{
		// With a null enum and nothing kept the result is empty, and each caller picks its own
		// fallback.
		return Enum ? Enum->GetName() : KeptReferenceName(Node, TEXT("Enum"));
	}

	FText TargetText()
	{
		// One localizable text (namespace K2Node, key Target) shared by the self pins of variable
		// nodes and function calls.
		return FText::AsLocalizable_Advanced(TEXT("K2Node"), TEXT("Target"), TEXT("Target"));
	}

	/** Comma-separated names of a function's metadata ("HidePin=A, B"). */
	TArray<FString> MetaDataNames(const UFunction* Function, const TCHAR* Key)
	{
		TArray<FString> Names;
		// A missing key gives an empty array.
		if (const FString* Value = Function->FindMetaData(Key))
		{
			// Example: "A, B" splits on commas, dropping empty pieces, into "A" and " B", and
			// trimming makes them "A" and "B". AllocateDefaultPins compares exactly against these.
			Value->ParseIntoArray(Names, TEXT(","), true);
			for (FString& Name : Names)
			{
				Name.TrimStartAndEndInline();
			}
		}
		return Names;
	}

	/** The engine's default of a parameter: metadata named after it, else its C++ default argument. */
	bool FindParameterDefault(const UFunction* Function, const FProperty* Param, FString& OutValue)
	{
		// Metadata keyed by the parameter's own name takes precedence over the CPP_Default_ entry.
		if (const FString* ByName = Function->FindMetaData(Param->GetFName()))
		{
			OutValue = *ByName;
			return true;
		}
		// Example: a parameter Scale with no metadata named Scale but CPP_Default_Scale set to 1.0
		// yields 1.0.
		if (const FString* CppDefault = Function->FindMetaData(FName(*(FString(TEXT("CPP_Default_")) + Param->GetName()))))
		{
			OutValue = *CppDefault;
			return true;
		}
		// OutValue is left untouched when neither entry exists.
		return false;
	}

	/** AdvancedDisplay names parameters, or gives the index from which they are advanced ("2"). */
	bool IsAdvancedParam(const UFunction* Function, const FProperty* Param, int32 ParamIndex)
	{
		const FString* Advanced = Function->FindMetaData(FBlueprintMetadata::MD_AdvancedDisplay);
		if (!Advanced)
		{
			return false;
		}
		// Example: AdvancedDisplay="2" makes the parameters at index 2 and above advanced. The
		// index counts parameters in declaration order.
		if (Advanced->IsNumeric())
		{
			return ParamIndex >= FCString::Atoi(**Advanced);
		}
		// Otherwise the value is a comma list of parameter names, compared exactly after trimming.
		return MetaDataNames(Function, *FBlueprintMetadata::MD_AdvancedDisplay.ToString()).Contains(Param->GetName());
	}

	/** The object, class and interface pin categories (their "None" default is no object, not text). */
	bool IsObjectCategory(FName Category)
	{
		// A parameter default of "None" in these categories means no object, so it must not be
		// written into DefaultValue as literal text.
		return Category == K2::PC_Object || Category == K2::PC_Class || Category == K2::PC_SoftObject || Category == K2::PC_SoftClass || Category == K2::PC_Interface;
	}

	/** Sets an input pin's default as the editor does: the function's default if it has one, else the type's. */
	void SetFunctionParamDefault(const UFunction* Function, const FProperty* Param, UEdGraphPin* Pin)
	{
		FString Default;
		if (!FindParameterDefault(Function, Param, Default))
		{
			GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(Pin);
			return;
		}
		Pin->AutogeneratedDefaultValue = Default;
		if (!(IsObjectCategory(Pin->PinType.PinCategory) && Default == TEXT("None")))
		{
			Pin->DefaultValue = Default;
		}
	}

	/** Output pins for the parameters of an event or a delegate signature. */
	void CreateSignatureOutputPins(UK2Node* Node, const UFunction* Signature)
	{
		const UEdGraphSchema_K2* Schema = GetDefault<UEdGraphSchema_K2>();
		// The loop stops at the first property without CPF_Parm; a UFunction lists its parameters
		// before its other properties.
		for (TFieldIterator<FProperty> It(Signature); It && It->HasAnyPropertyFlags(CPF_Parm); ++It)
		{
			FEdGraphPinType Type;
			// Return values are skipped, and so are types the schema cannot convert. Each
			// remaining parameter becomes an output named after its property.
			if (It->HasAnyPropertyFlags(CPF_ReturnParm) || !Schema->ConvertPropertyToPinType(*It, Type))
			{
				continue;
			}
			Node->CreatePin(EGPD_Output, Type, It->GetFName());
		}
	}

	/** A function's name as the editor shows it: its DisplayName, else the name made readable. */
	FString FunctionDisplayName(const UFunction* Function)
	{
		// DisplayName metadata is used verbatim, spaces and all.
		if (const FString* Display = Function->FindMetaData(FBlueprintMetadata::MD_DisplayName))
		{
			return *Display;
		}
		// Example: a function named GetHealth without DisplayName is shown as "Get Health".
		return FName::NameToDisplayString(Function->GetName(), false);
	}

	UClass* BlueprintClassOf(const UEdGraphNode* Node)
	{
		// Walks the outer chain; a node outside any Blueprint gives null.
		const UBlueprint* Blueprint = Node ? Node->GetTypedOuter<UBlueprint>() : nullptr;
		if (!Blueprint)
		{
			return nullptr;
		}
		// The skeleton class is preferred. When it is absent, the parent class stands in, so
		// lookups still see inherited members.
		if (UClass* Class = Blueprint->GetSkeletonGeneratedClass())
		{
			return Class;
		}
		return Blueprint->ParentClass.Get();
	}

	/** Whether a graph shows the world-context pins of calls (its Blueprint's parent says ShowWorldContextPin). */
	bool ShowsWorldContextPin(const UEdGraphNode* Node)
	{
		const UBlueprint* Blueprint = Node ? Node->GetTypedOuter<UBlueprint>() : nullptr;
		// Walks from the Blueprint's parent class through every superclass until null; no
		// Blueprint means false.
		for (const UClass* Class = Blueprint ? Blueprint->ParentClass.Get() : nullptr; Class; Class = Class->GetSuperClass())
		{
			// The presence of the key alone counts; its value is never read.
			if (Class->HasMetaData(TEXT("ShowWorldContextPin")))
			{
				return true;
			}
		}
		return false;
	}

	/**
	 * A function of a class or of the classes a node's Blueprint derives from (an overridable event
	 * such as ReceiveBeginPlay; actors' events when the node is in no Blueprint).
	 */
	UFunction* FindInheritedFunction(const UEdGraphNode* Node, UClass* Owner, FName Name)
	{
		// An explicit owner confines the search to that class.
		if (Owner)
		{
			return Owner->FindFunctionByName(Name);
		}
		// Without an owner, the Blueprint's class is tried first and AActor is the last resort.
		UClass* Scope = BlueprintClassOf(Node);
		UFunction* Function = Scope ? Scope->FindFunctionByName(Name) : nullptr;
		return Function ? Function : AActor::StaticClass()->FindFunctionByName(Name);
	}

	/** The delegate property a component-bound event binds to. */
	const FMulticastDelegateProperty* FindBoundDelegate(const UK2Node_ComponentBoundEvent* Node)
	{
		// Null when there is no owner class, or when the named property is missing or is not a
		// multicast delegate (CastField returns null).
		return Node->DelegateOwnerClass ? CastField<FMulticastDelegateProperty>(Node->DelegateOwnerClass->FindPropertyByName(Node->DelegatePropertyName)) : nullptr;
	}
}

// ---------------------------------------------------------------------------------------------
// UK2Node
// ---------------------------------------------------------------------------------------------
bool UK2Node::CanCreateUnderSpecifiedSchema(const UEdGraphSchema* Schema) const
{
	// Restricts these nodes to the K2 schema and its subclasses; a null schema is rejected.
	return Schema && Schema->IsA(UEdGraphSchema_K2::StaticClass());
}

UBlueprint* UK2Node::GetBlueprint() const
{
	return GetTypedOuter<UBlueprint>();
}

UEdGraphPin* UK2Node::GetExecPin() const
{
	// The first input exec pin in pin order, whatever its name.
	return FindFirstExecPin(Pins, EGPD_Input);
}

UEdGraphPin* UK2Node::GetThenPin() const
{
	// The pin named then is preferred. Nodes whose outputs are named otherwise, such as a
	// sequence's then_0, fall back to the first output exec pin.
	if (UEdGraphPin* Then = FindPin(K2::PN_Then, EGPD_Output))
	{
		return Then;
	}
	return FindFirstExecPin(Pins, EGPD_Output);
}

UEdGraphPin* UK2Node::FindFirstDataOutput() const
{
	for (UEdGraphPin* Pin : Pins)
	{
		// Hidden pins and exec pins are passed over; the first visible data output in pin order
		// wins.
		if (Pin && Pin->Direction == EGPD_Output && !Pin->bHidden && Pin->PinType.PinCategory != K2::PC_Exec)
		{
			return Pin;
		}
	}
	return nullptr;
}

void UK2Node::CreateExecPins()
{
	// The two pins are appended in this order; UK2Node_Message relies on that when it moves them
	// to the front.
	CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
	CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_Then);
}

void UK2Node::ReconstructNode()
{
	// When the layout cannot be derived from loaded data, nothing is rebuilt and the imported pins
	// and their links stay as they are. Otherwise the base class rebuilds through
	// AllocateDefaultPins.
	if (HasKnownPinLayout())
	{
		Super::ReconstructNode();
	}
}

// ---------------------------------------------------------------------------------------------
// UK2Node_EditablePinBase
// ---------------------------------------------------------------------------------------------
bool FUserPinInfo::ExportTextItem(FString& ValueStr) const
{
	FString Type;
	// The type is exported delimited and compared against a default-constructed FEdGraphPinType,
	// with the same flag ImportTextItem uses.
	PinType.ExportTextItem(Type, FEdGraphPinType(), nullptr, PPF_Delimited, nullptr);
	// A None pin name is written as an empty quoted string.
	ValueStr += TEXT("(PinName=") + Quote(PinName.IsNone() ? FString() : PinName.ToString());
	ValueStr += TEXT(",PinType=") + Type;
	// Any direction other than the two known ones is written as EGPD_MAX, which import reads back
	// as EGPD_MAX.
	ValueStr += TEXT(",DesiredPinDirection=") + FString(DesiredPinDirection == EGPD_Output ? TEXT("EGPD_Output") : (DesiredPinDirection == EGPD_Input ? TEXT("EGPD_Input") : TEXT("EGPD_MAX")));
	// An empty default is omitted; import then leaves PinDefaultValue as it was.
	if (!PinDefaultValue.IsEmpty())
	{
		ValueStr += TEXT(",PinDefaultValue=") + Quote(PinDefaultValue);
	}
	ValueStr += TEXT(")");
	// Export always reports success.
	return true;
}

bool FUserPinInfo::ImportTextItem(const TCHAR*& Buffer)
{
	TArray<TPair<FString, FString>> Pairs;
	// ReadKeyValueList returns null on malformed text. In that case nothing is assigned and Buffer
	// is not advanced.
	const TCHAR* End = UE::GraphText::ReadKeyValueList(Buffer, Pairs);
	if (!End)
	{
		return false;
	}
	// Keys match case-insensitively and unknown keys are ignored. When a key repeats, the last
	// value wins.
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		if (Pair.Key.Equals(TEXT("PinName"), ESearchCase::IgnoreCase))
		{
			PinName = UE::GraphText::ParseName(Pair.Value);
		}
		else if (Pair.Key.Equals(TEXT("PinType"), ESearchCase::IgnoreCase))
		{
			const TCHAR* P = *Pair.Value;
			// The type text is parsed with the same delimited flag used on export.
			PinType.ImportTextItem(P, PPF_Delimited, nullptr, nullptr);
		}
		else if (Pair.Key.Equals(TEXT("DesiredPinDirection"), ESearchCase::IgnoreCase))
		{
			const FString Word = UE::GraphText::Unquote(Pair.Value);
			// An unrecognised word gives EGPD_MAX, which CreatePinFromUserDefinition replaces with
			// the node's GetUserPinDirection.
			DesiredPinDirection = Word.Equals(TEXT("EGPD_Output"), ESearchCase::IgnoreCase) ? EGPD_Output : (Word.Equals(TEXT("EGPD_Input"), ESearchCase::IgnoreCase) ? EGPD_Input : EGPD_MAX);
		}
		else if (Pair.Key.Equals(TEXT("PinDefaultValue"), ESearchCase::IgnoreCase))
		{
			PinDefaultValue = UE::GraphText::Unquote(Pair.Value);
		}
	}
	// The caller's buffer moves past the list only after a successful read.
	Buffer = End;
	return true;
}

UEdGraphPin* UK2Node_EditablePinBase::CreatePinFromUserDefinition(const TSharedPtr<FUserPinInfo> NewPinInfo)
{
	if (!NewPinInfo.IsValid())
	{
		return nullptr;
	}
	// EGPD_MAX lets the node choose the direction through GetUserPinDirection; any other stored
	// direction is used as given.
	const EEdGraphPinDirection Direction = NewPinInfo->DesiredPinDirection == EGPD_MAX ? GetUserPinDirection() : NewPinInfo->DesiredPinDirection;
	UEdGraphPin* Pin = CreatePin(Direction, NewPinInfo->PinType, NewPinInfo->PinName);
	if (Direction == EGPD_Input)
	{
		GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(Pin);
	}
	// A stored default is applied whatever the direction; an empty one keeps the value set above.
	if (!NewPinInfo->PinDefaultValue.IsEmpty())
	{
		Pin->DefaultValue = NewPinInfo->PinDefaultValue;
	}
	return Pin;
}

UEdGraphPin* UK2Node_EditablePinBase::CreateUserDefinedPin(const FName InPinName, const FEdGraphPinType& InPinType, EEdGraphPinDirection InDesiredDirection, bool bUseUniqueName)
{
	FName Name = InPinName;
	if (bUseUniqueName)
	{
		FString Base = InPinName.ToString();
		// Both live pins and stored definitions block a name. Example: with NewParam taken, the
		// tries are NewParam1, NewParam2 and so on, each built from the original base rather than
		// the previous try.
		for (int32 Counter = 1; FindPin(Name) || UserDefinedPinExists(Name); ++Counter)
		{
			Name = FName(*FString::Printf(TEXT("%s%d"), *Base, Counter));
		}
	}
	TSharedPtr<FUserPinInfo> Info = MakeShared<FUserPinInfo>();
	Info->PinName = Name;
	Info->PinType = InPinType;
	Info->DesiredPinDirection = InDesiredDirection;
	// The definition is stored before its pin is made, so UserDefinedPinExists already sees it;
	// Modify records the node for undo.
	UserDefinedPins.Add(Info);
	Modify();
	return CreatePinFromUserDefinition(Info);
}

void UK2Node_EditablePinBase::RemoveUserDefinedPin(TSharedPtr<FUserPinInfo> PinToRemove)
{
	if (!PinToRemove.IsValid())
	{
		return;
	}
	// The live pin, if any, is removed by name. The definition is removed whether or not a pin
	// existed.
	if (UEdGraphPin* Pin = FindPin(PinToRemove->PinName))
	{
		RemovePin(Pin);
	}
	UserDefinedPins.Remove(PinToRemove);
}

void UK2Node_EditablePinBase::RemoveUserDefinedPinByName(const FName PinName)
{
	// Only the first matching definition goes. Returning right after it matters because
	// RemoveUserDefinedPin changes the array this loop walks.
	for (const TSharedPtr<FUserPinInfo>& Info : UserDefinedPins)
	{
		if (Info.IsValid() && Info->PinName == PinName)
		{
			RemoveUserDefinedPin(Info);
			return;
		}
	}
}

bool UK2Node_EditablePinBase::UserDefinedPinExists(const FName PinName) const
{
	for (const TSharedPtr<FUserPinInfo>& Info : UserDefinedPins)
	{
		if (Info.IsValid() && Info->PinName == PinName)
		{
			return true;
		}
	}
	return false;
}

void UK2Node_EditablePinBase::AllocateDefaultPins()
{
	// Definitions whose pin already exists, such as one clashing with a fixed pin a subclass made
	// before calling here, are skipped. The others are created in stored order.
	for (const TSharedPtr<FUserPinInfo>& Info : UserDefinedPins)
	{
		if (Info.IsValid() && !FindPin(Info->PinName))
		{
			CreatePinFromUserDefinition(Info);
		}
	}
}

void UK2Node_EditablePinBase::ExportCustomProperties(FOutputDevice& Out, uint32 Indent)
{
	Super::ExportCustomProperties(Out, Indent);
	// Indent is a count of spaces placed before each line.
	const FString Spaces = FString::ChrN((int32)Indent, TEXT(' '));
	for (const TSharedPtr<FUserPinInfo>& Info : UserDefinedPins)
	{
		if (Info.IsValid())
		{
			FString Text;
			Info->ExportTextItem(Text);
			// One line per valid definition. ImportCustomProperties matches the word
			// UserDefinedPin that follows CustomProperties and reads the list after it.
			Out.Log(Spaces + TEXT("CustomProperties UserDefinedPin ") + Text + TEXT("\n"));
		}
	}
}

void UK2Node_EditablePinBase::ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn)
{
	const TCHAR* P = UE::GraphText::SkipSpaces(SourceText);
	static const TCHAR Word[] = TEXT("UserDefinedPin");
	const int32 WordLen = UE_ARRAY_COUNT(Word) - 1;
	// The word must be followed by a space or an opening parenthesis, so a longer word that merely
	// begins with UserDefinedPin is not taken; WordLen excludes the terminator.
	if (FCString::Strnicmp(P, Word, WordLen) == 0 && (P[WordLen] == TEXT(' ') || P[WordLen] == TEXT('(')))
	{
		P = UE::GraphText::SkipSpaces(P + WordLen);
		TSharedPtr<FUserPinInfo> Info = MakeShared<FUserPinInfo>();
		// If the list fails to parse, the line falls through to the base class, as lines of any
		// other kind do.
		if (Info->ImportTextItem(P))
		{
			UserDefinedPins.Add(Info);
			return;
		}
	}
	Super::ImportCustomProperties(SourceText, Warn);
}

// ---------------------------------------------------------------------------------------------
// Events
// ---------------------------------------------------------------------------------------------
const FName UK2Node_Event::DelegateOutputName(TEXT("OutputDelegate"));

FName UK2Node_Event::GetFunctionName() const
{
	// A custom name overrides the referenced member name.
	return CustomFunctionName.IsNone() ? EventReference.GetMemberName() : CustomFunctionName;
}

UFunction* UK2Node_Event::FindEventSignatureFunction() const
{
	// A custom event has no inherited signature, so it gets no parameter pins from here.
	if (!CustomFunctionName.IsNone())
	{
		return nullptr;
	}
	// The member's parent class is resolved relative to the Blueprint's class before
	// FindInheritedFunction searches it.
	return FindInheritedFunction(this, EventReference.GetMemberParentClass(BlueprintClassOf(this)), EventReference.GetMemberName());
}

void UK2Node_Event::AllocateDefaultPins()
{
	// Pin order is: delegate output, then, the signature's parameters, and last the user-defined
	// pins added by the base class.
	UEdGraphPin* Delegate = CreatePin(EGPD_Output, K2::PC_Delegate, DelegateOutputName);
	if (UClass* Class = BlueprintClassOf(this))
	{
		// MemberParent is set only when a Blueprint class exists. The member name and the node's
		// GUID are always set, tying the delegate pin to this event.
		Delegate->PinType.PinSubCategoryMemberReference.MemberParent = Class;
	}
	Delegate->PinType.PinSubCategoryMemberReference.MemberName = GetFunctionName();
	Delegate->PinType.PinSubCategoryMemberReference.MemberGuid = NodeGuid;
	CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_Then);
	// With no resolvable signature no parameter pins are made; HasKnownPinLayout is then false for
	// a non-custom event, so such a node is not rebuilt.
	if (const UFunction* Event = FindEventSignatureFunction())
	{
		CreateSignatureOutputPins(this, Event);
	}
	Super::AllocateDefaultPins();
}

FText UK2Node_Event::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const UFunction* Event = FindEventSignatureFunction();
	// Example: an unresolved event named ReceiveTick is titled "Event Receive Tick"; a resolved
	// one uses the function's display name.
	return Title(TEXT("Event ") + (Event ? FunctionDisplayName(Event) : FName::NameToDisplayString(GetFunctionName().ToString(), false)));
}

FText UK2Node_Event::GetTooltipText() const
{
	// The tooltip uses the raw function name, not the display name.
	return FText::FromString(FString::Printf(TEXT("Event when %s is called"), *GetFunctionName().ToString()));
}

FText UK2Node_CustomEvent::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FString Name = CustomFunctionName.ToString();
	// The full title has two lines, the name and then "Custom Event"; every other title type shows
	// only the name.
	if (TitleType == ENodeTitleType::FullTitle)
	{
		return Title(Name + TEXT("\nCustom Event"));
	}
	return Title(Name);
}

void UK2Node_CustomEvent::OnRenameNode(const FString& NewName)
{
	// Only the stored name changes. The delegate pin takes the new name when pins are next
	// allocated, since AllocateDefaultPins reads it through GetFunctionName.
	CustomFunctionName = FName(*NewName);
}

FString UK2Node_ComponentBoundEvent::GetDelegateOwnerClassName() const
{
	if (DelegateOwnerClass)
	{
		return DelegateOwnerClass->GetName();
	}
	// When the owner class is not loaded, its name comes from the kept text, or is empty if none
	// was kept.
	return KeptReferenceName(this, TEXT("DelegateOwnerClass"));
}

void UK2Node_ComponentBoundEvent::AllocateDefaultPins()
{
	// The base class is not called here, so these events get no user-defined pins: only delegate,
	// then and the delegate signature's parameters.
	CreatePin(EGPD_Output, K2::PC_Delegate, DelegateOutputName);
	CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_Then);
	if (const FMulticastDelegateProperty* Delegate = FindBoundDelegate(this))
	{
		if (Delegate->SignatureFunction)
		{
			CreateSignatureOutputPins(this, Delegate->SignatureFunction);
		}
	}
}

FText UK2Node_ComponentBoundEvent::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FMulticastDelegateProperty* Delegate = FindBoundDelegate(this);
	const FString* Display = Delegate ? Delegate->FindMetaData(FBlueprintMetadata::MD_DisplayName) : nullptr;
	// Example: a delegate OnComponentHit without DisplayName, bound on component Mesh, is titled
	// "On Component Hit (Mesh)".
	const FString Shown = Display ? *Display : FName::NameToDisplayString(DelegatePropertyName.ToString(), false);
	return Title(FString::Printf(TEXT("%s (%s)"), *Shown, *ComponentPropertyName.ToString()));
}

// ---------------------------------------------------------------------------------------------
// Function terminators
// ---------------------------------------------------------------------------------------------
void UK2Node_FunctionEntry::AllocateDefaultPins()
{
	// The then pin comes first; the user-defined pins that the base class adds follow it.
	CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_Then);
	Super::AllocateDefaultPins();
}

FText UK2Node_FunctionEntry::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// An overridden engine event (the construction script) shows the event's display name.
	const FName Name = FunctionReference.GetMemberName();
	// Only a resolved function flagged BlueprintEvent uses its display name. Any other name,
	// resolved or not, is simply made readable.
	if (!Name.IsNone())
	{
		const UFunction* Function = FindInheritedFunction(this, FunctionReference.GetMemberParentClass(BlueprintClassOf(this)), Name);
		if (Function && Function->HasAnyFunctionFlags(FUNC_BlueprintEvent))
		{
			return Title(FunctionDisplayName(Function));
		}
	}
	const UEdGraph* Graph = GetGraph();
	// Example: with no function name, a graph named MyFunction gives "My Function"; with no graph
	// either, the title is empty.
	const FString Shown = Name.IsNone() ? (Graph ? Graph->GetName() : FString()) : Name.ToString();
	return Title(FName::NameToDisplayString(Shown, false));
}

void UK2Node_FunctionResult::AllocateDefaultPins()
{
	// The execute input comes first; the base class then appends the user-defined pins.
	CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
	Super::AllocateDefaultPins();
}

FText UK2Node_FunctionResult::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Return Node"));
}

// ---------------------------------------------------------------------------------------------
// Variables
// ---------------------------------------------------------------------------------------------
FProperty* UK2Node_Variable::GetPropertyForVariable() const
{
	// Resolved against the owning Blueprint; null when the member cannot be found.
	return VariableReference.ResolveMember<FProperty>(GetBlueprint());
}

const FBPVariableDescription* UK2Node_Variable::FindVariableDescription() const
{
	const UBlueprint* Blueprint = GetBlueprint();
	if (!Blueprint)
	{
		return nullptr;
	}
	// The parent class is read without a self scope, so a self-context reference gives no parent
	// here.
	const UClass* Parent = VariableReference.GetMemberParentClass(nullptr);
	// A reference into some other class cannot be one of this Blueprint's NewVariables. Self
	// context, no parent, or the Blueprint's generated or skeleton class continue the search.
	if (!VariableReference.IsSelfContext() && Parent && Parent != Blueprint->GeneratedClass.Get() && Parent != Blueprint->SkeletonGeneratedClass.Get())
	{
		return nullptr;
	}
	// The search is by name first, then by GUID.
	for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
	{
		if (Variable.VarName == GetVarName())
		{
			return &Variable;
		}
	}
	// A renamed variable is still found by its GUID.
	if (GetBlueprint() && VariableReference.GetMemberGuid().IsValid())
	{
		for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
		{
			if (Variable.VarGuid == VariableReference.GetMemberGuid())
			{
				return &Variable;
			}
		}
	}
	return nullptr;
}

bool UK2Node_Variable::GetVariableType(FEdGraphPinType& OutType) const
{
	// Sources are tried in order: the Blueprint's own description, the reflected property, the
	// existing value pin, and the construction script's component. The first that succeeds wins.
	if (const FBPVariableDescription* Variable = FindVariableDescription())
	{
		OutType = Variable->VarType;
		return true;
	}
	if (const FProperty* Property = GetPropertyForVariable())
	{
		return GetDefault<UEdGraphSchema_K2>()->ConvertPropertyToPinType(Property, OutType);
	}
	// When neither description nor property exists, a value pin imported from text keeps its type.
	if (const UEdGraphPin* Pin = GetValuePin())
	{
		OutType = Pin->PinType;
		return true;
	}
	// Components of the construction script are object variables of their class.
	if (const UBlueprint* Blueprint = GetBlueprint())
	{
		if (const USimpleConstructionScript* SCS = Blueprint->SimpleConstructionScript)
		{
			// Example: a component node named Mesh in the construction script gives an object type
			// of that component's class.
			if (const USCS_Node* Node = SCS->FindSCSNode(GetVarName()))
			{
				OutType = FEdGraphPinType();
				OutType.PinCategory = K2::PC_Object;
				OutType.PinSubCategoryObject = Node->ComponentClass.Get();
				return true;
			}
		}
	}
	// False makes CreatePinForVariable fall back to a wildcard.
	return false;
}

UEdGraphPin* UK2Node_Variable::GetValuePin() const
{
	for (UEdGraphPin* Pin : Pins)
	{
		// The value pin is the one named after the variable, so a Set node's Output_Get pin never
		// matches.
		if (Pin && Pin->PinName == GetVarName())
		{
			return Pin;
		}
	}
	return nullptr;
}

void UK2Node_Variable::CreatePinForSelf()
{
	// Self context gives a hidden self pin. Otherwise the pin is visible as Target and typed to
	// the member's parent class.
	if (VariableReference.IsSelfContext())
	{
		UEdGraphPin* Self = CreatePin(EGPD_Input, K2::PC_Object, K2::PSC_Self, K2::PN_Self);
		Self->bHidden = true;
		return;
	}
	UEdGraphPin* Self = CreatePin(EGPD_Input, K2::PC_Object, VariableReference.GetMemberParentClass(nullptr), K2::PN_Self);
	Self->PinFriendlyName = TargetText();
}

UEdGraphPin* UK2Node_Variable::CreatePinForVariable(EEdGraphPinDirection Direction, FName InPinName)
{
	FEdGraphPinType Type;
	if (!GetVariableType(Type))
	{
		Type.PinCategory = K2::PC_Wildcard;
	}
	// Variable pins carry values, so any by-reference flag from the description is cleared.
	Type.bIsReference = false;
	// Defaulting the name to the variable's name is what lets GetValuePin find the pin.
	UEdGraphPin* Pin = CreatePin(Direction, Type, InPinName.IsNone() ? GetVarName() : InPinName);
	if (Direction == EGPD_Input)
	{
		// Inputs get a type-based default; outputs get none.
		GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(Pin);
	}
	return Pin;
}

void UK2Node_VariableGet::AllocateDefaultPins()
{
	// The value output comes before the self pin.
	CreatePinForVariable(EGPD_Output);
	CreatePinForSelf();
}

FText UK2Node_VariableGet::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Get ") + GetVarNameString());
}

void UK2Node_VariableSet::AllocateDefaultPins()
{
	// Pin order is: exec pins, the input value named after the variable, the Output_Get pin, and
	// then self.
	CreateExecPins();
	CreatePinForVariable(EGPD_Input);
	// The second pin gets its own name so GetValuePin still returns the input value pin.
	if (UEdGraphPin* Output = CreatePinForVariable(EGPD_Output, FName(TEXT("Output_Get"))))
	{
		Output->PinToolTip = TEXT("Retrieves the value of the variable, can use instead of a separate Get node");
	}
	CreatePinForSelf();
}

FText UK2Node_VariableSet::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Set ") + GetVarNameString());
}

// ---------------------------------------------------------------------------------------------
// Flow control
// ---------------------------------------------------------------------------------------------
void UK2Node_IfThenElse::AllocateDefaultPins()
{
	CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
	UEdGraphPin* Condition = CreatePin(EGPD_Input, K2::PC_Boolean, K2::PN_Condition);
	// Both fields start at true, so an untouched condition reads as its default.
	Condition->DefaultValue = TEXT("true");
	Condition->AutogeneratedDefaultValue = TEXT("true");
	UEdGraphPin* Then = CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_Then);
	// The pins keep their internal names then and else and are shown as true and false.
	Then->PinFriendlyName = FText::AsLocalizable_Advanced(TEXT("K2Node"), TEXT("true"), TEXT("true"));
	UEdGraphPin* Else = CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_Else);
	Else->PinFriendlyName = FText::AsLocalizable_Advanced(TEXT("K2Node"), TEXT("false"), TEXT("false"));
}

FText UK2Node_IfThenElse::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Branch"));
}

UEdGraphPin* UK2Node_IfThenElse::GetConditionPin() const
{
	return FindPin(K2::PN_Condition, EGPD_Input);
}

UEdGraphPin* UK2Node_IfThenElse::GetElsePin() const
{
	return FindPin(K2::PN_Else, EGPD_Output);
}

bool UK2Node_ExecutionSequence::HasKnownPinLayout() const
{
	// A sequence can always be rebuilt, because CreateNumberedExecOutputs keeps its output count.
	return true;
}

void UK2Node_ExecutionSequence::AllocateDefaultPins()
{
	CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
	CreateNumberedExecOutputs(this, PinsBeingReplaced);
}

FText UK2Node_ExecutionSequence::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Sequence"));
}

FName UK2Node_ExecutionSequence::GetPinNameGivenIndex(int32 Index) const
{
	return FName(*FString::Printf(TEXT("then_%d"), Index));
}

int32 UK2Node_ExecutionSequence::GetNumOutputs() const
{
	// Every output exec pin counts; the node has no other outputs.
	return CountExecPins(Pins, EGPD_Output);
}

void UK2Node_ExecutionSequence::AddInputPin()
{
	Modify();
	// Example: with then_0 and then_1 present, the new pin is then_2.
	CreatePin(EGPD_Output, K2::PC_Exec, GetPinNameGivenIndex(GetNumOutputs()));
}

void UK2Node_MultiGate::AllocateDefaultPins()
{
	CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
	CreatePin(EGPD_Input, K2::PC_Exec, FName(TEXT("Reset")));
	// Defaults are stored as text, as pin defaults always are.
	CreatePin(EGPD_Input, K2::PC_Boolean, FName(TEXT("IsRandom")))->DefaultValue = TEXT("false");
	CreatePin(EGPD_Input, K2::PC_Boolean, FName(TEXT("Loop")))->DefaultValue = TEXT("false");
	CreatePin(EGPD_Input, K2::PC_Int, FName(TEXT("StartIndex")))->DefaultValue = TEXT("-1");
	// Fresh outputs are Out 0 and Out 1; on rebuild the count before is kept.
	CreateNumberedExecOutputs(this, PinsBeingReplaced);
}

FText UK2Node_MultiGate::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("MultiGate"));
}

FName UK2Node_MultiGate::GetPinNameGivenIndex(int32 Index) const
{
	return FName(*FString::Printf(TEXT("Out %d"), Index));
}

void UK2Node_Knot::AllocateDefaultPins()
{
	// Both pins are wildcards of the same category, with fixed names.
	CreatePin(EGPD_Input, K2::PC_Wildcard, FName(TEXT("InputPin")));
	CreatePin(EGPD_Output, K2::PC_Wildcard, FName(TEXT("OutputPin")));
}

FText UK2Node_Knot::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Reroute Node"));
}

void UK2Node_Self::AllocateDefaultPins()
{
	// The single output is an object pin with the self subcategory, so it carries no class of its
	// own.
	CreatePin(EGPD_Output, K2::PC_Object, K2::PSC_Self, K2::PN_Self);
}

FText UK2Node_Self::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Self"));
}

// ---------------------------------------------------------------------------------------------
// Function calls
// ---------------------------------------------------------------------------------------------
void UK2Node_CallFunction::SetFromFunction(const UFunction* Function)
{
	if (!Function)
	{
		return;
	}
	// The flags are copied here so later pin allocation can read them.
	bIsPureFunc = Function->HasAnyFunctionFlags(FUNC_BlueprintPure);
	bIsConstFunc = Function->HasAnyFunctionFlags(FUNC_Const);
	UClass* Owner = Function->GetOwnerClass();
	UClass* Self = BlueprintClassOf(this);
	// The reference is stored as self context when the Blueprint's class derives from the
	// function's owner; otherwise it names the owner as its parent.
	FunctionReference.SetFromField(Function, Self && Owner && Self->IsChildOf(Owner), Owner);
}

UFunction* UK2Node_CallFunction::GetTargetFunction() const
{
	return FunctionReference.ResolveMember<UFunction>(GetBlueprint());
}

FText UK2Node_CallFunction::GetUserFacingFunctionName() const
{
	if (const UFunction* Function = GetTargetFunction())
	{
		return FText::FromString(FunctionDisplayName(Function));
	}
	// An unresolved function shows its stored member name made readable.
	return FText::FromString(FName::NameToDisplayString(FunctionReference.GetMemberName().ToString(), false));
}

FText UK2Node_CallFunction::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return GetUserFacingFunctionName();
}

UEdGraphPin* UK2Node_CallFunction::GetReturnValuePin() const
{
	return FindPin(K2::PN_ReturnValue, EGPD_Output);
}

void UK2Node_CallFunction::AllocateDefaultPins()
{
	const UFunction* Function = GetTargetFunction();
	if (!Function)
	{
		// A function this editor does not have: the node keeps whatever pins it already has.
		return;
	}
	// The pins the editor makes for a call: exec pins unless pure (a latent function's "then" shows
	// as "Completed"), the target (hidden, holding the library's default object, for static
	// functions), then one pin per parameter in declaration order, the return value last.
	const UEdGraphSchema_K2* Schema = GetDefault<UEdGraphSchema_K2>();
	// A node already marked pure, from text or SetFromFunction, stays pure even if the function
	// lacks BlueprintPure; the const flag is always refreshed.
	bIsPureFunc = bIsPureFunc || Function->HasAnyFunctionFlags(FUNC_BlueprintPure);
	bIsConstFunc = Function->HasAnyFunctionFlags(FUNC_Const);
	const bool bLatent = Function->HasMetaData(FBlueprintMetadata::MD_Latent);
	if (!bIsPureFunc)
	{
		CreateExecPins();
		if (bLatent)
		{
			// GetThenPin finds the then pin just created.
			GetThenPin()->PinFriendlyName = FText::FromString(TEXT("Completed"));
		}
	}
	// The target is "self" only for a function of the Blueprint's own class; a function a parent
	// class declares takes a target of that class, even when called on self.
	UClass* Owner = Function->GetOwnerClass();
	// Compared with BlueprintClassOf, meaning the skeleton class or, failing that, the parent
	// class.
	const bool bOwnFunction = Owner && Owner == BlueprintClassOf(this);
	// An own function gets no class object and the self subcategory; any other function gets a
	// target typed to its owner.
	UEdGraphPin* Self = CreatePin(EGPD_Input, K2::PC_Object, bOwnFunction ? nullptr : (UObject*)Owner, K2::PN_Self);
	if (bOwnFunction)
	{
		Self->PinType.PinSubCategory = K2::PSC_Self;
	}
	Self->PinFriendlyName = TargetText();
	// A static call hides the target and fills it with the owner's default object.
	if (Function->HasAnyFunctionFlags(FUNC_Static))
	{
		Self->bHidden = true;
		Self->DefaultObject = Owner ? Owner->GetDefaultObject() : nullptr;
	}
	// HideSelfPin hides the target of instance calls too; the OR keeps a static call's target
	// hidden.
	Self->bHidden |= Function->HasMetaData(TEXT("HideSelfPin"));

	// The hidden list gathers HidePin and InternalUseParam, LatentInfo for latent calls, and
	// WorldContext unless the Blueprint's parent class shows it.
	TArray<FString> Hidden = MetaDataNames(Function, TEXT("HidePin"));
	Hidden.Append(MetaDataNames(Function, TEXT("InternalUseParam")));
	if (bLatent)
	{
		Hidden.Append(MetaDataNames(Function, TEXT("LatentInfo")));
	}
	if (!ShowsWorldContextPin(this))
	{
		Hidden.Append(MetaDataNames(Function, *FBlueprintMetadata::MD_WorldContext.ToString()));
	}
	UEdGraphPin* Return = nullptr;
	int32 ParamIndex = 0;
	// ParamIndex also advances for parameters skipped below, so a numeric AdvancedDisplay counts
	// declaration positions.
	for (TFieldIterator<FProperty> It(Function); It && It->HasAnyPropertyFlags(CPF_Parm); ++It, ++ParamIndex)
	{
		const FProperty* Param = *It;
		FEdGraphPinType Type;
		if (!Schema->ConvertPropertyToPinType(Param, Type))
		{
			continue;
		}
		const bool bReturn = Param->HasAnyPropertyFlags(CPF_ReturnParm);
		// Example: an int by value becomes an input. An int& marked only as an out parameter
		// becomes an output, while one also marked as a reference parameter stays an input. The
		// return value is always an output.
		const bool bInput = !bReturn && (!Param->HasAnyPropertyFlags(CPF_OutParm) || Param->HasAnyPropertyFlags(CPF_ReferenceParm));
		UEdGraphPin* Pin = CreatePin(bInput ? EGPD_Input : EGPD_Output, Type, Param->GetFName());
		// A parameter's own DisplayName comes first; ReturnDisplayName applies only to a return
		// value without one.
		if (const FString* Display = Param->FindMetaData(FBlueprintMetadata::MD_DisplayName))
		{
			Pin->PinFriendlyName = FText::FromString(*Display);
		}
		else if (bReturn && Function->HasMetaData(FBlueprintMetadata::MD_ReturnDisplayName))
		{
			Pin->PinFriendlyName = FText::FromString(Function->GetMetaData(FBlueprintMetadata::MD_ReturnDisplayName));
		}
		Pin->bHidden = Hidden.Contains(Param->GetName());
		// The return value is never placed in the advanced view.
		Pin->bAdvancedView = !bReturn && IsAdvancedParam(Function, Param, ParamIndex);
		// A value passed by const reference must come from a link.
		Pin->bDefaultValueIsIgnored = Type.bIsReference && Type.bIsConst;
		if (bInput)
		{
			SetFunctionParamDefault(Function, Param, Pin);
		}
		else
		{
			Schema->SetPinAutogeneratedDefaultValueBasedOnType(Pin);
		}
		if (bReturn)
		{
			Return = Pin;
		}
	}
	// Pins are created in declaration order. Example: parameters A, ReturnValue, B end up as pins
	// A, B, ReturnValue.
	if (Return)
	{
		// The return value comes last, as in the editor.
		Pins.Remove(Return);
		Pins.Add(Return);
	}
}

void UK2Node_CommutativeAssociativeBinaryOperator::AllocateDefaultPins()
{
	// The base class makes the call's pins, including input A.
	Super::AllocateDefaultPins();
	const UEdGraphPin* First = FindPin(TEXT("A"), EGPD_Input);
	// Extra inputs copy A's type, and none are made without A. Example: with NumAdditionalInputs
	// of 2 the new pins are C and D.
	for (int32 Index = 0; First && Index < NumAdditionalInputs; ++Index)
	{
		const FName Name(*FString::Printf(TEXT("%c"), (char)('C' + Index)));
		UEdGraphPin* Pin = CreatePin(EGPD_Input, First->PinType, Name);
	}
}

FText UK2Node_PromotableOperator::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// Matching is by case-sensitive prefix of the function name, and the first match wins.
	static const TPair<const TCHAR*, const TCHAR*> Operators[] = {
		{TEXT("GreaterEqual_"), TEXT("Greater Equal")}, {TEXT("LessEqual_"), TEXT("Less Equal")}, {TEXT("NotEqual_"), TEXT("Not Equal")},
		{TEXT("EqualEqual_"), TEXT("Equal")}, {TEXT("Greater_"), TEXT("Greater")}, {TEXT("Less_"), TEXT("Less")},
		{TEXT("Add_"), TEXT("Add")}, {TEXT("Subtract_"), TEXT("Subtract")}, {TEXT("Multiply_"), TEXT("Multiply")}, {TEXT("Divide_"), TEXT("Divide")},
	};
	const FString Name = FunctionReference.GetMemberName().ToString();
	for (const TPair<const TCHAR*, const TCHAR*>& Op : Operators)
	{
		// Example: a function named Add_IntInt is titled "Add"; a name matching no prefix falls
		// back to the call's display name.
		if (Name.StartsWith(Op.Key, ESearchCase::CaseSensitive))
		{
			return Title(Op.Value);
		}
	}
	return Super::GetNodeTitle(TitleType);
}

FText UK2Node_Message::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// The display name gets a " (Message)" suffix.
	return Title(GetUserFacingFunctionName().ToString() + TEXT(" (Message)"));
}

void UK2Node_Message::AllocateDefaultPins()
{
	Super::AllocateDefaultPins();
	if (!GetTargetFunction())
	{
		return;
	}
	// Only a pure interface function reaches here without an execute pin, since the base class
	// skipped exec pins for it.
	if (!FindPin(K2::PN_Execute))
	{
		// A pure interface function still runs as a step of its own: exec pins first.
		const int32 Count = Pins.Num();
		// The appended pins are cut from the end and inserted at the front. Example: self, A
		// becomes self, A, execute, then and finally execute, then, self, A.
		CreateExecPins();
		TArray<UEdGraphPin*> Exec(Pins.GetData() + Count, Pins.Num() - Count);
		Pins.SetNum(Count);
		Pins.Insert(Exec, 0);
	}
	// The target is retyped to any object, dropping the interface or self type the base class gave
	// it.
	if (UEdGraphPin* Self = FindPin(K2::PN_Self))
	{
		// Any object can be sent the message; one that does not implement the interface ignores it.
		Self->PinType.PinCategory = K2::PC_Object;
		Self->PinType.PinSubCategory = NAME_None;
		Self->PinType.PinSubCategoryObject = UObject::StaticClass();
	}
}

FText UK2Node_CallParentFunction::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// The display name gets a "Parent: " prefix.
	return Title(TEXT("Parent: ") + GetUserFacingFunctionName().ToString());
}

FText UK2Node_GetInputAxisKeyValue::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// Example: a kept key of MouseX gives "Get Mouse X"; with no kept key the generic title is
	// used.
	const FString Key = UE::GraphText::Unquote(KeptPropertyText(this, TEXT("InputAxisKey")));
	return Title(Key.IsEmpty() ? FString(TEXT("Get Input Axis Key Value")) : TEXT("Get ") + FName::NameToDisplayString(Key, false));
}

// ---------------------------------------------------------------------------------------------
// Macros and composites
// ---------------------------------------------------------------------------------------------
void UK2Node_MacroInstance::AllocateDefaultPins()
{
	// A macro graph takes precedence over the standard macro table.
	if (UEdGraph* Graph = GetMacroGraph())
	{
		// A macro of a Blueprint: its entry tunnel's pins become inputs, its exit tunnel's outputs.
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			const UK2Node_Tunnel* Tunnel = Cast<UK2Node_Tunnel>(Node);
			// Only tunnel nodes contribute pins. Macro instances inside the graph derive from
			// tunnels and are skipped, so their pins are not copied.
			if (!Tunnel || Tunnel->IsA(UK2Node_MacroInstance::StaticClass()))
			{
				continue;
			}
			for (const UEdGraphPin* Pin : Tunnel->Pins)
			{
				// Directions flip, so an entry tunnel's output becomes this node's input. When two
				// tunnels share a pin name, the first one seen keeps it.
				if (Pin && !FindPin(Pin->PinName))
				{
					CreatePin(Pin->Direction == EGPD_Output ? EGPD_Input : EGPD_Output, Pin->PinType, Pin->PinName);
				}
			}
		}
		// The standard table is not consulted once a graph exists, even if the graph has no
		// tunnels.
		return;
	}
	// An unknown macro name gives no pins; HasKnownPinLayout is then false, so the node is not
	// rebuilt.
	if (const Macros::FMacroInfo* Macro = Macros::FindStandardMacro(GetMacroName()))
	{
		for (const Macros::FParamInfo& Pin : Macro->Pins)
		{
			UEdGraphPin* New = CreatePin(Pin.bOutput ? EGPD_Output : EGPD_Input, Pin.Type, Pin.Name);
			if (!Pin.bOutput)
			{
				GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(New);
			}
		}
	}
}

FText UK2Node_MacroInstance::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FString Name = GetMacroName();
	// An empty macro name gives "Unknown Macro".
	return Title(Name.IsEmpty() ? FString(TEXT("Unknown Macro")) : FName::NameToDisplayString(Name, false));
}

FText UK2Node_Composite::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// The bound graph's name is used raw, not made readable.
	return Title(BoundGraph ? BoundGraph->GetName() : FString(TEXT("Collapsed Graph")));
}

// ---------------------------------------------------------------------------------------------
// Select and switches
// ---------------------------------------------------------------------------------------------
void UK2Node_Select::AllocateDefaultPins()
{
	// The inputs are named Option 0 up to NumOptionPins minus one; zero or less makes none.
	for (int32 Index = 0; Index < NumOptionPins; ++Index)
	{
		CreatePin(EGPD_Input, K2::PC_Wildcard, FName(*FString::Printf(TEXT("Option %d"), Index)));
	}
	FEdGraphPinType Index = IndexPinType;
	// An unset index type becomes int; any stored category stays.
	if (Index.PinCategory.IsNone())
	{
		Index.PinCategory = K2::PC_Int;
	}
	UEdGraphPin* IndexPin = CreatePin(EGPD_Input, Index, FName(TEXT("Index")));
	GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(IndexPin);
	// The result output is a wildcard, like the options.
	CreatePin(EGPD_Output, K2::PC_Wildcard, K2::PN_ReturnValue);
}

FText UK2Node_Select::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Select"));
}

void UK2Node_Switch::AllocateDefaultPins()
{
	// Pin order is: execute, Selection, the optional Default output, and then the case outputs.
	CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
	CreateSelectionPin();
	if (bHasDefaultPin)
	{
		CreatePin(EGPD_Output, K2::PC_Exec, FName(TEXT("Default")));
	}
	CreateCasePins();
}

void UK2Node_Switch::CreateSelectionPin()
{
	UEdGraphPin* Pin = CreatePin(EGPD_Input, GetPinType(), FName(TEXT("Selection")));
	// The selection input takes a type-based default from GetPinType.
	GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(Pin);
}

FEdGraphPinType UK2Node_Switch::GetPinType() const
{
	// The base switch selects on a wildcard; each subclass overrides this with its own category.
	return PinTypeOfCategory(K2::PC_Wildcard);
}

UEdGraphPin* UK2Node_Switch::GetSelectionPin() const
{
	return FindPin(TEXT("Selection"), EGPD_Input);
}

UEdGraphPin* UK2Node_Switch::GetDefaultPin() const
{
	return FindPin(TEXT("Default"), EGPD_Output);
}

FText UK2Node_SwitchInteger::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Switch on Int"));
}

FEdGraphPinType UK2Node_SwitchInteger::GetPinType() const
{
	return PinTypeOfCategory(K2::PC_Int);
}

// An integer switch adds no case outputs in this method.
void UK2Node_SwitchInteger::CreateCasePins()
{
}

FText UK2Node_SwitchString::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Switch on String"));
}

FEdGraphPinType UK2Node_SwitchString::GetPinType() const
{
	return PinTypeOfCategory(K2::PC_String);
}

void UK2Node_SwitchString::CreateCasePins()
{
	// One exec output per stored string, in stored order and named after it.
	for (const FString& Case : PinNames)
	{
		CreatePin(EGPD_Output, K2::PC_Exec, FName(*Case));
	}
}

FText UK2Node_SwitchName::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Switch on Name"));
}

FEdGraphPinType UK2Node_SwitchName::GetPinType() const
{
	return PinTypeOfCategory(K2::PC_Name);
}

void UK2Node_SwitchName::CreateCasePins()
{
	// One exec output per stored name, in stored order.
	for (const FName& Case : PinNames)
	{
		CreatePin(EGPD_Output, K2::PC_Exec, Case);
	}
}

void UK2Node_SwitchEnum::SetEnum(UEnum* InEnum)
{
	Enum = InEnum;
	// Both lists are cleared first, so a null enum leaves no cases.
	EnumEntries.Reset();
	EnumFriendlyNames.Reset();
	if (!InEnum)
	{
		return;
	}
	for (int32 Index = 0; Index < InEnum->NumEnums(); ++Index)
	{
		// Entries with Hidden metadata and names ending in _MAX are skipped. Example: entries A, B
		// and E_MAX give two cases.
		if (InEnum->HasMetaData(TEXT("Hidden"), Index) || InEnum->GetNameStringByIndex(Index).EndsWith(TEXT("_MAX")))
		{
			continue;
		}
		// Names and friendly names are added together, so the two lists stay parallel.
		EnumEntries.Add(FName(*InEnum->GetNameStringByIndex(Index)));
		EnumFriendlyNames.Add(InEnum->GetDisplayNameTextByIndex(Index));
	}
}

FText UK2Node_SwitchEnum::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FString Name = EnumNameOf(this, Enum);
	// With no enum and nothing kept, the title is "Switch on Enum".
	return Title(TEXT("Switch on ") + (Name.IsEmpty() ? FString(TEXT("Enum")) : Name));
}

FEdGraphPinType UK2Node_SwitchEnum::GetPinType() const
{
	FEdGraphPinType Type;
	Type.PinCategory = K2::PC_Byte;
	// A byte pin typed to the enum; a null enum leaves a plain byte.
	Type.PinSubCategoryObject = Enum.Get();
	return Type;
}

void UK2Node_SwitchEnum::CreateCasePins()
{
	for (int32 Index = 0; Index < EnumEntries.Num(); ++Index)
	{
		UEdGraphPin* Pin = CreatePin(EGPD_Output, K2::PC_Exec, EnumEntries[Index]);
		// A friendly name is applied only where the parallel list has one.
		if (EnumFriendlyNames.IsValidIndex(Index))
		{
			Pin->PinFriendlyName = EnumFriendlyNames[Index];
		}
	}
}

// ---------------------------------------------------------------------------------------------
// Timelines, delegates, enums, structs, spawning, async tasks, casts, input
// ---------------------------------------------------------------------------------------------
void UK2Node_Timeline::AllocateDefaultPins()
{
	// Pin order is: five control inputs, then Update and Finished, SetNewTime, NewTime, and last
	// Direction.
	for (const TCHAR* Name : {TEXT("Play"), TEXT("PlayFromStart"), TEXT("Stop"), TEXT("Reverse"), TEXT("ReverseFromEnd")})
	{
		CreatePin(EGPD_Input, K2::PC_Exec, FName(Name));
	}
	CreatePin(EGPD_Output, K2::PC_Exec, FName(TEXT("Update")));
	CreatePin(EGPD_Output, K2::PC_Exec, FName(TEXT("Finished")));
	CreatePin(EGPD_Input, K2::PC_Exec, FName(TEXT("SetNewTime")));
	// A real pin with the float subcategory, defaulting to 0.0 in both fields.
	UEdGraphPin* NewTime = CreatePin(EGPD_Input, K2::PC_Real, K2::PC_Float, FName(TEXT("NewTime")));
	NewTime->DefaultValue = TEXT("0.0");
	NewTime->AutogeneratedDefaultValue = TEXT("0.0");
	// A byte output typed to the timeline direction enum.
	CreatePin(EGPD_Output, K2::PC_Byte, StaticEnum<ETimelineDirection::Type>(), FName(TEXT("Direction")));
}

FText UK2Node_Timeline::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TimelineName.IsNone() ? FString(TEXT("Timeline")) : TimelineName.ToString());
}

FText UK2Node_BaseMCDelegate::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FString Name = FName::NameToDisplayString(GetPropertyName().ToString(), false);
	// The format's {0} is replaced by the readable property name; a format without {0} is used as
	// is.
	return Title(GetTitleFormat().ToString().Replace(TEXT("{0}"), *Name));
}

FText UK2Node_CreateDelegate::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Create Event"));
}

FText UK2Node_EnumLiteral::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FString Name = EnumNameOf(this, Enum);
	return Title(TEXT("Literal enum ") + Name);
}

FText UK2Node_ForEachElementInEnum::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	const FString Name = EnumNameOf(this, Enum);
	return Title(TEXT("For Each ") + Name);
}

FString UK2Node_StructOperation::GetStructName() const
{
	// When the struct is not loaded, its name comes from the kept text.
	return StructType ? StructType->GetName() : KeptReferenceName(this, TEXT("StructType"));
}

FText UK2Node_MakeStruct::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Make ") + GetStructName());
}

FText UK2Node_BreakStruct::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(TEXT("Break ") + GetStructName());
}

FString UK2Node_ConstructObjectFromClass::GetClassPinName() const
{
	const UEdGraphPin* Pin = GetClassPin();
	// A linked class pin means the class is only known when the graph runs, so the title shows
	// NONE, as it does with no pin or no default class.
	if (!Pin || Pin->LinkedTo.Num() > 0)
	{
		return TEXT("NONE");
	}
	if (Pin->DefaultObject)
	{
		FString Name = Pin->DefaultObject->GetName();
		// Example: a Blueprint class named BP_Enemy_C is shown as BP_Enemy.
		Name.RemoveFromEnd(TEXT("_C"));
		return Name;
	}
	return TEXT("NONE");
}

FText UK2Node_ConstructObjectFromClass::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// List and menu titles show the base title without a class.
	if (TitleType == ENodeTitleType::ListView || TitleType == ENodeTitleType::MenuTitle)
	{
		return GetBaseNodeTitle();
	}
	return Title(GetNodeTitlePrefix() + TEXT(" ") + GetClassPinName());
}

FText UK2Node_BaseAsyncTask::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// The factory function's name made readable.
	return Title(FName::NameToDisplayString(ProxyFactoryFunctionName.ToString(), false));
}

void UK2Node_DynamicCast::AllocateDefaultPins()
{
	// When the target class is not loaded, no pins are made and the imported ones stay.
	if (!TargetType.Get())
	{
		// The target class is not one this editor has: the pins stay as the text gave them.
		return;
	}
	// An impure cast has execute, CastSucceeded and CastFailed; a pure cast has a bSuccess output
	// instead.
	if (!bIsPureCast)
	{
		CreatePin(EGPD_Input, K2::PC_Exec, K2::PN_Execute);
		CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_CastSucceeded);
		CreatePin(EGPD_Output, K2::PC_Exec, K2::PN_CastFailed);
	}
	CreatePin(EGPD_Input, K2::PC_Object, UObject::StaticClass(), K2::PN_ObjectToCast);
	UClass* Target = TargetType.Get();
	FString Name = Target ? Target->GetName() : FString(TEXT("Object"));
	Name.RemoveFromEnd(TEXT("_C"));
	// The output is named from the prefix and the class name without _C, so a class BP_Enemy_C
	// gives the prefix followed by BP_Enemy.
	CreatePin(EGPD_Output, K2::PC_Object, (UObject*)Target, FName(*(K2::PN_CastedValuePrefix.ToString() + Name)));
	if (bIsPureCast)
	{
		CreatePin(EGPD_Output, K2::PC_Boolean, FName(TEXT("bSuccess")));
	}
}

FText UK2Node_DynamicCast::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	UClass* Target = TargetType.Get();
	// When the class is not loaded, its name comes from the kept text; an empty name is shown as
	// Object.
	FString Name = Target ? Target->GetName() : KeptReferenceName(this, TEXT("TargetType"));
	Name.RemoveFromEnd(TEXT("_C"));
	return Title(TEXT("Cast To ") + (Name.IsEmpty() ? FString(TEXT("Object")) : Name));
}

FText UK2Node_InputKey::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// The kept key made readable, or "Input Key" when nothing was kept.
	return Title(KeptKeyDisplayName(this, TEXT("InputKey"), TEXT("Input Key")));
}

FText UK2Node_InputAxisKeyEvent::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(KeptKeyDisplayName(this, TEXT("AxisKey"), TEXT("Input Axis")));
}

FText UK2Node_InputAction::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	// The action name is shown raw.
	return Title(InputActionName.ToString());
}

// ---------------------------------------------------------------------------------------------
// Containers
// ---------------------------------------------------------------------------------------------
void UK2Node_MakeContainer::AllocateDefaultPins()
{
	// The output first, then the numbered inputs; all wildcards until something is connected.
	UEdGraphPin* Output = CreatePin(EGPD_Output, K2::PC_Wildcard, GetOutputPinName());
	// The container kind comes from the subclass. Inputs are named [0], [1] and so on, up to
	// NumInputs.
	Output->PinType.ContainerType = GetContainerType();
	for (int32 Index = 0; Index < NumInputs; ++Index)
	{
		CreatePin(EGPD_Input, K2::PC_Wildcard, FName(*FString::Printf(TEXT("[%d]"), Index)));
	}
}

void UK2Node_GetArrayItem::AllocateDefaultPins()
{
	// The array input is a constant by-reference wildcard array.
	UEdGraphPin* Array = CreatePin(EGPD_Input, K2::PC_Wildcard, FName(TEXT("Array")));
	Array->PinType.ContainerType = EPinContainerType::Array;
	Array->PinType.bIsReference = true;
	Array->PinType.bIsConst = true;
	// The index input takes a type-based default.
	UEdGraphPin* Index = CreatePin(EGPD_Input, K2::PC_Int, FName(TEXT("Dimension 1")));
	GetDefault<UEdGraphSchema_K2>()->SetPinAutogeneratedDefaultValueBasedOnType(Index);
	UEdGraphPin* Output = CreatePin(EGPD_Output, K2::PC_Wildcard, FName(TEXT("Output")));
	// The output is by reference only when bReturnByRefDesired is set, which also picks the title.
	Output->PinType.bIsReference = bReturnByRefDesired;
}

FText UK2Node_GetArrayItem::GetNodeTitle(ENodeTitleType::Type TitleType) const
{
	return Title(bReturnByRefDesired ? TEXT("Get (a ref)") : TEXT("Get (a copy)"));
}

// ---------------------------------------------------------------------------------------------
// Which node kinds can rebuild their pins
// ---------------------------------------------------------------------------------------------
bool UK2Node_IfThenElse::HasKnownPinLayout() const
{
	// A fixed layout, so it can always be rebuilt.
	return true;
}

bool UK2Node_Knot::HasKnownPinLayout() const
{
	// A fixed layout, so it can always be rebuilt.
	return true;
}

bool UK2Node_Self::HasKnownPinLayout() const
{
	// A fixed layout, so it can always be rebuilt.
	return true;
}

bool UK2Node_Timeline::HasKnownPinLayout() const
{
	// A fixed layout, so it can always be rebuilt.
	return true;
}

bool UK2Node_EditablePinBase::HasKnownPinLayout() const
{
	// Rebuildable when every data pin is one of the user's pins (what the text described is all there is).
	for (const UEdGraphPin* Pin : Pins)
	{
		// Exec pins, the event delegate output and null entries are not checked.
		if (!Pin || Pin->PinType.PinCategory == K2::PC_Exec || Pin->PinName == UK2Node_Event::DelegateOutputName)
		{
			continue;
		}
		// Any other pin that no user definition names would be lost on rebuild, so the node keeps
		// its imported pins.
		if (!UserDefinedPinExists(Pin->PinName))
		{
			return false;
		}
	}
	return true;
}

bool UK2Node_Event::HasKnownPinLayout() const
{
	// A custom event is rebuildable only if all its data pins are user-defined.
	if (!CustomFunctionName.IsNone())
	{
		return Super::HasKnownPinLayout();
	}
	// Any other event needs a resolvable signature.
	return FindEventSignatureFunction() != nullptr;
}

bool UK2Node_ComponentBoundEvent::HasKnownPinLayout() const
{
	const FMulticastDelegateProperty* Delegate = FindBoundDelegate(this);
	// The delegate must exist and carry a signature function.
	return Delegate && Delegate->SignatureFunction;
}

bool UK2Node_Variable::HasKnownPinLayout() const
{
	// GetVariableType's other sources, the existing value pin and the construction-script
	// component, do not count here.
	return FindVariableDescription() != nullptr || GetPropertyForVariable() != nullptr;
}

bool UK2Node_CallFunction::HasKnownPinLayout() const
{
	// Only a resolved function lets the call's pins be rebuilt.
	return GetTargetFunction() != nullptr;
}

bool UK2Node_MacroInstance::HasKnownPinLayout() const
{
	// A macro graph or a standard macro entry is enough to rebuild the pins.
	return GetMacroGraph() != nullptr || Macros::FindStandardMacro(GetMacroName()) != nullptr;
}
