// UPrimitiveComponent: a scene component that renders or collides.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

class UMaterialInterface;

UCLASS(Abstract)
class ENGINE_API UPrimitiveComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UPrimitiveComponent() = default;
	explicit UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : USceneComponent(ObjectInitializer) {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Lighting)
	bool CastShadow = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Collision)
	bool bGenerateOverlapEvents = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bReceivesDecals = true;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	bool bRenderCustomDepth = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	int32 CustomDepthStencilValue = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	int32 TranslucencySortPriority = 0;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	float BoundsScale = 1.0f;

	virtual int32 GetNumMaterials() const { return 0; }
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const { return nullptr; }
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {}
};
