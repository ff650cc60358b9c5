// The property kinds: value operations and the engine's text form of values.
#include "ObjectSystemPrivate.h"
#include "Headless/TextValueFormat.h"
#include "Misc/PackageName.h"
#include "Headless/StringConv.h"
#include <cerrno>
#include <cmath>
#include <limits>
#include <cstdlib>
#include <new>
#include <string>

using namespace UE::CoreUObject::Private;

IMPLEMENT_FIELD(FProperty)
IMPLEMENT_FIELD(FNumericProperty)
IMPLEMENT_FIELD(FInt8Property)
IMPLEMENT_FIELD(FInt16Property)
IMPLEMENT_FIELD(FIntProperty)
IMPLEMENT_FIELD(FInt64Property)
IMPLEMENT_FIELD(FUInt16Property)
IMPLEMENT_FIELD(FUInt32Property)
IMPLEMENT_FIELD(FUInt64Property)
IMPLEMENT_FIELD(FFloatProperty)
IMPLEMENT_FIELD(FDoubleProperty)
IMPLEMENT_FIELD(FByteProperty)
IMPLEMENT_FIELD(FEnumProperty)
IMPLEMENT_FIELD(FBoolProperty)
IMPLEMENT_FIELD(FStrProperty)
IMPLEMENT_FIELD(FNameProperty)
IMPLEMENT_FIELD(FTextProperty)
IMPLEMENT_FIELD(FObjectPropertyBase)
IMPLEMENT_FIELD(FObjectProperty)
IMPLEMENT_FIELD(FClassProperty)
IMPLEMENT_FIELD(FWeakObjectProperty)
IMPLEMENT_FIELD(FSoftObjectProperty)
IMPLEMENT_FIELD(FSoftClassProperty)
IMPLEMENT_FIELD(FInterfaceProperty)
IMPLEMENT_FIELD(FStructProperty)
IMPLEMENT_FIELD(FDelegateProperty)
IMPLEMENT_FIELD(FMulticastDelegateProperty)
IMPLEMENT_FIELD(FMulticastInlineDelegateProperty)
IMPLEMENT_FIELD(FMulticastSparseDelegateProperty)
IMPLEMENT_FIELD(FArrayProperty)
IMPLEMENT_FIELD(FSetProperty)
IMPLEMENT_FIELD(FMapProperty)

namespace
{
	/** Skips one value (quoted strings and nested parentheses included) up to ',' or ')' at depth 0. */
	const TCHAR* SkipValue(const TCHAR* Buffer)
	{
		int32 Depth = 0;
		TCHAR Quote = 0;
		while (*Buffer)
		{
			const TCHAR C = *Buffer;
			if (Quote)
			{
				if (C == TEXT('\\') && Buffer[1])
				{
					Buffer += 2;
					continue;
				}
				if (C == Quote)
				{
					Quote = 0;
				}
			}
			else if (C == TEXT('"'))
			{
				Quote = C;
			}
			else if (C == TEXT('('))
			{
				++Depth;
			}
			else if (C == TEXT(')'))
			{
				if (Depth == 0)
				{
					return Buffer;
				}
				--Depth;
			}
			else if (C == TEXT(',') && Depth == 0)
			{
				return Buffer;
			}
			++Buffer;
		}
		return Buffer;
	}

	/** A token of a value that ends at ',', ')' or whitespace outside quotes (' and " both count). */
	const TCHAR* ReadObjectToken(const TCHAR* Buffer, FString& Out)
	{
		Out.Reset();
		Buffer = SkipWhitespace(Buffer);
		TCHAR Quote = 0;
		while (*Buffer)
		{
			const TCHAR C = *Buffer;
			if (Quote)
			{
				if (C == TEXT('\\') && Buffer[1] && Quote == TEXT('"'))
				{
					Out.AppendChar(Buffer[1]);
					Buffer += 2;
					continue;
				}
				if (C == Quote)
				{
					Quote = 0;
				}
				Out.AppendChar(C);
				++Buffer;
				continue;
			}
			if (C == TEXT('"') || C == TEXT('\''))
			{
				Quote = C;
				Out.AppendChar(C);
				++Buffer;
				continue;
			}
			if (C == TEXT(',') || C == TEXT(')') || C == TEXT(' ') || C == TEXT('\t') || C == TEXT('\r') || C == TEXT('\n'))
			{
				break;
			}
			Out.AppendChar(C);
			++Buffer;
		}
		return Buffer;
	}

	/** Reads a quoted string ("...") or, when not delimited, the rest of the buffer. */
	const TCHAR* ReadStringValue(const TCHAR* Buffer, int32 PortFlags, FString& Out)
	{
		if (*Buffer == TEXT('"'))
		{
			return ReadToken(Buffer, Out);
		}
		if (!(PortFlags & PPF_Delimited))
		{
			Out = Buffer;
			return Buffer + FCString::Strlen(Buffer);
		}
		return ReadToken(Buffer, Out);
	}

	void ReportImportError(FOutputDevice* ErrorText, const FProperty* Property, const TCHAR* Buffer)
	{
		if (ErrorText)
		{
			ErrorText->Logf(TEXT("Cannot read %s from text: %s"), *Property->GetName(), Buffer);
		}
	}

	/** Makes Property (may be null) the inner property in Slot of Container, deleting the one it replaces. */
	void AdoptInnerProperty(FProperty* Container, FProperty*& Slot, FProperty* Property)
	{
		delete Slot;
		Slot = Property;
		if (Property)
		{
			Property->Owner = Container;
			Property->Link();
		}
	}

	/** The text after the '(' that opens a container's list, or null (reported) when there is none. */
	const TCHAR* OpenListText(const TCHAR* Buffer, const FProperty* Property, FOutputDevice* ErrorText)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer != TEXT('('))
		{
			ReportImportError(ErrorText, Property, Buffer);
			return nullptr;
		}
		return Buffer + 1;
	}

	/**
	 * Reads the items of "A, B, ...)" (the list already opened). ImportItem(Buffer) reads one item and
	 * returns the text after it, or null when it cannot; such an item is skipped. Returns the text after
	 * the ')', or null when the list is cut short or two items lack a ',' between them.
	 */
	template <typename TImportItem>
	const TCHAR* ImportListItems(const TCHAR* Buffer, TImportItem&& ImportItem)
	{
		for (;;)
		{
			Buffer = SkipWhitespace(Buffer);
			if (*Buffer == TEXT(')'))
			{
				return Buffer + 1;
			}
			if (!*Buffer)
			{
				return nullptr;
			}
			const TCHAR* After = ImportItem(Buffer);
			Buffer = SkipWhitespace(After ? After : SkipValue(Buffer));
			if (*Buffer == TEXT(','))
			{
				++Buffer;
			}
			else if (*Buffer != TEXT(')'))
			{
				return nullptr;
			}
		}
	}

	bool ParseSigned(const TCHAR* Text, int64& Out)
	{
		FString Utf(Text);
		const std::string Narrow = ToUtf8Std(Utf);
		if (Narrow.empty())
		{
			return false;
		}
		char* End = nullptr;
		errno = 0;
		const long long Value = std::strtoll(Narrow.c_str(), &End, 0);
		if (End == Narrow.c_str())
		{
			return false;
		}
		if (*End == '.' || *End == 'e' || *End == 'E')
		{
			// Converting a double outside int64's range is undefined: clamp first ("-1e999" is -inf).
			const double Real = std::strtod(Narrow.c_str(), nullptr);
			if (std::isnan(Real))
			{
				return false;
			}
			Out = Real <= -9223372036854775808.0 ? MIN_int64 : (Real >= 9223372036854775808.0 ? MAX_int64 : (int64)Real);
			return true;
		}
		Out = (int64)Value;
		return *End == 0;
	}

	bool ParseUnsigned(const TCHAR* Text, uint64& Out)
	{
		FString Utf(Text);
		const std::string Narrow = ToUtf8Std(Utf);
		if (Narrow.empty())
		{
			return false;
		}
		char* End = nullptr;
		if (Narrow[0] == '-')
		{
			int64 Signed = 0;
			if (!ParseSigned(Text, Signed))
			{
				return false;
			}
			Out = (uint64)Signed;
			return true;
		}
		const unsigned long long Value = std::strtoull(Narrow.c_str(), &End, 0);
		if (End == Narrow.c_str())
		{
			return false;
		}
		if (*End == '.' || *End == 'e' || *End == 'E')
		{
			// As above: clamp into uint64's range before converting ("1e999" is +inf).
			const double Real = std::strtod(Narrow.c_str(), nullptr);
			if (std::isnan(Real))
			{
				return false;
			}
			if (Real < 0)
			{
				// A negative value (" -2.5": strtoull skips blanks) wraps like the "-" form above.
				Out = (uint64)(Real <= -9223372036854775808.0 ? MIN_int64 : (int64)Real);
				return true;
			}
			Out = Real >= 18446744073709551616.0 ? MAX_uint64 : (uint64)Real;
			return true;
		}
		Out = (uint64)Value;
		return *End == 0;
	}

	bool ParseDouble(const TCHAR* Text, double& Out)
	{
		FString Utf(Text);
		std::string Narrow = ToUtf8Std(Utf);
		if (!Narrow.empty() && (Narrow.back() == 'f' || Narrow.back() == 'F') && Narrow.size() > 1 && Narrow.find_first_of("xX") == std::string::npos)
		{
			Narrow.pop_back();
		}
		if (Narrow.empty())
		{
			return false;
		}
		char* End = nullptr;
		const double Value = std::strtod(Narrow.c_str(), &End);
		if (End == Narrow.c_str() || *End != 0)
		{
			return false;
		}
		Out = Value;
		return true;
	}

	/** Uninitialised memory for one value of a property (freed with FMemory::Free). */
	void* MallocValue(const FProperty* Property)
	{
		const int32 Align = Property->GetMinAlignment();
		return FMemory::Malloc((SIZE_T)FMath::Max(Property->ElementSize, 1), (uint32)(Align > 16 ? Align : 0));
	}

	/** Compares against a default-constructed value when B is null. */
	template <typename TCompare>
	bool IdenticalOrDefault(const FProperty* Property, const void* A, const void* B, TCompare&& Compare)
	{
		if (B)
		{
			return Compare(A, B);
		}
		void* Temp = MallocValue(Property);
		FMemory::Memzero(Temp, (SIZE_T)FMath::Max(Property->ElementSize, 1));
		const int32 SavedDim = Property->ArrayDim;
		const_cast<FProperty*>(Property)->ArrayDim = 1;
		Property->InitializeValue(Temp);
		const bool bResult = Compare(A, Temp);
		Property->DestroyValue(Temp);
		const_cast<FProperty*>(Property)->ArrayDim = SavedDim;
		FMemory::Free(Temp);
		return bResult;
	}
}

// ---------------------------------------------------------------------------------------------
// FProperty
// ---------------------------------------------------------------------------------------------
FProperty::FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FField(InOwner, InName, InObjectFlags)
{
	ClassPrivate = nullptr;
}

