// The header tool: engine-style declarations (UCLASS, USTRUCT, UENUM, UINTERFACE, GENERATED_BODY,
// UPROPERTY, UFUNCTION, UPARAM, dynamic delegates) become the reflection the engine's header tool
// makes of them; what it cannot read fails the build or is named in a warning.
#include "EngineForms.h"
#include "EngineStyleTypes.h"
#include "Engine/PointLight.h"
#include "TestHelpers.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "Headless/StringConv.h"
#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

FString UStyleLibrary::JoinWords(const FString& First, const FString& Second)
{
	return First + TEXT(" ") + Second;
}

namespace
{
	TArray<FString> ParamNames(const UFunction* Function)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			Names.Add(It->GetName());
		}
		return Names;
	}
}

TEST(HeaderTool, ClassesStructsAndEnumsAreReflected)
{
	UClass* Class = UStyleLibrary::StaticClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.StyleLibrary")));
	EXPECT_EQ(Class->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	EXPECT_TRUE(Class->HasMetaData(TEXT("BlueprintType")));

	UFunction* Join = Class->FindFunctionByName(TEXT("JoinWords"));
	ASSERT_NE(Join, nullptr);
	EXPECT_TRUE(Join->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Static | FUNC_Native | FUNC_Public | FUNC_HasDefaults));
	EXPECT_EQ(Join->GetMetaData(TEXT("Category")), FString(TEXT("Style|Tools")));
	EXPECT_EQ(Join->GetMetaData(TEXT("Keywords")), FString(TEXT("concat, join")));
	EXPECT_EQ(Join->GetMetaData(TEXT("DisplayName")), FString(TEXT("Join Words")));
	EXPECT_EQ(Join->GetMetaData(TEXT("ToolTip")), FString(TEXT("Joins two words with a space.")));
	EXPECT_EQ(Join->GetMetaData(TEXT("CPP_Default_Second")), FString(TEXT("there")));
	EXPECT_EQ(ParamNames(Join), (TArray<FString>{TEXT("First"), TEXT("Second"), TEXT("ReturnValue")}));
	// Defined in a .cpp of the module: callable through ProcessEvent.
	TArray<uint8> Parms;
	Parms.SetNumZeroed(Join->ParmsSize);
	Join->InitializeStruct(Parms.GetData());
	*Join->FindPropertyByName(TEXT("First"))->ContainerPtrToValuePtr<FString>(Parms.GetData()) = TEXT("hello");
	*Join->FindPropertyByName(TEXT("Second"))->ContainerPtrToValuePtr<FString>(Parms.GetData()) = TEXT("world");
	Class->GetDefaultObject()->ProcessEvent(Join, Parms.GetData());
	EXPECT_EQ(*Join->GetReturnProperty()->ContainerPtrToValuePtr<FString>(Parms.GetData()), FString(TEXT("hello world")));
	Join->DestroyStruct(Parms.GetData());

	UFunction* Count = Class->FindFunctionByName(TEXT("CountRecords"));
	ASSERT_NE(Count, nullptr);
	EXPECT_TRUE(Count->HasAllFunctionFlags(FUNC_BlueprintPure));
	EXPECT_EQ(CastField<FStructProperty>(CastField<FArrayProperty>(Count->FindPropertyByName(TEXT("Records")))->Inner)->Struct, FStyleRecord::StaticStruct());

	FProperty* Mood = Class->FindPropertyByName(TEXT("Mood"));
	ASSERT_NE(Mood, nullptr);
	EXPECT_TRUE(Mood->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly));
	EXPECT_EQ(Mood->GetMetaData(TEXT("ToolTip")), FString(TEXT("How it feels")));
	EXPECT_EQ(CastField<FEnumProperty>(Mood)->GetEnum(), StaticEnum<EStyleMood>());
	FProperty* Last = Class->FindPropertyByName(TEXT("Last"));
	ASSERT_NE(Last, nullptr);
	EXPECT_TRUE(Last->HasAllPropertyFlags(CPF_Edit | CPF_EditConst | CPF_Transient));
	// Editor-only data is read (this is an editor); an #if 0 block is not.
	EXPECT_NE(Class->FindPropertyByName(TEXT("EditorNote")), nullptr);
	EXPECT_EQ(Class->FindPropertyByName(TEXT("NeverRead")), nullptr);
	// Functions keep the access of their declaration.
	ASSERT_NE(Class->FindFunctionByName(TEXT("Restyle")), nullptr);
	EXPECT_TRUE(Class->FindFunctionByName(TEXT("Restyle"))->HasAnyFunctionFlags(FUNC_Protected));
	EXPECT_FALSE(Class->FindFunctionByName(TEXT("Restyle"))->HasAnyFunctionFlags(FUNC_Public));

	UScriptStruct* Record = FStyleRecord::StaticStruct();
	EXPECT_EQ(Record->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.StyleRecord")));
	EXPECT_EQ(Record->FindPropertyByName(TEXT("Title"))->GetMetaData(TEXT("Category")), FString(TEXT("Record")));
	UEnum* Enum = StaticEnum<EStyleMood>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetNameStringByValue(1), FString(TEXT("Busy")));
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(0).ToString(), FString(TEXT("Calm, quiet")));
}

