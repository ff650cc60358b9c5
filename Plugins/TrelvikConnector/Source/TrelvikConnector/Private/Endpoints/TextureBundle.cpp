// The texture bundle of the material document: the material's own 2D textures written as TGA
// files by the texture-export script into the bundle folder, and carried in the document either
// inline (Base64, up to 32 MiB of TGA bytes in all) or as paths of the files left on disk.
#include "Endpoints/TextureEndpoints.h"

#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"
#include "TrelvikScriptJob.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "GenericPlatform/GenericPlatformFile.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformProcess.h"
#include "MaterialTypes.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionTextureBase.h"
#include "Materials/MaterialInterface.h"
#include "Misc/Base64.h"
#include "Misc/DateTime.h"
#include "Misc/FileHelper.h"
#include "Misc/Guid.h"
#include "Misc/Paths.h"
#include "Misc/Timespan.h"
#include "RHI.h"

namespace TrelvikTextureBundle
{
	/** Above this many TGA bytes in all, the files stay on disk and the document names them. */
	static constexpr int64 MaxInlineBytes = 33554432;

	/** Files in the bundle folder older than this (one hour, in 100 ns ticks) are deleted. */
	static constexpr int64 StaleFileAgeTicks = 36000000000LL;

	static const TCHAR* const EngineContentPrefixes[] = {
		TEXT("/Engine/"),
		TEXT("/EngineMaterials/"),
		TEXT("/EngineDebugMaterials/"),
		TEXT("/EditorResources/"),
		TEXT("/EngineMeshes/"),
	};

	/** Texture object paths in order of first insertion; paths differing only in case are one. */
	class FTextureSet
	{
	public:
		/** Adds the texture's object path when it is a 2D texture outside engine content. */
		void Consider(const UTexture* Texture)
		{
			if (!Texture || !Texture->IsA(UTexture2D::StaticClass()))
			{
				return;
			}
			const FString Path = Texture->GetPathName();
			if (IsEngineContentPath(Path))
			{
				return;
			}
			bool bAlreadyThere = false;
			Seen.Add(Path.ToLower(), &bAlreadyThere);
			if (!bAlreadyThere)
			{
				Paths.Add(Path);
			}
		}

		const TArray<FString>& GetPaths() const { return Paths; }

	private:
		TArray<FString> Paths;
		TSet<FString> Seen;
	};

	/** One accepted TGA file of the script's results. */
	struct FBundledFile
	{
		FString FileName;
		FString FilePath;
		TSharedPtr<FJsonObject> ManifestEntry;
	};

	/** The texture parameters' values, the used textures, and (base materials) the texture nodes. */
	static TArray<FString> GatherTexturePaths(UMaterialInterface* Material)
	{
		FTextureSet Set;

		TArray<FMaterialParameterInfo> ParameterInfos;
		TArray<FGuid> ParameterIds;
		Material->GetAllTextureParameterInfo(ParameterInfos, ParameterIds);
		for (const FMaterialParameterInfo& Info : ParameterInfos)
		{
			UTexture* Value = nullptr;
			if (Material->GetTextureParameterValue(Info, Value, /*bOveriddenOnly*/ false) && Value)
			{
				Set.Consider(Value);
			}
		}

		TArray<UTexture*> UsedTextures;
		Material->GetUsedTextures(UsedTextures, EMaterialQualityLevel::Num, /*bAllQualityLevels*/ true, GMaxRHIFeatureLevel, /*bAllFeatureLevels*/ true);
		for (const UTexture* Texture : UsedTextures)
		{
			Set.Consider(Texture);
		}

		if (const UMaterial* BaseMaterial = Cast<UMaterial>(Material))
		{
			TArray<UMaterialExpressionTextureBase*> Expressions;
			BaseMaterial->GetAllExpressionsInMaterialAndFunctionsOfType<UMaterialExpressionTextureBase>(Expressions);
			for (const UMaterialExpressionTextureBase* Expression : Expressions)
			{
				if (Expression && Expression->Texture)
				{
					Set.Consider(Expression->Texture);
				}
			}
			UE_LOG(LogTrelvik, Log, TEXT("Editor walk found %d texture expressions (engine textures filtered)"), Expressions.Num());
		}
		return Set.GetPaths();
	}

	/** Deletes the files directly in the bundle folder that were last written before the cut-off. */
	static void DeleteStaleBundleFiles(const FString& BundleDir)
	{
		IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
		const FDateTime CutOff = FDateTime::UtcNow() - FTimespan(StaleFileAgeTicks);
		auto DeleteStaleBundleFile = [&PlatformFile, CutOff](const TCHAR* Path, bool bIsDirectory)
		{
			if (!bIsDirectory && PlatformFile.GetTimeStamp(Path) < CutOff)
			{
				PlatformFile.DeleteFile(Path);
			}
			return true;
		};
		PlatformFile.IterateDirectory(*BundleDir, DeleteStaleBundleFile);
	}

