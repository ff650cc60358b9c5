// Blueprint deploy and enrichment with the shipped scripts, in process: request checks, what the
// deploy script makes of a design (create or update, variables, components and their
// properties, functions), array promotion, graph pasting and the enrich reply.
#include "ScriptJobsTestSupport.h"

#include "Endpoints/TrelvikEndpoints.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "Components/PointLightComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EdGraph/EdGraph.h"
#include "EdGraphSchema_K2.h"
#include "Engine/Blueprint.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "Engine/StaticMesh.h"
#include "Factories/BlueprintFactory.h"
#include "GameFramework/Actor.h"
#include "IAssetTools.h"
#include "SubobjectDataSubsystem.h"
#include "UObject/Package.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <fstream>
#include <iterator>
#include <sstream>

namespace
{
	const char* const DeployDesign = R"({
		"name": "BP_Lantern", "path": "/Game/Made", "parentClass": "/Script/Engine.Actor",
		"variables": [
			{"name": "Fuel", "type": "real", "defaultValue": "0.75", "category": "Default"},
			{"name": "Labels", "type": "name", "isArray": true},
			{"name": "Owner_Actor", "type": "object", "subType": "Actor"},
			{"name": "Offset", "type": "struct", "subType": "Vector", "subTypePath": "/Script/CoreUObject.Vector", "exposeOnSpawn": true},
			{"name": "Kind", "type": "enum", "subType": "EComponentMobility"},
			{"name": "Broken", "type": "wildcard"}
		],
		"components": [
			{"name": "Flame", "class": "PointLightComponent", "parent": "Body",
			 "properties": {"intensity": 250.0, "light_color": {"r": 255, "g": 180, "b": 60, "a": 255}, "mobility": "MOVABLE", "no_such_property": 1}},
			{"name": "Body", "class": "StaticMesh", "parent": "root", "properties": {"relative_location": {"x": 0, "y": 0, "z": 40}, "cast_shadow": false}},
			{"name": "Orphan", "class": "BoxComponent", "parent": "Nowhere"},
			{"name": "Ghost", "class": "NoSuchComponent"}
		],
		"functions": ["Light", "Douse"]
	})";

	FString ReadFixture(const char* Name)
	{
		std::ifstream In(std::string(HE_SOURCE_DIR) + "/Tests/ScriptJobs/Fixtures/" + Name, std::ios::binary);
		std::ostringstream Text;
		Text << In.rdbuf();
		return Wide(Text.str());
	}

	TArray<FString> Strings(const TSharedPtr<FJsonObject>& Object, const TCHAR* Field)
	{
		TArray<FString> Result;
		const TArray<TSharedPtr<FJsonValue>>* Values = nullptr;
		if (Object->TryGetArrayField(Field, Values))
		{
			for (const TSharedPtr<FJsonValue>& Value : *Values)
			{
				Result.Add(Value->Type == EJson::String ? Value->AsString() : Value->AsObject()->GetStringField(TEXT("name")));
			}
		}
		return Result;
	}

	const FBPVariableDescription* FindVariable(const UBlueprint* Blueprint, const TCHAR* Name)
	{
		for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
		{
			if (Variable.VarName == FName(Name))
			{
				return &Variable;
			}
		}
		return nullptr;
	}

	USCS_Node* FindNode(const UBlueprint* Blueprint, const TCHAR* Name)
	{
		return Blueprint->SimpleConstructionScript ? Blueprint->SimpleConstructionScript->FindSCSNode(FName(Name)) : nullptr;
	}
}

class BlueprintJobTest : public ScriptJobTest
{
protected:
	/** A Blueprint made as the editor's "new Blueprint" does (factory, asset registry), unsaved. */
	UBlueprint* MakeBlueprint(const FString& Folder, const FString& Name)
	{
		UBlueprintFactory* Factory = NewObject<UBlueprintFactory>();
		Factory->ParentClass = AActor::StaticClass();
		return Cast<UBlueprint>(UAssetToolsHelpers::GetAssetTools()->CreateAsset(Name, Folder, UBlueprint::StaticClass(), Factory));
	}

