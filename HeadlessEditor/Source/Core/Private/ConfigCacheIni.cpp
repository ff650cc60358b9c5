/*
 * Keeps INI configuration in memory as layered files and writes back only the user's own edits.
 * Each FConfigFile holds read-only base layers and one writable layer, each a list of sections of
 * parsed lines that carry an optional operator. Reading merges the layers in order into a cached
 * map of FConfigSection, and any edit must invalidate that cache. FConfigCacheIni owns the files
 * by name behind one mutex, loads .ini paths on first use and routes typed gets and sets through
 * strings. On Flush it writes each dirty file's writable layer to disk through a temp file;
 * InitHeadlessConfig registers the editor's standard files over their Default bases and
 * ShutdownHeadlessConfig flushes and tears them down.
 */
#include "Misc/ConfigCacheIni.h"

#include "CoreGlobals.h"
#include "HAL/PlatformFileManager.h"
#include "HAL/PlatformProcess.h"
#include "Headless/HeadlessConfig.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"

#include <mutex>

// ---- Sections and files --------------------------------------------------------------------------

void FConfigSection::MultiFind(const FString& Key, TArray<FString>& OutValues) const
{
	// Collects every value of the key in stored order and appends to OutValues without clearing
	// it; FString == ignores case, so Paths and paths both match.
	for (const TPair<FString, FString>& Pair : Pairs)
	{
		if (Pair.Key == Key)
		{
			OutValues.Add(Pair.Value);
		}
	}
}

const FString* FConfigSection::Find(const FString& Key) const
{
	// Scans from the end so the most recent value wins: with pairs A=1 then A=2, Find returns 2
	// while MultiFind returns both values.
	for (int32 I = Pairs.Num() - 1; I >= 0; --I)
	{
		if (Pairs[I].Key == Key)
		{
			return &Pairs[I].Value;
		}
	}
	return nullptr;
}

struct FConfigFile::FImpl
{
	// One parsed line of a layer; the operator is kept so it can be written back unchanged and
	// replayed on every merge.
	struct FLine
	{
		TCHAR Op = 0; // 0 (plain), '+', '-', '!', '.'
		FString Key;
		FString Value;
	};

	struct FLayerSection
	{
		FString Name;
		TArray<FLine> Lines;
	};

	// Sections stay in first-seen order, which is also the order GenerateText writes them in.
	struct FLayer
	{
		TArray<FLayerSection> Sections;

		// Section names match ignoring case, so [Foo] and [foo] share one section.
		FLayerSection* FindSection(const FString& Name)
		{
			for (FLayerSection& Section : Sections)
			{
				if (Section.Name.Equals(Name, ESearchCase::IgnoreCase))
				{
					return &Section;
				}
			}
			return nullptr;
		}
		// Duplicate headers in one file merge here, so lines under a repeated header are appended
		// to the first section's lines.
		FLayerSection& FindOrAddSection(const FString& Name)
		{
			if (FLayerSection* Found = FindSection(Name))
			{
				return *Found;
			}
			FLayerSection& Added = Sections.AddDefaulted_GetRef();
			Added.Name = Name;
			return Added;
		}
	};

	// Base layers are applied in array order beneath Writable; only Writable is ever saved.
	TArray<FLayer> Bases;
	FLayer Writable;
	// Resolved caches the merged view and is rebuilt lazily; mutable lets const readers rebuild
	// it. Pointers into it stop being valid once an edit invalidates the cache and a later read
	// rebuilds it.
	mutable bool bResolvedValid = false;
	mutable TMap<FString, FConfigSection> Resolved;

	static FString Unquote(const FString& Value)
	{
		// Only a value quoted at both ends is unescaped: backslash n, t and r become control
		// characters and any other escaped character stands for itself, so a quoted a, backslash,
		// quote, b reads as a"b. A backslash just before the closing quote is kept as is.
		if (Value.Len() >= 2 && Value.StartsWith(TEXT("\"")) && Value.EndsWith(TEXT("\"")))
		{
			FString Result;
			for (int32 I = 1; I < Value.Len() - 1; ++I)
			{
				TCHAR C = Value[I];
				if (C == u'\\' && I + 1 < Value.Len() - 1)
				{
					const TCHAR Next = Value[++I];
					C = Next == u'n' ? u'\n' : (Next == u't' ? u'\t' : (Next == u'r' ? u'\r' : Next));
				}
				Result.AppendChar(C);
			}
			return Result;
		}
		return Value;
	}