TEST(HeaderTool, EnumsWithoutClassAndNamespacedEnums)
{
	struct FCase
	{
		UEnum* Enum;
		const TCHAR* Path;
		UEnum::ECppForm Form;
		const TCHAR* SecondName;
	};
	const FCase Cases[] = {
		{StaticEnum<EStylePlain>(), TEXT("/Script/CoreUObjectTests.EStylePlain"), UEnum::ECppForm::Regular, TEXT("SP_Second")},
		{StaticEnum<EStyleSpace::Type>(), TEXT("/Script/CoreUObjectTests.EStyleSpace"), UEnum::ECppForm::Namespaced, TEXT("EStyleSpace::Far")},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(Case.Path));
		ASSERT_NE(Case.Enum, nullptr);
		EXPECT_EQ(Case.Enum->GetPathName(), FString(Case.Path));
		EXPECT_EQ(Case.Enum->GetCppForm(), Case.Form);
		EXPECT_EQ(Case.Enum->GetNameByIndex(1).ToString(), FString(Case.SecondName));
	}
	// Entry metadata: UMETA words and the entry's documentation comment.
	EXPECT_TRUE(StaticEnum<EStylePlain>()->HasMetaData(TEXT("Hidden"), 1));
	EXPECT_EQ(StaticEnum<EStylePlain>()->GetMetaData(TEXT("ToolTip"), 1), FString(TEXT("The second one.")));
	// Members of those types are byte properties of the enum.
	FByteProperty* Plain = CastField<FByteProperty>(UStyleLibrary::StaticClass()->FindPropertyByName(TEXT("Plain")));
	ASSERT_NE(Plain, nullptr);
	EXPECT_EQ(Plain->Enum, StaticEnum<EStylePlain>());
	FByteProperty* Space = CastField<FByteProperty>(UStyleLibrary::StaticClass()->FindPropertyByName(TEXT("Space")));
	ASSERT_NE(Space, nullptr);
	EXPECT_EQ(Space->Enum, StaticEnum<EStyleSpace::Type>());
}

TEST(HeaderTool, BitFieldBoolsReadAndWriteTheirOwnBit)
{
	// Two bits of one byte each in a struct with constructors and in a class: each property must
	// read and write exactly the bit C++ uses.
	FStyleHit Hit(3.0f);
	UScriptStruct* Struct = FStyleHit::StaticStruct();
	FBoolProperty* Blocking = CastField<FBoolProperty>(Struct->FindPropertyByName(TEXT("bBlocking")));
	FBoolProperty* Overlap = CastField<FBoolProperty>(Struct->FindPropertyByName(TEXT("bOverlap")));
	ASSERT_NE(Blocking, nullptr);
	ASSERT_NE(Overlap, nullptr);
	EXPECT_FALSE(Blocking->IsNativeBool());
	EXPECT_TRUE(Blocking->GetPropertyValue_InContainer(&Hit));
	EXPECT_FALSE(Overlap->GetPropertyValue_InContainer(&Hit));
	Overlap->SetPropertyValue_InContainer(&Hit, true);
	Blocking->SetPropertyValue_InContainer(&Hit, false);
	EXPECT_TRUE(Hit.bOverlap);
	EXPECT_FALSE(Hit.bBlocking);
	EXPECT_EQ(Hit.Item, 3) << "neighbouring members untouched";
	EXPECT_FLOAT_EQ(Hit.Time, 3.0f);
	EXPECT_EQ(Struct->FindPropertyByName(TEXT("Time"))->GetMetaData(TEXT("ToolTip")), FString(TEXT("Time of the hit, from 0 to 1.")));
	EXPECT_EQ(Struct->GetMetaData(TEXT("ToolTip")), FString(TEXT("Where a style met something.")));

	// A struct value made by the reflection runs the struct's own constructor.
	TArray<uint8> Value;
	Value.SetNumZeroed(Struct->GetStructureSize());
	Struct->InitializeStruct(Value.GetData());
	EXPECT_FLOAT_EQ(((FStyleHit*)Value.GetData())->Time, 1.0f);
	Struct->DestroyStruct(Value.GetData());

	UStyleLibrary* Library = NewObject<UStyleLibrary>();
	FBoolProperty* Packed = CastField<FBoolProperty>(UStyleLibrary::StaticClass()->FindPropertyByName(TEXT("bPacked")));
	FBoolProperty* Second = CastField<FBoolProperty>(UStyleLibrary::StaticClass()->FindPropertyByName(TEXT("bSecondPacked")));
	ASSERT_NE(Packed, nullptr);
	ASSERT_NE(Second, nullptr);
	Library->bPacked = 0;
	Library->bSecondPacked = 1;
	EXPECT_FALSE(Packed->GetPropertyValue_InContainer(Library));
	EXPECT_TRUE(Second->GetPropertyValue_InContainer(Library));
	Packed->SetPropertyValue_InContainer(Library, true);
	EXPECT_EQ(Library->bPacked, 1);
	EXPECT_EQ(Library->bSecondPacked, 1);
	FString Text;
	Second->ExportTextItem_Direct(Text, Second->ContainerPtrToValuePtr<void>(Library), nullptr, nullptr, PPF_None);
	EXPECT_EQ(Text, FString(TEXT("True")));
}

