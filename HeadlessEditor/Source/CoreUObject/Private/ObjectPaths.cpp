// Object paths: FTopLevelAssetPath, FSoftObjectPath, soft and weak pointers, script delegates.
#include "ObjectSystemPrivate.h"
#include "UObject/SoftObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "UObject/ScriptDelegates.h"

using namespace UE::CoreUObject::Private;

// ---------------------------------------------------------------------------------------------
// FTopLevelAssetPath
// ---------------------------------------------------------------------------------------------
FTopLevelAssetPath::FTopLevelAssetPath(const UObject* InObject)
{
	// Only a package (an object with no outer) or an object whose outer is a package becomes a
	// path. For example, an object "Asset" inside package "/Game/Pkg" gives "/Game/Pkg.Asset". A
	// deeper sub-object matches neither branch, and this constructor leaves the path as it was.
	if (InObject && InObject->GetOuter() && !InObject->GetOuter()->GetOuter())
	{
		TrySetPath(InObject->GetOuter()->GetFName(), InObject->GetFName());
	}
	else if (InObject && !InObject->GetOuter())
	{
		// An object with no outer is treated as the package itself, so the asset name stays None.
		TrySetPath(InObject->GetFName(), FName());
	}
}

bool FTopLevelAssetPath::TrySetPath(FName InPackageName, FName InAssetName)
{
	PackageName = InPackageName;
	AssetName = InAssetName;
	// An asset name without a package is dropped. A path is therefore either fully null or has a
	// package, and the return value says which.
	if (PackageName.IsNone())
	{
		AssetName = NAME_None;
	}
	return !PackageName.IsNone();
}

bool FTopLevelAssetPath::TrySetPath(const TCHAR* InPath)
{
	// Resetting first means every failing return below leaves the path null rather than half-set.
	Reset();
	if (!InPath || !*InPath)
	{
		return false;
	}
	FString Path = NormalizeObjectPathText(FString(InPath));
	// Only text rooted at '/' is a path. "None" in any case is the null path's text and is
	// refused.
	if (Path.IsEmpty() || Path[0] != TEXT('/') || Path.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		return false;
	}
	const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive);
	// With no dot, the whole text is the package: "/Game/Maps/Level" sets only PackageName.
	if (Dot == INDEX_NONE)
	{
		PackageName = FName(*Path);
		return true;
	}
	const FString Asset = Path.Mid(Dot + 1);
	// The asset part must be a single name. "/Pkg.Asset" is accepted. "/Pkg.Asset.Sub",
	// "/Pkg.Asset:Sub" and "/Pkg." are refused, because what follows the first dot is more than a
	// single name or is empty.
	if (Asset.IsEmpty() || Asset.Contains(TEXT(".")) || Asset.Contains(TEXT(":")))
	{
		return false;
	}
	PackageName = FName(*Path.Left(Dot));
	AssetName = FName(*Asset);
	return true;
}

FString FTopLevelAssetPath::ToString() const
{
	// A null path prints as the empty string, not as "None".
	if (PackageName.IsNone())
	{
		return FString();
	}
	FString Result = PackageName.ToString();
	if (!AssetName.IsNone())
	{
		Result += TEXT(".");
		Result += AssetName.ToString();
	}
	return Result;
}

int32 FTopLevelAssetPath::Compare(const FTopLevelAssetPath& Other) const
{
	// The comparison works on the joined text, ignoring case, so "/Game/A.B" and "/game/a.b"
	// compare as 0. Each call builds both strings.
	return ToString().Compare(Other.ToString(), ESearchCase::IgnoreCase);
}