	static FString QuoteIfNeeded(const FString& Value)
	{
		// Quotes are needed only where a plain value would not survive Parse: edge whitespace
		// would be trimmed, a newline would split the line, and a value already wrapped in quotes
		// would be unquoted. The escaping mirrors Unquote, so the round trip gives back the same
		// text.
		const bool bNeedsQuotes = (!Value.IsEmpty() && (FChar::IsWhitespace(Value[0]) || FChar::IsWhitespace(Value[Value.Len() - 1])))
			|| Value.Contains(TEXT("\n"), ESearchCase::CaseSensitive) || Value.Contains(TEXT("\r"), ESearchCase::CaseSensitive)
			|| (Value.StartsWith(TEXT("\"")) && Value.EndsWith(TEXT("\"")) && Value.Len() >= 2);
		if (!bNeedsQuotes)
		{
			return Value;
		}
		FString Result(TEXT("\""));
		for (TCHAR C : Value)
		{
			switch (C)
			{
			case u'"': Result += TEXT("\\\""); break;
			case u'\\': Result += TEXT("\\\\"); break;
			case u'\n': Result += TEXT("\\n"); break;
			case u'\r': Result += TEXT("\\r"); break;
			case u'\t': Result += TEXT("\\t"); break;
			default: Result.AppendChar(C); break;
			}
		}
		Result.AppendChar(u'"');
		return Result;
	}

	static FLayer Parse(const FString& Contents)
	{
		FLayer Layer;
		TArray<FString> Lines;
		// Empty lines are culled here, and each remaining line is trimmed before it is classified,
		// so indented headers and comments are handled like unindented ones.
		Contents.ParseIntoArrayLines(Lines, true);
		FLayerSection* Current = nullptr;
		for (FString& RawLine : Lines)
		{
			const FString Line = RawLine.TrimStartAndEnd();
			// A ; or # only starts a comment at the beginning of the trimmed line; anywhere else
			// it stays part of the value.
			if (Line.IsEmpty() || Line.StartsWith(TEXT(";")) || Line.StartsWith(TEXT("#")))
			{
				continue;
			}
			if (Line.StartsWith(TEXT("[")) && Line.EndsWith(TEXT("]")))
			{
				// The name between the brackets is trimmed, so [ Foo ] opens section Foo.
				Current = &Layer.FindOrAddSection(Line.Mid(1, Line.Len() - 2).TrimStartAndEnd());
				continue;
			}
			int32 Equals = INDEX_NONE;
			// Lines before the first section header and lines without an = are dropped.
			if (!Current || !Line.FindChar(u'=', Equals))
			{
				continue;
			}
			FLine Parsed;
			FString Key = Line.Left(Equals).TrimStartAndEnd();
			// A single leading operator character is taken off the key: +Paths=A is stored as Op
			// '+', Key Paths, Value A.
			if (!Key.IsEmpty() && (Key[0] == u'+' || Key[0] == u'-' || Key[0] == u'!' || Key[0] == u'.'))
			{
				Parsed.Op = Key[0];
				Key.RightChopInline(1);
			}
			Parsed.Key = Key;
			Parsed.Value = Unquote(Line.Mid(Equals + 1).TrimStartAndEnd());
			// A line whose key is empty after the operator is removed, such as =x or +=x, is
			// discarded.
			if (!Parsed.Key.IsEmpty())
			{
				Current->Lines.Add(MoveTemp(Parsed));
			}
		}
		return Layer;
	}

