// The engine's text form of property values: export, import, round trips, identity.
#include "TestTypes.h"
#include "UObject/Package.h"
#include "UObject/PropertyPortFlags.h"
#include <gtest/gtest.h>

namespace
{
	// Looks up a property of UTestDerived by name, inherited ones included (BaseValue and BaseName
	// resolve too). check halts the run on an unknown name, so callers use the result without a
	// null test.
	FProperty* Prop(const TCHAR* Name)
	{
		FProperty* Property = UTestDerived::StaticClass()->FindPropertyByName(FName(Name));
		check(Property);
		return Property;
	}

	// Exports the whole value because the delta argument is null. With a delta, only the parts
	// that differ from it would be written, as StructDeltaWritesOnlyChangedMembers shows.
	FString Export(UObject* Object, const TCHAR* Name, int32 PortFlags = PPF_None)
	{
		FString Text;
		FProperty* Property = Prop(Name);
		// ContainerPtrToValuePtr adds the property's offset to the object address, so the pointer
		// addresses the member itself.
		Property->ExportTextItem_Direct(Text, Property->ContainerPtrToValuePtr<void>(Object), nullptr, Object, PortFlags);
		return Text;
	}

	// ImportText_Direct returns a pointer just past the text it consumed, or null on failure. Only
	// null counts as failure here, so text with trailing characters after a valid prefix still
	// returns true. RoundTripOfEveryKind checks the end pointer itself.
	bool Import(UObject* Object, const TCHAR* Name, const TCHAR* Text, int32 PortFlags = PPF_None)
	{
		FProperty* Property = Prop(Name);
		return Property->ImportText_Direct(Text, Property->ContainerPtrToValuePtr<void>(Object), Object, PortFlags) != nullptr;
	}

	// All objects share one package, and each test passes its own name. ContainerListImport
	// numbers its names to keep them distinct.
	UTestDerived* MakeObject(const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(TEXT("/Game/Tests/Text"));
		return NewObject<UTestDerived>(Package, FName(Name));
	}
}

