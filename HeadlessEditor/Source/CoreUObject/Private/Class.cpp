// Reflected types and their registration.
#include "ObjectSystemPrivate.h"
#include "FieldMetaData.h"
#include "Headless/ClassRegistration.h"
#include "Headless/FunctionBodies.h"
#include "UObject/UObjectHash.h"
#include <atomic>
#include "UObject/Interface.h"

using namespace UE::CoreUObject::Private;

// ---------------------------------------------------------------------------------------------
// Metadata helpers
// ---------------------------------------------------------------------------------------------
namespace
{
	const FString& EmptyString()
	{
		static const FString* Empty = new FString();
		return *Empty;
	}

	const FString* FindInMap(const TMap<FName, FString>* Map, FName Key)
	{
		return Map ? Map->Find(Key) : nullptr;
	}

	/** Splits "A=1, B=\"x, y\", C" into pairs. */
	void ParseMetaData(const TCHAR* Text, TArray<TPair<FString, FString>>& Out)
	{
		if (!Text)
		{
			return;
		}
		const TCHAR* P = Text;
		while (*P)
		{
			while (*P == TEXT(' ') || *P == TEXT('\t') || *P == TEXT(','))
			{
				++P;
			}
			if (!*P)
			{
				break;
			}
			FString Key;
			while (*P && *P != TEXT('=') && *P != TEXT(','))
			{
				Key.AppendChar(*P++);
			}
			Key.TrimStartAndEndInline();
			FString Value;
			if (*P == TEXT('='))
			{
				++P;
				while (*P == TEXT(' ') || *P == TEXT('\t'))
				{
					++P;
				}
				if (*P == TEXT('"'))
				{
					++P;
					while (*P && *P != TEXT('"'))
					{
						if (*P == TEXT('\\') && P[1])
						{
							// The header tool writes a line break of a doc comment as \n.
							++P;
							if (*P == TEXT('n'))
							{
								Value.AppendChar(TEXT('\n'));
								++P;
								continue;
							}
						}
						Value.AppendChar(*P++);
					}
					if (*P == TEXT('"'))
					{
						++P;
					}
				}
				else
				{
					while (*P && *P != TEXT(','))
					{
						Value.AppendChar(*P++);
					}
					Value.TrimStartAndEndInline();
				}
			}
			if (!Key.IsEmpty())
			{
				Out.Add(TPair<FString, FString>(Key, Value));
			}
		}
	}
}

void UE::CoreUObject::ApplyMetaDataString(FField* Field, const TCHAR* MetaData)
{
	TArray<TPair<FString, FString>> Pairs;
	ParseMetaData(MetaData, Pairs);
	for (TPair<FString, FString>& Pair : Pairs)
	{
		Field->SetMetaData(FName(*Pair.Key), MoveTemp(Pair.Value));
	}
}

void UE::CoreUObject::ApplyMetaDataString(UField* Field, const TCHAR* MetaData)
{
	TArray<TPair<FString, FString>> Pairs;
	ParseMetaData(MetaData, Pairs);
	for (TPair<FString, FString>& Pair : Pairs)
	{
		Field->SetMetaData(FName(*Pair.Key), Pair.Value);
	}
}

// ---------------------------------------------------------------------------------------------
// UField
// ---------------------------------------------------------------------------------------------
UField::~UField()
{
	delete MetaDataMap;
}

UClass* UField::GetOwnerClass() const
{
	for (const UObject* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UClass::StaticClass()))
		{
			return (UClass*)Obj;
		}
	}
	return nullptr;
}

UStruct* UField::GetOwnerStruct() const
{
	for (const UObject* Obj = this; Obj; Obj = Obj->GetOuter())
	{
		if (Obj->IsA(UStruct::StaticClass()))
		{
			return (UStruct*)Obj;
		}
	}
	return nullptr;
}

const FString* UField::FindMetaData(const TCHAR* Key) const
{
	return FindInMap(MetaDataMap, FName(Key));
}
const FString* UField::FindMetaData(const FName& Key) const
{
	return FindInMap(MetaDataMap, Key);
}
const FString& UField::GetMetaData(const TCHAR* Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyString();
}
const FString& UField::GetMetaData(const FName& Key) const
{
	const FString* Found = FindMetaData(Key);
	return Found ? *Found : EmptyString();
}
void UField::SetMetaData(const TCHAR* Key, const TCHAR* InValue)
{
	SetMetaData(FName(Key), FString(InValue));
}
void UField::SetMetaData(const FName& Key, const FString& InValue)
{
	if (!MetaDataMap)
	{
		MetaDataMap = new TMap<FName, FString>();
	}
	MetaDataMap->Add(Key, InValue);
}
void UField::RemoveMetaData(const TCHAR* Key)
{
	if (MetaDataMap)
	{
		MetaDataMap->Remove(FName(Key));
	}
}
bool UField::GetBoolMetaData(const TCHAR* Key) const
{
	return IsMetaDataFlagSet(FindMetaData(Key));
}

FText UField::GetDisplayNameText() const
{
	if (const FString* Found = FindMetaData(TEXT("DisplayName")))
	{
		return FText::FromString(*Found);
	}
	return FText::FromString(FName::NameToDisplayString(GetName(), false));
}

FText UField::GetToolTipText(bool bShortTooltip) const
{
	return GetToolTipTextFromMetaData(*this, bShortTooltip);
}

// ---------------------------------------------------------------------------------------------
// UStruct
// ---------------------------------------------------------------------------------------------
namespace
{
	std::atomic<uint64> GPropertyLayoutSerial{1};
}