TEST(HeaderTool, DeclaredOnlyFunctionsHaveTheirSignatureAndTheEnginesDefaults)
{
	UFunction* Print = UStyleLibrary::StaticClass()->FindFunctionByName(TEXT("PrintStyle"));
	ASSERT_NE(Print, nullptr);
	EXPECT_TRUE(Print->HasAllFunctionFlags(FUNC_Static | FUNC_Native | FUNC_BlueprintCallable | FUNC_HasDefaults));
	EXPECT_EQ(Print->NativeThunk, nullptr) << "no body: nothing to call";
	EXPECT_EQ(ParamNames(Print), (TArray<FString>{TEXT("WorldContextObject"), TEXT("InString"), TEXT("bLoud"), TEXT("Color"), TEXT("Duration"),
		TEXT("Key"), TEXT("Mood"), TEXT("Offset"), TEXT("Target"), TEXT("Count")}));
	EXPECT_EQ(Print->GetMetaData(TEXT("WorldContext")), FString(TEXT("WorldContextObject")));
	EXPECT_EQ(Print->GetMetaData(TEXT("AdvancedDisplay")), FString(TEXT("2")));
	// The engine's text of each default.
	const TPair<const TCHAR*, const TCHAR*> Defaults[] = {
		{TEXT("InString"), TEXT("Hello")},
		{TEXT("bLoud"), TEXT("true")},
		{TEXT("Color"), TEXT("(R=0.000000,G=0.660000,B=1.000000,A=1.000000)")},
		{TEXT("Duration"), TEXT("2.000000")},
		{TEXT("Key"), TEXT("None")},
		{TEXT("Mood"), TEXT("Calm")},
		{TEXT("Offset"), TEXT("1.000000,2.500000,3.000000")},
		{TEXT("Target"), TEXT("None")},
		{TEXT("Count"), TEXT("-4")},
	};
	for (const TPair<const TCHAR*, const TCHAR*>& Default : Defaults)
	{
		SCOPED_TRACE(ToUtf8Std(Default.Key));
		const FString Key = FString(TEXT("CPP_Default_")) + Default.Key;
		EXPECT_EQ(Print->GetMetaData(*Key), FString(Default.Value));
	}
	EXPECT_FALSE(Print->HasMetaData(TEXT("CPP_Default_WorldContextObject")));
	// Calling it does nothing (and says so in the log) rather than crashing.
	TArray<uint8> Parms;
	Parms.SetNumZeroed(Print->ParmsSize);
	Print->InitializeStruct(Parms.GetData());
	UStyleLibrary::StaticClass()->GetDefaultObject()->ProcessEvent(Print, Parms.GetData());
	Print->DestroyStruct(Parms.GetData());
}

