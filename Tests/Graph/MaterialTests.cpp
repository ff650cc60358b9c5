// Materials: the name tables and settings of the paste route, the material document, clearing a
// material's graph, and the paste route's endpoint on real node text.
#include "GraphTestSupport.h"

#include "Endpoints/MaterialEndpoints.h"
#include "Endpoints/TrelvikEndpoints.h"
#include "TrelvikHelpers.h"
#include "TrelvikMaterialHelper.h"

#include "Dom/JsonObject.h"
#include "EdGraphUtilities.h"
#include "Engine/Texture2D.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "MaterialEditingLibrary.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionConstant2Vector.h"
#include "Materials/MaterialExpressionConstant3Vector.h"
#include "Materials/MaterialExpressionConstant4Vector.h"
#include "Materials/MaterialExpressionCustom.h"
#include "Materials/MaterialExpressionMaterialAttributeLayers.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "Materials/MaterialExpressionNamedReroute.h"
#include "Materials/MaterialExpressionScalarParameter.h"
#include "Materials/MaterialExpressionTextureCoordinate.h"
#include "Materials/MaterialExpressionTextureObject.h"
#include "Materials/MaterialExpressionTextureSample.h"
#include "Materials/MaterialExpressionTextureSampleParameter2D.h"
#include "Materials/MaterialExpressionVectorParameter.h"
#include "Materials/MaterialFunctionMaterialLayer.h"
#include "Materials/MaterialFunctionMaterialLayerBlend.h"
#include "Materials/MaterialInstanceConstant.h"
#include "RHI.h"
#include "UObject/Package.h"

#include <gtest/gtest.h>

using namespace GraphTest;

namespace
{
	std::string Json(const TSharedPtr<FJsonObject>& Object)
	{
		return Utf8(JsonObjectToString(Object));
	}

	UMaterial* MakeMaterial(const TCHAR* Name)
	{
		static int32 Counter = 0;
		UPackage* Package = CreatePackage(*FString::Printf(TEXT("/Game/MaterialTests/%s_%d"), Name, Counter++));
		return NewObject<UMaterial>(Package, FName(Name), RF_Public | RF_Standalone);
	}

	template <typename T>
	T* AddExpression(UMaterial* Material, int32 X = 0, int32 Y = 0)
	{
		return Cast<T>(UMaterialEditingLibrary::CreateMaterialExpression(Material, T::StaticClass(), X, Y));
	}

	TSharedPtr<FJsonObject> Object(const FString& Text)
	{
		return ParseJsonObject(Text);
	}
}

TEST(MaterialNames, SettingNamesIgnoreCaseAndUnknownNamesKeepTheDefault)
{
	struct FCase
	{
		int32 (*Parse)(const FString&, int32);
		const TCHAR* Name;
		int32 Expected;
	};
	const FCase Cases[] = {
		{&ParseMaterialDomain, TEXT("surface"), 0},
		{&ParseMaterialDomain, TEXT("UserInterface"), 5},
		{&ParseMaterialDomain, TEXT("Surface "), -7},
		{&ParseMaterialDomain, TEXT("RuntimeVirtualTexture"), -7},
		{&ParseBlendMode, TEXT("MASKED"), 1},
		{&ParseBlendMode, TEXT("TranslucentColoredTransmittance"), 7},
		{&ParseBlendMode, TEXT("Opaque2"), -7},
		{&ParseShadingModel, TEXT("clearcoat"), 4},
		{&ParseShadingModel, TEXT("ThinTranslucent"), 11},
		{&ParseShadingModel, TEXT("Substrate"), -7},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Parse(Case.Name, -7), Case.Expected) << Utf8(Case.Name);
	}
}

TEST(MaterialNames, ResultPins)
{
	const TPair<const TCHAR*, int32> Known[] = {
		{TEXT("BaseColor"), 5}, {TEXT("basecolor"), 5}, {TEXT("OpacityOverride"), 1}, {TEXT("Opacity"), 1}, {TEXT("FinalColor"), 0},
		{TEXT("ShadingModelPin"), 29}, {TEXT("FrontMaterial"), 30}, {TEXT("MaterialAttributes"), 33}, {TEXT("uv7"), 27}, {TEXT("UV0"), 20},
	};
	for (const TPair<const TCHAR*, int32>& Case : Known)
	{
		bool bFound = false;
		EXPECT_EQ((int32)ParseMaterialProperty(Case.Key, bFound), Case.Value) << Utf8(Case.Key);
		EXPECT_TRUE(bFound) << Utf8(Case.Key);
	}
	for (const TCHAR* Unknown : {TEXT("UV8"), TEXT("UV10"), TEXT("Base Color"), TEXT(""), TEXT("CustomOutput")})
	{
		bool bFound = true;
		ParseMaterialProperty(Unknown, bFound);
		EXPECT_FALSE(bFound) << Utf8(Unknown);
	}
}

