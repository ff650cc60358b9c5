#include "TrelvikToolset.h"

#include "TrelvikMcpBridge.h"

// Each tool is carried out by the connector's bridge function of the same tool.

FString UTrelvikToolset::SendToTrelvik(const FString& BlueprintPath)
{
	return UTrelvikMcpBridge::SendBlueprintToTrelvik(BlueprintPath);
}

FString UTrelvikToolset::SendMaterialToTrelvik(const FString& MaterialPath, bool bBundleTextures)
{
	return UTrelvikMcpBridge::SendMaterialToTrelvik(MaterialPath, bBundleTextures);
}

FString UTrelvikToolset::CompileBlueprint(const FString& BlueprintPath)
{
	return UTrelvikMcpBridge::CompileBlueprintAndReport(BlueprintPath);
}

FString UTrelvikToolset::CheckAssetsExist(const TArray<FString>& AssetPaths)
{
	return UTrelvikMcpBridge::CheckAssetsExist(AssetPaths);
}

FString UTrelvikToolset::GetTrelvikStatus()
{
	return UTrelvikMcpBridge::GetStatusJson();
}
