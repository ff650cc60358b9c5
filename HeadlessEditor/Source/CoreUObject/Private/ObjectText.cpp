// Object text: parser, importer and exporter.
#include "Headless/ObjectText.h"
#include "ObjectSystemPrivate.h"
#include "UObject/UObjectHash.h"

using namespace UE::CoreUObject;
using namespace UE::CoreUObject::Private;

// ---------------------------------------------------------------------------------------------
// Unknown data kept per object
// ---------------------------------------------------------------------------------------------
namespace
{
	// Lines and blocks the importer could not apply, kept per object so the exporter can write
	// them back. Entries are keyed by object pointer and stay until RemoveUnknownObjectText erases
	// them.
	struct FUnknownStore
	{
		std::recursive_mutex Mutex;
		std::unordered_map<const UObject*, FUnknownObjectText> Map;
	};
	FUnknownStore& UnknownStore()
	{
		// The store is allocated once and never deleted, so it stays usable whatever the order of
		// static destruction.
		static auto* Store = new FUnknownStore();
		return *Store;
	}
}

const FUnknownObjectText* UE::CoreUObject::FindUnknownObjectText(const UObject* Object)
{
	FUnknownStore& Store = UnknownStore();
	std::lock_guard<std::recursive_mutex> Lock(Store.Mutex);
	auto It = Store.Map.find(Object);
	// The returned pointer refers into the map and stays valid until that object's entry is
	// erased.
	return It == Store.Map.end() ? nullptr : &It->second;
}

FUnknownObjectText& UE::CoreUObject::FindOrAddUnknownObjectText(const UObject* Object)
{
	FUnknownStore& Store = UnknownStore();
	std::lock_guard<std::recursive_mutex> Lock(Store.Mutex);
	// operator[] creates an empty entry the first time an object is asked for.
	return Store.Map[Object];
}

void UE::CoreUObject::RemoveUnknownObjectText(const UObject* Object)
{
	FUnknownStore& Store = UnknownStore();
	std::lock_guard<std::recursive_mutex> Lock(Store.Mutex);
	Store.Map.erase(Object);
}

// ---------------------------------------------------------------------------------------------
// Parsing
// ---------------------------------------------------------------------------------------------
namespace
{
	bool StartsWithWordIgnoreCase(const TCHAR* Line, const TCHAR* Word)
	{
		// A case-insensitive prefix match, where the word must be followed by the end, a space or
		// a tab. "begin Object" matches "Begin"; "BeginObject" does not.
		while (*Word)
		{
			if (FChar::ToLower(*Line) != FChar::ToLower(*Word))
			{
				return false;
			}
			++Line;
			++Word;
		}
		return *Line == 0 || *Line == TEXT(' ') || *Line == TEXT('\t');
	}

	/** Splits the attributes of a Begin Object line ("Class=X Name="Y" ExportPath=..."). */
	void ParseAttributes(const TCHAR* P, TArray<TPair<FString, FString>>& Out)
	{
		while (*P)
		{
			while (*P == TEXT(' ') || *P == TEXT('\t'))
			{
				++P;
			}
			if (!*P)
			{
				break;
			}
			FString Key;
			while (*P && *P != TEXT('=') && *P != TEXT(' ') && *P != TEXT('\t'))
			{
				Key.AppendChar(*P++);
			}
			FString Value;
			if (*P == TEXT('='))
			{
				++P;
				// A value may be quoted with " or ', and may then contain spaces. The quotes stay
				// in the value, so Name="My Obj" yields the value "My Obj" with its quotes, which
				// Unquote removes later.
				TCHAR Quote = 0;
				while (*P)
				{
					const TCHAR C = *P;
					if (Quote)
					{
						// Inside double quotes, a backslash and the character after it are copied
						// together, so \" does not end the value.
						if (C == TEXT('\\') && Quote == TEXT('"') && P[1])
						{
							Value.AppendChar(C);
							Value.AppendChar(P[1]);
							P += 2;
							continue;
						}
						if (C == Quote)
						{
							Quote = 0;
						}
					}
					else if (C == TEXT('"') || C == TEXT('\''))
					{
						Quote = C;
					}
					else if (C == TEXT(' ') || C == TEXT('\t'))
					{
						break;
					}
					Value.AppendChar(C);
					++P;
				}
			}
			// A token such as "=X" has an empty key and is dropped.
			if (!Key.IsEmpty())
			{
				Out.Add(TPair<FString, FString>(Key, Value));
			}
		}
	}

