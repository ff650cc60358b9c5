// Reflected types: UField, UStruct, UScriptStruct, UClass, UEnum, UFunction.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Object.h"
#include "UObject/Field.h"
#include "UObject/TopLevelAssetPath.h"

class FOutputDevice;
struct FSoftObjectPath;
struct FSoftClassPath;

/** Base of reflected types that are objects (structs, classes, enums, functions). */
class COREUOBJECT_API UField : public UObject
{
	DECLARE_CLASS(UField, UObject)

public:
	UField() = default;
	explicit UField(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
	virtual ~UField();

	UField* Next = nullptr;

	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
	virtual void Bind() {}

	// Metadata (kept on the field itself) --------------------------------------------------------
	bool HasMetaData(const TCHAR* Key) const { return FindMetaData(Key) != nullptr; }
	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, const FString& InValue);
	void RemoveMetaData(const TCHAR* Key);
	bool GetBoolMetaData(const TCHAR* Key) const;
	const TMap<FName, FString>* GetMetaDataMap() const { return MetaDataMap; }
	FText GetDisplayNameText() const;
	FText GetToolTipText(bool bShortTooltip = false) const;

protected:
	TMap<FName, FString>* MetaDataMap = nullptr;
};

namespace EIncludeSuperFlag
{
	enum Type
	{
		ExcludeSuper,
		IncludeSuper
	};
}

/** A type with properties: the base of script structs, classes and functions. */
class COREUOBJECT_API UStruct : public UField
{
	DECLARE_CLASS(UStruct, UField)

public:
	UStruct() = default;
	explicit UStruct(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}
	virtual ~UStruct();

	UStruct* GetSuperStruct() const { return SuperStruct; }
	virtual void SetSuperStruct(UStruct* NewSuperStruct);
	bool IsChildOf(const UStruct* SomeBase) const;
	template <class T>
	bool IsChildOf() const
	{
		return IsChildOf(T::StaticClass());
	}

	/** "/Script/Engine.Actor" as a package/asset pair. */
	FTopLevelAssetPath GetStructPathName() const;

	/**
	 * Finds a property of this struct or of its super structs (name compared without case). Each
	 * struct's own properties are looked up through an index made on first use.
	 */
	FProperty* FindPropertyByName(FName InName) const;
	/**
	 * Forgets the name index of the own properties. AddCppProperty, AppendProperty and StaticLink do
	 * this; code that changes ChildProperties in another way must call it.
	 */
	void InvalidatePropertyIndex() const;

	/** Size of the C++ and run-time properties of an instance (the allocation size of objects). */
	FORCEINLINE int32 GetPropertiesSize() const { return PropertiesSize; }
	FORCEINLINE int32 GetMinAlignment() const { return MinAlignment; }
	FORCEINLINE int32 GetStructureSize() const { return Align(PropertiesSize, MinAlignment); }
	void SetPropertiesSize(int32 NewSize) { PropertiesSize = NewSize; }
	void SetMinAlignment(int32 NewAlignment) { MinAlignment = NewAlignment; }

	/**
	 * Adds a property owned by this struct. As in the engine it is put in FRONT of the own
	 * properties; call StaticLink afterwards to give new (run-time) properties their offsets.
	 * UE::CoreUObject::AppendProperty adds at the end instead (declaration order).
	 */
	virtual void AddCppProperty(FProperty* Property);
	/** Lays out properties that have no offset yet after the existing ones and updates PropertiesSize. */
	virtual void StaticLink(bool bRelinkExistingProperties = false);
	virtual void Link(FArchive& Ar, bool bRelinkExistingProperties) { StaticLink(bRelinkExistingProperties); }

	/** Constructs (InitializeValue) every property of an instance at Dest. */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;

	/** "F" for structs, "U" or "A" for classes. */
	virtual const TCHAR* GetPrefixCPP() const { return TEXT("F"); }

