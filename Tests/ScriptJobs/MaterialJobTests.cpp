// Material deploy and enrich, in process: the request checks and every failure reply of the two
// jobs (with stand-in scripts), what stays in the work folder, and the shipped scripts on designs
// that are partly or wholly wrong.
#include "ScriptJobsTestSupport.h"

#include "Endpoints/TrelvikEndpoints.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "HAL/PlatformFileManager.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "Materials/MaterialExpressionScalarParameter.h"
#include "UObject/UObjectGlobals.h"

#include <functional>

namespace
{
	struct FMaterialJob
	{
		const char* Label;
		std::function<TSharedPtr<FJsonObject>(const FString&)> Handler;
		const char* Script;
		const char* Payload;
		const char* Result;
		const char* ValidBody;
	};

	const FMaterialJob Jobs[] = {
		{"deploy", &HandleMaterialDeploy, "_tk_material_deploy.py", "_tk_material_deploy_payload.json", "_tk_material_deploy_result.json",
			R"({"name":"M_Job","path":"/Game/Jobs"})"},
		{"enrich", &HandleMaterialEnrich, "_tk_material_enrich.py", "_tk_material_enrich_payload.json", "_tk_material_enrich_result.json",
			R"({"materialPath":"/Game/Jobs/M_Job.M_Job"})"},
	};

	/** A stand-in script that writes Text (verbatim) as its result; none when Text is empty. */
	std::string ScriptWritingResult(const std::string& Text)
	{
		if (Text.empty())
		{
			return "pass\n";
		}
		return "with open(__tk_result_path, 'w', encoding='utf-8') as f:\n    f.write(r'''" + Text + "''')\n";
	}
}

class MaterialJobTest : public ScriptJobTest
{
protected:
	std::string Reply(const FMaterialJob& Job, const std::string& Body)
	{
		return ToJsonText(Job.Handler(Wide(Body)));
	}
};

TEST_F(MaterialJobTest, RequestErrorsAnswerBeforePythonIsAsked)
{
	// No Python loaded: every one of these must fail on the request, not on Python.
	const struct
	{
		int Job;
		const char* Body;
		const char* Expected;
	} Cases[] = {
		{0, "not json", R"({"success":false,"error":"Invalid JSON body"})"},
		{1, "[1]", R"({"success":false,"error":"Invalid JSON body"})"},
		{0, R"({"path":"/Game/X"})", R"({"success":false,"error":"Missing 'name' field"})"},
		{1, R"({"path":"/Game/X"})", R"({"success":false,"error":"Missing 'materialPath' field"})"},
		{0, R"({"name":"M","path":"/Game"})", R"({"success":false,"error":"Invalid asset path"})"},
		{0, R"({"name":"M","path":"/Game/../x"})", R"({"success":false,"error":"Invalid asset path"})"},
		{1, R"({"materialPath":"/Temp/M.M"})", R"({"success":false,"error":"Invalid asset path"})"},
		{1, R"({"materialPath":""})", R"({"success":false,"error":"Invalid asset path"})"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Reply(Jobs[Case.Job], Case.Body), Case.Expected) << Jobs[Case.Job].Label << " " << Case.Body;
	}
	EXPECT_TRUE(WorkFiles().empty());

	// What passes the request checks reaches the Python check: an empty name, a missing path (the
	// default folder is tested), an enrich path that is a folder.
	const char* const Passing[][2] = {
		{"deploy", R"({"name":""})"},
		{"deploy", R"({"NAME":"M_Upper","PATH":"/game/x"})"},
		{"enrich", R"({"materialPath":"/Game/Materials"})"},
	};
	for (const auto& [Label, Body] : Passing)
	{
		const FMaterialJob& Job = std::string(Label) == "deploy" ? Jobs[0] : Jobs[1];
		EXPECT_EQ(ToJsonText(Job.Handler(Wide(Body))).rfind(R"({"pythonAvailable":false,)", 0), 0u) << Body;
	}
}