TEST(HeaderTool, ParameterFlagsAreTheEnginesOnes)
{
	UFunction* Split = UStyleLibrary::StaticClass()->FindFunctionByName(TEXT("SplitStyle"));
	UFunction* Print = UStyleLibrary::StaticClass()->FindFunctionByName(TEXT("PrintStyle"));
	ASSERT_NE(Split, nullptr);
	ASSERT_NE(Print, nullptr);
	struct FCase
	{
		UFunction* Function;
		const TCHAR* Param;
		EPropertyFlags Has;
		EPropertyFlags HasNot;
	};
	const FCase Cases[] = {
		// const FString&: a plain input
		{Split, TEXT("Text"), CPF_Parm, CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm},
		// FString&: an output, not a reference input
		{Split, TEXT("Left"), CPF_Parm | CPF_OutParm, CPF_ReferenceParm | CPF_ConstParm},
		// UPARAM(ref): an input passed by reference
		{Split, TEXT("Counts"), CPF_Parm | CPF_OutParm | CPF_ReferenceParm, CPF_ConstParm},
		// const struct&: a const reference input
		{Split, TEXT("Hit"), CPF_Parm | CPF_OutParm | CPF_ReferenceParm | CPF_ConstParm, CPF_None},
		{Split, TEXT("ReturnValue"), CPF_Parm | CPF_OutParm | CPF_ReturnParm, CPF_ReferenceParm},
		// const values and pointers to const
		{Print, TEXT("Key"), CPF_Parm | CPF_ConstParm, CPF_OutParm},
		{Print, TEXT("WorldContextObject"), CPF_Parm | CPF_ConstParm, CPF_OutParm},
		{Print, TEXT("Target"), CPF_Parm, CPF_ConstParm | CPF_OutParm},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(Case.Param));
		FProperty* Param = Case.Function->FindPropertyByName(Case.Param);
		ASSERT_NE(Param, nullptr);
		EXPECT_TRUE(Param->HasAllPropertyFlags(Case.Has));
		EXPECT_FALSE(Param->HasAnyPropertyFlags(Case.HasNot));
	}
	EXPECT_TRUE(Split->HasAnyFunctionFlags(FUNC_HasOutParms));
	EXPECT_EQ(Split->FindPropertyByName(TEXT("bLoud"))->GetMetaData(TEXT("DisplayName")), FString(TEXT("Is Loud")));
}

TEST(HeaderTool, EventsAreBlueprintEventsWithTheirParameters)
{
	struct FCase
	{
		const TCHAR* Name;
		EFunctionFlags Has;
		EFunctionFlags HasNot;
		TArray<FString> Params;
	};
	const FCase Cases[] = {
		{TEXT("OnSomethingHappened"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Public, FUNC_Native, {}},
		{TEXT("ReceiveStyleChanged"), FUNC_Event | FUNC_BlueprintEvent | FUNC_Native, FUNC_Static, {TEXT("NewMood"), TEXT("DeltaSeconds")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(Case.Name));
		UFunction* Event = UStyleLibrary::StaticClass()->FindFunctionByName(Case.Name);
		ASSERT_NE(Event, nullptr);
		EXPECT_TRUE(Event->HasAllFunctionFlags(Case.Has));
		EXPECT_FALSE(Event->HasAnyFunctionFlags(Case.HasNot));
		EXPECT_EQ(ParamNames(Event), Case.Params);
	}
	EXPECT_EQ(UStyleLibrary::StaticClass()->FindFunctionByName(TEXT("ReceiveStyleChanged"))->GetMetaData(TEXT("DisplayName")), FString(TEXT("Style Changed")));
}

TEST(HeaderTool, DynamicDelegatesHaveSignatureFunctionsInThePackage)
{
	struct FCase
	{
		const TCHAR* Property;
		FFieldClass* Kind;
		const TCHAR* Signature;
		EFunctionFlags Flags;
		TArray<FString> Params;
	};
	const FCase Cases[] = {
		{TEXT("OnStyleChanged"), FMulticastInlineDelegateProperty::StaticClass(), TEXT("/Script/CoreUObjectTests.StyleChangedSignature__DelegateSignature"),
			FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Public, {TEXT("Library"), TEXT("Hit")}},
		{TEXT("OnEnded"), FMulticastSparseDelegateProperty::StaticClass(), TEXT("/Script/CoreUObjectTests.StyleEndedSignature__DelegateSignature"),
			FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Public, {TEXT("Mood")}},
		{TEXT("Filter"), FDelegateProperty::StaticClass(), TEXT("/Script/CoreUObjectTests.StyleFilter__DelegateSignature"),
			FUNC_Delegate | FUNC_Public, {TEXT("Value"), TEXT("ReturnValue")}},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(ToUtf8Std(Case.Property));
		FProperty* Property = UStyleLibrary::StaticClass()->FindPropertyByName(Case.Property);
		ASSERT_NE(Property, nullptr);
		EXPECT_EQ(Property->GetClass(), Case.Kind);
		UFunction* Signature = FindObject<UFunction>(nullptr, Case.Signature);
		ASSERT_NE(Signature, nullptr);
		EXPECT_TRUE(Signature->GetOuter()->IsA(UPackage::StaticClass()));
		EXPECT_TRUE(Signature->HasAllFunctionFlags(Case.Flags));
		EXPECT_EQ(ParamNames(Signature), Case.Params);
		const FMulticastDelegateProperty* Multicast = CastField<FMulticastDelegateProperty>(Property);
		const FDelegateProperty* Single = CastField<FDelegateProperty>(Property);
		EXPECT_EQ(Multicast ? Multicast->SignatureFunction : Single->SignatureFunction, Signature);
	}
	EXPECT_TRUE(UStyleLibrary::StaticClass()->FindPropertyByName(TEXT("OnStyleChanged"))->HasAllPropertyFlags(CPF_BlueprintAssignable));
	UFunction* Changed = FindObject<UFunction>(nullptr, TEXT("/Script/CoreUObjectTests.StyleChangedSignature__DelegateSignature"));
	EXPECT_EQ(CastField<FStructProperty>(Changed->FindPropertyByName(TEXT("Hit")))->Struct, FStyleHit::StaticStruct());
	EXPECT_EQ(CastField<FObjectProperty>(Changed->FindPropertyByName(TEXT("Library")))->PropertyClass, UStyleLibrary::StaticClass());
}

TEST(HeaderTool, InterfacesAndTheClassesThatImplementThem)
{
	UClass* Interface = UStyleTagged::StaticClass();
	ASSERT_NE(Interface, nullptr);
	EXPECT_EQ(Interface->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.StyleTagged")));
	EXPECT_EQ(Interface->GetSuperClass(), UInterface::StaticClass());
	EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Interface | CLASS_Abstract));
	UFunction* HasStyle = Interface->FindFunctionByName(TEXT("HasStyle"));
	ASSERT_NE(HasStyle, nullptr) << "the I-class's functions belong to the interface's class";
	EXPECT_TRUE(HasStyle->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Const | FUNC_Public));
	EXPECT_EQ(ParamNames(HasStyle), (TArray<FString>{TEXT("Style"), TEXT("ReturnValue")}));
	EXPECT_TRUE(UStyleLibrary::StaticClass()->ImplementsInterface(Interface));
	EXPECT_FALSE(UBlueprintFunctionLibrary::StaticClass()->ImplementsInterface(Interface));
	// A plain C++ base named like an interface is not one.
	ASSERT_EQ(UStyleLibrary::StaticClass()->Interfaces.Num(), 1);
	EXPECT_EQ(UStyleLibrary::StaticClass()->Interfaces[0].Class, Interface);
}

