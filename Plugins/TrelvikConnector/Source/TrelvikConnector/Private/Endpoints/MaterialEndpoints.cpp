#include "MaterialEndpoints.h"
#include "TrelvikEndpoints.h"
#include "TrelvikAssetListing.h"
#include "TrelvikConnectorModule.h"
#include "TrelvikHelpers.h"
#include "TrelvikMaterialHelper.h"
#include "AssetRegistry/AssetData.h"
#include "AssetToolsModule.h"
#include "IAssetTools.h"
#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraphUtilities.h"
#include "Engine/Texture.h"
#include "Factories/MaterialFactoryNew.h"
#include "Kismet2/BlueprintEditorUtils.h"
#include "MaterialEditingLibrary.h"
#include "MaterialGraph/MaterialGraph.h"
#include "MaterialGraph/MaterialGraphNode.h"
#include "MaterialGraph/MaterialGraphNode_Comment.h"
#include "MaterialGraph/MaterialGraphNode_Root.h"
#include "MaterialGraph/MaterialGraphSchema.h"
#include "MaterialShared.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionCustom.h"
#include "Materials/MaterialExpressionNamedReroute.h"
#include "Materials/MaterialExpressionTextureBase.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Modules/ModuleManager.h"
#include "RHI.h"
#include "ShaderCompiler.h"
#include "UObject/Package.h"

namespace
{
	const TCHAR* const DomainNames[] = {TEXT("Surface"), TEXT("DeferredDecal"), TEXT("LightFunction"), TEXT("Volume"), TEXT("PostProcess"), TEXT("UserInterface")};
	const TCHAR* const BlendModeNames[] = {TEXT("Opaque"), TEXT("Masked"), TEXT("Translucent"), TEXT("Additive"), TEXT("Modulate"), TEXT("AlphaComposite"), TEXT("AlphaHoldout"), TEXT("TranslucentColoredTransmittance")};
	const TCHAR* const ShadingModelNames[] = {TEXT("Unlit"), TEXT("DefaultLit"), TEXT("Subsurface"), TEXT("PreintegratedSkin"), TEXT("ClearCoat"), TEXT("SubsurfaceProfile"), TEXT("TwoSidedFoliage"), TEXT("Hair"), TEXT("Cloth"), TEXT("Eye"), TEXT("SingleLayerWater"), TEXT("ThinTranslucent")};
	const TCHAR* const TranslucencyNames[] = {TEXT("VolumetricNonDirectional"), TEXT("VolumetricDirectional"), TEXT("VolumetricPerVertexNonDirectional"), TEXT("VolumetricPerVertexDirectional"), TEXT("SurfaceTranslucencyVolume"), TEXT("SurfaceForwardShading")};

	struct FNamedValue
	{
		const TCHAR* Name;
		int32 Value;
	};

	/** Refraction methods by name; the engine's value 2 has no name here. */
	const FNamedValue RefractionNames[] = {{TEXT("None"), 3}, {TEXT("IndexOfRefraction"), 0}, {TEXT("PixelNormalOffset"), 1}};

	/** Result pins in the order they are tested. */
	const FNamedValue ResultPinNames[] = {
		{TEXT("BaseColor"), MP_BaseColor}, {TEXT("Metallic"), MP_Metallic}, {TEXT("Specular"), MP_Specular}, {TEXT("Roughness"), MP_Roughness},
		{TEXT("Anisotropy"), MP_Anisotropy}, {TEXT("EmissiveColor"), MP_EmissiveColor}, {TEXT("Opacity"), MP_Opacity}, {TEXT("OpacityOverride"), MP_Opacity},
		{TEXT("OpacityMask"), MP_OpacityMask}, {TEXT("Normal"), MP_Normal}, {TEXT("Tangent"), MP_Tangent}, {TEXT("WorldPositionOffset"), MP_WorldPositionOffset},
		{TEXT("SubsurfaceColor"), MP_SubsurfaceColor}, {TEXT("CustomData0"), MP_CustomData0}, {TEXT("CustomData1"), MP_CustomData1},
		{TEXT("AmbientOcclusion"), MP_AmbientOcclusion}, {TEXT("Refraction"), MP_Refraction}, {TEXT("PixelDepthOffset"), MP_PixelDepthOffset},
		{TEXT("ShadingModel"), MP_ShadingModel}, {TEXT("ShadingModelPin"), MP_ShadingModel}, {TEXT("SurfaceThickness"), MP_SurfaceThickness},
		{TEXT("Displacement"), MP_Displacement}, {TEXT("FrontMaterial"), MP_FrontMaterial}, {TEXT("MaterialAttributes"), MP_MaterialAttributes},
		{TEXT("FinalColor"), MP_EmissiveColor},
	};

	template <int32 N>
	int32 IndexOfName(const TCHAR* const (&Names)[N], const FString& Name, int32 Default)
	{
		for (int32 Index = 0; Index < N; ++Index)
		{
			if (Name.Equals(Names[Index], ESearchCase::IgnoreCase))
			{
				return Index;
			}
		}
		return Default;
	}

	template <int32 N>
	bool FindNamedValue(const FNamedValue (&Table)[N], const FString& Name, int32& OutValue)
	{
		for (const FNamedValue& Entry : Table)
		{
			if (FCString::Stricmp(*Name, Entry.Name) == 0)
			{
				OutValue = Entry.Value;
				return true;
			}
		}
		return false;
	}

	template <int32 N>
	void SetNameIfKnown(FJsonObject& Object, const TCHAR* Key, const TCHAR* const (&Names)[N], int32 Value)
	{
		if (Value >= 0 && Value < N)
		{
			Object.SetStringField(Key, Names[Value]);
		}
	}