	// Replays one layer onto the merged map. Every layer section is created in Out even when it
	// has no lines, so empty sections still appear in GetSectionNames. Example: a base with
	// Paths=A and +Paths=B, then a writable layer with -Paths=A and +Paths=C, resolves to [B, C].
	static void ApplyLayer(const FLayer& Layer, TMap<FString, FConfigSection>& Out)
	{
		for (const FLayerSection& Section : Layer.Sections)
		{
			FConfigSection& Target = Out.FindOrAdd(Section.Name);
			// Tracked per section of this layer, so the replace-on-first-plain-line rule starts
			// over in each layer.
			TArray<FString> PlainKeysSeen;
			for (const FLine& Line : Section.Lines)
			{
				auto RemoveKey = [&Target](const FString& Key) { Target.Pairs.RemoveAll([&Key](const TPair<FString, FString>& Pair) { return Pair.Key == Key; }); };
				switch (Line.Op)
				{
				case 0:
					// The first plain line of a key in a layer replaces what lower layers said; more lines add.
					if (!PlainKeysSeen.Contains(Line.Key))
					{
						RemoveKey(Line.Key);
						PlainKeysSeen.Add(Line.Key);
					}
					Target.Pairs.Emplace(Line.Key, Line.Value);
					break;
				// A + line appends unless the key already holds exactly this value; the value
				// comparison is case-sensitive.
				case u'+':
					if (!Target.Pairs.ContainsByPredicate([&Line](const TPair<FString, FString>& Pair) { return Pair.Key == Line.Key && Pair.Value.Equals(Line.Value, ESearchCase::CaseSensitive); }))
					{
						Target.Pairs.Emplace(Line.Key, Line.Value);
					}
					break;
				// A . line appends unconditionally and so keeps duplicates that + would drop.
				case u'.':
					Target.Pairs.Emplace(Line.Key, Line.Value);
					break;
				// A - line drops only pairs whose value matches exactly; the key's other values
				// stay.
				case u'-':
					Target.Pairs.RemoveAll([&Line](const TPair<FString, FString>& Pair) { return Pair.Key == Line.Key && Pair.Value.Equals(Line.Value, ESearchCase::CaseSensitive); });
					break;
				// A ! line clears every value of the key; the line's own value is not read.
				case u'!':
					RemoveKey(Line.Key);
					break;
				default:
					break;
				}
			}
		}
	}

	// Bases go first, then Writable, into a freshly reset map. Any change to Bases or Writable
	// must be followed by Invalidate, or readers keep seeing the old merge.
	const TMap<FString, FConfigSection>& GetResolved() const
	{
		if (!bResolvedValid)
		{
			Resolved.Reset();
			for (const FLayer& Base : Bases)
			{
				ApplyLayer(Base, Resolved);
			}
			ApplyLayer(Writable, Resolved);
			bResolvedValid = true;
		}
		return Resolved;
	}

	// Merges only the base layers, rebuilt from scratch on each call, to tell whether dropping the
	// key from Writable alone would let a base value show through; in that case callers add a !
	// line.
	bool BasesHaveKey(const FString& Section, const FString& Key) const
	{
		TMap<FString, FConfigSection> BaseOnly;
		for (const FLayer& Base : Bases)
		{
			ApplyLayer(Base, BaseOnly);
		}
		const FConfigSection* Found = BaseOnly.Find(Section);
		return Found && Found->Find(Key) != nullptr;
	}

	// Drops every writable line for the key whatever its operator, earlier ! lines included; the
	// section itself stays even if it is left empty.
	void RemoveWritableKey(const FString& Section, const FString& Key)
	{
		if (FLayerSection* Found = Writable.FindSection(Section))
		{
			Found->Lines.RemoveAll([&Key](const FLine& Line) { return Line.Key == Key; });
		}
	}

	void Invalidate() { bResolvedValid = false; }
};

FConfigFile::FConfigFile()
	: Impl(new FImpl())
{
}

FConfigFile::~FConfigFile() = default;

// May rebuild the merge if an edit invalidated it; the returned pointer lives only until the next
// edit.
const FConfigSection* FConfigFile::FindSection(const FString& SectionName) const
{
	return Impl->GetResolved().Find(SectionName);
}

