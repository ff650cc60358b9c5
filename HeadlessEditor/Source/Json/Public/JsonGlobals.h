// Copyright Trelvik headless editor. Json module globals.
#pragma once

#include "CoreMinimal.h"
#include "Logging/LogMacros.h"

/** Log category of the JSON reader, writer and DOM (type mismatches and missing fields log at Error). */
JSON_API DECLARE_LOG_CATEGORY_EXTERN(LogJson, Log, All);

/** The deepest nesting of arrays and objects that the reader accepts; deeper text is a parse error. */
#ifndef JSON_MAX_NESTING_DEPTH
#define JSON_MAX_NESTING_DEPTH 512
#endif