// ---------------------------------------------------------------------------------------------
// FSoftObjectPath
// ---------------------------------------------------------------------------------------------
void FSoftObjectPath::SetPath(const TCHAR* InPath)
{
	Reset();
	if (!InPath)
	{
		return;
	}
	// The input may be in the "Class'Path'" export form or quoted; normalising strips that before
	// the '/' check.
	FString Path = NormalizeObjectPathText(FString(InPath));
	if (Path.IsEmpty() || Path[0] != TEXT('/'))
	{
		return;
	}
	// "/Pkg.Asset:Sub.Inner" or "/Pkg.Asset.Sub.Inner": everything after the asset is the sub-path.
	const int32 Dot = Path.Find(TEXT("."), ESearchCase::CaseSensitive);
	if (Dot == INDEX_NONE)
	{
		AssetPath.TrySetPath(FName(*Path), FName());
		return;
	}
	FString Rest = Path.Mid(Dot + 1);
	int32 SubStart = INDEX_NONE;
	// The sub-path starts at the first ':' or '.' after the asset name. "/Pkg.Asset:Sub.Inner"
	// gives package "/Pkg", asset "Asset" and sub-path "Sub.Inner".
	for (int32 Index = 0; Index < Rest.Len(); ++Index)
	{
		if (Rest[Index] == TEXT(':') || Rest[Index] == TEXT('.'))
		{
			SubStart = Index;
			break;
		}
	}
	if (SubStart == INDEX_NONE)
	{
		AssetPath.TrySetPath(FName(*Path.Left(Dot)), FName(*Rest));
	}
	else
	{
		AssetPath.TrySetPath(FName(*Path.Left(Dot)), FName(*Rest.Left(SubStart)));
		// The delimiter itself is not stored. ToString puts SUBOBJECT_DELIMITER_CHAR back, so
		// "/Pkg.Asset.Sub" is written out with that character.
		SubPathString = Rest.Mid(SubStart + 1);
	}
}

void FSoftObjectPath::SetPath(const UObject* InObject)
{
	Reset();
	if (InObject)
	{
		// The object is kept only as the text of its path name, which is parsed like any other
		// path.
		SetPath(InObject->GetPathName());
	}
}

FString FSoftObjectPath::ToString() const
{
	FString Result = AssetPath.ToString();
	if (!SubPathString.IsEmpty())
	{
		Result += SUBOBJECT_DELIMITER_CHAR;
		Result += SubPathString;
	}
	return Result;
}

UObject* FSoftObjectPath::ResolveObject() const
{
	// Looks only among objects already in memory; nothing is loaded.
	return IsNull() ? nullptr : StaticFindObject(UObject::StaticClass(), nullptr, *ToString());
}

UObject* FSoftObjectPath::TryLoad() const
{
	if (IsNull())
	{
		return nullptr;
	}
	if (UObject* Found = ResolveObject())
	{
		return Found;
	}
	// Reached only when the object is not in memory. The load flags keep a missing asset from
	// raising warnings; the result is then null.
	return StaticLoadObject(UObject::StaticClass(), nullptr, *ToString(), nullptr, LOAD_NoWarn | LOAD_Quiet);
}

bool FSoftObjectPath::ExportTextItem(FString& ValueStr, FSoftObjectPath const& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	// A null path is written as a bare "None". Other paths are quoted and escaped only when
	// PPF_Delimited is set.
	AppendStringValue(ValueStr, IsNull() ? FString(TEXT("None")) : ToString(), (PortFlags & PPF_Delimited) && !IsNull());
	return true;
}

