// The object store: construction, naming, finding, renaming, garbage marking, iteration.
#include "ObjectSystemPrivate.h"
#include "UObject/UObjectHash.h"
#include "UObject/UObjectIterator.h"
#include "Misc/PackageName.h"
#include <algorithm>

DEFINE_LOG_CATEGORY(LogUObjectGlobals);
DEFINE_LOG_CATEGORY(LogClass);
DEFINE_LOG_CATEGORY(LogProperty);
DEFINE_LOG_CATEGORY(LogLinker);

using namespace UE::CoreUObject::Private;

// ---------------------------------------------------------------------------------------------
// Store
// ---------------------------------------------------------------------------------------------
FObjectStore& FObjectSystemInternals::Store()
{
	// Never destroyed: objects live until the process ends, and stay reachable through this.
	static FObjectStore* Instance = new FObjectStore();
	return *Instance;
}

// Reuses the most recently freed slot first. Otherwise it grows Objects, SerialNumbers and
// CreationOrder together, so the three arrays always share one length and one index.
int32 FObjectSystemInternals::AllocateSlot()
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	int32 Index;
	if (!S.FreeSlots.empty())
	{
		Index = S.FreeSlots.back();
		S.FreeSlots.pop_back();
	}
	else
	{
		Index = (int32)S.Objects.size();
		S.Objects.push_back(nullptr);
		S.SerialNumbers.push_back(0);
		S.CreationOrder.push_back(0);
	}
	// A reused slot starts without a serial number. Its creation order is always fresh and
	// increasing, which is what GetObjectsWithOuter sorts by.
	S.SerialNumbers[Index] = 0;
	S.CreationOrder[Index] = S.NextCreationOrder++;
	return Index;
}

uint64 FObjectSystemInternals::GetCreationOrder(const UObjectBase* Object)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	const int32 Index = Object->InternalIndex;
	// Objects made outside the store have a negative index and report 0.
	return Index >= 0 && Index < (int32)S.CreationOrder.size() ? S.CreationOrder[Index] : 0;
}

void FObjectSystemInternals::DestroyObject(UObjectBase* Object)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// The index is read before the destructor runs and the memory is freed. The destructor
	// unhashes the object and clears its slot, and only then is the slot offered for reuse.
	const int32 Index = Object->InternalIndex;
	Object->~UObjectBase();
	FMemory::Free(Object);
	if (Index >= 0 && Index < (int32)S.Objects.size())
	{
		S.Objects[Index] = nullptr;
		S.SerialNumbers[Index] = 0;
		S.FreeSlots.push_back(Index);
	}
}

int32 UE::CoreUObject::Private::GetSerialNumber(int32 Index, bool bAssign)
{
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// Empty or out-of-range slots report 0.
	if (Index < 0 || Index >= (int32)S.Objects.size() || !S.Objects[Index])
	{
		return 0;
	}
	// Serial numbers are handed out lazily. With bAssign false, an object that never got one
	// reports 0. For example, the first assigning call on a slot while NextSerialNumber is 7
	// returns 7, and later calls keep returning 7.
	if (S.SerialNumbers[Index] == 0 && bAssign)
	{
		S.SerialNumbers[Index] = S.NextSerialNumber++;
	}
	return S.SerialNumbers[Index];
}

void FObjectSystemInternals::HashObject(UObjectBase* Object)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// ByOuterName holds one object per (outer, name) pair, and a later hash overwrites that entry.
	// ByName lists every object with a name, and ByOuter holds each outer's children. Top-level
	// objects use a null outer.
	S.ByOuterName[FOuterNameKey{(const UObjectBase*)Object->OuterPrivate, Object->NamePrivate}] = Object;
	S.ByName[Object->NamePrivate].push_back(Object);
	S.ByOuter[(const UObjectBase*)Object->OuterPrivate].insert(Object);
}

/** Removes Object from a table's list, and the list from the table once it is empty. */
template <typename MapType, typename KeyType>
static void EraseFromList(MapType& Map, const KeyType& Key, UObjectBase* Object)
{
	auto Found = Map.find(Key);
	if (Found == Map.end())
	{
		return;
	}
	std::vector<UObjectBase*>& List = Found->second;
	// The newest entries are the likeliest to go.
	for (size_t Index = List.size(); Index-- > 0;)
	{
		if (List[Index] == Object)
		{
			// Only the match nearest the end is removed.
			List.erase(List.begin() + (std::ptrdiff_t)Index);
			break;
		}
	}
	if (List.empty())
	{
		Map.erase(Found);
	}
}

void FObjectSystemInternals::UnhashObject(UObjectBase* Object)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	auto It = S.ByOuterName.find(FOuterNameKey{(const UObjectBase*)Object->OuterPrivate, Object->NamePrivate});
	// The (outer, name) entry is removed only while it still points at this object, because a
	// newer object may have taken that key.
	if (It != S.ByOuterName.end() && It->second == Object)
	{
		S.ByOuterName.erase(It);
	}
	EraseFromList(S.ByName, Object->NamePrivate, Object);
	auto OuterIt = S.ByOuter.find((const UObjectBase*)Object->OuterPrivate);
	if (OuterIt != S.ByOuter.end())
	{
		OuterIt->second.erase(Object);
		if (OuterIt->second.empty())
		{
			S.ByOuter.erase(OuterIt);
		}
	}
}

void FObjectSystemInternals::SetName(UObjectBase* Object, FName NewName, UObject* NewOuter)
{
	// Garbage objects and objects outside the store are not in the tables, so they are renamed
	// without rehashing. The others must be unhashed under the old key first, or stale entries
	// would keep the old name taken.
	const bool bHashed = !EnumHasAnyFlags(Object->InternalFlags, EInternalObjectFlags::Garbage) && Object->InternalIndex >= 0;
	if (bHashed)
	{
		UnhashObject(Object);
	}
	Object->NamePrivate = NewName;
	Object->OuterPrivate = NewOuter;
	if (bHashed)
	{
		HashObject(Object);
	}
}

UObject* FObjectSystemInternals::FindInOuter(const UObject* Outer, FName Name)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// This is an exact table lookup. A null outer finds top-level objects, and garbage objects are
	// never found because MarkAsGarbage unhashes them.
	auto It = S.ByOuterName.find(FOuterNameKey{(const UObjectBase*)Outer, Name});
	return It != S.ByOuterName.end() ? (UObject*)It->second : nullptr;
}

void FObjectSystemInternals::GetChildren(const UObject* Outer, TArray<UObject*>& OutChildren)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// Children are appended without clearing OutChildren. GetObjectsWithOuter relies on this to
	// grow its pending list. The order follows the set, not creation order.
	auto It = S.ByOuter.find((const UObjectBase*)Outer);
	if (It != S.ByOuter.end())
	{
		for (UObjectBase* Child : It->second)
		{
			OutChildren.Add((UObject*)Child);
		}
	}
}

