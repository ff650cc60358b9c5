// UFactory and UBlueprintFactory.
#include "Factories/Factory.h"
#include "Factories/BlueprintFactory.h"

#include "Engine/Blueprint.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "GameFramework/Actor.h"
#include "Engine/SimpleConstructionScript.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/KismetEditorUtilities.h"

DEFINE_LOG_CATEGORY_STATIC(LogFactory, Log, All);

UObject* UFactory::FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn)
{
	return nullptr;
}

FText UFactory::GetDisplayName() const
{
	UClass* Supported = GetSupportedClass();
	return Supported ? Supported->GetDisplayNameText() : FText::FromString(GetClass()->GetName());
}

UBlueprintFactory::UBlueprintFactory(const FObjectInitializer& ObjectInitializer)
	: UFactory(ObjectInitializer)
{
	bCreateNew = true;
	bEditAfterNew = true;
	SupportedClass = UBlueprint::StaticClass();
	ParentClass = AActor::StaticClass();
}

UObject* UBlueprintFactory::FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext)
{
	UClass* Parent = ParentClass.Get();
	if (Parent == nullptr || !FKismetEditorUtilities::CanCreateBlueprintOfClass(Parent))
	{
		UE_LOG(LogFactory, Error, TEXT("Cannot create a blueprint based on the class '%s'."), Parent ? *Parent->GetName() : TEXT("(null)"));
		return nullptr;
	}
	UClass* BlueprintClass = InClass && InClass->IsChildOf(UBlueprint::StaticClass()) ? InClass : UBlueprint::StaticClass();
	UBlueprint* Blueprint = FKismetEditorUtilities::CreateBlueprint(Parent, InParent, InName, BlueprintType, BlueprintClass,
		UBlueprintGeneratedClass::StaticClass(), CallingContext);
	// A new actor Blueprint starts with its default scene root, as in the editor.
	if (Blueprint && Blueprint->SimpleConstructionScript && !Blueprint->SimpleConstructionScript->GetDefaultSceneRootNode())
	{
		Blueprint->SimpleConstructionScript->ValidateSceneRootNodes();
		if (Blueprint->SimpleConstructionScript->GetDefaultSceneRootNode())
		{
			FBlueprintEditorUtils::MarkBlueprintAsStructurallyModified(Blueprint);
			FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection);
		}
	}
	return Blueprint;
}

UObject* UBlueprintFactory::FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn)
{
	return FactoryCreateNew(InClass, InParent, InName, Flags, Context, Warn, NAME_None);
}
