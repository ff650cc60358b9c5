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

	/** The property a variable of this pin type becomes (null for exec, wildcard and unknown types). */
	ENGINE_API FProperty* CreatePropertyForPinType(FFieldVariant Owner, FName Name, const FEdGraphPinType& PinType);
}
