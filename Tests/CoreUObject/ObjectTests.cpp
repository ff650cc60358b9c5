// Objects: classes, class default objects, names, paths, finding, renaming, garbage, iteration.
#include "TestTypes.h"
#include "UObject/Package.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"
#include "UObject/WeakObjectPtr.h"
#include <gtest/gtest.h>

namespace
{
	// Each test passes its own package path, so objects named in one test never meet another
	// test's objects; the last test relies on CreatePackage handing back the existing package when
	// a path is already in use.
	UPackage* MakeTestPackage(const TCHAR* Name)
	{
		UPackage* Package = CreatePackage(Name);
		return Package;
	}
}

// The class chain is checked in both directions, with UObject as the root that has no super class
// and UClass as its own class. Script class paths take the form /Script/<module>.<name without the
// leading U>.
TEST(ObjectClasses, HierarchyAndPaths)
{
	UClass* Base = UTestBase::StaticClass();
	UClass* Derived = UTestDerived::StaticClass();
	ASSERT_NE(Base, nullptr);
	ASSERT_NE(Derived, nullptr);
	EXPECT_TRUE(Derived->IsChildOf(Base));
	EXPECT_TRUE(Derived->IsChildOf(UObject::StaticClass()));
	EXPECT_FALSE(Base->IsChildOf(Derived));
	EXPECT_EQ(Derived->GetSuperClass(), Base);
	EXPECT_EQ(UObject::StaticClass()->GetSuperClass(), nullptr);
	EXPECT_EQ(Derived->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.TestDerived")));
	EXPECT_EQ(Derived->GetStructPathName().ToString(), FString(TEXT("/Script/CoreUObjectTests.TestDerived")));
	EXPECT_EQ(Derived->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UClass::StaticClass()->GetClass(), UClass::StaticClass());
	EXPECT_EQ(UObject::StaticClass()->GetPathName(), FString(TEXT("/Script/CoreUObject.Object")));
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Native));
	EXPECT_TRUE(UTestAbstract::StaticClass()->HasAnyClassFlags(CLASS_Abstract));
	// Registered at load: findable by path without having called StaticClass() in this test first.
	EXPECT_EQ(FindObject<UClass>(nullptr, TEXT("/Script/CoreUObjectTests.TestOwner")), UTestOwner::StaticClass());
	// FindFirstObject takes a bare name with no package, and must still resolve to the single
	// class named TestDerived.
	EXPECT_EQ(FindFirstObject<UClass>(TEXT("TestDerived")), Derived);
}

// With false as the third argument, only immediate children are returned and the class itself is
// excluded. With true, the search from UObject reaches both the test classes and engine classes
// such as UClass. UTestDerived is missing from UObject's direct children because UTestBase sits
// between them.
TEST(ObjectClasses, DerivedClasses)
{
	TArray<UClass*> Direct;
	GetDerivedClasses(UTestBase::StaticClass(), Direct, false);
	EXPECT_TRUE(Direct.Contains(UTestDerived::StaticClass()));
	EXPECT_FALSE(Direct.Contains(UTestBase::StaticClass()));
	TArray<UClass*> All;
	GetDerivedClasses(UObject::StaticClass(), All, true);
	EXPECT_TRUE(All.Contains(UTestDerived::StaticClass()));
	EXPECT_TRUE(All.Contains(UClass::StaticClass()));
	TArray<UClass*> DirectOfObject;
	GetDerivedClasses(UObject::StaticClass(), DirectOfObject, false);
	EXPECT_FALSE(DirectOfObject.Contains(UTestDerived::StaticClass()));
}

