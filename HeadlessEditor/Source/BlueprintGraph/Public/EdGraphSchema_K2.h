// UEdGraphSchema_K2: the rules of Blueprint graphs (pin categories, connections, pin names).
#pragma once

#include "CoreMinimal.h"
#include "EdGraph/EdGraphSchema.h"
#include "EdGraph/EdGraphPin.h"
#include "EdGraphSchema_K2.generated.h"

class UEdGraph;
class UBlueprint;
class FProperty;
class UFunction;

/** Metadata keys of Blueprint members (functions, variables, properties). */
struct BLUEPRINTGRAPH_API FBlueprintMetadata
{
	static const FName MD_Tooltip;
	static const FName MD_DisplayName;
	static const FName MD_CompactNodeTitle;
	static const FName MD_FunctionCategory;
	static const FName MD_FunctionKeywords;
	static const FName MD_Latent;
	static const FName MD_DefaultToSelf;
	static const FName MD_WorldContext;
	static const FName MD_ExposeOnSpawn;
	static const FName MD_Private;
	static const FName MD_Protected;
	static const FName MD_BlueprintInternalUseOnly;
	static const FName MD_DeprecatedFunction;
	static const FName MD_DeprecationMessage;
	static const FName MD_AdvancedDisplay;
	static const FName MD_ReturnDisplayName;
	static const FName MD_ExpandEnumAsExecs;
	static const FName MD_CallInEditor;
	static const FName MD_UIMin;
	static const FName MD_UIMax;
	static const FName MD_ClampMin;
	static const FName MD_ClampMax;
	static const FName MD_Bitmask;
	static const FName MD_BitmaskEnum;
};

UCLASS()
class BLUEPRINTGRAPH_API UEdGraphSchema_K2 : public UEdGraphSchema
{
	GENERATED_BODY()

public:
	UEdGraphSchema_K2() = default;
	explicit UEdGraphSchema_K2(const FObjectInitializer& ObjectInitializer) : UEdGraphSchema(ObjectInitializer) {}

	// Pin categories -----------------------------------------------------------------------------
	static const FName PC_Exec;
	static const FName PC_Boolean;
	static const FName PC_Byte;
	static const FName PC_Class;
	static const FName PC_Int;
	static const FName PC_Int64;
	static const FName PC_Float;
	static const FName PC_Double;
	static const FName PC_Real;
	static const FName PC_Name;
	static const FName PC_Delegate;
	static const FName PC_MCDelegate;
	static const FName PC_Object;
	static const FName PC_Interface;
	static const FName PC_String;
	static const FName PC_Text;
	static const FName PC_Struct;
	static const FName PC_Wildcard;
	static const FName PC_FieldPath;
	static const FName PC_Enum;
	static const FName PC_SoftObject;
	static const FName PC_SoftClass;

	// Pin sub-categories -------------------------------------------------------------------------
	static const FName PSC_Self;
	static const FName PSC_Index;
	static const FName PSC_Bitmask;

	// Pin names ----------------------------------------------------------------------------------
	static const FName PN_Execute;
	static const FName PN_Then;
	static const FName PN_Completed;
	static const FName PN_DelegateEntry;
	static const FName PN_EntryPoint;
	static const FName PN_Self;
	static const FName PN_Else;
	static const FName PN_Loop;
	static const FName PN_After;
	static const FName PN_ReturnValue;
	static const FName PN_ObjectToCast;
	static const FName PN_Condition;
	static const FName PN_Start;
	static const FName PN_Stop;
	static const FName PN_Index;
	static const FName PN_Item;
	static const FName PN_CastSucceeded;
	static const FName PN_CastFailed;
	static const FName PN_CastedValuePrefix;
	static const FName PN_MatineeFinished;

	// Function and graph names -------------------------------------------------------------------
	static const FName FN_UserConstructionScript;
	static const FName FN_ExecuteUbergraphBase;
	static const FName GN_EventGraph;
	static const FName GN_AnimGraph;
	static const FText VR_DefaultCategory;

	// Connections --------------------------------------------------------------------------------
	/** Exec pins link out to in, one link per output; data pins need compatible types. */
	virtual const FPinConnectionResponse CanCreateConnection(const UEdGraphPin* A, const UEdGraphPin* B) const override;
	/** Whether data can flow from Output's type into Input's type (reals of any precision, object class to base, wildcards). */
	bool ArePinTypesCompatible(const FEdGraphPinType& Output, const FEdGraphPinType& Input, const UClass* CallingContext = nullptr, bool bIgnoreArray = false) const;
	/** The same for two pins (any order). */
	bool ArePinsCompatible(const UEdGraphPin* PinA, const UEdGraphPin* PinB, const UClass* CallingContext = nullptr, bool bIgnoreArray = false) const;

	// Pins ---------------------------------------------------------------------------------------
	/** The friendly name when set; else the name as display text ("ReturnValue" -> "Return Value",
	 *  bool names without their "b"); the default exec pins ("execute", "then") show no name. */
	virtual FText GetPinDisplayName(const UEdGraphPin* Pin) const override;
	static bool IsExecPin(const UEdGraphPin& Pin) { return Pin.PinType.PinCategory == PC_Exec; }
	bool IsSelfPin(const UEdGraphPin& Pin) const { return Pin.PinName == PN_Self; }
	bool IsMetaPin(const UEdGraphPin& Pin) const { return IsExecPin(Pin) || IsSelfPin(Pin); }
	/** The pin type a property becomes (false for property kinds Blueprints cannot use). */
	bool ConvertPropertyToPinType(const FProperty* Property, FEdGraphPinType& TypeOut) const;
	/** Sets a new pin's autogenerated default (and default) from its type: "false", "0", "0.0", "None", ... */
	void SetPinAutogeneratedDefaultValueBasedOnType(UEdGraphPin* Pin) const;
	static FText GetCategoryText(const FName Category, const bool bForMenu = false);
	/** "Boolean", "Integer", "Float (double-precision)", "Vector Structure", "Actor Object Reference", "Array of ...". */
	static FText TypeToText(const FEdGraphPinType& Type);

	// Graphs -------------------------------------------------------------------------------------
	virtual EGraphType GetGraphType(const UEdGraph* TestEdGraph) const override;
	/** Event graphs get nothing; function graphs get an entry node (see CreateFunctionGraphTerminators). */
	virtual void CreateDefaultNodesForGraph(UEdGraph& Graph) const override;
	/** Adds the entry (and, for functions with outputs, result) node of a function graph. */
	void CreateFunctionGraphTerminators(UEdGraph& Graph, UClass* Class) const;
};
