// The garbage collector: mark from the roots, then destroy and free every object not reached.
//
// Roots: rooted objects (AddToRoot), the engine's own types (native classes, structs, enums,
// functions) and the objects in their /Script packages (class default objects and their
// sub-objects), objects with the collection's keep flags (RF_Standalone: assets) unless marked as
// garbage, and what FGCObject holders report. From each reached object the collector follows its
// outer and its class (both always kept), the object references of its reflected properties
// (structs, arrays, sets and maps included; weak and soft references keep nothing) and what its
// class's AddReferencedObjects reports. A reference to an object marked as garbage is set to null
// and keeps nothing, except where it cannot be cleared (outers, classes, set elements and map keys,
// the types properties refer to).
//
// Destruction: every unreached object gets BeginDestroy, then FinishDestroy, then its run-time
// (Blueprint) property values are destroyed with the properties it was made with, its destructor
// runs and its memory and slot are freed. Properties taken out of their structs are deleted once no
// object made with them is left.
#include "ObjectSystemPrivate.h"
#include "Headless/GarbageCollection.h"
#include "Headless/ObjectText.h"
#include "UObject/GCObject.h"
#include "UObject/UObjectArray.h"
#include "HAL/IConsoleManager.h"
#include "HAL/PlatformTime.h"

#include <unordered_set>

DEFINE_LOG_CATEGORY_STATIC(LogGarbage, Log, All);

using namespace UE::CoreUObject::Private;

namespace
{
	/** Fields taken out of their structs, deleted by a later collection. */
	TArray<FField*>& RetiredFields()
	{
		static TArray<FField*>* Fields = new TArray<FField*>();
		return *Fields;
	}

	struct FGCObjectRegistry
	{
		std::mutex Mutex;
		std::unordered_set<FGCObject*> Holders;
	};

	FGCObjectRegistry& GCObjects()
	{
		static FGCObjectRegistry* Registry = new FGCObjectRegistry();
		return *Registry;
	}

	struct FDeleteListeners
	{
		std::mutex Mutex;
		std::vector<FUObjectArray::FUObjectDeleteListener*> Listeners;
	};

	FDeleteListeners& DeleteListeners()
	{
		static FDeleteListeners* Listeners = new FDeleteListeners();
		return *Listeners;
	}

	bool GIsCollecting = false;
	/** When the last collection ended (FPlatformTime::Seconds), 0 before the first. */
	double GLastCollectionTime = 0.0;

	TAutoConsoleVariable<float> CVarTimeBetweenPurgingPendingKillObjects(
		TEXT("gc.TimeBetweenPurgingPendingKillObjects"), 61.1f,
		TEXT("Time in seconds (game time) we should wait between purging object references to objects that are pending kill."));

	// -----------------------------------------------------------------------------------------
	// Which properties can hold strong object references
	// -----------------------------------------------------------------------------------------

	/** Per struct, its properties (own and inherited) that can hold strong references; rebuilt when any layout changes. */
	class FReferenceSchemas
	{
	public:
		const std::vector<const FProperty*>& Of(const UStruct* Struct)
		{
			const uint64 Serial = UE::CoreUObject::GetPropertyLayoutSerial();
			if (Serial != BuiltFor)
			{
				Schemas.clear();
				BuiltFor = Serial;
			}
			auto Found = Schemas.find(Struct);
			if (Found != Schemas.end())
			{
				return Found->second;
			}
			// Entered first: a struct that contains itself through a container finds its (empty) entry.
			Schemas.try_emplace(Struct);
			std::vector<const FProperty*> Built;
			for (TFieldIterator<FProperty> It(Struct); It; ++It)
			{
				if (CanHoldReferences(*It))
				{
					Built.push_back(*It);
				}
			}
			std::vector<const FProperty*>& Entry = Schemas[Struct];
			Entry = std::move(Built);
			return Entry;
		}

		bool CanHoldReferences(const FProperty* Property)
		{
			if (!Property)
			{
				return false;
			}
			if (Property->IsA<FObjectProperty>() || Property->IsA<FInterfaceProperty>())
			{
				return true;
			}
			if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
			{
				return StructProperty->Struct && !Of(StructProperty->Struct).empty();
			}
			if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
			{
				return CanHoldReferences(Array->Inner);
			}
			if (const FSetProperty* Set = CastField<FSetProperty>(Property))
			{
				return CanHoldReferences(Set->ElementProp);
			}
			if (const FMapProperty* Map = CastField<FMapProperty>(Property))
			{
				return CanHoldReferences(Map->KeyProp) || CanHoldReferences(Map->ValueProp);
			}
			return false;
		}

