/*
 * Stores a date-time as a tick count from midnight of 0001-01-01 and converts between that count
 * and calendar fields through day numbers relative to 1970-01-01. Construction validates the
 * fields and folds them into ticks, and every getter recomputes year, month and day from the
 * ticks. Formatting walks a %-pattern. The parsers accept the engine's dotted form, ISO 8601 with
 * zone offsets and HTTP dates, and each checks Validate before building a value. FTimespan
 * formatting and parsing share the digit reader and work on the absolute span, keeping the sign
 * apart.
 */
#include "Misc/DateTime.h"
#include "Misc/Timespan.h"

#include <ctime>
#include <sys/time.h>

namespace
{
	// Adding this to a DaysFromCivil result turns Unix-epoch days into the tick origin's day
	// numbering, since DaysFromCivil(1, 1, 1) is -719162.
	constexpr int64 DaysFrom0001To1970 = 719162;

	// Days between 1970-01-01 and the given proleptic Gregorian date (Howard Hinnant's algorithm).
	int64 DaysFromCivil(int64 Y, int64 M, int64 D)
	{
		// Treats January and February as months 13 and 14 of the previous year, so the leap day
		// falls at the end of the shifted year; e.g. 1970-01-01 yields 0.
		Y -= M <= 2;
		// Floor division into 400-year eras, which keeps years before 0 correct.
		const int64 Era = (Y >= 0 ? Y : Y - 399) / 400;
		const int64 YearOfEra = Y - Era * 400;
		const int64 DayOfYear = (153 * (M + (M > 2 ? -3 : 9)) + 2) / 5 + D - 1;
		const int64 DayOfEra = YearOfEra * 365 + YearOfEra / 4 - YearOfEra / 100 + DayOfYear;
		return Era * 146097 + DayOfEra - 719468;
	}

	// Inverse of DaysFromCivil: Z = 0 gives 1970-01-01 and Z = -719162 gives 0001-01-01.
	void CivilFromDays(int64 Z, int32& OutYear, int32& OutMonth, int32& OutDay)
	{
		Z += 719468;
		const int64 Era = (Z >= 0 ? Z : Z - 146096) / 146097;
		const int64 DayOfEra = Z - Era * 146097;
		const int64 YearOfEra = (DayOfEra - DayOfEra / 1460 + DayOfEra / 36524 - DayOfEra / 146096) / 365;
		const int64 Y = YearOfEra + Era * 400;
		const int64 DayOfYear = DayOfEra - (365 * YearOfEra + YearOfEra / 4 - YearOfEra / 100);
		const int64 MP = (5 * DayOfYear + 2) / 153;
		const int64 D = DayOfYear - (153 * MP + 2) / 5 + 1;
		// MP counts months from March, so 10 and 11 map back to January and February, and those
		// two also move the year forward by one.
		const int64 M = MP + (MP < 10 ? 3 : -9);
		OutYear = (int32)(Y + (M <= 2));
		OutMonth = (int32)M;
		OutDay = (int32)D;
	}

	const TCHAR* const DayNames[] = { TEXT("Mon"), TEXT("Tue"), TEXT("Wed"), TEXT("Thu"), TEXT("Fri"), TEXT("Sat"), TEXT("Sun") };
	const TCHAR* const MonthNames[] = { TEXT("Jan"), TEXT("Feb"), TEXT("Mar"), TEXT("Apr"), TEXT("May"), TEXT("Jun"), TEXT("Jul"), TEXT("Aug"), TEXT("Sep"), TEXT("Oct"), TEXT("Nov"), TEXT("Dec") };

	// Consumes up to MaxDigits decimal digits, moving P past them, and succeeds when at least
	// MinDigits were read; Out is written even on failure, and with MinDigits 0 it always
	// succeeds.
	bool ReadDigits(const TCHAR*& P, int32 MinDigits, int32 MaxDigits, int32& Out)
	{
		int32 Count = 0;
		int32 Value = 0;
		while (Count < MaxDigits && FChar::IsDigit(*P))
		{
			Value = Value * 10 + (*P - u'0');
			++P;
			++Count;
		}
		Out = Value;
		return Count >= MinDigits;
	}
}