int32 UE::CoreUObject::Private::GetObjectArrayNum()
{
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	return (int32)S.Objects.size();
}

UObject* UE::CoreUObject::Private::GetObjectAtIndex(int32 Index)
{
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// Returns null for free or out-of-range slots, so index-based scans must skip nulls.
	return (Index >= 0 && Index < (int32)S.Objects.size()) ? (UObject*)S.Objects[Index] : nullptr;
}

// ---------------------------------------------------------------------------------------------
// FObjectInitializer
// ---------------------------------------------------------------------------------------------
static thread_local FObjectInitializer* GInitializerTop = nullptr;

FObjectInitializer::FObjectInitializer() = default;

FObjectInitializer::~FObjectInitializer()
{
	// Pops only while still marked as pushed. ConstructObject clears the mark after popping, so
	// this restores the previous top only when construction was left early.
	if (bIsPushed)
	{
		GInitializerTop = Previous;
	}
}

FObjectInitializer& FObjectInitializer::Get()
{
	static FObjectInitializer Empty;
	// Outside construction, callers get a shared, empty initializer.
	return GInitializerTop ? *GInitializerTop : Empty;
}

UObject* FObjectInitializer::CreateDefaultSubobject(UObject* InOuter, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient) const
{
	// A null outer yields null.
	return InOuter ? InOuter->CreateDefaultSubobject(SubobjectFName, ReturnType, ClassToCreateByDefault, bIsRequired, bIsTransient) : nullptr;
}

// ---------------------------------------------------------------------------------------------
// UObjectBase / UObjectBaseUtility
// ---------------------------------------------------------------------------------------------
UObjectBase::UObjectBase()
{
	FObjectInitializer* Init = GInitializerTop;
	// An object belongs to the store only when the pending initializer's Obj is this very address.
	// That is why ConstructObject points Init.Obj at the raw memory before running the class
	// constructor.
	if (!Init || Init->Obj != (UObject*)(void*)this)
	{
		// Made outside NewObject (on the stack or with new): not part of the object system.
		return;
	}
	ObjectFlags = Init->Flags;
	InternalIndex = Init->Index;
	ClassPrivate = Init->Class;
	NamePrivate = Init->Name;
	OuterPrivate = Init->Outer;
	FObjectStore& S = FObjectSystemInternals::Store();
	{
		std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
		// The slot is filled here, inside the base constructor, before any derived constructor
		// body runs.
		S.Objects[InternalIndex] = this;
	}
	// Native class objects from ConstructNativeClassObject set bDeferHash and are not entered into
	// the name tables here.
	if (!Init->bDeferHash)
	{
		FObjectSystemInternals::HashObject(this);
	}
}

UObjectBase::~UObjectBase()
{
	if (InternalIndex >= 0)
	{
		FObjectStore& S = FObjectSystemInternals::Store();
		std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
		// Garbage objects were already unhashed by MarkAsGarbage.
		if (!EnumHasAnyFlags(InternalFlags, EInternalObjectFlags::Garbage))
		{
			FObjectSystemInternals::UnhashObject(this);
		}
		// The slot is cleared only if it still holds this object.
		if (InternalIndex < (int32)S.Objects.size() && S.Objects[InternalIndex] == this)
		{
			S.Objects[InternalIndex] = nullptr;
		}
	}
}

bool UObjectBase::IsValidLowLevel() const
{
	if (InternalIndex < 0)
	{
		return false;
	}
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// This is true only while the slot still holds this address and a class is set. Objects made
	// outside the store are always false.
	return InternalIndex < (int32)S.Objects.size() && S.Objects[InternalIndex] == this && ClassPrivate != nullptr;
}

void UObjectBaseUtility::MarkAsGarbage()
{
	// A repeated call does nothing.
	if (HasAnyInternalFlags(EInternalObjectFlags::Garbage))
	{
		return;
	}
	if (InternalIndex >= 0)
	{
		// Unhashing frees the outer and name for a new object. The object stays in the object
		// array and can still be reached by index.
		FObjectSystemInternals::UnhashObject(this);
	}
	SetInternalFlags(EInternalObjectFlags::Garbage);
}

void UObjectBaseUtility::ClearGarbage()
{
	if (!HasAnyInternalFlags(EInternalObjectFlags::Garbage))
	{
		return;
	}
	ClearInternalFlags(EInternalObjectFlags::Garbage);
	if (InternalIndex >= 0)
	{
		// If another live object now holds the same outer and name, the revived object stays out
		// of the tables, and FindInOuter does not find it.
		if (UObject* Existing = FObjectSystemInternals::FindInOuter(GetOuter(), GetFName()))
		{
			UE_LOG(LogUObjectGlobals, Warning, TEXT("ClearGarbage: %s shares its name with a live object; it stays out of the name tables"), *GetPathName());
			return;
		}
		FObjectSystemInternals::HashObject(this);
	}
}

bool UObjectBaseUtility::IsTemplate(EObjectFlags TemplateTypes) const
{
	// Checks the object and every outer, so any object nested inside a class default object counts
	// as a template.
	for (const UObjectBaseUtility* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->HasAnyFlags(TemplateTypes))
		{
			return true;
		}
	}
	return false;
}

bool UObjectBaseUtility::IsDefaultSubobject() const
{
	return HasAnyFlags(RF_DefaultSubObject);
}

void UObjectBaseUtility::GetPathName(const UObject* StopOuter, FString& ResultString) const
{
	// When the object itself is StopOuter, the result is "None".
	if ((const UObjectBaseUtility*)this == (const UObjectBaseUtility*)StopOuter)
	{
		ResultString += TEXT("None");
		return;
	}
	UObject* ObjOuter = GetOuter();
	// The path is built outermost first. For example, Inner inside Comp inside Asset inside
	// package /Game/Pkg gives "/Game/Pkg.Asset:Comp.Inner". Asset's outer is a package, so it
	// takes '.'. Comp's outer is directly inside a package, so it takes ':'. Deeper levels use '.'
	// again.
	if (ObjOuter && ObjOuter != StopOuter)
	{
		ObjOuter->GetPathName(StopOuter, ResultString);
		// ':' separates a sub-object from the top-level asset it lives in.
		UObject* OuterOuter = ObjOuter->GetOuter();
		const bool bOuterIsPackage = ObjOuter->GetClass() == UPackage::StaticClass();
		if (!bOuterIsPackage && OuterOuter && OuterOuter->GetClass() == UPackage::StaticClass())
		{
			ResultString += SUBOBJECT_DELIMITER_CHAR;
		}
		else
		{
			ResultString += TEXT('.');
		}
	}
	ResultString += GetName();
}

FString UObjectBaseUtility::GetPathName(const UObject* StopOuter) const
{
	FString Result;
	GetPathName(StopOuter, Result);
	return Result;
}