	/** The super struct, the children and the types the properties refer to. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	/** Own functions and other UFields (a singly linked list). */
	UField* Children = nullptr;
	/** Own properties (a singly linked list; engine order: iteration gives declaration order). */
	FField* ChildProperties = nullptr;
	UStruct* SuperStruct = nullptr;
	int32 PropertiesSize = 0;
	int32 MinAlignment = 1;

protected:
	static int32 Align(int32 Value, int32 Alignment) { return Alignment > 1 ? (Value + Alignment - 1) / Alignment * Alignment : Value; }

private:
	/** The own properties by name (the first of each name in list order); null until first asked. */
	mutable TMap<FName, FProperty*>* OwnPropertiesByName = nullptr;
};

/**
 * What a reflected struct's C++ type provides beyond construction and copy, as the engine declares it:
 * `template <> struct TStructOpsTypeTraits<FMyStruct> : public TStructOpsTypeTraitsBase2<FMyStruct>
 * { enum { WithIdenticalViaEquality = true }; };` after the struct. WithIdentical calls
 * `bool Identical(const FMyStruct* Other, uint32 PortFlags) const`; WithIdenticalViaEquality `operator==`.
 * (ExportTextItem / ImportTextItem members are found without a trait.)
 */
template <class CPPSTRUCT>
struct TStructOpsTypeTraitsBase2
{
	enum
	{
		WithIdentical = false,
		WithIdenticalViaEquality = false,
	};
};

template <class CPPSTRUCT>
struct TStructOpsTypeTraits : public TStructOpsTypeTraitsBase2<CPPSTRUCT>
{
};

/** Native operations of a C++ struct (construction, copy, custom text). */
struct COREUOBJECT_API FStructCppOps
{
	int32 Size = 0;
	int32 Alignment = 1;
	void (*Construct)(void* Dest) = nullptr;
	void (*Destruct)(void* Dest) = nullptr;
	void (*Copy)(void* Dest, const void* Src) = nullptr;
	/** Optional: a native identity test; false result in bOutResult means different. */
	bool (*Identical)(const void* A, const void* B, uint32 PortFlags, bool& bOutResult) = nullptr;
	/** Optional custom text form (FGuid writes 32 hex digits, FSoftObjectPath its path). */
	bool (*ExportTextItem)(FString& ValueStr, const void* Value, const void* DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) = nullptr;
	bool (*ImportTextItem)(const TCHAR*& Buffer, void* Value, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText) = nullptr;
	uint32 (*GetTypeHash)(const void* Value) = nullptr;

	bool HasExportTextItem() const { return ExportTextItem != nullptr; }
	bool HasImportTextItem() const { return ImportTextItem != nullptr; }
};

class COREUOBJECT_API UScriptStruct : public UStruct
{
	DECLARE_CLASS(UScriptStruct, UStruct)

public:
	UScriptStruct() = default;
	explicit UScriptStruct(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

	EStructFlags StructFlags = STRUCT_NoFlags;

	const FStructCppOps* GetCppStructOps() const { return CppStructOps; }
	void SetCppStructOps(const FStructCppOps* InOps) { CppStructOps = InOps; }

	/** Default-constructs ArrayDim instances at Dest (native constructor, else property by property). */
	void InitializeStruct(void* Dest, int32 ArrayDim = 1) const;
	void DestroyStruct(void* Dest, int32 ArrayDim = 1) const;
	void ClearScriptStruct(void* Dest, int32 ArrayDim = 1) const;
	void CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim = 1) const;
	bool CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const;
	uint32 GetStructTypeHash(const void* Src) const;

	/** "(A=..,B=..)": members that differ from Defaults when given, all members otherwise. */
	void ExportText(FString& ValueStr, const void* Value, const void* Defaults, UObject* OwnerObject, int32 PortFlags, UObject* ExportRootScope, bool bAllowNativeOverride = true) const;
	const TCHAR* ImportText(const TCHAR* Buffer, void* Value, UObject* OwnerObject, int32 PortFlags, FOutputDevice* ErrorText, const FString& StructName, bool bAllowNativeOverride = true) const;

private:
	const FStructCppOps* CppStructOps = nullptr;
};