FProperty::~FProperty() = default;

bool FProperty::Identical_InContainer(const void* A, const void* B, int32 ArrayIndex, uint32 PortFlags) const
{
	return Identical(ContainerPtrToValuePtr<void>(A, ArrayIndex), B ? ContainerPtrToValuePtr<void>(B, ArrayIndex) : nullptr, PortFlags);
}

void FProperty::ClearValueInternal(void* Data) const
{
	const int32 SavedDim = ArrayDim;
	const_cast<FProperty*>(this)->ArrayDim = 1;
	DestroyValueInternal(Data);
	InitializeValueInternal(Data);
	const_cast<FProperty*>(this)->ArrayDim = SavedDim;
}

uint32 FProperty::GetValueTypeHashInternal(const void* Src) const
{
	return 0;
}

void FProperty::ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ExportText_Internal(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

void FProperty::ExportTextItem_InContainer(FString& ValueStr, const void* Container, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ExportText_Internal(ValueStr, ContainerPtrToValuePtr<void>(Container), DefaultValue ? ContainerPtrToValuePtr<void>(DefaultValue) : nullptr, Parent, PortFlags, ExportRootScope);
}

bool FProperty::ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	if (Data == Delta || !Delta || !Identical(Data, Delta, PortFlags))
	{
		ExportText_Internal(ValueStr, Data, Delta, Parent, PortFlags, ExportRootScope);
		return true;
	}
	return false;
}

bool FProperty::ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	return ExportText_Direct(ValueStr, ContainerPtrToValuePtr<void>(Data, Index), Delta ? ContainerPtrToValuePtr<void>(Delta, Index) : nullptr, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FProperty::ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	if (!Buffer)
	{
		return nullptr;
	}
	return ImportText_Internal(Buffer, PropertyPtr, PortFlags, OwnerObject, ErrorText);
}

const TCHAR* FProperty::ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText) const
{
	return ImportText_Direct(Buffer, ContainerPtrToValuePtr<void>(Container), OwnerObject, PortFlags, ErrorText);
}

FString FProperty::GetCPPMacroType(FString& ExtendedTypeText) const
{
	ExtendedTypeText.Reset();
	return TEXT("PROPERTY");
}

bool FProperty::SameType(const FProperty* Other) const
{
	return Other && GetClass() == Other->GetClass();
}

bool FProperty::ShouldPort(uint32 PortFlags) const
{
	if (HasAnyPropertyFlags(CPF_Transient) && !(PortFlags & PPF_IncludeTransient))
	{
		return false;
	}
	if (HasAnyPropertyFlags(CPF_Deprecated) && !(PortFlags & PPF_UseDeprecatedProperties))
	{
		return false;
	}
	if (HasAnyPropertyFlags(CPF_TextExportTransient))
	{
		return false;
	}
	// A copy (clipboard) or duplicate leaves out what must not be duplicated.
	if ((PortFlags & (PPF_Copy | PPF_Duplicate)) && HasAnyPropertyFlags(CPF_DuplicateTransient))
	{
		return false;
	}
	if (!(PortFlags & PPF_DuplicateForPIE) && HasAnyPropertyFlags(CPF_NonPIEDuplicateTransient))
	{
		return false;
	}
	return true;
}

// ---------------------------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------------------------
bool FNumericProperty::CanHoldValue(int64 Value) const
{
	if (IsFloatingPoint())
	{
		return true;
	}
	switch (ElementSize)
	{
	case 1: return IsA(FInt8Property::StaticClass()) ? (Value >= -128 && Value <= 127) : (Value >= 0 && Value <= 255);
	case 2: return IsA(FInt16Property::StaticClass()) ? (Value >= -32768 && Value <= 32767) : (Value >= 0 && Value <= 65535);
	case 4: return IsA(FIntProperty::StaticClass()) ? (Value >= INT32_MIN && Value <= INT32_MAX) : (Value >= 0 && Value <= (int64)UINT32_MAX);
	default: return true;
	}
}

namespace
{
	template <typename T>
	FString NumberToText(T Value)
	{
		if constexpr (std::is_floating_point_v<T>)
		{
			return FormatFloat((double)Value);
		}
		else if constexpr (std::is_signed_v<T>)
		{
			return FString::Printf(TEXT("%lld"), (long long)Value);
		}
		else
		{
			return FString::Printf(TEXT("%llu"), (unsigned long long)Value);
		}
	}

	template <typename T>
	bool TextToNumber(const TCHAR* Text, T& Out)
	{
		if constexpr (std::is_floating_point_v<T>)
		{
			double Value = 0;
			if (!ParseDouble(Text, Value))
			{
				return false;
			}
			if (sizeof(T) < sizeof(double) && std::isfinite(Value) && std::fabs(Value) > (double)std::numeric_limits<T>::max())
			{
				// Too large for a float: infinity, as the conversion gives on IEEE machines (the cast itself is undefined).
				Out = Value > 0 ? std::numeric_limits<T>::infinity() : -std::numeric_limits<T>::infinity();
				return true;
			}
			Out = (T)Value;
			return true;
		}
		else if constexpr (std::is_signed_v<T>)
		{
			int64 Value = 0;
			if (!ParseSigned(Text, Value))
			{
				return false;
			}
			Out = (T)Value;
			return true;
		}
		else
		{
			uint64 Value = 0;
			if (!ParseUnsigned(Text, Value))
			{
				return false;
			}
			Out = (T)Value;
			return true;
		}
	}

	/** The shared body of every numeric kind. */
	template <typename T>
	struct TNumericOps
	{
		static bool Identical(const FProperty* P, const void* A, const void* B)
		{
			const T ValueB = B ? *(const T*)B : T(0);
			return *(const T*)A == ValueB;
		}
		static void Export(FString& ValueStr, const void* Value) { ValueStr += NumberToText(*(const T*)Value); }
		static const TCHAR* Import(const FProperty* P, const TCHAR* Buffer, void* Data, FOutputDevice* ErrorText)
		{
			FString Token;
			const TCHAR* End = ReadToken(Buffer, Token);
			T Value{};
			if (!End || !TextToNumber<T>(*Token, Value))
			{
				ReportImportError(ErrorText, P, Buffer);
				return nullptr;
			}
			*(T*)Data = Value;
			return End;
		}
	};

	template <typename T>
	const TCHAR* CppNameOf()
	{
		if constexpr (std::is_same_v<T, int8>) return TEXT("int8");
		else if constexpr (std::is_same_v<T, int16>) return TEXT("int16");
		else if constexpr (std::is_same_v<T, int32>) return TEXT("int32");
		else if constexpr (std::is_same_v<T, int64>) return TEXT("int64");
		else if constexpr (std::is_same_v<T, uint8>) return TEXT("uint8");
		else if constexpr (std::is_same_v<T, uint16>) return TEXT("uint16");
		else if constexpr (std::is_same_v<T, uint32>) return TEXT("uint32");
		else if constexpr (std::is_same_v<T, uint64>) return TEXT("uint64");
		else if constexpr (std::is_same_v<T, float>) return TEXT("float");
		else return TEXT("double");
	}
}

#define HE_IMPLEMENT_NUMERIC_PROPERTY(TClass, TCpp) \
	TClass::TClass(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags) : TPropertyTyped<TCpp, FNumericProperty>(InOwner, InName, InObjectFlags) \
	{ \
		ClassPrivate = StaticClass(); \
		ElementSize = sizeof(TCpp); \
	} \
	bool TClass::Identical(const void* A, const void* B, uint32 PortFlags) const { return TNumericOps<TCpp>::Identical(this, A, B); } \
	FString TClass::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const { return CppNameOf<TCpp>(); } \
	int32 TClass::GetMinAlignment() const { return alignof(TCpp); } \
	void TClass::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const { TNumericOps<TCpp>::Export(ValueStr, PropertyValue); } \
	const TCHAR* TClass::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const { return TNumericOps<TCpp>::Import(this, Buffer, Data, ErrorText); } \
	void TClass::InitializeValueInternal(void* Dest) const { FMemory::Memzero(Dest, (SIZE_T)ElementSize * ArrayDim); } \
	void TClass::DestroyValueInternal(void* Dest) const {} \
	void TClass::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { FMemory::Memcpy(Dest, Src, (SIZE_T)ElementSize * Count); } \
	uint32 TClass::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(*(const TCpp*)Src); } \
	void TClass::LinkInternal() { ElementSize = sizeof(TCpp); } \
	bool TClass::IsFloatingPoint() const { return std::is_floating_point_v<TCpp>; } \
	bool TClass::IsInteger() const { return !std::is_floating_point_v<TCpp>; } \
	void TClass::SetIntPropertyValue(void* Data, uint64 Value) const { *(TCpp*)Data = (TCpp)Value; } \
	void TClass::SetIntPropertyValue(void* Data, int64 Value) const { *(TCpp*)Data = (TCpp)Value; } \
	void TClass::SetFloatingPointPropertyValue(void* Data, double Value) const { *(TCpp*)Data = (TCpp)Value; } \
	void TClass::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const \
	{ \
		TCpp Parsed{}; \
		if (TextToNumber<TCpp>(Value, Parsed)) \
		{ \
			*(TCpp*)Data = Parsed; \
		} \
	} \
	int64 TClass::GetSignedIntPropertyValue(const void* Data) const { return (int64) * (const TCpp*)Data; } \
	uint64 TClass::GetUnsignedIntPropertyValue(const void* Data) const { return (uint64) * (const TCpp*)Data; } \
	double TClass::GetFloatingPointPropertyValue(const void* Data) const { return (double)*(const TCpp*)Data; } \
	FString TClass::GetNumericPropertyValueToString(const void* Data) const { return NumberToText(*(const TCpp*)Data); }

HE_IMPLEMENT_NUMERIC_PROPERTY(FInt8Property, int8)
HE_IMPLEMENT_NUMERIC_PROPERTY(FInt16Property, int16)
HE_IMPLEMENT_NUMERIC_PROPERTY(FIntProperty, int32)
HE_IMPLEMENT_NUMERIC_PROPERTY(FInt64Property, int64)
HE_IMPLEMENT_NUMERIC_PROPERTY(FUInt16Property, uint16)
HE_IMPLEMENT_NUMERIC_PROPERTY(FUInt32Property, uint32)
HE_IMPLEMENT_NUMERIC_PROPERTY(FUInt64Property, uint64)
HE_IMPLEMENT_NUMERIC_PROPERTY(FFloatProperty, float)
HE_IMPLEMENT_NUMERIC_PROPERTY(FDoubleProperty, double)

