// UMaterialExpression: one node of a material's graph (a constant, a parameter, a texture sample, a math operation, ...).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Materials/MaterialExpressionIO.h"
#include "MaterialValueType.h"
#include "MaterialExpression.generated.h"

class UEdGraphNode;
class UMaterial;
class UMaterialFunction;
class UTexture;
class UMaterialExpressionComment;

UCLASS(Abstract, BlueprintType, hidecategories = Object)
class ENGINE_API UMaterialExpression : public UObject
{
	GENERATED_BODY()

public:
	UMaterialExpression() = default;
	explicit UMaterialExpression(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** An edited expression (details panel, script) may change its material's parameters. */
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

#if WITH_EDITORONLY_DATA
	UPROPERTY(BlueprintReadWrite, Category = MaterialExpression)
	int32 MaterialExpressionEditorX = 0;

	UPROPERTY(BlueprintReadWrite, Category = MaterialExpression)
	int32 MaterialExpressionEditorY = 0;

	/** The graph node that shows this expression in the material editor. */
	UPROPERTY(Transient)
	TObjectPtr<UEdGraphNode> GraphNode = nullptr;

	/** Text shown above the node in the material editor. */
	UPROPERTY(EditAnywhere, Category = MaterialExpression)
	FString Desc;

	UPROPERTY()
	FGuid MaterialExpressionGuid;

	UPROPERTY()
	uint8 bCollapsed : 1;

	UPROPERTY()
	uint8 bShowOutputNameOnPin : 1;

	UPROPERTY()
	uint8 bShowMaskColorsOnPin : 1;

	UPROPERTY()
	uint8 bHidePreviewWindow : 1;

	UPROPERTY()
	uint8 bShaderInputData : 1;

	UPROPERTY()
	uint8 bShowInputs : 1;

	UPROPERTY()
	uint8 bShowOutputs : 1;
#endif

	/** The material this expression belongs to (null in a material function). */
	UPROPERTY()
	TObjectPtr<UMaterial> Material = nullptr;

	/** The material function this expression belongs to (null in a material). */
	UPROPERTY()
	TObjectPtr<UMaterialFunction> Function = nullptr;

	/** The outputs of the expression, in pin order. */
	UPROPERTY()
	TArray<FExpressionOutput> Outputs;

	// Inputs and outputs -----------------------------------------------------------------------
	/** The expression's inputs, in pin order (by default every FExpressionInput property, in declaration order). */
	virtual TArray<FExpressionInput*> GetInputs();
	virtual FExpressionInput* GetInput(int32 InputIndex);
	/** The pin name of an input (by default the property's name). */
	virtual FName GetInputName(int32 InputIndex) const;
	/** The input's name, with the type it takes appended where the expression shows one (function calls: "UVs (V2)"). */
	virtual FName GetInputNameWithType(int32 InputIndex, bool bWithType = true) const { return GetInputName(InputIndex); }
	/** Whether the expression cannot compile without this input. */
	virtual bool IsInputConnectionRequired(int32 InputIndex) const;
	/** What an input accepts (MCT_Float by default). */
	virtual uint32 GetInputType(int32 InputIndex);
	/** What an output gives (MCT_Float by default). */
	virtual uint32 GetOutputType(int32 OutputIndex);
	virtual TArray<FExpressionOutput>& GetOutputs() { return Outputs; }
	/** The texture the expression refers to, if any. */
	virtual UObject* GetReferencedTexture() const { return nullptr; }
	virtual bool CanReferenceTexture() const { return false; }
	/** The node's title lines. */
	virtual void GetCaption(TArray<FString>& OutCaptions) const;
	virtual FText GetCreationName() const { return FText::GetEmpty(); }
	/** Whether the expression names a parameter (and so may be found by name). */
	virtual bool HasAParameterName() const { return false; }
	virtual FName GetParameterName() const { return NAME_None; }
	virtual void SetParameterName(const FName& Name) {}

	/**
	 * Checks the expression as the material compiler would; each problem is appended to OutErrors.
	 * The default checks required inputs and what each input is fed.
	 */
	virtual void CheckForErrors(TArray<FString>& OutErrors);

	// Identity ---------------------------------------------------------------------------------
	/** Gives the expression a new GUID when it has none, or always with bForceGeneration. */
	void UpdateMaterialExpressionGuid(bool bForceGeneration, bool bAllowMarkingPackageDirty);
	FGuid& GetMaterialExpressionId() { return MaterialExpressionGuid; }
	/** The material or material function this expression belongs to. */
	UObject* GetAssetOwner() const;
	virtual void PostInitProperties() override;

	/** The output named OutputName (compared ignoring case; an empty name is output 0), or INDEX_NONE. */
	int32 FindOutputIndexByName(const FString& OutputName);
	/** The input named InputName (compared ignoring case, without a type suffix; an empty name is input 0), or INDEX_NONE. */
	int32 FindInputIndexByName(const FString& InputName);
};

namespace UE::MaterialExpressionEdits
{
	/**
	 * Counts the edits that can change which expressions a material gathers or what its parameters
	 * are named: expressions added or removed, and every post-edit update of a material or expression.
	 * A material's parameter lookups stay valid while the count stays the same.
	 */
	ENGINE_API void Note();
	ENGINE_API uint64 Count();
}

/** The expressions and editor comments of a material or material function. */
USTRUCT()
struct FMaterialExpressionCollection
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<TObjectPtr<UMaterialExpression>> Expressions;

	UPROPERTY()
	TArray<TObjectPtr<UMaterialExpressionComment>> EditorComments;

	void AddExpression(UMaterialExpression* InExpression)
	{
		Expressions.Add(InExpression);
		UE::MaterialExpressionEdits::Note();
	}
	void RemoveExpression(UMaterialExpression* InExpression)
	{
		Expressions.Remove(InExpression);
		UE::MaterialExpressionEdits::Note();
	}
	void AddComment(UMaterialExpressionComment* InExpression) { EditorComments.Add(InExpression); }
	void Empty()
	{
		UE::MaterialExpressionEdits::Note();
		Expressions.Empty();
		EditorComments.Empty();
	}
};
