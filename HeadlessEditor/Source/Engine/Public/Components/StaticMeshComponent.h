// UStaticMeshComponent: shows a static mesh.
#pragma once

#include "CoreMinimal.h"
#include "Components/MeshComponent.h"
#include "StaticMeshComponent.generated.h"

class UStaticMesh;

UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINE_API UStaticMeshComponent : public UMeshComponent
{
	GENERATED_BODY()

public:
	UStaticMeshComponent() = default;
	explicit UStaticMeshComponent(const FObjectInitializer& ObjectInitializer) : UMeshComponent(ObjectInitializer) {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = StaticMesh)
	TObjectPtr<UStaticMesh> StaticMesh;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = LOD)
	int32 ForcedLodModel = 0;

	UFUNCTION(BlueprintCallable, Category = "Components|StaticMesh")
	virtual bool SetStaticMesh(UStaticMesh* NewMesh);
	UFUNCTION(BlueprintPure, Category = "Components|StaticMesh")
	UStaticMesh* GetStaticMesh() const { return StaticMesh; }
};
