// Types declared in the engine's own style (as the plug-in declares its classes), reflected by the
// header tool of this build.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EngineStyleTypes.generated.h"

UENUM(BlueprintType)
enum class EStyleMood : uint8
{
	Calm UMETA(DisplayName = "Calm, quiet"),
	Busy,
};

USTRUCT(BlueprintType)
struct FStyleRecord
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Record")
	FString Title;

	UPROPERTY(EditAnywhere)
	int32 Count = 0;
};

UCLASS(BlueprintType)
class UStyleLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	/** Joins two words with a space. */
	UFUNCTION(BlueprintCallable, Category = "Style|Tools", meta = (DisplayName = "Join Words", Keywords = "concat, join"))
	static FString JoinWords(const FString& First, const FString& Second = TEXT("there"));

	UFUNCTION(BlueprintPure, Category = "Style")
	static int32 CountRecords(const TArray<FStyleRecord>& Records) { return Records.Num(); }

	UFUNCTION(BlueprintImplementableEvent)
	void OnSomethingHappened();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (ToolTip = "How it feels"))
	EStyleMood Mood = EStyleMood::Busy;

	UPROPERTY(VisibleAnywhere, Transient)
	FStyleRecord Last;

	UPROPERTY(EditAnywhere)
	uint8 bPacked : 1;
};
