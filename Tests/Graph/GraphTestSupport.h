// Shared helpers of the graph tests: fixtures, test Blueprints, graph snapshots, log capture.
#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraph.h"
#include "EdGraph/EdGraphPin.h"
#include "Engine/Blueprint.h"
#include "HeTest/LogCapture.h"

#include <string>
#include <vector>

namespace GraphTest
{
	using HeTest::FLogCapture;
	using HeTest::Utf8;
	FString FromUtf8(const std::string& Text);

	/** Tests/Graph/Fixtures/t3d. */
	std::string CorpusDir();
	/** The names (without ".t3d") of every sample, sorted. */
	std::vector<std::string> CorpusSamples();
	FString ReadCorpusSample(const std::string& Name);
	std::string ReadFile(const std::string& Path);

	/**
	 * A new actor Blueprint in its own package "/Game/GraphTests/<Name>_<N>" (made by the editor's
	 * Blueprint factory function), with its ghost event nodes removed so graphs start empty.
	 */
	UBlueprint* MakeBlueprint(const TCHAR* Name, UClass* ParentClass = nullptr);
	/** A graph with the K2 schema in a transient outer, for node-text tests. */
	UEdGraph* MakeK2Graph(const TCHAR* Name = TEXT("EventGraph"));
	/** An empty graph of a new transient material (no result node, so that only pasted nodes are in it). */
	UEdGraph* MakeMaterialGraph();
	UEdGraph* FindGraph(UBlueprint* Blueprint, const TCHAR* Name);

	/** A pin type of that category, sub-category object and container. */
	FEdGraphPinType PinType(FName Category, UObject* SubObject = nullptr, EPinContainerType Container = EPinContainerType::None);

	/** A new node of type T in Graph at (X, Y), made as the editor places one (GUID, default pins). */
	template <typename T>
	T* AddNode(UEdGraph* Graph, int32 X = 0, int32 Y = 0)
	{
		FGraphNodeCreator<T> Creator(*Graph);
		T* Node = Creator.CreateNode();
		Node->NodePosX = X;
		Node->NodePosY = Y;
		Creator.Finalize();
		return Node;
	}

	/** A readable, order-stable description of a graph: nodes, properties, pins, links. */
	std::string Snapshot(const UEdGraph* Graph);
	/** The same for one node. */
	std::string SnapshotNode(const UEdGraphNode* Node);
	/** Number of links in a graph (each counted once). */
	int32 CountLinks(const UEdGraph* Graph);

	/** Node text of all nodes of a graph, with the graph's own path taken out of ExportPath values. */
	FString ExportGraphText(const UEdGraph* Graph);
}
