#pragma once

#include "CoreMinimal.h"
#include "ToolsetRegistry/ToolsetDefinition.h"
#include "ToolsetTestTypes.generated.h"

class UMaterial;

/** Sums and joins things. */
UCLASS()
class UMathToolset : public UToolsetDefinition
{
	GENERATED_BODY()

public:
	/**
	 * Adds two whole numbers.
	 * @param FirstValue The first one.
	 * @param SecondValue The second one.
	 */
	UFUNCTION(meta = (AICallable))
	static int32 AddNumbers(int32 FirstValue, int32 SecondValue = 10);

	/**
	 * Joins words, upper-cased when asked.
	 * @param Words The words.
	 * @param bShout Upper case.
	 */
	UFUNCTION(meta = (AICallable))
	static FString JoinWords(const TArray<FString>& Words, bool bShout = false);

	/** Halves a number. */
	UFUNCTION(meta = (AICallable))
	static double Halve(double Value);

	/** Not a tool. */
	UFUNCTION(meta = (AIIgnore))
	static int32 Hidden();
};

/** A toolset whose tool takes an object: no JSON form. */
UCLASS()
class UObjectToolset : public UToolsetDefinition
{
	GENERATED_BODY()

public:
	/** Takes a material. */
	UFUNCTION(meta = (AICallable))
	static bool UseMaterial(UMaterial* Material);
};

/** No tools at all. */
UCLASS()
class UEmptyToolset : public UToolsetDefinition
{
	GENERATED_BODY()
};

/** An abstract base of toolsets. */
UCLASS(Abstract)
class UAbstractToolset : public UToolsetDefinition
{
	GENERATED_BODY()

public:
	/** A tool of every subclass. */
	UFUNCTION(meta = (AICallable))
	static int32 Answer();
};