/** A reflected function; its parameters are its properties. */
class COREUOBJECT_API UFunction : public UStruct
{
	DECLARE_CLASS(UFunction, UStruct)

public:
	UFunction() = default;
	explicit UFunction(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

	/** Native body: reads the parameter block, calls the C++ function, writes out-values back. */
	typedef void (*FNativeThunk)(UObject* Context, void* Parms);

	EFunctionFlags FunctionFlags = FUNC_None;
	uint8 NumParms = 0;
	uint16 ParmsSize = 0;
	uint16 ReturnValueOffset = 0xFFFF;
	FNativeThunk NativeThunk = nullptr;

	EFunctionFlags GetFunctionFlags() const { return FunctionFlags; }
	bool HasAnyFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) != 0; }
	bool HasAllFunctionFlags(EFunctionFlags FlagsToCheck) const { return (FunctionFlags & FlagsToCheck) == FlagsToCheck; }
	FProperty* GetReturnProperty() const;
	UClass* GetOuterUClass() const;
	UFunction* GetSuperFunction() const { return (UFunction*)GetSuperStruct(); }
	/** Recomputes NumParms, ParmsSize and ReturnValueOffset from the parameter properties. */
	virtual void StaticLink(bool bRelinkExistingProperties = false) override;
	void Invoke(UObject* Obj, void* Parms) const;
};

/** One implemented interface of a class. */
struct FImplementedInterface
{
	UClass* Class = nullptr;
	int32 PointerOffset = 0;
	bool bImplementedByK2 = false;
};

class COREUOBJECT_API UClass : public UStruct
{
	DECLARE_CLASS(UClass, UStruct)

public:
	typedef void (*ClassConstructorType)(const FObjectInitializer&);

	UClass() = default;
	explicit UClass(const FObjectInitializer& ObjectInitializer) : UStruct(ObjectInitializer) {}

	/** Constructs the nearest native class's C++ part of a new object. */
	ClassConstructorType ClassConstructor = nullptr;
	typedef void (*ClassAddReferencedObjectsType)(UObject*, FReferenceCollector&);
	/** The class's static AddReferencedObjects (null for classes that are not native: the super's is used). */
	ClassAddReferencedObjectsType ClassAddReferencedObjects = nullptr;
	EClassFlags ClassFlags = CLASS_None;
	EClassCastFlags ClassCastFlags = CASTCLASS_None;
	UClass* ClassWithin = nullptr;
	FName ClassConfigName;
#if WITH_EDITORONLY_DATA
	/** The asset that generated this class (a Blueprint), or null for native classes. */
	UObject* ClassGeneratedBy = nullptr;
#endif
	TObjectPtr<UObject> ClassDefaultObject;
	TArray<FImplementedInterface> Interfaces;

	UClass* GetSuperClass() const { return (UClass*)GetSuperStruct(); }
	virtual void SetSuperStruct(UStruct* NewSuperStruct) override;

	/** The class default object, created on first request. */
	UObject* GetDefaultObject(bool bCreateIfNeeded = true) const;
	template <class T>
	T* GetDefaultObject() const
	{
		return (T*)GetDefaultObject();
	}
	FName GetDefaultObjectName() const;

	FORCEINLINE EClassFlags GetClassFlags() const { return ClassFlags; }
	FORCEINLINE bool HasAnyClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) != 0; }
	FORCEINLINE bool HasAllClassFlags(EClassFlags FlagsToCheck) const { return (ClassFlags & FlagsToCheck) == FlagsToCheck; }
	FORCEINLINE bool HasAnyCastFlag(EClassCastFlags FlagToCheck) const { return (ClassCastFlags & FlagToCheck) != 0; }
	bool IsNative() const { return HasAnyClassFlags(CLASS_Native); }

	/** Finds a function of this class, and of its super classes unless excluded. */
	UFunction* FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper = EIncludeSuperFlag::IncludeSuper) const;
	/** Adds a function to this class's children and function map. */
	void AddFunctionToFunctionMap(UFunction* Function, FName FuncName);
	void RemoveFunctionFromFunctionMap(UFunction* Function);
	void ClearFunctionMapsCaches() {}

	bool ImplementsInterface(const UClass* SomeInterface) const;

	virtual const TCHAR* GetPrefixCPP() const override;
	FString GetDescription() const;
	UClass* GetAuthoritativeClass() { return this; }
	const UClass* GetAuthoritativeClass() const { return this; }

	virtual void StaticLink(bool bRelinkExistingProperties = false) override;
	virtual void Bind() override;

	/** Creates the class default object now (GetDefaultObject does this on demand). */
	UObject* CreateDefaultObject();

	/** Reports what Obj holds outside reflected properties (the nearest class's AddReferencedObjects). */
	void CallAddReferencedObjects(UObject* Obj, FReferenceCollector& Collector) const;
	/** The default object, the Blueprint that generated the class, ClassWithin and the interfaces. */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

