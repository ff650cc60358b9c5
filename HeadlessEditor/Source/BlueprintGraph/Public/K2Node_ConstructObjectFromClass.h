// Nodes that make an object (or spawn an actor) of a class given on a pin.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_ConstructObjectFromClass.generated.h"

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_ConstructObjectFromClass : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_ConstructObjectFromClass() = default;
	explicit UK2Node_ConstructObjectFromClass(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	UEdGraphPin* GetClassPin() const { return FindPin(TEXT("Class")); }
	/** The class chosen on the Class pin: its name, "NONE" when empty. */
	FString GetClassPinName() const;
	virtual FText GetBaseNodeTitle() const { return FText::FromString(TEXT("Construct Object from Class")); }
	virtual FString GetNodeTitlePrefix() const { return TEXT("Construct"); }
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_SpawnActorFromClass : public UK2Node_ConstructObjectFromClass
{
	GENERATED_BODY()

public:
	UK2Node_SpawnActorFromClass() = default;
	explicit UK2Node_SpawnActorFromClass(const FObjectInitializer& ObjectInitializer) : UK2Node_ConstructObjectFromClass(ObjectInitializer) {}

	virtual FText GetBaseNodeTitle() const override { return FText::FromString(TEXT("Spawn Actor from Class")); }
	virtual FString GetNodeTitlePrefix() const override { return TEXT("SpawnActor"); }
};