uint64 UE::CoreUObject::GetPropertyLayoutSerial()
{
	return GPropertyLayoutSerial.load(std::memory_order_relaxed);
}

UStruct::~UStruct()
{
	// A collected struct (a Blueprint class, a compiled function) takes its properties with it.
	for (FField* Field = ChildProperties; Field;)
	{
		FField* Next = Field->Next;
		delete Field;
		Field = Next;
	}
	delete OwnPropertiesByName;
	++GPropertyLayoutSerial;
}

void UStruct::SetSuperStruct(UStruct* NewSuperStruct)
{
	SuperStruct = NewSuperStruct;
	++GPropertyLayoutSerial;
}

bool UStruct::IsChildOf(const UStruct* SomeBase) const
{
	if (!SomeBase)
	{
		return false;
	}
	for (const UStruct* It = this; It; It = It->GetSuperStruct())
	{
		if (It == SomeBase)
		{
			return true;
		}
	}
	return false;
}

FTopLevelAssetPath UStruct::GetStructPathName() const
{
	UObject* Outer = GetOuter();
	if (Outer && Outer->IsA(UPackage::StaticClass()))
	{
		return FTopLevelAssetPath(Outer->GetFName(), GetFName());
	}
	return FTopLevelAssetPath();
}

FProperty* UStruct::FindPropertyByName(FName InName) const
{
	for (const UStruct* S = this; S; S = S->GetSuperStruct())
	{
		if (!S->OwnPropertiesByName)
		{
			S->OwnPropertiesByName = new TMap<FName, FProperty*>();
			for (FField* Field = S->ChildProperties; Field; Field = Field->Next)
			{
				if (Field->IsA(FProperty::StaticClass()) && !S->OwnPropertiesByName->Contains(Field->GetFName()))
				{
					S->OwnPropertiesByName->Add(Field->GetFName(), (FProperty*)Field);
				}
			}
		}
		if (FProperty* const* Found = S->OwnPropertiesByName->Find(InName))
		{
			return *Found;
		}
	}
	return nullptr;
}

void UStruct::InvalidatePropertyIndex() const
{
	delete OwnPropertiesByName;
	OwnPropertiesByName = nullptr;
	++GPropertyLayoutSerial;
}

void UStruct::AddCppProperty(FProperty* Property)
{
	Property->Next = ChildProperties;
	ChildProperties = Property;
	InvalidatePropertyIndex();
}

void UE::CoreUObject::AppendProperty(UStruct* Struct, FProperty* Property)
{
	Property->Next = nullptr;
	Struct->InvalidatePropertyIndex();
	if (!Struct->ChildProperties)
	{
		Struct->ChildProperties = Property;
		return;
	}
	FField* Last = Struct->ChildProperties;
	while (Last->Next)
	{
		Last = Last->Next;
	}
	Last->Next = Property;
}

void UStruct::StaticLink(bool bRelinkExistingProperties)
{
	InvalidatePropertyIndex();
	int32 Offset = SuperStruct ? SuperStruct->GetPropertiesSize() : 0;
	int32 Alignment = FMath::Max(MinAlignment, SuperStruct ? SuperStruct->GetMinAlignment() : 1);
	// Native properties keep their offsets; the others are laid out after everything known.
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		if (FProperty* Property = CastField<FProperty>(Field))
		{
			Property->Link();
			if (Property->Offset_Internal != INDEX_NONE && !bRelinkExistingProperties)
			{
				Offset = FMath::Max(Offset, Property->Offset_Internal + Property->GetSize());
			}
		}
	}
	for (FField* Field = ChildProperties; Field; Field = Field->Next)
	{
		if (FProperty* Property = CastField<FProperty>(Field))
		{
			const int32 PropAlignment = FMath::Max(1, Property->GetMinAlignment());
			Alignment = FMath::Max(Alignment, PropAlignment);
			if (Property->Offset_Internal == INDEX_NONE || bRelinkExistingProperties)
			{
				Offset = Align(Offset, PropAlignment);
				Property->Offset_Internal = Offset;
				Offset += Property->GetSize();
			}
		}
	}
	PropertiesSize = FMath::Max(PropertiesSize, Offset);
	MinAlignment = Alignment;
}

void UStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Data = (uint8*)Dest + (SIZE_T)Index * Stride;
		for (TFieldIterator<FProperty> It(this); It; ++It)
		{
			It->InitializeValue_InContainer(Data);
		}
	}
}

void UStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* Data = (uint8*)Dest + (SIZE_T)Index * Stride;
		for (TFieldIterator<FProperty> It(this); It; ++It)
		{
			It->DestroyValue_InContainer(Data);
		}
	}
}

bool UE::CoreUObject::Private::IsFieldDeprecated(const FField* Field)
{
	const FProperty* Property = CastField<FProperty>(Field);
	return Property && Property->HasAnyPropertyFlags(CPF_Deprecated);
}

bool UE::CoreUObject::Private::IsFieldDeprecated(const UField* Field)
{
	return false;
}

// ---------------------------------------------------------------------------------------------
// UScriptStruct
// ---------------------------------------------------------------------------------------------
void UScriptStruct::InitializeStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps && CppStructOps->Construct)
	{
		const int32 Stride = GetStructureSize();
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Construct((uint8*)Dest + (SIZE_T)Index * Stride);
		}
		return;
	}
	FMemory::Memzero(Dest, (SIZE_T)GetStructureSize() * ArrayDim);
	UStruct::InitializeStruct(Dest, ArrayDim);
}

