// UMaterial and material instances: settings, inputs, gathering expressions across functions,
// parameter queries and the headless compile (the checks the engine's translator makes).
#include "Materials/Material.h"
#include "UObject/UnrealType.h"
#include "Materials/MaterialInstance.h"
#include "Materials/MaterialInstanceConstant.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionMaterialAttributeLayers.h"
#include "Materials/MaterialExpressionParameter.h"
#include "Materials/MaterialExpressionScalarParameter.h"
#include "Materials/MaterialExpressionStaticBoolParameter.h"
#include "Materials/MaterialExpressionTextureBase.h"
#include "Materials/MaterialExpressionTextureObjectParameter.h"
#include "Materials/MaterialExpressionTextureSampleParameter.h"
#include "Materials/MaterialExpressionVectorParameter.h"
#include "MaterialShared.h"
#include "ShaderCompiler.h"
#include "Engine/Texture.h"

FShaderCompilingManager* GShaderCompilingManager = new FShaderCompilingManager();

UMaterial::UMaterial()
{
	TwoSided = 0;
	bAllowNegativeEmissiveColor = 0;
	bUseMaterialAttributes = 0;
	DitheredLODTransition = 0;
	ShadingModels = FMaterialShadingModelField(MSM_DefaultLit);
}

UMaterial::UMaterial(const FObjectInitializer& ObjectInitializer) : UMaterial()
{
}

void UMaterial::SetShadingModel(EMaterialShadingModel NewModel)
{
	ShadingModel = NewModel;
	ShadingModels = FMaterialShadingModelField(NewModel);
}

void UMaterial::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	UE::MaterialExpressionEdits::Note();
	// The shading model set in the details (or by a script) is the one the material uses.
	if (PropertyChangedEvent.GetPropertyName() == FName(TEXT("ShadingModel")) && ShadingModel.GetIntValue() < MSM_NUM)
	{
		ShadingModels = FMaterialShadingModelField(ShadingModel.GetValue());
	}
}

void UMaterial::PostLoad()
{
	Super::PostLoad();
	UE::MaterialExpressionEdits::Note();
	if (!ShadingModels.HasAnyShadingModel() && ShadingModel.GetIntValue() < MSM_NUM)
	{
		ShadingModels = FMaterialShadingModelField(ShadingModel.GetValue());
	}
	for (UMaterialExpression* Expression : ExpressionCollection.Expressions)
	{
		if (Expression)
		{
			Expression->Material = this;
		}
	}
}

FExpressionInput* UMaterial::GetExpressionInputForProperty(EMaterialProperty InProperty)
{
	switch (InProperty)
	{
	case MP_EmissiveColor: return &EmissiveColor;
	case MP_Opacity: return &Opacity;
	case MP_OpacityMask: return &OpacityMask;
	case MP_BaseColor: return &BaseColor;
	case MP_Metallic: return &Metallic;
	case MP_Specular: return &Specular;
	case MP_Roughness: return &Roughness;
	case MP_Anisotropy: return &Anisotropy;
	case MP_Normal: return &Normal;
	case MP_Tangent: return &Tangent;
	case MP_WorldPositionOffset: return &WorldPositionOffset;
	case MP_SubsurfaceColor: return &SubsurfaceColor;
	case MP_CustomData0: return &ClearCoat;
	case MP_CustomData1: return &ClearCoatRoughness;
	case MP_AmbientOcclusion: return &AmbientOcclusion;
	case MP_Refraction: return &Refraction;
	case MP_PixelDepthOffset: return &PixelDepthOffset;
	case MP_ShadingModel: return &ShadingModelFromMaterialExpression;
	case MP_FrontMaterial: return &FrontMaterial;
	case MP_SurfaceThickness: return &SurfaceThickness;
	case MP_Displacement: return &Displacement;
	case MP_MaterialAttributes: return &MaterialAttributes;
	default:
		if (InProperty >= MP_CustomizedUVs0 && InProperty <= MP_CustomizedUVs7)
		{
			return &CustomizedUVs[InProperty - MP_CustomizedUVs0];
		}
		return nullptr;
	}
}

