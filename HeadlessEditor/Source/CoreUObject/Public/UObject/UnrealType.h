// Reflected properties: FProperty and its kinds, container helpers, FPropertyChangedEvent.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Field.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/ScriptInterface.h"
#include "UObject/PropertyPortFlags.h"

// Only used as the optional error sink of the import functions, so a forward declaration is
// enough.
class FOutputDevice;

/**
 * A reflected member of a struct, class or function: its name, flags, metadata, offset, and the
 * operations on a value of its type (construction, copy, identity test, text export/import).
 * "Direct" functions take a pointer to the value; "InContainer" ones take the owning instance.
 */
class COREUOBJECT_API FProperty : public FField
{
	// Each kind in this file repeats this macro with its own name, base and cast constant. The
	// multicast delegate constructors below assign the StaticClass() it supplies to ClassPrivate.
	DECLARE_FIELD(FProperty, FField, CASTCLASS_FProperty)

public:
	/** Static array size (1 for ordinary members). */
	int32 ArrayDim = 1;
	/** Size of one element (set by the kind, structs and containers at link time). */
	int32 ElementSize = 0;
	// SetPropertyFlags and ClearPropertyFlags change this bit by bit, while direct assignment
	// replaces the whole mask.
	EPropertyFlags PropertyFlags = CPF_None;
	uint16 RepIndex = 0;
	FName RepNotifyFunc;
	/** Offset in the owning instance; INDEX_NONE until the owner lays the property out. */
	int32 Offset_Internal = INDEX_NONE;
	// This link is separate from the FField Next link that GetNextProperty follows.
	FProperty* PropertyLinkNext = nullptr;

	FProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Virtual, so the array, set, map and enum kinds, which declare their own destructors, are
	// torn down fully through an FProperty pointer.
	virtual ~FProperty();

	// Layout -------------------------------------------------------------------------------------
	FORCEINLINE int32 GetSize() const { return ArrayDim * ElementSize; }
	// With ArrayDim 3 and ElementSize 4, GetSize gives 12 while GetElementSize stays 4.
	FORCEINLINE int32 GetElementSize() const { return ElementSize; }
	// Overwrites the size computed at link time; GetSize and ContainerPtrToValuePtr both use the
	// new value.
	FORCEINLINE void SetElementSize(int32 NewSize) { ElementSize = NewSize; }
	// Value kinds override this through HE_DECLARE_PROPERTY_VALUE_OPS, so 1 is only the fallback.
	virtual int32 GetMinAlignment() const { return 1; }
	// These four accessors all return the same Offset_Internal and differ only in the name used at
	// the call site. Each gives INDEX_NONE before the property is laid out.
	FORCEINLINE int32 GetOffset_ForInternal() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForUFunction() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ForDebug() const { return Offset_Internal; }
	FORCEINLINE int32 GetOffset_ReplaceWith_ContainerPtrToValuePtr() const { return Offset_Internal; }
	// Only stores the offset; nothing here checks it against ElementSize or against neighbouring
	// properties.
	void SetOffset_Internal(int32 NewOffset) { Offset_Internal = NewOffset; }
	/** Computes ElementSize (and inner layouts) from the type; called when the owner links. */
	void Link() { LinkInternal(); }

	// Both overloads require that the property is laid out (Offset_Internal is not INDEX_NONE) and
	// that ArrayIndex is below ArrayDim, because neither is checked.
	template <typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtr(void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// Offset 16, ElementSize 4 and ArrayIndex 2 give byte 16 + 8 = 24 of the container. The
		// SIZE_T cast does the multiply at pointer width.
		return (ValueType*)((uint8*)ContainerPtr + Offset_Internal + (SIZE_T)ElementSize * ArrayIndex);
	}
	// Const twin for read-only containers, with the same arithmetic.
	template <typename ValueType>
	FORCEINLINE const ValueType* ContainerPtrToValuePtr(const void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		return (const ValueType*)((const uint8*)ContainerPtr + Offset_Internal + (SIZE_T)ElementSize * ArrayIndex);
	}
	template <typename ValueType>
	FORCEINLINE ValueType* ContainerPtrToValuePtrForDefaults(UStruct* ContainerClass, void* ContainerPtr, int32 ArrayIndex = 0) const
	{
		// ContainerClass is ignored, so the result is exactly that of ContainerPtrToValuePtr.
		return ContainerPtrToValuePtr<ValueType>(ContainerPtr, ArrayIndex);
	}

