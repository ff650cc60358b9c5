// Material expressions: inputs and outputs by reflection, names, GUIDs and the checks the material compiler makes.
#include "Materials/MaterialExpression.h"
#include "Materials/Material.h"
#include "Materials/MaterialFunction.h"
#include "Materials/MaterialExpressionComment.h"
#include "Materials/MaterialExpressionCustom.h"
#include "Materials/MaterialExpressionFunctionInput.h"
#include "Materials/MaterialExpressionFunctionOutput.h"
#include "Materials/MaterialExpressionMaterialFunctionCall.h"
#include "Materials/MaterialExpressionMaterialAttributeLayers.h"
#include "Materials/MaterialExpressionNamedReroute.h"
#include "Materials/MaterialExpressionParameter.h"
#include "Materials/MaterialExpressionScalarParameter.h"
#include "Materials/MaterialExpressionStaticBoolParameter.h"
#include "Materials/MaterialExpressionStaticSwitchParameter.h"
#include "Materials/MaterialExpressionTextureBase.h"
#include "Materials/MaterialExpressionTextureObject.h"
#include "Materials/MaterialExpressionTextureObjectParameter.h"
#include "Materials/MaterialExpressionTextureSample.h"
#include "Materials/MaterialExpressionVectorParameter.h"
#include "Engine/Texture.h"
#include "UObject/UnrealType.h"

namespace
{
	/** The expression's FExpressionInput properties (and those of its bases), in declaration order, base class first. */
	TArray<FStructProperty*> InputProperties(const UClass* Class)
	{
		TArray<const UClass*> Chain;
		for (const UClass* Each = Class; Each && Each != UMaterialExpression::StaticClass(); Each = Each->GetSuperClass())
		{
			Chain.Insert(Each, 0);
		}
		TArray<FStructProperty*> Result;
		for (const UClass* Each : Chain)
		{
			for (TFieldIterator<FProperty> It(Each, EFieldIteratorFlags::ExcludeSuper); It; ++It)
			{
				FStructProperty* Struct = CastField<FStructProperty>(*It);
				if (Struct && Struct->Struct && Struct->Struct->IsChildOf(FExpressionInput::StaticStruct()))
				{
					Result.Add(Struct);
				}
			}
		}
		return Result;
	}

	FString NameText(FName Name)
	{
		return Name.IsNone() ? FString() : Name.ToString();
	}
}

void FExpressionInput::Connect(int32 InOutputIndex, UMaterialExpression* InExpression)
{
	Expression = InExpression;
	OutputIndex = InOutputIndex;
	if (InExpression && InExpression->GetOutputs().IsValidIndex(InOutputIndex))
	{
		const FExpressionOutput& Output = InExpression->GetOutputs()[InOutputIndex];
		Mask = Output.Mask;
		MaskR = Output.MaskR;
		MaskG = Output.MaskG;
		MaskB = Output.MaskB;
		MaskA = Output.MaskA;
	}
	else
	{
		Mask = MaskR = MaskG = MaskB = MaskA = 0;
	}
}

namespace UE::MaterialExpressionEdits
{
	namespace
	{
		uint64 GEditCount = 0;
	}

	void Note()
	{
		++GEditCount;
	}

	uint64 Count()
	{
		return GEditCount;
	}
}

void UMaterialExpression::PostEditChangeProperty(FPropertyChangedEvent& PropertyChangedEvent)
{
	Super::PostEditChangeProperty(PropertyChangedEvent);
	UE::MaterialExpressionEdits::Note();
}

TArray<FExpressionInput*> UMaterialExpression::GetInputs()
{
	TArray<FExpressionInput*> Result;
	for (FStructProperty* Property : InputProperties(GetClass()))
	{
		Result.Add(Property->ContainerPtrToValuePtr<FExpressionInput>(this));
	}
	return Result;
}

FExpressionInput* UMaterialExpression::GetInput(int32 InputIndex)
{
	TArray<FExpressionInput*> Inputs = GetInputs();
	return Inputs.IsValidIndex(InputIndex) ? Inputs[InputIndex] : nullptr;
}

FName UMaterialExpression::GetInputName(int32 InputIndex) const
{
	TArray<FStructProperty*> Properties = InputProperties(GetClass());
	return Properties.IsValidIndex(InputIndex) ? Properties[InputIndex]->GetFName() : NAME_None;
}

