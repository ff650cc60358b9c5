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

TEST(MathText, InitFromStringReadsWhatToStringWrites)
{
	FVector Vector;
	EXPECT_TRUE(Vector.InitFromString(TEXT("X=1.5 Y=-2 Z=3.25")));
	EXPECT_EQ(Vector, FVector(1.5, -2, 3.25));
	EXPECT_FALSE(Vector.InitFromString(TEXT("X=1 Y=2")));
	FRotator Rotator;
	EXPECT_TRUE(Rotator.InitFromString(FRotator(10, 20, 30).ToString()));
	EXPECT_TRUE(Rotator.Equals(FRotator(10, 20, 30)));
	FLinearColor Linear;
	EXPECT_TRUE(Linear.InitFromString(TEXT("(R=0.5,G=0.25,B=1.0,A=0.75)")));
	EXPECT_EQ(Linear, FLinearColor(0.5f, 0.25f, 1.0f, 0.75f));
	FColor Color;
	EXPECT_TRUE(Color.InitFromString(TEXT("(R=255,G=128,B=0,A=64)")));
	EXPECT_EQ(Color, FColor(255, 128, 0, 64));
	FTransform Transform;
	EXPECT_TRUE(Transform.InitFromString(FTransform(FRotator(0, 45, 0), FVector(1, 2, 3), FVector(2, 2, 2)).ToString()));
	EXPECT_TRUE(Transform.Equals(FTransform(FRotator(0, 45, 0), FVector(1, 2, 3), FVector(2, 2, 2)), 1e-4));
	EXPECT_FALSE(Transform.InitFromString(TEXT("1,2,3|4,5")));
}

TEST(MathColour, HexAndSRGB)
{
	EXPECT_EQ(FColor(255, 16, 1, 128).ToHex(), TEXT("FF100180"));
	EXPECT_EQ(FColor::FromHex(TEXT("#FF100180")), FColor(255, 16, 1, 128));
	EXPECT_EQ(FColor::FromHex(TEXT("ff1001")), FColor(255, 16, 1, 255));
	EXPECT_EQ(FColor::FromHex(TEXT("F0A")), FColor(255, 0, 170, 255));
	EXPECT_EQ(FColor::FromHex(TEXT("XYZ")), FColor(0, 0, 0, 0));
	EXPECT_EQ(FColor::FromHex(TEXT("12345")), FColor(0, 0, 0, 0));
	// sRGB 8-bit values survive linear and back.
	for (int32 Value = 0; Value < 256; Value += 17)
	{
		const FColor Original((uint8)Value, (uint8)(255 - Value), 128, (uint8)Value);
		EXPECT_EQ(FLinearColor(Original).ToFColor(true), Original) << Value;
	}
	EXPECT_EQ(FLinearColor(0.5f, 0.5f, 0.5f).ToFColor(false), FColor(127, 127, 127, 255));
	EXPECT_EQ(FLinearColor(2.0f, -1.0f, 0.5f, 1.0f).ToFColor(true), FColor(255, 0, 188, 255));
	// Memory order is B, G, R, A.
	const FColor Bgra(1, 2, 3, 4);
	EXPECT_EQ(((const uint8*)&Bgra)[0], 3);
	EXPECT_EQ(((const uint8*)&Bgra)[3], 4);
}

TEST(MathRotation, RotatorsQuaternionsAndTransformsAgree)
{
	const FRotator Rotators[] = { FRotator(30, 45, 60), FRotator(-10, 170, -80), FRotator(0, -90, 0), FRotator(89, 0, 10) };
	for (const FRotator& Rotator : Rotators)
	{
		const FQuat Quat = Rotator.Quaternion();
		EXPECT_NEAR(Quat.Size(), 1.0, 1e-9);
		EXPECT_TRUE(Quat.Rotator().Equals(Rotator, 1e-6)) << ToUtf8Std(Quat.Rotator().ToString());
		const FVector Direction = Rotator.Vector();
		EXPECT_TRUE(Quat.RotateVector(FVector::ForwardVector).Equals(Direction, 1e-9));
		EXPECT_TRUE(Quat.UnrotateVector(Quat.RotateVector(FVector(1, 2, 3))).Equals(FVector(1, 2, 3), 1e-9));
		const FRotator FromMatrix = FTransform(Rotator).ToMatrixWithScale().Rotator();
		EXPECT_TRUE(FromMatrix.Equals(Rotator, 1e-6));
	}
	// Yaw turns X towards Y.
	EXPECT_TRUE(FRotator(0, 90, 0).RotateVector(FVector(1, 0, 0)).Equals(FVector(0, 1, 0), 1e-9));
	EXPECT_TRUE(FVector(0, 0, 1).Rotation().Equals(FRotator(90, 0, 0)));

	const FTransform Parent(FRotator(0, 90, 0), FVector(10, 0, 0), FVector(2, 2, 2));
	const FTransform Child(FRotator::ZeroRotator, FVector(1, 0, 0));
	const FTransform World = Child * Parent;
	EXPECT_TRUE(World.GetLocation().Equals(FVector(10, 2, 0), 1e-9)) << ToUtf8Std(World.GetLocation().ToString());
	EXPECT_TRUE(World.ToMatrixWithScale().TransformPosition(FVector(0, 0, 0)).Equals(FVector4(10, 2, 0, 1), 1e-9));
	EXPECT_TRUE(Parent.InverseTransformPosition(Parent.TransformPosition(FVector(3, 4, 5))).Equals(FVector(3, 4, 5), 1e-9));
	EXPECT_TRUE((Parent.ToMatrixWithScale() * Parent.ToMatrixWithScale().Inverse()).Equals(FMatrix::Identity, 1e-9));
	EXPECT_TRUE(World.GetRelativeTransform(Parent).Equals(Child, 1e-9));

	FBox Box(ForceInit);
	Box += FVector(1, 2, 3);
	Box += FVector(-1, 0, 5);
	EXPECT_TRUE(Box.IsValid);
	EXPECT_EQ(Box.GetCenter(), FVector(0, 1, 4));
	EXPECT_EQ(Box.GetExtent(), FVector(1, 1, 1));
	EXPECT_EQ(FMath::RoundToInt(2.5f), 3);
	EXPECT_EQ(FMath::RoundToInt(-2.5f), -2);
	EXPECT_TRUE(FMath::IsPowerOfTwo(64u));
	EXPECT_DOUBLE_EQ(FMath::Lerp(2.0, 4.0, 0.25), 2.5);
}
