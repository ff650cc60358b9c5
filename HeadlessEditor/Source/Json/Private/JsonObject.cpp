// Copyright Trelvik headless editor. JSON objects.
#include "Dom/JsonObject.h"

#include "JsonGlobals.h"

#include <cmath>
#include <limits>

namespace
{
	const TArray<TSharedPtr<FJsonValue>>& EmptyFieldArray()
	{
		static const TArray<TSharedPtr<FJsonValue>> Empty;
		return Empty;
	}

	void LogMissing(const FString& FieldName)
	{
		UE_LOG(LogJson, Error, TEXT("Field %s was not found."), *FieldName);
	}
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field ? *Field : TSharedPtr<FJsonValue>();
}

TSharedPtr<FJsonValue> FJsonObject::TryGetField(const FString& FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (Field && Field->IsValid() && (JsonType == EJson::None || (*Field)->Type == JsonType))
	{
		return *Field;
	}
	return TSharedPtr<FJsonValue>();
}

TSharedPtr<FJsonValue> FJsonObject::GetField(const FString& FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		LogMissing(FieldName);
		return MakeShared<FJsonValueNull>();
	}
	if (JsonType != EJson::None && (*Field)->Type != JsonType)
	{
		UE_LOG(LogJson, Error, TEXT("Field %s is of the wrong type (%s, expected %s)."), *FieldName,
			LexToString((*Field)->Type), LexToString(JsonType));
		return MakeShared<FJsonValueNull>();
	}
	return *Field;
}

bool FJsonObject::HasField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid();
}

bool FJsonObject::HasTypedField(const FString& FieldName, EJson JsonType) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid() && (*Field)->Type == JsonType;
}

FJsonObject::~FJsonObject()
{
	// A tree is freed field by field, each a few heap blocks that have usually left the cache:
	// ask for all of them first, so that their misses overlap instead of following one another.
	for (const auto& Pair : Values)
	{
		__builtin_prefetch(Pair.Value.Get());
		__builtin_prefetch(*Pair.Key);
	}
}

void FJsonObject::SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value)
{
	Values.FindOrAdd(FieldName) = Value;
}

void FJsonObject::SetField(FString&& FieldName, TSharedPtr<FJsonValue>&& Value)
{
	Values.FindOrAdd(MoveTemp(FieldName)) = MoveTemp(Value);
}

void FJsonObject::RemoveField(const FString& FieldName)
{
	Values.Remove(FieldName);
}

// Numbers --------------------------------------------------------------------------------------

double FJsonObject::GetNumberField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	if (!Field.IsValid())
	{
		LogMissing(FieldName);
		return 0.0;
	}
	return Field->AsNumber();
}

int32 FJsonObject::GetIntegerField(const FString& FieldName) const
{
	const double Number = GetNumberField(FieldName);
	if (std::isnan(Number))
	{
		return 0;
	}
	if (Number <= static_cast<double>(std::numeric_limits<int32>::min()))
	{
		return std::numeric_limits<int32>::min();
	}
	if (Number >= static_cast<double>(std::numeric_limits<int32>::max()))
	{
		return std::numeric_limits<int32>::max();
	}
	return static_cast<int32>(Number);
}

#define JSON_TRY_GET_NUMBER_FIELD(NumberType) \
	bool FJsonObject::TryGetNumberField(const FString& FieldName, NumberType& OutNumber) const \
	{ \
		const TSharedPtr<FJsonValue> Field = TryGetField(FieldName); \
		return Field.IsValid() && Field->TryGetNumber(OutNumber); \
	}
JSON_TRY_GET_NUMBER_FIELD(double)
JSON_TRY_GET_NUMBER_FIELD(float)
JSON_TRY_GET_NUMBER_FIELD(int8)
JSON_TRY_GET_NUMBER_FIELD(int16)
JSON_TRY_GET_NUMBER_FIELD(int32)
JSON_TRY_GET_NUMBER_FIELD(int64)
JSON_TRY_GET_NUMBER_FIELD(uint8)
JSON_TRY_GET_NUMBER_FIELD(uint16)
JSON_TRY_GET_NUMBER_FIELD(uint32)
JSON_TRY_GET_NUMBER_FIELD(uint64)
#undef JSON_TRY_GET_NUMBER_FIELD

void FJsonObject::SetNumberField(const FString& FieldName, double Number)
{
	Values.FindOrAdd(FieldName) = MakeShared<FJsonValueNumber>(Number);
}

// Strings --------------------------------------------------------------------------------------

