// The engine's standard macros and their pins.
//
// One entry per line: "<name>|<graph guid>|<pins>" where pins are "<|>Name:type" (< input, > output,
// type as MakePinType reads it).
#include "Headless/K2StandardMacros.h"
#include "Headless/GraphText.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace UE::K2StandardMacros
{
	namespace
	{
		// Each entry splits on '|' into name, graph GUID and pins, and the pins split on ';'; a
		// pin's place in the line is its place in FMacroInfo::Pins.
		const TCHAR* const MacroTable[] = {
			TEXT("ForEachLoop|99DBFD5540A796041F72A5A9DA655026|<Exec:exec;<Array:wildcard[];>LoopBody:exec;>Array Element:wildcard;>Array Index:int;>Completed:exec"),
			TEXT("ForEachLoopWithBreak|F07560274C5742E391E84B8F394CFB36|<Exec:exec;<Array:wildcard[];<Break:exec;>LoopBody:exec;>Array Element:wildcard;>Array Index:int;>Completed:exec"),
			TEXT("ReverseForEachLoop|6DB5FE084A27CDF3569C7980D75D7E14|<Exec:exec;<Array:wildcard[];>LoopBody:exec;>ArrayIndex:int;>ArrayElement:wildcard;>Completed:exec"),
			TEXT("ForLoop|00000000000000000000000000000000|<Exec:exec;<FirstIndex:int;<LastIndex:int;>LoopBody:exec;>Index:int;>Completed:exec"),
			TEXT("WhileLoop|FA93B260444755CD702C21A123E9A987|<execute:exec;<Condition:bool;>LoopBody:exec;>Completed:exec"),
			TEXT("DoOnce|1281F54248A2ECB5B8B2C5B24AE6FDF4|<execute:exec;<Reset:exec;<Start Closed:bool;>Completed:exec"),
			TEXT("FlipFlop|BFFFAAE4434E166F549665AD1AA89B60|<execute:exec;>A:exec;>B:exec;>IsA:bool"),
			TEXT("IsValid|64422BCD430703FF5CAEA8B79A32AA65|<exec:exec;<InputObject:object:/Script/CoreUObject.Object;>Is Valid:exec;>Is Not Valid:exec"),
			TEXT("Gate|00000000000000000000000000000000|<Enter:exec;<Open:exec;<Close:exec;<Toggle:exec;<Start Closed:bool;>Exit:exec"),
		};

		// Picks the outer class path written into unresolved reference text. "struct" gives
		// ScriptStruct, "byte" or "enum" gives Enum, and every other category, such as object or
		// class, gives Class.
		FString ClassKindPath(const FString& Category)
		{
			if (Category == TEXT("struct"))
			{
				return TEXT("/Script/CoreUObject.ScriptStruct");
			}
			if (Category == TEXT("byte") || Category == TEXT("enum"))
			{
				return TEXT("/Script/CoreUObject.Enum");
			}
			return TEXT("/Script/CoreUObject.Class");
		}

		// A leading '>' marks an output; '<' or no prefix leaves an input. The text is split at
		// the first ':', so "<InputObject:object:/Script/CoreUObject.Object" gives the name
		// "InputObject" and the type "object:/Script/CoreUObject.Object".
		FParamInfo ParseParam(FString Text)
		{
			FParamInfo Param;
			if (!Text.IsEmpty() && (Text[0] == TEXT('>') || Text[0] == TEXT('<')))
			{
				Param.bOutput = Text[0] == TEXT('>');
				Text = Text.Mid(1);
			}
			FString Name;
			FString Type;
			if (!Text.Split(TEXT(":"), &Name, &Type))
			{
				Name = Text;
			}
			Param.Name = FName(*Name);
			Param.Type = MakePinType(Type);
			return Param;
		}

		const TArray<FMacroInfo>& Macros()
		{
			// Built once, on the first call, as a function-local static. The heap array is never
			// deleted, so pointers returned by FindStandardMacro stay valid.
			static const TArray<FMacroInfo>* Built = []()
			{
				TArray<FMacroInfo>* Result = new TArray<FMacroInfo>();
				for (const TCHAR* Line : MacroTable)
				{
					TArray<FString> Fields;
					// Empty fields are kept so the fields keep their positions, and lines with
					// fewer than three fields are skipped.
					FString(Line).ParseIntoArray(Fields, TEXT("|"), false);
					if (Fields.Num() < 3)
					{
						continue;
					}
					FMacroInfo& Macro = Result->AddDefaulted_GetRef();
					Macro.Name = Fields[0];
					FGuid::Parse(Fields[1], Macro.GraphGuid);
					TArray<FString> Pins;
					// Empty entries are dropped, so a trailing ';' adds no pin.
					Fields[2].ParseIntoArray(Pins, TEXT(";"), true);
					for (const FString& Pin : Pins)
					{
						Macro.Pins.Add(ParseParam(Pin));
					}
				}
				return Result;
			}();
			return *Built;
		}
	}

	// The '&' suffix is stripped before "[]", so "int[]&" becomes a const reference array of int.
	// "wildcard[]" becomes an array whose category is "wildcard".
	FEdGraphPinType MakePinType(const FString& InShortForm)
	{
		FEdGraphPinType Type;
		FString Form = InShortForm.TrimStartAndEnd();
		if (Form.EndsWith(TEXT("&")))
		{
			Type.bIsReference = true;
			Type.bIsConst = true;
			Form = Form.LeftChop(1);
		}
		if (Form.EndsWith(TEXT("[]")))
		{
			Type.ContainerType = EPinContainerType::Array;
			Form = Form.LeftChop(2);
		}
		FString Category = Form;
		FString Detail;
		// Category is preset to Form, so a form without ':' keeps its whole text as the category.
		Form.Split(TEXT(":"), &Category, &Detail);
		Type.PinCategory = FName(*Category);
		if (Category == TEXT("real"))
		{
			// A bare "real" gets the same "double" subcategory as "real:double".
			Type.PinSubCategory = FName(Detail.IsEmpty() ? TEXT("double") : *Detail);
		}
		else if (!Detail.IsEmpty())
		{
			// When no loaded object matches the path, the reference is kept as text.
			// "struct:/Script/Foo.Bar" becomes
			// "\"/Script/CoreUObject.ScriptStruct'/Script/Foo.Bar'\"".
			UObject* Object = FindObject<UObject>(nullptr, *Detail);
			if (Object)
			{
				Type.PinSubCategoryObject = Object;
			}
			else
			{
				Type.UnresolvedSubCategoryObject = FString::Printf(TEXT("\"%s'%s'\""), *ClassKindPath(Category), *Detail);
			}
		}
		return Type;
	}

	// A linear, case-insensitive scan in table order; the first match wins, and an unknown name
	// returns nullptr.
	const FMacroInfo* FindStandardMacro(const FString& MacroName)
	{
		for (const FMacroInfo& Macro : Macros())
		{
			if (Macro.Name.Equals(MacroName, ESearchCase::IgnoreCase))
			{
				return &Macro;
			}
		}
		return nullptr;
	}

	// The name is inserted as given and is not checked against the table.
	FString StandardMacroGraphReferenceText(const FString& MacroName)
	{
		return FString::Printf(TEXT("\"/Script/Engine.EdGraph'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros:%s'\""), *MacroName);
	}

	FString StandardMacroLibraryReferenceText()
	{
		return TEXT("\"/Script/Engine.Blueprint'/Engine/EditorBlueprintResources/StandardMacros.StandardMacros'\"");
	}
}