TEST_F(MaterialJobTest, WithoutPythonEachJobSaysSoAndWritesNothing)
{
	EXPECT_EQ(Reply(Jobs[0], Jobs[0].ValidBody),
		R"({"pythonAvailable":false,"success":false,"error":"Python Editor Script Plugin is not enabled or Python is not initialized. Enable it in Edit > Plugins > Scripting > Python Editor Script Plugin, then restart the editor."})");
	EXPECT_EQ(Reply(Jobs[1], Jobs[1].ValidBody), R"({"pythonAvailable":false,"success":false,"error":"Python Editor Script Plugin is not enabled."})");
	EXPECT_TRUE(WorkFiles().empty());
}

TEST_F(MaterialJobTest, ScriptOutcomes)
{
	LoadPython();
	const struct
	{
		int Job;
		const char* Result;      // what the stand-in script writes ("" writes nothing)
		const char* Expected;    // the whole reply
		bool bFilesGone;         // payload, result and script copy all deleted
	} Cases[] = {
		{0, R"({"success": true, "materialPath": "/Game/Jobs/M_Job.M_Job"})", R"({"success":true,"materialPath":"/Game/Jobs/M_Job.M_Job","pythonAvailable":true})", true},
		{1, R"({"pythonAvailable": false, "success": true, "x": 1})", R"({"pythonAvailable":true,"success":true,"x":1})", true},
		{0, R"({"success": false, "error": "from the script"})", R"({"success":false,"error":"from the script","pythonAvailable":true})", true},
		{0, "", R"({"pythonAvailable":true,"success":false,"error":"Deploy script did not produce a result file"})", false},
		{1, "", R"({"pythonAvailable":true,"success":false,"error":"Enrich script did not produce a result file"})", false},
		{0, "[1, 2", R"({"pythonAvailable":true,"success":false,"error":"Failed to parse deploy result JSON"})", true},
		{1, "[1, 2", R"({"pythonAvailable":true,"success":false,"error":"Failed to parse enrich result JSON"})", true},
		{0, "unreadable", R"({"pythonAvailable":true})", true},
		{1, "unreadable", R"({"pythonAvailable":true})", true},
	};
	for (const auto& Case : Cases)
	{
		const FMaterialJob& Job = Jobs[Case.Job];
		SCOPED_TRACE(std::string(Job.Label) + " " + Case.Result);
		// "unreadable": the script writes a result that the file layer then refuses to open.
		const bool bUnreadable = std::string(Case.Result) == "unreadable";
		WriteResourceScript(Job.Script, ScriptWritingResult(bUnreadable ? R"({"success": true})" : Case.Result));
		FRefusingPlatformFile Refusing(Wide(Job.Result), FRefusingPlatformFile::EAction::Read);
		if (bUnreadable)
		{
			ASSERT_TRUE(Refusing.Initialize(&FPlatformFileManager::Get().GetPlatformFile(), TEXT("")));
			ASSERT_TRUE(FPlatformFileManager::Get().InsertPlatformFile(&Refusing));
		}
		const std::string Answer = Reply(Job, Job.ValidBody);
		if (bUnreadable)
		{
			FPlatformFileManager::Get().RemovePlatformFile(&Refusing);
		}
		EXPECT_EQ(Answer, Case.Expected);
		const std::vector<std::string> Left = WorkFiles();
		const std::vector<std::string> Expected = Case.bFilesGone ? std::vector<std::string>{} : std::vector<std::string>{Job.Script, Job.Payload};
		EXPECT_EQ(Left, Expected);
		if (!Case.bFilesGone)
		{
			// The payload is the body exactly as received.
			EXPECT_EQ(ReadWorkFile(Job.Payload), Job.ValidBody);
		}
		for (const std::string& File : Left)
		{
			std::filesystem::remove(WorkDir() / File);
		}
	}
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Executing material deploy script..."));
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Executing material enrich script..."));
}