	UActorComponent* AddComponent(UBlueprint* Blueprint, UClass* Class, const TCHAR* Name, const FSubobjectDataHandle* Parent = nullptr)
	{
		USubobjectDataSubsystem* Subsystem = USubobjectDataSubsystem::Get();
		TArray<FSubobjectDataHandle> Handles;
		Subsystem->K2_GatherSubobjectDataForBlueprint(Blueprint, Handles);
		FAddNewSubobjectParams Params;
		Params.ParentHandle = Parent ? *Parent : Handles[0];
		Params.NewClass = Class;
		Params.BlueprintContext = Blueprint;
		FText Reason;
		const FSubobjectDataHandle Handle = Subsystem->AddNewSubobject(Params, Reason);
		EXPECT_TRUE(Handle.IsValid()) << Utf8(Reason.ToString());
		EXPECT_TRUE(Subsystem->RenameSubobject(Handle, FText::FromString(Name)));
		FSubobjectData Data;
		Subsystem->K2_FindSubobjectDataFromHandle(Handle, Data);
		return Data.GetComponentTemplate();
	}
};

TEST_F(BlueprintJobTest, DeployRequestErrors)
{
	LoadPython();
	const struct
	{
		const TCHAR* Body;
		const char* Expected;
	} Cases[] = {
		{TEXT("not json"), R"({"success":false,"error":"Invalid JSON body"})"},
		{TEXT("[1]"), R"({"success":false,"error":"Invalid JSON body"})"},
		{TEXT(""), R"({"success":false,"error":"Invalid JSON body"})"},
		{TEXT("{\"path\":\"/Game/X\"}"), R"({"success":false,"error":"Missing 'name' field"})"},
		{TEXT("{\"name\":\"BP\",\"path\":\"/Game\"}"), R"({"success":false,"error":"Invalid asset path"})"},
		{TEXT("{\"name\":\"BP\",\"path\":\"\"}"), R"({"success":false,"error":"Invalid asset path"})"},
		{TEXT("{\"name\":\"BP\",\"path\":\"/Game/../Elsewhere\"}"), R"({"success":false,"error":"Invalid asset path"})"},
		{TEXT("{\"name\":\"BP\",\"path\":\"/Temp/X\"}"), R"({"success":false,"error":"Invalid asset path"})"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(ToJsonText(HandleBlueprintDeploy(Case.Body)), Case.Expected) << Utf8(Case.Body);
	}
	EXPECT_TRUE(WorkFiles().empty()) << "a refused request writes nothing";

	// Without a path the design goes to /Game/Generated; NAME spelled in capitals is the name.
	WriteResourceScript("_tk_deploy.py", "pass\n");
	HandleBlueprintDeploy(TEXT("{\"NAME\":\"BP_Default\"}"));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Verbose: Running deploy script for /Game/Generated/BP_Default..."));
}

TEST_F(BlueprintJobTest, DeployMakesTheDesignAndReportsEveryStep)
{
	LoadPython();
	InstallShippedScript("_tk_deploy.py");

	const TSharedPtr<FJsonObject> Reply = HandleBlueprintDeploy(Wide(DeployDesign));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << ToJsonText(Reply) << "\n" << ::testing::PrintToString(PythonErrors());
	EXPECT_EQ(Reply->GetStringField(TEXT("blueprintPath")), TEXT("/Game/Made/BP_Lantern.BP_Lantern"));
	const TSharedPtr<FJsonObject> Steps = Reply->GetObjectField(TEXT("steps"));
	TArray<FString> StepKeys;
	Steps->Values.GetKeys(StepKeys);
	EXPECT_EQ(StepKeys, TArray<FString>({TEXT("create"), TEXT("variables"), TEXT("components"), TEXT("componentProperties"), TEXT("functions"), TEXT("compile")}));

	const TSharedPtr<FJsonObject> Create = Steps->GetObjectField(TEXT("create"));
	EXPECT_EQ(Create->GetStringField(TEXT("action")), TEXT("created"));
	EXPECT_EQ(Create->GetStringField(TEXT("parentClass")), TEXT("Actor"));

	const TSharedPtr<FJsonObject> Variables = Steps->GetObjectField(TEXT("variables"));
	EXPECT_EQ(Variables->GetStringField(TEXT("status")), TEXT("partial"));
	EXPECT_EQ(Strings(Variables, TEXT("added")), TArray<FString>({TEXT("Fuel"), TEXT("Labels"), TEXT("Owner_Actor"), TEXT("Offset")}));
	EXPECT_EQ(Strings(Variables, TEXT("failed")), TArray<FString>({TEXT("Kind"), TEXT("Broken")}));

	const TSharedPtr<FJsonObject> Components = Steps->GetObjectField(TEXT("components"));
	EXPECT_EQ(Components->GetStringField(TEXT("status")), TEXT("partial"));
	EXPECT_EQ(Strings(Components, TEXT("added")), TArray<FString>({TEXT("Body"), TEXT("Flame")})) << "parents before children";
	EXPECT_EQ(Strings(Components, TEXT("failed")), TArray<FString>({TEXT("Orphan"), TEXT("Ghost")}));

	const TSharedPtr<FJsonObject> Properties = Steps->GetObjectField(TEXT("componentProperties"));
	EXPECT_EQ(Properties->GetStringField(TEXT("status")), TEXT("partial"));
	EXPECT_EQ(ToJsonText(Properties->GetObjectField(TEXT("set"))),
		R"({"Flame":["intensity","light_color","mobility"],"Body":["relative_location","cast_shadow"]})");

	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("functions")), TEXT("created")), TArray<FString>({TEXT("Light"), TEXT("Douse")}));

	// The Blueprint itself.
	UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Made/BP_Lantern.BP_Lantern"));
	ASSERT_NE(Blueprint, nullptr);
	EXPECT_TRUE(FAssetRegistryModule::GetRegistry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Made/BP_Lantern.BP_Lantern"))).IsValid())
		<< "the new asset is in the registry";
	EXPECT_TRUE(Blueprint->GetOutermost()->IsDirty()) << "left dirty, not saved";
	ASSERT_NE(FindVariable(Blueprint, TEXT("Labels")), nullptr);
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Labels"))->VarType.ContainerType, EPinContainerType::Array);
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Labels"))->VarType.PinCategory, UEdGraphSchema_K2::PC_Name);
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Owner_Actor"))->VarType.PinSubCategoryObject.Get(), AActor::StaticClass());
	EXPECT_NE(FindVariable(Blueprint, TEXT("Offset"))->PropertyFlags & CPF_ExposeOnSpawn, 0u);
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Kind")), nullptr);
	// Defaults live on the class default object and survive the compiles that follow.
	UObject* Defaults = Blueprint->GeneratedClass->GetDefaultObject();
	const FDoubleProperty* Fuel = CastField<FDoubleProperty>(Blueprint->GeneratedClass->FindPropertyByName(FName(TEXT("Fuel"))));
	ASSERT_NE(Fuel, nullptr);
	EXPECT_DOUBLE_EQ(Fuel->GetPropertyValue_InContainer(Defaults), 0.75);
	EXPECT_EQ(Strings(Variables, TEXT("defaults")), TArray<FString>({TEXT("Fuel")}));

	USCS_Node* Body = FindNode(Blueprint, TEXT("Body"));
	USCS_Node* Flame = FindNode(Blueprint, TEXT("Flame"));
	ASSERT_TRUE(Body && Flame);
	EXPECT_EQ(Blueprint->SimpleConstructionScript->FindParentNode(Flame), Body);
	EXPECT_EQ(Blueprint->SimpleConstructionScript->FindParentNode(Body), nullptr) << "Body replaced the default scene root";
	EXPECT_EQ(Blueprint->SimpleConstructionScript->FindSCSNode(FName(TEXT("DefaultSceneRoot"))), nullptr);
	const UPointLightComponent* Light = Cast<UPointLightComponent>(Flame->ComponentTemplate);
	ASSERT_NE(Light, nullptr);
	EXPECT_FLOAT_EQ(Light->Intensity, 250.0f);
	EXPECT_EQ(Light->LightColor, FColor(255, 180, 60, 255));
	EXPECT_EQ(Light->Mobility, EComponentMobility::Movable);
	const UStaticMeshComponent* Mesh = Cast<UStaticMeshComponent>(Body->ComponentTemplate);
	EXPECT_EQ(Mesh->RelativeLocation, FVector(0, 0, 40));
	EXPECT_FALSE(Mesh->CastShadow);
}

