// AActor: an object that can be placed in a level, made of components.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Components/SceneComponent.h"
#include "Actor.generated.h"

class UActorComponent;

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

#if WITH_EDITOR
	/** The outliner label (the object name when no label was set). */
	const FString& GetActorLabel(bool bCreateIfNone = true) const;
	void SetActorLabel(const FString& NewActorLabel, bool bMarkDirty = true);
#endif
};