TEST(HeaderTool, EngineFormsRegisterAsTheEngineDoes)
{
	UClass* Holder = UFormHolder::StaticClass();

	// Bit-flag entries after the first shift, and entries made of other entries.
	UEnum* Flags = StaticEnum<EFormFlags>();
	ASSERT_NE(Flags, nullptr);
	const TPair<int64, const TCHAR*> Entries[] = {{0, TEXT("EFormFlags::None")}, {1, TEXT("EFormFlags::First")}, {2, TEXT("EFormFlags::Second")},
		{4, TEXT("EFormFlags::Third")}, {3, TEXT("EFormFlags::Both")}};
	for (const TPair<int64, const TCHAR*>& Entry : Entries)
	{
		EXPECT_EQ(Flags->GetNameByValue(Entry.Key).ToString(), FString(Entry.Value));
	}
	EXPECT_TRUE(Flags->HasMetaData(TEXT("Bitflags")));
	EXPECT_TRUE(Flags->HasMetaData(TEXT("Hidden"), 0));

	// Several members in one UPROPERTY: each registered, with the same specifiers.
	struct FMemberCase
	{
		UStruct* Owner;
		const TCHAR* Name;
		EPropertyFlags Flags;
		const TCHAR* Category;
	};
	UScriptStruct* Part = UFormHolder::FFormPart::StaticStruct();
	const FMemberCase Members[] = {
		{Holder, TEXT("First"), CPF_Edit, TEXT("Pair")},
		{Holder, TEXT("Second"), CPF_Edit, TEXT("Pair")},
		{Part, TEXT("Weight"), CPF_Edit, TEXT("Part")},
		{Part, TEXT("Low"), CPF_Edit, TEXT("Part")},
		{Part, TEXT("High"), CPF_Edit, TEXT("Part")},
		{Holder, TEXT("OldLimit_DEPRECATED"), CPF_Deprecated, TEXT("")},
	};
	UFormHolder* Object = NewObject<UFormHolder>();
	for (const FMemberCase& Case : Members)
	{
		SCOPED_TRACE(ToUtf8Std(Case.Name));
		FProperty* Property = Case.Owner->FindPropertyByName(Case.Name);
		ASSERT_NE(Property, nullptr);
		EXPECT_TRUE(Property->HasAllPropertyFlags(Case.Flags));
		EXPECT_EQ(Property->GetMetaData(TEXT("Category")), FString(Case.Category));
	}
	EXPECT_EQ(*Holder->FindPropertyByName(TEXT("Second"))->ContainerPtrToValuePtr<int32>(Object), 2) << "its own offset";
	EXPECT_EQ(*Part->FindPropertyByName(TEXT("High"))->ContainerPtrToValuePtr<int32>(&Object->Part), 2);

	// A USTRUCT inside a class: a struct of the package, named without its outer.
	EXPECT_EQ(Part->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.FormPart")));
	EXPECT_EQ(Part->GetMetaData(TEXT("BlueprintType")), FString(TEXT("true")));
	EXPECT_EQ(CastField<FStructProperty>(Holder->FindPropertyByName(TEXT("Part")))->Struct, Part);

	// Dynamic delegates declared inside a class: their signatures belong to the class.
	struct FDelegateCase
	{
		const TCHAR* Property;
		const TCHAR* Path;
		EFunctionFlags Flags;
		TArray<FString> Params;
	};
	const FDelegateCase Delegates[] = {
		{TEXT("Check"), TEXT("/Script/CoreUObjectTests.FormHolder:FormCheck__DelegateSignature"), FUNC_Delegate | FUNC_Public, {TEXT("Value"), TEXT("ReturnValue")}},
		{TEXT("OnChanged"), TEXT("/Script/CoreUObjectTests.FormHolder:FormChanged__DelegateSignature"), FUNC_Delegate | FUNC_MulticastDelegate | FUNC_Public,
			{TEXT("Holder"), TEXT("Amount")}},
	};
	for (const FDelegateCase& Case : Delegates)
	{
		SCOPED_TRACE(ToUtf8Std(Case.Property));
		FProperty* Property = Holder->FindPropertyByName(Case.Property);
		ASSERT_NE(Property, nullptr);
		const FMulticastDelegateProperty* Multicast = CastField<FMulticastDelegateProperty>(Property);
		const FDelegateProperty* Single = CastField<FDelegateProperty>(Property);
		UFunction* Signature = Multicast ? Multicast->SignatureFunction : Single ? Single->SignatureFunction : nullptr;
		ASSERT_NE(Signature, nullptr);
		EXPECT_EQ(Signature->GetPathName(), FString(Case.Path));
		EXPECT_EQ(Signature->GetOuter(), Holder);
		EXPECT_EQ(Signature->FunctionFlags, Case.Flags);
		EXPECT_EQ(ParamNames(Signature), Case.Params);
		EXPECT_EQ(Holder->FindFunctionByName(Signature->GetFName()), Signature);
	}

	// Deprecated functions (UE_DEPRECATED before or after the UFUNCTION) and engine constants as defaults.
	struct FFunctionCase
	{
		const TCHAR* Function;
		const TCHAR* Key;
		const TCHAR* Value;
	};
	const FFunctionCase Functions[] = {
		{TEXT("Stale"), TEXT("DeprecatedFunction"), TEXT("")},
		{TEXT("Stale"), TEXT("DeprecationMessage"), TEXT("Use Place instead.")},
		{TEXT("Staler"), TEXT("DeprecatedFunction"), TEXT("")},
		{TEXT("Staler"), TEXT("DeprecationMessage"), TEXT("Gone.")},
		{TEXT("Place"), TEXT("CPP_Default_Index"), TEXT("-1")},
		{TEXT("Place"), TEXT("CPP_Default_Mask"), TEXT("16")},
	};
	for (const FFunctionCase& Case : Functions)
	{
		SCOPED_TRACE(ToUtf8Std(FString(Case.Function) + TEXT(".") + Case.Key));
		UFunction* Function = Holder->FindFunctionByName(Case.Function);
		ASSERT_NE(Function, nullptr);
		EXPECT_TRUE(Function->HasMetaData(Case.Key));
		EXPECT_EQ(Function->GetMetaData(Case.Key), FString(Case.Value));
		EXPECT_TRUE(Function->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Static | FUNC_Public));
	}

	// Class specifiers: a list of class groups, and the class a class lives within.
	EXPECT_EQ(Holder->GetMetaData(TEXT("ClassGroupNames")), FString(TEXT("Lights PointLights")));
	EXPECT_EQ(APointLight::StaticClass()->GetMetaData(TEXT("ClassGroupNames")), FString(TEXT("Lights PointLights")));
	EXPECT_EQ(UFormWithin::StaticClass()->ClassWithin, Holder);
}