bool FSoftObjectPath::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	const TCHAR* Cursor = SkipWhitespace(Buffer);
	FString Token;
	if (*Cursor == TEXT('"'))
	{
		// A quoted token is read with backslash escapes. A null return means the quote never
		// closed.
		Cursor = ReadToken(Cursor, Token);
		if (!Cursor)
		{
			return false;
		}
	}
	else
	{
		// An unquoted token ends at a comma, ')' or whitespace, except inside single quotes. That
		// keeps the Class'/Pkg.Asset' export form whole; SetPath then strips it.
		TCHAR Quote = 0;
		while (*Cursor)
		{
			const TCHAR C = *Cursor;
			if (Quote)
			{
				if (C == Quote)
				{
					Quote = 0;
				}
			}
			else if (C == TEXT('\''))
			{
				Quote = C;
			}
			else if (C == TEXT(',') || C == TEXT(')') || C == TEXT(' ') || C == TEXT('\t') || C == TEXT('\r') || C == TEXT('\n'))
			{
				break;
			}
			Token.AppendChar(C);
			++Cursor;
		}
	}
	// Empty text and "None" mean the null path and succeed. Any other text that does not parse
	// fails, leaving Buffer where it was.
	if (Token.IsEmpty() || Token.Equals(TEXT("None"), ESearchCase::IgnoreCase))
	{
		Reset();
	}
	else
	{
		SetPath(Token);
		if (IsNull())
		{
			return false;
		}
	}
	// Buffer moves past the token only on success.
	Buffer = Cursor;
	return true;
}

FSoftClassPath::FSoftClassPath(const UClass* InClass)
	: FSoftObjectPath((const UObject*)InClass)
{
}

UClass* FSoftClassPath::ResolveClass() const
{
	return Cast<UClass>(ResolveObject());
}

UClass* FSoftClassPath::TryLoadClass() const
{
	return Cast<UClass>(TryLoad());
}

UScriptStruct* FSoftObjectPath::StaticStruct()
{
	return TBaseStructure<FSoftObjectPath>::Get();
}

UScriptStruct* FSoftClassPath::StaticStruct()
{
	return TBaseStructure<FSoftClassPath>::Get();
}

// ---------------------------------------------------------------------------------------------
// Soft and weak pointers
// ---------------------------------------------------------------------------------------------
FSoftObjectPtr& FSoftObjectPtr::operator=(const UObject* InObject)
{
	// Setting both lets Get return the object from the cache, without a lookup, while the cache
	// still yields it.
	ObjectPath = FSoftObjectPath(InObject);
	Cache = InObject;
	return *this;
}

UObject* FSoftObjectPtr::Get() const
{
	if (UObject* Cached = Cache.Get())
	{
		return Cached;
	}
	// The lookup result is stored even when it is null.
	UObject* Found = ObjectPath.ResolveObject();
	Cache = Found;
	return Found;
}

UObject* FSoftObjectPtr::LoadSynchronous() const
{
	// Loading happens only when Get finds nothing in memory. The loaded object, or null, is
	// cached.
	if (UObject* Found = Get())
	{
		return Found;
	}
	UObject* Loaded = ObjectPath.TryLoad();
	Cache = Loaded;
	return Loaded;
}

UClass* UE::CoreUObject::Private::ResolveSoftClass(const FSoftObjectPtr& Ptr, const UClass* Required, bool bLoad)
{
	UClass* Class = Cast<UClass>(bLoad ? Ptr.LoadSynchronous() : Ptr.Get());
	// A non-class or a class outside Required gives null. A null Required accepts any class.
	return (Class && (!Required || Class->IsChildOf(Required))) ? Class : nullptr;
}

FWeakObjectPtr& FWeakObjectPtr::operator=(const UObject* Object)
{
	// A unique ID of (uint32)-1 is treated as having no slot, and the pointer is reset.
	if (Object && Object->GetUniqueID() != (uint32)-1)
	{
		ObjectIndex = (int32)Object->GetUniqueID();
		// Get later compares this number with the slot's current serial number. An object freed
		// from the slot, whose serial is reset, no longer matches.
		ObjectSerialNumber = GetSerialNumber(ObjectIndex, true);
	}
	else
	{
		Reset();
	}
	return *this;
}

UObject* FWeakObjectPtr::Get(bool bEvenIfGarbage) const
{
	// Returns null when the pointer was never set, never got a serial number, or its slot's serial
	// has changed since.
	if (ObjectIndex < 0 || ObjectSerialNumber == 0 || GetSerialNumber(ObjectIndex, false) != ObjectSerialNumber)
	{
		return nullptr;
	}
	UObject* Object = GetObjectAtIndex(ObjectIndex);
	if (!Object)
	{
		return nullptr;
	}
	// Objects that fail IsValid (garbage) are hidden unless the caller asks for them.
	if (!bEvenIfGarbage && !::IsValid(Object))
	{
		return nullptr;
	}
	return Object;
}

