// Nodes that make, break or set members of a struct.
#pragma once

#include "CoreMinimal.h"
#include "K2Node_Variable.h"
#include "K2Node_StructOperation.generated.h"

class UScriptStruct;

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_StructOperation : public UK2Node_Variable
{
	GENERATED_BODY()

public:
	UK2Node_StructOperation() = default;
	explicit UK2Node_StructOperation(const FObjectInitializer& ObjectInitializer) : UK2Node_Variable(ObjectInitializer) {}

	UPROPERTY()
	TObjectPtr<UScriptStruct> StructType;

	/** The struct's name even when the struct did not resolve. */
	FString GetStructName() const;
};

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_StructMemberSet : public UK2Node_StructOperation
{
	GENERATED_BODY()

public:
	UK2Node_StructMemberSet() = default;
	explicit UK2Node_StructMemberSet(const FObjectInitializer& ObjectInitializer) : UK2Node_StructOperation(ObjectInitializer) {}
};

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_StructMemberGet : public UK2Node_StructOperation
{
	GENERATED_BODY()

public:
	UK2Node_StructMemberGet() = default;
	explicit UK2Node_StructMemberGet(const FObjectInitializer& ObjectInitializer) : UK2Node_StructOperation(ObjectInitializer) {}
};

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_MakeStruct : public UK2Node_StructMemberSet
{
	GENERATED_BODY()

public:
	UK2Node_MakeStruct() = default;
	explicit UK2Node_MakeStruct(const FObjectInitializer& ObjectInitializer) : UK2Node_StructMemberSet(ObjectInitializer) {}

	UPROPERTY()
	bool bMadeAfterOverridePinRemoval = false;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return true; }
};

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_BreakStruct : public UK2Node_StructMemberGet
{
	GENERATED_BODY()

public:
	UK2Node_BreakStruct() = default;
	explicit UK2Node_BreakStruct(const FObjectInitializer& ObjectInitializer) : UK2Node_StructMemberGet(ObjectInitializer) {}

	UPROPERTY()
	bool bMadeAfterOverridePinRemoval = false;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	virtual bool IsNodePure() const override { return true; }
};
