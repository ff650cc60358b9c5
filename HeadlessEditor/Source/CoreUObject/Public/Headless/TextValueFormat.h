// The text form of FText values: NSLOCTEXT("Namespace", "Key", "Source"), INVTEXT("Text"), or a string.
#pragma once

#include "CoreMinimal.h"

namespace UE::CoreUObject
{
	/** Appends the text form. Quoted forms are always used for localized and invariant texts; a plain
	 *  text is quoted when bRequiresQuotes (delimited contexts: structs, arrays, node text). */
	COREUOBJECT_API void WriteTextValue(FString& Out, const FText& Value, bool bRequiresQuotes);
	/** Reads NSLOCTEXT(...), LOCTEXT(...), INVTEXT(...), a quoted string, or (not delimited) the rest of the buffer. */
	COREUOBJECT_API const TCHAR* ReadTextValue(const TCHAR* Buffer, FText& OutValue, bool bDelimited);
	/** Same display string and same identity (namespace and key). */
	COREUOBJECT_API bool TextValuesIdentical(const FText& A, const FText& B);
}
