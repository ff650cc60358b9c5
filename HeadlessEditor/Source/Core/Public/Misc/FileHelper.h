// FFileHelper: whole-file reads and writes.
//
// Reading: UTF-8 (a byte-order mark is skipped), UTF-16 LE/BE with a byte-order mark.
// Writing: AutoDetect writes plain bytes when every character is ASCII and UTF-16 LE with a mark
// otherwise (as the engine); ForceUTF8 adds a mark, ForceUTF8WithoutBOM does not. Folders are
// created as needed.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/ArrayView.h"
#include "Containers/StringView.h"
#include "Containers/UnrealString.h"
#include "HAL/FileManager.h"

class FFileHelper
{
public:
	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingHash = 1 << 1,
	};

	enum class EEncodingOptions
	{
		AutoDetect,
		ForceAnsi,
		ForceUnicode,
		ForceUTF8,
		ForceUTF8WithoutBOM,
	};

	/** Text from bytes as a file holds them (byte-order marks honoured). */
	CORE_API static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);

	CORE_API static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);
	CORE_API static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None, uint32 ReadFlags = 0);
	/** The non-empty lines of a text file. */
	CORE_API static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);

	CORE_API static bool SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	CORE_API static bool SaveStringToFile(FStringView String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0)
	{
		return SaveStringToFile(FStringView(String), Filename, EncodingOptions, FileManager, WriteFlags);
	}
	/** Writes each line followed by "\n". */
	CORE_API static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = &IFileManager::Get(), uint32 WriteFlags = 0);
};
