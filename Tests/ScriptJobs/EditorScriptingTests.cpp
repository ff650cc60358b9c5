// The editor scripting libraries as scripts reach them: making assets with a factory, the asset
// library's queries and saving, Blueprint editing, and the component hierarchy of Blueprints.
#include "ScriptJobsTestSupport.h"

#include "AssetRegistry/AssetRegistryModule.h"
#include "Engine/Blueprint.h"
#include "Engine/SCS_Node.h"
#include "Engine/SimpleConstructionScript.h"
#include "UObject/SoftObjectPath.h"
#include "UObject/UObjectGlobals.h"

#include <filesystem>

class EditorScriptingTest : public ScriptJobTest
{
protected:
	void RunOrFail(const char* Code)
	{
		Capture->Clear();
		EXPECT_TRUE(RunPython(Code)) << ::testing::PrintToString(PythonErrors());
	}

	/** The variable names of the construction-script nodes, each with its parent's ("root" at the top). */
	std::vector<std::string> Hierarchy(const TCHAR* ObjectPath)
	{
		std::vector<std::string> Result;
		UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, ObjectPath);
		if (!Blueprint || !Blueprint->SimpleConstructionScript)
		{
			return Result;
		}
		for (USCS_Node* Node : Blueprint->SimpleConstructionScript->GetAllNodes())
		{
			USCS_Node* Parent = Blueprint->SimpleConstructionScript->FindParentNode(Node);
			Result.push_back(Utf8(Node->GetVariableName().ToString()) + "<" + (Parent ? Utf8(Parent->GetVariableName().ToString()) : std::string("root")));
		}
		std::sort(Result.begin(), Result.end());
		return Result;
	}
};

TEST_F(EditorScriptingTest, CreateAssetMakesARegisteredBlueprintOnceAndTheLibraryFindsIt)
{
	LoadPython();
	RunOrFail(R"(
import unreal
factory = unreal.BlueprintFactory()
assert factory.get_editor_property('parent_class') == unreal.Actor.static_class()   # Actor unless set
factory.set_editor_property('parent_class', unreal.Actor)
tools = unreal.AssetToolsHelpers.get_asset_tools()
bp = tools.create_asset('BP_New', '/Game/Scripted/', unreal.Blueprint, factory)
assert isinstance(bp, unreal.Blueprint) and bp.get_path_name() == '/Game/Scripted/BP_New.BP_New'
assert tools.create_asset('BP_New', '/Game/Scripted', unreal.Blueprint, factory) is None, 'taken'
assert tools.create_asset('Bad Name.x', '/Game/Scripted', unreal.Blueprint, factory) is None
assert tools.create_asset('BP_Nowhere', 'Scripted', unreal.Blueprint, factory) is None, 'not a content path'
lib = unreal.EditorAssetLibrary
for path in ('/Game/Scripted/BP_New', '/Game/Scripted/BP_New.BP_New', "/Script/Engine.Blueprint'/Game/Scripted/BP_New.BP_New'"):
    assert lib.does_asset_exist(path), path
    assert lib.load_asset(path) is bp, path
assert unreal.load_asset('/Game/Scripted/BP_New') is bp
assert unreal.find_asset('/Game/Scripted/BP_New') is bp
assert not lib.does_asset_exist('/Game/Scripted/BP_Other')
assert lib.load_asset('/Game/Scripted/BP_Other') is None
assert lib.list_assets('/Game/Scripted') == ['/Game/Scripted/BP_New.BP_New']
assert unreal.BlueprintEditorLibrary.generated_class(bp).get_name() == 'BP_New_C'
)");
	EXPECT_TRUE(FAssetRegistryModule::GetRegistry().GetAssetByObjectPath(FSoftObjectPath(TEXT("/Game/Scripted/BP_New.BP_New"))).IsValid());
}

