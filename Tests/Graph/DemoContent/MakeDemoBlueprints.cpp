// MakeDemoBlueprints: writes the graphs, variables and components of the demo project's actor
// Blueprints (Projects/Demo/Content). Not a test: run it by hand after changing what the demo holds,
// then look at the diff of the .uasset files.
//
//   build/<dir>/bin/MakeDemoBlueprints [<Content folder>]
//
// Each Blueprint is made anew (node by node, through the editor's own functions), compiled (it must
// come out up to date) and saved in the project format. The header of the existing file (its
// registry tags) is kept as it is, so the listings of the demo do not change; BP_Lamp's file, for
// one, is meant to lack the ParentClass tag.
#include "CoreMinimal.h"
#include "Components/ArrowComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/SceneComponent.h"
#include "Components/SphereComponent.h"
#include "Components/StaticMeshComponent.h"
#include "EdGraphNode_Comment.h"
#include "EdGraphSchema_K2.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "GameFramework/Actor.h"
#include "Headless/K2StandardMacros.h"
#include "K2Node_CallFunction.h"
#include "K2Node_ComponentBoundEvent.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_Event.h"
#include "K2Node_ExecutionSequence.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_FunctionResult.h"
#include "K2Node_IfThenElse.h"
#include "K2Node_MacroInstance.h"
#include "K2Node_VariableGet.h"
#include "K2Node_VariableSet.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/CompilerResultsLog.h"
#include "Kismet2/KismetEditorUtilities.h"
#include "Logging/TokenizedMessage.h"
#include "Misc/PackageName.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace fs = std::filesystem;
using K2 = UEdGraphSchema_K2;
namespace Macros = UE::K2StandardMacros;

namespace
{
	// Prints the message after the program's name on standard error and ends the process with
	// status 1. Being noreturn lets callers such as ConstructionScriptOf end without a return
	// after calling it.
	[[noreturn]] void Fail(const FString& Message)
	{
		std::fprintf(stderr, "MakeDemoBlueprints: %s\n", TCHAR_TO_UTF8(*Message));
		std::exit(1);
	}

	// Reads a whole file as raw bytes, with no newline translation. A file that cannot be opened
	// gives an empty string, which HeaderOf turns into an empty header that main then rejects.
	std::string ReadFile(const fs::path& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Content;
		Content << Stream.rdbuf();
		return Content.str();
	}

	/** The header of an asset file, up to and with its empty line. */
	std::string HeaderOf(const std::string& File)
	{
		// The header ends at the first blank line. For a file holding A, a newline, B, two
		// newlines and then the rest, find returns 3 and the substring takes 5 characters, so both
		// newlines are kept. A file with no blank line gives an empty header.
		const size_t End = File.find("\n\n");
		return End == std::string::npos ? std::string() : File.substr(0, End + 2);
	}

	// Pin types --------------------------------------------------------------------------------------
	FEdGraphPinType Type(FName Category, FName SubCategory = NAME_None, UObject* SubObject = nullptr, EPinContainerType Container = EPinContainerType::None)
	{
		// Every pin-type helper below goes through here. Fields it does not name keep the defaults
		// of FEdGraphPinType.
		FEdGraphPinType Result;
		Result.PinCategory = Category;
		Result.PinSubCategory = SubCategory;
		Result.PinSubCategoryObject = SubObject;
		Result.ContainerType = Container;
		return Result;
	}
	FEdGraphPinType Bool() { return Type(K2::PC_Boolean); }
	FEdGraphPinType Int() { return Type(K2::PC_Int); }
	// Float and Double share the real category and differ only in the subcategory.
	FEdGraphPinType Float() { return Type(K2::PC_Real, K2::PC_Float); }
	FEdGraphPinType Double() { return Type(K2::PC_Real, K2::PC_Double); }
	FEdGraphPinType Text() { return Type(K2::PC_Text); }
	// The class is carried as the sub-object. With an Array container, as for the pickup's
	// Collectors, the type is an array of actor references.
	FEdGraphPinType ObjectOf(UClass* Class, EPinContainerType Container = EPinContainerType::None) { return Type(K2::PC_Object, NAME_None, Class, Container); }
	// A container of a plain category with no sub-object, such as the door's array of names or its
	// set of strings.
	FEdGraphPinType Container(FName Category, EPinContainerType Kind) { return Type(Category, NAME_None, nullptr, Kind); }
	FEdGraphPinType MapOf(FName KeyCategory, FName ValueCategory)
	{
		// A map keeps its key type in the main category and its value type in PinValueType.
		// MapOf(PC_Name, PC_Int) gives a map from names to integers, the type of KeyCodes and
		// Inventory.
		FEdGraphPinType Result = Type(KeyCategory, NAME_None, nullptr, EPinContainerType::Map);
		Result.PinValueType.TerminalCategory = ValueCategory;
		return Result;
	}

	// Members ----------------------------------------------------------------------------------------
	struct FVariableSpec
	{
		// Specs are filled by aggregate initialisation in declaration order. The Build functions
		// therefore list name, type, default, category, tooltip, instance-editable, replicated,
		// rep-notify function and condition, stopping where the rest may keep their defaults.
		const TCHAR* Name;
		FEdGraphPinType Type;
		// The default is text handed straight to AddMemberVariable; it is empty for containers and
		// object references.
		const TCHAR* Default = TEXT("");
		// A null category or tooltip is simply not applied, so the variable keeps what
		// AddMemberVariable gave it.
		const TCHAR* Category = nullptr;
		const TCHAR* Tooltip = nullptr;
		bool bInstanceEditable = false;
		bool bReplicated = false;
		// Read only when bReplicated is set. Naming a function adds CPF_RepNotify and points the
		// variable at that function, which the Build function adds as a graph of the same name.
		const TCHAR* RepNotify = nullptr;
		// Also read only for replicated variables; BP_Hero's Health is the one spec that sets
		// COND_OwnerOnly.
		ELifetimeCondition Condition = COND_None;
	};

	// Adds the variable, then edits its description in NewVariables. A failed add stops the
	// program before any description is touched.
	void AddVariable(UBlueprint* Blueprint, const FVariableSpec& Spec)
	{
		if (!FBlueprintEditorUtils::AddMemberVariable(Blueprint, FName(Spec.Name), Spec.Type, Spec.Default))
		{
			Fail(FString::Printf(TEXT("variable %s not added"), Spec.Name));
		}
		// The index is looked up by name after the add, because AddMemberVariable reports only
		// success or failure.
		FBPVariableDescription& Variable = Blueprint->NewVariables[FBlueprintEditorUtils::FindNewVariableIndex(Blueprint, FName(Spec.Name))];
		if (Spec.Category)
		{
			FBlueprintEditorUtils::SetBlueprintVariableCategory(Blueprint, Variable.VarName, nullptr, FText::FromString(Spec.Category), true);
		}
		if (Spec.Tooltip)
		{
			FBlueprintEditorUtils::SetBlueprintVariableMetaData(Blueprint, Variable.VarName, nullptr, FName(TEXT("tooltip")), Spec.Tooltip);
		}
		if (Spec.bInstanceEditable)
		{
			// Clearing CPF_DisableEditOnInstance is what makes the variable editable on each
			// placed instance. Otherwise the flags stay as the add left them.
			Variable.PropertyFlags &= ~CPF_DisableEditOnInstance;
		}
		if (Spec.bReplicated)
		{
			// CPF_Net marks the variable as replicated. The condition is copied only here, so a
			// non-replicated spec's Condition is ignored.
			Variable.PropertyFlags |= CPF_Net;
			Variable.ReplicationCondition = Spec.Condition;
			if (Spec.RepNotify)
			{
				Variable.PropertyFlags |= CPF_RepNotify;
				Variable.RepNotifyFunc = FName(Spec.RepNotify);
			}
		}
	}

