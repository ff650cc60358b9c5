// FBlueprintEditorUtils: editing Blueprints (graphs, nodes, variables) as the Blueprint editor does.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphSchema.h"
#include "UObject/UnrealType.h"
#include "Templates/SubclassOf.h"

class UEdGraphNode;
class UK2Node_FunctionEntry;

namespace EGraphRemoveFlags
{
	enum Type
	{
		None = 0x00000000,
		/** Recompile the Blueprint afterwards (headless: mark it structurally modified). */
		Recompile = 0x00000001,
		/** The graph goes to the transient package. */
		MarkTransient = 0x00000002,
		Default = Recompile | MarkTransient,
	};
}

class UNREALED_API FBlueprintEditorUtils
{
public:
	// Graphs ----------------------------------------------------------------------------------------
	/** A new graph in the scope (a Blueprint), named uniquely from the wanted name, with the schema. */
	static UEdGraph* CreateNewGraph(UObject* ParentScope, const FName& GraphName, TSubclassOf<UEdGraph> GraphClass, TSubclassOf<UEdGraphSchema> SchemaClass);

	/**
	 * Adds a function graph: its entry node (and the signature of SignatureFromObject, a UFunction
	 * or, for a class, its function of the graph's name, when given) and lists it as a function.
	 */
	template <typename SignatureType>
	static void AddFunctionGraph(UBlueprint* Blueprint, UEdGraph* Graph, bool bIsUserCreated, SignatureType* SignatureFromObject)
	{
		AddFunctionGraphImpl(Blueprint, Graph, bIsUserCreated, (UObject*)SignatureFromObject);
	}
	static void AddUbergraphPage(UBlueprint* Blueprint, UEdGraph* Graph);
	static void AddMacroGraph(UBlueprint* Blueprint, UEdGraph* Graph, bool bIsUserCreated, UClass* SignatureFromClass);
	static void RemoveGraph(UBlueprint* Blueprint, UEdGraph* GraphToRemove, EGraphRemoveFlags::Type Flags = EGraphRemoveFlags::Default);
	/** Event graphs, function, macro and delegate graphs and their sub-graphs. */
	static void GetAllGraphs(const UBlueprint* Blueprint, TArray<UEdGraph*>& Graphs);
	static UEdGraph* FindEventGraph(const UBlueprint* Blueprint);
	static UBlueprint* FindBlueprintForNode(const UEdGraphNode* Node);
	static UBlueprint* FindBlueprintForGraph(const UEdGraph* Graph);

	template <typename T>
	static void GetAllNodesOfClass(const UBlueprint* Blueprint, TArray<T*>& OutNodes)
	{
		TArray<UEdGraph*> Graphs;
		GetAllGraphs(Blueprint, Graphs);
		for (UEdGraph* Graph : Graphs)
		{
			Graph->GetNodesOfClass<T>(OutNodes);
		}
	}

	// Nodes -----------------------------------------------------------------------------------------
	/** Removes a node from its graph; unless asked not to, the Blueprint is marked for recompiling. */
	static void RemoveNode(UBlueprint* Blueprint, UEdGraphNode* Node, bool bDontRecompile = false);
	/** Reconstructs every node of every graph (pins rebuilt where the node kind knows them, links kept). */
	static void RefreshAllNodes(UBlueprint* Blueprint);

	// Modification ----------------------------------------------------------------------------------
	/** A change that needs a compile: the Blueprint becomes dirty and its package dirty. */
	static void MarkBlueprintAsModified(UBlueprint* Blueprint, FPropertyChangedEvent PropertyChangedEvent = FPropertyChangedEvent(nullptr));
	/** A change of members (variables, functions, components): the generated class is rebuilt too. */
	static void MarkBlueprintAsStructurallyModified(UBlueprint* Blueprint);

	// Variables -------------------------------------------------------------------------------------
	/** Adds a member variable; false when the name is taken (by a variable, component or function). */
	static bool AddMemberVariable(UBlueprint* Blueprint, const FName& NewVarName, const FEdGraphPinType& NewVarType, const FString& DefaultValue = FString());
	/** Removes a member variable and the nodes that read or write it. */
	static void RemoveMemberVariable(UBlueprint* Blueprint, const FName VarName);
	/** The index of the variable in NewVariables, or INDEX_NONE. */
	static int32 FindNewVariableIndex(const UBlueprint* Blueprint, const FName& InName);
	static void ChangeMemberVariableType(UBlueprint* Blueprint, const FName VariableName, const FEdGraphPinType& NewPinType);
	static void SetBlueprintVariableMetaData(UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FName& MetaDataKey, const FString& MetaDataValue);
	static bool GetBlueprintVariableMetaData(const UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FName& MetaDataKey, FString& OutMetaDataValue);
	static void RemoveBlueprintVariableMetaData(UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FName& MetaDataKey);
	static void SetBlueprintVariableCategory(UBlueprint* Blueprint, const FName& VarName, const UStruct* InLocalVarScope, const FText& NewCategory, bool bDontRecompile = false);
	/** A name not used by the Blueprint's members: the base name, or the base name with a number. */
	static FName FindUniqueKismetName(const UBlueprint* InBlueprint, const FString& InBaseName, UStruct* InScope = nullptr);

private:
	static void AddFunctionGraphImpl(UBlueprint* Blueprint, UEdGraph* Graph, bool bIsUserCreated, UObject* SignatureFromObject);
};
