// FLinearColor (float RGBA, linear) and FColor (8-bit BGRA in memory, sRGB).
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/UnrealMathUtility.h"
#include "Templates/TypeHash.h"

// Declared ahead so that FLinearColor can name FColor in its conversions before FColor is defined
// below.
struct FColor;

struct FLinearColor
{
	float R = 0;
	float G = 0;
	float B = 0;
	float A = 0;

	constexpr FLinearColor() = default;
	// Alpha defaults to 1, so three arguments give an opaque colour.
	constexpr FLinearColor(float InR, float InG, float InB, float InA = 1.0f) : R(InR), G(InG), B(InB), A(InA) {}
	// The default member initializers still run, so a ForceInit colour is (0, 0, 0, 0).
	explicit FLinearColor(EForceInit) {}
	/** From an sRGB colour (converted to linear; alpha / 255). */
	CORE_API FLinearColor(const FColor& Color);

	FORCEINLINE FLinearColor operator+(const FLinearColor& C) const { return FLinearColor(R + C.R, G + C.G, B + C.B, A + C.A); }
	FORCEINLINE FLinearColor operator-(const FLinearColor& C) const { return FLinearColor(R - C.R, G - C.G, B - C.B, A - C.A); }
	FORCEINLINE FLinearColor operator*(const FLinearColor& C) const { return FLinearColor(R * C.R, G * C.G, B * C.B, A * C.A); }
	FORCEINLINE FLinearColor operator*(float S) const { return FLinearColor(R * S, G * S, B * S, A * S); }
	FORCEINLINE FLinearColor operator/(float S) const { return FLinearColor(R / S, G / S, B / S, A / S); }
	FORCEINLINE FLinearColor& operator+=(const FLinearColor& C) { R += C.R; G += C.G; B += C.B; A += C.A; return *this; }
	FORCEINLINE FLinearColor& operator*=(float S) { R *= S; G *= S; B *= S; A *= S; return *this; }
	FORCEINLINE bool operator==(const FLinearColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FLinearColor& C) const { return !(*this == C); }
	// Indexes R, G, B, A as 0 to 3 by treating the four floats as an array; no range check is
	// made.
	FORCEINLINE float& Component(int32 Index) { return (&R)[Index]; }
	FORCEINLINE const float& Component(int32 Index) const { return (&R)[Index]; }

	// Every channel, alpha included, must differ by strictly less than Tolerance; a difference
	// exactly equal to it fails.
	FORCEINLINE bool Equals(const FLinearColor& C, float Tolerance = UE_KINDA_SMALL_NUMBER) const
	{
		return FMath::Abs(R - C.R) < Tolerance && FMath::Abs(G - C.G) < Tolerance && FMath::Abs(B - C.B) < Tolerance && FMath::Abs(A - C.A) < Tolerance;
	}
	// Alpha is clamped along with the colour channels.
	FORCEINLINE FLinearColor GetClamped(float InMin = 0.0f, float InMax = 1.0f) const
	{
		return FLinearColor(FMath::Clamp(R, InMin, InMax), FMath::Clamp(G, InMin, InMax), FMath::Clamp(B, InMin, InMax), FMath::Clamp(A, InMin, InMax));
	}
	FORCEINLINE FLinearColor CopyWithNewOpacity(float NewOpacity) const { return FLinearColor(R, G, B, NewOpacity); }
	// Alpha takes part in the maximum and minimum like the colour channels.
	FORCEINLINE float GetMax() const { return FMath::Max(FMath::Max(FMath::Max(R, G), B), A); }
	FORCEINLINE float GetMin() const { return FMath::Min(FMath::Min(FMath::Min(R, G), B), A); }
	// The weights add up to 1, so white gives 1 and pure red gives 0.3; alpha is ignored.
	FORCEINLINE float GetLuminance() const { return R * 0.3f + G * 0.59f + B * 0.11f; }
	// Alpha is ignored, and each colour channel is squared before the comparison with UE_DELTA, so
	// a small negative channel counts as black too.
	FORCEINLINE bool IsAlmostBlack() const { return R * R < UE_DELTA && G * G < UE_DELTA && B * B < UE_DELTA; }

	/** To 8 bits; sRGB-encoded when bSRGB (values clamped to [0, 1]). */
	CORE_API FColor ToFColor(const bool bSRGB) const;
	FColor ToFColorSRGB() const;
	/** 8 bits without the sRGB curve. */
	CORE_API FColor QuantizeRound() const;
	CORE_API static FLinearColor FromSRGBColor(const FColor& Color);
	CORE_API static FLinearColor FromPow22Color(const FColor& Color);
	/** HSV (H in degrees, S and V in [0,1]) <-> linear RGB. */
	CORE_API FLinearColor LinearRGBToHSV() const;
	CORE_API FLinearColor HSVToLinearRGB() const;
	CORE_API static FLinearColor LerpUsingHSV(const FLinearColor& From, const FLinearColor& To, const float Progress);

