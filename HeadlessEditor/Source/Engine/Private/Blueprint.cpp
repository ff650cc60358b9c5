// UBlueprint and its generated class.
#include "Engine/Blueprint.h"
#include "Animation/AnimBlueprint.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/SimpleConstructionScript.h"
#include "EdGraph/EdGraph.h"
#include "Headless/BlueprintClassBuilder.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogBlueprint, Log, All);

// Animation Blueprints are Blueprints too: listings by class hierarchy find them under UBlueprint.

UBlueprint* UBlueprint::GetBlueprintFromClass(const UClass* InClass)
{
	for (const UClass* Class = InClass; Class; Class = Class->GetSuperClass())
	{
		if (UBlueprint* Blueprint = Cast<UBlueprint>(Class->ClassGeneratedBy))
		{
			return Blueprint;
		}
		if (Class->HasAnyClassFlags(CLASS_Native))
		{
			break;
		}
	}
	return nullptr;
}

UClass* UBlueprint::GetNativeParentClass(const UClass* InClass)
{
	const UClass* Class = InClass;
	while (Class && !Class->HasAnyClassFlags(CLASS_Native))
	{
		Class = Class->GetSuperClass();
	}
	return const_cast<UClass*>(Class);
}

UClass* UBlueprint::GetBlueprintClass() const
{
	return UBlueprintGeneratedClass::StaticClass();
}

UClass* UBlueprint::EnsureGeneratedClass()
{
	UClass* Parent = ParentClass.Get();
	if (!Parent)
	{
		return GeneratedClass.Get();
	}
	UClass* Existing = GeneratedClass.Get();
	if (Existing && Existing->GetSuperClass() == Parent)
	{
		return Existing;
	}
	const FString ClassName = GetName() + TEXT("_C");
	UClass* Class = FindObject<UClass>(GetOuter(), *ClassName);
	if (!Class)
	{
		Class = NewObject<UClass>(GetOuter(), GetBlueprintClass(), FName(*ClassName), RF_Public | RF_Transactional);
	}
	if (!Class)
	{
		return nullptr;
	}
	Class->ClassFlags |= CLASS_CompiledFromBlueprint;
	Class->ClassGeneratedBy = this;
	Class->SetSuperStruct(Parent);
	Class->StaticLink(true);
	GeneratedClass = Class;
	return Class;
}

void UBlueprint::PostLoad()
{
	UBlueprintCore::PostLoad();
	EnsureGeneratedClass();
	// The generated class gets the Blueprint's variables and components as properties.
	UE::BlueprintClassBuilder::RebuildGeneratedClassProperties(this);
}

void UBlueprint::GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const
{
	UBlueprintCore::GetAssetRegistryTags(OutTags);
	UClass* Parent = ParentClass.Get();
	if (UClass* NativeParent = GetNativeParentClass(Parent))
	{
		OutTags.Add(FAssetRegistryTag(FName(TEXT("NativeParentClass")), FObjectPropertyBase::GetExportPath(NativeParent, nullptr, nullptr, 0), FAssetRegistryTag::TT_Alphabetical));
	}
}