TEST_F(BlueprintJobTest, DeployScriptReadsFieldNamesWithoutCaseAsTheConnectorDoes)
{
	LoadPython();
	InstallShippedScript("_tk_deploy.py");
	const TSharedPtr<FJsonObject> Reply = HandleBlueprintDeploy(TEXT(R"({"NAME":"BP_Caps","Path":"/Game/Made","ParentClass":"Actor",
		"Variables":[{"Name":"Speed","TYPE":"real","IsArray":true}],
		"Components":[{"name":"Mesh","CLASS":"StaticMeshComponent","Parent":"root","Properties":{"cast_shadow":false}}],
		"Functions":[{"NAME":"Go"}]})"));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << ToJsonText(Reply);
	EXPECT_EQ(Reply->GetStringField(TEXT("blueprintPath")), TEXT("/Game/Made/BP_Caps.BP_Caps"));
	const TSharedPtr<FJsonObject> Steps = Reply->GetObjectField(TEXT("steps"));
	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("variables")), TEXT("added")), TArray<FString>({TEXT("Speed")}));
	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("components")), TEXT("added")), TArray<FString>({TEXT("Mesh")}));
	EXPECT_EQ(ToJsonText(Steps->GetObjectField(TEXT("componentProperties"))->GetObjectField(TEXT("set"))), R"({"Mesh":["cast_shadow"]})");
	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("functions")), TEXT("created")), TArray<FString>({TEXT("Go")}));
	UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Made/BP_Caps.BP_Caps"));
	ASSERT_NE(Blueprint, nullptr);
	ASSERT_NE(FindVariable(Blueprint, TEXT("Speed")), nullptr);
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Speed"))->VarType.ContainerType, EPinContainerType::Array);
}

