// Copyright Trelvik headless editor. JSON values.
#pragma once

#include "CoreMinimal.h"
#include "Serialization/JsonTypes.h"

class FJsonObject;

namespace UE::Json::Private
{
	class FWriterCore;
}

/**
 * A JSON value. Values are held by TSharedPtr and are immutable once built (except containers
 * reached through AsArray / AsObject).
 *
 * The typed accessors convert between kinds where that makes sense:
 * - a string accessor accepts numbers (written as FString::SanitizeFloat with no forced fraction
 *   digits: 3 -> "3", 2.5 -> "2.5") and booleans ("true" / "false");
 * - a number accessor accepts numeric strings (an optional sign, digits, at most one point, an
 *   optional exponent) and booleans (1 / 0);
 * - a bool accessor accepts numbers (non-zero is true) and the strings "true" / "false" (any case).
 * TryGet* return false when no conversion applies; As* log an Error and return a default value.
 */
class JSON_API FJsonValue
{
public:
	virtual ~FJsonValue() = default;

	/** The kind of this value. */
	EJson Type = EJson::None;

	double AsNumber() const;
	FString AsString() const;
	bool AsBool() const;
	/** The elements, or an empty array (with an Error log) when this is not an array. */
	const TArray<TSharedPtr<FJsonValue>>& AsArray() const;
	/** The object, or a new empty object (with an Error log) when this is not an object. */
	TSharedPtr<FJsonObject> AsObject() const;

	virtual bool TryGetNumber(double& OutNumber) const { return false; }
	bool TryGetNumber(float& OutNumber) const;
	bool TryGetNumber(int8& OutNumber) const;
	bool TryGetNumber(int16& OutNumber) const;
	bool TryGetNumber(int32& OutNumber) const;
	bool TryGetNumber(int64& OutNumber) const;
	bool TryGetNumber(uint8& OutNumber) const;
	bool TryGetNumber(uint16& OutNumber) const;
	bool TryGetNumber(uint32& OutNumber) const;
	bool TryGetNumber(uint64& OutNumber) const;

	virtual bool TryGetString(FString& OutString) const { return false; }
	virtual bool TryGetBool(bool& OutBool) const { return false; }
	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const { return false; }
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) { return false; }
	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const { return false; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) { return false; }

	/** True for a null value (and for a value of kind None). */
	bool IsNull() const { return Type == EJson::Null || Type == EJson::None; }

	/** Deep comparison: same kind and equal contents (object keys compared ignoring case, order ignored). */
	static bool CompareEqual(const FJsonValue& Lhs, const FJsonValue& Rhs);
	bool operator==(const FJsonValue& Rhs) const { return CompareEqual(*this, Rhs); }
	bool operator!=(const FJsonValue& Rhs) const { return !CompareEqual(*this, Rhs); }

protected:
	FJsonValue() = default;

	/** How a built-in value kind stores its data; lets the writer read it without copies. */
	enum class EStorage : uint8
	{
		Custom,
		String,
		Double,
		NumberText,
		Boolean,
		Array,
		Object,
		Null
	};
	EStorage Storage = EStorage::Custom;

	/** Whole-number conversion shared by the integer TryGetNumber overloads. */
	virtual bool TryGetInteger(int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned) const;

	/** Name of the kind for messages ("String", "Number", ...). */
	virtual FString GetType() const = 0;

	void ErrorMessage(const TCHAR* InType) const;

	friend class UE::Json::Private::FWriterCore;
};

/** A string value. */
class JSON_API FJsonValueString : public FJsonValue
{
public:
	explicit FJsonValueString(const FString& InString) : Value(InString) { Type = EJson::String; Storage = EStorage::String; }
	explicit FJsonValueString(FString&& InString) : Value(MoveTemp(InString)) { Type = EJson::String; Storage = EStorage::String; }

	virtual bool TryGetString(FString& OutString) const override { OutString = Value; return true; }
	virtual bool TryGetNumber(double& OutNumber) const override;
	virtual bool TryGetBool(bool& OutBool) const override;

protected:
	virtual bool TryGetInteger(int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned) const override;
	virtual FString GetType() const override { return TEXT("String"); }

	FString Value;

	friend class FJsonValue;
	friend class UE::Json::Private::FWriterCore;
};

