// Loading objects by path (the asset files come in a later step).
#include "ObjectSystemPrivate.h"
#include "Misc/PackageName.h"

using namespace UE::CoreUObject::Private;

// Only returns a package that already exists in memory under that name, or null if none does;
// nothing is read from disk.
UPackage* LoadPackage(UPackage* InOuter, const TCHAR* InLongPackageName, uint32 LoadFlags, FArchive* InReaderOverride, const FLinkerInstancingContext* InstancingContext)
{
	return FindPackage(nullptr, InLongPackageName);
}

// Only a memory lookup with the same class, outer and name. The filename and the flags do not
// affect the result.
UObject* StaticLoadObject(UClass* Class, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, UPackageMap* Sandbox, bool bAllowObjectReconciliation, const FLinkerInstancingContext* InstancingContext)
{
	return StaticFindObject(Class, InOuter, Name);
}

// The loaded object must be a class that is BaseClass or one of its subclasses; a null BaseClass
// accepts any class.
UClass* StaticLoadClass(UClass* BaseClass, UObject* InOuter, const TCHAR* Name, const TCHAR* Filename, uint32 LoadFlags, UPackageMap* Sandbox)
{
	UClass* Class = Cast<UClass>(StaticLoadObject(UClass::StaticClass(), InOuter, Name, Filename, LoadFlags, Sandbox));
	return (Class && (!BaseClass || Class->IsChildOf(BaseClass))) ? Class : nullptr;
}

// Reduces the result of Save to a bool through IsSuccessful.
bool UPackage::SavePackage(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs)
{
	return Save(InOuter, InAsset, Filename, SaveArgs).IsSuccessful();
}

FSavePackageResultStruct UPackage::Save(UPackage* InOuter, UObject* InAsset, const TCHAR* Filename, const FSavePackageArgs& SaveArgs)
{
	return FSavePackageResultStruct(ESavePackageResult::Error);
}
