#pragma once

#include "CoreMinimal.h"

class FJsonObject;
class UBlueprint;
class UEdGraph;
class UEdGraphNode;

/**
 * The Blueprint document: name, path, parent class, member variables, construction-script
 * components and every event and function graph with nodes, pins, links, comments and node text.
 * A null Blueprint gives an empty object. Changes nothing in the Blueprint.
 */
TSharedPtr<FJsonObject> GatherBlueprintData(UBlueprint* Blueprint);

/** One graph of the document; GraphType ("event" or "function") is written as `type`. */
TSharedPtr<FJsonObject> ExportGraphToJson(UEdGraph* Graph, const FString& GraphType);

/** "event", "variable", "flow" or "function": the node's category for the app's colours and layout. */
FString ClassifyGraphNode(UEdGraphNode* Node);

/**
 * Pastes node text into the Blueprint's event or function graph of that name (compared without
 * case). With bClearStaleNodes the graph is emptied first (a function graph keeps its entry node
 * when the text brings none). Marks the Blueprint modified; callers compile. Returns the paste
 * result (`clearedStaleNodes` when clearing ran, `status`, then `error` or `nodeCount` and `nodes`).
 */
TSharedPtr<FJsonObject> PasteNodesIntoGraph(UBlueprint* Blueprint, const FString& GraphName, const FString& ClipboardText, bool bClearStaleNodes);
