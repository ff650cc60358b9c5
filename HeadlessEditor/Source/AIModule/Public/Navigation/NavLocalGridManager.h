// UNavLocalGridManager: local navigation grids around obstacles.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NavLocalGridManager.generated.h"

UCLASS()
class AIMODULE_API UNavLocalGridManager : public UObject
{
	GENERATED_BODY()

public:
	// Blueprint callers get WorldContextObject filled in from the calling object; the defaults are
	// a unit box extent, zero rotation, a 2D radius of 5, a height of 100 and rebuilding the
	// grids.
	UFUNCTION(BlueprintCallable, Category = "AI|Navigation", meta = (WorldContext = "WorldContextObject"))
	static int32 AddLocalNavigationGridForBox(UObject* WorldContextObject, const FVector& Location, FVector Extent = FVector(1, 1, 1), FRotator Rotation = FRotator::ZeroRotator, const int32 Radius2D = 5, const float Height = 100.0f, bool bRebuildGrids = true);
};