// --- The tool itself: what it cannot read exactly fails the build, naming the file and line -------
namespace
{
	struct FToolRun
	{
		int Status = -1;
		std::string Output;
		std::string Dir;
	};

	/** Runs the header tool once over the given headers (name, text); the unreflected ones are written
	 * next to them without a generated-header include and not given to the tool. */
	FToolRun RunHeaderTool(const std::vector<std::pair<std::string, std::string>>& Headers, const std::vector<std::pair<std::string, std::string>>& Unreflected = {})
	{
		FToolRun Run;
		// One folder per test: ctest runs the tests of this file in parallel processes.
		Run.Dir = std::string(HE_BINARY_DIR) + "/HeaderToolCases/" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
		std::system(("rm -rf '" + Run.Dir + "' && mkdir -p '" + Run.Dir + "/out'").c_str());
		std::string Command = "python3 '" + std::string(HE_SOURCE_DIR) + "/HeadlessEditor/Source/CoreUObject/HeaderTool/he_reflect.py' --out '" + Run.Dir +
			"/out' --package /Script/Cases --root '" + Run.Dir + "'";
		for (const auto& [Name, Text] : Headers)
		{
			std::ofstream(Run.Dir + "/" + Name + ".h") << "#include \"" << Name << ".generated.h\"\n" << Text;
			Command += " '" + Run.Dir + "/" + Name + ".h'";
		}
		for (const auto& [Name, Text] : Unreflected)
		{
			std::ofstream(Run.Dir + "/" + Name + ".h") << Text;
		}
		FILE* Pipe = popen((Command + " 2>&1").c_str(), "r");
		std::array<char, 512> Buffer;
		while (Pipe && fgets(Buffer.data(), (int)Buffer.size(), Pipe))
		{
			Run.Output += Buffer.data();
		}
		const int Status = Pipe ? pclose(Pipe) : -1;
		Run.Status = WIFEXITED(Status) ? WEXITSTATUS(Status) : -1;
		return Run;
	}

