// UEdGraphSchema_K2: pin categories, connection rules and pin names of Blueprint graphs.
#include "EdGraphSchema_K2.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphNode.h"
#include "Engine/Blueprint.h"
#include "K2Node_FunctionEntry.h"
#include "Headless/ClassRegistration.h"
#include "UObject/UnrealType.h"

const FName FBlueprintMetadata::MD_Tooltip(TEXT("tooltip"));
const FName FBlueprintMetadata::MD_DisplayName(TEXT("DisplayName"));
const FName FBlueprintMetadata::MD_CompactNodeTitle(TEXT("CompactNodeTitle"));
const FName FBlueprintMetadata::MD_FunctionCategory(TEXT("Category"));
const FName FBlueprintMetadata::MD_FunctionKeywords(TEXT("Keywords"));
const FName FBlueprintMetadata::MD_Latent(TEXT("Latent"));
const FName FBlueprintMetadata::MD_DefaultToSelf(TEXT("DefaultToSelf"));
const FName FBlueprintMetadata::MD_WorldContext(TEXT("WorldContext"));
const FName FBlueprintMetadata::MD_ExposeOnSpawn(TEXT("ExposeOnSpawn"));
const FName FBlueprintMetadata::MD_Private(TEXT("BlueprintPrivate"));
const FName FBlueprintMetadata::MD_Protected(TEXT("BlueprintProtected"));
const FName FBlueprintMetadata::MD_BlueprintInternalUseOnly(TEXT("BlueprintInternalUseOnly"));
const FName FBlueprintMetadata::MD_DeprecatedFunction(TEXT("DeprecatedFunction"));
const FName FBlueprintMetadata::MD_DeprecationMessage(TEXT("DeprecationMessage"));
const FName FBlueprintMetadata::MD_AdvancedDisplay(TEXT("AdvancedDisplay"));
const FName FBlueprintMetadata::MD_ReturnDisplayName(TEXT("ReturnDisplayName"));
const FName FBlueprintMetadata::MD_ExpandEnumAsExecs(TEXT("ExpandEnumAsExecs"));
const FName FBlueprintMetadata::MD_CallInEditor(TEXT("CallInEditor"));
const FName FBlueprintMetadata::MD_UIMin(TEXT("UIMin"));
const FName FBlueprintMetadata::MD_UIMax(TEXT("UIMax"));
const FName FBlueprintMetadata::MD_ClampMin(TEXT("ClampMin"));
const FName FBlueprintMetadata::MD_ClampMax(TEXT("ClampMax"));
const FName FBlueprintMetadata::MD_Bitmask(TEXT("Bitmask"));
const FName FBlueprintMetadata::MD_BitmaskEnum(TEXT("BitmaskEnum"));

const FName UEdGraphSchema_K2::PC_Exec(TEXT("exec"));
const FName UEdGraphSchema_K2::PC_Boolean(TEXT("bool"));
const FName UEdGraphSchema_K2::PC_Byte(TEXT("byte"));
const FName UEdGraphSchema_K2::PC_Class(TEXT("class"));
const FName UEdGraphSchema_K2::PC_Int(TEXT("int"));
const FName UEdGraphSchema_K2::PC_Int64(TEXT("int64"));
const FName UEdGraphSchema_K2::PC_Float(TEXT("float"));
const FName UEdGraphSchema_K2::PC_Double(TEXT("double"));
const FName UEdGraphSchema_K2::PC_Real(TEXT("real"));
const FName UEdGraphSchema_K2::PC_Name(TEXT("name"));
const FName UEdGraphSchema_K2::PC_Delegate(TEXT("delegate"));
const FName UEdGraphSchema_K2::PC_MCDelegate(TEXT("mcdelegate"));
const FName UEdGraphSchema_K2::PC_Object(TEXT("object"));
const FName UEdGraphSchema_K2::PC_Interface(TEXT("interface"));
const FName UEdGraphSchema_K2::PC_String(TEXT("string"));
const FName UEdGraphSchema_K2::PC_Text(TEXT("text"));
const FName UEdGraphSchema_K2::PC_Struct(TEXT("struct"));
const FName UEdGraphSchema_K2::PC_Wildcard(TEXT("wildcard"));
const FName UEdGraphSchema_K2::PC_FieldPath(TEXT("fieldpath"));
const FName UEdGraphSchema_K2::PC_Enum(TEXT("enum"));
const FName UEdGraphSchema_K2::PC_SoftObject(TEXT("softobject"));
const FName UEdGraphSchema_K2::PC_SoftClass(TEXT("softclass"));

