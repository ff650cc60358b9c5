// UMaterial: a base material: its settings, its expressions and comments, and its inputs (the result pins).
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "Materials/MaterialExpression.h"
#include "Engine/EngineTypes.h"
#include "MaterialDomain.h"
#include "SceneTypes.h"
#include "RHIDefinitions.h"
#include "Material.generated.h"

class UEdGraph;
class UMaterialExpressionComment;
class FMaterialResource;

UCLASS(hidecategories = Object, BlueprintType)
class ENGINE_API UMaterial : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterial();
	explicit UMaterial(const FObjectInitializer& ObjectInitializer);
	virtual ~UMaterial();

	// Settings -------------------------------------------------------------------------------
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material, AssetRegistrySearchable)
	TEnumAsByte<EMaterialDomain> MaterialDomain = MD_Surface;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material, AssetRegistrySearchable)
	TEnumAsByte<EBlendMode> BlendMode = BLEND_Opaque;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material, AssetRegistrySearchable)
	TEnumAsByte<EMaterialShadingModel> ShadingModel = MSM_DefaultLit;

	UPROPERTY(EditAnywhere, Category = Material, AdvancedDisplay)
	uint8 TwoSided : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	float OpacityMaskClipValue = 0.3333f;

	UPROPERTY(EditAnywhere, Category = Translucency)
	TEnumAsByte<ETranslucencyLightingMode> TranslucencyLightingMode = TLM_VolumetricNonDirectional;

	UPROPERTY(EditAnywhere, Category = Refraction)
	TEnumAsByte<ERefractionMode> RefractionMethod = RM_None;

	UPROPERTY(EditAnywhere, Category = Material, AdvancedDisplay)
	int32 NumCustomizedUVs = 0;

	UPROPERTY(EditAnywhere, Category = WorldPositionOffset)
	float MaxWorldPositionOffsetDisplacement = 0.0f;

	UPROPERTY(EditAnywhere, Category = Material, AdvancedDisplay)
	uint8 bAllowNegativeEmissiveColor : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Material)
	uint8 bUseMaterialAttributes : 1;

	UPROPERTY(EditAnywhere, Category = Material, AdvancedDisplay)
	uint8 DitheredLODTransition : 1;

#if WITH_EDITORONLY_DATA
	// Inputs ----------------------------------------------------------------------------------
	UPROPERTY()
	FColorMaterialInput BaseColor;

	UPROPERTY()
	FScalarMaterialInput Metallic;

	UPROPERTY()
	FScalarMaterialInput Specular;

	UPROPERTY()
	FScalarMaterialInput Roughness;

	UPROPERTY()
	FScalarMaterialInput Anisotropy;

	UPROPERTY()
	FVectorMaterialInput Normal;

	UPROPERTY()
	FVectorMaterialInput Tangent;

	UPROPERTY()
	FColorMaterialInput EmissiveColor;

	UPROPERTY()
	FScalarMaterialInput Opacity;

	UPROPERTY()
	FScalarMaterialInput OpacityMask;

	UPROPERTY()
	FVectorMaterialInput WorldPositionOffset;

	UPROPERTY()
	FColorMaterialInput SubsurfaceColor;

	UPROPERTY()
	FScalarMaterialInput ClearCoat;

	UPROPERTY()
	FScalarMaterialInput ClearCoatRoughness;

	UPROPERTY()
	FScalarMaterialInput AmbientOcclusion;

	UPROPERTY()
	FScalarMaterialInput Refraction;

	UPROPERTY()
	FVector2MaterialInput CustomizedUVs[8];

	UPROPERTY()
	FMaterialAttributesInput MaterialAttributes;

	UPROPERTY()
	FScalarMaterialInput PixelDepthOffset;

	UPROPERTY()
	FShadingModelMaterialInput ShadingModelFromMaterialExpression;

	UPROPERTY()
	FSubstrateMaterialInput FrontMaterial;

	UPROPERTY()
	FScalarMaterialInput SurfaceThickness;

	UPROPERTY()
	FScalarMaterialInput Displacement;

	// Graph -------------------------------------------------------------------------------------
	UPROPERTY()
	FMaterialExpressionCollection ExpressionCollection;

	/** The material's graph in the material editor (made on demand). */
	UPROPERTY(Transient)
	TObjectPtr<UEdGraph> MaterialGraph = nullptr;
#endif

	/** The shading models the material uses (one bit per model). */
	UPROPERTY()
	FMaterialShadingModelField ShadingModels;

	// Operations ---------------------------------------------------------------------------------
	virtual UMaterial* GetBaseMaterial() override { return this; }
	bool IsTwoSided() const { return TwoSided != 0; }
	FMaterialShadingModelField GetShadingModels() const { return ShadingModels; }
	/** Sets the material's one shading model. */
	void SetShadingModel(EMaterialShadingModel NewModel);

	FMaterialExpressionCollection& GetExpressionCollection() { return ExpressionCollection; }
	const FMaterialExpressionCollection& GetExpressionCollection() const { return ExpressionCollection; }
	TConstArrayView<TObjectPtr<UMaterialExpression>> GetExpressions() const { return ExpressionCollection.Expressions; }
	/** The input of the material that feeds the property, or null for a property without one. */
	FExpressionInput* GetExpressionInputForProperty(EMaterialProperty InProperty);

	/**
	 * Every expression of class T in the material and in the functions and layers it calls
	 * (function-call expressions' functions, recursively; each function once).
	 */
	template <typename ExpressionType>
	void GetAllExpressionsOfType(TArray<ExpressionType*>& OutExpressions) const
	{
		TArray<UMaterialExpression*> All;
		GetAllExpressionsInMaterialAndFunctionsOfClass(ExpressionType::StaticClass(), All);
		for (UMaterialExpression* Expression : All)
		{
			OutExpressions.Add(static_cast<ExpressionType*>(Expression));
		}
	}
	template <typename ExpressionType>
	void GetAllExpressionsInMaterialAndFunctionsOfType(TArray<ExpressionType*>& OutExpressions) const
	{
		GetAllExpressionsOfType(OutExpressions);
	}
	void GetAllExpressionsInMaterialAndFunctionsOfClass(UClass* ExpressionClass, TArray<UMaterialExpression*>& OutExpressions) const;

	// Compiling (the headless editor's translator checks what the engine's compile rejects) -------
	/** The compiled form of the material for a feature level and quality, null before the first compile. */
	FMaterialResource* GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel = EMaterialQualityLevel::Num);
	/** Compiles the material again (the editor does this after every change). */
	void ForceRecompileForRendering();
	virtual void PostLoad() override;
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) override;

	// Parameters -------------------------------------------------------------------------------
	virtual void GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const override;
	virtual void GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const override;
	virtual void GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const override;
	virtual void GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const override;
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const override;
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const override;
	virtual bool GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly = false) const override;
	virtual bool GetStaticSwitchParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly = false) const override;
	virtual bool GetParameterGroupName(const FHashedMaterialParameterInfo& ParameterInfo, FName& OutGroup) const override;
	virtual void GetUsedTextures(TArray<UTexture*>& OutTextures) const override;
	virtual void GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels) const override;

private:
	/** One compiled resource (the headless editor compiles for one platform at all qualities). */
	FMaterialResource* Resource = nullptr;

	/**
	 * The expressions gathered per class and the parameters by name, built on the first lookup after
	 * an edit (see UE::MaterialExpressionEdits) and answered from until the next one.
	 */
	mutable struct FExpressionLookupCache* LookupCache = nullptr;
	struct FExpressionLookupCache& GetLookupCache() const;
};