TEST(MaterialSettings, AppliesEveryKeyAndCountsUnknownNames)
{
	UMaterial* Material = MakeMaterial(TEXT("M_Settings"));
	const int32 Applied = ApplyMaterialSettings(Material, Object(TEXT(R"({"domain":"postprocess","blendMode":"NoSuchMode","shadingModel":"ClearCoat",
		"twoSided":true,"opacityMaskClipValue":0.25,"translucencyLightingMode":"SurfaceForwardShading","refractionMethod":"None",
		"numCustomizedUVs":99,"maxWorldPositionOffsetDisplacement":12.5,"allowNegativeEmissiveColor":true,"useMaterialAttributes":true,
		"ditheredLODTransition":true,"unknownKey":1})")));
	EXPECT_EQ(Applied, 12);
	EXPECT_EQ(Material->MaterialDomain, MD_PostProcess);
	EXPECT_EQ(Material->BlendMode, BLEND_Opaque) << "an unknown blend mode leaves the mode as it was";
	EXPECT_TRUE(Material->GetShadingModels().HasShadingModel(MSM_ClearCoat));
	EXPECT_TRUE(Material->IsTwoSided());
	EXPECT_FLOAT_EQ(Material->OpacityMaskClipValue, 0.25f);
	EXPECT_EQ(Material->TranslucencyLightingMode, TLM_SurfacePerPixelLighting);
	EXPECT_EQ(Material->RefractionMethod.GetIntValue(), 3);
	EXPECT_EQ(Material->NumCustomizedUVs, 99);
	EXPECT_FLOAT_EQ(Material->MaxWorldPositionOffsetDisplacement, 12.5f);
	EXPECT_TRUE(Material->bAllowNegativeEmissiveColor && Material->bUseMaterialAttributes && Material->DitheredLODTransition);

	// An unknown shading model falls back to DefaultLit; an empty object applies nothing.
	EXPECT_EQ(ApplyMaterialSettings(Material, Object(TEXT(R"({"shadingModel":"Glass"})"))), 1);
	EXPECT_EQ(Material->GetShadingModels().GetShadingModelField(), 1 << MSM_DefaultLit);
	EXPECT_EQ(ApplyMaterialSettings(Material, Object(TEXT("{}"))), 0);
}

TEST(MaterialDocument, BaseMaterialKeysAndOrder)
{
	UMaterial* Material = MakeMaterial(TEXT("M_Doc"));
	Material->BlendMode = BLEND_Masked;
	Material->SetShadingModel(MSM_ClearCoat);
	Material->ShadingModels.AddShadingModel(MSM_DefaultLit);
	Material->RefractionMethod = RM_2DOffset;
	UMaterialExpressionScalarParameter* Rough = AddExpression<UMaterialExpressionScalarParameter>(Material);
	Rough->ParameterName = TEXT("Rough");
	Rough->DefaultValue = 0.5f;
	UMaterialExpressionVectorParameter* Tint = AddExpression<UMaterialExpressionVectorParameter>(Material);
	Tint->ParameterName = TEXT("Tint");
	Tint->DefaultValue = FLinearColor(1.0f, 0.5f, 0.25f, 1.0f);
	UMaterialExpressionTextureSampleParameter2D* Empty = AddExpression<UMaterialExpressionTextureSampleParameter2D>(Material);
	Empty->ParameterName = TEXT("Detail");

	TSharedPtr<FJsonObject> Document = SerializeMaterial(Material);
	const std::string Path = Utf8(Material->GetPathName());
	EXPECT_EQ(Json(Document), "{\"name\":\"M_Doc\",\"path\":\"" + Path + "\",\"sourceAddon\":\"materials\",\"isMaterialInstance\":false,"
		"\"materialSettings\":{\"domain\":\"Surface\",\"blendMode\":\"Masked\",\"shadingModel\":\"DefaultLit\",\"twoSided\":false,"
		"\"opacityMaskClipValue\":0.33329999446868896,\"translucencyLightingMode\":\"VolumetricNonDirectional\",\"numCustomizedUVs\":0,"
		"\"maxWorldPositionOffsetDisplacement\":0,\"allowNegativeEmissiveColor\":false,\"useMaterialAttributes\":false,\"ditheredLODTransition\":false},"
		"\"scalarParameters\":[{\"name\":\"Rough\",\"value\":0.5}],\"vectorParameters\":[{\"name\":\"Tint\",\"value\":[1,0.5,0.25,1]}],"
		"\"textureParameters\":[{\"name\":\"Detail\"}],\"staticSwitchParameters\":[]}");
}

TEST(MaterialDocument, InstanceHasParentAndEffectiveValuesButNoSettings)
{
	UMaterial* Parent = MakeMaterial(TEXT("M_Parent"));
	UMaterialExpressionScalarParameter* Rough = AddExpression<UMaterialExpressionScalarParameter>(Parent);
	Rough->ParameterName = TEXT("Rough");
	Rough->DefaultValue = 0.5f;
	UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/MaterialTests/T_Grain")), TEXT("T_Grain"), RF_Public | RF_Standalone);
	UMaterialExpressionTextureSampleParameter2D* Grain = AddExpression<UMaterialExpressionTextureSampleParameter2D>(Parent);
	Grain->ParameterName = TEXT("Grain");
	UMaterialInstanceConstant* Instance = NewObject<UMaterialInstanceConstant>(CreatePackage(TEXT("/Game/MaterialTests/MI_Child")), TEXT("MI_Child"), RF_Public | RF_Standalone);
	Instance->SetParentEditorOnly(Parent);
	Instance->SetScalarParameterValueEditorOnly(FMaterialParameterInfo(TEXT("Rough")), 0.75f);
	Instance->SetTextureParameterValueEditorOnly(FMaterialParameterInfo(TEXT("Grain")), Texture);

	TSharedPtr<FJsonObject> Document = SerializeMaterial(Instance);
	AddNodeTexturesMap(Instance, Document);
	AddNodeCustomCodeMap(Instance, Document);
	EXPECT_EQ(Json(Document), "{\"name\":\"MI_Child\",\"path\":\"/Game/MaterialTests/MI_Child.MI_Child\",\"sourceAddon\":\"materials\",\"isMaterialInstance\":true,"
		"\"parentMaterial\":\"" + Utf8(Parent->GetPathName()) + "\",\"scalarParameters\":[{\"name\":\"Rough\",\"value\":0.75}],\"vectorParameters\":[],"
		"\"textureParameters\":[{\"name\":\"Grain\",\"texturePath\":\"/Game/MaterialTests/T_Grain.T_Grain\",\"textureName\":\"T_Grain\"}],\"staticSwitchParameters\":[]}");
	EXPECT_EQ(Json(SerializeMaterial(nullptr)), "{}");
}

// Parameter lookups answer from what was gathered at the last edit; every update path of the editor
// (details panel or script, the material's own post-edit update, the editing library, a recompile)
// must make the next lookup see the change.
TEST(MaterialParameters, LookupsFollowTheEditorsUpdates)
{
	struct FCase
	{
		const char* Label;
		void (*Edit)(UMaterial*, UMaterialExpressionScalarParameter*);
		std::string Expected; // each scalar parameter as "Name=Value;" in listing order
	};
	const FCase Cases[] = {
		{"renamed, expression updated", [](UMaterial*, UMaterialExpressionScalarParameter* Rough) { Rough->ParameterName = TEXT("Smooth"); Rough->PostEditChange(); }, "Smooth=0.5;"},
		{"value set, expression updated", [](UMaterial*, UMaterialExpressionScalarParameter* Rough) { Rough->DefaultValue = 0.75f; Rough->PostEditChange(); }, "Rough=0.75;"},
		{"renamed inside the material's edit", [](UMaterial* Material, UMaterialExpressionScalarParameter* Rough) { Material->PreEditChange(nullptr); Rough->ParameterName = TEXT("Smooth"); Material->PostEditChange(); }, "Smooth=0.5;"},
		{"renamed, then recompiled", [](UMaterial* Material, UMaterialExpressionScalarParameter* Rough) { Rough->ParameterName = TEXT("Smooth"); UMaterialEditingLibrary::RecompileMaterial(Material); }, "Smooth=0.5;"},
		{"added by the editing library", [](UMaterial* Material, UMaterialExpressionScalarParameter*)
			{
				UMaterialExpressionScalarParameter* Added = AddExpression<UMaterialExpressionScalarParameter>(Material);
				Added->ParameterName = TEXT("Smooth");
				Added->DefaultValue = 0.25f;
			}, "Rough=0.5;Smooth=0.25;"},
		{"same name added later, first one wins", [](UMaterial* Material, UMaterialExpressionScalarParameter*)
			{
				UMaterialExpressionScalarParameter* Added = AddExpression<UMaterialExpressionScalarParameter>(Material);
				Added->ParameterName = TEXT("Rough");
				Added->DefaultValue = 0.25f;
			}, "Rough=0.5;"},
		{"all deleted", [](UMaterial* Material, UMaterialExpressionScalarParameter*) { UMaterialEditingLibrary::DeleteAllMaterialExpressions(Material); }, ""},
		{"graph cleared", [](UMaterial* Material, UMaterialExpressionScalarParameter*) { UTrelvikMaterialHelper::ForceClearMaterialGraph(Material); }, ""},
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Label);
		UMaterial* Material = MakeMaterial(TEXT("M_Lookups"));
		UMaterialExpressionScalarParameter* Rough = AddExpression<UMaterialExpressionScalarParameter>(Material);
		Rough->ParameterName = TEXT("Rough");
		Rough->DefaultValue = 0.5f;
		const auto Scalars = [Material]()
		{
			TArray<FMaterialParameterInfo> Infos;
			TArray<FGuid> Ids;
			Material->GetAllScalarParameterInfo(Infos, Ids);
			std::string Text;
			for (const FMaterialParameterInfo& Info : Infos)
			{
				float Value = -1.0f;
				EXPECT_TRUE(Material->GetScalarParameterValue(Info, Value));
				Text += Utf8(Info.Name.ToString()) + "=" + Utf8(FString::SanitizeFloat(Value)) + ";";
			}
			return Text;
		};
		ASSERT_EQ(Scalars(), "Rough=0.5;");
		Case.Edit(Material, Rough);
		EXPECT_EQ(Scalars(), Case.Expected);
		float Value = -1.0f;
		EXPECT_EQ(Material->GetScalarParameterValue(FMaterialParameterInfo(TEXT("Rough")), Value), Case.Expected.find("Rough=") != std::string::npos);
	}
}

