// Headless: properties of a node that this editor keeps as the text they were read from (values
// naming something it does not model), and what node titles make of them.
#pragma once

#include "CoreMinimal.h"

class UObject;

namespace UE::K2NodeKeptText
{
	/** The text of a property line kept for an object ("Name=Value"), empty when none was kept. */
	BLUEPRINTGRAPH_API FString KeptPropertyText(const UObject* Object, const TCHAR* Name);

	/** A key the node's text held ("SpaceBar"), shown as the editor does ("Space Bar"); Fallback when it held none. */
	BLUEPRINTGRAPH_API FString KeptKeyDisplayName(const UObject* Node, const TCHAR* Name, const TCHAR* Fallback);
}