// Both GetDefaultObject forms and GetDefault must return one and the same pointer. It is named
// Default__ plus the class name, sits beside the class in the script package, and holds the
// class's default member values, such as BaseValue 7.
TEST(ObjectClasses, DefaultObjectOnDemand)
{
	UClass* Derived = UTestDerived::StaticClass();
	UTestDerived* Default = Derived->GetDefaultObject<UTestDerived>();
	ASSERT_NE(Default, nullptr);
	EXPECT_EQ(Derived->GetDefaultObject(), (UObject*)Default);
	EXPECT_TRUE(Default->HasAnyFlags(RF_ClassDefaultObject));
	EXPECT_TRUE(Default->IsTemplate());
	EXPECT_EQ(Default->GetName(), FString(TEXT("Default__TestDerived")));
	EXPECT_EQ(Default->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.Default__TestDerived")));
	EXPECT_EQ(Default->BaseValue, 7);
	EXPECT_EQ(GetDefault<UTestDerived>(), Default);
	// The default object of the super class exists too, and is the archetype of this one.
	EXPECT_EQ(Default->GetArchetype(), UTestBase::StaticClass()->GetDefaultObject());
}

// Generated names are the class name without its U, an underscore and a counter; only relative
// numbering is asserted, because earlier objects may already have used some counter values.
TEST(ObjectNaming, UniqueNamesPerClass)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Naming"));
	UTestBase* First = NewObject<UTestBase>(Package);
	UTestBase* Second = NewObject<UTestBase>(Package);
	ASSERT_NE(First, nullptr);
	ASSERT_NE(Second, nullptr);
	const FString FirstName = First->GetName();
	const FString SecondName = Second->GetName();
	EXPECT_TRUE(FirstName.StartsWith(TEXT("TestBase_"))) << U8(FirstName);
	EXPECT_NE(FirstName, SecondName);
	// The numbers count up: TestBase_N then TestBase_N+1.
	const int32 FirstNumber = FCString::Atoi(*FirstName.Mid(9));
	EXPECT_EQ(SecondName, FString::Printf(TEXT("TestBase_%d"), FirstNumber + 1));

	// A taken name is skipped; a base name's own number suffix is dropped.
	UTestBase* Named = NewObject<UTestBase>(Package, FName(*FString::Printf(TEXT("TestBase_%d"), FirstNumber + 2)));
	ASSERT_NE(Named, nullptr);
	// Named already holds N+2, so the generator must skip past it to N+3 instead of handing out a
	// name that is in use in this outer.
	UTestBase* Third = NewObject<UTestBase>(Package);
	EXPECT_EQ(Third->GetName(), FString::Printf(TEXT("TestBase_%d"), FirstNumber + 3));
	// Node_12 is reduced to the base Node, and the first free number in this package is 0, so the
	// result is Node_0.
	const FName FromNumbered = MakeUniqueObjectName(Package, UTestBase::StaticClass(), FName(TEXT("Node_12")));
	EXPECT_TRUE(FromNumbered.ToString().StartsWith(TEXT("Node_"))) << U8(FromNumbered.ToString());
	EXPECT_EQ(FromNumbered.ToString(), FString(TEXT("Node_0")));
}