	/** "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)". */
	CORE_API FString ToString() const;
	/** Reads "R=... G=... B=... A=..." (A optional, 1 by default). */
	CORE_API bool InitFromString(const FString& InSourceString);

	friend FORCEINLINE uint32 GetTypeHash(const FLinearColor& C) { return HashCombine(HashCombine(GetTypeHash(C.R), GetTypeHash(C.G)), HashCombine(GetTypeHash(C.B), GetTypeHash(C.A))); }

	static CORE_API const FLinearColor White;
	static CORE_API const FLinearColor Gray;
	static CORE_API const FLinearColor Black;
	static CORE_API const FLinearColor Transparent;
	static CORE_API const FLinearColor Red;
	static CORE_API const FLinearColor Green;
	static CORE_API const FLinearColor Blue;
	static CORE_API const FLinearColor Yellow;
};

// Lets the scalar come first, as in 0.5f * Color; it forwards to the member operator.
FORCEINLINE FLinearColor operator*(float Scalar, const FLinearColor& Color) { return Color * Scalar; }

struct FColor
{
	// Memory order B, G, R, A (as the engine's, and as BGRA8 images are laid out).
	uint8 B = 0;
	uint8 G = 0;
	uint8 R = 0;
	uint8 A = 0;

	constexpr FColor() = default;
	// Arguments come in R, G, B order although the members are laid out B, G, R, A; alpha defaults
	// to 255, fully opaque.
	constexpr FColor(uint8 InR, uint8 InG, uint8 InB, uint8 InA = 255) : B(InB), G(InG), R(InR), A(InA) {}
	// The member initializers still apply, so a ForceInit colour is black with alpha 0.
	explicit FColor(EForceInit) {}
	/** From a packed 0xAARRGGBB value. */
	explicit FColor(uint32 InColor) : B((uint8)(InColor & 0xFF)), G((uint8)((InColor >> 8) & 0xFF)), R((uint8)((InColor >> 16) & 0xFF)), A((uint8)(InColor >> 24)) {}

	FORCEINLINE bool operator==(const FColor& C) const { return R == C.R && G == C.G && B == C.B && A == C.A; }
	FORCEINLINE bool operator!=(const FColor& C) const { return !(*this == C); }
	// Packs as 0xAARRGGBB, the inverse of the uint32 constructor: FColor(0x11, 0x22, 0x33, 0x44)
	// gives 0x44112233.
	FORCEINLINE uint32 DWColor() const { return ((uint32)A << 24) | ((uint32)R << 16) | ((uint32)G << 8) | (uint32)B; }
	FORCEINLINE uint32 ToPackedARGB() const { return DWColor(); }
	// Red and blue trade places in the packing: the same colour gives 0x44332211.
	FORCEINLINE uint32 ToPackedABGR() const { return ((uint32)A << 24) | ((uint32)B << 16) | ((uint32)G << 8) | (uint32)R; }
	// Alpha moves to the low byte: the same colour gives 0x11223344.
	FORCEINLINE uint32 ToPackedRGBA() const { return ((uint32)R << 24) | ((uint32)G << 16) | ((uint32)B << 8) | (uint32)A; }
	// Keeps R, G and B and replaces only alpha.
	FORCEINLINE FColor WithAlpha(uint8 Alpha) const { return FColor(R, G, B, Alpha); }
	/** Divides by 255 without the sRGB curve. */
	FORCEINLINE FLinearColor ReinterpretAsLinear() const { return FLinearColor(R / 255.f, G / 255.f, B / 255.f, A / 255.f); }

	/** "RRGGBBAA", upper case. */
	CORE_API FString ToHex() const;
	/** Reads "RGB", "RRGGBB" or "RRGGBBAA" (a leading '#' allowed); black transparent when malformed. */
	CORE_API static FColor FromHex(const FString& HexString);
	/** "(R=255,G=0,B=0,A=255)". */
	CORE_API FString ToString() const;
	CORE_API bool InitFromString(const FString& InSourceString);

	// The packed value holds all four channels, so two colours hash alike only when they are
	// equal.
	friend FORCEINLINE uint32 GetTypeHash(const FColor& C) { return C.DWColor(); }

	static CORE_API const FColor White;
	static CORE_API const FColor Black;
	static CORE_API const FColor Transparent;
	static CORE_API const FColor Red;
	static CORE_API const FColor Green;
	static CORE_API const FColor Blue;
	static CORE_API const FColor Yellow;
	static CORE_API const FColor Cyan;
	static CORE_API const FColor Magenta;
	static CORE_API const FColor Orange;
	static CORE_API const FColor Purple;
	static CORE_API const FColor Silver;
	static CORE_API const FColor Emerald;
};

// Shorthand for ToFColor with the sRGB curve applied.
inline FColor FLinearColor::ToFColorSRGB() const
{
	return ToFColor(true);
}
