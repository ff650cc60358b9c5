// UPrimitiveComponent: a scene component that renders or collides.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"
#include "PrimitiveComponent.generated.h"

class UMaterialInterface;
class UPrimitiveComponent;
class AActor;

DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FiveParams(FComponentHitSignature, UPrimitiveComponent, OnComponentHit, UPrimitiveComponent*, HitComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_SixParams(FComponentBeginOverlapSignature, UPrimitiveComponent, OnComponentBeginOverlap, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex, bool, bFromSweep, const FHitResult&, SweepResult);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FourParams(FComponentEndOverlapSignature, UPrimitiveComponent, OnComponentEndOverlap, UPrimitiveComponent*, OverlappedComponent, AActor*, OtherActor, UPrimitiveComponent*, OtherComp, int32, OtherBodyIndex);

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

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentHitSignature OnComponentHit;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentBeginOverlapSignature OnComponentBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FComponentEndOverlapSignature OnComponentEndOverlap;

	UFUNCTION(BlueprintCallable, Category = "Collision", meta = (DisplayName = "Line Trace Component", ScriptName = "LineTraceComponent", bTraceComplex = "true", bPersistentShowTrace = "false", UnsafeDuringActorConstruction = "true"))
	bool K2_LineTraceComponent(FVector TraceStart, FVector TraceEnd, bool bTraceComplex, bool bShowTrace, bool bPersistentShowTrace, FVector& HitLocation, FVector& HitNormal, FName& BoneName, FHitResult& OutHit);

	UFUNCTION(BlueprintCallable, Category = "Collision")
	virtual void SetCollisionEnabled(ECollisionEnabled::Type NewType) {}

	virtual int32 GetNumMaterials() const { return 0; }
	virtual UMaterialInterface* GetMaterial(int32 ElementIndex) const { return nullptr; }
	virtual void SetMaterial(int32 ElementIndex, UMaterialInterface* Material) {}
};
