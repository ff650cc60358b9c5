/*
 * Loads files into bytes or strings and saves byte arrays, strings and line lists to disk. Loading
 * reads the whole file through LoadFileToArray, and BufferToString then picks UTF-16 LE, UTF-16 BE
 * or UTF-8 from any byte-order mark. Saving encodes into a byte buffer first, and every write goes
 * through WriteBytes, which applies the write flags and creates the target folder.
 */
#include "Misc/FileHelper.h"

#include "HAL/PlatformFileManager.h"
#include "Misc/Paths.h"

namespace
{
	/** Writes the bytes to the file (creating its folder), honouring FILEWRITE_Append/NoReplaceExisting. */
	bool WriteBytes(const uint8* Data, int64 Size, const TCHAR* Filename, uint32 WriteFlags)
	{
		IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
		// NoReplaceExisting fails before any folder is created or any file is touched.
		if ((WriteFlags & FILEWRITE_NoReplaceExisting) && PlatformFile.FileExists(Filename))
		{
			return false;
		}
		const FString Directory = FPaths::GetPath(FString(Filename));
		if (!Directory.IsEmpty())
		{
			// The result is ignored; if the folder cannot be made, OpenWrite fails and reports it.
			PlatformFile.CreateDirectoryTree(*Directory);
		}
		if ((WriteFlags & FILEWRITE_EvenIfReadOnly) && PlatformFile.IsReadOnly(Filename))
		{
			PlatformFile.SetReadOnly(Filename, false);
		}
		IFileHandle* Handle = PlatformFile.OpenWrite(Filename, (WriteFlags & FILEWRITE_Append) != 0, (WriteFlags & FILEWRITE_AllowRead) != 0);
		if (!Handle)
		{
			return false;
		}
		// Zero bytes skip the write, but the open has already created or truncated the file; the
		// handle is deleted on both paths.
		const bool bOk = Size == 0 || Handle->Write(Data, Size);
		delete Handle;
		return bOk;
	}
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Reset();
	// An even-sized buffer starting FF FE is UTF-16 LE; e.g. FF FE 41 00 gives "A". Odd sizes fall
	// through to UTF-8.
	if (Size >= 2 && !(Size & 1) && Buffer[0] == 0xFF && Buffer[1] == 0xFE)
	{
		// UTF-16 little endian with a byte-order mark.
		const int32 NumUnits = (Size - 2) / 2;
		TArray<TCHAR>& Chars = Result.GetCharArray();
		// One extra slot holds the terminator.
		Chars.SetNumUninitialized(NumUnits + 1);
		for (int32 I = 0; I < NumUnits; ++I)
		{
			Chars[I] = (TCHAR)(Buffer[2 + I * 2] | (Buffer[3 + I * 2] << 8));
		}
		Chars[NumUnits] = 0;
		// A buffer holding only the mark becomes an empty string rather than a lone terminator.
		if (NumUnits == 0)
		{
			Result.Reset();
		}
	}
	else if (Size >= 2 && !(Size & 1) && Buffer[0] == 0xFE && Buffer[1] == 0xFF)
	{
		const int32 NumUnits = (Size - 2) / 2;
		TArray<TCHAR>& Chars = Result.GetCharArray();
		Chars.SetNumUninitialized(NumUnits + 1);
		for (int32 I = 0; I < NumUnits; ++I)
		{
			Chars[I] = (TCHAR)((Buffer[2 + I * 2] << 8) | Buffer[3 + I * 2]);
		}
		Chars[NumUnits] = 0;
		if (NumUnits == 0)
		{
			Result.Reset();
		}
	}
	else
	{
		int32 Start = 0;
		// A UTF-8 mark is skipped; data without any mark is read as UTF-8.
		if (Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF)
		{
			Start = 3;
		}
		Result.AppendUtf8((const UTF8CHAR*)Buffer + Start, Size - Start);
	}
	// Text ends at an embedded zero, as in the engine.
	int32 Zero = INDEX_NONE;
	// Text ends at the first embedded zero, as the existing comment says, whichever decoding was
	// used.
	if (Result.FindChar(0, Zero))
	{
		Result.LeftInline(Zero);
	}
}

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	IFileHandle* Handle = FPlatformFileManager::Get().GetPlatformFile().OpenRead(Filename);
	if (!Handle)
	{
		return false;
	}
	const int64 Size = Handle->Size();
	// FString and TArray index with int32, so larger files are refused.
	if (Size < 0 || Size > MAX_int32)
	{
		delete Handle;
		return false;
	}
	Result.Reset();
	Result.SetNumUninitialized((int32)Size);
	const bool bOk = Size == 0 || Handle->Read(Result.GetData(), Size);
	delete Handle;
	if (!bOk)
	{
		// A failed read leaves an empty array instead of uninitialized bytes.
		Result.Empty();
	}
	return bOk;
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	TArray<uint8> Bytes;
	if (!LoadFileToArray(Bytes, Filename, ReadFlags))
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	// Empty lines are culled from the result.
	Text.ParseIntoArrayLines(Result, true);
	return true;
}