TEST_F(BlueprintJobTest, DeployingAgainUpdatesWithoutDuplicates)
{
	LoadPython();
	InstallShippedScript("_tk_deploy.py");
	ASSERT_TRUE(HandleBlueprintDeploy(Wide(DeployDesign))->GetBoolField(TEXT("success")));
	UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Made/BP_Lantern.BP_Lantern"));
	const int32 Nodes = Blueprint->SimpleConstructionScript->GetAllNodes().Num();
	const int32 Vars = Blueprint->NewVariables.Num();

	const TSharedPtr<FJsonObject> Again = HandleBlueprintDeploy(Wide(DeployDesign));
	ASSERT_TRUE(Again->GetBoolField(TEXT("success"))) << ToJsonText(Again);
	const TSharedPtr<FJsonObject> Steps = Again->GetObjectField(TEXT("steps"));
	EXPECT_EQ(Steps->GetObjectField(TEXT("create"))->GetStringField(TEXT("action")), TEXT("updated"));
	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("variables")), TEXT("existing")), TArray<FString>({TEXT("Fuel"), TEXT("Labels"), TEXT("Owner_Actor"), TEXT("Offset")}));
	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("components")), TEXT("existing")), TArray<FString>({TEXT("Flame"), TEXT("Body")}));
	EXPECT_EQ(Strings(Steps->GetObjectField(TEXT("functions")), TEXT("existing")), TArray<FString>({TEXT("Light"), TEXT("Douse")}));
	EXPECT_EQ(LoadObject<UBlueprint>(nullptr, TEXT("/Game/Made/BP_Lantern.BP_Lantern")), Blueprint) << "the same asset";
	EXPECT_EQ(Blueprint->SimpleConstructionScript->GetAllNodes().Num(), Nodes);
	EXPECT_EQ(Blueprint->NewVariables.Num(), Vars);
}

