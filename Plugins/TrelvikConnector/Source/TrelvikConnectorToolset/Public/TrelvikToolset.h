#pragma once

#include "CoreMinimal.h"
#include "ToolsetRegistry/ToolsetDefinition.h"
#include "TrelvikToolset.generated.h"

/**
 * Trelvik connector tools: send Blueprints and materials to the Trelvik desktop app, compile-check
 * Blueprints, verify asset references and report the connector's status. Each tool answers JSON text.
 */
UCLASS()
class TRELVIKCONNECTORTOOLSET_API UTrelvikToolset : public UToolsetDefinition
{
	GENERATED_BODY()

public:
	UTrelvikToolset() = default;
	explicit UTrelvikToolset(const FObjectInitializer& ObjectInitializer) : UToolsetDefinition(ObjectInitializer) {}

	/**
	 * Send a Blueprint's graphs to the Trelvik desktop app for visual editing, review or annotation.
	 * The Blueprint is queued on the connector; the Trelvik app picks it up within a few seconds if
	 * it is running and connected. Returns a JSON result string.
	 * @param BlueprintPath Asset path of the Blueprint, e.g. '/Game/Blueprints/BP_MyActor'. Leave empty to send the Blueprint whose editor tab is in the foreground.
	 */
	UFUNCTION(meta = (AICallable))
	static FString SendToTrelvik(const FString& BlueprintPath = TEXT(""));

	/**
	 * Send a Material's node graph and settings to the Trelvik desktop app for visual editing or
	 * review. Queued on the connector; the Trelvik app picks it up within a few seconds if it is
	 * running and connected. Returns a JSON result string.
	 * @param MaterialPath Asset path of the Material, e.g. '/Game/Materials/M_MyMaterial'. Leave empty to send the Material whose editor tab is in the foreground.
	 * @param bBundleTextures Also embed referenced texture payloads (heavier; use when the receiving project lacks the textures). Default false.
	 */
	UFUNCTION(meta = (AICallable))
	static FString SendMaterialToTrelvik(const FString& MaterialPath = TEXT(""), bool bBundleTextures = false);

	/**
	 * Compile a Blueprint and report the compiler results: status, error/warning counts, and
	 * individual compiler messages. Use this to VERIFY a Blueprint after deploying or editing it -
	 * success means it compiles cleanly in this engine. Returns a JSON string.
	 * @param BlueprintPath Asset path of the Blueprint to compile, e.g. '/Game/Blueprints/BP_MyActor'.
	 */
	UFUNCTION(meta = (AICallable))
	static FString CompileBlueprint(const FString& BlueprintPath);

	/**
	 * Check whether assets exist at the given paths (asset registry lookup - fast, nothing is
	 * loaded). Use to verify asset references in a graph before deploying it. Returns a JSON string.
	 * @param AssetPaths Asset object paths ('/Game/Foo.Foo') or bare package paths ('/Game/Foo').
	 */
	UFUNCTION(meta = (AICallable))
	static FString CheckAssetsExist(const TArray<FString>& AssetPaths);

	/**
	 * Trelvik connector status: plugin/engine version, project name, port, Python availability, and
	 * whether data is pending pickup. Returns a JSON string.
	 */
	UFUNCTION(meta = (AICallable))
	static FString GetTrelvikStatus();
};