// FByteProperty: a number, or an enumerator name when it holds an enum.
FByteProperty::FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TPropertyTyped<uint8, FNumericProperty>(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = 1;
}
bool FByteProperty::Identical(const void* A, const void* B, uint32 PortFlags) const { return TNumericOps<uint8>::Identical(this, A, B); }
FString FByteProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (Enum)
	{
		return FString::Printf(TEXT("TEnumAsByte<%s>"), *Enum->CppType);
	}
	return TEXT("uint8");
}
int32 FByteProperty::GetMinAlignment() const { return 1; }
void FByteProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const uint8 Value = *(const uint8*)PropertyValue;
	if (Enum)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		if (Index != INDEX_NONE)
		{
			ValueStr += Enum->GetNameStringByIndex(Index);
			return;
		}
	}
	ValueStr += NumberToText(Value);
}
const TCHAR* FByteProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	if (Enum)
	{
		FString Token;
		const TCHAR* End = ReadToken(Buffer, Token);
		if (End)
		{
			const int64 Value = Enum->GetValueByNameString(Token);
			if (Value != INDEX_NONE || Enum->GetIndexByNameString(Token) != INDEX_NONE)
			{
				*(uint8*)Data = (uint8)Value;
				return End;
			}
		}
	}
	return TNumericOps<uint8>::Import(this, Buffer, Data, ErrorText);
}
void FByteProperty::InitializeValueInternal(void* Dest) const { FMemory::Memzero(Dest, (SIZE_T)ArrayDim); }
void FByteProperty::DestroyValueInternal(void* Dest) const {}
void FByteProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { FMemory::Memcpy(Dest, Src, (SIZE_T)Count); }
uint32 FByteProperty::GetValueTypeHashInternal(const void* Src) const { return *(const uint8*)Src; }
void FByteProperty::LinkInternal() { ElementSize = 1; }
bool FByteProperty::IsFloatingPoint() const { return false; }
bool FByteProperty::IsInteger() const { return true; }
void FByteProperty::SetIntPropertyValue(void* Data, uint64 Value) const { *(uint8*)Data = (uint8)Value; }
void FByteProperty::SetIntPropertyValue(void* Data, int64 Value) const { *(uint8*)Data = (uint8)Value; }
void FByteProperty::SetFloatingPointPropertyValue(void* Data, double Value) const { *(uint8*)Data = (uint8)Value; }
void FByteProperty::SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const
{
	uint8 Parsed = 0;
	if (TextToNumber<uint8>(Value, Parsed))
	{
		*(uint8*)Data = Parsed;
	}
}
int64 FByteProperty::GetSignedIntPropertyValue(const void* Data) const { return *(const uint8*)Data; }
uint64 FByteProperty::GetUnsignedIntPropertyValue(const void* Data) const { return *(const uint8*)Data; }
double FByteProperty::GetFloatingPointPropertyValue(const void* Data) const { return *(const uint8*)Data; }
FString FByteProperty::GetNumericPropertyValueToString(const void* Data) const { return NumberToText(*(const uint8*)Data); }
bool FByteProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ((const FByteProperty*)Other)->Enum == Enum;
}

// ---------------------------------------------------------------------------------------------
// FEnumProperty
// ---------------------------------------------------------------------------------------------
FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
}

FEnumProperty::FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UEnum* InEnum)
	: FEnumProperty(InOwner, InName, InObjectFlags)
{
	Enum = InEnum;
}

FEnumProperty::~FEnumProperty()
{
	delete UnderlyingProp;
}

void FEnumProperty::AddCppProperty(FProperty* Inner)
{
	delete UnderlyingProp;
	UnderlyingProp = CastField<FNumericProperty>(Inner);
	if (!UnderlyingProp && Inner)
	{
		delete Inner;
	}
	LinkInternal();
}

bool FEnumProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ((const FEnumProperty*)Other)->Enum == Enum;
}

void FEnumProperty::LinkInternal()
{
	if (!UnderlyingProp)
	{
		UnderlyingProp = new FByteProperty(this, FName(TEXT("UnderlyingType")), RF_Public);
	}
	UnderlyingProp->Link();
	ElementSize = UnderlyingProp->ElementSize;
}

int32 FEnumProperty::GetMinAlignment() const { return UnderlyingProp ? UnderlyingProp->GetMinAlignment() : 1; }

bool FEnumProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return UnderlyingProp->Identical(A, B, PortFlags);
}

FString FEnumProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Enum ? Enum->CppType : FString(TEXT("uint8"));
}

void FEnumProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const int64 Value = UnderlyingProp->GetSignedIntPropertyValue(PropertyValue);
	if (Enum)
	{
		const int32 Index = Enum->GetIndexByValue(Value);
		if (Index != INDEX_NONE)
		{
			ValueStr += Enum->GetNameStringByIndex(Index);
			return;
		}
	}
	ValueStr += FString::Printf(TEXT("%lld"), (long long)Value);
}

const TCHAR* FEnumProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (!End)
	{
		return nullptr;
	}
	if (Enum)
	{
		const int32 Index = Enum->GetIndexByNameString(Token);
		if (Index != INDEX_NONE)
		{
			UnderlyingProp->SetIntPropertyValue(Data, Enum->GetValueByIndex(Index));
			return End;
		}
	}
	int64 Number = 0;
	if (ParseSigned(*Token, Number))
	{
		UnderlyingProp->SetIntPropertyValue(Data, Number);
		return End;
	}
	ReportImportError(ErrorText, this, Buffer);
	return nullptr;
}

void FEnumProperty::InitializeValueInternal(void* Dest) const { FMemory::Memzero(Dest, (SIZE_T)ElementSize * ArrayDim); }
void FEnumProperty::DestroyValueInternal(void* Dest) const {}
void FEnumProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { FMemory::Memcpy(Dest, Src, (SIZE_T)ElementSize * Count); }
uint32 FEnumProperty::GetValueTypeHashInternal(const void* Src) const { return UnderlyingProp->GetValueTypeHash(Src); }

// ---------------------------------------------------------------------------------------------
// FBoolProperty
// ---------------------------------------------------------------------------------------------
FBoolProperty::FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = 1;
}

void FBoolProperty::SetBoolSize(uint32 InSize, bool bIsNativeBool, uint32 InBitMask)
{
	ElementSize = (int32)InSize;
	FieldSize = (uint8)InSize;
	ByteOffset = 0;
	if (bIsNativeBool || !InBitMask)
	{
		// A C++ bool holds 0 or 1 only: true is written as 1, any set bit reads as true.
		ByteMask = 1;
		FieldMask = 0xFF;
		return;
	}
	for (uint32 Byte = 0; Byte < InSize; ++Byte)
	{
		const uint8 Mask = (uint8)(InBitMask >> (8 * Byte));
		if (Mask)
		{
			ByteOffset = (uint8)Byte;
			ByteMask = Mask;
			FieldMask = Mask;
			break;
		}
	}
}

bool FBoolProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const bool ValueB = B ? GetPropertyValue(B) : false;
	return GetPropertyValue(A) == ValueB;
}

FString FBoolProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return IsNativeBool() ? TEXT("bool") : TEXT("uint8");
}

int32 FBoolProperty::GetMinAlignment() const { return 1; }

void FBoolProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += GetPropertyValue(PropertyValue) ? TEXT("True") : TEXT("False");
}

const TCHAR* FBoolProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadToken(Buffer, Token);
	if (!End)
	{
		return nullptr;
	}
	if (Token.Equals(TEXT("True"), ESearchCase::IgnoreCase) || Token.Equals(TEXT("Yes"), ESearchCase::IgnoreCase) || Token == TEXT("1"))
	{
		SetPropertyValue(Data, true);
		return End;
	}
	if (Token.Equals(TEXT("False"), ESearchCase::IgnoreCase) || Token.Equals(TEXT("No"), ESearchCase::IgnoreCase) || Token == TEXT("0"))
	{
		SetPropertyValue(Data, false);
		return End;
	}
	ReportImportError(ErrorText, this, Buffer);
	return nullptr;
}

void FBoolProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		SetPropertyValue((uint8*)Dest + (SIZE_T)Index * ElementSize, false);
	}
}
void FBoolProperty::DestroyValueInternal(void* Dest) const {}
void FBoolProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		SetPropertyValue((uint8*)Dest + (SIZE_T)Index * ElementSize, GetPropertyValue((const uint8*)Src + (SIZE_T)Index * ElementSize));
	}
}
uint32 FBoolProperty::GetValueTypeHashInternal(const void* Src) const { return GetPropertyValue(Src) ? 1u : 0u; }
void FBoolProperty::LinkInternal()
{
	if (ElementSize == 0)
	{
		ElementSize = 1;
	}
}

// ---------------------------------------------------------------------------------------------
// Strings, names, texts
// ---------------------------------------------------------------------------------------------
template <typename T>
static void ConstructValues(void* Dest, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		new ((T*)Dest + Index) T();
	}
}
template <typename T>
static void DestructValues(void* Dest, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		((T*)Dest + Index)->~T();
	}
}
template <typename T>
static void CopyValues(void* Dest, const void* Src, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		((T*)Dest)[Index] = ((const T*)Src)[Index];
	}
}

#define HE_IMPLEMENT_VALUE_LIFETIME(TClass, TCpp) \
	void TClass::InitializeValueInternal(void* Dest) const { ConstructValues<TCpp>(Dest, ArrayDim); } \
	void TClass::DestroyValueInternal(void* Dest) const { DestructValues<TCpp>(Dest, ArrayDim); } \
	void TClass::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { CopyValues<TCpp>(Dest, Src, Count); } \
	int32 TClass::GetMinAlignment() const { return alignof(TCpp); } \
	void TClass::LinkInternal() { ElementSize = sizeof(TCpp); }

FStrProperty::FStrProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TPropertyTyped<FString, FProperty>(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FString);
}
HE_IMPLEMENT_VALUE_LIFETIME(FStrProperty, FString)
bool FStrProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FString& ValueA = *(const FString*)A;
	if (!B)
	{
		return ValueA.IsEmpty();
	}
	return ValueA.Equals(*(const FString*)B, ESearchCase::CaseSensitive);
}
FString FStrProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const { return TEXT("FString"); }
void FStrProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	AppendStringValue(ValueStr, *(const FString*)PropertyValue, (PortFlags & PPF_Delimited) != 0);
}
const TCHAR* FStrProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Value;
	const TCHAR* End = ReadStringValue(Buffer, PortFlags, Value);
	if (!End)
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	*(FString*)Data = MoveTemp(Value);
	return End;
}
uint32 FStrProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(*(const FString*)Src); }

FNameProperty::FNameProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TPropertyTyped<FName, FProperty>(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FName);
}
HE_IMPLEMENT_VALUE_LIFETIME(FNameProperty, FName)
bool FNameProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return *(const FName*)A == (B ? *(const FName*)B : FName());
}
FString FNameProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const { return TEXT("FName"); }
void FNameProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	AppendStringValue(ValueStr, ((const FName*)PropertyValue)->ToString(), (PortFlags & PPF_Delimited) != 0);
}
const TCHAR* FNameProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Value;
	const TCHAR* End = ReadStringValue(Buffer, PortFlags, Value);
	if (!End)
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	*(FName*)Data = FName(*Value);
	return End;
}
uint32 FNameProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(*(const FName*)Src); }