FDateTime::FDateTime(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// Invalid fields trip the assertion, so parsers call Validate before constructing.
	checkf(Validate(Year, Month, Day, Hour, Minute, Second, Millisecond), TEXT("Invalid date %d-%d-%d %d:%d:%d.%d"), Year, Month, Day, Hour, Minute, Second, Millisecond);
	// E.g. 1970-01-01 00:00:00.000 gives exactly 719162 days' worth of ticks.
	Ticks = (DaysFromCivil(Year, Month, Day) + DaysFrom0001To1970) * ETimespan::TicksPerDay + Hour * ETimespan::TicksPerHour + Minute * ETimespan::TicksPerMinute + Second * ETimespan::TicksPerSecond + Millisecond * ETimespan::TicksPerMillisecond;
}

void FDateTime::GetDate(int32& OutYear, int32& OutMonth, int32& OutDay) const
{
	// Ticks built from a validated date are never negative, so this division floors to the day.
	CivilFromDays(Ticks / ETimespan::TicksPerDay - DaysFrom0001To1970, OutYear, OutMonth, OutDay);
}

int32 FDateTime::GetYear() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	return Y;
}

int32 FDateTime::GetMonth() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	return M;
}

int32 FDateTime::GetDay() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	return D;
}

int32 FDateTime::GetDayOfYear() const
{
	int32 Y, M, D;
	GetDate(Y, M, D);
	// E.g. 2024-03-01 has 31 + 29 days before it, giving 61.
	return (int32)(DaysFromCivil(Y, M, D) - DaysFromCivil(Y, 1, 1)) + 1;
}

bool FDateTime::IsLeapYear(int32 Year)
{
	// E.g. 1900 is not a leap year but 2000 is.
	return (Year % 4 == 0) && ((Year % 100 != 0) || (Year % 400 == 0));
}

