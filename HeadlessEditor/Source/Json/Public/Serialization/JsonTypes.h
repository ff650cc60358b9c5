// Copyright Trelvik headless editor. Basic JSON type enumerations.
#pragma once

#include "CoreMinimal.h"

/** The kind of a JSON value. */
enum class EJson
{
	None,
	Null,
	String,
	Number,
	Boolean,
	Array,
	Object
};

/** Lexical tokens of JSON text. */
enum class EJsonToken
{
	None,
	Comma,
	CurlyOpen,
	CurlyClose,
	SquareOpen,
	SquareClose,
	Colon,
	String,
	Number,
	True,
	False,
	Null,
	Identifier
};

/** What the pull reader (TJsonReader::ReadNext) found next. */
enum class EJsonNotation
{
	ObjectStart,
	ObjectEnd,
	ArrayStart,
	ArrayEnd,
	Boolean,
	String,
	Number,
	Null,
	Error
};

/** Text name of a value kind ("None", "Null", "String", ...), for messages. */
JSON_API const TCHAR* LexToString(EJson Type);
