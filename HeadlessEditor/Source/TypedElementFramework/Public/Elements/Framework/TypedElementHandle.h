// FScriptTypedElementHandle: a handle to an element (an actor, a component, ...) for scripts.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "TypedElementHandle.generated.h"

USTRUCT(BlueprintType)
struct TYPEDELEMENTFRAMEWORK_API FScriptTypedElementHandle
{
	GENERATED_BODY()
};

// Script functions of element handles.
UCLASS()
class TYPEDELEMENTFRAMEWORK_API UTypedElementHandleLibrary : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintPure, Category = "TypedElementFramework|Handle", meta = (DisplayName = "Equal (Typed Element Handle)", CompactNodeTitle = "==", Keywords = "== equal", ScriptMethod = "Equal", ScriptOperator = "=="))
	static bool Equal(const FScriptTypedElementHandle& LHS, const FScriptTypedElementHandle& RHS);

	UFUNCTION(BlueprintPure, Category = "TypedElementFramework|Handle", meta = (DisplayName = "Not Equal (Typed Element Handle)", CompactNodeTitle = "!=", Keywords = "!= not equal", ScriptMethod = "NotEqual", ScriptOperator = "!="))
	static bool NotEqual(const FScriptTypedElementHandle& LHS, const FScriptTypedElementHandle& RHS);
};
