#include "MaterialEditingLibrary.h"
#include "MaterialGraph/MaterialGraph.h"
#include "Materials/Material.h"
#include "Materials/MaterialExpression.h"
#include "Materials/MaterialExpressionComment.h"
#include "Engine/Texture.h"
#include "Modules/ModuleManager.h"

namespace
{
	/** The graph of the material (when one is made) shows wires made on the material. */
	void RefreshGraph(UMaterial* Material)
	{
		if (UMaterialGraph* Graph = Material ? Cast<UMaterialGraph>(Material->MaterialGraph) : nullptr)
		{
			Graph->LinkGraphNodesFromMaterial();
		}
	}
}

UMaterialExpression* UMaterialEditingLibrary::CreateMaterialExpression(UMaterial* Material, TSubclassOf<UMaterialExpression> ExpressionClass, int32 NodePosX, int32 NodePosY)
{
	UClass* Class = ExpressionClass.Get();
	if (!Material || !Class || Class->HasAnyClassFlags(CLASS_Abstract) || Class->IsChildOf(UMaterialExpressionComment::StaticClass()))
	{
		return nullptr;
	}
	UMaterialExpression* Expression = NewObject<UMaterialExpression>(Material, Class, NAME_None, RF_Transactional);
	Expression->Material = Material;
	Expression->MaterialExpressionEditorX = NodePosX;
	Expression->MaterialExpressionEditorY = NodePosY;
	Expression->UpdateMaterialExpressionGuid(true, true);
	Material->GetExpressionCollection().AddExpression(Expression);
	if (UMaterialGraph* Graph = Cast<UMaterialGraph>(Material->MaterialGraph))
	{
		Graph->AddExpression(Expression, false);
	}
	Material->MarkPackageDirty();
	return Expression;
}

void UMaterialEditingLibrary::DeleteAllMaterialExpressions(UMaterial* Material)
{
	if (!Material)
	{
		return;
	}
	FMaterialExpressionCollection& Collection = Material->GetExpressionCollection();
	for (UMaterialExpression* Expression : Collection.Expressions)
	{
		if (Expression)
		{
			Expression->MarkAsGarbage();
		}
	}
	Collection.Expressions.Empty();
	UE::MaterialExpressionEdits::Note();
	for (int32 Property = 0; Property < MP_MAX; ++Property)
	{
		if (FExpressionInput* Input = Material->GetExpressionInputForProperty((EMaterialProperty)Property))
		{
			Input->Expression = nullptr;
		}
	}
	if (UMaterialGraph* Graph = Cast<UMaterialGraph>(Material->MaterialGraph))
	{
		Graph->RebuildGraph();
	}
	Material->MarkPackageDirty();
}

int32 UMaterialEditingLibrary::GetNumMaterialExpressions(const UMaterial* Material)
{
	return Material ? Material->GetExpressionCollection().Expressions.Num() : 0;
}

bool UMaterialEditingLibrary::ConnectMaterialExpressions(UMaterialExpression* FromExpression, FString FromOutputName, UMaterialExpression* ToExpression, FString ToInputName)
{
	if (!FromExpression || !ToExpression)
	{
		return false;
	}
	const int32 OutputIndex = FromExpression->FindOutputIndexByName(FromOutputName);
	const int32 InputIndex = ToExpression->FindInputIndexByName(ToInputName);
	FExpressionInput* Input = InputIndex == INDEX_NONE ? nullptr : ToExpression->GetInput(InputIndex);
	if (OutputIndex == INDEX_NONE || !Input)
	{
		return false;
	}
	Input->Connect(OutputIndex, FromExpression);
	return true;
}

bool UMaterialEditingLibrary::ConnectMaterialProperty(UMaterialExpression* FromExpression, FString FromOutputName, EMaterialProperty Property)
{
	UMaterial* Material = FromExpression ? FromExpression->Material.Get() : nullptr;
	if (!Material)
	{
		return false;
	}
	const int32 OutputIndex = FromExpression->FindOutputIndexByName(FromOutputName);
	FExpressionInput* Input = Material->GetExpressionInputForProperty(Property);
	if (OutputIndex == INDEX_NONE || !Input)
	{
		return false;
	}
	Input->Connect(OutputIndex, FromExpression);
	RefreshGraph(Material);
	return true;
}