	FString Unquote(const FString& Value)
	{
		// Only values wrapped in double quotes are unescaped; single-quoted values come back as
		// they are.
		if (Value.Len() >= 2 && Value[0] == TEXT('"') && Value[Value.Len() - 1] == TEXT('"'))
		{
			FString Result;
			ReadToken(*Value, Result);
			return Result;
		}
		return Value;
	}

	/** Reads "Name=Value", "Name(3)=Value", "Name[3]=Value", "\"Name\"=Value"; false when not a property line. */
	bool ParsePropertyLine(const TCHAR* Line, FObjectTextProperty& Out)
	{
		const TCHAR* P = Line;
		FString Name;
		if (*P == TEXT('"'))
		{
			P = ReadToken(P, Name);
			if (!P)
			{
				return false;
			}
		}
		else
		{
			while (*P && *P != TEXT('=') && *P != TEXT('(') && *P != TEXT('[') && *P != TEXT(' ') && *P != TEXT('\t'))
			{
				Name.AppendChar(*P++);
			}
		}
		if (Name.IsEmpty())
		{
			return false;
		}
		P = SkipWhitespace(P);
		int32 Index = INDEX_NONE;
		if (*P == TEXT('(') || *P == TEXT('['))
		{
			const TCHAR Close = *P == TEXT('(') ? TEXT(')') : TEXT(']');
			++P;
			FString IndexText;
			while (*P && *P != Close)
			{
				IndexText.AppendChar(*P++);
			}
			// The index must be non-empty numeric text closed by the matching bracket.
			// "Items(3)=A" gives index 3; "Items()=A" and "Items(x)=A" are not property lines.
			if (*P != Close || IndexText.IsEmpty() || !IndexText.IsNumeric())
			{
				return false;
			}
			++P;
			Index = FCString::Atoi(*IndexText);
			P = SkipWhitespace(P);
		}
		if (*P != TEXT('='))
		{
			return false;
		}
		Out.Name = MoveTemp(Name);
		Out.Index = Index;
		// The value is the rest of the line, untrimmed. "Speed = 1.5" gives name "Speed" and value
		// " 1.5".
		Out.Value = FString(P + 1);
		return true;
	}
}

const FString* FObjectTextBlock::FindAttribute(const TCHAR* Key) const
{
	for (const TPair<FString, FString>& Pair : Attributes)
	{
		// Keys match ignoring case, and the first match wins.
		if (Pair.Key.Equals(Key, ESearchCase::IgnoreCase))
		{
			return &Pair.Value;
		}
	}
	return nullptr;
}

static void AppendIndent(FString& Out, int32 Count)
{
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Out.AppendChar(TEXT(' '));
	}
}

void FObjectTextBlock::WriteText(FString& Out, int32 IndentLevel, const TCHAR* LineTerminator, int32 IndentSize) const
{
	// Writes a kept block back in the order children, properties, then CustomProperties. Attribute
	// values are written as stored, quotes included, and an index read as "[n]" comes out as
	// "(n)".
	AppendIndent(Out, IndentLevel * IndentSize);
	Out += TEXT("Begin Object");
	for (const TPair<FString, FString>& Pair : Attributes)
	{
		Out += TEXT(" ");
		Out += Pair.Key;
		Out += TEXT("=");
		Out += Pair.Value;
	}
	Out += LineTerminator;
	for (const TSharedPtr<FObjectTextBlock>& Child : Children)
	{
		Child->WriteText(Out, IndentLevel + 1, LineTerminator, IndentSize);
	}
	for (const FObjectTextProperty& Property : Properties)
	{
		AppendIndent(Out, (IndentLevel + 1) * IndentSize);
		Out += Property.Name;
		if (Property.Index != INDEX_NONE)
		{
			Out += FString::Printf(TEXT("(%d)"), Property.Index);
		}
		Out += TEXT("=");
		Out += Property.Value;
		Out += LineTerminator;
	}
	for (const FString& Custom : CustomProperties)
	{
		AppendIndent(Out, (IndentLevel + 1) * IndentSize);
		Out += TEXT("CustomProperties ");
		Out += Custom;
		Out += LineTerminator;
	}
	AppendIndent(Out, IndentLevel * IndentSize);
	Out += TEXT("End Object");
	Out += LineTerminator;
}