int32 FDateTime::DaysInMonth(int32 Year, int32 Month)
{
	static const int32 Days[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
	check(Month >= 1 && Month <= 12);
	return (Month == 2 && IsLeapYear(Year)) ? 29 : Days[Month - 1];
}

int32 FDateTime::DaysInYear(int32 Year)
{
	return IsLeapYear(Year) ? 366 : 365;
}

bool FDateTime::Validate(int32 Year, int32 Month, int32 Day, int32 Hour, int32 Minute, int32 Second, int32 Millisecond)
{
	// Years are limited to 1..9999 and seconds to 59, so a leap second is rejected.
	return Year >= 1 && Year <= 9999 && Month >= 1 && Month <= 12 && Day >= 1 && Day <= DaysInMonth(Year, Month) && Hour >= 0 && Hour <= 23 && Minute >= 0 && Minute <= 59 && Second >= 0 && Second <= 59 && Millisecond >= 0 && Millisecond <= 999;
}

FString FDateTime::ToString() const
{
	return ToString(TEXT("%Y.%m.%d-%H.%M.%S"));
}

FString FDateTime::ToString(const TCHAR* Format) const
{
	FString Result;
	if (!Format)
	{
		return Result;
	}
	int32 Year, Month, Day;
	GetDate(Year, Month, Day);
	for (; *Format; ++Format)
	{
		// A lone % at the end is copied literally, and so is any character after % that is not a
		// known field, so "%%" yields "%".
		if (*Format != u'%' || !Format[1])
		{
			Result.AppendChar(*Format);
			continue;
		}
		++Format;
		switch (*Format)
		{
		case u'a': Result.Append(IsMorning() ? TEXT("am") : TEXT("pm")); break;
		case u'A': Result.Append(IsMorning() ? TEXT("AM") : TEXT("PM")); break;
		case u'd': Result.Appendf(TEXT("%02i"), Day); break;
		case u'D': Result.Appendf(TEXT("%03i"), GetDayOfYear()); break;
		case u'm': Result.Appendf(TEXT("%02i"), Month); break;
		case u'y': Result.Appendf(TEXT("%02i"), Year % 100); break;
		case u'Y': Result.Appendf(TEXT("%04i"), Year); break;
		case u'h': Result.Appendf(TEXT("%02i"), GetHour12()); break;
		case u'H': Result.Appendf(TEXT("%02i"), GetHour()); break;
		case u'M': Result.Appendf(TEXT("%02i"), GetMinute()); break;
		case u'S': Result.Appendf(TEXT("%02i"), GetSecond()); break;
		case u's': Result.Appendf(TEXT("%03i"), GetMillisecond()); break;
		default: Result.AppendChar(*Format); break;
		}
	}
	return Result;
}

FString FDateTime::ToIso8601() const
{
	// The stored ticks are formatted as they are and Z is appended literally, e.g.
	// "2024-03-01T09:05:07.042Z".
	return ToString(TEXT("%Y-%m-%dT%H:%M:%S.%sZ"));
}

FString FDateTime::ToHttpDate() const
{
	// Names come from the English tables above, e.g. "Fri, 01 Mar 2024 09:05:07 GMT".
	return FString::Printf(TEXT("%s, %02d %s %d %02d:%02d:%02d GMT"), DayNames[(int32)GetDayOfWeek()], GetDay(), MonthNames[GetMonth() - 1], GetYear(), GetHour(), GetMinute(), GetSecond());
}

namespace
{
	FDateTime FromTimeval(const timeval& Time, bool bLocal)
	{
		struct tm Parts;
		const time_t Seconds = Time.tv_sec;
		if (bLocal)
		{
			localtime_r(&Seconds, &Parts);
		}
		else
		{
			gmtime_r(&Seconds, &Parts);
		}
		// struct tm counts years from 1900 and months from 0; microseconds are truncated to whole
		// milliseconds.
		return FDateTime(Parts.tm_year + 1900, Parts.tm_mon + 1, Parts.tm_mday, Parts.tm_hour, Parts.tm_min, Parts.tm_sec, (int32)(Time.tv_usec / 1000));
	}
}

FDateTime FDateTime::Now()
{
	timeval Time;
	gettimeofday(&Time, nullptr);
	// Fields are taken in the process's local time zone; UtcNow uses UTC instead.
	return FromTimeval(Time, true);
}

FDateTime FDateTime::UtcNow()
{
	timeval Time;
	gettimeofday(&Time, nullptr);
	return FromTimeval(Time, false);
}

bool FDateTime::Parse(const FString& DateTimeString, FDateTime& OutDateTime)
{
	const TCHAR* P = *DateTimeString;
	int32 Year, Month, Day, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
	// Accepts the default ToString form "2024.03.01-09.05.07" as well as forms like "2024-03-01
	// 09:05:07"; the date separator found here decides the time separator.
	if (!ReadDigits(P, 1, 4, Year) || (*P != u'.' && *P != u'-'))
	{
		return false;
	}
	const TCHAR DateSep = *P++;
	if (!ReadDigits(P, 1, 2, Month) || *P++ != DateSep || !ReadDigits(P, 1, 2, Day))
	{
		return false;
	}
	// A date with no time part parses as midnight.
	if (*P == u'-' || *P == u' ' || *P == u'T')
	{
		++P;
		const TCHAR TimeSep = (DateSep == u'.') ? u'.' : u':';
		if (!ReadDigits(P, 1, 2, Hour) || *P++ != TimeSep || !ReadDigits(P, 1, 2, Minute) || *P++ != TimeSep || !ReadDigits(P, 1, 2, Second))
		{
			return false;
		}
		// Fraction digits are taken as a plain millisecond count, so ".5" gives 5 ms, not 500.
		if (*P == u'.' || *P == u':')
		{
			++P;
			if (!ReadDigits(P, 1, 3, Millisecond))
			{
				return false;
			}
		}
	}
	// Any trailing character rejects the whole string.
	if (*P != 0 || !Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return false;
	}
	OutDateTime = FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond);
	return true;
}

