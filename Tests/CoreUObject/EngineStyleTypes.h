// Types declared in the engine's own style, reflected by the header tool of this build: what the
// engine's headers use (events, library functions without a body, default arguments, delegates,
// interfaces, bit fields, plain and namespaced enums, structs with constructors).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Interface.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "EngineStyleTypes.generated.h"

UENUM(BlueprintType)
enum class EStyleMood : uint8
{
	Calm UMETA(DisplayName = "Calm, quiet"),
	Busy,
};

UENUM()
enum EStylePlain
{
	SP_First,
	/** The second one. */
	SP_Second UMETA(Hidden),
};

UENUM()
namespace EStyleSpace
{
	enum Type
	{
		Near,
		Far,
	};
}

USTRUCT(BlueprintType)
struct FStyleRecord
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Record")
	FString Title;

	UPROPERTY(EditAnywhere)
	int32 Count = 0;
};

/** Where a style met something. */
USTRUCT(BlueprintType)
struct FStyleHit
{
	GENERATED_BODY()

	FStyleHit() : Time(1.0f), bBlocking(false), bOverlap(false) {}
	explicit FStyleHit(float InTime) : Time(InTime), bBlocking(true), bOverlap(false) { Item = FMath::Max(0, (int32)InTime); }

	/** Time of the hit, from 0 to 1. */
	UPROPERTY(BlueprintReadOnly, Category = Hit)
	float Time;

	UPROPERTY(BlueprintReadOnly, Category = Hit)
	uint8 bBlocking : 1;

	UPROPERTY(BlueprintReadOnly, Category = Hit)
	uint8 bOverlap : 1;

	UPROPERTY()
	int32 Item = 0;
};

class UStyleLibrary;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FStyleChangedSignature, UStyleLibrary*, Library, const FStyleHit&, Hit);
DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE_OneParam(FStyleEndedSignature, UStyleLibrary, OnEnded, EStyleMood, Mood);
DECLARE_DYNAMIC_DELEGATE_RetVal_OneParam(bool, FStyleFilter, int32, Value);

UINTERFACE(MinimalAPI, Blueprintable)
class UStyleTagged : public UInterface
{
	GENERATED_BODY()
};

class IStyleTagged
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = Style)
	virtual bool HasStyle(FName Style) const { return Style == TEXT("Loud"); }
};

/** A plain C++ interface (no UINTERFACE): a base of a reflected class, but no interface it implements. */
class IStyleNotes
{
public:
	virtual ~IStyleNotes() = default;
};

UCLASS(BlueprintType)
class UStyleLibrary : public UBlueprintFunctionLibrary, public IStyleTagged, public IStyleNotes
{
	GENERATED_BODY()

public:
	/** Joins two words with a space. */
	UFUNCTION(BlueprintCallable, Category = "Style|Tools", meta = (DisplayName = "Join Words", Keywords = "concat, join"))
	static FString JoinWords(const FString& First, const FString& Second = TEXT("there"));

	UFUNCTION(BlueprintPure, Category = "Style")
	static int32 CountRecords(const TArray<FStyleRecord>& Records) { return Records.Num(); }

	// Declared only: registered from its signature, with the defaults as the engine writes them.
	UFUNCTION(BlueprintCallable, Category = "Style", meta = (WorldContext = "WorldContextObject", AdvancedDisplay = "2"))
	static void PrintStyle(const UObject* WorldContextObject, const FString& InString = FString(TEXT("Hello")), bool bLoud = true,
		FLinearColor Color = FLinearColor(0.0, 0.66, 1.0), float Duration = 2.f, const FName Key = NAME_None,
		EStyleMood Mood = EStyleMood::Calm, FVector Offset = FVector(1, 2.5, 3), UObject* Target = nullptr, int32 Count = -4);

	UFUNCTION(BlueprintCallable, Category = "Style")
	static bool SplitStyle(const FString& Text, FString& Left, UPARAM(ref) TArray<int32>& Counts, const FStyleHit& Hit, UPARAM(DisplayName = "Is Loud") bool bLoud);

	UFUNCTION(BlueprintImplementableEvent)
	void OnSomethingHappened();

	UFUNCTION(BlueprintNativeEvent, meta = (DisplayName = "Style Changed"))
	void ReceiveStyleChanged(EStyleMood NewMood, float DeltaSeconds);

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (ToolTip = "How it feels"))
	EStyleMood Mood = EStyleMood::Busy;

	UPROPERTY(VisibleAnywhere, Transient)
	FStyleRecord Last;

	UPROPERTY(EditAnywhere)
	uint8 bPacked : 1;

	UPROPERTY(EditAnywhere)
	uint8 bSecondPacked : 1;

	UPROPERTY(BlueprintAssignable, Category = "Style")
	FStyleChangedSignature OnStyleChanged;

	UPROPERTY(BlueprintAssignable, Category = "Style")
	FStyleEndedSignature OnEnded;

	UPROPERTY()
	FStyleFilter Filter;

	UPROPERTY()
	TEnumAsByte<EStylePlain> Plain = SP_First;

	UPROPERTY()
	TEnumAsByte<EStyleSpace::Type> Space = EStyleSpace::Near;

#if WITH_EDITORONLY_DATA
	UPROPERTY(EditAnywhere, Category = "Editor")
	FString EditorNote;
#endif

#if 0
	UPROPERTY()
	int32 NeverRead;
#endif

protected:
	UFUNCTION(BlueprintCallable, Category = "Style")
	void Restyle() {}
};