bool UE::CoreUObject::ParseObjectText(const TCHAR* Text, TArray<TSharedPtr<FObjectTextBlock>>& OutBlocks, FString* OutError, bool* bOutRefused)
{
	if (bOutRefused)
	{
		*bOutRefused = false;
	}
	if (!Text)
	{
		// Null text counts as empty text: success with no blocks.
		return true;
	}
	// The open blocks, innermost last; each level (and the top) knows its blocks by name, so that a
	// definition block finds the object declared before it without a search.
	TArray<TSharedPtr<FObjectTextBlock>> Stack;
	TMap<FString, TSharedPtr<FObjectTextBlock>> TopByName;
	TMap<const FObjectTextBlock*, TMap<FString, TSharedPtr<FObjectTextBlock>>> ChildrenByName;
	// Counts open Begin lines of other kinds, so that their End lines pop this count and not an
	// object block.
	int32 OtherDepth = 0;
	int32 LineNumber = 0;
	const TCHAR* Cursor = Text;
	bool bOk = true;
	FString Line;
	while (*Cursor)
	{
		Line.Reset();
		const TCHAR* End = Cursor;
		while (*End && *End != TEXT('\n') && *End != TEXT('\r'))
		{
			++End;
		}
		Line.AppendChars(Cursor, (int32)(End - Cursor));
		Cursor = End;
		// Accepts "\r\n", "\n" and a lone "\r" as line ends.
		if (*Cursor == TEXT('\r'))
		{
			++Cursor;
		}
		if (*Cursor == TEXT('\n'))
		{
			++Cursor;
		}
		++LineNumber;
		const TCHAR* L = SkipWhitespace(*Line);
		if (!*L)
		{
			continue;
		}
		if (StartsWithWordIgnoreCase(L, TEXT("Begin")))
		{
			const TCHAR* AfterBegin = SkipWhitespace(L + 5);
			if (!StartsWithWordIgnoreCase(AfterBegin, TEXT("Object")))
			{
				++OtherDepth;
				continue;
			}
			// Past the depth limit the whole text is refused, and blocks read earlier are cleared
			// too. bOutRefused separates this case from syntax errors, which still return what was
			// read.
			if (Stack.Num() >= MaxObjectTextDepth)
			{
				if (OutError)
				{
					*OutError = FString::Printf(TEXT("Line %d: objects nested deeper than %d levels; the text is not read"), LineNumber, MaxObjectTextDepth);
				}
				if (bOutRefused)
				{
					*bOutRefused = true;
				}
				OutBlocks.Reset();
				return false;
			}
			TArray<TPair<FString, FString>> Attributes;
			ParseAttributes(AfterBegin + 6, Attributes);
			FString ClassPath;
			FString Name;
			for (const TPair<FString, FString>& Pair : Attributes)
			{
				if (Pair.Key.Equals(TEXT("Class"), ESearchCase::IgnoreCase))
				{
					ClassPath = Unquote(Pair.Value);
				}
				else if (Pair.Key.Equals(TEXT("Name"), ESearchCase::IgnoreCase))
				{
					Name = Unquote(Pair.Value);
				}
			}
			TArray<TSharedPtr<FObjectTextBlock>>& Siblings = Stack.Num() ? Stack.Last()->Children : OutBlocks;
			TMap<FString, TSharedPtr<FObjectTextBlock>>& Named = Stack.Num() ? ChildrenByName.FindOrAdd(Stack.Last().Get()) : TopByName;
			// Block names are matched ignoring case through a lowercased key.
			const FString NameKey = Name.ToLower();
			TSharedPtr<FObjectTextBlock> Block;
			// A block with a Name and no Class adds to the block declared earlier under that name
			// at the same level, children included. For example, "Begin Object Class=/Script/M.C
			// Name=\"A\"" followed later by "Begin Object Name=\"A\"" fills the same block.
			// Without a declaration, a new block with an empty class is made.
			if (ClassPath.IsEmpty() && !Name.IsEmpty())
			{
				// A definition block: properties of an object declared earlier at this level.
				if (const TSharedPtr<FObjectTextBlock>* Declared = Named.Find(NameKey))
				{
					Block = *Declared;
				}
			}
			if (!Block)
			{
				Block = MakeShared<FObjectTextBlock>();
				Block->ClassPath = ClassPath;
				Block->Name = Name;
				Block->Attributes = MoveTemp(Attributes);
				Block->Line = LineNumber;
				Siblings.Add(Block);
				// The first block of a name is the one its definition belongs to.
				if (!Named.Contains(NameKey))
				{
					Named.Add(NameKey, Block);
				}
			}
			Stack.Add(Block);
			continue;
		}
		if (StartsWithWordIgnoreCase(L, TEXT("End")))
		{
			const TCHAR* AfterEnd = SkipWhitespace(L + 3);
			if (StartsWithWordIgnoreCase(AfterEnd, TEXT("Object")))
			{
				if (Stack.Num() == 0)
				{
					// A stray End Object is an error, but parsing goes on. Only the first error
					// message is kept.
					if (OutError && bOk)
					{
						*OutError = FString::Printf(TEXT("Line %d: End Object without Begin Object"), LineNumber);
					}
					bOk = false;
					continue;
				}
				Stack.Pop();
			}
			else if (OtherDepth > 0)
			{
				--OtherDepth;
			}
			continue;
		}
		// Lines outside any object block are ignored.
		if (Stack.Num() == 0)
		{
			continue;
		}
		FObjectTextBlock& Current = *Stack.Last();
		if (StartsWithWordIgnoreCase(L, TEXT("CustomProperties")))
		{
			Current.CustomProperties.Add(FString(SkipWhitespace(L + 16)));
			continue;
		}
		FObjectTextProperty Property;
		// Lines that are not property lines are dropped without an error.
		if (ParsePropertyLine(L, Property))
		{
			Current.Properties.Add(MoveTemp(Property));
		}
	}
	// Unclosed blocks are still returned, but the parse reports failure.
	if (Stack.Num() > 0)
	{
		if (OutError && bOk)
		{
			*OutError = FString::Printf(TEXT("Begin Object at line %d has no End Object"), Stack.Last()->Line);
		}
		bOk = false;
	}
	return bOk;
}

