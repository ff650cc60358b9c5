// UMaterialEditingLibrary: the material editor's operations for code and scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "SceneTypes.h"
#include "Templates/SubclassOf.h"
#include "MaterialEditingLibrary.generated.h"

class UMaterial;
class UMaterialExpression;
class UMaterialInterface;
class UTexture;

UCLASS()
class MATERIALEDITOR_API UMaterialEditingLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UMaterialEditingLibrary() = default;
	explicit UMaterialEditingLibrary(const FObjectInitializer& ObjectInitializer) : UBlueprintFunctionLibrary(ObjectInitializer) {}

	/** Create a new material expression node within the supplied material, optionally specifying asset to use */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static UMaterialExpression* CreateMaterialExpression(UMaterial* Material, TSubclassOf<UMaterialExpression> ExpressionClass, int32 NodePosX = 0, int32 NodePosY = 0);

	/** Delete all material expressions in the supplied material */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static void DeleteAllMaterialExpressions(UMaterial* Material);

	/** Get the number of expressions in the supplied material */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static int32 GetNumMaterialExpressions(const UMaterial* Material);

	/** Create connection between two material expressions */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static bool ConnectMaterialExpressions(UMaterialExpression* FromExpression, FString FromOutputName, UMaterialExpression* ToExpression, FString ToInputName);

	/** Create connection between a material expression output and a material property input */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static bool ConnectMaterialProperty(UMaterialExpression* FromExpression, FString FromOutputName, EMaterialProperty Property);

	/** Recompiles a material after its graph changed. */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static void RecompileMaterial(UMaterial* Material);

	/** The expression wired into a result pin of the material, or null. */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static UMaterialExpression* GetMaterialPropertyInputNode(UMaterial* Material, EMaterialProperty Property);

	/** The expressions wired into the inputs of an expression, one entry per input (null where none is wired). */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static TArray<UMaterialExpression*> GetInputsForMaterialExpression(UMaterial* Material, UMaterialExpression* MaterialExpression);

	/** The names of an expression's inputs, in pin order. */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static TArray<FString> GetMaterialExpressionInputNames(UMaterialExpression* MaterialExpression);

	/** The textures the material samples. */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static TArray<UTexture*> GetUsedTextures(UMaterial* Material);

	/** The names of the material's scalar parameters. */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static void GetScalarParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames);

	/** The names of the material's vector parameters. */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static void GetVectorParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames);

	/** The names of the material's texture parameters. */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static void GetTextureParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames);

	/** The names of the material's static switch parameters. */
	UFUNCTION(BlueprintCallable, Category = "MaterialEditing")
	static void GetStaticSwitchParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames);

	/** The default value of a scalar parameter of the material (0 when it has none of that name). */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static float GetMaterialDefaultScalarParameterValue(UMaterial* Material, FName ParameterName);

	/** The default value of a vector parameter of the material (black when it has none of that name). */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static FLinearColor GetMaterialDefaultVectorParameterValue(UMaterial* Material, FName ParameterName);

	/** The default texture of a texture parameter of the material (null when it has none of that name). */
	UFUNCTION(BlueprintPure, Category = "MaterialEditing")
	static UTexture* GetMaterialDefaultTextureParameterValue(UMaterial* Material, FName ParameterName);
};
