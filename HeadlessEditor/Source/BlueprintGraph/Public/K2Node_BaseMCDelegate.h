// Nodes that bind, unbind, clear or call an event dispatcher (multicast delegate).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "Engine/MemberReference.h"
#include "K2Node_BaseMCDelegate.generated.h"

// Each concrete dispatcher node below differs only in the format it returns from GetTitleFormat;
// the dispatcher itself is named by the shared DelegateReference.
UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_BaseMCDelegate : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_BaseMCDelegate() = default;
	explicit UK2Node_BaseMCDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	// The event dispatcher.
	UPROPERTY()
	FMemberReference DelegateReference;

	// Returns the member name held in DelegateReference as is, without looking the dispatcher up,
	// so it is None when the reference was never set.
	FName GetPropertyName() const { return DelegateReference.GetMemberName(); }
	/** "Bind Event to {0}" and the like; {0} is the dispatcher's name. */
	virtual FText GetTitleFormat() const { return FText::FromString(TEXT("{0}")); }
	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
};

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_AddDelegate : public UK2Node_BaseMCDelegate
{
	GENERATED_BODY()

public:
	UK2Node_AddDelegate() = default;
	explicit UK2Node_AddDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node_BaseMCDelegate(ObjectInitializer) {}
	// For a dispatcher named OnHit, {0} takes that name and the title reads "Bind Event to OnHit".
	virtual FText GetTitleFormat() const override { return FText::FromString(TEXT("Bind Event to {0}")); }
};

// Derives from UK2Node_AddDelegate rather than the base, so a cast or IsA test for
// UK2Node_AddDelegate also accepts Assign nodes; only the title format tells them apart.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_AssignDelegate : public UK2Node_AddDelegate
{
	GENERATED_BODY()

public:
	UK2Node_AssignDelegate() = default;
	explicit UK2Node_AssignDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node_AddDelegate(ObjectInitializer) {}
	virtual FText GetTitleFormat() const override { return FText::FromString(TEXT("Assign {0}")); }
};

// Remove and Clear derive straight from the base, so neither matches a test for
// UK2Node_AddDelegate.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_RemoveDelegate : public UK2Node_BaseMCDelegate
{
	GENERATED_BODY()

public:
	UK2Node_RemoveDelegate() = default;
	explicit UK2Node_RemoveDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node_BaseMCDelegate(ObjectInitializer) {}
	virtual FText GetTitleFormat() const override { return FText::FromString(TEXT("Unbind Event from {0}")); }
};

UCLASS()
class BLUEPRINTGRAPH_API UK2Node_ClearDelegate : public UK2Node_BaseMCDelegate
{
	GENERATED_BODY()

public:
	UK2Node_ClearDelegate() = default;
	explicit UK2Node_ClearDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node_BaseMCDelegate(ObjectInitializer) {}
	virtual FText GetTitleFormat() const override { return FText::FromString(TEXT("Unbind all Events from {0}")); }
};

// Like the other dispatcher nodes it keeps UK2Node's IsNodePure of false, so it is treated as
// having exec pins.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CallDelegate : public UK2Node_BaseMCDelegate
{
	GENERATED_BODY()

public:
	UK2Node_CallDelegate() = default;
	explicit UK2Node_CallDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node_BaseMCDelegate(ObjectInitializer) {}
	virtual FText GetTitleFormat() const override { return FText::FromString(TEXT("Call {0}")); }
};

// "Create Event": a delegate bound to a function of an object.
UCLASS()
class BLUEPRINTGRAPH_API UK2Node_CreateDelegate : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_CreateDelegate() = default;
	explicit UK2Node_CreateDelegate(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	// The bound function is kept both as a name and as a GUID; as reflected fields, both travel in
	// the node's text.
	UPROPERTY()
	FName SelectedFunctionName;

	UPROPERTY()
	FGuid SelectedFunctionGuid;

	virtual FText GetNodeTitle(ENodeTitleType::Type TitleType) const override;
	// Always pure, overriding UK2Node's false, so the node has no exec pins, unlike the dispatcher
	// nodes above.
	virtual bool IsNodePure() const override { return true; }
};