	// Flags ----------------------------------------------------------------------------------------
	FORCEINLINE EPropertyFlags GetPropertyFlags() const { return PropertyFlags; }
	// ORs the bits in, so flags that were already set stay set.
	FORCEINLINE void SetPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags |= NewFlags; }
	// Clears only the given bits and leaves the others as they are.
	FORCEINLINE void ClearPropertyFlags(EPropertyFlags NewFlags) { PropertyFlags &= ~NewFlags; }
	// CPF_AllFlags is special-cased and returns true even when the property has no flags at all.
	// An argument of zero returns false.
	FORCEINLINE bool HasAnyPropertyFlags(uint64 FlagsToCheck) const { return (PropertyFlags & FlagsToCheck) != 0 || FlagsToCheck == CPF_AllFlags; }
	// Zero counts as all present, so HasAllPropertyFlags(0) returns true.
	FORCEINLINE bool HasAllPropertyFlags(uint64 FlagsToCheck) const { return ((uint64)PropertyFlags & FlagsToCheck) == FlagsToCheck; }
	bool IsEditorOnlyProperty() const { return HasAnyPropertyFlags(CPF_EditorOnly); }

	// Values ---------------------------------------------------------------------------------------
	/** Identity of one element; B null compares against the default (zero/empty) value. */
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const = 0;
	// Follows the InContainer convention: the arguments are owning instances, and ArrayIndex picks
	// one element of a static array.
	bool Identical_InContainer(const void* A, const void* B, int32 ArrayIndex = 0, uint32 PortFlags = 0) const;
	/** Constructs all ArrayDim elements at Dest. */
	void InitializeValue(void* Dest) const { InitializeValueInternal(Dest); }
	// Offsets the container by this property before constructing, so a static array is constructed
	// from element 0.
	void InitializeValue_InContainer(void* Container) const { InitializeValueInternal(ContainerPtrToValuePtr<void>(Container)); }
	void DestroyValue(void* Dest) const { DestroyValueInternal(Dest); }
	// Container form of DestroyValue; it starts at element 0, as the initialize form does.
	void DestroyValue_InContainer(void* Container) const { DestroyValueInternal(ContainerPtrToValuePtr<void>(Container)); }
	/** Copies all ArrayDim elements (both sides constructed). */
	void CopyCompleteValue(void* Dest, const void* Src) const
	{
		// A copy onto itself is skipped, so CopyValuesInternal never receives the same pointer as
		// source and destination.
		if (Dest != Src)
		{
			// Passes ArrayDim as the count, so a property with ArrayDim 4 copies all four
			// elements.
			CopyValuesInternal(Dest, Src, ArrayDim);
		}
	}
	// Here both Dest and Src are containers, and the same offset is applied to each, so they must
	// share a layout.
	void CopyCompleteValue_InContainer(void* Dest, const void* Src) const { CopyCompleteValue(ContainerPtrToValuePtr<void>(Dest), ContainerPtrToValuePtr<void>(Src)); }
	// Copies only the element at the given address, one ElementSize, whatever ArrayDim is.
	void CopySingleValue(void* Dest, const void* Src) const
	{
		if (Dest != Src)
		{
			CopyValuesInternal(Dest, Src, 1);
		}
	}
	/** Resets one element to the default value of the type. */
	void ClearValue(void* Data) const { ClearValueInternal(Data); }
	// ArrayIndex selects one element of a static array, and the other elements keep their values.
	void ClearValue_InContainer(void* Container, int32 ArrayIndex = 0) const { ClearValueInternal(ContainerPtrToValuePtr<void>(Container, ArrayIndex)); }
	// Goes through GetValueTypeHashInternal, which the base declares as non-pure and the value-ops
	// macro overrides.
	uint32 GetValueTypeHash(const void* Src) const { return GetValueTypeHashInternal(Src); }

	// Text -----------------------------------------------------------------------------------------
	/** Writes one element's text. DefaultValue (may be null) lets structs write only changed members. */
	void ExportTextItem_Direct(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	// Container form of ExportTextItem_Direct, reading the value at this property's offset in
	// Container.
	void ExportTextItem_InContainer(FString& ValueStr, const void* Container, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	/** Writes the text when the value differs from Delta (or Delta is null / the same pointer); returns whether written. */
	bool ExportText_Direct(FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	// Index selects the static array element to export.
	bool ExportText_InContainer(int32 Index, FString& ValueStr, const void* Data, const void* Delta, UObject* Parent, int32 PortFlags, UObject* ExportRootScope = nullptr) const;
	/** Reads one element; returns the position after the value, or null when the text is not a value of this type. */
	const TCHAR* ImportText_Direct(const TCHAR* Buffer, void* PropertyPtr, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = nullptr) const;
	// Container form of ImportText_Direct, writing into this property's slot in Container.
	const TCHAR* ImportText_InContainer(const TCHAR* Buffer, void* Container, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText = nullptr) const;

	// Type -----------------------------------------------------------------------------------------
	/** The C++ type ("int32", "FVector", "TArray" with "<int32>" in ExtendedTypeText when given). */
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const = 0;
	// Unlike GetCPPType, ExtendedTypeText is a required reference here, not an optional pointer.
	virtual FString GetCPPMacroType(FString& ExtendedTypeText) const;
	/** Same kind and same referenced types (struct, class, enum, inner kinds). */
	virtual bool SameType(const FProperty* Other) const;
	bool ShouldPort(uint32 PortFlags = 0) const;

	// Follows the FField Next link and casts without checking the field's kind, so it suits only
	// lists that hold properties.
	FProperty* GetNextProperty() const { return (FProperty*)Next; }

protected:
	// These pure virtuals are declared for each value kind by HE_DECLARE_PROPERTY_VALUE_OPS. The
	// public Direct, InContainer and value functions above call into them.
	virtual void ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const = 0;
	// The argument order differs from the public ImportText_Direct: here PortFlags comes before
	// OwnerObject.
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const = 0;
	// Both InitializeValue and InitializeValue_InContainer arrive here.
	virtual void InitializeValueInternal(void* Dest) const = 0;
	virtual void DestroyValueInternal(void* Dest) const = 0;
	// Count is ArrayDim when called from CopyCompleteValue and 1 when called from CopySingleValue.
	// Through either caller, Dest and Src are never the same pointer.
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const = 0;
	// Not pure, unlike the construct and copy hooks, so a kind that does not override it still has
	// a clear.
	virtual void ClearValueInternal(void* Data) const;
	virtual uint32 GetValueTypeHashInternal(const void* Src) const;
	// Empty by default, so Link() leaves ElementSize at 0 for a kind that does not override it.
	virtual void LinkInternal() {}
};

/** Overrides every value kind implements (bodies in the object system's sources). */
#define HE_DECLARE_PROPERTY_VALUE_OPS() \
public: \
	virtual bool Identical(const void* A, const void* B, uint32 PortFlags = 0) const override; \
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override; \
	virtual int32 GetMinAlignment() const override; \
\
protected: \
	virtual void ExportText_Internal(FString& ValueStr, const void* PropertyValue, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const override; \
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override; \
	virtual void InitializeValueInternal(void* Dest) const override; \
	virtual void DestroyValueInternal(void* Dest) const override; \
	virtual void CopyValuesInternal(void* Dest, const void* Src, int32 Count) const override; \
	virtual uint32 GetValueTypeHashInternal(const void* Src) const override; \
	virtual void LinkInternal() override; \
\
public:

/** Typed accessors of a property whose value is the C++ type TCppType. */
template <typename InTCppType, typename TBase>
class TPropertyTyped : public TBase
{
public:
	// Names the value type so generic code can ask a typed kind for it. FBoolProperty and the
	// reference kinds declare their own.
	typedef InTCppType TCppType;
	using TBase::TBase;

	// Reads through a raw cast: A must point at a constructed TCppType, and nothing checks the
	// property kind.
	static FORCEINLINE TCppType GetPropertyValue(const void* A) { return *(const TCppType*)A; }
	static FORCEINLINE const TCppType* GetPropertyValuePtr(const void* A) { return (const TCppType*)A; }
	static FORCEINLINE TCppType* GetPropertyValuePtr(void* A) { return (TCppType*)A; }
	// A plain assignment, so TCppType's copy assignment runs and A must already hold a constructed
	// value.
	static FORCEINLINE void SetPropertyValue(void* A, const TCppType& Value) { *(TCppType*)A = Value; }
	// Value-initialized: 0 for the numeric kinds and an empty value for FString, FName and FText.
	static FORCEINLINE TCppType GetDefaultPropertyValue() { return TCppType(); }
	// this->template is needed because ContainerPtrToValuePtr lives in the dependent base TBase.
	FORCEINLINE TCppType GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	FORCEINLINE TCppType* GetPropertyValuePtr_InContainer(void* A, int32 ArrayIndex = 0) const { return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	FORCEINLINE const TCppType* GetPropertyValuePtr_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValuePtr(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	// Offsets into the container first and then assigns; ArrayIndex picks a static array element.
	FORCEINLINE void SetPropertyValue_InContainer(void* A, const TCppType& Value, int32 ArrayIndex = 0) const { SetPropertyValue(this->template ContainerPtrToValuePtr<void>(A, ArrayIndex), Value); }
};

// ---------------------------------------------------------------------------------------------
// Numbers
// ---------------------------------------------------------------------------------------------
class COREUOBJECT_API FNumericProperty : public FProperty
{
	// Common base of the generated number kinds and FByteProperty. FEnumProperty does not derive
	// from it; it holds one instead.
	DECLARE_FIELD(FNumericProperty, FProperty, CASTCLASS_FNumericProperty)

public:
	using FProperty::FProperty;

	// These defaults describe an integer with no enum. Only FByteProperty overrides IsEnum and
	// GetIntPropertyEnum.
	virtual bool IsFloatingPoint() const { return false; }
	virtual bool IsInteger() const { return true; }
	virtual bool IsEnum() const { return false; }
	virtual UEnum* GetIntPropertyEnum() const { return nullptr; }
	// The two overloads keep unsigned and signed sources apart, so a 64-bit value is read with the
	// sign the caller chose.
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const = 0;
	virtual void SetIntPropertyValue(void* Data, int64 Value) const = 0;
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const = 0;
	virtual void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const = 0;
	// The getters mirror the setters: signed, unsigned, floating point and text.
	virtual int64 GetSignedIntPropertyValue(const void* Data) const = 0;
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const = 0;
	virtual double GetFloatingPointPropertyValue(const void* Data) const = 0;
	virtual FString GetNumericPropertyValueToString(const void* Data) const = 0;
	bool CanHoldValue(int64 Value) const;
};

// Expands the value-ops list, IsFloatingPoint, IsInteger and the conversions. IsEnum and
// GetIntPropertyEnum keep the FNumericProperty defaults.
#define HE_DECLARE_NUMERIC_OVERRIDES() \
	HE_DECLARE_PROPERTY_VALUE_OPS() \
	virtual bool IsFloatingPoint() const override; \
	virtual bool IsInteger() const override; \
	virtual void SetIntPropertyValue(void* Data, uint64 Value) const override; \
	virtual void SetIntPropertyValue(void* Data, int64 Value) const override; \
	virtual void SetFloatingPointPropertyValue(void* Data, double Value) const override; \
	virtual void SetNumericPropertyValueFromString(void* Data, const TCHAR* Value) const override; \
	virtual int64 GetSignedIntPropertyValue(const void* Data) const override; \
	virtual uint64 GetUnsignedIntPropertyValue(const void* Data) const override; \
	virtual double GetFloatingPointPropertyValue(const void* Data) const override; \
	virtual FString GetNumericPropertyValueToString(const void* Data) const override;

// Each generated class gets a constructor and the numeric overrides. It passes 0 where the base
// kinds pass a CASTCLASS_ constant.
#define HE_DECLARE_NUMERIC_PROPERTY(TClass, TCpp) \
	class COREUOBJECT_API TClass : public TPropertyTyped<TCpp, FNumericProperty> \
	{ \
		DECLARE_FIELD(TClass, FNumericProperty, 0) \
	public: \
		TClass(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags); \
		HE_DECLARE_NUMERIC_OVERRIDES() \
	};

// Nine kinds are generated here. uint8 is not among them, because FByteProperty covers it along
// with its optional enum.
HE_DECLARE_NUMERIC_PROPERTY(FInt8Property, int8)
HE_DECLARE_NUMERIC_PROPERTY(FInt16Property, int16)
HE_DECLARE_NUMERIC_PROPERTY(FIntProperty, int32)
HE_DECLARE_NUMERIC_PROPERTY(FInt64Property, int64)
HE_DECLARE_NUMERIC_PROPERTY(FUInt16Property, uint16)
HE_DECLARE_NUMERIC_PROPERTY(FUInt32Property, uint32)
HE_DECLARE_NUMERIC_PROPERTY(FUInt64Property, uint64)
HE_DECLARE_NUMERIC_PROPERTY(FFloatProperty, float)
HE_DECLARE_NUMERIC_PROPERTY(FDoubleProperty, double)

/** A byte, optionally holding a value of an enumeration (TEnumAsByte). */
class COREUOBJECT_API FByteProperty : public TPropertyTyped<uint8, FNumericProperty>
{
	// Passes 0 as the cast constant, like the generated number kinds.
	DECLARE_FIELD(FByteProperty, FNumericProperty, 0)

public:
	FByteProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// Null means a plain byte. When set, IsEnum returns true and GetIntPropertyEnum returns this
	// enum.
	UEnum* Enum = nullptr;
	virtual UEnum* GetIntPropertyEnum() const override { return Enum; }
	virtual bool IsEnum() const override { return Enum != nullptr; }
	// Overrides the base test; under the SameType contract, the referenced enum counts.
	virtual bool SameType(const FProperty* Other) const override;
	// The macro ends in public:, so the numeric declarations it adds are public.
	HE_DECLARE_NUMERIC_OVERRIDES()
};

/** A value of a reflected enumeration stored in an underlying numeric property. */
class COREUOBJECT_API FEnumProperty : public FProperty
{
	// Unlike FByteProperty, this kind holds its value through a separate numeric property instead
	// of being one.
	DECLARE_FIELD(FEnumProperty, FProperty, CASTCLASS_FEnumProperty)

public:
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	// The two constructors differ only in taking the enumeration up front.
	FEnumProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UEnum* InEnum);
	virtual ~FEnumProperty();

	// Returns the field as it is, with no lazy creation.
	FNumericProperty* GetUnderlyingProperty() const { return UnderlyingProp; }
	UEnum* GetEnum() const { return Enum; }
	void SetEnum(UEnum* InEnum) { Enum = InEnum; }
	/** Takes the underlying numeric property (FByteProperty when none is given). */
	virtual void AddCppProperty(FProperty* Inner) override;
	virtual bool SameType(const FProperty* Other) const override;

	// Public alongside its accessor, so code may read or set it directly.
	FNumericProperty* UnderlyingProp = nullptr;
	// SetEnum only assigns this field.
	UEnum* Enum = nullptr;

	// The value operations belong to this kind, because it derives directly from FProperty and not
	// from FNumericProperty.
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

class COREUOBJECT_API FBoolProperty : public FProperty
{
	DECLARE_FIELD(FBoolProperty, FProperty, CASTCLASS_FBoolProperty)

public:
	FBoolProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);

	// Declared by hand because this kind does not use TPropertyTyped. Its accessors are not
	// static, since they need the masks.
	typedef bool TCppType;
	/** Native bool: FieldSize 1, field mask 0xFF, written as 1. Bitfields use one bit of a byte. */
	uint8 FieldSize = 1;
	// Index of the byte inside the value that holds the flag; both accessors add it to the value
	// address.
	uint8 ByteOffset = 0;
	// The bits written when setting true. For a native bool, the default 1 writes the byte as 1.
	uint8 ByteMask = 1;
	// The bits tested and cleared. 0xFF means the whole byte, which is how IsNativeBool recognizes
	// a native bool.
	uint8 FieldMask = 0xFF;

	void SetBoolSize(uint32 InSize, bool bIsNativeBool = false, uint32 InBitMask = 0);
	bool IsNativeBool() const { return FieldMask == 0xFF; }
	// True when any FieldMask bit is set. A bitfield at bit 2 of byte 1 has ByteOffset 1 and
	// FieldMask 0x04, so a byte of 0x06 reads true and 0x02 reads false.
	FORCEINLINE bool GetPropertyValue(const void* A) const { return (((const uint8*)A)[ByteOffset] & FieldMask) != 0; }
	// Clears FieldMask and then ORs in ByteMask. With mask 0x04 on a byte of 0x02, setting true
	// gives 0x06 and setting false gives back 0x02.
	FORCEINLINE void SetPropertyValue(void* A, bool Value) const
	{
		// Works on the one byte at ByteOffset, so neighbouring bits owned by other bitfields keep
		// their values.
		uint8* Byte = (uint8*)A + ByteOffset;
		*Byte = Value ? (uint8)((*Byte & ~FieldMask) | ByteMask) : (uint8)(*Byte & ~FieldMask);
	}
	// Offsets to the element first, and ByteOffset is then added on top of that.
	FORCEINLINE bool GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	FORCEINLINE void SetPropertyValue_InContainer(void* A, bool Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value); }
	// Static, like the typed kinds' version, so generic code can call it on the type.
	static bool GetDefaultPropertyValue() { return false; }

	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// ---------------------------------------------------------------------------------------------
// Texts
// ---------------------------------------------------------------------------------------------
class COREUOBJECT_API FStrProperty : public TPropertyTyped<FString, FProperty>
{
	// The three text kinds get their accessors from TPropertyTyped with FString, FName and FText,
	// and each declares its own value operations.
	DECLARE_FIELD(FStrProperty, FProperty, CASTCLASS_FStrProperty)

public:
	FStrProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// FName values are read and written by plain copies through TPropertyTyped's casts.
class COREUOBJECT_API FNameProperty : public TPropertyTyped<FName, FProperty>
{
	DECLARE_FIELD(FNameProperty, FProperty, CASTCLASS_FNameProperty)

public:
	FNameProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

class COREUOBJECT_API FTextProperty : public TPropertyTyped<FText, FProperty>
{
	DECLARE_FIELD(FTextProperty, FProperty, CASTCLASS_FTextProperty)

public:
	FTextProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// ---------------------------------------------------------------------------------------------
// Object references
// ---------------------------------------------------------------------------------------------
class COREUOBJECT_API FObjectPropertyBase : public FProperty
{
	// Shared base of the reference kinds. Each kind decides how a reference is stored by
	// overriding the get and set virtuals.
	DECLARE_FIELD(FObjectPropertyBase, FProperty, CASTCLASS_FObjectPropertyBase)

public:
	// InClass is optional; SetPropertyClass can supply the class later.
	FObjectPropertyBase(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass = nullptr);

	/** The class (or base class) of the referenced objects. */
	UClass* PropertyClass = nullptr;
	// A plain assignment; values already held are not checked against the new class.
	void SetPropertyClass(UClass* NewPropertyClass) { PropertyClass = NewPropertyClass; }

	// This pure pair lets code read or write any reference kind as a UObject* without knowing how
	// that kind stores it.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const = 0;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const = 0;
	// Offsets to the element first, then dispatches to the kind's virtual.
	UObject* GetObjectPropertyValue_InContainer(const void* ContainerAddress, int32 ArrayIndex = 0) const { return GetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex)); }
	void SetObjectPropertyValue_InContainer(void* ContainerAddress, UObject* Value, int32 ArrayIndex = 0) const { SetObjectPropertyValue(ContainerPtrToValuePtr<void>(ContainerAddress, ArrayIndex), Value); }
	virtual bool SameType(const FProperty* Other) const override;

	/** The reference text: "/Script/Engine.StaticMesh'/Game/M.M'" (None for null), relative to the export root when asked. */
	static FString GetExportPath(const UObject* Object, const UObject* Parent, const UObject* ExportRootScope, uint32 PortFlags);
	/** Reads a reference text and finds (or loads) the object; a class mismatch gives false. */
	static bool ParseObjectPropertyValue(const FProperty* Property, UObject* OwnerObject, UClass* RequiredMetaClass, uint32 PortFlags, const TCHAR*& Buffer, UObject*& OutObject);
	// Text is a finished reference text, unlike the buffer that ParseObjectPropertyValue advances
	// by reference.
	static UObject* FindImportedObject(const FProperty* Property, UObject* OwnerObject, UClass* ObjectClass, UClass* RequiredMetaClass, const TCHAR* Text, uint32 PortFlags = 0);
};

class COREUOBJECT_API FObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FObjectProperty, FObjectPropertyBase, CASTCLASS_FObjectProperty)

public:
	// A raw UObject*, so GetPropertyValue and SetPropertyValue are single loads and stores.
	typedef UObject* TCppType;
	FObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass = nullptr);

	// The loaded pointer is not checked for validity.
	static FORCEINLINE UObject* GetPropertyValue(const void* A) { return *(UObject* const*)A; }
	static FORCEINLINE void SetPropertyValue(void* A, UObject* Value) { *(UObject**)A = Value; }
	FORCEINLINE UObject* GetPropertyValue_InContainer(const void* A, int32 ArrayIndex = 0) const { return GetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex)); }
	FORCEINLINE void SetPropertyValue_InContainer(void* A, UObject* Value, int32 ArrayIndex = 0) const { SetPropertyValue(ContainerPtrToValuePtr<void>(A, ArrayIndex), Value); }
	// The virtual forms call the static ones, so both paths read and write the same raw pointer.
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override { return GetPropertyValue(PropertyValueAddress); }
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override { SetPropertyValue(PropertyValueAddress, Value); }

	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// Inherits the raw-pointer storage, so a class reference is held as a UObject* that points at a
// UClass.
class COREUOBJECT_API FClassProperty : public FObjectProperty
{
	DECLARE_FIELD(FClassProperty, FObjectProperty, CASTCLASS_FClassProperty)

public:
	FClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass = nullptr);
	/** The classes held must derive from MetaClass. */
	UClass* MetaClass = nullptr;
	// Only stores the class; values already held are not checked again.
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	virtual bool SameType(const FProperty* Other) const override;
	// Overrides FObjectProperty's version, so this kind spells its own C++ type.
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;

protected:
	// Only import is overridden here. Export and the other value operations come from
	// FObjectProperty.
	virtual const TCHAR* ImportText_Internal(const TCHAR* Buffer, void* Data, int32 PortFlags, UObject* OwnerObject, FOutputDevice* ErrorText) const override;
};

