#include "ToolsetRegistry/ToolsetRegistry.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "ToolsetRegistry/ToolsetDefinition.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"

namespace UE::ToolsetRegistry
{
	namespace
	{
		bool IsParameter(const FProperty* Property)
		{
			return Property->HasAnyPropertyFlags(CPF_Parm) && !Property->HasAnyPropertyFlags(CPF_ReturnParm);
		}

		bool IsBoolProperty(const FProperty* Property)
		{
			return CastField<FBoolProperty>(Property) != nullptr;
		}

		/** The JSON schema of a property's values, or null when the property has no JSON form here. */
		TSharedPtr<FJsonObject> MakePropertySchema(const FProperty* Property)
		{
			TSharedPtr<FJsonObject> Schema = MakeShared<FJsonObject>();
			if (CastField<FStrProperty>(Property) || CastField<FNameProperty>(Property) || CastField<FTextProperty>(Property))
			{
				Schema->SetStringField(TEXT("type"), TEXT("string"));
			}
			else if (IsBoolProperty(Property))
			{
				Schema->SetStringField(TEXT("type"), TEXT("boolean"));
			}
			else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
			{
				if (Numeric->IsEnum())
				{
					return nullptr;
				}
				Schema->SetStringField(TEXT("type"), Numeric->IsFloatingPoint() ? TEXT("number") : TEXT("integer"));
			}
			else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
			{
				const TSharedPtr<FJsonObject> Items = MakePropertySchema(Array->Inner);
				if (!Items.IsValid())
				{
					return nullptr;
				}
				Schema->SetStringField(TEXT("type"), TEXT("array"));
				Schema->SetObjectField(TEXT("items"), Items);
			}
			else
			{
				return nullptr;
			}
			return Schema;
		}

		/**
		 * A tooltip split into the description (the lines before the first @param / @return, joined
		 * with blanks) and the text of each "@param Name text".
		 */
		void SplitToolTip(const FString& ToolTip, FString& OutDescription, TMap<FString, FString>& OutParams)
		{
			TArray<FString> Lines;
			ToolTip.ParseIntoArrayLines(Lines, false);
			FString* Current = &OutDescription;
			for (FString Line : Lines)
			{
				Line.TrimStartAndEndInline();
				if (Line.StartsWith(TEXT("@param")))
				{
					FString Rest = Line.Mid(6).TrimStart();
					int32 Space = INDEX_NONE;
					const FString Name = Rest.FindChar(u' ', Space) ? Rest.Left(Space) : Rest;
					const FString Text = Space == INDEX_NONE ? FString() : Rest.Mid(Space + 1).TrimStart();
					Current = &OutParams.Add(Name, Text);
					continue;
				}
				if (Line.StartsWith(TEXT("@")))
				{
					Current = nullptr;
					continue;
				}
				if (Current && !Line.IsEmpty())
				{
					*Current += Current->IsEmpty() ? Line : TEXT(" ") + Line;
				}
			}
		}

