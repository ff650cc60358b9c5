#include "CoreTestUtils.h"
#include "Math/UnrealMath.h"
#include "Headless/CoreTestPrinters.h"

#include <gtest/gtest.h>

TEST(MathText, TypesWriteTheEngineTexts)
{
	EXPECT_EQ(FVector(1, 2, 3).ToString(), TEXT("X=1.000 Y=2.000 Z=3.000"));
	EXPECT_EQ(FVector2D(1.5, -2).ToString(), TEXT("X=1.500 Y=-2.000"));
	EXPECT_EQ(FVector4(1, 2, 3, 4).ToString(), TEXT("X=1.000 Y=2.000 Z=3.000 W=4.000"));
	EXPECT_EQ(FRotator(10, 90, -5).ToString(), TEXT("P=10.000000 Y=90.000000 R=-5.000000"));
	EXPECT_EQ(FQuat::Identity.ToString(), TEXT("X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000"));
	EXPECT_EQ(FLinearColor(1, 0, 0.5f, 1).ToString(), TEXT("(R=1.000000,G=0.000000,B=0.500000,A=1.000000)"));
	EXPECT_EQ(FColor(255, 0, 16, 128).ToString(), TEXT("(R=255,G=0,B=16,A=128)"));
	EXPECT_EQ(FIntPoint(3, -4).ToString(), TEXT("X=3 Y=-4"));
	EXPECT_EQ(FIntVector(1, 2, 3).ToString(), TEXT("X=1 Y=2 Z=3"));
	EXPECT_EQ(FBox(FVector(0, 0, 0), FVector(1, 1, 1)).ToString(), TEXT("IsValid=true, Min=(X=0.000 Y=0.000 Z=0.000), Max=(X=1.000 Y=1.000 Z=1.000)"));
	EXPECT_TRUE(FTransform(FQuat::Identity, FVector(1, 2, 3), FVector(1, 1, 2)).ToString().StartsWith(TEXT("1.000000,2.000000,3.000000|")));
}
