// check, verify, ensure and friends.
//
// A failed check/checkf/verify/checkNoEntry/unimplemented writes "Assertion failed: ..." to the
// log and standard error and aborts the process. A failed ensure writes "Ensure condition failed:
// ..." (once per call site; ensureAlways every time) and returns false so the caller can recover.
#pragma once

#include "HAL/Platform.h"
#include "Misc/CoreFormatArgs.h"

namespace UE::Core::Private
{
	// NumArgs counts the real arguments only, and Args holds one extra empty entry after them.
	[[noreturn]] CORE_API void OnCheckFailed(const char* Expr, const char* File, int32 Line, const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs);
	CORE_API void OnEnsureFailed(const char* Expr, const char* File, int32 Line, const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs);

	// Out-of-line and noreturn, so each check site compiles to a test plus one call and nothing
	// runs after a failure.
	[[noreturn]] FORCENOINLINE inline void CheckFailed(const char* Expr, const char* File, int32 Line)
	{
		OnCheckFailed(Expr, File, Line, nullptr, nullptr, 0);
	}

	template <typename... ArgTypes>
	[[noreturn]] FORCENOINLINE void CheckfFailed(const char* Expr, const char* File, int32 Line, TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		// The trailing empty FFormatArg keeps the array non-empty when no format arguments are
		// given, since C++ does not allow zero-length arrays; the count passed on leaves it out.
		const FFormatArg Packed[] = { MakeFormatArg(Args)..., FFormatArg{} };
		OnCheckFailed(Expr, File, Line, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
	}

	FORCENOINLINE inline bool EnsureFailed(const char* Expr, const char* File, int32 Line)
	{
		// Returning false lets the ensure expression itself evaluate to false, so the caller can
		// branch on it.
		OnEnsureFailed(Expr, File, Line, nullptr, nullptr, 0);
		return false;
	}

	template <typename... ArgTypes>
	FORCENOINLINE bool EnsureMsgfFailed(const char* Expr, const char* File, int32 Line, TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		const FFormatArg Packed[] = { MakeFormatArg(Args)..., FFormatArg{} };
		OnEnsureFailed(Expr, File, Line, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
		return false;
	}
}

namespace UE::Core::Private
{
	[[noreturn]] CORE_API void OnLowLevelFatalError(const char* File, int32 Line, const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs);

	template <typename... ArgTypes>
	[[noreturn]] FORCENOINLINE void LowLevelFatalErrorImpl(const char* File, int32 Line, TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		const FFormatArg Packed[] = { MakeFormatArg(Args)..., FFormatArg{} };
		OnLowLevelFatalError(File, Line, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
	}
}

// Records the caller's file and line, packs the format arguments like the check helpers do, and
// does not return.
#define LowLevelFatalError(Format, ...) ::UE::Core::Private::LowLevelFatalErrorImpl(__FILE__, __LINE__, Format, ##__VA_ARGS__)

// The do/while(0) wrapper makes the macro act as one statement, even after an unbraced if followed
// by an else.
#define check(expr) \
	do { if (UE_UNLIKELY(!(expr))) { ::UE::Core::Private::CheckFailed(#expr, __FILE__, __LINE__); } } while (0)
#define checkf(expr, format, ...) \
	do { if (UE_UNLIKELY(!(expr))) { ::UE::Core::Private::CheckfFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__); } } while (0)
// The expression is always evaluated here, exactly as in check.
#define verify(expr) check(expr)
#define verifyf(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define checkCode(Code) do { Code; } while (0)
#define checkNoEntry() ::UE::Core::Private::CheckFailed("Enclosing block should never be called", __FILE__, __LINE__)
// The static flag is set on the first pass through this expansion, so reaching the same site a
// second time fails the check.
#define checkNoReentry() \
	do { static bool s_beenHere##__LINE__ = false; check(!s_beenHere##__LINE__); s_beenHere##__LINE__ = true; } while (0)
// Expands to an empty statement and checks nothing.
#define checkNoRecursion() do { } while (0)
#define unimplemented() ::UE::Core::Private::CheckFailed("Unimplemented function called", __FILE__, __LINE__)

#if DO_GUARD_SLOW
#define checkSlow(expr) check(expr)
#define checkfSlow(expr, format, ...) checkf(expr, format, ##__VA_ARGS__)
#define verifySlow(expr) check(expr)
#else
// Without DO_GUARD_SLOW, checkSlow and checkfSlow do not evaluate their expression at all, while
// verifySlow still evaluates it for its side effects.
#define checkSlow(expr) do { } while (0)
#define checkfSlow(expr, format, ...) do { } while (0)
#define verifySlow(expr) do { if (expr) { } } while (0)
#endif

// ensure: evaluates to the condition; reports the first failure of each call site.
#define UE_ENSURE_IMPL(bAlways, expr, ...) \
	(UE_LIKELY(!!(expr)) || ([&]() -> bool { \
		static bool bExecuted = false; \
		if (bAlways || !bExecuted) { bExecuted = true; return ::UE::Core::Private::__VA_ARGS__; } \
		return false; }()))

// When expr is true, || short-circuits and the lambda never runs. When it is false, the lambda's
// static flag, one per expansion, reports only the first failure: an ensure that fails three times
// in a loop logs once and yields false all three times.
#define ensure(expr) UE_ENSURE_IMPL(false, expr, EnsureFailed(#expr, __FILE__, __LINE__))
#define ensureMsgf(expr, format, ...) UE_ENSURE_IMPL(false, expr, EnsureMsgfFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__))
// Passing true skips the once-only test, so every failure is reported.
#define ensureAlways(expr) UE_ENSURE_IMPL(true, expr, EnsureFailed(#expr, __FILE__, __LINE__))
#define ensureAlwaysMsgf(expr, format, ...) UE_ENSURE_IMPL(true, expr, EnsureMsgfFailed(#expr, __FILE__, __LINE__, format, ##__VA_ARGS__))

/** Body of a function that subclasses must override but the engine does not make pure. */
#define PURE_VIRTUAL(func, ...) { LowLevelFatalError(TEXT("Pure virtual not implemented (%hs)"), #func); __VA_ARGS__ }
