// Reflection of Core's value types (TBaseStructure) and of the object system's own structs.
#include "ObjectSystemPrivate.h"
#include "Headless/ClassRegistration.h"

using namespace UE::CoreUObject::Private;

namespace
{
	bool ExportTopLevelAssetPath(FString& ValueStr, const void* Value, const void* Default, UObject* Parent, int32 PortFlags, UObject* Scope)
	{
		const FString Path = ((const FTopLevelAssetPath*)Value)->ToString();
		if (PortFlags & PPF_Delimited)
		{
			ValueStr += TEXT("\"");
			ValueStr += EscapeString(Path);
			ValueStr += TEXT("\"");
		}
		else
		{
			ValueStr += Path;
		}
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

#if __has_include("Math/Vector.h")
BEGIN_BASE_STRUCT(FVector, "/Script/CoreUObject")
	PROP(X, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Y, CPF_Edit | CPF_BlueprintVisible, "")
	PROP(Z, CPF_Edit | CPF_BlueprintVisible, "")
END_STRUCT
#endif
