// Vectors that replicate quantized: the engine's types of hit locations and normals.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "NetSerialization.generated.h"

// A vector replicated with its components rounded to whole numbers.
USTRUCT()
struct FVector_NetQuantize : public FVector
{
	GENERATED_BODY()

	FVector_NetQuantize() : FVector(0.0, 0.0, 0.0) {}
	FVector_NetQuantize(const FVector& InVector) : FVector(InVector) {}
	FVector_NetQuantize& operator=(const FVector& InVector)
	{
		FVector::operator=(InVector);
		return *this;
	}
};

// A unit vector replicated with 16 bits per component.
USTRUCT()
struct FVector_NetQuantizeNormal : public FVector
{
	GENERATED_BODY()

	FVector_NetQuantizeNormal() : FVector(0.0, 0.0, 0.0) {}
	FVector_NetQuantizeNormal(const FVector& InVector) : FVector(InVector) {}
	FVector_NetQuantizeNormal& operator=(const FVector& InVector)
	{
		FVector::operator=(InVector);
		return *this;
	}
};