	// Sets one property from its text form, such as "(X=0.0,Y=-45.0,Z=0.0)" for a vector. An
	// unknown property name, or text that does not import, stops the program and names object,
	// property and value.
	void SetProperty(UObject* Object, const TCHAR* Name, const TCHAR* Value)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(FName(Name));
		// ImportText_InContainer returns null when parsing fails. The object is passed as both
		// container and owner because the property lives directly on it.
		if (!Property || !Property->ImportText_InContainer(Value, Object, Object, PPF_None))
		{
			Fail(FString::Printf(TEXT("%s.%s = %s did not import"), *Object->GetName(), Name, Value));
		}
	}

	// Adds a component node to the construction script, under Parent or as a root when Parent is
	// null. It then sets the template's properties in the order given.
	USCS_Node* AddComponent(UBlueprint* Blueprint, UClass* Class, const TCHAR* Name, USCS_Node* Parent, std::initializer_list<std::pair<const TCHAR*, const TCHAR*>> Properties = {})
	{
		USimpleConstructionScript* SCS = Blueprint->SimpleConstructionScript;
		USCS_Node* Node = SCS->CreateNode(Class, FName(Name));
		// Each Build function adds its root with a null parent first, so every later component has
		// an existing node to hang from.
		if (Parent)
		{
			Parent->AddChildNode(Node);
		}
		else
		{
			SCS->AddNode(Node);
		}
		for (const auto& [Property, Value] : Properties)
		{
			// Values go to ComponentTemplate, so they become the component's defaults in the saved
			// asset rather than settings of one instance.
			SetProperty(Node->ComponentTemplate, Property, Value);
		}
		return Node;
	}

	// Makes a function graph with the K2 schema and registers it as a user-created function. The
	// Build functions then expect exactly one entry node in it, which Only checks.
	UEdGraph* AddFunction(UBlueprint* Blueprint, const TCHAR* Name)
	{
		UEdGraph* Graph = FBlueprintEditorUtils::CreateNewGraph(Blueprint, FName(Name), UEdGraph::StaticClass(), UEdGraphSchema_K2::StaticClass());
		FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, Graph, true, nullptr);
		return Graph;
	}

	// Nodes ------------------------------------------------------------------------------------------
	/** Places nodes in one graph and links their pins; stops the program on a pin that is not there. */
	class FGraphWriter
	{
	public:
		// Each Build function makes a new writer per graph, so BoundEventCount starts at zero for
		// every graph.
		explicit FGraphWriter(UEdGraph* InGraph) : Graph(InGraph) {}

		// Creates a node of type T at (X, Y). Setup runs before Finalize, and Finalize is where
		// the node's default pins are built, so references set in Setup decide which pins appear.
		// Setting them after Finalize would leave pins built for an empty reference.
		template <typename T>
		T* Add(int32 X, int32 Y, TFunctionRef<void(T*)> Setup)
		{
			FGraphNodeCreator<T> Creator(*Graph);
			// false leaves the new node unselected.
			T* Node = Creator.CreateNode(false);
			Node->NodePosX = X;
			Node->NodePosY = Y;
			Setup(Node);
			Creator.Finalize();
			return Node;
		}

		// An override of an AActor event such as ReceiveBeginPlay or ReceiveTick.
		// bOverrideFunction marks the node as overriding the parent's function rather than
		// declaring a new one.
		UK2Node_Event* Event(const TCHAR* Function, int32 X, int32 Y)
		{
			return Add<UK2Node_Event>(X, Y, [&](UK2Node_Event* Node)
			{
				Node->EventReference.SetExternalMember(FName(Function), AActor::StaticClass());
				Node->bOverrideFunction = true;
			});
		}

		// Once the Blueprint is compiled, a custom event can be called like a function. BP_Door's
		// leaving path calls CloseDoor this way.
		UK2Node_CustomEvent* CustomEvent(const TCHAR* Name, int32 X, int32 Y)
		{
			return Add<UK2Node_CustomEvent>(X, Y, [&](UK2Node_CustomEvent* Node) { Node->CustomFunctionName = FName(Name); });
		}

		// An event bound to a delegate of one of the Blueprint's components; the component is
		// named by its variable name, and the delegate by its property name on DelegateOwner.
		UK2Node_ComponentBoundEvent* BoundEvent(const TCHAR* Component, UClass* DelegateOwner, const TCHAR* Delegate, int32 X, int32 Y)
		{
			return Add<UK2Node_ComponentBoundEvent>(X, Y, [&](UK2Node_ComponentBoundEvent* Node)
			{
				Node->ComponentPropertyName = FName(Component);
				Node->DelegatePropertyName = FName(Delegate);
				Node->DelegateOwnerClass = DelegateOwner;
				// The event stands for the delegate's signature function, as in the editor:
				// "OnComponentBeginOverlap" is declared with "ComponentBeginOverlapSignature".
				FString Signature = Delegate;
				Signature.RemoveFromStart(TEXT("On"));
				// For example, "OnComponentBeginOverlap" loses "On" and gains the suffix, giving
				// "ComponentBeginOverlapSignature__DelegateSignature".
				Signature += TEXT("Signature__DelegateSignature");
				Node->EventReference.SetExternalDelegateMember(FName(*Signature));
				// The delegate's owner is given as reference text naming the /Script/Engine
				// package, not as a class pointer.
				Node->EventReference.UnresolvedMemberParent = TEXT("\"/Script/CoreUObject.Package'/Script/Engine'\"");
				// When the graph's outer is named BP_Door and the count is 0, the Trigger's event
				// is named
				// "BndEvt__BP_Door_Trigger_K2Node_ComponentBoundEvent_0_ComponentBeginOverlapSignature__DelegateSignature".
				// The post-increment gives each later bound event of this writer the next number.
				Node->CustomFunctionName = FName(*FString::Printf(TEXT("BndEvt__%s_%s_K2Node_ComponentBoundEvent_%d_%s"), *Graph->GetOuter()->GetName(), Component, BoundEventCount++, *Signature));
			});
		}

		/** A call of an engine function (by the class path) or, with no class, of the Blueprint's own. */
		UK2Node_CallFunction* Call(const TCHAR* ClassPath, const TCHAR* Function, int32 X, int32 Y)
		{
			UK2Node_CallFunction* Node = Add<UK2Node_CallFunction>(X, Y, [&](UK2Node_CallFunction* Call)
			{
				if (ClassPath)
				{
					// FindObject only finds a class that is already in memory. When it returns
					// null, the function name is still set and the class path is kept as text in
					// UnresolvedMemberParent.
					UClass* Class = FindObject<UClass>(nullptr, ClassPath);
					Call->FunctionReference.SetExternalMember(FName(Function), Class);
					if (!Class)
					{
						Call->FunctionReference.UnresolvedMemberParent = FString::Printf(TEXT("\"/Script/CoreUObject.Class'%s'\""), ClassPath);
					}
				}
				else
				{
					// A self member is a function or custom event of this Blueprint, which
					// resolves against its compiled class. That is why the Build functions compile
					// before placing such calls.
					Call->FunctionReference.SetSelfMember(FName(Function));
				}
			});
			// A call whose function did not resolve has no pins. A wrong name, or a self call
			// placed before its Compile, stops the program here.
			if (Node->Pins.Num() == 0)
			{
				Fail(FString::Printf(TEXT("the call of %s has no pins"), Function));
			}
			return Node;
		}

		UK2Node_VariableGet* Get(const TCHAR* Variable, int32 X, int32 Y)
		{
			// Components are read the same way, by their node names. The Build functions get Door,
			// DoorLight and Bulb like this and link the output pin that carries that name.
			return Add<UK2Node_VariableGet>(X, Y, [&](UK2Node_VariableGet* Node) { Node->VariableReference.SetSelfMember(FName(Variable)); });
		}

		UK2Node_VariableSet* Set(const TCHAR* Variable, int32 X, int32 Y)
		{
			// The Set node's value input carries the variable's name. Its Output_Get output is
			// linked onward in BP_Hero's damage path.
			return Add<UK2Node_VariableSet>(X, Y, [&](UK2Node_VariableSet* Node) { Node->VariableReference.SetSelfMember(FName(Variable)); });
		}

		UK2Node_IfThenElse* Branch(int32 X, int32 Y)
		{
			// The true exec output of a Branch is named "then", so Then(Branch, X) follows the
			// true case; the false case is linked by name as "else".
			return Add<UK2Node_IfThenElse>(X, Y, [](UK2Node_IfThenElse*) {});
		}

		UK2Node_ExecutionSequence* Sequence(int32 X, int32 Y)
		{
			// Its outputs are named then_0, then_1 and so on, and run in that order.
			return Add<UK2Node_ExecutionSequence>(X, Y, [](UK2Node_ExecutionSequence*) {});
		}

		/** An instance of a standard macro (ForEachLoop, WhileLoop, DoOnce, FlipFlop). */
		UK2Node_MacroInstance* Macro(const TCHAR* Name, int32 X, int32 Y)
		{
			// An unknown name stops the program before anything is placed. Otherwise the node
			// refers to the macro graph by reference text and by the GUID from the found entry.
			const Macros::FMacroInfo* Info = Macros::FindStandardMacro(Name);
			if (!Info)
			{
				Fail(FString::Printf(TEXT("no standard macro %s"), Name));
			}
			return Add<UK2Node_MacroInstance>(X, Y, [&](UK2Node_MacroInstance* Node)
			{
				Node->MacroGraphReference.UnresolvedMacroGraph = Macros::StandardMacroGraphReferenceText(Name);
				Node->MacroGraphReference.UnresolvedGraphBlueprint = Macros::StandardMacroLibraryReferenceText();
				Node->MacroGraphReference.GraphGuid = Info->GraphGuid;
			});
		}

		UEdGraphNode_Comment* Comment(const TCHAR* Text, const FLinearColor& Color, int32 X, int32 Y, int32 Width, int32 Height)
		{
			// The Build functions pass a position and size chosen to enclose the nodes of one
			// path.
			return Add<UEdGraphNode_Comment>(X, Y, [&](UEdGraphNode_Comment* Node)
			{
				Node->NodeComment = Text;
				Node->CommentColor = Color;
				Node->NodeWidth = Width;
				Node->NodeHeight = Height;
			});
		}

		template <typename T>
		T* Only()
		{
			// Returns the single node of class T in the graph; none or several stop the program.
			// It is used for the entry node of a new function graph or of the construction script.
			TArray<T*> Nodes;
			Graph->GetNodesOfClass(Nodes);
			if (Nodes.Num() != 1)
			{
				Fail(FString::Printf(TEXT("%s: expected one %s"), *Graph->GetName(), *T::StaticClass()->GetName()));
			}
			return Nodes[0];
		}

		static UEdGraphPin* PinOf(UEdGraphNode* Node, const TCHAR* Name, EEdGraphPinDirection Direction)
		{
			// On failure the message names the node, the direction and the pin.
			UEdGraphPin* Pin = Node->FindPin(FName(Name), Direction);
			if (!Pin)
			{
				Fail(FString::Printf(TEXT("%s has no %s pin %s"), *Node->GetName(), Direction == EGPD_Input ? TEXT("input") : TEXT("output"), Name));
			}
			return Pin;
		}

		/** Links an output pin to an input pin. */
		static void Link(UEdGraphNode* From, const TCHAR* Output, UEdGraphNode* To, const TCHAR* Input)
		{
			// The output is always looked up on From and the input on To, so argument order
			// follows the flow of execution or data.
			PinOf(From, Output, EGPD_Output)->MakeLinkTo(PinOf(To, Input, EGPD_Input));
		}

		/** The exec output "then" to the exec input "execute". */
		static void Then(UEdGraphNode* From, UEdGraphNode* To, const TCHAR* Output = TEXT("then"))
		{
			// Nodes with other exec outputs pass their name, such as then_0 of a Sequence.
			Link(From, Output, To, TEXT("execute"));
		}

		static void Default(UEdGraphNode* Node, const TCHAR* Input, const TCHAR* Value)
		{
			// The literal is written as text in the form the pin's type reads, such as "2.000000"
			// for Delay's Duration or "true" for a bool.
			PinOf(Node, Input, EGPD_Input)->DefaultValue = Value;
		}

		/** A macro's wildcard pin takes the type of what it is linked to, as in the editor. */
		static void Resolve(UK2Node_MacroInstance* Node, const TCHAR* PinName, EEdGraphPinDirection Direction, const FEdGraphPinType& PinType)
		{
			// For ForEachLoop, the Array input becomes an array of names and ResolvedWildcardType
			// the same type without the container, a plain name. Resolving Array Element
			// afterwards sets a plain name again, so both calls agree.
			PinOf(Node, PinName, Direction)->PinType = PinType;
			Node->ResolvedWildcardType = PinType;
			Node->ResolvedWildcardType.ContainerType = EPinContainerType::None;
		}

		// The graph every method of this writer adds to.
		UEdGraph* Graph;

	private:
		// Counts the bound events this writer has made, giving each a distinct number in its
		// generated name.
		int32 BoundEventCount = 0;
	};

	// Class paths handed to Call, which looks each one up with FindObject.
	const TCHAR* SystemLibrary = TEXT("/Script/Engine.KismetSystemLibrary");
	const TCHAR* MathLibrary = TEXT("/Script/Engine.KismetMathLibrary");
	const TCHAR* StringLibrary = TEXT("/Script/Engine.KismetStringLibrary");
	const TCHAR* ActorClass = TEXT("/Script/Engine.Actor");
	const TCHAR* SceneComponentClass = TEXT("/Script/Engine.SceneComponent");
	const TCHAR* LightComponentClass = TEXT("/Script/Engine.LightComponent");

	UEdGraph* EventGraphOf(UBlueprint* Blueprint)
	{
		UEdGraph* Graph = FBlueprintEditorUtils::FindEventGraph(Blueprint);
		// The new Blueprint's disabled placeholder events go; the demo places its own.
		const TArray<TObjectPtr<UEdGraphNode>> Placed = Graph->Nodes;
		for (UEdGraphNode* Node : Placed)
		{
			FBlueprintEditorUtils::RemoveNode(Blueprint, Node, true);
		}
		return Graph;
	}

	UEdGraph* ConstructionScriptOf(UBlueprint* Blueprint)
	{
		// Found by its name, FN_UserConstructionScript, among the function graphs; the program
		// ends if none has it.
		for (UEdGraph* Graph : Blueprint->FunctionGraphs)
		{
			if (Graph->GetFName() == K2::FN_UserConstructionScript)
			{
				return Graph;
			}
		}
		Fail(TEXT("no construction script"));
	}

	void Compile(UBlueprint* Blueprint)
	{
		FCompilerResultsLog Log;
		Log.bSilentMode = true;
		// Compiles quietly, without garbage collection. Any status other than BS_UpToDate, an
		// up-to-date-with-warnings result included, prints every log message and then stops.
		FKismetEditorUtilities::CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection, &Log);
		if (Blueprint->Status != BS_UpToDate)
		{
			for (const TSharedRef<FTokenizedMessage>& Message : Log.Messages)
			{
				std::fprintf(stderr, "  %s\n", TCHAR_TO_UTF8(*Message->ToText().ToString()));
			}
			Fail(FString::Printf(TEXT("%s did not compile up to date"), *Blueprint->GetName()));
		}
	}

	// The Blueprints ---------------------------------------------------------------------------------
	void BuildDoor(UBlueprint* Blueprint)
	{
		// BP_Door gets five components, eight variables, two functions and a construction script,
		// then an event graph with the CloseDoor custom event and three paths: start-up, overlap
		// and leaving.
		Blueprint->BlueprintDescription = TEXT("A door that opens when the player comes near.");
		Blueprint->BlueprintCategory = TEXT("Props");

		// Root has no parent, so it is the root. DoorFrame hangs from Root and Door from
		// DoorFrame, 45 units along negative Y; Trigger and DoorLight hang from Root.
		USCS_Node* Root = AddComponent(Blueprint, USceneComponent::StaticClass(), TEXT("Root"), nullptr);
		USCS_Node* Frame = AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("DoorFrame"), Root,
			{{TEXT("StaticMesh"), TEXT("/Script/Engine.StaticMesh'/Game/Meshes/SM_Door.SM_Door'")}});
		AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("Door"), Frame,
			{{TEXT("StaticMesh"), TEXT("/Script/Engine.StaticMesh'/Game/Meshes/SM_Door.SM_Door'")}, {TEXT("RelativeLocation"), TEXT("(X=0.0,Y=-45.0,Z=0.0)")}});
		AddComponent(Blueprint, UBoxComponent::StaticClass(), TEXT("Trigger"), Root,
			{{TEXT("BoxExtent"), TEXT("(X=150.0,Y=120.0,Z=100.0)")}, {TEXT("RelativeLocation"), TEXT("(X=0.0,Y=0.0,Z=100.0)")}});
		AddComponent(Blueprint, UPointLightComponent::StaticClass(), TEXT("DoorLight"), Root,
			{{TEXT("Intensity"), TEXT("2500.0")}, {TEXT("LightColor"), TEXT("(B=140,G=200,R=255,A=255)")}, {TEXT("AttenuationRadius"), TEXT("600.0")}, {TEXT("RelativeLocation"), TEXT("(X=0.0,Y=0.0,Z=240.0)")}});

		// bIsOpen: default false, category State, with a tooltip, not editable per instance,
		// replicated, with OnRep_bIsOpen as notify function. That function is added below as a
		// graph.
		AddVariable(Blueprint, {TEXT("bIsOpen"), Bool(), TEXT("false"), TEXT("State"), TEXT("Whether the door stands open."), false, true, TEXT("OnRep_bIsOpen")});
		AddVariable(Blueprint, {TEXT("OpenAngle"), Double(), TEXT("90.0"), TEXT("Door"), TEXT("How far the door swings, in degrees."), true});
		AddVariable(Blueprint, {TEXT("LightIntensity"), Float(), TEXT("2500.0"), TEXT("Door"), nullptr, true});
		AddVariable(Blueprint, {TEXT("AllowedKeys"), Container(K2::PC_Name, EPinContainerType::Array), TEXT(""), TEXT("Access")});
		AddVariable(Blueprint, {TEXT("Visitors"), Container(K2::PC_String, EPinContainerType::Set), TEXT(""), TEXT("Access")});
		AddVariable(Blueprint, {TEXT("KeyCodes"), MapOf(K2::PC_Name, K2::PC_Int), TEXT(""), TEXT("Access")});
		AddVariable(Blueprint, {TEXT("Opener"), ObjectOf(AActor::StaticClass()), TEXT(""), TEXT("State")});
		AddVariable(Blueprint, {TEXT("DoorLabel"), Text(), TEXT("Front door"), TEXT("Door"), nullptr, true});

		// Functions first (and compiled), so calls of them find their signatures.
		{
			// OpenDoor sets bIsOpen to true, then gives Door a relative rotation whose Yaw is
			// OpenAngle, then returns. MakeRotator's other inputs keep their pin defaults.
			FGraphWriter W(AddFunction(Blueprint, TEXT("OpenDoor")));
			UK2Node_FunctionEntry* Entry = W.Only<UK2Node_FunctionEntry>();
			UK2Node_VariableSet* SetOpen = W.Set(TEXT("bIsOpen"), 260, 0);
			FGraphWriter::Default(SetOpen, TEXT("bIsOpen"), TEXT("true"));
			UK2Node_CallFunction* Rotate = W.Call(SceneComponentClass, TEXT("K2_SetRelativeRotation"), 560, 0);
			UK2Node_VariableGet* Door = W.Get(TEXT("Door"), 300, 180);
			UK2Node_CallFunction* MakeRotator = W.Call(MathLibrary, TEXT("MakeRotator"), 300, 260);
			UK2Node_VariableGet* Angle = W.Get(TEXT("OpenAngle"), 80, 320);
			UK2Node_FunctionResult* Result = W.Add<UK2Node_FunctionResult>(900, 0, [](UK2Node_FunctionResult* Node) { Node->bIsEditable = true; });
			FGraphWriter::Then(Entry, SetOpen);
			FGraphWriter::Then(SetOpen, Rotate);
			FGraphWriter::Then(Rotate, Result);
			FGraphWriter::Link(Door, TEXT("Door"), Rotate, TEXT("self"));
			FGraphWriter::Link(Angle, TEXT("OpenAngle"), MakeRotator, TEXT("Yaw"));
			FGraphWriter::Link(MakeRotator, TEXT("ReturnValue"), Rotate, TEXT("NewRotation"));
			W.Comment(TEXT("Swing the door to the open angle"), FLinearColor(1.0f, 0.55f, 0.1f, 1.0f), -40, -80, 1120, 480);
		}
		{
			// Because bIsOpen feeds bNewVisibility, DoorLight is shown when the door is open and
			// hidden when it is closed.
			FGraphWriter W(AddFunction(Blueprint, TEXT("OnRep_bIsOpen")));
			UK2Node_FunctionEntry* Entry = W.Only<UK2Node_FunctionEntry>();
			UK2Node_CallFunction* Visibility = W.Call(SceneComponentClass, TEXT("SetVisibility"), 320, 0);
			UK2Node_VariableGet* Light = W.Get(TEXT("DoorLight"), 80, 140);
			UK2Node_VariableGet* Open = W.Get(TEXT("bIsOpen"), 80, 220);
			FGraphWriter::Then(Entry, Visibility);
			FGraphWriter::Link(Light, TEXT("DoorLight"), Visibility, TEXT("self"));
			FGraphWriter::Link(Open, TEXT("bIsOpen"), Visibility, TEXT("bNewVisibility"));
		}
		{
			// The construction script sets DoorLight's intensity from LightIntensity, so an
			// instance's edited value is applied when the actor is built.
			FGraphWriter W(ConstructionScriptOf(Blueprint));
			UK2Node_FunctionEntry* Entry = W.Only<UK2Node_FunctionEntry>();
			UK2Node_CallFunction* Intensity = W.Call(LightComponentClass, TEXT("SetIntensity"), 320, 0);
			UK2Node_VariableGet* Light = W.Get(TEXT("DoorLight"), 80, 140);
			UK2Node_VariableGet* Value = W.Get(TEXT("LightIntensity"), 80, 220);
			FGraphWriter::Then(Entry, Intensity);
			FGraphWriter::Link(Light, TEXT("DoorLight"), Intensity, TEXT("self"));
			FGraphWriter::Link(Value, TEXT("LightIntensity"), Intensity, TEXT("NewIntensity"));
		}

		FGraphWriter W(EventGraphOf(Blueprint));
		// Custom event first: the end-overlap path calls it.
		UK2Node_CustomEvent* Close = W.CustomEvent(TEXT("CloseDoor"), 0, 900);
		{
			// Unlike SetOpen, this setter gets no default for bIsOpen here, and Rotate's
			// NewRotation stays unlinked.
			UK2Node_VariableSet* SetClosed = W.Set(TEXT("bIsOpen"), 300, 900);
			UK2Node_CallFunction* Rotate = W.Call(SceneComponentClass, TEXT("K2_SetRelativeRotation"), 600, 900);
			UK2Node_VariableGet* Door = W.Get(TEXT("Door"), 380, 1060);
			FGraphWriter::Then(Close, SetClosed);
			FGraphWriter::Then(SetClosed, Rotate);
			FGraphWriter::Link(Door, TEXT("Door"), Rotate, TEXT("self"));
		}
		// This compile gives OpenDoor and CloseDoor compiled signatures. Without it, the self
		// calls on the overlap and leaving paths below would have no pins and Call would stop the
		// program.
		Compile(Blueprint);

		// Start-up: say the door is ready and list its keys.
		UK2Node_Event* BeginPlay = W.Event(TEXT("ReceiveBeginPlay"), 0, 0);
		// The Sequence runs then_0 first, printing "Door ready", then then_1, which loops over the
		// keys.
		UK2Node_ExecutionSequence* Sequence = W.Sequence(260, 0);
		UK2Node_CallFunction* Ready = W.Call(SystemLibrary, TEXT("PrintString"), 520, -60);
		FGraphWriter::Default(Ready, TEXT("InString"), TEXT("Door ready"));
		UK2Node_MacroInstance* ForEach = W.Macro(TEXT("ForEachLoop"), 520, 160);
		UK2Node_VariableGet* Keys = W.Get(TEXT("AllowedKeys"), 300, 240);
		UK2Node_CallFunction* KeyToString = W.Call(StringLibrary, TEXT("Conv_NameToString"), 800, 300);
		UK2Node_CallFunction* PrintKey = W.Call(SystemLibrary, TEXT("PrintString"), 1060, 160);
		// The loop's wildcard pins are typed to match AllowedKeys, an array of names, and
		// Conv_NameToString's name input, as the editor would do on linking.
		FGraphWriter::Resolve(ForEach, TEXT("Array"), EGPD_Input, Container(K2::PC_Name, EPinContainerType::Array));
		FGraphWriter::Resolve(ForEach, TEXT("Array Element"), EGPD_Output, Type(K2::PC_Name));
		FGraphWriter::Then(BeginPlay, Sequence);
		FGraphWriter::Then(Sequence, Ready, TEXT("then_0"));
		FGraphWriter::Link(Sequence, TEXT("then_1"), ForEach, TEXT("Exec"));
		FGraphWriter::Link(Keys, TEXT("AllowedKeys"), ForEach, TEXT("Array"));
		// For each key, LoopBody runs PrintKey with the element turned into a string.
		FGraphWriter::Link(ForEach, TEXT("LoopBody"), PrintKey, TEXT("execute"));
		FGraphWriter::Link(ForEach, TEXT("Array Element"), KeyToString, TEXT("InName"));
		FGraphWriter::Link(KeyToString, TEXT("ReturnValue"), PrintKey, TEXT("InString"));
		W.Comment(TEXT("Start-up: report and list the keys that open the door"), FLinearColor(0.1f, 0.35f, 0.85f, 1.0f), -40, -140, 1360, 520);

		// Someone steps into the trigger: open unless already open.
		UK2Node_ComponentBoundEvent* Overlap = W.BoundEvent(TEXT("Trigger"), UPrimitiveComponent::StaticClass(), TEXT("OnComponentBeginOverlap"), 0, 480);
		// When someone overlaps Trigger, bIsOpen decides the branch. If the door is already open,
		// it prints "Already open". Otherwise OtherActor is stored in Opener and OpenDoor is
		// called.
		UK2Node_VariableGet* IsOpen = W.Get(TEXT("bIsOpen"), 320, 620);
		UK2Node_IfThenElse* Branch = W.Branch(520, 480);
		UK2Node_CallFunction* Already = W.Call(SystemLibrary, TEXT("PrintString"), 800, 420);
		FGraphWriter::Default(Already, TEXT("InString"), TEXT("Already open"));
		UK2Node_VariableSet* SetOpener = W.Set(TEXT("Opener"), 800, 600);
		UK2Node_CallFunction* Open = W.Call(nullptr, TEXT("OpenDoor"), 1080, 600);
		FGraphWriter::Then(Overlap, Branch);
		FGraphWriter::Link(IsOpen, TEXT("bIsOpen"), Branch, TEXT("Condition"));
		FGraphWriter::Then(Branch, Already);
		FGraphWriter::Link(Branch, TEXT("else"), SetOpener, TEXT("execute"));
		FGraphWriter::Link(Overlap, TEXT("OtherActor"), SetOpener, TEXT("Opener"));
		FGraphWriter::Then(SetOpener, Open);
		W.Comment(TEXT("Open for whoever comes near"), FLinearColor(0.2f, 0.75f, 0.3f, 1.0f), -40, 400, 1360, 420);

		// Leaving: close after a moment.
		UK2Node_Event* EndOverlap = W.Event(TEXT("ReceiveActorEndOverlap"), 0, 1240);
		// Unlike the opening path, this uses the actor's own end-overlap event, not one bound to
		// Trigger. Two seconds after it fires, CloseDoor is called.
		UK2Node_CallFunction* Wait = W.Call(SystemLibrary, TEXT("Delay"), 300, 1240);
		FGraphWriter::Default(Wait, TEXT("Duration"), TEXT("2.000000"));
		UK2Node_CallFunction* CallClose = W.Call(nullptr, TEXT("CloseDoor"), 600, 1240);
		FGraphWriter::Then(EndOverlap, Wait);
		FGraphWriter::Then(Wait, CallClose);
		W.Comment(TEXT("Close again after two seconds"), FLinearColor(0.85f, 0.15f, 0.15f, 1.0f), -40, 840, 1000, 560);
	}

	void BuildLamp(UBlueprint* Blueprint)
	{
		// The missing ParentClass tag comes from the header main keeps from the project's file;
		// nothing in this function writes or drops tags.
		Blueprint->BlueprintDescription = TEXT("A street lamp; its file was written without the ParentClass tag.");

		// Root, then Pole, then Bulb, with Bulb 400 units up. Pole gets no properties.
		USCS_Node* Root = AddComponent(Blueprint, USceneComponent::StaticClass(), TEXT("Root"), nullptr);
		USCS_Node* Pole = AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("Pole"), Root);
		AddComponent(Blueprint, UPointLightComponent::StaticClass(), TEXT("Bulb"), Pole,
			{{TEXT("Intensity"), TEXT("5000.0")}, {TEXT("AttenuationRadius"), TEXT("1200.0")}, {TEXT("RelativeLocation"), TEXT("(X=0.0,Y=0.0,Z=400.0)")}});

		// bIsOn: default true, category Lamp, no tooltip, editable per instance, replicated, with
		// no notify function.
		AddVariable(Blueprint, {TEXT("bIsOn"), Bool(), TEXT("true"), TEXT("Lamp"), nullptr, true, true});
		AddVariable(Blueprint, {TEXT("Brightness"), Float(), TEXT("5000.0"), TEXT("Lamp"), TEXT("Intensity of the bulb when on."), true});
		// Tint is a struct variable of FLinearColor type, its default written in the struct's text
		// form.
		AddVariable(Blueprint, {TEXT("Tint"), Type(K2::PC_Struct, NAME_None, TBaseStructure<FLinearColor>::Get()), TEXT("(R=1.000000,G=0.800000,B=0.550000,A=1.000000)"), TEXT("Lamp"), nullptr, true});
		AddVariable(Blueprint, {TEXT("FlickerSteps"), Container(K2::PC_Real, EPinContainerType::Array), TEXT(""), TEXT("Flicker")});

		{
			// ApplyLight sets Bulb's intensity to Brightness, then its colour to Tint; one Bulb
			// getter feeds both self pins.
			FGraphWriter W(AddFunction(Blueprint, TEXT("ApplyLight")));
			UK2Node_FunctionEntry* Entry = W.Only<UK2Node_FunctionEntry>();
			UK2Node_CallFunction* Intensity = W.Call(LightComponentClass, TEXT("SetIntensity"), 320, 0);
			UK2Node_CallFunction* Color = W.Call(LightComponentClass, TEXT("SetLightColor"), 640, 0);
			UK2Node_VariableGet* Bulb = W.Get(TEXT("Bulb"), 80, 160);
			UK2Node_VariableGet* Brightness = W.Get(TEXT("Brightness"), 80, 240);
			UK2Node_VariableGet* Tint = W.Get(TEXT("Tint"), 400, 240);
			FGraphWriter::Then(Entry, Intensity);
			FGraphWriter::Then(Intensity, Color);
			FGraphWriter::Link(Bulb, TEXT("Bulb"), Intensity, TEXT("self"));
			FGraphWriter::Link(Bulb, TEXT("Bulb"), Color, TEXT("self"));
			FGraphWriter::Link(Brightness, TEXT("Brightness"), Intensity, TEXT("NewIntensity"));
			FGraphWriter::Link(Tint, TEXT("Tint"), Color, TEXT("NewLightColor"));
		}

		// Compiling here lets Call(nullptr, "ApplyLight") below find its pins.
		Compile(Blueprint);
		FGraphWriter W(EventGraphOf(Blueprint));
		UK2Node_CustomEvent* Toggle = W.CustomEvent(TEXT("Toggle"), 0, 400);
		{
			// FlipFlop alternates its output between A and B on successive runs of Toggle. A
			// clears bIsOn and hides Bulb; B sets it to true and shows Bulb.
			UK2Node_MacroInstance* Flip = W.Macro(TEXT("FlipFlop"), 260, 400);
			UK2Node_VariableSet* Off = W.Set(TEXT("bIsOn"), 520, 340);
			UK2Node_VariableSet* On = W.Set(TEXT("bIsOn"), 520, 500);
			// Only the B side sets literals here. Off's bIsOn input and HideBulb's bNewVisibility
			// keep their pin defaults.
			FGraphWriter::Default(On, TEXT("bIsOn"), TEXT("true"));
			UK2Node_CallFunction* HideBulb = W.Call(SceneComponentClass, TEXT("SetVisibility"), 800, 340);
			UK2Node_CallFunction* ShowBulb = W.Call(SceneComponentClass, TEXT("SetVisibility"), 800, 500);
			FGraphWriter::Default(ShowBulb, TEXT("bNewVisibility"), TEXT("true"));
			UK2Node_VariableGet* Bulb = W.Get(TEXT("Bulb"), 600, 660);
			FGraphWriter::Link(Toggle, TEXT("then"), Flip, TEXT("execute"));
			FGraphWriter::Link(Flip, TEXT("A"), Off, TEXT("execute"));
			FGraphWriter::Link(Flip, TEXT("B"), On, TEXT("execute"));
			FGraphWriter::Then(Off, HideBulb);
			FGraphWriter::Then(On, ShowBulb);
			FGraphWriter::Link(Bulb, TEXT("Bulb"), HideBulb, TEXT("self"));
			FGraphWriter::Link(Bulb, TEXT("Bulb"), ShowBulb, TEXT("self"));
			W.Comment(TEXT("Switch on and off"), FLinearColor(0.95f, 0.85f, 0.2f, 1.0f), -40, 300, 1100, 460);
		}

		UK2Node_Event* BeginPlay = W.Event(TEXT("ReceiveBeginPlay"), 0, 0);
		UK2Node_CallFunction* Apply = W.Call(nullptr, TEXT("ApplyLight"), 300, 0);
		FGraphWriter::Then(BeginPlay, Apply);

		// Flicker while on: the intensity wanders a little every frame.
		UK2Node_Event* Tick = W.Event(TEXT("ReceiveTick"), 0, 900);
		// Each frame with bIsOn true, Bulb's intensity becomes Brightness times a random factor.
		// With Brightness 5000 and a factor from 0.9 to 1.0, it lands between 4500 and 5000. The
		// false output is unlinked, so an off lamp is left alone.
		UK2Node_VariableGet* IsOn = W.Get(TEXT("bIsOn"), 200, 1040);
		UK2Node_IfThenElse* Branch = W.Branch(400, 900);
		UK2Node_CallFunction* Intensity = W.Call(LightComponentClass, TEXT("SetIntensity"), 1000, 900);
		UK2Node_VariableGet* Bulb = W.Get(TEXT("Bulb"), 760, 1000);
		UK2Node_VariableGet* Brightness = W.Get(TEXT("Brightness"), 400, 1120);
		UK2Node_CallFunction* Random = W.Call(MathLibrary, TEXT("RandomFloatInRange"), 400, 1200);
		FGraphWriter::Default(Random, TEXT("Min"), TEXT("0.900000"));
		FGraphWriter::Default(Random, TEXT("Max"), TEXT("1.000000"));
		// Brightness is a float variable linked to a double input of the multiply.
		UK2Node_CallFunction* Multiply = W.Call(MathLibrary, TEXT("Multiply_DoubleDouble"), 700, 1120);
		FGraphWriter::Then(Tick, Branch);
		FGraphWriter::Link(IsOn, TEXT("bIsOn"), Branch, TEXT("Condition"));
		FGraphWriter::Then(Branch, Intensity);
		FGraphWriter::Link(Bulb, TEXT("Bulb"), Intensity, TEXT("self"));
		FGraphWriter::Link(Brightness, TEXT("Brightness"), Multiply, TEXT("A"));
		FGraphWriter::Link(Random, TEXT("ReturnValue"), Multiply, TEXT("B"));
		FGraphWriter::Link(Multiply, TEXT("ReturnValue"), Intensity, TEXT("NewIntensity"));
		W.Comment(TEXT("Flicker"), FLinearColor(0.6f, 0.3f, 0.9f, 1.0f), -40, 840, 1400, 480);
	}

	void BuildPickup(UBlueprint* Blueprint)
	{
		// Collision, a sphere of radius 60, is the root. Mesh hangs from it at half scale and is
		// given no mesh here.
		USCS_Node* Collision = AddComponent(Blueprint, USphereComponent::StaticClass(), TEXT("Collision"), nullptr, {{TEXT("SphereRadius"), TEXT("60.0")}});
		AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("Mesh"), Collision, {{TEXT("RelativeScale3D"), TEXT("(X=0.5,Y=0.5,Z=0.5)")}});

		// Points: integer 10, category Pickup, with a tooltip, editable per instance, replicated.
		AddVariable(Blueprint, {TEXT("Points"), Int(), TEXT("10"), TEXT("Pickup"), TEXT("Score for picking it up."), true, true});
		AddVariable(Blueprint, {TEXT("bRespawns"), Bool(), TEXT("true"), TEXT("Pickup"), nullptr, true});
		AddVariable(Blueprint, {TEXT("RespawnDelay"), Float(), TEXT("5.0"), TEXT("Pickup"), nullptr, true});
		AddVariable(Blueprint, {TEXT("Collectors"), ObjectOf(AActor::StaticClass(), EPinContainerType::Array), TEXT(""), TEXT("Pickup")});

		FGraphWriter W(EventGraphOf(Blueprint));
		UK2Node_ComponentBoundEvent* Overlap = W.BoundEvent(TEXT("Collision"), UPrimitiveComponent::StaticClass(), TEXT("OnComponentBeginOverlap"), 0, 0);
		// The bound event enters DoOnce at Execute and the rest follows Completed, so later
		// overlaps go no further. DoOnce's reset input is not linked, and ResetPickup only unhides
		// the actor.
		UK2Node_MacroInstance* Once = W.Macro(TEXT("DoOnce"), 320, 0);
		UK2Node_CallFunction* Say = W.Call(SystemLibrary, TEXT("PrintString"), 1100, 0);
		UK2Node_CallFunction* Append = W.Call(StringLibrary, TEXT("Concat_StrStr"), 800, 160);
		// With Points at 10, Conv_IntToString gives "10" and the concatenation prints "Picked up:
		// 10".
		FGraphWriter::Default(Append, TEXT("A"), TEXT("Picked up: "));
		UK2Node_CallFunction* PointsText = W.Call(StringLibrary, TEXT("Conv_IntToString"), 560, 220);
		UK2Node_VariableGet* Points = W.Get(TEXT("Points"), 360, 220);
		UK2Node_CallFunction* Hide = W.Call(ActorClass, TEXT("SetActorHiddenInGame"), 1400, 0);
		// Only Hide gets a literal; Show and Show2 leave bNewHidden at its pin default.
		FGraphWriter::Default(Hide, TEXT("bNewHidden"), TEXT("true"));
		UK2Node_VariableGet* Respawns = W.Get(TEXT("bRespawns"), 1500, 180);
		UK2Node_IfThenElse* Branch = W.Branch(1700, 0);
		UK2Node_CallFunction* Wait = W.Call(SystemLibrary, TEXT("Delay"), 1980, -60);
		UK2Node_VariableGet* Delay = W.Get(TEXT("RespawnDelay"), 1760, 120);
		UK2Node_CallFunction* Show = W.Call(ActorClass, TEXT("SetActorHiddenInGame"), 2260, -60);
		UK2Node_CallFunction* Destroy = W.Call(ActorClass, TEXT("K2_DestroyActor"), 1980, 200);
		FGraphWriter::Link(Overlap, TEXT("then"), Once, TEXT("Execute"));
		FGraphWriter::Link(Once, TEXT("Completed"), Say, TEXT("execute"));
		FGraphWriter::Link(Points, TEXT("Points"), PointsText, TEXT("InInt"));
		FGraphWriter::Link(PointsText, TEXT("ReturnValue"), Append, TEXT("B"));
		FGraphWriter::Link(Append, TEXT("ReturnValue"), Say, TEXT("InString"));
		FGraphWriter::Then(Say, Hide);
		FGraphWriter::Then(Hide, Branch);
		FGraphWriter::Link(Respawns, TEXT("bRespawns"), Branch, TEXT("Condition"));
		// If bRespawns is true, it waits RespawnDelay seconds (5.0 by default) and then calls
		// Show; otherwise the actor is destroyed.
		FGraphWriter::Then(Branch, Wait);
		FGraphWriter::Link(Delay, TEXT("RespawnDelay"), Wait, TEXT("Duration"));
		FGraphWriter::Then(Wait, Show);
		FGraphWriter::Link(Branch, TEXT("else"), Destroy, TEXT("execute"));
		W.Comment(TEXT("Collect once, then hide and respawn (or go away)"), FLinearColor(0.55f, 0.2f, 0.8f, 1.0f), -40, -140, 2600, 480);

		// A callable event that runs SetActorHiddenInGame once more.
		UK2Node_CustomEvent* Reset = W.CustomEvent(TEXT("ResetPickup"), 0, 500);
		UK2Node_CallFunction* Show2 = W.Call(ActorClass, TEXT("SetActorHiddenInGame"), 300, 500);
		FGraphWriter::Then(Reset, Show2);
	}

	void BuildHero(UBlueprint* Blueprint)
	{
		// Body, a capsule, is the root. Facing and Helmet hang from it, with Helmet 80 units up.
		Blueprint->BlueprintDisplayName = TEXT("Hero");

		USCS_Node* Body = AddComponent(Blueprint, UCapsuleComponent::StaticClass(), TEXT("Body"), nullptr);
		AddComponent(Blueprint, UArrowComponent::StaticClass(), TEXT("Facing"), Body);
		AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("Helmet"), Body, {{TEXT("RelativeLocation"), TEXT("(X=0.0,Y=0.0,Z=80.0)")}});

		// Health: double 100, category Stats, editable per instance, replicated only to the owner,
		// with OnRep_Health as notify function.
		AddVariable(Blueprint, {TEXT("Health"), Double(), TEXT("100.0"), TEXT("Stats"), nullptr, true, true, TEXT("OnRep_Health"), COND_OwnerOnly});
		AddVariable(Blueprint, {TEXT("MaxHealth"), Double(), TEXT("100.0"), TEXT("Stats"), nullptr, true});
		// bAlive is replicated without a notify and is not editable per instance.
		AddVariable(Blueprint, {TEXT("bAlive"), Bool(), TEXT("true"), TEXT("Stats"), nullptr, false, true});
		AddVariable(Blueprint, {TEXT("Inventory"), MapOf(K2::PC_Name, K2::PC_Int), TEXT(""), TEXT("Inventory")});
		AddVariable(Blueprint, {TEXT("VisitedLevels"), Container(K2::PC_Name, EPinContainerType::Set), TEXT(""), TEXT("Inventory")});

		{
			// OnRep_Health prints Health, turned into a string.
			FGraphWriter W(AddFunction(Blueprint, TEXT("OnRep_Health")));
			UK2Node_FunctionEntry* Entry = W.Only<UK2Node_FunctionEntry>();
			UK2Node_CallFunction* Print = W.Call(SystemLibrary, TEXT("PrintString"), 600, 0);
			UK2Node_CallFunction* ToText = W.Call(StringLibrary, TEXT("Conv_DoubleToString"), 320, 140);
			UK2Node_VariableGet* Health = W.Get(TEXT("Health"), 100, 140);
			FGraphWriter::Then(Entry, Print);
			FGraphWriter::Link(Health, TEXT("Health"), ToText, TEXT("InDouble"));
			FGraphWriter::Link(ToText, TEXT("ReturnValue"), Print, TEXT("InString"));
		}

		FGraphWriter W(EventGraphOf(Blueprint));
		// Heal up to full at the start.
		UK2Node_Event* BeginPlay = W.Event(TEXT("ReceiveBeginPlay"), 0, 0);
		// The loop adds 10 to Health while Health is below MaxHealth, then Completed prints "Hero
		// ready". At 100 of 100 the body never runs. At 75 it runs three times, through 85 and 95
		// to 105, then stops.
		UK2Node_MacroInstance* While = W.Macro(TEXT("WhileLoop"), 260, 0);
		UK2Node_CallFunction* Less = W.Call(MathLibrary, TEXT("Less_DoubleDouble"), 40, 160);
		UK2Node_VariableGet* Health = W.Get(TEXT("Health"), -200, 160);
		UK2Node_VariableGet* Max = W.Get(TEXT("MaxHealth"), -200, 240);
		UK2Node_VariableSet* SetHealth = W.Set(TEXT("Health"), 800, 0);
		UK2Node_CallFunction* Add = W.Call(MathLibrary, TEXT("Add_DoubleDouble"), 560, 160);
		FGraphWriter::Default(Add, TEXT("B"), TEXT("10.000000"));
		UK2Node_CallFunction* Ready = W.Call(SystemLibrary, TEXT("PrintString"), 560, -160);
		FGraphWriter::Default(Ready, TEXT("InString"), TEXT("Hero ready"));
		FGraphWriter::Then(BeginPlay, While);
		FGraphWriter::Link(Health, TEXT("Health"), Less, TEXT("A"));
		FGraphWriter::Link(Max, TEXT("MaxHealth"), Less, TEXT("B"));
		FGraphWriter::Link(Less, TEXT("ReturnValue"), While, TEXT("Condition"));
		FGraphWriter::Link(While, TEXT("LoopBody"), SetHealth, TEXT("execute"));
		FGraphWriter::Link(Health, TEXT("Health"), Add, TEXT("A"));
		FGraphWriter::Link(Add, TEXT("ReturnValue"), SetHealth, TEXT("Health"));
		FGraphWriter::Link(While, TEXT("Completed"), Ready, TEXT("execute"));
		W.Comment(TEXT("Heal up to full"), FLinearColor(0.1f, 0.8f, 0.4f, 1.0f), -240, -220, 1300, 540);

		// Taking damage.
		UK2Node_Event* Damage = W.Event(TEXT("ReceiveAnyDamage"), 0, 500);
		// Health becomes Health minus Damage, and the branch then tests whether the new value is
		// at most zero. With Health 100: a Damage of 30 leaves 70 and nothing more happens, while
		// a Damage of 120 leaves -20, so bAlive is set and "Hero down" is printed.
		UK2Node_VariableSet* Hurt = W.Set(TEXT("Health"), 560, 500);
		UK2Node_CallFunction* Subtract = W.Call(MathLibrary, TEXT("Subtract_DoubleDouble"), 320, 640);
		UK2Node_VariableGet* Health2 = W.Get(TEXT("Health"), 100, 640);
		UK2Node_IfThenElse* Dead = W.Branch(860, 500);
		// Only A is linked; B keeps its pin default.
		UK2Node_CallFunction* AtMostZero = W.Call(MathLibrary, TEXT("LessEqual_DoubleDouble"), 620, 680);
		UK2Node_VariableSet* Down = W.Set(TEXT("bAlive"), 1100, 460);
		UK2Node_CallFunction* Say = W.Call(SystemLibrary, TEXT("PrintString"), 1360, 460);
		FGraphWriter::Default(Say, TEXT("InString"), TEXT("Hero down"));
		FGraphWriter::Then(Damage, Hurt);
		FGraphWriter::Link(Health2, TEXT("Health"), Subtract, TEXT("A"));
		FGraphWriter::Link(Damage, TEXT("Damage"), Subtract, TEXT("B"));
		FGraphWriter::Link(Subtract, TEXT("ReturnValue"), Hurt, TEXT("Health"));
		FGraphWriter::Then(Hurt, Dead);
		// Output_Get passes on the value just stored, so the comparison sees the new Health
		// without a second getter.
		FGraphWriter::Link(Hurt, TEXT("Output_Get"), AtMostZero, TEXT("A"));
		FGraphWriter::Link(AtMostZero, TEXT("ReturnValue"), Dead, TEXT("Condition"));
		FGraphWriter::Then(Dead, Down);
		FGraphWriter::Then(Down, Say);
		W.Comment(TEXT("Damage"), FLinearColor(0.9f, 0.1f, 0.1f, 1.0f), -40, 400, 1700, 420);
	}

	struct FDemoBlueprint
	{
		// A long package name under /Game/. It also gives the file path below Content and the
		// asset's short name.
		const TCHAR* PackageName;
		// Fills a freshly created actor Blueprint before main compiles and saves it.
		void (*Build)(UBlueprint*);
	};
}