const FName UEdGraphSchema_K2::PSC_Self(TEXT("self"));
const FName UEdGraphSchema_K2::PSC_Index(TEXT("index"));
const FName UEdGraphSchema_K2::PSC_Bitmask(TEXT("bitmask"));

const FName UEdGraphSchema_K2::PN_Execute(TEXT("execute"));
const FName UEdGraphSchema_K2::PN_Then(TEXT("then"));
const FName UEdGraphSchema_K2::PN_Completed(TEXT("Completed"));
const FName UEdGraphSchema_K2::PN_DelegateEntry(TEXT("delegate"));
const FName UEdGraphSchema_K2::PN_EntryPoint(TEXT("EntryPoint"));
const FName UEdGraphSchema_K2::PN_Self(TEXT("self"));
const FName UEdGraphSchema_K2::PN_Else(TEXT("else"));
const FName UEdGraphSchema_K2::PN_Loop(TEXT("loop"));
const FName UEdGraphSchema_K2::PN_After(TEXT("after"));
const FName UEdGraphSchema_K2::PN_ReturnValue(TEXT("ReturnValue"));
const FName UEdGraphSchema_K2::PN_ObjectToCast(TEXT("Object"));
const FName UEdGraphSchema_K2::PN_Condition(TEXT("Condition"));
const FName UEdGraphSchema_K2::PN_Start(TEXT("Start"));
const FName UEdGraphSchema_K2::PN_Stop(TEXT("Stop"));
const FName UEdGraphSchema_K2::PN_Index(TEXT("Index"));
const FName UEdGraphSchema_K2::PN_Item(TEXT("Item"));
const FName UEdGraphSchema_K2::PN_CastSucceeded(TEXT("then"));
const FName UEdGraphSchema_K2::PN_CastFailed(TEXT("CastFailed"));
const FName UEdGraphSchema_K2::PN_CastedValuePrefix(TEXT("As"));
const FName UEdGraphSchema_K2::PN_MatineeFinished(TEXT("Finished"));

const FName UEdGraphSchema_K2::FN_UserConstructionScript(TEXT("UserConstructionScript"));
const FName UEdGraphSchema_K2::FN_ExecuteUbergraphBase(TEXT("ExecuteUbergraph"));
const FName UEdGraphSchema_K2::GN_EventGraph(TEXT("EventGraph"));
const FName UEdGraphSchema_K2::GN_AnimGraph(TEXT("AnimGraph"));
const FText UEdGraphSchema_K2::VR_DefaultCategory(FText::FromString(TEXT("Default")));

namespace
{
	bool IsRealCategory(FName Category)
	{
		return Category == UEdGraphSchema_K2::PC_Real || Category == UEdGraphSchema_K2::PC_Float || Category == UEdGraphSchema_K2::PC_Double;
	}

	bool IsObjectCategory(FName Category)
	{
		return Category == UEdGraphSchema_K2::PC_Object || Category == UEdGraphSchema_K2::PC_Interface || Category == UEdGraphSchema_K2::PC_SoftObject;
	}

	/** Same sub-category object (resolved or, failing that, by the text of the reference). */
	bool SameSubObject(const FEdGraphPinType& A, const FEdGraphPinType& B)
	{
		if (A.PinSubCategoryObject.Get() || B.PinSubCategoryObject.Get())
		{
			return A.PinSubCategoryObject.Get() == B.PinSubCategoryObject.Get() || A.GetSubCategoryObjectPath().Equals(B.GetSubCategoryObjectPath(), ESearchCase::IgnoreCase);
		}
		return A.GetSubCategoryObjectPath().Equals(B.GetSubCategoryObjectPath(), ESearchCase::IgnoreCase);
	}