	TSharedPtr<FJsonValue> MakeColorArray(const FLinearColor& Color)
	{
		TArray<TSharedPtr<FJsonValue>> Values;
		Values.Add(MakeShared<FJsonValueNumber>(Color.R));
		Values.Add(MakeShared<FJsonValueNumber>(Color.G));
		Values.Add(MakeShared<FJsonValueNumber>(Color.B));
		Values.Add(MakeShared<FJsonValueNumber>(Color.A));
		return MakeShared<FJsonValueArray>(Values);
	}

	TSharedPtr<FJsonObject> BuildMaterialSettings(const UMaterial* Material)
	{
		TSharedPtr<FJsonObject> Settings = MakeShared<FJsonObject>();
		SetNameIfKnown(*Settings, TEXT("domain"), DomainNames, Material->MaterialDomain.GetIntValue());
		SetNameIfKnown(*Settings, TEXT("blendMode"), BlendModeNames, Material->BlendMode.GetIntValue());
		const uint16 ShadingBits = Material->GetShadingModels().GetShadingModelField();
		for (int32 Bit = 0; Bit < 16; ++Bit)
		{
			if (ShadingBits & (1u << Bit))
			{
				SetNameIfKnown(*Settings, TEXT("shadingModel"), ShadingModelNames, Bit);
				break;
			}
		}
		Settings->SetBoolField(TEXT("twoSided"), Material->IsTwoSided());
		Settings->SetNumberField(TEXT("opacityMaskClipValue"), (double)Material->OpacityMaskClipValue);
		SetNameIfKnown(*Settings, TEXT("translucencyLightingMode"), TranslucencyNames, Material->TranslucencyLightingMode.GetIntValue());
		switch (Material->RefractionMethod.GetIntValue())
		{
		case 0: Settings->SetStringField(TEXT("refractionMethod"), TEXT("IndexOfRefraction")); break;
		case 1: Settings->SetStringField(TEXT("refractionMethod"), TEXT("PixelNormalOffset")); break;
		case 3: Settings->SetStringField(TEXT("refractionMethod"), TEXT("None")); break;
		default: break;
		}
		Settings->SetNumberField(TEXT("numCustomizedUVs"), Material->NumCustomizedUVs);
		Settings->SetNumberField(TEXT("maxWorldPositionOffsetDisplacement"), (double)Material->MaxWorldPositionOffsetDisplacement);
		Settings->SetBoolField(TEXT("allowNegativeEmissiveColor"), Material->bAllowNegativeEmissiveColor != 0);
		Settings->SetBoolField(TEXT("useMaterialAttributes"), Material->bUseMaterialAttributes != 0);
		Settings->SetBoolField(TEXT("ditheredLODTransition"), Material->DitheredLODTransition != 0);
		return Settings;
	}

	enum class EParameterListForm : uint8
	{
		/** The material document: texture entries `name`, `texturePath`, `textureName`. */
		Document,
		/** The detail route: scalar `group`, texture entries `name`, `textureName` ("None" without a texture), `texturePath`. */
		Detail,
	};

	void WriteParameterLists(UMaterialInterface* Material, FJsonObject& Out, EParameterListForm Form)
	{
		TArray<FMaterialParameterInfo> Infos;
		TArray<FGuid> Ids;

		TArray<TSharedPtr<FJsonValue>> Scalars;
		Material->GetAllScalarParameterInfo(Infos, Ids);
		for (const FMaterialParameterInfo& Info : Infos)
		{
			TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
			Entry->SetStringField(TEXT("name"), Info.Name.ToString());
			if (Form == EParameterListForm::Detail)
			{
				Entry->SetStringField(TEXT("group"), Info.Association == GlobalParameter ? TEXT("Global") : TEXT("Layer"));
			}
			float Value = 0.0f;
			if (!Material->GetScalarParameterValue(Info, Value))
			{
				Value = 0.0f;
			}
			Entry->SetNumberField(TEXT("value"), (double)Value);
			Scalars.Add(MakeShared<FJsonValueObject>(Entry));
		}
		Out.SetArrayField(TEXT("scalarParameters"), Scalars);

		Infos.Reset();
		Ids.Reset();
		TArray<TSharedPtr<FJsonValue>> Vectors;
		Material->GetAllVectorParameterInfo(Infos, Ids);
		for (const FMaterialParameterInfo& Info : Infos)
		{
			TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
			Entry->SetStringField(TEXT("name"), Info.Name.ToString());
			// Black when the lookup finds nothing (the engine finds every parameter it has just listed).
			FLinearColor Value(0.0f, 0.0f, 0.0f, 0.0f);
			Material->GetVectorParameterValue(Info, Value);
			Entry->SetField(TEXT("value"), MakeColorArray(Value));
			Vectors.Add(MakeShared<FJsonValueObject>(Entry));
		}
		Out.SetArrayField(TEXT("vectorParameters"), Vectors);

		Infos.Reset();
		Ids.Reset();
		TArray<TSharedPtr<FJsonValue>> Textures;
		Material->GetAllTextureParameterInfo(Infos, Ids);
		for (const FMaterialParameterInfo& Info : Infos)
		{
			TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
			Entry->SetStringField(TEXT("name"), Info.Name.ToString());
			UTexture* Texture = nullptr;
			Material->GetTextureParameterValue(Info, Texture);
			if (Form == EParameterListForm::Detail)
			{
				Entry->SetStringField(TEXT("textureName"), Texture ? Texture->GetName() : FString(TEXT("None")));
				if (Texture)
				{
					Entry->SetStringField(TEXT("texturePath"), Texture->GetPathName());
				}
			}
			else if (Texture)
			{
				Entry->SetStringField(TEXT("texturePath"), Texture->GetPathName());
				Entry->SetStringField(TEXT("textureName"), Texture->GetName());
			}
			Textures.Add(MakeShared<FJsonValueObject>(Entry));
		}
		Out.SetArrayField(TEXT("textureParameters"), Textures);

		Infos.Reset();
		Ids.Reset();
		TArray<TSharedPtr<FJsonValue>> Switches;
		Material->GetAllStaticSwitchParameterInfo(Infos, Ids);
		for (const FMaterialParameterInfo& Info : Infos)
		{
			TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
			Entry->SetStringField(TEXT("name"), Info.Name.ToString());
			Switches.Add(MakeShared<FJsonValueObject>(Entry));
		}
		Out.SetArrayField(TEXT("staticSwitchParameters"), Switches);
	}

