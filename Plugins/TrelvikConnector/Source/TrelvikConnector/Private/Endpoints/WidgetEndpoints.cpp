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
		// Letter case does not decide the order. Folders that differ only in case (possible on a
		// case-sensitive file system) are then ordered by their exact text, so the order is the
		// same on every call.
		SubPaths.Sort([](const FString& A, const FString& B)
		{
			const int32 IgnoringCase = A.Compare(B, ESearchCase::IgnoreCase);
			return IgnoringCase != 0 ? IgnoringCase < 0 : A.Compare(B, ESearchCase::CaseSensitive) < 0;
		});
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