bool UMaterialExpression::IsInputConnectionRequired(int32 InputIndex) const
{
	TArray<FStructProperty*> Properties = InputProperties(GetClass());
	if (!Properties.IsValidIndex(InputIndex))
	{
		return false;
	}
	const FString* Required = Properties[InputIndex]->FindMetaData(TEXT("RequiredInput"));
	return !Required || !Required->Equals(TEXT("false"), ESearchCase::IgnoreCase);
}

uint32 UMaterialExpression::GetInputType(int32 InputIndex)
{
	return MCT_Float;
}

namespace
{
	/** The float type of as many components as the mask chooses. */
	uint32 MaskedFloatType(int32 R, int32 G, int32 B, int32 A)
	{
		static const uint32 Types[] = {MCT_Float, MCT_Float1, MCT_Float2, MCT_Float3, MCT_Float4};
		return Types[(R != 0) + (G != 0) + (B != 0) + (A != 0)];
	}

	/** A value type as the compiler names it in its messages. */
	const TCHAR* DescribeType(uint32 Type)
	{
		switch (Type)
		{
		case MCT_Float1: return TEXT("float");
		case MCT_Float2: return TEXT("float2");
		case MCT_Float3: return TEXT("float3");
		case MCT_Float4: return TEXT("float4");
		default: return TEXT("float");
		}
	}

	bool IsOneFloatType(uint32 Type)
	{
		return Type == MCT_Float1 || Type == MCT_Float2 || Type == MCT_Float3 || Type == MCT_Float4;
	}
}

uint32 UMaterialExpression::GetOutputType(int32 OutputIndex)
{
	// A masked output gives as many components as its mask chooses; others may give any float.
	const TArray<FExpressionOutput>& ExpressionOutputs = GetOutputs();
	const int32 Index = FMath::Max(OutputIndex, 0);
	if (ExpressionOutputs.IsValidIndex(Index) && ExpressionOutputs[Index].Mask)
	{
		const FExpressionOutput& Output = ExpressionOutputs[Index];
		return MaskedFloatType(Output.MaskR, Output.MaskG, Output.MaskB, Output.MaskA);
	}
	return MCT_Float;
}

void UMaterialExpression::GetCaption(TArray<FString>& OutCaptions) const
{
	FString Name = GetClass()->GetName();
	Name.RemoveFromStart(TEXT("MaterialExpression"));
	OutCaptions.Add(Name);
}

void UMaterialExpression::CheckForErrors(TArray<FString>& OutErrors)
{
	TArray<FExpressionInput*> Inputs = GetInputs();
	TArray<FString> Captions;
	GetCaption(Captions);
	const FString Caption = Captions.Num() > 0 ? Captions[0] : GetName();
	for (int32 Index = 0; Index < Inputs.Num(); ++Index)
	{
		const FExpressionInput* Input = Inputs[Index];
		const FString InputName = NameText(GetInputName(Index));
		if (!Input->Expression)
		{
			if (IsInputConnectionRequired(Index))
			{
				OutErrors.Add(FString::Printf(TEXT("[SM5] (Node %s) Missing %s input"), *Caption, InputName.IsEmpty() ? TEXT("") : *InputName));
			}
			continue;
		}
		UMaterialExpression* Source = Input->Expression;
		// A wire with a mask carries the chosen components only.
		const uint32 Given = Input->Mask ? MaskedFloatType(Input->MaskR, Input->MaskG, Input->MaskB, Input->MaskA) : Source->GetOutputType(Input->OutputIndex);
		const uint32 Wanted = GetInputType(Index);
		if (IsOneFloatType(Wanted) && IsOneFloatType(Given) && Given > Wanted && Wanted != MCT_Float1)
		{
			// More components than the input takes: the compiler does not drop them on its own.
			OutErrors.Add(FString::Printf(TEXT("[SM5] (Node %s) Cannot cast from %s to %s (input %s)"), *Caption, DescribeType(Given), DescribeType(Wanted), *InputName));
			continue;
		}
		const bool bTextureGiven = (Given & MCT_Texture) != 0;
		const bool bTextureWanted = (Wanted & MCT_Texture) != 0 && (Wanted & MCT_Float) == 0;
		if (bTextureWanted && !bTextureGiven)
		{
			OutErrors.Add(FString::Printf(TEXT("[SM5] (Node %s) Cannot cast from non-texture type to texture type (input %s)"), *Caption, *InputName));
		}
		else if (!bTextureWanted && bTextureGiven && (Wanted & MCT_Float) != 0)
		{
			OutErrors.Add(FString::Printf(TEXT("[SM5] (Node %s) Cannot cast from texture type to float type (input %s)"), *Caption, *InputName));
		}
	}
}

