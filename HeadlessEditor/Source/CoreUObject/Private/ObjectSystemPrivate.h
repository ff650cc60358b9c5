// Internals shared by the object system's sources.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "UObject/UObjectIterator.h"
#include <mutex>
#include <unordered_map>
#include <unordered_set>
#include <vector>

DECLARE_LOG_CATEGORY_EXTERN(LogUObjectGlobals, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogClass, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogProperty, Log, All);
DECLARE_LOG_CATEGORY_EXTERN(LogLinker, Log, All);

struct FNameStdHash
{
	size_t operator()(const FName& Name) const { return (size_t)GetTypeHash(Name); }
};

struct FOuterNameKey
{
	const UObjectBase* Outer;
	FName Name;
	bool operator==(const FOuterNameKey& Other) const { return Outer == Other.Outer && Name == Other.Name; }
};

struct FOuterNameKeyHash
{
	size_t operator()(const FOuterNameKey& Key) const { return (size_t)HashCombine(GetTypeHash((const void*)Key.Outer), GetTypeHash(Key.Name)); }
};

/** Every object that exists (garbage included, until collected), with lookup tables of the live ones. */
struct FObjectStore
{
	std::recursive_mutex Mutex;
	/** The object of each slot (null for a free slot). Slots of collected objects are used again. */
	std::vector<UObjectBase*> Objects;
	/** Per slot: the serial number weak pointers compare (0 until a weak pointer asks; reset when freed). */
	std::vector<int32> SerialNumbers;
	/** Per slot: when its object was made (creation order survives the reuse of slots). */
	std::vector<uint64> CreationOrder;
	std::vector<int32> FreeSlots;
	uint64 NextCreationOrder = 1;
	int32 NextSerialNumber = 1;
	/** The run-time properties each object of a non-native class was built with (destroyed with it). */
	std::unordered_map<const UObjectBase*, std::vector<FProperty*>> RuntimeProperties;
	std::unordered_map<FOuterNameKey, UObjectBase*, FOuterNameKeyHash> ByOuterName;
	std::unordered_map<FName, std::vector<UObjectBase*>, FNameStdHash> ByName;
	/** The live objects of each outer (in no order: GetObjectsWithOuter sorts by creation). */
	std::unordered_map<const UObjectBase*, std::unordered_set<UObjectBase*>> ByOuter;
	std::unordered_map<FName, int32, FNameStdHash> UniqueNameCounters;
	/** Classes whose UClass object still waits for UClass::StaticClass() to exist. */
	std::vector<UObjectBase*> PendingClassFixups;
	int32 LoadingDepth = 0;
};

struct FObjectSystemInternals
{
	static FObjectStore& Store();
	static int32 AllocateSlot();
	/** Adds a constructed object's name to the lookup tables. */
	static void HashObject(UObjectBase* Object);
	static void UnhashObject(UObjectBase* Object);
	static void SetName(UObjectBase* Object, FName NewName, UObject* NewOuter);
	static void SetClass(UObjectBase* Object, UClass* Class) { Object->ClassPrivate = Class; }
	static int32 GetIndex(const UObjectBase* Object) { return Object->InternalIndex; }
	/** When the object was made (a number that grows with every object). */
	static uint64 GetCreationOrder(const UObjectBase* Object);
	/** Runs the object's destructor, frees its memory and its slot (the collector's last step). */
	static void DestroyObject(UObjectBase* Object);

	/** Builds an object: allocation, native constructor, property initialisation, PostInitProperties. */
	static UObject* ConstructObject(UClass* Class, UObject* Outer, FName Name, EObjectFlags Flags, UObject* Template, bool bIsCDO, UObject** CDOSlot);
	/** Copies every property of Archetype's class that Object also has, remapping references to Archetype's sub-objects. */
	static void CopyPropertiesFromArchetype(UObject* Object, UObject* Archetype);

	/** Makes the UClass object of a native class before its package (and maybe UClass itself) exists; hashed later. */
	static UClass* ConstructNativeClassObject(UClass* ClassClass, FName Name);
	/** Field lookups used by the loader: live object in Outer by name. */
	static UObject* FindInOuter(const UObject* Outer, FName Name);
	static void GetChildren(const UObject* Outer, TArray<UObject*>& OutChildren);
};

namespace UE::CoreUObject::Private
{
	/** Calls Visit for every object reference held in a value of Property (structs and containers included). */
	void ForEachObjectReference(const FProperty* Property, void* Value, TFunctionRef<void(UObject*& Ref)> Visit);
	/** Case-insensitive check whether a name ends with "_<number>" (the engine's number suffix). */
	FName StripNumberSuffix(FName Name);
	/** Parses a path into segments split at '.' and ':'. */
	void SplitObjectPath(const FString& Path, TArray<FString>& OutSegments);
	/** Reads an object path text, stripping the "Class'Path'" export form and quotes. */
	FString NormalizeObjectPathText(const FString& InText, FString* OutClassPath = nullptr);
	/** Property text helpers. */
	const TCHAR* SkipWhitespace(const TCHAR* Buffer);
	/** Reads a quoted string ("..." with backslash escapes) or an unquoted token ending at one of Stop (or whitespace). */
	const TCHAR* ReadToken(const TCHAR* Buffer, FString& Out, bool bDottedNames = false);
	FString EscapeString(const FString& In);
	/** Appends a string value: quoted and escaped when delimited, as it is otherwise. */
	void AppendStringValue(FString& ValueStr, const FString& Value, bool bDelimited);
	FString FormatFloat(double Value);
	/**
	 * A default-constructed value of a struct property (nothing for other properties): what an array
	 * element that the reader adds starts from, so what array writers compare struct elements with.
	 */
	class FStructElementDefaults
	{
	public:
		explicit FStructElementDefaults(const FProperty* Inner);
		~FStructElementDefaults();
		FStructElementDefaults(const FStructElementDefaults&) = delete;
		FStructElementDefaults& operator=(const FStructElementDefaults&) = delete;
		/** Null when the element is not a struct. */
		const void* Get() const { return Value; }

	private:
		const UScriptStruct* Struct = nullptr;
		void* Value = nullptr;
	};
	/** The bytes after the native part of the nearest native class (run-time properties live there). */
	UClass* GetNativeClass(const UClass* Class);
	void RegisterFunctionParamOffsets(UFunction* Function);
	bool IsLoadingPackage();
	struct FLoadingScope
	{
		FLoadingScope();
		~FLoadingScope();
	};
}