// ---------------------------------------------------------------------------------------------
// Import
// ---------------------------------------------------------------------------------------------
namespace
{
	UClass* DefaultResolveClass(const FString& ClassText)
	{
		const FString Text = NormalizeObjectPathText(ClassText);
		if (Text.IsEmpty())
		{
			return nullptr;
		}
		// A class text starting with '/' is looked up as an exact path. A bare name goes to
		// FindFirstObject, which prefers native classes.
		if (Text[0] == TEXT('/'))
		{
			return FindObject<UClass>(nullptr, *Text);
		}
		return FindFirstObject<UClass>(*Text, EFindFirstObjectOptions::NativeFirst);
	}

	struct FPendingObject
	{
		UObject* Object;
		TSharedPtr<FObjectTextBlock> Block;
	};

	void Warn(const FObjectTextImportOptions& Options, TArray<FString>* Warnings, const FString& Message)
	{
		if (Warnings)
		{
			Warnings->Add(Message);
		}
		if (Options.Warn)
		{
			Options.Warn->Log(ELogVerbosity::Warning, Message);
		}
	}

	void CreateObjects(const TArray<TSharedPtr<FObjectTextBlock>>& Blocks, UObject* Outer, bool bTopLevel, const FObjectTextImportOptions& Options, FObjectTextImportResult& Result, TArray<FPendingObject>& Pending)
	{
		for (const TSharedPtr<FObjectTextBlock>& Block : Blocks)
		{
			UClass* Class = Options.ResolveClass ? Options.ResolveClass(Block->ClassPath) : DefaultResolveClass(Block->ClassPath);
			if (!Class && !Block->ClassPath.IsEmpty() && !Options.ResolveClass)
			{
				Class = nullptr;
			}
			FName Name = Block->Name.IsEmpty() ? FName() : FName(*Block->Name);
			UObject* Existing = Name.IsNone() ? nullptr : StaticFindObjectFast(UObject::StaticClass(), Outer, Name);
			// A definition block without a class adopts the class of the existing object of that
			// name, such as a default sub-object.
			if (!Class && Existing && Block->ClassPath.IsEmpty())
			{
				// A definition block for an object that exists already (a default sub-object).
				Class = Existing->GetClass();
			}
			// The block is kept whole, children included, when bKeepUnknown is set. Top-level
			// blocks go to the result; nested ones are stored with their outer so export writes
			// them back inside it.
			if (!Class || Class->HasAnyClassFlags(CLASS_Abstract))
			{
				const FString Message = FString::Printf(TEXT("Object text line %d: unknown class '%s' for '%s'"), Block->Line, *Block->ClassPath, *Block->Name);
				Warn(Options, &Result.Warnings, Message);
				if (Options.bKeepUnknown)
				{
					if (bTopLevel)
					{
						Result.UnknownTopLevelBlocks.Add(Block);
					}
					else
					{
						FindOrAddUnknownObjectText(Outer).SubObjects.Add(Block);
					}
				}
				continue;
			}
			// A veto from CanCreate skips the block and all its children.
			if (Options.CanCreate && !Options.CanCreate(Class, *Block))
			{
				continue;
			}
			UObject* Object = nullptr;
			// An existing object is reused only when renaming is off and it is of the block's
			// class or a subclass of it.
			if (Existing && !Options.bRenameOnClash && Existing->IsA(Class))
			{
				Object = Existing;
			}
			else
			{
				if (Existing && Options.bRenameOnClash)
				{
					Name = MakeUniqueObjectName(Outer, Class, Name);
				}
				// Top-level objects get all the requested flags. Sub-objects keep only
				// RF_PropagateToSubObjects, RF_WasLoaded and RF_LoadCompleted of them.
				EObjectFlags Flags = bTopLevel ? Options.ObjectFlags : (Options.ObjectFlags & (RF_PropagateToSubObjects | RF_WasLoaded | RF_LoadCompleted));
				Object = NewObject<UObject>(Outer, Class, Name, Flags);
			}
			if (!Object)
			{
				continue;
			}
			if (Options.bKeepUnknown)
			{
				// What was kept from an earlier text of this object is replaced by what this text holds.
				RemoveUnknownObjectText(Object);
			}
			if (bTopLevel)
			{
				Result.TopLevelObjects.Add(Object);
			}
			Result.Objects.Add(Object);
			// Properties are applied only after every object is created, so a line can refer to a
			// sibling or an object declared later. Pending holds each parent before its children.
			Pending.Add(FPendingObject{Object, Block});
			if (Options.OnObjectCreated)
			{
				Options.OnObjectCreated(Object, *Block);
			}
			CreateObjects(Block->Children, Object, false, Options, Result, Pending);
		}
	}