bool FDateTime::ParseIso8601(const TCHAR* DateTimeString, FDateTime& OutDateTime)
{
	if (!DateTimeString)
	{
		return false;
	}
	const TCHAR* P = DateTimeString;
	int32 Year, Month, Day, Hour = 0, Minute = 0, Second = 0, Millisecond = 0;
	// Requires exactly a four-digit year and two-digit month and day, unlike Parse.
	if (!ReadDigits(P, 4, 4, Year) || *P++ != u'-' || !ReadDigits(P, 2, 2, Month) || *P++ != u'-' || !ReadDigits(P, 2, 2, Day))
	{
		return false;
	}
	int32 OffsetMinutes = 0;
	if (*P == u'T' || *P == u't' || *P == u' ')
	{
		++P;
		if (!ReadDigits(P, 2, 2, Hour) || *P++ != u':' || !ReadDigits(P, 2, 2, Minute))
		{
			return false;
		}
		if (*P == u':')
		{
			++P;
			if (!ReadDigits(P, 2, 2, Second))
			{
				return false;
			}
			if (*P == u'.' || *P == u',')
			{
				++P;
				const TCHAR* FractionStart = P;
				int32 Fraction = 0;
				if (!ReadDigits(P, 1, 3, Fraction))
				{
					return false;
				}
				const int32 NumDigits = (int32)(P - FractionStart);
				// Scales the fraction to milliseconds: "5" gives 500, "25" gives 250, "123" gives
				// 123; digits past the third are skipped below.
				Millisecond = NumDigits == 1 ? Fraction * 100 : (NumDigits == 2 ? Fraction * 10 : Fraction);
				while (FChar::IsDigit(*P))
				{
					++P;
				}
			}
		}
		// A zone designator is read only after a time part; "Z" means no offset.
		if (*P == u'Z' || *P == u'z')
		{
			++P;
		}
		else if (*P == u'+' || *P == u'-')
		{
			const int32 Sign = *P == u'-' ? -1 : 1;
			++P;
			int32 OffsetHours = 0, OffsetMins = 0;
			if (!ReadDigits(P, 2, 2, OffsetHours))
			{
				return false;
			}
			if (*P == u':')
			{
				++P;
			}
			// Minutes are optional, so "+02" is accepted; this read cannot fail.
			ReadDigits(P, 0, 2, OffsetMins);
			OffsetMinutes = Sign * (OffsetHours * 60 + OffsetMins);
		}
	}
	if (*P != 0 || !Validate(Year, Month, Day, Hour, Minute, Second, Millisecond))
	{
		return false;
	}
	// Subtracting the offset yields UTC: "2024-03-01T10:00+02:00" becomes 08:00. Validation runs
	// on the local fields before the shift.
	OutDateTime = FDateTime(Year, Month, Day, Hour, Minute, Second, Millisecond) - FTimespan::FromMinutes(OffsetMinutes);
	return true;
}

bool FDateTime::ParseHttpDate(const FString& HttpDate, FDateTime& OutDateTime)
{
	// "Wed, 21 Oct 2015 07:28:00 GMT"
	TArray<FString> Parts;
	HttpDate.ParseIntoArrayWS(Parts);
	// Expects exactly six whitespace-separated tokens ending in GMT; the weekday token is not
	// checked against the date.
	if (Parts.Num() != 6 || !Parts[5].Equals(TEXT("GMT")))
	{
		return false;
	}
	int32 Month = 0;
	// Month names match case-insensitively; with no match Month stays 0 and the parse fails below.
	for (int32 I = 0; I < 12; ++I)
	{
		if (Parts[2].Equals(MonthNames[I], ESearchCase::IgnoreCase))
		{
			Month = I + 1;
		}
	}
	int32 Day = 0, Year = 0, Hour = 0, Minute = 0, Second = 0;
	TArray<FString> TimeParts;
	// Empty fields are kept, so a time like "07:28:" still counts as three parts and must then
	// pass number parsing.
	Parts[4].ParseIntoArray(TimeParts, TEXT(":"), false);
	if (Month == 0 || TimeParts.Num() != 3 || !LexTryParseString(Day, *Parts[1]) || !LexTryParseString(Year, *Parts[3]) || !LexTryParseString(Hour, *TimeParts[0]) || !LexTryParseString(Minute, *TimeParts[1]) || !LexTryParseString(Second, *TimeParts[2]))
	{
		return false;
	}
	if (!Validate(Year, Month, Day, Hour, Minute, Second, 0))
	{
		return false;
	}
	OutDateTime = FDateTime(Year, Month, Day, Hour, Minute, Second);
	return true;
}