class COREUOBJECT_API FWeakObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FWeakObjectProperty, FObjectPropertyBase, CASTCLASS_FWeakObjectProperty)

public:
	// The value is an FWeakObjectPtr, so the get and set virtuals below are out of line, unlike
	// FObjectProperty's inline ones.
	typedef FWeakObjectPtr TCppType;
	FWeakObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass = nullptr);
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

class COREUOBJECT_API FSoftObjectProperty : public FObjectPropertyBase
{
	DECLARE_FIELD(FSoftObjectProperty, FObjectPropertyBase, CASTCLASS_FSoftObjectProperty)

public:
	typedef FSoftObjectPtr TCppType;
	FSoftObjectProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InClass = nullptr);
	virtual UObject* GetObjectPropertyValue(const void* PropertyValueAddress) const override;
	virtual void SetObjectPropertyValue(void* PropertyValueAddress, UObject* Value) const override;
	// Returns a reference into the value itself, not a copy.
	static FORCEINLINE const FSoftObjectPtr& GetPropertyValue(const void* A) { return *(const FSoftObjectPtr*)A; }
	// Runs FSoftObjectPtr's assignment, so A must already hold a constructed value.
	static FORCEINLINE void SetPropertyValue(void* A, const FSoftObjectPtr& Value) { *(FSoftObjectPtr*)A = Value; }
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// Inherits the soft storage and every value operation; only SameType and GetCPPType are
// overridden.
class COREUOBJECT_API FSoftClassProperty : public FSoftObjectProperty
{
	DECLARE_FIELD(FSoftClassProperty, FSoftObjectProperty, CASTCLASS_FSoftClassProperty)

public:
	FSoftClassProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InMetaClass = nullptr);
	// Kept separate from FClassProperty's MetaClass, because the two kinds share no base below
	// FObjectPropertyBase.
	UClass* MetaClass = nullptr;
	void SetMetaClass(UClass* NewMetaClass) { MetaClass = NewMetaClass; }
	virtual bool SameType(const FProperty* Other) const override;
	virtual FString GetCPPType(FString* ExtendedTypeText = nullptr, uint32 CPPExportFlags = 0) const override;
};

