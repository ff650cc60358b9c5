// The math types: vectors, rotators, quaternions, transforms, matrices, boxes, integer points and
// colours. Texts follow the engine: FVector "X=1.000 Y=2.000 Z=3.000", FRotator "P=0.000000
// Y=90.000000 R=0.000000", FLinearColor "(R=1.000000,G=0.000000,B=0.000000,A=1.000000)", ...
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Math/MathFwd.h"
#include "Math/UnrealMathUtility.h"
#include "Misc/AssertionMacros.h"
#include "Misc/Parse.h"
#include "Templates/TypeHash.h"

namespace UE::Math
{
	// ---- TVector ---------------------------------------------------------------------------------

	template <typename T>
	struct TVector
	{
		// Components default to zero, so a default-constructed vector is the zero vector.
		T X = 0;
		T Y = 0;
		T Z = 0;

		using FReal = T;

		static const TVector ZeroVector;
		static const TVector OneVector;
		static const TVector UpVector;
		static const TVector DownVector;
		static const TVector ForwardVector;
		static const TVector BackwardVector;
		static const TVector RightVector;
		static const TVector LeftVector;
		static const TVector XAxisVector;
		static const TVector YAxisVector;
		static const TVector ZAxisVector;

		// These return copies of the static constants defined after the struct.
		static TVector Zero() { return ZeroVector; }
		static TVector One() { return OneVector; }
		static TVector UnitX() { return XAxisVector; }
		static TVector UnitY() { return YAxisVector; }
		static TVector UnitZ() { return ZAxisVector; }

		constexpr TVector() = default;
		// Broadcasts one value to all three components: TVector(2) is (2, 2, 2).
		constexpr explicit TVector(T InF) : X(InF), Y(InF), Z(InF) {}
		constexpr TVector(T InX, T InY, T InZ) : X(InX), Y(InY), Z(InZ) {}
		// Both tag constructors leave the members to their zero initializers, so neither leaves
		// them unset here.
		explicit TVector(EForceInit) {}
		explicit TVector(ENoInit) {}
		explicit TVector(const TVector2<T>& V, T InZ);
		explicit TVector(const TVector4<T>& V);
		explicit TVector(const FLinearColor& InColor);
		// Converts between precisions by casting each component; the constraint keeps it from
		// competing with the copy constructor.
		template <typename U>
			requires(!std::is_same_v<T, U>)
		explicit TVector(const TVector<U>& V) : X((T)V.X), Y((T)V.Y), Z((T)V.Z)
		{
		}

		FORCEINLINE TVector operator+(const TVector& V) const { return TVector(X + V.X, Y + V.Y, Z + V.Z); }
		FORCEINLINE TVector operator-(const TVector& V) const { return TVector(X - V.X, Y - V.Y, Z - V.Z); }
		FORCEINLINE TVector operator*(const TVector& V) const { return TVector(X * V.X, Y * V.Y, Z * V.Z); }
		FORCEINLINE TVector operator/(const TVector& V) const { return TVector(X / V.X, Y / V.Y, Z / V.Z); }
		// The scale may be any arithmetic type and is cast to T first, so FVector * 2 and FVector
		// * 2.0f both work.
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector operator*(S Scale) const { return TVector(X * (T)Scale, Y * (T)Scale, Z * (T)Scale); }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector operator/(S Scale) const
		{
			// Divides by multiplying with one reciprocal; a zero Scale therefore gives infinite or
			// NaN components rather than a check.
			const T RScale = (T)1 / (T)Scale;
			return TVector(X * RScale, Y * RScale, Z * RScale);
		}
		// Adds the same bias to each component: (1, 2, 3) + 1 gives (2, 3, 4).
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector operator+(S Bias) const { return TVector(X + (T)Bias, Y + (T)Bias, Z + (T)Bias); }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector operator-(S Bias) const { return TVector(X - (T)Bias, Y - (T)Bias, Z - (T)Bias); }
		FORCEINLINE TVector operator-() const { return TVector(-X, -Y, -Z); }
		FORCEINLINE TVector& operator+=(const TVector& V) { X += V.X; Y += V.Y; Z += V.Z; return *this; }
		FORCEINLINE TVector& operator-=(const TVector& V) { X -= V.X; Y -= V.Y; Z -= V.Z; return *this; }
		FORCEINLINE TVector& operator*=(const TVector& V) { X *= V.X; Y *= V.Y; Z *= V.Z; return *this; }
		FORCEINLINE TVector& operator/=(const TVector& V) { X /= V.X; Y /= V.Y; Z /= V.Z; return *this; }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector& operator*=(S Scale) { X *= (T)Scale; Y *= (T)Scale; Z *= (T)Scale; return *this; }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector& operator/=(S Scale) { const T R = (T)1 / (T)Scale; X *= R; Y *= R; Z *= R; return *this; }
		/** Cross product. */
		FORCEINLINE TVector operator^(const TVector& V) const { return CrossProduct(*this, V); }
		/** Dot product. */
		FORCEINLINE T operator|(const TVector& V) const { return X * V.X + Y * V.Y + Z * V.Z; }
		FORCEINLINE bool operator==(const TVector& V) const { return X == V.X && Y == V.Y && Z == V.Z; }
		FORCEINLINE bool operator!=(const TVector& V) const { return !(*this == V); }
		// check asserts the index is 0, 1 or 2 before the components are read as an array.
		FORCEINLINE T& operator[](int32 Index)
		{
			check(Index >= 0 && Index < 3);
			return (&X)[Index];
		}
		FORCEINLINE T operator[](int32 Index) const
		{
			check(Index >= 0 && Index < 3);
			return (&X)[Index];
		}
		FORCEINLINE T& Component(int32 Index) { return (*this)[Index]; }
		FORCEINLINE T Component(int32 Index) const { return (*this)[Index]; }