	private:
		std::unordered_map<const UStruct*, std::vector<const FProperty*>> Schemas;
		uint64 BuiltFor = 0;
	};

	FReferenceSchemas& Schemas()
	{
		static FReferenceSchemas* Instance = new FReferenceSchemas();
		return *Instance;
	}

	/** Calls Visit(UObject*& Ref, bool bClearable) for every strong reference in a value of Property. */
	template <typename VisitorType>
	void VisitValue(const FProperty* Property, void* Value, bool bClearable, VisitorType& Visit)
	{
		if (Property->IsA<FObjectProperty>())
		{
			Visit(*(UObject**)Value, bClearable);
		}
		else if (Property->IsA<FInterfaceProperty>())
		{
			FScriptInterface& Interface = *(FScriptInterface*)Value;
			UObject* Object = Interface.GetObject();
			Visit(Object, bClearable);
			if (Object != Interface.GetObject())
			{
				Interface.SetObject(Object);
			}
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
		{
			if (StructProperty->Struct)
			{
				for (const FProperty* Member : Schemas().Of(StructProperty->Struct))
				{
					for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
					{
						VisitValue(Member, Member->ContainerPtrToValuePtr<void>(Value, Index), bClearable, Visit);
					}
				}
			}
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				VisitValue(Array->Inner, Helper.GetRawPtr(Index), bClearable, Visit);
			}
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			if (Set->Ops && Set->Ops->Collect)
			{
				TArray<const void*> Elements;
				Set->Ops->Collect(Set, Value, Elements);
				for (const void* Element : Elements)
				{
					VisitValue(Set->ElementProp, const_cast<void*>(Element), false, Visit);
				}
			}
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			if (Map->Ops && Map->Ops->Collect)
			{
				TArray<const void*> Keys;
				TArray<const void*> Values;
				Map->Ops->Collect(Map, Value, Keys, Values);
				for (int32 Index = 0; Index < Keys.Num(); ++Index)
				{
					VisitValue(Map->KeyProp, const_cast<void*>(Keys[Index]), false, Visit);
					VisitValue(Map->ValueProp, const_cast<void*>(Values[Index]), bClearable, Visit);
				}
			}
		}
	}

	template <typename VisitorType>
	void VisitStruct(const UStruct* Struct, void* Container, VisitorType& Visit)
	{
		for (const FProperty* Property : Schemas().Of(Struct))
		{
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
			{
				VisitValue(Property, Property->ContainerPtrToValuePtr<void>(Container, Index), true, Visit);
			}
		}
	}

	bool IsMarkedGarbage(const UObject* Object)
	{
		return Object->HasAnyInternalFlags(EInternalObjectFlags::Garbage) && !Object->IsRooted();
	}

	// -----------------------------------------------------------------------------------------
	// Marking
	// -----------------------------------------------------------------------------------------
	class FMarker final : public FReferenceCollector
	{
	public:
		explicit FMarker(FObjectStore& InStore) : Store(InStore), Marks(InStore.Objects.size(), 0) {}

		/** Keeps Object and everything it refers to. */
		void Keep(UObject* Object)
		{
			if (!Object)
			{
				return;
			}
			const int32 Index = FObjectSystemInternals::GetIndex(Object);
			if (Index < 0 || Index >= (int32)Marks.size() || Marks[Index])
			{
				return;
			}
			Marks[Index] = 1;
			Pending.push_back(Object);
		}

		/** Kept without following its references (objects that never change what they refer to). */
		void KeepOnly(UObject* Object)
		{
			const int32 Index = FObjectSystemInternals::GetIndex(Object);
			if (Index >= 0 && Index < (int32)Marks.size())
			{
				Marks[Index] = 1;
			}
		}

		bool IsKept(const UObject* Object) const
		{
			const int32 Index = FObjectSystemInternals::GetIndex(Object);
			return Index >= 0 && Index < (int32)Marks.size() && Marks[Index];
		}