FTextProperty::FTextProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: TPropertyTyped<FText, FProperty>(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FText);
}
HE_IMPLEMENT_VALUE_LIFETIME(FTextProperty, FText)
bool FTextProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FText& ValueA = *(const FText*)A;
	if (!B)
	{
		return ValueA.IsEmpty();
	}
	return UE::CoreUObject::TextValuesIdentical(ValueA, *(const FText*)B);
}
FString FTextProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const { return TEXT("FText"); }
void FTextProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	UE::CoreUObject::WriteTextValue(ValueStr, *(const FText*)PropertyValue, (PortFlags & PPF_Delimited) != 0);
}
const TCHAR* FTextProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	const TCHAR* End = UE::CoreUObject::ReadTextValue(Buffer, *(FText*)Data, (PortFlags & PPF_Delimited) != 0);
	if (!End)
	{
		ReportImportError(ErrorText, this, Buffer);
	}
	return End;
}
uint32 FTextProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(((const FText*)Src)->ToString()); }

// ---------------------------------------------------------------------------------------------
// Object references
// ---------------------------------------------------------------------------------------------
FObjectPropertyBase::FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass)
	: FProperty(InOwner, InName, InObjectFlags), PropertyClass(InClass)
{
	ClassPrivate = StaticClass();
}

bool FObjectPropertyBase::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ((const FObjectPropertyBase*)Other)->PropertyClass == PropertyClass;
}

FString FObjectPropertyBase::GetExportPath(const UObject* Object, const UObject* Parent, const UObject* ExportRootScope, uint32 PortFlags)
{
	if (!Object)
	{
		return TEXT("None");
	}
	const UObject* StopOuter = nullptr;
	if (PortFlags & PPF_ExportsNotFullyQualified)
	{
		StopOuter = (ExportRootScope || !Parent) ? ExportRootScope : (const UObject*)Parent->GetOutermost();
		if (StopOuter && !Object->IsIn(StopOuter))
		{
			// An object beside the export root (a sub-object of another copied node) is named
			// relative to the root's outer; anything else in full.
			const UObject* RootOuter = StopOuter->GetOuter();
			StopOuter = (RootOuter && RootOuter->GetOuter() && Object->IsIn(RootOuter)) ? RootOuter : nullptr;
		}
	}
	const FString ClassPath = Object->GetClass()->GetPathName();
	const FString PathName = Object->GetPathName(StopOuter);
	if (PortFlags & PPF_Delimited)
	{
		return FString::Printf(TEXT("\"%s'%s'\""), *ClassPath, *PathName);
	}
	return FString::Printf(TEXT("%s'%s'"), *ClassPath, *PathName);
}

namespace
{
	/** The object a reference text names (class not checked), or null when nothing of that name exists. */
	UObject* ResolveReferenceText(UObject* OwnerObject, const FString& Path)
	{
		UObject* Result = nullptr;
		if (Path[0] != TEXT('/'))
		{
			// Relative to the owner, then to each of its outers.
			for (UObject* Scope = OwnerObject; Scope && !Result; Scope = Scope->GetOuter())
			{
				Result = StaticFindObject(UObject::StaticClass(), Scope, *Path);
			}
			if (!Result)
			{
				Result = StaticFindFirstObject(UObject::StaticClass(), *Path);
			}
			return Result;
		}
		Result = StaticFindObject(UObject::StaticClass(), nullptr, *Path);
		if (!Result)
		{
			const FString PackageName = FPackageName::ObjectPathToPackageName(Path);
			if (!FPackageName::IsScriptPackage(PackageName) && FPackageName::DoesPackageExist(PackageName))
			{
				Result = StaticLoadObject(UObject::StaticClass(), nullptr, *Path, nullptr, LOAD_NoWarn | LOAD_Quiet);
			}
		}
		return Result;
	}

	bool IsAcceptedReference(UObject* Object, UClass* ObjectClass, UClass* RequiredMetaClass)
	{
		if (ObjectClass && !Object->IsA(ObjectClass))
		{
			return false;
		}
		return !RequiredMetaClass || (Object->IsA(UClass::StaticClass()) && ((UClass*)Object)->IsChildOf(RequiredMetaClass));
	}
}

UObject* FObjectPropertyBase::FindImportedObject(const FProperty* Property, UObject* OwnerObject, UClass* ObjectClass, UClass* RequiredMetaClass, const TCHAR* Text, uint32 PortFlags)
{
	FString ClassPath;
	const FString Path = NormalizeObjectPathText(FString(Text), &ClassPath);
	if (Path.IsEmpty() || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return nullptr;
	}
	UObject* Result = ResolveReferenceText(OwnerObject, Path);
	return (Result && IsAcceptedReference(Result, ObjectClass, RequiredMetaClass)) ? Result : nullptr;
}

bool FObjectPropertyBase::ParseObjectPropertyValue(const FProperty* Property, UObject* OwnerObject, UClass* RequiredMetaClass, uint32 PortFlags, const TCHAR*& Buffer, UObject*& OutObject)
{
	FString Token;
	const TCHAR* End = ReadObjectToken(Buffer, Token);
	if (Token.IsEmpty())
	{
		return false;
	}
	OutObject = nullptr;
	if (Token.Equals(TEXT("None"), ESearchCase::IgnoreCase) || Token == TEXT("\"\"") || Token.Equals(TEXT("\"None\""), ESearchCase::IgnoreCase))
	{
		Buffer = End;
		return true;
	}
	const FString Path = NormalizeObjectPathText(Token);
	if (Path.IsEmpty())
	{
		return false;
	}
	UObject* Resolved = ResolveReferenceText(OwnerObject, Path);
	if (!Resolved)
	{
		// Nothing of that name exists: the text is not read (callers that keep unknown data keep it).
		UE_LOG(LogProperty, Verbose, TEXT("%s: cannot resolve %s"), Property ? *Property->GetName() : TEXT("?"), *Token);
		return false;
	}
	Buffer = End;
	const FObjectPropertyBase* ObjectProperty = CastField<FObjectPropertyBase>(Property);
	UClass* ObjectClass = ObjectProperty ? ObjectProperty->PropertyClass : UObject::StaticClass();
	// An object of the wrong class reads as None, as in the engine.
	OutObject = IsAcceptedReference(Resolved, ObjectClass, RequiredMetaClass) ? Resolved : nullptr;
	return true;
}

FObjectProperty::FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass)
	: FObjectPropertyBase(InOwner, InName, InObjectFlags, InClass)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(UObject*);
}
bool FObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return GetPropertyValue(A) == (B ? GetPropertyValue(B) : nullptr);
}
FString FObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	const FString Inner = PropertyClass ? FString(PropertyClass->GetPrefixCPP()) + PropertyClass->GetName() : FString(TEXT("UObject"));
	if (HasAnyPropertyFlags(CPF_TObjectPtr))
	{
		if (ExtendedTypeText)
		{
			*ExtendedTypeText = FString::Printf(TEXT("<%s>"), *Inner);
		}
		return TEXT("TObjectPtr");
	}
	return Inner + TEXT("*");
}
int32 FObjectProperty::GetMinAlignment() const { return alignof(UObject*); }
void FObjectProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += GetExportPath(GetPropertyValue(PropertyValue), Parent, ExportRootScope, PortFlags);
}
const TCHAR* FObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	UObject* Result = nullptr;
	if (!ParseObjectPropertyValue(this, OwnerObject, nullptr, PortFlags, Buffer, Result))
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	SetPropertyValue(Data, Result);
	return Buffer;
}
void FObjectProperty::InitializeValueInternal(void* Dest) const { FMemory::Memzero(Dest, (SIZE_T)ElementSize * ArrayDim); }
void FObjectProperty::DestroyValueInternal(void* Dest) const {}
void FObjectProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { FMemory::Memcpy(Dest, Src, (SIZE_T)ElementSize * Count); }
uint32 FObjectProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash((const void*)GetPropertyValue(Src)); }
void FObjectProperty::LinkInternal() { ElementSize = sizeof(UObject*); }

FClassProperty::FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass)
	: FObjectProperty(InOwner, InName, InObjectFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
	ClassPrivate = StaticClass();
}
bool FClassProperty::SameType(const FProperty* Other) const
{
	return FObjectProperty::SameType(Other) && ((const FClassProperty*)Other)->MetaClass == MetaClass;
}
FString FClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (HasAnyPropertyFlags(CPF_UObjectWrapper) && MetaClass)
	{
		if (ExtendedTypeText)
		{
			*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), MetaClass->GetPrefixCPP(), *MetaClass->GetName());
		}
		return TEXT("TSubclassOf");
	}
	return TEXT("UClass*");
}
const TCHAR* FClassProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	UObject* Result = nullptr;
	if (!ParseObjectPropertyValue(this, OwnerObject, MetaClass, PortFlags, Buffer, Result))
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	SetPropertyValue(Data, Result);
	return Buffer;
}

FWeakObjectProperty::FWeakObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass)
	: FObjectPropertyBase(InOwner, InName, InObjectFlags, InClass)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FWeakObjectPtr);
}
HE_IMPLEMENT_VALUE_LIFETIME(FWeakObjectProperty, FWeakObjectPtr)
UObject* FWeakObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const { return ((const FWeakObjectPtr*)PropertyValueAddress)->Get(); }
void FWeakObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const { *(FWeakObjectPtr*)PropertyValueAddress = Value; }
bool FWeakObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return ((const FWeakObjectPtr*)A)->Get() == (B ? ((const FWeakObjectPtr*)B)->Get() : nullptr);
}
FString FWeakObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && PropertyClass)
	{
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), PropertyClass->GetPrefixCPP(), *PropertyClass->GetName());
	}
	return TEXT("TWeakObjectPtr");
}
void FWeakObjectProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += GetExportPath(GetObjectPropertyValue(PropertyValue), Parent, ExportRootScope, PortFlags);
}
const TCHAR* FWeakObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	UObject* Result = nullptr;
	if (!ParseObjectPropertyValue(this, OwnerObject, nullptr, PortFlags, Buffer, Result))
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	SetObjectPropertyValue(Data, Result);
	return Buffer;
}
uint32 FWeakObjectProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(*(const FWeakObjectPtr*)Src); }