FString UObjectBaseUtility::GetFullName(const UObject* StopOuter, EObjectFullNameFlags Flags) const
{
	FString Result;
	// The result is the class name, a space, then the path, for example "MyClass /Game/Pkg.Asset".
	// Objects without a class give "None".
	if (GetClass())
	{
		Result = EnumHasAnyFlags(Flags, EObjectFullNameFlags::IncludeClassPackage) ? GetClass()->GetPathName() : GetClass()->GetName();
		Result += TEXT(' ');
		GetPathName(StopOuter, Result);
	}
	else
	{
		Result = TEXT("None");
	}
	return Result;
}

FString UObjectBaseUtility::GetFullGroupName(bool bStartWithOuter) const
{
	const UObject* Obj = bStartWithOuter ? GetOuter() : (const UObject*)this;
	// The path is relative to the outermost package, so the package name is dropped. In the
	// example above, Inner gives "Asset:Comp.Inner", or "Asset:Comp" when starting with its outer.
	return Obj ? Obj->GetPathName(GetOutermost()) : FString();
}

UPackage* UObjectBaseUtility::GetOutermost() const
{
	const UObjectBaseUtility* Top = this;
	// The top object is cast to UPackage whatever its class. MarkPackageDirty checks IsA before
	// using it.
	while (Top->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UPackage*)(const_cast<UObjectBaseUtility*>(Top));
}

UPackage* UObjectBaseUtility::GetPackage() const
{
	return GetOutermost();
}

UObject* UObjectBaseUtility::GetOutermostObject() const
{
	const UObjectBaseUtility* Top = this;
	// Stops one level below the top, at the object directly inside the package. A top-level object
	// returns itself.
	while (Top->GetOuter() && Top->GetOuter()->GetOuter())
	{
		Top = Top->GetOuter();
	}
	return (UObject*)const_cast<UObjectBaseUtility*>(Top);
}

bool UObjectBaseUtility::MarkPackageDirty() const
{
	UPackage* Package = GetOutermost();
	// Returns false without marking the transient package, packages flagged transient, or anything
	// while a package load is in progress.
	if (!Package || Package == GetTransientPackage() || Package->HasAnyFlags(RF_Transient) || IsLoadingPackage())
	{
		return false;
	}
	if (!Package->IsA(UPackage::StaticClass()))
	{
		return false;
	}
	Package->SetDirtyFlag(true);
	return true;
}

bool UObjectBaseUtility::IsIn(const UObject* SomeOuter) const
{
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It == SomeOuter)
		{
			return true;
		}
	}
	// Only outers are checked, so an object is not in itself. A null SomeOuter counts as
	// containing everything, unlike IsInOuter.
	return SomeOuter == nullptr;
}

bool UObjectBaseUtility::IsInOuter(const UObject* SomeOuter) const
{
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It == SomeOuter)
		{
			return true;
		}
	}
	return false;
}

bool UObjectBaseUtility::IsA(const UClass* SomeBase) const
{
	const UClass* ThisClass = GetClass();
	// A null class on either side gives false.
	return SomeBase && ThisClass && ThisClass->IsChildOf(SomeBase);
}

UObject* UObjectBaseUtility::GetTypedOuter(UClass* Target) const
{
	// The search starts at the outer, never at the object itself.
	for (UObject* It = GetOuter(); It; It = It->GetOuter())
	{
		if (It->IsA(Target))
		{
			return It;
		}
	}
	return nullptr;
}

FString UObjectBaseUtility::GetDetailedInfo() const
{
	return ((const UObject*)this)->GetDetailedInfoInternal();
}

// ---------------------------------------------------------------------------------------------
// Construction
// ---------------------------------------------------------------------------------------------
UClass* UE::CoreUObject::Private::GetNativeClass(const UClass* Class)
{
	const UClass* It = Class;
	// Walks super classes up to the first native one. Returns null if there is none.
	while (It && !It->HasAnyClassFlags(CLASS_Native))
	{
		It = It->GetSuperClass();
	}
	return const_cast<UClass*>(It);
}

static bool IsObjectPropertyOfStruct(const UStruct* Struct, const FProperty* Property)
{
	// Matches properties declared in Struct or any of its supers.
	for (const UStruct* S = Struct; S; S = S->GetSuperStruct())
	{
		if (Property->GetOwnerStruct() == S)
		{
			return true;
		}
	}
	return false;
}

void FObjectSystemInternals::CopyPropertiesFromArchetype(UObject* Object, UObject* Archetype)
{
	if (!Object || !Archetype || Object == Archetype)
	{
		return;
	}
	UClass* ArchetypeClass = Archetype->GetClass();
	UClass* ObjectClass = Object->GetClass();
	// Copy the properties both have: those of the common ancestor's chain.
	const UClass* Common = ArchetypeClass;
	// Walks the archetype's class up to the first class the object's class derives from. For
	// example, with archetype class B deriving from A and object class C also deriving from A,
	// only A's properties are copied.
	while (Common && !ObjectClass->IsChildOf(Common))
	{
		Common = Common->GetSuperClass();
	}
	// With no common ancestor, nothing is copied.
	if (!Common)
	{
		return;
	}
	for (TFieldIterator<FProperty> It(Common); It; ++It)
	{
		FProperty* Property = *It;
		// Only properties owned by Common or its supers are copied.
		if (!IsObjectPropertyOfStruct(Common, Property))
		{
			continue;
		}
		void* Dest = Property->ContainerPtrToValuePtr<void>(Object);
		const void* Src = Property->ContainerPtrToValuePtr<void>(Archetype);
		Property->CopyCompleteValue(Dest, Src);
		// References to the archetype's own sub-objects become references to the object's sub-objects.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			// After the copy, each element's object references are remapped. A reference into the
			// archetype is looked up under the object by its path relative to the archetype. For
			// example, the archetype's "Comp" maps to the object's "Comp".
			ForEachObjectReference(Property, (uint8*)Dest + (SIZE_T)Index * Property->ElementSize, [Object, Archetype](UObject*& Ref)
			{
				if (Ref && Ref != Archetype && Ref->IsInOuter(Archetype))
				{
					const FString RelativePath = Ref->GetPathName(Archetype);
					UObject* Mapped = StaticFindObject(UObject::StaticClass(), Object, *RelativePath);
					// A direct default sub-object of the archetype with no counterpart is
					// duplicated into the object, without archetype or class-default flags.
					if (!Mapped && Ref->HasAnyFlags(RF_DefaultSubObject) && Ref->GetOuter() == Archetype)
					{
						Mapped = StaticDuplicateObject(Ref, Object, Ref->GetFName(), RF_AllFlags & ~(RF_ArchetypeObject | RF_ClassDefaultObject));
					}
					// A reference with no mapping becomes null, so the object never keeps pointers
					// into the archetype's sub-objects.
					Ref = Mapped;
				}
			});
		}
	}
}