	TSharedPtr<FJsonObject> MakeQueryError(const FString& Message)
	{
		TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
		Reply->SetStringField(TEXT("error"), Message);
		return Reply;
	}
}

// Names --------------------------------------------------------------------------------------------

int32 ParseMaterialDomain(const FString& Name, int32 Default)
{
	return IndexOfName(DomainNames, Name, Default);
}

int32 ParseBlendMode(const FString& Name, int32 Default)
{
	return IndexOfName(BlendModeNames, Name, Default);
}

int32 ParseShadingModel(const FString& Name, int32 Default)
{
	return IndexOfName(ShadingModelNames, Name, Default);
}

EMaterialProperty ParseMaterialProperty(const FString& PinName, bool& bOutFound)
{
	int32 Value = 0;
	if (FindNamedValue(ResultPinNames, PinName, Value))
	{
		bOutFound = true;
		return static_cast<EMaterialProperty>(Value);
	}
	if (PinName.Len() == 3 && PinName.Left(2).Equals(TEXT("UV"), ESearchCase::IgnoreCase))
	{
		// Read the way the engine's string-to-number conversion reads one character: a non-digit counts as 0.
		const TCHAR Digit = PinName[2];
		const int32 Index = (Digit >= TEXT('0') && Digit <= TEXT('9')) ? Digit - TEXT('0') : 0;
		if (Index <= 7)
		{
			bOutFound = true;
			return static_cast<EMaterialProperty>(MP_CustomizedUVs0 + Index);
		}
	}
	bOutFound = false;
	return MP_MAX;
}

int32 ApplyMaterialSettings(UMaterial* Material, const TSharedPtr<FJsonObject>& Settings)
{
	if (!Material || !Settings.IsValid())
	{
		return 0;
	}
	int32 Applied = 0;
	FString Text;
	bool bFlag = false;
	double Number = 0.0;
	int32 Integer = 0;
	int32 Value = 0;

	if (Settings->TryGetStringField(TEXT("domain"), Text))
	{
		Material->MaterialDomain = static_cast<EMaterialDomain>(ParseMaterialDomain(Text, Material->MaterialDomain.GetIntValue()));
		++Applied;
	}
	if (Settings->TryGetStringField(TEXT("blendMode"), Text))
	{
		Material->BlendMode = static_cast<EBlendMode>(ParseBlendMode(Text, Material->BlendMode.GetIntValue()));
		++Applied;
	}
	if (Settings->TryGetStringField(TEXT("shadingModel"), Text))
	{
		Material->SetShadingModel(static_cast<EMaterialShadingModel>(ParseShadingModel(Text, MSM_DefaultLit)));
		++Applied;
	}
	if (Settings->TryGetBoolField(TEXT("twoSided"), bFlag))
	{
		Material->TwoSided = bFlag;
		++Applied;
	}
	if (Settings->TryGetNumberField(TEXT("opacityMaskClipValue"), Number))
	{
		Material->OpacityMaskClipValue = static_cast<float>(Number);
		++Applied;
	}
	if (Settings->TryGetStringField(TEXT("translucencyLightingMode"), Text))
	{
		Value = IndexOfName(TranslucencyNames, Text, INDEX_NONE);
		if (Value != INDEX_NONE)
		{
			Material->TranslucencyLightingMode = static_cast<ETranslucencyLightingMode>(Value);
		}
		++Applied;
	}
	if (Settings->TryGetStringField(TEXT("refractionMethod"), Text))
	{
		if (FindNamedValue(RefractionNames, Text, Value))
		{
			Material->RefractionMethod = static_cast<ERefractionMode>(Value);
		}
		++Applied;
	}
	if (Settings->TryGetNumberField(TEXT("numCustomizedUVs"), Integer))
	{
		Material->NumCustomizedUVs = Integer;
		++Applied;
	}
	if (Settings->TryGetNumberField(TEXT("maxWorldPositionOffsetDisplacement"), Number))
	{
		Material->MaxWorldPositionOffsetDisplacement = static_cast<float>(Number);
		++Applied;
	}
	if (Settings->TryGetBoolField(TEXT("allowNegativeEmissiveColor"), bFlag))
	{
		Material->bAllowNegativeEmissiveColor = bFlag;
		++Applied;
	}
	if (Settings->TryGetBoolField(TEXT("useMaterialAttributes"), bFlag))
	{
		Material->bUseMaterialAttributes = bFlag;
		++Applied;
	}
	if (Settings->TryGetBoolField(TEXT("ditheredLODTransition"), bFlag))
	{
		Material->DitheredLODTransition = bFlag;
		++Applied;
	}
	return Applied;
}