int main(int ArgC, char** ArgV)
{
	// Without an argument, the folder is Projects/Demo/Content below HE_SOURCE_DIR.
	const fs::path ContentDir = ArgC > 1 ? fs::path(ArgV[1]) : fs::path(HE_SOURCE_DIR) / "Projects/Demo/Content";
	if (!fs::is_directory(ContentDir))
	{
		Fail(FString::Printf(TEXT("no content folder %s"), UTF8_TO_TCHAR(ContentDir.string().c_str())));
	}
	// Saved into a scratch copy first (the meshes the components use load from it), then written
	// into the project with the original header.
	const fs::path Scratch = fs::temp_directory_path() / ("MakeDemoBlueprints_" + std::to_string(::getpid()));
	// Any leftover folder of the same name is cleared before the whole Content folder is copied
	// in.
	fs::remove_all(Scratch);
	fs::copy(ContentDir, Scratch, fs::copy_options::recursive);
	// With /Game/ mounted on the scratch copy, both mesh loads and SavePackage use the copy. The
	// project's files change only through the explicit write below.
	FPackageName::RegisterMountPoint(TEXT("/Game/"), FString(UTF8_TO_TCHAR(Scratch.string().c_str())) + TEXT("/"));

	const FDemoBlueprint Demo[] = {
		{TEXT("/Game/Blueprints/BP_Door"), &BuildDoor},
		{TEXT("/Game/Blueprints/BP_Lamp"), &BuildLamp},
		{TEXT("/Game/Blueprints/Pickups/BP_Pickup"), &BuildPickup},
		{TEXT("/Game/Characters/Hero/BP_Hero"), &BuildHero},
	};
	for (const FDemoBlueprint& Entry : Demo)
	{
		const FString PackageName = Entry.PackageName;
		// RightChop(6) drops "/Game/", so "/Game/Blueprints/BP_Door" becomes
		// "Blueprints/BP_Door.uasset".
		const fs::path Relative = fs::path(TCHAR_TO_UTF8(*PackageName.RightChop(6))).concat(".uasset");
		// The header is read from the project's file before anything is saved over the copy.
		const std::string Header = HeaderOf(ReadFile(ContentDir / Relative));
		if (Header.empty())
		{
			Fail(PackageName + TEXT(": the project's file has no header"));
		}

		UPackage* Package = CreatePackage(*PackageName);
		// The Blueprint has AActor as parent and is named by the short package name, such as
		// "BP_Door".
		UBlueprint* Blueprint = FKismetEditorUtilities::CreateBlueprint(AActor::StaticClass(), Package, FName(*FPackageName::GetShortName(PackageName)), BPTYPE_Normal, UBlueprint::StaticClass(), UBlueprintGeneratedClass::StaticClass());
		Entry.Build(Blueprint);
		// Build functions may compile partway through; this last compile covers all that was
		// placed after.
		Compile(Blueprint);

		FSavePackageArgs Args;
		// The package saves into the scratch copy, since /Game/ is mounted there.
		if (!UPackage::SavePackage(Package, Blueprint, nullptr, Args))
		{
			Fail(PackageName + TEXT(": not saved"));
		}
		const std::string Saved = ReadFile(Scratch / Relative);
		const std::string SavedHeader = HeaderOf(Saved);
		// A differing saved header is only printed; the project's header is still the one written.
		if (SavedHeader != Header)
		{
			std::printf("%s: header kept as it was; the save wrote:\n%s", TCHAR_TO_UTF8(*PackageName), SavedHeader.c_str());
		}
		std::ofstream Out(ContentDir / Relative, std::ios::binary | std::ios::trunc);
		// The project's header is followed by the saved file after its own header. If the save had
		// no blank line, SavedHeader is empty and the whole saved file follows.
		Out << Header << Saved.substr(SavedHeader.size());
		// The graph count adds event graph pages and function graphs, the construction script
		// included.
		std::printf("%s: %d graphs, %d variables, %d components\n", TCHAR_TO_UTF8(*PackageName),
			Blueprint->UbergraphPages.Num() + Blueprint->FunctionGraphs.Num(), Blueprint->NewVariables.Num(),
			Blueprint->SimpleConstructionScript->GetAllNodes().Num());
	}
	// The scratch copy is removed once every Blueprint has been written.
	fs::remove_all(Scratch);
	return 0;
}
