// FSlateSound: a sound a widget style plays (a sound asset, named by reference).
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "SlateSound.generated.h"

USTRUCT(BlueprintType)
struct SLATECORE_API FSlateSound
{
	GENERATED_BODY()

	FSlateSound() = default;

	UObject* GetResourceObject() const { return ResourceObject; }
	void SetResourceObject(UObject* InResourceObject) { ResourceObject = InResourceObject; }

protected:
	/** Pointer to the USoundBase to play. */
	UPROPERTY(EditAnywhere, Category = Sound, meta = (AllowedClasses = "/Script/Engine.SoundBase"))
	TObjectPtr<UObject> ResourceObject;
};