FSoftObjectProperty::FSoftObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass)
	: FObjectPropertyBase(InOwner, InName, InObjectFlags, InClass)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FSoftObjectPtr);
}
HE_IMPLEMENT_VALUE_LIFETIME(FSoftObjectProperty, FSoftObjectPtr)
UObject* FSoftObjectProperty::GetObjectPropertyValue(const void* PropertyValueAddress) const { return ((const FSoftObjectPtr*)PropertyValueAddress)->Get(); }
void FSoftObjectProperty::SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const { *(FSoftObjectPtr*)PropertyValueAddress = Value; }
bool FSoftObjectProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	const FSoftObjectPath& PathA = ((const FSoftObjectPtr*)A)->ToSoftObjectPath();
	return B ? PathA == ((const FSoftObjectPtr*)B)->ToSoftObjectPath() : PathA.IsNull();
}
FString FSoftObjectProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && PropertyClass)
	{
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), PropertyClass->GetPrefixCPP(), *PropertyClass->GetName());
	}
	return TEXT("TSoftObjectPtr");
}
void FSoftObjectProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	const FSoftObjectPath& Path = ((const FSoftObjectPtr*)PropertyValue)->ToSoftObjectPath();
	Path.ExportTextItem(ValueStr, FSoftObjectPath(), Parent, PortFlags, ExportRootScope);
}
const TCHAR* FSoftObjectProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FSoftObjectPath Path;
	const TCHAR* Cursor = Buffer;
	if (!Path.ImportTextItem(Cursor, PortFlags, OwnerObject, ErrorText))
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	*(FSoftObjectPtr*)Data = Path;
	return Cursor;
}
uint32 FSoftObjectProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(*(const FSoftObjectPtr*)Src); }

FSoftClassProperty::FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass)
	: FSoftObjectProperty(InOwner, InName, InObjectFlags, UClass::StaticClass()), MetaClass(InMetaClass)
{
	ClassPrivate = StaticClass();
}
bool FSoftClassProperty::SameType(const FProperty* Other) const
{
	return FSoftObjectProperty::SameType(Other) && ((const FSoftClassProperty*)Other)->MetaClass == MetaClass;
}
FString FSoftClassProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && MetaClass)
	{
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), MetaClass->GetPrefixCPP(), *MetaClass->GetName());
	}
	return TEXT("TSoftClassPtr");
}

FInterfaceProperty::FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InInterfaceClass)
	: FProperty(InOwner, InName, InObjectFlags), InterfaceClass(InInterfaceClass)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptInterface);
}
HE_IMPLEMENT_VALUE_LIFETIME(FInterfaceProperty, FScriptInterface)
bool FInterfaceProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ((const FInterfaceProperty*)Other)->InterfaceClass == InterfaceClass;
}
bool FInterfaceProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return ((const FScriptInterface*)A)->GetObject() == (B ? ((const FScriptInterface*)B)->GetObject() : nullptr);
}
FString FInterfaceProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && InterfaceClass)
	{
		*ExtendedTypeText = FString::Printf(TEXT("<I%s>"), *InterfaceClass->GetName());
	}
	return TEXT("TScriptInterface");
}
void FInterfaceProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += FObjectPropertyBase::GetExportPath(((const FScriptInterface*)PropertyValue)->GetObject(), Parent, ExportRootScope, PortFlags);
}
const TCHAR* FInterfaceProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	UObject* Result = nullptr;
	if (!FObjectPropertyBase::ParseObjectPropertyValue(this, OwnerObject, nullptr, PortFlags, Buffer, Result))
	{
		ReportImportError(ErrorText, this, Buffer);
		return nullptr;
	}
	((FScriptInterface*)Data)->SetObject(Result);
	return Buffer;
}
uint32 FInterfaceProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash((const void*)((const FScriptInterface*)Src)->GetObject()); }

// ---------------------------------------------------------------------------------------------
// FStructProperty
// ---------------------------------------------------------------------------------------------
FStructProperty::FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UScriptStruct* InStruct)
	: FProperty(InOwner, InName, InObjectFlags), Struct(InStruct)
{
	ClassPrivate = StaticClass();
	LinkInternal();
}

bool FStructProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ((const FStructProperty*)Other)->Struct == Struct;
}

void FStructProperty::LinkInternal()
{
	if (Struct)
	{
		ElementSize = Struct->GetStructureSize();
	}
}

int32 FStructProperty::GetMinAlignment() const { return Struct ? Struct->GetMinAlignment() : 1; }

bool FStructProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return IdenticalOrDefault(this, A, B, [this, PortFlags](const void* X, const void* Y) { return Struct->CompareScriptStruct(X, Y, PortFlags); });
}

FString FStructProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return Struct ? FString(Struct->GetPrefixCPP()) + Struct->GetName() : FString(TEXT("FStruct"));
}

void UScriptStruct::ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope, bool bAllowNativeOverride) const
{
	if (bAllowNativeOverride && CppStructOps && CppStructOps->ExportTextItem)
	{
		if (CppStructOps->ExportTextItem(ValueStr, Value, Defaults, OwnerObject, PortFlags, ExportRootScope))
		{
			return;
		}
	}
	if (StructFlags & STRUCT_Atomic)
	{
		// Written as one unit: every member, whatever the defaults hold.
		Defaults = nullptr;
	}
	ValueStr += TEXT("(");
	bool bFirst = true;
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		FProperty* Property = *It;
		if (!Property->ShouldPort(PortFlags))
		{
			continue;
		}
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			const void* Member = Property->ContainerPtrToValuePtr<void>(Value, Index);
			const void* DefaultMember = Defaults ? Property->ContainerPtrToValuePtr<void>(Defaults, Index) : nullptr;
			if (DefaultMember && Property->Identical(Member, DefaultMember, PortFlags))
			{
				continue;
			}
			if (!bFirst)
			{
				ValueStr += TEXT(",");
			}
			bFirst = false;
			if (Property->ArrayDim == 1)
			{
				ValueStr += Property->GetName();
				ValueStr += TEXT("=");
			}
			else
			{
				ValueStr += FString::Printf(TEXT("%s[%d]="), *Property->GetName(), Index);
			}
			Property->ExportTextItem_Direct(ValueStr, Member, DefaultMember, OwnerObject, PortFlags | PPF_Delimited, ExportRootScope);
		}
	}
	ValueStr += TEXT(")");
}

const TCHAR* UScriptStruct::ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText, const FString& StructName, bool bAllowNativeOverride) const
{
	if (bAllowNativeOverride && CppStructOps && CppStructOps->ImportTextItem)
	{
		const TCHAR* Cursor = SkipWhitespace(Buffer);
		if (CppStructOps->ImportTextItem(Cursor, Value, PortFlags, OwnerObject, ErrorText))
		{
			return Cursor;
		}
	}
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer != TEXT('('))
	{
		if (ErrorText)
		{
			ErrorText->Logf(TEXT("%s: missing opening parenthesis: %s"), *StructName, Buffer);
		}
		return nullptr;
	}
	++Buffer;
	for (;;)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT(')'))
		{
			return Buffer + 1;
		}
		if (!*Buffer)
		{
			return nullptr;
		}
		FString Name;
		Buffer = ReadToken(Buffer, Name);
		if (!Buffer)
		{
			return nullptr;
		}
		Buffer = SkipWhitespace(Buffer);
		int32 Index = 0;
		if (*Buffer == TEXT('[') || *Buffer == TEXT('('))
		{
			const TCHAR Close = *Buffer == TEXT('[') ? TEXT(']') : TEXT(')');
			++Buffer;
			FString IndexText;
			while (*Buffer && *Buffer != Close)
			{
				IndexText.AppendChar(*Buffer++);
			}
			if (*Buffer != Close)
			{
				return nullptr;
			}
			++Buffer;
			Index = FCString::Atoi(*IndexText);
			Buffer = SkipWhitespace(Buffer);
		}
		if (*Buffer != TEXT('='))
		{
			return nullptr;
		}
		Buffer = SkipWhitespace(Buffer + 1);
		FProperty* Property = FindPropertyByName(FName(*Name));
		if (Property && Index >= 0 && Index < Property->ArrayDim)
		{
			const TCHAR* After = Property->ImportText_Direct(Buffer, Property->ContainerPtrToValuePtr<void>(Value, Index), OwnerObject, PortFlags | PPF_Delimited, ErrorText);
			Buffer = After ? After : SkipValue(Buffer);
		}
		else
		{
			if (ErrorText)
			{
				ErrorText->Logf(TEXT("%s: unknown member %s"), *StructName, *Name);
			}
			Buffer = SkipValue(Buffer);
		}
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT(','))
		{
			++Buffer;
		}
		else if (*Buffer != TEXT(')'))
		{
			return nullptr;
		}
	}
}

void FStructProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	Struct->ExportText(ValueStr, PropertyValue, DefaultValue, Parent, PortFlags, ExportRootScope);
}

const TCHAR* FStructProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	return Struct->ImportText(Buffer, Data, OwnerObject, PortFlags, ErrorText, GetName());
}

void FStructProperty::InitializeValueInternal(void* Dest) const { Struct->InitializeStruct(Dest, ArrayDim); }
void FStructProperty::DestroyValueInternal(void* Dest) const { Struct->DestroyStruct(Dest, ArrayDim); }
void FStructProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { Struct->CopyScriptStruct(Dest, Src, Count); }
uint32 FStructProperty::GetValueTypeHashInternal(const void* Src) const { return Struct->GetStructTypeHash(Src); }

// ---------------------------------------------------------------------------------------------
// Delegates
// ---------------------------------------------------------------------------------------------
FDelegateProperty::FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UFunction* InSignatureFunction)
	: FProperty(InOwner, InName, InObjectFlags), SignatureFunction(InSignatureFunction)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptDelegate);
}
HE_IMPLEMENT_VALUE_LIFETIME(FDelegateProperty, FScriptDelegate)
bool FDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return B ? *(const FScriptDelegate*)A == *(const FScriptDelegate*)B : !((const FScriptDelegate*)A)->IsBound();
}
FString FDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return SignatureFunction ? FString(TEXT("F")) + SignatureFunction->GetName().Replace(TEXT("__DelegateSignature"), TEXT("")) : FString(TEXT("FScriptDelegate"));
}
void FDelegateProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += ((const FScriptDelegate*)PropertyValue)->ToString();
}
const TCHAR* FDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	FString Token;
	const TCHAR* End = ReadObjectToken(Buffer, Token);
	FScriptDelegate& Delegate = *(FScriptDelegate*)Data;
	Delegate.Unbind();
	FString ObjectName, FunctionName;
	if (Token.Split(TEXT("."), &ObjectName, &FunctionName, ESearchCase::CaseSensitive, ESearchDir::FromEnd))
	{
		UObject* Object = nullptr;
		for (UObject* Scope = OwnerObject; Scope && !Object; Scope = Scope->GetOuter())
		{
			Object = StaticFindObject(UObject::StaticClass(), Scope, *ObjectName);
		}
		if (Object)
		{
			Delegate.BindUFunction(Object, FName(*FunctionName));
		}
	}
	return End;
}
uint32 FDelegateProperty::GetValueTypeHashInternal(const void* Src) const { return GetTypeHash(((const FScriptDelegate*)Src)->GetFunctionName()); }

