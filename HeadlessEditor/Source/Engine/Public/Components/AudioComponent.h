// UAudioComponent: plays a sound at its location.
#pragma once

#include "CoreMinimal.h"
#include "Components/SceneComponent.h"

class USoundBase;

UCLASS(BlueprintType)
class ENGINE_API UAudioComponent : public USceneComponent
{
	DECLARE_CLASS(UAudioComponent, USceneComponent)

public:
	explicit UAudioComponent(const FObjectInitializer& ObjectInitializer);

	/** The sound to play. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Sound)
	TObjectPtr<USoundBase> Sound;

	UPROPERTY()
	bool bAutoDestroy = false;

	UPROPERTY()
	bool bStopWhenOwnerDestroyed = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Attenuation)
	bool bAllowSpatialization = true;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Attenuation)
	bool bOverrideAttenuation = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound)
	bool bIsUISound = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Filter)
	bool bEnableLowPassFilter = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Filter)
	float LowPassFilterFrequency = 20000.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound)
	bool bOverridePriority = false;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound)
	float Priority = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound)
	float VolumeMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Sound)
	float PitchMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Modulation)
	float VolumeModulationMin = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Modulation)
	float VolumeModulationMax = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Modulation)
	float PitchModulationMin = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, AdvancedDisplay, Category = Modulation)
	float PitchModulationMax = 1.0f;

	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetSound(USoundBase* NewSound) { Sound = NewSound; }

	UFUNCTION(BlueprintCallable, Category = "Audio|Components|Audio")
	void SetVolumeMultiplier(float NewVolumeMultiplier) { VolumeMultiplier = NewVolumeMultiplier; }
};
