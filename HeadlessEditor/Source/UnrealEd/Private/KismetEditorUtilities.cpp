// FKismetEditorUtilities: making Blueprints, and the headless Blueprint compiler.
//
// The compiler does not generate code. It rebuilds the generated class (properties for variables and
// components, a function per function graph) and checks what can be checked without running the
// graphs: link types, function entry nodes, variable and function references. Calls of engine
// functions are checked against the functions this editor has (the reflected catalogue); calls of
// other classes' functions it does not know are reported as warnings, since a plug-in may well have them.
#include "Kismet2/KismetEditorUtilities.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "Kismet2/CompilerResultsLog.h"
#include "EdGraphSchema_K2.h"
#include "K2Node_CallFunction.h"
#include "K2Node_Event.h"
#include "K2Node_CustomEvent.h"
#include "K2Node_FunctionEntry.h"
#include "K2Node_FunctionResult.h"
#include "K2Node_MacroInstance.h"
#include "K2Node_Variable.h"
#include "Engine/BlueprintGeneratedClass.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/SCS_Node.h"
#include "GameFramework/Actor.h"
#include "Headless/BlueprintClassBuilder.h"
#include "Headless/K2StandardMacros.h"
#include "UObject/Package.h"
#include "UObject/UnrealType.h"

DEFINE_LOG_CATEGORY_STATIC(LogKismetCompiler, Log, All);

namespace
{
	using K2 = UEdGraphSchema_K2;