FMulticastDelegateProperty::FMulticastDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UFunction* InSignatureFunction)
	: FProperty(InOwner, InName, InObjectFlags), SignatureFunction(InSignatureFunction)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FMulticastScriptDelegate);
}
HE_IMPLEMENT_VALUE_LIFETIME(FMulticastDelegateProperty, FMulticastScriptDelegate)
bool FMulticastDelegateProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	return B ? *(const FMulticastScriptDelegate*)A == *(const FMulticastScriptDelegate*)B : !((const FMulticastScriptDelegate*)A)->IsBound();
}
FString FMulticastDelegateProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	return SignatureFunction ? FString(TEXT("F")) + SignatureFunction->GetName().Replace(TEXT("__DelegateSignature"), TEXT("")) : FString(TEXT("FMulticastScriptDelegate"));
}
void FMulticastDelegateProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += ((const FMulticastScriptDelegate*)PropertyValue)->ToString();
}
const TCHAR* FMulticastDelegateProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	Buffer = SkipWhitespace(Buffer);
	if (*Buffer != TEXT('('))
	{
		return nullptr;
	}
	const TCHAR* End = SkipValue(Buffer + 1);
	return *End == TEXT(')') ? End + 1 : End;
}
uint32 FMulticastDelegateProperty::GetValueTypeHashInternal(const void* Src) const { return (uint32)((const FMulticastScriptDelegate*)Src)->Num(); }

// ---------------------------------------------------------------------------------------------
// FArrayProperty
// ---------------------------------------------------------------------------------------------
FArrayProperty::FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, EArrayPropertyFlags InArrayPropertyFlags)
	: FProperty(InOwner, InName, InObjectFlags), ArrayFlags(InArrayPropertyFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptArray);
}

FArrayProperty::~FArrayProperty()
{
	delete Inner;
}

void FArrayProperty::AddCppProperty(FProperty* Property)
{
	AdoptInnerProperty(this, Inner, Property);
}

bool FArrayProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && Inner && Inner->SameType(((const FArrayProperty*)Other)->Inner);
}

void FArrayProperty::LinkInternal()
{
	ElementSize = sizeof(FScriptArray);
	if (Inner)
	{
		Inner->Link();
	}
}

int32 FArrayProperty::GetMinAlignment() const { return alignof(FScriptArray); }

bool FArrayProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptArrayHelper HelperA(this, A);
	if (!B)
	{
		return HelperA.Num() == 0;
	}
	FScriptArrayHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (!Inner->Identical(HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index), PortFlags))
		{
			return false;
		}
	}
	return true;
}

FString FArrayProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && Inner)
	{
		FString InnerExtended;
		FString InnerType = Inner->GetCPPType(&InnerExtended, CPPExportFlags);
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), *InnerType, *InnerExtended);
	}
	return TEXT("TArray");
}

UE::CoreUObject::Private::FStructElementDefaults::FStructElementDefaults(const FProperty* Inner)
{
	if (const FStructProperty* StructInner = CastField<FStructProperty>(Inner); StructInner && StructInner->Struct)
	{
		Struct = StructInner->Struct;
		Value = MallocValue(StructInner);
		Struct->InitializeStruct(Value);
	}
}

UE::CoreUObject::Private::FStructElementDefaults::~FStructElementDefaults()
{
	if (Value)
	{
		Struct->DestroyStruct(Value);
		FMemory::Free(Value);
	}
}

void FArrayProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptArrayHelper Helper(this, PropertyValue);
	// The reader rebuilds the array from new elements, so struct elements are always written
	// against their type's defaults (never against the default array's element): unchanged
	// members stay out and nothing the reader would not restore is left out.
	const FStructElementDefaults StructDefaults(Inner);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		Inner->ExportTextItem_Direct(ValueStr, Helper.GetRawPtr(Index), StructDefaults.Get(), Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FArrayProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	Buffer = OpenListText(Buffer, this, ErrorText);
	if (!Buffer)
	{
		return nullptr;
	}
	FScriptArrayHelper Helper(this, Data);
	Helper.EmptyValues();
	return ImportListItems(Buffer, [&](const TCHAR* Item)
	{
		const int32 Index = Helper.AddValue();
		const TCHAR* After = Inner->ImportText_Direct(Item, Helper.GetRawPtr(Index), OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		if (!After)
		{
			Helper.RemoveValues(Index, 1);
		}
		return After;
	});
}

void FArrayProperty::InitializeValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		new ((FScriptArray*)Dest + Index) FScriptArray();
	}
}

void FArrayProperty::DestroyValueInternal(void* Dest) const
{
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		FScriptArray* Array = (FScriptArray*)Dest + Index;
		FScriptArrayHelper Helper(this, Array);
		Helper.EmptyValues();
		Array->~FScriptArray();
	}
}

void FArrayProperty::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const
{
	for (int32 ArrayIndex = 0; ArrayIndex < Count; ++ArrayIndex)
	{
		FScriptArrayHelper DestHelper(this, (FScriptArray*)Dest + ArrayIndex);
		FScriptArrayHelper SrcHelper(this, (const FScriptArray*)Src + ArrayIndex);
		DestHelper.Resize(SrcHelper.Num());
		for (int32 Index = 0; Index < SrcHelper.Num(); ++Index)
		{
			Inner->CopySingleValue(DestHelper.GetRawPtr(Index), SrcHelper.GetRawPtr(Index));
		}
	}
}

uint32 FArrayProperty::GetValueTypeHashInternal(const void* Src) const
{
	FScriptArrayHelper Helper(this, Src);
	uint32 Hash = 0;
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		Hash = HashCombine(Hash, Inner->GetValueTypeHash(Helper.GetRawPtr(Index)));
	}
	return Hash;
}

// ---------------------------------------------------------------------------------------------
// FScriptArrayHelper
// ---------------------------------------------------------------------------------------------
FScriptArrayHelper::FScriptArrayHelper(const FProperty* InInner, const void* InArray, int32 InElementSize, uint32 InAlignment)
	: InnerProperty(InInner), Array((FScriptArray*)InArray), ElementSize(InElementSize), ElementAlignment(InAlignment)
{
}

FScriptArrayHelper::FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray)
	: FScriptArrayHelper(InProperty->Inner, InArray, InProperty->Inner->ElementSize, (uint32)InProperty->Inner->GetMinAlignment())
{
}

FScriptArrayHelper FScriptArrayHelper::CreateHelperFormInnerProperty(const FProperty* InInnerProperty, const void* InArray)
{
	return FScriptArrayHelper(InInnerProperty, InArray, InInnerProperty->ElementSize, (uint32)InInnerProperty->GetMinAlignment());
}

void FScriptArrayHelper::Construct(int32 Index, int32 Count)
{
	if (Count <= 0)
	{
		return; // an empty array may have no storage at all
	}
	uint8* Data = (uint8*)Array->GetData() + (SIZE_T)Index * ElementSize;
	FMemory::Memzero(Data, (SIZE_T)Count * ElementSize);
	const int32 SavedDim = InnerProperty->ArrayDim;
	const_cast<FProperty*>(InnerProperty)->ArrayDim = 1;
	for (int32 I = 0; I < Count; ++I)
	{
		InnerProperty->InitializeValue(Data + (SIZE_T)I * ElementSize);
	}
	const_cast<FProperty*>(InnerProperty)->ArrayDim = SavedDim;
}

void FScriptArrayHelper::Destruct(int32 Index, int32 Count)
{
	uint8* Data = (uint8*)Array->GetData() + (SIZE_T)Index * ElementSize;
	const int32 SavedDim = InnerProperty->ArrayDim;
	const_cast<FProperty*>(InnerProperty)->ArrayDim = 1;
	for (int32 I = 0; I < Count; ++I)
	{
		InnerProperty->DestroyValue(Data + (SIZE_T)I * ElementSize);
	}
	const_cast<FProperty*>(InnerProperty)->ArrayDim = SavedDim;
}

int32 FScriptArrayHelper::AddValue()
{
	return AddValues(1);
}

int32 FScriptArrayHelper::AddValues(int32 Count)
{
	const int32 Index = Array->Add(Count, ElementSize, ElementAlignment);
	Construct(Index, Count);
	return Index;
}

int32 FScriptArrayHelper::AddUninitializedValue()
{
	return Array->AddZeroed(1, ElementSize, ElementAlignment);
}

void FScriptArrayHelper::InsertValues(int32 Index, int32 Count)
{
	Array->Insert(Index, Count, ElementSize, ElementAlignment);
	Construct(Index, Count);
}

void FScriptArrayHelper::RemoveValues(int32 Index, int32 Count)
{
	if (Count <= 0)
	{
		return;
	}
	Destruct(Index, Count);
	Array->Remove(Index, Count, ElementSize, ElementAlignment);
}

void FScriptArrayHelper::EmptyValues(int32 Slack)
{
	Destruct(0, Num());
	Array->Empty(Slack, ElementSize, ElementAlignment);
}

void FScriptArrayHelper::EmptyAndAddValues(int32 Count)
{
	EmptyValues(Count);
	AddValues(Count);
}

void FScriptArrayHelper::Resize(int32 NewNum)
{
	const int32 OldNum = Num();
	if (NewNum > OldNum)
	{
		AddValues(NewNum - OldNum);
	}
	else if (NewNum < OldNum)
	{
		RemoveValues(NewNum, OldNum - NewNum);
	}
}

bool FScriptArrayHelper::ExpandForIndex(int32 Index)
{
	if (Index >= Num())
	{
		AddValues(Index - Num() + 1);
		return true;
	}
	return false;
}

void FScriptArrayHelper::SwapValues(int32 A, int32 B)
{
	Array->SwapMemory(A, B, ElementSize);
}

void FScriptArrayHelper::MoveAssign(void* InOtherArray)
{
	EmptyValues();
	Array->MoveAssign(*(FScriptArray*)InOtherArray, ElementSize, ElementAlignment);
}

// ---------------------------------------------------------------------------------------------
// Sets and maps
// ---------------------------------------------------------------------------------------------
namespace
{
	int32 AlignTo(int32 Value, int32 Alignment)
	{
		return Alignment > 1 ? (Value + Alignment - 1) / Alignment * Alignment : Value;
	}

	struct FScriptPairLayout
	{
		int32 ValueOffset;
		int32 Stride;
		int32 Alignment;
	};

	FScriptPairLayout GetPairLayout(const FMapProperty* P)
	{
		const int32 KeyAlign = FMath::Max(1, P->KeyProp->GetMinAlignment());
		const int32 ValueAlign = FMath::Max(1, P->ValueProp->GetMinAlignment());
		FScriptPairLayout Layout;
		Layout.Alignment = FMath::Max(KeyAlign, ValueAlign);
		Layout.ValueOffset = AlignTo(P->KeyProp->ElementSize, ValueAlign);
		Layout.Stride = AlignTo(Layout.ValueOffset + P->ValueProp->ElementSize, Layout.Alignment);
		return Layout;
	}

	int32 SetStride(const FSetProperty* P)
	{
		return AlignTo(P->ElementProp->ElementSize, FMath::Max(1, P->ElementProp->GetMinAlignment()));
	}

	void InitOne(const FProperty* P, void* Dest)
	{
		FMemory::Memzero(Dest, (SIZE_T)P->ElementSize);
		const int32 SavedDim = P->ArrayDim;
		const_cast<FProperty*>(P)->ArrayDim = 1;
		P->InitializeValue(Dest);
		const_cast<FProperty*>(P)->ArrayDim = SavedDim;
	}