namespace
{
	void GatherExpressions(TConstArrayView<TObjectPtr<UMaterialExpression>> Expressions, UClass* ExpressionClass, TArray<UMaterialExpression*>& Out, TSet<const UMaterialFunction*>& Visited)
	{
		for (UMaterialExpression* Expression : Expressions)
		{
			if (!Expression)
			{
				continue;
			}
			if (Expression->IsA(ExpressionClass))
			{
				Out.Add(Expression);
			}
			// Called functions, and the layer and blend functions of a layer stack, once each.
			TArray<const UMaterialFunctionInterface*> Called;
			if (const UMaterialExpressionMaterialFunctionCall* Call = Cast<UMaterialExpressionMaterialFunctionCall>(Expression))
			{
				Called.Add(Call->MaterialFunction);
			}
			else if (const UMaterialExpressionMaterialAttributeLayers* Layers = Cast<UMaterialExpressionMaterialAttributeLayers>(Expression))
			{
				for (const UMaterialFunctionInterface* Layer : Layers->GetLayers())
				{
					Called.Add(Layer);
				}
				for (const UMaterialFunctionInterface* Blend : Layers->GetBlends())
				{
					Called.Add(Blend);
				}
			}
			for (const UMaterialFunctionInterface* Interface : Called)
			{
				const UMaterialFunction* Function = Interface ? Interface->GetBaseFunction() : nullptr;
				if (Function && !Visited.Contains(Function))
				{
					Visited.Add(Function);
					GatherExpressions(Function->GetExpressions(), ExpressionClass, Out, Visited);
				}
			}
		}
	}

	/** Walks the wires from the material's inputs, checking each expression once and finding cycles. */
	class FMaterialTranslator
	{
	public:
		explicit FMaterialTranslator(TArray<FString>& InErrors) : Errors(InErrors) {}

		void Visit(UMaterialExpression* Expression)
		{
			if (!Expression || Done.Contains(Expression))
			{
				return;
			}
			if (Active.Contains(Expression))
			{
				TArray<FString> Captions;
				Expression->GetCaption(Captions);
				Errors.AddUnique(FString::Printf(TEXT("[SM5] (Node %s) Reentrant expression (a cycle of wires)"), Captions.Num() > 0 ? *Captions[0] : *Expression->GetName()));
				return;
			}
			Active.Add(Expression);
			Expression->CheckForErrors(Errors);
			for (FExpressionInput* Input : Expression->GetInputs())
			{
				if (Input && Input->Expression)
				{
					Visit(Input->Expression);
				}
			}
			Active.Remove(Expression);
			Done.Add(Expression);
		}

	private:
		TArray<FString>& Errors;
		TSet<UMaterialExpression*> Active;
		TSet<UMaterialExpression*> Done;
	};
}

/** What the material's lookups answer from while no expression or material has been edited. */
struct FExpressionLookupCache
{
	uint64 EditCount = 0;
	int32 NumExpressions = INDEX_NONE;
	/** The expressions of each class asked for, in gathering order. */
	TMap<UClass*, TArray<UMaterialExpression*>> ByClass;
	/** The parameters of each class asked for: each name once, the first expression with it winning. */
	struct FParameterTable
	{
		TArray<FName> Names;
		TArray<UMaterialExpression*> Expressions;
		TMap<FName, UMaterialExpression*> ByName;
	};
	TMap<UClass*, FParameterTable> ParametersByClass;

	bool IsCurrent(const UMaterial& Material) const
	{
		return EditCount == UE::MaterialExpressionEdits::Count() && NumExpressions == Material.GetExpressions().Num();
	}
};

// Defined here, where the lookup cache is a complete type, so that deleting it runs its destructor.
UMaterial::~UMaterial()
{
	delete Resource;
	delete LookupCache;
}

FExpressionLookupCache& UMaterial::GetLookupCache() const
{
	if (!LookupCache)
	{
		LookupCache = new FExpressionLookupCache();
	}
	// Expressions added to the collection directly (a paste) change its size before the editor's
	// post-edit update; either one starts the cache afresh.
	if (!LookupCache->IsCurrent(*this))
	{
		LookupCache->ByClass.Reset();
		LookupCache->ParametersByClass.Reset();
		LookupCache->EditCount = UE::MaterialExpressionEdits::Count();
		LookupCache->NumExpressions = ExpressionCollection.Expressions.Num();
	}
	return *LookupCache;
}