// Returns the key's last value, so for a multi-valued key only the final entry is seen; Value is
// left untouched when the result is false.
bool FConfigFile::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const
{
	const FConfigSection* Found = FindSection(FString(Section));
	const FString* Text = Found ? Found->Find(FString(Key)) : nullptr;
	if (!Text)
	{
		return false;
	}
	Value = *Text;
	return true;
}

void FConfigFile::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value)
{
	const FString SectionName(Section);
	const FString KeyName(Key);
	FString Current;
	// Skips the write when the merged view already holds exactly this one value, so setting a base
	// default again leaves the file clean. Example: with base lines Scale=1 and Scale=2, Scale
	// reads 2, yet setting 2 still writes because MultiFind finds two values, and the new plain
	// line collapses them to one.
	if (GetString(Section, Key, Current) && Current.Equals(Value, ESearchCase::CaseSensitive))
	{
		const FConfigSection* Effective = FindSection(SectionName);
		TArray<FString> Values;
		Effective->MultiFind(KeyName, Values);
		if (Values.Num() == 1)
		{
			return; // unchanged
		}
	}
	// One plain line replaces all base values under ApplyLayer's first-plain-line rule, so older
	// writable lines for the key are removed first.
	Impl->RemoveWritableKey(SectionName, KeyName);
	FImpl::FLine Line;
	Line.Key = KeyName;
	Line.Value = FString(Value);
	Impl->Writable.FindOrAddSection(SectionName).Lines.Add(Line);
	Impl->Invalidate();
	// Marks the file for the next Flush.
	Dirty = true;
}

void FConfigFile::GetSectionNames(TArray<FString>& OutSectionNames) const
{
	// Names come from the merged map, so base sections are included; OutSectionNames is appended
	// to, not cleared.
	for (const auto& Pair : Impl->GetResolved())
	{
		OutSectionNames.Add(Pair.Key);
	}
}

// Replaces the whole writable layer and keeps the bases; Dirty is left for the caller to set.
void FConfigFile::ProcessInputFileContents(const FString& Contents)
{
	Impl->Writable = FImpl::Parse(Contents);
	Impl->Invalidate();
}

// Writes only the writable layer, operators included, so the saved file holds just the user's
// differences from the bases; sections are separated by a blank line. Example: section Foo with a
// + line for Paths=A gives [Foo] followed by +Paths=A.
FString FConfigFile::GenerateText() const
{
	FString Text;
	for (const FImpl::FLayerSection& Section : Impl->Writable.Sections)
	{
		if (!Text.IsEmpty())
		{
			Text += TEXT("\n");
		}
		Text += TEXT("[");
		Text += Section.Name;
		Text += TEXT("]\n");
		for (const FImpl::FLine& Line : Section.Lines)
		{
			if (Line.Op)
			{
				Text.AppendChar(Line.Op);
			}
			Text += Line.Key;
			Text += TEXT("=");
			Text += FImpl::QuoteIfNeeded(Line.Value);
			Text += TEXT("\n");
		}
	}
	return Text;
}

// ---- The cache -----------------------------------------------------------------------------------

struct FConfigCacheIni::FImpl
{
	std::recursive_mutex Mutex;
	// Each file is held through unique_ptr, so FConfigFile pointers handed out stay valid while
	// the array grows; they end only when Flush removes the entry.
	TArray<TPair<FString, std::unique_ptr<FConfigFile>>> Files;

	// Full names are matched first, exactly and case-sensitively; the short-name fallback below
	// then takes the first cached file, in registration order, whose base name matches ignoring
	// case.
	FConfigFile* FindLocked(const FString& Filename)
	{
		for (auto& Entry : Files)
		{
			if (Entry.Key.Equals(Filename, ESearchCase::CaseSensitive))
			{
				return Entry.Value.get();
			}
		}
		// Short names: "EditorPerProjectUserSettings" finds ".../EditorPerProjectUserSettings.ini".
		if (!Filename.Contains(TEXT("/")) && !Filename.EndsWith(TEXT(".ini")))
		{
			for (auto& Entry : Files)
			{
				if (FPaths::GetBaseFilename(Entry.Key).Equals(Filename, ESearchCase::IgnoreCase))
				{
					return Entry.Value.get();
				}
			}
		}
		return nullptr;
	}

