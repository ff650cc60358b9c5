// UStaticMeshComponent: shows a static mesh.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"

class UStaticMesh;

UCLASS(BlueprintType)
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	DECLARE_CLASS(UStaticMeshComponent, UMeshComponent)

public:
	UStaticMeshComponent() = default;
	explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer) : UMeshComponent(ObjectInitializer) {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	TObjectPtr<UStaticMesh> StaticMesh;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Rendering)
	int32 ForcedLodModel = 0;

	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }
};
