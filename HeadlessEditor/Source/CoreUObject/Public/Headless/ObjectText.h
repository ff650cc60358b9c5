// The engine's object text ("Begin Object ... End Object"): the form of node text (the graph
// editors' clipboard) and of the project's asset files. One reader and one writer for both.
//
//   Begin Object Class=/Script/Engine.Blueprint Name="BP_Door" ExportPath="/Script/Engine.Blueprint'/Game/BP_Door.BP_Door'"
//      Begin Object Class=/Script/Engine.EdGraph Name="EventGraph" ExportPath="..."     <- declarations of sub-objects
//      End Object
//      Begin Object Name="EventGraph" ExportPath="..."                                    <- their properties
//         Nodes(0)="/Script/...'...'"
//      End Object
//      ParentClass="/Script/CoreUObject.Class'/Script/Engine.Actor'"                     <- properties (PPF_Delimited)
//      CustomProperties Pin (...)                                                         <- UObject::ExportCustomProperties
//   End Object
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/PropertyPortFlags.h"

namespace UE::CoreUObject
{
	/** One property line: Name=Value, Name(Index)=Value or Name[Index]=Value ("Name" may be quoted). */
	struct FObjectTextProperty
	{
		FString Name;
		int32 Index = INDEX_NONE;
		FString Value;
	};

	/** One object of the text, with its sub-objects; declaration and definition blocks are merged. */
	struct COREUOBJECT_API FObjectTextBlock
	{
		/** As written: "/Script/Engine.Blueprint", or a short class name in old texts. */
		FString ClassPath;
		FString Name;
		/** Every attribute of the Begin Object line in order (Class, Name, ExportPath, Archetype, ...). */
		TArray<TPair<FString, FString>> Attributes;
		TArray<FObjectTextProperty> Properties;
		/** The text after "CustomProperties " of each such line. */
		TArray<FString> CustomProperties;
		TArray<TSharedPtr<FObjectTextBlock>> Children;
		/** 1-based line of the Begin Object line. */
		int32 Line = 0;

		const FString* FindAttribute(const TCHAR* Key) const;
		/** Writes the block back as text (used for objects of unknown classes). */
		void WriteText(FString& Out, int32 IndentLevel, const TCHAR* LineTerminator = TEXT("\n"), int32 IndentSize = 3) const;
	};

	/**
	 * How deep sub-objects may nest (a top-level object is level 1). Editors write a handful of
	 * levels; a deeper text is refused whole, so that neither reading nor writing it again (each
	 * level repeats the path and indentation of the levels above it) grows with the square of its depth.
	 */
	inline constexpr int32 MaxObjectTextDepth = 64;

	/**
	 * Parses object text. Lines outside Begin Object/End Object and other Begin/End wrappers
	 * (Begin Map, Begin Level, ...) are ignored. Returns false (with a message) for unbalanced blocks;
	 * the blocks read up to the fault are still returned. A text whose objects nest deeper than
	 * MaxObjectTextDepth is refused: false, no blocks, and bOutRefused set.
	 */
	COREUOBJECT_API bool ParseObjectText(const TCHAR* Text, TArray<TSharedPtr<FObjectTextBlock>>& OutBlocks, FString* OutError = nullptr, bool* bOutRefused = nullptr);

	struct FObjectTextImportOptions
	{
		/** Receives the top-level objects of the text. */
		UObject* Outer = nullptr;
		/** Added to the top-level objects; sub-objects get the flags that propagate to sub-objects. */
		EObjectFlags ObjectFlags = RF_NoFlags;
		int32 PortFlags = PPF_Delimited;
		/**
		 * A name already taken in the outer: true gives the new object a unique name (paste);
		 * false reuses an existing object of the same class (default sub-objects, reloading) and
		 * replaces one of another class.
		 */
		bool bRenameOnClash = false;
		/** Call PostEditImport on each created object once all properties are read. */
		bool bCallPostEditImport = false;
		/** Keep properties and sub-objects the reader cannot apply, and write them back on export. */
		bool bKeepUnknown = true;
		/** Optional filter: false skips the block and everything inside it. */
		TFunction<bool(UClass* Class, const FObjectTextBlock& Block)> CanCreate;
		/** Optional: maps a class text to a class (default: by path, or by short name). */
		TFunction<UClass*(const FString& ClassText)> ResolveClass;
		/** Optional: called for each object right after it is made (before its properties are read). */
		TFunction<void(UObject* Object, const FObjectTextBlock& Block)> OnObjectCreated;
		FOutputDevice* Warn = nullptr;
	};

	struct FObjectTextImportResult
	{
		TArray<UObject*> TopLevelObjects;
		/** Every object made or reused, in creation order (outers before their sub-objects). */
		TArray<UObject*> Objects;
		/** Top-level blocks whose class is unknown (nothing was made for them). */
		TArray<TSharedPtr<FObjectTextBlock>> UnknownTopLevelBlocks;
		TArray<FString> Warnings;
	};

	/** Makes the objects of the text: all objects first, then their properties (so references between them resolve). */
	COREUOBJECT_API bool ImportObjectText(const TCHAR* Text, const FObjectTextImportOptions& Options, FObjectTextImportResult& OutResult);
	COREUOBJECT_API bool ImportObjectTextBlocks(const TArray<TSharedPtr<FObjectTextBlock>>& Blocks, const FObjectTextImportOptions& Options, FObjectTextImportResult& OutResult);
	/** Reads property lines into an existing object (unknown names are kept when asked). */
	COREUOBJECT_API void ImportObjectTextProperties(UObject* Object, const FObjectTextBlock& Block, const FObjectTextImportOptions& Options, TArray<FString>* OutWarnings = nullptr);

	struct FObjectTextExportOptions
	{
		int32 PortFlags = PPF_Delimited;
		/** With PPF_ExportsNotFullyQualified, references inside this object are written relative to it. */
		UObject* ExportRootScope = nullptr;
		bool bWriteExportPath = true;
		/** Write only properties that differ from the object's archetype (as the engine does). */
		bool bDeltaAgainstArchetype = true;
		bool bExportSubobjects = true;
		const TCHAR* LineTerminator = TEXT("\n");
		int32 IndentSize = 3;
		/** Optional: which sub-objects to write (default: not transient, not garbage, not class defaults, not classes). */
		TFunction<bool(UObject* SubObject)> ShouldExportSubobject;
		/** Optional: which properties to write (after the flag and delta tests). */
		TFunction<bool(UObject* Object, FProperty* Property)> ShouldExportProperty;
	};

	/** Writes one object with its sub-objects. */
	COREUOBJECT_API void ExportObjectText(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel = 0);
	/** Writes the property lines of an object (what goes between the sub-objects and End Object). */
	COREUOBJECT_API void ExportObjectTextProperties(UObject* Object, FString& Out, const FObjectTextExportOptions& Options, int32 IndentLevel);

	/** What the reader could not apply to an object; written back after its known properties. */
	struct FUnknownObjectText
	{
		TArray<FObjectTextProperty> Properties;
		TArray<TSharedPtr<FObjectTextBlock>> SubObjects;
	};
	COREUOBJECT_API const FUnknownObjectText* FindUnknownObjectText(const UObject* Object);
	COREUOBJECT_API FUnknownObjectText& FindOrAddUnknownObjectText(const UObject* Object);
	COREUOBJECT_API void RemoveUnknownObjectText(const UObject* Object);
}