TEST_F(MaterialJobTest, ScriptLookupAndStaleResult)
{
	LoadPython();
	for (const FMaterialJob& Job : Jobs)
	{
		SCOPED_TRACE(Job.Label);
		// Neither a Resources script nor a work copy: the payload stays, nothing runs.
		RemoveResourceScript(Job.Script);
		const std::string Missing = Reply(Job, Job.ValidBody);
		EXPECT_NE(Missing.find(std::string(Job.Label) == "deploy"
			? R"("error":"Material deploy script not found. Ensure _tk_material_deploy.py is in the plugin Resources folder.")"
			: R"("error":"Material enrich script not found.")"), std::string::npos) << Missing;
		EXPECT_EQ(WorkFiles(), std::vector<std::string>{Job.Payload});

		// A work copy left by an earlier run stands in for the missing Resources script; a stale
		// result from a crashed run is never read as this run's.
		WriteWorkFile(Job.Script, ScriptWritingResult(R"({"success": true, "from": "work copy"})"));
		WriteWorkFile(Job.Result, R"({"success": true, "from": "stale"})");
		EXPECT_EQ(Reply(Job, Job.ValidBody), R"({"success":true,"from":"work copy","pythonAvailable":true})");
		EXPECT_TRUE(WorkFiles().empty());
	}
}

TEST_F(MaterialJobTest, ShippedDeployScriptRefusesBadDesignsAndReportsWhatItCouldNotApply)
{
	LoadPython();
	InstallShippedScript("_tk_material_deploy.py");
	const struct
	{
		const char* Body;
		const char* Error;
	} Refused[] = {
		{R"({"name":""})", "Invalid material name: ''"},
		{R"({"name":"M Bad/Name","path":"/Game/Made"})", "Invalid material name: 'M Bad/Name'"},
		{R"({"name":"M_Ok","path":"/Game/Made/../../Engine"})", nullptr},
		{R"({"name":"M_Ok","path":"/Game/Made","expressions":{"a":1}})", "'expressions' must be an array"},
	};
	for (const auto& Case : Refused)
	{
		const TSharedPtr<FJsonObject> Result = HandleMaterialDeploy(Wide(Case.Body));
		if (Case.Error == nullptr)
		{
			// The plug-in stops a path with "..": the script is never asked.
			EXPECT_EQ(ToJsonText(Result), R"({"success":false,"error":"Invalid asset path"})");
			continue;
		}
		EXPECT_FALSE(Result->GetBoolField(TEXT("success"))) << Case.Body;
		EXPECT_EQ(Utf8(Result->GetStringField(TEXT("error"))), Case.Error) << Case.Body;
	}

	// A design with parts that cannot apply: the material is made from the rest, and each part
	// that failed is named.
	const TSharedPtr<FJsonObject> Result = HandleMaterialDeploy(Wide(R"({
		"name": "M_Partly", "path": "/Game/Made",
		"materialSettings": {"blendMode": "Masked", "shadingModel": "Glowing", "twoSided": "yes"},
		"expressions": [
			{"name": "Gain", "class": "MaterialExpressionScalarParameter", "posX": -300, "posY": 0,
			 "properties": {"parameter_name": "Gain", "default_value": 2.5, "no_such_property": 1}},
			{"name": "Mul", "class": "Multiply", "posX": -100, "posY": 0, "properties": {"const_b": "many"}},
			{"name": "Odd", "class": "MaterialExpressionNoSuchThing"},
			{"name": "Abstract", "class": "MaterialExpression"}
		],
		"connections": [
			{"fromExpression": "Gain", "toExpression": "Mul", "toInput": "A"},
			{"fromExpression": "Gain", "toExpression": "Mul", "toInput": "Z"},
			{"fromExpression": "Missing", "toExpression": "Mul", "toInput": "B"}
		],
		"resultConnections": [{"pin": "BaseColor", "fromExpressionName": "Mul"}, {"pin": "Sparkle", "fromExpressionName": "Mul"}],
		"scalarParameters": [{"name": "Gain", "value": 4}, {"name": "Absent", "value": 1}]
	})"));
	ASSERT_TRUE(Result->GetBoolField(TEXT("success"))) << ToJsonText(Result);
	TArray<FString> Where;
	for (const TSharedPtr<FJsonValue>& Failure : Result->GetArrayField(TEXT("failures")))
	{
		Where.Add(Failure->AsObject()->GetStringField(TEXT("where")));
	}
	EXPECT_EQ(Where, (TArray<FString>{TEXT("materialSettings.shadingModel"), TEXT("materialSettings.twoSided"), TEXT("Gain.properties.no_such_property"),
		TEXT("Mul.properties.const_b"), TEXT("expressions[2]"), TEXT("expressions[3]"), TEXT("connections[1]"), TEXT("connections[2]"),
		TEXT("resultConnections[1]"), TEXT("scalarParameters[1]")}));
	EXPECT_EQ(Result->GetNumberField(TEXT("settingsApplied")), 1);
	EXPECT_EQ(Result->GetNumberField(TEXT("expressionConnectionsWired")), 1);
	EXPECT_EQ(Result->GetNumberField(TEXT("resultConnectionsWired")), 1);

	UMaterial* Material = LoadObject<UMaterial>(nullptr, TEXT("/Game/Made/M_Partly.M_Partly"));
	ASSERT_NE(Material, nullptr);
	EXPECT_EQ(Material->BlendMode, BLEND_Masked);
	EXPECT_FALSE(Material->IsTwoSided());
	ASSERT_EQ(Material->GetExpressions().Num(), 2);
	const UMaterialExpressionScalarParameter* Gain = Cast<UMaterialExpressionScalarParameter>(Material->GetExpressions()[0]);
	ASSERT_NE(Gain, nullptr);
	EXPECT_EQ(Gain->GetName(), TEXT("Gain"));
	EXPECT_EQ(Gain->DefaultValue, 4.0f);
	EXPECT_EQ(Gain->MaterialExpressionEditorX, -300);
	const UMaterialExpressionMultiply* Mul = Cast<UMaterialExpressionMultiply>(Material->GetExpressions()[1]);
	ASSERT_NE(Mul, nullptr);
	EXPECT_EQ(Mul->A.Expression, Gain);
	EXPECT_EQ(Mul->B.Expression, nullptr);
	EXPECT_EQ(Material->BaseColor.Expression, Mul);
}