void UMaterialExpression::UpdateMaterialExpressionGuid(bool bForceGeneration, bool bAllowMarkingPackageDirty)
{
	if (bForceGeneration || !MaterialExpressionGuid.IsValid())
	{
		MaterialExpressionGuid = FGuid::NewGuid();
		if (bAllowMarkingPackageDirty)
		{
			MarkPackageDirty();
		}
	}
}

UObject* UMaterialExpression::GetAssetOwner() const
{
	return Function ? static_cast<UObject*>(Function) : static_cast<UObject*>(Material);
}

void UMaterialExpression::PostInitProperties()
{
	Super::PostInitProperties();
	if (!HasAnyFlags(RF_ClassDefaultObject))
	{
		UpdateMaterialExpressionGuid(false, false);
	}
}

int32 UMaterialExpression::FindOutputIndexByName(const FString& OutputName)
{
	TArray<FExpressionOutput>& ExpressionOutputs = GetOutputs();
	if (OutputName.IsEmpty())
	{
		return ExpressionOutputs.Num() > 0 ? 0 : INDEX_NONE;
	}
	for (int32 Index = 0; Index < ExpressionOutputs.Num(); ++Index)
	{
		if (NameText(ExpressionOutputs[Index].OutputName).Equals(OutputName, ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

int32 UMaterialExpression::FindInputIndexByName(const FString& InputName)
{
	const int32 Count = GetInputs().Num();
	if (InputName.IsEmpty())
	{
		return Count > 0 ? 0 : INDEX_NONE;
	}
	for (int32 Index = 0; Index < Count; ++Index)
	{
		if (NameText(GetInputNameWithType(Index, false)).Equals(InputName, ESearchCase::IgnoreCase))
		{
			return Index;
		}
	}
	return INDEX_NONE;
}

// Parameters ---------------------------------------------------------------------------------

void UMaterialExpressionParameter::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(ParameterName.ToString());
}

UMaterialExpressionScalarParameter::UMaterialExpressionScalarParameter()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

UMaterialExpressionVectorParameter::UMaterialExpressionVectorParameter()
{
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 1, 1, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("R")), 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("G")), 1, 0, 1, 0, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("B")), 1, 0, 0, 1, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("A")), 1, 0, 0, 0, 1));
	Outputs.Add(FExpressionOutput(FName(TEXT("RGBA")), 1, 1, 1, 1, 1));
}

uint32 UMaterialExpressionVectorParameter::GetOutputType(int32 OutputIndex)
{
	return OutputIndex == 0 ? MCT_Float3 : (OutputIndex == 5 ? MCT_Float4 : MCT_Float1);
}

UMaterialExpressionStaticBoolParameter::UMaterialExpressionStaticBoolParameter()
{
	DefaultValue = 0;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

FName UMaterialExpressionStaticSwitchParameter::GetInputName(int32 InputIndex) const
{
	return InputIndex == 0 ? FName(TEXT("True")) : (InputIndex == 1 ? FName(TEXT("False")) : NAME_None);
}

// Textures -----------------------------------------------------------------------------------

UObject* UMaterialExpressionTextureBase::GetReferencedTexture() const
{
	return Texture;
}

UMaterialExpressionTextureSample::UMaterialExpressionTextureSample()
{
	AutomaticViewMipBias = 1;
	Outputs.Add(FExpressionOutput(FName(TEXT("RGB")), 1, 1, 1, 1, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("R")), 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("G")), 1, 0, 1, 0, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("B")), 1, 0, 0, 1, 0));
	Outputs.Add(FExpressionOutput(FName(TEXT("A")), 1, 0, 0, 0, 1));
	Outputs.Add(FExpressionOutput(FName(TEXT("RGBA")), 1, 1, 1, 1, 1));
}

