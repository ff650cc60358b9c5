// Headless start-up of the asset registry (the program calls this once the project is known).
#pragma once

#include "CoreMinimal.h"

namespace UE::AssetRegistry::Headless
{
	/**
	 * Mounts ContentDir as /Game (FPackageName) and scans it synchronously, reading only each asset
	 * file's header (class path and tags); no object is loaded. Scanning again replaces what an
	 * earlier scan of the same folder found (assets made in memory stay). Returns the number of assets found.
	 */
	ASSETREGISTRY_API int32 ScanProjectContent(const FString& ContentDir);
	/** The same with the project's Content folder (FPaths::ProjectContentDir()). */
	ASSETREGISTRY_API int32 ScanProjectContent();
	/** Forgets every asset and path (tests). */
	ASSETREGISTRY_API void ResetRegistry();
}
