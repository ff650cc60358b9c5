// The array of all objects; here only its delete listeners (side tables keyed by objects drop
// their entries when the garbage collector frees an object).
#pragma once

#include "CoreMinimal.h"

class UObjectBase;

class COREUOBJECT_API FUObjectArray
{
public:
	class FUObjectDeleteListener
	{
	public:
		virtual ~FUObjectDeleteListener() = default;
		/** Called for every object the collector frees, before its memory goes. */
		virtual void NotifyUObjectDeleted(const UObjectBase* Object, int32 Index) = 0;
		virtual void OnUObjectArrayShutdown() = 0;
	};

	void AddUObjectDeleteListener(FUObjectDeleteListener* Listener);
	void RemoveUObjectDeleteListener(FUObjectDeleteListener* Listener);
};

extern COREUOBJECT_API FUObjectArray GUObjectArray;