namespace
{
	const TArray<UMaterialExpression*>& CachedExpressionsOfClass(FExpressionLookupCache& Cache, const UMaterial& Material, UClass* ExpressionClass)
	{
		if (const TArray<UMaterialExpression*>* Found = Cache.ByClass.Find(ExpressionClass))
		{
			return *Found;
		}
		TArray<UMaterialExpression*> All;
		TSet<const UMaterialFunction*> Visited;
		GatherExpressions(Material.GetExpressions(), ExpressionClass, All, Visited);
		return Cache.ByClass.Add(ExpressionClass, MoveTemp(All));
	}

	const FExpressionLookupCache::FParameterTable& ParameterTable(FExpressionLookupCache& Cache, const UMaterial& Material, UClass* ExpressionClass)
	{
		if (const FExpressionLookupCache::FParameterTable* Found = Cache.ParametersByClass.Find(ExpressionClass))
		{
			return *Found;
		}
		FExpressionLookupCache::FParameterTable Table;
		for (UMaterialExpression* Expression : CachedExpressionsOfClass(Cache, Material, ExpressionClass))
		{
			const FName Name = Expression->GetParameterName();
			if (!Name.IsNone() && !Table.ByName.Contains(Name))
			{
				Table.ByName.Add(Name, Expression);
				Table.Names.Add(Name);
				Table.Expressions.Add(Expression);
			}
		}
		return Cache.ParametersByClass.Add(ExpressionClass, MoveTemp(Table));
	}

	/** The first expression of the class named as the parameter asks (global parameters only). */
	UMaterialExpression* FindParameter(FExpressionLookupCache& Cache, const UMaterial& Material, UClass* ExpressionClass, const FHashedMaterialParameterInfo& Info)
	{
		if (Info.Association != GlobalParameter)
		{
			return nullptr;
		}
		UMaterialExpression* const* Found = ParameterTable(Cache, Material, ExpressionClass).ByName.Find(Info.Name);
		return Found ? *Found : nullptr;
	}

	/** Infos of the parameters of one class, each name once (the first expression wins, as the engine's cached data does). */
	void AppendInfos(const FExpressionLookupCache::FParameterTable& Table, TArray<FMaterialParameterInfo>& OutInfo, TArray<FGuid>& OutIds)
	{
		const bool bHadInfos = OutInfo.Num() > 0;
		for (int32 Index = 0; Index < Table.Names.Num(); ++Index)
		{
			const FMaterialParameterInfo Info(Table.Names[Index], GlobalParameter, INDEX_NONE);
			if (bHadInfos && OutInfo.Contains(Info))
			{
				continue;
			}
			OutInfo.Add(Info);
			const UMaterialExpression* Expression = Table.Expressions[Index];
			if (const UMaterialExpressionParameter* Parameter = Cast<UMaterialExpressionParameter>(Expression))
			{
				OutIds.Add(Parameter->ExpressionGUID);
			}
			else if (const UMaterialExpressionTextureSampleParameter* Texture = Cast<UMaterialExpressionTextureSampleParameter>(Expression))
			{
				OutIds.Add(Texture->ExpressionGUID);
			}
			else
			{
				OutIds.Add(FGuid());
			}
		}
	}
}

void UMaterial::GetAllExpressionsInMaterialAndFunctionsOfClass(UClass* ExpressionClass, TArray<UMaterialExpression*>& OutExpressions) const
{
	OutExpressions.Append(CachedExpressionsOfClass(GetLookupCache(), *this, ExpressionClass));
}

FMaterialResource* UMaterial::GetMaterialResource(ERHIFeatureLevel::Type InFeatureLevel, EMaterialQualityLevel::Type QualityLevel)
{
	if (!Resource)
	{
		ForceRecompileForRendering();
	}
	return Resource;
}