private:
	TMap<FName, UFunction*>* FuncMap = nullptr;
};

enum class EEnumFlags
{
	None = 0,
	Flags = 0x00000001,
	NewerVersionExists = 0x00000002,
};
ENUM_CLASS_FLAGS(EEnumFlags)

enum class EGetByNameFlags
{
	None = 0,
	ErrorIfNotFound = 0x01,
	CaseSensitive = 0x02,
	CheckAuthoredName = 0x04,
};
ENUM_CLASS_FLAGS(EGetByNameFlags)

/** A reflected enumeration: names ("EMyEnum::Value" for scoped forms) and values. */
class COREUOBJECT_API UEnum : public UField
{
	DECLARE_CLASS(UEnum, UField)

public:
	enum class ECppForm
	{
		Regular,
		Namespaced,
		EnumClass
	};

	UEnum() = default;
	explicit UEnum(const FObjectInitializer& ObjectInitializer) : UField(ObjectInitializer) {}

	/** Sets the entries. With bAddMaxKeyIfMissing a "<prefix>_MAX" entry (last value + 1) is added. */
	bool SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags = EEnumFlags::None, bool bAddMaxKeyIfMissing = true);

	int32 NumEnums() const { return Names.Num(); }
	/** The full name ("EMyEnum::Value" for namespaced and enum-class forms). */
	FName GetNameByIndex(int32 Index) const;
	/** The short name ("Value"). */
	FString GetNameStringByIndex(int32 Index) const;
	FString GetAuthoredNameStringByIndex(int32 Index) const { return GetNameStringByIndex(Index); }
	int64 GetValueByIndex(int32 Index) const;
	FName GetNameByValue(int64 InValue) const;
	/** The short name of a value, or the empty text when no entry has the value. */
	FString GetNameStringByValue(int64 InValue) const;
	FString GetAuthoredNameStringByValue(int64 InValue) const { return GetNameStringByValue(InValue); }
	int32 GetIndexByValue(int64 InValue) const;
	/** Accepts the full or the short name; INDEX_NONE when unknown. */
	int32 GetIndexByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int32 GetIndexByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	int64 GetValueByName(FName InName, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	/** The value of a full or short name; INDEX_NONE when unknown. */
	int64 GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags = EGetByNameFlags::None) const;
	bool IsValidEnumValue(int64 InValue) const { return GetIndexByValue(InValue) != INDEX_NONE; }
	bool IsValidEnumName(FName InName) const { return GetIndexByName(InName) != INDEX_NONE; }
	int64 GetMaxEnumValue() const;
	bool ContainsExistingMax() const;

	/** "DisplayName" metadata of the entry, else its short name. */
	FText GetDisplayNameTextByIndex(int32 Index) const;
	FText GetDisplayNameTextByValue(int64 InValue) const;
	FText GetToolTipTextByIndex(int32 Index) const;

	/** Per-entry metadata: "Value.Key"; NameIndex INDEX_NONE means the enum itself. */
	FString GetMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE, bool bAllowRemap = true) const;
	bool HasMetaData(const TCHAR* Key, int32 NameIndex = INDEX_NONE) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex = INDEX_NONE);
	using UField::GetMetaData;

	ECppForm GetCppForm() const { return CppForm; }
	EEnumFlags GetEnumFlags() const { return EnumFlags; }
	bool HasAnyEnumFlags(EEnumFlags InFlags) const { return EnumHasAnyFlags(EnumFlags, InFlags); }
	FString GenerateEnumPrefix() const;
	static FString GenerateFullEnumName(const UEnum* InEnum, const TCHAR* InEnumName);

	/** The C++ type name ("EBlueprintType", "EComponentMobility::Type"). */
	FString CppType;

