#include "Endpoints/TrelvikEndpoints.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Modules/ModuleManager.h"

namespace TrelvikContentFolders
{
	static const TCHAR* const ContentRoot = TEXT("/Game");

	/** The folder list holds at most this many entries, "/Game" included. */
	static constexpr int32 MaxFolders = 500;
}

TSharedPtr<FJsonObject> HandleContentFolders()
{
	using namespace TrelvikContentFolders;

	IAssetRegistry& AssetRegistry = FModuleManager::LoadModuleChecked<FAssetRegistryModule>(TEXT("AssetRegistry")).Get();

	TArray<FString> SubPaths;
	AssetRegistry.GetSubPaths(FString(ContentRoot), SubPaths, /*bInRecurse*/ true);

	if (SubPaths.Num() > 0)
	{
		// Ascending, compared without case: "/Game/A" before "/Game/b". (Registry paths are names, so
		// two folders never differ only in case.)
		SubPaths.Sort([](const FString& A, const FString& B) { return A.Compare(B, ESearchCase::IgnoreCase) < 0; });
	}

	TArray<TSharedPtr<FJsonValue>> Folders;
	Folders.Reserve(FMath::Min(SubPaths.Num() + 1, MaxFolders));
	Folders.Add(MakeShared<FJsonValueString>(FString(ContentRoot)));
	for (const FString& SubPath : SubPaths)
	{
		if (Folders.Num() >= MaxFolders)
		{
			break;
		}
		Folders.Add(MakeShared<FJsonValueString>(SubPath));
	}

	const int32 Total = SubPaths.Num() + 1;

	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetBoolField(TEXT("success"), true);
	Reply->SetArrayField(TEXT("folders"), MoveTemp(Folders));
	Reply->SetNumberField(TEXT("total"), Total);
	if (Total > MaxFolders)
	{
		Reply->SetBoolField(TEXT("truncated"), true);
	}
	return Reply;
}
