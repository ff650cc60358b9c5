// The component library: property names in snake case, the metadata file of every component
// class, and the route's reply with the shipped library script.
#include "ScriptJobsTestSupport.h"

#include "Endpoints/TrelvikEndpoints.h"

#include "Components/ActorComponent.h"
#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "UObject/UObjectHash.h"

#include <fstream>
#include <iterator>

TEST(PropertyNameToSnakeCase, ConvertsNamesAsTheLibraryAndScriptsSpellThem)
{
	const struct
	{
		const TCHAR* Name;
		const TCHAR* Expected;
	} Cases[] = {
		{TEXT("RelativeLocation"), TEXT("relative_location")},
		{TEXT("bVisible"), TEXT("visible")},
		{TEXT("bHiddenInGame"), TEXT("hidden_in_game")},
		{TEXT("UVScale"), TEXT("uv_scale")},                 // a run of capitals splits before its last one
		{TEXT("B_Thing"), TEXT("_thing")},                   // the prefix test ignores case and runs last
		{TEXT("bX"), TEXT("x")},
		{TEXT("b"), TEXT("b")},                              // a lone b stays
		{TEXT("X"), TEXT("x")},                              // one capital: no underscore at position 0
		{TEXT("RelativeScale3D"), TEXT("relative_scale3d")},
		{TEXT("CastShadow"), TEXT("cast_shadow")},
		{TEXT("LODParentPrimitive"), TEXT("lod_parent_primitive")},
		{TEXT("K2_Name"), TEXT("k2__name")},                 // an underscore does not stop the rule
		{TEXT("already_snake"), TEXT("already_snake")},
		{TEXT("ÄpfelBaum"), TEXT("Äpfel_baum")},             // capitals beyond A-Z keep their case
		{TEXT("GrößeÜber"), TEXT("größe_Über")},             // ... and still get the underscore
		{TEXT(""), TEXT("")},
		{TEXT("b_"), TEXT("b_")},                            // "b_" alone is not longer than 2
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(PropertyNameToSnakeCase(Case.Name), FString(Case.Expected)) << Utf8(Case.Name);
	}
}

class ComponentLibraryTest : public ScriptJobTest
{
};

TEST_F(ComponentLibraryTest, MetadataFileListsEveryComponentClassWithItsPropertiesAndFlags)
{
	const FString Path = FPaths::Combine(Wide(Root.string()), TEXT("metadata.json"));
	WritePropertyMetadataFile(Path);

	FString Text;
	ASSERT_TRUE(FFileHelper::LoadFileToString(Text, *Path));
	EXPECT_TRUE(Text.StartsWith(TEXT("{\r\n\t\""))) << "pretty-printed with tabs and CR LF";
	const TSharedPtr<FJsonObject> Root = ParseJson(Utf8(Text));

	TArray<UClass*> Derived;
	GetDerivedClasses(UActorComponent::StaticClass(), Derived, true);
	EXPECT_EQ(Root->Values.Num(), Derived.Num() + 1);
	EXPECT_TRUE(Utf8(Text).find("\"ActorComponent\"") < Utf8(Text).find("\"SceneComponent\"")) << "ActorComponent comes first";
	EXPECT_TRUE(HasLine(TrelvikLines(), "Log: Property metadata gathered for " + std::to_string(Derived.Num() + 1) + " component classes"));

	const TSharedPtr<FJsonObject> Light = Root->GetObjectField(TEXT("PointLightComponent"));
	EXPECT_TRUE(Light->GetBoolField(TEXT("isSceneComponent")));
	EXPECT_FALSE(Root->GetObjectField(TEXT("ActorComponent"))->GetBoolField(TEXT("isSceneComponent")));
	const TSharedPtr<FJsonObject> Properties = Light->GetObjectField(TEXT("properties"));
	// Own properties first, then those of the super classes.
	EXPECT_EQ(Properties->Values.begin()->Key, TEXT("use_inverse_squared_falloff"));
	EXPECT_EQ(ToJsonText(Properties->GetObjectField(TEXT("intensity"))),
		"{\"category\":\"Light\",\"editable\":true,\"blueprintReadWrite\":true,\"replicated\":false,\"exposeOnSpawn\":false}");
	// A property without a category and without flags.
	EXPECT_EQ(ToJsonText(Properties->GetObjectField(TEXT("attach_parent"))),
		"{\"editable\":false,\"blueprintReadWrite\":false,\"replicated\":false,\"exposeOnSpawn\":false}");
	// Replicated, edit-defaults-only.
	EXPECT_TRUE(Properties->GetObjectField(TEXT("replicates"))->GetBoolField(TEXT("replicated")));
	// Inherited by every class: listed in each entry.
	EXPECT_TRUE(Root->GetObjectField(TEXT("BoxComponent"))->GetObjectField(TEXT("properties"))->HasField(TEXT("relative_location")));
}

