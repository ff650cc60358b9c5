// Pin types: reflection and text form.
#include "EdGraph/EdGraphPin.h"
#include "Headless/GraphText.h"
#include "UObject/UnrealType.h"

using namespace UE::GraphText;

namespace
{
	/** Appends ",Name=Value" (no comma before the first member). */
	void AppendMember(FString& Out, bool& bFirst, const TCHAR* Name, const FString& Value)
	{
		// The flag is shared by every call that builds one body, so only members after the first
		// get a leading comma: appending MemberName and then MemberGuid gives
		// "MemberName=...,MemberGuid=...".
		if (!bFirst)
		{
			Out += TEXT(",");
		}
		bFirst = false;
		Out += Name;
		Out += TEXT("=");
		Out += Value;
	}

	FString NameText(FName Name)
	{
		// A none name is written as a quoted empty string, which ParseName reads back as the none
		// name, so none survives a round trip.
		return Quote(Name.IsNone() ? FString() : Name.ToString());
	}

	FString BoolText(bool bValue)
	{
		// These spellings are among those ParseBool accepts, without regard to case.
		return bValue ? TEXT("True") : TEXT("False");
	}

	FString ContainerText(EPinContainerType Type)
	{
		switch (Type)
		{
		case EPinContainerType::Array: return TEXT("Array");
		case EPinContainerType::Set: return TEXT("Set");
		case EPinContainerType::Map: return TEXT("Map");
		// Every value other than Array, Set or Map is written as "None".
		default: return TEXT("None");
		}
	}

	bool ParseContainer(const FString& Raw, EPinContainerType& Out)
	{
		// The raw text may be quoted and may carry a prefix. Only the part after the last colon is
		// compared, so both "EPinContainerType::Map" and "Map" give Map.
		FString Value = Unquote(Raw);
		int32 Colon = INDEX_NONE;
		if (Value.FindLastChar(TEXT(':'), Colon))
		{
			Value = Value.Mid(Colon + 1);
		}
		// Each candidate is compared with its own ContainerText spelling, ignoring case, so
		// reading accepts what ExportTextItem writes. If nothing matches, Out is left untouched
		// and false is returned.
		for (EPinContainerType Type : {EPinContainerType::None, EPinContainerType::Array, EPinContainerType::Set, EPinContainerType::Map})
		{
			if (Value.Equals(ContainerText(Type), ESearchCase::IgnoreCase))
			{
				Out = Type;
				return true;
			}
		}
		return false;
	}

	/** Reads an object reference member; an unknown object keeps its text. */
	template <typename TPtr>
	void ReadObjectMember(const FString& Raw, TPtr& OutObject, FString& OutUnresolved)
	{
		// The unresolved text is cleared first, so a none or resolved reference never keeps text
		// from an earlier read.
		OutUnresolved.Reset();
		if (IsNoneReference(Raw))
		{
			OutObject = nullptr;
			return;
		}
		// If no object is found for the path, the pointer becomes null and the raw text is kept,
		// so WriteObjectReference can write the same text back.
		UObject* Object = ResolveObjectReference(Raw);
		OutObject = Object;
		if (!Object)
		{
			OutUnresolved = Raw;
		}
	}
}

// ---------------------------------------------------------------------------------------------
// FSimpleMemberReference
// ---------------------------------------------------------------------------------------------
bool FSimpleMemberReference::operator==(const FSimpleMemberReference& Other) const
{
	// The unresolved parent text takes part in equality, so two references with null parents but
	// different kept text are unequal.
	return MemberParent == Other.MemberParent && MemberName == Other.MemberName && MemberGuid == Other.MemberGuid && UnresolvedMemberParent == Other.UnresolvedMemberParent;
}