TEST_F(MaterialJobTest, ShippedEnrichScriptRefusesWhatIsNoMaterial)
{
	LoadPython();
	InstallShippedScript("_tk_material_enrich.py");
	ASSERT_TRUE(RunPython("import unreal\nunreal.AssetToolsHelpers.get_asset_tools().create_asset('BP_Flat', '/Game/Jobs', unreal.Blueprint, unreal.BlueprintFactory())"))
		<< ::testing::PrintToString(PythonErrors());
	// The script's own failures pass through as they are; the plug-in adds no compile errors to
	// them.
	const struct
	{
		const char* Body;
		const char* Expected;
	} Cases[] = {
		{R"({"materialPath":"/Game/Jobs/M_None.M_None"})",
			R"({"success":false,"error":"Material not found: /Game/Jobs/M_None.M_None","pythonAvailable":true})"},
		{R"({"materialPath":"/Game/Jobs/BP_Flat.BP_Flat"})",
			R"x({"success":false,"error":"Not a base material: /Game/Jobs/BP_Flat.BP_Flat (Blueprint)","pythonAvailable":true})x"},
		{R"({"materialPath":"/Game/Materials"})",
			R"({"success":false,"error":"Material not found: /Game/Materials","pythonAvailable":true})"},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(ToJsonText(HandleMaterialEnrich(Wide(Case.Body))), Case.Expected) << Case.Body;
	}
}

