// Small reflected types used by the object system's tests.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "Templates/SubclassOf.h"
#include "TestHelpers.h"

UENUM()
enum class ETestColor : uint8
{
	Red,
	Green,
	Blue = 5,
};
DECLARE_ENUM(ETestColor)

namespace ETestMobility
{
	enum Type
	{
		Static,
		Movable
	};
}
DECLARE_ENUM(ETestMobility::Type)

USTRUCT()
struct FTestInner
{
	DECLARE_STRUCT(FTestInner)

	int32 Count = 3;
	FString Label = TEXT("inner");
};

USTRUCT()
struct FTestPoint
{
	DECLARE_STRUCT(FTestPoint)

	float A = 1.0f;
	double B = 2.0;
	FTestInner Inner;
};

UCLASS()
class UTestBase : public UObject
{
	DECLARE_CLASS(UTestBase, UObject)

public:
	int32 BaseValue = 7;
	FString BaseName = TEXT("base");
};

UCLASS()
class UTestDerived : public UTestBase
{
	DECLARE_CLASS(UTestDerived, UTestBase)

public:
	bool bFlag = true;
	float Ratio = 0.5f;
	FName Tag = FName(TEXT("Tagged"));
	FText Title;
	ETestColor Color = ETestColor::Green;
	TEnumAsByte<ETestMobility::Type> Mobility = ETestMobility::Movable;
	FTestPoint Point;
	TArray<int32> Numbers;
	TArray<FString> Words;
	TSet<FName> NameSet;
	TMap<FString, int32> Scores;
	TObjectPtr<UTestBase> Other;
	TSubclassOf<UTestBase> BaseClass;
	int32 Fixed[3] = {1, 2, 3};

	int32 AddNumbers(int32 X, int32 Y) const { return X + Y + BaseValue; }
	void SetRatio(float NewRatio) { Ratio = NewRatio; }
	void Split(const FString& Text, FString& OutLeft, int32& OutCount) const
	{
		OutLeft = Text.Left(1);
		OutCount = Text.Len();
	}
	static FString Greet(const FString& Who) { return FString(TEXT("Hello ")) + Who; }
};

UCLASS(Abstract)
class UTestAbstract : public UObject
{
	DECLARE_CLASS(UTestAbstract, UObject)
};

/** A class whose constructor makes a default sub-object. */
UCLASS()
class UTestOwner : public UObject
{
	DECLARE_CLASS(UTestOwner, UObject)

public:
	explicit UTestOwner(const FObjectInitializer& ObjectInitializer);
	TObjectPtr<UTestBase> Component;
};