	// An exact name match returns the existing file, so registering a name again never creates a
	// second entry.
	FConfigFile& AddLocked(const FString& Filename)
	{
		for (auto& Entry : Files)
		{
			if (Entry.Key.Equals(Filename, ESearchCase::CaseSensitive))
			{
				return *Entry.Value;
			}
		}
		auto& Added = Files.AddDefaulted_GetRef();
		Added.Key = Filename;
		Added.Value = std::make_unique<FConfigFile>();
		Added.Value->Name = Filename;
		return *Added.Value;
	}

	/** Finds the file; an .ini path that is not known yet is loaded (or started empty) so writes are never lost. */
	FConfigFile* FindOrLoad(const FString& Filename, bool bCreate)
	{
		if (FConfigFile* Found = FindLocked(Filename))
		{
			return Found;
		}
		// Only full .ini paths are read from disk; a short name that is not cached yet yields
		// null.
		if (!Filename.EndsWith(TEXT(".ini")))
		{
			return nullptr;
		}
		const bool bExists = FPaths::FileExists(Filename);
		// Readers pass bCreate false and get null for a missing file; setters pass true and get an
		// empty file that Flush will then create.
		if (!bExists && !bCreate)
		{
			return nullptr;
		}
		// Files loaded this way have no base layers, so their merge is just the file's own lines.
		FConfigFile& File = AddLocked(Filename);
		FString Contents;
		// A file that exists but cannot be read is kept as an empty entry.
		if (bExists && FFileHelper::LoadFileToString(Contents, *Filename))
		{
			File.ProcessInputFileContents(Contents);
		}
		return &File;
	}

	static bool WriteFile(const FString& Filename, const FString& Text)
	{
		// Write next to the file, then rename: a crash never leaves half a config behind.
		const FString TempName = Filename + FString::Printf(TEXT(".tmp%u"), FPlatformProcess::GetCurrentProcessId());
		if (!FFileHelper::SaveStringToFile(Text, *TempName, FFileHelper::EEncodingOptions::ForceUTF8WithoutBOM))
		{
			return false;
		}
		IPlatformFile& PlatformFile = FPlatformFileManager::Get().GetPlatformFile();
		// MoveFile takes the destination first, so the temp file replaces Filename. On failure the
		// temp file is deleted, and returning false keeps the file dirty for a later Flush.
		if (!PlatformFile.MoveFile(*Filename, *TempName))
		{
			PlatformFile.DeleteFile(*TempName);
			return false;
		}
		return true;
	}
};

FConfigCacheIni::FConfigCacheIni()
	: Impl(new FImpl())
{
}

FConfigCacheIni::~FConfigCacheIni() = default;

FConfigFile* FConfigCacheIni::AddFile(const FString& Filename, const TArray<FString>& BaseLayers)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	FConfigFile& File = Impl->AddLocked(Filename);
	File.Impl->Bases.Reset();
	// Bases apply in the given order; a base that cannot be read is skipped without error.
	for (const FString& Base : BaseLayers)
	{
		FString Contents;
		if (FFileHelper::LoadFileToString(Contents, *Base))
		{
			File.Impl->Bases.Add(FConfigFile::FImpl::Parse(Contents));
		}
	}
	FString Contents;
	if (FFileHelper::LoadFileToString(Contents, *Filename))
	{
		File.ProcessInputFileContents(Contents);
	}
	else
	{
		// With no readable file the writable layer is cleared, so earlier in-memory edits do not
		// survive.
		File.Impl->Writable = FConfigFile::FImpl::FLayer();
	}
	File.Impl->Invalidate();
	File.Dirty = false;
	return &File;
}

void FConfigCacheIni::LoadFile(const FString& InFilename, const FConfigFile* Fallback, const TCHAR* PlatformString)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	// Only a successful read replaces the writable layer; otherwise the entry, new or existing,
	// keeps its current state.
	FConfigFile& File = Impl->AddLocked(InFilename);
	FString Contents;
	if (FFileHelper::LoadFileToString(Contents, *InFilename))
	{
		File.ProcessInputFileContents(Contents);
		File.Dirty = false;
	}
}

