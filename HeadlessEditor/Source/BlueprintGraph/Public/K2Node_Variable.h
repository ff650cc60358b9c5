// UK2Node_Variable: the base of variable get and set nodes.
#pragma once

#include "CoreMinimal.h"
#include "K2Node.h"
#include "Engine/MemberReference.h"
#include "K2Node_Variable.generated.h"

struct FBPVariableDescription;

UCLASS(Abstract)
class BLUEPRINTGRAPH_API UK2Node_Variable : public UK2Node
{
	GENERATED_BODY()

public:
	UK2Node_Variable() = default;
	explicit UK2Node_Variable(const FObjectInitializer& ObjectInitializer) : UK2Node(ObjectInitializer) {}

	virtual bool HasKnownPinLayout() const override;

	// The variable (a member of the Blueprint, of its parents, or of another class).
	UPROPERTY()
	FMemberReference VariableReference;

	FName GetVarName() const { return VariableReference.GetMemberName(); }
	FString GetVarNameString() const { return GetVarName().ToString(); }
	/** The property the variable is (on the Blueprint's generated class for self members). */
	FProperty* GetPropertyForVariable() const;
	/** The Blueprint's own description of the variable (self members declared by this Blueprint). */
	const FBPVariableDescription* FindVariableDescription() const;
	/** The variable's type: from its description, else its property, else the value pin's type. */
	bool GetVariableType(FEdGraphPinType& OutType) const;
	UEdGraphPin* GetValuePin() const;

protected:
	/** The hidden "self" input of self-context variables (a Target pin for others). */
	void CreatePinForSelf();
	/** The value pin of the variable's type. */
	UEdGraphPin* CreatePinForVariable(EEdGraphPinDirection Direction, FName InPinName = NAME_None);
};