TEST(MaterialDocument, NodeMapsCoverTexturesAndCustomCode)
{
	UMaterial* Material = MakeMaterial(TEXT("M_Maps"));
	UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/MaterialTests/T_Maps")), TEXT("T_Maps"), RF_Public | RF_Standalone);
	AddExpression<UMaterialExpressionTextureObject>(Material)->Texture = Texture;
	AddExpression<UMaterialExpressionTextureObject>(Material);
	UMaterialExpressionCustom* Custom = AddExpression<UMaterialExpressionCustom>(Material);
	Custom->Code = TEXT("return A + B * C;");
	Custom->Description = TEXT("Mix");
	Custom->OutputType = CMOT_Float2;
	for (const TCHAR* Name : {TEXT("A"), TEXT("B"), TEXT("C")})
	{
		Custom->Inputs.AddDefaulted_GetRef().InputName = Name;
	}
	TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
	FLogCapture Log;
	AddNodeTexturesMap(Material, Document);
	AddNodeCustomCodeMap(Material, Document);
	EXPECT_EQ(Json(Document), "{\"nodeTextures\":{\"MaterialExpressionTextureObject_0\":\"/Game/MaterialTests/T_Maps.T_Maps\"},"
		"\"nodeCustomCode\":{\"MaterialExpressionCustom_0\":{\"code\":\"return A + B * C;\",\"description\":\"Mix\",\"inputs\":[\"A\",\"B\",\"C\"],\"outputType\":\"CMOT_Float2\"}}}");
	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{"Populated nodeTextures map: 1 entries", "Populated nodeCustomCode map: 1 entries"}));
}