TEST(PropertyText, ExportOfEveryKind)
{
	UTestDerived* Object = MakeObject(TEXT("Exported"));
	// Target sits directly in the package, which is why its path in the expected export below is
	// /Game/Tests/Text.Target.
	UTestBase* Target = NewObject<UTestBase>(Object->GetOutermost(), TEXT("Target"));
	Object->bFlag = false;
	Object->Ratio = 1.5f;
	Object->Tag = FName(TEXT("Hello World"));
	// The embedded quotes must come back escaped with backslashes inside the INVTEXT form.
	Object->Title = FText::AsCultureInvariant(TEXT("Say \"hi\""));
	Object->Color = ETestColor::Blue;
	Object->Mobility = ETestMobility::Static;
	Object->Point.A = 3.0f;
	// A quoted label inside a nested struct checks that escaping still applies two levels deep in
	// the parenthesised struct text.
	Object->Point.Inner.Label = TEXT("a \"quoted\" label");
	SetArray(Object->Numbers, {1, -2, 3});
	// The second word holds a comma. The expected text keeps it inside quotes, so it is not read
	// as an element separator.
	SetArray(Object->Words, {TEXT("one"), TEXT("two, three")});
	Object->NameSet.Add(FName(TEXT("Alpha")));
	Object->NameSet.Add(FName(TEXT("Beta")));
	Object->Scores.Add(TEXT("x"), 1);
	Object->Scores.Add(TEXT("y"), 2);
	Object->Other = Target;
	Object->BaseClass = UTestDerived::StaticClass();
	Object->BaseValue = -12;
	Object->BaseName = TEXT("plain \"text\"");

	struct FCase
	{
		const TCHAR* Name;
		int32 PortFlags;
		const TCHAR* Expected;
	};
	// Tag, Other and BaseName are repeated with PPF_Delimited, which wraps names, object paths and
	// strings in quotes and escapes inner quotes. For example, plain "text" becomes "plain
	// \"text\"", while without the flag it is written raw. Point is exported in full with no
	// delta, so B and Inner.Count appear at 2 and 3 although only A and Label were set.
	const FCase Cases[] = {
		{TEXT("bFlag"), PPF_None, TEXT("False")},
		{TEXT("Ratio"), PPF_None, TEXT("1.500000")},
		{TEXT("Tag"), PPF_None, TEXT("Hello World")},
		{TEXT("Tag"), PPF_Delimited, TEXT("\"Hello World\"")},
		{TEXT("Title"), PPF_None, TEXT("INVTEXT(\"Say \\\"hi\\\"\")")},
		{TEXT("Color"), PPF_None, TEXT("Blue")},
		{TEXT("Mobility"), PPF_None, TEXT("Static")},
		{TEXT("Point"), PPF_None, TEXT("(A=3.000000,B=2.000000,Inner=(Count=3,Label=\"a \\\"quoted\\\" label\"))")},
		{TEXT("Numbers"), PPF_None, TEXT("(1,-2,3)")},
		{TEXT("Words"), PPF_None, TEXT("(\"one\",\"two, three\")")},
		{TEXT("NameSet"), PPF_None, TEXT("(\"Alpha\",\"Beta\")")},
		{TEXT("Scores"), PPF_None, TEXT("((\"x\", 1),(\"y\", 2))")},
		{TEXT("Other"), PPF_None, TEXT("/Script/CoreUObjectTests.TestBase'/Game/Tests/Text.Target'")},
		{TEXT("Other"), PPF_Delimited, TEXT("\"/Script/CoreUObjectTests.TestBase'/Game/Tests/Text.Target'\"")},
		{TEXT("BaseClass"), PPF_None, TEXT("/Script/CoreUObject.Class'/Script/CoreUObjectTests.TestDerived'")},
		{TEXT("BaseValue"), PPF_None, TEXT("-12")},
		{TEXT("BaseName"), PPF_None, TEXT("plain \"text\"")},
		{TEXT("BaseName"), PPF_Delimited, TEXT("\"plain \\\"text\\\"\"")},
	};
	for (const FCase& Case : Cases)
	{
		// All rows share one assertion, so the streamed property name identifies the failing row.
		EXPECT_EQ(Export(Object, Case.Name, Case.PortFlags), FString(Case.Expected)) << U8(Case.Name);
	}
	// A null object reference exports as None.
	Object->Other = nullptr;
	EXPECT_EQ(Export(Object, TEXT("Other")), FString(TEXT("None")));
	// Localized text exports as NSLOCTEXT with namespace, key and source string, unlike the
	// INVTEXT form of culture-invariant text above.
	Object->Title = NSLOCTEXT("Ns", "Key", "Localized");
	EXPECT_EQ(Export(Object, TEXT("Title")), FString(TEXT("NSLOCTEXT(\"Ns\", \"Key\", \"Localized\")")));
}

TEST(PropertyText, StructDeltaWritesOnlyChangedMembers)
{
	FTestPoint Value;
	FTestPoint Defaults;
	Value.B = 8.0;
	Value.Inner.Count = 4;
	FString Text;
	// Passing Defaults as the delta writes only differing members. B=8 and Inner.Count=4 give
	// (B=8.000000,Inner=(Count=4)), with Inner itself written as a partial struct, and A and Label
	// are omitted.
	FTestPoint::StaticStruct()->ExportText(Text, &Value, &Defaults, nullptr, PPF_None, nullptr);
	EXPECT_EQ(Text, FString(TEXT("(B=8.000000,Inner=(Count=4))")));
	Text.Reset();
	// When nothing differs, the result is an empty pair of parentheses rather than an empty
	// string.
	FTestPoint::StaticStruct()->ExportText(Text, &Defaults, &Defaults, nullptr, PPF_None, nullptr);
	EXPECT_EQ(Text, FString(TEXT("()")));
}

