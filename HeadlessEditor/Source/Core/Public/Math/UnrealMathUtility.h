// FMath: scalar math helpers under the engine's names.
#pragma once

#include "CoreTypes.h"

#include <cmath>
#include <cstdlib>
#include <type_traits>

// Float literals; each UE_DOUBLE_ name carries the same quantity as its float counterpart at
// double precision, and the double helpers below use those.
#define UE_PI (3.1415926535897932f)
#define UE_SMALL_NUMBER (1.e-8f)
#define UE_KINDA_SMALL_NUMBER (1.e-4f)
#define UE_BIG_NUMBER (3.4e+38f)
#define UE_EULERS_NUMBER (2.71828182845904523536f)
#define UE_INV_PI (0.31830988618f)
#define UE_HALF_PI (1.57079632679f)
#define UE_TWO_PI (6.28318530717f)
#define UE_DOUBLE_PI (3.141592653589793238462643383279502884197169399)
#define UE_DOUBLE_SMALL_NUMBER (1.e-8)
#define UE_DOUBLE_KINDA_SMALL_NUMBER (1.e-4)
#define UE_DOUBLE_BIG_NUMBER (3.4e+38)
#define UE_DOUBLE_HALF_PI (1.570796326794896619231321691639751442)
#define UE_DOUBLE_TWO_PI (6.283185307179586476925286766559005768)
#define UE_DELTA (0.00001f)
#define UE_DOUBLE_DELTA (0.00001)
#define UE_THRESH_VECTOR_NORMALIZED (0.01f)
#define UE_THRESH_POINT_ON_PLANE (0.10f)
#define UE_FLOAT_NORMAL_THRESH (0.0001f)
#ifndef PI
// Each short alias is defined only when no earlier header has defined the name, so an earlier
// definition takes precedence.
#define PI UE_PI
#endif
#ifndef SMALL_NUMBER
#define SMALL_NUMBER UE_SMALL_NUMBER
#endif
#ifndef KINDA_SMALL_NUMBER
#define KINDA_SMALL_NUMBER UE_KINDA_SMALL_NUMBER
#endif
#ifndef BIG_NUMBER
#define BIG_NUMBER UE_BIG_NUMBER
#endif
#ifndef HALF_PI
#define HALF_PI UE_HALF_PI
#endif
#ifndef DOUBLE_PI
#define DOUBLE_PI UE_DOUBLE_PI
#endif

// Holds only static members; the only state is in the random-number functions, which are declared
// here but defined elsewhere.
struct FMath
{
	// Ties return A, and because any comparison with NaN is false, Min(NaN, 1) yields 1 while
	// Min(1, NaN) yields NaN.
	template <typename T>
	static constexpr FORCEINLINE T Min(const T A, const T B) { return (A <= B) ? A : B; }
	template <typename T>
	static constexpr FORCEINLINE T Max(const T A, const T B) { return (A >= B) ? A : B; }
	// Chosen only when the two argument types differ; both are converted to their common type
	// first, so Min(3, 2.5f) returns float 2.5f.
	template <typename T, typename U>
		requires(!std::is_same_v<T, U> && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>)
	static constexpr FORCEINLINE auto Min(const T A, const U B) { using R = std::common_type_t<T, U>; return Min<R>((R)A, (R)B); }
	template <typename T, typename U>
		requires(!std::is_same_v<T, U> && std::is_arithmetic_v<T> && std::is_arithmetic_v<U>)
	static constexpr FORCEINLINE auto Max(const T A, const U B) { using R = std::common_type_t<T, U>; return Max<R>((R)A, (R)B); }
	template <typename T>
	static constexpr FORCEINLINE T Min3(const T A, const T B, const T C) { return Min(Min(A, B), C); }
	template <typename T>
	static constexpr FORCEINLINE T Max3(const T A, const T B, const T C) { return Max(Max(A, B), C); }
	// The lower bound is tested first, so if MinValue exceeds MaxValue, inputs below MinValue
	// return MinValue and all others return MaxValue.
	template <typename T>
	static constexpr FORCEINLINE T Clamp(const T X, const T MinValue, const T MaxValue) { return X < MinValue ? MinValue : (X < MaxValue ? X : MaxValue); }
	// The result takes X's type and both bounds are cast to it before clamping, so Clamp(7, 0.5,
	// 6.9f) clamps against 0 and 6 and returns 6.
	template <typename T, typename U, typename V>
		requires(std::is_arithmetic_v<T> && std::is_arithmetic_v<U> && std::is_arithmetic_v<V> && !(std::is_same_v<T, U> && std::is_same_v<T, V>))
	static constexpr FORCEINLINE T Clamp(const T X, const U MinValue, const V MaxValue) { return Clamp<T>(X, (T)MinValue, (T)MaxValue); }
	template <typename T>
	static constexpr FORCEINLINE T Abs(const T A) { return (A < (T)0) ? -A : A; }
	// Returns 0 for zero and also for NaN, since both comparisons are false.
	template <typename T>
	static constexpr FORCEINLINE T Sign(const T A) { return (A > (T)0) ? (T)1 : ((A < (T)0) ? (T)-1 : (T)0); }
	template <typename T>
	static constexpr FORCEINLINE T Square(const T A) { return A * A; }
	template <typename T>
	static constexpr FORCEINLINE T Cube(const T A) { return A * A * A; }