TEST(MaterialDocument, NodeMapsReachIntoCalledFunctionsLayersAndBlends)
{
	// A function called by a node, a layer and a blend of a layer stack, each with a custom-code node
	// named as the material's own; the blend's also holds a texture node. Each function is walked once.
	const auto MakeFunction = [](UClass* Class, const TCHAR* Name, const TCHAR* Code)
	{
		UMaterialFunction* Function = NewObject<UMaterialFunction>(CreatePackage(*(FString(TEXT("/Game/MaterialTests/")) + Name)), Class, FName(Name), RF_Public | RF_Standalone);
		UMaterialExpressionCustom* Custom = NewObject<UMaterialExpressionCustom>(Function, TEXT("MaterialExpressionCustom_0"));
		Custom->Code = Code;
		Custom->Function = Function;
		Function->GetExpressionCollection().AddExpression(Custom);
		return Function;
	};
	UMaterialFunction* Called = MakeFunction(UMaterialFunction::StaticClass(), TEXT("MF_Called"), TEXT("return 1;"));
	UMaterialFunction* Layer = MakeFunction(UMaterialFunctionMaterialLayer::StaticClass(), TEXT("ML_Layer"), TEXT("return 2;"));
	UMaterialFunction* Blend = MakeFunction(UMaterialFunctionMaterialLayerBlend::StaticClass(), TEXT("MLB_Blend"), TEXT("return 3;"));
	UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/MaterialTests/T_Blend")), TEXT("T_Blend"), RF_Public | RF_Standalone);
	UMaterialExpressionTextureObject* BlendTexture = NewObject<UMaterialExpressionTextureObject>(Blend, TEXT("MaterialExpressionTextureObject_7"));
	BlendTexture->Texture = Texture;
	Blend->GetExpressionCollection().AddExpression(BlendTexture);
	EXPECT_EQ(Layer->GetMaterialFunctionUsage(), EMaterialFunctionUsage::MaterialLayer);
	EXPECT_EQ(Blend->GetMaterialFunctionUsage(), EMaterialFunctionUsage::MaterialLayerBlend);

	UMaterial* Material = MakeMaterial(TEXT("M_Layered"));
	UMaterialExpressionCustom* Own = AddExpression<UMaterialExpressionCustom>(Material);
	Own->Code = TEXT("return 0;");
	Own->Rename(TEXT("MaterialExpressionCustom_0"));
	AddExpression<UMaterialExpressionMaterialFunctionCall>(Material)->SetMaterialFunction(Called);
	UMaterialExpressionMaterialAttributeLayers* Stack = AddExpression<UMaterialExpressionMaterialAttributeLayers>(Material);
	Stack->DefaultLayers.Layers = {Layer, Layer, nullptr};
	Stack->DefaultLayers.Blends = {Blend};

	TArray<UMaterialExpressionCustom*> Customs;
	Material->GetAllExpressionsOfType(Customs);
	std::vector<std::string> Codes;
	for (const UMaterialExpressionCustom* Custom : Customs)
	{
		Codes.push_back(Utf8(Custom->Code));
	}
	EXPECT_EQ(Codes, (std::vector<std::string>{"return 0;", "return 1;", "return 2;", "return 3;"}));

	// One member per name: the one collected last.
	TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
	AddNodeTexturesMap(Material, Document);
	AddNodeCustomCodeMap(Material, Document);
	EXPECT_EQ(Json(Document), "{\"nodeTextures\":{\"MaterialExpressionTextureObject_7\":\"/Game/MaterialTests/T_Blend.T_Blend\"},"
		"\"nodeCustomCode\":{\"MaterialExpressionCustom_0\":{\"code\":\"return 3;\",\"description\":\"Custom\",\"inputs\":[],\"outputType\":\"CMOT_Float3\"}}}");
}

