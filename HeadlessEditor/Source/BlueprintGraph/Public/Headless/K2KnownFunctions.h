// Headless: what this editor knows about engine functions, events, delegates and standard macros that
// it does not model as reflected code: their owner, display name, flags and (for many) signatures.
// Call nodes use it for titles and default pins, the compiler to tell known external calls from
// unknown ones.
#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphPin.h"

namespace UE::K2KnownFunctions
{
	enum EFunctionFlags : uint32
	{
		FF_None = 0,
		/** No exec pins. */
		FF_Pure = 1 << 0,
		/** A static library function: a hidden Target pin holding the library's default object. */
		FF_Static = 1 << 1,
		/** Completes later ("then" shows as "Completed"). */
		FF_Latent = 1 << 2,
		FF_Const = 1 << 3,
		/** A hidden WorldContextObject input. */
		FF_WorldContext = 1 << 4,
		/** An event a Blueprint can implement (BeginPlay, Tick, ...). */
		FF_Event = 1 << 5,
		/** A multicast delegate of a class (component events such as OnComponentBeginOverlap). */
		FF_Delegate = 1 << 6,
		/** The signature is known, so default pins can be made. */
		FF_HasSignature = 1 << 7,
	};

	struct FParamInfo
	{
		FName Name;
		FEdGraphPinType Type;
		bool bOutput = false;
		bool bAdvanced = false;
		bool bHidden = false;
		FString DefaultValue;
		FString FriendlyName;
	};

	struct FFunctionInfo
	{
		/** "/Script/Engine.KismetSystemLibrary". */
		FString ClassPath;
		FName FunctionName;
		/** As the editor shows it ("Print String", "SetRelativeRotation", "Event BeginPlay" is made from "BeginPlay"). */
		FString DisplayName;
		uint32 Flags = FF_None;
		/** Parameters in order; the return value is an output named "ReturnValue". */
		TArray<FParamInfo> Params;

		bool HasAnyFlags(uint32 InFlags) const { return (Flags & InFlags) != 0; }
		/** "KismetSystemLibrary". */
		FString GetClassName() const;
		/** The owner reference as node text writes it ("/Script/CoreUObject.Class'/Script/Engine.Actor'", quoted). */
		FString GetClassReferenceText() const;
	};

	/** A function of a class (the class as a path, or just its name). Null when unknown. */
	BLUEPRINTGRAPH_API const FFunctionInfo* FindFunction(const FString& ClassPathOrName, FName FunctionName);
	/** A function by name alone, when exactly the name is known (first match). */
	BLUEPRINTGRAPH_API const FFunctionInfo* FindFunctionByName(FName FunctionName);
	/** Every entry, in table order. */
	BLUEPRINTGRAPH_API const TArray<FFunctionInfo>& GetAll();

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
	 * A pin type from the table's short form: "bool", "int", "real:double", "real:float", "name",
	 * "string", "text", "exec", "wildcard", "struct:/Script/CoreUObject.Vector", "object:/Script/Engine.Actor",
	 * "class:...", "byte:/Script/Engine.EEndPlayReason"; a "[]" suffix makes an array, "&" a reference.
	 * Objects this editor lacks keep their reference text.
	 */
	BLUEPRINTGRAPH_API FEdGraphPinType MakePinType(const FString& ShortForm);
}
