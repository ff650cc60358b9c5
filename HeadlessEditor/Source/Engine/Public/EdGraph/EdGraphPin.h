// Pins of graph nodes and their types.
//
// UEdGraphPin is a plain class owned by its node (not an object); nodes write their pins into node
// text as "CustomProperties Pin (...)" lines. FEdGraphPinType describes what a pin (or a Blueprint
// variable) carries. Object references in these types that name objects this editor does not have
// (engine enums and structs of other modules, for example) keep their text, so node text from the
// editor survives import and export unchanged.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/Class.h"
#include "UObject/ObjectPtr.h"
#include "UObject/WeakObjectPtr.h"
#include "EdGraphPin.generated.h"

class UEdGraphNode;
class UEdGraphPin;
class UEdGraphSchema;
class FOutputDevice;

// Which side of a node a pin is on.
UENUM()
enum EEdGraphPinDirection : int
{
	EGPD_Input,
	EGPD_Output,
	EGPD_MAX,
};

// The container a pin type is wrapped in.
UENUM()
enum class EPinContainerType : uint8
{
	None,
	Array,
	Set,
	Map,
};

// A reference to a member (function, delegate, variable) by owner, name and GUID.
USTRUCT()
struct ENGINE_API FSimpleMemberReference
{
	GENERATED_BODY()

	UPROPERTY()
	TObjectPtr<UObject> MemberParent;

	UPROPERTY()
	FName MemberName;

	UPROPERTY()
	FGuid MemberGuid;

	void Reset() { *this = FSimpleMemberReference(); }
	bool operator==(const FSimpleMemberReference& Other) const;
	bool operator!=(const FSimpleMemberReference& Other) const { return !(*this == Other); }

	bool ExportTextItem(FString& ValueStr, const FSimpleMemberReference& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	/** Headless: the text of a MemberParent that did not resolve when read (written back as it was). */
	FString UnresolvedMemberParent;
};

template <>
struct TStructOpsTypeTraits<FSimpleMemberReference> : public TStructOpsTypeTraitsBase2<FSimpleMemberReference>
{
	enum
	{
		WithIdenticalViaEquality = true,
	};
};

// The value type of a map pin.
USTRUCT()
struct ENGINE_API FEdGraphTerminalType
{
	GENERATED_BODY()

	UPROPERTY()
	FName TerminalCategory;

	UPROPERTY()
	FName TerminalSubCategory;

	UPROPERTY()
	TWeakObjectPtr<UObject> TerminalSubCategoryObject;

	UPROPERTY()
	bool bTerminalIsConst = false;

	UPROPERTY()
	bool bTerminalIsWeakPointer = false;

	UPROPERTY()
	bool bTerminalIsUObjectWrapper = false;

	bool operator==(const FEdGraphTerminalType& Other) const;
	bool operator!=(const FEdGraphTerminalType& Other) const { return !(*this == Other); }

	bool ExportTextItem(FString& ValueStr, const FEdGraphTerminalType& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	/** Headless: text of a TerminalSubCategoryObject that did not resolve. */
	FString UnresolvedTerminalSubCategoryObject;
};

template <>
struct TStructOpsTypeTraits<FEdGraphTerminalType> : public TStructOpsTypeTraitsBase2<FEdGraphTerminalType>
{
	enum
	{
		WithIdenticalViaEquality = true,
	};
};

// The type of a pin or of a Blueprint variable.
USTRUCT()
struct ENGINE_API FEdGraphPinType
{
	GENERATED_BODY()

	// "exec", "bool", "int", "real", "struct", "object", ... (UEdGraphSchema_K2::PC_*).
	UPROPERTY()
	FName PinCategory;

	// "float"/"double" for reals, "self" for self pins, ...
	UPROPERTY()
	FName PinSubCategory;

	// The struct, class or enum of the type.
	UPROPERTY()
	TWeakObjectPtr<UObject> PinSubCategoryObject;

	// For delegate pins: the signature function.
	UPROPERTY()
	FSimpleMemberReference PinSubCategoryMemberReference;

