// Reflection: property kinds deduced from C++ types, iteration order, metadata, enums, functions,
// and classes defined at run time with properties of every kind.
#include "TestTypes.h"
#include "UObject/Package.h"
#include <gtest/gtest.h>

namespace
{
	// Collects names in iteration order. IncludeSuper continues into super structs after the
	// struct's own properties, while ExcludeSuper stops after the struct's own.
	TArray<FString> PropertyNames(const UStruct* Struct, EFieldIteratorFlags::SuperClassFlags Super = EFieldIteratorFlags::IncludeSuper)
	{
		TArray<FString> Names;
		for (TFieldIterator<FProperty> It(Struct, Super); It; ++It)
		{
			Names.Add(It->GetName());
		}
		return Names;
	}
}

TEST(Reflection, IterationIsOwnThenSuperInDeclarationOrder)
{
	// The first fourteen names are UTestDerived's own, from bFlag to Fixed. BaseValue and
	// BaseName, inherited from UTestBase, come last.
	const TArray<FString> All = PropertyNames(UTestDerived::StaticClass());
	const TArray<FString> Expected = {TEXT("bFlag"), TEXT("Ratio"), TEXT("Tag"), TEXT("Title"), TEXT("Color"), TEXT("Mobility"), TEXT("Point"),
		TEXT("Numbers"), TEXT("Words"), TEXT("NameSet"), TEXT("Scores"), TEXT("Other"), TEXT("BaseClass"), TEXT("Fixed"), TEXT("BaseValue"), TEXT("BaseName")};
	EXPECT_EQ(All, Expected);
	const TArray<FString> Own = PropertyNames(UTestDerived::StaticClass(), EFieldIteratorFlags::ExcludeSuper);
	EXPECT_EQ(Own.Num(), 14);
	EXPECT_EQ(Own.Last(), FString(TEXT("Fixed")));
	int32 Count = 0;
	// TFieldRange includes super classes by default here. The count of 2 matches BaseValue and
	// BaseName, so nothing above UTestBase adds a property.
	for (FProperty* Property : TFieldRange<FProperty>(UTestBase::StaticClass()))
	{
		EXPECT_NE(Property, nullptr);
		++Count;
	}
	EXPECT_EQ(Count, 2);
}

