// Log categories: a name, a runtime verbosity (starting at the default) and a compile-time ceiling.
#pragma once

#include "CoreTypes.h"
#include "Logging/LogVerbosity.h"
#include "UObject/NameTypes.h"

#include <atomic>

typedef FName FLogCategoryName;

struct FLogCategoryBase
{
	/** Registers the category (so it can be found by name and its verbosity changed at run time). */
	CORE_API FLogCategoryBase(const TCHAR* CategoryName, ELogVerbosity::Type DefaultVerbosity, ELogVerbosity::Type CompileTimeVerbosity);
	CORE_API ~FLogCategoryBase();
	FLogCategoryBase(const FLogCategoryBase&) = delete;
	FLogCategoryBase& operator=(const FLogCategoryBase&) = delete;

	/** True when a line of this verbosity would not be written. */
	FORCEINLINE bool IsSuppressed(ELogVerbosity::Type VerbosityLevel) const
	{
		return !((VerbosityLevel & ELogVerbosity::VerbosityMask) <= Verbosity.load(std::memory_order_relaxed));
	}

	FORCEINLINE const FLogCategoryName& GetCategoryName() const { return CategoryName; }
	FORCEINLINE ELogVerbosity::Type GetVerbosity() const { return (ELogVerbosity::Type)Verbosity.load(std::memory_order_relaxed); }
	FORCEINLINE ELogVerbosity::Type GetDefaultVerbosity() const { return DefaultVerbosity; }
	FORCEINLINE ELogVerbosity::Type GetCompileTimeVerbosity() const { return CompileTimeVerbosity; }

	/** Sets the runtime verbosity (never above the compile-time verbosity). */
	CORE_API void SetVerbosity(ELogVerbosity::Type Verbosity);
	CORE_API void ResetToDefault();

private:
	std::atomic<uint8> Verbosity;
	ELogVerbosity::Type DefaultVerbosity;
	ELogVerbosity::Type CompileTimeVerbosity;
	FLogCategoryName CategoryName;
};

template <ELogVerbosity::Type InDefaultVerbosity, ELogVerbosity::Type InCompileTimeVerbosity>
struct FLogCategory : public FLogCategoryBase
{
	static_assert((InDefaultVerbosity & ELogVerbosity::VerbosityMask) < ELogVerbosity::NumVerbosity, "Bogus default verbosity.");
	static_assert(InCompileTimeVerbosity < ELogVerbosity::NumVerbosity, "Bogus compile time verbosity.");
	static constexpr ELogVerbosity::Type CompileTimeVerbosity = InCompileTimeVerbosity;

	FORCEINLINE FLogCategory(const TCHAR* InCategoryName)
		: FLogCategoryBase(InCategoryName, InDefaultVerbosity, CompileTimeVerbosity)
	{
	}
};