void UMaterial::ForceRecompileForRendering()
{
	if (!Resource)
	{
		Resource = new FMaterialResource();
	}
	Resource->SetMaterial(this, ERHIFeatureLevel::SM5, EMaterialQualityLevel::Num);
	UE::MaterialExpressionEdits::Note();
	TArray<FString> Errors;
	FMaterialTranslator Translator(Errors);
	for (int32 Property = 0; Property < MP_MAX; ++Property)
	{
		if (const FExpressionInput* Input = GetExpressionInputForProperty((EMaterialProperty)Property))
		{
			Translator.Visit(Input->Expression);
		}
	}
	Resource->SetCompileErrors(Errors);
}

void UMaterial::GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	AppendInfos(ParameterTable(GetLookupCache(), *this, UMaterialExpressionScalarParameter::StaticClass()), OutParameterInfo, OutParameterIds);
}

void UMaterial::GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	AppendInfos(ParameterTable(GetLookupCache(), *this, UMaterialExpressionVectorParameter::StaticClass()), OutParameterInfo, OutParameterIds);
}

void UMaterial::GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	AppendInfos(ParameterTable(GetLookupCache(), *this, UMaterialExpressionTextureSampleParameter::StaticClass()), OutParameterInfo, OutParameterIds);
}

void UMaterial::GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	AppendInfos(ParameterTable(GetLookupCache(), *this, UMaterialExpressionStaticBoolParameter::StaticClass()), OutParameterInfo, OutParameterIds);
}

bool UMaterial::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const
{
	const UMaterialExpressionScalarParameter* Found = Cast<UMaterialExpressionScalarParameter>(FindParameter(GetLookupCache(), *this, UMaterialExpressionScalarParameter::StaticClass(), ParameterInfo));
	if (!Found || bOveriddenOnly)
	{
		return false;
	}
	OutValue = Found->DefaultValue;
	return true;
}

bool UMaterial::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const
{
	const UMaterialExpressionVectorParameter* Found = Cast<UMaterialExpressionVectorParameter>(FindParameter(GetLookupCache(), *this, UMaterialExpressionVectorParameter::StaticClass(), ParameterInfo));
	if (!Found || bOveriddenOnly)
	{
		return false;
	}
	OutValue = Found->DefaultValue;
	return true;
}

bool UMaterial::GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly) const
{
	const UMaterialExpressionTextureSampleParameter* Found = Cast<UMaterialExpressionTextureSampleParameter>(FindParameter(GetLookupCache(), *this, UMaterialExpressionTextureSampleParameter::StaticClass(), ParameterInfo));
	if (!Found || bOveriddenOnly)
	{
		return false;
	}
	OutValue = Found->Texture;
	return true;
}

bool UMaterial::GetStaticSwitchParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly) const
{
	const UMaterialExpressionStaticBoolParameter* Found = Cast<UMaterialExpressionStaticBoolParameter>(FindParameter(GetLookupCache(), *this, UMaterialExpressionStaticBoolParameter::StaticClass(), ParameterInfo));
	if (!Found || bOveriddenOnly)
	{
		return false;
	}
	OutValue = Found->DefaultValue != 0;
	OutExpressionGuid = Found->ExpressionGUID;
	return true;
}

bool UMaterial::GetParameterGroupName(const FHashedMaterialParameterInfo& ParameterInfo, FName& OutGroup) const
{
	if (UMaterialExpression* Found = FindParameter(GetLookupCache(), *this, UMaterialExpression::StaticClass(), ParameterInfo))
	{
		if (const UMaterialExpressionParameter* Parameter = Cast<UMaterialExpressionParameter>(Found))
		{
			OutGroup = Parameter->Group;
			return true;
		}
		if (const UMaterialExpressionTextureSampleParameter* Texture = Cast<UMaterialExpressionTextureSampleParameter>(Found))
		{
			OutGroup = Texture->Group;
			return true;
		}
	}
	return false;
}

void UMaterial::GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels) const
{
	UMaterialInterface::GetUsedTextures(OutTextures, QualityLevel, bAllQualityLevels, FeatureLevel, bAllFeatureLevels);
}