bool FSimpleMemberReference::ExportTextItem(FString& ValueStr, const FSimpleMemberReference& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FString Body;
	bool bFirst = true;
	// Only members that differ from DefaultValue are written. The parent object and its unresolved
	// text count as one member, so a change in either writes both through WriteObjectReference. An
	// all-default reference exports as "()".
	if (MemberParent != DefaultValue.MemberParent || UnresolvedMemberParent != DefaultValue.UnresolvedMemberParent)
	{
		AppendMember(Body, bFirst, TEXT("MemberParent"), WriteObjectReference(MemberParent, UnresolvedMemberParent));
	}
	if (MemberName != DefaultValue.MemberName)
	{
		AppendMember(Body, bFirst, TEXT("MemberName"), NameText(MemberName));
	}
	if (MemberGuid != DefaultValue.MemberGuid)
	{
		AppendMember(Body, bFirst, TEXT("MemberGuid"), MemberGuid.ToString());
	}
	// The parentheses are written even when the body is empty, and ReadKeyValueList reads "()" as
	// an empty list.
	ValueStr += TEXT("(") + Body + TEXT(")");
	return true;
}

// If the text is not a well-formed key=value list, this returns false, and both *this and Buffer
// are left as they were.
bool FSimpleMemberReference::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	TArray<TPair<FString, FString>> Pairs;
	const TCHAR* End = ReadKeyValueList(Buffer, Pairs);
	if (!End)
	{
		return false;
	}
	*this = FSimpleMemberReference();
	// The struct was reset just above, so members missing from the text keep their default values.
	// Unknown keys are skipped, and a key that appears twice is applied twice, so the later value
	// wins.
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		if (Pair.Key.Equals(TEXT("MemberParent"), ESearchCase::IgnoreCase))
		{
			ReadObjectMember(Pair.Value, MemberParent, UnresolvedMemberParent);
		}
		else if (Pair.Key.Equals(TEXT("MemberName"), ESearchCase::IgnoreCase))
		{
			MemberName = ParseName(Pair.Value);
		}
		else if (Pair.Key.Equals(TEXT("MemberGuid"), ESearchCase::IgnoreCase))
		{
			ParseGuid(Pair.Value, MemberGuid);
		}
	}
	// Buffer moves past the closing parenthesis only on success, so the caller resumes right after
	// this value.
	Buffer = End;
	return true;
}

// ---------------------------------------------------------------------------------------------
// FEdGraphTerminalType
// ---------------------------------------------------------------------------------------------
bool FEdGraphTerminalType::operator==(const FEdGraphTerminalType& Other) const
{
	// As with member references, the unresolved object text is part of equality alongside the
	// resolved pointer.
	return TerminalCategory == Other.TerminalCategory && TerminalSubCategory == Other.TerminalSubCategory && TerminalSubCategoryObject == Other.TerminalSubCategoryObject && bTerminalIsConst == Other.bTerminalIsConst && bTerminalIsWeakPointer == Other.bTerminalIsWeakPointer && bTerminalIsUObjectWrapper == Other.bTerminalIsUObjectWrapper && UnresolvedTerminalSubCategoryObject == Other.UnresolvedTerminalSubCategoryObject;
}

bool FEdGraphTerminalType::ExportTextItem(FString& ValueStr, const FEdGraphTerminalType& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FString Body;
	bool bFirst = true;
	// Members equal to DefaultValue are left out, so a default terminal type exports as "()".
	if (TerminalCategory != DefaultValue.TerminalCategory)
	{
		AppendMember(Body, bFirst, TEXT("TerminalCategory"), NameText(TerminalCategory));
	}
	if (TerminalSubCategory != DefaultValue.TerminalSubCategory)
	{
		AppendMember(Body, bFirst, TEXT("TerminalSubCategory"), NameText(TerminalSubCategory));
	}
	if (TerminalSubCategoryObject != DefaultValue.TerminalSubCategoryObject || UnresolvedTerminalSubCategoryObject != DefaultValue.UnresolvedTerminalSubCategoryObject)
	{
		// The resolved object is written when there is one. Otherwise the kept unresolved text or
		// "None" is written.
		AppendMember(Body, bFirst, TEXT("TerminalSubCategoryObject"), WriteObjectReference(TerminalSubCategoryObject.Get(), UnresolvedTerminalSubCategoryObject));
	}
	if (bTerminalIsConst != DefaultValue.bTerminalIsConst)
	{
		AppendMember(Body, bFirst, TEXT("bTerminalIsConst"), BoolText(bTerminalIsConst));
	}
	if (bTerminalIsWeakPointer != DefaultValue.bTerminalIsWeakPointer)
	{
		AppendMember(Body, bFirst, TEXT("bTerminalIsWeakPointer"), BoolText(bTerminalIsWeakPointer));
	}
	if (bTerminalIsUObjectWrapper != DefaultValue.bTerminalIsUObjectWrapper)
	{
		AppendMember(Body, bFirst, TEXT("bTerminalIsUObjectWrapper"), BoolText(bTerminalIsUObjectWrapper));
	}
	ValueStr += TEXT("(") + Body + TEXT(")");
	return true;
}

