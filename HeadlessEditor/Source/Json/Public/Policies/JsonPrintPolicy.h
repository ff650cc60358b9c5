// Copyright Trelvik headless editor. JSON print policies.
#pragma once

#include "CoreMinimal.h"

/**
 * Base of the print policies. A policy tells TJsonWriter how to lay out the text; the writer does
 * the writing itself (into its own buffer), so a policy here only carries its layout switch.
 */
template <class CharType>
struct TJsonPrintPolicy
{
	/** Line breaks, tab indentation and a space after ':' when true; no whitespace at all when false. */
	static constexpr bool bPrettyPrint = false;
};