bool FFileHelper::SaveArrayToFile(TArrayView<const uint8> Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	return WriteBytes(Array.GetData(), Array.Num(), Filename, WriteFlags);
}

bool FFileHelper::SaveStringToFile(FStringView String, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	const TCHAR* Chars = String.GetData();
	const int32 Len = String.Len();
	if (EncodingOptions == EEncodingOptions::AutoDetect)
	{
		bool bAllAnsi = true;
		for (int32 I = 0; I < Len && bAllAnsi; ++I)
		{
			bAllAnsi = Chars[I] < 0x80;
		}
		EncodingOptions = bAllAnsi ? EEncodingOptions::ForceAnsi : EEncodingOptions::ForceUnicode;
	}
	TArray<uint8> Bytes;
	switch (EncodingOptions)
	{
	case EEncodingOptions::ForceUnicode:
		Bytes.Reserve(2 + Len * 2);
		Bytes.Add(0xFF);
		Bytes.Add(0xFE);
		for (int32 I = 0; I < Len; ++I)
		{
			Bytes.Add((uint8)(Chars[I] & 0xFF));
			Bytes.Add((uint8)(Chars[I] >> 8));
		}
		break;
	case EEncodingOptions::ForceUTF8:
	case EEncodingOptions::ForceUTF8WithoutBOM:
	{
		const int32 Offset = EncodingOptions == EEncodingOptions::ForceUTF8 ? 3 : 0;
		// Each UTF-16 unit expands to at most 3 UTF-8 bytes, so Len * 3 is enough; the array is
		// then cut to the bytes actually written.
		Bytes.SetNumUninitialized(Offset + Len * 3);
		if (Offset)
		{
			Bytes[0] = 0xEF;
			Bytes[1] = 0xBB;
			Bytes[2] = 0xBF;
		}
		const int32 Written = UE::Core::Private::TCharToUtf8(Chars, Len, (UTF8CHAR*)Bytes.GetData() + Offset);
		Bytes.SetNum(Offset + Written);
		break;
	}
	case EEncodingOptions::ForceAnsi:
	default:
	{
		FTCHARToANSI Ansi(Chars, Len);
		Bytes.Append((const uint8*)Ansi.Get(), Ansi.Length());
		break;
	}
	}
	return WriteBytes(Bytes.GetData(), Bytes.Num(), Filename, WriteFlags);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions, IFileManager* FileManager, uint32 WriteFlags)
{
	// Every line, the last included, is followed by "\n".
	FString Text;
	for (const FString& Line : Lines)
	{
		Text += Line;
		Text += TEXT("\n");
	}
	return SaveStringToFile(Text, Filename, EncodingOptions, FileManager, WriteFlags);
}