	/** The job's answers: a warning for each way the run can stop, nothing in the scratch reply. */
	static void SetBundleJobAnswers(FTrelvikScriptJobSpec& Spec)
	{
		auto Warning = [](const TCHAR* Line)
		{
			FTrelvikScriptJobAnswer Answer;
			Answer.LogLine = Line;
			Answer.LogVerbosity = ELogVerbosity::Warning;
			return Answer;
		};
		Spec.SetAnswer({ETrelvikScriptJobOutcome::PythonUnavailable}, Warning(TEXT("Python not available \u2014 cannot bundle textures")));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::StaleFileNotRemoved}, Warning(TEXT("Failed to remove stale file {StaleFilePath} left by an earlier run")));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::InputNotWritten}, Warning(TEXT("Failed to write payload")));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::ScriptMissing}, Warning(TEXT("Texture export script not found")));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::NoResult}, Warning(TEXT("Texture export script produced no result file")));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::ResultUnreadable}, Warning(TEXT("Failed to read result file")));
		Spec.SetAnswer({ETrelvikScriptJobOutcome::ResultNotObject}, Warning(TEXT("Result JSON parse failed")));
	}

	/** The accepted elements of the script's results, in order, with the sum of their file sizes. */
	static TArray<FBundledFile> ReadResults(const TArray<TSharedPtr<FJsonValue>>& Results, int64& OutTotalBytes)
	{
		IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
		TArray<FBundledFile> Files;
		OutTotalBytes = 0;
		for (const TSharedPtr<FJsonValue>& Value : Results)
		{
			const TSharedPtr<FJsonObject>* ElementPtr = nullptr;
			if (!Value.IsValid() || !Value->TryGetObject(ElementPtr) || !ElementPtr || !ElementPtr->IsValid())
			{
				continue;
			}
			const FJsonObject& Element = **ElementPtr;
			bool bSuccess = false;
			if (!Element.TryGetBoolField(TEXT("success"), bSuccess) || !bSuccess)
			{
				continue;
			}

			FString FilePath, FileName, OriginalPath, OriginalName;
			Element.TryGetStringField(TEXT("filePath"), FilePath);
			Element.TryGetStringField(TEXT("filename"), FileName);
			Element.TryGetStringField(TEXT("path"), OriginalPath);
			Element.TryGetStringField(TEXT("originalName"), OriginalName);
			if (OriginalName.IsEmpty())
			{
				OriginalName = FileName;
				if (OriginalName.EndsWith(TEXT(".tga"), ESearchCase::IgnoreCase))
				{
					OriginalName.LeftChopInline(4);
				}
			}
			if (FilePath.IsEmpty() || FileName.IsEmpty())
			{
				continue;
			}

			const int64 Size = PlatformFile.FileSize(*FilePath);
			if (Size <= 0)
			{
				UE_LOG(LogTrelvik, Warning, TEXT("Exported TGA missing or empty: %s"), *FilePath);
				continue;
			}
			OutTotalBytes += Size;

			TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
			Entry->SetStringField(TEXT("file"), TEXT("assets/") + FileName);
			Entry->SetStringField(TEXT("originalPath"), OriginalPath);
			Entry->SetStringField(TEXT("originalName"), OriginalName);
			Entry->SetStringField(TEXT("format"), TEXT("TGA"));
			const TSharedPtr<FJsonObject>* Settings = nullptr;
			if (Element.TryGetObjectField(TEXT("settings"), Settings) && Settings && Settings->IsValid())
			{
				Entry->SetObjectField(TEXT("settings"), *Settings);
			}
			Files.Add(FBundledFile{FileName, FilePath, Entry});
		}
		return Files;
	}
}

bool IsEngineContentPath(const FString& Path)
{
	for (const TCHAR* Prefix : TrelvikTextureBundle::EngineContentPrefixes)
	{
		if (Path.StartsWith(Prefix, ESearchCase::IgnoreCase))
		{
			return true;
		}
	}
	return false;
}

