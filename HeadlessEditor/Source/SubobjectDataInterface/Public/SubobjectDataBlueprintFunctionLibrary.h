// USubobjectDataBlueprintFunctionLibrary: reading FSubobjectData from scripts.
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "SubobjectData.h"
#include "SubobjectDataHandle.h"
#include "SubobjectDataBlueprintFunctionLibrary.generated.h"

class UBlueprint;

UCLASS()
class SUBOBJECTDATAINTERFACE_API USubobjectDataBlueprintFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	USubobjectDataBlueprintFunctionLibrary() = default;
	explicit USubobjectDataBlueprintFunctionLibrary(const FObjectInitializer& ObjectInitializer) : UBlueprintFunctionLibrary(ObjectInitializer) {}

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsHandleValid(const FSubobjectDataHandle& DataHandle) { return DataHandle.IsValid(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static void GetData(const FSubobjectDataHandle& DataHandle, FSubobjectData& OutData);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static void GetHandle(const FSubobjectData& Data, FSubobjectDataHandle& OutHandle) { OutHandle = Data.Handle; }

	// The component template (components) or the class default object (the actor entry).
	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static UObject* GetObject(const FSubobjectData& Data, bool bEvenIfPendingKill = false);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static UObject* GetObjectForBlueprint(const FSubobjectData& Data, UBlueprint* Blueprint);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static UBlueprint* GetBlueprint(const FSubobjectData& Data);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static FName GetVariableName(const FSubobjectData& Data) { return Data.GetVariableName(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static FText GetDisplayName(const FSubobjectData& Data);

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsActor(const FSubobjectData& Data) { return Data.IsActor(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsComponent(const FSubobjectData& Data) { return Data.IsComponent(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsSceneComponent(const FSubobjectData& Data) { return Data.IsSceneComponent(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsRootComponent(const FSubobjectData& Data) { return Data.IsRootComponent(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsDefaultSceneRoot(const FSubobjectData& Data) { return Data.IsDefaultSceneRoot(); }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsInheritedComponent(const FSubobjectData& Data) { return false; }

	UFUNCTION(BlueprintCallable, Category = SubobjectDataSubsystem)
	static bool IsAttachedTo(const FSubobjectData& Data, const FSubobjectDataHandle& InHandle) { return Data.ParentHandle == InHandle; }
};
