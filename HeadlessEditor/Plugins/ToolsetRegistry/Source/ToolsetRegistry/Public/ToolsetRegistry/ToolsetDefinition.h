#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "ToolsetDefinition.generated.h"

/**
 * The base class of toolsets defined as classes. Every static function of a subclass that carries
 * meta = (AICallable) is one tool of the toolset; functions with meta = (AIIgnore) are left out.
 */
UCLASS(BlueprintType, Abstract, MinimalAPI)
class UToolsetDefinition : public UObject
{
	GENERATED_BODY()

public:
	UToolsetDefinition() = default;
	explicit UToolsetDefinition(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}

	/** The toolset's version, asked of the class default object. */
	virtual FString GetToolsetVersion()
	{
		return TEXT("1.0");
	}
};