	/** Whether data of the leaf type Output can go into Input (same container assumed). */
	bool AreLeafTypesCompatible(const FEdGraphPinType& Output, const FEdGraphPinType& Input, const UClass* CallingContext)
	{
		const FName Out = Output.PinCategory;
		const FName In = Input.PinCategory;
		if (Out == UEdGraphSchema_K2::PC_Wildcard || In == UEdGraphSchema_K2::PC_Wildcard)
		{
			return true;
		}
		if (IsRealCategory(Out) && IsRealCategory(In))
		{
			return true;
		}
		if ((Out == UEdGraphSchema_K2::PC_Byte || Out == UEdGraphSchema_K2::PC_Enum) && (In == UEdGraphSchema_K2::PC_Byte || In == UEdGraphSchema_K2::PC_Enum))
		{
			// A plain byte takes any enum; two enums must be the same one.
			const FString OutPath = Output.GetSubCategoryObjectPath();
			const FString InPath = Input.GetSubCategoryObjectPath();
			return OutPath.IsEmpty() || InPath.IsEmpty() || OutPath.Equals(InPath, ESearchCase::IgnoreCase);
		}
		if (IsObjectCategory(Out) && IsObjectCategory(In))
		{
			if (Out == UEdGraphSchema_K2::PC_SoftObject || In == UEdGraphSchema_K2::PC_SoftObject)
			{
				if (Out != In)
				{
					return false;
				}
			}
			const UClass* OutClass = Output.PinSubCategory == UEdGraphSchema_K2::PSC_Self ? CallingContext : Cast<UClass>(Output.PinSubCategoryObject.Get());
			const UClass* InClass = Input.PinSubCategory == UEdGraphSchema_K2::PSC_Self ? CallingContext : Cast<UClass>(Input.PinSubCategoryObject.Get());
			if (OutClass && InClass)
			{
				return OutClass->IsChildOf(InClass) || (In == UEdGraphSchema_K2::PC_Interface && OutClass->ImplementsInterface(InClass));
			}
			// A class this editor does not have: trust the link unless both name different known paths.
			if (Output.PinSubCategory == UEdGraphSchema_K2::PSC_Self || Input.PinSubCategory == UEdGraphSchema_K2::PSC_Self)
			{
				return true;
			}
			if (InClass == UObject::StaticClass() || Input.GetSubCategoryObjectPath().IsEmpty() || Output.GetSubCategoryObjectPath().IsEmpty())
			{
				return true;
			}
			return !OutClass || !InClass;
		}
		if (Out != In)
		{
			return false;
		}
		if (Out == UEdGraphSchema_K2::PC_Struct)
		{
			return SameSubObject(Output, Input);
		}
		if (Out == UEdGraphSchema_K2::PC_Class || Out == UEdGraphSchema_K2::PC_SoftClass)
		{
			const UClass* OutClass = Cast<UClass>(Output.PinSubCategoryObject.Get());
			const UClass* InClass = Cast<UClass>(Input.PinSubCategoryObject.Get());
			return !OutClass || !InClass || OutClass->IsChildOf(InClass);
		}
		return true;
	}

	FString StructDisplayName(const FEdGraphPinType& Type)
	{
		const FString Name = Type.GetSubCategoryObjectName();
		return Name.IsEmpty() ? FString(TEXT("Structure")) : FName::NameToDisplayString(Name, false) + TEXT(" Structure");
	}
}

bool UEdGraphSchema_K2::ArePinTypesCompatible(const FEdGraphPinType& Output, const FEdGraphPinType& Input, const UClass* CallingContext, bool bIgnoreArray) const
{
	const bool bWildcard = Output.PinCategory == PC_Wildcard || Input.PinCategory == PC_Wildcard;
	if (!bIgnoreArray && Output.ContainerType != Input.ContainerType && !bWildcard)
	{
		return false;
	}
	if (Output.PinCategory == PC_Exec || Input.PinCategory == PC_Exec)
	{
		return Output.PinCategory == Input.PinCategory;
	}
	if (!AreLeafTypesCompatible(Output, Input, CallingContext))
	{
		return false;
	}
	if (Output.IsMap() && Input.IsMap())
	{
		return AreLeafTypesCompatible(FEdGraphPinType::GetPinTypeForTerminalType(Output.PinValueType), FEdGraphPinType::GetPinTypeForTerminalType(Input.PinValueType), CallingContext);
	}
	return true;
}