	std::string ReadText(const std::string& Path)
	{
		std::ifstream File(Path);
		return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}
}

TEST(HeaderTool, WhatTheToolCannotReadExactlyFailsTheBuild)
{
	struct FCase
	{
		std::string Name;
		std::string Header;
		std::string Message;
	};
	const std::string Class = "UCLASS()\nclass UC : public UObject\n{\n\tGENERATED_BODY()\n";
	const std::vector<FCase> Cases = {
		{"NoBody", "UCLASS()\nclass UNoBody : public UObject\n{\n};\n", "UNoBody has no GENERATED_BODY()"},
		{"WideBits", "USTRUCT()\nstruct FWide\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tuint8 Mode : 2;\n};\n", "bit fields wider than one bit"},
		{"NoName", Class + "\tUFUNCTION(BlueprintCallable)\n\tstatic void F(int32);\n};\n", "every parameter needs a name"},
		{"BadMeta", Class + "\tUFUNCTION(BlueprintCallable, meta = (|Graphs))\n\tstatic void F();\n};\n", "UFUNCTION: '|Graphs' is not a specifier or metadata name"},
		{"Unknown", Class + "\tUPROPERTY(EditAnywhere, Wobbly)\n\tint32 Value;\n};\n", "UPROPERTY specifier 'Wobbly' is not known"},
		{"Default", Class + "\tUFUNCTION(BlueprintCallable)\n\tstatic void F(FTransform T = MakeOne());\n};\n", "the default 'MakeOne()' of T is not read"},
		{"Condition", "#if SOME_FEATURE\n#endif\nUENUM()\nenum class ECond : uint8 { A };\n", "SOME_FEATURE not known"},
		// The engine reflects members of USTRUCTs only: a UPROPERTY elsewhere would be dropped.
		{"PlainNested", Class + "\tstruct FPlain\n\t{\n\t\tUPROPERTY()\n\t\tint32 Lost;\n\t};\n};\n", "UPROPERTY in 'FPlain', which is not a UCLASS, USTRUCT or UINTERFACE"},
		{"FileScope", "UPROPERTY()\nint32 Loose;\n", "UPROPERTY outside a reflected type"},
		{"NestedEnum", Class + "\tUENUM()\n\tenum class EIn : uint8 { A };\n};\n", "UENUM inside 'UC': only a USTRUCT may be declared inside"},
		{"StructDelegate", "USTRUCT()\nstruct FS\n{\n\tGENERATED_BODY()\n\tDECLARE_DYNAMIC_DELEGATE(FInside);\n};\n", "dynamic delegate inside 'FS'"},
		{"Within", "UCLASS(Within = Nowhere)\nclass UW : public UObject\n{\n\tGENERATED_BODY()\n};\n", "Within=Nowhere names UNowhere"},
		{"Unreflected", "", "USTRUCT without '#include \"Unreflected.generated.h\"'"},
		// A toolset registry takes static AICallable functions as tools: anything else is no tool there.
		{"AiMember", Class + "\tUFUNCTION(meta = (AICallable))\n\tFString Tool();\n};\n", "Tool: an AICallable function must be static"},
		{"AiEvent", Class + "\tUFUNCTION(BlueprintImplementableEvent, meta = (AICallable))\n\tvoid Tool();\n};\n", "Tool: an AICallable function cannot be a Blueprint event"},
		{"AiValue", Class + "\tUFUNCTION(meta = (AICallable = \"yes\"))\n\tstatic FString Tool();\n};\n", "Tool: meta AICallable takes no value ('yes')"},
		{"AiSpelling", Class + "\tUFUNCTION(meta = (AiCallable))\n\tstatic FString Tool();\n};\n", "Tool: meta 'AiCallable' must be spelt AICallable"},
		{"AiBoth", Class + "\tUFUNCTION(meta = (AICallable, AIIgnore))\n\tstatic FString Tool();\n};\n", "Tool: meta AICallable and AIIgnore exclude each other"},
	};
	std::vector<std::pair<std::string, std::string>> Headers;
	for (const FCase& Case : Cases)
	{
		if (!Case.Header.empty())
		{
			Headers.emplace_back(Case.Name, Case.Header);
		}
	}
	const FToolRun Run = RunHeaderTool(Headers, {{"Unreflected", "#pragma once\n\nUSTRUCT()\nstruct FUnseen\n{\n};\n"}});
	EXPECT_EQ(Run.Status, 1) << "errors fail the build step";
	EXPECT_EQ(Run.Output.find("warning"), std::string::npos) << Run.Output;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		// One line names the header and its line, and what was not read.
		bool bFound = false;
		std::istringstream Lines(Run.Output);
		std::string Line;
		while (std::getline(Lines, Line))
		{
			const size_t At = Line.find("/" + Case.Name + ".h:");
			bFound |= At != std::string::npos && std::isdigit((unsigned char)Line[At + Case.Name.size() + 4]) && Line.find(Case.Message) != std::string::npos &&
				Line.rfind("he_reflect: error: ", 0) == 0;
		}
		EXPECT_TRUE(bFound) << Run.Output;
	}
}