// The document -------------------------------------------------------------------------------------

TSharedPtr<FJsonObject> SerializeMaterial(UMaterialInterface* Material)
{
	TSharedPtr<FJsonObject> Document = MakeShared<FJsonObject>();
	if (!Material)
	{
		return Document;
	}
	Document->SetStringField(TEXT("name"), Material->GetName());
	Document->SetStringField(TEXT("path"), Material->GetPathName());
	Document->SetStringField(TEXT("sourceAddon"), TEXT("materials"));
	UMaterial* BaseMaterial = Cast<UMaterial>(Material);
	Document->SetBoolField(TEXT("isMaterialInstance"), BaseMaterial == nullptr);
	if (!BaseMaterial)
	{
		const UMaterialInstanceConstant* Instance = Cast<UMaterialInstanceConstant>(Material);
		if (Instance && Instance->Parent)
		{
			Document->SetStringField(TEXT("parentMaterial"), Instance->Parent->GetPathName());
		}
	}
	else
	{
		Document->SetObjectField(TEXT("materialSettings"), BuildMaterialSettings(BaseMaterial));
	}
	WriteParameterLists(Material, *Document, EParameterListForm::Document);
	return Document;
}

void AddNodeTexturesMap(UMaterialInterface* Material, TSharedPtr<FJsonObject>& Document)
{
	UMaterial* BaseMaterial = Cast<UMaterial>(Material);
	if (!BaseMaterial || !Document.IsValid())
	{
		return;
	}
	TArray<UMaterialExpressionTextureBase*> Expressions;
	BaseMaterial->GetAllExpressionsOfType<UMaterialExpressionTextureBase>(Expressions);
	TSharedPtr<FJsonObject> Map = MakeShared<FJsonObject>();
	for (const UMaterialExpressionTextureBase* Expression : Expressions)
	{
		if (Expression && Expression->Texture)
		{
			Map->SetStringField(Expression->GetName(), Expression->Texture->GetPathName());
		}
	}
	Document->SetObjectField(TEXT("nodeTextures"), Map);
	UE_LOG(LogTrelvik, Log, TEXT("Populated nodeTextures map: %d entries"), Map->Values.Num());
}

void AddNodeCustomCodeMap(UMaterialInterface* Material, TSharedPtr<FJsonObject>& Document)
{
	UMaterial* BaseMaterial = Cast<UMaterial>(Material);
	if (!BaseMaterial || !Document.IsValid())
	{
		return;
	}
	TArray<UMaterialExpressionCustom*> Expressions;
	BaseMaterial->GetAllExpressionsOfType<UMaterialExpressionCustom>(Expressions);
	const UEnum* OutputTypes = StaticEnum<ECustomMaterialOutputType>();
	TSharedPtr<FJsonObject> Map = MakeShared<FJsonObject>();
	for (const UMaterialExpressionCustom* Expression : Expressions)
	{
		if (!Expression)
		{
			continue;
		}
		TSharedPtr<FJsonObject> Record = MakeShared<FJsonObject>();
		Record->SetStringField(TEXT("code"), Expression->Code);
		Record->SetStringField(TEXT("description"), Expression->Description);
		TArray<TSharedPtr<FJsonValue>> Inputs;
		for (const FCustomInput& Input : Expression->Inputs)
		{
			Inputs.Add(MakeShared<FJsonValueString>(Input.InputName.ToString()));
		}
		Record->SetArrayField(TEXT("inputs"), Inputs);
		if (OutputTypes)
		{
			Record->SetStringField(TEXT("outputType"), OutputTypes->GetNameStringByValue(Expression->OutputType.GetIntValue()));
		}
		Map->SetObjectField(Expression->GetName(), Record);
	}
	Document->SetObjectField(TEXT("nodeCustomCode"), Map);
	UE_LOG(LogTrelvik, Log, TEXT("Populated nodeCustomCode map: %d entries"), Map->Values.Num());
}

// Listing and detail ---------------------------------------------------------------------------------

TSharedPtr<FJsonObject> HandleMaterials()
{
	const TArray<FTrelvikListingField> Fields = {
		FTrelvikListingField::ClassPath(TEXT("class")),
		FTrelvikListingField::PackagePath(),
		FTrelvikListingField::Tag(TEXT("parent"), FName(TEXT("Parent"))),
	};
	FTrelvikListingQuery Bases(UMaterial::StaticClass()->GetStructPathName(), /*bRecursiveClasses*/ false);
	Bases.Fields = Fields;
	FTrelvikListingQuery Instances(UMaterialInstanceConstant::StaticClass()->GetStructPathName(), /*bRecursiveClasses*/ true);
	Instances.Fields = Fields;

	FTrelvikAssetListing Listing(TEXT("materials"));
	Listing.AddQuery(Bases);
	Listing.AddQuery(Instances);
	return Listing.ToJson();
}

TSharedPtr<FJsonObject> HandleMaterialDetail(const FString& Body)
{
	const TSharedPtr<FJsonObject> Request = ParseJsonObject(Body);
	if (!Request.IsValid())
	{
		return MakeQueryError(TEXT("Invalid JSON body"));
	}
	FString Path;
	if (!Request->TryGetStringField(TEXT("path"), Path))
	{
		return MakeQueryError(TEXT("Missing 'path' field"));
	}
	if (!IsValidAssetPath(Path))
	{
		return MakeQueryError(TEXT("Invalid asset path"));
	}
	UMaterialInterface* Material = Cast<UMaterialInterface>(StaticLoadObject(UMaterialInterface::StaticClass(), nullptr, *Path));
	if (!Material)
	{
		return MakeQueryError(TEXT("Material not found"));
	}
	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetStringField(TEXT("name"), Material->GetName());
	Reply->SetStringField(TEXT("path"), Path);
	WriteParameterLists(Material, *Reply, EParameterListForm::Detail);
	return Reply;
}