bool FEdGraphTerminalType::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	TArray<TPair<FString, FString>> Pairs;
	const TCHAR* End = ReadKeyValueList(Buffer, Pairs);
	if (!End)
	{
		return false;
	}
	*this = FEdGraphTerminalType();
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		const FString& Key = Pair.Key;
		if (Key.Equals(TEXT("TerminalCategory"), ESearchCase::IgnoreCase))
		{
			TerminalCategory = ParseName(Pair.Value);
		}
		else if (Key.Equals(TEXT("TerminalSubCategory"), ESearchCase::IgnoreCase))
		{
			TerminalSubCategory = ParseName(Pair.Value);
		}
		else if (Key.Equals(TEXT("TerminalSubCategoryObject"), ESearchCase::IgnoreCase))
		{
			// ReadObjectMember is a template, so it fills this pointer type as long as it can be
			// assigned a UObject* and nullptr.
			ReadObjectMember(Pair.Value, TerminalSubCategoryObject, UnresolvedTerminalSubCategoryObject);
		}
		else if (Key.Equals(TEXT("bTerminalIsConst"), ESearchCase::IgnoreCase))
		{
			// A value ParseBool does not recognise leaves the flag at its reset default.
			ParseBool(Pair.Value, bTerminalIsConst);
		}
		else if (Key.Equals(TEXT("bTerminalIsWeakPointer"), ESearchCase::IgnoreCase))
		{
			ParseBool(Pair.Value, bTerminalIsWeakPointer);
		}
		else if (Key.Equals(TEXT("bTerminalIsUObjectWrapper"), ESearchCase::IgnoreCase))
		{
			ParseBool(Pair.Value, bTerminalIsUObjectWrapper);
		}
	}
	Buffer = End;
	return true;
}

// ---------------------------------------------------------------------------------------------
// FEdGraphPinType
// ---------------------------------------------------------------------------------------------
bool FEdGraphPinType::operator==(const FEdGraphPinType& Other) const
{
	return PinCategory == Other.PinCategory && PinSubCategory == Other.PinSubCategory && PinSubCategoryObject == Other.PinSubCategoryObject && PinSubCategoryMemberReference == Other.PinSubCategoryMemberReference && PinValueType == Other.PinValueType && ContainerType == Other.ContainerType && bIsReference == Other.bIsReference && bIsConst == Other.bIsConst && bIsWeakPointer == Other.bIsWeakPointer && bIsUObjectWrapper == Other.bIsUObjectWrapper && UnresolvedSubCategoryObject == Other.UnresolvedSubCategoryObject;
}

// Only the category, sub-category, sub-category object (with its unresolved text) and the const,
// weak and wrapper flags are copied. Everything else keeps the value of a default-constructed
// FEdGraphPinType, so the result is never a container or a reference.
FEdGraphPinType FEdGraphPinType::GetPinTypeForTerminalType(const FEdGraphTerminalType& TerminalType)
{
	FEdGraphPinType Result;
	Result.PinCategory = TerminalType.TerminalCategory;
	Result.PinSubCategory = TerminalType.TerminalSubCategory;
	Result.PinSubCategoryObject = TerminalType.TerminalSubCategoryObject;
	Result.UnresolvedSubCategoryObject = TerminalType.UnresolvedTerminalSubCategoryObject;
	Result.bIsConst = TerminalType.bTerminalIsConst;
	Result.bIsWeakPointer = TerminalType.bTerminalIsWeakPointer;
	Result.bIsUObjectWrapper = TerminalType.bTerminalIsUObjectWrapper;
	return Result;
}