	/** The property of a class by name, also trying the display spelling with spaces removed. */
	FProperty* FindPropertyForText(UClass* Class, const FString& Name)
	{
		return Class->FindPropertyByName(FName(*Name));
	}
}

void UE::CoreUObject::ImportObjectTextProperties(UObject* Object, const FObjectTextBlock& Block, const FObjectTextImportOptions& Options, TArray<FString>* OutWarnings)
{
	UClass* Class = Object->GetClass();
	for (const FObjectTextProperty& Line : Block.Properties)
	{
		FProperty* Property = FindPropertyForText(Class, Line.Name);
		bool bApplied = false;
		if (Property)
		{
			const TCHAR* Value = *Line.Value;
			// Without an index, the text sets the whole value, for example "Tags=(A,B)".
			if (Line.Index == INDEX_NONE)
			{
				bApplied = Property->ImportText_InContainer(Value, Object, Object, Options.PortFlags) != nullptr;
			}
			else if (FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property); ArrayProperty && Property->ArrayDim == 1)
			{
				FScriptArrayHelper_InContainer Helper(ArrayProperty, Object);
				// Each element a text adds has a line of its own: an index beyond what the array and
				// the block's lines can fill names no element a writer wrote (and would cost memory
				// out of all proportion to the text).
				if (Line.Index >= 0 && Line.Index < Helper.Num() + Block.Properties.Num())
				{
					Helper.ExpandForIndex(Line.Index);
					bApplied = ArrayProperty->Inner->ImportText_Direct(Value, Helper.GetRawPtr(Line.Index), Object, Options.PortFlags) != nullptr;
				}
			}
			else if (Line.Index >= 0 && Line.Index < Property->ArrayDim)
			{
				bApplied = Property->ImportText_Direct(Value, Property->ContainerPtrToValuePtr<void>(Object, Line.Index), Object, Options.PortFlags) != nullptr;
			}
		}
		// A line whose property is unknown produces no warning; a known property that failed to
		// read does. Both are kept as text only with bKeepUnknown.
		if (!bApplied)
		{
			if (Property)
			{
				Warn(Options, OutWarnings, FString::Printf(TEXT("%s: cannot read %s from '%s' (kept as text)"), *Object->GetName(), *Line.Name, *Line.Value));
			}
			if (Options.bKeepUnknown)
			{
				FindOrAddUnknownObjectText(Object).Properties.Add(Line);
			}
		}
	}
	for (const FString& Custom : Block.CustomProperties)
	{
		Object->ImportCustomProperties(*Custom, nullptr);
	}
}