TEST(HeaderTool, TheDepfileListsEverythingRead)
{
	// The build reruns the tool when any of these changes, or when a header is added to a folder read.
	const FToolRun Run = RunHeaderTool({{"Listed", "UENUM()\nenum class EListed : uint8 { A };\n"}});
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	const std::string Command = "python3 '" + std::string(HE_SOURCE_DIR) + "/HeadlessEditor/Source/CoreUObject/HeaderTool/he_reflect.py' --out '" + Run.Dir +
		"/out' --package /Script/Cases --root '" + Run.Dir + "' --index '" + std::string(HE_SOURCE_DIR) + "/HeadlessEditor/Source/Engine' --depfile '" + Run.Dir +
		"/out/Cases.d' '" + Run.Dir + "/Listed.h'";
	ASSERT_EQ(std::system(Command.c_str()), 0);
	const std::string Depfile = ReadText(Run.Dir + "/out/Cases.d");
	for (const std::string& Expected : {Run.Dir + "/out/Listed.generated.h:", Run.Dir + "/Listed.h ", Run.Dir + " ",
			 std::string(HE_SOURCE_DIR) + "/HeadlessEditor/Source/Engine/Public/Engine/PointLight.h ", std::string(HE_SOURCE_DIR) + "/HeadlessEditor/Source/Engine/Public/Engine "})
	{
		EXPECT_NE(Depfile.find(Expected), std::string::npos) << Expected << "\n" << Depfile;
	}
}

TEST(HeaderTool, DefaultsWrittenWithEngineConstantsHaveTheEnginesText)
{
	// The registration the tool writes for each form (the compiled forms are checked above).
	struct FCase
	{
		std::string Parameter;
		std::string Expected;
	};
	const std::vector<FCase> Cases = {
		{"const FTransform& Where = FTransform::Identity", "CPP_Default_Where=\\\"0.000000,0.000000,0.000000|0.000000,0.000000,0.000000|1.000000,1.000000,1.000000\\\""},
		{"int32 Index = INDEX_NONE", "CPP_Default_Index=-1"},
		{"int64 Mask = 0xFFu", "CPP_Default_Mask=255"},
		{"FVector Offset = FVector::ZeroVector", "FUNC_SIG(F, FUNC_Private | FUNC_BlueprintCallable | FUNC_Native, \"\", \"Offset\")"},
	};
	std::vector<std::pair<std::string, std::string>> Headers;
	for (size_t Index = 0; Index < Cases.size(); ++Index)
	{
		Headers.emplace_back("Default" + std::to_string(Index),
			"UCLASS()\nclass UD" + std::to_string(Index) + " : public UObject\n{\n\tGENERATED_BODY()\n\tUFUNCTION(BlueprintCallable)\n\tvoid F(" + Cases[Index].Parameter + ");\n};\n");
	}
	const FToolRun Run = RunHeaderTool(Headers);
	ASSERT_EQ(Run.Status, 0) << Run.Output;
	for (size_t Index = 0; Index < Cases.size(); ++Index)
	{
		SCOPED_TRACE(Cases[Index].Parameter);
		const std::string Generated = ReadText(Run.Dir + "/out/Default" + std::to_string(Index) + ".gen.cpp");
		EXPECT_NE(Generated.find(Cases[Index].Expected), std::string::npos) << Generated;
	}
}
