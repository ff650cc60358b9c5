// Basic platform types and macros of the headless editor (Linux, x86-64 / AArch64, little endian).
#pragma once

#include <cstddef>
#include <cstdint>

// ---------------------------------------------------------------------------------------------
// Platform switches
// ---------------------------------------------------------------------------------------------
#ifndef PLATFORM_LINUX
#define PLATFORM_LINUX 1
#endif
#ifndef PLATFORM_WINDOWS
#define PLATFORM_WINDOWS 0
#endif
#ifndef PLATFORM_MAC
#define PLATFORM_MAC 0
#endif
#ifndef PLATFORM_APPLE
#define PLATFORM_APPLE 0
#endif
#ifndef PLATFORM_UNIX
#define PLATFORM_UNIX 1
#endif
#ifndef PLATFORM_ANDROID
#define PLATFORM_ANDROID 0
#endif
#ifndef PLATFORM_IOS
#define PLATFORM_IOS 0
#endif
#ifndef PLATFORM_DESKTOP
#define PLATFORM_DESKTOP 1
#endif
#define PLATFORM_64BITS 1
#define PLATFORM_LITTLE_ENDIAN 1
#define PLATFORM_TCHAR_IS_CHAR16 1
#define PLATFORM_TCHAR_IS_4_BYTES 0
#define PLATFORM_WCHAR_IS_4_BYTES 1
#define PLATFORM_HAS_BSD_TIME 1
#define PLATFORM_SUPPORTS_PRAGMA_PACK 1
#define PLATFORM_CACHE_LINE_SIZE 64
#if defined(__x86_64__) || defined(__i386__)
#define PLATFORM_CPU_X86_FAMILY 1
#define PLATFORM_CPU_ARM_FAMILY 0
#else
#define PLATFORM_CPU_X86_FAMILY 0
#define PLATFORM_CPU_ARM_FAMILY 1
#endif
#define PLATFORM_LINE_TERMINATOR TEXT("\n")

#ifndef WITH_EDITOR
#define WITH_EDITOR 1
#endif
#ifndef WITH_EDITORONLY_DATA
#define WITH_EDITORONLY_DATA 1
#endif
#ifndef UE_EDITOR
#define UE_EDITOR 1
#endif
#ifndef UE_BUILD_DEBUG
#define UE_BUILD_DEBUG 0
#endif
#ifndef UE_BUILD_DEVELOPMENT
#define UE_BUILD_DEVELOPMENT 1
#endif
#ifndef UE_BUILD_TEST
#define UE_BUILD_TEST 0
#endif
#ifndef UE_BUILD_SHIPPING
#define UE_BUILD_SHIPPING 0
#endif
#ifndef UE_GAME
#define UE_GAME 0
#endif
#ifndef UE_SERVER
#define UE_SERVER 0
#endif
#ifndef WITH_ENGINE
#define WITH_ENGINE 1
#endif
#ifndef IS_MONOLITHIC
#define IS_MONOLITHIC 0
#endif
#ifndef IS_PROGRAM
#define IS_PROGRAM 0
#endif
#ifndef DO_CHECK
#define DO_CHECK 1
#endif
#ifndef DO_GUARD_SLOW
#define DO_GUARD_SLOW 0
#endif
#ifndef DO_ENSURE
#define DO_ENSURE 1
#endif
#ifndef NO_LOGGING
#define NO_LOGGING 0
#endif
#ifndef STATS
#define STATS 0
#endif

#ifndef CORE_API
#define CORE_API
#endif

// ---------------------------------------------------------------------------------------------
// Types
// ---------------------------------------------------------------------------------------------
typedef std::uint8_t uint8;
typedef std::uint16_t uint16;
typedef std::uint32_t uint32;
typedef std::uint64_t uint64;
typedef std::int8_t int8;
typedef std::int16_t int16;
typedef std::int32_t int32;
typedef std::int64_t int64;

typedef char ANSICHAR;
typedef wchar_t WIDECHAR;
typedef char16_t TCHAR;
typedef char8_t UTF8CHAR;
typedef char16_t UCS2CHAR;
typedef char16_t UTF16CHAR;
typedef char32_t UTF32CHAR;

typedef std::uintptr_t UPTRINT;
typedef std::intptr_t PTRINT;
typedef std::size_t SIZE_T;
typedef std::ptrdiff_t SSIZE_T;
typedef decltype(nullptr) TYPE_OF_NULLPTR;