TEST(PropertyText, RoundTripOfEveryKind)
{
	UTestDerived* Source = MakeObject(TEXT("RoundSource"));
	UTestBase* Target = NewObject<UTestBase>(Source->GetOutermost(), TEXT("RoundTarget"));
	Source->bFlag = false;
	Source->Ratio = -0.25f;
	Source->Tag = FName(TEXT("Some_Name_3"));
	Source->Title = NSLOCTEXT("Space", "Id", "Shown, with comma");
	Source->Color = ETestColor::Red;
	Source->Mobility = ETestMobility::Static;
	Source->Point.B = 1e6;
	Source->Point.Inner.Label = TEXT("tab\tnew\nline \\ and 'quote'");
	SetArray(Source->Numbers, {7, 8});
	// One element holds parentheses and one is empty. Neither may end or shift the array when it
	// is read back.
	SetArray(Source->Words, {TEXT("(paren)"), TEXT("")});
	Source->NameSet.Add(FName(TEXT("Z")));
	Source->Scores.Add(TEXT("key with, comma"), 5);
	Source->Other = Target;
	Source->BaseClass = UTestBase::StaticClass();
	// Only Fixed[1] changes. The loop below uses element 1 % ArrayDim, which is 1 for Fixed
	// (ArrayDim 3) and 0 for every single-valued property (ArrayDim 1), so one expression covers
	// both.
	Source->Fixed[1] = 20;
	Source->BaseName = TEXT("multi\nline");

	UTestDerived* Dest = MakeObject(TEXT("RoundDest"));
	// Every property, inherited ones included, is exported and imported once per flag setting into
	// the same Dest. The second import overwrites the first.
	for (TFieldIterator<FProperty> It(UTestDerived::StaticClass()); It; ++It)
	{
		for (int32 Flags : {(int32)PPF_None, (int32)PPF_Delimited})
		{
			FString Text;
			It->ExportTextItem_Direct(Text, It->ContainerPtrToValuePtr<void>(Source, 1 % It->ArrayDim), nullptr, Source, Flags);
			const TCHAR* End = It->ImportText_Direct(*Text, It->ContainerPtrToValuePtr<void>(Dest, 1 % It->ArrayDim), Dest, Flags);
			// ASSERT ends the test on a null end pointer, because the next line dereferences End.
			ASSERT_NE(End, nullptr) << U8(It->GetName()) << " " << U8(Text);
			// The end pointer must sit on the terminator, which proves the whole exported text was
			// consumed, not just a prefix.
			EXPECT_EQ(*End, TEXT('\0')) << U8(It->GetName()) << " " << U8(Text);
			// Identical compares through the property's own equality, so structs and containers
			// need no per-kind code here.
			EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr<void>(Source, 1 % It->ArrayDim), It->ContainerPtrToValuePtr<void>(Dest, 1 % It->ArrayDim)))
				<< U8(It->GetName()) << " " << U8(Text);
		}
	}
	// The imported reference must resolve to the same Target instance the source pointed at.
	EXPECT_EQ(Dest->Other, Target);
	EXPECT_EQ(Dest->Fixed[1], 20);
	EXPECT_EQ(Dest->Point.Inner.Label, Source->Point.Inner.Label);
}