// Paste-T3D ------------------------------------------------------------------------------------------

namespace
{
	/** An editor position, the key of the position lookup (exact match). */
	struct FNodePosition
	{
		int32 X = 0;
		int32 Y = 0;

		bool operator==(const FNodePosition& Other) const { return X == Other.X && Y == Other.Y; }
		friend uint32 GetTypeHash(const FNodePosition& Position) { return HashCombine(GetTypeHash(Position.X), GetTypeHash(Position.Y)); }
	};

	/** Both coordinates, when both are present (read as 32-bit integers). */
	bool TryGetPosition(const FJsonObject& Entry, const TCHAR* XKey, const TCHAR* YKey, FNodePosition& OutPosition)
	{
		const bool bX = Entry.TryGetNumberField(XKey, OutPosition.X);
		const bool bY = Entry.TryGetNumberField(YKey, OutPosition.Y);
		return bX && bY;
	}

	int32 CoordinateOrZero(const FJsonObject& Entry, const TCHAR* Key)
	{
		int32 Value = 0;
		return Entry.TryGetNumberField(Key, Value) ? Value : 0;
	}

	UMaterialExpression* FindPastedByName(const TArray<UMaterialExpression*>& Pasted, const FString& Name)
	{
		for (UMaterialExpression* Expression : Pasted)
		{
			if (Expression && Expression->GetName().Equals(Name, ESearchCase::IgnoreCase))
			{
				return Expression;
			}
		}
		return nullptr;
	}

	/** The engine's name of a class, without its U prefix. */
	FString ClassNameOf(const UObject* Object)
	{
		return Object->GetClass()->GetName();
	}
}