FConfigFile* FConfigCacheIni::Find(const FString& InFilename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	// Never creates a file: an unknown name yields null.
	return Impl->FindOrLoad(InFilename, false);
}

bool FConfigCacheIni::ContainsConfigFile(const FConfigFile* ConfigFile) const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	for (const auto& Entry : Impl->Files)
	{
		if (Entry.Value.get() == ConfigFile)
		{
			return true;
		}
	}
	return false;
}

TArray<FString> FConfigCacheIni::GetFilenames() const
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	TArray<FString> Names;
	for (const auto& Entry : Impl->Files)
	{
		Names.Add(Entry.Key);
	}
	return Names;
}

void FConfigCacheIni::Flush(bool bRemoveFromCache, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	// An empty Filename flushes every file; a name that is not cached does nothing.
	FConfigFile* Only = Filename.IsEmpty() ? nullptr : Impl->FindLocked(Filename);
	if (!Filename.IsEmpty() && !Only)
	{
		return;
	}
	// Walks backwards so RemoveAt does not skip the entry after a removed one.
	for (int32 I = Impl->Files.Num() - 1; I >= 0; --I)
	{
		auto& Entry = Impl->Files[I];
		if (Only && Entry.Value.get() != Only)
		{
			continue;
		}
		if (Entry.Value->Dirty)
		{
			// The directory tree is created first so the first save under Saved/Config can
			// succeed.
			const FString Directory = FPaths::GetPath(Entry.Key);
			if (!Directory.IsEmpty())
			{
				FPlatformFileManager::Get().GetPlatformFile().CreateDirectoryTree(*Directory);
			}
			if (FImpl::WriteFile(Entry.Key, Entry.Value->GenerateText()))
			{
				// Dirty is cleared only when the write succeeded.
				Entry.Value->Dirty = false;
			}
		}
		if (bRemoveFromCache)
		{
			// Pointers returned by Find or AddFile for this entry stop being valid here.
			Impl->Files.RemoveAt(I);
		}
	}
}

bool FConfigCacheIni::GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	// Getters never create files; a missing file reads as an absent key.
	FConfigFile* File = Impl->FindOrLoad(Filename, false);
	return File && File->GetString(Section, Key, Value);
}

bool FConfigCacheIni::GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	// FCString::ToBool accepts text such as True or 1; true is returned whenever the key exists,
	// whatever its text parses to.
	Value = FCString::ToBool(*Text);
	return true;
}

bool FConfigCacheIni::GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	// Atoi gives 0 for non-numeric text, yet the call still reports success.
	Value = FCString::Atoi(*Text);
	return true;
}

bool FConfigCacheIni::GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atoi64(*Text);
	return true;
}

bool FConfigCacheIni::GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atof(*Text);
	return true;
}

bool FConfigCacheIni::GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename)
{
	FString Text;
	if (!GetString(Section, Key, Text, Filename))
	{
		return false;
	}
	Value = FCString::Atod(*Text);
	return true;
}

int32 FConfigCacheIni::GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArr, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	// OutArr is reset first, so a missing file, section or key returns 0 with an empty array.
	OutArr.Reset();
	FConfigFile* File = Impl->FindOrLoad(Filename, false);
	const FConfigSection* Found = File ? File->FindSection(FString(Section)) : nullptr;
	if (Found)
	{
		// Returns all merged values in order, duplicates included.
		Found->MultiFind(FString(Key), OutArr);
	}
	return OutArr.Num();
}

int32 FConfigCacheIni::GetSingleLineArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutArr, const FString& Filename)
{
	OutArr.Reset();
	FString Text;
	if (GetString(Section, Key, Text, Filename))
	{
		// Splits the key's last value on commas, spaces and tabs and drops empty pieces: A, B,,C
		// gives [A, B, C].
		const TCHAR* Delims[] = { TEXT(","), TEXT(" "), TEXT("\t") };
		Text.ParseIntoArray(OutArr, Delims, 3, true);
	}
	return OutArr.Num();
}