TEST(PropertyText, ImportAcceptsEngineSpellings)
{
	UTestDerived* Object = MakeObject(TEXT("Spellings"));
	UTestBase* Target = NewObject<UTestBase>(Object, TEXT("Child"));
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Text;
		bool bOk;
	};
	// Import is more lenient than export. Enum values may be qualified or numeric, integers fill a
	// float, 12.0 fills an int, and a struct accepts members in any order while ignoring unknown
	// ones. Without the enclosing parentheses the struct fails, and so does an unknown name or a
	// path to an object that does not exist.
	const FCase Cases[] = {
		{TEXT("bFlag"), TEXT("true"), true},
		{TEXT("bFlag"), TEXT("maybe"), false},
		{TEXT("Color"), TEXT("ETestColor::Blue"), true},
		{TEXT("Color"), TEXT("5"), true},
		{TEXT("Color"), TEXT("Purple"), false},
		{TEXT("Ratio"), TEXT("2"), true},
		{TEXT("Ratio"), TEXT("abc"), false},
		{TEXT("BaseValue"), TEXT("12.0"), true},
		{TEXT("Point"), TEXT("(Inner=(Label=\"x\"),Unknown=(1,2),A=4)"), true},
		{TEXT("Point"), TEXT("A=4"), false},
		{TEXT("Numbers"), TEXT("( 1 , 2 )"), true},
		{TEXT("Other"), TEXT("/Script/CoreUObjectTests.TestBase'\"Child\"'"), true},
		{TEXT("Other"), TEXT("Child"), true},
		{TEXT("Other"), TEXT("/Game/Nowhere/Gone.Gone"), false},
		{TEXT("Title"), TEXT("LOCTEXT(\"K\", \"Shown\")"), true},
	};
	for (const FCase& Case : Cases)
	{
		// All rows run on one object, so the checks below see what is left after every row. Point
		// still holds A=4 and Label x from its successful row, although a failing Point row
		// follows it.
		EXPECT_EQ(Import(Object, Case.Name, Case.Text), Case.bOk) << U8(Case.Name) << " " << U8(Case.Text);
	}
	EXPECT_EQ(Object->Point.A, 4.0f);
	EXPECT_EQ(Object->Point.Inner.Label, FString(TEXT("x")));
	EXPECT_EQ(Object->Numbers, (TArray<int32>{1, 2}));
	EXPECT_EQ(Object->Other, Target) << "relative names resolve from the owner";
	EXPECT_EQ(Object->Title.ToString(), FString(TEXT("Shown")));
	EXPECT_TRUE(Import(Object, TEXT("Other"), TEXT("None")));
	EXPECT_EQ(Object->Other, nullptr);
	// A reference to an object of the wrong class reads as None.
	EXPECT_TRUE(Import(Object, TEXT("Other"), TEXT("/Script/CoreUObject.Class'/Script/CoreUObjectTests.TestDerived'")));
	EXPECT_EQ(Object->Other, nullptr);
	EXPECT_TRUE(Import(Object, TEXT("BaseClass"), TEXT("/Script/CoreUObjectTests.TestDerived")));
	EXPECT_EQ(Object->BaseClass.Get(), UTestDerived::StaticClass());
	// The import still reports success, but the value is cleared because UObject does not derive
	// from the meta class UTestBase.
	EXPECT_TRUE(Import(Object, TEXT("BaseClass"), TEXT("/Script/CoreUObject.Object")));
	EXPECT_EQ(Object->BaseClass.Get(), nullptr) << "not a subclass of the meta class";
}

TEST(PropertyText, IdenticalAgainstDefaults)
{
	UTestDerived* Object = MakeObject(TEXT("Identity"));
	// A freshly created object is expected to match the class default object on every property, so
	// the first Collect finds nothing.
	const UTestDerived* Default = GetDefault<UTestDerived>();
	TArray<FString> Different;
	auto Collect = [&]()
	{
		Different.Reset();
		for (TFieldIterator<FProperty> It(UTestDerived::StaticClass()); It; ++It)
		{
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				if (!It->Identical_InContainer(Object, Default, Index))
				{
					Different.AddUnique(It->GetName());
				}
			}
		}
	};
	Collect();
	EXPECT_EQ(Different.Num(), 0) << (Different.Num() ? U8(Different[0]) : std::string());
	Object->Point.Inner.Count = 10;
	Object->Words.Add(TEXT("w"));
	Object->Fixed[2] = 0;
	Object->BaseName = TEXT("BASE");
	Collect();
	EXPECT_EQ(Different, (TArray<FString>{TEXT("Point"), TEXT("Words"), TEXT("Fixed"), TEXT("BaseName")})) << "string identity is case-sensitive";
	// ExportText_Direct writes only when the value differs from the delta.
	FString Text;
	FProperty* Ratio = Prop(TEXT("Ratio"));
	// Ratio was never changed, so the call returns false and leaves Text empty.
	EXPECT_FALSE(Ratio->ExportText_Direct(Text, Ratio->ContainerPtrToValuePtr<void>(Object), Ratio->ContainerPtrToValuePtr<void>(Default), Object, PPF_None));
	EXPECT_TRUE(Text.IsEmpty());
	FProperty* Point = Prop(TEXT("Point"));
	// Only Inner.Count changed inside Point, so the delta text holds just that nested member.
	EXPECT_TRUE(Point->ExportText_Direct(Text, Point->ContainerPtrToValuePtr<void>(Object), Point->ContainerPtrToValuePtr<void>(Default), Object, PPF_None));
	EXPECT_EQ(Text, FString(TEXT("(Inner=(Count=10))")));
}

