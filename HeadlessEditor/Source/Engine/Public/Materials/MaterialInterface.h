// UMaterialInterface: the base of materials and material instances, with their parameter queries.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "MaterialTypes.h"
#include "RHIDefinitions.h"
#include "MaterialInterface.generated.h"

class UMaterial;
class UTexture;

UCLASS(Abstract, BlueprintType)
class ENGINE_API UMaterialInterface : public UObject
{
	GENERATED_BODY()

public:
	UMaterialInterface() = default;
	explicit UMaterialInterface(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** The base material at the root of the parent chain (the material itself for a UMaterial). */
	UFUNCTION(BlueprintCallable, Category = "Rendering|Material")
	virtual UMaterial* GetBaseMaterial();
	virtual UMaterial* GetMaterial() { return GetBaseMaterial(); }
	virtual const UMaterial* GetMaterial() const { return const_cast<UMaterialInterface*>(this)->GetBaseMaterial(); }

	// Parameters: the infos of every parameter the material (with its functions and layers) declares,
	// in the order the engine gathers them, with the ids of the expressions that declare them.
	virtual void GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const;
	virtual void GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const;
	virtual void GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const;
	virtual void GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const;

	// Effective values (an instance's override, else its parent's value, else the expression's default).
	virtual bool GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly = false) const;
	virtual bool GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly = false) const;
	virtual bool GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly = false) const;
	virtual bool GetStaticSwitchParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly = false) const;
	/** The group a parameter is shown under (the expression's Group). */
	virtual bool GetParameterGroupName(const FHashedMaterialParameterInfo& ParameterInfo, FName& OutGroup) const;

	/** The textures the material samples (its texture expressions', then texture parameters' values). */
	virtual void GetUsedTextures(TArray<UTexture*>& OutTextures) const;
	/**
	 * The engine's form with a quality level and a feature level. The headless editor compiles for
	 * one platform at every quality, so every combination answers the same textures.
	 */
	virtual void GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels) const;
};
