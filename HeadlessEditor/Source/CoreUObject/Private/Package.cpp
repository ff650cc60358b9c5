// UPackage.
#include "ObjectSystemPrivate.h"
#include "UObject/UObjectHash.h"
#include "Misc/PackageName.h"

// Multicast event that SetDirtyFlag fires with the package whose dirty state just flipped.
UPackage::FOnPackageDirtyStateChanged UPackage::PackageDirtyStateChangedEvent;

void UPackage::SetDirtyFlag(bool bInIsDirty)
{
	// The transient package and any package flagged RF_Transient are never marked dirty and never
	// trigger the event.
	if (this == GetTransientPackage() || HasAnyFlags(RF_Transient))
	{
		return;
	}
	// The event is broadcast only on a real change, so calling with the current value does
	// nothing.
	if (bDirty != bInIsDirty)
	{
		bDirty = bInIsDirty;
		PackageDirtyStateChangedEvent.Broadcast(this);
	}
}

UObject* UPackage::FindAssetInPackage(EObjectFlags RequiredTopLevelFlags) const
{
	const FString AssetName = FPackageName::GetLongPackageAssetName(GetName());
	// First tries the object named after the last path segment, e.g. "/Game/Maps/Level" gives
	// "Level". Class default objects are skipped.
	if (UObject* Named = FObjectSystemInternals::FindInOuter(this, FName(*AssetName)))
	{
		if (Named->HasAllFlags(RequiredTopLevelFlags) && !Named->HasAnyFlags(RF_ClassDefaultObject))
		{
			return Named;
		}
	}
	TArray<UObject*> Children;
	// The fallback scans direct children only, not nested ones. It returns the first asset with
	// the required flags, in whatever order the hash yields them.
	GetObjectsWithOuter(this, Children, false);
	for (UObject* Child : Children)
	{
		if (Child->IsAsset() && Child->HasAllFlags(RequiredTopLevelFlags))
		{
			return Child;
		}
	}
	return nullptr;
}

void UPackage::GetDirtyPackages(TArray<UPackage*>& OutPackages)
{
	ForEachObjectOfClass(UPackage::StaticClass(), [&OutPackages](UObject* Object)
	{
		UPackage* Package = (UPackage*)Object;
		if (Package->IsDirty())
		{
			// Results are appended, and the array is not cleared first.
			OutPackages.Add(Package);
		}
	});
}