TEST(PropertyText, ContainerListImport)
{
	// Each case starts from Numbers (9), NameSet ("Old") and Scores (("old", 9)). Expected is the
	// export after the import; null where only the outcome matters.
	struct FCase
	{
		const TCHAR* Name;
		const TCHAR* Text;
		bool bOk;
		const TCHAR* Expected;
	};
	// A bad element is dropped while the import still succeeds, so (1,x,3) gives (1,3). A map pair
	// with a bad value is dropped the same way. A missing closing parenthesis or comma fails. Text
	// without the opening parenthesis fails and the old contents remain. Sets drop repeated
	// elements, and maps keep the last value for a repeated key, so (a,1),(a,3) leaves a=3.
	const FCase Cases[] = {
		{TEXT("Numbers"), TEXT("(1,2)"), true, TEXT("(1,2)")},
		{TEXT("Numbers"), TEXT("()"), true, TEXT("()")},
		{TEXT("Numbers"), TEXT("(1,x,3)"), true, TEXT("(1,3)")},
		{TEXT("Numbers"), TEXT("(1,2"), false, nullptr},
		{TEXT("Numbers"), TEXT("(1 2)"), false, nullptr},
		{TEXT("Numbers"), TEXT("1,2"), false, TEXT("(9)")},
		{TEXT("NameSet"), TEXT("(A, B ,A)"), true, TEXT("(\"A\",\"B\")")},
		{TEXT("NameSet"), TEXT("()"), true, TEXT("()")},
		{TEXT("NameSet"), TEXT("( \"A\" ,B )"), true, TEXT("(\"A\",\"B\")")},
		{TEXT("NameSet"), TEXT("(A,B"), false, nullptr},
		{TEXT("NameSet"), TEXT("(A B)"), false, nullptr},
		{TEXT("NameSet"), TEXT("A"), false, TEXT("(\"Old\")")},
		{TEXT("Scores"), TEXT("((a, 1),(b, 2))"), true, TEXT("((\"a\", 1),(\"b\", 2))")},
		{TEXT("Scores"), TEXT("((a, 1),(a, 3))"), true, TEXT("((\"a\", 3))")},
		{TEXT("Scores"), TEXT("((a, x),(b, 2))"), true, TEXT("((\"b\", 2))")},
		{TEXT("Scores"), TEXT("((a, 1)"), false, nullptr},
		{TEXT("Scores"), TEXT("(a, 1)"), false, nullptr},
		{TEXT("Scores"), TEXT("a"), false, TEXT("((\"old\", 9))")},
	};
	int32 Serial = 0;
	for (const FCase& Case : Cases)
	{
		// A new object per row lets every import start from the same contents. Serial gives each
		// object a distinct name in the shared package.
		UTestDerived* Object = MakeObject(*FString::Printf(TEXT("ListImport%d"), Serial++));
		SetArray(Object->Numbers, {9});
		Object->NameSet.Add(FName(TEXT("Old")));
		Object->Scores.Add(TEXT("old"), 9);
		EXPECT_EQ(Import(Object, Case.Name, Case.Text), Case.bOk) << U8(Case.Name) << " " << U8(Case.Text);
		if (Case.Expected)
		{
			EXPECT_EQ(Export(Object, Case.Name), FString(Case.Expected)) << U8(Case.Name) << " " << U8(Case.Text);
		}
	}
}