	// Alpha is not clamped, so values outside 0..1 extrapolate, and the sum is cast back to T:
	// with int A=0, B=10 and Alpha 0.25 the 2.5 becomes 2.
	template <typename T, typename U>
	static constexpr FORCEINLINE T Lerp(const T& A, const T& B, const U& Alpha) { return (T)(A + Alpha * (B - A)); }
	// Returns Value's position in the range as an unclamped fraction: (10, 20, 15) gives 0.5 and
	// (10, 20, 25) gives 1.5. A zero-width range avoids dividing by zero by returning 1 at or
	// above MaxValue, else 0.
	template <typename T>
	static FORCEINLINE T GetRangePct(T MinValue, T MaxValue, T Value)
	{
		const T Divisor = MaxValue - MinValue;
		return Divisor == (T)0 ? (Value >= MaxValue ? (T)1 : (T)0) : (Value - MinValue) / Divisor;
	}
	template <typename T>
	static FORCEINLINE T GetMappedRangeValueClamped(T InMin, T InMax, T OutMin, T OutMax, T Value)
	{
		// Clamping the fraction to 0..1 before the lerp keeps the output inside OutMin..OutMax:
		// mapping 150 from 0..100 onto 0..1 gives 1.
		const T Pct = Clamp<T>(GetRangePct(InMin, InMax, Value), (T)0, (T)1);
		return Lerp(OutMin, OutMax, Pct);
	}
	template <typename T>
	static FORCEINLINE T SmoothStep(T A, T B, T X)
	{
		// When A equals B these two early returns cover every X, so the division below never sees
		// a zero width.
		if (X < A)
		{
			return 0;
		}
		if (X >= B)
		{
			return 1;
		}
		const T Fraction = (X - A) / (B - A);
		// Evaluates 3f² − 2f³, which has zero slope at both ends; f = 0.5 gives 0.25 × 2 = 0.5.
		return Fraction * Fraction * (3 - 2 * Fraction);
	}