void UScriptStruct::DestroyStruct(void* Dest, int32 ArrayDim) const
{
	if (CppStructOps && CppStructOps->Destruct)
	{
		const int32 Stride = GetStructureSize();
		for (int32 Index = 0; Index < ArrayDim; ++Index)
		{
			CppStructOps->Destruct((uint8*)Dest + (SIZE_T)Index * Stride);
		}
		return;
	}
	UStruct::DestroyStruct(Dest, ArrayDim);
}

void UScriptStruct::ClearScriptStruct(void* Dest, int32 ArrayDim) const
{
	DestroyStruct(Dest, ArrayDim);
	InitializeStruct(Dest, ArrayDim);
}

void UScriptStruct::CopyScriptStruct(void* Dest, const void* Src, int32 ArrayDim) const
{
	const int32 Stride = GetStructureSize();
	for (int32 Index = 0; Index < ArrayDim; ++Index)
	{
		uint8* D = (uint8*)Dest + (SIZE_T)Index * Stride;
		const uint8* S = (const uint8*)Src + (SIZE_T)Index * Stride;
		if (CppStructOps && CppStructOps->Copy)
		{
			CppStructOps->Copy(D, S);
		}
		else
		{
			for (TFieldIterator<FProperty> It(this); It; ++It)
			{
				It->CopyCompleteValue_InContainer(D, S);
			}
		}
	}
}

bool UScriptStruct::CompareScriptStruct(const void* A, const void* B, uint32 PortFlags) const
{
	if (CppStructOps && CppStructOps->Identical)
	{
		bool bResult = false;
		if (CppStructOps->Identical(A, B, PortFlags, bResult))
		{
			return bResult;
		}
	}
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		for (int32 Index = 0; Index < It->ArrayDim; ++Index)
		{
			if (!It->Identical_InContainer(A, B, Index, PortFlags))
			{
				return false;
			}
		}
	}
	return true;
}

uint32 UScriptStruct::GetStructTypeHash(const void* Src) const
{
	if (CppStructOps && CppStructOps->GetTypeHash)
	{
		return CppStructOps->GetTypeHash(Src);
	}
	uint32 Hash = 0;
	for (TFieldIterator<FProperty> It(this); It; ++It)
	{
		Hash = HashCombine(Hash, It->GetValueTypeHash(It->ContainerPtrToValuePtr<void>(Src)));
	}
	return Hash;
}

// ---------------------------------------------------------------------------------------------
// UFunction
// ---------------------------------------------------------------------------------------------
namespace
{
	std::unordered_map<const UFunction*, std::vector<int32>>& ParamOffsetTable()
	{
		static auto* Table = new std::unordered_map<const UFunction*, std::vector<int32>>();
		return *Table;
	}
}

void UE::CoreUObject::Private::RegisterFunctionParamOffsets(UFunction* Function)
{
	std::vector<int32> Offsets;
	for (TFieldIterator<FProperty> It(Function, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			Offsets.push_back(It->Offset_Internal);
		}
	}
	std::lock_guard<std::recursive_mutex> Lock(FObjectSystemInternals::Store().Mutex);
	ParamOffsetTable()[Function] = MoveTemp(Offsets);
}

const int32* UE::CoreUObject::Private::GetFunctionParamOffsets(const UFunction* Function)
{
	std::lock_guard<std::recursive_mutex> Lock(FObjectSystemInternals::Store().Mutex);
	auto It = ParamOffsetTable().find(Function);
	static const int32 None[1] = {0};
	return (It != ParamOffsetTable().end() && !It->second.empty()) ? It->second.data() : None;
}

FProperty* UFunction::GetReturnProperty() const
{
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_ReturnParm))
		{
			return *It;
		}
	}
	return nullptr;
}

UClass* UFunction::GetOuterUClass() const
{
	return Cast<UClass>(GetOuter());
}

void UFunction::StaticLink(bool bRelinkExistingProperties)
{
	UStruct::StaticLink(bRelinkExistingProperties);
	NumParms = 0;
	ParmsSize = (uint16)GetPropertiesSize();
	ReturnValueOffset = 0xFFFF;
	bool bHasOut = false;
	for (TFieldIterator<FProperty> It(this, EFieldIteratorFlags::ExcludeSuper); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Parm))
		{
			++NumParms;
			if (It->HasAnyPropertyFlags(CPF_ReturnParm))
			{
				ReturnValueOffset = (uint16)It->Offset_Internal;
			}
			else if (It->HasAnyPropertyFlags(CPF_OutParm))
			{
				bHasOut = true;
			}
		}
	}
	if (bHasOut)
	{
		FunctionFlags |= FUNC_HasOutParms;
	}
	RegisterFunctionParamOffsets(this);
}

UE::CoreUObject::EFunctionBody UE::CoreUObject::GetFunctionBody(const UFunction* Function, const UObject* Object)
{
	if (Function == nullptr)
	{
		return EFunctionBody::None;
	}
	if (Function->NativeThunk)
	{
		return EFunctionBody::Native;
	}
	// A Blueprint-implementable event of a native class: empty unless a Blueprint class implements
	// it, and a Blueprint class's graphs do not run here.
	const UClass* Owner = Function->GetOuterUClass();
	const bool bImplementableEvent = Function->HasAllFunctionFlags(FUNC_Event | FUNC_BlueprintEvent) && !Function->HasAnyFunctionFlags(FUNC_Native);
	if (!bImplementableEvent || Owner == nullptr || !Owner->HasAnyClassFlags(CLASS_Native))
	{
		return EFunctionBody::None;
	}
	for (const UClass* Class = Object ? Object->GetClass() : Owner; Class && Class != Owner; Class = Class->GetSuperClass())
	{
		if (!Class->HasAnyClassFlags(CLASS_Native))
		{
			return EFunctionBody::None;
		}
	}
	return EFunctionBody::EmptyEvent;
}