// Derives directly from FProperty, not from the reference base, so the get and set virtuals above
// do not apply to it.
class COREUOBJECT_API FInterfaceProperty : public FProperty
{
	DECLARE_FIELD(FInterfaceProperty, FProperty, CASTCLASS_FInterfaceProperty)

public:
	typedef FScriptInterface TCppType;
	FInterfaceProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UClass* InInterfaceClass = nullptr);
	// Like the MetaClass fields, its setter only assigns it.
	UClass* InterfaceClass = nullptr;
	void SetInterfaceClass(UClass* NewInterfaceClass) { InterfaceClass = NewInterfaceClass; }
	virtual bool SameType(const FProperty* Other) const override;
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// ---------------------------------------------------------------------------------------------
// Structs
// ---------------------------------------------------------------------------------------------
class COREUOBJECT_API FStructProperty : public FProperty
{
	DECLARE_FIELD(FStructProperty, FProperty, CASTCLASS_FStructProperty)

public:
	FStructProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UScriptStruct* InStruct = nullptr);
	// Public and assigned directly; the constructor can also take it up front.
	UScriptStruct* Struct = nullptr;
	virtual bool SameType(const FProperty* Other) const override;
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// ---------------------------------------------------------------------------------------------
// Delegates
// ---------------------------------------------------------------------------------------------
class COREUOBJECT_API FDelegateProperty : public FProperty
{
	DECLARE_FIELD(FDelegateProperty, FProperty, CASTCLASS_FDelegateProperty)

public:
	typedef FScriptDelegate TCppType;
	FDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UFunction* InSignatureFunction = nullptr);
	// A public field that the constructor can take, with a default of null.
	UFunction* SignatureFunction = nullptr;
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