		// Right-handed formula: (1, 0, 0) x (0, 1, 0) = (0*0 - 0*1, 0*0 - 1*0, 1*1 - 0*0) = (0, 0,
		// 1).
		static FORCEINLINE TVector CrossProduct(const TVector& A, const TVector& B) { return TVector(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X); }
		static FORCEINLINE T DotProduct(const TVector& A, const TVector& B) { return A | B; }
		// Measured as the length of B - A, so the order of the arguments does not change the
		// result.
		static FORCEINLINE T Dist(const TVector& A, const TVector& B) { return (B - A).Size(); }
		static FORCEINLINE T Distance(const TVector& A, const TVector& B) { return Dist(A, B); }
		static FORCEINLINE T DistSquared(const TVector& A, const TVector& B) { return (B - A).SizeSquared(); }
		// Ignores Z: (0, 0, 0) and (3, 4, 100) are 5 apart.
		static FORCEINLINE T Dist2D(const TVector& A, const TVector& B) { return (B - A).Size2D(); }
		static FORCEINLINE T DistXY(const TVector& A, const TVector& B) { return Dist2D(A, B); }
		static FORCEINLINE TVector Min(const TVector& A, const TVector& B) { return TVector(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y), FMath::Min(A.Z, B.Z)); }
		static FORCEINLINE TVector Max(const TVector& A, const TVector& B) { return TVector(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y), FMath::Max(A.Z, B.Z)); }

		// Inclusive per axis: a difference equal to Tolerance still counts as equal, unlike
		// FLinearColor::Equals.
		FORCEINLINE bool Equals(const TVector& V, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance;
		}
		// Compares every pair of components, so (1, 1, 1.00001) passes with the default tolerance.
		FORCEINLINE bool AllComponentsEqual(T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(X - Y) <= Tolerance && FMath::Abs(X - Z) <= Tolerance && FMath::Abs(Y - Z) <= Tolerance;
		}
		FORCEINLINE void Set(T InX, T InY, T InZ) { X = InX; Y = InY; Z = InZ; }
		FORCEINLINE T GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
		FORCEINLINE T GetAbsMax() const { return FMath::Max(FMath::Max(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
		FORCEINLINE T GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
		FORCEINLINE T GetAbsMin() const { return FMath::Min(FMath::Min(FMath::Abs(X), FMath::Abs(Y)), FMath::Abs(Z)); }
		FORCEINLINE TVector ComponentMin(const TVector& Other) const { return Min(*this, Other); }
		FORCEINLINE TVector ComponentMax(const TVector& Other) const { return Max(*this, Other); }
		FORCEINLINE TVector GetAbs() const { return TVector(FMath::Abs(X), FMath::Abs(Y), FMath::Abs(Z)); }
		FORCEINLINE T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
		FORCEINLINE T Length() const { return Size(); }
		FORCEINLINE T SizeSquared() const { return X * X + Y * Y + Z * Z; }
		FORCEINLINE T SquaredLength() const { return SizeSquared(); }
		FORCEINLINE T Size2D() const { return FMath::Sqrt(X * X + Y * Y); }
		FORCEINLINE T SizeSquared2D() const { return X * X + Y * Y; }
		FORCEINLINE bool IsNearlyZero(T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance && FMath::Abs(Z) <= Tolerance;
		}
		FORCEINLINE bool IsZero() const { return X == 0 && Y == 0 && Z == 0; }
		// Works on the squared length, so the tolerance applies to 1 - |V|^2 and not to 1 - |V|.
		FORCEINLINE bool IsUnit(T LengthSquaredTolerance = (T)UE_KINDA_SMALL_NUMBER) const { return FMath::Abs((T)1 - SizeSquared()) < LengthSquaredTolerance; }
		FORCEINLINE bool IsNormalized() const { return FMath::Abs((T)1 - SizeSquared()) < (T)UE_THRESH_VECTOR_NORMALIZED; }
		// Uses IsFinite, so infinities count as well as NaNs.
		FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z); }

		/** Normalises in place when long enough; false (unchanged) otherwise. */
		FORCEINLINE bool Normalize(T Tolerance = (T)UE_SMALL_NUMBER)
		{
			// Compares the squared length against Tolerance: (3, 4, 0) has 25, is scaled by 1/5
			// and becomes (0.6, 0.8, 0). At or below Tolerance the vector is left as it was and
			// false is returned.
			const T SquareSum = SizeSquared();
			if (SquareSum > Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				X *= Scale;
				Y *= Scale;
				Z *= Scale;
				return true;
			}
			return false;
		}
		FORCEINLINE TVector GetSafeNormal(T Tolerance = (T)UE_SMALL_NUMBER, const TVector& ResultIfZero = ZeroVector) const
		{
			const T SquareSum = SizeSquared();
			// An exactly unit vector is returned untouched, saving the square root.
			if (SquareSum == (T)1)
			{
				return *this;
			}
			// Strictly below Tolerance gives ResultIfZero, the zero vector by default; a squared
			// length equal to Tolerance is still normalised, unlike Normalize, which refuses it.
			if (SquareSum < Tolerance)
			{
				return ResultIfZero;
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}
		// No length guard: the caller must make sure the vector is not zero.
		FORCEINLINE TVector GetUnsafeNormal() const
		{
			const T Scale = FMath::InvSqrt(SizeSquared());
			return TVector(X * Scale, Y * Scale, Z * Scale);
		}
		FORCEINLINE TVector GetSafeNormal2D(T Tolerance = (T)UE_SMALL_NUMBER) const
		{
			// Uses only X and Y, and the result always has Z = 0: (3, 4, 7) gives (0.6, 0.8, 0).
			const T SquareSum = SizeSquared2D();
			if (SquareSum < Tolerance)
			{
				return ZeroVector;
			}
			const T Scale = FMath::InvSqrt(SquareSum);
			return TVector(X * Scale, Y * Scale, 0);
		}
		FORCEINLINE TVector GetClampedToMaxSize(T MaxSize) const
		{
			// A MaxSize below UE_KINDA_SMALL_NUMBER, negative ones included, gives the zero
			// vector. For (6, 8, 0) and MaxSize 5, VSq = 100 > 25, Scale = 5 / 10 and the result
			// is (3, 4, 0).
			if (MaxSize < (T)UE_KINDA_SMALL_NUMBER)
			{
				return ZeroVector;
			}
			const T VSq = SizeSquared();
			if (VSq > MaxSize * MaxSize)
			{
				const T Scale = MaxSize * FMath::InvSqrt(VSq);
				return TVector(X * Scale, Y * Scale, Z * Scale);
			}
			return *this;
		}
		// Clamps each axis on its own, so the result lies in the cube of half-size Radius and not
		// in a sphere.
		FORCEINLINE TVector BoundToCube(T Radius) const
		{
			return TVector(FMath::Clamp(X, -Radius, Radius), FMath::Clamp(Y, -Radius, Radius), FMath::Clamp(Z, -Radius, Radius));
		}
		// Zero counts as positive: (0, -2, 3) gives (1, -1, 1).
		FORCEINLINE TVector GetSignVector() const { return TVector(X >= 0 ? 1 : -1, Y >= 0 ? 1 : -1, Z >= 0 ? 1 : -1); }
		FORCEINLINE TVector Reciprocal() const
		{
			// A zero component maps to UE_BIG_NUMBER instead of an infinity.
			return TVector(X != 0 ? (T)1 / X : (T)UE_BIG_NUMBER, Y != 0 ? (T)1 / Y : (T)UE_BIG_NUMBER, Z != 0 ? (T)1 / Z : (T)UE_BIG_NUMBER);
		}
		// Divides by A|A, so A must not be zero: (2, 3, 0) projected onto (5, 0, 0) gives (2, 0,
		// 0).
		FORCEINLINE TVector ProjectOnTo(const TVector& A) const { return A * ((*this | A) / (A | A)); }
		// Skips the division, so it is only correct when Normal has unit length.
		FORCEINLINE TVector ProjectOnToNormal(const TVector& Normal) const { return Normal * (*this | Normal); }
		// Reflects across the plane with that normal, V - 2(V.N)N: (1, -1, 0) with normal (0, 1,
		// 0) gives (1, 1, 0). The normal must be unit length.
		FORCEINLINE TVector MirrorByVector(const TVector& MirrorNormal) const { return *this - MirrorNormal * ((T)2 * (*this | MirrorNormal)); }

		/** The rotator that points along this vector (no roll). */
		TRotator<T> Rotation() const;
		TRotator<T> ToOrientationRotator() const;
		TQuat<T> ToOrientationQuat() const;

		/** "X=1.000 Y=2.000 Z=3.000". */
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f"), (double)X, (double)Y, (double)Z); }
		// Same text as ToString.
		FString ToCompactString() const { return ToString(); }
		/** Reads "X=... Y=... Z=..." (all three needed). */
		bool InitFromString(const FString& InSourceString)
		{
			// The keys are read in order and the && stops at the first missing one, yet the parsed
			// values are still written: "X=1 Z=3" leaves (1, 0, 0) and returns false.
			X = Y = Z = 0;
			double PX = 0, PY = 0, PZ = 0;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("X="), PX) && FParse::Value(*InSourceString, TEXT("Y="), PY) && FParse::Value(*InSourceString, TEXT("Z="), PZ);
			X = (T)PX;
			Y = (T)PY;
			Z = (T)PZ;
			return bSuccessful;
		}

		friend FORCEINLINE uint32 GetTypeHash(const TVector& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z)); }
	};

	// The axis constants say forward is +X, right is +Y and up is +Z.
	template <typename T> inline const TVector<T> TVector<T>::ZeroVector(0, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::OneVector(1, 1, 1);
	template <typename T> inline const TVector<T> TVector<T>::UpVector(0, 0, 1);
	template <typename T> inline const TVector<T> TVector<T>::DownVector(0, 0, -1);
	template <typename T> inline const TVector<T> TVector<T>::ForwardVector(1, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::BackwardVector(-1, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::RightVector(0, 1, 0);
	template <typename T> inline const TVector<T> TVector<T>::LeftVector(0, -1, 0);
	template <typename T> inline const TVector<T> TVector<T>::XAxisVector(1, 0, 0);
	template <typename T> inline const TVector<T> TVector<T>::YAxisVector(0, 1, 0);
	template <typename T> inline const TVector<T> TVector<T>::ZAxisVector(0, 0, 1);

	// Lets the scalar come first, as in 2 * V; it forwards to the member operator.
	template <typename T, typename S>
		requires std::is_arithmetic_v<S>
	FORCEINLINE TVector<T> operator*(S Scale, const TVector<T>& V)
	{
		return V * Scale;
	}

	// ---- TVector2 --------------------------------------------------------------------------------

	template <typename T>
	struct TVector2
	{
		T X = 0;
		T Y = 0;

		using FReal = T;
		static const TVector2 ZeroVector;
		// UnitVector is (1, 1), not a vector of length 1, and One returns it.
		static const TVector2 UnitVector;
		static TVector2 Zero() { return ZeroVector; }
		static TVector2 One() { return UnitVector; }

		constexpr TVector2() = default;
		constexpr explicit TVector2(T InF) : X(InF), Y(InF) {}
		constexpr TVector2(T InX, T InY) : X(InX), Y(InY) {}
		explicit TVector2(EForceInit) {}
		explicit TVector2(const TVector<T>& V) : X(V.X), Y(V.Y) {}
		// Defined after TIntPoint, which must be complete to read its members.
		explicit TVector2(const TIntPoint<int32>& P);
		template <typename U>
			requires(!std::is_same_v<T, U>)
		explicit TVector2(const TVector2<U>& V) : X((T)V.X), Y((T)V.Y)
		{
		}

		FORCEINLINE TVector2 operator+(const TVector2& V) const { return TVector2(X + V.X, Y + V.Y); }
		FORCEINLINE TVector2 operator-(const TVector2& V) const { return TVector2(X - V.X, Y - V.Y); }
		FORCEINLINE TVector2 operator*(const TVector2& V) const { return TVector2(X * V.X, Y * V.Y); }
		FORCEINLINE TVector2 operator/(const TVector2& V) const { return TVector2(X / V.X, Y / V.Y); }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector2 operator*(S Scale) const { return TVector2(X * (T)Scale, Y * (T)Scale); }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector2 operator/(S Scale) const { return TVector2(X / (T)Scale, Y / (T)Scale); }
		FORCEINLINE TVector2 operator-() const { return TVector2(-X, -Y); }
		FORCEINLINE TVector2& operator+=(const TVector2& V) { X += V.X; Y += V.Y; return *this; }
		FORCEINLINE TVector2& operator-=(const TVector2& V) { X -= V.X; Y -= V.Y; return *this; }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector2& operator*=(S Scale) { X *= (T)Scale; Y *= (T)Scale; return *this; }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TVector2& operator/=(S Scale) { X /= (T)Scale; Y /= (T)Scale; return *this; }
		FORCEINLINE T operator|(const TVector2& V) const { return X * V.X + Y * V.Y; }
		// The 2D cross product is a scalar, the Z of the 3D cross: (1, 0) ^ (0, 1) = 1, positive
		// when V lies counterclockwise from this vector.
		FORCEINLINE T operator^(const TVector2& V) const { return X * V.Y - Y * V.X; }
		FORCEINLINE bool operator==(const TVector2& V) const { return X == V.X && Y == V.Y; }
		FORCEINLINE bool operator!=(const TVector2& V) const { return !(*this == V); }
		FORCEINLINE T& operator[](int32 Index) { check(Index >= 0 && Index < 2); return (&X)[Index]; }
		FORCEINLINE T operator[](int32 Index) const { check(Index >= 0 && Index < 2); return (&X)[Index]; }

		static FORCEINLINE T DotProduct(const TVector2& A, const TVector2& B) { return A | B; }
		static FORCEINLINE T CrossProduct(const TVector2& A, const TVector2& B) { return A ^ B; }
		static FORCEINLINE T Distance(const TVector2& A, const TVector2& B) { return (B - A).Size(); }
		static FORCEINLINE T DistSquared(const TVector2& A, const TVector2& B) { return (B - A).SizeSquared(); }
		static FORCEINLINE TVector2 Min(const TVector2& A, const TVector2& B) { return TVector2(FMath::Min(A.X, B.X), FMath::Min(A.Y, B.Y)); }
		static FORCEINLINE TVector2 Max(const TVector2& A, const TVector2& B) { return TVector2(FMath::Max(A.X, B.X), FMath::Max(A.Y, B.Y)); }

		FORCEINLINE bool Equals(const TVector2& V, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance; }
		FORCEINLINE void Set(T InX, T InY) { X = InX; Y = InY; }
		FORCEINLINE T GetMax() const { return FMath::Max(X, Y); }
		FORCEINLINE T GetMin() const { return FMath::Min(X, Y); }
		FORCEINLINE T Size() const { return FMath::Sqrt(X * X + Y * Y); }
		FORCEINLINE T Length() const { return Size(); }
		FORCEINLINE T SizeSquared() const { return X * X + Y * Y; }
		FORCEINLINE bool IsNearlyZero(T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const { return FMath::Abs(X) <= Tolerance && FMath::Abs(Y) <= Tolerance; }
		FORCEINLINE bool IsZero() const { return X == 0 && Y == 0; }
		// At or below Tolerance it gives (0, 0) rather than dividing by a tiny length.
		FORCEINLINE TVector2 GetSafeNormal(T Tolerance = (T)UE_SMALL_NUMBER) const
		{
			const T SquareSum = SizeSquared();
			if (SquareSum > Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				return TVector2(X * Scale, Y * Scale);
			}
			return TVector2(0, 0);
		}
		// Returns nothing; a vector too short to normalise becomes (0, 0).
		FORCEINLINE void Normalize(T Tolerance = (T)UE_SMALL_NUMBER) { *this = GetSafeNormal(Tolerance); }
		FORCEINLINE TVector2 GetAbs() const { return TVector2(FMath::Abs(X), FMath::Abs(Y)); }
		// Rotates counterclockwise by degrees: (1, 0) by 90 has S = 1, C = 0 and gives (0*1 - 1*0,
		// 1*1 + 0*0) = (0, 1).
		FORCEINLINE TVector2 GetRotated(T AngleDeg) const
		{
			T S, C;
			FMath::SinCos(&S, &C, FMath::DegreesToRadians(AngleDeg));
			return TVector2(C * X - S * Y, S * X + C * Y);
		}
		FORCEINLINE TIntPoint<int32> IntPoint() const;
		FORCEINLINE TVector<T> SphericalToUnitCartesian() const;

		/** "X=1.000 Y=2.000". */
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f"), (double)X, (double)Y); }
		// Same order rule as TVector: when X= is missing, Y is not read and both stay 0.
		bool InitFromString(const FString& InSourceString)
		{
			X = Y = 0;
			double PX = 0, PY = 0;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("X="), PX) && FParse::Value(*InSourceString, TEXT("Y="), PY);
			X = (T)PX;
			Y = (T)PY;
			return bSuccessful;
		}
		friend FORCEINLINE uint32 GetTypeHash(const TVector2& V) { return HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)); }
	};

	template <typename T> inline const TVector2<T> TVector2<T>::ZeroVector(0, 0);
	template <typename T> inline const TVector2<T> TVector2<T>::UnitVector(1, 1);

	template <typename T, typename S>
		requires std::is_arithmetic_v<S>
	FORCEINLINE TVector2<T> operator*(S Scale, const TVector2<T>& V)
	{
		return V * Scale;
	}

	// Defined out of line because TVector2 is only complete at this point.
	template <typename T>
	inline TVector<T>::TVector(const TVector2<T>& V, T InZ) : X(V.X), Y(V.Y), Z(InZ)
	{
	}

	// ---- TVector4 --------------------------------------------------------------------------------

	template <typename T>
	struct TVector4
	{
		T X = 0;
		T Y = 0;
		T Z = 0;
		// W defaults to 1, so TVector4() is (0, 0, 0, 1) while the ForceInit constructor gives (0,
		// 0, 0, 0).
		T W = 1;

		using FReal = T;

		constexpr TVector4() = default;
		constexpr TVector4(T InX, T InY, T InZ, T InW = 1) : X(InX), Y(InY), Z(InZ), W(InW) {}
		explicit TVector4(EForceInit) : X(0), Y(0), Z(0), W(0) {}
		// Not explicit, so a TVector is accepted wherever a TVector4 is expected and gets W = 1,
		// marking a point.
		TVector4(const TVector<T>& V, T InW = 1) : X(V.X), Y(V.Y), Z(V.Z), W(InW) {}
		explicit TVector4(const FLinearColor& InColor);
		template <typename U>
			requires(!std::is_same_v<T, U>)
		explicit TVector4(const TVector4<U>& V) : X((T)V.X), Y((T)V.Y), Z((T)V.Z), W((T)V.W)
		{
		}

		FORCEINLINE TVector4 operator+(const TVector4& V) const { return TVector4(X + V.X, Y + V.Y, Z + V.Z, W + V.W); }
		FORCEINLINE TVector4 operator-(const TVector4& V) const { return TVector4(X - V.X, Y - V.Y, Z - V.Z, W - V.W); }
		FORCEINLINE TVector4 operator*(const TVector4& V) const { return TVector4(X * V.X, Y * V.Y, Z * V.Z, W * V.W); }
		FORCEINLINE TVector4 operator*(T Scale) const { return TVector4(X * Scale, Y * Scale, Z * Scale, W * Scale); }
		FORCEINLINE TVector4 operator/(T Scale) const { return TVector4(X / Scale, Y / Scale, Z / Scale, W / Scale); }
		FORCEINLINE TVector4 operator-() const { return TVector4(-X, -Y, -Z, -W); }
		FORCEINLINE TVector4& operator+=(const TVector4& V) { X += V.X; Y += V.Y; Z += V.Z; W += V.W; return *this; }
		FORCEINLINE bool operator==(const TVector4& V) const { return X == V.X && Y == V.Y && Z == V.Z && W == V.W; }
		FORCEINLINE bool operator!=(const TVector4& V) const { return !(*this == V); }
		FORCEINLINE T& operator[](int32 Index) { check(Index >= 0 && Index < 4); return (&X)[Index]; }
		FORCEINLINE T operator[](int32 Index) const { check(Index >= 0 && Index < 4); return (&X)[Index]; }
		FORCEINLINE bool Equals(const TVector4& V, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(X - V.X) <= Tolerance && FMath::Abs(Y - V.Y) <= Tolerance && FMath::Abs(Z - V.Z) <= Tolerance && FMath::Abs(W - V.W) <= Tolerance;
		}
		// Length of X, Y and Z only, leaving W out.
		FORCEINLINE T Size3() const { return FMath::Sqrt(X * X + Y * Y + Z * Z); }
		FORCEINLINE T Size() const { return FMath::Sqrt(X * X + Y * Y + Z * Z + W * W); }
		FORCEINLINE T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }

		/** "X=1.000 Y=2.000 Z=3.000 W=4.000". */
		FString ToString() const { return FString::Printf(TEXT("X=%3.3f Y=%3.3f Z=%3.3f W=%3.3f"), (double)X, (double)Y, (double)Z, (double)W); }
		// W is optional and does not affect the result: "X=1 Y=2 Z=3" gives W = 1 and returns
		// true.
		bool InitFromString(const FString& InSourceString)
		{
			X = Y = Z = 0;
			W = 1;
			double PX = 0, PY = 0, PZ = 0, PW = 1;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("X="), PX) && FParse::Value(*InSourceString, TEXT("Y="), PY) && FParse::Value(*InSourceString, TEXT("Z="), PZ);
			FParse::Value(*InSourceString, TEXT("W="), PW);
			X = (T)PX;
			Y = (T)PY;
			Z = (T)PZ;
			W = (T)PW;
			return bSuccessful;
		}
		friend FORCEINLINE uint32 GetTypeHash(const TVector4& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), HashCombine(GetTypeHash(V.Z), GetTypeHash(V.W))); }
	};

	// Keeps X, Y and Z and drops W without dividing by it.
	template <typename T>
	inline TVector<T>::TVector(const TVector4<T>& V) : X(V.X), Y(V.Y), Z(V.Z)
	{
	}

	// ---- TRotator --------------------------------------------------------------------------------

	template <typename T>
	struct TRotator
	{
		/** Degrees. */
		T Pitch = 0;
		T Yaw = 0;
		T Roll = 0;

		using FReal = T;
		static const TRotator ZeroRotator;

		constexpr TRotator() = default;
		constexpr explicit TRotator(T InF) : Pitch(InF), Yaw(InF), Roll(InF) {}
		constexpr TRotator(T InPitch, T InYaw, T InRoll) : Pitch(InPitch), Yaw(InYaw), Roll(InRoll) {}
		explicit TRotator(EForceInit) {}
		explicit TRotator(const TQuat<T>& Quat);
		template <typename U>
			requires(!std::is_same_v<T, U>)
		explicit TRotator(const TRotator<U>& R) : Pitch((T)R.Pitch), Yaw((T)R.Yaw), Roll((T)R.Roll)
		{
		}

		FORCEINLINE TRotator operator+(const TRotator& R) const { return TRotator(Pitch + R.Pitch, Yaw + R.Yaw, Roll + R.Roll); }
		FORCEINLINE TRotator operator-(const TRotator& R) const { return TRotator(Pitch - R.Pitch, Yaw - R.Yaw, Roll - R.Roll); }
		FORCEINLINE TRotator operator-() const { return TRotator(-Pitch, -Yaw, -Roll); }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TRotator operator*(S Scale) const { return TRotator(Pitch * (T)Scale, Yaw * (T)Scale, Roll * (T)Scale); }
		FORCEINLINE TRotator& operator+=(const TRotator& R) { Pitch += R.Pitch; Yaw += R.Yaw; Roll += R.Roll; return *this; }
		FORCEINLINE TRotator& operator-=(const TRotator& R) { Pitch -= R.Pitch; Yaw -= R.Yaw; Roll -= R.Roll; return *this; }
		template <typename S>
			requires std::is_arithmetic_v<S>
		FORCEINLINE TRotator& operator*=(S Scale) { Pitch *= (T)Scale; Yaw *= (T)Scale; Roll *= (T)Scale; return *this; }
		FORCEINLINE bool operator==(const TRotator& R) const { return Pitch == R.Pitch && Yaw == R.Yaw && Roll == R.Roll; }
		FORCEINLINE bool operator!=(const TRotator& R) const { return !(*this == R); }

		/** Angle in [0, 360). */
		static FORCEINLINE T ClampAxis(T Angle)
		{
			// Fmod keeps the sign of its first argument, so negatives get one 360 added: -90
			// becomes 270 and 725 becomes 5.
			Angle = FMath::Fmod(Angle, (T)360);
			if (Angle < (T)0)
			{
				Angle += (T)360;
			}
			return Angle;
		}
		/** Angle in (-180, 180]. */
		static FORCEINLINE T NormalizeAxis(T Angle)
		{
			// Builds on ClampAxis and folds the upper half down: 270 gives -90, while -180 comes
			// out as 180 because only values above 180 are shifted.
			Angle = ClampAxis(Angle);
			if (Angle > (T)180)
			{
				Angle -= (T)360;
			}
			return Angle;
		}

		// Each angle is normalised first, so 360 and -360 count as zero.
		FORCEINLINE bool IsNearlyZero(T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(NormalizeAxis(Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll)) <= Tolerance;
		}
		// Exact test after wrapping into [0, 360): 720 and -360 are zero.
		FORCEINLINE bool IsZero() const { return ClampAxis(Pitch) == 0 && ClampAxis(Yaw) == 0 && ClampAxis(Roll) == 0; }
		// The difference is normalised, so 359 and -1 compare equal, since 360 wraps to 0.
		FORCEINLINE bool Equals(const TRotator& R, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return FMath::Abs(NormalizeAxis(Pitch - R.Pitch)) <= Tolerance && FMath::Abs(NormalizeAxis(Yaw - R.Yaw)) <= Tolerance && FMath::Abs(NormalizeAxis(Roll - R.Roll)) <= Tolerance;
		}
		FORCEINLINE void Normalize()
		{
			Pitch = NormalizeAxis(Pitch);
			Yaw = NormalizeAxis(Yaw);
			Roll = NormalizeAxis(Roll);
		}
		FORCEINLINE TRotator GetNormalized() const
		{
			TRotator R(*this);
			R.Normalize();
			return R;
		}
		// Wraps each angle into [0, 360) with ClampAxis.
		FORCEINLINE TRotator GetDenormalized() const { return TRotator(ClampAxis(Pitch), ClampAxis(Yaw), ClampAxis(Roll)); }
		// Same result as GetDenormalized.
		FORCEINLINE TRotator Clamp() const { return GetDenormalized(); }
		FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(Pitch) || !FMath::IsFinite(Yaw) || !FMath::IsFinite(Roll); }
		// Goes through the quaternion and back, so the angles come out in the form Rotator
		// produces rather than as plain negations.
		FORCEINLINE TRotator GetInverse() const { return Quaternion().Inverse().Rotator(); }

		/** The unit direction this rotation points along. */
		TVector<T> Vector() const
		{
			// Roll has no effect on the direction: yaw 90 gives (0, 1, 0), and pitch 90 gives (0,
			// 0, 1).
			T CP, SP, CY, SY;
			FMath::SinCos(&SP, &CP, FMath::DegreesToRadians(FMath::Fmod(Pitch, (T)360)));
			FMath::SinCos(&SY, &CY, FMath::DegreesToRadians(FMath::Fmod(Yaw, (T)360)));
			return TVector<T>(CP * CY, CP * SY, SP);
		}
		TQuat<T> Quaternion() const;
		/** (Roll, Pitch, Yaw) in degrees. */
		FORCEINLINE TVector<T> Euler() const { return TVector<T>(Roll, Pitch, Yaw); }
		// Reverses Euler's packing: X becomes roll, Y pitch and Z yaw.
		static FORCEINLINE TRotator MakeFromEuler(const TVector<T>& Euler) { return TRotator(Euler.Y, Euler.Z, Euler.X); }
		// Each call builds a fresh quaternion; to rotate many vectors, build Quaternion once and
		// reuse it.
		TVector<T> RotateVector(const TVector<T>& V) const;
		TVector<T> UnrotateVector(const TVector<T>& V) const;

		/** "P=0.000000 Y=90.000000 R=0.000000". */
		FString ToString() const { return FString::Printf(TEXT("P=%f Y=%f R=%f"), (double)Pitch, (double)Yaw, (double)Roll); }
		FString ToCompactString() const { return ToString(); }
		// Same key order rule as the vector parsers; the parsed values are written even when false
		// is returned.
		bool InitFromString(const FString& InSourceString)
		{
			Pitch = Yaw = Roll = 0;
			double P = 0, Y = 0, R = 0;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("P="), P) && FParse::Value(*InSourceString, TEXT("Y="), Y) && FParse::Value(*InSourceString, TEXT("R="), R);
			Pitch = (T)P;
			Yaw = (T)Y;
			Roll = (T)R;
			return bSuccessful;
		}
		friend FORCEINLINE uint32 GetTypeHash(const TRotator& R) { return HashCombine(HashCombine(GetTypeHash(R.Pitch), GetTypeHash(R.Yaw)), GetTypeHash(R.Roll)); }
	};

	template <typename T> inline const TRotator<T> TRotator<T>::ZeroRotator(0, 0, 0);

	// ---- TQuat -----------------------------------------------------------------------------------

	template <typename T>
	struct TQuat
	{
		// Stored as vector part X, Y, Z and scalar W; the defaults give the identity rotation.
		T X = 0;
		T Y = 0;
		T Z = 0;
		T W = 1;

		using FReal = T;
		static const TQuat Identity;

		constexpr TQuat() = default;
		constexpr TQuat(T InX, T InY, T InZ, T InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
		// ForceInit gives all zeros, which is not a rotation; Normalize would turn it into
		// Identity.
		explicit TQuat(EForceInit) : X(0), Y(0), Z(0), W(0) {}
		explicit TQuat(const TRotator<T>& R) { *this = R.Quaternion(); }
		/** Rotation of AngleRad radians around Axis (unit length). */
		TQuat(const TVector<T>& Axis, T AngleRad)
		{
			// Uses half the angle, and Axis must be unit length: axis (0, 0, 1) with angle pi
			// gives (0, 0, 1, 0), a half turn about Z.
			T S, C;
			FMath::SinCos(&S, &C, AngleRad * (T)0.5);
			X = S * Axis.X;
			Y = S * Axis.Y;
			Z = S * Axis.Z;
			W = C;
		}
		explicit TQuat(const TMatrix<T>& M);
		template <typename U>
			requires(!std::is_same_v<T, U>)
		explicit TQuat(const TQuat<U>& Q) : X((T)Q.X), Y((T)Q.Y), Z((T)Q.Z), W((T)Q.W)
		{
		}

		/** Composition: (A * B) rotates by B first, then by A. */
		FORCEINLINE TQuat operator*(const TQuat& Q) const
		{
			// Hamilton product; it is not commutative, so swapping the operands changes the order
			// of the rotations.
			return TQuat(
				W * Q.X + X * Q.W + Y * Q.Z - Z * Q.Y,
				W * Q.Y - X * Q.Z + Y * Q.W + Z * Q.X,
				W * Q.Z + X * Q.Y - Y * Q.X + Z * Q.W,
				W * Q.W - X * Q.X - Y * Q.Y - Z * Q.Z);
		}
		FORCEINLINE TQuat& operator*=(const TQuat& Q) { return *this = *this * Q; }
		// Scaling, adding and subtracting are plain per-component operations and do not compose
		// rotations; Slerp builds on them.
		FORCEINLINE TQuat operator*(T Scale) const { return TQuat(X * Scale, Y * Scale, Z * Scale, W * Scale); }
		FORCEINLINE TQuat operator+(const TQuat& Q) const { return TQuat(X + Q.X, Y + Q.Y, Z + Q.Z, W + Q.W); }
		FORCEINLINE TQuat operator-(const TQuat& Q) const { return TQuat(X - Q.X, Y - Q.Y, Z - Q.Z, W - Q.W); }
		// Q * V rotates the vector, the same as RotateVector.
		FORCEINLINE TVector<T> operator*(const TVector<T>& V) const { return RotateVector(V); }
		FORCEINLINE bool operator==(const TQuat& Q) const { return X == Q.X && Y == Q.Y && Z == Q.Z && W == Q.W; }
		FORCEINLINE bool operator!=(const TQuat& Q) const { return !(*this == Q); }
		// The 4D dot product; Slerp uses its sign to choose the shorter path.
		FORCEINLINE T operator|(const TQuat& Q) const { return X * Q.X + Y * Q.Y + Z * Q.Z + W * Q.W; }

		/** Same rotation within Tolerance (q and -q are the same rotation). */
		FORCEINLINE bool Equals(const TQuat& Q, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			// Both signs are tried because q and -q give the same rotation.
			const bool bSame = FMath::Abs(X - Q.X) <= Tolerance && FMath::Abs(Y - Q.Y) <= Tolerance && FMath::Abs(Z - Q.Z) <= Tolerance && FMath::Abs(W - Q.W) <= Tolerance;
			const bool bNegated = FMath::Abs(X + Q.X) <= Tolerance && FMath::Abs(Y + Q.Y) <= Tolerance && FMath::Abs(Z + Q.Z) <= Tolerance && FMath::Abs(W + Q.W) <= Tolerance;
			return bSame || bNegated;
		}
		// Uses UE_SMALL_NUMBER, a tighter default than Equals.
		FORCEINLINE bool IsIdentity(T Tolerance = (T)UE_SMALL_NUMBER) const { return Equals(Identity, Tolerance); }
		FORCEINLINE T SizeSquared() const { return X * X + Y * Y + Z * Z + W * W; }
		FORCEINLINE T Size() const { return FMath::Sqrt(SizeSquared()); }
		FORCEINLINE bool IsNormalized() const { return FMath::Abs((T)1 - SizeSquared()) < (T)UE_THRESH_VECTOR_NORMALIZED; }
		FORCEINLINE void Normalize(T Tolerance = (T)UE_SMALL_NUMBER)
		{
			const T SquareSum = SizeSquared();
			// Below Tolerance the quaternion becomes Identity instead of being divided by a
			// near-zero length.
			if (SquareSum >= Tolerance)
			{
				const T Scale = FMath::InvSqrt(SquareSum);
				X *= Scale;
				Y *= Scale;
				Z *= Scale;
				W *= Scale;
			}
			else
			{
				*this = Identity;
			}
		}
		FORCEINLINE TQuat GetNormalized(T Tolerance = (T)UE_SMALL_NUMBER) const
		{
			TQuat Result(*this);
			Result.Normalize(Tolerance);
			return Result;
		}
		// The conjugate; it is the true inverse only for unit quaternions.
		FORCEINLINE TQuat Inverse() const { return TQuat(-X, -Y, -Z, W); }
		FORCEINLINE bool ContainsNaN() const { return !FMath::IsFinite(X) || !FMath::IsFinite(Y) || !FMath::IsFinite(Z) || !FMath::IsFinite(W); }

		FORCEINLINE TVector<T> RotateVector(const TVector<T>& V) const
		{
			// Uses t = 2(q x v) and v' = v + w*t + q x t, which requires a unit quaternion. For 90
			// degrees of yaw, (0, 0, 0.7071, 0.7071), and v = (1, 0, 0): t = (0, 1.414, 0), w*t =
			// (0, 1, 0), q x t = (-1, 0, 0), so v' = (0, 1, 0).
			const TVector<T> Q(X, Y, Z);
			const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * (T)2;
			return V + TT * W + TVector<T>::CrossProduct(Q, TT);
		}
		FORCEINLINE TVector<T> UnrotateVector(const TVector<T>& V) const
		{
			// Same formula with the vector part negated, the conjugate, so it undoes RotateVector.
			const TVector<T> Q(-X, -Y, -Z);
			const TVector<T> TT = TVector<T>::CrossProduct(Q, V) * (T)2;
			return V + TT * W + TVector<T>::CrossProduct(Q, TT);
		}
		// The rotated unit axes: X is forward, Y is right and Z is up.
		FORCEINLINE TVector<T> GetAxisX() const { return RotateVector(TVector<T>(1, 0, 0)); }
		FORCEINLINE TVector<T> GetAxisY() const { return RotateVector(TVector<T>(0, 1, 0)); }
		FORCEINLINE TVector<T> GetAxisZ() const { return RotateVector(TVector<T>(0, 0, 1)); }
		FORCEINLINE TVector<T> GetForwardVector() const { return GetAxisX(); }
		FORCEINLINE TVector<T> GetRightVector() const { return GetAxisY(); }
		FORCEINLINE TVector<T> GetUpVector() const { return GetAxisZ(); }
		FORCEINLINE TVector<T> Vector() const { return GetAxisX(); }
		// In radians; W must lie in [-1, 1] for Acos to return a number.
		T GetAngle() const { return (T)2 * FMath::Acos(W); }

		TRotator<T> Rotator() const
		{
			// SingularityTest is half the sine of the pitch. Past the 0.4999995 threshold the
			// pitch is taken as exactly -90 or 90, where yaw and roll turn about the same axis, so
			// roll is derived from yaw and atan2(X, W) instead of from the general formula.
			const T SingularityTest = Z * X - W * Y;
			const T YawY = (T)2 * (W * Z + X * Y);
			const T YawX = (T)1 - (T)2 * (Y * Y + Z * Z);
			const T SingularityThreshold = (T)0.4999995;
			const T RadToDeg = (T)(180.0 / UE_DOUBLE_PI);
			TRotator<T> Result;
			if (SingularityTest < -SingularityThreshold)
			{
				Result.Pitch = -90;
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = TRotator<T>::NormalizeAxis(-Result.Yaw - (T)2 * FMath::Atan2(X, W) * RadToDeg);
			}
			else if (SingularityTest > SingularityThreshold)
			{
				Result.Pitch = 90;
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = TRotator<T>::NormalizeAxis(Result.Yaw - (T)2 * FMath::Atan2(X, W) * RadToDeg);
			}
			else
			{
				// For (0, 0, 0.7071, 0.7071): the test is 0, so pitch is 0; yaw is atan2(1, 0) =
				// 90 and roll is atan2(0, 1) = 0.
				Result.Pitch = FMath::Asin((T)2 * SingularityTest) * RadToDeg;
				Result.Yaw = FMath::Atan2(YawY, YawX) * RadToDeg;
				Result.Roll = FMath::Atan2((T)-2 * (W * X + Y * Z), (T)1 - (T)2 * (X * X + Y * Y)) * RadToDeg;
			}
			return Result;
		}
		FORCEINLINE TVector<T> Euler() const { return Rotator().Euler(); }
		// Goes through TRotator, so X is read as roll, Y as pitch and Z as yaw.
		static FORCEINLINE TQuat MakeFromEuler(const TVector<T>& Euler) { return TRotator<T>::MakeFromEuler(Euler).Quaternion(); }
		static FORCEINLINE TQuat MakeFromRotator(const TRotator<T>& R) { return R.Quaternion(); }

		/** Spherical interpolation (shortest path), result normalised. */
		static TQuat Slerp(const TQuat& Quat1, const TQuat& Quat2, T Alpha)
		{
			// When the dot product is negative, Scale1 is negated below so the blend follows the
			// shorter arc.
			T RawCosom = Quat1 | Quat2;
			const T Cosom = RawCosom >= 0 ? RawCosom : -RawCosom;
			T Scale0, Scale1;
			// When the two are nearly parallel, sin(Omega) is near zero, so a plain linear blend
			// is used; the final normalisation keeps the result a unit quaternion.
			if (Cosom < (T)0.9999)
			{
				const T Omega = FMath::Acos(Cosom);
				const T InvSin = (T)1 / FMath::Sin(Omega);
				Scale0 = FMath::Sin(((T)1 - Alpha) * Omega) * InvSin;
				Scale1 = FMath::Sin(Alpha * Omega) * InvSin;
			}
			else
			{
				Scale0 = (T)1 - Alpha;
				Scale1 = Alpha;
			}
			Scale1 = RawCosom >= 0 ? Scale1 : -Scale1;
			TQuat Result(Scale0 * Quat1.X + Scale1 * Quat2.X, Scale0 * Quat1.Y + Scale1 * Quat2.Y, Scale0 * Quat1.Z + Scale1 * Quat2.Z, Scale0 * Quat1.W + Scale1 * Quat2.W);
			return Result.GetNormalized();
		}
		/** The rotation that turns direction A into direction B. */
		static TQuat FindBetweenNormals(const TVector<T>& A, const TVector<T>& B)
		{
			// A and B are taken as unit vectors, so NormAB is 1 and Wq = 1 + cos(angle). With the
			// cross product as the vector part this gives the half-angle quaternion once
			// normalised: A = (1, 0, 0) and B = (0, 1, 0) give (0, 0, 1, 1), which becomes (0, 0,
			// 0.707, 0.707), 90 degrees about Z.
			const T NormAB = (T)1;
			T Wq = NormAB + (A | B);
			TQuat Result;
			if (Wq >= (T)1e-6 * NormAB)
			{
				Result = TQuat(A.Y * B.Z - A.Z * B.Y, A.Z * B.X - A.X * B.Z, A.X * B.Y - A.Y * B.X, Wq);
			}
			else
			{
				// For nearly opposite directions, any axis perpendicular to A serves for a half
				// turn. The larger of A.X and A.Y picks one that cannot vanish: A = (1, 0, 0)
				// gives (0, 0, 1, 0), 180 degrees about Z.
				Result = FMath::Abs(A.X) > FMath::Abs(A.Y) ? TQuat(-A.Z, 0, A.X, 0) : TQuat(0, -A.Z, A.Y, 0);
			}
			Result.Normalize();
			return Result;
		}
		// Zero vectors normalise to zero, so Wq = 1 and the result is the identity.
		static TQuat FindBetweenVectors(const TVector<T>& A, const TVector<T>& B) { return FindBetweenNormals(A.GetSafeNormal(), B.GetSafeNormal()); }

		/** "X=0.000000000 Y=0.000000000 Z=0.000000000 W=1.000000000". */
		FString ToString() const { return FString::Printf(TEXT("X=%.9f Y=%.9f Z=%.9f W=%.9f"), (double)X, (double)Y, (double)Z, (double)W); }
		bool InitFromString(const FString& InSourceString)
		{
			// All four keys are required; on any failure the quaternion is reset to Identity,
			// unlike the vector parsers, which keep partial values.
			double PX = 0, PY = 0, PZ = 0, PW = 1;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("X="), PX) && FParse::Value(*InSourceString, TEXT("Y="), PY) && FParse::Value(*InSourceString, TEXT("Z="), PZ) && FParse::Value(*InSourceString, TEXT("W="), PW);
			*this = bSuccessful ? TQuat((T)PX, (T)PY, (T)PZ, (T)PW) : Identity;
			return bSuccessful;
		}
		friend FORCEINLINE uint32 GetTypeHash(const TQuat& Q) { return HashCombine(HashCombine(GetTypeHash(Q.X), GetTypeHash(Q.Y)), HashCombine(GetTypeHash(Q.Z), GetTypeHash(Q.W))); }
	};

	template <typename T> inline const TQuat<T> TQuat<T>::Identity(0, 0, 0, 1);

	template <typename T>
	inline TQuat<T> TRotator<T>::Quaternion() const
	{
		// pi / 360 converts degrees to radians and halves them in one step. Fmod keeps each angle
		// inside (-360, 360) first. Yaw 90 alone gives SY = CY = 0.707 and the quaternion (0, 0,
		// 0.707, 0.707).
		const T DegToRadHalf = (T)(UE_DOUBLE_PI / 360.0);
		T SP, SY, SR, CP, CY, CR;
		FMath::SinCos(&SP, &CP, FMath::Fmod(Pitch, (T)360) * DegToRadHalf);
		FMath::SinCos(&SY, &CY, FMath::Fmod(Yaw, (T)360) * DegToRadHalf);
		FMath::SinCos(&SR, &CR, FMath::Fmod(Roll, (T)360) * DegToRadHalf);
		return TQuat<T>(
			CR * SP * SY - SR * CP * CY,
			-CR * SP * CY - SR * CP * SY,
			CR * CP * SY - SR * SP * CY,
			CR * CP * CY + SR * SP * SY);
	}

	// Defined here because TQuat must be complete; it delegates to TQuat::Rotator.
	template <typename T>
	inline TRotator<T>::TRotator(const TQuat<T>& Quat)
	{
		*this = Quat.Rotator();
	}

	template <typename T>
	inline TVector<T> TRotator<T>::RotateVector(const TVector<T>& V) const
	{
		// Converts to a quaternion on every call; see RotateVector on TQuat for the formula.
		return Quaternion().RotateVector(V);
	}

	template <typename T>
	inline TVector<T> TRotator<T>::UnrotateVector(const TVector<T>& V) const
	{
		return Quaternion().UnrotateVector(V);
	}

	template <typename T>
	inline TRotator<T> TVector<T>::Rotation() const
	{
		const T RadToDeg = (T)(180.0 / UE_DOUBLE_PI);
		// Pitch comes from the height over the horizontal length and yaw from X and Y, with roll
		// always 0: (0, 1, 1) gives pitch 45 and yaw 90.
		return TRotator<T>(FMath::Atan2(Z, FMath::Sqrt(X * X + Y * Y)) * RadToDeg, FMath::Atan2(Y, X) * RadToDeg, 0);
	}

	template <typename T>
	inline TRotator<T> TVector<T>::ToOrientationRotator() const
	{
		return Rotation();
	}

	template <typename T>
	inline TQuat<T> TVector<T>::ToOrientationQuat() const
	{
		// Rotation without roll, converted through TRotator::Quaternion.
		return Rotation().Quaternion();
	}

	// ---- TMatrix ---------------------------------------------------------------------------------

	/** A 4x4 matrix for row vectors (translation in row 3), as the engine's. */
	template <typename T>
	struct alignas(16) TMatrix
	{
		// Indexed M[row][column]; rows 0 to 2 hold the transformed X, Y and Z axes, and row 3
		// holds the origin.
		T M[4][4];

		static const TMatrix Identity;

		// The default is the identity, not zeros; ForceInit gives zeros.
		TMatrix() { SetIdentity(); }
		explicit TMatrix(EForceInit) { FMemory::Memzero(M, sizeof(M)); }
		// Each vector fills one row; the fourth column is forced to (0, 0, 0, 1), so the result is
		// affine.
		TMatrix(const TVector<T>& InX, const TVector<T>& InY, const TVector<T>& InZ, const TVector<T>& InW)
		{
			M[0][0] = InX.X; M[0][1] = InX.Y; M[0][2] = InX.Z; M[0][3] = 0;
			M[1][0] = InY.X; M[1][1] = InY.Y; M[1][2] = InY.Z; M[1][3] = 0;
			M[2][0] = InZ.X; M[2][1] = InZ.Y; M[2][2] = InZ.Z; M[2][3] = 0;
			M[3][0] = InW.X; M[3][1] = InW.Y; M[3][2] = InW.Z; M[3][3] = 1;
		}

		void SetIdentity()
		{
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					M[I][J] = I == J ? (T)1 : (T)0;
				}
			}
		}

		// Row-vector convention: v * (A * B) = (v * A) * B, so A applies first and then B.
		TMatrix operator*(const TMatrix& Other) const
		{
			TMatrix Result(ForceInit);
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					T Sum = 0;
					for (int32 K = 0; K < 4; ++K)
					{
						Sum += M[I][K] * Other.M[K][J];
					}
					Result.M[I][J] = Sum;
				}
			}
			return Result;
		}
		TMatrix& operator*=(const TMatrix& Other) { return *this = *this * Other; }
		// Exact comparison; use Equals for a tolerance.
		bool operator==(const TMatrix& Other) const
		{
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					if (M[I][J] != Other.M[I][J])
					{
						return false;
					}
				}
			}
			return true;
		}
		bool operator!=(const TMatrix& Other) const { return !(*this == Other); }
		bool Equals(const TMatrix& Other, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					if (FMath::Abs(M[I][J] - Other.M[I][J]) > Tolerance)
					{
						return false;
					}
				}
			}
			return true;
		}

		// Multiplies the row vector P by the matrix: each output J sums P[i] * M[i][J] over the
		// four rows.
		TVector4<T> TransformFVector4(const TVector4<T>& P) const
		{
			TVector4<T> Result;
			for (int32 J = 0; J < 4; ++J)
			{
				Result[J] = P.X * M[0][J] + P.Y * M[1][J] + P.Z * M[2][J] + P.W * M[3][J];
			}
			return Result;
		}
		// W = 1 brings in row 3, so the translation is applied; the result stays a TVector4.
		TVector4<T> TransformPosition(const TVector<T>& V) const { return TransformFVector4(TVector4<T>(V.X, V.Y, V.Z, 1)); }
		// Inverts the whole matrix on each call, and drops W without dividing, which is exact only
		// for affine matrices.
		TVector<T> InverseTransformPosition(const TVector<T>& V) const { return TVector<T>(Inverse().TransformPosition(V)); }
		// W = 0 leaves out row 3, so directions are not translated.
		TVector4<T> TransformVector(const TVector<T>& V) const { return TransformFVector4(TVector4<T>(V.X, V.Y, V.Z, 0)); }

		TMatrix GetTransposed() const
		{
			TMatrix Result(ForceInit);
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					Result.M[I][J] = M[J][I];
				}
			}
			return Result;
		}

		T Determinant() const
		{
			// Cofactor expansion along the first column.
			return M[0][0] * (M[1][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) + M[3][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]))
				- M[1][0] * (M[0][1] * (M[2][2] * M[3][3] - M[2][3] * M[3][2]) - M[2][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]))
				+ M[2][0] * (M[0][1] * (M[1][2] * M[3][3] - M[1][3] * M[3][2]) - M[1][1] * (M[0][2] * M[3][3] - M[0][3] * M[3][2]) + M[3][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]))
				- M[3][0] * (M[0][1] * (M[1][2] * M[2][3] - M[1][3] * M[2][2]) - M[1][1] * (M[0][2] * M[2][3] - M[0][3] * M[2][2]) + M[2][1] * (M[0][2] * M[1][3] - M[0][3] * M[1][2]));
		}

		/** The inverse; the identity when the matrix is singular. */
		TMatrix Inverse() const
		{
			// Gauss-Jordan elimination with partial pivoting.
			T A[4][8];
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					A[I][J] = M[I][J];
					A[I][J + 4] = I == J ? (T)1 : (T)0;
				}
			}
			for (int32 Col = 0; Col < 4; ++Col)
			{
				// Partial pivoting picks the row with the largest magnitude at or below Col, which
				// limits round-off.
				int32 Pivot = Col;
				for (int32 Row = Col + 1; Row < 4; ++Row)
				{
					if (FMath::Abs(A[Row][Col]) > FMath::Abs(A[Pivot][Col]))
					{
						Pivot = Row;
					}
				}
				// A pivot below 1e-12 means the matrix is singular, for example when an axis has
				// zero scale, and Identity is returned as the fallback.
				if (FMath::Abs(A[Pivot][Col]) < (T)1e-12)
				{
					return Identity;
				}
				if (Pivot != Col)
				{
					for (int32 J = 0; J < 8; ++J)
					{
						const T Tmp = A[Col][J];
						A[Col][J] = A[Pivot][J];
						A[Pivot][J] = Tmp;
					}
				}
				// The pivot row is scaled to a leading 1, then that column is cleared in every
				// other row: diag(2, 2, 2, 1) ends as diag(0.5, 0.5, 0.5, 1).
				const T InvPivot = (T)1 / A[Col][Col];
				for (int32 J = 0; J < 8; ++J)
				{
					A[Col][J] *= InvPivot;
				}
				for (int32 Row = 0; Row < 4; ++Row)
				{
					if (Row != Col)
					{
						const T Factor = A[Row][Col];
						for (int32 J = 0; J < 8; ++J)
						{
							A[Row][J] -= Factor * A[Col][J];
						}
					}
				}
			}
			TMatrix Result(ForceInit);
			for (int32 I = 0; I < 4; ++I)
			{
				for (int32 J = 0; J < 4; ++J)
				{
					Result.M[I][J] = A[I][J + 4];
				}
			}
			return Result;
		}
		// Same computation as Inverse.
		TMatrix InverseFast() const { return Inverse(); }

		// Row 3 holds the translation.
		TVector<T> GetOrigin() const { return TVector<T>(M[3][0], M[3][1], M[3][2]); }
		void SetOrigin(const TVector<T>& NewOrigin)
		{
			M[3][0] = NewOrigin.X;
			M[3][1] = NewOrigin.Y;
			M[3][2] = NewOrigin.Z;
		}
		// Axis 0, 1 and 2 select the X, Y and Z rows, scale included.
		TVector<T> GetScaledAxis(int32 Axis) const { return TVector<T>(M[Axis][0], M[Axis][1], M[Axis][2]); }
		TVector<T> GetUnitAxis(int32 Axis) const { return GetScaledAxis(Axis).GetSafeNormal(); }
		// Each scale is the length of its row, so it is never negative: a row (0, -2, 0) gives 2,
		// and a mirrored axis loses its sign. Rows at or below Tolerance give 0.
		TVector<T> GetScaleVector(T Tolerance = (T)UE_SMALL_NUMBER) const
		{
			TVector<T> Scale;
			for (int32 I = 0; I < 3; ++I)
			{
				const T SquareSum = M[I][0] * M[I][0] + M[I][1] * M[I][1] + M[I][2] * M[I][2];
				Scale[I] = SquareSum > Tolerance ? FMath::Sqrt(SquareSum) : (T)0;
			}
			return Scale;
		}
		// Goes through the quaternion built from the normalised rows, so scale does not affect the
		// angles.
		TRotator<T> Rotator() const { return TQuat<T>(*this).Rotator(); }
		TQuat<T> ToQuat() const { return TQuat<T>(*this); }

		/** "[a b c d] [e f g h] ..." one bracket per row. */
		FString ToString() const
		{
			FString Result;
			for (int32 I = 0; I < 4; ++I)
			{
				// %g keeps short numbers short: the identity prints as "[1 0 0 0] [0 1 0 0] ...".
				Result.Appendf(TEXT("[%g %g %g %g] "), (double)M[I][0], (double)M[I][1], (double)M[I][2], (double)M[I][3]);
			}
			return Result;
		}
	};

	// Brace initialisation calls the default constructor, which sets the identity.
	template <typename T> inline const TMatrix<T> TMatrix<T>::Identity{};

	template <typename T>
	inline TQuat<T>::TQuat(const TMatrix<T>& InM)
	{
		// Rotation part only; the axes are normalised first so that a scaled matrix works too.
		TVector<T> Axes[3] = { InM.GetScaledAxis(0).GetSafeNormal(), InM.GetScaledAxis(1).GetSafeNormal(), InM.GetScaledAxis(2).GetSafeNormal() };
		const T M00 = Axes[0].X, M01 = Axes[0].Y, M02 = Axes[0].Z;
		const T M10 = Axes[1].X, M11 = Axes[1].Y, M12 = Axes[1].Z;
		const T M20 = Axes[2].X, M21 = Axes[2].Y, M22 = Axes[2].Z;
		// The branch depends on the trace or the largest diagonal entry, which keeps S away from
		// zero. The identity has a trace of 3, so S = sqrt(4) * 2 = 4, W = 1 and X = Y = Z = 0.
		const T Trace = M00 + M11 + M22;
		if (Trace > 0)
		{
			const T S = FMath::Sqrt(Trace + (T)1) * (T)2;
			W = (T)0.25 * S;
			X = (M12 - M21) / S;
			Y = (M20 - M02) / S;
			Z = (M01 - M10) / S;
		}
		else if (M00 > M11 && M00 > M22)
		{
			const T S = FMath::Sqrt((T)1 + M00 - M11 - M22) * (T)2;
			W = (M12 - M21) / S;
			X = (T)0.25 * S;
			Y = (M10 + M01) / S;
			Z = (M20 + M02) / S;
		}
		else if (M11 > M22)
		{
			const T S = FMath::Sqrt((T)1 + M11 - M00 - M22) * (T)2;
			W = (M20 - M02) / S;
			X = (M10 + M01) / S;
			Y = (T)0.25 * S;
			Z = (M21 + M12) / S;
		}
		else
		{
			const T S = FMath::Sqrt((T)1 + M22 - M00 - M11) * (T)2;
			W = (M01 - M10) / S;
			X = (M20 + M02) / S;
			Y = (M21 + M12) / S;
			Z = (T)0.25 * S;
		}
		// Normalising here removes any drift left by the rounding in the branches above.
		Normalize();
	}

	// ---- TTransform ------------------------------------------------------------------------------

	/** Scale, then rotation, then translation. */
	template <typename T>
	struct TTransform
	{
		// The defaults are no rotation, no translation and unit scale, which makes a default
		// transform the identity.
		TQuat<T> Rotation = TQuat<T>::Identity;
		TVector<T> Translation = TVector<T>(0, 0, 0);
		TVector<T> Scale3D = TVector<T>(1, 1, 1);

		static const TTransform Identity;

		TTransform() = default;
		explicit TTransform(const TVector<T>& InTranslation) : Translation(InTranslation) {}
		explicit TTransform(const TQuat<T>& InRotation) : Rotation(InRotation) {}
		explicit TTransform(const TRotator<T>& InRotation) : Rotation(InRotation.Quaternion()) {}
		TTransform(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>(1, 1, 1))
			: Rotation(InRotation), Translation(InTranslation), Scale3D(InScale3D)
		{
		}
		TTransform(const TRotator<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D = TVector<T>(1, 1, 1))
			: Rotation(InRotation.Quaternion()), Translation(InTranslation), Scale3D(InScale3D)
		{
		}
		explicit TTransform(const TMatrix<T>& InMatrix) { SetFromMatrix(InMatrix); }
		template <typename U>
			requires(!std::is_same_v<T, U>)
		explicit TTransform(const TTransform<U>& Other) : Rotation(Other.GetRotation()), Translation(Other.GetTranslation()), Scale3D(Other.GetScale3D())
		{
		}

		FORCEINLINE TVector<T> GetLocation() const { return Translation; }
		FORCEINLINE const TVector<T>& GetTranslation() const { return Translation; }
		FORCEINLINE const TQuat<T>& GetRotation() const { return Rotation; }
		FORCEINLINE const TVector<T>& GetScale3D() const { return Scale3D; }
		FORCEINLINE TRotator<T> Rotator() const { return Rotation.Rotator(); }
		FORCEINLINE void SetLocation(const TVector<T>& V) { Translation = V; }
		FORCEINLINE void SetTranslation(const TVector<T>& V) { Translation = V; }
		FORCEINLINE void SetRotation(const TQuat<T>& Q) { Rotation = Q; }
		FORCEINLINE void SetScale3D(const TVector<T>& V) { Scale3D = V; }
		FORCEINLINE void AddToTranslation(const TVector<T>& Delta) { Translation += Delta; }
		FORCEINLINE void SetIdentity() { *this = TTransform(); }
		FORCEINLINE void SetComponents(const TQuat<T>& InRotation, const TVector<T>& InTranslation, const TVector<T>& InScale3D)
		{
			Rotation = InRotation;
			Translation = InTranslation;
			Scale3D = InScale3D;
		}
		FORCEINLINE TVector<T> GetUnitAxis(EForceInit) const = delete;

		// Scale first, then rotation, then translation: scale (2, 2, 2), yaw 90 and translation
		// (10, 0, 0) map (1, 0, 0) to (2, 0, 0), then to (0, 2, 0) and finally to (10, 2, 0).
		TVector<T> TransformPosition(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V) + Translation; }
		TVector<T> TransformPositionNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V) + Translation; }
		TVector<T> TransformVector(const TVector<T>& V) const { return Rotation.RotateVector(Scale3D * V); }
		TVector<T> TransformVectorNoScale(const TVector<T>& V) const { return Rotation.RotateVector(V); }
		// Rotation * Q applies Q first and then this transform's rotation.
		TQuat<T> TransformRotation(const TQuat<T>& Q) const { return Rotation * Q; }
		// Undoes the steps in reverse order; a scale axis near zero maps to 0 instead of infinity,
		// through SafeScaleReciprocal.
		TVector<T> InverseTransformPosition(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation) * SafeScaleReciprocal(Scale3D); }
		TVector<T> InverseTransformPositionNoScale(const TVector<T>& V) const { return Rotation.UnrotateVector(V - Translation); }
		TVector<T> InverseTransformVector(const TVector<T>& V) const { return Rotation.UnrotateVector(V) * SafeScaleReciprocal(Scale3D); }
		// The conjugate is used as the inverse, so Rotation must be unit length.
		TQuat<T> InverseTransformRotation(const TQuat<T>& Q) const { return Rotation.Inverse() * Q; }

		/** A * B: A's effect first, then B's (as the engine composes). */
		TTransform operator*(const TTransform& B) const
		{
			TTransform Result;
			// This transform's rotation applies first, then B's. The scales multiply per axis.
			// This translation is scaled and rotated by B and then shifted: a translation of (1,
			// 0, 0) under B with yaw 90 and translation (0, 0, 5) ends at (0, 1, 5).
			Result.Rotation = B.Rotation * Rotation;
			Result.Scale3D = Scale3D * B.Scale3D;
			Result.Translation = B.Rotation.RotateVector(B.Scale3D * Translation) + B.Translation;
			return Result;
		}
		TTransform& operator*=(const TTransform& B) { return *this = *this * B; }
		TTransform operator*(const TQuat<T>& Other) const { return *this * TTransform(Other); }

		TTransform Inverse() const
		{
			// The inverse rotation and scale are applied to the negated translation. Translation
			// (10, 0, 0) with scale 2 gives InvScale 0.5 and translation (-5, 0, 0), which undoes
			// p * 2 + 10.
			const TQuat<T> InvRotation = Rotation.Inverse();
			const TVector<T> InvScale = SafeScaleReciprocal(Scale3D);
			const TVector<T> InvTranslation = InvRotation.RotateVector(InvScale * -Translation);
			return TTransform(InvRotation, InvTranslation, InvScale);
		}
		/** This transform relative to Other (this = Result * Other). */
		TTransform GetRelativeTransform(const TTransform& Other) const { return *this * Other.Inverse(); }

		// Uses the quaternion Equals, so q and -q count as the same rotation.
		bool Equals(const TTransform& Other, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const
		{
			return Rotation.Equals(Other.Rotation, Tolerance) && Translation.Equals(Other.Translation, Tolerance) && Scale3D.Equals(Other.Scale3D, Tolerance);
		}
		bool ContainsNaN() const { return Rotation.ContainsNaN() || Translation.ContainsNaN() || Scale3D.ContainsNaN(); }
		// Also requires a unit quaternion, since the rotate and inverse methods depend on it.
		bool IsValid() const { return !ContainsNaN() && Rotation.IsNormalized(); }

		TMatrix<T> ToMatrixWithScale() const
		{
			// The standard quaternion-to-rotation formula, with each axis row multiplied by its
			// scale component. Yaw 90, (0, 0, 0.707, 0.707), gives ZZ = WZ = 1, so row 0 is (0, 1,
			// 0): X maps to Y, as RotateVector does.
			TMatrix<T> Out;
			const T X2 = Rotation.X + Rotation.X, Y2 = Rotation.Y + Rotation.Y, Z2 = Rotation.Z + Rotation.Z;
			const T XX = Rotation.X * X2, XY = Rotation.X * Y2, XZ = Rotation.X * Z2;
			const T YY = Rotation.Y * Y2, YZ = Rotation.Y * Z2, ZZ = Rotation.Z * Z2;
			const T WX = Rotation.W * X2, WY = Rotation.W * Y2, WZ = Rotation.W * Z2;
			Out.M[0][0] = ((T)1 - (YY + ZZ)) * Scale3D.X;
			Out.M[0][1] = (XY + WZ) * Scale3D.X;
			Out.M[0][2] = (XZ - WY) * Scale3D.X;
			Out.M[0][3] = 0;
			Out.M[1][0] = (XY - WZ) * Scale3D.Y;
			Out.M[1][1] = ((T)1 - (XX + ZZ)) * Scale3D.Y;
			Out.M[1][2] = (YZ + WX) * Scale3D.Y;
			Out.M[1][3] = 0;
			Out.M[2][0] = (XZ + WY) * Scale3D.Z;
			Out.M[2][1] = (YZ - WX) * Scale3D.Z;
			Out.M[2][2] = ((T)1 - (XX + YY)) * Scale3D.Z;
			Out.M[2][3] = 0;
			Out.M[3][0] = Translation.X;
			Out.M[3][1] = Translation.Y;
			Out.M[3][2] = Translation.Z;
			Out.M[3][3] = 1;
			return Out;
		}
		// Rebuilds the transform with unit scale and converts that.
		TMatrix<T> ToMatrixNoScale() const { return TTransform(Rotation, Translation).ToMatrixWithScale(); }
		void SetFromMatrix(const TMatrix<T>& InMatrix)
		{
			// The scale comes from the row lengths, so it is never negative; the rotation is taken
			// from the normalised rows and the translation from row 3.
			Scale3D = InMatrix.GetScaleVector();
			Rotation = TQuat<T>(InMatrix);
			Translation = InMatrix.GetOrigin();
		}

		/** "X,Y,Z|Pitch,Yaw,Roll|SX,SY,SZ" with "%f" numbers, as the engine writes it. */
		FString ToString() const
		{
			// The rotation is written as a rotator in degrees, so reading it back gives an equal
			// rotation, though possibly a different quaternion.
			const TRotator<T> R = Rotator();
			return FString::Printf(TEXT("%f,%f,%f|%f,%f,%f|%f,%f,%f"), (double)Translation.X, (double)Translation.Y, (double)Translation.Z, (double)R.Pitch, (double)R.Yaw, (double)R.Roll, (double)Scale3D.X, (double)Scale3D.Y, (double)Scale3D.Z);
		}
		FString ToHumanReadableString() const
		{
			return FString::Printf(TEXT("Rotation: %s\r\nTranslation: %s\r\nScale3D: %s\r\n"), *Rotator().ToString(), *Translation.ToString(), *Scale3D.ToString());
		}
		/** Reads the ToString form; false (unchanged) when it is not nine numbers in three groups. */
		bool InitFromString(const FString& InSourceString)
		{
			TArray<FString> Groups;
			// Empty pieces are kept, so "1,,2,3" counts four parts and fails; nothing is assigned
			// until all nine numbers have parsed, so any failure leaves the transform unchanged.
			InSourceString.ParseIntoArray(Groups, TEXT("|"), false);
			if (Groups.Num() != 3)
			{
				return false;
			}
			double Values[9];
			for (int32 G = 0; G < 3; ++G)
			{
				TArray<FString> Parts;
				Groups[G].ParseIntoArray(Parts, TEXT(","), false);
				if (Parts.Num() != 3)
				{
					return false;
				}
				for (int32 P = 0; P < 3; ++P)
				{
					const FString Trimmed = Parts[P].TrimStartAndEnd();
					if (!LexTryParseString(Values[G * 3 + P], *Trimmed))
					{
						return false;
					}
				}
			}
			Translation = TVector<T>((T)Values[0], (T)Values[1], (T)Values[2]);
			// The middle group is read as pitch, yaw and roll in degrees: "1,2,3|0,90,0|1,1,1"
			// gives yaw 90.
			Rotation = TRotator<T>((T)Values[3], (T)Values[4], (T)Values[5]).Quaternion();
			Scale3D = TVector<T>((T)Values[6], (T)Values[7], (T)Values[8]);
			return true;
		}

	private:
		static TVector<T> SafeScaleReciprocal(const TVector<T>& InScale, T Tolerance = (T)UE_SMALL_NUMBER)
		{
			// An axis at or below Tolerance in magnitude maps to 0: (2, 0, -4) gives (0.5, 0,
			// -0.25).
			return TVector<T>(FMath::Abs(InScale.X) <= Tolerance ? (T)0 : (T)1 / InScale.X, FMath::Abs(InScale.Y) <= Tolerance ? (T)0 : (T)1 / InScale.Y, FMath::Abs(InScale.Z) <= Tolerance ? (T)0 : (T)1 / InScale.Z);
		}
	};

	template <typename T> inline const TTransform<T> TTransform<T>::Identity{};

	// ---- TBox ------------------------------------------------------------------------------------

	template <typename T>
	struct TBox
	{
		// IsValid stays 0 until the first point or box is added; only then do Min and Max describe
		// a box.
		TVector<T> Min;
		TVector<T> Max;
		uint8 IsValid = 0;

		TBox() = default;
		explicit TBox(EForceInit) {}
		// Marks the box valid without checking that Min <= Max on each axis.
		TBox(const TVector<T>& InMin, const TVector<T>& InMax) : Min(InMin), Max(InMax), IsValid(1) {}
		// Takes any range of TVector, growing the box one point at a time from its invalid start.
		template <typename ArrayType>
		explicit TBox(const ArrayType& Points)
		{
			for (const TVector<T>& Point : Points)
			{
				*this += Point;
			}
		}

		TBox& operator+=(const TVector<T>& Other)
		{
			// The first point sets both corners; adding (1, 2, 3) and then (-1, 5, 0) gives Min
			// (-1, 2, 0) and Max (1, 5, 3).
			if (IsValid)
			{
				Min = TVector<T>::Min(Min, Other);
				Max = TVector<T>::Max(Max, Other);
			}
			else
			{
				Min = Max = Other;
				IsValid = 1;
			}
			return *this;
		}
		TBox operator+(const TVector<T>& Other) const { return TBox(*this) += Other; }
		TBox& operator+=(const TBox& Other)
		{
			// An invalid Other is ignored, and an invalid this box takes Other whole.
			if (IsValid && Other.IsValid)
			{
				Min = TVector<T>::Min(Min, Other.Min);
				Max = TVector<T>::Max(Max, Other.Max);
			}
			else if (Other.IsValid)
			{
				*this = Other;
			}
			return *this;
		}
		TBox operator+(const TBox& Other) const { return TBox(*this) += Other; }
		// Only the corners are compared; IsValid is left out.
		bool operator==(const TBox& Other) const { return Min == Other.Min && Max == Other.Max; }
		bool operator!=(const TBox& Other) const { return !(*this == Other); }
		bool Equals(const TBox& Other, T Tolerance = (T)UE_KINDA_SMALL_NUMBER) const { return Min.Equals(Other.Min, Tolerance) && Max.Equals(Other.Max, Tolerance); }

		TVector<T> GetCenter() const { return (Min + Max) * (T)0.5; }
		TVector<T> GetExtent() const { return (Max - Min) * (T)0.5; }
		TVector<T> GetSize() const { return Max - Min; }
		T GetVolume() const { return (Max.X - Min.X) * (Max.Y - Min.Y) * (Max.Z - Min.Z); }
		void GetCenterAndExtents(TVector<T>& Center, TVector<T>& Extents) const
		{
			Extents = GetExtent();
			Center = Min + Extents;
		}
		// Builds the result through the two-corner constructor, so it is marked valid even when
		// this box was not.
		TBox ExpandBy(T W) const { return TBox(Min - TVector<T>(W), Max + TVector<T>(W)); }
		TBox ExpandBy(const TVector<T>& V) const { return TBox(Min - V, Max + V); }
		TBox ShiftBy(const TVector<T>& Offset) const { return TBox(Min + Offset, Max + Offset); }
		// Shifts by the offset from the current centre, keeping the size.
		TBox MoveTo(const TVector<T>& Destination) const { return ShiftBy(Destination - GetCenter()); }
		// Strict: a point on a face is not inside; IsInsideOrOn accepts it.
		bool IsInside(const TVector<T>& In) const { return In.X > Min.X && In.X < Max.X && In.Y > Min.Y && In.Y < Max.Y && In.Z > Min.Z && In.Z < Max.Z; }
		bool IsInsideOrOn(const TVector<T>& In) const { return In.X >= Min.X && In.X <= Max.X && In.Y >= Min.Y && In.Y <= Max.Y && In.Z >= Min.Z && In.Z <= Max.Z; }
		bool Intersect(const TBox& Other) const
		{
			// Boxes that only touch count as intersecting, and IsValid is not checked.
			return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y || Min.Z > Other.Max.Z || Other.Min.Z > Max.Z);
		}
		TBox TransformBy(const TTransform<T>& M) const
		{
			TBox Result(ForceInit);
			if (!IsValid)
			{
				return Result;
			}
			for (int32 I = 0; I < 8; ++I)
			{
				Result += M.TransformPosition(TVector<T>((I & 1) ? Max.X : Min.X, (I & 2) ? Max.Y : Min.Y, (I & 4) ? Max.Z : Min.Z));
			}
			return Result;
		}
		void Init()
		{
			Min = Max = TVector<T>(0, 0, 0);
			IsValid = 0;
		}

		/** "IsValid=true, Min=(X=... Y=... Z=...), Max=(X=... Y=... Z=...)". */
		FString ToString() const { return FString::Printf(TEXT("IsValid=%s, Min=(%s), Max=(%s)"), IsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString()); }
		// IsValid does not enter the hash, which matches operator==.
		friend FORCEINLINE uint32 GetTypeHash(const TBox& Box) { return HashCombine(GetTypeHash(Box.Min), GetTypeHash(Box.Max)); }
	};

	template <typename T>
	struct TBox2
	{
		TVector2<T> Min;
		TVector2<T> Max;
		// Same role as IsValid in TBox: false until a point is added.
		bool bIsValid = false;

		TBox2() = default;
		explicit TBox2(EForceInit) {}
		TBox2(const TVector2<T>& InMin, const TVector2<T>& InMax) : Min(InMin), Max(InMax), bIsValid(true) {}

		TBox2& operator+=(const TVector2<T>& Other)
		{
			if (bIsValid)
			{
				Min = TVector2<T>::Min(Min, Other);
				Max = TVector2<T>::Max(Max, Other);
			}
			else
			{
				Min = Max = Other;
				bIsValid = true;
			}
			return *this;
		}
		bool operator==(const TBox2& Other) const { return Min == Other.Min && Max == Other.Max; }
		TVector2<T> GetCenter() const { return (Min + Max) * (T)0.5; }
		TVector2<T> GetExtent() const { return (Max - Min) * (T)0.5; }
		TVector2<T> GetSize() const { return Max - Min; }
		T GetArea() const { return (Max.X - Min.X) * (Max.Y - Min.Y); }
		bool IsInside(const TVector2<T>& P) const { return P.X > Min.X && P.X < Max.X && P.Y > Min.Y && P.Y < Max.Y; }
		// Touching boxes intersect, as in TBox.
		bool Intersect(const TBox2& Other) const { return !(Min.X > Other.Max.X || Other.Min.X > Max.X || Min.Y > Other.Max.Y || Other.Min.Y > Max.Y); }
		FString ToString() const { return FString::Printf(TEXT("bIsValid=%s, Min=(%s), Max=(%s)"), bIsValid ? TEXT("true") : TEXT("false"), *Min.ToString(), *Max.ToString()); }
	};

	// ---- TPlane ----------------------------------------------------------------------------------

	/** Plane X*x + Y*y + Z*z = W. */
	template <typename T>
	struct TPlane : public TVector<T>
	{
		// The normal is the inherited X, Y and Z, and W is the plane's offset along it.
		T W = 0;

		TPlane() = default;
		TPlane(T InX, T InY, T InZ, T InW) : TVector<T>(InX, InY, InZ), W(InW) {}
		// W = Base . Normal; the normal is not normalised here, so PlaneDot gives true distances
		// only for a unit normal.
		TPlane(const TVector<T>& InBase, const TVector<T>& InNormal) : TVector<T>(InNormal), W(InBase | InNormal) {}
		// The normal follows the winding of A, B and C: (0, 0, 0), (1, 0, 0) and (0, 1, 0) give
		// (0, 0, 1) with W = 0. Collinear points give a zero normal.
		TPlane(const TVector<T>& A, const TVector<T>& B, const TVector<T>& C) : TVector<T>(((B - A) ^ (C - A)).GetSafeNormal())
		{
			W = A | (TVector<T>)(*this);
		}
		// Signed distance for a unit normal, positive on the side the normal points to: the plane
		// (0, 0, 1, 5) and the point (0, 0, 8) give 3.
		T PlaneDot(const TVector<T>& P) const { return this->X * P.X + this->Y * P.Y + this->Z * P.Z - W; }
		TVector<T> GetNormal() const { return TVector<T>(this->X, this->Y, this->Z); }
		// The point of the plane closest to the world origin, when the normal is unit length.
		TVector<T> GetOrigin() const { return GetNormal() * W; }
	};

	// ---- Integer points ---------------------------------------------------------------------------

	template <typename IntType>
	struct TIntPoint
	{
		IntType X = 0;
		IntType Y = 0;

		static const TIntPoint ZeroValue;
		static const TIntPoint NoneValue;

		constexpr TIntPoint() = default;
		constexpr TIntPoint(IntType InX, IntType InY) : X(InX), Y(InY) {}
		constexpr explicit TIntPoint(IntType InXY) : X(InXY), Y(InXY) {}
		explicit TIntPoint(EForceInit) {}

		FORCEINLINE TIntPoint operator+(const TIntPoint& O) const { return TIntPoint(X + O.X, Y + O.Y); }
		FORCEINLINE TIntPoint operator-(const TIntPoint& O) const { return TIntPoint(X - O.X, Y - O.Y); }
		FORCEINLINE TIntPoint operator*(IntType Scale) const { return TIntPoint(X * Scale, Y * Scale); }
		// Integer division truncates toward zero: (7, -7) / 2 gives (3, -3).
		FORCEINLINE TIntPoint operator/(IntType Divisor) const { return TIntPoint(X / Divisor, Y / Divisor); }
		FORCEINLINE TIntPoint operator*(const TIntPoint& O) const { return TIntPoint(X * O.X, Y * O.Y); }
		FORCEINLINE TIntPoint operator/(const TIntPoint& O) const { return TIntPoint(X / O.X, Y / O.Y); }
		FORCEINLINE TIntPoint& operator+=(const TIntPoint& O) { X += O.X; Y += O.Y; return *this; }
		FORCEINLINE TIntPoint& operator-=(const TIntPoint& O) { X -= O.X; Y -= O.Y; return *this; }
		FORCEINLINE TIntPoint& operator*=(IntType Scale) { X *= Scale; Y *= Scale; return *this; }
		FORCEINLINE TIntPoint& operator/=(IntType Divisor) { X /= Divisor; Y /= Divisor; return *this; }
		FORCEINLINE bool operator==(const TIntPoint& O) const { return X == O.X && Y == O.Y; }
		FORCEINLINE bool operator!=(const TIntPoint& O) const { return !(*this == O); }
		// Picks X or Y by comparison instead of array indexing.
		FORCEINLINE IntType& operator[](int32 Index) { check(Index >= 0 && Index < 2); return Index == 0 ? X : Y; }
		FORCEINLINE IntType operator[](int32 Index) const { check(Index >= 0 && Index < 2); return Index == 0 ? X : Y; }
		FORCEINLINE IntType GetMax() const { return FMath::Max(X, Y); }
		FORCEINLINE IntType GetMin() const { return FMath::Min(X, Y); }
		// Computed in double and cut to IntType on the cast: (3, 4) gives 5, and (1, 1) gives 1.
		FORCEINLINE IntType Size() const { return (IntType)FMath::Sqrt((double)X * X + (double)Y * Y); }
		FORCEINLINE IntType SizeSquared() const { return X * X + Y * Y; }
		FORCEINLINE TIntPoint ComponentMin(const TIntPoint& O) const { return TIntPoint(FMath::Min(X, O.X), FMath::Min(Y, O.Y)); }
		FORCEINLINE TIntPoint ComponentMax(const TIntPoint& O) const { return TIntPoint(FMath::Max(X, O.X), FMath::Max(Y, O.Y)); }
		// Rounds each axis up: (7, 8) divided by 4 gives (2, 2).
		static TIntPoint DivideAndRoundUp(TIntPoint Lhs, IntType Divisor) { return TIntPoint(FMath::DivideAndRoundUp(Lhs.X, Divisor), FMath::DivideAndRoundUp(Lhs.Y, Divisor)); }

		/** "X=1 Y=2". */
		FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld"), (long long)X, (long long)Y); }
		// Parsed through int64 and then cast to IntType; the key order rule of the vector parsers
		// applies.
		bool InitFromString(const FString& InSourceString)
		{
			X = Y = 0;
			int64 PX = 0, PY = 0;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("X="), PX) && FParse::Value(*InSourceString, TEXT("Y="), PY);
			X = (IntType)PX;
			Y = (IntType)PY;
			return bSuccessful;
		}
		friend FORCEINLINE uint32 GetTypeHash(const TIntPoint& P) { return HashCombine(GetTypeHash(P.X), GetTypeHash(P.Y)); }
	};

	template <typename IntType> inline const TIntPoint<IntType> TIntPoint<IntType>::ZeroValue(0, 0);
	// NoneValue puts INDEX_NONE in both axes as a marker for no point.
	template <typename IntType> inline const TIntPoint<IntType> TIntPoint<IntType>::NoneValue((IntType)INDEX_NONE, (IntType)INDEX_NONE);

	template <typename T>
	inline TVector2<T>::TVector2(const TIntPoint<int32>& P) : X((T)P.X), Y((T)P.Y)
	{
	}

	template <typename T>
	inline TIntPoint<int32> TVector2<T>::IntPoint() const
	{
		// Rounds to the nearest integer per axis instead of truncating.
		return TIntPoint<int32>(FMath::RoundToInt32(X), FMath::RoundToInt32(Y));
	}

	template <typename IntType>
	struct TIntVector3
	{
		IntType X = 0;
		IntType Y = 0;
		IntType Z = 0;

		static const TIntVector3 ZeroValue;
		static const TIntVector3 NoneValue;

		constexpr TIntVector3() = default;
		constexpr TIntVector3(IntType InX, IntType InY, IntType InZ) : X(InX), Y(InY), Z(InZ) {}
		constexpr explicit TIntVector3(IntType InValue) : X(InValue), Y(InValue), Z(InValue) {}
		explicit TIntVector3(EForceInit) {}
		// Truncates toward zero: (1.9, -1.9, 0.5) gives (1, -1, 0).
		explicit TIntVector3(const TVector<double>& V) : X((IntType)FMath::TruncToInt(V.X)), Y((IntType)FMath::TruncToInt(V.Y)), Z((IntType)FMath::TruncToInt(V.Z)) {}

		FORCEINLINE TIntVector3 operator+(const TIntVector3& O) const { return TIntVector3(X + O.X, Y + O.Y, Z + O.Z); }
		FORCEINLINE TIntVector3 operator-(const TIntVector3& O) const { return TIntVector3(X - O.X, Y - O.Y, Z - O.Z); }
		FORCEINLINE TIntVector3 operator*(IntType Scale) const { return TIntVector3(X * Scale, Y * Scale, Z * Scale); }
		FORCEINLINE TIntVector3 operator/(IntType Divisor) const { return TIntVector3(X / Divisor, Y / Divisor, Z / Divisor); }
		FORCEINLINE TIntVector3& operator+=(const TIntVector3& O) { X += O.X; Y += O.Y; Z += O.Z; return *this; }
		FORCEINLINE TIntVector3& operator-=(const TIntVector3& O) { X -= O.X; Y -= O.Y; Z -= O.Z; return *this; }
		FORCEINLINE bool operator==(const TIntVector3& O) const { return X == O.X && Y == O.Y && Z == O.Z; }
		FORCEINLINE bool operator!=(const TIntVector3& O) const { return !(*this == O); }
		FORCEINLINE IntType& operator[](int32 Index) { check(Index >= 0 && Index < 3); return (&X)[Index]; }
		FORCEINLINE IntType operator[](int32 Index) const { check(Index >= 0 && Index < 3); return (&X)[Index]; }
		FORCEINLINE IntType GetMax() const { return FMath::Max(FMath::Max(X, Y), Z); }
		FORCEINLINE IntType GetMin() const { return FMath::Min(FMath::Min(X, Y), Z); }
		// Compares against ZeroValue exactly.
		FORCEINLINE bool IsZero() const { return *this == ZeroValue; }

		/** "X=1 Y=2 Z=3". */
		FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld Z=%lld"), (long long)X, (long long)Y, (long long)Z); }
		bool InitFromString(const FString& InSourceString)
		{
			X = Y = Z = 0;
			int64 PX = 0, PY = 0, PZ = 0;
			const bool bSuccessful = FParse::Value(*InSourceString, TEXT("X="), PX) && FParse::Value(*InSourceString, TEXT("Y="), PY) && FParse::Value(*InSourceString, TEXT("Z="), PZ);
			X = (IntType)PX;
			Y = (IntType)PY;
			Z = (IntType)PZ;
			return bSuccessful;
		}
		friend FORCEINLINE uint32 GetTypeHash(const TIntVector3& V) { return HashCombine(HashCombine(GetTypeHash(V.X), GetTypeHash(V.Y)), GetTypeHash(V.Z)); }
	};

	template <typename IntType> inline const TIntVector3<IntType> TIntVector3<IntType>::ZeroValue(0, 0, 0);
	template <typename IntType> inline const TIntVector3<IntType> TIntVector3<IntType>::NoneValue((IntType)INDEX_NONE, (IntType)INDEX_NONE, (IntType)INDEX_NONE);

	template <typename IntType>
	struct TIntVector4
	{
		// All four components default to zero.
		IntType X = 0;
		IntType Y = 0;
		IntType Z = 0;
		IntType W = 0;

		constexpr TIntVector4() = default;
		constexpr TIntVector4(IntType InX, IntType InY, IntType InZ, IntType InW) : X(InX), Y(InY), Z(InZ), W(InW) {}
		FORCEINLINE bool operator==(const TIntVector4& O) const { return X == O.X && Y == O.Y && Z == O.Z && W == O.W; }
		FORCEINLINE bool operator!=(const TIntVector4& O) const { return !(*this == O); }
		FString ToString() const { return FString::Printf(TEXT("X=%lld Y=%lld Z=%lld W=%lld"), (long long)X, (long long)Y, (long long)Z, (long long)W); }
	};
}