bool UEdGraphSchema_K2::ArePinsCompatible(const UEdGraphPin* PinA, const UEdGraphPin* PinB, const UClass* CallingContext, bool bIgnoreArray) const
{
	if (!PinA || !PinB)
	{
		return false;
	}
	const UEdGraphPin* Output = PinA->Direction == EGPD_Output ? PinA : PinB;
	const UEdGraphPin* Input = Output == PinA ? PinB : PinA;
	if (Output->Direction == Input->Direction)
	{
		return false;
	}
	return ArePinTypesCompatible(Output->PinType, Input->PinType, CallingContext, bIgnoreArray);
}

const FPinConnectionResponse UEdGraphSchema_K2::CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const
{
	if (!A || !B)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("Missing pin"));
	}
	if (A->GetOwningNode() == B->GetOwningNode())
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("Both are on the same node"));
	}
	if (A->Direction == B->Direction)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, A->Direction == EGPD_Input ? TEXT("Both are inputs") : TEXT("Both are outputs"));
	}
	if (A->bNotConnectable || B->bNotConnectable)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("A pin cannot be connected"));
	}
	const UEdGraphPin* Output = A->Direction == EGPD_Output ? A : B;
	const UEdGraphPin* Input = Output == A ? B : A;
	const bool bOutputIsA = Output == A;
	const bool bExecOut = Output->PinType.PinCategory == PC_Exec;
	const bool bExecIn = Input->PinType.PinCategory == PC_Exec;
	if (bExecOut != bExecIn)
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, TEXT("Cannot connect an execution pin to a data pin"));
	}
	if (bExecOut)
	{
		// An exec output runs one thing: a new link replaces the output's old one.
		if (Output->LinkedTo.Num() > 0)
		{
			return FPinConnectionResponse(bOutputIsA ? CONNECT_RESPONSE_BREAK_OTHERS_A : CONNECT_RESPONSE_BREAK_OTHERS_B, TEXT("Replace existing output connections"));
		}
		return FPinConnectionResponse(CONNECT_RESPONSE_MAKE, TEXT(""));
	}
	const UEdGraphNode* Node = Output->GetOwningNode();
	const UBlueprint* Blueprint = Node ? Node->GetTypedOuter<UBlueprint>() : nullptr;
	const UClass* Context = Blueprint ? Blueprint->GetSkeletonGeneratedClass() : nullptr;
	if (!ArePinTypesCompatible(Output->PinType, Input->PinType, Context))
	{
		return FPinConnectionResponse(CONNECT_RESPONSE_DISALLOW, FText::FromString(FString::Printf(TEXT("%s is not compatible with %s."), *TypeToText(Output->PinType).ToString(), *TypeToText(Input->PinType).ToString())));
	}
	// A data input takes one value: a new link replaces the input's old one.
	if (Input->LinkedTo.Num() > 0)
	{
		return FPinConnectionResponse(bOutputIsA ? CONNECT_RESPONSE_BREAK_OTHERS_B : CONNECT_RESPONSE_BREAK_OTHERS_A, TEXT("Replace existing input connections"));
	}
	return FPinConnectionResponse(CONNECT_RESPONSE_MAKE, TEXT(""));
}

