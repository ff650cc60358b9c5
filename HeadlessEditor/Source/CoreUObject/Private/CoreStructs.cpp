// Reflection of Core's value types (TBaseStructure) and of the object system's own structs.
// The math and time types are immutable (and so atomic) as in the engine: a value that differs
// from its default is written whole.
#include "ObjectSystemPrivate.h"
#include "Headless/ClassRegistration.h"
#include "Headless/FrameNumberStructure.h"

using namespace UE::CoreUObject::Private;

namespace
{
	bool ExportTopLevelAssetPath(FString& ValueStr, const void* Value, const void* Default, UObject* Parent, int32 PortFlags, UObject* Scope)
	{
		AppendStringValue(ValueStr, ((const FTopLevelAssetPath*)Value)->ToString(), (PortFlags & PPF_Delimited) != 0);
		return true;
	}

	bool ImportTopLevelAssetPath(const TCHAR*& Buffer, void* Value, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token, true);
		if (!End)
		{
			return false;
		}
		FTopLevelAssetPath& Path = *(FTopLevelAssetPath*)Value;
		if (Token.IsEmpty() || Token.Equals(TEXT("None"), ESearchCase::IgnoreCase))
		{
			Path.Reset();
		}
		else if (!Path.TrySetPath(Token))
		{
			return false;
		}
		Buffer = End;
		return true;
	}
}

BEGIN_BASE_STRUCT(FSoftObjectPath, "/Script/CoreUObject")
END_STRUCT

BEGIN_BASE_STRUCT(FSoftClassPath, "/Script/CoreUObject")
END_STRUCT

BEGIN_BASE_STRUCT(FTopLevelAssetPath, "/Script/CoreUObject")
	STRUCT_EXPORT(&ExportTopLevelAssetPath)
	STRUCT_IMPORT(&ImportTopLevelAssetPath)
END_STRUCT

BEGIN_BASE_STRUCT(FVector, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Z, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FVector2D, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FVector4, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Z, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(W, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FRotator, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(Pitch, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Yaw, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Roll, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FQuat, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Z, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(W, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FTransform, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(Rotation, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Translation, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Scale3D, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FLinearColor, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(R, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(G, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(B, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(A, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

// FColor is stored B, G, R, A (as the engine does on little-endian machines) and reflected in that order.
BEGIN_BASE_STRUCT(FColor, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(B, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(G, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(R, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(A, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FIntPoint, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FIntVector, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Z, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FBox, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(Min, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Max, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(IsValid, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

namespace
{
	/** FGuid: 32 hexadecimal digits, never quoted. */
	bool ExportGuid(FString& ValueStr, const void* Value, const void* Default, UObject* Parent, int32 PortFlags, UObject* Scope)
	{
		ValueStr += ((const FGuid*)Value)->ToString(EGuidFormats::Digits);
		return true;
	}

	bool ImportGuid(const TCHAR*& Buffer, void* Value, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
	{
		const TCHAR* P = SkipWhitespace(Buffer);
		const bool bQuoted = *P == TEXT('"');
		if (bQuoted)
		{
			++P;
		}
		FString Token;
		while (FChar::IsHexDigit(*P) || *P == TEXT('-') || *P == TEXT('{') || *P == TEXT('}'))
		{
			Token.AppendChar(*P++);
		}
		if (bQuoted)
		{
			if (*P != TEXT('"'))
			{
				return false;
			}
			++P;
		}
		FGuid Parsed;
		if (Token.IsEmpty() || !FGuid::Parse(Token, Parsed))
		{
			return false;
		}
		*(FGuid*)Value = Parsed;
		Buffer = P;
		return true;
	}

	bool ExportDateTime(FString& ValueStr, const void* Value, const void* Default, UObject* Parent, int32 PortFlags, UObject* Scope)
	{
		ValueStr += ((const FDateTime*)Value)->ToString();
		return true;
	}

	bool ExportTimespan(FString& ValueStr, const void* Value, const void* Default, UObject* Parent, int32 PortFlags, UObject* Scope)
	{
		ValueStr += ((const FTimespan*)Value)->ToString();
		return true;
	}

	bool ImportTimespan(const TCHAR*& Buffer, void* Value, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		FTimespan Parsed;
		if (!End || !FTimespan::Parse(Token, Parsed))
		{
			return false;
		}
		*(FTimespan*)Value = Parsed;
		Buffer = End;
		return true;
	}

	bool ImportDateTime(const TCHAR*& Buffer, void* Value, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		FDateTime Parsed;
		if (!End || !FDateTime::Parse(Token, Parsed))
		{
			return false;
		}
		*(FDateTime*)Value = Parsed;
		Buffer = End;
		return true;
	}
}

BEGIN_BASE_STRUCT(FGuid, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	PROP(A, CPF_Edit, "")
	PROP(B, CPF_Edit, "")
	PROP(C, CPF_Edit, "")
	PROP(D, CPF_Edit, "")
	STRUCT_EXPORT(&ExportGuid)
	STRUCT_IMPORT(&ImportGuid)
END_STRUCT

BEGIN_BASE_STRUCT(FFrameNumber, "/Script/CoreUObject")
	PROP(Value, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT

BEGIN_BASE_STRUCT(FDateTime, "/Script/CoreUObject")
	STRUCT_FLAGS(STRUCT_Atomic | STRUCT_Immutable)
	STRUCT_EXPORT(&ExportDateTime)
	STRUCT_IMPORT(&ImportDateTime)
END_STRUCT

BEGIN_BASE_STRUCT(FTimespan, "/Script/CoreUObject")
	STRUCT_EXPORT(&ExportTimespan)
	STRUCT_IMPORT(&ImportTimespan)
END_STRUCT