		bool ReadJsonValue(const FProperty* Property, void* Value, const TSharedPtr<FJsonValue>& Json, const FString& Name, FString& OutError)
		{
			const auto Refuse = [&](const TCHAR* Expected)
			{
				OutError = FString::Printf(TEXT("Argument '%s' must be %s"), *Name, Expected);
				return false;
			};
			if (!Json.IsValid())
			{
				return Refuse(TEXT("a value"));
			}
			if (const FStrProperty* Str = CastField<FStrProperty>(Property))
			{
				if (Json->Type != EJson::String)
				{
					return Refuse(TEXT("a string"));
				}
				*static_cast<FString*>(Value) = Json->AsString();
				return true;
			}
			if (CastField<FNameProperty>(Property))
			{
				if (Json->Type != EJson::String)
				{
					return Refuse(TEXT("a string"));
				}
				*static_cast<FName*>(Value) = FName(*Json->AsString());
				return true;
			}
			if (CastField<FTextProperty>(Property))
			{
				if (Json->Type != EJson::String)
				{
					return Refuse(TEXT("a string"));
				}
				*static_cast<FText*>(Value) = FText::FromString(Json->AsString());
				return true;
			}
			if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
			{
				if (Json->Type != EJson::Boolean)
				{
					return Refuse(TEXT("a boolean"));
				}
				Bool->SetPropertyValue(Value, Json->AsBool());
				return true;
			}
			if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
			{
				if (Json->Type != EJson::Number)
				{
					return Refuse(TEXT("a number"));
				}
				const double Number = Json->AsNumber();
				if (Numeric->IsFloatingPoint())
				{
					Numeric->SetFloatingPointPropertyValue(Value, Number);
					return true;
				}
				if (Number != FMath::FloorToDouble(Number) || !Numeric->CanHoldValue(static_cast<int64>(Number)))
				{
					return Refuse(TEXT("an integer in range"));
				}
				Numeric->SetIntPropertyValue(Value, static_cast<int64>(Number));
				return true;
			}
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				if (Json->Type != EJson::Array)
				{
					return Refuse(TEXT("an array"));
				}
				const TArray<TSharedPtr<FJsonValue>>& Elements = Json->AsArray();
				FScriptArrayHelper Helper(ArrayProperty, Value);
				Helper.EmptyAndAddValues(Elements.Num());
				for (int32 Index = 0; Index < Elements.Num(); ++Index)
				{
					if (!ReadJsonValue(ArrayProperty->Inner, Helper.GetRawPtr(Index), Elements[Index], FString::Printf(TEXT("%s[%d]"), *Name, Index), OutError))
					{
						return false;
					}
				}
				return true;
			}
			return Refuse(TEXT("a value of a type tools can take"));
		}

