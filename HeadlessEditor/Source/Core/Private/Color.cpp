#include "Math/Color.h"
#include "Misc/Parse.h"

#include <cmath>

namespace
{
	float SRGBToLinear(uint8 Value)
	{
		const float C = Value / 255.0f;
		return C <= 0.04045f ? C / 12.92f : std::pow((C + 0.055f) / 1.055f, 2.4f);
	}

	float LinearToSRGB(float C)
	{
		return C <= 0.0031308f ? C * 12.92f : std::pow(C, 1.0f / 2.4f) * 1.055f - 0.055f;
	}
}

const FLinearColor FLinearColor::White(1.f, 1.f, 1.f);
const FLinearColor FLinearColor::Gray(0.5f, 0.5f, 0.5f);
const FLinearColor FLinearColor::Black(0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Transparent(0.f, 0.f, 0.f, 0.f);
const FLinearColor FLinearColor::Red(1.f, 0.f, 0.f);
const FLinearColor FLinearColor::Green(0.f, 1.f, 0.f);
const FLinearColor FLinearColor::Blue(0.f, 0.f, 1.f);
const FLinearColor FLinearColor::Yellow(1.f, 1.f, 0.f);

const FColor FColor::White(255, 255, 255);
const FColor FColor::Black(0, 0, 0);
const FColor FColor::Transparent(0, 0, 0, 0);
const FColor FColor::Red(255, 0, 0);
const FColor FColor::Green(0, 255, 0);
const FColor FColor::Blue(0, 0, 255);
const FColor FColor::Yellow(255, 255, 0);
const FColor FColor::Cyan(0, 255, 255);
const FColor FColor::Magenta(255, 0, 255);
const FColor FColor::Orange(243, 156, 18);
const FColor FColor::Purple(169, 7, 228);
const FColor FColor::Silver(189, 195, 199);
const FColor FColor::Emerald(46, 204, 113);

FLinearColor::FLinearColor(const FColor& Color)
	: R(SRGBToLinear(Color.R)), G(SRGBToLinear(Color.G)), B(SRGBToLinear(Color.B)), A(Color.A / 255.0f)
{
}

FLinearColor FLinearColor::FromSRGBColor(const FColor& Color)
{
	return FLinearColor(Color);
}

FLinearColor FLinearColor::FromPow22Color(const FColor& Color)
{
	return FLinearColor(std::pow(Color.R / 255.0f, 2.2f), std::pow(Color.G / 255.0f, 2.2f), std::pow(Color.B / 255.0f, 2.2f), Color.A / 255.0f);
}

FColor FLinearColor::ToFColor(const bool bSRGB) const
{
	float FloatR = FMath::Clamp(R, 0.0f, 1.0f);
	float FloatG = FMath::Clamp(G, 0.0f, 1.0f);
	float FloatB = FMath::Clamp(B, 0.0f, 1.0f);
	const float FloatA = FMath::Clamp(A, 0.0f, 1.0f);
	if (bSRGB)
	{
		FloatR = LinearToSRGB(FloatR);
		FloatG = LinearToSRGB(FloatG);
		FloatB = LinearToSRGB(FloatB);
	}
	FColor Result;
	Result.A = (uint8)FMath::FloorToInt(FloatA * 255.999f);
	Result.R = (uint8)FMath::FloorToInt(FloatR * 255.999f);
	Result.G = (uint8)FMath::FloorToInt(FloatG * 255.999f);
	Result.B = (uint8)FMath::FloorToInt(FloatB * 255.999f);
	return Result;
}

FColor FLinearColor::QuantizeRound() const
{
	auto Q = [](float V) { return (uint8)FMath::Clamp(FMath::RoundToInt(V * 255.f), 0, 255); };
	return FColor(Q(R), Q(G), Q(B), Q(A));
}

FLinearColor FLinearColor::LinearRGBToHSV() const
{
	const float RGBMin = FMath::Min3(R, G, B);
	const float RGBMax = FMath::Max3(R, G, B);
	const float RGBRange = RGBMax - RGBMin;
	const float Hue = RGBMax == RGBMin ? 0.0f : RGBMax == R ? FMath::Fmod((((G - B) / RGBRange) * 60.0f) + 360.0f, 360.0f) : RGBMax == G ? (((B - R) / RGBRange) * 60.0f) + 120.0f : (((R - G) / RGBRange) * 60.0f) + 240.0f;
	const float Saturation = RGBMax == 0 ? 0 : RGBRange / RGBMax;
	return FLinearColor(Hue, Saturation, RGBMax, A);
}

FLinearColor FLinearColor::HSVToLinearRGB() const
{
	const float Hue = R;
	const float Saturation = G;
	const float Value = B;
	const float HDiv60 = Hue / 60.0f;
	const float HDiv60Floor = std::floor(HDiv60);
	const float HDiv60Fraction = HDiv60 - HDiv60Floor;
	const float RGBValues[4] = { Value, Value * (1.0f - Saturation), Value * (1.0f - (HDiv60Fraction * Saturation)), Value * (1.0f - ((1.0f - HDiv60Fraction) * Saturation)) };
	static const uint32 RGBSwizzle[6][3] = { { 0, 3, 1 }, { 2, 0, 1 }, { 1, 0, 3 }, { 1, 2, 0 }, { 3, 1, 0 }, { 0, 1, 2 } };
	const uint32 SwizzleIndex = ((uint32)HDiv60Floor) % 6;
	return FLinearColor(RGBValues[RGBSwizzle[SwizzleIndex][0]], RGBValues[RGBSwizzle[SwizzleIndex][1]], RGBValues[RGBSwizzle[SwizzleIndex][2]], A);
}

FLinearColor FLinearColor::LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, const float Progress)
{
	const FLinearColor FromHSV = From.LinearRGBToHSV();
	const FLinearColor ToHSV = To.LinearRGBToHSV();
	float FromHue = FromHSV.R;
	float ToHue = ToHSV.R;
	if (FMath::Abs(FromHue - ToHue) > 180.0f)
	{
		if (ToHue > FromHue)
		{
			FromHue += 360.0f;
		}
		else
		{
			ToHue += 360.0f;
		}
	}
	float NewHue = FMath::Lerp(FromHue, ToHue, Progress);
	NewHue = FMath::Fmod(NewHue, 360.0f);
	if (NewHue < 0.0f)
	{
		NewHue += 360.0f;
	}
	return FLinearColor(NewHue, FMath::Lerp(FromHSV.G, ToHSV.G, Progress), FMath::Lerp(FromHSV.B, ToHSV.B, Progress), FMath::Lerp(FromHSV.A, ToHSV.A, Progress)).HSVToLinearRGB();
}