FString UE::CoreUObject::GetMissingBodyMessage(const UFunction* Function)
{
	const UClass* Owner = Function ? Function->GetOuterUClass() : nullptr;
	return FString::Printf(TEXT("%s::%s has no implementation in the headless editor"),
		Owner ? *Owner->GetName() : TEXT("(none)"), Function ? *Function->GetName() : TEXT("(none)"));
}

void UFunction::Invoke(UObject* Obj, void* Parms) const
{
	switch (UE::CoreUObject::GetFunctionBody(this, Obj))
	{
	case UE::CoreUObject::EFunctionBody::Native:
		NativeThunk(Obj, Parms);
		return;
	case UE::CoreUObject::EFunctionBody::EmptyEvent:
		return;
	case UE::CoreUObject::EFunctionBody::None:
		// Nothing is written: the outputs keep the values the caller gave them.
		UE_LOG(LogClass, Error, TEXT("%s; the call did nothing"), *UE::CoreUObject::GetMissingBodyMessage(this));
		return;
	}
}

// ---------------------------------------------------------------------------------------------
// UClass
// ---------------------------------------------------------------------------------------------
void UClass::SetSuperStruct(UStruct* NewSuperStruct)
{
	UStruct::SetSuperStruct(NewSuperStruct);
	if (!HasAnyClassFlags(CLASS_Native))
	{
		Bind();
		if (UClass* Super = GetSuperClass())
		{
			PropertiesSize = FMath::Max(PropertiesSize, Super->GetPropertiesSize());
			MinAlignment = FMath::Max(MinAlignment, Super->GetMinAlignment());
			ClassWithin = ClassWithin ? ClassWithin : Super->ClassWithin;
			ClassConfigName = ClassConfigName.IsNone() ? Super->ClassConfigName : ClassConfigName;
		}
	}
}

void UClass::Bind()
{
	if (!HasAnyClassFlags(CLASS_Native))
	{
		if (UClass* Super = GetSuperClass())
		{
			ClassConstructor = Super->ClassConstructor;
		}
	}
}

void UClass::StaticLink(bool bRelinkExistingProperties)
{
	Bind();
	UStruct::StaticLink(bRelinkExistingProperties);
}

FName UClass::GetDefaultObjectName() const
{
	return FName(*(FString(TEXT("Default__")) + GetName()));
}

UObject* UClass::GetDefaultObject(bool bCreateIfNeeded) const
{
	if (!ClassDefaultObject && bCreateIfNeeded)
	{
		const_cast<UClass*>(this)->CreateDefaultObject();
	}
	return ClassDefaultObject.Get();
}

UObject* UClass::CreateDefaultObject()
{
	if (ClassDefaultObject)
	{
		return ClassDefaultObject.Get();
	}
	if (!ClassConstructor)
	{
		return nullptr;
	}
	UObject* SuperDefault = nullptr;
	if (UClass* Super = GetSuperClass())
	{
		SuperDefault = Super->GetDefaultObject();
	}
	if (ClassDefaultObject)
	{
		return ClassDefaultObject.Get();
	}
	UObject* Outer = GetOuter();
	UObject* Slot = nullptr;
	UObject* Result = FObjectSystemInternals::ConstructObject(this, Outer, GetDefaultObjectName(), RF_Public | RF_ClassDefaultObject | RF_ArchetypeObject, SuperDefault, true, &Slot);
	ClassDefaultObject = Result;
	return Result;
}

UFunction* UClass::FindFunctionByName(FName InName, EIncludeSuperFlag::Type IncludeSuper) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class->FuncMap)
		{
			if (UFunction* const* Found = Class->FuncMap->Find(InName))
			{
				return *Found;
			}
		}
		if (IncludeSuper == EIncludeSuperFlag::ExcludeSuper)
		{
			break;
		}
	}
	return nullptr;
}

void UClass::AddFunctionToFunctionMap(UFunction* Function, FName FuncName)
{
	if (!FuncMap)
	{
		FuncMap = new TMap<FName, UFunction*>();
	}
	FuncMap->Add(FuncName, Function);
	// Keep the children list in declaration order.
	bool bListed = false;
	UField** Tail = &Children;
	while (*Tail)
	{
		bListed |= (*Tail == Function);
		Tail = &(*Tail)->Next;
	}
	if (!bListed)
	{
		Function->Next = nullptr;
		*Tail = Function;
	}
}

void UClass::RemoveFunctionFromFunctionMap(UFunction* Function)
{
	if (FuncMap)
	{
		FuncMap->Remove(Function->GetFName());
	}
	for (UField** Link = &Children; *Link; Link = &(*Link)->Next)
	{
		if (*Link == Function)
		{
			*Link = Function->Next;
			Function->Next = nullptr;
			break;
		}
	}
}

bool UClass::ImplementsInterface(const UClass* SomeInterface) const
{
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Interface : Class->Interfaces)
		{
			if (Interface.Class && Interface.Class->IsChildOf(SomeInterface))
			{
				return true;
			}
		}
	}
	return false;
}

const TCHAR* UClass::GetPrefixCPP() const
{
	static const FName NAME_ActorClass(TEXT("Actor"));
	for (const UClass* Class = this; Class; Class = Class->GetSuperClass())
	{
		if (Class->GetFName() == NAME_ActorClass && Class->HasAnyClassFlags(CLASS_Native))
		{
			return TEXT("A");
		}
	}
	return TEXT("U");
}

FString UClass::GetDescription() const
{
	return FName::NameToDisplayString(GetName(), false);
}