		TSharedPtr<FJsonValue> WriteJsonValue(const FProperty* Property, const void* Value)
		{
			if (CastField<FStrProperty>(Property))
			{
				return MakeShared<FJsonValueString>(*static_cast<const FString*>(Value));
			}
			if (CastField<FNameProperty>(Property))
			{
				return MakeShared<FJsonValueString>(static_cast<const FName*>(Value)->ToString());
			}
			if (CastField<FTextProperty>(Property))
			{
				return MakeShared<FJsonValueString>(static_cast<const FText*>(Value)->ToString());
			}
			if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property))
			{
				return MakeShared<FJsonValueBoolean>(Bool->GetPropertyValue(Value));
			}
			if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property))
			{
				return MakeShared<FJsonValueNumber>(Numeric->IsFloatingPoint() ? Numeric->GetFloatingPointPropertyValue(Value)
					: static_cast<double>(Numeric->GetSignedIntPropertyValue(Value)));
			}
			if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
			{
				FScriptArrayHelper Helper(ArrayProperty, Value);
				TArray<TSharedPtr<FJsonValue>> Elements;
				for (int32 Index = 0; Index < Helper.Num(); ++Index)
				{
					Elements.Add(WriteJsonValue(ArrayProperty->Inner, Helper.GetRawPtr(Index)));
				}
				return MakeShared<FJsonValueArray>(Elements);
			}
			return MakeShared<FJsonValueNull>();
		}

		FString Condensed(const TSharedPtr<FJsonValue>& Value)
		{
			FString Text;
			const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
			FJsonSerializer::Serialize(Value, FString(), Writer);
			return Text;
		}

		UFunction* FindTool(const UClass* ToolsetClass, const FString& ToolName)
		{
			for (UFunction* Function : FToolsetRegistry::GetToolFunctions(ToolsetClass))
			{
				if (FToolsetRegistry::ToToolName(Function->GetName()) == ToolName)
				{
					return Function;
				}
			}
			return nullptr;
		}
	}

	bool FToolDescriptor::FromString(const FString& ToolsetAndToolName, FToolDescriptor& OutDescriptor)
	{
		int32 Dot = INDEX_NONE;
		if (!ToolsetAndToolName.FindChar(u'.', Dot) || Dot == 0 || Dot == ToolsetAndToolName.Len() - 1)
		{
			return false;
		}
		OutDescriptor.ToolsetName = ToolsetAndToolName.Left(Dot);
		OutDescriptor.ToolName = ToolsetAndToolName.Mid(Dot + 1);
		return true;
	}

	FString FToolDescriptor::ToString() const
	{
		return ToolsetName + TEXT(".") + ToolName;
	}

	FString FToolsetRegistry::ToToolName(const FString& Name, bool bIsBool)
	{
		FString Source = Name;
		if (bIsBool && Source.Len() > 1 && Source[0] == u'b' && FChar::IsUpper(Source[1]))
		{
			Source.RightChopInline(1);
		}
		FString Result;
		for (int32 Index = 0; Index < Source.Len(); ++Index)
		{
			const TCHAR Char = Source[Index];
			if (FChar::IsUpper(Char) && Index > 0)
			{
				const TCHAR Previous = Source[Index - 1];
				const bool bNextLower = Index + 1 < Source.Len() && FChar::IsLower(Source[Index + 1]);
				if (FChar::IsLower(Previous) || FChar::IsDigit(Previous) || (FChar::IsUpper(Previous) && bNextLower))
				{
					Result.AppendChar(u'_');
				}
			}
			Result.AppendChar(FChar::ToLower(Char));
		}
		return Result;
	}

	TArray<UFunction*> FToolsetRegistry::GetToolFunctions(const UClass* ToolsetClass)
	{
		TArray<UFunction*> Tools;
		if (!ToolsetClass)
		{
			return Tools;
		}
		for (TFieldIterator<UFunction> It(ToolsetClass, EFieldIteratorFlags::ExcludeSuper); It; ++It)
		{
			if (It->HasMetaData(TEXT("AICallable")) && It->HasAnyFunctionFlags(FUNC_Static))
			{
				Tools.Add(*It);
			}
		}
		return Tools;
	}

	TSharedPtr<FJsonObject> FToolsetRegistry::MakeToolsetJsonSchema(const UClass* ToolsetClass, FString* OutError)
	{
		const auto Fail = [OutError](const FString& Reason) -> TSharedPtr<FJsonObject>
		{
			if (OutError)
			{
				*OutError = Reason;
			}
			return nullptr;
		};
		if (!ToolsetClass || !ToolsetClass->IsChildOf(UToolsetDefinition::StaticClass()) || ToolsetClass->HasAnyClassFlags(CLASS_Abstract))
		{
			return Fail(FString::Printf(TEXT("%s is no toolset class"), ToolsetClass ? *ToolsetClass->GetPathName() : TEXT("None")));
		}
		TArray<TSharedPtr<FJsonValue>> Tools;
		for (const UFunction* Function : GetToolFunctions(ToolsetClass))
		{
			FString Description;
			TMap<FString, FString> ParamTexts;
			SplitToolTip(Function->GetMetaData(TEXT("ToolTip")), Description, ParamTexts);
			const TSharedPtr<FJsonObject> Properties = MakeShared<FJsonObject>();
			TArray<TSharedPtr<FJsonValue>> Required;
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				const FProperty* Property = *It;
				const TSharedPtr<FJsonObject> Schema = MakePropertySchema(Property);
				if (!Schema.IsValid() && Property->HasAnyPropertyFlags(CPF_Parm))
				{
					return Fail(FString::Printf(TEXT("%s::%s: %s has no JSON form"), *ToolsetClass->GetName(), *Function->GetName(), *Property->GetName()));
				}
				if (!IsParameter(Property))
				{
					continue;
				}
				if (Property->HasAnyPropertyFlags(CPF_OutParm) && !Property->HasAnyPropertyFlags(CPF_ConstParm | CPF_ReferenceParm))
				{
					return Fail(FString::Printf(TEXT("%s::%s: output parameter %s cannot be a tool argument"), *ToolsetClass->GetName(), *Function->GetName(), *Property->GetName()));
				}
				if (const FString* Text = ParamTexts.Find(Property->GetName()))
				{
					Schema->SetStringField(TEXT("description"), *Text);
				}
				const FString ArgumentName = ToToolName(Property->GetName(), IsBoolProperty(Property));
				Properties->SetObjectField(ArgumentName, Schema);
				if (!Function->HasMetaData(*(TEXT("CPP_Default_") + Property->GetName())))
				{
					Required.Add(MakeShared<FJsonValueString>(ArgumentName));
				}
			}
			const TSharedPtr<FJsonObject> InputSchema = MakeShared<FJsonObject>();
			InputSchema->SetStringField(TEXT("type"), TEXT("object"));
			InputSchema->SetObjectField(TEXT("properties"), Properties);
			if (Required.Num() > 0)
			{
				InputSchema->SetArrayField(TEXT("required"), Required);
			}
			const TSharedPtr<FJsonObject> Tool = MakeShared<FJsonObject>();
			Tool->SetStringField(TEXT("name"), ToToolName(Function->GetName()));
			Tool->SetStringField(TEXT("description"), Description);
			Tool->SetObjectField(TEXT("inputSchema"), InputSchema);
			Tools.Add(MakeShared<FJsonValueObject>(Tool));
		}
		if (Tools.Num() == 0)
		{
			return Fail(FString::Printf(TEXT("%s has no AICallable static function"), *ToolsetClass->GetName()));
		}
		FString ToolsetDescription;
		TMap<FString, FString> Unused;
		SplitToolTip(ToolsetClass->GetMetaData(TEXT("ToolTip")), ToolsetDescription, Unused);
		const TSharedPtr<FJsonObject> Toolset = MakeShared<FJsonObject>();
		Toolset->SetStringField(TEXT("name"), ToolsetClass->GetName());
		Toolset->SetStringField(TEXT("description"), ToolsetDescription);
		Toolset->SetStringField(TEXT("version"), CastChecked<UToolsetDefinition>(ToolsetClass->GetDefaultObject())->GetToolsetVersion());
		Toolset->SetArrayField(TEXT("tools"), Tools);
		return Toolset;
	}

	bool FToolsetRegistry::RegisterToolsetClass(TSubclassOf<UToolsetDefinition> ToolsetClass, FString* OutError)
	{
		UClass* Class = ToolsetClass.Get();
		if (!MakeToolsetJsonSchema(Class, OutError).IsValid())
		{
			return false;
		}
		if (IsToolsetRegistered(Class->GetName()))
		{
			if (OutError)
			{
				*OutError = FString::Printf(TEXT("A toolset named %s is registered already"), *Class->GetName());
			}
			return false;
		}
		ToolsetClasses.Add(Class);
		ToolsetRegistryChanged.Broadcast();
		return true;
	}

	bool FToolsetRegistry::UnregisterToolsetClass(TSubclassOf<UToolsetDefinition> ToolsetClass)
	{
		if (ToolsetClasses.Remove(ToolsetClass.Get()) == 0)
		{
			return false;
		}
		ToolsetRegistryChanged.Broadcast();
		return true;
	}

	bool FToolsetRegistry::IsToolsetClassRegistered(TSubclassOf<UToolsetDefinition> ToolsetClass) const
	{
		return ToolsetClass.Get() && ToolsetClasses.Contains(ToolsetClass.Get());
	}

	bool FToolsetRegistry::IsToolsetRegistered(const FString& ToolsetName) const
	{
		for (const UClass* Class : ToolsetClasses)
		{
			if (Class->GetName() == ToolsetName)
			{
				return true;
			}
		}
		return false;
	}

	bool FToolsetRegistry::ExecuteTool(const FToolDescriptor& Tool, const FString& JsonInput, FString& OutValueJson, FString& OutError) const
	{
		const UClass* ToolsetClass = nullptr;
		for (const UClass* Class : ToolsetClasses)
		{
			if (Class->GetName() == Tool.ToolsetName)
			{
				ToolsetClass = Class;
			}
		}
		if (!ToolsetClass)
		{
			OutError = FString::Printf(TEXT("Toolset '%s' is not registered"), *Tool.ToolsetName);
			return false;
		}
		UFunction* Function = FindTool(ToolsetClass, Tool.ToolName);
		if (!Function)
		{
			OutError = FString::Printf(TEXT("Toolset '%s' has no tool '%s'"), *Tool.ToolsetName, *Tool.ToolName);
			return false;
		}
		TSharedPtr<FJsonObject> Arguments = MakeShared<FJsonObject>();
		if (!JsonInput.TrimStartAndEnd().IsEmpty())
		{
			const TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(JsonInput);
			if (!FJsonSerializer::Deserialize(Reader, Arguments) || !Arguments.IsValid())
			{
				OutError = TEXT("The tool input is not a JSON object");
				return false;
			}
		}

		// The arguments: every key must name a parameter, spelt exactly (map keys ignore case).
		TArray<TPair<FString, const FProperty*>> Parameters;
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			if (IsParameter(*It))
			{
				Parameters.Emplace(ToToolName(It->GetName(), IsBoolProperty(*It)), *It);
			}
		}
		for (const TPair<FString, TSharedPtr<FJsonValue>>& Pair : Arguments->Values)
		{
			const bool bKnown = Parameters.ContainsByPredicate([&Pair](const TPair<FString, const FProperty*>& Parameter)
			{
				return Parameter.Key.Equals(Pair.Key, ESearchCase::CaseSensitive);
			});
			if (!bKnown)
			{
				OutError = FString::Printf(TEXT("Tool '%s' has no argument '%s'"), *Tool.ToolName, *Pair.Key);
				return false;
			}
		}

		TArray<uint8> Buffer;
		Buffer.SetNumZeroed(FMath::Max<int32>(Function->ParmsSize, 1));
		for (TFieldIterator<FProperty> It(Function); It; ++It)
		{
			It->InitializeValue_InContainer(Buffer.GetData());
		}
		const auto DestroyAll = [&]()
		{
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				It->DestroyValue_InContainer(Buffer.GetData());
			}
		};
		for (const TPair<FString, const FProperty*>& Pair : Parameters)
		{
			const FProperty* Property = Pair.Value;
			void* Value = Property->ContainerPtrToValuePtr<void>(Buffer.GetData());
			const TSharedPtr<FJsonValue>* Given = nullptr;
			for (const TPair<FString, TSharedPtr<FJsonValue>>& Argument : Arguments->Values)
			{
				if (Argument.Key.Equals(Pair.Key, ESearchCase::CaseSensitive))
				{
					Given = &Argument.Value;
				}
			}
			if (Given)
			{
				if (!ReadJsonValue(Property, Value, *Given, Pair.Key, OutError))
				{
					DestroyAll();
					return false;
				}
				continue;
			}
			const FString DefaultKey = TEXT("CPP_Default_") + Property->GetName();
			if (!Function->HasMetaData(*DefaultKey))
			{
				OutError = FString::Printf(TEXT("Tool '%s' requires the argument '%s'"), *Tool.ToolName, *Pair.Key);
				DestroyAll();
				return false;
			}
			Property->ImportText_Direct(*Function->GetMetaData(*DefaultKey), Value, nullptr, PPF_None);
		}

		UObject* DefaultObject = ToolsetClass->GetDefaultObject();
		DefaultObject->ProcessEvent(Function, Buffer.GetData());
		const FProperty* ReturnProperty = Function->GetReturnProperty();
		OutValueJson = ReturnProperty ? Condensed(WriteJsonValue(ReturnProperty, ReturnProperty->ContainerPtrToValuePtr<void>(Buffer.GetData())))
			: FString(TEXT("null"));
		DestroyAll();
		return true;
	}
}