protected:
	TArray<TPair<FName, int64>> Names;
	ECppForm CppForm = ECppForm::Regular;
	EEnumFlags EnumFlags = EEnumFlags::None;
};

// ---------------------------------------------------------------------------------------------
// Struct lookup for C++ types: T::StaticStruct() for reflected structs, TBaseStructure<T>::Get()
// for Core types that cannot have members added (FVector, FGuid, ...).
// ---------------------------------------------------------------------------------------------
template <class T>
struct TBaseStructure;

#define HE_DECLARE_BASE_STRUCTURE(TType) \
	template <> \
	struct TBaseStructure<TType> \
	{ \
		COREUOBJECT_API static UScriptStruct* Get(); \
	};

#if __has_include("Math/Vector.h")
#include "Math/Vector.h"
HE_DECLARE_BASE_STRUCTURE(FVector)
#endif
#if __has_include("Math/Vector2D.h")
#include "Math/Vector2D.h"
HE_DECLARE_BASE_STRUCTURE(FVector2D)
#endif
#if __has_include("Math/Vector4.h")
#include "Math/Vector4.h"
HE_DECLARE_BASE_STRUCTURE(FVector4)
#endif
#if __has_include("Math/Rotator.h")
#include "Math/Rotator.h"
HE_DECLARE_BASE_STRUCTURE(FRotator)
#endif
#if __has_include("Math/Quat.h")
#include "Math/Quat.h"
HE_DECLARE_BASE_STRUCTURE(FQuat)
#endif
#if __has_include("Math/Transform.h")
#include "Math/Transform.h"
HE_DECLARE_BASE_STRUCTURE(FTransform)
#endif
#if __has_include("Math/Color.h")
#include "Math/Color.h"
HE_DECLARE_BASE_STRUCTURE(FLinearColor)
HE_DECLARE_BASE_STRUCTURE(FColor)
#endif
#if __has_include("Math/IntPoint.h")
#include "Math/IntPoint.h"
HE_DECLARE_BASE_STRUCTURE(FIntPoint)
#endif
#if __has_include("Math/IntVector.h")
#include "Math/IntVector.h"
HE_DECLARE_BASE_STRUCTURE(FIntVector)
#endif
#if __has_include("Math/Box.h")
#include "Math/Box.h"
HE_DECLARE_BASE_STRUCTURE(FBox)
#endif
#if __has_include("Misc/Guid.h")
#include "Misc/Guid.h"
HE_DECLARE_BASE_STRUCTURE(FGuid)
#endif
#if __has_include("Misc/DateTime.h")
#include "Misc/DateTime.h"
HE_DECLARE_BASE_STRUCTURE(FDateTime)
#endif
#if __has_include("Misc/Timespan.h")
#include "Misc/Timespan.h"
HE_DECLARE_BASE_STRUCTURE(FTimespan)
#endif

template <>
struct TBaseStructure<FSoftObjectPath>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template <>
struct TBaseStructure<FSoftClassPath>
{
	COREUOBJECT_API static UScriptStruct* Get();
};
template <>
struct TBaseStructure<FTopLevelAssetPath>
{
	COREUOBJECT_API static UScriptStruct* Get();
};

namespace UE::CoreUObject::Private
{
	template <class T, class = void>
	struct THasStaticStruct : std::false_type
	{
	};
	template <class T>
	struct THasStaticStruct<T, std::void_t<decltype(T::StaticStruct())>> : std::true_type
	{
	};
	template <class T, class = void>
	struct THasBaseStructure : std::false_type
	{
	};
	template <class T>
	struct THasBaseStructure<T, std::void_t<decltype(TBaseStructure<T>::Get())>> : std::true_type
	{
	};
}

/** The UScriptStruct of a C++ struct type. */
template <class T>
UScriptStruct* StaticStruct()
{
	if constexpr (UE::CoreUObject::Private::THasBaseStructure<T>::value)
	{
		return TBaseStructure<T>::Get();
	}
	else
	{
		return T::StaticStruct();
	}
}