void UMaterial::GetUsedTextures(TArray<UTexture*>& OutTextures) const
{
	TArray<UMaterialExpression*> All;
	GetAllExpressionsInMaterialAndFunctionsOfClass(UMaterialExpressionTextureBase::StaticClass(), All);
	for (UMaterialExpression* Expression : All)
	{
		if (UTexture* Texture = static_cast<UMaterialExpressionTextureBase*>(Expression)->Texture)
		{
			OutTextures.AddUnique(Texture);
		}
	}
}

// UMaterialInterface defaults ----------------------------------------------------------------

UMaterial* UMaterialInterface::GetBaseMaterial()
{
	return nullptr;
}

void UMaterialInterface::GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const {}
void UMaterialInterface::GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const {}
void UMaterialInterface::GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const {}
void UMaterialInterface::GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const {}
bool UMaterialInterface::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const { return false; }
bool UMaterialInterface::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const { return false; }
bool UMaterialInterface::GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly) const { return false; }
bool UMaterialInterface::GetStaticSwitchParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly) const { return false; }
bool UMaterialInterface::GetParameterGroupName(const FHashedMaterialParameterInfo& ParameterInfo, FName& OutGroup) const { return false; }
void UMaterialInterface::GetUsedTextures(TArray<UTexture*>& OutTextures) const {}
void UMaterialInterface::GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels) const
{
	OutTextures.Reset();
	GetUsedTextures(OutTextures);
}

// Material instances -------------------------------------------------------------------------

UMaterial* UMaterialInstance::GetBaseMaterial()
{
	// A chain of parents that loops back ends here with no material.
	TSet<UMaterialInterface*> Seen;
	UMaterialInterface* Current = Parent;
	while (Current && !Seen.Contains(Current))
	{
		Seen.Add(Current);
		if (UMaterial* Material = Cast<UMaterial>(Current))
		{
			return Material;
		}
		UMaterialInstance* Instance = Cast<UMaterialInstance>(Current);
		Current = Instance ? Instance->Parent.Get() : nullptr;
	}
	return nullptr;
}

void UMaterialInstance::GetAllScalarParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	if (const UMaterial* Base = const_cast<UMaterialInstance*>(this)->GetBaseMaterial())
	{
		Base->GetAllScalarParameterInfo(OutParameterInfo, OutParameterIds);
	}
}

void UMaterialInstance::GetAllVectorParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	if (const UMaterial* Base = const_cast<UMaterialInstance*>(this)->GetBaseMaterial())
	{
		Base->GetAllVectorParameterInfo(OutParameterInfo, OutParameterIds);
	}
}

void UMaterialInstance::GetAllTextureParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	if (const UMaterial* Base = const_cast<UMaterialInstance*>(this)->GetBaseMaterial())
	{
		Base->GetAllTextureParameterInfo(OutParameterInfo, OutParameterIds);
	}
}

void UMaterialInstance::GetAllStaticSwitchParameterInfo(TArray<FMaterialParameterInfo>& OutParameterInfo, TArray<FGuid>& OutParameterIds) const
{
	if (const UMaterial* Base = const_cast<UMaterialInstance*>(this)->GetBaseMaterial())
	{
		Base->GetAllStaticSwitchParameterInfo(OutParameterInfo, OutParameterIds);
	}
}

bool UMaterialInstance::GetScalarParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, float& OutValue, bool bOveriddenOnly) const
{
	for (const FScalarParameterValue& Value : ScalarParameterValues)
	{
		if (FHashedMaterialParameterInfo(Value.ParameterInfo) == ParameterInfo)
		{
			OutValue = Value.ParameterValue;
			return true;
		}
	}
	return Parent && Parent != this && Parent->GetScalarParameterValue(ParameterInfo, OutValue, bOveriddenOnly);
}

bool UMaterialInstance::GetVectorParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, FLinearColor& OutValue, bool bOveriddenOnly) const
{
	for (const FVectorParameterValue& Value : VectorParameterValues)
	{
		if (FHashedMaterialParameterInfo(Value.ParameterInfo) == ParameterInfo)
		{
			OutValue = Value.ParameterValue;
			return true;
		}
	}
	return Parent && Parent != this && Parent->GetVectorParameterValue(ParameterInfo, OutValue, bOveriddenOnly);
}