TEST_F(MaterialJobTest, MaterialEditingFromPythonIsAsStrictAsTheEditor)
{
	LoadPython();
	// What the scripts rely on works; what the editor refuses is refused here too.
	const bool bRan = RunPython(R"(
import unreal
lib = unreal.MaterialEditingLibrary
m = unreal.AssetToolsHelpers.get_asset_tools().create_asset('M_Py', '/Game/Py', unreal.Material, unreal.MaterialFactoryNew())
p = lib.create_material_expression(m, unreal.MaterialExpressionScalarParameter, -200, 40)
p.set_editor_property('parameter_name', 'Gain')
p.set_editor_property('default_value', 0.5)
mul = lib.create_material_expression(m, unreal.MaterialExpressionMultiply)
mul.set_editor_property('material_expression_editor_x', -50)
assert lib.connect_material_expressions(p, '', mul, 'B')
assert lib.connect_material_property(mul, '', unreal.MaterialProperty.MP_ROUGHNESS)
assert lib.get_material_property_input_node(m, unreal.MaterialProperty.MP_ROUGHNESS) == mul
assert lib.get_material_property_input_node(m, unreal.MaterialProperty.MP_BASE_COLOR) is None
assert list(lib.get_inputs_for_material_expression(m, mul)) == [None, p]
assert list(lib.get_material_expression_input_names(mul)) == ['A', 'B']
assert [str(n) for n in lib.get_scalar_parameter_names(m)] == ['Gain']
assert lib.get_material_default_scalar_parameter_value(m, 'Gain') == 0.5
assert lib.get_material_default_scalar_parameter_value(m, 'Absent') == 0.0
assert lib.get_material_default_texture_parameter_value(m, 'Absent') is None
assert mul.get_editor_property('material_expression_editor_x') == -50 and p.material_expression_editor_y == 40
m.set_editor_property('shading_model', unreal.MaterialShadingModel.MSM_UNLIT)
m.set_editor_property('num_customized_u_vs', 2)

def refused(call, error):
    try:
        call()
    except error:
        return True
    return False

mi = unreal.new_object(unreal.MaterialInstanceConstant)
assert refused(lambda: lib.recompile_material(mi), TypeError)
assert refused(lambda: lib.get_material_default_scalar_parameter_value(mi, 'Gain'), TypeError)
assert refused(lambda: lib.create_material_expression(m, unreal.Actor), TypeError)
assert refused(lambda: p.set_editor_property('default_value', 'much'), TypeError)
assert refused(lambda: p.set_editor_property('no_such_property', 1), Exception)
assert refused(lambda: m.set_editor_property('blend_mode', unreal.MaterialShadingModel.MSM_UNLIT), TypeError)
assert not hasattr(lib, 'get_material_expressions')
)");
	EXPECT_TRUE(bRan) << ::testing::PrintToString(PythonErrors());
	UMaterial* Material = LoadObject<UMaterial>(nullptr, TEXT("/Game/Py/M_Py.M_Py"));
	ASSERT_NE(Material, nullptr);
	EXPECT_EQ(Material->GetShadingModels().GetShadingModelField(), 1u << MSM_Unlit);
	EXPECT_EQ(Material->NumCustomizedUVs, 2);
}

TEST_F(MaterialJobTest, PayloadIsTheBodyAsReceived)
{
	LoadPython();
	// The script echoes its payload: no default folder is written into it, an empty name reaches
	// it, and the keys keep their spelling and order.
	const std::string Echo = "import shutil\nshutil.copyfile(__tk_payload_path, __tk_result_path)\n";
	const char* const Bodies[][2] = {
		{R"({"name":"","Extra":[1,2]})", R"({"name":"","Extra":[1,2],"pythonAvailable":true})"},
		{R"({"materialPath":"/game/M.M","success":true})", R"({"materialPath":"/game/M.M","success":true,"pythonAvailable":true})"},
	};
	for (int32 Index = 0; Index < 2; ++Index)
	{
		WriteResourceScript(Jobs[Index].Script, Echo);
		EXPECT_EQ(Reply(Jobs[Index], Bodies[Index][0]), Bodies[Index][1]);
	}
}
