// FConfigCacheIni (GConfig): .ini files with layers.
//
// Each config file is known by the path of its writable file (for example GEditorPerProjectIni,
// "<Project>/Saved/Config/LinuxEditor/EditorPerProjectUserSettings.ini") and may have read-only
// base layers (the project's Config/Default*.ini). Reads see the writable file over its layers;
// Set* changes the writable file only, and Flush writes it to disk (folders created, written to a
// temporary file first and then renamed). Everything the writable file held is kept when it is
// rewritten, unknown sections and keys included. Files may also be named by their short name
// ("EditorPerProjectUserSettings", "Engine", ...). Array syntax: +Key= adds, -Key= removes,
// !Key= clears, .Key= adds a duplicate.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/Map.h"
#include "Containers/UnrealString.h"
#include "Templates/Tuple.h"

#include <memory>

/** One section: its lines in order, as (key, value) after the array operators were applied. */
class FConfigSection
{
public:
	TArray<TPair<FString, FString>> Pairs;

	/** All values of the key, in order. */
	CORE_API void MultiFind(const FString& Key, TArray<FString>& OutValues) const;
	/** The last value of the key, or null. */
	CORE_API const FString* Find(const FString& Key) const;
	int32 Num() const { return Pairs.Num(); }
};

/** A config file: the parsed writable file and its base layers. */
class FConfigFile
{
public:
	FString Name;
	bool Dirty = false;

	CORE_API FConfigFile();
	CORE_API ~FConfigFile();

	/** The effective section (layers merged), or null when no layer has it. */
	CORE_API const FConfigSection* FindSection(const FString& SectionName) const;
	CORE_API bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;
	CORE_API void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value);
	CORE_API void GetSectionNames(TArray<FString>& OutSectionNames) const;
	/** Reads ini text into the writable layer (replacing it). */
	CORE_API void ProcessInputFileContents(const FString& Contents);
	/** The writable layer as ini text. */
	CORE_API FString GenerateText() const;

	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};

class FConfigCacheIni
{
public:
	CORE_API FConfigCacheIni();
	CORE_API ~FConfigCacheIni();
	FConfigCacheIni(const FConfigCacheIni&) = delete;
	FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;

	/** Registers a file: BaseLayers are read-only ini files read first; the file itself is read if it exists. */
	CORE_API FConfigFile* AddFile(const FString& Filename, const TArray<FString>& BaseLayers);
	/** Loads (or reloads) an ini file by path, without base layers. */
	CORE_API void LoadFile(const FString& InFilename, const FConfigFile* Fallback = nullptr, const TCHAR* PlatformString = nullptr);
	CORE_API FConfigFile* Find(const FString& InFilename);
	CORE_API FConfigFile* FindConfigFile(const FString& InFilename) { return Find(InFilename); }
	CORE_API bool ContainsConfigFile(const FConfigFile* ConfigFile) const;
	CORE_API TArray<FString> GetFilenames() const;

	/** Writes the changed files (all when Filename is empty); bRemoveFromCache forgets them afterwards. */
	CORE_API void Flush(bool bRemoveFromCache, const FString& Filename = FString());

	CORE_API bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
	CORE_API bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
	CORE_API bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
	CORE_API bool GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename);
	CORE_API bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
	CORE_API bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);
	/** The key's values in order; returns how many. */
	CORE_API int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArr, const FString& Filename);
	/** A "Key=A, B, C" value split at commas and blanks. */
	CORE_API int32 GetSingleLineArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArr, const FString& Filename);
	CORE_API bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename);
	CORE_API bool DoesSectionExist(const TCHAR* Section, const FString& Filename);
	CORE_API void GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames);

	FString GetStr(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
	{
		FString Value;
		GetString(Section, Key, Value, Filename);
		return Value;
	}
	bool GetBoolOrDefault(const TCHAR* Section, const TCHAR* Key, bool bDefault, const FString& Filename)
	{
		bool bValue = bDefault;
		GetBool(Section, Key, bValue, Filename);
		return bValue;
	}
	int32 GetIntOrDefault(const TCHAR* Section, const TCHAR* Key, int32 Default, const FString& Filename)
	{
		int32 Value = Default;
		GetInt(Section, Key, Value, Filename);
		return Value;
	}
	FString GetStringOrDefault(const TCHAR* Section, const TCHAR* Key, const FString& Default, const FString& Filename)
	{
		FString Value = Default;
		GetString(Section, Key, Value, Filename);
		return Value;
	}

	CORE_API void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	CORE_API void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	CORE_API void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	CORE_API void SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename);
	CORE_API void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	CORE_API void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	CORE_API void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename);
	CORE_API bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	CORE_API bool EmptySection(const TCHAR* Section, const FString& Filename);

private:
	struct FImpl;
	std::unique_ptr<FImpl> Impl;
};