class COREUOBJECT_API FMulticastDelegateProperty : public FProperty
{
	DECLARE_FIELD(FMulticastDelegateProperty, FProperty, CASTCLASS_FMulticastDelegateProperty)

public:
	typedef FMulticastScriptDelegate TCppType;
	FMulticastDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UFunction* InSignatureFunction = nullptr);
	UFunction* SignatureFunction = nullptr;
	// A plain cast of the value address; nothing is resolved or copied.
	const FMulticastScriptDelegate* GetMulticastDelegate(const void* PropertyValue) const { return (const FMulticastScriptDelegate*)PropertyValue; }
	HE_DECLARE_PROPERTY_VALUE_OPS()
};

/** The multicast delegate kind of reflected class members (dynamic multicast delegates). */
class COREUOBJECT_API FMulticastInlineDelegateProperty : public FMulticastDelegateProperty
{
	DECLARE_FIELD(FMulticastInlineDelegateProperty, FMulticastDelegateProperty, CASTCLASS_FMulticastInlineDelegateProperty)

public:
	FMulticastInlineDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UFunction* InSignatureFunction = nullptr)
		: FMulticastDelegateProperty(InOwner, InName, InObjectFlags, InSignatureFunction)
	{
		// Runs after the base constructor and replaces the class that constructor recorded, so the
		// field reports this derived kind.
		ClassPrivate = StaticClass();
	}
};

