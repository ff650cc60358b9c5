// UK2Node_EditablePinBase: nodes whose pins the user edits (events, function entries and results, tunnels).
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "K2Node_EditablePinBase.generated.h"

/** A pin the user added. Written to node text as "CustomProperties UserDefinedPin (...)". */
struct FUserPinInfo
{
	FName PinName;
	FEdGraphPinType PinType;
	EEdGraphPinDirection DesiredPinDirection = EGPD_MAX;
	FString PinDefaultValue;

	bool ExportTextItem(FString& ValueStr) const;
	bool ImportTextItem(const TCHAR*& Buffer);
};

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_EditablePinBase : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_EditablePinBase() = default;
	explicit UK2Node_EditablePinBase(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	/** Pins defined by the user, in order. */
	TArray<TSharedPtr<FUserPinInfo>> UserDefinedPins;

	UPROPERTY()
	bool bIsEditable = false;

	/** Adds a user pin and its graph pin. */
	UEdGraphPin* CreateUserDefinedPin(const FName InPinName, const FEdGraphPinType& InPinType, EEdGraphPinDirection InDesiredDirection, bool bUseUniqueName = true);
	void RemoveUserDefinedPin(TSharedPtr<FUserPinInfo> PinToRemove);
	void RemoveUserDefinedPinByName(const FName PinName);
	bool UserDefinedPinExists(const FName PinName) const;
	/** The direction user pins of this node kind take (outputs on entries and events, inputs on results). */
	virtual EEdGraphPinDirection GetUserPinDirection() const { return EGPD_Output; }
	virtual bool CanCreateUserDefinedPin(const FEdGraphPinType& InPinType, EEdGraphPinDirection InDesiredDirection, FText& OutErrorMessage) { return true; }

	virtual void AllocateDefaultPins() override;
	virtual void ExportCustomProperties(FOutputDevice& Out, uint32 Indent) override;
	virtual void ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn) override;

protected:
	/** Makes the graph pin of a user pin. */
	UEdGraphPin* CreatePinFromUserDefinition(const TSharedPtr<FUserPinInfo> NewPinInfo);
};