TEST(MaterialClear, RemovesExpressionsCommentsAndInputs)
{
	UMaterial* Material = MakeMaterial(TEXT("M_Clear"));
	UMaterialExpressionConstant* First = nullptr;
	for (int32 Index = 0; Index < 5; ++Index)
	{
		UMaterialExpressionConstant* Constant = AddExpression<UMaterialExpressionConstant>(Material);
		First = First ? First : Constant;
	}
	for (int32 Index = 0; Index < 2; ++Index)
	{
		Material->GetExpressionCollection().AddComment(NewObject<UMaterialExpressionComment>(Material));
	}
	ASSERT_TRUE(UMaterialEditingLibrary::ConnectMaterialProperty(First, TEXT(""), MP_Roughness));
	GetTransientPackage()->SetDirtyFlag(false);

	FLogCapture Log;
	EXPECT_EQ(UTrelvikMaterialHelper::ForceClearMaterialGraph(Material), 5);
	EXPECT_EQ(Material->GetExpressionCollection().Expressions.Num(), 0);
	EXPECT_EQ(Material->GetExpressionCollection().EditorComments.Num(), 0);
	EXPECT_EQ(Material->GetExpressionInputForProperty(MP_Roughness)->Expression, nullptr);
	EXPECT_TRUE(Material->GetOutermost()->IsDirty());
	EXPECT_EQ(UTrelvikMaterialHelper::ForceClearMaterialGraph(Material), 0);
	EXPECT_EQ(UTrelvikMaterialHelper::ForceClearMaterialGraph(nullptr), 0);
	EXPECT_EQ(Log.Lines(), (std::vector<std::string>{"ForceClearMaterialGraph removed 5 expressions from M_Clear",
		"ForceClearMaterialGraph removed 0 expressions from M_Clear", "Warning: ForceClearMaterialGraph called with null Material"}));
}

TEST(MaterialClear, ReachableFromScripts)
{
	UFunction* Function = UTrelvikMaterialHelper::StaticClass()->FindFunctionByName(TEXT("ForceClearMaterialGraph"));
	ASSERT_NE(Function, nullptr);
	EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_BlueprintCallable | FUNC_Static));
	EXPECT_EQ(Function->GetMetaData(TEXT("Category")), TEXT("Trelvik"));
}

TEST(MaterialCompile, ReportsWhatTheTranslatorRefuses)
{
	UMaterial* Material = MakeMaterial(TEXT("M_Compile"));
	UMaterialExpressionAdd* Add = AddExpression<UMaterialExpressionAdd>(Material);
	UMaterialExpressionMultiply* Multiply = AddExpression<UMaterialExpressionMultiply>(Material);
	ASSERT_TRUE(UMaterialEditingLibrary::ConnectMaterialProperty(Add, TEXT(""), MP_BaseColor));
	UMaterialEditingLibrary::RecompileMaterial(Material);
	EXPECT_EQ(Material->GetMaterialResource(GMaxRHIFeatureLevel)->GetCompileErrors().Num(), 0) << "constants stand in for empty A and B";

	// A cycle and a texture wired into a float input.
	ASSERT_TRUE(UMaterialEditingLibrary::ConnectMaterialExpressions(Multiply, TEXT(""), Add, TEXT("A")));
	ASSERT_TRUE(UMaterialEditingLibrary::ConnectMaterialExpressions(Add, TEXT(""), Multiply, TEXT("a")));
	UMaterialExpressionTextureObject* Texture = AddExpression<UMaterialExpressionTextureObject>(Material);
	ASSERT_TRUE(UMaterialEditingLibrary::ConnectMaterialExpressions(Texture, TEXT(""), Multiply, TEXT("B")));
	UMaterialEditingLibrary::RecompileMaterial(Material);
	const TArray<FString>& Errors = Material->GetMaterialResource(GMaxRHIFeatureLevel)->GetCompileErrors();
	ASSERT_EQ(Errors.Num(), 2) << Utf8(FString::Join(Errors, TEXT(" | ")));
	EXPECT_TRUE(Errors[0].Contains(TEXT("Cannot cast from texture type to float type"))) << Utf8(Errors[0]);
	EXPECT_TRUE(Errors[1].Contains(TEXT("Reentrant expression"))) << Utf8(Errors[1]);
	EXPECT_FALSE(UMaterialEditingLibrary::ConnectMaterialExpressions(Add, TEXT("NoSuchOutput"), Multiply, TEXT("A")));
	EXPECT_FALSE(UMaterialEditingLibrary::ConnectMaterialExpressions(Add, TEXT(""), Multiply, TEXT("NoSuchInput")));
}