bool UE::CoreUObject::ImportObjectTextBlocks(const TArray<TSharedPtr<FObjectTextBlock>>& Blocks, const FObjectTextImportOptions& Options, FObjectTextImportResult& OutResult)
{
	if (!Options.Outer)
	{
		OutResult.Warnings.Add(TEXT("Object text import needs an outer"));
		return false;
	}
	TArray<FPendingObject> Pending;
	// Objects are created first, then properties are set, then PostEditImport runs on each object
	// in the same order, after every object's properties are in place.
	CreateObjects(Blocks, Options.Outer, true, Options, OutResult, Pending);
	for (const FPendingObject& Item : Pending)
	{
		ImportObjectTextProperties(Item.Object, *Item.Block, Options, &OutResult.Warnings);
	}
	if (Options.bCallPostEditImport)
	{
		for (const FPendingObject& Item : Pending)
		{
			Item.Object->PostEditImport();
		}
	}
	return true;
}

bool UE::CoreUObject::ImportObjectText(const TCHAR* Text, const FObjectTextImportOptions& Options, FObjectTextImportResult& OutResult)
{
	TArray<TSharedPtr<FObjectTextBlock>> Blocks;
	FString Error;
	// Parse errors do not stop the import: the blocks that were read are still imported. The
	// return value reports only the parse. After a depth refusal there are no blocks, so nothing
	// is created.
	const bool bParsed = ParseObjectText(Text, Blocks, &Error);
	if (!bParsed)
	{
		OutResult.Warnings.Add(Error);
	}
	ImportObjectTextBlocks(Blocks, Options, OutResult);
	return bParsed;
}

// ---------------------------------------------------------------------------------------------
// Export
// ---------------------------------------------------------------------------------------------
namespace
{
	bool DefaultShouldExportSubobject(UObject* SubObject)
	{
		// By default, garbage, transient, text-export-transient and class default objects are left
		// out, as are classes.
		return IsValid(SubObject) && !SubObject->HasAnyFlags(RF_Transient | RF_ClassDefaultObject | RF_TextExportTransient) && !SubObject->IsA(UClass::StaticClass());
	}

	void CollectSubobjects(UObject* Object, const FObjectTextExportOptions& Options, TArray<UObject*>& Out)
	{
		TArray<UObject*> Children;
		// Collects direct children only; the writers below recurse themselves.
		GetObjectsWithOuter(Object, Children, false);
		for (UObject* Child : Children)
		{
			const bool bExport = Options.ShouldExportSubobject ? Options.ShouldExportSubobject(Child) : DefaultShouldExportSubobject(Child);
			if (bExport)
			{
				Out.Add(Child);
			}
		}
	}

