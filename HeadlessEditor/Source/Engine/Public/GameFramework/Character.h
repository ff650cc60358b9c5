// ACharacter: a pawn that walks (capsule, skeletal mesh, character movement).
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "Character.generated.h"

UCLASS(config = Game, BlueprintType)
class ENGINE_API ACharacter : public APawn
{
	GENERATED_BODY()

public:
	ACharacter() = default;
	explicit ACharacter(const FObjectInitializer& ObjectInitializer) : APawn(ObjectInitializer) {}

	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void Jump() {}

	UFUNCTION(BlueprintCallable, Category = Character)
	virtual void StopJumping() {}

	UFUNCTION(BlueprintCallable, Category = Character)
	bool CanJump() const;
};