// The nesting is package, asset, Sub, Inner. A dot separates the package from its top-level
// object, a colon comes before the first object whose outer is not a package, and dots follow
// after that. GetPathName(Asset) gives the path relative to Asset, and GetFullName puts the class
// name in front.
TEST(ObjectNaming, PathsAndFinding)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Paths"));
	UTestOwner* Asset = NewObject<UTestOwner>(Package, TEXT("Paths"), RF_Public | RF_Standalone);
	UTestBase* Sub = NewObject<UTestBase>(Asset, TEXT("Sub"));
	UTestBase* Inner = NewObject<UTestBase>(Sub, TEXT("Inner"));
	EXPECT_EQ(Asset->GetPathName(), FString(TEXT("/Game/Tests/Paths.Paths")));
	EXPECT_EQ(Sub->GetPathName(), FString(TEXT("/Game/Tests/Paths.Paths:Sub")));
	EXPECT_EQ(Inner->GetPathName(), FString(TEXT("/Game/Tests/Paths.Paths:Sub.Inner")));
	EXPECT_EQ(Inner->GetPathName(Asset), FString(TEXT("Sub.Inner")));
	EXPECT_EQ(Inner->GetFullName(), FString(TEXT("TestBase /Game/Tests/Paths.Paths:Sub.Inner")));
	EXPECT_EQ(Inner->GetOutermost(), Package);
	EXPECT_EQ(Inner->GetTypedOuter<UTestOwner>(), Asset);
	// Asset is created RF_Public | RF_Standalone directly inside the package, while Sub has
	// neither flag and is nested, so only Asset is expected to count as an asset.
	EXPECT_TRUE(Asset->IsAsset());
	EXPECT_FALSE(Sub->IsAsset());

	// Each case pairs a lookup string with the object StaticFindObject must return when searched
	// from a null outer; nullptr means the lookup must fail.
	struct FCase
	{
		const TCHAR* Path;
		UObject* Expected;
	};
	// The cases cover a bare package path, case-insensitive matching, a dot accepted in place of
	// the colon, the Class'Path' form, a quoted path, and misses for an unknown object and the
	// literal None.
	const FCase Cases[] = {
		{TEXT("/Game/Tests/Paths"), Package},
		{TEXT("/Game/Tests/Paths.Paths"), Asset},
		{TEXT("/game/tests/paths.PATHS"), Asset},
		{TEXT("/Game/Tests/Paths.Paths:Sub"), Sub},
		{TEXT("/Game/Tests/Paths.Paths.Sub"), Sub},
		{TEXT("/Game/Tests/Paths.Paths:Sub.Inner"), Inner},
		{TEXT("/Script/CoreUObjectTests.TestOwner'/Game/Tests/Paths.Paths'"), Asset},
		{TEXT("\"/Game/Tests/Paths.Paths\""), Asset},
		{TEXT("/Game/Tests/Paths.Missing"), nullptr},
		{TEXT("None"), nullptr},
		{TEXT(""), nullptr},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(StaticFindObject(UObject::StaticClass(), nullptr, Case.Path), Case.Expected) << U8(Case.Path);
	}
	// With Asset given as the outer, the string is resolved relative to it, so the package part is
	// left off.
	EXPECT_EQ(StaticFindObject(UObject::StaticClass(), Asset, TEXT("Sub.Inner")), Inner);
	// Sub is a UTestBase, not a UTestDerived, so the typed lookup must filter it out rather than
	// return a pointer of the wrong type; the next line shows the same path resolves under the
	// right class.
	EXPECT_EQ(FindObject<UTestDerived>(nullptr, TEXT("/Game/Tests/Paths.Paths:Sub")), nullptr) << "class filter";
	EXPECT_EQ(FindObject<UTestBase>(nullptr, TEXT("/Game/Tests/Paths.Paths:Sub")), Sub);
}

// No garbage collection runs after MarkAsGarbage, so IsValid, name lookup, weak pointers and
// object iteration must all stop seeing the object at once.
TEST(ObjectLifetime, GarbageIsInvisible)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Garbage"));
	UTestBase* Object = NewObject<UTestBase>(Package, TEXT("Doomed"));
	TWeakObjectPtr<UTestBase> Weak(Object);
	EXPECT_EQ(Weak.Get(), Object);
	Object->MarkAsGarbage();
	EXPECT_FALSE(IsValid(Object));
	EXPECT_EQ(FindObject<UTestBase>(Package, TEXT("Doomed")), nullptr);
	EXPECT_EQ(Weak.Get(), nullptr);
	bool bSeen = false;
	// bSeen becomes true only if the iterator still yields the garbage object.
	for (TObjectIterator<UTestBase> It; It; ++It)
	{
		bSeen |= (*It == Object);
	}
	EXPECT_FALSE(bSeen);
	// The name is free again; the old pointer still points at the old (garbage) object.
	UTestBase* Replacement = NewObject<UTestBase>(Package, TEXT("Doomed"));
	EXPECT_NE(Replacement, Object);
	EXPECT_EQ(Object->GetName(), FString(TEXT("Doomed")));
	EXPECT_EQ(FindObject<UTestBase>(Package, TEXT("Doomed")), Replacement);
}