FString FLinearColor::ToString() const
{
	return FString::Printf(TEXT("(R=%f,G=%f,B=%f,A=%f)"), R, G, B, A);
}

bool FLinearColor::InitFromString(const FString& InSourceString)
{
	R = G = B = 0.f;
	A = 1.f;
	const bool bSuccessful = FParse::Value(*InSourceString, TEXT("R="), R) && FParse::Value(*InSourceString, TEXT("G="), G) && FParse::Value(*InSourceString, TEXT("B="), B);
	FParse::Value(*InSourceString, TEXT("A="), A);
	return bSuccessful;
}

FString FColor::ToHex() const
{
	return FString::Printf(TEXT("%02X%02X%02X%02X"), R, G, B, A);
}

FColor FColor::FromHex(const FString& HexString)
{
	const int32 StartIndex = (!HexString.IsEmpty() && HexString[0] == u'#') ? 1 : 0;
	const int32 Len = HexString.Len() - StartIndex;
	for (int32 I = StartIndex; I < HexString.Len(); ++I)
	{
		if (!FChar::IsHexDigit(HexString[I]))
		{
			return FColor(0, 0, 0, 0);
		}
	}
	auto Digit = [&HexString, StartIndex](int32 I) { return (uint8)FParse::HexDigit(HexString[StartIndex + I]); };
	if (Len == 3)
	{
		return FColor((uint8)(Digit(0) * 17), (uint8)(Digit(1) * 17), (uint8)(Digit(2) * 17), 255);
	}
	if (Len == 6)
	{
		return FColor((uint8)(Digit(0) * 16 + Digit(1)), (uint8)(Digit(2) * 16 + Digit(3)), (uint8)(Digit(4) * 16 + Digit(5)), 255);
	}
	if (Len == 8)
	{
		return FColor((uint8)(Digit(0) * 16 + Digit(1)), (uint8)(Digit(2) * 16 + Digit(3)), (uint8)(Digit(4) * 16 + Digit(5)), (uint8)(Digit(6) * 16 + Digit(7)));
	}
	return FColor(0, 0, 0, 0);
}

FString FColor::ToString() const
{
	return FString::Printf(TEXT("(R=%i,G=%i,B=%i,A=%i)"), R, G, B, A);
}

bool FColor::InitFromString(const FString& InSourceString)
{
	R = G = B = 0;
	A = 255;
	int32 InR = 0, InG = 0, InB = 0, InA = 255;
	const bool bSuccessful = FParse::Value(*InSourceString, TEXT("R="), InR) && FParse::Value(*InSourceString, TEXT("G="), InG) && FParse::Value(*InSourceString, TEXT("B="), InB);
	FParse::Value(*InSourceString, TEXT("A="), InA);
	R = (uint8)FMath::Clamp(InR, 0, 255);
	G = (uint8)FMath::Clamp(InG, 0, 255);
	B = (uint8)FMath::Clamp(InB, 0, 255);
	A = (uint8)FMath::Clamp(InA, 0, 255);
	return bSuccessful;
}