UObject* FObjectSystemInternals::ConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UObject* Template, bool bIsCDO, UObject** CDOSlot)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);

	// Classes without a constructor cannot be instantiated.
	if (!Class->ClassConstructor)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("Class %s has no constructor (abstract or not registered)"), *Class->GetPathName());
		return nullptr;
	}
	// Objects other than packages with no outer go into the transient package. Packages keep a
	// null outer and so live at the top level.
	if (!Outer && !Class->IsChildOf(UPackage::StaticClass()))
	{
		Outer = GetTransientPackageAsObject();
	}
	if (Name.IsNone())
	{
		// A None name gets a generated one, such as "MyClass_0".
		Name = MakeUniqueObjectName(Outer, Class);
	}
	else if (UObject* Existing = FindInOuter(Outer, Name))
	{
		// The engine would rebuild the old object in place; here it becomes garbage and gives up its name,
		// so pointers to it stay valid (pointing at the old object) instead of at reconstructed memory.
		UE_LOG(LogUObjectGlobals, Warning, TEXT("NewObject: replacing %s with a new object of class %s (the old one is marked as garbage)"), *Existing->GetFullName(), *Class->GetName());
		Existing->MarkAsGarbage();
	}

	const bool bNativeClass = Class->HasAnyClassFlags(CLASS_Native);
	UObject* Archetype = Template;
	// A non-native class without an explicit template uses its class default object as archetype.
	// A class default object gets only an explicit template as archetype.
	if (!Archetype && !bIsCDO && !bNativeClass)
	{
		Archetype = Class->GetDefaultObject();
	}

	// The size is at least sizeof(UObject) and the alignment at least 16. The memory is zeroed, so
	// anything no constructor sets starts as zero.
	const int32 Size = FMath::Max(Class->GetPropertiesSize(), (int32)sizeof(UObject));
	const uint32 Alignment = (uint32)FMath::Max(Class->GetMinAlignment(), 16);
	void* Memory = FMemory::MallocZeroed((SIZE_T)Size, Alignment);

	FObjectInitializer Init;
	Init.Obj = (UObject*)Memory;
	Init.ObjectArchetype = Archetype;
	Init.Class = Class;
	Init.Outer = Outer;
	Init.Name = Name;
	Init.Flags = Flags;
	Init.Index = AllocateSlot();
	// The initializer becomes the thread's top and remembers the previous one, so objects
	// constructed from inside a constructor (such as default sub-objects) nest correctly.
	Init.Previous = GInitializerTop;
	Init.bIsPushed = true;
	GInitializerTop = &Init;
	// The caller's slot holds the new object while its constructor runs.
	if (CDOSlot)
	{
		*CDOSlot = (UObject*)Memory;
	}
	Class->ClassConstructor(Init);
	// Popped right after the constructor. bIsPushed is cleared so the initializer's destructor
	// does not pop a second time.
	GInitializerTop = Init.Previous;
	Init.bIsPushed = false;

	UObject* Object = (UObject*)Memory;
	// Run-time properties (past the native part) are constructed here, and remembered: the object
	// is destroyed with these even when its class has other properties by then.
	std::vector<FProperty*> RuntimeProperties;
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		UStruct* Owner = It->GetOwnerStruct();
		// Properties owned by non-native classes are initialized here, after the native
		// constructor.
		if (Owner && Owner->IsA(UClass::StaticClass()) && !((UClass*)Owner)->HasAnyClassFlags(CLASS_Native))
		{
			It->InitializeValue_InContainer(Object);
			RuntimeProperties.push_back(*It);
		}
	}
	if (!RuntimeProperties.empty())
	{
		S.RuntimeProperties[Object] = std::move(RuntimeProperties);
	}
	// Native classes take their defaults from their constructors; run-time classes, explicit templates and
	// sub-objects of archetypes take them from the archetype.
	const bool bCopyFromArchetype = bIsCDO ? (Archetype && !bNativeClass) : (Archetype && (Template || !bNativeClass));
	if (bCopyFromArchetype)
	{
		CopyPropertiesFromArchetype(Object, Archetype);
	}
	// PostInitProperties runs last, after all defaults are in place.
	Object->PostInitProperties();
	return Object;
}

UClass* FObjectSystemInternals::ConstructNativeClassObject(UClass* ClassClass, FName Name)
{
	FObjectStore& S = Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// Class objects are built by placement new instead of through ClassConstructor. They have no
	// outer and are not hashed yet because of bDeferHash. The Native internal flag is set
	// afterwards.
	void* Memory = FMemory::MallocZeroed(sizeof(UClass), (uint32)FMath::Max((int32)alignof(UClass), 16));
	FObjectInitializer Init;
	Init.Obj = (UObject*)Memory;
	Init.Class = ClassClass;
	Init.Name = Name;
	Init.Flags = RF_Public | RF_Standalone | RF_MarkAsNative;
	Init.Index = AllocateSlot();
	Init.Previous = GInitializerTop;
	Init.bIsPushed = true;
	Init.bDeferHash = true;
	GInitializerTop = &Init;
	UClass* Class = new (Memory) UClass(Init);
	GInitializerTop = Init.Previous;
	Init.bIsPushed = false;
	Class->SetInternalFlags(EInternalObjectFlags::Native);
	return Class;
}

bool UE::CoreUObject::Private::CheckNewObjectClass(const UClass* Class, const UClass* Required)
{
	// Logs and returns false for a null class or one outside Required's hierarchy.
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: no class given"));
		return false;
	}
	if (!Class->IsChildOf(Required))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is not a %s"), *Class->GetName(), *Required->GetName());
		return false;
	}
	return true;
}

UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params)
{
	UClass* Class = const_cast<UClass*>(Params.Class);
	if (!Class)
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: no class given"));
		return nullptr;
	}
	// Abstract classes are refused, while deprecated classes are only warned about.
	if (Class->HasAnyClassFlags(CLASS_Abstract))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("NewObject: class %s is abstract"), *Class->GetPathName());
		return nullptr;
	}
	if (Class->HasAnyClassFlags(CLASS_Deprecated))
	{
		UE_LOG(LogUObjectGlobals, Warning, TEXT("NewObject: class %s is deprecated"), *Class->GetPathName());
	}
	UObject* Object = FObjectSystemInternals::ConstructObject(Class, Params.Outer, Params.Name, Params.SetFlags, Params.Template, false, nullptr);
	// Internal flags are applied after construction, so they are not set while the constructors
	// run.
	if (Object && Params.InternalSetFlags != EInternalObjectFlags::None)
	{
		Object->SetInternalFlags(Params.InternalSetFlags);
	}
	return Object;
}

// ---------------------------------------------------------------------------------------------
// UObject
// ---------------------------------------------------------------------------------------------
UObject::UObject() = default;
UObject::UObject(const FObjectInitializer&) {}
UObject::~UObject() = default;

