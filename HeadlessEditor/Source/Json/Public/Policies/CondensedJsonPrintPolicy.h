// Copyright Trelvik headless editor. Condensed (whitespace-free) JSON layout.
#pragma once

#include "Policies/JsonPrintPolicy.h"

/** No whitespace at all: {"a":1,"b":[true,null]} */
template <class CharType>
struct TCondensedJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static constexpr bool bPrettyPrint = false;
};
