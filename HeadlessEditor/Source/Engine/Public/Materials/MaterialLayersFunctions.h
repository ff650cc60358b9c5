// FMaterialLayersFunctions: the stack of a layered material: its layer functions and the blend functions between them.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/ObjectPtr.h"
#include "MaterialLayersFunctions.generated.h"

class UMaterialFunctionInterface;

/** The layers of a material attribute layers node, bottom first; blend N mixes layer N + 1 onto what is below. */
USTRUCT()
struct ENGINE_API FMaterialLayersFunctions
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category = MaterialLayers)
	TArray<TObjectPtr<UMaterialFunctionInterface>> Layers;

	UPROPERTY(EditAnywhere, Category = MaterialLayers)
	TArray<TObjectPtr<UMaterialFunctionInterface>> Blends;

#if WITH_EDITORONLY_DATA
	/** Whether each layer is shown (a hidden layer is left out of the compile). */
	UPROPERTY(EditAnywhere, Category = MaterialLayers)
	TArray<bool> LayerStates;
#endif
};