bool UObject::Modify(bool bAlwaysMarkDirty)
{
	if (bAlwaysMarkDirty)
	{
		MarkPackageDirty();
	}
	return false;
}

void UObject::PostEditChange()
{
	FPropertyChangedEvent Event(nullptr);
	PostEditChangeProperty(Event);
}

bool UObject::Rename(const TCHAR* NewName, UObject* NewOuter, ERenameFlags Flags)
{
	// A null or empty argument keeps the current outer or name.
	UObject* TargetOuter = NewOuter ? NewOuter : GetOuter();
	FName TargetName = (NewName && *NewName) ? FName(NewName) : GetFName();
	// Refuses a target outer that is this object or lies inside it.
	for (UObject* It = TargetOuter; It; It = It->GetOuter())
	{
		if (It == this)
		{
			UE_LOG(LogUObjectGlobals, Error, TEXT("Rename: %s cannot be moved into itself"), *GetPathName());
			return false;
		}
	}
	UObject* Existing = FObjectSystemInternals::FindInOuter(TargetOuter, TargetName);
	if (Existing && Existing != this)
	{
		// A clash with an explicit new name fails, with a warning unless testing. When the name is
		// kept, a unique one is derived instead. For example, "Foo_3" becomes "Foo_N" for the next
		// free counter value.
		if (NewName && *NewName)
		{
			if (!(Flags & REN_Test))
			{
				UE_LOG(LogUObjectGlobals, Warning, TEXT("Rename: %s is already taken in %s"), NewName, TargetOuter ? *TargetOuter->GetPathName() : TEXT("None"));
			}
			return false;
		}
		TargetName = MakeUniqueObjectName(TargetOuter, GetClass(), GetFName());
	}
	// REN_Test returns after the checks and changes nothing.
	if (Flags & REN_Test)
	{
		return true;
	}
	UObject* OldOuter = GetOuter();
	const FName OldName = GetFName();
	if (!(Flags & REN_DoNotDirty))
	{
		// Dirtying both before and after the move marks both the old and the new package.
		MarkPackageDirty();
	}
	FObjectSystemInternals::SetName(this, TargetName, TargetOuter);
	if (!(Flags & REN_DoNotDirty))
	{
		MarkPackageDirty();
	}
	PostRename(OldOuter, OldName);
	return true;
}

bool UObject::IsAsset() const
{
	// An asset is a valid, non-template, non-transient object directly inside a non-transient
	// package other than the transient package.
	if (IsTemplate() || HasAnyFlags(RF_Transient) || !IsValid(this))
	{
		return false;
	}
	UObject* Outer = GetOuter();
	if (!Outer || !Outer->IsA(UPackage::StaticClass()))
	{
		return false;
	}
	return Outer != (UObject*)GetTransientPackage() && !Outer->HasAnyFlags(RF_Transient);
}

UObject* UObject::GetArchetype() const
{
	UClass* Class = GetClass();
	if (!Class)
	{
		return nullptr;
	}
	// A class default object's archetype is the super class's default object, or null at the root
	// class.
	if (HasAnyFlags(RF_ClassDefaultObject))
	{
		UClass* Super = Class->GetSuperClass();
		return Super ? Super->GetDefaultObject() : nullptr;
	}
	UObject* Outer = GetOuter();
	// For a sub-object, the archetype is the same-named object inside the outer's archetype, found
	// recursively through the outers, if its class is the object's class or a base of it.
	// Otherwise it falls back to the class default object.
	if (Outer && !Outer->IsA(UPackage::StaticClass()))
	{
		if (UObject* OuterArchetype = Outer->GetArchetype())
		{
			if (UObject* Candidate = FObjectSystemInternals::FindInOuter(OuterArchetype, GetFName()))
			{
				if (Class->IsChildOf(Candidate->GetClass()))
				{
					return Candidate;
				}
			}
		}
	}
	return Class->GetDefaultObject();
}

UFunction* UObject::FindFunction(FName InName) const
{
	return GetClass() ? GetClass()->FindFunctionByName(InName) : nullptr;
}

UFunction* UObject::FindFunctionChecked(FName InName) const
{
	UFunction* Result = FindFunction(InName);
	checkf(Result, TEXT("Failed to find function %s in %s"), *InName.ToString(), *GetFullName());
	return Result;
}

void UObject::ProcessEvent(UFunction* Function, void* Parms)
{
	// A null function is ignored.
	if (!Function)
	{
		return;
	}
	Function->Invoke(this, Parms);
}

UObject* UObject::CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired, bool bIsTransient)
{
	// ClassToCreateByDefault wins over ReturnType but must derive from it.
	UClass* Class = ClassToCreateByDefault ? ClassToCreateByDefault : ReturnType;
	if (!Class || (ReturnType && !Class->IsChildOf(ReturnType)))
	{
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreateDefaultSubobject %s: bad class"), *SubobjectFName.ToString());
		return nullptr;
	}
	// Propagating flags are inherited and the result is marked as a default sub-object. Under a
	// class default object or archetype it is also marked as an archetype, and it is made
	// transient on request.
	EObjectFlags Flags = (GetFlags() & RF_PropagateToSubObjects) | RF_DefaultSubObject;
	if (HasAnyFlags(RF_ClassDefaultObject | RF_ArchetypeObject))
	{
		Flags |= RF_ArchetypeObject;
	}
	if (bIsTransient)
	{
		Flags |= RF_Transient;
	}
	// The matching sub-object of this object's archetype provides the defaults.
	UObject* Template = nullptr;
	if (UObject* Archetype = GetArchetype())
	{
		// Keeps the object from using its own children as templates.
		if (Archetype != this)
		{
			if (UObject* Candidate = FObjectSystemInternals::FindInOuter(Archetype, SubobjectFName))
			{
				if (Class->IsChildOf(Candidate->GetClass()))
				{
					Template = Candidate;
				}
			}
		}
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = this;
	Params.Name = SubobjectFName;
	Params.SetFlags = Flags;
	Params.Template = Template;
	// Going through StaticConstructObject_Internal applies the abstract-class check. An existing
	// object with the same name in this object is replaced and marked as garbage.
	return StaticConstructObject_Internal(Params);
}

// ---------------------------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------------------------
FName UE::CoreUObject::Private::StripNumberSuffix(FName Name)
{
	const FString Text = Name.ToString();
	int32 Index = Text.Len() - 1;
	// The digit run is found from the end. For example, "Foo_12" gives "Foo" and "Foo_0" gives
	// "Foo". "Foo_012", "Foo12", "Foo_" and "_5" stay unchanged.
	while (Index >= 0 && Text[Index] >= TEXT('0') && Text[Index] <= TEXT('9'))
	{
		--Index;
	}
	const int32 DigitCount = Text.Len() - 1 - Index;
	if (DigitCount == 0 || Index <= 0 || Text[Index] != TEXT('_'))
	{
		return Name;
	}
	// The engine keeps "_0" and numbers without leading zeros as the name's number.
	if (DigitCount > 1 && Text[Index + 1] == TEXT('0'))
	{
		return Name;
	}
	return FName(*Text.Left(Index));
}

FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName, EUniqueObjectNameOptions Options)
{
	FName Base = BaseName.IsNone() ? (Class ? Class->GetFName() : FName(TEXT("Object"))) : StripNumberSuffix(BaseName);
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// One counter per base name is shared across all outers and never reset. It advances on every
	// try, even on success, so the first name for Foo is "Foo_0" and the next is "Foo_1", even in
	// another outer.
	int32& Counter = S.UniqueNameCounters[Base];
	const FString BaseText = Base.ToString();
	for (;;)
	{
		const FName Candidate(*FString::Printf(TEXT("%s_%d"), *BaseText, Counter));
		++Counter;
		bool bTaken;
		// GloballyUnique checks names across all outers. Otherwise only Outer's children count.
		// Garbage objects are unhashed, so their names can be reused.
		if (EnumHasAnyFlags(Options, EUniqueObjectNameOptions::GloballyUnique))
		{
			auto It = S.ByName.find(Candidate);
			bTaken = It != S.ByName.end() && !It->second.empty();
		}
		else
		{
			bTaken = FObjectSystemInternals::FindInOuter(Outer, Candidate) != nullptr;
		}
		if (!bTaken)
		{
			return Candidate;
		}
	}
}

