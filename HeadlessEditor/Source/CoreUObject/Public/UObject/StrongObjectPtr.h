// TStrongObjectPtr: an owning reference from native code that keeps its object from being collected.
#pragma once

#include "CoreMinimal.h"
#include "UObject/GCObject.h"

template <typename ObjectType>
class TStrongObjectPtr
{
public:
	TStrongObjectPtr() = default;
	explicit TStrongObjectPtr(ObjectType* InObject) { Reset(InObject); }
	// A copy gets its own referencer, so each holder reports the object separately and destroying
	// one leaves the other keeping it.
	TStrongObjectPtr(const TStrongObjectPtr& Other) { Reset(Other.Get()); }
	TStrongObjectPtr& operator=(const TStrongObjectPtr& Other)
	{
		Reset(Other.Get());
		return *this;
	}

	ObjectType* Get() const { return Referencer ? (ObjectType*)Referencer->Object : nullptr; }
	ObjectType* operator->() const { return Get(); }
	ObjectType& operator*() const { return *Get(); }
	explicit operator bool() const { return Get() != nullptr; }
	bool IsValid() const { return Get() != nullptr; }

	void Reset(ObjectType* NewObject = nullptr)
	{
		// Null destroys the referencer, which stops the object being reported, so the collector
		// may free it.
		if (!NewObject)
		{
			Referencer.Reset();
			return;
		}
		// An existing referencer is reused and only its target changes.
		if (!Referencer)
		{
			Referencer = MakeUnique<FReferencer>();
		}
		Referencer->Object = (UObject*)NewObject;
	}

private:
	struct FReferencer : public FGCObject
	{
		UObject* Object = nullptr;
		// Passing the field by reference lets the collector set it to null when the object is
		// marked as garbage, after which Get returns null.
		virtual void AddReferencedObjects(FReferenceCollector& Collector) override { Collector.AddReferencedObject(Object); }
		virtual FString GetReferencerName() const override { return TEXT("TStrongObjectPtr"); }
	};
	TUniquePtr<FReferencer> Referencer;
};