/** The multicast delegate kind of members declared with DECLARE_DYNAMIC_MULTICAST_SPARSE_DELEGATE*. */
class COREUOBJECT_API FMulticastSparseDelegateProperty : public FMulticastDelegateProperty
{
	DECLARE_FIELD(FMulticastSparseDelegateProperty, FMulticastDelegateProperty, CASTCLASS_FMulticastSparseDelegateProperty)

public:
	FMulticastSparseDelegateProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, UFunction* InSignatureFunction = nullptr)
		: FMulticastDelegateProperty(InOwner, InName, InObjectFlags, InSignatureFunction)
	{
		// As with the inline kind, this replaces the class recorded by the base constructor.
		ClassPrivate = StaticClass();
	}
};

// ---------------------------------------------------------------------------------------------
// Containers
// ---------------------------------------------------------------------------------------------
enum class EArrayPropertyFlags : uint8
{
	// As the first enumerator, None is zero; UsesMemoryImageAllocator is the only other value.
	None,
	UsesMemoryImageAllocator
};

/** TArray<T> (and run-time arrays): the value is an FScriptArray of Inner elements. */
class COREUOBJECT_API FArrayProperty : public FProperty
{
	DECLARE_FIELD(FArrayProperty, FProperty, CASTCLASS_FArrayProperty)

public:
	// FScriptArray is the untyped array value; Inner describes each element.
	typedef FScriptArray TCppType;
	FArrayProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags, EArrayPropertyFlags InArrayPropertyFlags = EArrayPropertyFlags::None);
	virtual ~FArrayProperty();

	FProperty* Inner = nullptr;
	EArrayPropertyFlags ArrayFlags = EArrayPropertyFlags::None;
	/** Takes the element property (owned from then on). */
	virtual void AddCppProperty(FProperty* Property) override;
	virtual bool SameType(const FProperty* Other) const override;

	HE_DECLARE_PROPERTY_VALUE_OPS()
};

// Declared ahead because the ops tables below take pointers to these classes before they are
// defined.
class FSetProperty;
class FMapProperty;

/**
 * How a set or map value is stored. Run-time properties use the object system's own storage;
 * native TSet/TMap members get typed operations from the registration templates.
 */
struct COREUOBJECT_API FSetPropertyOps
{
	// Size and Alignment describe the whole set value, not one element.
	int32 Size = 0;
	int32 Alignment = 1;
	// Every entry starts null, so a table must fill in each entry it will be called through. Each
	// entry receives the property, so one table can serve any element type.
	void (*Construct)(const FSetProperty* Property, void* Dest) = nullptr;
	void (*Destruct)(const FSetProperty* Property, void* Dest) = nullptr;
	void (*Copy)(const FSetProperty* Property, void* Dest, const void* Src) = nullptr;
	int32 (*Num)(const FSetProperty* Property, const void* Set) = nullptr;
	/** Pointers to the elements in iteration (insertion) order. */
	void (*Collect)(const FSetProperty* Property, const void* Set, TArray<const void*>& OutElements) = nullptr;
	/** Adds a copy of Element unless an equal one exists; returns the stored element. */
	void* (*Add)(const FSetProperty* Property, void* Set, const void* Element) = nullptr;
	// Takes only the element; the bool result reports the outcome.
	bool (*Remove)(const FSetProperty* Property, void* Set, const void* Element) = nullptr;
	void* (*Find)(const FSetProperty* Property, const void* Set, const void* Element) = nullptr;
	void (*Empty)(const FSetProperty* Property, void* Set) = nullptr;

	/** The storage of run-time set properties. */
	static const FSetPropertyOps& GetScriptOps();
};

