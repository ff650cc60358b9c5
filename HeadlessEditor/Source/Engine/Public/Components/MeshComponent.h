// UMeshComponent: a primitive component with material slots.
#pragma once

#include "CoreMinimal.h"
#include "Components/PrimitiveComponent.h"
#include "MeshComponent.generated.h"

class UMaterialInterface;

UCLASS(Abstract)
class ENGINE_API UMeshComponent : public UPrimitiveComponent
{
	GENERATED_BODY()

public:
	UMeshComponent() = default;
	explicit UMeshComponent(const FObjectInitializer& ObjectInitializer) : UPrimitiveComponent(ObjectInitializer) {}

	// Materials that replace the mesh's own, by slot index.
	UPROPERTY(EditAnywhere, Category = Rendering, meta = (DisplayName = Materials))
	TArray<TObjectPtr<UMaterialInterface>> OverrideMaterials;

	virtual int32 GetNumMaterials() const override { return OverrideMaterials.Num(); }
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const override;
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) override;
};