TEST_F(BlueprintJobTest, DeployRefusesToReplaceAnAssetOfAnotherKind)
{
	LoadPython();
	InstallShippedScript("_tk_deploy.py");
	UPackage* Package = CreatePackage(TEXT("/Game/Made/BP_Taken"));
	UObject* Other = NewObject<UStaticMesh>(Package, FName(TEXT("BP_Taken")), RF_Public | RF_Standalone);
	FAssetRegistryModule::AssetCreated(Other);

	const TSharedPtr<FJsonObject> Reply = HandleBlueprintDeploy(TEXT("{\"name\":\"BP_Taken\",\"path\":\"/Game/Made\"}"));
	EXPECT_FALSE(Reply->GetBoolField(TEXT("success")));
	EXPECT_EQ(Reply->GetStringField(TEXT("error")), TEXT("Python deploy failed: an asset that is not a Blueprint exists at /Game/Made/BP_Taken (StaticMesh)"));
	EXPECT_EQ(Reply->GetObjectField(TEXT("steps"))->GetObjectField(TEXT("create"))->GetStringField(TEXT("status")), TEXT("error"));
}

TEST_F(BlueprintJobTest, ArraysMarkedInTheRequestArePromotedOnce)
{
	LoadPython();
	// A script that makes the variables as plain values (and one as a set), as an older script would.
	WriteResourceScript("_tk_deploy.py", R"(
import json, unreal
bel = unreal.BlueprintEditorLibrary
factory = unreal.BlueprintFactory()
bp = unreal.AssetToolsHelpers.get_asset_tools().create_asset('BP_Rack', '/Game/Made', unreal.Blueprint, factory)
bel.add_member_variable(bp, 'Slots', bel.get_basic_type_by_name('int'))
bel.add_member_variable(bp, 'Names', bel.get_set_type(bel.get_basic_type_by_name('name')))
bel.add_member_variable(bp, 'Already', bel.get_array_type(bel.get_basic_type_by_name('int')))
bel.add_member_variable(bp, 'Single', bel.get_basic_type_by_name('int'))
with open(__tk_result_path, 'w') as f:
    json.dump({'success': True, 'blueprintPath': bp.get_path_name()}, f)
)");
	const TSharedPtr<FJsonObject> Reply = HandleBlueprintDeploy(TEXT(R"({"name":"BP_Rack","path":"/Game/Made","variables":[
		{"name":"slots","isArray":true}, {"name":"Names","isArray":true}, {"name":"Slots","isArray":true},
		{"name":"Already","isArray":true}, {"name":"Single","isArray":false}, {"isArray":true}, 7]})"));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << ToJsonText(Reply);
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Promoted 2 variable(s) to Array containers."));
	UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Made/BP_Rack.BP_Rack"));
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Slots"))->VarType.ContainerType, EPinContainerType::Array);
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Names"))->VarType.ContainerType, EPinContainerType::Array) << "a set becomes an array";
	EXPECT_EQ(FindVariable(Blueprint, TEXT("Single"))->VarType.ContainerType, EPinContainerType::None);
}