	/**
	 * One function per function graph, with the entry's and result's user pins as parameters, and one
	 * per custom event of the event graphs, with the event's pins as parameters (so calls of them get
	 * their pins).
	 */
	void RebuildFunctions(UBlueprint* Blueprint, UClass* Class)
	{
		// Every own function of a Blueprint's class was made here by an earlier build.
		TArray<UFunction*> Previous;
		for (UField* Field = Class->Children; Field; Field = Field->Next)
		{
			if (UFunction* Function = Cast<UFunction>(Field))
			{
				Previous.Add(Function);
			}
		}
		for (UFunction* Function : Previous)
		{
			Class->RemoveFunctionFromFunctionMap(Function);
			Function->MarkAsGarbage();
		}

		auto MakeFunction = [&](FName Name, const TArray<const UK2Node_EditablePinBase*>& Signature)
		{
			if (Name.IsNone() || Class->FindFunctionByName(Name, EIncludeSuperFlag::ExcludeSuper))
			{
				return;
			}
			UFunction* Function = NewObject<UFunction>(Class, Name, RF_Public | RF_Transient);
			if (!Function)
			{
				return;
			}
			Function->FunctionFlags = FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent;
			if (UClass* Super = Class->GetSuperClass())
			{
				if (UFunction* Overridden = Super->FindFunctionByName(Name))
				{
					Function->SetSuperStruct(Overridden);
				}
			}
			for (const UK2Node_EditablePinBase* Node : Signature)
			{
				const bool bResult = Node->IsA(UK2Node_FunctionResult::StaticClass());
				for (const TSharedPtr<FUserPinInfo>& Info : Node->UserDefinedPins)
				{
					if (!Info.IsValid() || Function->FindPropertyByName(Info->PinName))
					{
						continue;
					}
					if (FProperty* Param = UE::BlueprintClassBuilder::CreatePropertyForPinType(Function, Info->PinName, Info->PinType))
					{
						Param->SetPropertyFlags(bResult ? (CPF_Parm | CPF_OutParm) : CPF_Parm);
						UE::CoreUObject::AppendProperty(Function, Param);
					}
				}
			}
			Function->StaticLink(true);
			Class->AddFunctionToFunctionMap(Function, Function->GetFName());
		};

		for (UEdGraph* Graph : Blueprint->FunctionGraphs)
		{
			if (!Graph)
			{
				continue;
			}
			TArray<const UK2Node_EditablePinBase*> Terminators;
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				if (const UK2Node_FunctionTerminator* Terminator = Cast<UK2Node_FunctionTerminator>(Node))
				{
					Terminators.Add(Terminator);
				}
			}
			MakeFunction(Graph->GetFName(), Terminators);
		}
		for (UEdGraph* Graph : Blueprint->UbergraphPages)
		{
			if (!Graph)
			{
				continue;
			}
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				const UK2Node_CustomEvent* Event = Cast<UK2Node_CustomEvent>(Node);
				if (Event && Event->IsNodeEnabled())
				{
					MakeFunction(Event->CustomFunctionName, TArray<const UK2Node_EditablePinBase*>{Event});
				}
			}
		}
	}

	struct FGraphChecker
	{
		UBlueprint* Blueprint;
		UClass* Class;
		FCompilerResultsLog& Log;
		/** Names of the Blueprint's variables and components, of the function graphs of it and its Blueprint parents, of its custom events. */
		TSet<FName> MemberNames;
		TSet<FName> FunctionGraphNames;
		TSet<FName> CustomEventNames;

		FGraphChecker(UBlueprint* InBlueprint, UClass* InClass, FCompilerResultsLog& InLog)
			: Blueprint(InBlueprint), Class(InClass), Log(InLog)
		{
			for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
			{
				MemberNames.Add(Variable.VarName);
			}
			if (const USimpleConstructionScript* SCS = Blueprint->SimpleConstructionScript)
			{
				for (const USCS_Node* Node : SCS->GetAllNodes())
				{
					if (Node)
					{
						MemberNames.Add(Node->GetVariableName());
					}
				}
			}
			for (const UBlueprint* It = Blueprint; It;)
			{
				for (const UEdGraph* Graph : It->FunctionGraphs)
				{
					if (Graph)
					{
						FunctionGraphNames.Add(Graph->GetFName());
					}
				}
				const UClass* Parent = It->ParentClass.Get();
				It = Parent ? UBlueprint::GetBlueprintFromClass(Parent) : nullptr;
			}
			TArray<UK2Node_CustomEvent*> Events;
			FBlueprintEditorUtils::GetAllNodesOfClass(Blueprint, Events);
			for (const UK2Node_CustomEvent* Event : Events)
			{
				if (Event)
				{
					CustomEventNames.Add(Event->CustomFunctionName);
				}
			}
		}

		bool IsMemberOfBlueprint(FName Name) const
		{
			return MemberNames.Contains(Name) || (Class && Class->FindPropertyByName(Name));
		}

		bool HasFunctionGraph(FName Name) const { return FunctionGraphNames.Contains(Name); }

		bool IsCustomEvent(FName Name) const { return CustomEventNames.Contains(Name); }

		void CheckLinks(UEdGraph* Graph, UEdGraphNode* Node)
		{
			const UEdGraphSchema_K2* Schema = GetDefault<UEdGraphSchema_K2>();
			for (UEdGraphPin* Pin : Node->Pins)
			{
				if (!Pin || Pin->Direction != EGPD_Output)
				{
					continue;
				}
				for (UEdGraphPin* Other : Pin->LinkedTo)
				{
					if (!Other || !Other->GetOwningNode())
					{
						continue;
					}
					if (Other->GetOwningNode()->GetGraph() != Graph)
					{
						Log.Error(TEXT("@@ is linked to @@, which is in another graph"), Pin, Other);
						continue;
					}
					const bool bExecOut = Pin->PinType.PinCategory == K2::PC_Exec;
					const bool bExecIn = Other->PinType.PinCategory == K2::PC_Exec;
					if (Other->Direction != EGPD_Input || bExecOut != bExecIn || !Schema->ArePinTypesCompatible(Pin->PinType, Other->PinType, Class))
					{
						const FString Format = FString::Printf(TEXT("Can't connect pins @@ and @@: %s is not compatible with %s."), *K2::TypeToText(Pin->PinType).ToString(), *K2::TypeToText(Other->PinType).ToString());
						Log.Error(*Format, Pin, Other);
					}
				}
				if (Pin->PinType.PinCategory == K2::PC_Exec && Pin->LinkedTo.Num() > 1)
				{
					Log.Error(TEXT("Exec output @@ is connected to more than one input"), Pin);
				}
			}
			for (UEdGraphPin* Pin : Node->Pins)
			{
				if (Pin && Pin->bOrphanedPin && Pin->LinkedTo.Num() > 0)
				{
					Log.Warning(TEXT("In use pin @@ no longer exists on node @@. Please refresh node or break links to remove pin."), Pin, Node);
				}
			}
		}

		void CheckVariable(UK2Node_Variable* Node)
		{
			const FMemberReference& Reference = Node->VariableReference;
			const FName Name = Reference.GetMemberName();
			if (Reference.IsLocalScope())
			{
				return;
			}
			UClass* Parent = Reference.GetMemberParentClass(Class);
			const bool bSelf = Reference.IsSelfContext() || (Parent && (Parent == Class || Parent == Blueprint->GeneratedClass.Get() || Parent == Blueprint->SkeletonGeneratedClass.Get()));
			if (bSelf)
			{
				if (!IsMemberOfBlueprint(Name))
				{
					const FString Format = FString::Printf(TEXT("Variable node @@ refers to '%s', which is not a variable of %s"), *Name.ToString(), *Blueprint->GetName());
					Log.Error(*Format, Node);
				}
				return;
			}
			if (Parent && !Parent->FindPropertyByName(Name))
			{
				const FString Format = FString::Printf(TEXT("Variable node @@ refers to '%s', which %s does not have"), *Name.ToString(), *Parent->GetName());
				Log.Error(*Format, Node);
			}
			else if (!Parent)
			{
				Log.Warning(TEXT("Variable node @@ refers to a member of a class this editor does not know; it was not checked"), Node);
			}
		}

		void CheckCall(UK2Node_CallFunction* Node)
		{
			const FMemberReference& Reference = Node->FunctionReference;
			const FName Name = Reference.GetMemberName();
			if (Node->GetTargetFunction())
			{
				return;
			}
			if (Reference.IsSelfContext())
			{
				if (HasFunctionGraph(Name) || IsCustomEvent(Name))
				{
					return;
				}
				const FString Format = FString::Printf(TEXT("Could not find a function named \"%s\" in '%s'. Make sure '%s' has been compiled for @@"), *Name.ToString(), *Blueprint->GetName(), *Blueprint->GetName());
				Log.Error(*Format, Node);
				return;
			}
			UClass* Parent = Reference.GetMemberParentClass(Class);
			if (const UBlueprint* Other = Parent ? UBlueprint::GetBlueprintFromClass(Parent) : nullptr)
			{
				// A function of another Blueprint: it must be one of its function graphs.
				for (const UEdGraph* Graph : Other->FunctionGraphs)
				{
					if (Graph && Graph->GetFName() == Name)
					{
						return;
					}
				}
				const FString Format = FString::Printf(TEXT("Could not find a function named \"%s\" in '%s' for @@"), *Name.ToString(), *Other->GetName());
				Log.Error(*Format, Node);
				return;
			}
			const FString Owner = Reference.GetMemberParentName();
			const FString Format = FString::Printf(TEXT("@@ calls %s%s%s, which this editor does not know; the call was not checked"), *Owner, Owner.IsEmpty() ? TEXT("") : TEXT("::"), *Name.ToString());
			Log.Warning(*Format, Node);
		}

		void CheckGraph(UEdGraph* Graph, bool bIsFunction)
		{
			int32 Entries = 0;
			for (UEdGraphNode* Node : Graph->Nodes)
			{
				if (!Node)
				{
					continue;
				}
				Node->bHasCompilerMessage = false;
				Node->ErrorMsg.Reset();
				if (Node->IsA(UK2Node_FunctionEntry::StaticClass()))
				{
					++Entries;
				}
				if (!Node->IsNodeEnabled() || Node->IsAutomaticallyPlacedGhostNode())
				{
					continue;
				}
				CheckLinks(Graph, Node);
				if (UK2Node_Variable* Variable = Cast<UK2Node_Variable>(Node))
				{
					CheckVariable(Variable);
				}
				else if (UK2Node_CallFunction* Call = Cast<UK2Node_CallFunction>(Node))
				{
					CheckCall(Call);
				}
				else if (UK2Node_MacroInstance* Macro = Cast<UK2Node_MacroInstance>(Node))
				{
					if (!Macro->GetMacroGraph() && !UE::K2StandardMacros::FindStandardMacro(Macro->GetMacroName()))
					{
						Log.Warning(TEXT("Macro node @@ uses a macro this editor does not know; it was not checked"), Node);
					}
				}
			}
			if (bIsFunction && Entries != 1)
			{
				const FString Format = FString::Printf(TEXT("Function graph '%s' has %d entry nodes; a function graph needs exactly one"), *Graph->GetName(), Entries);
				Log.Error(*Format);
			}
		}

		void CheckEvents()
		{
			// One implementation per event.
			TMap<FName, UK2Node_Event*> Seen;
			for (UEdGraph* Graph : Blueprint->UbergraphPages)
			{
				if (!Graph)
				{
					continue;
				}
				for (UEdGraphNode* Node : Graph->Nodes)
				{
					UK2Node_Event* Event = Cast<UK2Node_Event>(Node);
					if (!Event || !Event->IsNodeEnabled() || Event->IsAutomaticallyPlacedGhostNode())
					{
						continue;
					}
					const FName Name = Event->GetFunctionName();
					if (Name.IsNone())
					{
						continue;
					}
					if (UK2Node_Event** Earlier = Seen.Find(Name))
					{
						Log.Error(TEXT("Duplicate event @@ (first implemented by @@)"), Event, *Earlier);
						continue;
					}
					Seen.Add(Name, Event);
				}
			}
		}

		void CheckVariables()
		{
			TSet<FName> Names;
			for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
			{
				if (Names.Contains(Variable.VarName))
				{
					const FString Format = FString::Printf(TEXT("Variable '%s' is declared twice"), *Variable.VarName.ToString());
					Log.Error(*Format);
				}
				Names.Add(Variable.VarName);
				const FName Category = Variable.VarType.PinCategory;
				if (Category == K2::PC_Exec || Category == K2::PC_Wildcard || Category.IsNone())
				{
					const FString Format = FString::Printf(TEXT("Variable '%s' has no valid type"), *Variable.VarName.ToString());
					Log.Error(*Format);
				}
			}
		}
	};
}