TEST(MaterialCompile, CoordinatesTakeTwoComponentsOnly)
{
	// What feeds a texture sample's UVs: more than two components is refused unless a mask picks two.
	struct FCase
	{
		const char* What;
		UClass* Source;
		int32 OutputIndex;
		bool bMaskTwo;
		const char* Error;
	};
	const FCase Cases[] = {
		{"a float3 constant", UMaterialExpressionConstant3Vector::StaticClass(), 0, false, "[SM5] (Node Texture Sample) Cannot cast from float3 to float2 (input UVs)"},
		{"a float4 constant", UMaterialExpressionConstant4Vector::StaticClass(), 0, false, "[SM5] (Node Texture Sample) Cannot cast from float4 to float2 (input UVs)"},
		{"a float3 constant through a mask of two channels", UMaterialExpressionConstant3Vector::StaticClass(), 0, true, ""},
		{"one channel of a float3 constant", UMaterialExpressionConstant3Vector::StaticClass(), 1, false, ""},
		{"a float2 constant", UMaterialExpressionConstant2Vector::StaticClass(), 0, false, ""},
		{"a scalar", UMaterialExpressionConstant::StaticClass(), 0, false, ""},
		{"a texture coordinate", UMaterialExpressionTextureCoordinate::StaticClass(), 0, false, ""},
	};
	UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(TEXT("/Game/MaterialTests/T_Coordinates")), TEXT("T_Coordinates"), RF_Public | RF_Standalone);
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.What);
		UMaterial* Material = MakeMaterial(TEXT("M_Coordinates"));
		UMaterialExpressionTextureSample* Sample = AddExpression<UMaterialExpressionTextureSample>(Material);
		Sample->Texture = Texture;
		UMaterialExpression* Source = UMaterialEditingLibrary::CreateMaterialExpression(Material, Case.Source, -200, 0);
		Sample->Coordinates.Connect(Case.OutputIndex, Source);
		if (Case.bMaskTwo)
		{
			Sample->Coordinates.Mask = 1;
			Sample->Coordinates.MaskR = 1;
			Sample->Coordinates.MaskG = 1;
			Sample->Coordinates.MaskB = 0;
			Sample->Coordinates.MaskA = 0;
		}
		ASSERT_TRUE(UMaterialEditingLibrary::ConnectMaterialProperty(Sample, TEXT("RGB"), MP_BaseColor));
		UMaterialEditingLibrary::RecompileMaterial(Material);
		const TArray<FString>& Errors = Material->GetMaterialResource(GMaxRHIFeatureLevel)->GetCompileErrors();
		EXPECT_EQ(Utf8(FString::Join(Errors, TEXT(" | "))), Case.Error);
	}
}

// Paste-T3D --------------------------------------------------------------------------------------------

namespace
{
	/** Node text of expressions made in a scratch material's graph. */
	FString MaterialNodeText(const TFunction<void(UMaterial*)>& Build)
	{
		UMaterial* Scratch = MakeMaterial(TEXT("M_Scratch"));
		Build(Scratch);
		UMaterialGraph* Graph = Cast<UMaterialGraph>(FBlueprintEditorUtils::CreateNewGraph(Scratch, NAME_None, UMaterialGraph::StaticClass(), UMaterialGraphSchema::StaticClass()));
		Graph->Material = Scratch;
		Scratch->MaterialGraph = Graph;
		Graph->RebuildGraph();
		TSet<UObject*> Nodes;
		for (UEdGraphNode* Node : Graph->Nodes)
		{
			Nodes.Add(Node);
		}
		FString Text;
		FEdGraphUtilities::ExportNodesToText(Nodes, Text);
		return Text;
	}

	FString PasteBody(const FString& Name, const FString& Text, const FString& Extra = FString())
	{
		TSharedPtr<FJsonObject> Body = MakeShared<FJsonObject>();
		Body->SetStringField(TEXT("name"), Name);
		Body->SetStringField(TEXT("path"), TEXT("/Game/MaterialTests/Pasted"));
		Body->SetStringField(TEXT("clipboardText"), Text);
		FString Json = JsonObjectToString(Body);
		if (!Extra.IsEmpty())
		{
			Json = Json.LeftChop(1) + TEXT(",") + Extra + TEXT("}");
		}
		return Json;
	}
}

TEST(MaterialPaste, EarlyFailures)
{
	const TPair<const TCHAR*, const char*> Cases[] = {
		{TEXT("[1]"), "{\"success\":false,\"error\":\"Invalid JSON body\"}"},
		{TEXT(R"({"name":"","clipboardText":"x"})"), "{\"success\":false,\"error\":\"Missing 'name' field\"}"},
		{TEXT(R"({"name":"M","path":"/Game/../M","clipboardText":"x"})"), "{\"success\":false,\"error\":\"Invalid asset path\"}"},
		{TEXT(R"({"name":"M","path":"/Game/MaterialTests/Pasted"})"), "{\"success\":false,\"error\":\"Missing 'clipboardText' field\"}"},
		{TEXT(R"({"name":"M_NotNodes","path":"/Game/MaterialTests/Pasted","clipboardText":"Begin Object Class=/Script/BlueprintGraph.K2Node_IfThenElse Name=\"Branch\"\nEnd Object\n"})"),
			"{\"success\":false,\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}"},
		{TEXT(R"({"name":"M_Cut","path":"/Game/MaterialTests/Pasted","clipboardText":"Begin Object Class=/Script/UnrealEd.MaterialGraphNode Name=\"N\"\n   Begin Object Class=/Script/Engine.MaterialExpressionConstant"})"),
			"{\"success\":false,\"error\":\"ImportNodesFromText produced 0 nodes. Verify clipboard format.\"}"},
	};
	for (const TPair<const TCHAR*, const char*>& Case : Cases)
	{
		EXPECT_EQ(Json(HandleMaterialPasteT3D(Case.Key)), Case.Value) << Utf8(Case.Key);
	}
}

