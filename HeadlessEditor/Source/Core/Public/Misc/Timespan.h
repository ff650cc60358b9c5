// FTimespan: a duration in 100-nanosecond ticks.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Templates/TypeHash.h"

namespace ETimespan
{
	inline constexpr int64 TicksPerMicrosecond = 10;
	inline constexpr int64 TicksPerMillisecond = 10000;
	inline constexpr int64 TicksPerSecond = 10000000;
	inline constexpr int64 TicksPerMinute = 600000000;
	inline constexpr int64 TicksPerHour = 36000000000;
	inline constexpr int64 TicksPerDay = 864000000000;
	inline constexpr int64 TicksPerWeek = 6048000000000;
	inline constexpr int64 TicksPerYear = 365 * TicksPerDay;
	inline constexpr int64 NanosecondsPerTick = 100;
}

struct FTimespan
{
	constexpr FTimespan() = default;
	constexpr explicit FTimespan(int64 InTicks) : Ticks(InTicks) {}
	FTimespan(int32 Hours, int32 Minutes, int32 Seconds) : Ticks(ETimespan::TicksPerHour * Hours + ETimespan::TicksPerMinute * Minutes + ETimespan::TicksPerSecond * Seconds) {}
	FTimespan(int32 Days, int32 Hours, int32 Minutes, int32 Seconds, int32 FractionNano = 0)
		: Ticks(ETimespan::TicksPerDay * Days + ETimespan::TicksPerHour * Hours + ETimespan::TicksPerMinute * Minutes + ETimespan::TicksPerSecond * Seconds + FractionNano / ETimespan::NanosecondsPerTick)
	{
	}

	FORCEINLINE FTimespan operator+(const FTimespan& Other) const { return FTimespan(Ticks + Other.Ticks); }
	FORCEINLINE FTimespan operator-(const FTimespan& Other) const { return FTimespan(Ticks - Other.Ticks); }
	FORCEINLINE FTimespan operator-() const { return FTimespan(-Ticks); }
	FORCEINLINE FTimespan operator*(double Scalar) const { return FTimespan((int64)((double)Ticks * Scalar)); }
	FORCEINLINE FTimespan& operator+=(const FTimespan& Other) { Ticks += Other.Ticks; return *this; }
	FORCEINLINE FTimespan& operator-=(const FTimespan& Other) { Ticks -= Other.Ticks; return *this; }
	FORCEINLINE bool operator==(const FTimespan& Other) const { return Ticks == Other.Ticks; }
	FORCEINLINE bool operator!=(const FTimespan& Other) const { return Ticks != Other.Ticks; }
	FORCEINLINE bool operator<(const FTimespan& Other) const { return Ticks < Other.Ticks; }
	FORCEINLINE bool operator<=(const FTimespan& Other) const { return Ticks <= Other.Ticks; }
	FORCEINLINE bool operator>(const FTimespan& Other) const { return Ticks > Other.Ticks; }
	FORCEINLINE bool operator>=(const FTimespan& Other) const { return Ticks >= Other.Ticks; }

	FORCEINLINE int64 GetTicks() const { return Ticks; }
	FORCEINLINE int32 GetDays() const { return (int32)(Ticks / ETimespan::TicksPerDay); }
	FORCEINLINE int32 GetHours() const { return (int32)((Ticks / ETimespan::TicksPerHour) % 24); }
	FORCEINLINE int32 GetMinutes() const { return (int32)((Ticks / ETimespan::TicksPerMinute) % 60); }
	FORCEINLINE int32 GetSeconds() const { return (int32)((Ticks / ETimespan::TicksPerSecond) % 60); }
	FORCEINLINE int32 GetFractionMilli() const { return (int32)((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMillisecond); }
	FORCEINLINE int32 GetFractionMicro() const { return (int32)((Ticks % ETimespan::TicksPerSecond) / ETimespan::TicksPerMicrosecond); }
	FORCEINLINE int32 GetFractionTicks() const { return (int32)(Ticks % ETimespan::TicksPerSecond); }
	FORCEINLINE int32 GetFractionNano() const { return (int32)((Ticks % ETimespan::TicksPerSecond) * ETimespan::NanosecondsPerTick); }
	FORCEINLINE double GetTotalDays() const { return (double)Ticks / ETimespan::TicksPerDay; }
	FORCEINLINE double GetTotalHours() const { return (double)Ticks / ETimespan::TicksPerHour; }
	FORCEINLINE double GetTotalMinutes() const { return (double)Ticks / ETimespan::TicksPerMinute; }
	FORCEINLINE double GetTotalSeconds() const { return (double)Ticks / ETimespan::TicksPerSecond; }
	FORCEINLINE double GetTotalMilliseconds() const { return (double)Ticks / ETimespan::TicksPerMillisecond; }
	FORCEINLINE double GetTotalMicroseconds() const { return (double)Ticks / ETimespan::TicksPerMicrosecond; }
	FORCEINLINE FTimespan GetDuration() const { return FTimespan(Ticks >= 0 ? Ticks : -Ticks); }
	FORCEINLINE bool IsZero() const { return Ticks == 0; }

	/** "+[d.]hh:mm:ss.fff" ("%n%d.%h:%m:%s.%f" with days, "%n%h:%m:%s.%f" without). */
	CORE_API FString ToString() const;
	/** %n sign, %N '-' or nothing, %d days, %D days (8 digits), %h %m %s two digits, %f milliseconds, %u microseconds, %n nanoseconds... */
	CORE_API FString ToString(const TCHAR* Format) const;
	CORE_API static bool Parse(const FString& TimespanString, FTimespan& OutTimespan);

	static FTimespan FromDays(double Days) { return FTimespan((int64)(Days * ETimespan::TicksPerDay)); }
	static FTimespan FromHours(double Hours) { return FTimespan((int64)(Hours * ETimespan::TicksPerHour)); }
	static FTimespan FromMinutes(double Minutes) { return FTimespan((int64)(Minutes * ETimespan::TicksPerMinute)); }
	static FTimespan FromSeconds(double Seconds) { return FTimespan((int64)(Seconds * ETimespan::TicksPerSecond)); }
	static FTimespan FromMilliseconds(double Milliseconds) { return FTimespan((int64)(Milliseconds * ETimespan::TicksPerMillisecond)); }
	static FTimespan FromMicroseconds(double Microseconds) { return FTimespan((int64)(Microseconds * ETimespan::TicksPerMicrosecond)); }
	static constexpr FTimespan Zero() { return FTimespan(0); }
	static constexpr FTimespan MaxValue() { return FTimespan(MAX_int64); }
	static constexpr FTimespan MinValue() { return FTimespan(MIN_int64); }

	friend FORCEINLINE uint32 GetTypeHash(const FTimespan& Timespan) { return GetTypeHash(Timespan.Ticks); }

private:
	int64 Ticks = 0;
};