// ---------------------------------------------------------------------------------------------
// UEnum
// ---------------------------------------------------------------------------------------------
static FString ShortEnumName(const FString& FullName)
{
	const int32 Colons = FullName.Find(TEXT("::"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
	return Colons == INDEX_NONE ? FullName : FullName.Mid(Colons + 2);
}

FString UEnum::GenerateFullEnumName(const UEnum* InEnum, const TCHAR* InEnumName)
{
	if (InEnum->GetCppForm() == ECppForm::Regular)
	{
		return FString(InEnumName);
	}
	return InEnum->GetName() + TEXT("::") + InEnumName;
}

FString UEnum::GenerateEnumPrefix() const
{
	FString Prefix;
	if (Names.Num() > 0)
	{
		Prefix = ShortEnumName(Names[0].Key.ToString());
		for (int32 Index = 1; Index < Names.Num() && !Prefix.IsEmpty(); ++Index)
		{
			const FString Name = ShortEnumName(Names[Index].Key.ToString());
			int32 Common = 0;
			while (Common < Prefix.Len() && Common < Name.Len() && Prefix[Common] == Name[Common])
			{
				++Common;
			}
			Prefix = Prefix.Left(Common);
		}
		const int32 Underscore = Prefix.Find(TEXT("_"), ESearchCase::CaseSensitive, ESearchDir::FromEnd);
		Prefix = Underscore == INDEX_NONE ? FString() : Prefix.Left(Underscore);
	}
	if (Prefix.IsEmpty())
	{
		Prefix = GetName();
	}
	return Prefix;
}

bool UEnum::SetEnums(TArray<TPair<FName, int64>>& InNames, ECppForm InCppForm, EEnumFlags InFlags, bool bAddMaxKeyIfMissing)
{
	CppForm = InCppForm;
	EnumFlags = InFlags;
	Names.Reset();
	for (const TPair<FName, int64>& Entry : InNames)
	{
		const FString Text = Entry.Key.ToString();
		const FName Full = (CppForm != ECppForm::Regular && !Text.Contains(TEXT("::"))) ? FName(*GenerateFullEnumName(this, *Text)) : Entry.Key;
		Names.Add(TPair<FName, int64>(Full, Entry.Value));
	}
	if (bAddMaxKeyIfMissing && !ContainsExistingMax())
	{
		const FString MaxName = (CppForm == ECppForm::Regular ? GenerateEnumPrefix() : GetName()) + TEXT("_MAX");
		const int64 MaxValue = Names.Num() ? GetMaxEnumValue() + 1 : 0;
		Names.Add(TPair<FName, int64>(FName(*GenerateFullEnumName(this, *MaxName)), MaxValue));
	}
	return true;
}

bool UEnum::ContainsExistingMax() const
{
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (ShortEnumName(Entry.Key.ToString()).EndsWith(TEXT("_MAX"), ESearchCase::CaseSensitive))
		{
			return true;
		}
	}
	return false;
}

FName UEnum::GetNameByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Key : FName(NAME_None);
}

FString UEnum::GetNameStringByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? ShortEnumName(Names[Index].Key.ToString()) : FString();
}

int64 UEnum::GetValueByIndex(int32 Index) const
{
	return Names.IsValidIndex(Index) ? Names[Index].Value : INDEX_NONE;
}

int32 UEnum::GetIndexByValue(int64 InValue) const
{
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		if (Names[Index].Value == InValue)
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

FName UEnum::GetNameByValue(int64 InValue) const
{
	return GetNameByIndex(GetIndexByValue(InValue));
}

FString UEnum::GetNameStringByValue(int64 InValue) const
{
	const int32 Index = GetIndexByValue(InValue);
	return Index == INDEX_NONE ? FString() : GetNameStringByIndex(Index);
}

int32 UEnum::GetIndexByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	const bool bCaseSensitive = EnumHasAnyFlags(Flags, EGetByNameFlags::CaseSensitive);
	const ESearchCase::Type SearchCase = bCaseSensitive ? ESearchCase::CaseSensitive : ESearchCase::IgnoreCase;
	const bool bQualified = SearchString.Contains(TEXT("::"));
	for (int32 Index = 0; Index < Names.Num(); ++Index)
	{
		const FString Full = Names[Index].Key.ToString();
		if (Full.Equals(SearchString, SearchCase))
		{
			return Index;
		}
		if (!bQualified && ShortEnumName(Full).Equals(SearchString, SearchCase))
		{
			return Index;
		}
	}
	if (bQualified)
	{
		// "OtherEnumName::Value" spelled with a different qualifier: compare the short parts.
		const FString Short = ShortEnumName(SearchString);
		for (int32 Index = 0; Index < Names.Num(); ++Index)
		{
			if (ShortEnumName(Names[Index].Key.ToString()).Equals(Short, SearchCase) && SearchString.StartsWith(GetName() + TEXT("::"), SearchCase))
			{
				return Index;
			}
		}
	}
	if (EnumHasAnyFlags(Flags, EGetByNameFlags::ErrorIfNotFound))
	{
		UE_LOG(LogClass, Warning, TEXT("Enum %s has no entry named '%s'"), *GetName(), *SearchString);
	}
	return INDEX_NONE;
}

int32 UEnum::GetIndexByName(FName InName, EGetByNameFlags Flags) const
{
	return GetIndexByNameString(InName.ToString(), Flags);
}

int64 UEnum::GetValueByName(FName InName, EGetByNameFlags Flags) const
{
	return GetValueByIndex(GetIndexByName(InName, Flags));
}

