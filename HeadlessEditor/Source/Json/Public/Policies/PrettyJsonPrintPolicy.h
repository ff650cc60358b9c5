// Copyright Trelvik headless editor. Pretty JSON layout.
#pragma once

#include "Policies/JsonPrintPolicy.h"

/**
 * Tab indentation and CR LF line ends, ": " between a key and a scalar or array value; an object
 * that is a field's value starts on its own line under the key; empty containers are {} and [].
 * Example (\t is a tab, every line but the last ends in CR LF):
 *   {
 *   \t"a": 1,
 *   \t"list": [
 *   \t\t1,
 *   \t\t{
 *   \t\t\t"b": "x"
 *   \t\t}
 *   \t],
 *   \t"obj":
 *   \t{
 *   \t\t"c": []
 *   \t}
 *   }
 */
template <class CharType>
struct TPrettyJsonPrintPolicy : public TJsonPrintPolicy<CharType>
{
	static constexpr bool bPrettyPrint = true;
};