TEST_F(BlueprintJobTest, GraphsArePastedAfterTheScriptAndEachPasteIsReported)
{
	LoadPython();
	InstallShippedScript("_tk_deploy.py");
	TSharedPtr<FJsonObject> Request = ParseJson(R"({"name":"BP_Printer","path":"/Game/Made","functions":["Helper"]})");
	TSharedPtr<FJsonObject> Graphs = MakeShared<FJsonObject>();
	Graphs->SetStringField(TEXT("EventGraph"), ReadFixture("BeginPlayPrint.t3d"));
	Graphs->SetStringField(TEXT("NoSuchGraph"), ReadFixture("BeginPlayPrint.t3d"));
	Graphs->SetStringField(TEXT("Helper"), TEXT(""));
	Graphs->SetObjectField(TEXT("Skipped"), MakeShared<FJsonObject>());
	Graphs->SetField(TEXT("Nothing"), MakeShared<FJsonValueNull>());
	Request->SetObjectField(TEXT("graphs"), Graphs);

	const TSharedPtr<FJsonObject> Reply = HandleBlueprintDeploy(Wide(ToJsonText(Request)));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << ToJsonText(Reply);
	const TSharedPtr<FJsonObject> Pasted = Reply->GetObjectField(TEXT("steps"))->GetObjectField(TEXT("graphs"));
	TArray<FString> Keys;
	Pasted->Values.GetKeys(Keys);
	EXPECT_EQ(Keys, TArray<FString>({TEXT("EventGraph"), TEXT("NoSuchGraph")})) << "empty texts, objects and nulls get no key";
	const TSharedPtr<FJsonObject> Event = Pasted->GetObjectField(TEXT("EventGraph"));
	EXPECT_EQ(Event->GetStringField(TEXT("status")), TEXT("ok")) << ToJsonText(Event);
	EXPECT_EQ((int32)Event->GetNumberField(TEXT("nodeCount")), 2);
	EXPECT_TRUE(Event->HasField(TEXT("clearedStaleNodes"))) << "deploy pastes with clearing on";
	EXPECT_EQ(Pasted->GetObjectField(TEXT("NoSuchGraph"))->GetStringField(TEXT("status")), TEXT("error"));

	// The pasted nodes and their link are in the Blueprint's document.
	const TSharedPtr<FJsonObject> Document = HandleBlueprintEnrich(TEXT("{\"blueprintPath\":\"/Game/Made/BP_Printer.BP_Printer\"}"));
	const TSharedPtr<FJsonObject> EventGraph = Document->GetObjectField(TEXT("graphs"))->GetObjectField(TEXT("EventGraph"));
	EXPECT_EQ(EventGraph->GetArrayField(TEXT("nodes")).Num(), 2);
	EXPECT_EQ(EventGraph->GetArrayField(TEXT("connections")).Num(), 1);
}

TEST_F(BlueprintJobTest, GraphsOfABlueprintThatDoesNotLoadAreOneError)
{
	LoadPython();
	WriteResourceScript("_tk_deploy.py", "import json\nwith open(__tk_result_path, 'w') as f:\n    json.dump({'success': True, 'blueprintPath': '/Game/Nowhere/BP_Gone.BP_Gone'}, f)\n");
	const TSharedPtr<FJsonObject> Reply = HandleBlueprintDeploy(TEXT(R"({"name":"BP_Gone","graphs":{"EventGraph":"Begin Object\nEnd Object"}})"));
	EXPECT_EQ(ToJsonText(Reply), R"({"pythonAvailable":true,"blueprintPath":"/Game/Nowhere/BP_Gone.BP_Gone","success":true,"steps":{"graphs":{"status":"error","error":"Could not load Blueprint at /Game/Nowhere/BP_Gone.BP_Gone for node paste"}}})");
}

