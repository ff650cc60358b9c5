// FDateTime: a date and time in 100-nanosecond ticks since 0001-01-01 00:00:00.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Misc/Timespan.h"
#include "Templates/TypeHash.h"

enum class EDayOfWeek
{
	Monday = 0,
	Tuesday,
	Wednesday,
	Thursday,
	Friday,
	Saturday,
	Sunday,
};

enum class EMonthOfYear
{
	January = 1,
	February,
	March,
	April,
	May,
	June,
	July,
	August,
	September,
	October,
	November,
	December,
};

struct FDateTime
{
	constexpr FDateTime() = default;
	constexpr explicit FDateTime(int64 InTicks) : Ticks(InTicks) {}
	CORE_API FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour = 0, int32 Minute = 0, int32 Second = 0, int32 Millisecond = 0);

	FORCEINLINE FDateTime operator+(const FTimespan& Other) const { return FDateTime(Ticks + Other.GetTicks()); }
	FORCEINLINE FDateTime& operator+=(const FTimespan& Other) { Ticks += Other.GetTicks(); return *this; }
	FORCEINLINE FDateTime operator-(const FTimespan& Other) const { return FDateTime(Ticks - Other.GetTicks()); }
	FORCEINLINE FDateTime& operator-=(const FTimespan& Other) { Ticks -= Other.GetTicks(); return *this; }
	FORCEINLINE FTimespan operator-(const FDateTime& Other) const { return FTimespan(Ticks - Other.Ticks); }
	FORCEINLINE bool operator==(const FDateTime& Other) const { return Ticks == Other.Ticks; }
	FORCEINLINE bool operator!=(const FDateTime& Other) const { return Ticks != Other.Ticks; }
	FORCEINLINE bool operator<(const FDateTime& Other) const { return Ticks < Other.Ticks; }
	FORCEINLINE bool operator<=(const FDateTime& Other) const { return Ticks <= Other.Ticks; }
	FORCEINLINE bool operator>(const FDateTime& Other) const { return Ticks > Other.Ticks; }
	FORCEINLINE bool operator>=(const FDateTime& Other) const { return Ticks >= Other.Ticks; }

	FORCEINLINE int64 GetTicks() const { return Ticks; }
	FORCEINLINE FDateTime GetDate() const { return FDateTime(Ticks - (Ticks % ETimespan::TicksPerDay)); }
	FORCEINLINE FTimespan GetTimeOfDay() const { return FTimespan(Ticks % ETimespan::TicksPerDay); }
	CORE_API void GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const;
	CORE_API int32 GetYear() const;
	CORE_API int32 GetMonth() const;
	EMonthOfYear GetMonthOfYear() const { return (EMonthOfYear)GetMonth(); }
	CORE_API int32 GetDay() const;
	CORE_API int32 GetDayOfYear() const;
	EDayOfWeek GetDayOfWeek() const { return (EDayOfWeek)((Ticks / ETimespan::TicksPerDay) % 7); }
	FORCEINLINE int32 GetHour() const { return (int32)((Ticks / ETimespan::TicksPerHour) % 24); }
	FORCEINLINE int32 GetHour12() const
	{
		const int32 Hour = GetHour();
		return Hour < 1 ? 12 : (Hour > 12 ? Hour - 12 : Hour);
	}
	FORCEINLINE int32 GetMinute() const { return (int32)((Ticks / ETimespan::TicksPerMinute) % 60); }
	FORCEINLINE int32 GetSecond() const { return (int32)((Ticks / ETimespan::TicksPerSecond) % 60); }
	FORCEINLINE int32 GetMillisecond() const { return (int32)((Ticks / ETimespan::TicksPerMillisecond) % 1000); }
	FORCEINLINE bool IsAfternoon() const { return GetHour() >= 12; }
	FORCEINLINE bool IsMorning() const { return GetHour() < 12; }
	double GetJulianDay() const { return 1721425.5 + (double)(Ticks / ETimespan::TicksPerDay) + GetTimeOfDay().GetTotalDays(); }
	double GetModifiedJulianDay() const { return GetJulianDay() - 2400000.5; }

	/** "%Y.%m.%d-%H.%M.%S", e.g. "2024.01.31-13.05.09". */
	CORE_API FString ToString() const;
	/** %a am/pm, %A AM/PM, %d day, %D day of year, %m month, %y two-digit year, %Y year, %h 12-hour, %H hour, %M minute, %S second, %s millisecond, %% percent. */
	CORE_API FString ToString(const TCHAR* Format) const;
	/** "2024-01-31T13:05:09.000Z". */
	CORE_API FString ToIso8601() const;
	/** "Wed, 31 Jan 2024 13:05:09 GMT". */
	CORE_API FString ToHttpDate() const;
	FORCEINLINE int64 ToUnixTimestamp() const { return (Ticks - FDateTime(1970, 1, 1).Ticks) / ETimespan::TicksPerSecond; }
	FORCEINLINE double ToUnixTimestampDecimal() const { return (double)(Ticks - FDateTime(1970, 1, 1).Ticks) / ETimespan::TicksPerSecond; }

	CORE_API static FDateTime Now();
	CORE_API static FDateTime UtcNow();
	static FDateTime Today() { return Now().GetDate(); }
	static FDateTime FromUnixTimestamp(int64 UnixTime) { return FDateTime(1970, 1, 1) + FTimespan(UnixTime * ETimespan::TicksPerSecond); }
	static FDateTime FromUnixTimestampDecimal(double UnixTime) { return FDateTime(1970, 1, 1) + FTimespan((int64)(UnixTime * ETimespan::TicksPerSecond)); }
	static constexpr FDateTime MinValue() { return FDateTime(0); }
	static constexpr FDateTime MaxValue() { return FDateTime(3652059 * ETimespan::TicksPerDay - 1); }
	CORE_API static int32 DaysInMonth(int32 Year, int32 Month);
	CORE_API static int32 DaysInYear(int32 Year);
	CORE_API static bool IsLeapYear(int32 Year);
	CORE_API static bool Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond);
	/** "Y.M.D-h.m.s" (the ToString() default form), or "Y-M-D h:m:s". */
	CORE_API static bool Parse(const FString& DateTimeString, FDateTime& OutDateTime);
	/** ISO 8601 date and time, with optional fraction and time zone (converted to UTC). */
	CORE_API static bool ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime);
	CORE_API static bool ParseHttpDate(const FString& HttpDate, FDateTime& OutDateTime);

	friend FORCEINLINE uint32 GetTypeHash(const FDateTime& DateTime) { return GetTypeHash(DateTime.Ticks); }

private:
	int64 Ticks = 0;
};
