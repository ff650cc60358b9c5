// FField, its classes and owners.
#include "ObjectSystemPrivate.h"
#include "FieldMetaData.h"

// ---------------------------------------------------------------------------------------------
// FFieldClass
// ---------------------------------------------------------------------------------------------
namespace
{
	uint64& NextFieldClassId()
	{
		static uint64 Next = 1;
		return Next;
	}
}

FFieldClass::FFieldClass(const TCHAR* InCPPName, FFieldClass* InSuperClass, FConstructFn InConstructFn)
	: SuperClass(InSuperClass), ConstructFn(InConstructFn)
{
	FString Name_(InCPPName);
	if (Name_.Len() > 1 && Name_[0] == TEXT('F'))
	{
		Name_ = Name_.Mid(1);
	}
	Name = FName(*Name_);
	uint64& Next = NextFieldClassId();
	checkf(Next != 0, TEXT("Too many field classes"));
	Id = Next;
	Next <<= 1;
	CastFlags = Id | (SuperClass ? SuperClass->CastFlags : 0);
	GetAllFieldClasses().Add(this);
}

FField* FFieldClass::Construct(const FFieldVariant& InOwner, const FName& InName, EObjectFlags InFlags) const
{
	return ConstructFn ? ConstructFn(InOwner, InName, InFlags) : nullptr;
}

TArray<FFieldClass*>& FFieldClass::GetAllFieldClasses()
{
	static TArray<FFieldClass*>* All = new TArray<FFieldClass*>();
	return *All;
}

FFieldClass* FFieldClass::FindByName(FName InName)
{
	for (FFieldClass* Class : GetAllFieldClasses())
	{
		if (Class->GetFName() == InName)
		{
			return Class;
		}
	}
	return nullptr;
}

// ---------------------------------------------------------------------------------------------
// FFieldVariant
// ---------------------------------------------------------------------------------------------
FName FFieldVariant::GetFName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetFName() : FName(NAME_None);
	}
	return Field ? Field->GetFName() : FName(NAME_None);
}

FString FFieldVariant::GetPathName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetPathName() : FString(TEXT("None"));
	}
	return Field ? Field->GetPathName() : FString(TEXT("None"));
}

FString FFieldVariant::GetFullName() const
{
	if (bIsUObject)
	{
		return Object ? Object->GetFullName() : FString(TEXT("None"));
	}
	return Field ? Field->GetFullName() : FString(TEXT("None"));
}

FFieldVariant FFieldVariant::GetOwnerVariant() const
{
	if (bIsUObject)
	{
		return Object ? FFieldVariant(Object->GetOuter()) : FFieldVariant();
	}
	return Field ? Field->GetOwnerVariant() : FFieldVariant();
}

bool FFieldVariant::IsA(const UClass* InClass) const
{
	return bIsUObject && Object && Object->IsA(InClass);
}

bool FFieldVariant::IsA(const FFieldClass* InClass) const
{
	return !bIsUObject && Field && Field->IsA(InClass);
}

// ---------------------------------------------------------------------------------------------
// FField
// ---------------------------------------------------------------------------------------------
FFieldClass* FField::StaticClass()
{
	static FFieldClass* Class = new FFieldClass(TEXT("FField"), nullptr, nullptr);
	return Class;
}

FField::FField(FFieldVariant InOwner, const FName& InName, EObjectFlags InObjectFlags)
	: Owner(InOwner), NamePrivate(InName), FlagsPrivate(InObjectFlags)
{
}

FField::~FField()
{
	delete MetaDataMap;
}

FString FField::GetPathName(const UObjectBase* StopOuter) const
{
	FString Result;
	if (UObject* OwnerObject = Owner.ToUObject())
	{
		Result = OwnerObject->GetPathName((const UObject*)StopOuter);
		Result += SUBOBJECT_DELIMITER_CHAR;
	}
	else if (FField* OwnerField = Owner.ToField())
	{
		Result = OwnerField->GetPathName(StopOuter);
		Result += TEXT('.');
	}
	Result += GetName();
	return Result;
}