int64 UEnum::GetValueByNameString(const FString& SearchString, EGetByNameFlags Flags) const
{
	return GetValueByIndex(GetIndexByNameString(SearchString, Flags));
}

int64 UEnum::GetMaxEnumValue() const
{
	int64 Max = 0;
	bool bAny = false;
	for (const TPair<FName, int64>& Entry : Names)
	{
		if (!bAny || Entry.Value > Max)
		{
			Max = Entry.Value;
			bAny = true;
		}
	}
	return Max;
}

FString UEnum::GetMetaData(const TCHAR* Key, int32 NameIndex, bool bAllowRemap) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::GetMetaData(Key);
	}
	const FString Composite = GetNameStringByIndex(NameIndex) + TEXT(".") + Key;
	return UField::GetMetaData(*Composite);
}

bool UEnum::HasMetaData(const TCHAR* Key, int32 NameIndex) const
{
	if (NameIndex == INDEX_NONE)
	{
		return UField::HasMetaData(Key);
	}
	const FString Composite = GetNameStringByIndex(NameIndex) + TEXT(".") + Key;
	return UField::HasMetaData(*Composite);
}

void UEnum::SetMetaData(const TCHAR* Key, const TCHAR* InValue, int32 NameIndex)
{
	if (NameIndex == INDEX_NONE)
	{
		UField::SetMetaData(Key, InValue);
		return;
	}
	const FString Composite = GetNameStringByIndex(NameIndex) + TEXT(".") + Key;
	UField::SetMetaData(*Composite, InValue);
}

FText UEnum::GetDisplayNameTextByIndex(int32 Index) const
{
	if (HasMetaData(TEXT("DisplayName"), Index))
	{
		return FText::FromString(GetMetaData(TEXT("DisplayName"), Index));
	}
	return FText::FromString(GetNameStringByIndex(Index));
}

FText UEnum::GetDisplayNameTextByValue(int64 InValue) const
{
	const int32 Index = GetIndexByValue(InValue);
	return Index == INDEX_NONE ? FText::GetEmpty() : GetDisplayNameTextByIndex(Index);
}

FText UEnum::GetToolTipTextByIndex(int32 Index) const
{
	return FText::FromString(GetMetaData(TEXT("ToolTip"), Index));
}

// ---------------------------------------------------------------------------------------------
// Registration
// ---------------------------------------------------------------------------------------------
namespace
{
	struct FPendingNativeClass
	{
		UClass* Class;
		FString PackageName;
	};
	std::vector<FPendingNativeClass>& PendingNativeClasses()
	{
		static auto* Pending = new std::vector<FPendingNativeClass>();
		return *Pending;
	}
	UClass* GUClassClass = nullptr;
	UClass* GUPackageClass = nullptr;
	bool GFixingUp = false;

	FString StripCppPrefix(const TCHAR* CppName)
	{
		FString Name(CppName);
		if (Name.Len() > 1 && (Name[0] == TEXT('U') || Name[0] == TEXT('A') || Name[0] == TEXT('F') || Name[0] == TEXT('I')))
		{
			return Name.Mid(1);
		}
		return Name;
	}

	void TryFixupNativeClasses()
	{
		if (GFixingUp || !GUClassClass || !GUPackageClass)
		{
			return;
		}
		GFixingUp = true;
		while (!PendingNativeClasses().empty())
		{
			FPendingNativeClass Next = PendingNativeClasses().front();
			PendingNativeClasses().erase(PendingNativeClasses().begin());
			UPackage* Package = CreatePackage(*Next.PackageName);
			if (Package)
			{
				Package->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
			}
			FObjectSystemInternals::SetClass(Next.Class, GUClassClass);
			FObjectSystemInternals::SetName(Next.Class, Next.Class->GetFName(), Package);
		}
		GFixingUp = false;
	}
}

UClass* UE::CoreUObject::Private::BeginNativeClass(UClass** OutSlot, const FClassRegistrationParams& Params)
{
	std::lock_guard<std::recursive_mutex> Lock(FObjectSystemInternals::Store().Mutex);
	const FString Name = StripCppPrefix(Params.CppName);
	UClass* Class = FObjectSystemInternals::ConstructNativeClassObject(GUClassClass, FName(*Name));
	*OutSlot = Class;
	Class->ClassFlags = Params.Flags | CLASS_Native;
	Class->PropertiesSize = (int32)Params.Size;
	Class->MinAlignment = (int32)Params.Alignment;
	Class->ClassConstructor = Params.Constructor;
	Class->ClassAddReferencedObjects = Params.AddReferencedObjects;
	const bool bIsUClass = FString(Params.CppName) == TEXT("UClass");
	const bool bIsUPackage = FString(Params.CppName) == TEXT("UPackage");
	if (bIsUClass)
	{
		GUClassClass = Class;
		FObjectSystemInternals::SetClass(Class, Class);
	}
	if (Params.SuperStaticClass)
	{
		Class->SuperStruct = Params.SuperStaticClass();
	}
	if (bIsUClass)
	{
		// Class objects made before UClass existed get their class now.
		const int32 Num = GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			UObject* Object = GetObjectAtIndex(Index);
			if (Object && !Object->GetClass())
			{
				FObjectSystemInternals::SetClass(Object, GUClassClass);
			}
		}
	}
	if (bIsUPackage)
	{
		GUPackageClass = Class;
	}
	PendingNativeClasses().push_back(FPendingNativeClass{Class, FString(Params.PackageName)});
	if (!GUClassClass)
	{
		UClass::StaticClass();
	}
	if (!GUPackageClass)
	{
		UPackage::StaticClass();
	}
	TryFixupNativeClasses();
	return Class;
}

