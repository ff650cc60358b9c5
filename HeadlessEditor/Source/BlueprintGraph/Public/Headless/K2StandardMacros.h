// Headless: the engine's standard macros ("ForEachLoop", "DoOnce", ...). They live in a macro
// library asset of the engine (/Engine/EditorBlueprintResources/StandardMacros), not in reflected
// code, so this editor knows their pins from this table; macro nodes refer to them by
// MacroGraphReference text. (Engine functions, events and delegates come from their reflection.)
#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphPin.h"

namespace UE::K2StandardMacros
{
	/** A pin of a standard macro. */
	struct FParamInfo
	{
		FName Name;
		FEdGraphPinType Type;
		bool bOutput = false;
	};

	/** A standard macro ("ForEachLoop") with its pins, in the order the editor makes them. */
	struct FMacroInfo
	{
		FString Name;
		/** The graph's GUID in the engine's standard macro library. */
		FGuid GraphGuid;
		TArray<FParamInfo> Pins;
	};
	BLUEPRINTGRAPH_API const FMacroInfo* FindStandardMacro(const FString& MacroName);
	/** "/Script/Engine.EdGraph'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros:<Name>'" (quoted). */
	BLUEPRINTGRAPH_API FString StandardMacroGraphReferenceText(const FString& MacroName);
	BLUEPRINTGRAPH_API FString StandardMacroLibraryReferenceText();

	/**
	 * A pin type from the table's short form: "bool", "int", "exec", "wildcard",
	 * "object:/Script/CoreUObject.Object"; a "[]" suffix makes an array.
	 */
	BLUEPRINTGRAPH_API FEdGraphPinType MakePinType(const FString& ShortForm);
}