TEST(Reflection, KindsAreDeducedFromTypes)
{
	struct FCase
	{
		const TCHAR* Name;
		FFieldClass* Kind;
		const TCHAR* CppType;
	};
	// The enum class Color becomes an FEnumProperty, while TEnumAsByte over a namespaced enum
	// becomes an FByteProperty. Containers and wrappers report only the template name as their C++
	// type, and their arguments go to the extended out parameter.
	const FCase Cases[] = {
		{TEXT("bFlag"), FBoolProperty::StaticClass(), TEXT("bool")},
		{TEXT("Ratio"), FFloatProperty::StaticClass(), TEXT("float")},
		{TEXT("Tag"), FNameProperty::StaticClass(), TEXT("FName")},
		{TEXT("Title"), FTextProperty::StaticClass(), TEXT("FText")},
		{TEXT("Color"), FEnumProperty::StaticClass(), TEXT("ETestColor")},
		{TEXT("Mobility"), FByteProperty::StaticClass(), TEXT("TEnumAsByte<ETestMobility::Type>")},
		{TEXT("Point"), FStructProperty::StaticClass(), TEXT("FTestPoint")},
		{TEXT("Numbers"), FArrayProperty::StaticClass(), TEXT("TArray")},
		{TEXT("NameSet"), FSetProperty::StaticClass(), TEXT("TSet")},
		{TEXT("Scores"), FMapProperty::StaticClass(), TEXT("TMap")},
		{TEXT("Other"), FObjectProperty::StaticClass(), TEXT("TObjectPtr")},
		{TEXT("BaseClass"), FClassProperty::StaticClass(), TEXT("TSubclassOf")},
		{TEXT("BaseValue"), FIntProperty::StaticClass(), TEXT("int32")},
		{TEXT("BaseName"), FStrProperty::StaticClass(), TEXT("FString")},
	};
	for (const FCase& Case : Cases)
	{
		FProperty* Property = UTestDerived::StaticClass()->FindPropertyByName(FName(Case.Name));
		ASSERT_NE(Property, nullptr) << U8(Case.Name);
		EXPECT_EQ(Property->GetClass(), Case.Kind) << U8(Case.Name);
		EXPECT_EQ(Property->GetCPPType(), FString(Case.CppType)) << U8(Case.Name);
	}
	// GetCPPType writes the template arguments into the out parameter, so Scores yields TMap plus
	// <FString,int32>.
	FString Extended;
	EXPECT_EQ(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Scores"))->GetCPPType(&Extended), FString(TEXT("TMap")));
	EXPECT_EQ(Extended, FString(TEXT("<FString,int32>")));
	FProperty* Fixed = UTestDerived::StaticClass()->FindPropertyByName(TEXT("Fixed"));
	EXPECT_EQ(Fixed->ArrayDim, 3);
	// GetSize covers the whole static array, three elements of 4 bytes each, giving 12.
	EXPECT_EQ(Fixed->GetSize(), 12);
	EXPECT_EQ(CastField<FObjectProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Other")))->PropertyClass, UTestBase::StaticClass());
	EXPECT_EQ(CastField<FClassProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("BaseClass")))->MetaClass, UTestBase::StaticClass());
	// An enum property is not a numeric property, so the cast returns null. A float property is
	// numeric.
	EXPECT_EQ(CastField<FNumericProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Color"))), nullptr);
	EXPECT_NE(CastField<FNumericProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Ratio"))), nullptr);
	EXPECT_EQ(UTestDerived::StaticClass()->FindPropertyByName(TEXT("bflag")), UTestDerived::StaticClass()->FindPropertyByName(TEXT("bFlag"))) << "names ignore case";
}

TEST(Reflection, OffsetsMatchMembers)
{
	UTestDerived* Object = NewObject<UTestDerived>(GetTransientPackage());
	Object->Ratio = 3.25f;
	SetArray(Object->Numbers, {4, 5});
	FFloatProperty* Ratio = CastField<FFloatProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Ratio")));
	EXPECT_EQ(Ratio->GetPropertyValue_InContainer(Object), 3.25f);
	// The reflected offset must land exactly on the compiled C++ member, or every reflected access
	// would read the wrong memory.
	EXPECT_EQ(Ratio->ContainerPtrToValuePtr<float>(Object), &Object->Ratio);
	FArrayProperty* Numbers = CastField<FArrayProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Numbers")));
	// The helper edits the TArray through the property, so its changes show up directly in
	// Object->Numbers.
	FScriptArrayHelper_InContainer Helper(Numbers, Object);
	ASSERT_EQ(Helper.Num(), 2);
	EXPECT_EQ(*(int32*)Helper.GetRawPtr(1), 5);
	// AddValue appends one initialised element and returns its index. The next line fills index 2.
	Helper.AddValue();
	*(int32*)Helper.GetRawPtr(2) = 6;
	EXPECT_EQ(Object->Numbers.Num(), 3);
	EXPECT_EQ(Object->Numbers[2], 6);
	FArrayProperty* Words = CastField<FArrayProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Words")));
	FScriptArrayHelper_InContainer WordHelper(Words, Object);
	// Forty strings are added through the helper. RemoveValues(0, 10) then drops the first ten, so
	// the former element 10 moves to index 0 with its contents intact.
	for (int32 Index = 0; Index < 40; ++Index)
	{
		const int32 Added = WordHelper.AddValue();
		*(FString*)WordHelper.GetRawPtr(Added) = FString::Printf(TEXT("word number %d, long enough to live on the heap"), Index);
	}
	WordHelper.RemoveValues(0, 10);
	ASSERT_EQ(Object->Words.Num(), 30);
	EXPECT_EQ(Object->Words[0], FString(TEXT("word number 10, long enough to live on the heap")));
	FMapProperty* Scores = CastField<FMapProperty>(UTestDerived::StaticClass()->FindPropertyByName(TEXT("Scores")));
	Object->Scores.Add(TEXT("a"), 1);
	FScriptMapHelper_InContainer MapHelper(Scores, Object);
	FString Key = TEXT("b");
	int32 Value = 2;
	// AddPair takes pointers to a key and value of the map's element types. Afterwards the map
	// holds both the natively added a and the new b.
	MapHelper.AddPair(&Key, &Value);
	EXPECT_EQ(Object->Scores.Num(), 2);
	EXPECT_EQ(Object->Scores.FindRef(TEXT("b")), 2);
	FString Missing = TEXT("zz");
	// A key that is absent gives a null value pointer.
	EXPECT_EQ(MapHelper.FindValueFromHash(&Missing), nullptr);
}

TEST(Reflection, MetaData)
{
	FProperty* BaseName = UTestBase::StaticClass()->FindPropertyByName(TEXT("BaseName"));
	EXPECT_TRUE(BaseName->HasMetaData(TEXT("Category")));
	EXPECT_EQ(BaseName->GetMetaData(TEXT("Category")), FString(TEXT("Base")));
	EXPECT_EQ(BaseName->GetMetaData(TEXT("ToolTip")), FString(TEXT("The name, with a comma")));
	EXPECT_EQ(BaseName->FindMetaData(TEXT("DisplayName")), nullptr);
	EXPECT_EQ(BaseName->GetMetaData(TEXT("Missing")), FString());
	BaseName->SetMetaData(TEXT("DisplayName"), TEXT("Shown Name"));
	// DisplayName metadata overrides the shown name. After it is removed, the name falls back to
	// one built from the property name, so BaseName becomes Base Name.
	EXPECT_EQ(BaseName->GetDisplayNameText().ToString(), FString(TEXT("Shown Name")));
	BaseName->RemoveMetaData(TEXT("DisplayName"));
	EXPECT_EQ(BaseName->GetDisplayNameText().ToString(), FString(TEXT("Base Name")));
	// BaseName is declared on UTestBase. Owner class and owner struct agree because that owner is
	// a class.
	EXPECT_EQ(BaseName->GetOwnerClass(), UTestBase::StaticClass());
	EXPECT_EQ(BaseName->GetOwnerStruct(), UTestBase::StaticClass());
	EXPECT_TRUE(BaseName->HasAnyPropertyFlags(CPF_Edit));
	EXPECT_FALSE(BaseName->HasAnyPropertyFlags(CPF_BlueprintVisible));
	EXPECT_TRUE(UTestBase::StaticClass()->FindPropertyByName(TEXT("BaseValue"))->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible));
	// These two checks pin the numeric bit values of the flags, so any change to the flag layout
	// is caught.
	EXPECT_EQ((uint64)CPF_ExposeOnSpawn, 1ull << 48);
	EXPECT_EQ((uint64)CPF_Net, 0x20ull);
}

TEST(Reflection, ToolTipAndFlagMetaDataOfBothFieldKinds)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/ToolTips"));
	// A UClass (a UField) and an FIntProperty (an FField) run the same checks, because each kind
	// has its own metadata methods.
	UClass* Class = NewObject<UClass>(Package, TEXT("ToolTipThing_C"), RF_Public);
	// The property is never appended to Class. TUniquePtr owns it and deletes it when the test
	// ends.
	TUniquePtr<FIntProperty> Property(new FIntProperty(Class, TEXT("HitCount"), RF_Public));

	struct FToolTipCase
	{
		const TCHAR* ShortTooltip;
		const TCHAR* ToolTip;
		bool bShort;
		const TCHAR* Expected;
	};
	// With no tooltip, the DisplayName Shown is returned. ToolTip serves the long form.
	// ShortTooltip wins only when bShort is set, so Brief alone with bShort false still gives
	// Shown.
	const FToolTipCase ToolTipCases[] = {
		{nullptr, nullptr, false, TEXT("Shown")},
		{nullptr, nullptr, true, TEXT("Shown")},
		{nullptr, TEXT("Long"), false, TEXT("Long")},
		{nullptr, TEXT("Long"), true, TEXT("Long")},
		{TEXT("Brief"), TEXT("Long"), false, TEXT("Long")},
		{TEXT("Brief"), TEXT("Long"), true, TEXT("Brief")},
		{TEXT("Brief"), nullptr, false, TEXT("Shown")},
	};
	struct FFlagCase
	{
		const TCHAR* Value;
		bool bExpected;
	};
	// Absent is false, an empty value is true, and true matches in any case. Neither false nor 1
	// counts as true.
	const FFlagCase FlagCases[] = {
		{nullptr, false},
		{TEXT(""), true},
		{TEXT("true"), true},
		{TEXT("TRUE"), true},
		{TEXT("false"), false},
		{TEXT("1"), false},
	};
	// One generic lambda serves both field kinds. A null Value removes the key, so a row can model
	// an absent entry.
	auto SetOrRemove = [](auto& Field, const TCHAR* Key, const TCHAR* Value)
	{
		if (Value)
		{
			Field.SetMetaData(Key, Value);
		}
		else
		{
			Field.RemoveMetaData(Key);
		}
	};
	// Each row sets or removes both tooltip keys, so no row depends on the one before. The
	// DisplayName set first is the fallback expected when no tooltip applies.
	auto Check = [&](auto& Field, const char* Kind)
	{
		Field.SetMetaData(TEXT("DisplayName"), TEXT("Shown"));
		for (const FToolTipCase& Case : ToolTipCases)
		{
			SetOrRemove(Field, TEXT("ShortTooltip"), Case.ShortTooltip);
			SetOrRemove(Field, TEXT("ToolTip"), Case.ToolTip);
			EXPECT_EQ(Field.GetToolTipText(Case.bShort).ToString(), FString(Case.Expected))
				<< Kind << " short=" << (Case.ShortTooltip ? U8(Case.ShortTooltip) : "-") << " tip=" << (Case.ToolTip ? U8(Case.ToolTip) : "-") << " bShort=" << Case.bShort;
		}
		for (const FFlagCase& Case : FlagCases)
		{
			SetOrRemove(Field, TEXT("Flag"), Case.Value);
			EXPECT_EQ(Field.GetBoolMetaData(TEXT("Flag")), Case.bExpected) << Kind << " " << (Case.Value ? U8(Case.Value) : "absent");
		}
	};
	Check(*Class, "UField");
	Check(*Property, "FField");
}