	// For map pins: the value type (the key type is the pin type itself).
	UPROPERTY()
	FEdGraphTerminalType PinValueType;

	UPROPERTY()
	EPinContainerType ContainerType = EPinContainerType::None;

	UPROPERTY()
	bool bIsReference = false;

	UPROPERTY()
	bool bIsConst = false;

	UPROPERTY()
	bool bIsWeakPointer = false;

	UPROPERTY()
	bool bIsUObjectWrapper = false;

	UPROPERTY()
	bool bSerializeAsSinglePrecisionFloat = false;

	FEdGraphPinType() = default;
	FEdGraphPinType(FName InPinCategory, FName InPinSubCategory, UObject* InPinSubCategoryObject, EPinContainerType InPinContainerType, bool bInIsReference, const FEdGraphTerminalType& InValueTerminalType)
		: PinCategory(InPinCategory)
		, PinSubCategory(InPinSubCategory)
		, PinSubCategoryObject(InPinSubCategoryObject)
		, PinValueType(InValueTerminalType)
		, ContainerType(InPinContainerType)
		, bIsReference(bInIsReference)
	{
	}

	bool IsContainer() const { return ContainerType != EPinContainerType::None; }
	bool IsArray() const { return ContainerType == EPinContainerType::Array; }
	bool IsSet() const { return ContainerType == EPinContainerType::Set; }
	bool IsMap() const { return ContainerType == EPinContainerType::Map; }

	void ResetToDefaults() { *this = FEdGraphPinType(); }

	static FEdGraphPinType GetPinTypeForTerminalType(const FEdGraphTerminalType& TerminalType);
	static FEdGraphPinType GetTerminalTypeForContainer(const FEdGraphPinType& ContainerType);
	static EPinContainerType ToPinContainerType(bool bInIsArray, bool bInIsSet, bool bInIsMap)
	{
		return bInIsArray ? EPinContainerType::Array : (bInIsSet ? EPinContainerType::Set : (bInIsMap ? EPinContainerType::Map : EPinContainerType::None));
	}

	bool operator==(const FEdGraphPinType& Other) const;
	bool operator!=(const FEdGraphPinType& Other) const { return !(*this == Other); }

	bool ExportTextItem(FString& ValueStr, const FEdGraphPinType& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	/** Headless: the text of a PinSubCategoryObject that did not resolve (an engine type this editor lacks). */
	FString UnresolvedSubCategoryObject;

	/** Headless: the sub-category object's name, resolved or not ("Vector", "EEndPlayReason"); empty when none. */
	FString GetSubCategoryObjectName() const;
	/** Headless: the sub-category object's path, resolved or not ("/Script/Engine.EEndPlayReason"); empty when none. */
	FString GetSubCategoryObjectPath() const;
};

template <>
struct TStructOpsTypeTraits<FEdGraphPinType> : public TStructOpsTypeTraitsBase2<FEdGraphPinType>
{
	enum
	{
		WithIdenticalViaEquality = true,
	};
};

/** A pin's place in a graph that survives reconstruction (node plus pin id). */
struct ENGINE_API FEdGraphPinReference
{
	FEdGraphPinReference() = default;
	FEdGraphPinReference(UEdGraphPin* InPin) { SetPin(InPin); }
	void SetPin(const UEdGraphPin* NewPin);
	UEdGraphPin* Get() const;

private:
	TWeakObjectPtr<UEdGraphNode> OwningNode;
	FGuid PinId;
};

namespace UE::EdGraph::Private
{
	struct FPinTextAccess;
}

/** One pin of a node. Made by UEdGraphNode::CreatePin; owned and destroyed by its node. */
class ENGINE_API UEdGraphPin
{
public:
	/** Unique within the node (kept when the node is copied, so links in node text find their pin). */
	FGuid PinId;
	FName PinName;
	/** Shown instead of the name when set. */
	FText PinFriendlyName;
	FString PinToolTip;
	EEdGraphPinDirection Direction = EGPD_Input;
	FEdGraphPinType PinType;
	FString DefaultValue;
	FString AutogeneratedDefaultValue;
	TObjectPtr<UObject> DefaultObject;
	FText DefaultTextValue;
	TArray<UEdGraphPin*> LinkedTo;
	/** The member pins of a split struct pin. */
	TArray<UEdGraphPin*> SubPins;
	UEdGraphPin* ParentPin = nullptr;
	UEdGraphPin* ReferencePassThroughConnection = nullptr;
	FGuid PersistentGuid;