void BundleMaterialTextures(UMaterialInterface* Material, TSharedPtr<FJsonObject>& Document)
{
	using namespace TrelvikTextureBundle;
	if (!Material || !Document.IsValid())
	{
		return;
	}

	const TArray<FString> TexturePaths = GatherTexturePaths(Material);
	if (TexturePaths.Num() == 0)
	{
		UE_LOG(LogTrelvik, Log, TEXT("No textures to bundle for %s"), *Material->GetName());
		return;
	}
	UE_LOG(LogTrelvik, Log, TEXT("Bundling %d textures for %s"), TexturePaths.Num(), *Material->GetName());

	if (!IsTrelvikPythonAvailable())
	{
		UE_LOG(LogTrelvik, Warning, TEXT("Python not available \u2014 cannot bundle textures"));
		return;
	}

	EnsureTrelvikIntermediateDir();
	const FString BundleDir = FPaths::Combine(FPlatformProcess::UserTempDir(), TEXT("TrelvikBundle"));
	DeleteStaleBundleFiles(BundleDir);

	TSharedPtr<FJsonObject> Payload = MakeShared<FJsonObject>();
	TArray<TSharedPtr<FJsonValue>> PathValues;
	for (const FString& Path : TexturePaths)
	{
		PathValues.Add(MakeShared<FJsonValueString>(Path));
	}
	Payload->SetArrayField(TEXT("paths"), PathValues);
	Payload->SetStringField(TEXT("outputDir"), BundleDir);
	FString PayloadText;
	WriteJsonToString(Payload, PayloadText);

	const FString RunId = FGuid::NewGuid().ToString(EGuidFormats::Digits);
	UE_LOG(LogTrelvik, Log, TEXT("BundleMaterialTextures session %s"), *RunId);

	// The payload goes on every way out once written; the result once it has been looked at.
	FTrelvikScriptJobSpec Spec;
	Spec.ScriptFileName = TEXT("_tk_texture_export.py");
	Spec.InputFileName = FString::Printf(TEXT("_tk_texture_export_payload_%s.json"), *RunId);
	Spec.ResultFileName = FString::Printf(TEXT("_tk_texture_export_result_%s.json"), *RunId);
	Spec.SetInputText(MoveTemp(PayloadText));
	Spec.bDeleteInputWhenScriptMissing = true;
	Spec.bDeleteInputWhenNoResult = true;
	Spec.bDeleteInputWithResult = true;
	Spec.bCleanUpUnusableResult = true;
	SetBundleJobAnswers(Spec);

	TSharedPtr<FJsonObject> Scratch = MakeShared<FJsonObject>();
	const FTrelvikScriptJobResult Job = RunTrelvikScriptJob(Spec, Scratch);
	if (Job.Outcome != ETrelvikScriptJobOutcome::Completed)
	{
		return;
	}
	const TArray<TSharedPtr<FJsonValue>>* Results = nullptr;
	if (!Job.Result->TryGetArrayField(TEXT("results"), Results) || !Results)
	{
		UE_LOG(LogTrelvik, Warning, TEXT("Result JSON missing 'results' array"));
		return;
	}

	int64 TotalBytes = 0;
	const TArray<FBundledFile> Files = ReadResults(*Results, TotalBytes);
	if (Files.Num() == 0)
	{
		UE_LOG(LogTrelvik, Warning, TEXT("No textures successfully bundled"));
		return;
	}

	const bool bInline = TotalBytes <= MaxInlineBytes;
	IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
	TSharedPtr<FJsonObject> FilesObject = MakeShared<FJsonObject>();
	TArray<TSharedPtr<FJsonValue>> Manifest;
	for (const FBundledFile& File : Files)
	{
		if (bInline)
		{
			TArray<uint8> Bytes;
			if (FFileHelper::LoadFileToArray(Bytes, *File.FilePath))
			{
				FilesObject->SetStringField(File.FileName, FBase64::Encode(Bytes, EBase64Mode::Standard));
				Manifest.Add(MakeShared<FJsonValueObject>(File.ManifestEntry));
			}
			else
			{
				UE_LOG(LogTrelvik, Warning, TEXT("Failed to read exported TGA: %s"), *File.FilePath);
			}
			PlatformFile.DeleteFile(*File.FilePath);
		}
		else
		{
			File.ManifestEntry->SetStringField(TEXT("diskFile"), FPaths::ConvertRelativePathToFull(File.FilePath));
			Manifest.Add(MakeShared<FJsonValueObject>(File.ManifestEntry));
		}
	}

	TSharedPtr<FJsonObject> Bundle = MakeShared<FJsonObject>();
	if (bInline)
	{
		Bundle->SetObjectField(TEXT("files"), FilesObject);
	}
	const int32 NumBundled = Manifest.Num();
	Bundle->SetArrayField(TEXT("manifest"), MoveTemp(Manifest));
	Bundle->SetNumberField(TEXT("totalBytes"), static_cast<double>(TotalBytes));
	Document->SetObjectField(TEXT("bundledAssets"), Bundle);

	UE_LOG(LogTrelvik, Log, TEXT("Bundled %d textures (%lld bytes, %s)"), NumBundled, TotalBytes, bInline ? TEXT("inline") : TEXT("disk handoff"));
}