/** A number held as a double; written as C "%.17g". */
class JSON_API FJsonValueNumber : public FJsonValue
{
public:
	explicit FJsonValueNumber(double InNumber) : Value(InNumber) { Type = EJson::Number; Storage = EStorage::Double; }

	virtual bool TryGetNumber(double& OutNumber) const override { OutNumber = Value; return true; }
	virtual bool TryGetBool(bool& OutBool) const override { OutBool = Value != 0.0; return true; }
	virtual bool TryGetString(FString& OutString) const override;

protected:
	virtual FString GetType() const override { return TEXT("Number"); }

	double Value;

	friend class FJsonValue;
	friend class UE::Json::Private::FWriterCore;
};

/** A number held as its text (for example a 64-bit id); written as that text, unchanged. */
class JSON_API FJsonValueNumberString : public FJsonValue
{
public:
	explicit FJsonValueNumberString(const FString& InNumber) : Value(InNumber) { Type = EJson::Number; Storage = EStorage::NumberText; }
	explicit FJsonValueNumberString(FString&& InNumber) : Value(MoveTemp(InNumber)) { Type = EJson::Number; Storage = EStorage::NumberText; }

	virtual bool TryGetString(FString& OutString) const override { OutString = Value; return true; }
	virtual bool TryGetNumber(double& OutNumber) const override;
	virtual bool TryGetBool(bool& OutBool) const override;

protected:
	virtual bool TryGetInteger(int64& OutSigned, uint64& OutUnsigned, bool& bOutIsUnsigned) const override;
	virtual FString GetType() const override { return TEXT("NumberString"); }

	FString Value;

	friend class FJsonValue;
	friend class UE::Json::Private::FWriterCore;
};

/** A boolean value. */
class JSON_API FJsonValueBoolean : public FJsonValue
{
public:
	explicit FJsonValueBoolean(bool InBool) : Value(InBool) { Type = EJson::Boolean; Storage = EStorage::Boolean; }

	virtual bool TryGetNumber(double& OutNumber) const override { OutNumber = Value ? 1.0 : 0.0; return true; }
	virtual bool TryGetBool(bool& OutBool) const override { OutBool = Value; return true; }
	virtual bool TryGetString(FString& OutString) const override;

protected:
	virtual FString GetType() const override { return TEXT("Boolean"); }

	bool Value;

	friend class FJsonValue;
	friend class UE::Json::Private::FWriterCore;
};

/** An array value. */
class JSON_API FJsonValueArray : public FJsonValue
{
public:
	explicit FJsonValueArray(const TArray<TSharedPtr<FJsonValue>>& InArray) : Value(InArray) { Type = EJson::Array; Storage = EStorage::Array; }
	explicit FJsonValueArray(TArray<TSharedPtr<FJsonValue>>&& InArray) : Value(MoveTemp(InArray)) { Type = EJson::Array; Storage = EStorage::Array; }
	virtual ~FJsonValueArray() override;

	virtual bool TryGetArray(const TArray<TSharedPtr<FJsonValue>>*& OutArray) const override { OutArray = &Value; return true; }
	virtual bool TryGetArray(TArray<TSharedPtr<FJsonValue>>*& OutArray) override { OutArray = &Value; return true; }

protected:
	virtual FString GetType() const override { return TEXT("Array"); }

	TArray<TSharedPtr<FJsonValue>> Value;

	friend class FJsonValue;
	friend class UE::Json::Private::FWriterCore;
};

/** An object value. */
class JSON_API FJsonValueObject : public FJsonValue
{
public:
	explicit FJsonValueObject(TSharedPtr<FJsonObject> InObject) : Value(MoveTemp(InObject)) { Type = EJson::Object; Storage = EStorage::Object; }

	virtual bool TryGetObject(const TSharedPtr<FJsonObject>*& OutObject) const override { OutObject = &Value; return true; }
	virtual bool TryGetObject(TSharedPtr<FJsonObject>*& OutObject) override { OutObject = &Value; return true; }

protected:
	virtual FString GetType() const override { return TEXT("Object"); }

	TSharedPtr<FJsonObject> Value;

	friend class FJsonValue;
	friend class UE::Json::Private::FWriterCore;
};

/** The null value. */
class JSON_API FJsonValueNull : public FJsonValue
{
public:
	FJsonValueNull() { Type = EJson::Null; Storage = EStorage::Null; }

protected:
	virtual FString GetType() const override { return TEXT("Null"); }
};
