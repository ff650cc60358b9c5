// Creating, finding and loading objects.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/TopLevelAssetPath.h"

class UObjectBase;
class FProperty;
class UStruct;
template <typename T>
class TObjectPtr;

namespace UE::CoreUObject::Private
{
	template <typename T>
	struct TIsObjectPtr : std::false_type
	{
	};
	template <typename T>
	struct TIsObjectPtr<TObjectPtr<T>> : std::true_type
	{
	};
}
class FObjectInstancingGraph;
class UPackageMap;
struct FLinkerInstancingContext;
class FArchive;

/**
 * The construction in progress. NewObject makes one for each object and passes it to the
 * object's constructor; FObjectInitializer::Get() returns the innermost one.
 */
class COREUOBJECT_API FObjectInitializer
{
public:
	/** Only the object system makes initializers; a default one refers to no object. */
	FObjectInitializer();
	~FObjectInitializer();

	FObjectInitializer(const FObjectInitializer&) = delete;
	FObjectInitializer& operator=(const FObjectInitializer&) = delete;

	FORCEINLINE UObject* GetObj() const { return Obj; }
	FORCEINLINE UClass* GetClass() const { return Class; }
	FORCEINLINE UObject* GetArchetype() const { return ObjectArchetype; }

	UObject* CreateDefaultSubobject(UObject* Outer, FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired = true, bool bIsTransient = false) const;

	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(UObject* Outer, FName SubobjectName, bool bTransient = false) const
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(Outer, SubobjectName, ReturnType, ReturnType, true, bTransient));
	}

	/** The initializer of the innermost construction in progress on this thread. */
	static FObjectInitializer& Get();

private:
	friend struct FObjectSystemInternals;
	friend class UObjectBase;

	UObject* Obj = nullptr;
	UObject* ObjectArchetype = nullptr;
	UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags Flags = RF_NoFlags;
	int32 Index = -1;
	FObjectInitializer* Previous = nullptr;
	bool bIsPushed = false;
	/** The object's name goes into the lookup tables later (native classes made before their package). */
	bool bDeferHash = false;
};

/** Parameters of StaticConstructObject_Internal. */
struct FStaticConstructObjectParameters
{
	const UClass* Class = nullptr;
	UObject* Outer = nullptr;
	FName Name;
	EObjectFlags SetFlags = RF_NoFlags;
	EInternalObjectFlags InternalSetFlags = EInternalObjectFlags::None;
	bool bCopyTransientsFromClassDefaults = false;
	bool bAssumeTemplateIsArchetype = false;
	UObject* Template = nullptr;
	FObjectInstancingGraph* InstanceGraph = nullptr;
	UPackage* ExternalPackage = nullptr;

	explicit FStaticConstructObjectParameters(const UClass* InClass) : Class(InClass) {}
};

enum class EUniqueObjectNameOptions
{
	None = 0,
	GloballyUnique = 1 << 1,
};
ENUM_CLASS_FLAGS(EUniqueObjectNameOptions)

enum class EFindFirstObjectOptions
{
	None = 0,
	ExactClass = 1 << 1,
	NativeFirst = 1 << 2,
	EnsureIfAmbiguous = 1 << 3,
};
ENUM_CLASS_FLAGS(EFindFirstObjectOptions)

namespace EDuplicateMode
{
	enum Type
	{
		Normal,
		WorldForPIE,
		PIE
	};
}

/** Creates an object: allocates the class's PropertiesSize, runs the native constructor, initialises
 *  the remaining (run-time) properties from the archetype and calls PostInitProperties. */
COREUOBJECT_API UObject* StaticConstructObject_Internal(const FStaticConstructObjectParameters& Params);

COREUOBJECT_API UPackage* GetTransientPackage();
/** GetTransientPackage() as a UObject* for default arguments where UPackage is incomplete. */
COREUOBJECT_API UObject* GetTransientPackageAsObject();
COREUOBJECT_API UPackage* CreatePackage(const TCHAR* PackageName);

/** "BaseName_N" with the smallest N (counting on from earlier calls for that base) not used in Outer. */
COREUOBJECT_API FName MakeUniqueObjectName(UObject* Outer, const UClass* Class, FName BaseName = NAME_None, EUniqueObjectNameOptions Options = EUniqueObjectNameOptions::None);

COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, UObject* InOuter, const FString& Name, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObject(UClass* Class, FTopLevelAssetPath ObjectPath, bool ExactClass = false);
COREUOBJECT_API UObject* StaticFindObjectFast(UClass* Class, UObject* InOuter, FName InName, bool ExactClass = false, EObjectFlags ExclusiveFlags = RF_NoFlags, EInternalObjectFlags ExclusiveInternalFlags = EInternalObjectFlags::None);
COREUOBJECT_API UObject* StaticFindObjectChecked(UClass* Class, UObject* InOuter, const TCHAR* Name, bool ExactClass = false);
/** Finds an object by its short name anywhere (or by path when the name holds one). */
COREUOBJECT_API UObject* StaticFindFirstObject(UClass* Class, const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None, ELogVerbosity::Type AmbiguousMessageVerbosity = ELogVerbosity::NoLogging, const TCHAR* InCurrentOperation = nullptr);