TEST_F(EditorScriptingTest, SavingWritesTheAssetFileOnlyWhenAsked)
{
	LoadPython();
	RunOrFail(R"(
import unreal
bp = unreal.AssetToolsHelpers.get_asset_tools().create_asset('BP_Kept', '/Game/Scripted', unreal.Blueprint, unreal.BlueprintFactory())
assert unreal.EditorAssetLibrary.save_loaded_asset(bp)
assert unreal.EditorAssetLibrary.save_asset('/Game/Scripted/BP_Kept')      # clean now: nothing to do, still true
assert not unreal.EditorAssetLibrary.save_asset('/Game/Scripted/BP_Missing')
)");
	EXPECT_TRUE(std::filesystem::exists(ProjectDir / "Content" / "Scripted" / "BP_Kept.uasset"));
}

TEST_F(EditorScriptingTest, BlueprintEditorLibraryEditsVariablesAndFunctionGraphs)
{
	LoadPython();
	RunOrFail(R"(
import unreal
bel = unreal.BlueprintEditorLibrary
bp = unreal.AssetToolsHelpers.get_asset_tools().create_asset('BP_Vars', '/Game/Scripted', unreal.Blueprint, unreal.BlueprintFactory())
assert bel.add_member_variable(bp, 'Speed', bel.get_basic_type_by_name('float'))
assert not bel.add_member_variable(bp, 'Speed', bel.get_basic_type_by_name('int')), 'name taken'
assert not bel.add_member_variable(bp, 'Odd', bel.get_basic_type_by_name('no_such_type')), 'not a type'
assert bel.add_member_variable(bp, 'Points', bel.get_array_type(bel.get_struct_type(unreal.Vector.static_struct())))
assert bel.add_member_variable(bp, 'Lookup', bel.get_map_type(bel.get_basic_type_by_name('name'), bel.get_object_reference_type(unreal.Actor.static_class())))
assert bel.add_member_variable(bp, 'Kind', bel.get_class_reference_type(unreal.ActorComponent.static_class()))
bel.set_blueprint_variable_expose_on_spawn(bp, 'Speed', True)
graph = bel.add_function_graph(bp, 'Fly')
assert graph.get_name() == 'Fly'
assert bel.add_function_graph(bp, 'Fly').get_name() != 'Fly', 'a taken name is made unique'
assert bel.find_graph(bp, 'fly') == graph, 'graph names compare without case'
assert bel.find_graph(bp, 'EventGraph') == bel.find_event_graph(bp)
assert bel.find_graph(bp, 'Nope') is None
bel.compile_blueprint(bp)
cdo = unreal.get_default_object(bel.generated_class(bp))
assert cdo.get_editor_property('Speed') == 0.0
assert bel.get_blueprint_asset(cdo) == bp
assert '``later``' not in type(cdo).__doc__
assert bel.add_member_variable(bp, 'Later', bel.get_basic_type_by_name('int'))
bel.compile_blueprint(bp)
cdo = unreal.get_default_object(bel.generated_class(bp))
assert cdo.get_editor_property('Later') == 0
assert '- ``later`` (int32)' in type(cdo).__doc__, 'the type of a recompiled class is built again'
)");
	UBlueprint* Blueprint = LoadObject<UBlueprint>(nullptr, TEXT("/Game/Scripted/BP_Vars.BP_Vars"));
	ASSERT_NE(Blueprint, nullptr);
	TArray<FString> Names;
	for (const FBPVariableDescription& Variable : Blueprint->NewVariables)
	{
		Names.Add(Variable.VarName.ToString());
	}
	EXPECT_EQ(Names, TArray<FString>({TEXT("Speed"), TEXT("Points"), TEXT("Lookup"), TEXT("Kind"), TEXT("Later")}));
	EXPECT_EQ(Blueprint->NewVariables[0].VarType.PinSubCategory, FName(TEXT("float")));
	EXPECT_NE(Blueprint->NewVariables[0].PropertyFlags & CPF_ExposeOnSpawn, 0u);
	EXPECT_EQ(Blueprint->NewVariables[1].VarType.ContainerType, EPinContainerType::Array);
	EXPECT_EQ(Blueprint->NewVariables[2].VarType.ContainerType, EPinContainerType::Map);
}

