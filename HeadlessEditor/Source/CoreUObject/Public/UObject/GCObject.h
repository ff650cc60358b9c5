// FGCObject: native code that holds objects outside reflected properties reports them to the
// garbage collector, which keeps them (and what they refer to) while the holder lives.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectGlobals.h"

class COREUOBJECT_API FGCObject
{
public:
	/** Registers with the collector (on any thread; collections run on the game thread). */
	FGCObject();
	FGCObject(const FGCObject& Other);
	FGCObject(FGCObject&& Other);
	virtual ~FGCObject();
	FGCObject& operator=(const FGCObject&) { return *this; }
	FGCObject& operator=(FGCObject&&) { return *this; }

	/** Reports every object this holder refers to (called during each collection). */
	virtual void AddReferencedObjects(FReferenceCollector& Collector) = 0;
	/** A name for the holder, for diagnostics. */
	virtual FString GetReferencerName() const = 0;

	/** Headless: calls AddReferencedObjects of every registered holder. */
	static void CollectAllReferences(FReferenceCollector& Collector);

private:
	void Register();
	void Unregister();
};