// Creating an object under a name its outer already uses replaces the old one. The old object
// turns invalid but stays readable, so BaseValue 42 can still be read through the stale pointer,
// while lookups find the new object.
TEST(ObjectLifetime, SameNameReplacesSafely)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Replace"));
	UTestBase* Old = NewObject<UTestBase>(Package, TEXT("Twin"));
	Old->BaseValue = 42;
	UTestBase* New = NewObject<UTestBase>(Package, TEXT("Twin"));
	EXPECT_NE(Old, New);
	EXPECT_FALSE(IsValid(Old));
	EXPECT_EQ(Old->BaseValue, 42) << "the old object's memory stays intact";
	EXPECT_EQ(FindObject<UTestBase>(Package, TEXT("Twin")), New);
}

TEST(ObjectLifetime, RenameAndMove)
{
	UPackage* PackageA = MakeTestPackage(TEXT("/Game/Tests/RenameA"));
	UPackage* PackageB = MakeTestPackage(TEXT("/Game/Tests/RenameB"));
	UTestBase* Object = NewObject<UTestBase>(PackageA, TEXT("Mover"));
	UTestBase* Blocker = NewObject<UTestBase>(PackageB, TEXT("Mover"));
	// REN_Test only asks whether the rename would succeed; both it and the real attempt fail
	// because Blocker already holds Mover in PackageB.
	EXPECT_FALSE(Object->Rename(TEXT("Mover"), PackageB, REN_Test));
	EXPECT_FALSE(Object->Rename(TEXT("Mover"), PackageB));
	// No outer is given, so the object stays in PackageA and only its name changes.
	EXPECT_TRUE(Object->Rename(TEXT("Renamed")));
	EXPECT_EQ(FindObject<UTestBase>(PackageA, TEXT("Renamed")), Object);
	EXPECT_EQ(FindObject<UTestBase>(PackageA, TEXT("Mover")), nullptr);
	// No name: the current one is kept unless taken in the new outer.
	EXPECT_TRUE(Object->Rename(nullptr, PackageB, REN_DoNotDirty | REN_DontCreateRedirectors));
	EXPECT_EQ(Object->GetOuter(), PackageB);
	EXPECT_EQ(Object->GetName(), FString(TEXT("Renamed")));
	// Object already holds Renamed in PackageB, so moving Second there without a name forces a
	// newly generated name.
	UTestBase* Second = NewObject<UTestBase>(PackageA, TEXT("Renamed"));
	EXPECT_TRUE(Second->Rename(nullptr, PackageB));
	EXPECT_NE(Second->GetName(), FString(TEXT("Renamed")));
	EXPECT_EQ(Second->GetOuter(), PackageB);
	// The failed renames above left Blocker's entry untouched.
	EXPECT_EQ(FindObject<UTestBase>(PackageB, TEXT("Mover")), Blocker);
	EXPECT_FALSE(Object->Rename(nullptr, Object)) << "an object cannot contain itself";
}

// NewObject returns null for an abstract class, a null class, or a class that does not derive from
// the requested type.
TEST(ObjectLifetime, AbstractAndMissingClassesGiveNull)
{
	EXPECT_EQ(NewObject<UTestAbstract>(GetTransientPackage()), nullptr);
	EXPECT_EQ(NewObject<UTestBase>(GetTransientPackage(), (UClass*)nullptr), nullptr);
	EXPECT_EQ(NewObject<UTestDerived>(GetTransientPackage(), UTestBase::StaticClass()), nullptr) << "class is not a TestDerived";
	EXPECT_NE(UTestAbstract::StaticClass()->GetDefaultObject(), nullptr) << "abstract classes still have defaults";
}

