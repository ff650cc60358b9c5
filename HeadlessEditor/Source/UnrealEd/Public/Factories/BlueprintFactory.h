// UBlueprintFactory: makes Blueprints of a parent class.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "Factories/Factory.h"

UCLASS()
class UNREALED_API UBlueprintFactory : public UFactory
{
	DECLARE_CLASS(UBlueprintFactory, UFactory)

public:
	explicit UBlueprintFactory(const FObjectInitializer& ObjectInitializer);

	/** The class the new Blueprint derives from (Actor unless set). */
	UPROPERTY(EditAnywhere, Category = BlueprintFactory)
	TSubclassOf<UObject> ParentClass;

	/** The kind of Blueprint to make. */
	UPROPERTY(EditAnywhere, Category = BlueprintFactory)
	TEnumAsByte<EBlueprintType> BlueprintType = BPTYPE_Normal;

	/** Skip the class picker when the editor makes a Blueprint with this factory. */
	UPROPERTY(EditAnywhere, Category = BlueprintFactory)
	bool bSkipClassPicker = false;

	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext) override;
	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn) override;
};