// ---------------------------------------------------------------------------------------------
// Finding
// ---------------------------------------------------------------------------------------------
void UE::CoreUObject::Private::SplitObjectPath(const FString& Path, TArray<FString>& OutSegments)
{
	OutSegments.Reset();
	FString Current;
	for (int32 Index = 0; Index < Path.Len(); ++Index)
	{
		const TCHAR C = Path[Index];
		// '.' and ':' both split and empty segments are kept. For example, "/Game/Pkg.Asset:Comp"
		// gives "/Game/Pkg", "Asset", "Comp", while "A..B" gives an empty middle segment. An empty
		// path gives one empty segment.
		if (C == TEXT('.') || C == TEXT(':'))
		{
			OutSegments.Add(Current);
			Current.Reset();
		}
		else
		{
			Current.AppendChar(C);
		}
	}
	OutSegments.Add(Current);
}

FString UE::CoreUObject::Private::NormalizeObjectPathText(const FString& InText, FString* OutClassPath)
{
	FString Text = InText;
	// Whitespace and surrounding double quotes are removed first.
	Text.TrimStartAndEndInline();
	if (Text.Len() >= 2 && Text[0] == TEXT('"') && Text[Text.Len() - 1] == TEXT('"'))
	{
		Text = Text.Mid(1, Text.Len() - 2);
	}
	const int32 Quote = Text.Find(TEXT("'"));
	// Class'Path' text yields the inner path, with any quotes inside removed. For example,
	// MyClass'/Game/Pkg.Asset' gives "/Game/Pkg.Asset" and class path "MyClass".
	if (Quote != INDEX_NONE && Text.Len() >= Quote + 2 && Text[Text.Len() - 1] == TEXT('\''))
	{
		if (OutClassPath)
		{
			*OutClassPath = Text.Left(Quote);
		}
		Text = Text.Mid(Quote + 1, Text.Len() - Quote - 2);
		if (Text.Len() >= 2 && Text[0] == TEXT('"') && Text[Text.Len() - 1] == TEXT('"'))
		{
			Text = Text.Mid(1, Text.Len() - 2);
		}
	}
	return Text;
}

static bool MatchesClass(const UObject* Object, const UClass* Class, bool bExact)
{
	// A null class matches any object.
	if (!Class)
	{
		return true;
	}
	return bExact ? Object->GetClass() == Class : Object->IsA(Class);
}

UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass, EObjectFlags ExclusiveFlags, EInternalObjectFlags ExclusiveInternalFlags)
{
	// This is a single table lookup with no path parsing, so InName must be one plain name.
	UObject* Found = FObjectSystemInternals::FindInOuter(InOuter, InName);
	if (Found && MatchesClass(Found, Class, ExactClass) && !Found->HasAnyFlags(ExclusiveFlags) && !Found->HasAnyInternalFlags(ExclusiveInternalFlags))
	{
		return Found;
	}
	return nullptr;
}

static UObject* FindObjectBySegments(UObject* Start, const TArray<FString>& Segments, int32 First)
{
	UObject* Current = Start;
	// Each segment descends one outer level. An empty segment or a missing object ends the search
	// with null.
	for (int32 Index = First; Index < Segments.Num(); ++Index)
	{
		if (Segments[Index].IsEmpty())
		{
			return nullptr;
		}
		Current = FObjectSystemInternals::FindInOuter(Current, FName(*Segments[Index]));
		if (!Current)
		{
			return nullptr;
		}
	}
	return Current;
}

/**
 * The default object of a native class, named "Default__<Class>" in the class's package. The engine
 * makes every native class's default object when its module loads; here it is made the first time
 * something asks for it, so a path to it always finds it.
 */
static UObject* FindNativeDefaultObject(UObject* Package, const FString& Name)
{
	static const FString Prefix(TEXT("Default__"));
	// Only "Default__" followed by a class name living directly in Package qualifies. For example,
	// "/Pkg.Default__Foo" asks class Foo in "/Pkg" for its default object.
	if (!Name.StartsWith(Prefix, ESearchCase::CaseSensitive) || Name.Len() == Prefix.Len())
	{
		return nullptr;
	}
	UClass* Class = Cast<UClass>(FObjectSystemInternals::FindInOuter(Package, FName(*Name.Mid(Prefix.Len()))));
	return (Class && Class->HasAnyClassFlags(CLASS_Native)) ? Class->GetDefaultObject() : nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	FString Path = NormalizeObjectPathText(FString(Name));
	// "None" in any case means no object.
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}
	TArray<FString> Segments;
	SplitObjectPath(Path, Segments);
	UObject* Found = nullptr;
	if (InOuter)
	{
		// With an outer, every segment, the first included, is relative to it.
		Found = FindObjectBySegments(InOuter, Segments, 0);
	}
	else if (Path[0] == TEXT('/'))
	{
		// An absolute path's first segment is the package. For example, "/Game/Pkg.Asset" finds
		// package "/Game/Pkg" and then "Asset" inside it.
		UObject* Package = FObjectSystemInternals::FindInOuter(nullptr, FName(*Segments[0]));
		Found = Package ? FindObjectBySegments(Package, Segments, 1) : nullptr;
		if (!Found && Package && Segments.Num() == 2)
		{
			Found = FindNativeDefaultObject(Package, Segments[1]);
		}
	}
	else
	{
		// A short name without outer: the first object of that name anywhere.
		return StaticFindFirstObject(Class, Name, ExactClass ? EFindFirstObjectOptions::ExactClass : EFindFirstObjectOptions::None);
	}
	return (Found && MatchesClass(Found, Class, ExactClass)) ? Found : nullptr;
}