TArray<FExpressionInput*> UMaterialExpressionTextureSample::GetInputs()
{
	TArray<FExpressionInput*> Result = {&Coordinates, &TextureObject};
	if (MipValueMode == TMVM_Derivative)
	{
		Result.Add(&CoordinatesDX);
		Result.Add(&CoordinatesDY);
	}
	else if (MipValueMode != TMVM_None)
	{
		Result.Add(&MipValue);
	}
	Result.Add(&AutomaticViewMipBiasValue);
	return Result;
}

FExpressionInput* UMaterialExpressionTextureSample::GetInput(int32 InputIndex)
{
	TArray<FExpressionInput*> Inputs = GetInputs();
	return Inputs.IsValidIndex(InputIndex) ? Inputs[InputIndex] : nullptr;
}

FName UMaterialExpressionTextureSample::GetInputName(int32 InputIndex) const
{
	TArray<FExpressionInput*> Inputs = const_cast<UMaterialExpressionTextureSample*>(this)->GetInputs();
	if (!Inputs.IsValidIndex(InputIndex))
	{
		return NAME_None;
	}
	const FExpressionInput* Input = Inputs[InputIndex];
	if (Input == &Coordinates) return FName(TEXT("UVs"));
	if (Input == &TextureObject) return FName(TEXT("Tex"));
	if (Input == &MipValue) return FName(MipValueMode == TMVM_MipLevel ? TEXT("Level") : TEXT("Bias"));
	if (Input == &CoordinatesDX) return FName(TEXT("DDX(UVs)"));
	if (Input == &CoordinatesDY) return FName(TEXT("DDY(UVs)"));
	return FName(TEXT("Apply View MipBias"));
}

uint32 UMaterialExpressionTextureSample::GetInputType(int32 InputIndex)
{
	TArray<FExpressionInput*> Inputs = GetInputs();
	if (Inputs.IsValidIndex(InputIndex) && Inputs[InputIndex] == &TextureObject)
	{
		return MCT_Texture;
	}
	// A 2D texture is sampled at two coordinates.
	return (Inputs.IsValidIndex(InputIndex) && Inputs[InputIndex] == &Coordinates) ? (uint32)MCT_Float2 : (uint32)MCT_Float;
}

void UMaterialExpressionTextureSample::CheckForErrors(TArray<FString>& OutErrors)
{
	Super::CheckForErrors(OutErrors);
	if (!Texture && !TextureObject.Expression)
	{
		OutErrors.Add(FString::Printf(TEXT("[SM5] (Node %s) Missing input texture"), *GetClass()->GetName().RightChop(18)));
	}
}

void UMaterialExpressionTextureSample::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Texture Sample"));
}

UMaterialExpressionTextureObject::UMaterialExpressionTextureObject()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

UMaterialExpressionTextureObjectParameter::UMaterialExpressionTextureObjectParameter()
{
	Outputs.Reset();
	Outputs.Add(FExpressionOutput(FName(), 0));
}

// Custom code --------------------------------------------------------------------------------

UMaterialExpressionCustom::UMaterialExpressionCustom()
{
	Description = TEXT("Custom");
	Code = TEXT("1");
	Outputs.Add(FExpressionOutput(FName(), 0));
}

TArray<FExpressionInput*> UMaterialExpressionCustom::GetInputs()
{
	TArray<FExpressionInput*> Result;
	for (FCustomInput& Input : Inputs)
	{
		Result.Add(&Input.Input);
	}
	return Result;
}

FExpressionInput* UMaterialExpressionCustom::GetInput(int32 InputIndex)
{
	return Inputs.IsValidIndex(InputIndex) ? &Inputs[InputIndex].Input : nullptr;
}

FName UMaterialExpressionCustom::GetInputName(int32 InputIndex) const
{
	return Inputs.IsValidIndex(InputIndex) ? Inputs[InputIndex].InputName : NAME_None;
}

uint32 UMaterialExpressionCustom::GetOutputType(int32 OutputIndex)
{
	switch (OutputType)
	{
	case CMOT_Float1: return MCT_Float1;
	case CMOT_Float2: return MCT_Float2;
	case CMOT_Float3: return MCT_Float3;
	case CMOT_Float4: return MCT_Float4;
	case CMOT_MaterialAttributes: return MCT_MaterialAttributes;
	default: return MCT_Unknown;
	}
}

