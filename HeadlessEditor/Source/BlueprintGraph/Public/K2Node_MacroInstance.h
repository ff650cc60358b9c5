// UK2Node_MacroInstance: a use of a macro ("ForEachLoop", "DoOnce", a Blueprint's own macros).
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Tunnel.h"
#include "EdGraph/EdGraph.h"
#include "K2Node_MacroInstance.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_MacroInstance : public UK2Node_Tunnel
{
	GENERATED_BODY()

public:
	UK2Node_MacroInstance() = default;
	explicit UK2Node_MacroInstance(const FObjectInitializer& ObjectInitializer) : UK2Node_Tunnel(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	// The macro graph used.
	UPROPERTY()
	FGraphReference MacroGraphReference;

	// The type wildcard pins took from their links.
	UPROPERTY()
	FEdGraphPinType ResolvedWildcardType;

	UEdGraph* GetMacroGraph() const { return MacroGraphReference.GetGraph(); }
	/** The macro's name even when its graph is not loaded ("ForEachLoop"). */
	FString GetMacroName() const { return MacroGraphReference.GetGraphName(); }
	void SetMacroGraph(UEdGraph* Graph) { MacroGraphReference.SetGraph(Graph); }

	virtual void AllocateDefaultPins() override;
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};
