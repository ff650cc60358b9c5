// UMaterialExpressionMaterialFunctionCall: runs a material function; its pins are the function's inputs and outputs.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionMaterialFunctionCall.generated.h"

class UMaterialFunctionInterface;
class UMaterialExpressionFunctionInput;
class UMaterialExpressionFunctionOutput;

USTRUCT()
struct FFunctionExpressionInput
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UMaterialExpressionFunctionInput> ExpressionInput = nullptr;

	UPROPERTY()
	FGuid ExpressionInputId;

	UPROPERTY()
	FExpressionInput Input;
};

USTRUCT()
struct FFunctionExpressionOutput
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UMaterialExpressionFunctionOutput> ExpressionOutput = nullptr;

	UPROPERTY()
	FGuid ExpressionOutputId;

	UPROPERTY()
	FExpressionOutput Output;
};

UCLASS(MinimalAPI, hidecategories = Object)
class UMaterialExpressionMaterialFunctionCall : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionMaterialFunctionCall() = default;
	explicit UMaterialExpressionMaterialFunctionCall(const FObjectInitializer& ObjectInitializer) : UMaterialExpression(ObjectInitializer) {}

	UPROPERTY(EditAnywhere, Category = MaterialExpressionMaterialFunctionCall)
	TObjectPtr<UMaterialFunctionInterface> MaterialFunction = nullptr;

	UPROPERTY()
	TArray<FFunctionExpressionInput> FunctionInputs;

	UPROPERTY()
	TArray<FFunctionExpressionOutput> FunctionOutputs;

	/** Calls NewMaterialFunction: its inputs and outputs (by sort priority) become the node's pins. */
	bool SetMaterialFunction(UMaterialFunctionInterface* NewMaterialFunction);
	/** Takes the function's inputs and outputs again, keeping the wires of inputs that still exist. */
	void UpdateFromFunctionResource();

	virtual TArray<FExpressionInput*> GetInputs() override;
	virtual FExpressionInput* GetInput(int32 InputIndex) override;
	/** The function input's name with its type ("Coordinates (V2)") while the function is loaded, else the stored name. */
	virtual FName GetInputName(int32 InputIndex) const override;
	virtual FName GetInputNameWithType(int32 InputIndex, bool bWithType = true) const override;
	virtual bool IsInputConnectionRequired(int32 InputIndex) const override;
	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
};
