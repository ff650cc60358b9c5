// AActor: an object that can be placed in a level, made of components.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Components/SceneComponent.h"
#include "Engine/EngineTypes.h"
#include "Engine/HitResult.h"
#include "InputCoreTypes.h"
#include "Actor.generated.h"

class UActorComponent;
class AController;
class APawn;
class UDamageType;

DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_FourParams(FActorHitSignature, AActor, OnActorHit, AActor*, SelfActor, AActor*, OtherActor, FVector, NormalImpulse, const FHitResult&, Hit);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_TwoParams(FActorBeginOverlapSignature, AActor, OnActorBeginOverlap, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_TwoParams(FActorEndOverlapSignature, AActor, OnActorEndOverlap, AActor*, OverlappedActor, AActor*, OtherActor);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_OneParam(FActorDestroyedSignature, AActor, OnDestroyed, AActor*, DestroyedActor);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_TwoParams(FActorEndPlaySignature, AActor, OnEndPlay, AActor*, Actor, EEndPlayReason::Type, EndPlayReason);

/** An object that can be placed or spawned in a level. */
UCLASS(BlueprintType, Blueprintable)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor() = default;
	explicit AActor(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// The component that defines the actor's transform.
	UPROPERTY(Instanced, Category = "Utilities|Transformation")
	TObjectPtr<USceneComponent> RootComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Actor)
	TArray<FName> Tags;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Replicated, Category = Rendering, meta = (DisplayName = "Actor Hidden In Game"))
	bool bHidden = false;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Replication)
	bool bReplicates = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = Actor)
	bool bCanBeDamaged = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Actor)
	float InitialLifeSpan = 0.0f;

#if WITH_EDITORONLY_DATA
	// The label shown in the editor's outliner.
	UPROPERTY()
	FString ActorLabel;
#endif

	USceneComponent* GetRootComponent() const { return RootComponent; }
	UFUNCTION(BlueprintPure, Category = "Utilities|Transformation", meta = (DisplayName = "Get Root Component"))
	USceneComponent* K2_GetRootComponent() const { return RootComponent; }
	bool SetRootComponent(USceneComponent* NewRootComponent);

	/** The actor's components: its sub-objects that are actor components, in creation order. */
	void GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors = false) const;
	template <class T>
	void GetComponents(TArray<T*>& OutComponents, bool bIncludeFromChildActors = false) const
	{
		TArray<UActorComponent*> All;
		GetComponents(All, bIncludeFromChildActors);
		for (UActorComponent* Component : All)
		{
			if (T* Typed = Cast<T>(Component))
			{
				OutComponents.Add(Typed);
			}
		}
	}
	template <class T>
	T* FindComponentByClass() const
	{
		TArray<T*> Found;
		GetComponents(Found);
		return Found.Num() ? Found[0] : nullptr;
	}

	UFUNCTION(BlueprintPure, Category = "Utilities|Transformation")
	FVector GetActorLocation() const;
	FRotator GetActorRotation() const;
	FVector GetActorScale3D() const;
	FTransform GetActorTransform() const;
	bool SetActorLocation(const FVector& NewLocation);
	bool SetActorRotation(const FRotator& NewRotation);

	UFUNCTION(BlueprintPure, Category = Actor)
	bool ActorHasTag(FName Tag) const { return Tag != NAME_None && Tags.Contains(Tag); }
	bool IsHidden() const { return bHidden; }
	UFUNCTION(BlueprintCallable, Category = Rendering)
	void SetActorHiddenInGame(bool bNewHidden) { bHidden = bNewHidden; }
	bool GetIsReplicated() const { return bReplicates; }

	// The pawn responsible for damage this actor causes.
	UPROPERTY(BlueprintReadWrite, ReplicatedUsing = OnRep_Instigator, meta = (ExposeOnSpawn = true, AllowPrivateAccess = true), Category = Actor)
	TObjectPtr<APawn> Instigator;

	UFUNCTION()
	virtual void OnRep_Instigator() {}

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorBeginOverlapSignature OnActorBeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorEndOverlapSignature OnActorEndOverlap;

	UPROPERTY(BlueprintAssignable, Category = "Collision")
	FActorHitSignature OnActorHit;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorDestroyedSignature OnDestroyed;

	UPROPERTY(BlueprintAssignable, Category = "Game")
	FActorEndPlaySignature OnEndPlay;

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetActorLocation", ScriptName = "GetActorLocation", Keywords = "position"), Category = "Transformation")
	FVector K2_GetActorLocation() const;

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetActorLocation", ScriptName = "SetActorLocation", Keywords = "position"), Category = "Transformation")
	bool K2_SetActorLocation(FVector NewLocation, bool bSweep, FHitResult& SweepHitResult, bool bTeleport);

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "SetActorRotation", ScriptName = "SetActorRotation", Keywords = "rotation"), Category = "Transformation")
	bool K2_SetActorRotation(FRotator NewRotation, bool bTeleportPhysics);

	UFUNCTION(BlueprintCallable, Category = "Actor", meta = (Keywords = "Delete", DisplayName = "DestroyActor", ScriptName = "DestroyActor"))
	void K2_DestroyActor();

	UFUNCTION(BlueprintCallable, Category = "Transformation")
	FVector GetActorForwardVector() const;

	UFUNCTION(BlueprintCallable, meta = (DisplayName = "GetActorTransform", ScriptName = "GetActorTransform"), Category = "Transformation")
	const FTransform& GetTransform() const;

	UFUNCTION(BlueprintPure, meta = (HideSelfPin = "true", HidePin = "InputAxisKey", BlueprintInternalUseOnly = "true"), Category = "Input")
	float GetInputAxisKeyValue(const FKey InputAxisKey) const;

protected:
	UFUNCTION(BlueprintImplementableEvent, meta = (BlueprintInternalUseOnly = "true", DisplayName = "Construction Script"))
	void UserConstructionScript();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "BeginPlay"))
	void ReceiveBeginPlay();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "End Play"))
	void ReceiveEndPlay(EEndPlayReason::Type EndPlayReason);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Tick"))
	void ReceiveTick(float DeltaSeconds);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "Destroyed"))
	void ReceiveDestroyed();

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "ActorBeginOverlap"), Category = "Collision")
	void ReceiveActorBeginOverlap(AActor* OtherActor);

	UFUNCTION(BlueprintImplementableEvent, meta = (DisplayName = "ActorEndOverlap"), Category = "Collision")
	void ReceiveActorEndOverlap(AActor* OtherActor);

	UFUNCTION(BlueprintImplementableEvent, BlueprintAuthorityOnly, meta = (DisplayName = "AnyDamage"), Category = "Game|Damage")
	void ReceiveAnyDamage(float Damage, const UDamageType* DamageType, AController* InstigatedBy, AActor* DamageCauser);

public:
#if WITH_EDITOR
	/** The outliner label (the object name when no label was set). */
	const FString& GetActorLabel(bool bCreateIfNone = true) const;
	void SetActorLabel(const FString& NewActorLabel, bool bMarkDirty = true);
#endif
};