/** StaticClass() of a class type, as a free function. */
template <class T>
UClass* StaticClass()
{
	return T::StaticClass();
}

// ---------------------------------------------------------------------------------------------
// TFieldIterator: the properties (FField kinds) or functions (UField kinds) of a struct, its own
// first in declaration order, then those of its super struct, and so on.
// ---------------------------------------------------------------------------------------------
template <class T>
class TFieldIterator
{
	static constexpr bool bIsFField = std::is_base_of_v<FField, T>;
	using FieldBase = std::conditional_t<bIsFField, FField, UField>;

public:
	TFieldIterator(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Struct(InStruct)
		, Field(InStruct ? FirstOf(InStruct) : nullptr)
		, bIncludeSuper(InSuperClassFlags == EFieldIteratorFlags::IncludeSuper)
		, bIncludeDeprecated(InDeprecatedFieldFlags == EFieldIteratorFlags::IncludeDeprecated)
	{
		IterateToNext();
	}

	explicit operator bool() const { return Field != nullptr; }
	bool operator!() const { return Field == nullptr; }
	void operator++()
	{
		Field = Field->Next;
		IterateToNext();
	}
	T* operator*() const { return (T*)Field; }
	T* operator->() const { return (T*)Field; }
	const UStruct* GetStruct() const { return Struct; }

	bool operator==(const TFieldIterator& Other) const { return Field == Other.Field; }
	bool operator!=(const TFieldIterator& Other) const { return Field != Other.Field; }

private:
	static FieldBase* FirstOf(const UStruct* S)
	{
		if constexpr (bIsFField)
		{
			return S->ChildProperties;
		}
		else
		{
			return S->Children;
		}
	}
	static bool IsDeprecatedField(FieldBase* F);
	static bool IsOfKind(FieldBase* F)
	{
		if constexpr (bIsFField)
		{
			return F->IsA(T::StaticClass());
		}
		else
		{
			return F->IsA(T::StaticClass());
		}
	}

	void IterateToNext()
	{
		for (;;)
		{
			while (Field)
			{
				if (IsOfKind(Field) && (bIncludeDeprecated || !IsDeprecatedField(Field)))
				{
					return;
				}
				Field = Field->Next;
			}
			if (!bIncludeSuper || !Struct)
			{
				return;
			}
			Struct = Struct->GetSuperStruct();
			if (!Struct)
			{
				return;
			}
			Field = FirstOf(Struct);
		}
	}

	const UStruct* Struct;
	FieldBase* Field;
	bool bIncludeSuper;
	bool bIncludeDeprecated;
};

/** Range-for over TFieldIterator: for (FProperty* P : TFieldRange<FProperty>(Class)). */
template <class T>
struct TFieldRange
{
	TFieldRange(const UStruct* InStruct,
		EFieldIteratorFlags::SuperClassFlags InSuperClassFlags = EFieldIteratorFlags::IncludeSuper,
		EFieldIteratorFlags::DeprecatedPropertyFlags InDeprecatedFieldFlags = EFieldIteratorFlags::IncludeDeprecated,
		EFieldIteratorFlags::InterfaceClassFlags InInterfaceFieldFlags = EFieldIteratorFlags::ExcludeInterfaces)
		: Begin(InStruct, InSuperClassFlags, InDeprecatedFieldFlags, InInterfaceFieldFlags)
	{
	}

	struct FSentinel
	{
	};
	struct FIter
	{
		TFieldIterator<T> It;
		T* operator*() const { return *It; }
		void operator++() { ++It; }
		bool operator!=(const FIter& Other) const { return (bool)It; }
	};
	FIter begin() const { return FIter{Begin}; }
	FIter end() const { return FIter{Begin}; }

	TFieldIterator<T> Begin;
};

namespace UE::CoreUObject::Private
{
	COREUOBJECT_API bool IsFieldDeprecated(const FField* Field);
	COREUOBJECT_API bool IsFieldDeprecated(const UField* Field);
}

template <class T>
bool TFieldIterator<T>::IsDeprecatedField(FieldBase* F)
{
	return UE::CoreUObject::Private::IsFieldDeprecated(F);
}
