// Headless: what a paste of node text could not make or resolve. Every entry is also logged as a
// warning (LogEdGraphUtilities); FEdGraphUtilities::ImportNodesFromText logs the same without
// handing the report out.
#pragma once

#include "CoreMinimal.h"

class UEdGraph;
class UEdGraphNode;

namespace UE::EdGraph
{
	/** A reference of pasted node text that names nothing this editor has. */
	struct FUnresolvedNodeTextReference
	{
		/** "class", "struct", "enum", "function", "property", "package" or "object". */
		FString Kind;
		/** The path as the text gave it; members as "<owner path>:<member>". */
		FString Path;
		/** The name of the node that holds the reference, and where in it ("FunctionReference", "pin self"). */
		FString Node;
		FString Where;
	};

	struct FNodeTextImportReport
	{
		/** The class of each top-level block that was not pasted because this editor does not have its class. */
		TArray<FString> UnknownNodeClasses;
		TArray<FUnresolvedNodeTextReference> UnresolvedReferences;
	};

	/** FEdGraphUtilities::ImportNodesFromText with the report of what it could not make or resolve. */
	UNREALED_API void ImportNodesFromText(UEdGraph* DestinationGraph, const FString& TextToImport, TSet<UEdGraphNode*>& ImportedNodeSet, FNodeTextImportReport& OutReport);
}