void UE::CoreUObject::Private::EndNativeClass(UClass* Class)
{
	Class->StaticLink();
	Class->ClassFlags |= CLASS_Constructed;
	TryFixupNativeClasses();
}

UScriptStruct* UE::CoreUObject::Private::BeginNativeStruct(UScriptStruct** OutSlot, const TCHAR* PackageName, const TCHAR* StructName, const FStructCppOps* Ops, UScriptStruct* SuperStruct)
{
	UPackage* Package = CreatePackage(PackageName);
	Package->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
	UScriptStruct* Struct = NewObject<UScriptStruct>(Package, UScriptStruct::StaticClass(), FName(*StripCppPrefix(StructName)), RF_Public | RF_Standalone | RF_MarkAsNative);
	Struct->SetInternalFlags(EInternalObjectFlags::Native);
	*OutSlot = Struct;
	Struct->SetCppStructOps(Ops);
	Struct->StructFlags = STRUCT_Native;
	if (Ops)
	{
		Struct->PropertiesSize = Ops->Size;
		Struct->MinAlignment = Ops->Alignment;
		if (Ops->ExportTextItem)
		{
			Struct->StructFlags |= STRUCT_ExportTextItemNative;
		}
		if (Ops->ImportTextItem)
		{
			Struct->StructFlags |= STRUCT_ImportTextItemNative;
		}
	}
	Struct->SuperStruct = SuperStruct;
	return Struct;
}

void UE::CoreUObject::Private::EndNativeStruct(UScriptStruct* Struct)
{
	Struct->StaticLink();
	if (const FStructCppOps* Ops = Struct->GetCppStructOps())
	{
		Struct->PropertiesSize = Ops->Size;
		if (Ops->ExportTextItem)
		{
			Struct->StructFlags |= STRUCT_ExportTextItemNative;
		}
		if (Ops->ImportTextItem)
		{
			Struct->StructFlags |= STRUCT_ImportTextItemNative;
		}
	}
}

UEnum* UE::CoreUObject::Private::BeginNativeEnum(UEnum** OutSlot, const TCHAR* PackageName, const TCHAR* EnumName, const TCHAR* CppType, UEnum::ECppForm CppForm)
{
	UPackage* Package = CreatePackage(PackageName);
	Package->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
	UEnum* Enum = NewObject<UEnum>(Package, UEnum::StaticClass(), FName(EnumName), RF_Public | RF_Standalone | RF_MarkAsNative);
	Enum->SetInternalFlags(EInternalObjectFlags::Native);
	Enum->CppType = CppType;
	*OutSlot = Enum;
	TArray<TPair<FName, int64>> NoNames;
	Enum->SetEnums(NoNames, CppForm, EEnumFlags::None, false);
	return Enum;
}

void UE::CoreUObject::Private::EndNativeEnum(UEnum* Enum, TArray<TPair<FName, int64>>& Names, const TArray<TPair<int32, FString>>& EntryMeta)
{
	Enum->SetEnums(Names, Enum->GetCppForm(), EEnumFlags::None, true);
	for (const TPair<int32, FString>& Meta : EntryMeta)
	{
		TArray<TPair<FString, FString>> Pairs;
		ParseMetaData(*Meta.Value, Pairs);
		for (const TPair<FString, FString>& Pair : Pairs)
		{
			Enum->SetMetaData(*Pair.Key, *Pair.Value, Meta.Key);
		}
	}
}

void UE::CoreUObject::Private::AddNativeProperty(UStruct* Owner, FProperty* Property, SIZE_T Offset, const TCHAR* MetaData)
{
	Property->Offset_Internal = (int32)Offset;
	UE::CoreUObject::ApplyMetaDataString(Property, MetaData);
	UE::CoreUObject::AppendProperty(Owner, Property);
}

UFunction* UE::CoreUObject::Private::AddNativeFunction(UClass* Owner, const TCHAR* Name, EFunctionFlags Flags, const TCHAR* MetaData, UFunction::FNativeThunk Thunk)
{
	UFunction* Function = NewObject<UFunction>(Owner, UFunction::StaticClass(), FName(Name), RF_Public | RF_MarkAsNative);
	Function->SetInternalFlags(EInternalObjectFlags::Native);
	Function->FunctionFlags = Flags;
	Function->NativeThunk = Thunk;
	UE::CoreUObject::ApplyMetaDataString(Function, MetaData);
	Owner->AddFunctionToFunctionMap(Function, Function->GetFName());
	return Function;
}

void UE::CoreUObject::Private::AddFunctionParam(UFunction* Function, FProperty* Param, const TCHAR* Name)
{
	Param->Offset_Internal = INDEX_NONE;
	UE::CoreUObject::AppendProperty(Function, Param);
}

void UE::CoreUObject::Private::EndNativeFunction(UFunction* Function)
{
	Function->StaticLink(true);
}

UFunction* UE::CoreUObject::Private::BeginNativeDelegateSignature(UFunction** OutSlot, const TCHAR* PackageName, const TCHAR* FunctionName, EFunctionFlags Flags, const TCHAR* MetaData)
{
	UPackage* Package = CreatePackage(PackageName);
	Package->SetPackageFlags(PKG_CompiledIn | PKG_ContainsScript);
	UFunction* Function = NewObject<UFunction>(Package, UFunction::StaticClass(), FName(FunctionName), RF_Public | RF_Standalone | RF_MarkAsNative);
	Function->SetInternalFlags(EInternalObjectFlags::Native);
	Function->FunctionFlags = Flags;
	UE::CoreUObject::ApplyMetaDataString(Function, MetaData);
	*OutSlot = Function;
	return Function;
}