TEST(MaterialPaste, CorpusSampleIntoNewMaterial)
{
	FLogCapture Log;
	const TSharedPtr<FJsonObject> Reply = HandleMaterialPasteT3D(PasteBody(TEXT("M_Corpus"), ReadCorpusSample("nodeTextureSample"),
		TEXT(R"("resultConnections":[{"pin":"BaseColor","fromExpressionName":"MaterialExpressionTextureSample_8","fromOutputName":"RGB"},{"pin":"Sparkle","fromExpressionName":"materialexpressiontexturesample_8"},{"pin":"Metallic","fromExpressionName":"Nothing","fromPosX":1,"fromPosY":2}])")));
	// The sample's texture is not in this project: its sample compiles with an error.
	const std::string Text = Json(Reply);
	EXPECT_EQ(Text.substr(0, 102), "{\"success\":true,\"compiled\":false,\"compileErrors\":[\"[SM5] (Node TextureSample) Missing input texture\"],") << Text;
	EXPECT_NE(Text.find("\"material\":\"/Game/MaterialTests/Pasted/M_Corpus.M_Corpus\",\"clearedExpressions\":0,\"importedExpressions\":1,\"importedComments\":0,"
		"\"skippedRoots\":0,\"settingsApplied\":0,\"expressionConnectionsWired\":0,\"resultConnectionsWired\":1,\"namedRerouteLinksFixed\":0,"
		"\"nodes\":[{\"name\":\"MaterialExpressionTextureSample_8\",\"class\":\"MaterialExpressionTextureSample\",\"posX\":-1056,\"posY\":-1392}],"
		"\"resultFailures\":[{\"pin\":\"Sparkle\",\"error\":\"Unknown material result pin name\"},"
		"{\"pin\":\"Metallic\",\"fromExpression\":\"Nothing\",\"fromPosX\":1,\"fromPosY\":2,\"error\":\"Source expression 'Nothing' not found at (1,2)\"}]}"), std::string::npos) << Text;
	UMaterial* Material = LoadObject<UMaterial>(nullptr, TEXT("/Game/MaterialTests/Pasted/M_Corpus.M_Corpus"));
	ASSERT_NE(Material, nullptr);
	ASSERT_EQ(Material->GetExpressionCollection().Expressions.Num(), 1);
	EXPECT_EQ(Material->GetExpressionCollection().Expressions[0]->GetOuter(), Material);
	EXPECT_EQ(Material->BaseColor.Expression, Material->GetExpressionCollection().Expressions[0]);
	const std::vector<std::string> Lines = Log.Lines();
	ASSERT_FALSE(Lines.empty());
	EXPECT_EQ(Lines.front(), "Created new material asset /Game/MaterialTests/Pasted/M_Corpus.M_Corpus");
	EXPECT_EQ(Lines.back(), "M_Corpus \xE2\x80\x94 cleared 0, imported 1 expressions + 0 comments (skipped 0 roots), 0 settings, 0 expr wires, 1 result wires, 0 named reroute links, 1 compile errors");
}