// Same shape as FSetPropertyOps, with keys and values handled as pairs.
struct COREUOBJECT_API FMapPropertyOps
{
	// Size and Alignment of the whole map value.
	int32 Size = 0;
	int32 Alignment = 1;
	void (*Construct)(const FMapProperty* Property, void* Dest) = nullptr;
	void (*Destruct)(const FMapProperty* Property, void* Dest) = nullptr;
	void (*Copy)(const FMapProperty* Property, void* Dest, const void* Src) = nullptr;
	int32 (*Num)(const FMapProperty* Property, const void* Map) = nullptr;
	/** Key and value pointers in iteration (insertion) order. */
	void (*Collect)(const FMapProperty* Property, const void* Map, TArray<const void*>& OutKeys, TArray<const void*>& OutValues) = nullptr;
	/** Sets Key to a copy of Value (adding the key when new); returns the stored value. */
	void* (*Add)(const FMapProperty* Property, void* Map, const void* Key, const void* Value) = nullptr;
	// Takes only the key; the value stored under it goes with it.
	bool (*Remove)(const FMapProperty* Property, void* Map, const void* Key) = nullptr;
	/** The stored value of Key, or null. */
	void* (*Find)(const FMapProperty* Property, const void* Map, const void* Key) = nullptr;
	void (*Empty)(const FMapProperty* Property, void* Map) = nullptr;

	// The map counterpart of FSetPropertyOps::GetScriptOps.
	static const FMapPropertyOps& GetScriptOps();
};

class COREUOBJECT_API FSetProperty : public FProperty
{
	DECLARE_FIELD(FSetProperty, FProperty, CASTCLASS_FSetProperty)

public:
	FSetProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FSetProperty();

	FProperty* ElementProp = nullptr;
	// A pointer to a shared table, so run-time and native sets differ only in which table they
	// point at.
	const FSetPropertyOps* Ops = nullptr;
	virtual void AddCppProperty(FProperty* Property) override;
	virtual bool SameType(const FProperty* Other) const override;

	HE_DECLARE_PROPERTY_VALUE_OPS()
};

class COREUOBJECT_API FMapProperty : public FProperty
{
	DECLARE_FIELD(FMapProperty, FProperty, CASTCLASS_FMapProperty)

public:
	FMapProperty(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FMapProperty();

	FProperty* KeyProp = nullptr;
	FProperty* ValueProp = nullptr;
	// Plays the same role as FSetProperty::Ops, pointing at a map table.
	const FMapPropertyOps* Ops = nullptr;
	/** The first call sets the key property, the second the value property. */
	virtual void AddCppProperty(FProperty* Property) override;
	virtual bool SameType(const FProperty* Other) const override;

	HE_DECLARE_PROPERTY_VALUE_OPS()
};

/** Element access and editing of an array value. */
class COREUOBJECT_API FScriptArrayHelper
{
public:
	// The array arrives as const void*, yet the add and remove calls edit it, so pass a writable
	// array when editing.
	FScriptArrayHelper(const FArrayProperty* InProperty, const void* InArray);
	// Builds a helper from the element property alone, for arrays that have no FArrayProperty.
	static FScriptArrayHelper CreateHelperFormInnerProperty(const FProperty* InInnerProperty, const void* InArray);

	// Asks the array every time, so the result follows adds and removes.
	FORCEINLINE bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Num(); }
	FORCEINLINE int32 Num() const { return Array->Num(); }
	// Null on an empty array whatever Index is. Otherwise there is no range check, so Index 3 with
	// ElementSize 8 points 24 bytes into the data.
	FORCEINLINE uint8* GetRawPtr(int32 Index = 0) { return Num() ? (uint8*)Array->GetData() + (SIZE_T)Index * ElementSize : nullptr; }
	FORCEINLINE const uint8* GetRawPtr(int32 Index = 0) const { return Num() ? (const uint8*)Array->GetData() + (SIZE_T)Index * ElementSize : nullptr; }
	// Same as GetRawPtr, including the unchecked index.
	FORCEINLINE uint8* GetElementPtr(int32 Index) { return GetRawPtr(Index); }

	/** Adds one default-constructed element; returns its index. */
	int32 AddValue();
	int32 AddValues(int32 Count);
	int32 AddUninitializedValue();
	void InsertValues(int32 Index, int32 Count = 1);
	void RemoveValues(int32 Index, int32 Count = 1);
	void EmptyValues(int32 Slack = 0);
	void EmptyAndAddValues(int32 Count);
	/** Grows with default elements or shrinks (destroying the removed ones). */
	void Resize(int32 NewNum);
	bool ExpandForIndex(int32 Index);
	void SwapValues(int32 A, int32 B);
	void MoveAssign(void* InOtherArray);

private:
	FScriptArrayHelper(const FProperty* InInner, const void* InArray, int32 InElementSize, uint32 InAlignment);
	void Construct(int32 Index, int32 Count);
	void Destruct(int32 Index, int32 Count);

	const FProperty* InnerProperty;
	FScriptArray* Array;
	// GetRawPtr multiplies by this stored size, not by one read from the property.
	int32 ElementSize;
	uint32 ElementAlignment;
};

