// UMaterialInstance: a material that takes its graph from a parent and overrides some parameter values.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialInterface.h"
#include "MaterialInstance.generated.h"

class UTexture;

USTRUCT(BlueprintType)
struct FScalarParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ScalarParameterValue)
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = ScalarParameterValue)
	float ParameterValue = 0.0f;

	UPROPERTY()
	FGuid ExpressionGUID;
};

USTRUCT(BlueprintType)
struct FVectorParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = VectorParameterValue)
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = VectorParameterValue)
	FLinearColor ParameterValue = FLinearColor(0.0f, 0.0f, 0.0f, 0.0f);

	UPROPERTY()
	FGuid ExpressionGUID;
};

USTRUCT(BlueprintType)
struct FTextureParameterValue
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = TextureParameterValue)
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = TextureParameterValue)
	TObjectPtr<UTexture> ParameterValue = nullptr;

	UPROPERTY()
	FGuid ExpressionGUID;
};

USTRUCT()
struct FStaticSwitchParameter
{
	GENERATED_BODY()

	UPROPERTY()
	FMaterialParameterInfo ParameterInfo;

	UPROPERTY()
	bool Value = false;

	UPROPERTY()
	bool bOverride = false;

	UPROPERTY()
	FGuid ExpressionGUID;
};

USTRUCT()
struct FStaticParameterSet
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FStaticSwitchParameter> StaticSwitchParameters;
};

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInstance : public UMaterialInterface
{
	GENERATED_BODY()

public:
	UMaterialInstance() = default;
	explicit UMaterialInstance(const FObjectInitializer& ObjectInitializer) : UMaterialInterface(ObjectInitializer) {}

	/** The material this instance takes its graph and defaults from. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = MaterialInstance, AssetRegistrySearchable)
	TObjectPtr<UMaterialInterface> Parent = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = MaterialInstance)
	TArray<FScalarParameterValue> ScalarParameterValues;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = MaterialInstance)
	TArray<FVectorParameterValue> VectorParameterValues;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = MaterialInstance)
	TArray<FTextureParameterValue> TextureParameterValues;

	UPROPERTY()
	FStaticParameterSet StaticParameters;

	virtual UMaterial* GetBaseMaterial() override;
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
};