TSharedPtr<FJsonObject> HandleMaterialPasteT3D(const FString& Body)
{
	const TSharedPtr<FJsonObject> Request = ParseJsonObject(Body);
	if (!Request.IsValid())
	{
		return MakeActionFailure(TEXT("Invalid JSON body"));
	}
	FString Name;
	if (!Request->TryGetStringField(TEXT("name"), Name) || Name.IsEmpty())
	{
		return MakeActionFailure(TEXT("Missing 'name' field"));
	}
	FString Path;
	if (!Request->TryGetStringField(TEXT("path"), Path))
	{
		Path = TEXT("/Game/Materials");
	}
	if (!IsValidAssetPath(Path))
	{
		return MakeActionFailure(TEXT("Invalid asset path"));
	}
	FString ClipboardText;
	if (!Request->TryGetStringField(TEXT("clipboardText"), ClipboardText) || ClipboardText.IsEmpty())
	{
		return MakeActionFailure(TEXT("Missing 'clipboardText' field"));
	}
	bool bClearGraph = true;
	Request->TryGetBoolField(TEXT("clearGraph"), bClearGraph);

	// Folder and object path (a trailing slash of the path stays).
	const FString Folder = Path.TrimEnd().Replace(TEXT("//"), TEXT("/"));
	const FString ObjectPath = FString::Printf(TEXT("%s/%s.%s"), *Folder, *Name, *Name);

	UMaterial* Material = Cast<UMaterial>(StaticLoadObject(UMaterial::StaticClass(), nullptr, *ObjectPath, nullptr, LOAD_None, nullptr, true));
	if (!Material)
	{
		IAssetTools& AssetTools = FModuleManager::LoadModuleChecked<FAssetToolsModule>(TEXT("AssetTools")).Get();
		UMaterialFactoryNew* Factory = NewObject<UMaterialFactoryNew>(GetTransientPackage());
		UObject* Created = AssetTools.CreateAsset(Name, Folder, UMaterial::StaticClass(), Factory, NAME_None);
		Material = Cast<UMaterial>(Created);
		if (!Material)
		{
			return MakeActionFailure(FString::Printf(TEXT("Failed to create material at %s"), *ObjectPath));
		}
		UE_LOG(LogTrelvik, Log, TEXT("Created new material asset %s"), *ObjectPath);
	}

	if (!Material->MaterialGraph)
	{
		UMaterialGraph* NewGraph = CastChecked<UMaterialGraph>(FBlueprintEditorUtils::CreateNewGraph(Material, NAME_None, UMaterialGraph::StaticClass(), UMaterialGraphSchema::StaticClass()));
		Material->MaterialGraph = NewGraph;
		NewGraph->Material = Material;
		NewGraph->MaterialFunction = nullptr;
		NewGraph->RebuildGraph();
	}
	UMaterialGraph* Graph = Cast<UMaterialGraph>(Material->MaterialGraph);
	if (!Graph)
	{
		return MakeActionFailure(TEXT("Failed to create or load MaterialGraph"));
	}

	int32 ClearedExpressions = 0;
	if (bClearGraph)
	{
		ClearedExpressions = UTrelvikMaterialHelper::ForceClearMaterialGraph(Material);
	}

	Material->PreEditChange(nullptr);
	Material->Modify();

	TSet<UEdGraphNode*> ImportedNodes;
	FEdGraphUtilities::ImportNodesFromText(Graph, ClipboardText, ImportedNodes);
	if (ImportedNodes.Num() == 0)
	{
		Material->PostEditChange();
		return MakeActionFailure(TEXT("ImportNodesFromText produced 0 nodes. Verify clipboard format."));
	}

	// First pass: take the expressions and comments into the material.
	int32 ImportedExpressions = 0;
	int32 ImportedComments = 0;
	int32 SkippedRoots = 0;
	TArray<UMaterialExpression*> PastedExpressions;
	TArray<TSharedPtr<FJsonValue>> NodeEntries;
	FMaterialExpressionCollection& Collection = Material->GetExpressionCollection();
	for (UEdGraphNode* Node : ImportedNodes)
	{
		if (!Node)
		{
			continue;
		}
		if (Node->IsA(UMaterialGraphNode_Root::StaticClass()))
		{
			++SkippedRoots;
			Graph->RemoveNode(Node, true, true);
		}
		else if (UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node))
		{
			UMaterialExpression* Expression = MaterialNode->MaterialExpression;
			if (Expression)
			{
				Expression->Rename(nullptr, Material, REN_DoNotDirty | REN_DontCreateRedirectors);
				Expression->Material = Material;
				Expression->UpdateMaterialExpressionGuid(true, true);
				Collection.Expressions.Add(Expression);
				PastedExpressions.Add(Expression);
				++ImportedExpressions;
			}
			TSharedPtr<FJsonObject> Entry = MakeShared<FJsonObject>();
			Entry->SetStringField(TEXT("name"), Expression ? Expression->GetName() : Node->GetName());
			Entry->SetStringField(TEXT("class"), Expression ? ClassNameOf(Expression) : ClassNameOf(Node));
			Entry->SetNumberField(TEXT("posX"), Node->NodePosX);
			Entry->SetNumberField(TEXT("posY"), Node->NodePosY);
			NodeEntries.Add(MakeShared<FJsonValueObject>(Entry));
		}
		else if (UMaterialGraphNode_Comment* CommentNode = Cast<UMaterialGraphNode_Comment>(Node))
		{
			if (UMaterialExpressionComment* Comment = CommentNode->MaterialExpressionComment)
			{
				Comment->Rename(nullptr, Material, REN_DoNotDirty | REN_DontCreateRedirectors);
				Comment->Material = Material;
				Collection.EditorComments.Add(Comment);
				++ImportedComments;
			}
		}
		else
		{
			UE_LOG(LogTrelvik, Warning, TEXT("Imported node of unhandled class: %s"), *ClassNameOf(Node));
		}
	}

	// Second pass: the position lookup.
	TMap<FNodePosition, UMaterialExpression*> ExprByPosition;
	for (UEdGraphNode* Node : ImportedNodes)
	{
		const UMaterialGraphNode* MaterialNode = Cast<UMaterialGraphNode>(Node);
		if (MaterialNode && MaterialNode->MaterialExpression)
		{
			ExprByPosition.Add(FNodePosition{Node->NodePosX, Node->NodePosY}, MaterialNode->MaterialExpression);
		}
	}
	UE_LOG(LogTrelvik, Log, TEXT("Built position lookup with %d entries"), ExprByPosition.Num());
	Graph->LinkGraphNodesFromMaterial();

	// Wires between expressions.
	int32 ExpressionWires = 0;
	TArray<TSharedPtr<FJsonValue>> ExpressionFailures;
	const TArray<TSharedPtr<FJsonValue>>* Connections = nullptr;
	if (Request->TryGetArrayField(TEXT("connections"), Connections))
	{
		for (const TSharedPtr<FJsonValue>& Value : *Connections)
		{
			const TSharedPtr<FJsonObject> Entry = (Value.IsValid() && Value->Type == EJson::Object) ? Value->AsObject() : nullptr;
			FString FromName;
			FString ToName;
			if (!Entry.IsValid() || !Entry->TryGetStringField(TEXT("fromExpression"), FromName) || !Entry->TryGetStringField(TEXT("toExpression"), ToName))
			{
				continue;
			}
			FString FromOutput;
			FString ToInput;
			Entry->TryGetStringField(TEXT("fromOutput"), FromOutput);
			Entry->TryGetStringField(TEXT("toInput"), ToInput);

			UMaterialExpression* Source = nullptr;
			UMaterialExpression* Target = nullptr;
			FNodePosition Position;
			if (TryGetPosition(*Entry, TEXT("fromPosX"), TEXT("fromPosY"), Position))
			{
				if (UMaterialExpression** Found = ExprByPosition.Find(Position))
				{
					Source = *Found;
				}
			}
			if (TryGetPosition(*Entry, TEXT("toPosX"), TEXT("toPosY"), Position))
			{
				if (UMaterialExpression** Found = ExprByPosition.Find(Position))
				{
					Target = *Found;
				}
			}
			for (UMaterialExpression* Expression : PastedExpressions)
			{
				if (Source && Target)
				{
					break;
				}
				if (!Expression)
				{
					continue;
				}
				if (!Source && Expression->GetName().Equals(FromName, ESearchCase::IgnoreCase))
				{
					Source = Expression;
				}
				if (!Target && Expression->GetName().Equals(ToName, ESearchCase::IgnoreCase))
				{
					Target = Expression;
				}
			}

			if (!Source || !Target)
			{
				TSharedPtr<FJsonObject> Failure = MakeShared<FJsonObject>();
				Failure->SetStringField(TEXT("fromExpression"), FromName);
				Failure->SetStringField(TEXT("toExpression"), ToName);
				Failure->SetNumberField(TEXT("fromPosX"), CoordinateOrZero(*Entry, TEXT("fromPosX")));
				Failure->SetNumberField(TEXT("fromPosY"), CoordinateOrZero(*Entry, TEXT("fromPosY")));
				Failure->SetNumberField(TEXT("toPosX"), CoordinateOrZero(*Entry, TEXT("toPosX")));
				Failure->SetNumberField(TEXT("toPosY"), CoordinateOrZero(*Entry, TEXT("toPosY")));
				Failure->SetStringField(TEXT("error"), !Source ? TEXT("Source expression not found in paste set") : TEXT("Target expression not found in paste set"));
				ExpressionFailures.Add(MakeShared<FJsonValueObject>(Failure));
				continue;
			}
			if (UMaterialEditingLibrary::ConnectMaterialExpressions(Source, FromOutput, Target, ToInput))
			{
				++ExpressionWires;
			}
			else
			{
				TSharedPtr<FJsonObject> Failure = MakeShared<FJsonObject>();
				Failure->SetStringField(TEXT("fromExpression"), FromName);
				Failure->SetStringField(TEXT("fromOutput"), FromOutput);
				Failure->SetStringField(TEXT("toExpression"), ToName);
				Failure->SetStringField(TEXT("toInput"), ToInput);
				Failure->SetStringField(TEXT("error"), TEXT("ConnectMaterialExpressions returned false"));
				ExpressionFailures.Add(MakeShared<FJsonValueObject>(Failure));
			}
		}
		if (ExpressionWires > 0)
		{
			Graph->LinkGraphNodesFromMaterial();
		}
	}

	// Settings.
	int32 SettingsApplied = 0;
	const TSharedPtr<FJsonObject>* Settings = nullptr;
	if (Request->TryGetObjectField(TEXT("materialSettings"), Settings) && Settings && Settings->IsValid())
	{
		SettingsApplied = ApplyMaterialSettings(Material, *Settings);
	}

	// Wires into the material's result pins.
	int32 ResultWires = 0;
	TArray<TSharedPtr<FJsonValue>> ResultFailures;
	const TArray<TSharedPtr<FJsonValue>>* ResultConnections = nullptr;
	if (Request->TryGetArrayField(TEXT("resultConnections"), ResultConnections))
	{
		for (const TSharedPtr<FJsonValue>& Value : *ResultConnections)
		{
			const TSharedPtr<FJsonObject> Entry = (Value.IsValid() && Value->Type == EJson::Object) ? Value->AsObject() : nullptr;
			FString Pin;
			FString FromName;
			if (!Entry.IsValid() || !Entry->TryGetStringField(TEXT("pin"), Pin) || !Entry->TryGetStringField(TEXT("fromExpressionName"), FromName))
			{
				continue;
			}
			FString FromOutput;
			Entry->TryGetStringField(TEXT("fromOutputName"), FromOutput);

			UMaterialExpression* Source = nullptr;
			FNodePosition Position;
			if (TryGetPosition(*Entry, TEXT("fromPosX"), TEXT("fromPosY"), Position))
			{
				if (UMaterialExpression** Found = ExprByPosition.Find(Position))
				{
					Source = *Found;
				}
			}
			if (!Source)
			{
				Source = FindPastedByName(PastedExpressions, FromName);
			}
			if (!Source)
			{
				TSharedPtr<FJsonObject> Failure = MakeShared<FJsonObject>();
				Failure->SetStringField(TEXT("pin"), Pin);
				Failure->SetStringField(TEXT("fromExpression"), FromName);
				const int32 X = CoordinateOrZero(*Entry, TEXT("fromPosX"));
				const int32 Y = CoordinateOrZero(*Entry, TEXT("fromPosY"));
				Failure->SetNumberField(TEXT("fromPosX"), X);
				Failure->SetNumberField(TEXT("fromPosY"), Y);
				Failure->SetStringField(TEXT("error"), FString::Printf(TEXT("Source expression '%s' not found at (%d,%d)"), *FromName, X, Y));
				ResultFailures.Add(MakeShared<FJsonValueObject>(Failure));
				continue;
			}
			bool bKnownPin = false;
			const EMaterialProperty Property = ParseMaterialProperty(Pin, bKnownPin);
			if (!bKnownPin)
			{
				TSharedPtr<FJsonObject> Failure = MakeShared<FJsonObject>();
				Failure->SetStringField(TEXT("pin"), Pin);
				Failure->SetStringField(TEXT("error"), TEXT("Unknown material result pin name"));
				ResultFailures.Add(MakeShared<FJsonValueObject>(Failure));
				continue;
			}
			if (UMaterialEditingLibrary::ConnectMaterialProperty(Source, FromOutput, Property))
			{
				++ResultWires;
			}
			else
			{
				TSharedPtr<FJsonObject> Failure = MakeShared<FJsonObject>();
				Failure->SetStringField(TEXT("pin"), Pin);
				Failure->SetStringField(TEXT("fromExpression"), FromName);
				Failure->SetStringField(TEXT("error"), TEXT("ConnectMaterialProperty returned false"));
				ResultFailures.Add(MakeShared<FJsonValueObject>(Failure));
			}
		}
	}

	// Named reroute usages find their declarations again.
	int32 NamedRerouteLinks = 0;
	TArray<TSharedPtr<FJsonValue>> NamedRerouteFailures;
	const TArray<TSharedPtr<FJsonValue>>* RerouteLinks = nullptr;
	if (Request->TryGetArrayField(TEXT("namedRerouteLinks"), RerouteLinks))
	{
		for (const TSharedPtr<FJsonValue>& Value : *RerouteLinks)
		{
			const TSharedPtr<FJsonObject> Entry = (Value.IsValid() && Value->Type == EJson::Object) ? Value->AsObject() : nullptr;
			FNodePosition UsagePosition;
			FNodePosition DeclarationPosition;
			if (!Entry.IsValid() || !TryGetPosition(*Entry, TEXT("usagePosX"), TEXT("usagePosY"), UsagePosition)
				|| !TryGetPosition(*Entry, TEXT("declarationPosX"), TEXT("declarationPosY"), DeclarationPosition))
			{
				continue;
			}
			auto Fail = [&](const TCHAR* Error)
			{
				TSharedPtr<FJsonObject> Failure = MakeShared<FJsonObject>();
				Failure->SetNumberField(TEXT("usagePosX"), UsagePosition.X);
				Failure->SetNumberField(TEXT("usagePosY"), UsagePosition.Y);
				Failure->SetNumberField(TEXT("declarationPosX"), DeclarationPosition.X);
				Failure->SetNumberField(TEXT("declarationPosY"), DeclarationPosition.Y);
				Failure->SetStringField(TEXT("error"), Error);
				NamedRerouteFailures.Add(MakeShared<FJsonValueObject>(Failure));
			};
			UMaterialExpression** UsageFound = ExprByPosition.Find(UsagePosition);
			UMaterialExpression** DeclarationFound = ExprByPosition.Find(DeclarationPosition);
			if (!UsageFound)
			{
				Fail(TEXT("Usage position not in ExprByPosition"));
				continue;
			}
			if (!DeclarationFound)
			{
				Fail(TEXT("Declaration position not in ExprByPosition"));
				continue;
			}
			UMaterialExpressionNamedRerouteUsage* Usage = Cast<UMaterialExpressionNamedRerouteUsage>(*UsageFound);
			UMaterialExpressionNamedRerouteDeclaration* Declaration = Cast<UMaterialExpressionNamedRerouteDeclaration>(*DeclarationFound);
			if (!Usage)
			{
				Fail(TEXT("Usage cast to UMaterialExpressionNamedRerouteUsage failed"));
				continue;
			}
			if (!Declaration)
			{
				Fail(TEXT("Decl cast to UMaterialExpressionNamedRerouteDeclaration failed"));
				continue;
			}
			Usage->Modify();
			Usage->Declaration = Declaration;
			Usage->DeclarationGuid = Declaration->VariableGuid;
			++NamedRerouteLinks;
		}
	}
	UE_LOG(LogTrelvik, Log, TEXT("Named reroute rebind: %d links fixed, %d failures"), NamedRerouteLinks, NamedRerouteFailures.Num());

	Material->PostEditChange();
	UMaterialEditingLibrary::RecompileMaterial(Material);
	Material->MarkPackageDirty();

	bool bCheckCompile = true;
	Request->TryGetBoolField(TEXT("checkCompile"), bCheckCompile);
	TArray<FString> CompileErrors;
	if (bCheckCompile)
	{
		CompileErrors = GetMaterialCompileErrors(Material);
	}

	UE_LOG(LogTrelvik, Log, TEXT("%s — cleared %d, imported %d expressions + %d comments (skipped %d roots), %d settings, %d expr wires, %d result wires, %d named reroute links, %d compile errors"),
		*Material->GetName(), ClearedExpressions, ImportedExpressions, ImportedComments, SkippedRoots, SettingsApplied, ExpressionWires, ResultWires, NamedRerouteLinks, CompileErrors.Num());

	TSharedPtr<FJsonObject> Reply = MakeShared<FJsonObject>();
	Reply->SetBoolField(TEXT("success"), true);
	Reply->SetBoolField(TEXT("compiled"), CompileErrors.Num() == 0);
	if (CompileErrors.Num() > 0)
	{
		TArray<TSharedPtr<FJsonValue>> Errors;
		for (const FString& Error : CompileErrors)
		{
			Errors.Add(MakeShared<FJsonValueString>(Error));
		}
		Reply->SetArrayField(TEXT("compileErrors"), Errors);
	}
	Reply->SetStringField(TEXT("material"), ObjectPath);
	Reply->SetNumberField(TEXT("clearedExpressions"), ClearedExpressions);
	Reply->SetNumberField(TEXT("importedExpressions"), ImportedExpressions);
	Reply->SetNumberField(TEXT("importedComments"), ImportedComments);
	Reply->SetNumberField(TEXT("skippedRoots"), SkippedRoots);
	Reply->SetNumberField(TEXT("settingsApplied"), SettingsApplied);
	Reply->SetNumberField(TEXT("expressionConnectionsWired"), ExpressionWires);
	Reply->SetNumberField(TEXT("resultConnectionsWired"), ResultWires);
	Reply->SetNumberField(TEXT("namedRerouteLinksFixed"), NamedRerouteLinks);
	Reply->SetArrayField(TEXT("nodes"), NodeEntries);
	if (ExpressionFailures.Num() > 0)
	{
		Reply->SetArrayField(TEXT("expressionConnectionFailures"), ExpressionFailures);
	}
	if (ResultFailures.Num() > 0)
	{
		Reply->SetArrayField(TEXT("resultFailures"), ResultFailures);
	}
	if (NamedRerouteFailures.Num() > 0)
	{
		Reply->SetArrayField(TEXT("namedRerouteFailures"), NamedRerouteFailures);
	}
	return Reply;
}

TArray<FString> GetMaterialCompileErrors(UMaterial* Material)
{
	if (GShaderCompilingManager)
	{
		GShaderCompilingManager->FinishAllCompilation();
	}
	if (const FMaterialResource* Resource = Material->GetMaterialResource(GMaxRHIFeatureLevel, static_cast<EMaterialQualityLevel::Type>(4)))
	{
		return Resource->GetCompileErrors();
	}
	return {};
}