FText UEdGraphSchema_K2::GetPinDisplayName(const UEdGraphPin* Pin) const
{
	if (!Pin)
	{
		return FText::GetEmpty();
	}
	const UEdGraphNode* Node = Pin->GetOwningNode();
	if (Node && Node->ShouldOverridePinNames())
	{
		return Node->GetPinNameOverride(*Pin);
	}
	const FString Name = Pin->PinName.IsNone() ? FString() : Pin->PinName.ToString();
	if (Pin->PinFriendlyName.IsEmpty())
	{
		// The default exec pins and an event's delegate output carry no label.
		if (Pin->PinType.PinCategory == PC_Exec && (Name == PN_Execute.ToString() || Name == PN_Then.ToString()))
		{
			return FText::GetEmpty();
		}
		if (Pin->PinType.PinCategory == PC_Delegate && Pin->Direction == EGPD_Output && Name == TEXT("OutputDelegate"))
		{
			return FText::GetEmpty();
		}
	}
	// Names and friendly names are shown in display form (the editor's "show friendly names" default).
	const FString Shown = Pin->PinFriendlyName.IsEmpty() ? Name : Pin->PinFriendlyName.ToString();
	return FText::FromString(FName::NameToDisplayString(Shown, Pin->PinType.PinCategory == PC_Boolean));
}

bool UEdGraphSchema_K2::ConvertPropertyToPinType(const FProperty* Property, FEdGraphPinType& TypeOut) const
{
	TypeOut = FEdGraphPinType();
	if (!Property)
	{
		return false;
	}
	const FProperty* Leaf = Property;
	if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
	{
		TypeOut.ContainerType = EPinContainerType::Array;
		Leaf = Array->Inner;
	}
	else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
	{
		TypeOut.ContainerType = EPinContainerType::Set;
		Leaf = Set->ElementProp;
	}
	else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
	{
		TypeOut.ContainerType = EPinContainerType::Map;
		Leaf = Map->KeyProp;
		FEdGraphPinType ValueType;
		if (!ConvertPropertyToPinType(Map->ValueProp, ValueType))
		{
			return false;
		}
		TypeOut.PinValueType.TerminalCategory = ValueType.PinCategory;
		TypeOut.PinValueType.TerminalSubCategory = ValueType.PinSubCategory;
		TypeOut.PinValueType.TerminalSubCategoryObject = ValueType.PinSubCategoryObject;
	}
	if (!Leaf)
	{
		return false;
	}
	TypeOut.bIsReference = Property->HasAllPropertyFlags(CPF_OutParm | CPF_ReferenceParm);
	TypeOut.bIsConst = Property->HasAnyPropertyFlags(CPF_ConstParm);
	if (CastField<FBoolProperty>(Leaf)) { TypeOut.PinCategory = PC_Boolean; }
	else if (const FByteProperty* Byte = CastField<FByteProperty>(Leaf)) { TypeOut.PinCategory = PC_Byte; TypeOut.PinSubCategoryObject = Byte->Enum; }
	else if (const FEnumProperty* Enum = CastField<FEnumProperty>(Leaf)) { TypeOut.PinCategory = PC_Byte; TypeOut.PinSubCategoryObject = Enum->GetEnum(); }
	else if (CastField<FIntProperty>(Leaf)) { TypeOut.PinCategory = PC_Int; }
	else if (CastField<FInt64Property>(Leaf)) { TypeOut.PinCategory = PC_Int64; }
	else if (CastField<FFloatProperty>(Leaf)) { TypeOut.PinCategory = PC_Real; TypeOut.PinSubCategory = PC_Float; }
	else if (CastField<FDoubleProperty>(Leaf)) { TypeOut.PinCategory = PC_Real; TypeOut.PinSubCategory = PC_Double; }
	else if (CastField<FNameProperty>(Leaf)) { TypeOut.PinCategory = PC_Name; }
	else if (CastField<FStrProperty>(Leaf)) { TypeOut.PinCategory = PC_String; }
	else if (CastField<FTextProperty>(Leaf)) { TypeOut.PinCategory = PC_Text; }
	else if (const FStructProperty* Struct = CastField<FStructProperty>(Leaf)) { TypeOut.PinCategory = PC_Struct; TypeOut.PinSubCategoryObject = Struct->Struct; }
	else if (const FSoftClassProperty* SoftClass = CastField<FSoftClassProperty>(Leaf)) { TypeOut.PinCategory = PC_SoftClass; TypeOut.PinSubCategoryObject = SoftClass->MetaClass; }
	else if (const FSoftObjectProperty* Soft = CastField<FSoftObjectProperty>(Leaf)) { TypeOut.PinCategory = PC_SoftObject; TypeOut.PinSubCategoryObject = Soft->PropertyClass; }
	else if (const FClassProperty* Class = CastField<FClassProperty>(Leaf)) { TypeOut.PinCategory = PC_Class; TypeOut.PinSubCategoryObject = Class->MetaClass; }
	else if (const FWeakObjectProperty* Weak = CastField<FWeakObjectProperty>(Leaf)) { TypeOut.PinCategory = PC_Object; TypeOut.PinSubCategoryObject = Weak->PropertyClass; TypeOut.bIsWeakPointer = true; }
	else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Leaf)) { TypeOut.PinCategory = PC_Object; TypeOut.PinSubCategoryObject = Object->PropertyClass; }
	else if (const FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Leaf)) { TypeOut.PinCategory = PC_Interface; TypeOut.PinSubCategoryObject = Interface->InterfaceClass; }
	else if (CastField<FMulticastDelegateProperty>(Leaf)) { TypeOut.PinCategory = PC_MCDelegate; }
	else if (CastField<FDelegateProperty>(Leaf)) { TypeOut.PinCategory = PC_Delegate; }
	else
	{
		return false;
	}
	return true;
}