/**
 * Finds or loads an object. Name is a full object path ("/Game/Folder/Asset.Asset",
 * "/Game/Folder/Asset" for the package's asset of the same name, "/Game/Pkg.Asset:Sub", or the
 * export form "/Script/Engine.Blueprint'/Game/Pkg.Asset'"), or a path relative to InOuter.
 * Packages of mounted content roots (/Game, ...) are read from their asset files on demand.
 */
COREUOBJECT_API UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr, bool bAllowObjectReconciliation = true, const FLinkerInstancingContext* InstancingContext = nullptr);
COREUOBJECT_API UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr);
COREUOBJECT_API UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags, FArchive* InReaderOverride = nullptr, const FLinkerInstancingContext* InstancingContext = nullptr);
COREUOBJECT_API UPackage* FindPackage(UObject* InOuter, const TCHAR* PackageName);

COREUOBJECT_API UObject* StaticDuplicateObject(const UObject* SourceObject, UObject* DestOuter, const FName DestName = NAME_None, EObjectFlags FlagMask = RF_AllFlags, UClass* DestClass = nullptr, EDuplicateMode::Type DuplicateMode = EDuplicateMode::Normal, EInternalObjectFlags InternalFlagsMask = EInternalObjectFlags::None);

/**
 * Deletes every object that nothing reachable holds, keeping objects that have any of KeepFlags
 * (unless marked as garbage). Reachable are: rooted objects, the engine's own types and what their
 * packages hold, objects with KeepFlags, what FGCObject holders report, and everything those refer
 * to through reflected object properties (structs, arrays, sets and maps included), their outers,
 * their classes and their classes' AddReferencedObjects. References to objects marked as garbage
 * are cleared and do not keep them. Runs on the game thread; a call while a collection runs does nothing.
 */
COREUOBJECT_API void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool TryCollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge = true);
COREUOBJECT_API bool IsGarbageCollecting();
COREUOBJECT_API bool IsLoading();

/** What the editor's collections keep whatever refers to them: standalone objects (assets). */
#define GARBAGE_COLLECTION_KEEPFLAGS RF_Standalone

/**
 * Receives the object references that native code holds outside reflected properties (from
 * FGCObject::AddReferencedObjects and the classes' static AddReferencedObjects). A reference to an
 * object marked as garbage is set to null.
 */
class COREUOBJECT_API FReferenceCollector
{
public:
	virtual ~FReferenceCollector() = default;

	virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) = 0;
	virtual bool IsIgnoringArchetypeRef() const { return false; }
	virtual bool IsIgnoringTransient() const { return false; }

	template <class UObjectType>
	void AddReferencedObject(UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*(UObject**)&Object, ReferencingObject, ReferencingProperty);
	}
	template <class UObjectType>
	void AddReferencedObject(const UObjectType*& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		HandleObjectReference(*(UObject**)const_cast<UObjectType**>(&Object), ReferencingObject, ReferencingProperty);
	}
	template <class UObjectType>
	void AddReferencedObject(TObjectPtr<UObjectType>& Object, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		static_assert(sizeof(TObjectPtr<UObjectType>) == sizeof(UObjectType*), "TObjectPtr holds a plain pointer");
		HandleObjectReference(*(UObject**)&Object, ReferencingObject, ReferencingProperty);
	}
	template <class UObjectType>
	void AddReferencedObjects(TArray<UObjectType*>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType*& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}
	template <class UObjectType>
	void AddReferencedObjects(TArray<TObjectPtr<UObjectType>>& ObjectArray, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (TObjectPtr<UObjectType>& Object : ObjectArray)
		{
			AddReferencedObject(Object, ReferencingObject, ReferencingProperty);
		}
	}
	/** Set elements and map keys keep their objects (they are never cleared, which would break the hashing). */
	template <class UObjectType>
	void AddReferencedObjects(TSet<UObjectType*>& ObjectSet, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (UObjectType* Object : ObjectSet)
		{
			AddStableReference((UObject*)Object);
		}
	}
	template <class KeyType, class ValueType>
	void AddReferencedObjects(TMap<KeyType, ValueType>& Map, const UObject* ReferencingObject = nullptr, const FProperty* ReferencingProperty = nullptr)
	{
		for (auto& Pair : Map)
		{
			if constexpr (std::is_pointer_v<KeyType>)
			{
				AddStableReference((UObject*)Pair.Key);
			}
			if constexpr (std::is_pointer_v<ValueType>)
			{
				AddReferencedObject(Pair.Value, ReferencingObject, ReferencingProperty);
			}
			else if constexpr (UE::CoreUObject::Private::TIsObjectPtr<ValueType>::value)
			{
				AddReferencedObject(Pair.Value, ReferencingObject, ReferencingProperty);
			}
		}
	}
	/** A reference that is never cleared: it keeps its object even when that is marked as garbage. */
	virtual void AddStableReference(UObject* Object) = 0;
	/** The object references held in the reflected properties of a struct value at Container. */
	void AddPropertyReferences(const UStruct* Struct, void* Container, const UObject* ReferencingObject = nullptr);
};

