// UObject, the base class of every reflected object.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/UObjectGlobals.h"

class FOutputDevice;
class FFeedbackContext;
struct FPropertyChangedEvent;
class FEditPropertyChain;
class FReferenceCollector;
class UWorld;

class COREUOBJECT_API UObject : public UObjectBaseUtility
{
	DECLARE_CLASS(UObject, UObject)

public:
	UObject();
	explicit UObject(const FObjectInitializer& ObjectInitializer);
	virtual ~UObject();

	/** A tag of the asset registry, reported by GetAssetRegistryTags. */
	struct FAssetRegistryTag
	{
		enum ETagType : uint8
		{
			TT_Hidden,
			TT_Alphabetical,
			TT_Numerical,
			TT_Dimensional,
			TT_Chronological,
		};
		enum ETagDisplay : uint32
		{
			TD_None = 0,
			TD_Date = 1 << 0,
			TD_Time = 1 << 1,
			TD_InvariantTz = 1 << 2,
			TD_Memory = 1 << 3,
		};

		FName Name;
		FString Value;
		ETagType Type = TT_Alphabetical;
		uint32 DisplayFlags = TD_None;

		FAssetRegistryTag() = default;
		FAssetRegistryTag(FName InName, const FString& InValue, ETagType InType, uint32 InDisplayFlags = TD_None)
			: Name(InName), Value(InValue), Type(InType), DisplayFlags(InDisplayFlags)
		{
		}
	};

	// Life cycle -------------------------------------------------------------------------------
	/** Called after the constructor and after the properties were initialised from the archetype. */
	virtual void PostInitProperties() {}
	/** Called after the object was loaded from its package file (all objects of the package exist). */
	virtual void PostLoad() {}
	virtual void PostDuplicate(bool bDuplicateForPIE) {}
	virtual void BeginDestroy() {}
	virtual void FinishDestroy() {}

	/**
	 * Reports to the garbage collector the objects held outside reflected properties. A class that
	 * holds such declares its own (calling its Super's); the class registration picks it up.
	 */
	static void AddReferencedObjects(UObject* InThis, FReferenceCollector& Collector);

	// Editing ----------------------------------------------------------------------------------
	/** Records the object for undo (nothing to record here) and marks its package dirty. */
	virtual bool Modify(bool bAlwaysMarkDirty = true);
	virtual void PreEditChange(FProperty* PropertyAboutToChange) {}
	virtual void PreEditChange(FEditPropertyChain& PropertyAboutToChange) {}
	virtual void PostEditChange();
	virtual void PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent) {}
	virtual bool CanEditChange(const FProperty* InProperty) const { return true; }
	virtual void PostEditImport() {}
	virtual void PostEditUndo() {}

	/**
	 * Renames the object and/or moves it to another outer. A null name keeps the current name
	 * unless it is taken in the new outer (then a unique name is made). REN_Test only checks.
	 */
	virtual bool Rename(const TCHAR* NewName = nullptr, UObject* NewOuter = nullptr, ERenameFlags Flags = REN_None);
	virtual void PostRename(UObject* OldOuter, const FName OldName) {}

	// Text export and import (node text and asset files) ---------------------------------------
	/** Writes lines beyond the reflected properties ("CustomProperties ..."), indented by Indent spaces. */
	virtual void ExportCustomProperties(FOutputDevice& Out, uint32 Indent) {}
	/** Reads one custom line (the text after "CustomProperties "). */
	virtual void ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn) {}

	// Assets -----------------------------------------------------------------------------------
	/** True for a public, standalone top-level object of a package that is not a default object. */
	virtual bool IsAsset() const;
	/** Adds this object's registry tags (searchable properties are added by the caller too). */
	virtual void GetAssetRegistryTags(TArray<FAssetRegistryTag>& OutTags) const {}
	virtual bool IsEditorOnly() const { return false; }
	virtual FString GetDesc() { return FString(); }
	virtual FString GetDetailedInfoInternal() const { return FString(TEXT("No_Detailed_Info_Specified")); }
	virtual UWorld* GetWorld() const { return nullptr; }

	/** The object this one takes its defaults from: the class default object, or a template. */
	UObject* GetArchetype() const;

	// Functions --------------------------------------------------------------------------------
	UFunction* FindFunction(FName InName) const;
	UFunction* FindFunctionChecked(FName InName) const;
	/** Calls a reflected function with a parameter block laid out as the function's properties. */
	virtual void ProcessEvent(UFunction* Function, void* Parms);

	// Default sub-objects ----------------------------------------------------------------------
	UObject* CreateDefaultSubobject(FName SubobjectFName, UClass* ReturnType, UClass* ClassToCreateByDefault, bool bIsRequired = true, bool bIsTransient = false);
	template <class TReturnType>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		UClass* ReturnType = TReturnType::StaticClass();
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, ReturnType, ReturnType, true, bTransient));
	}
	template <class TReturnType, class TClassToConstructByDefault>
	TReturnType* CreateDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return static_cast<TReturnType*>(CreateDefaultSubobject(SubobjectName, TReturnType::StaticClass(), TClassToConstructByDefault::StaticClass(), true, bTransient));
	}
	template <class TReturnType>
	TReturnType* CreateEditorOnlyDefaultSubobject(FName SubobjectName, bool bTransient = false)
	{
		return CreateDefaultSubobject<TReturnType>(SubobjectName, bTransient);
	}
};

#include "Templates/Casts.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SparseDelegate.h"