namespace
{
	/** Skeleton classes get their functions from the same builder as generated classes. */
	const bool GFunctionBuilderInstalled = (UE::BlueprintClassBuilder::SetFunctionBuilder(&RebuildFunctions), true);
}

void FKismetEditorUtilities::CompileBlueprint(UBlueprint* BlueprintObj, EBlueprintCompileOptions CompileFlags, FCompilerResultsLog* pResults)
{
	if (!BlueprintObj)
	{
		return;
	}
	FCompilerResultsLog LocalLog;
	FCompilerResultsLog& Log = pResults ? *pResults : LocalLog;
	const int32 ErrorsBefore = Log.NumErrors;
	const int32 WarningsBefore = Log.NumWarnings;

	BlueprintObj->bBeingCompiled = true;
	UClass* Class = BlueprintObj->EnsureGeneratedClass();
	UE::BlueprintClassBuilder::RebuildGeneratedClassProperties(BlueprintObj);
	if (Class)
	{
		RebuildFunctions(BlueprintObj, Class);
	}
	BlueprintObj->bSkeletonOutOfDate = true;

	FGraphChecker Checker(BlueprintObj, Class, Log);
	Checker.CheckVariables();
	for (UEdGraph* Graph : BlueprintObj->UbergraphPages)
	{
		if (Graph)
		{
			Checker.CheckGraph(Graph, false);
		}
	}
	for (UEdGraph* Graph : BlueprintObj->FunctionGraphs)
	{
		if (Graph)
		{
			Checker.CheckGraph(Graph, true);
		}
	}
	for (UEdGraph* Graph : BlueprintObj->MacroGraphs)
	{
		if (Graph)
		{
			Checker.CheckGraph(Graph, false);
		}
	}
	Checker.CheckEvents();

	// Nodes that messages mention show them, as in the editor.
	for (const TPair<const UEdGraphNode*, int32>& Pair : Log.GetAnnotatedNodes())
	{
		if (UEdGraphNode* Node = const_cast<UEdGraphNode*>(Pair.Key))
		{
			Node->bHasCompilerMessage = true;
			Node->ErrorType = Pair.Value;
		}
	}

	const int32 Errors = Log.NumErrors - ErrorsBefore;
	const int32 Warnings = Log.NumWarnings - WarningsBefore;
	BlueprintObj->Status = Errors > 0 ? BS_Error : (Warnings > 0 ? BS_UpToDateWithWarnings : BS_UpToDate);
	BlueprintObj->bBeingCompiled = false;
	UE_LOG(LogKismetCompiler, Verbose, TEXT("Compiled %s: %d error(s), %d warning(s)"), *BlueprintObj->GetName(), Errors, Warnings);

	// What the compile replaced (the old default object, functions, properties) goes at once, as
	// in the editor, unless the caller asked to skip the collection.
	if (!EnumHasAnyFlags(CompileFlags, EBlueprintCompileOptions::SkipGarbageCollection))
	{
		CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	}
}