TEST_F(EditorScriptingTest, ComponentHierarchyIsEditedAsInTheEditor)
{
	LoadPython();
	RunOrFail(R"(
import unreal
bp = unreal.AssetToolsHelpers.get_asset_tools().create_asset('BP_Parts', '/Game/Scripted', unreal.Blueprint, unreal.BlueprintFactory())
sub = unreal.get_engine_subsystem(unreal.SubobjectDataSubsystem)
lib = unreal.SubobjectDataBlueprintFunctionLibrary
handles = sub.k2_gather_subobject_data_for_blueprint(bp)
actor = handles[0]
assert lib.is_actor(lib.get_data(actor))
assert [str(lib.get_variable_name(lib.get_data(h))) for h in handles[1:]] == ['DefaultSceneRoot']

def add(parent, cls, name):
    handle, reason = sub.add_new_subobject(unreal.AddNewSubobjectParams(parent_handle=parent, new_class=cls, blueprint_context=bp))
    assert str(reason) == '' and lib.is_handle_valid(handle), str(reason)
    assert sub.rename_subobject(handle, unreal.Text(name))
    return handle

arm = add(actor, unreal.SpringArmComponent, 'Arm')                 # under the scene root
cam = add(arm, unreal.CameraComponent, 'Cam')
voice = add(actor, unreal.AudioComponent, 'Voice')     # a scene component too: below the default root
data = lib.get_data(cam)
assert lib.get_variable_name(data) == 'Cam' and lib.is_scene_component(data)
assert lib.get_object(data).get_name() == 'Cam_GEN_VARIABLE'
assert lib.is_attached_to(data, arm)
assert not sub.rename_subobject(cam, unreal.Text('Arm')), 'taken by another component'
assert not sub.rename_subobject(cam, unreal.Text('Bad Name')), 'not a variable name'
assert not sub.rename_subobject(actor, unreal.Text('Whatever')), 'the actor entry has no variable'
assert not sub.attach_subobject(cam, arm), 'a parent cannot go below its own child'
handle, reason = sub.add_new_subobject(unreal.AddNewSubobjectParams(parent_handle=actor, new_class=unreal.LightComponent, blueprint_context=bp))
assert str(reason) != '' and not lib.is_handle_valid(handle), 'abstract classes are refused'
handle, reason = sub.add_new_subobject(unreal.AddNewSubobjectParams(parent_handle=actor, new_class=unreal.Actor, blueprint_context=bp))
assert str(reason) != '', 'actors are not components'
assert sub.make_new_scene_root(actor, arm, bp)
)");
	EXPECT_EQ(Hierarchy(TEXT("/Game/Scripted/BP_Parts.BP_Parts")), std::vector<std::string>({"Arm<root", "Cam<Arm", "Voice<Arm"}))
		<< "the new scene root replaced the default root and took over what was attached to it";
}

TEST_F(EditorScriptingTest, NewSceneRootKeepsAnEarlierRootOfTheUsersBelowIt)
{
	LoadPython();
	RunOrFail(R"(
import unreal
bp = unreal.AssetToolsHelpers.get_asset_tools().create_asset('BP_Roots', '/Game/Scripted', unreal.Blueprint, unreal.BlueprintFactory())
sub = unreal.get_engine_subsystem(unreal.SubobjectDataSubsystem)
lib = unreal.SubobjectDataBlueprintFunctionLibrary
actor = sub.k2_gather_subobject_data_for_blueprint(bp)[0]
def add(parent, cls, name):
    handle, reason = sub.add_new_subobject(unreal.AddNewSubobjectParams(parent_handle=parent, new_class=cls, blueprint_context=bp))
    sub.rename_subobject(handle, unreal.Text(name))
    return handle
first = add(actor, unreal.StaticMeshComponent, 'First')
assert sub.make_new_scene_root(actor, first, bp)
second = add(actor, unreal.SphereComponent, 'Second')            # goes below First, the scene root now
child = add(first, unreal.ArrowComponent, 'Child')
assert sub.make_new_scene_root(actor, second, bp)
assert sub.detach_subobject(first, child)                        # back below the scene root
)");
	EXPECT_EQ(Hierarchy(TEXT("/Game/Scripted/BP_Roots.BP_Roots")), std::vector<std::string>({"Child<Second", "First<Second", "Second<root"}));
}
