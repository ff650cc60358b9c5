// UBlueprintFactory: makes Blueprints of a parent class.
#pragma once

#include "CoreMinimal.h"
#include "Engine/Blueprint.h"
#include "Factories/Factory.h"
#include "BlueprintFactory.generated.h"

UCLASS()
class UNREALED_API UBlueprintFactory : public UFactory
{
	GENERATED_BODY()

public:
	explicit UBlueprintFactory(const FObjectInitializer& ObjectInitializer);

	/** The parent class of the created blueprint */
	UPROPERTY(EditAnywhere, Category = BlueprintFactory, meta = (AllowAbstract, BlueprintBaseOnly))
	TSubclassOf<UObject> ParentClass;

	/** The type of blueprint that will be created */
	UPROPERTY(EditAnywhere, Category = BlueprintFactory)
	TEnumAsByte<EBlueprintType> BlueprintType = BPTYPE_Normal;

	/** Skip the class picker when creating a blueprint */
	UPROPERTY(EditAnywhere, Category = BlueprintFactory)
	bool bSkipClassPicker = false;

	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn, FName CallingContext) override;
	virtual UObject* FactoryCreateNew(UClass* InClass, UObject* InParent, FName InName, EObjectFlags Flags, UObject* Context, FFeedbackContext* Warn) override;
};