UK2Node_Event* FKismetEditorUtilities::AddDefaultEventNode(UBlueprint* InBlueprint, UEdGraph* InGraph, FName InEventName, UClass* InEventClass, int32& InOutNodePosY)
{
	if (!InBlueprint || !InGraph || !InEventClass || !InEventClass->FindFunctionByName(InEventName))
	{
		return nullptr;
	}
	for (const UEdGraphNode* Node : InGraph->Nodes)
	{
		const UK2Node_Event* Existing = Cast<UK2Node_Event>(Node);
		if (Existing && Existing->EventReference.GetMemberName() == InEventName)
		{
			return nullptr;
		}
	}
	FGraphNodeCreator<UK2Node_Event> Creator(*InGraph);
	UK2Node_Event* Event = Creator.CreateNode();
	Event->EventReference.SetExternalMember(InEventName, InEventClass);
	Event->bOverrideFunction = true;
	Event->NodePosY = InOutNodePosY;
	Creator.Finalize();
	Event->MakeAutomaticallyPlacedGhostNode();
	InOutNodePosY += 208;
	return Event;
}

bool FKismetEditorUtilities::CanCreateBlueprintOfClass(const UClass* Class)
{
	return Class && !Class->HasAnyClassFlags(CLASS_Deprecated | CLASS_NewerVersionExists) && !Class->IsChildOf(UBlueprint::StaticClass());
}