bool FConfigCacheIni::GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	Result.Reset();
	FConfigFile* File = Impl->FindOrLoad(Filename, false);
	const FConfigSection* Found = File ? File->FindSection(FString(Section)) : nullptr;
	if (!Found)
	{
		return false;
	}
	for (const TPair<FString, FString>& Pair : Found->Pairs)
	{
		// Values come back unquoted, one Key=Value string per pair, with repeated keys included.
		Result.Add(Pair.Key + TEXT("=") + Pair.Value);
	}
	return true;
}

bool FConfigCacheIni::DoesSectionExist(const TCHAR* Section, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	FConfigFile* File = Impl->FindOrLoad(Filename, false);
	return File && File->FindSection(FString(Section)) != nullptr;
}

void FConfigCacheIni::GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	OutSectionNames.Reset();
	if (FConfigFile* File = Impl->FindOrLoad(Filename, false))
	{
		File->GetSectionNames(OutSectionNames);
	}
}

void FConfigCacheIni::SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	if (FConfigFile* File = Impl->FindOrLoad(Filename, true))
	{
		// A null Value is stored as an empty string.
		File->SetString(Section, Key, Value ? Value : TEXT(""));
	}
}

void FConfigCacheIni::SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename)
{
	// Bools are written as True or False.
	SetString(Section, Key, Value ? TEXT("True") : TEXT("False"), Filename);
}

void FConfigCacheIni::SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename)
{
	SetString(Section, Key, *FString::Printf(TEXT("%d"), Value), Filename);
}

void FConfigCacheIni::SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename)
{
	SetString(Section, Key, *FString::Printf(TEXT("%lld"), (long long)Value), Filename);
}

void FConfigCacheIni::SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename)
{
	// %f keeps six decimals, so 0.5 is stored as 0.500000.
	SetString(Section, Key, *FString::Printf(TEXT("%f"), Value), Filename);
}

void FConfigCacheIni::SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename)
{
	SetString(Section, Key, *FString::Printf(TEXT("%f"), Value), Filename);
}

void FConfigCacheIni::SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Value, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	FConfigFile* File = Impl->FindOrLoad(Filename, true);
	if (!File)
	{
		return;
	}
	const FString SectionName(Section);
	const FString KeyName(Key);
	// Old writable lines go first; the section is created even when the array is empty.
	File->Impl->RemoveWritableKey(SectionName, KeyName);
	auto& Lines = File->Impl->Writable.FindOrAddSection(SectionName).Lines;
	// When the bases hold the key, a ! line first clears their values; ApplyLayer never reads its
	// ClearArray value.
	if (File->Impl->BasesHaveKey(SectionName, KeyName))
	{
		Lines.Add(FConfigFile::FImpl::FLine{ u'!', KeyName, FString(TEXT("ClearArray")) });
	}
	TArray<FString> Seen;
	for (const FString& Item : Value)
	{
		// '+' adds unless present; '.' keeps duplicates.
		Lines.Add(FConfigFile::FImpl::FLine{ Seen.ContainsByPredicate([&Item](const FString& S) { return S.Equals(Item, ESearchCase::CaseSensitive); }) ? u'.' : u'+', KeyName, Item });
		Seen.Add(Item);
	}
	File->Impl->Invalidate();
	File->Dirty = true;
}

bool FConfigCacheIni::RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	FConfigFile* File = Impl->FindOrLoad(Filename, false);
	// Returns false without changes when the key has no merged value.
	FString Existing;
	if (!File || !File->GetString(Section, Key, Existing))
	{
		return false;
	}
	const FString SectionName(Section);
	const FString KeyName(Key);
	File->Impl->RemoveWritableKey(SectionName, KeyName);
	// Removing writable lines is enough for a key only the user set; a key held by a base also
	// needs a ! line to hide it.
	if (File->Impl->BasesHaveKey(SectionName, KeyName))
	{
		File->Impl->Writable.FindOrAddSection(SectionName).Lines.Add(FConfigFile::FImpl::FLine{ u'!', KeyName, FString(TEXT("ClearArray")) });
	}
	File->Impl->Invalidate();
	File->Dirty = true;
	return true;
}