void UMaterialExpressionCustom::CheckForErrors(TArray<FString>& OutErrors)
{
	Super::CheckForErrors(OutErrors);
	if (OutputType.GetIntValue() >= CMOT_MAX)
	{
		OutErrors.Add(FString::Printf(TEXT("[SM5] (Node Custom) Unknown output type %d"), (int32)OutputType.GetIntValue()));
	}
	for (const FCustomInput& Input : Inputs)
	{
		if (Input.InputName.IsNone())
		{
			OutErrors.Add(TEXT("[SM5] (Node Custom) Custom expression has an input without a name"));
		}
	}
}

void UMaterialExpressionCustom::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(Description);
}

// Functions ----------------------------------------------------------------------------------

UMaterialExpressionFunctionInput::UMaterialExpressionFunctionInput()
{
	InputName = FName(TEXT("In"));
	bUsePreviewValueAsDefault = 0;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

uint32 UMaterialExpressionFunctionInput::GetOutputType(int32 OutputIndex)
{
	switch (InputType)
	{
	case FunctionInput_Scalar: return MCT_Float1;
	case FunctionInput_Vector2: return MCT_Float2;
	case FunctionInput_Vector3: return MCT_Float3;
	case FunctionInput_Vector4: return MCT_Float4;
	case FunctionInput_Texture2D: return MCT_Texture2D;
	case FunctionInput_TextureCube: return MCT_TextureCube;
	case FunctionInput_Texture2DArray: return MCT_Texture2DArray;
	case FunctionInput_VolumeTexture: return MCT_VolumeTexture;
	case FunctionInput_StaticBool: return MCT_StaticBool;
	case FunctionInput_MaterialAttributes: return MCT_MaterialAttributes;
	case FunctionInput_TextureExternal: return MCT_TextureExternal;
	default: return MCT_Float;
	}
}

void UMaterialExpressionFunctionInput::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("Input %s"), *InputName.ToString()));
}

void UMaterialExpressionFunctionOutput::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(FString::Printf(TEXT("Output %s"), *OutputName.ToString()));
}

bool UMaterialExpressionMaterialFunctionCall::SetMaterialFunction(UMaterialFunctionInterface* NewMaterialFunction)
{
	MaterialFunction = NewMaterialFunction;
	FunctionInputs.Reset();
	FunctionOutputs.Reset();
	UpdateFromFunctionResource();
	return NewMaterialFunction != nullptr;
}

void UMaterialExpressionMaterialFunctionCall::UpdateFromFunctionResource()
{
	const UMaterialFunction* Base = MaterialFunction ? MaterialFunction->GetBaseFunction() : nullptr;
	if (!Base)
	{
		return;
	}
	TArray<UMaterialExpressionFunctionInput*> FoundInputs;
	TArray<UMaterialExpressionFunctionOutput*> FoundOutputs;
	for (UMaterialExpression* Expression : Base->GetExpressions())
	{
		if (UMaterialExpressionFunctionInput* In = Cast<UMaterialExpressionFunctionInput>(Expression))
		{
			FoundInputs.Add(In);
		}
		else if (UMaterialExpressionFunctionOutput* Out = Cast<UMaterialExpressionFunctionOutput>(Expression))
		{
			FoundOutputs.Add(Out);
		}
	}
	FoundInputs.StableSort([](const UMaterialExpressionFunctionInput& A, const UMaterialExpressionFunctionInput& B) { return A.SortPriority < B.SortPriority; });
	FoundOutputs.StableSort([](const UMaterialExpressionFunctionOutput& A, const UMaterialExpressionFunctionOutput& B) { return A.SortPriority < B.SortPriority; });

	TArray<FFunctionExpressionInput> OldInputs = MoveTemp(FunctionInputs);
	FunctionInputs.Reset();
	for (UMaterialExpressionFunctionInput* In : FoundInputs)
	{
		FFunctionExpressionInput& Entry = FunctionInputs.AddDefaulted_GetRef();
		Entry.ExpressionInput = In;
		Entry.ExpressionInputId = In->Id;
		Entry.Input.InputName = In->InputName;
		Entry.Input.OutputIndex = INDEX_NONE;
		for (const FFunctionExpressionInput& Old : OldInputs)
		{
			if ((In->Id.IsValid() && Old.ExpressionInputId == In->Id) || Old.Input.InputName == In->InputName)
			{
				Entry.Input = Old.Input;
				Entry.Input.InputName = In->InputName;
				break;
			}
		}
	}
	FunctionOutputs.Reset();
	Outputs.Reset();
	for (UMaterialExpressionFunctionOutput* Out : FoundOutputs)
	{
		FFunctionExpressionOutput& Entry = FunctionOutputs.AddDefaulted_GetRef();
		Entry.ExpressionOutput = Out;
		Entry.ExpressionOutputId = Out->Id;
		Entry.Output.OutputName = Out->OutputName;
		Outputs.Add(Entry.Output);
	}
}