	// The float and double overloads let each precision stay in its own type instead of promoting
	// float arguments to double.
	static FORCEINLINE float Sqrt(float Value) { return std::sqrt(Value); }
	static FORCEINLINE double Sqrt(double Value) { return std::sqrt(Value); }
	static FORCEINLINE float InvSqrt(float F) { return 1.0f / std::sqrt(F); }
	static FORCEINLINE double InvSqrt(double F) { return 1.0 / std::sqrt(F); }
	static FORCEINLINE float Sin(float Value) { return std::sin(Value); }
	static FORCEINLINE double Sin(double Value) { return std::sin(Value); }
	static FORCEINLINE float Cos(float Value) { return std::cos(Value); }
	static FORCEINLINE double Cos(double Value) { return std::cos(Value); }
	static FORCEINLINE float Tan(float Value) { return std::tan(Value); }
	static FORCEINLINE double Tan(double Value) { return std::tan(Value); }
	// Clamping the input keeps a value pushed just past ±1 by rounding from turning into NaN;
	// Asin(1.0000001f) returns the same as Asin(1).
	static FORCEINLINE float Asin(float Value) { return std::asin(Clamp(Value, -1.f, 1.f)); }
	static FORCEINLINE double Asin(double Value) { return std::asin(Clamp(Value, -1.0, 1.0)); }
	static FORCEINLINE float Acos(float Value) { return std::acos(Clamp(Value, -1.f, 1.f)); }
	static FORCEINLINE double Acos(double Value) { return std::acos(Clamp(Value, -1.0, 1.0)); }
	static FORCEINLINE float Atan(float Value) { return std::atan(Value); }
	static FORCEINLINE double Atan(double Value) { return std::atan(Value); }
	static FORCEINLINE float Atan2(float Y, float X) { return std::atan2(Y, X); }
	static FORCEINLINE double Atan2(double Y, double X) { return std::atan2(Y, X); }
	static FORCEINLINE float Exp(float Value) { return std::exp(Value); }
	static FORCEINLINE double Exp(double Value) { return std::exp(Value); }
	static FORCEINLINE float Exp2(float Value) { return std::exp2(Value); }
	static FORCEINLINE double Exp2(double Value) { return std::exp2(Value); }
	static FORCEINLINE float Loge(float Value) { return std::log(Value); }
	static FORCEINLINE double Loge(double Value) { return std::log(Value); }
	// Change of base: LogX(2, 8) = ln 8 / ln 2 = 3. A Base of 1 makes the divisor zero.
	static FORCEINLINE float LogX(float Base, float Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE double LogX(double Base, double Value) { return Loge(Value) / Loge(Base); }
	static FORCEINLINE float Log2(float Value) { return std::log2(Value); }
	static FORCEINLINE double Log2(double Value) { return std::log2(Value); }
	static FORCEINLINE float Pow(float A, float B) { return std::pow(A, B); }
	static FORCEINLINE double Pow(double A, double B) { return std::pow(A, B); }
	// A zero divisor returns 0 instead of the NaN that std::fmod gives.
	static FORCEINLINE float Fmod(float X, float Y) { return Y == 0.f ? 0.f : std::fmod(X, Y); }
	static FORCEINLINE double Fmod(double X, double Y) { return Y == 0.0 ? 0.0 : std::fmod(X, Y); }
	// Both output pointers must be valid; they receive the sine and cosine of the same angle.
	static FORCEINLINE void SinCos(float* ScalarSin, float* ScalarCos, float Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}
	static FORCEINLINE void SinCos(double* ScalarSin, double* ScalarCos, double Value)
	{
		*ScalarSin = std::sin(Value);
		*ScalarCos = std::cos(Value);
	}

	// Casting truncates toward zero, so −1.7 becomes −1; F must fit in the target integer type.
	// The float overload of TruncToInt returns int32 and the double overload returns int64.
	static FORCEINLINE int32 TruncToInt32(float F) { return (int32)F; }
	static FORCEINLINE int32 TruncToInt32(double F) { return (int32)F; }
	static FORCEINLINE int32 TruncToInt(float F) { return (int32)F; }
	static FORCEINLINE int64 TruncToInt(double F) { return (int64)F; }
	static FORCEINLINE float TruncToFloat(float F) { return std::trunc(F); }
	static FORCEINLINE double TruncToDouble(double F) { return std::trunc(F); }
	static FORCEINLINE double TruncToFloat(double F) { return std::trunc(F); }
	// Floor rounds toward negative infinity, so −1.5 becomes −2, where truncation would give −1.
	static FORCEINLINE int32 FloorToInt32(float F) { return (int32)std::floor(F); }
	static FORCEINLINE int32 FloorToInt32(double F) { return (int32)std::floor(F); }
	static FORCEINLINE int32 FloorToInt(float F) { return (int32)std::floor(F); }
	static FORCEINLINE int64 FloorToInt(double F) { return (int64)std::floor(F); }
	static FORCEINLINE int64 FloorToInt64(double F) { return (int64)std::floor(F); }
	static FORCEINLINE float FloorToFloat(float F) { return std::floor(F); }
	static FORCEINLINE double FloorToDouble(double F) { return std::floor(F); }
	static FORCEINLINE double FloorToFloat(double F) { return std::floor(F); }
	static FORCEINLINE int32 CeilToInt32(float F) { return (int32)std::ceil(F); }
	static FORCEINLINE int32 CeilToInt32(double F) { return (int32)std::ceil(F); }
	static FORCEINLINE int32 CeilToInt(float F) { return (int32)std::ceil(F); }
	static FORCEINLINE int64 CeilToInt(double F) { return (int64)std::ceil(F); }
	static FORCEINLINE float CeilToFloat(float F) { return std::ceil(F); }
	static FORCEINLINE double CeilToDouble(double F) { return std::ceil(F); }
	static FORCEINLINE double CeilToFloat(double F) { return std::ceil(F); }
	/** Rounds half up (floor(F + 0.5)), as the engine does. */
	static FORCEINLINE int32 RoundToInt32(float F) { return FloorToInt32(F + 0.5f); }
	static FORCEINLINE int32 RoundToInt32(double F) { return FloorToInt32(F + 0.5); }
	// Adding 0.5 before flooring sends negative halves upward: RoundToInt(−2.5f) is floor(−2.0) =
	// −2.
	static FORCEINLINE int32 RoundToInt(float F) { return FloorToInt(F + 0.5f); }
	static FORCEINLINE int64 RoundToInt(double F) { return FloorToInt(F + 0.5); }
	static FORCEINLINE int64 RoundToInt64(double F) { return FloorToInt(F + 0.5); }
	static FORCEINLINE float RoundToFloat(float F) { return FloorToFloat(F + 0.5f); }
	static FORCEINLINE double RoundToDouble(double F) { return FloorToDouble(F + 0.5); }
	static FORCEINLINE double RoundToFloat(double F) { return FloorToDouble(F + 0.5); }
	// std::round moves halves away from zero, so −2.5 becomes −3 here but −2 through RoundToInt.
	static FORCEINLINE float RoundHalfFromZero(float F) { return std::round(F); }
	static FORCEINLINE double RoundHalfFromZero(double F) { return std::round(F); }
	// Frac subtracts the floor and always lands in [0, 1), while Fractional subtracts the
	// truncation and keeps the sign: for −1.25, Frac gives 0.75 and Fractional gives −0.25.
	static FORCEINLINE float Frac(float Value) { return Value - FloorToFloat(Value); }
	static FORCEINLINE double Frac(double Value) { return Value - FloorToDouble(Value); }
	static FORCEINLINE float Fractional(float Value) { return Value - TruncToFloat(Value); }
	static FORCEINLINE double Fractional(double Value) { return Value - TruncToDouble(Value); }

	static FORCEINLINE bool IsNaN(float A) { return std::isnan(A); }
	static FORCEINLINE bool IsNaN(double A) { return std::isnan(A); }
	static FORCEINLINE bool IsFinite(float A) { return std::isfinite(A); }
	static FORCEINLINE bool IsFinite(double A) { return std::isfinite(A); }
	// The comparison is inclusive (<=), and any NaN operand makes the result false.
	static FORCEINLINE bool IsNearlyEqual(float A, float B, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs<float>(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyEqual(double A, double B, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs<double>(A - B) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyZero(float Value, float ErrorTolerance = UE_SMALL_NUMBER) { return Abs<float>(Value) <= ErrorTolerance; }
	static FORCEINLINE bool IsNearlyZero(double Value, double ErrorTolerance = UE_DOUBLE_SMALL_NUMBER) { return Abs<double>(Value) <= ErrorTolerance; }

	// For float the conversion factor is computed from the float constant; for every other T it is
	// computed from the double constant and cast to T. 90 degrees gives about 1.5708.
	template <typename T>
	static constexpr FORCEINLINE auto DegreesToRadians(T const& DegVal) { return DegVal * (std::is_same_v<T, float> ? (T)(UE_PI / 180.f) : (T)(UE_DOUBLE_PI / 180.0)); }
	template <typename T>
	static constexpr FORCEINLINE auto RadiansToDegrees(T const& RadVal) { return RadVal * (std::is_same_v<T, float> ? (T)(180.f / UE_PI) : (T)(180.0 / UE_DOUBLE_PI)); }

	// Moves A into [−180, 180] one full turn at a time, so the loop count grows with |A|, and A
	// must be finite. 540 becomes 180 and −540 becomes −180.
	template <typename T>
	static FORCEINLINE T UnwindDegrees(T A)
	{
		while (A > (T)180)
		{
			A -= (T)360;
		}
		while (A < (T)-180)
		{
			A += (T)360;
		}
		return A;
	}
	// The bounds are double constants cast to T, and the result lies in [−π, π].
	template <typename T>
	static FORCEINLINE T UnwindRadians(T A)
	{
		while (A > (T)UE_DOUBLE_PI)
		{
			A -= (T)UE_DOUBLE_TWO_PI;
		}
		while (A < (T)-UE_DOUBLE_PI)
		{
			A += (T)UE_DOUBLE_TWO_PI;
		}
		return A;
	}
	// Rounds to the nearest multiple of Grid, with halves going up: Location 7, Grid 5 gives
	// floor(1.9) × 5 = 5, and 7.5 gives 10. A zero Grid returns Location unchanged.
	template <typename T>
	static FORCEINLINE T GridSnap(T Location, T Grid) { return (Grid == (T)0) ? Location : (FloorToDouble((Location + Grid / (T)2) / Grid) * Grid); }
	template <typename T>
	static FORCEINLINE T Wrap(const T X, const T Min, const T Max)
	{
		// Both ends of the range are kept as they are; a zero-size range returns Max. Wrap(370, 0,
		// 360) gives 10 and Wrap(−30, 0, 360) gives 330.
		const T Size = Max - Min;
		if (Size == 0)
		{
			return Max;
		}
		T Result = X;
		while (Result < Min)
		{
			Result += Size;
		}
		while (Result > Max)
		{
			Result -= Size;
		}
		return Result;
	}

	// Clearing the lowest set bit leaves zero only for a single set bit, but zero itself also
	// passes, because 0 & (0 − 1) is 0.
	template <typename T>
	static constexpr FORCEINLINE bool IsPowerOfTwo(T Value) { return ((Value & (Value - 1)) == (T)0); }
	// Zero is handled before calling __builtin_clz, whose result is undefined for zero, so 0 and 1
	// both return 0. For 17, clz is 27, so the result is 4.
	static FORCEINLINE uint32 FloorLog2(uint32 Value) { return Value == 0 ? 0 : 31 - (uint32)__builtin_clz(Value); }
	static FORCEINLINE uint64 FloorLog2_64(uint64 Value) { return Value == 0 ? 0 : 63 - (uint64)__builtin_clzll(Value); }
	// Taking FloorLog2 of Arg − 1 keeps exact powers of two from rounding up: 16 gives 3 + 1 = 4,
	// and 17 gives FloorLog2(16) + 1 = 5.
	static FORCEINLINE uint32 CeilLogTwo(uint32 Arg) { return Arg <= 1 ? 0 : FloorLog2(Arg - 1) + 1; }
	// Inputs 0 and 1 give 1, and 17 gives 32; Arg must not exceed 2^31, because the shift count
	// must stay below 32.
	static FORCEINLINE uint32 RoundUpToPowerOfTwo(uint32 Arg) { return 1u << CeilLogTwo(Arg); }
	static FORCEINLINE uint64 RoundUpToPowerOfTwo64(uint64 V) { return V <= 1 ? 1 : (uint64)1 << (FloorLog2_64(V - 1) + 1); }
	// Zero is handled before calling the builtin, whose result is undefined for zero, and returns
	// the full width, 32.
	static FORCEINLINE uint32 CountLeadingZeros(uint32 Value) { return Value == 0 ? 32 : (uint32)__builtin_clz(Value); }
	static FORCEINLINE uint32 CountTrailingZeros(uint32 Value) { return Value == 0 ? 32 : (uint32)__builtin_ctz(Value); }
	// Counts the set bits across all 64 bits.
	static FORCEINLINE int32 CountBits(uint64 Bits) { return __builtin_popcountll(Bits); }
	template <typename T>
	static constexpr FORCEINLINE T DivideAndRoundUp(T Dividend, T Divisor) { return (Dividend + Divisor - 1) / Divisor; }
	template <typename T>
	static constexpr FORCEINLINE T DivideAndRoundDown(T Dividend, T Divisor) { return Dividend / Divisor; }

	template <typename T>
	static FORCEINLINE T FInterpTo(T Current, T Target, T DeltaTime, T InterpSpeed)
	{
		// A speed of zero or less jumps straight to Target.
		if (InterpSpeed <= (T)0)
		{
			return Target;
		}
		const T Dist = Target - Current;
		// Snaps when the remaining distance is under 1e-4, the square root of UE_SMALL_NUMBER, so
		// repeated calls finish exactly on Target.
		if (Square(Dist) < (T)UE_SMALL_NUMBER)
		{
			return Target;
		}
		// Each call covers the fraction DeltaTime × InterpSpeed of the gap, capped at 1 so it
		// never overshoots: Current 0, Target 10, DeltaTime 0.1, speed 5 gives 5.
		const T DeltaMove = Dist * Clamp<T>(DeltaTime * InterpSpeed, (T)0, (T)1);
		return Current + DeltaMove;
	}

	/** Pseudo-random numbers (process-wide state, seed with RandInit). */
	CORE_API static void RandInit(int32 Seed);
	CORE_API static int32 Rand();
	CORE_API static float FRand();
	// A of zero or less returns 0; otherwise the truncated product is capped at A − 1, so the
	// result stays within 0..A−1.
	static FORCEINLINE int32 RandHelper(int32 A) { return A > 0 ? Min(TruncToInt(FRand() * (float)A), A - 1) : 0; }
	// Includes both ends: RandRange(3, 5) is 3 plus a value from RandHelper(3), giving 3, 4 or 5.
	static FORCEINLINE int32 RandRange(int32 Min, int32 Max) { return Min + RandHelper(Max - Min + 1); }
	static FORCEINLINE float FRandRange(float InMin, float InMax) { return InMin + (InMax - InMin) * FRand(); }
	static FORCEINLINE double FRandRange(double InMin, double InMax) { return InMin + (InMax - InMin) * (double)FRand(); }
	// RandRange(0, 1) picks 0 or 1, and the result is true when it picks 1.
	static FORCEINLINE bool RandBool() { return RandRange(0, 1) == 1; }
};

// Both aliases name FMath, so code written against either platform math name uses these same
// functions.
typedef FMath FGenericPlatformMath;
typedef FMath FPlatformMath;