	void WriteBeginLine(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel, bool bDeclaration)
	{
		AppendIndent(Out, IndentLevel * Options.IndentSize);
		Out += TEXT("Begin Object");
		// Only declarations carry Class=. Definitions leave it out, which is what makes the parser
		// merge them into the earlier declaration of the same name.
		if (bDeclaration)
		{
			Out += TEXT(" Class=");
			Out += Object->GetClass()->GetPathName();
		}
		Out += TEXT(" Name=\"");
		Out += Object->GetName();
		Out += TEXT("\"");
		if (Options.bWriteExportPath)
		{
			Out += TEXT(" ExportPath=");
			Out += FObjectPropertyBase::GetExportPath(Object, nullptr, nullptr, PPF_Delimited);
		}
		Out += Options.LineTerminator;
	}

	void WriteEndLine(FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel)
	{
		AppendIndent(Out, IndentLevel * Options.IndentSize);
		Out += TEXT("End Object");
		Out += Options.LineTerminator;
	}

	// The first pass declares the whole sub-object tree with classes, so the reader creates every
	// sub-object before any properties are read. WriteDefinitions then writes the properties in a
	// second tree of the same names.
	void WriteDeclarations(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel)
	{
		TArray<UObject*> SubObjects;
		CollectSubobjects(Object, Options, SubObjects);
		for (UObject* Sub : SubObjects)
		{
			WriteBeginLine(Sub, Out, Options, IndentLevel, true);
			WriteDeclarations(Sub, Out, Options, IndentLevel + 1);
			WriteEndLine(Out, Options, IndentLevel);
		}
	}

	void WriteUnknownSubobjects(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel)
	{
		if (const FUnknownObjectText* Unknown = FindUnknownObjectText(Object))
		{
			for (const TSharedPtr<FObjectTextBlock>& Block : Unknown->SubObjects)
			{
				Block->WriteText(Out, IndentLevel, Options.LineTerminator, Options.IndentSize);
			}
		}
	}

	void WriteDefinitions(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel)
	{
		TArray<UObject*> SubObjects;
		CollectSubobjects(Object, Options, SubObjects);
		for (UObject* Sub : SubObjects)
		{
			WriteBeginLine(Sub, Out, Options, IndentLevel, false);
			WriteDefinitions(Sub, Out, Options, IndentLevel + 1);
			// Kept unknown sub-blocks go inside the definition, before the object's own
			// properties.
			WriteUnknownSubobjects(Sub, Out, Options, IndentLevel + 1);
			ExportObjectTextProperties(Sub, Out, Options, IndentLevel + 1);
			WriteEndLine(Out, Options, IndentLevel);
		}
	}

	void WritePropertyLine(FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel, const FString& Name, int32 Index, const FString& Value)
	{
		AppendIndent(Out, IndentLevel * Options.IndentSize);
		Out += Name;
		if (Index != INDEX_NONE)
		{
			Out += FString::Printf(TEXT("(%d)"), Index);
		}
		Out += TEXT("=");
		Out += Value;
		Out += Options.LineTerminator;
	}
}

