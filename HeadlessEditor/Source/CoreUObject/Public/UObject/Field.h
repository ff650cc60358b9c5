// FField: the light-weight (non-object) base of reflected properties.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"

class FField;
class FFieldVariant;
class UField;
class UObjectBase;

/** The class of a field kind (FIntProperty, FArrayProperty, ...). */
class COREUOBJECT_API FFieldClass
{
public:
	typedef FField* (*FConstructFn)(const FFieldVariant&, const FName&, EObjectFlags);

	FFieldClass(const TCHAR* InCPPName, FFieldClass* InSuperClass, FConstructFn InConstructFn);
	FFieldClass(const FFieldClass&) = delete;
	FFieldClass& operator=(const FFieldClass&) = delete;

	/** Name without the leading 'F' ("IntProperty"). */
	FString GetName() const { return Name.ToString(); }
	FName GetFName() const { return Name; }
	uint64 GetId() const { return Id; }
	uint64 GetCastFlags() const { return CastFlags; }
	bool HasAnyCastFlags(uint64 InCastFlags) const { return (CastFlags & InCastFlags) != 0; }
	bool HasAllCastFlags(uint64 InCastFlags) const { return (CastFlags & InCastFlags) == InCastFlags; }
	bool IsChildOf(const FFieldClass* InClass) const { return InClass && (CastFlags & InClass->GetId()) != 0; }
	FFieldClass* GetSuperClass() const { return SuperClass; }
	FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags = RF_NoFlags) const;

	static TArray<FFieldClass*>& GetAllFieldClasses();
	/** The field class of a name ("IntProperty"), or null. */
	static FFieldClass* FindByName(FName InName);

private:
	FName Name;
	uint64 Id = 0;
	uint64 CastFlags = 0;
	FFieldClass* SuperClass = nullptr;
	FConstructFn ConstructFn = nullptr;
};

/** The owner of a field: a UObject (class, struct, function) or another field (container property). */
class COREUOBJECT_API FFieldVariant
{
public:
	FFieldVariant() = default;
	FFieldVariant(TYPE_OF_NULLPTR) {}
	FFieldVariant(const FField* InField) : Field(const_cast<FField*>(InField)), bIsUObject(false) {}
	template <typename T, typename = std::enable_if_t<std::is_convertible_v<const T*, const UObjectBase*>>>
	FFieldVariant(const T* InObject) : Object((UObject*)static_cast<const UObjectBase*>(InObject)), bIsUObject(true)
	{
	}

	bool IsUObject() const { return bIsUObject; }
	bool IsValid() const { return bIsUObject ? Object != nullptr : Field != nullptr; }
	explicit operator bool() const { return IsValid(); }
	FField* ToField() const { return bIsUObject ? nullptr : Field; }
	UObject* ToUObject() const { return bIsUObject ? Object : nullptr; }
	void* GetRawPointer() const { return bIsUObject ? (void*)Object : (void*)Field; }

	FName GetFName() const;
	FString GetName() const { return GetFName().ToString(); }
	FString GetPathName() const;
	FString GetFullName() const;
	FFieldVariant GetOwnerVariant() const;
	bool IsA(const UClass* InClass) const;
	bool IsA(const FFieldClass* InClass) const;
	template <typename T>
	bool IsA() const
	{
		if constexpr (std::is_base_of_v<FField, T>)
		{
			return IsA(T::StaticClass());
		}
		else
		{
			return IsA(T::StaticClass());
		}
	}
	template <typename T>
	T* Get() const
	{
		if constexpr (std::is_base_of_v<FField, T>)
		{
			return (!bIsUObject && Field && IsA(T::StaticClass())) ? (T*)Field : nullptr;
		}
		else
		{
			return (bIsUObject && Object && IsA(T::StaticClass())) ? (T*)Object : nullptr;
		}
	}

	bool operator==(const FFieldVariant& Other) const { return bIsUObject == Other.bIsUObject && GetRawPointer() == Other.GetRawPointer(); }
	bool operator!=(const FFieldVariant& Other) const { return !(*this == Other); }

private:
	union
	{
		FField* Field;
		UObject* Object = nullptr;
	};
	bool bIsUObject = true;
};

namespace UE::CoreUObject::Private
{
	template <typename T>
	FField* ConstructFieldOfClass(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags)
	{
		if constexpr (std::is_abstract_v<T>)
		{
			return nullptr;
		}
		else
		{
			return new T(InOwner, InName, InFlags);
		}
	}
}

// Declares the field-class plumbing of an FField kind; pair with IMPLEMENT_FIELD(TClass) in a .cpp.
#define DECLARE_FIELD(TClass, TSuperClass, ...) \
public: \
	typedef TSuperClass Super; \
	typedef TClass ThisClass; \
	static FFieldClass* StaticClass(); \
	static FField* Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags);

