// Headless: what the game thread is busy with, for the program's stop watchdog. Code that can run
// for long on the game thread (an HTTP route handler, a console command, a Python command) opens a
// scope with a short label; the watchdog names the open scopes when the game thread does not
// answer a stop request in time.
#pragma once

#include "CoreTypes.h"
#include "Containers/UnrealString.h"

class FGameThreadActivityScope
{
public:
	/** Opens a scope on the game thread (elsewhere the scope records nothing). */
	CORE_API explicit FGameThreadActivityScope(const FString& Label);
	CORE_API ~FGameThreadActivityScope();

	FGameThreadActivityScope(const FGameThreadActivityScope&) = delete;
	FGameThreadActivityScope& operator=(const FGameThreadActivityScope&) = delete;

private:
	bool bRecorded = false;
};

namespace GameThreadActivity
{
	/**
	 * The labels of the open scopes, outermost first, joined by " > " (for example
	 * "HTTP POST /trelvik/blueprint/deploy > Python exec(open(...).read())"); empty when none is
	 * open. Callable from any thread, also while the game thread is stuck.
	 */
	CORE_API FString Describe();
}
