// Headless: builds the properties of a Blueprint's generated class from its variables and components.
#pragma once

#include "CoreMinimal.h"

class UBlueprint;
class UClass;
class FProperty;
struct FEdGraphPinType;
class FFieldVariant;

namespace UE::BlueprintClassBuilder
{
	/**
	 * Gives the generated class one property per member variable (type from the pin type, flags,
	 * metadata, replication) and one object property per construction-script component, in that
	 * order, replacing the properties an earlier build made; the class default object is made anew
	 * with the variables' default values. Does nothing without a generated class.
	 */
	ENGINE_API void RebuildGeneratedClassProperties(UBlueprint* Blueprint);

	/**
	 * Brings the Blueprint's skeleton class ("SKEL_<Name>_C", transient, made on first use) up to
	 * date: the same properties as the generated class gets, the functions of the graphs, no
	 * default object until asked for. UBlueprint::GetSkeletonGeneratedClass calls it when the
	 * members changed since the last time (see UBlueprint::bSkeletonOutOfDate).
	 */
	ENGINE_API void RegenerateSkeletonClass(UBlueprint* Blueprint);

	/** Gives a class one function per function graph and custom event of the Blueprint. */
	using FFunctionBuilder = void (*)(UBlueprint* Blueprint, UClass* Class);
	/** Installed by the module that knows the graph nodes (the compiler's); none: classes get no functions. */
	ENGINE_API void SetFunctionBuilder(FFunctionBuilder Builder);
	/** Runs the installed function builder. */
	ENGINE_API void RebuildFunctions(UBlueprint* Blueprint, UClass* Class);

	/** The property a variable of this pin type becomes (null for exec, wildcard and unknown types). */
	ENGINE_API FProperty* CreatePropertyForPinType(FFieldVariant Owner, FName Name, const FEdGraphPinType& PinType);
}