TEST(Reflection, Enums)
{
	UEnum* Color = StaticEnum<ETestColor>();
	ASSERT_NE(Color, nullptr);
	EXPECT_EQ(Color->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.ETestColor")));
	EXPECT_EQ(Color->NumEnums(), 4) << "with the added _MAX entry";
	// The name by index is qualified with the enum's name, while the name string drops that
	// prefix.
	EXPECT_EQ(Color->GetNameByIndex(2).ToString(), FString(TEXT("ETestColor::Blue")));
	EXPECT_EQ(Color->GetNameStringByIndex(2), FString(TEXT("Blue")));
	EXPECT_EQ(Color->GetNameStringByValue(5), FString(TEXT("Blue")));
	// The values are 0, 1, 5 and 6 at indices 0 to 3, so no entry has value 4 and the lookup gives
	// an empty string.
	EXPECT_EQ(Color->GetNameStringByValue(4), FString());
	// Lookup by name accepts both the short and the qualified spelling. An unknown name gives
	// INDEX_NONE.
	EXPECT_EQ(Color->GetValueByNameString(TEXT("Green")), 1);
	EXPECT_EQ(Color->GetValueByNameString(TEXT("ETestColor::Green")), 1);
	EXPECT_EQ(Color->GetValueByNameString(TEXT("Purple")), INDEX_NONE);
	// The _MAX entry takes value 6, one past Blue's 5, the highest declared value.
	EXPECT_EQ(Color->GetNameStringByIndex(3), FString(TEXT("ETestColor_MAX")));
	EXPECT_EQ(Color->GetValueByIndex(3), 6);
	// Green's display text differs from its name, while Red's display text is the plain name.
	EXPECT_EQ(Color->GetDisplayNameTextByValue(1).ToString(), FString(TEXT("Leaf Green")));
	EXPECT_EQ(Color->GetDisplayNameTextByValue(0).ToString(), FString(TEXT("Red")));
	UEnum* Mobility = StaticEnum<ETestMobility::Type>();
	EXPECT_EQ(Mobility->GetName(), FString(TEXT("ETestMobility")));
	// For a namespaced enum, the object name is the namespace, entries are qualified by it, and
	// CppType keeps the ::Type suffix.
	EXPECT_EQ(Mobility->GetCppForm(), UEnum::ECppForm::Namespaced);
	EXPECT_EQ(Mobility->GetNameByIndex(1).ToString(), FString(TEXT("ETestMobility::Movable")));
	EXPECT_EQ(Mobility->CppType, FString(TEXT("ETestMobility::Type")));
	EXPECT_EQ(FindObject<UEnum>(nullptr, TEXT("/Script/CoreUObjectTests.ETestColor")), Color);
}

TEST(Reflection, FunctionsWithDeducedParameters)
{
	UClass* Class = UTestDerived::StaticClass();
	UFunction* Add = Class->FindFunctionByName(TEXT("AddNumbers"));
	ASSERT_NE(Add, nullptr);
	EXPECT_EQ(Add->GetOuter(), Class);
	EXPECT_TRUE(Add->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Native | FUNC_Const));
	// NumParms counts the return value too, giving 3 for X, Y and ReturnValue.
	EXPECT_EQ(Add->NumParms, 3);
	EXPECT_EQ(Add->GetMetaData(TEXT("Category")), FString(TEXT("Math")));
	TArray<FString> Params;
	for (TFieldIterator<FProperty> It(Add); It; ++It)
	{
		Params.Add(It->GetName());
	}
	EXPECT_EQ(Params, (TArray<FString>{TEXT("X"), TEXT("Y"), TEXT("ReturnValue")}));
	ASSERT_NE(Add->GetReturnProperty(), nullptr);
	EXPECT_TRUE(Add->GetReturnProperty()->HasAllPropertyFlags(CPF_Parm | CPF_OutParm | CPF_ReturnParm));

	UTestDerived* Object = NewObject<UTestDerived>(GetTransientPackage());
	Object->BaseValue = 100;
	TArray<uint8> Parms;
	Parms.SetNumZeroed(Add->ParmsSize);
	Add->InitializeStruct(Parms.GetData());
	*CastField<FIntProperty>(Add->FindPropertyByName(TEXT("X")))->GetPropertyValuePtr_InContainer(Parms.GetData()) = 2;
	*CastField<FIntProperty>(Add->FindPropertyByName(TEXT("Y")))->GetPropertyValuePtr_InContainer(Parms.GetData()) = 3;
	// ProcessEvent reads X and Y from the block and writes the return value back into it. The
	// expected 105 equals BaseValue 100 plus 2 plus 3.
	Object->ProcessEvent(Add, Parms.GetData());
	EXPECT_EQ(*Add->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms.GetData()), 105);
	Add->DestroyStruct(Parms.GetData());

	UFunction* Split = Class->FindFunctionByName(TEXT("Split"));
	ASSERT_NE(Split, nullptr);
	EXPECT_TRUE(Split->HasAnyFunctionFlags(FUNC_HasOutParms));
	// As the engine's header tool: T& is an output (not a reference input), const FString& a plain input.
	EXPECT_TRUE(Split->FindPropertyByName(TEXT("OutLeft"))->HasAllPropertyFlags(CPF_Parm | CPF_OutParm));
	EXPECT_FALSE(Split->FindPropertyByName(TEXT("OutLeft"))->HasAnyPropertyFlags(CPF_ReferenceParm));
	EXPECT_FALSE(Split->FindPropertyByName(TEXT("Text"))->HasAnyPropertyFlags(CPF_OutParm | CPF_ConstParm | CPF_ReferenceParm));
	// The buffer is reused for Split once DestroyStruct has released the previous parameters, and
	// it is zeroed again to the new size.
	Parms.SetNumZeroed(Split->ParmsSize);
	Split->InitializeStruct(Parms.GetData());
	*Split->FindPropertyByName(TEXT("Text"))->ContainerPtrToValuePtr<FString>(Parms.GetData()) = TEXT("Hello");
	Object->ProcessEvent(Split, Parms.GetData());
	// The outputs land in the same block the caller filled. For Hello, the expected values are H
	// and 5.
	EXPECT_EQ(*Split->FindPropertyByName(TEXT("OutLeft"))->ContainerPtrToValuePtr<FString>(Parms.GetData()), FString(TEXT("H")));
	EXPECT_EQ(*Split->FindPropertyByName(TEXT("OutCount"))->ContainerPtrToValuePtr<int32>(Parms.GetData()), 5);
	Split->DestroyStruct(Parms.GetData());

	UFunction* Greet = Class->FindFunctionByName(TEXT("Greet"));
	ASSERT_NE(Greet, nullptr);
	EXPECT_TRUE(Greet->HasAnyFunctionFlags(FUNC_Static));
	// Functions are found through super classes; unknown names give null.
	EXPECT_EQ(Class->FindFunctionByName(TEXT("Missing")), nullptr);
	// Excluding supers still finds AddNumbers, so it is declared on UTestDerived itself.
	EXPECT_EQ(Class->FindFunctionByName(TEXT("AddNumbers"), EIncludeSuperFlag::ExcludeSuper), Add);
}