TArray<FExpressionInput*> UMaterialExpressionMaterialFunctionCall::GetInputs()
{
	TArray<FExpressionInput*> Result;
	for (FFunctionExpressionInput& Input : FunctionInputs)
	{
		Result.Add(&Input.Input);
	}
	return Result;
}

FExpressionInput* UMaterialExpressionMaterialFunctionCall::GetInput(int32 InputIndex)
{
	return FunctionInputs.IsValidIndex(InputIndex) ? &FunctionInputs[InputIndex].Input : nullptr;
}

FName UMaterialExpressionMaterialFunctionCall::GetInputName(int32 InputIndex) const
{
	return GetInputNameWithType(InputIndex, true);
}

FName UMaterialExpressionMaterialFunctionCall::GetInputNameWithType(int32 InputIndex, bool bWithType) const
{
	if (!FunctionInputs.IsValidIndex(InputIndex))
	{
		return NAME_None;
	}
	const FFunctionExpressionInput& Input = FunctionInputs[InputIndex];
	if (!Input.ExpressionInput)
	{
		return Input.Input.InputName;
	}
	if (!bWithType)
	{
		return Input.ExpressionInput->InputName;
	}
	static const TCHAR* const TypeNames[] = {TEXT("S"), TEXT("V2"), TEXT("V3"), TEXT("V4"), TEXT("T2d"), TEXT("TCube"), TEXT("T2dArr"), TEXT("Volume"),
		TEXT("StaticBool"), TEXT("MA"), TEXT("TExternal"), TEXT("Bool"), TEXT("Substrate")};
	const int32 Type = (int32)Input.ExpressionInput->InputType.GetValue();
	return Type >= 0 && Type < (int32)UE_ARRAY_COUNT(TypeNames)
		? FName(*FString::Printf(TEXT("%s (%s)"), *Input.ExpressionInput->InputName.ToString(), TypeNames[Type]))
		: Input.ExpressionInput->InputName;
}

bool UMaterialExpressionMaterialFunctionCall::IsInputConnectionRequired(int32 InputIndex) const
{
	if (!FunctionInputs.IsValidIndex(InputIndex) || !FunctionInputs[InputIndex].ExpressionInput)
	{
		return false;
	}
	const UMaterialExpressionFunctionInput* In = FunctionInputs[InputIndex].ExpressionInput;
	return !In->bUsePreviewValueAsDefault && !In->Preview.Expression;
}

void UMaterialExpressionMaterialFunctionCall::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(MaterialFunction ? MaterialFunction->GetName() : FString(TEXT("Unspecified Function")));
}

// Material layers ----------------------------------------------------------------------------

UMaterialExpressionMaterialAttributeLayers::UMaterialExpressionMaterialAttributeLayers()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionMaterialAttributeLayers::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Material Attribute Layers"));
}

// Named reroutes -----------------------------------------------------------------------------

UMaterialExpressionNamedRerouteDeclaration::UMaterialExpressionNamedRerouteDeclaration()
{
	Name = FName(TEXT("Name"));
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionNamedRerouteDeclaration::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(Name.ToString());
}

UMaterialExpressionNamedRerouteUsage::UMaterialExpressionNamedRerouteUsage()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionNamedRerouteUsage::CheckForErrors(TArray<FString>& OutErrors)
{
	if (!Declaration)
	{
		OutErrors.Add(TEXT("[SM5] (Node Named Reroute) Invalid named reroute variable"));
	}
}

void UMaterialExpressionNamedRerouteUsage::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(Declaration ? Declaration->Name.ToString() : FString(TEXT("INVALID")));
}