TEST_F(ComponentLibraryTest, ReplyIsTheShippedScriptsLibrary)
{
	LoadPython();
	InstallShippedScript("_tk_enrich_component_library.py");

	const TSharedPtr<FJsonObject> Reply = HandleEnrichComponentLibrary(TEXT("not even JSON"));
	ASSERT_TRUE(Reply->GetBoolField(TEXT("success"))) << ToJsonText(Reply);
	EXPECT_FALSE(Reply->HasField(TEXT("pythonAvailable"))) << "the script's object replaces everything";
	const TSharedPtr<FJsonObject> Classes = Reply->GetObjectField(TEXT("classes"));
	EXPECT_EQ((int32)Reply->GetNumberField(TEXT("classCount")), Classes->Values.Num());

	const TSharedPtr<FJsonObject> Spot = Classes->GetObjectField(TEXT("SpotLightComponent"));
	EXPECT_TRUE(Spot->GetBoolField(TEXT("isSceneComponent")));
	EXPECT_EQ(ToJsonText(Spot->GetObjectField(TEXT("properties"))->GetObjectField(TEXT("outer_cone_angle"))),
		"{\"category\":\"Light\",\"editable\":true,\"blueprintReadWrite\":true,\"replicated\":false,\"exposeOnSpawn\":false}");
	// Editable properties by category, in property order; not editable ones are not grouped.
	const TArray<TSharedPtr<FJsonValue>>& Shape = Classes->GetObjectField(TEXT("BoxComponent"))->GetObjectField(TEXT("categories"))->GetArrayField(TEXT("Shape"));
	ASSERT_GE(Shape.Num(), 2);
	EXPECT_EQ(Shape[0]->AsString(), TEXT("box_extent"));
	EXPECT_EQ(Shape[1]->AsString(), TEXT("shape_color"));
	const TSharedPtr<FJsonObject> SceneCategories = Classes->GetObjectField(TEXT("SceneComponent"))->GetObjectField(TEXT("categories"));
	for (const auto& Category : SceneCategories->Values)
	{
		for (const TSharedPtr<FJsonValue>& Name : Category.Value->AsArray())
		{
			EXPECT_NE(Name->AsString(), TEXT("attach_parent"));
		}
	}
	EXPECT_TRUE(WorkFileExists("_tk_property_metadata.json"));
	EXPECT_FALSE(WorkFileExists("_tk_enrich_component_library_result.json"));
}

TEST_F(ComponentLibraryTest, ShippedScriptReportsAMissingMetadataFile)
{
	LoadPython();
	InstallShippedScript("_tk_enrich_component_library.py");
	ASSERT_TRUE(RunPython("__tk_metadata_path = r'" + (Root / "absent.json").string() + "'; __tk_result_path = r'" + (Root / "out.json").string() +
		"'\nexec(open(r'" + (ResourcesDir() / "_tk_enrich_component_library.py").string() + "', encoding='utf-8').read())"));
	std::ifstream In(Root / "out.json");
	std::string Text((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
	const TSharedPtr<FJsonObject> Result = ParseJson(Text);
	EXPECT_FALSE(Result->GetBoolField(TEXT("success")));
	EXPECT_NE(Utf8(Result->GetStringField(TEXT("error"))).find("FileNotFoundError"), std::string::npos);
}