	bool bHidden = false;
	bool bNotConnectable = false;
	bool bDefaultValueIsReadOnly = false;
	bool bDefaultValueIsIgnored = false;
	bool bAdvancedView = false;
	bool bDisplayAsMutableRef = false;
	bool bAllowFriendlyName = true;
	bool bOrphanedPin = false;
	bool bWasTrashed = false;

	/** A new pin owned by the node (not yet in its Pins list; UEdGraphNode::CreatePin adds it). */
	static UEdGraphPin* CreatePin(UEdGraphNode* InOwningNode);

	UEdGraphNode* GetOwningNode() const { return OwningNode; }
	UEdGraphNode* GetOwningNodeUnchecked() const { return OwningNode; }
	const UEdGraphSchema* GetSchema() const;
	FName GetFName() const { return PinName; }
	FString GetName() const { return PinName.ToString(); }

	/** The name the editor shows: the friendly name when set, else the schema's form of the name. */
	FText GetDisplayName() const;

	/** Links both ways (no schema checks). */
	void MakeLinkTo(UEdGraphPin* ToPin);
	/** Breaks the link both ways. */
	void BreakLinkTo(UEdGraphPin* ToPin, bool bNotifyNodes = true);
	void BreakAllPinLinks(bool bNotifyNodes = false);
	bool HasAnyConnections() const { return LinkedTo.Num() > 0; }

	/** The default as text (the object's path for object defaults, the text's string for text defaults). */
	FString GetDefaultAsString() const;
	bool DoesDefaultValueMatchAutogenerated() const;
	/** Copies default, links and persistent state from the pin this one replaces (node reconstruction). */
	void CopyPersistentDataFromOldPin(const UEdGraphPin& SourcePin);
	void Modify(bool bAlwaysMarkDirty = true);
	/** Removes the pin from the graph's bookkeeping; the memory stays valid (headless). */
	void MarkAsGarbage();

	/** Headless: the text of a DefaultObject this editor does not have (written back as it was). */
	const FString& GetUnresolvedDefaultObjectText() const { return UnresolvedDefaultObject; }
	void SetUnresolvedDefaultObjectText(const FString& Text) { UnresolvedDefaultObject = Text; }

	/** The pin's node-text form: "PinId=...,PinName=...,...,bOrphanedPin=False," wrapped in parentheses. */
	bool ExportTextItem(FString& ValueStr, int32 PortFlags) const;
	/** Reads the node-text form; links are kept by node name and pin id until the graph resolves them. */
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

	UEdGraphPin(const UEdGraphPin&) = delete;
	UEdGraphPin& operator=(const UEdGraphPin&) = delete;

private:
	friend class UEdGraphNode;
	friend struct UE::EdGraph::Private::FPinTextAccess;

	explicit UEdGraphPin(UEdGraphNode* InOwningNode);
	~UEdGraphPin() = default;

	UEdGraphNode* OwningNode = nullptr;

	/** A link, sub-pin or parent read from text: the node's name in that text and the pin id. */
	struct FPendingPinRef
	{
		FString NodeName;
		FGuid PinId;
		/** Legacy texts name pins by object name instead of id. */
		FString PinObjectName;
	};
	TArray<FPendingPinRef> PendingLinks;
	TArray<FPendingPinRef> PendingSubPins;
	TArray<FPendingPinRef> PendingParent;
	TArray<FPendingPinRef> PendingPassThrough;
	/** Text of a DefaultObject that did not resolve. */
	FString UnresolvedDefaultObject;
	/** Source text of a friendly name or default text this editor cannot rebuild (LOCGEN_FORMAT_...). */
	FString FriendlyNameSource;
	FString DefaultTextSource;
	/** The object name the pin had in a legacy text (links there name pins by it). */
	FString LegacyObjectName;
};