UObject* FWeakObjectPtr::Get() const
{
	return Get(false);
}

// ---------------------------------------------------------------------------------------------
// Script delegates
// ---------------------------------------------------------------------------------------------
void FScriptDelegate::BindUFunction(UObject* InObject, const FName& InFunctionName)
{
	Object = InObject;
	// Binding does not check that the function exists. IsBound and ProcessDelegate look it up on
	// each call.
	FunctionName = InFunctionName;
}

bool FScriptDelegate::IsBound() const
{
	UObject* Target = Object.Get();
	// The delegate counts as bound only if the target is alive, a name is set, and the target has
	// that function now.
	return Target && !FunctionName.IsNone() && Target->FindFunction(FunctionName) != nullptr;
}

void FScriptDelegate::ProcessDelegate(void* Parameters) const
{
	UObject* Target = Object.Get();
	if (!Target)
	{
		return;
	}
	// A dead target or a missing function makes the call a silent no-op.
	if (UFunction* Function = Target->FindFunction(FunctionName))
	{
		Target->ProcessEvent(Function, Parameters);
	}
}

FString FScriptDelegate::ToString() const
{
	UObject* Target = Object.Get();
	// Produces, for example, "Obj.OnFire", or "(null).OnFire" when the target is gone.
	return FString::Printf(TEXT("%s.%s"), Target ? *Target->GetName() : TEXT("(null)"), *FunctionName.ToString());
}

bool FMulticastScriptDelegate::IsBound() const
{
	// True if any entry is bound. Entries with dead targets stay in the list but do not count.
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound())
		{
			return true;
		}
	}
	return false;
}

bool FMulticastScriptDelegate::Contains(const FScriptDelegate& InDelegate) const
{
	return InvocationList.Contains(InDelegate);
}

void FMulticastScriptDelegate::AddUnique(const FScriptDelegate& InDelegate)
{
	// Only AddUnique prevents duplicates. The check uses the delegates' own equality.
	if (!Contains(InDelegate))
	{
		InvocationList.Add(InDelegate);
	}
}

void FMulticastScriptDelegate::Remove(const FScriptDelegate& InDelegate)
{
	// TArray::Remove drops every entry equal to InDelegate, not just the first.
	InvocationList.Remove(InDelegate);
}

void FMulticastScriptDelegate::RemoveAll(const UObject* InObject)
{
	InvocationList.RemoveAll([InObject](const FScriptDelegate& Delegate) { return Delegate.GetUObject() == InObject; });
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parameters) const
{
	// The loop runs over a copy, so handlers may add or remove entries mid-broadcast. An entry
	// removed during the broadcast is still called this time.
	const TArray<FScriptDelegate> Copy = InvocationList;
	for (const FScriptDelegate& Delegate : Copy)
	{
		Delegate.ProcessDelegate(Parameters);
	}
}

FString FMulticastScriptDelegate::ToString() const
{
	FString Result = TEXT("(");
	// Produces, for example, "(A.F,B.G)", or "()" for an empty list.
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		if (Index > 0)
		{
			Result += TEXT(",");
		}
		Result += InvocationList[Index].ToString();
	}
	Result += TEXT(")");
	return Result;
}

bool FMulticastScriptDelegate::operator==(const FMulticastScriptDelegate& Other) const
{
	// The comparison depends on order: the same entries in a different order compare unequal.
	if (InvocationList.Num() != Other.InvocationList.Num())
	{
		return false;
	}
	for (int32 Index = 0; Index < InvocationList.Num(); ++Index)
	{
		if (InvocationList[Index] != Other.InvocationList[Index])
		{
			return false;
		}
	}
	return true;
}