TEST(Reflection, RuntimeClassWithContainers)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/RuntimeClass"));
	UClass* Class = NewObject<UClass>(Package, TEXT("RuntimeThing_C"), RF_Public | RF_Standalone);
	// The super is set before linking, so the run-time properties are laid out after UTestBase's
	// members.
	Class->SetSuperStruct(UTestBase::StaticClass());
	Class->ClassFlags |= CLASS_CompiledFromBlueprint;

	// Each container gets its inner property through AddCppProperty: one element for the array and
	// set, and key then value for the map. The order of the two map calls decides which one is the
	// key.
	FArrayProperty* Names = new FArrayProperty(Class, TEXT("Names"), RF_Public);
	Names->AddCppProperty(new FStrProperty(Names, TEXT("Names"), RF_Public));
	FMapProperty* Points = new FMapProperty(Class, TEXT("Points"), RF_Public);
	Points->AddCppProperty(new FNameProperty(Points, TEXT("Points_Key"), RF_Public));
	Points->AddCppProperty(new FStructProperty(Points, TEXT("Points"), RF_Public, FTestPoint::StaticStruct()));
	FSetProperty* Tags = new FSetProperty(Class, TEXT("Tags"), RF_Public);
	Tags->AddCppProperty(new FIntProperty(Tags, TEXT("Tags"), RF_Public));
	FStructProperty* Point = new FStructProperty(Class, TEXT("Point"), RF_Public, FTestPoint::StaticStruct());
	FBoolProperty* Enabled = new FBoolProperty(Class, TEXT("bEnabled"), RF_Public);
	for (FProperty* Property : {(FProperty*)Names, (FProperty*)Points, (FProperty*)Tags, (FProperty*)Point, (FProperty*)Enabled})
	{
		Property->SetPropertyFlags(CPF_Edit | CPF_BlueprintVisible);
		UE::CoreUObject::AppendProperty(Class, Property);
	}
	// StaticLink lays out the appended properties, and the offset check below reads its result.
	Class->StaticLink(true);
	EXPECT_GE(Names->Offset_Internal, (int32)sizeof(UTestBase)) << "run-time properties live past the native part";
	EXPECT_EQ(PropertyNames(Class), (TArray<FString>{TEXT("Names"), TEXT("Points"), TEXT("Tags"), TEXT("Point"), TEXT("bEnabled"), TEXT("BaseValue"), TEXT("BaseName")}));

	// Defaults on the class default object flow into new instances.
	UObject* Default = Class->GetDefaultObject();
	ASSERT_NE(Default, nullptr);
	// A BaseValue of 7 shows that the native constructor ran for the default object before any
	// edits.
	EXPECT_EQ(((UTestBase*)Default)->BaseValue, 7) << "native part constructed";
	FScriptArrayHelper_InContainer DefaultNames(Names, Default);
	// The defaults are edited through helpers before any instance exists, so the instance created
	// below can inherit them.
	DefaultNames.AddValues(2);
	*(FString*)DefaultNames.GetRawPtr(0) = TEXT("first");
	*(FString*)DefaultNames.GetRawPtr(1) = TEXT("second");
	Enabled->SetPropertyValue_InContainer(Default, true);
	((UTestBase*)Default)->BaseValue = 11;
	{
		FScriptMapHelper_InContainer Map(Points, Default);
		FName Key(TEXT("Origin"));
		FTestPoint Value;
		Value.A = 9.0f;
		Map.AddPair(&Key, &Value);
	}

	// The checks after this show that both parts of the default object carry over: the native
	// BaseValue 11 and the run-time bEnabled, Names and Points.
	UObject* Instance = NewObject<UObject>(Package, Class, TEXT("Instance"));
	ASSERT_NE(Instance, nullptr);
	EXPECT_TRUE(Instance->IsA(UTestBase::StaticClass()));
	EXPECT_EQ(((UTestBase*)Instance)->BaseValue, 11);
	EXPECT_TRUE(Enabled->GetPropertyValue_InContainer(Instance));
	FScriptArrayHelper_InContainer InstanceNames(Names, Instance);
	ASSERT_EQ(InstanceNames.Num(), 2);
	EXPECT_EQ(*(FString*)InstanceNames.GetRawPtr(1), FString(TEXT("second")));
	EXPECT_NE(InstanceNames.GetRawPtr(0), DefaultNames.GetRawPtr(0)) << "deep copy, not shared storage";
	FScriptMapHelper_InContainer InstanceMap(Points, Instance);
	ASSERT_EQ(InstanceMap.Num(), 1);
	EXPECT_EQ(((FTestPoint*)InstanceMap.GetValuePtr(0))->A, 9.0f);
	// Label was never set on the map value, so inner is FTestPoint's own default, copied along
	// with A.
	EXPECT_EQ(((FTestPoint*)InstanceMap.GetValuePtr(0))->Inner.Label, FString(TEXT("inner")));
	FScriptSetHelper_InContainer Set(Tags, Instance);
	// Adding 3, 1, 3, 2 keeps three elements. The repeated 3 is ignored, and the first 3 stays at
	// index 0.
	const int32 Values[] = {3, 1, 3, 2};
	for (int32 V : Values)
	{
		Set.AddElement(&V);
	}
	EXPECT_EQ(Set.Num(), 3) << "sets keep one of each";
	EXPECT_EQ(*(int32*)Set.GetElementPtr(0), 3) << "insertion order";

	// Identity against the defaults: the map and names match, the set does not.
	EXPECT_TRUE(Names->Identical_InContainer(Instance, Default));
	EXPECT_TRUE(Points->Identical_InContainer(Instance, Default));
	// The instance's set received elements, while the default's set was never touched and stays
	// empty.
	EXPECT_FALSE(Tags->Identical_InContainer(Instance, Default));
	EXPECT_TRUE(Point->Identical_InContainer(Instance, Default));
}