		void Reference(UObject*& Ref, bool bClearable)
		{
			if (!Ref)
			{
				return;
			}
			if (bClearable && IsMarkedGarbage(Ref))
			{
				Ref = nullptr;
				return;
			}
			Keep(Ref);
		}

		virtual void HandleObjectReference(UObject*& InObject, const UObject* InReferencingObject, const FProperty* InReferencingProperty) override
		{
			Reference(InObject, true);
		}

		virtual void AddStableReference(UObject* Object) override
		{
			Keep(Object);
		}

		void Run()
		{
			auto Visit = [this](UObject*& Ref, bool bClearable) { Reference(Ref, bClearable); };
			while (!Pending.empty())
			{
				UObject* Object = Pending.back();
				Pending.pop_back();
				Keep(Object->GetOuter());
				UClass* Class = Object->GetClass();
				Keep(Class);
				if (!Class)
				{
					continue;
				}
				VisitStruct(Class, Object, Visit);
				Class->CallAddReferencedObjects(Object, *this);
			}
		}

	private:
		FObjectStore& Store;
		std::vector<uint8> Marks;
		std::vector<UObject*> Pending;
	};

	/** Objects of the engine's own types (and their packages), which live as long as the process. */
	bool IsPermanent(const UObject* Object)
	{
		if (Object->HasAnyInternalFlags(EInternalObjectFlags::Native))
		{
			return true;
		}
		const UPackage* Package = Cast<UPackage>(Object);
		return Package && Package->HasAnyPackageFlags(PKG_CompiledIn);
	}

	/** The class's code is gone (its module was unloaded): its objects are never destroyed. */
	bool HasUnloadedClass(const UObject* Object)
	{
		const UClass* Native = GetNativeClass(Object->GetClass());
		return !Native || (!Native->ClassConstructor && !Native->HasAnyClassFlags(CLASS_Abstract));
	}

	void DeleteUnusedRetiredFields(FObjectStore& Store)
	{
		TArray<FField*>& Retired = RetiredFields();
		if (Retired.Num() == 0)
		{
			return;
		}
		std::unordered_set<const FField*> InUse;
		for (const auto& Pair : Store.RuntimeProperties)
		{
			InUse.insert(Pair.second.begin(), Pair.second.end());
		}
		TArray<FField*> Kept;
		for (FField* Field : Retired)
		{
			if (InUse.count(Field))
			{
				Kept.Add(Field);
			}
			else
			{
				delete Field;
			}
		}
		Retired = MoveTemp(Kept);
	}
}

// ---------------------------------------------------------------------------------------------
// Retired properties
// ---------------------------------------------------------------------------------------------
void UE::CoreUObject::RetireProperties(UStruct* Struct)
{
	if (!Struct)
	{
		return;
	}
	for (FField* Field = Struct->ChildProperties; Field;)
	{
		FField* Next = Field->Next;
		Field->Next = nullptr;
		RetiredFields().Add(Field);
		Field = Next;
	}
	Struct->ChildProperties = nullptr;
	Struct->InvalidatePropertyIndex();
}

void UE::CoreUObject::RetireField(FField* Field)
{
	if (Field)
	{
		RetiredFields().Add(Field);
	}
}

// ---------------------------------------------------------------------------------------------
// FGCObject
// ---------------------------------------------------------------------------------------------
FGCObject::FGCObject()
{
	Register();
}

FGCObject::FGCObject(const FGCObject&)
{
	Register();
}

FGCObject::FGCObject(FGCObject&&)
{
	Register();
}

FGCObject::~FGCObject()
{
	Unregister();
}

void FGCObject::Register()
{
	FGCObjectRegistry& Registry = GCObjects();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.Holders.insert(this);
}

void FGCObject::Unregister()
{
	FGCObjectRegistry& Registry = GCObjects();
	std::lock_guard<std::mutex> Lock(Registry.Mutex);
	Registry.Holders.erase(this);
}

void FGCObject::CollectAllReferences(FReferenceCollector& Collector)
{
	FGCObjectRegistry& Registry = GCObjects();
	std::vector<FGCObject*> Holders;
	{
		std::lock_guard<std::mutex> Lock(Registry.Mutex);
		Holders.assign(Registry.Holders.begin(), Registry.Holders.end());
	}
	for (FGCObject* Holder : Holders)
	{
		Holder->AddReferencedObjects(Collector);
	}
}