void UMaterialEditingLibrary::RecompileMaterial(UMaterial* Material)
{
	if (Material)
	{
		Material->ForceRecompileForRendering();
	}
}

UMaterialExpression* UMaterialEditingLibrary::GetMaterialPropertyInputNode(UMaterial* Material, EMaterialProperty Property)
{
	const FExpressionInput* Input = Material ? Material->GetExpressionInputForProperty(Property) : nullptr;
	return Input ? Input->Expression.Get() : nullptr;
}

TArray<UMaterialExpression*> UMaterialEditingLibrary::GetInputsForMaterialExpression(UMaterial* Material, UMaterialExpression* MaterialExpression)
{
	TArray<UMaterialExpression*> Inputs;
	if (MaterialExpression)
	{
		for (FExpressionInput* Input : MaterialExpression->GetInputs())
		{
			Inputs.Add(Input ? Input->Expression.Get() : nullptr);
		}
	}
	return Inputs;
}

TArray<FString> UMaterialEditingLibrary::GetMaterialExpressionInputNames(UMaterialExpression* MaterialExpression)
{
	TArray<FString> Names;
	if (MaterialExpression)
	{
		const int32 NumInputs = MaterialExpression->GetInputs().Num();
		for (int32 Index = 0; Index < NumInputs; ++Index)
		{
			Names.Add(MaterialExpression->GetInputName(Index).ToString());
		}
	}
	return Names;
}

TArray<UTexture*> UMaterialEditingLibrary::GetUsedTextures(UMaterial* Material)
{
	TArray<UTexture*> Textures;
	if (Material)
	{
		Material->GetUsedTextures(Textures);
	}
	return Textures;
}

namespace
{
	/** The names of the parameter infos a query gives, in its order, each once. */
	template <typename QueryType>
	void CollectParameterNames(UMaterialInterface* Material, TArray<FName>& OutNames, QueryType Query)
	{
		OutNames.Reset();
		if (!Material)
		{
			return;
		}
		TArray<FMaterialParameterInfo> Infos;
		TArray<FGuid> Ids;
		(Material->*Query)(Infos, Ids);
		for (const FMaterialParameterInfo& Info : Infos)
		{
			OutNames.AddUnique(Info.Name);
		}
	}
}

void UMaterialEditingLibrary::GetScalarParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames)
{
	CollectParameterNames(Material, ParameterNames, &UMaterialInterface::GetAllScalarParameterInfo);
}

void UMaterialEditingLibrary::GetVectorParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames)
{
	CollectParameterNames(Material, ParameterNames, &UMaterialInterface::GetAllVectorParameterInfo);
}

void UMaterialEditingLibrary::GetTextureParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames)
{
	CollectParameterNames(Material, ParameterNames, &UMaterialInterface::GetAllTextureParameterInfo);
}

void UMaterialEditingLibrary::GetStaticSwitchParameterNames(UMaterialInterface* Material, TArray<FName>& ParameterNames)
{
	CollectParameterNames(Material, ParameterNames, &UMaterialInterface::GetAllStaticSwitchParameterInfo);
}

float UMaterialEditingLibrary::GetMaterialDefaultScalarParameterValue(UMaterial* Material, FName ParameterName)
{
	float Value = 0.0f;
	if (Material)
	{
		Material->GetScalarParameterValue(FHashedMaterialParameterInfo(ParameterName), Value);
	}
	return Value;
}

FLinearColor UMaterialEditingLibrary::GetMaterialDefaultVectorParameterValue(UMaterial* Material, FName ParameterName)
{
	FLinearColor Value = FLinearColor::Black;
	if (Material)
	{
		Material->GetVectorParameterValue(FHashedMaterialParameterInfo(ParameterName), Value);
	}
	return Value;
}

UTexture* UMaterialEditingLibrary::GetMaterialDefaultTextureParameterValue(UMaterial* Material, FName ParameterName)
{
	UTexture* Value = nullptr;
	if (Material)
	{
		Material->GetTextureParameterValue(FHashedMaterialParameterInfo(ParameterName), Value);
	}
	return Value;
}

IMPLEMENT_MODULE(FDefaultModuleImpl, MaterialEditor)