TEST(MaterialPaste, WiresByPositionThenByNameAndRebindsNamedReroutes)
{
	FString FirstConstant;
	FString MultiplyName;
	const FString Text = MaterialNodeText([&](UMaterial* Scratch)
	{
		UMaterialExpressionConstant* First = AddExpression<UMaterialExpressionConstant>(Scratch, 10, 10);
		First->R = 2.0f;
		FirstConstant = First->GetName();
		AddExpression<UMaterialExpressionConstant>(Scratch, 10, 10)->R = 3.0f;   // the later one wins this position
		MultiplyName = AddExpression<UMaterialExpressionMultiply>(Scratch, 200, 0)->GetName();
		AddExpression<UMaterialExpressionNamedRerouteDeclaration>(Scratch, 400, 0);
		AddExpression<UMaterialExpressionNamedRerouteUsage>(Scratch, 600, 0);
		Scratch->GetExpressionCollection().AddComment(NewObject<UMaterialExpressionComment>(Scratch));
	});
	// The text holds the scratch material's root node too: it is removed.
	// Names as the desktop app writes them, in another case for the fallback by name.
	const FString Extra = FString(TEXT(R"("connections":[
		{"fromExpression":"nobody","toExpression":"nobody","fromPosX":10,"fromPosY":10,"toPosX":200,"toPosY":0,"toInput":"A"},
		{"fromExpression":"@FIRST@","toExpression":"@mult@","toInput":"B"},
		{"fromExpression":"x","toExpression":"y","fromPosX":10,"fromPosY":10},
		{"fromExpression":"@First@","toExpression":"@Mult@","toInput":"NoSuchInput"},
		{"fromExpression":"only"},
		7],
		"resultConnections":[{"pin":"UV3","fromExpressionName":"ignored","fromPosX":200,"fromPosY":0}],
		"namedRerouteLinks":[{"usagePosX":600,"usagePosY":0,"declarationPosX":400,"declarationPosY":0},
			{"usagePosX":600,"usagePosY":0,"declarationPosX":200,"declarationPosY":0},
			{"usagePosX":5,"usagePosY":5,"declarationPosX":400,"declarationPosY":0},
			{"usagePosX":600,"usagePosY":0,"declarationPosX":400}],
		"materialSettings":{"twoSided":true},"checkCompile":false)")).Replace(TEXT("@FIRST@"), *FirstConstant.ToUpper(), ESearchCase::CaseSensitive)
		.Replace(TEXT("@mult@"), *MultiplyName.ToLower(), ESearchCase::CaseSensitive).Replace(TEXT("@First@"), *FirstConstant, ESearchCase::CaseSensitive)
		.Replace(TEXT("@Mult@"), *MultiplyName, ESearchCase::CaseSensitive);
	const std::string First = Utf8(FirstConstant);
	const std::string Multiplied = Utf8(MultiplyName);
	const std::string Reply = Json(HandleMaterialPasteT3D(PasteBody(TEXT("M_Wired"), Text, Extra)));
	EXPECT_EQ(Reply.substr(0, 33), "{\"success\":true,\"compiled\":true,\"") << Reply;
	EXPECT_NE(Reply.find("\"importedExpressions\":5,\"importedComments\":1,\"skippedRoots\":1,\"settingsApplied\":1,\"expressionConnectionsWired\":2,"
		"\"resultConnectionsWired\":1,\"namedRerouteLinksFixed\":1,"), std::string::npos) << Reply;
	EXPECT_NE(Reply.find("\"expressionConnectionFailures\":[{\"fromExpression\":\"x\",\"toExpression\":\"y\",\"fromPosX\":10,\"fromPosY\":10,\"toPosX\":0,\"toPosY\":0,"
		"\"error\":\"Target expression not found in paste set\"},{\"fromExpression\":\"" + First + "\",\"fromOutput\":\"\","
		"\"toExpression\":\"" + Multiplied + "\",\"toInput\":\"NoSuchInput\",\"error\":\"ConnectMaterialExpressions returned false\"}],"
		"\"namedRerouteFailures\":[{\"usagePosX\":600,\"usagePosY\":0,\"declarationPosX\":200,\"declarationPosY\":0,\"error\":\"Decl cast to UMaterialExpressionNamedRerouteDeclaration failed\"},"
		"{\"usagePosX\":5,\"usagePosY\":5,\"declarationPosX\":400,\"declarationPosY\":0,\"error\":\"Usage position not in ExprByPosition\"}]}"), std::string::npos) << Reply;

	UMaterial* Material = LoadObject<UMaterial>(nullptr, TEXT("/Game/MaterialTests/Pasted/M_Wired.M_Wired"));
	ASSERT_NE(Material, nullptr);
	EXPECT_TRUE(Material->IsTwoSided());
	UMaterialExpressionMultiply* Multiply = nullptr;
	UMaterialExpressionNamedRerouteUsage* Usage = nullptr;
	UMaterialExpressionNamedRerouteDeclaration* Declaration = nullptr;
	for (UMaterialExpression* Expression : Material->GetExpressionCollection().Expressions)
	{
		Multiply = Multiply ? Multiply : Cast<UMaterialExpressionMultiply>(Expression);
		Usage = Usage ? Usage : Cast<UMaterialExpressionNamedRerouteUsage>(Expression);
		Declaration = Declaration ? Declaration : Cast<UMaterialExpressionNamedRerouteDeclaration>(Expression);
	}
	ASSERT_TRUE(Multiply && Usage && Declaration);
	// By position: the later constant at (10,10) (R = 3); by name: the first constant (R = 2).
	ASSERT_NE(Multiply->A.Expression, nullptr);
	EXPECT_FLOAT_EQ(Cast<UMaterialExpressionConstant>(Multiply->A.Expression)->R, 3.0f);
	ASSERT_NE(Multiply->B.Expression, nullptr);
	EXPECT_FLOAT_EQ(Cast<UMaterialExpressionConstant>(Multiply->B.Expression)->R, 2.0f);
	EXPECT_EQ(Material->CustomizedUVs[3].Expression, Multiply);
	EXPECT_EQ(Usage->Declaration, Declaration);
	EXPECT_EQ(Usage->DeclarationGuid, Declaration->VariableGuid);

	// A second paste with clearGraph false adds next to what is there; names are searched only in the new paste set.
	const std::string Again = Json(HandleMaterialPasteT3D(PasteBody(TEXT("M_Wired"), MaterialNodeText([](UMaterial* Scratch)
	{
		AddExpression<UMaterialExpressionConstant>(Scratch, 50, 50);
	}), FString(TEXT(R"("clearGraph":false,"connections":[{"fromExpression":"@Mult@","toExpression":"@Mult@"}])")).Replace(TEXT("@Mult@"), *MultiplyName))));
	EXPECT_NE(Again.find("\"clearedExpressions\":0,\"importedExpressions\":1,"), std::string::npos) << Again;
	EXPECT_NE(Again.find("\"error\":\"Source expression not found in paste set\""), std::string::npos) << Again;
	EXPECT_EQ(Material->GetExpressionCollection().Expressions.Num(), 6);
}
