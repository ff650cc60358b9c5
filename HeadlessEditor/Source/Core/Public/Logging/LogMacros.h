// UE_LOG and the log category macros.
//
//   DECLARE_LOG_CATEGORY_EXTERN(LogTrelvik, Log, All);   // header
//   DEFINE_LOG_CATEGORY(LogTrelvik);                      // one .cpp
//   UE_LOG(LogTrelvik, Warning, TEXT("Missing %s"), *Path);
//
// A line above the category's runtime verbosity is skipped; a line above its compile-time
// verbosity is compiled out. Lines go to GLog; the default output device writes them to standard
// error as "LogTrelvik: Warning: text". Fatal lines abort the process after being written.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"
#include "Logging/LogCategory.h"
#include "Logging/LogVerbosity.h"
#include "Misc/CoreFormatArgs.h"

#include <type_traits>

#ifndef COMPILED_IN_MINIMUM_VERBOSITY
#define COMPILED_IN_MINIMUM_VERBOSITY VeryVerbose
#endif

namespace UE::Core::Private
{
	/** Writes one line to GLog; a Fatal line then aborts the process. */
	CORE_API void LogMessage(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* File, int32 Line, const TCHAR* Fmt, const FFormatArg* Args, int32 NumArgs);

	template <typename... ArgTypes>
	FORCENOINLINE void LogImpl(const FLogCategoryBase& Category, ELogVerbosity::Type Verbosity, const char* File, int32 Line, TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		const FFormatArg Packed[] = { MakeFormatArg(Args)..., FFormatArg{} };
		LogMessage(Category, Verbosity, File, Line, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
	}

}

/** Helpers to write to the log without a category object (as the engine's FMsg). */
struct FMsg
{
	template <typename... ArgTypes>
	static void Logf(const char* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, UE::Core::Private::TFormatString<ArgTypes...> Fmt, ArgTypes... Args)
	{
		const UE::Core::Private::FFormatArg Packed[] = { UE::Core::Private::MakeFormatArg(Args)..., UE::Core::Private::FFormatArg{} };
		LogfImpl(File, Line, Category, Verbosity, Fmt.Get(), Packed, (int32)sizeof...(ArgTypes));
	}
	CORE_API static void LogfImpl(const char* File, int32 Line, const FName& Category, ELogVerbosity::Type Verbosity, const TCHAR* Fmt, const UE::Core::Private::FFormatArg* Args, int32 NumArgs);
};

#define UE_LOG_EXPAND_IS_FATAL_Fatal 1
#define UE_LOG_CATEGORY_TYPE(CategoryName) std::remove_cvref_t<decltype(CategoryName)>

#if NO_LOGGING
#define UE_LOG(CategoryName, Verbosity, Format, ...) do { } while (0)
#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) do { } while (0)
#define UE_LOG_ACTIVE(CategoryName, Verbosity) (false)
#else
/** True when a line of this verbosity in this category would be written now. */
#define UE_LOG_ACTIVE(CategoryName, Verbosity) \
	((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= UE_LOG_CATEGORY_TYPE(CategoryName)::CompileTimeVerbosity && !CategoryName.IsSuppressed(ELogVerbosity::Verbosity))

#define UE_LOG(CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) == ELogVerbosity::Fatal) \
		{ \
			::UE::Core::Private::LogImpl(CategoryName, ELogVerbosity::Verbosity, __FILE__, __LINE__, Format, ##__VA_ARGS__); \
			__builtin_unreachable(); \
		} \
		else if constexpr ((ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= ELogVerbosity::COMPILED_IN_MINIMUM_VERBOSITY && \
			(ELogVerbosity::Verbosity & ELogVerbosity::VerbosityMask) <= UE_LOG_CATEGORY_TYPE(CategoryName)::CompileTimeVerbosity) \
		{ \
			if (!CategoryName.IsSuppressed(ELogVerbosity::Verbosity)) \
			{ \
				::UE::Core::Private::LogImpl(CategoryName, ELogVerbosity::Verbosity, __FILE__, __LINE__, Format, ##__VA_ARGS__); \
			} \
		} \
	} while (0)

#define UE_CLOG(Condition, CategoryName, Verbosity, Format, ...) \
	do \
	{ \
		if (Condition) \
		{ \
			UE_LOG(CategoryName, Verbosity, Format, ##__VA_ARGS__); \
		} \
	} while (0)
#endif

#define UE_SUPPRESS(CategoryName, Verbosity, ExecuteIfUnsuppressed) \
	do { if (UE_LOG_ACTIVE(CategoryName, Verbosity)) { ExecuteIfUnsuppressed; } } while (0)

/** Declares a log category defined elsewhere with DEFINE_LOG_CATEGORY. */
#define DECLARE_LOG_CATEGORY_EXTERN(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	extern struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

#define DEFINE_LOG_CATEGORY(CategoryName) FLogCategory##CategoryName CategoryName;

/** A category private to one .cpp file. */
#define DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	static struct FLogCategory##CategoryName : public FLogCategory<ELogVerbosity::DefaultVerbosity, ELogVerbosity::CompileTimeVerbosity> \
	{ \
		FORCEINLINE FLogCategory##CategoryName() : FLogCategory(TEXT(#CategoryName)) {} \
	} CategoryName;

/** A category member of a class (declared in the class, defined with DEFINE_LOG_CATEGORY_CLASS). */
#define DECLARE_LOG_CATEGORY_CLASS(CategoryName, DefaultVerbosity, CompileTimeVerbosity) \
	DEFINE_LOG_CATEGORY_STATIC(CategoryName, DefaultVerbosity, CompileTimeVerbosity)
#define DEFINE_LOG_CATEGORY_CLASS(Class, CategoryName) Class::FLogCategory##CategoryName Class::CategoryName;