TEST_F(BlueprintJobTest, EnrichRequestErrors)
{
	const struct
	{
		const TCHAR* Body;
		const char* Expected;
	} Cases[] = {
		{TEXT("{"), R"({"success":false,"error":"Invalid JSON body"})"},
		{TEXT("{}"), R"({"success":false,"error":"Missing 'blueprintPath' field"})"},
		{TEXT("{\"blueprintPath\":\"Game/BP.BP\"}"), R"({"success":false,"error":"Invalid asset path"})"},
		{TEXT("{\"blueprintPath\":\"/Game/Missing/BP.BP\"}"), R"({"success":false,"error":"Blueprint not found: /Game/Missing/BP.BP"})"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(ToJsonText(HandleBlueprintEnrich(Case.Body)), Case.Expected) << Utf8(Case.Body);
	}
}

TEST_F(BlueprintJobTest, EnrichWithoutPythonIsStillADocument)
{
	UBlueprint* Blueprint = MakeBlueprint(TEXT("/Game/Made"), TEXT("BP_Quiet"));
	AddComponent(Blueprint, UPointLightComponent::StaticClass(), TEXT("Glow"));

	const TSharedPtr<FJsonObject> Reply = HandleBlueprintEnrich(TEXT("{\"blueprintPath\":\"/Game/Made/BP_Quiet.BP_Quiet\"}"));
	EXPECT_EQ(Reply->GetStringField(TEXT("name")), TEXT("BP_Quiet"));
	EXPECT_TRUE(Reply->GetBoolField(TEXT("success")));
	EXPECT_TRUE(Reply->GetBoolField(TEXT("enriched")));
	EXPECT_TRUE(Reply->GetBoolField(TEXT("pythonAvailable"))) << "always true in this reply";
	EXPECT_FALSE(Reply->GetBoolField(TEXT("componentProperties")));
	const FString At = Reply->GetStringField(TEXT("enrichedAt"));
	EXPECT_EQ(At.Len(), 19) << Utf8(At); // yyyy.mm.dd-hh.mm.ss
	EXPECT_EQ(At[4], TCHAR('.'));
	EXPECT_EQ(At[10], TCHAR('-'));
	TArray<FString> Keys;
	Reply->Values.GetKeys(Keys);
	EXPECT_EQ(Keys.Last(4), TEXT("success"));
	EXPECT_EQ(Keys.Last(0), TEXT("componentProperties"));
	EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(BlueprintJobTest, EnrichOfABlueprintWithoutComponentsRunsNoScript)
{
	LoadPython();
	WriteResourceScript("_tk_enrich.py", "raise RuntimeError('must not run')\n");
	UBlueprintFactory* Factory = NewObject<UBlueprintFactory>();
	Factory->ParentClass = UObject::StaticClass();
	ASSERT_NE(UAssetToolsHelpers::GetAssetTools()->CreateAsset(TEXT("BP_Plain"), TEXT("/Game/Made"), nullptr, Factory), nullptr);
	const TSharedPtr<FJsonObject> Reply = HandleBlueprintEnrich(TEXT("{\"blueprintPath\":\"/Game/Made/BP_Plain.BP_Plain\"}"));
	EXPECT_FALSE(Reply->GetBoolField(TEXT("componentProperties")));
	EXPECT_TRUE(WorkFiles().empty());
	EXPECT_TRUE(PythonErrors().empty());
}

TEST_F(BlueprintJobTest, EnrichReportsTheTemplatesChangedPropertiesAsJson)
{
	LoadPython();
	InstallShippedScript("_tk_enrich.py");
	UBlueprint* Blueprint = MakeBlueprint(TEXT("/Game/Made"), TEXT("BP_Shown"));
	UStaticMeshComponent* Body = Cast<UStaticMeshComponent>(AddComponent(Blueprint, UStaticMeshComponent::StaticClass(), TEXT("Body")));
	UPointLightComponent* Glow = Cast<UPointLightComponent>(AddComponent(Blueprint, UPointLightComponent::StaticClass(), TEXT("Glow")));
	AddComponent(Blueprint, UPointLightComponent::StaticClass(), TEXT("Plain"));
	Body->RelativeLocation = FVector(1.5, -2, 3);
	Body->RelativeRotation = FRotator(10, 20, 30);
	Body->bHiddenInGame = true;
	Body->ComponentTags = {FName(TEXT("Lit")), FName(TEXT("Heavy"))};
	Glow->Intensity = 42.0f;
	Glow->LightColor = FColor(1, 2, 3, 4);
	Glow->IntensityUnits = ELightUnits::Lumens;
	Glow->Mobility = EComponentMobility::Movable;

	const TSharedPtr<FJsonObject> Reply = HandleBlueprintEnrich(TEXT("{\"blueprintPath\":\"/Game/Made/BP_Shown.BP_Shown\"}"));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("componentProperties"))) << ToJsonText(Reply) << ::testing::PrintToString(PythonErrors());
	TMap<FString, FString> PropertiesByName;
	for (const TSharedPtr<FJsonValue>& Entry : Reply->GetArrayField(TEXT("components")))
	{
		const TSharedPtr<FJsonObject> Component = Entry->AsObject();
		const TSharedPtr<FJsonObject>* Properties = nullptr;
		PropertiesByName.Add(Component->GetStringField(TEXT("name")),
			Component->TryGetObjectField(TEXT("properties"), Properties) ? Wide(ToJsonText(*Properties)) : TEXT("<none>"));
	}
	EXPECT_EQ(Utf8(PropertiesByName.FindRef(TEXT("Body"))),
		R"({"component_tags":["Lit","Heavy"],"hidden_in_game":true,"relative_location":{"x":1.5,"y":-2,"z":3},"relative_rotation":{"pitch":10,"yaw":20,"roll":30}})");
	EXPECT_EQ(Utf8(PropertiesByName.FindRef(TEXT("Glow"))),
		R"({"intensity":42,"intensity_units":"LUMENS","light_color":{"r":1,"g":2,"b":3,"a":4},"mobility":"MOVABLE"})");
	EXPECT_EQ(Utf8(PropertiesByName.FindRef(TEXT("Plain"))), "{}") << "a component as its class has it has an empty object";
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Enrich complete: /Game/Made/BP_Shown.BP_Shown"));
	EXPECT_TRUE(WorkFiles() == std::vector<std::string>({"_tk_enrich.py"}));
}