void FReferenceCollector::AddPropertyReferences(const UStruct* Struct, void* Container, const UObject* ReferencingObject)
{
	if (!Struct || !Container)
	{
		return;
	}
	auto Visit = [this, ReferencingObject](UObject*& Ref, bool bClearable)
	{
		if (bClearable)
		{
			HandleObjectReference(Ref, ReferencingObject, nullptr);
		}
		else
		{
			AddStableReference(Ref);
		}
	};
	VisitStruct(Struct, Container, Visit);
}

// ---------------------------------------------------------------------------------------------
// Delete listeners
// ---------------------------------------------------------------------------------------------
FUObjectArray GUObjectArray;

void FUObjectArray::AddUObjectDeleteListener(FUObjectDeleteListener* Listener)
{
	FDeleteListeners& Listeners = DeleteListeners();
	std::lock_guard<std::mutex> Lock(Listeners.Mutex);
	Listeners.Listeners.push_back(Listener);
}

void FUObjectArray::RemoveUObjectDeleteListener(FUObjectDeleteListener* Listener)
{
	FDeleteListeners& Listeners = DeleteListeners();
	std::lock_guard<std::mutex> Lock(Listeners.Mutex);
	Listeners.Listeners.erase(std::remove(Listeners.Listeners.begin(), Listeners.Listeners.end(), Listener), Listeners.Listeners.end());
}

// ---------------------------------------------------------------------------------------------
// Collection
// ---------------------------------------------------------------------------------------------
bool TryCollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	if (GIsCollecting || IsLoadingPackage())
	{
		return false;
	}
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	GIsCollecting = true;

	// Mark.
	FMarker Marker(S);
	const int32 Num = (int32)S.Objects.size();
	for (int32 Index = 0; Index < Num; ++Index)
	{
		UObject* Object = (UObject*)S.Objects[Index];
		if (!Object)
		{
			continue;
		}
		if (IsPermanent(Object))
		{
			Marker.KeepOnly(Object);
			continue;
		}
		const bool bGarbage = Object->HasAnyInternalFlags(EInternalObjectFlags::Garbage);
		const UPackage* Package = Object->GetOutermost();
		if (Object->IsRooted() || (!bGarbage && Object->HasAnyFlags(KeepFlags)) || (Package && Package->HasAnyPackageFlags(PKG_CompiledIn)))
		{
			Marker.Keep(Object);
		}
	}
	FGCObject::CollectAllReferences(Marker);
	Marker.Run();

	// Everything not reached goes.
	std::vector<UObject*> Dead;
	for (int32 Index = 0; Index < Num; ++Index)
	{
		UObject* Object = (UObject*)S.Objects[Index];
		if (Object && !Marker.IsKept(Object) && !HasUnloadedClass(Object))
		{
			Dead.push_back(Object);
		}
	}
	for (UObject* Object : Dead)
	{
		if (!Object->HasAnyInternalFlags(EInternalObjectFlags::Garbage))
		{
			FObjectSystemInternals::UnhashObject(Object);
		}
		Object->SetInternalFlags(EInternalObjectFlags::Garbage | EInternalObjectFlags::Unreachable);
	}
	for (UObject* Object : Dead)
	{
		Object->SetFlags(RF_BeginDestroyed);
		Object->BeginDestroy();
	}
	for (UObject* Object : Dead)
	{
		Object->SetFlags(RF_FinishDestroyed);
		Object->FinishDestroy();
	}
	{
		FDeleteListeners& Listeners = DeleteListeners();
		std::vector<FUObjectArray::FUObjectDeleteListener*> Copy;
		{
			std::lock_guard<std::mutex> ListenerLock(Listeners.Mutex);
			Copy = Listeners.Listeners;
		}
		for (UObject* Object : Dead)
		{
			for (FUObjectArray::FUObjectDeleteListener* Listener : Copy)
			{
				Listener->NotifyUObjectDeleted(Object, FObjectSystemInternals::GetIndex(Object));
			}
			UE::CoreUObject::RemoveUnknownObjectText(Object);
		}
	}
	for (UObject* Object : Dead)
	{
		auto Found = S.RuntimeProperties.find(Object);
		if (Found != S.RuntimeProperties.end())
		{
			for (FProperty* Property : Found->second)
			{
				Property->DestroyValue_InContainer(Object);
			}
			S.RuntimeProperties.erase(Found);
		}
	}
	for (UObject* Object : Dead)
	{
		FObjectSystemInternals::DestroyObject(Object);
	}
	DeleteUnusedRetiredFields(S);
	UE_LOG(LogGarbage, Verbose, TEXT("Collected %d objects, %d remain"), (int32)Dead.size(), Num - (int32)S.FreeSlots.size());
	GIsCollecting = false;
	GLastCollectionTime = FPlatformTime::Seconds();
	return true;
}