bool UMaterialInstance::GetTextureParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, UTexture*& OutValue, bool bOveriddenOnly) const
{
	for (const FTextureParameterValue& Value : TextureParameterValues)
	{
		if (FHashedMaterialParameterInfo(Value.ParameterInfo) == ParameterInfo)
		{
			OutValue = Value.ParameterValue;
			return true;
		}
	}
	return Parent && Parent != this && Parent->GetTextureParameterValue(ParameterInfo, OutValue, bOveriddenOnly);
}

bool UMaterialInstance::GetStaticSwitchParameterValue(const FHashedMaterialParameterInfo& ParameterInfo, bool& OutValue, FGuid& OutExpressionGuid, bool bOveriddenOnly) const
{
	for (const FStaticSwitchParameter& Value : StaticParameters.StaticSwitchParameters)
	{
		if (Value.bOverride && FHashedMaterialParameterInfo(Value.ParameterInfo) == ParameterInfo)
		{
			OutValue = Value.Value;
			OutExpressionGuid = Value.ExpressionGUID;
			return true;
		}
	}
	return Parent && Parent != this && Parent->GetStaticSwitchParameterValue(ParameterInfo, OutValue, OutExpressionGuid, bOveriddenOnly);
}

bool UMaterialInstance::GetParameterGroupName(const FHashedMaterialParameterInfo& ParameterInfo, FName& OutGroup) const
{
	const UMaterial* Base = const_cast<UMaterialInstance*>(this)->GetBaseMaterial();
	return Base && Base->GetParameterGroupName(ParameterInfo, OutGroup);
}

void UMaterialInstance::GetUsedTextures(TArray<UTexture*>& OutTextures, EMaterialQualityLevel::Type QualityLevel, bool bAllQualityLevels, ERHIFeatureLevel::Type FeatureLevel, bool bAllFeatureLevels) const
{
	UMaterialInterface::GetUsedTextures(OutTextures, QualityLevel, bAllQualityLevels, FeatureLevel, bAllFeatureLevels);
}

void UMaterialInstance::GetUsedTextures(TArray<UTexture*>& OutTextures) const
{
	if (const UMaterial* Base = const_cast<UMaterialInstance*>(this)->GetBaseMaterial())
	{
		Base->GetUsedTextures(OutTextures);
	}
	for (const FTextureParameterValue& Value : TextureParameterValues)
	{
		if (Value.ParameterValue)
		{
			OutTextures.AddUnique(Value.ParameterValue);
		}
	}
}

namespace
{
	template <typename TValue, typename TArrayType, typename TSetter>
	void SetOverride(TArrayType& Values, const FMaterialParameterInfo& Info, TSetter&& Set)
	{
		for (auto& Value : Values)
		{
			if (Value.ParameterInfo == Info)
			{
				Set(Value);
				return;
			}
		}
		auto& Added = Values.AddDefaulted_GetRef();
		Added.ParameterInfo = Info;
		Set(Added);
	}
}

void UMaterialInstanceConstant::SetScalarParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, float Value)
{
	SetOverride<FScalarParameterValue>(ScalarParameterValues, ParameterInfo, [Value](FScalarParameterValue& Entry) { Entry.ParameterValue = Value; });
}

void UMaterialInstanceConstant::SetVectorParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, FLinearColor Value)
{
	SetOverride<FVectorParameterValue>(VectorParameterValues, ParameterInfo, [Value](FVectorParameterValue& Entry) { Entry.ParameterValue = Value; });
}

void UMaterialInstanceConstant::SetTextureParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, UTexture* Value)
{
	SetOverride<FTextureParameterValue>(TextureParameterValues, ParameterInfo, [Value](FTextureParameterValue& Entry) { Entry.ParameterValue = Value; });
}

void UMaterialInstanceConstant::SetStaticSwitchParameterValueEditorOnly(const FMaterialParameterInfo& ParameterInfo, bool Value)
{
	SetOverride<FStaticSwitchParameter>(StaticParameters.StaticSwitchParameters, ParameterInfo, [Value](FStaticSwitchParameter& Entry)
	{
		Entry.Value = Value;
		Entry.bOverride = true;
	});
}