UObject* StaticFindObject(UClass* Class, UObject* InOuter, const FString& Name, bool ExactClass)
{
	return StaticFindObject(Class, InOuter, *Name, ExactClass);
}

UObject* StaticFindObject(UClass* Class, FTopLevelAssetPath ObjectPath, bool ExactClass)
{
	if (!ObjectPath.IsValid())
	{
		return nullptr;
	}
	// The asset is looked up directly inside the package. With no asset name, the package itself
	// is returned.
	UObject* Package = FObjectSystemInternals::FindInOuter(nullptr, ObjectPath.GetPackageName());
	if (!Package)
	{
		return nullptr;
	}
	UObject* Found = ObjectPath.GetAssetName().IsNone() ? Package : FObjectSystemInternals::FindInOuter(Package, ObjectPath.GetAssetName());
	return (Found && MatchesClass(Found, Class, ExactClass)) ? Found : nullptr;
}

UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass)
{
	UObject* Result = StaticFindObject(Class, InOuter, Name, ExactClass);
	checkf(Result, TEXT("Failed to find object '%s'"), Name);
	return Result;
}

UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options, ELogVerbosity::Type AmbiguousMessageVerbosity, const TCHAR* InCurrentOperation)
{
	if (!Name || !*Name)
	{
		return nullptr;
	}
	FString Text = NormalizeObjectPathText(FString(Name));
	if (Text.Len() > 0 && Text[0] == TEXT('/'))
	{
		return StaticFindObject(Class, nullptr, *Text, EnumHasAnyFlags(Options, EFindFirstObjectOptions::ExactClass));
	}
	if (Text.Contains(TEXT(".")) || Text.Contains(TEXT(":")))
	{
		// A dotted path that names no package ("Foo.Bar") finds nothing; handing it back to
		// StaticFindObject would come straight back here.
		return nullptr;
	}
	const bool bExact = EnumHasAnyFlags(Options, EFindFirstObjectOptions::ExactClass);
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// A short name is looked up in the ByName list in the order the objects were hashed.
	auto It = S.ByName.find(FName(*Text));
	if (It == S.ByName.end())
	{
		return nullptr;
	}
	UObject* Result = nullptr;
	for (UObjectBase* Candidate : It->second)
	{
		UObject* Object = (UObject*)Candidate;
		if (!MatchesClass(Object, Class, bExact))
		{
			continue;
		}
		// With NativeFirst, the first match inside a "/Script/" package wins at once. Otherwise
		// the first class match is returned.
		if (EnumHasAnyFlags(Options, EFindFirstObjectOptions::NativeFirst) && Object->GetOutermost()->GetName().StartsWith(TEXT("/Script/")))
		{
			return Object;
		}
		if (!Result)
		{
			Result = Object;
			if (!EnumHasAnyFlags(Options, EFindFirstObjectOptions::NativeFirst))
			{
				break;
			}
		}
	}
	return Result;
}

// ---------------------------------------------------------------------------------------------
// Packages
// ---------------------------------------------------------------------------------------------
UPackage* CreatePackage(const TCHAR* PackageName)
{
	FString Name = PackageName ? FString(PackageName) : FString();
	// An empty name gets a generated one such as "/Temp/Untitled_0".
	if (Name.IsEmpty())
	{
		Name = MakeUniqueObjectName(nullptr, UPackage::StaticClass(), FName(TEXT("/Temp/Untitled"))).ToString();
	}
	// An existing package is returned as is. A non-package holding that top-level name gives null.
	if (UObject* Existing = FObjectSystemInternals::FindInOuter(nullptr, FName(*Name)))
	{
		if (UPackage* Package = Cast<UPackage>(Existing))
		{
			return Package;
		}
		UE_LOG(LogUObjectGlobals, Error, TEXT("CreatePackage: %s is not a package"), *Name);
		return nullptr;
	}
	return NewObject<UPackage>(nullptr, UPackage::StaticClass(), FName(*Name), RF_Public);
}

UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName)
{
	if (!PackageName || !*PackageName)
	{
		return nullptr;
	}
	// Looks directly inside InOuter. A null outer means top-level packages.
	return Cast<UPackage>(FObjectSystemInternals::FindInOuter(InOuter, FName(PackageName)));
}

UPackage* GetTransientPackage()
{
	static UPackage* Transient = nullptr;
	// Created on first use, rooted, and flagged transient.
	if (!Transient)
	{
		Transient = CreatePackage(TEXT("/Engine/Transient"));
		Transient->SetFlags(RF_Transient | RF_Public);
		Transient->AddToRoot();
	}
	return Transient;
}

UObject* GetTransientPackageAsObject()
{
	return GetTransientPackage();
}

bool IsLoading()
{
	return IsLoadingPackage();
}

bool UE::CoreUObject::Private::IsLoadingPackage()
{
	// Loading is in progress while any FLoadingScope is alive.
	return FObjectSystemInternals::Store().LoadingDepth > 0;
}

UE::CoreUObject::Private::FLoadingScope::FLoadingScope()
{
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	// Scopes nest: each one adds one to the depth and its destructor takes one away.
	++S.LoadingDepth;
}

UE::CoreUObject::Private::FLoadingScope::~FLoadingScope()
{
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	--S.LoadingDepth;
}

