// Headless: small readers and writers for the value forms of node text ("(Key=Value,...)" lists,
// quoted strings, object references that may not resolve, text values), shared by the graph modules.
#pragma once

#include "CoreMinimal.h"

class UObject;
class UClass;

namespace UE::GraphText
{
	ENGINE_API const TCHAR* SkipSpaces(const TCHAR* Buffer);

	/**
	 * Reads one value up to a ',' or ')' that is outside quotes and parentheses (the terminator is not
	 * consumed). Quoted strings keep their quotes and escapes. Returns the position of the terminator
	 * (or the end), never null.
	 */
	ENGINE_API const TCHAR* ReadRawValue(const TCHAR* Buffer, FString& OutRaw);

	/**
	 * Reads "(Key=Value,Key2=Value2,...)" (a trailing comma allowed) into pairs of key and raw value.
	 * Buffer must point at '('. Returns the position after ')' or null when the list is malformed.
	 */
	ENGINE_API const TCHAR* ReadKeyValueList(const TCHAR* Buffer, TArray<TPair<FString, FString>>& OutPairs);

	/** The items of "(a,b,c,)" as raw values (empty items dropped); false when malformed. */
	ENGINE_API bool ReadList(const FString& Raw, TArray<FString>& OutItems);

	/** "\"a\\\"b\"" -> a"b (escapes \n \r \t \" \\ and \uXXXX); other text is returned unchanged. */
	ENGINE_API FString Unquote(const FString& Raw);
	/** Quotes with the escapes Unquote reads. */
	ENGINE_API FString Quote(const FString& Value);

	ENGINE_API bool ParseBool(const FString& Raw, bool& OutValue);
	ENGINE_API bool ParseGuid(const FString& Raw, FGuid& OutGuid);
	ENGINE_API FName ParseName(const FString& Raw);

	/** True for "None", "", "\"\"" and "\"None\"". */
	ENGINE_API bool IsNoneReference(const FString& Raw);
	/**
	 * The object a reference text names ("/Script/Engine.Actor", "/Script/CoreUObject.Class'/Script/Engine.Actor'",
	 * the quoted and the older Class'"Path"' spellings), loading assets on demand. Null when nothing of
	 * that name (and class) exists.
	 */
	ENGINE_API UObject* ResolveObjectReference(const FString& Raw, UClass* RequiredClass = nullptr);
	/** The path inside a reference text ("/Script/Engine.Actor" for any spelling), or empty for None. */
	ENGINE_API FString ReferencePath(const FString& Raw);
	/** The object name at the end of a path ("Actor" for "/Script/Engine.Actor", "Sub" for ".../A.A:Sub"). */
	ENGINE_API FString ObjectNameOfPath(const FString& Path);
	/** The delimited reference text of an object, the kept text when it is null but one was read, else "None". */
	ENGINE_API FString WriteObjectReference(const UObject* Object, const FString& Unresolved);

	/**
	 * Reads a text value: NSLOCTEXT(...), LOCTEXT(...), INVTEXT(...), a quoted string, or a
	 * LOCGEN_FORMAT_NAMED/ORDERED(...) form (shown as its formatted string). OutSourceForm receives the
	 * raw text when the value cannot be written back in the same form (else it is emptied).
	 */
	ENGINE_API bool ParseTextValue(const FString& Raw, FText& OutText, FString& OutSourceForm);
	/** The text form of a value (the kept source form when there is one). */
	ENGINE_API FString WriteTextValue(const FText& Text, const FString& SourceForm);
}