FString FJsonObject::GetStringField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	if (!Field.IsValid())
	{
		LogMissing(FieldName);
		return FString();
	}
	return Field->AsString();
}

bool FJsonObject::TryGetStringField(const FString& FieldName, FString& OutString) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetString(OutString);
}

bool FJsonObject::TryGetStringArrayField(const FString& FieldName, TArray<FString>& OutArray) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	const TArray<TSharedPtr<FJsonValue>>* Array = nullptr;
	if (!Field.IsValid() || !Field->TryGetArray(Array) || !Array)
	{
		return false;
	}
	TArray<FString> Strings;
	Strings.Reserve(Array->Num());
	for (const TSharedPtr<FJsonValue>& Element : *Array)
	{
		FString Text;
		if (!Element.IsValid() || !Element->TryGetString(Text))
		{
			return false;
		}
		Strings.Add(MoveTemp(Text));
	}
	OutArray = MoveTemp(Strings);
	return true;
}

void FJsonObject::SetStringField(const FString& FieldName, const FString& StringValue)
{
	Values.FindOrAdd(FieldName) = MakeShared<FJsonValueString>(StringValue);
}

// Booleans -------------------------------------------------------------------------------------

bool FJsonObject::GetBoolField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	if (!Field.IsValid())
	{
		LogMissing(FieldName);
		return false;
	}
	return Field->AsBool();
}

bool FJsonObject::TryGetBoolField(const FString& FieldName, bool& OutBool) const
{
	const TSharedPtr<FJsonValue> Field = TryGetField(FieldName);
	return Field.IsValid() && Field->TryGetBool(OutBool);
}

void FJsonObject::SetBoolField(const FString& FieldName, bool InValue)
{
	Values.FindOrAdd(FieldName) = MakeShared<FJsonValueBoolean>(InValue);
}

// Arrays ---------------------------------------------------------------------------------------

const TArray<TSharedPtr<FJsonValue>>& FJsonObject::GetArrayField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		LogMissing(FieldName);
		return EmptyFieldArray();
	}
	return (*Field)->AsArray();
}

bool FJsonObject::TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	return Field && Field->IsValid() && (*Field)->TryGetArray(OutArray);
}

void FJsonObject::SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array)
{
	Values.FindOrAdd(FieldName) = MakeShared<FJsonValueArray>(Array);
}

void FJsonObject::SetArrayField(const FString& FieldName, TArray<TSharedPtr<FJsonValue>>&& Array)
{
	Values.FindOrAdd(FieldName) = MakeShared<FJsonValueArray>(MoveTemp(Array));
}

// Objects --------------------------------------------------------------------------------------

TSharedPtr<FJsonObject> FJsonObject::GetObjectField(const FString& FieldName) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	if (!Field || !Field->IsValid())
	{
		LogMissing(FieldName);
		return MakeShared<FJsonObject>();
	}
	return (*Field)->AsObject();
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const
{
	const TSharedPtr<FJsonValue>* Field = Values.Find(FieldName);
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (Field && Field->IsValid() && (*Field)->TryGetObject(Object) && Object && Object->IsValid())
	{
		OutObject = Object;
		return true;
	}
	return false;
}

bool FJsonObject::TryGetObjectField(const FString& FieldName, TSharedPtr<FJsonObject>& OutObject) const
{
	const TSharedPtr<FJsonObject>* Object = nullptr;
	if (TryGetObjectField(FieldName, Object))
	{
		OutObject = *Object;
		return true;
	}
	return false;
}

void FJsonObject::SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject)
{
	if (JsonObject.IsValid())
	{
		Values.FindOrAdd(FieldName) = MakeShared<FJsonValueObject>(JsonObject);
	}
	else
	{
		Values.FindOrAdd(FieldName) = MakeShared<FJsonValueNull>();
	}
}

void FJsonObject::Duplicate(const TSharedPtr<const FJsonObject>& Source, const TSharedPtr<FJsonObject>& Dest)
{
	if (!Source.IsValid() || !Dest.IsValid())
	{
		return;
	}
	for (const auto& Pair : Source->Values)
	{
		Dest->SetField(Pair.Key, Pair.Value);
	}
}

void FJsonObject::Duplicate(const TSharedPtr<FJsonObject>& Source, const TSharedPtr<FJsonObject>& Dest)
{
	if (!Source.IsValid() || !Dest.IsValid())
	{
		return;
	}
	for (const auto& Pair : Source->Values)
	{
		Dest->SetField(Pair.Key, Pair.Value);
	}
}