	void DestroyOne(const FProperty* P, void* Dest)
	{
		const int32 SavedDim = P->ArrayDim;
		const_cast<FProperty*>(P)->ArrayDim = 1;
		P->DestroyValue(Dest);
		const_cast<FProperty*>(P)->ArrayDim = SavedDim;
	}

	FSetPropertyOps MakeScriptSetOps()
	{
		FSetPropertyOps O;
		O.Size = sizeof(FScriptArray);
		O.Alignment = alignof(FScriptArray);
		O.Construct = [](const FSetProperty*, void* Dest) { new (Dest) FScriptArray(); };
		O.Empty = [](const FSetProperty* P, void* Set)
		{
			FScriptArray* Array = (FScriptArray*)Set;
			const int32 Stride = SetStride(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				DestroyOne(P->ElementProp, (uint8*)Array->GetData() + (SIZE_T)Index * Stride);
			}
			Array->Empty(0, Stride, (uint32)P->ElementProp->GetMinAlignment());
		};
		O.Destruct = [](const FSetProperty* P, void* Dest)
		{
			FSetPropertyOps::GetScriptOps().Empty(P, Dest);
			((FScriptArray*)Dest)->~FScriptArray();
		};
		O.Num = [](const FSetProperty*, const void* Set) { return ((const FScriptArray*)Set)->Num(); };
		O.Collect = [](const FSetProperty* P, const void* Set, TArray<const void*>& Out)
		{
			Out.Reset();
			const FScriptArray* Array = (const FScriptArray*)Set;
			const int32 Stride = SetStride(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				Out.Add((const uint8*)Array->GetData() + (SIZE_T)Index * Stride);
			}
		};
		O.Find = [](const FSetProperty* P, const void* Set, const void* Element) -> void*
		{
			const FScriptArray* Array = (const FScriptArray*)Set;
			const int32 Stride = SetStride(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				uint8* Candidate = (uint8*)Array->GetData() + (SIZE_T)Index * Stride;
				if (P->ElementProp->Identical(Candidate, Element, 0))
				{
					return Candidate;
				}
			}
			return nullptr;
		};
		O.Add = [](const FSetProperty* P, void* Set, const void* Element) -> void*
		{
			if (void* Found = FSetPropertyOps::GetScriptOps().Find(P, Set, Element))
			{
				return Found;
			}
			FScriptArray* Array = (FScriptArray*)Set;
			const int32 Stride = SetStride(P);
			const int32 Index = Array->Add(1, Stride, (uint32)P->ElementProp->GetMinAlignment());
			uint8* Slot = (uint8*)Array->GetData() + (SIZE_T)Index * Stride;
			InitOne(P->ElementProp, Slot);
			P->ElementProp->CopySingleValue(Slot, Element);
			return Slot;
		};
		O.Remove = [](const FSetProperty* P, void* Set, const void* Element)
		{
			FScriptArray* Array = (FScriptArray*)Set;
			const int32 Stride = SetStride(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				uint8* Candidate = (uint8*)Array->GetData() + (SIZE_T)Index * Stride;
				if (P->ElementProp->Identical(Candidate, Element, 0))
				{
					DestroyOne(P->ElementProp, Candidate);
					Array->Remove(Index, 1, Stride, (uint32)P->ElementProp->GetMinAlignment());
					return true;
				}
			}
			return false;
		};
		O.Copy = [](const FSetProperty* P, void* Dest, const void* Src)
		{
			if (Dest == Src)
			{
				return;
			}
			const FSetPropertyOps& Ops = FSetPropertyOps::GetScriptOps();
			Ops.Empty(P, Dest);
			TArray<const void*> Elements;
			Ops.Collect(P, Src, Elements);
			for (const void* Element : Elements)
			{
				Ops.Add(P, Dest, Element);
			}
		};
		return O;
	}

	FMapPropertyOps MakeScriptMapOps()
	{
		FMapPropertyOps O;
		O.Size = sizeof(FScriptArray);
		O.Alignment = alignof(FScriptArray);
		O.Construct = [](const FMapProperty*, void* Dest) { new (Dest) FScriptArray(); };
		O.Empty = [](const FMapProperty* P, void* Map)
		{
			FScriptArray* Array = (FScriptArray*)Map;
			const FScriptPairLayout L = GetPairLayout(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				uint8* Pair = (uint8*)Array->GetData() + (SIZE_T)Index * L.Stride;
				DestroyOne(P->KeyProp, Pair);
				DestroyOne(P->ValueProp, Pair + L.ValueOffset);
			}
			Array->Empty(0, L.Stride, (uint32)L.Alignment);
		};
		O.Destruct = [](const FMapProperty* P, void* Dest)
		{
			FMapPropertyOps::GetScriptOps().Empty(P, Dest);
			((FScriptArray*)Dest)->~FScriptArray();
		};
		O.Num = [](const FMapProperty*, const void* Map) { return ((const FScriptArray*)Map)->Num(); };
		O.Collect = [](const FMapProperty* P, const void* Map, TArray<const void*>& OutKeys, TArray<const void*>& OutValues)
		{
			OutKeys.Reset();
			OutValues.Reset();
			const FScriptArray* Array = (const FScriptArray*)Map;
			const FScriptPairLayout L = GetPairLayout(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				const uint8* Pair = (const uint8*)Array->GetData() + (SIZE_T)Index * L.Stride;
				OutKeys.Add(Pair);
				OutValues.Add(Pair + L.ValueOffset);
			}
		};
		O.Find = [](const FMapProperty* P, const void* Map, const void* Key) -> void*
		{
			const FScriptArray* Array = (const FScriptArray*)Map;
			const FScriptPairLayout L = GetPairLayout(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				uint8* Pair = (uint8*)Array->GetData() + (SIZE_T)Index * L.Stride;
				if (P->KeyProp->Identical(Pair, Key, 0))
				{
					return Pair + L.ValueOffset;
				}
			}
			return nullptr;
		};
		O.Add = [](const FMapProperty* P, void* Map, const void* Key, const void* Value) -> void*
		{
			if (void* Found = FMapPropertyOps::GetScriptOps().Find(P, Map, Key))
			{
				P->ValueProp->CopySingleValue(Found, Value);
				return Found;
			}
			FScriptArray* Array = (FScriptArray*)Map;
			const FScriptPairLayout L = GetPairLayout(P);
			const int32 Index = Array->Add(1, L.Stride, (uint32)L.Alignment);
			uint8* Pair = (uint8*)Array->GetData() + (SIZE_T)Index * L.Stride;
			InitOne(P->KeyProp, Pair);
			InitOne(P->ValueProp, Pair + L.ValueOffset);
			P->KeyProp->CopySingleValue(Pair, Key);
			P->ValueProp->CopySingleValue(Pair + L.ValueOffset, Value);
			return Pair + L.ValueOffset;
		};
		O.Remove = [](const FMapProperty* P, void* Map, const void* Key)
		{
			FScriptArray* Array = (FScriptArray*)Map;
			const FScriptPairLayout L = GetPairLayout(P);
			for (int32 Index = 0; Index < Array->Num(); ++Index)
			{
				uint8* Pair = (uint8*)Array->GetData() + (SIZE_T)Index * L.Stride;
				if (P->KeyProp->Identical(Pair, Key, 0))
				{
					DestroyOne(P->KeyProp, Pair);
					DestroyOne(P->ValueProp, Pair + L.ValueOffset);
					Array->Remove(Index, 1, L.Stride, (uint32)L.Alignment);
					return true;
				}
			}
			return false;
		};
		O.Copy = [](const FMapProperty* P, void* Dest, const void* Src)
		{
			if (Dest == Src)
			{
				return;
			}
			const FMapPropertyOps& Ops = FMapPropertyOps::GetScriptOps();
			Ops.Empty(P, Dest);
			TArray<const void*> Keys, Values;
			Ops.Collect(P, Src, Keys, Values);
			for (int32 Index = 0; Index < Keys.Num(); ++Index)
			{
				Ops.Add(P, Dest, Keys[Index], Values[Index]);
			}
		};
		return O;
	}
}

namespace
{
	// A set or map member holds ArrayDim values ElementSize apart; the property's Ops handle one of them.
	template <typename TContainerProperty>
	void ConstructContainerValues(const TContainerProperty* Property, void* Dest)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->Ops->Construct(Property, (uint8*)Dest + (SIZE_T)Index * Property->ElementSize);
		}
	}

	template <typename TContainerProperty>
	void DestroyContainerValues(const TContainerProperty* Property, void* Dest)
	{
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			Property->Ops->Destruct(Property, (uint8*)Dest + (SIZE_T)Index * Property->ElementSize);
		}
	}

	template <typename TContainerProperty>
	void CopyContainerValues(const TContainerProperty* Property, void* Dest, const void* Src, int32 Count)
	{
		for (int32 Index = 0; Index < Count; ++Index)
		{
			const SIZE_T Offset = (SIZE_T)Index * Property->ElementSize;
			Property->Ops->Copy(Property, (uint8*)Dest + Offset, (const uint8*)Src + Offset);
		}
	}
}

#define HE_IMPLEMENT_CONTAINER_VALUE_OPS(TClass) \
	void TClass::InitializeValueInternal(void* Dest) const { ConstructContainerValues(this, Dest); } \
	void TClass::DestroyValueInternal(void* Dest) const { DestroyContainerValues(this, Dest); } \
	void TClass::CopyValuesInternal(void* Dest, const void* Src, int32 Count) const { CopyContainerValues(this, Dest, Src, Count); } \
	uint32 TClass::GetValueTypeHashInternal(const void* Src) const { return (uint32)Ops->Num(this, Src); } \
	int32 TClass::GetMinAlignment() const { return Ops ? Ops->Alignment : (int32)alignof(FScriptArray); }

const FSetPropertyOps& FSetPropertyOps::GetScriptOps()
{
	static const FSetPropertyOps Ops = MakeScriptSetOps();
	return Ops;
}

const FMapPropertyOps& FMapPropertyOps::GetScriptOps()
{
	static const FMapPropertyOps Ops = MakeScriptMapOps();
	return Ops;
}

FSetProperty::FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptArray);
}

FSetProperty::~FSetProperty()
{
	delete ElementProp;
}

void FSetProperty::AddCppProperty(FProperty* Property)
{
	AdoptInnerProperty(this, ElementProp, Property);
}

bool FSetProperty::SameType(const FProperty* Other) const
{
	return FProperty::SameType(Other) && ElementProp && ElementProp->SameType(((const FSetProperty*)Other)->ElementProp);
}

void FSetProperty::LinkInternal()
{
	if (!Ops)
	{
		Ops = &FSetPropertyOps::GetScriptOps();
	}
	if (ElementProp)
	{
		ElementProp->Link();
	}
	ElementSize = Ops->Size;
}

