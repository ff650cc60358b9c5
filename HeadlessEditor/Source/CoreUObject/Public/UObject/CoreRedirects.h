// FCoreRedirects: renames of classes, structs, enums and functions that moved (another module,
// another name), so that text and assets naming the old path still find the type.
#pragma once

#include "CoreMinimal.h"

/** What a redirect applies to. */
enum class ECoreRedirectFlags : uint32
{
	None = 0,
	Type_Object = 0x00000001,
	Type_Class = 0x00000002,
	Type_Struct = 0x00000004,
	Type_Enum = 0x00000008,
	Type_Function = 0x00000010,
	Type_Property = 0x00000020,
	Type_Package = 0x00000040,
	Type_AllMask = 0x0000FFFF,
};
ENUM_CLASS_FLAGS(ECoreRedirectFlags)

/** An object path split into package, outer and object name ("/Script/Engine.Actor:ReceiveTick"). */
struct COREUOBJECT_API FCoreRedirectObjectName
{
	FName ObjectName;
	FName OuterName;
	FName PackageName;

	FCoreRedirectObjectName() = default;
	FCoreRedirectObjectName(FName InObjectName, FName InOuterName, FName InPackageName)
		: ObjectName(InObjectName), OuterName(InOuterName), PackageName(InPackageName)
	{
	}
	/** Parses "/Package.Outer:Object", "/Package.Object" or "/Package". */
	explicit FCoreRedirectObjectName(const FString& InString);

	/** The path again, in the form it was parsed from. */
	FString ToString() const;
	bool IsValid() const { return !ObjectName.IsNone() || !PackageName.IsNone(); }
	bool operator==(const FCoreRedirectObjectName& Other) const
	{
		return ObjectName == Other.ObjectName && OuterName == Other.OuterName && PackageName == Other.PackageName;
	}
};

/** One redirect from an old name to a new one. */
struct COREUOBJECT_API FCoreRedirect
{
	ECoreRedirectFlags RedirectFlags = ECoreRedirectFlags::None;
	FCoreRedirectObjectName OldName;
	FCoreRedirectObjectName NewName;

	FCoreRedirect(ECoreRedirectFlags InRedirectFlags, const FString& InOldName, const FString& InNewName)
		: RedirectFlags(InRedirectFlags), OldName(InOldName), NewName(InNewName)
	{
	}
};

struct COREUOBJECT_API FCoreRedirects
{
	/** The name OldObjectName now has for a redirect of that type, or OldObjectName when none applies. */
	static FCoreRedirectObjectName GetRedirectedName(ECoreRedirectFlags Type, const FCoreRedirectObjectName& OldObjectName);
	/** Adds redirects (as the engine reads them from its configuration); SourceString names where they come from. */
	static bool AddRedirectList(TArrayView<const FCoreRedirect> Redirects, const FString& SourceString);
};