FString FField::GetFullName() const
{
	return (ClassPrivate ? ClassPrivate->GetName() : FString(TEXT("Field"))) + TEXT(" ") + GetPathName();
}

UObject* FField::GetOwnerUObject() const
{
	FFieldVariant It = Owner;
	while (It.IsValid() && !It.IsUObject())
	{
		It = It.ToField()->Owner;
	}
	return It.ToUObject();
}

UClass* FField::GetOwnerClass() const
{
	for (UObject* Obj = GetOwnerUObject(); Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UClass::StaticClass()))
		{
			return (UClass*)Obj;
		}
	}
	return nullptr;
}

UStruct* FField::GetOwnerStruct() const
{
	for (UObject* Obj = GetOwnerUObject(); Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UStruct::StaticClass()))
		{
			return (UStruct*)Obj;
		}
	}
	return nullptr;
}

UField* FField::GetOwnerUField() const
{
	UObject* Obj = GetOwnerUObject();
	return (Obj && Obj->IsA(UField::StaticClass())) ? (UField*)Obj : nullptr;
}

UPackage* FField::GetOutermost() const
{
	UObject* Obj = GetOwnerUObject();
	return Obj ? Obj->GetOutermost() : nullptr;
}

namespace
{
	const FString& EmptyMetaValue()
	{
		static const FString* Empty = new FString();
		return *Empty;
	}
}

const FString* FField::FindMetaData(const TCHAR* Key) const
{
	return MetaDataMap ? MetaDataMap->Find(FName(Key)) : nullptr;
}

const FString* FField::FindMetaData(const FName& Key) const
{
	return MetaDataMap ? MetaDataMap->Find(Key) : nullptr;
}

const FString& FField::GetMetaData(const TCHAR* Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyMetaValue();
}

const FString& FField::GetMetaData(const FName& Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyMetaValue();
}

void FField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	SetMetaData(FName(Key), FString(InValue));
}

void FField::SetMetaData(const FName& Key, FString&& InValue)
{
	if (!MetaDataMap)
	{
		MetaDataMap = new TMap<FName, FString>();
	}
	MetaDataMap->Add(Key, MoveTemp(InValue));
}

void FField::SetMetaData(const FName& Key, const FString& InValue)
{
	SetMetaData(Key, FString(InValue));
}

void FField::RemoveMetaData(const TCHAR* Key)
{
	RemoveMetaData(FName(Key));
}

void FField::RemoveMetaData(const FName& Key)
{
	if (MetaDataMap)
	{
		MetaDataMap->Remove(Key);
	}
}

bool FField::GetBoolMetaData(const TCHAR* Key) const
{
	return UE::CoreUObject::Private::IsMetaDataFlagSet(FindMetaData(Key));
}

bool FField::GetBoolMetaData(const FName& Key) const
{
	return UE::CoreUObject::Private::IsMetaDataFlagSet(FindMetaData(Key));
}

int32 FField::GetIntMetaData(const TCHAR* Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? FCString::Atoi(**Found) : 0;
}

float FField::GetFloatMetaData(const TCHAR* Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? (float)FCString::Atof(**Found) : 0.0f;
}

void FField::AppendMetaData(const TMap<FName, FString>& MetaDataMapToAppend)
{
	for (const auto& Pair : MetaDataMapToAppend)
	{
		SetMetaData(Pair.Key, FString(Pair.Value));
	}
}

void FField::CopyMetaData(const FField* InSourceField, FField* InDestField)
{
	if (InSourceField && InDestField && InSourceField->MetaDataMap)
	{
		InDestField->AppendMetaData(*InSourceField->MetaDataMap);
	}
}

FText FField::GetDisplayNameText() const
{
	if (const FString* Found = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*Found);
	}
	const bool bIsBool = GetClass() && GetClass()->GetFName() == FName(TEXT("BoolProperty"));
	return FText::FromString(FName::NameToDisplayString(GetName(), bIsBool));
}

FText FField::GetToolTipText(bool bShortTooltip) const
{
	return UE::CoreUObject::Private::GetToolTipTextFromMetaData(*this, bShortTooltip);
}