// ---------------------------------------------------------------------------------------------
// Typed forms
// ---------------------------------------------------------------------------------------------
namespace UE::CoreUObject::Private
{
	COREUOBJECT_API bool CheckNewObjectClass(const UClass* Class, const UClass* Required);
}

template <class T>
T* NewObject(UObject* Outer, const UClass* Class, FName Name = NAME_None, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr, UPackage* ExternalPackage = nullptr)
{
	if (!UE::CoreUObject::Private::CheckNewObjectClass(Class, T::StaticClass()))
	{
		return nullptr;
	}
	FStaticConstructObjectParameters Params(Class);
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	Params.InstanceGraph = InInstanceGraph;
	Params.ExternalPackage = ExternalPackage;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* NewObject(UObject* Outer = GetTransientPackageAsObject())
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
T* NewObject(UObject* Outer, FName Name, EObjectFlags Flags = RF_NoFlags, UObject* Template = nullptr, bool bCopyTransientsFromClassDefaults = false, FObjectInstancingGraph* InInstanceGraph = nullptr)
{
	FStaticConstructObjectParameters Params(T::StaticClass());
	Params.Outer = Outer;
	Params.Name = Name;
	Params.SetFlags = Flags;
	Params.Template = Template;
	Params.bCopyTransientsFromClassDefaults = bCopyTransientsFromClassDefaults;
	Params.InstanceGraph = InInstanceGraph;
	return static_cast<T*>(StaticConstructObject_Internal(Params));
}

template <class T>
inline T* FindObject(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, Name, ExactClass);
}
template <class T>
inline T* FindObject(UObject* Outer, const FString& Name, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), Outer, *Name, ExactClass);
}
template <class T>
inline T* FindObject(FTopLevelAssetPath InPath, bool ExactClass = false)
{
	return (T*)StaticFindObject(T::StaticClass(), InPath, ExactClass);
}
template <class T>
inline T* FindObjectChecked(UObject* Outer, const TCHAR* Name, bool ExactClass = false)
{
	return (T*)StaticFindObjectChecked(T::StaticClass(), Outer, Name, ExactClass);
}
template <class T>
inline T* FindObjectFast(UObject* Outer, FName Name, bool ExactClass = false, EObjectFlags ExclusiveFlags = RF_NoFlags)
{
	return (T*)StaticFindObjectFast(T::StaticClass(), Outer, Name, ExactClass, ExclusiveFlags);
}
template <class T>
inline T* FindFirstObject(const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None, ELogVerbosity::Type AmbiguousMessageVerbosity = ELogVerbosity::NoLogging, const TCHAR* InCurrentOperation = nullptr)
{
	return (T*)StaticFindFirstObject(T::StaticClass(), Name, Options, AmbiguousMessageVerbosity, InCurrentOperation);
}
template <class T>
inline T* FindFirstObjectSafe(const TCHAR* Name, EFindFirstObjectOptions Options = EFindFirstObjectOptions::None)
{
	return (T*)StaticFindFirstObject(T::StaticClass(), Name, Options);
}
template <class T>
inline T* LoadObject(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr, const FLinkerInstancingContext* InstancingContext = nullptr)
{
	return (T*)StaticLoadObject(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox, true, InstancingContext);
}
template <class T>
inline UClass* LoadClass(UObject* Outer, const TCHAR* Name, const TCHAR* Filename = nullptr, uint32 LoadFlags = LOAD_None, UPackageMap* Sandbox = nullptr)
{
	return StaticLoadClass(T::StaticClass(), Outer, Name, Filename, LoadFlags, Sandbox);
}
template <class T>
T* DuplicateObject(T const* SourceObject, UObject* Outer, const FName Name = NAME_None)
{
	if (SourceObject == nullptr)
	{
		return nullptr;
	}
	return (T*)StaticDuplicateObject((const UObject*)SourceObject, Outer, Name);
}

/** Writes the default value of the class's properties (headless: the class default object). */
template <class T>
const T* GetDefault()
{
	return (const T*)T::StaticClass()->GetDefaultObject();
}
template <class T>
T* GetMutableDefault()
{
	return (T*)T::StaticClass()->GetDefaultObject();
}
