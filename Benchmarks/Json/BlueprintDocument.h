// The Blueprint-shaped JSON document of the JSON benchmark, also used by the writer's reference test:
// graphs of NodeCount nodes with pins, connections and comments, plus long node-text strings with
// quotes, tabs and CR LF. The same NodeCount always gives the same document (fixed seed, standard
// generator).
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"

#include <random>

namespace BlueprintDocument
{
	// Makes a 32-character uppercase hex string, one digit per draw of the generator, and advances
	// Random by exactly 32 draws. Every later value in the document therefore depends on how many
	// times this is called and in what order.
	inline FString Guid(std::mt19937_64& Random)
	{
		static const char Hex[] = "0123456789ABCDEF";
		FString Out;
		Out.Reserve(32);
		for (int32 Index = 0; Index < 32; ++Index)
		{
			// Only the low 4 bits of each draw are kept, which is an index into the 16 digits. For
			// example, a draw ending in binary 1010 gives 'A'.
			Out.AppendChar(static_cast<TCHAR>(Hex[Random() & 15]));
		}
		return Out;
	}

	// Appends whole six-line blocks until the length reaches Approximate. The result is at least
	// Approximate characters and overshoots by less than one block. An Approximate of zero or less
	// gives an empty string.
	inline FString NodeText(std::mt19937_64& Random, int32 Approximate)
	{
		// Node text as graph editors copy it: Begin Object blocks, quoted values, tabs and newlines.
		FString Out;
		// The extra 512 is room for the last block's overshoot past Approximate.
		Out.Reserve(Approximate + 512);
		int32 Index = 0;
		while (Out.Len() < Approximate)
		{
			Out += FString::Printf(TEXT("Begin Object Class=/Script/BlueprintGraph.K2Node_CallFunction Name=\"K2Node_CallFunction_%d\"\r\n"), Index);
			Out += FString::Printf(TEXT("\tNodePosX=%d\r\n\tNodePosY=%d\r\n"), static_cast<int32>(Random() % 4000), static_cast<int32>(Random() % 4000));
			Out += TEXT("\tFunctionReference=(MemberParent=\"/Script/CoreUObject.Class'/Script/Engine.KismetSystemLibrary'\",MemberName=\"PrintString\")\r\n");
			Out += FString::Printf(TEXT("\tCustomProperties Pin (PinId=%s,PinName=\"execute\",PinType.PinCategory=\"exec\",LinkedTo=(K2Node_Event_0 %s,))\r\n"), *Guid(Random), *Guid(Random));
			// The C++ escapes leave literal backslash-quote and backslash-n sequences in the text,
			// so writers must escape both backslashes and quotes here.
			Out += TEXT("\tCustomProperties Pin (PinName=\"InString\",PinType.PinCategory=\"string\",DefaultValue=\"Hello \\\"World\\\"\\n\")\r\n");
			Out += TEXT("End Object\r\n");
			++Index;
		}
		return Out;
	}

	inline TSharedPtr<FJsonValue> Str(const FString& Text) { return MakeShared<FJsonValueString>(Text); }
	inline TSharedPtr<FJsonValue> Num(double Value) { return MakeShared<FJsonValueNumber>(Value); }

	inline TSharedPtr<FJsonObject> MakeNode(std::mt19937_64& Random, int32 Index, const TArray<FString>& NodeIds)
	{
		static const TCHAR* const Types[] = {TEXT("K2Node_CallFunction"), TEXT("K2Node_VariableGet"), TEXT("K2Node_IfThenElse"),
			TEXT("K2Node_Event"), TEXT("K2Node_MacroInstance")};
		static const TCHAR* const Titles[] = {TEXT("Print String"), TEXT("Get Actor Location"), TEXT("Branch"), TEXT("Event BeginPlay"),
			TEXT("For Each Loop")};
		// One index picks both the type and the title, keeping them paired. For example, 2 gives
		// K2Node_IfThenElse with Branch.
		const int32 Kind = static_cast<int32>(Random() % 5);
		TSharedPtr<FJsonObject> Node = MakeShared<FJsonObject>();
		Node->SetStringField(TEXT("id"), NodeIds[Index]);
		Node->SetStringField(TEXT("type"), Types[Kind]);
		Node->SetStringField(TEXT("title"), Titles[Kind]);
		Node->SetStringField(TEXT("label"), FString::Printf(TEXT("%s %d"), Titles[Kind], Index));
		Node->SetStringField(TEXT("category"), TEXT("Utilities|Flow Control"));
		TArray<TSharedPtr<FJsonValue>> Position;
		// The draw is cast to int32 before subtracting, so the result is a signed value in
		// [-10000, 9999]. Subtracting from the unsigned draw would wrap instead.
		Position.Add(Num(static_cast<double>(static_cast<int32>(Random() % 20000) - 10000)));
		// The added 0.5 puts non-integer numbers in the document. For example, a draw of 4 gives
		// -9995.5.
		Position.Add(Num(static_cast<double>(static_cast<int32>(Random() % 20000) - 10000) + 0.5));
		Node->SetArrayField(TEXT("position"), Position);
		Node->SetNumberField(TEXT("width"), 224.0);
		// A draw divisible by 10 disables the node, so about one node in ten is disabled.
		Node->SetBoolField(TEXT("enabled"), (Random() % 10) != 0);
		for (const TCHAR* Direction : {TEXT("inputs"), TEXT("outputs")})
		{
			TArray<TSharedPtr<FJsonValue>> Pins;
			// Each side gets 1 to 4 pins. Pin 0 is always the exec pin with an empty default; the
			// others are ParamN with defaults such as "37.25".
			const int32 PinCount = 1 + static_cast<int32>(Random() % 4);
			for (int32 PinIndex = 0; PinIndex < PinCount; ++PinIndex)
			{
				TSharedPtr<FJsonObject> Pin = MakeShared<FJsonObject>();
				Pin->SetStringField(TEXT("id"), Guid(Random));
				Pin->SetStringField(TEXT("name"), PinIndex == 0 ? FString(TEXT("exec")) : FString::Printf(TEXT("Param%d"), PinIndex));
				Pin->SetStringField(TEXT("type"), PinIndex == 0 ? TEXT("exec") : TEXT("float"));
				Pin->SetStringField(TEXT("defaultValue"), PinIndex == 0 ? FString() : FString::Printf(TEXT("%d.25"), static_cast<int32>(Random() % 100)));
				TArray<TSharedPtr<FJsonValue>> Links;
				if (Random() % 2)
				{
					TSharedPtr<FJsonObject> Link = MakeShared<FJsonObject>();
					// The target may be any node, including this one or a node in another graph.
					// NodeIds is never empty here, because Build only makes nodes when NodeCount
					// is positive.
					Link->SetStringField(TEXT("nodeId"), NodeIds[static_cast<int32>(Random() % NodeIds.Num())]);
					Link->SetStringField(TEXT("pinName"), TEXT("then"));
					Links.Add(MakeShared<FJsonValueObject>(Link));
				}
				Pin->SetArrayField(TEXT("connections"), Links);
				Pins.Add(MakeShared<FJsonValueObject>(Pin));
			}
			Node->SetArrayField(Direction, Pins);
		}
		// About one node in eight gets a comment holding a quote, a newline and a tab.
		if (Random() % 8 == 0)
		{
			Node->SetStringField(TEXT("comment"), TEXT("Checks the \"state\" of the actor\nand branches.\tTODO"));
		}
		return Node;
	}