// ---------------------------------------------------------------------------------------------
// Text literals
// ---------------------------------------------------------------------------------------------
#define UTF8TEXT_PASTE(x) u8 ## x
#define UTF16TEXT_PASTE(x) u ## x
#define TEXT_PASTE(x) u ## x
/** A TCHAR (UTF-16) string or character literal: TEXT("abc"), TEXT('/'). Macro arguments expand first. */
#define TEXT(x) TEXT_PASTE(x)
#define UTF8TEXT(x) UTF8TEXT_PASTE(x)
#define UTF16TEXT(x) UTF16TEXT_PASTE(x)
#define WIDETEXT(x) L"" x

// ---------------------------------------------------------------------------------------------
// Compiler helpers
// ---------------------------------------------------------------------------------------------
#define FORCEINLINE inline __attribute__((always_inline))
#define FORCENOINLINE __attribute__((noinline))
#define FORCEINLINE_DEBUGGABLE inline
#define RESTRICT __restrict
#define VARARGS
#define CDECL
#define STDCALL
#define DLLEXPORT __attribute__((visibility("default")))
#define DLLIMPORT __attribute__((visibility("default")))
#define UE_NODISCARD [[nodiscard]]
#define UE_NORETURN [[noreturn]]
#define UE_DEPRECATED(Version, Message) [[deprecated(Message)]]
#define UE_LIKELY(x) __builtin_expect(!!(x), 1)
#define UE_UNLIKELY(x) __builtin_expect(!!(x), 0)
#ifndef LIKELY
#define LIKELY(x) UE_LIKELY(x)
#endif
#ifndef UNLIKELY
#define UNLIKELY(x) UE_UNLIKELY(x)
#endif
#define UE_ASSUME(x) do { if (!(x)) __builtin_unreachable(); } while (0)
#define PRAGMA_DISABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic push") _Pragma("GCC diagnostic ignored \"-Wdeprecated-declarations\"")
#define PRAGMA_ENABLE_DEPRECATION_WARNINGS _Pragma("GCC diagnostic pop")
#define PRAGMA_DISABLE_OPTIMIZATION
#define PRAGMA_ENABLE_OPTIMIZATION
#define UE_DISABLE_OPTIMIZATION
#define UE_ENABLE_OPTIMIZATION
#define CA_SUPPRESS(...)
#define MS_ALIGN(n)
#define GCC_ALIGN(n) __attribute__((aligned(n)))
#define UE_STATIC_DEPRECATE(Version, bExpression, Message)

/** Number of elements of a C array. */
template <typename T, std::size_t N>
char (&UEArrayCountHelper(const T (&)[N]))[N + 1];
#define UE_ARRAY_COUNT(Array) (sizeof(UEArrayCountHelper(Array)) - 1)
#define ARRAY_COUNT(Array) UE_ARRAY_COUNT(Array)

/** Marks a class as neither copyable nor movable. */
#define UE_NONCOPYABLE(TypeName) \
	TypeName(TypeName&&) = delete; \
	TypeName(const TypeName&) = delete; \
	TypeName& operator=(const TypeName&) = delete; \
	TypeName& operator=(TypeName&&) = delete;

#define STRUCT_OFFSET(Struct, Member) offsetof(Struct, Member)

/** The conventional "no index" value. */
enum { INDEX_NONE = -1 };
enum { UNICODE_BOM = 0xfeff };

enum EForceInit { ForceInit, ForceInitToZero };
enum ENoInit { NoInit };
enum EInPlace { InPlace };

// Limits of the basic types.
#define MIN_uint8 ((uint8)0x00)
#define MIN_uint16 ((uint16)0x0000)
#define MIN_uint32 ((uint32)0x00000000)
#define MIN_uint64 ((uint64)0x0000000000000000)
#define MIN_int8 ((int8)-128)
#define MIN_int16 ((int16)-32768)
#define MIN_int32 ((int32)0x80000000)
#define MIN_int64 ((int64)0x8000000000000000)
#define MAX_uint8 ((uint8)0xff)
#define MAX_uint16 ((uint16)0xffff)
#define MAX_uint32 ((uint32)0xffffffff)
#define MAX_uint64 ((uint64)0xffffffffffffffff)
#define MAX_int8 ((int8)0x7f)
#define MAX_int16 ((int16)0x7fff)
#define MAX_int32 ((int32)0x7fffffff)
#define MAX_int64 ((int64)0x7fffffffffffffff)
#define MIN_flt (1.175494351e-38F)
#define MAX_flt (3.402823466e+38F)
#define MIN_dbl (2.2250738585072014e-308)
#define MAX_dbl (1.7976931348623158e+308)