void UE::CoreUObject::ConditionalCollectGarbage()
{
	const double Now = FPlatformTime::Seconds();
	if (GLastCollectionTime == 0.0)
	{
		GLastCollectionTime = Now;
		return;
	}
	if (Now - GLastCollectionTime >= (double)CVarTimeBetweenPurgingPendingKillObjects.GetValueOnGameThread())
	{
		CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
		GLastCollectionTime = Now;
	}
}

int32 UE::CoreUObject::GetObjectCount()
{
	FObjectStore& S = FObjectSystemInternals::Store();
	std::lock_guard<std::recursive_mutex> Lock(S.Mutex);
	return (int32)(S.Objects.size() - S.FreeSlots.size());
}

void CollectGarbage(EObjectFlags KeepFlags, bool bPerformFullPurge)
{
	TryCollectGarbage(KeepFlags, bPerformFullPurge);
}

bool IsGarbageCollecting()
{
	return GIsCollecting;
}

// ---------------------------------------------------------------------------------------------
// What native parts of the object system's own classes hold
// ---------------------------------------------------------------------------------------------
namespace
{
	/** The types a property refers to (its class, struct or enum), kept as long as the property exists. */
	void AddPropertyTypeReferences(const FField* Field, FReferenceCollector& Collector)
	{
		if (const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Field))
		{
			Collector.AddStableReference(ObjectProperty->PropertyClass);
			if (const FClassProperty* ClassProperty = CastField<FClassProperty>(Field))
			{
				Collector.AddStableReference(ClassProperty->MetaClass);
			}
			else if (const FSoftClassProperty* SoftClass = CastField<FSoftClassProperty>(Field))
			{
				Collector.AddStableReference(SoftClass->MetaClass);
			}
		}
		else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Field))
		{
			Collector.AddStableReference(StructProperty->Struct);
		}
		else if (const FByteProperty* Byte = CastField<FByteProperty>(Field))
		{
			Collector.AddStableReference(Byte->Enum);
		}
		else if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Field))
		{
			Collector.AddStableReference(EnumProperty->GetEnum());
		}
		else if (const FInterfaceProperty* Interface = CastField<FInterfaceProperty>(Field))
		{
			Collector.AddStableReference(Interface->InterfaceClass);
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Field))
		{
			AddPropertyTypeReferences(Array->Inner, Collector);
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Field))
		{
			AddPropertyTypeReferences(Set->ElementProp, Collector);
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Field))
		{
			AddPropertyTypeReferences(Map->KeyProp, Collector);
			AddPropertyTypeReferences(Map->ValueProp, Collector);
		}
	}
}

void UObject::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
}

void UStruct::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UStruct* This = (UStruct*)InThis;
	Collector.AddStableReference(This->SuperStruct);
	for (UField* Child = This->Children; Child; Child = Child->Next)
	{
		Collector.AddStableReference(Child);
	}
	for (const FField* Field = This->ChildProperties; Field; Field = Field->Next)
	{
		AddPropertyTypeReferences(Field, Collector);
	}
}

void UClass::AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector)
{
	UStruct::AddReferencedObjects(InThis, Collector);
	UClass* This = (UClass*)InThis;
	Collector.AddReferencedObject(This->ClassDefaultObject, This);
	Collector.AddReferencedObject(This->ClassGeneratedBy, This);
	Collector.AddStableReference(This->ClassWithin);
	for (FImplementedInterface& Interface : This->Interfaces)
	{
		Collector.AddStableReference(Interface.Class);
	}
}

void UClass::CallAddReferencedObjects(UObject* Object, FReferenceCollector& Collector) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class->ClassAddReferencedObjects)
		{
			Class->ClassAddReferencedObjects(Object, Collector);
			return;
		}
	}
}
