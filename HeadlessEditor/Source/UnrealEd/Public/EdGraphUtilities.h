// FEdGraphUtilities: copying graph nodes to node text and pasting node text into graphs.
#pragma once

#include "CoreMinimal.h"

class UEdGraph;
class UEdGraphNode;
class UObject;

class UNREALED_API FEdGraphUtilities
{
public:
	/**
	 * Writes the objects (graph nodes, with their pins and sub-objects) as node text: one
	 * "Begin Object Class=... Name=... ExportPath=..." block per object, its properties (those that
	 * differ from the class defaults), "CustomProperties Pin (...)" lines and what the editor kept
	 * unread, "End Object". Nodes are prepared for copying first. Objects come in the set's order.
	 */
	static void ExportNodesToText(TSet<UObject*> NodesToExport, /*out*/ FString& ExportedText);

	/**
	 * Makes the nodes of node text in the graph and returns them in text order. Blocks of classes
	 * this editor does not have, or that may not go into this graph, are skipped; links to nodes that
	 * are not in the text are dropped. A node keeps its name unless the graph has one of that name
	 * (then it gets a unique one) and keeps its GUID unless the GUID is missing or already used by
	 * another node of the graph (then it gets a new one). Old texts with pin objects
	 * ("Begin Object Class=EdGraphPin") are read too. Text that holds no node makes nothing.
	 */
	static void ImportNodesFromText(UEdGraph* DestinationGraph, const FString& TextToImport, /*out*/ TSet<UEdGraphNode*>& ImportedNodeSet);

	/** Whether the text holds at least one node that could be pasted into the graph. */
	static bool CanImportNodesFromText(const UEdGraph* DestinationGraph, const FString& TextToImport);

	/** After a paste: pasted nodes get their PostPasteNode call (ImportNodesFromText does this). */
	static void PostProcessPastedNodes(TSet<UEdGraphNode*>& SpawnedNodes);

	/** A name for a graph in its outer: the desired name, or the desired name with a number. */
	static FName FindUniqueGraphName(UObject* Outer, const FString& DesiredName);
};