void UE::CoreUObject::ExportObjectTextProperties(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel)
{
	UClass* Class = Object->GetClass();
	UObject* Archetype = Options.bDeltaAgainstArchetype ? Object->GetArchetype() : nullptr;
	// The archetype is ignored when it is the object itself or when the object's class does not
	// derive from the archetype's class. Every property is then written out in full.
	if (Archetype == Object || (Archetype && !Class->IsChildOf(Archetype->GetClass())))
	{
		Archetype = nullptr;
	}
	UObject* Scope = Options.ExportRootScope;
	for (TFieldIterator<FProperty> It(Class); It; ++It)
	{
		FProperty* Property = *It;
		// Transient, text-export transient, deprecated and (on a copy) duplicate-transient properties stay out.
		if (!Property->ShouldPort(Options.PortFlags & ~(PPF_IncludeTransient | PPF_UseDeprecatedProperties)))
		{
			continue;
		}
		if (Options.ShouldExportProperty && !Options.ShouldExportProperty(Object, Property))
		{
			continue;
		}
		FArrayProperty* ArrayProperty = CastField<FArrayProperty>(Property);
		if (ArrayProperty && Property->ArrayDim == 1)
		{
			const void* Value = Property->ContainerPtrToValuePtr<void>(Object);
			const void* Default = Archetype ? Property->ContainerPtrToValuePtr<void>(Archetype) : nullptr;
			if (Default && Property->Identical(Value, Default, Options.PortFlags))
			{
				continue;
			}
			FScriptArrayHelper Helper(ArrayProperty, Value);
			FScriptArrayHelper DefaultHelper(ArrayProperty, Default ? Default : Value);
			// With no archetype, DefaultHelper reads the object's own array only to be valid.
			// DefaultNum is then 0, so it is never compared with.
			const int32 DefaultNum = Default ? DefaultHelper.Num() : 0;
			// An array shorter than the archetype's cannot be expressed by indexed lines, since
			// the reader would keep the extra old elements. It is emptied with "()" and every
			// element is rewritten. For example, an archetype with 3 elements and an object with 2
			// gives "Items=()", then Items(0) and Items(1).
			const bool bRewrite = Helper.Num() < DefaultNum;
			if (Helper.Num() == 0 || bRewrite)
			{
				WritePropertyLine(Out, Options, IndentLevel, Property->GetName(), INDEX_NONE, TEXT("()"));
			}
			// An element the reader adds starts from its type's defaults; one it finds in place
			// holds the archetype's element.
			const FStructElementDefaults StructDefaults(ArrayProperty->Inner);
			for (int32 Index = 0; Index < Helper.Num(); ++Index)
			{
				// Only elements the reader finds in place can be skipped when they match. Added
				// elements are always written, because each needs a line to exist.
				const bool bInPlace = !bRewrite && Index < DefaultNum;
				const void* ElementDefault = bInPlace ? DefaultHelper.GetRawPtr(Index) : StructDefaults.Get();
				if (bInPlace && ArrayProperty->Inner->Identical(Helper.GetRawPtr(Index), ElementDefault, Options.PortFlags))
				{
					continue;
				}
				FString Text;
				ArrayProperty->Inner->ExportTextItem_Direct(Text, Helper.GetRawPtr(Index), ElementDefault, Object, Options.PortFlags, Scope);
				WritePropertyLine(Out, Options, IndentLevel, Property->GetName(), Index, Text);
			}
			continue;
		}
		// Each slot of a fixed-size member array is written on its own. The index is shown only
		// when ArrayDim > 1.
		for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
		{
			const void* Value = Property->ContainerPtrToValuePtr<void>(Object, Index);
			const void* Default = Archetype ? Property->ContainerPtrToValuePtr<void>(Archetype, Index) : nullptr;
			if (Default && Property->Identical(Value, Default, Options.PortFlags))
			{
				continue;
			}
			FString Text;
			Property->ExportTextItem_Direct(Text, Value, Default, Object, Options.PortFlags, Scope);
			WritePropertyLine(Out, Options, IndentLevel, Property->GetName(), Property->ArrayDim > 1 ? Index : INDEX_NONE, Text);
		}
	}
	// Kept unknown lines follow the known properties unchanged, so text that could not be read
	// survives a round trip.
	if (const FUnknownObjectText* Unknown = FindUnknownObjectText(Object))
	{
		for (const FObjectTextProperty& Line : Unknown->Properties)
		{
			WritePropertyLine(Out, Options, IndentLevel, Line.Name, Line.Index, Line.Value);
		}
	}
	FStringOutputDevice Custom;
	// The indent is passed as a count of spaces.
	Object->ExportCustomProperties(Custom, (uint32)(IndentLevel * Options.IndentSize));
	Out += Custom;
}

void UE::CoreUObject::ExportObjectText(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel)
{
	if (!Object)
	{
		return;
	}
	WriteBeginLine(Object, Out, Options, IndentLevel, true);
	// With sub-objects off, live sub-objects are not written, but kept unknown sub-blocks still
	// are.
	if (Options.bExportSubobjects)
	{
		WriteDeclarations(Object, Out, Options, IndentLevel + 1);
		WriteDefinitions(Object, Out, Options, IndentLevel + 1);
	}
	WriteUnknownSubobjects(Object, Out, Options, IndentLevel + 1);
	ExportObjectTextProperties(Object, Out, Options, IndentLevel + 1);
	WriteEndLine(Out, Options, IndentLevel);
}
