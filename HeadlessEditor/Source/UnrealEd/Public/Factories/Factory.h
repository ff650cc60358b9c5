// UFactory: makes new assets of one class (the editor's "new asset" and scripted asset creation).
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ObjectMacros.h"
#include "Templates/SubclassOf.h"
#include "Factory.generated.h"

class FFeedbackContext;

UCLASS(Abstract)
class UNREALED_API UFactory : public UObject
{
	GENERATED_BODY()

public:
	UFactory() = default;
	explicit UFactory(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	// The class of the assets this factory makes.
	UPROPERTY()
	TSubclassOf<UObject> SupportedClass;

	// The factory can make new assets (as opposed to importing files).
	UPROPERTY()
	bool bCreateNew = false;

	// Open the new asset's editor after creation.
	UPROPERTY()
	bool bEditAfterNew = false;

	UPROPERTY()
	bool bEditorImport = false;

	UPROPERTY()
	bool bText = false;

	UPROPERTY()
	int32 ImportPriority = 100;

	/**
	 * Makes a new asset of InClass called InName in InParent (a package). Returns null when the
	 * factory cannot make it; Warn (may be null) receives the reason.
	 */
	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn);
	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext)
	{
		return FactoryCreateNew(InClass, InParent, InName, Flags, Context, Warn);
	}

	/** Asks the user for the factory's options; scripted creation does not call it. */
	virtual bool ConfigureProperties() { return true; }
	virtual bool ShouldShowInNewMenu() const { return bCreateNew; }
	virtual FText GetDisplayName() const;

	UClass* GetSupportedClass() const { return SupportedClass.Get(); }
	bool CanCreateNew() const { return bCreateNew; }
	/** Whether the factory makes assets of this class (or a subclass of what it supports). */
	bool DoesSupportClass(UClass* Class) const { return Class != nullptr && Class == GetSupportedClass(); }
};