bool FConfigCacheIni::EmptySection(const TCHAR* Section, const FString& Filename)
{
	std::lock_guard<std::recursive_mutex> Lock(Impl->Mutex);
	FConfigFile* File = Impl->FindOrLoad(Filename, false);
	const FConfigSection* Effective = File ? File->FindSection(FString(Section)) : nullptr;
	if (!Effective)
	{
		return false;
	}
	// Collects the distinct keys of the merged section; AddUnique compares with FString ==, which
	// ignores case.
	TArray<FString> Keys;
	for (const TPair<FString, FString>& Pair : Effective->Pairs)
	{
		Keys.AddUnique(Pair.Key);
	}
	const FString SectionName(Section);
	auto& Sections = File->Impl->Writable.Sections;
	// The whole writable section is dropped, matched ignoring case like FindSection.
	Sections.RemoveAll([&SectionName](const FConfigFile::FImpl::FLayerSection& S) { return S.Name.Equals(SectionName, ESearchCase::IgnoreCase); });
	for (const FString& Key : Keys)
	{
		// Only keys held by bases get ! lines; if there are none, the writable section is not
		// re-created.
		if (File->Impl->BasesHaveKey(SectionName, Key))
		{
			File->Impl->Writable.FindOrAddSection(SectionName).Lines.Add(FConfigFile::FImpl::FLine{ u'!', Key, FString(TEXT("ClearArray")) });
		}
	}
	File->Impl->Invalidate();
	File->Dirty = true;
	return true;
}

// ---- Headless set-up -----------------------------------------------------------------------------

void InitHeadlessConfig(const FString& ProjectDir)
{
	// An existing GConfig is reused, so calling this again re-registers the same files through
	// AddFile and reloads them.
	if (!GConfig)
	{
		GConfig = new FConfigCacheIni();
	}
	// A relative ProjectDir is resolved against the working directory: MyProj under /work gives
	// /work/MyProj.
	const FString Project = FPaths::ConvertRelativePathToFull(FPlatformProcess::GetCurrentWorkingDirectory(), ProjectDir);
	const FString SavedConfig = Project / TEXT("Saved/Config/LinuxEditor");
	const FString BaseConfig = Project / TEXT("Config");
	struct FEntry
	{
		const TCHAR* Name;
		FString* Global;
	};
	const FEntry Entries[] = {
		{ TEXT("EditorPerProjectUserSettings"), &GEditorPerProjectIni },
		{ TEXT("Engine"), &GEngineIni },
		{ TEXT("Editor"), &GEditorIni },
		{ TEXT("Game"), &GGameIni },
		{ TEXT("GameUserSettings"), &GGameUserSettingsIni },
		{ TEXT("Input"), &GInputIni },
	};
	// Each global receives a full saved path such as
	// /work/MyProj/Saved/Config/LinuxEditor/Engine.ini over the base
	// /work/MyProj/Config/DefaultEngine.ini; the base name also lets short lookups such as Engine
	// find it.
	for (const FEntry& Entry : Entries)
	{
		*Entry.Global = SavedConfig / (FString(Entry.Name) + TEXT(".ini"));
		TArray<FString> Bases;
		Bases.Add(BaseConfig / (FString(TEXT("Default")) + Entry.Name + TEXT(".ini")));
		GConfig->AddFile(*Entry.Global, Bases);
	}
}

void InitHeadlessConfig()
{
	InitHeadlessConfig(FPaths::ProjectDir());
}

void ShutdownHeadlessConfig()
{
	if (GConfig)
	{
		// Saves every dirty file and empties the cache before the cache is deleted.
		GConfig->Flush(true);
		delete GConfig;
		GConfig = nullptr;
	}
	// Clearing the path globals keeps later code from looking up files in a deleted cache.
	GEditorPerProjectIni.Empty();
	GEngineIni.Empty();
	GEditorIni.Empty();
	GGameIni.Empty();
	GGameUserSettingsIni.Empty();
	GInputIni.Empty();
}
