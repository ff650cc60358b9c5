// FKismetEditorUtilities: making and compiling Blueprints.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Misc/EnumClassFlags.h"
#include "Templates/SubclassOf.h"

class FCompilerResultsLog;

/** Options of a compile (flags; values as in the engine). */
enum class EBlueprintCompileOptions
{
	None = 0x0,
	/** The compile regenerates a Blueprint that is being loaded. */
	IsRegeneratingOnLoad = 0x1,
	/** Skips the garbage collection at the end of the compile (the caller collects). */
	SkipGarbageCollection = 0x2,
	SaveIntermediateProducts = 0x4,
	SkeletonUpToDate = 0x8,
	BatchCompile = 0x10,
	SkipSave = 0x20,
	SkipDefaultObjectValidation = 0x40,
	SkipReinstancing = 0x80,
	SkipNewVariableDefaultsDetection = 0x100,
	IncludeCDOInReferenceReplacement = 0x200,
	UseDeltaSerializationDuringReinstancing = 0x400,
	SkipFiBSearchMetaUpdate = 0x800,
};
ENUM_CLASS_FLAGS(EBlueprintCompileOptions)

class UNREALED_API FKismetEditorUtilities
{
public:
	/**
	 * Compiles a Blueprint: rebuilds its generated class (a property per variable and component, a
	 * function per function graph) and checks its graphs: links between pins of types that do not
	 * fit, function graphs without exactly one entry node, variable nodes naming no variable, calls of
	 * functions that cannot be found (calls of engine functions this editor does not know are
	 * warnings). Sets the Blueprint's Status (BS_Error, BS_UpToDateWithWarnings, BS_UpToDate) and
	 * writes the messages into the log when one is given.
	 */
	static void CompileBlueprint(UBlueprint* BlueprintObj, EBlueprintCompileOptions CompileFlags = EBlueprintCompileOptions::None, FCompilerResultsLog* pResults = nullptr);

	/**
	 * A new Blueprint of the parent class in Outer (a package): its generated class, an event graph
	 * (with the engine's ghost event nodes for actors), a construction script and its function graph
	 * for actors, compiled.
	 */
	static UBlueprint* CreateBlueprint(UClass* ParentClass, UObject* Outer, const FName NewBPName, enum EBlueprintType BlueprintType, TSubclassOf<UBlueprint> BlueprintClassType, TSubclassOf<UBlueprintGeneratedClass> BlueprintGeneratedClassType, FName CallingContext = NAME_None);

	/** Whether a class can be the parent of a Blueprint. */
	static bool CanCreateBlueprintOfClass(const UClass* Class);

	/**
	 * Adds a default event node to the graph: an override of the event function InEventName of
	 * InEventClass, placed at InOutNodePosY in a disabled "ghost" state until the user connects it
	 * (InOutNodePosY comes back offset for the next node). Nothing is added, and null returned,
	 * when the class has no such event or the graph already has a node for it.
	 */
	static class UK2Node_Event* AddDefaultEventNode(UBlueprint* InBlueprint, UEdGraph* InGraph, FName InEventName, UClass* InEventClass, int32& InOutNodePosY);
};