FString FTimespan::ToString() const
{
	// The day field appears only for spans of at least a day; e.g. 90 minutes gives
	// "+01:30:00.000".
	return GetDays() == 0 ? ToString(TEXT("%n%h:%m:%s.%f")) : ToString(TEXT("%n%d.%h:%m:%s.%f"));
}

FString FTimespan::ToString(const TCHAR* Format) const
{
	FString Result;
	// Fields come from the absolute value so they are never negative; the sign is written only by
	// %n (always) or %N (only when negative).
	const FTimespan Abs = GetDuration();
	for (; Format && *Format; ++Format)
	{
		if (*Format != u'%' || !Format[1])
		{
			Result.AppendChar(*Format);
			continue;
		}
		++Format;
		switch (*Format)
		{
		case u'n': Result.AppendChar(Ticks < 0 ? u'-' : u'+'); break;
		case u'N': if (Ticks < 0) { Result.AppendChar(u'-'); } break;
		case u'd': Result.Appendf(TEXT("%i"), Abs.GetDays()); break;
		case u'D': Result.Appendf(TEXT("%08i"), Abs.GetDays()); break;
		case u'h': Result.Appendf(TEXT("%02i"), Abs.GetHours()); break;
		case u'm': Result.Appendf(TEXT("%02i"), Abs.GetMinutes()); break;
		case u's': Result.Appendf(TEXT("%02i"), Abs.GetSeconds()); break;
		case u'f': Result.Appendf(TEXT("%03i"), Abs.GetFractionMilli()); break;
		case u'u': Result.Appendf(TEXT("%06i"), Abs.GetFractionMicro()); break;
		case u't': Result.Appendf(TEXT("%07i"), Abs.GetFractionTicks()); break;
		default: Result.AppendChar(*Format); break;
		}
	}
	return Result;
}

bool FTimespan::Parse(const FString& TimespanString, FTimespan& OutTimespan)
{
	// [+-][d.]hh:mm:ss[.fff]
	const TCHAR* P = *TimespanString;
	int64 Sign = 1;
	if (*P == u'-' || *P == u'+')
	{
		Sign = *P == u'-' ? -1 : 1;
		++P;
	}
	int32 First = 0;
	// The first number, up to 8 digits, is days when a '.' follows and hours otherwise.
	if (!ReadDigits(P, 1, 8, First))
	{
		return false;
	}
	int32 Days = 0, Hours = First;
	if (*P == u'.')
	{
		++P;
		Days = First;
		if (!ReadDigits(P, 1, 2, Hours))
		{
			return false;
		}
	}
	int32 Minutes = 0, Seconds = 0, Millis = 0;
	if (*P++ != u':' || !ReadDigits(P, 1, 2, Minutes) || *P++ != u':' || !ReadDigits(P, 1, 2, Seconds))
	{
		return false;
	}
	if (*P == u'.')
	{
		++P;
		if (!ReadDigits(P, 1, 3, Millis))
		{
			return false;
		}
	}
	// Hours over 23 are rejected, so a 25-hour span must be written "1.01:00:00"; millisecond
	// digits are a plain count, as in FDateTime::Parse.
	if (*P != 0 || Hours > 23 || Minutes > 59 || Seconds > 59)
	{
		return false;
	}
	// The sign applies to the whole span: "-1.02:00:00" is minus 26 hours.
	OutTimespan = FTimespan(Sign * (Days * ETimespan::TicksPerDay + Hours * ETimespan::TicksPerHour + Minutes * ETimespan::TicksPerMinute + Seconds * ETimespan::TicksPerSecond + Millis * ETimespan::TicksPerMillisecond));
	return true;
}