UFunction* UE::CoreUObject::Private::BeginNativeClassDelegateSignature(UFunction** OutSlot, UClass* Owner, const TCHAR* FunctionName, EFunctionFlags Flags, const TCHAR* MetaData)
{
	UFunction* Function = NewObject<UFunction>(Owner, UFunction::StaticClass(), FName(FunctionName), RF_Public | RF_MarkAsNative);
	Function->SetInternalFlags(EInternalObjectFlags::Native);
	Function->FunctionFlags = Flags;
	UE::CoreUObject::ApplyMetaDataString(Function, MetaData);
	Owner->AddFunctionToFunctionMap(Function, Function->GetFName());
	*OutSlot = Function;
	return Function;
}

FBoolProperty* UE::CoreUObject::Private::AddNativeBitfieldProperty(UStruct* Owner, const TCHAR* Name, EPropertyFlags Flags, const TCHAR* MetaData, SIZE_T StorageSize, SIZE_T OwnerSize, SIZE_T OwnerAlignment, void (*SetBit)(void* Object))
{
	// The member is set in a zeroed block laid out as the owner; the one changed storage unit gives
	// the property's offset and mask (as the engine's generated code finds them).
	const SIZE_T Alignment = FMath::Max<SIZE_T>(OwnerAlignment, 16);
	TArray<uint8> Block;
	Block.SetNumZeroed((int32)(OwnerSize + Alignment));
	uint8* Base = (uint8*)(((UPTRINT)Block.GetData() + Alignment - 1) & ~(UPTRINT)(Alignment - 1));
	SetBit(Base);
	SIZE_T Offset = 0;
	uint32 Mask = 0;
	for (SIZE_T Index = 0; Index < OwnerSize; ++Index)
	{
		if (Base[Index])
		{
			Offset = Index - Index % FMath::Max<SIZE_T>(StorageSize, 1);
			for (SIZE_T Byte = 0; Byte < StorageSize && Byte < sizeof(uint32); ++Byte)
			{
				Mask |= (uint32)Base[Offset + Byte] << (8 * Byte);
			}
			break;
		}
	}
	FBoolProperty* Property = new FBoolProperty(Owner, FName(Name), RF_Public);
	Property->SetBoolSize((uint32)StorageSize, false, Mask);
	Property->PropertyFlags |= Flags;
	Property->Link();
	AddNativeProperty(Owner, Property, Offset, MetaData);
	return Property;
}

void UE::CoreUObject::Private::AddImplementedInterface(UClass* Class, UClass* InterfaceClass, int32 PointerOffset)
{
	FImplementedInterface& Interface = Class->Interfaces.AddDefaulted_GetRef();
	Interface.Class = InterfaceClass;
	Interface.PointerOffset = PointerOffset;
}

void UE::CoreUObject::Private::SetFunctionParamSpecifiers(UFunction* Function, const TCHAR* ParamName, EPropertyFlags AddFlags, const TCHAR* MetaData)
{
	FProperty* Param = Function ? Function->FindPropertyByName(FName(ParamName)) : nullptr;
	if (!Param)
	{
		UE_LOG(LogClass, Warning, TEXT("%s has no parameter %s"), Function ? *Function->GetPathName() : TEXT("(no function)"), ParamName);
		return;
	}
	Param->PropertyFlags |= AddFlags;
	UE::CoreUObject::ApplyMetaDataString(Param, MetaData);
}

EPropertyFlags UE::CoreUObject::Private::InnerFlagsOf(EPropertyFlags Flags)
{
	return Flags & CPF_PropagateToArrayInner;
}

void UE::CoreUObject::Private::SetNativeSetOps(FSetProperty* Property, const FSetPropertyOps* Ops)
{
	Property->Ops = Ops;
	Property->Link();
}

void UE::CoreUObject::Private::SetNativeMapOps(FMapProperty* Property, const FMapPropertyOps* Ops)
{
	Property->Ops = Ops;
	Property->Link();
}

UE::CoreUObject::Private::FAutoRegister::FAutoRegister(UObject* (*InRegisterFn)())
{
	Registered = InRegisterFn();
}

UE::CoreUObject::Private::FAutoRegister::~FAutoRegister()
{
	// The module that declared the type is going away (plug-in unload or process exit): its
	// classes and their objects must no longer be found or constructed.
	UObject* Object = Registered;
	if (!Object || !IsValid(Object))
	{
		return;
	}
	if (UClass* Class = Cast<UClass>(Object))
	{
		const int32 Num = GetObjectArrayNum();
		for (int32 Index = 0; Index < Num; ++Index)
		{
			UObject* Instance = GetObjectAtIndex(Index);
			if (Instance && Instance != Class && Instance->GetClass() == Class)
			{
				Instance->MarkAsGarbage();
			}
		}
		Class->ClassConstructor = nullptr;
	}
	Object->MarkAsGarbage();
}

// ---------------------------------------------------------------------------------------------
// The object system's own classes
// ---------------------------------------------------------------------------------------------
BEGIN_CLASS(UObject, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UField, "/Script/CoreUObject", CLASS_Abstract)
END_CLASS

BEGIN_CLASS(UStruct, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UClass, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UScriptStruct, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UFunction, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UEnum, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UPackage, "/Script/CoreUObject")
END_CLASS

BEGIN_CLASS(UInterface, "/Script/CoreUObject", CLASS_Interface | CLASS_Abstract)
END_CLASS

#include "Modules/ModuleManager.h"
IMPLEMENT_MODULE(FDefaultModuleImpl, CoreUObject)