	/** The document of NodeCount nodes. */
	inline TSharedPtr<FJsonObject> Build(int32 NodeCount)
	{
		// The seed is NodeCount, so one size always replays the same sequence. Reordering any
		// Random() call below changes the document.
		std::mt19937_64 Random(static_cast<uint64>(NodeCount));
		TSharedPtr<FJsonObject> RootObject = MakeShared<FJsonObject>();
		FJsonObject& Root = *RootObject;
		Root.SetStringField(TEXT("name"), TEXT("BP_Bench"));
		Root.SetStringField(TEXT("path"), TEXT("/Game/Bench/BP_Bench.BP_Bench"));
		Root.SetStringField(TEXT("parentClass"), TEXT("/Script/Engine.Actor"));

		// All ids are drawn before any node is built, so links can point to nodes made later.
		TArray<FString> NodeIds;
		for (int32 Index = 0; Index < NodeCount; ++Index)
		{
			NodeIds.Add(Guid(Random));
		}
		TArray<TSharedPtr<FJsonValue>> Graphs;
		const int32 GraphCount = 4;
		for (int32 GraphIndex = 0; GraphIndex < GraphCount; ++GraphIndex)
		{
			TSharedPtr<FJsonObject> Graph = MakeShared<FJsonObject>();
			Graph->SetStringField(TEXT("name"), GraphIndex == 0 ? FString(TEXT("EventGraph")) : FString::Printf(TEXT("Function%d"), GraphIndex));
			TArray<TSharedPtr<FJsonValue>> Nodes;
			// Nodes are dealt round-robin across the graphs. For example, 10 nodes give graph 0
			// nodes 0, 4 and 8, graph 1 nodes 1, 5 and 9, and graphs 2 and 3 two nodes each.
			for (int32 Index = GraphIndex; Index < NodeCount; Index += GraphCount)
			{
				Nodes.Add(MakeShared<FJsonValueObject>(MakeNode(Random, Index, NodeIds)));
			}
			Graph->SetArrayField(TEXT("nodes"), Nodes);
			TArray<TSharedPtr<FJsonValue>> Comments;
			// Integer division: 10000 nodes give 50 comments per graph, and fewer than 200 nodes
			// give none.
			for (int32 Index = 0; Index < NodeCount / 200; ++Index)
			{
				TSharedPtr<FJsonObject> Comment = MakeShared<FJsonObject>();
				Comment->SetStringField(TEXT("text"), TEXT("Section: \"setup\"\nHandles the start-up."));
				Comment->SetNumberField(TEXT("x"), static_cast<double>(Random() % 10000));
				Comment->SetNumberField(TEXT("y"), static_cast<double>(Random() % 10000));
				Comments.Add(MakeShared<FJsonValueObject>(Comment));
			}
			Graph->SetArrayField(TEXT("comments"), Comments);
			Graphs.Add(MakeShared<FJsonValueObject>(Graph));
		}
		Root.SetArrayField(TEXT("graphs"), Graphs);

		TArray<TSharedPtr<FJsonValue>> Texts;
		// There are NodeCount / 100 texts (100 at 10000 nodes), each with a target length of 20000
		// to 39999 characters. They draw from the generator after all graphs are built.
		for (int32 Index = 0; Index < NodeCount / 100; ++Index)
		{
			Texts.Add(Str(NodeText(Random, 20000 + static_cast<int32>(Random() % 20000))));
		}
		Root.SetArrayField(TEXT("nodeText"), Texts);

		return RootObject;
	}
}