// Editing the default object's Component changes what new owners receive. Each owner gets its own
// Component, outered to it and named Component, with values copied from the default's Component,
// which is its archetype.
TEST(ObjectSubobjects, DefaultSubobjectsPerInstance)
{
	UTestOwner* Default = GetMutableDefault<UTestOwner>();
	ASSERT_NE(Default->Component, nullptr);
	EXPECT_TRUE(Default->Component->HasAnyFlags(RF_DefaultSubObject | RF_ArchetypeObject));
	Default->Component->BaseValue = 99;

	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Owners"));
	UTestOwner* A = NewObject<UTestOwner>(Package, TEXT("A"));
	UTestOwner* B = NewObject<UTestOwner>(Package, TEXT("B"));
	ASSERT_NE(A->Component, nullptr);
	EXPECT_NE(A->Component, B->Component);
	EXPECT_NE(A->Component, Default->Component);
	EXPECT_EQ(A->Component->GetOuter(), A);
	EXPECT_EQ(A->Component->GetName(), FString(TEXT("Component")));
	EXPECT_EQ(A->Component->BaseValue, 99) << "sub-objects take defaults from the archetype's sub-object";
	EXPECT_EQ(A->Component->GetArchetype(), Default->Component);
	// The default object is shared by every test in the process and later UTestOwner instances
	// copy from it, so 7 is put back.
	Default->Component->BaseValue = 7;
}

// A UTestBase iterator also yields D, which is a subclass, and class default objects are never
// yielded. Counting by pointer keeps objects left over from other tests out of the totals.
TEST(ObjectQueries, IteratorsAndOuters)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Iterate"));
	UTestDerived* D = NewObject<UTestDerived>(Package, TEXT("D"));
	UTestBase* B = NewObject<UTestBase>(D, TEXT("B"));
	int32 Derived = 0;
	int32 Bases = 0;
	for (TObjectIterator<UTestDerived> It; It; ++It)
	{
		Derived += (*It == D);
		EXPECT_FALSE(It->HasAnyFlags(RF_ClassDefaultObject));
	}
	for (TObjectIterator<UTestBase> It; It; ++It)
	{
		Bases += (*It == D) + (*It == B);
	}
	EXPECT_EQ(Derived, 1);
	EXPECT_EQ(Bases, 2);
	TArray<UObject*> Inside;
	// The recursive search also collects B, which sits inside D, and lists the outer before its
	// inner object. The flat search finds only D.
	GetObjectsWithOuter(Package, Inside, true);
	ASSERT_EQ(Inside.Num(), 2);
	EXPECT_EQ(Inside[0], D);
	EXPECT_EQ(Inside[1], B);
	TArray<UObject*> Direct;
	GetObjectsWithOuter(Package, Direct, false);
	EXPECT_EQ(Direct.Num(), 1);
}

// Duplication also copies Child, which sits inside Source. Copy->Other must point to that new
// copy, outered to Copy, rather than back to the original Child.
TEST(ObjectQueries, DuplicateKeepsStructureAndRemapsReferences)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Dup"));
	UTestDerived* Source = NewObject<UTestDerived>(Package, TEXT("Source"));
	UTestBase* Child = NewObject<UTestBase>(Source, TEXT("Child"));
	Child->BaseValue = 5;
	Source->Other = Child;
	SetArray(Source->Numbers, {1, 2, 3});
	UTestDerived* Copy = DuplicateObject(Source, Package, TEXT("Copy"));
	ASSERT_NE(Copy, nullptr);
	EXPECT_EQ(Copy->Numbers.Num(), 3);
	ASSERT_NE(Copy->Other, nullptr);
	EXPECT_NE(Copy->Other, Source->Other);
	EXPECT_EQ(Copy->Other->GetOuter(), Copy);
	EXPECT_EQ(Copy->Other->BaseValue, 5);
}

// Once the flag is cleared, Modify on an inner object dirties its package again. Objects in the
// transient package cannot dirty it, and asking for an existing path returns the same package.
TEST(ObjectPackages, DirtyFlag)
{
	UPackage* Package = MakeTestPackage(TEXT("/Game/Tests/Dirty"));
	UTestBase* Object = NewObject<UTestBase>(Package, TEXT("Obj"));
	Package->SetDirtyFlag(false);
	EXPECT_FALSE(Package->IsDirty());
	Object->Modify();
	EXPECT_TRUE(Package->IsDirty());
	UTestBase* Transient = NewObject<UTestBase>(GetTransientPackage());
	EXPECT_FALSE(Transient->MarkPackageDirty());
	EXPECT_FALSE(GetTransientPackage()->IsDirty());
	EXPECT_EQ(CreatePackage(TEXT("/Game/Tests/Dirty")), Package);
}
