#pragma once

#include "CoreMinimal.h"
#include "EditorSubsystem.h"
#include "ToolsetRegistry/ToolsetRegistry.h"
#include "ToolsetRegistrySubsystem.generated.h"

/** Toolset Registry Subsystem: holds the editor's registry of toolsets. */
UCLASS(BlueprintType, MinimalAPI)
class UToolsetRegistrySubsystem : public UEditorSubsystem
{
	GENERATED_BODY()

public:
	UToolsetRegistrySubsystem() = default;
	explicit UToolsetRegistrySubsystem(const FObjectInitializer& ObjectInitializer) : UEditorSubsystem(ObjectInitializer) {}

	/** The set of registered toolsets. */
	UE::ToolsetRegistry::FToolsetRegistry ToolsetRegistry;

	/** The editor's subsystem, or null (with a warning naming WarningMessage) when there is no editor. */
	static TOOLSETREGISTRY_API UToolsetRegistrySubsystem* GetSubsystem(const FString& WarningMessage);
};
