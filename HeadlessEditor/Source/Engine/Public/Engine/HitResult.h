// FHitResult: one hit of a trace (where, which surface, which component and actor). Blueprints break
// and make it through UGameplayStatics::BreakHitResult / MakeHitResult.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/WeakObjectPtrTemplates.h"
#include "Engine/NetSerialization.h"
#include "HitResult.generated.h"

class UPhysicalMaterial;
class UPrimitiveComponent;

USTRUCT(BlueprintType, meta = (HasNativeBreak = "/Script/Engine.GameplayStatics.BreakHitResult", HasNativeMake = "/Script/Engine.GameplayStatics.MakeHitResult"))
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	FHitResult() : bBlockingHit(false), bStartPenetrating(false) {}
	explicit FHitResult(float InTime) : Time(InTime), bBlockingHit(false), bStartPenetrating(false) {}
	FHitResult(FVector Start, FVector End) : Time(1.0f), TraceStart(Start), TraceEnd(End), bBlockingHit(false), bStartPenetrating(false) {}

	UPROPERTY()
	int32 FaceIndex = 0;

	UPROPERTY()
	float Time = 1.0f;

	UPROPERTY()
	float Distance = 0.0f;

	UPROPERTY()
	FVector_NetQuantize Location;

	UPROPERTY()
	FVector_NetQuantize ImpactPoint;

	UPROPERTY()
	FVector_NetQuantizeNormal Normal;

	UPROPERTY()
	FVector_NetQuantizeNormal ImpactNormal;

	UPROPERTY()
	FVector_NetQuantize TraceStart;

	UPROPERTY()
	FVector_NetQuantize TraceEnd;

	UPROPERTY()
	float PenetrationDepth = 0.0f;

	UPROPERTY()
	int32 MyItem = 0;

	UPROPERTY()
	int32 Item = 0;

	UPROPERTY()
	uint8 ElementIndex = 0;

	UPROPERTY()
	uint8 bBlockingHit : 1;

	UPROPERTY()
	uint8 bStartPenetrating : 1;

	UPROPERTY()
	TWeakObjectPtr<UPhysicalMaterial> PhysMaterial;

	UPROPERTY()
	TWeakObjectPtr<UPrimitiveComponent> Component;

	UPROPERTY()
	FName BoneName;

	UPROPERTY()
	FName MyBoneName;
};