UBlueprint* FKismetEditorUtilities::CreateBlueprint(UClass* ParentClass, UObject* Outer, const FName NewBPName, EBlueprintType BlueprintType, TSubclassOf<UBlueprint> BlueprintClassType, TSubclassOf<UBlueprintGeneratedClass> BlueprintGeneratedClassType, FName CallingContext)
{
	if (!CanCreateBlueprintOfClass(ParentClass) || !Outer)
	{
		return nullptr;
	}
	UClass* BlueprintClass = BlueprintClassType.Get() ? BlueprintClassType.Get() : UBlueprint::StaticClass();
	UBlueprint* Blueprint = NewObject<UBlueprint>(Outer, BlueprintClass, NewBPName, RF_Public | RF_Standalone | RF_Transactional);
	if (!Blueprint)
	{
		return nullptr;
	}
	Blueprint->Status = BS_BeingCreated;
	Blueprint->ParentClass = ParentClass;
	Blueprint->BlueprintType = BlueprintType;
	Blueprint->EnsureGeneratedClass();

	const bool bIsActor = ParentClass->IsChildOf(AActor::StaticClass());
	if (bIsActor)
	{
		Blueprint->SimpleConstructionScript = NewObject<USimpleConstructionScript>(Blueprint, FName(TEXT("SimpleConstructionScript")), RF_Transactional);
	}
	if (BlueprintType != BPTYPE_MacroLibrary && BlueprintType != BPTYPE_Interface && BlueprintType != BPTYPE_FunctionLibrary)
	{
		UEdGraph* EventGraph = FBlueprintEditorUtils::CreateNewGraph(Blueprint, UEdGraphSchema_K2::GN_EventGraph, UEdGraph::StaticClass(), UEdGraphSchema_K2::StaticClass());
		Blueprint->UbergraphPages.Add(EventGraph);
		if (bIsActor && BlueprintType == BPTYPE_Normal)
		{
			// The engine places disabled "ghost" events for a new actor Blueprint to start from.
			int32 PosY = 0;
			for (const TCHAR* EventName : {TEXT("ReceiveBeginPlay"), TEXT("ReceiveActorBeginOverlap"), TEXT("ReceiveTick")})
			{
				AddDefaultEventNode(Blueprint, EventGraph, FName(EventName), AActor::StaticClass(), PosY);
			}
		}
		if (bIsActor)
		{
			UEdGraph* ConstructionScript = FBlueprintEditorUtils::CreateNewGraph(Blueprint, UEdGraphSchema_K2::FN_UserConstructionScript, UEdGraph::StaticClass(), UEdGraphSchema_K2::StaticClass());
			FBlueprintEditorUtils::AddFunctionGraph<UClass>(Blueprint, ConstructionScript, false, AActor::StaticClass());
			TArray<UK2Node_FunctionEntry*> Entries;
			ConstructionScript->GetNodesOfClass(Entries);
			for (UK2Node_FunctionEntry* Entry : Entries)
			{
				// Actor's construction script is not a reflected function here: refer to it as the engine does.
				Entry->FunctionReference.SetExternalMember(UEdGraphSchema_K2::FN_UserConstructionScript, AActor::StaticClass());
				Entry->bIsEditable = false;
			}
		}
	}
	Blueprint->Status = BS_Dirty;
	CompileBlueprint(Blueprint, EBlueprintCompileOptions::SkipGarbageCollection);
	Blueprint->MarkPackageDirty();
	return Blueprint;
}