// ---------------------------------------------------------------------------------------------
// Duplication
// ---------------------------------------------------------------------------------------------
UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName, EObjectFlags FlagMask, UClass* DestClass, EDuplicateMode::Type DuplicateMode, EInternalObjectFlags InternalFlagsMask)
{
	if (!SourceObject)
	{
		return nullptr;
	}
	// DestClass replaces only the root's class. Inner objects keep their own classes.
	UClass* Class = DestClass ? DestClass : SourceObject->GetClass();
	// Every object inside the source is duplicated along with it, keeping the structure.
	TArray<UObject*> Inner;
	GetObjectsWithOuter(SourceObject, Inner, true);
	TMap<UObject*, UObject*> Map;

	// Source flags are masked, and the class-default flag is always dropped.
	const EObjectFlags Flags = SourceObject->GetFlags() & FlagMask & ~(RF_ClassDefaultObject);
	UObject* Root = FObjectSystemInternals::ConstructObject(Class, DestOuter, DestName, Flags, nullptr, false, nullptr);
	if (!Root)
	{
		return nullptr;
	}
	Map.Add(const_cast<UObject*>(SourceObject), Root);
	// Outers come before their children in creation order, so a single pass finds each new outer.
	for (UObject* Source : Inner)
	{
		// An object whose outer was not copied is skipped, along with everything below it.
		UObject** NewOuter = Map.Find(Source->GetOuter());
		if (!NewOuter)
		{
			continue;
		}
		// The root's constructor may already have made same-named default sub-objects. Those of
		// the same class are reused, because constructing again would replace them and mark them
		// as garbage.
		UObject* Existing = FObjectSystemInternals::FindInOuter(*NewOuter, Source->GetFName());
		UObject* Copy = (Existing && Existing->GetClass() == Source->GetClass()) ? Existing : FObjectSystemInternals::ConstructObject(Source->GetClass(), *NewOuter, Source->GetFName(), Source->GetFlags() & FlagMask & ~RF_ClassDefaultObject, nullptr, false, nullptr);
		if (Copy)
		{
			Map.Add(Source, Copy);
		}
	}
	for (auto& Pair : Map)
	{
		UObject* Source = Pair.Key;
		UObject* Copy = Pair.Value;
		UClass* CopyClass = Copy->GetClass();
		for (TFieldIterator<FProperty> It(Source->GetClass()); It; ++It)
		{
			FProperty* Property = *It;
			// Only properties the copy's class also has are copied, which matters when DestClass
			// differs from the source class.
			if (!IsObjectPropertyOfStruct(CopyClass, Property))
			{
				continue;
			}
			void* Dest = Property->ContainerPtrToValuePtr<void>(Copy);
			Property->CopyCompleteValue(Dest, Property->ContainerPtrToValuePtr<void>(Source));
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				// References to any object in the source tree are redirected to its copy.
				// References outside the tree are left as they are.
				ForEachObjectReference(Property, (uint8*)Dest + (SIZE_T)Index * Property->ElementSize, [&Map](UObject*& Ref)
				{
					if (UObject** Mapped = Map.Find(Ref))
					{
						Ref = *Mapped;
					}
				});
			}
		}
	}
	for (auto& Pair : Map)
	{
		// Runs only after every value has been copied and remapped.
		Pair.Value->PostDuplicate(DuplicateMode == EDuplicateMode::PIE);
	}
	return Root;
}

// ---------------------------------------------------------------------------------------------
// Hash queries
// ---------------------------------------------------------------------------------------------
void GetDerivedClasses(const UClass* ClassToLookFor, TArray<UClass*>& Results, bool bRecursive)
{
	if (!ClassToLookFor)
	{
		return;
	}
	// Scans the whole object array and skips the class itself. Non-recursive mode keeps only
	// direct children.
	const int32 Num = GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		UObject* Object = GetObjectAtIndex(Index);
		if (!Object || !IsValid(Object) || !Object->GetClass() || !Object->IsA(UClass::StaticClass()))
		{
			continue;
		}
		UClass* Candidate = (UClass*)Object;
		if (Candidate == ClassToLookFor)
		{
			continue;
		}
		if (bRecursive ? Candidate->IsChildOf(ClassToLookFor) : Candidate->GetSuperClass() == ClassToLookFor)
		{
			Results.Add(Candidate);
		}
	}
}

void ForEachObjectOfClass(const UClass* ClassToLookFor, TFunctionRef<void(UObject*)> Operation, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	// Num is read once, so objects created by Operation past that index are not visited.
	const int32 Num = GetObjectArrayNum();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		UObject* Object = GetObjectAtIndex(Index);
		if (!Object || !IsValid(Object) || !Object->GetClass() || Object->HasAnyFlags(ExcludeFlags) || Object->HasAnyInternalFlags(ExclusionInternalFlags))
		{
			continue;
		}
		if (bIncludeDerivedClasses ? Object->IsA(ClassToLookFor) : Object->GetClass() == ClassToLookFor)
		{
			Operation(Object);
		}
	}
}

void GetObjectsOfClass(const UClass* ClassToLookFor, TArray<UObject*>& Results, bool bIncludeDerivedClasses, EObjectFlags ExcludeFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	ForEachObjectOfClass(ClassToLookFor, [&Results](UObject* Object) { Results.Add(Object); }, bIncludeDerivedClasses, ExcludeFlags, ExclusionInternalFlags);
}

void ForEachObjectWithOuter(const UObject* Outer, TFunctionRef<void(UObject*)> Operation, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	TArray<UObject*> Results;
	// Results are collected first, so Operation can create or rename objects without disturbing
	// the walk.
	GetObjectsWithOuter(Outer, Results, bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags);
	for (UObject* Object : Results)
	{
		Operation(Object);
	}
}

void GetObjectsWithOuter(const UObject* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	// Children in creation order (nested objects included when asked).
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	TArray<UObject*> Pending;
	// Pending grows while the loop runs, so with nesting the whole subtree is visited
	// breadth-first.
	FObjectSystemInternals::GetChildren(Outer, Pending);
	std::vector<std::pair<uint64, UObject*>> All;
	for (int32 Index = 0; Index < Pending.Num(); ++Index)
	{
		UObject* Child = Pending[Index];
		All.emplace_back(S.CreationOrder[FObjectSystemInternals::GetIndex(Child)], Child);
		if (bIncludeNestedObjects)
		{
			FObjectSystemInternals::GetChildren(Child, Pending);
		}
	}
	// Sorting by creation order makes the result independent of set order.
	std::sort(All.begin(), All.end(), [](const std::pair<uint64, UObject*>& A, const std::pair<uint64, UObject*>& B) { return A.first < B.first; });
	for (const std::pair<uint64, UObject*>& Entry : All)
	{
		UObject* Object = Entry.second;
		// Exclusions filter only the results. Children of an excluded object are still collected.
		if (!Object->HasAnyFlags(ExclusionFlags) && !Object->HasAnyInternalFlags(ExclusionInternalFlags))
		{
			Results.Add(Object);
		}
	}
}

UObject* FindObjectWithOuter(const UObject* Outer, const UClass* ClassToLookFor, FName NameToLookFor)
{
	if (!NameToLookFor.IsNone())
	{
		// With a name this is a direct lookup plus an IsA check. Without one, the earliest-created
		// direct child of the class is returned.
		UObject* Found = FObjectSystemInternals::FindInOuter(Outer, NameToLookFor);
		return (Found && (!ClassToLookFor || Found->IsA(ClassToLookFor))) ? Found : nullptr;
	}
	TArray<UObject*> Children;
	GetObjectsWithOuter(Outer, Children, false);
	for (UObject* Child : Children)
	{
		if (!ClassToLookFor || Child->IsA(ClassToLookFor))
		{
			return Child;
		}
	}
	return nullptr;
}

void GetObjectsWithPackage(const UPackage* Outer, TArray<UObject*>& Results, bool bIncludeNestedObjects, EObjectFlags ExclusionFlags, EInternalObjectFlags ExclusionInternalFlags)
{
	GetObjectsWithOuter((const UObject*)Outer, Results, bIncludeNestedObjects, ExclusionFlags, ExclusionInternalFlags);
}