void UEdGraphSchema_K2::SetPinAutogeneratedDefaultValueBasedOnType(UEdGraphPin* Pin) const
{
	if (!Pin || Pin->PinType.IsContainer())
	{
		return;
	}
	FString Value;
	const FName Category = Pin->PinType.PinCategory;
	if (Category == PC_Boolean)
	{
		Value = TEXT("false");
	}
	else if (Category == PC_Int || Category == PC_Int64)
	{
		Value = TEXT("0");
	}
	else if (Category == PC_Byte)
	{
		const UEnum* Enum = Cast<UEnum>(Pin->PinType.PinSubCategoryObject.Get());
		if (Enum && Enum->NumEnums() > 0)
		{
			// The first entry is the value, but not the generated default: an enum's first entry
			// can change, and the pin keeps its value when it does.
			Pin->AutogeneratedDefaultValue.Reset();
			if (Pin->DefaultValue.IsEmpty())
			{
				Pin->DefaultValue = Enum->GetNameStringByIndex(0);
			}
			return;
		}
		Value = TEXT("0");
	}
	else if (IsRealCategory(Category))
	{
		Value = TEXT("0.0");
	}
	else if (Category == PC_Name)
	{
		Value = TEXT("None");
	}
	else if (Category == PC_Struct)
	{
		const FString StructName = Pin->PinType.GetSubCategoryObjectName();
		if (StructName == TEXT("Vector") || StructName == TEXT("Rotator"))
		{
			Value = TEXT("0, 0, 0");
		}
	}
	Pin->AutogeneratedDefaultValue = Value;
	if (Pin->DefaultValue.IsEmpty())
	{
		Pin->DefaultValue = Value;
	}
}

FText UEdGraphSchema_K2::GetCategoryText(const FName Category, const bool bForMenu)
{
	static const TPair<FName, const TCHAR*> Words[] = {
		{PC_Exec, TEXT("Exec")}, {PC_Boolean, TEXT("Boolean")}, {PC_Byte, TEXT("Byte")}, {PC_Class, TEXT("Class Reference")},
		{PC_Int, TEXT("Integer")}, {PC_Int64, TEXT("Integer64")}, {PC_Float, TEXT("Float")}, {PC_Double, TEXT("Float (double-precision)")},
		{PC_Real, TEXT("Real")}, {PC_Name, TEXT("Name")}, {PC_Delegate, TEXT("Delegate")}, {PC_MCDelegate, TEXT("Event Dispatcher")},
		{PC_Object, TEXT("Object Reference")}, {PC_Interface, TEXT("Interface")}, {PC_String, TEXT("String")}, {PC_Text, TEXT("Text")},
		{PC_Struct, TEXT("Structure")}, {PC_Wildcard, TEXT("Wildcard")}, {PC_Enum, TEXT("Enum")}, {PC_SoftObject, TEXT("Soft Object Reference")},
		{PC_SoftClass, TEXT("Soft Class Reference")}, {PC_FieldPath, TEXT("Field Path")},
	};
	for (const TPair<FName, const TCHAR*>& Word : Words)
	{
		if (Word.Key == Category)
		{
			return FText::FromString(Word.Value);
		}
	}
	return FText::FromName(Category);
}

