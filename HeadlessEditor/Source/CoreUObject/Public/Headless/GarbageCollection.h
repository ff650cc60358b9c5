// Headless: what the garbage collector offers beyond the engine's API (UObject/UObjectGlobals.h
// declares CollectGarbage; UObject/GCObject.h FGCObject).
#pragma once

#include "CoreMinimal.h"

class FField;
class UStruct;

namespace UE::CoreUObject
{
	/**
	 * Takes every own property out of a struct, which is left without properties (call StaticLink
	 * after adding new ones). The properties are not deleted at once: code may still hold them and
	 * objects made with them may still hold values of them; a garbage collection deletes them once
	 * no object made with them is left.
	 */
	COREUOBJECT_API void RetireProperties(UStruct* Struct);

	/** Hands over a field that belongs to no struct (a half-made property) to be deleted the same way. */
	COREUOBJECT_API void RetireField(FField* Field);
}

namespace UE::CoreUObject
{
	/**
	 * The editor's periodic collection: collects (keeping GARBAGE_COLLECTION_KEEPFLAGS) once the
	 * console variable gc.TimeBetweenPurgingPendingKillObjects (seconds, 61.1 by default) has passed
	 * since the last collection of any kind. The program's main loop calls it between tasks.
	 */
	COREUOBJECT_API void ConditionalCollectGarbage();

	/** Headless: how many objects exist (live and garbage not yet collected). */
	COREUOBJECT_API int32 GetObjectCount();
}