// This copies the whole type, then clears the container kind and the value type. Category,
// sub-category object, member reference and flags all survive.
FEdGraphPinType FEdGraphPinType::GetTerminalTypeForContainer(const FEdGraphPinType& ContainerType)
{
	FEdGraphPinType Result = ContainerType;
	Result.ContainerType = EPinContainerType::None;
	Result.PinValueType = FEdGraphTerminalType();
	return Result;
}

FString FEdGraphPinType::GetSubCategoryObjectPath() const
{
	// A resolved object wins. Otherwise the path is taken from the kept text: "Class'/Game/A.B'"
	// gives "/Game/A.B", and empty or "None" text gives an empty string.
	if (UObject* Object = PinSubCategoryObject.Get())
	{
		return Object->GetPathName();
	}
	return ReferencePath(UnresolvedSubCategoryObject);
}

FString FEdGraphPinType::GetSubCategoryObjectName() const
{
	if (UObject* Object = PinSubCategoryObject.Get())
	{
		return Object->GetName();
	}
	// For unresolved text "Class'/Game/A.B'" the path is "/Game/A.B", and the name after its last
	// separator is "B".
	const FString Path = ReferencePath(UnresolvedSubCategoryObject);
	return Path.IsEmpty() ? FString() : ObjectNameOfPath(Path);
}

bool FEdGraphPinType::ExportTextItem(FString& ValueStr, const FEdGraphPinType& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	FString Body;
	bool bFirst = true;
	if (PinCategory != DefaultValue.PinCategory)
	{
		AppendMember(Body, bFirst, TEXT("PinCategory"), NameText(PinCategory));
	}
	if (PinSubCategory != DefaultValue.PinSubCategory)
	{
		AppendMember(Body, bFirst, TEXT("PinSubCategory"), NameText(PinSubCategory));
	}
	if (PinSubCategoryObject != DefaultValue.PinSubCategoryObject || UnresolvedSubCategoryObject != DefaultValue.UnresolvedSubCategoryObject)
	{
		AppendMember(Body, bFirst, TEXT("PinSubCategoryObject"), WriteObjectReference(PinSubCategoryObject.Get(), UnresolvedSubCategoryObject));
	}
	// The nested struct is exported against a fresh default, not against DefaultValue's member.
	// The nested body therefore lists every member that differs from a default reference, such as
	// "(MemberName=\"X\")". Its parentheses are unquoted, and ReadRawValue keeps them together by
	// depth.
	if (PinSubCategoryMemberReference != DefaultValue.PinSubCategoryMemberReference)
	{
		FString Member;
		PinSubCategoryMemberReference.ExportTextItem(Member, FSimpleMemberReference(), Parent, PortFlags, ExportRootScope);
		AppendMember(Body, bFirst, TEXT("PinSubCategoryMemberReference"), Member);
	}
	if (PinValueType != DefaultValue.PinValueType)
	{
		FString Value;
		PinValueType.ExportTextItem(Value, FEdGraphTerminalType(), Parent, PortFlags, ExportRootScope);
		AppendMember(Body, bFirst, TEXT("PinValueType"), Value);
	}
	if (ContainerType != DefaultValue.ContainerType)
	{
		AppendMember(Body, bFirst, TEXT("ContainerType"), ContainerText(ContainerType));
	}
	// Each flag's name is paired with whether it differs from the default. Values holds the flag
	// values in the same order, and the loop bound of 5 must match both arrays whenever a flag is
	// added.
	const TPair<const TCHAR*, bool> Flags[] = {
		{TEXT("bIsReference"), bIsReference != DefaultValue.bIsReference},
		{TEXT("bIsConst"), bIsConst != DefaultValue.bIsConst},
		{TEXT("bIsWeakPointer"), bIsWeakPointer != DefaultValue.bIsWeakPointer},
		{TEXT("bIsUObjectWrapper"), bIsUObjectWrapper != DefaultValue.bIsUObjectWrapper},
		{TEXT("bSerializeAsSinglePrecisionFloat"), bSerializeAsSinglePrecisionFloat != DefaultValue.bSerializeAsSinglePrecisionFloat},
	};
	const bool Values[] = {bIsReference, bIsConst, bIsWeakPointer, bIsUObjectWrapper, bSerializeAsSinglePrecisionFloat};
	for (int32 Index = 0; Index < 5; ++Index)
	{
		if (Flags[Index].Value)
		{
			AppendMember(Body, bFirst, Flags[Index].Key, BoolText(Values[Index]));
		}
	}
	ValueStr += TEXT("(") + Body + TEXT(")");
	return true;
}