#include "Math/Color.h"

namespace UE::Math
{
	// Defined after Color.h because FLinearColor must be complete; alpha is dropped.
	template <typename T>
	inline TVector<T>::TVector(const FLinearColor& InColor) : X((T)InColor.R), Y((T)InColor.G), Z((T)InColor.B)
	{
	}

	// Alpha goes into W.
	template <typename T>
	inline TVector4<T>::TVector4(const FLinearColor& InColor) : X((T)InColor.R), Y((T)InColor.G), Z((T)InColor.B), W((T)InColor.A)
	{
	}
}

/** Rotation matrix of a rotator (no translation). */
struct FRotationMatrix : public FMatrix
{
	// A transform with only the rotation set, so row 3 is (0, 0, 0, 1).
	explicit FRotationMatrix(const FRotator& Rot) : FMatrix(FTransform(Rot).ToMatrixNoScale()) {}
	static FMatrix Make(const FRotator& Rot) { return FRotationMatrix(Rot); }
	// Same as the rotator form, but starts from a quaternion.
	static FMatrix Make(const FQuat& Rot) { return FTransform(Rot).ToMatrixNoScale(); }
};

struct FRotationTranslationMatrix : public FMatrix
{
	// The rotation fills rows 0 to 2 and Origin fills row 3.
	FRotationTranslationMatrix(const FRotator& Rot, const FVector& Origin) : FMatrix(FTransform(Rot, Origin).ToMatrixNoScale()) {}
};

struct FScaleMatrix : public FMatrix
{
	// Applies the same scale to all three axes.
	explicit FScaleMatrix(double Scale) : FScaleMatrix(FVector(Scale)) {}
	explicit FScaleMatrix(const FVector& Scale)
	{
		// Only the diagonal is written; the other entries keep what the FMatrix default
		// constructor leaves, so the result is a pure scale when that is the identity.
		M[0][0] = Scale.X;
		M[1][1] = Scale.Y;
		M[2][2] = Scale.Z;
	}
};

struct FTranslationMatrix : public FMatrix
{
	// Only row 3 is set, on top of what the default constructor leaves.
	explicit FTranslationMatrix(const FVector& Delta) { SetOrigin(Delta); }
};