FText UEdGraphSchema_K2::TypeToText(const FEdGraphPinType& Type)
{
	FString Leaf;
	const FString ObjectName = Type.GetSubCategoryObjectName();
	if (Type.PinCategory == PC_Struct)
	{
		Leaf = StructDisplayName(Type);
	}
	else if ((Type.PinCategory == PC_Object || Type.PinCategory == PC_Class || Type.PinCategory == PC_SoftObject || Type.PinCategory == PC_SoftClass || Type.PinCategory == PC_Interface) && !ObjectName.IsEmpty())
	{
		Leaf = FName::NameToDisplayString(ObjectName, false) + TEXT(" ") + GetCategoryText(Type.PinCategory).ToString();
	}
	else if (Type.PinCategory == PC_Byte && !ObjectName.IsEmpty())
	{
		Leaf = ObjectName;
	}
	else if (Type.PinCategory == PC_Real)
	{
		Leaf = Type.PinSubCategory == PC_Float ? TEXT("Float (single-precision)") : TEXT("Float (double-precision)");
	}
	else
	{
		Leaf = GetCategoryText(Type.PinCategory).ToString();
	}
	switch (Type.ContainerType)
	{
	case EPinContainerType::Array: return FText::FromString(TEXT("Array of ") + Leaf);
	case EPinContainerType::Set: return FText::FromString(TEXT("Set of ") + Leaf);
	case EPinContainerType::Map:
	{
		const FEdGraphPinType ValueType = FEdGraphPinType::GetPinTypeForTerminalType(Type.PinValueType);
		return FText::FromString(FString::Printf(TEXT("Map of %s to %s"), *Leaf, *TypeToText(ValueType).ToString()));
	}
	default: return FText::FromString(Leaf);
	}
}

EGraphType UEdGraphSchema_K2::GetGraphType(const UEdGraph* TestEdGraph) const
{
	if (!TestEdGraph)
	{
		return GT_Function;
	}
	if (const UBlueprint* Blueprint = TestEdGraph->GetTypedOuter<UBlueprint>())
	{
		if (Blueprint->UbergraphPages.Contains(TestEdGraph))
		{
			return GT_Ubergraph;
		}
		if (Blueprint->MacroGraphs.Contains(TestEdGraph))
		{
			return GT_Macro;
		}
		if (Blueprint->FunctionGraphs.Contains(TestEdGraph) || Blueprint->DelegateSignatureGraphs.Contains(TestEdGraph))
		{
			return GT_Function;
		}
	}
	return TestEdGraph->GetFName() == GN_EventGraph ? GT_Ubergraph : GT_Function;
}

void UEdGraphSchema_K2::CreateDefaultNodesForGraph(UEdGraph& Graph) const
{
	if (GetGraphType(&Graph) == GT_Function)
	{
		const UBlueprint* Blueprint = Graph.GetTypedOuter<UBlueprint>();
		CreateFunctionGraphTerminators(Graph, Blueprint ? Blueprint->GetSkeletonGeneratedClass() : nullptr);
	}
}

void UEdGraphSchema_K2::CreateFunctionGraphTerminators(UEdGraph& Graph, UClass* Class) const
{
	const FName FunctionName = Graph.GetFName();
	FGraphNodeCreator<UK2Node_FunctionEntry> Creator(Graph);
	UK2Node_FunctionEntry* Entry = Creator.CreateNode();
	// A function of a parent class is an override: the entry refers to the parent's function.
	UClass* ParentClass = Class ? Class->GetSuperClass() : nullptr;
	UFunction* Overridden = ParentClass ? ParentClass->FindFunctionByName(FunctionName) : nullptr;
	if (Overridden)
	{
		Entry->FunctionReference.SetExternalMember(FunctionName, Overridden->GetOwnerClass());
	}
	else
	{
		Entry->FunctionReference.SetSelfMember(FunctionName);
	}
	Creator.Finalize();
}