bool FEdGraphPinType::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	TArray<TPair<FString, FString>> Pairs;
	const TCHAR* End = ReadKeyValueList(Buffer, Pairs);
	if (!End)
	{
		return false;
	}
	*this = FEdGraphPinType();
	// Flags from the older container form are gathered separately and applied only after every
	// pair has been read.
	bool bIsArray = false;
	bool bIsSet = false;
	bool bIsMap = false;
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		const FString& Key = Pair.Key;
		const FString& Value = Pair.Value;
		if (Key.Equals(TEXT("PinCategory"), ESearchCase::IgnoreCase))
		{
			PinCategory = ParseName(Value);
		}
		else if (Key.Equals(TEXT("PinSubCategory"), ESearchCase::IgnoreCase))
		{
			PinSubCategory = ParseName(Value);
		}
		else if (Key.Equals(TEXT("PinSubCategoryObject"), ESearchCase::IgnoreCase))
		{
			ReadObjectMember(Value, PinSubCategoryObject, UnresolvedSubCategoryObject);
		}
		else if (Key.Equals(TEXT("PinSubCategoryMemberReference"), ESearchCase::IgnoreCase))
		{
			const TCHAR* P = *Value;
			// The nested text is parsed by the member's own ImportTextItem. If that fails, the
			// member keeps its default from the reset, and the outer import still succeeds.
			PinSubCategoryMemberReference.ImportTextItem(P, PortFlags, Parent, ErrorText);
		}
		else if (Key.Equals(TEXT("PinValueType"), ESearchCase::IgnoreCase))
		{
			const TCHAR* P = *Value;
			PinValueType.ImportTextItem(P, PortFlags, Parent, ErrorText);
		}
		else if (Key.Equals(TEXT("ContainerType"), ESearchCase::IgnoreCase))
		{
			// An unrecognised name leaves ContainerType at None, which lets the older flags below
			// still apply.
			ParseContainer(Value, ContainerType);
		}
		else if (Key.Equals(TEXT("bIsReference"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsReference);
		}
		else if (Key.Equals(TEXT("bIsConst"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsConst);
		}
		else if (Key.Equals(TEXT("bIsWeakPointer"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsWeakPointer);
		}
		else if (Key.Equals(TEXT("bIsUObjectWrapper"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsUObjectWrapper);
		}
		else if (Key.Equals(TEXT("bSerializeAsSinglePrecisionFloat"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bSerializeAsSinglePrecisionFloat);
		}
		// Older texts: container flags instead of the container type.
		else if (Key.Equals(TEXT("bIsArray"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsArray);
		}
		else if (Key.Equals(TEXT("bIsSet"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsSet);
		}
		else if (Key.Equals(TEXT("bIsMap"), ESearchCase::IgnoreCase))
		{
			ParseBool(Value, bIsMap);
		}
	}
	// An explicit container type wins over the older flags. The flags decide only while
	// ContainerType is still None, and ToPinContainerType maps them to a container kind.
	if (ContainerType == EPinContainerType::None && (bIsArray || bIsSet || bIsMap))
	{
		ContainerType = ToPinContainerType(bIsArray, bIsSet, bIsMap);
	}
	// Unknown keys and bad nested values never fail the import. Only a malformed outer list does.
	Buffer = End;
	return true;
}

// ---------------------------------------------------------------------------------------------
// Reflection
// ---------------------------------------------------------------------------------------------
