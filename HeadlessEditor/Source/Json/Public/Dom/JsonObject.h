// Copyright Trelvik headless editor. JSON objects.
#pragma once

#include "CoreMinimal.h"
#include "Dom/JsonValue.h"
#include "Serialization/JsonTypes.h"

/**
 * A JSON object: fields in insertion order, matched by name ignoring case (as FString compares).
 * Setting a field that exists replaces its value in place: the field keeps its position and the
 * spelling of the name it was first set with.
 *
 * Get*Field on a missing field or an impossible conversion logs an Error in LogJson and returns the
 * kind's default value (0, "", false, an empty array or a new empty object). TryGet*Field return
 * false instead, without a log line.
 */
class JSON_API FJsonObject
{
public:
	/** The fields, in insertion order. Keys compare ignoring case. */
	TMap<FString, TSharedPtr<FJsonValue>> Values;

	FJsonObject() = default;
	FJsonObject(const FJsonObject&) = default;
	FJsonObject(FJsonObject&&) = default;
	FJsonObject& operator=(const FJsonObject&) = default;
	FJsonObject& operator=(FJsonObject&&) = default;
	~FJsonObject();

	/** The field with the given name, of any kind, or a null value (with an Error log) when absent. */
	template <EJson JsonType>
	TSharedPtr<FJsonValue> GetField(const FString& FieldName) const
	{
		return GetField(FieldName, JsonType);
	}
	/** The field when present and of kind JsonType (EJson::None: any kind); else a null value and an Error log. */
	TSharedPtr<FJsonValue> GetField(const FString& FieldName, EJson JsonType) const;

	/** The field's value, or null when there is no such field. */
	TSharedPtr<FJsonValue> TryGetField(const FString& FieldName) const;
	/** The field's value when present and of the given kind (EJson::None: any kind), else null. */
	TSharedPtr<FJsonValue> TryGetField(const FString& FieldName, EJson JsonType) const;

	bool HasField(const FString& FieldName) const;
	template <EJson JsonType>
	bool HasTypedField(const FString& FieldName) const
	{
		return HasTypedField(FieldName, JsonType);
	}
	bool HasTypedField(const FString& FieldName, EJson JsonType) const;

	void SetField(const FString& FieldName, const TSharedPtr<FJsonValue>& Value);
	void SetField(FString&& FieldName, TSharedPtr<FJsonValue>&& Value);
	void RemoveField(const FString& FieldName);

	double GetNumberField(const FString& FieldName) const;
	/** The number truncated towards zero to an int32 (saturating at the int32 limits). */
	int32 GetIntegerField(const FString& FieldName) const;
	bool TryGetNumberField(const FString& FieldName, double& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, float& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int8& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int16& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int32& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, int64& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, uint8& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, uint16& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, uint32& OutNumber) const;
	bool TryGetNumberField(const FString& FieldName, uint64& OutNumber) const;
	void SetNumberField(const FString& FieldName, double Number);

	FString GetStringField(const FString& FieldName) const;
	bool TryGetStringField(const FString& FieldName, FString& OutString) const;
	/** True when the field is an array whose every element converts to a string. */
	bool TryGetStringArrayField(const FString& FieldName, TArray<FString>& OutArray) const;
	void SetStringField(const FString& FieldName, const FString& StringValue);

	bool GetBoolField(const FString& FieldName) const;
	bool TryGetBoolField(const FString& FieldName, bool& OutBool) const;
	void SetBoolField(const FString& FieldName, bool InValue);

	const TArray<TSharedPtr<FJsonValue>>& GetArrayField(const FString& FieldName) const;
	bool TryGetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>*& OutArray) const;
	void SetArrayField(const FString& FieldName, const TArray<TSharedPtr<FJsonValue>>& Array);
	void SetArrayField(const FString& FieldName, TArray<TSharedPtr<FJsonValue>>&& Array);

	TSharedPtr<FJsonObject> GetObjectField(const FString& FieldName) const;
	bool TryGetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>*& OutObject) const;
	bool TryGetObjectField(const FString& FieldName, TSharedPtr<FJsonObject>& OutObject) const;
	void SetObjectField(const FString& FieldName, const TSharedPtr<FJsonObject>& JsonObject);

	/** Copies every field of Source into Dest (shallow: values are shared). */
	static void Duplicate(const TSharedPtr<const FJsonObject>& Source, const TSharedPtr<FJsonObject>& Dest);
	static void Duplicate(const TSharedPtr<FJsonObject>& Source, const TSharedPtr<FJsonObject>& Dest);
};