class COREUOBJECT_API FScriptArrayHelper_InContainer : public FScriptArrayHelper
{
public:
	// Offsets the container to the array value first; FixedArrayIndex picks a static array
	// element.
	FScriptArrayHelper_InContainer(const FArrayProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptArrayHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

/** Element access and editing of a set value. Indices refer to the elements at the last change. */
class COREUOBJECT_API FScriptSetHelper
{
public:
	FScriptSetHelper(const FSetProperty* InProperty, const void* InSet);

	// Both counts come from the snapshot, so indices run without gaps from 0 to Num() - 1, and a
	// loop up to GetMaxIndex never meets an empty slot.
	int32 Num() const { return Elements.Num(); }
	int32 GetMaxIndex() const { return Elements.Num(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Elements.Num(); }
	// Indexes the snapshot, not the set itself. The pointer matches only while the set is
	// unchanged, and this const function still hands out a writable pointer.
	uint8* GetElementPtr(int32 Index) const { return (uint8*)Elements[Index]; }
	/** Adds a copy of Element (no effect when an equal element exists). */
	void AddElement(const void* Element);
	bool RemoveElement(const void* Element);
	int32 FindElementIndex(const void* Element) const;
	void EmptyElements(int32 Slack = 0);

	// Public fields. Set is edited even though the constructor took it as const.
	const FSetProperty* SetProperty;
	const FProperty* ElementProp;
	void* Set;

private:
	void Refresh();
	// The pointer snapshot that every index addresses.
	TArray<const void*> Elements;
};

class COREUOBJECT_API FScriptSetHelper_InContainer : public FScriptSetHelper
{
public:
	// Offsets the container to the set value first, as the array form does.
	FScriptSetHelper_InContainer(const FSetProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptSetHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

/** Pair access and editing of a map value. Indices refer to the pairs at the last change. */
class COREUOBJECT_API FScriptMapHelper
{
public:
	FScriptMapHelper(const FMapProperty* InProperty, const void* InMap);

	// Keys and Values are parallel snapshots: index 2 in each belongs to the same pair.
	int32 Num() const { return Keys.Num(); }
	int32 GetMaxIndex() const { return Keys.Num(); }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < Keys.Num(); }
	// As in the set helper, these pointers come from the snapshot and stop matching once the map
	// changes outside the helper.
	uint8* GetKeyPtr(int32 Index) const { return (uint8*)Keys[Index]; }
	uint8* GetValuePtr(int32 Index) const { return (uint8*)Values[Index]; }
	/** Sets Key to a copy of Value (added at the end when the key is new). */
	void AddPair(const void* Key, const void* Value);
	/** The value stored under Key, or null. */
	uint8* FindValueFromHash(const void* Key) const;
	int32 FindMapIndexWithKey(const void* Key) const;
	bool RemovePair(const void* Key);
	void EmptyValues(int32 Slack = 0);

	const FMapProperty* MapProperty;
	const FProperty* KeyProp;
	const FProperty* ValueProp;
	// Edited through the helper, although the constructor took it as const.
	void* Map;

private:
	void Refresh();
	// Indexed together with Values; Num and GetMaxIndex read only this array.
	TArray<const void*> Keys;
	TArray<const void*> Values;
};

class COREUOBJECT_API FScriptMapHelper_InContainer : public FScriptMapHelper
{
public:
	// Offsets the container to the map value first; FixedArrayIndex picks a static array element.
	FScriptMapHelper_InContainer(const FMapProperty* InProperty, const void* InContainer, int32 FixedArrayIndex = 0)
		: FScriptMapHelper(InProperty, InProperty->ContainerPtrToValuePtr<void>(InContainer, FixedArrayIndex))
	{
	}
};

// ---------------------------------------------------------------------------------------------
// Edit notifications
// ---------------------------------------------------------------------------------------------
namespace EPropertyChangeType
{
	// Each kind is a single bit, so kinds can be combined: ValueSet | Interactive is 16 + 64 = 80.
	typedef uint32 Type;
	// The constructor's default when the caller names no kind.
	inline constexpr Type Unspecified = 1 << 0;
	inline constexpr Type ArrayAdd = 1 << 1;
	inline constexpr Type ArrayRemove = 1 << 2;
	inline constexpr Type ArrayClear = 1 << 3;
	inline constexpr Type ValueSet = 1 << 4;
	inline constexpr Type Duplicate = 1 << 5;
	inline constexpr Type Interactive = 1 << 6;
	inline constexpr Type Redirected = 1 << 7;
	inline constexpr Type ArrayMove = 1 << 8;
	inline constexpr Type ToggleEditable = 1 << 9;
}

struct COREUOBJECT_API FPropertyChangedEvent
{
	// MemberProperty starts equal to Property, and SetActiveMemberProperty changes it afterwards.
	FPropertyChangedEvent(FProperty* InProperty, EPropertyChangeType::Type InChangeType = EPropertyChangeType::Unspecified)
		: Property(InProperty), MemberProperty(InProperty), ChangeType(InChangeType)
	{
	}

	void SetActiveMemberProperty(FProperty* InActiveMemberProperty) { MemberProperty = InActiveMemberProperty; }
	// Returns NAME_None for a null property instead of dereferencing it; the member form does the
	// same.
	FName GetPropertyName() const { return Property ? Property->GetFName() : NAME_None; }
	FName GetMemberPropertyName() const { return MemberProperty ? MemberProperty->GetFName() : NAME_None; }
	// Always returns 1 here.
	int32 GetNumObjectsBeingEdited() const { return 1; }

	FProperty* Property;
	FProperty* MemberProperty;
	EPropertyChangeType::Type ChangeType;
	// The constructor leaves it at INDEX_NONE.
	int32 ObjectIteratorIndex = INDEX_NONE;
};

/** The chain of properties (outermost first) an edit goes through. */
class COREUOBJECT_API FEditPropertyChain
{
public:
	// Inserts at the front and shifts the rest, so a chain built from the innermost property
	// outward uses AddHead.
	void AddHead(FProperty* P) { Chain.Insert(P, 0); }
	void AddTail(FProperty* P) { Chain.Add(P); }
	// Both ends return null on an empty chain.
	FProperty* GetHead() const { return Chain.Num() ? Chain[0] : nullptr; }
	FProperty* GetTail() const { return Chain.Num() ? Chain.Last() : nullptr; }
	// The active node is the tail, the innermost property; the active member node is the head, the
	// outermost one.
	FProperty* GetActiveNode() const { return GetTail(); }
	FProperty* GetActiveMemberNode() const { return GetHead(); }
	int32 Num() const { return Chain.Num(); }

private:
	// Index 0 holds the outermost property.
	TArray<FProperty*> Chain;
};

namespace UE::CoreUObject
{
	/** Adds a property at the END of a struct's own properties (declaration order); call StaticLink after. */
	COREUOBJECT_API void AppendProperty(UStruct* Struct, FProperty* Property);
	/**
	 * A number that changes whenever any struct's properties or super struct change, or a struct is
	 * deleted: caches of property lookups (by other names than the property's) compare it.
	 */
	COREUOBJECT_API uint64 GetPropertyLayoutSerial();
}