TEST_F(BlueprintJobTest, EnrichScriptWritesTheEditorsContainerTypesAsListsAndObjects)
{
	// In Unreal Editor unreal.Array, unreal.Set and unreal.Map are neither list nor dict (nor are
	// they here): the shipped script runs against a small stand-in module with such types, so that it
	// relies on nothing but iteration and items().
	LoadPython();
	InstallShippedScript("_tk_enrich.py");
	const std::string Payload = (Root / "payload.json").string();
	const std::string Result = (Root / "result.json").string();
	{
		std::ofstream(Payload) << R"({"blueprintPath":"/Game/X.X","components":[{"name":"Box","templatePath":"/Game/X.X:Box"}]})";
	}
	ASSERT_TRUE(RunPython(R"(
import sys, types
class _Container:
    def __init__(self, items): self._items = items
    def __iter__(self): return iter(self._items)
    def __eq__(self, other): return type(other) is type(self) and other._items == self._items
    def items(self): return self._items.items()
Array = type('Array', (_Container,), {}); Set = type('Set', (_Container,), {}); Map = type('Map', (_Container,), {})
class Object: pass
class Box(Object):
    """Editor Properties:
    - ``tags`` (Array(Name)): [Read-Write] tags
    - ``ids`` (Set(int32)): [Read-Write] ids
    - ``weights`` (Map(str, float)): [Read-Write] weights"""
    def __init__(self, values): self._values = values
    def get_editor_property(self, name): return self._values[name]
    def get_class(self): return Box
fake = types.ModuleType('unreal')
fake.Object, fake.StructBase, fake.Name, fake.Text = Object, type('StructBase', (), {}), type('Name', (), {}), type('Text', (), {})
fake.EnumBase = type('EnumBase', (), {})
fake.find_object = lambda outer, path: Box({'tags': Array(['Lit']), 'ids': Set([3]), 'weights': Map({'a': 0.5})})
fake.get_default_object = lambda cls: Box({'tags': Array([]), 'ids': Set([]), 'weights': Map({})})
fake.log_warning = fake.log_error = fake.log = print
real = sys.modules.get('unreal')
sys.modules['unreal'] = fake
try:
    __tk_payload_path = r')" + Payload + R"('; __tk_result_path = r')" + Result + R"('
    exec(open(r')" + (ResourcesDir() / "_tk_enrich.py").string() + R"(', encoding='utf-8').read())
finally:
    if real is None:
        del sys.modules['unreal']
    else:
        sys.modules['unreal'] = real
)"));
	std::ifstream In(Result);
	const std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
	EXPECT_EQ(ToJsonText(ParseJson(Text)), R"({"success":true,"components":{"Box":{"tags":["Lit"],"ids":[3],"weights":{"a":0.5}}}})");
}