bool FSetProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptSetHelper HelperA(this, A);
	if (!B)
	{
		return HelperA.Num() == 0;
	}
	FScriptSetHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		if (HelperB.FindElementIndex(HelperA.GetElementPtr(Index)) == INDEX_NONE)
		{
			return false;
		}
	}
	return true;
}

FString FSetProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && ElementProp)
	{
		FString InnerExtended;
		FString InnerType = ElementProp->GetCPPType(&InnerExtended, CPPExportFlags);
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s>"), *InnerType, *InnerExtended);
	}
	return TEXT("TSet");
}

void FSetProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptSetHelper Helper(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		ElementProp->ExportTextItem_Direct(ValueStr, Helper.GetElementPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
	}
	ValueStr += TEXT(")");
}

const TCHAR* FSetProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	Buffer = OpenListText(Buffer, this, ErrorText);
	if (!Buffer)
	{
		return nullptr;
	}
	FScriptSetHelper Helper(this, Data);
	Helper.EmptyElements();
	void* Temp = MallocValue(ElementProp);
	const TCHAR* Result = ImportListItems(Buffer, [&](const TCHAR* Item)
	{
		InitOne(ElementProp, Temp);
		const TCHAR* After = ElementProp->ImportText_Direct(Item, Temp, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		if (After)
		{
			Helper.AddElement(Temp);
		}
		DestroyOne(ElementProp, Temp);
		return After;
	});
	FMemory::Free(Temp);
	return Result;
}

HE_IMPLEMENT_CONTAINER_VALUE_OPS(FSetProperty)

FMapProperty::FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: FProperty(InOwner, InName, InObjectFlags)
{
	ClassPrivate = StaticClass();
	ElementSize = sizeof(FScriptArray);
}

FMapProperty::~FMapProperty()
{
	delete KeyProp;
	delete ValueProp;
}

void FMapProperty::AddCppProperty(FProperty* Property)
{
	AdoptInnerProperty(this, KeyProp ? ValueProp : KeyProp, Property);
}

bool FMapProperty::SameType(const FProperty* Other) const
{
	const FMapProperty* OtherMap = (const FMapProperty*)Other;
	return FProperty::SameType(Other) && KeyProp && ValueProp && KeyProp->SameType(OtherMap->KeyProp) && ValueProp->SameType(OtherMap->ValueProp);
}

void FMapProperty::LinkInternal()
{
	if (!Ops)
	{
		Ops = &FMapPropertyOps::GetScriptOps();
	}
	if (KeyProp)
	{
		KeyProp->Link();
	}
	if (ValueProp)
	{
		ValueProp->Link();
	}
	ElementSize = Ops->Size;
}

bool FMapProperty::Identical(const void* A, const void* B, uint32 PortFlags) const
{
	FScriptMapHelper HelperA(this, A);
	if (!B)
	{
		return HelperA.Num() == 0;
	}
	FScriptMapHelper HelperB(this, B);
	if (HelperA.Num() != HelperB.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < HelperA.Num(); ++Index)
	{
		const uint8* Other = HelperB.FindValueFromHash(HelperA.GetKeyPtr(Index));
		if (!Other || !ValueProp->Identical(HelperA.GetValuePtr(Index), Other, PortFlags))
		{
			return false;
		}
	}
	return true;
}

FString FMapProperty::GetCPPType(FString* ExtendedTypeText, uint32 CPPExportFlags) const
{
	if (ExtendedTypeText && KeyProp && ValueProp)
	{
		FString KeyExtended, ValueExtended;
		FString KeyType = KeyProp->GetCPPType(&KeyExtended, CPPExportFlags);
		FString ValueType = ValueProp->GetCPPType(&ValueExtended, CPPExportFlags);
		*ExtendedTypeText = FString::Printf(TEXT("<%s%s,%s%s>"), *KeyType, *KeyExtended, *ValueType, *ValueExtended);
	}
	return TEXT("TMap");
}

void FMapProperty::ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FScriptMapHelper Helper(this, PropertyValue);
	ValueStr += TEXT("(");
	for (int32 Index = 0; Index < Helper.Num(); ++Index)
	{
		if (Index > 0)
		{
			ValueStr += TEXT(",");
		}
		ValueStr += TEXT("(");
		KeyProp->ExportTextItem_Direct(ValueStr, Helper.GetKeyPtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(", ");
		ValueProp->ExportTextItem_Direct(ValueStr, Helper.GetValuePtr(Index), nullptr, Parent, PortFlags | PPF_Delimited, ExportRootScope);
		ValueStr += TEXT(")");
	}
	ValueStr += TEXT(")");
}

const TCHAR* FMapProperty::ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const
{
	Buffer = OpenListText(Buffer, this, ErrorText);
	if (!Buffer)
	{
		return nullptr;
	}
	FScriptMapHelper Helper(this, Data);
	Helper.EmptyValues();
	void* Key = MallocValue(KeyProp);
	void* Value = MallocValue(ValueProp);
	const TCHAR* Result = nullptr;
	for (;;)
	{
		Buffer = SkipWhitespace(Buffer);
		if (*Buffer == TEXT(')'))
		{
			Result = Buffer + 1;
			break;
		}
		if (*Buffer != TEXT('('))
		{
			break;
		}
		Buffer = SkipWhitespace(Buffer + 1);
		InitOne(KeyProp, Key);
		InitOne(ValueProp, Value);
		const TCHAR* AfterKey = KeyProp->ImportText_Direct(Buffer, Key, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
		const TCHAR* AfterValue = nullptr;
		if (AfterKey)
		{
			AfterKey = SkipWhitespace(AfterKey);
			if (*AfterKey == TEXT(','))
			{
				AfterValue = ValueProp->ImportText_Direct(SkipWhitespace(AfterKey + 1), Value, OwnerObject, PortFlags | PPF_Delimited, ErrorText);
			}
		}
		if (AfterKey && AfterValue)
		{
			Helper.AddPair(Key, Value);
			Buffer = SkipWhitespace(AfterValue);
		}
		else
		{
			Buffer = SkipValue(Buffer);
			if (*Buffer == TEXT(','))
			{
				Buffer = SkipValue(Buffer + 1);
			}
		}
		DestroyOne(KeyProp, Key);
		DestroyOne(ValueProp, Value);
		if (*Buffer != TEXT(')'))
		{
			break;
		}
		Buffer = SkipWhitespace(Buffer + 1);
		if (*Buffer == TEXT(','))
		{
			++Buffer;
		}
	}
	FMemory::Free(Key);
	FMemory::Free(Value);
	return Result;
}

HE_IMPLEMENT_CONTAINER_VALUE_OPS(FMapProperty)

FScriptSetHelper::FScriptSetHelper(const FSetProperty* InProperty, const void* InSet)
	: SetProperty(InProperty), ElementProp(InProperty->ElementProp), Set(const_cast<void*>(InSet))
{
	Refresh();
}

void FScriptSetHelper::Refresh()
{
	SetProperty->Ops->Collect(SetProperty, Set, Elements);
}

void FScriptSetHelper::AddElement(const void* Element)
{
	SetProperty->Ops->Add(SetProperty, Set, Element);
	Refresh();
}

bool FScriptSetHelper::RemoveElement(const void* Element)
{
	const bool bRemoved = SetProperty->Ops->Remove(SetProperty, Set, Element);
	Refresh();
	return bRemoved;
}

int32 FScriptSetHelper::FindElementIndex(const void* Element) const
{
	void* Found = SetProperty->Ops->Find(SetProperty, Set, Element);
	return Found ? Elements.Find((const void*)Found) : INDEX_NONE;
}

void FScriptSetHelper::EmptyElements(int32 Slack)
{
	SetProperty->Ops->Empty(SetProperty, Set);
	Refresh();
}

FScriptMapHelper::FScriptMapHelper(const FMapProperty* InProperty, const void* InMap)
	: MapProperty(InProperty), KeyProp(InProperty->KeyProp), ValueProp(InProperty->ValueProp), Map(const_cast<void*>(InMap))
{
	Refresh();
}

void FScriptMapHelper::Refresh()
{
	MapProperty->Ops->Collect(MapProperty, Map, Keys, Values);
}

void FScriptMapHelper::AddPair(const void* Key, const void* Value)
{
	MapProperty->Ops->Add(MapProperty, Map, Key, Value);
	Refresh();
}

uint8* FScriptMapHelper::FindValueFromHash(const void* Key) const
{
	return (uint8*)MapProperty->Ops->Find(MapProperty, Map, Key);
}

int32 FScriptMapHelper::FindMapIndexWithKey(const void* Key) const
{
	const void* Value = FindValueFromHash(Key);
	return Value ? Values.Find(Value) : INDEX_NONE;
}

bool FScriptMapHelper::RemovePair(const void* Key)
{
	const bool bRemoved = MapProperty->Ops->Remove(MapProperty, Map, Key);
	Refresh();
	return bRemoved;
}

void FScriptMapHelper::EmptyValues(int32 Slack)
{
	MapProperty->Ops->Empty(MapProperty, Map);
	Refresh();
}

// ---------------------------------------------------------------------------------------------
// Reference walking
// ---------------------------------------------------------------------------------------------
void UE::CoreUObject::Private::ForEachObjectReference(const FProperty* Property, void* Value, TFunctionRef<void(UObject*& Ref)> Visit)
{
	if (const FObjectProperty* ObjectProperty = CastField<FObjectProperty>(Property))
	{
		UObject*& Ref = *(UObject**)Value;
		Visit(Ref);
	}
	else if (const FWeakObjectProperty* WeakProperty = CastField<FWeakObjectProperty>(Property))
	{
		UObject* Ref = WeakProperty->GetObjectPropertyValue(Value);
		UObject* Before = Ref;
		Visit(Ref);
		if (Ref != Before)
		{
			WeakProperty->SetObjectPropertyValue(Value, Ref);
		}
	}
	else if (const FInterfaceProperty* InterfaceProperty = CastField<FInterfaceProperty>(Property))
	{
		UObject* Ref = ((FScriptInterface*)Value)->GetObject();
		UObject* Before = Ref;
		Visit(Ref);
		if (Ref != Before)
		{
			((FScriptInterface*)Value)->SetObject(Ref);
		}
	}
	else if (const FStructProperty* StructProperty = CastField<FStructProperty>(Property))
	{
		for (TFieldIterator<FProperty> It(StructProperty->Struct); It; ++It)
		{
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				ForEachObjectReference(*It, It->ContainerPtrToValuePtr<void>(Value, Index), Visit);
			}
		}
	}
	else if (const FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property))
	{
		FScriptArrayHelper Helper(ArrayProperty, Value);
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			ForEachObjectReference(ArrayProperty->Inner, Helper.GetRawPtr(Index), Visit);
		}
	}
	else if (const FMapProperty* MapProperty = CastField<FMapProperty>(Property))
	{
		FScriptMapHelper Helper(MapProperty, Value);
		for (int32 Index = 0; Index < Helper.Num(); ++Index)
		{
			ForEachObjectReference(MapProperty->ValueProp, Helper.GetValuePtr(Index), Visit);
		}
	}
}