#define IMPLEMENT_FIELD(TClass) \
	FFieldClass* TClass::StaticClass() \
	{ \
		static FFieldClass* Class = new FFieldClass(TEXT(#TClass), TClass::Super::StaticClass(), &TClass::Construct); \
		return Class; \
	} \
	FField* TClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) \
	{ \
		return ::UE::CoreUObject::Private::ConstructFieldOfClass<TClass>(InOwner, InName, InFlags); \
	} \
	static FFieldClass* const TClass##_FieldClassRegistrant = TClass::StaticClass();

/** Base of reflected properties. Fields are owned by their owner (a struct or a container property). */
class COREUOBJECT_API FField
{
public:
	typedef FField Super;
	typedef FField ThisClass;
	static FFieldClass* StaticClass();

	FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags);
	virtual ~FField();
	FField(const FField&) = delete;
	FField& operator=(const FField&) = delete;

	FFieldClass* GetClass() const { return ClassPrivate; }
	FName GetFName() const { return NamePrivate; }
	FString GetName() const { return NamePrivate.ToString(); }
	void GetName(FString& Out) const { Out = GetName(); }
	FString GetAuthoredName() const { return GetName(); }
	void Rename(const FName& NewName) { NamePrivate = NewName; }
	/** "/Script/Engine.SceneComponent:RelativeLocation" (owner path, then ':' and the field name). */
	FString GetPathName(const UObjectBase* StopOuter = nullptr) const;
	/** Field class name, a space, then the path name. */
	FString GetFullName() const;

	EObjectFlags GetFlags() const { return FlagsPrivate; }
	void SetFlags(EObjectFlags NewFlags) { FlagsPrivate |= NewFlags; }
	void ClearFlags(EObjectFlags FlagsToClear) { FlagsPrivate &= ~FlagsToClear; }
	bool HasAnyFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) != 0; }
	bool HasAllFlags(EObjectFlags FlagsToCheck) const { return (FlagsPrivate & FlagsToCheck) == FlagsToCheck; }

	bool IsA(const FFieldClass* FieldType) const { return ClassPrivate && ClassPrivate->IsChildOf(FieldType); }
	template <typename T>
	bool IsA() const
	{
		return IsA(T::StaticClass());
	}

	FFieldVariant GetOwnerVariant() const { return Owner; }
	template <typename T>
	T* GetOwner() const
	{
		return Owner.Get<T>();
	}
	/** The nearest UObject owner (walking up container properties). */
	UObject* GetOwnerUObject() const;
	UClass* GetOwnerClass() const;
	UStruct* GetOwnerStruct() const;
	UField* GetOwnerUField() const;
	UPackage* GetOutermost() const;

	// Metadata -----------------------------------------------------------------------------------
	bool HasMetaData(const TCHAR* Key) const { return FindMetaData(Key) != nullptr; }
	bool HasMetaData(const FName& Key) const { return FindMetaData(Key) != nullptr; }
	const FString* FindMetaData(const TCHAR* Key) const;
	const FString* FindMetaData(const FName& Key) const;
	/** The value, or the empty text when the key is absent. */
	const FString& GetMetaData(const TCHAR* Key) const;
	const FString& GetMetaData(const FName& Key) const;
	void SetMetaData(const TCHAR* Key, const TCHAR* InValue);
	void SetMetaData(const FName& Key, FString&& InValue);
	void SetMetaData(const FName& Key, const FString& InValue);
	void RemoveMetaData(const TCHAR* Key);
	void RemoveMetaData(const FName& Key);
	bool GetBoolMetaData(const TCHAR* Key) const;
	bool GetBoolMetaData(const FName& Key) const;
	int32 GetIntMetaData(const TCHAR* Key) const;
	float GetFloatMetaData(const TCHAR* Key) const;
	/** Key/value pairs in the order they were set; null when there are none. */
	const TMap<FName, FString>* GetMetaDataMap() const { return MetaDataMap; }
	void AppendMetaData(const TMap<FName, FString>& MetaDataMapToAppend);
	static void CopyMetaData(const FField* InSourceField, FField* InDestField);

	/** The "DisplayName" metadata, else the name made readable ("bHiddenInGame" -> "Hidden in Game"). */
	FText GetDisplayNameText() const;
	/** The "ToolTip" metadata, else the display name. */
	FText GetToolTipText(bool bShortTooltip = false) const;

	/** Used by container properties to take their inner properties. */
	virtual void AddCppProperty(FProperty* Property) {}

	FFieldClass* ClassPrivate = nullptr;
	FFieldVariant Owner;
	FField* Next = nullptr;
	FName NamePrivate;
	EObjectFlags FlagsPrivate = RF_NoFlags;

protected:
	TMap<FName, FString>* MetaDataMap = nullptr;
};

template <typename FieldType>
FORCEINLINE FieldType* CastField(FField* Src)
{
	return (Src && Src->IsA<FieldType>()) ? static_cast<FieldType*>(Src) : nullptr;
}
template <typename FieldType>
FORCEINLINE const FieldType* CastField(const FField* Src)
{
	return (Src && Src->IsA<FieldType>()) ? static_cast<const FieldType*>(Src) : nullptr;
}
template <typename FieldType>
FORCEINLINE FieldType* CastFieldChecked(FField* Src)
{
	check(Src && Src->IsA<FieldType>());
	return static_cast<FieldType*>(Src);
}
template <typename FieldType>
FORCEINLINE const FieldType* CastFieldChecked(const FField* Src)
{
	check(Src && Src->IsA<FieldType>());
	return static_cast<const FieldType*>(Src);
}
template <typename FieldType>
FORCEINLINE FieldType* ExactCastField(FField* Src)
{
	return (Src && Src->GetClass() == FieldType::StaticClass()) ? static_cast<FieldType*>(Src) : nullptr;
}
template <typename FieldType>
FORCEINLINE FieldType* CastFieldCheckedNullAllowed(FField* Src)
{
	return Src ? CastFieldChecked<FieldType>(Src) : nullptr;
}
