// Constructors and pin names of the simple material expressions.
#include "CoreMinimal.h"
#include "Materials/MaterialExpressionConstant.h"
#include "Materials/MaterialExpressionConstant2Vector.h"
#include "Materials/MaterialExpressionConstant3Vector.h"
#include "Materials/MaterialExpressionConstant4Vector.h"
#include "Materials/MaterialExpressionAdd.h"
#include "Materials/MaterialExpressionSubtract.h"
#include "Materials/MaterialExpressionMultiply.h"
#include "Materials/MaterialExpressionDivide.h"
#include "Materials/MaterialExpressionLinearInterpolate.h"
#include "Materials/MaterialExpressionClamp.h"
#include "Materials/MaterialExpressionSaturate.h"
#include "Materials/MaterialExpressionPower.h"
#include "Materials/MaterialExpressionSquareRoot.h"
#include "Materials/MaterialExpressionLogarithm.h"
#include "Materials/MaterialExpressionLogarithm2.h"
#include "Materials/MaterialExpressionLogarithm10.h"
#include "Materials/MaterialExpressionOneMinus.h"
#include "Materials/MaterialExpressionAbs.h"
#include "Materials/MaterialExpressionDotProduct.h"
#include "Materials/MaterialExpressionCrossProduct.h"
#include "Materials/MaterialExpressionAppendVector.h"
#include "Materials/MaterialExpressionNormalize.h"
#include "Materials/MaterialExpressionComponentMask.h"
#include "Materials/MaterialExpressionIf.h"
#include "Materials/MaterialExpressionTime.h"
#include "Materials/MaterialExpressionWorldPosition.h"
#include "Materials/MaterialExpressionVertexNormalWS.h"
#include "Materials/MaterialExpressionPixelDepth.h"
#include "Materials/MaterialExpressionFresnel.h"
#include "Materials/MaterialExpressionPanner.h"
#include "Materials/MaterialExpressionTextureCoordinate.h"
#include "Materials/MaterialExpressionReroute.h"
#include "Materials/MaterialExpressionDepthFade.h"
#include "Materials/MaterialExpressionTemporalSobol.h"

UMaterialExpressionConstant::UMaterialExpressionConstant()
{
	// Shown collapsed to its value.
	bCollapsed = 1;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionConstant::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Constant"));
}

UMaterialExpressionConstant2Vector::UMaterialExpressionConstant2Vector()
{
	// The whole value, then each channel; none of the outputs has a name.
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 1, 0, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 0, 1, 0, 0));
}

void UMaterialExpressionConstant2Vector::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Constant2Vector"));
}

UMaterialExpressionConstant3Vector::UMaterialExpressionConstant3Vector()
{
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 1, 1, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 0, 1, 0, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 0, 0, 1, 0));
}

void UMaterialExpressionConstant3Vector::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Constant3Vector"));
}

UMaterialExpressionConstant4Vector::UMaterialExpressionConstant4Vector()
{
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 1, 1, 1));
	Outputs.Add(FExpressionOutput(FName(), 1, 1, 0, 0, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 0, 1, 0, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 0, 0, 1, 0));
	Outputs.Add(FExpressionOutput(FName(), 1, 0, 0, 0, 1));
}

void UMaterialExpressionConstant4Vector::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Constant4Vector"));
}

UMaterialExpressionAdd::UMaterialExpressionAdd()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionAdd::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Add"));
}

UMaterialExpressionSubtract::UMaterialExpressionSubtract()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionSubtract::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Subtract"));
}

UMaterialExpressionMultiply::UMaterialExpressionMultiply()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionMultiply::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Multiply"));
}

UMaterialExpressionDivide::UMaterialExpressionDivide()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionDivide::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Divide"));
}

UMaterialExpressionLinearInterpolate::UMaterialExpressionLinearInterpolate()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionLinearInterpolate::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Lerp"));
}

UMaterialExpressionClamp::UMaterialExpressionClamp()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionClamp::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Clamp"));
}

UMaterialExpressionSaturate::UMaterialExpressionSaturate()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionSaturate::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Saturate"));
}

UMaterialExpressionPower::UMaterialExpressionPower()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

FName UMaterialExpressionPower::GetInputName(int32 InputIndex) const
{
	switch (InputIndex)
	{
	case 0: return FName(TEXT("Base"));
	case 1: return FName(TEXT("Exp"));
	default: return NAME_None;
	}
}

void UMaterialExpressionPower::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Power"));
}

UMaterialExpressionSquareRoot::UMaterialExpressionSquareRoot()
{
	bCollapsed = 1;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionSquareRoot::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Sqrt"));
}

UMaterialExpressionLogarithm::UMaterialExpressionLogarithm()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionLogarithm::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Ln"));
}

UMaterialExpressionLogarithm2::UMaterialExpressionLogarithm2()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionLogarithm2::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Log2"));
}

UMaterialExpressionLogarithm10::UMaterialExpressionLogarithm10()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionLogarithm10::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Log10"));
}

UMaterialExpressionOneMinus::UMaterialExpressionOneMinus()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionOneMinus::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("1-x"));
}

UMaterialExpressionAbs::UMaterialExpressionAbs()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionAbs::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Abs"));
}

UMaterialExpressionDotProduct::UMaterialExpressionDotProduct()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionDotProduct::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Dot"));
}

UMaterialExpressionCrossProduct::UMaterialExpressionCrossProduct()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionCrossProduct::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Cross"));
}

UMaterialExpressionAppendVector::UMaterialExpressionAppendVector()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionAppendVector::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Append"));
}

UMaterialExpressionNormalize::UMaterialExpressionNormalize()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionNormalize::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Normalize"));
}

UMaterialExpressionComponentMask::UMaterialExpressionComponentMask()
{
	// No channel is chosen until the user picks one.
	R = 0;
	G = 0;
	B = 0;
	A = 0;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionComponentMask::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("ComponentMask"));
}

UMaterialExpressionIf::UMaterialExpressionIf()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

FName UMaterialExpressionIf::GetInputName(int32 InputIndex) const
{
	switch (InputIndex)
	{
	case 0: return FName(TEXT("A"));
	case 1: return FName(TEXT("B"));
	case 2: return FName(TEXT("A > B"));
	case 3: return FName(TEXT("A == B"));
	case 4: return FName(TEXT("A < B"));
	default: return NAME_None;
	}
}

void UMaterialExpressionIf::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("If"));
}

UMaterialExpressionTime::UMaterialExpressionTime()
{
	bIgnorePause = 0;
	bOverride_Period = 0;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionTime::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Time"));
}

UMaterialExpressionWorldPosition::UMaterialExpressionWorldPosition()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionWorldPosition::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("WorldPosition"));
}

UMaterialExpressionVertexNormalWS::UMaterialExpressionVertexNormalWS()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionVertexNormalWS::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("VertexNormalWS"));
}

UMaterialExpressionPixelDepth::UMaterialExpressionPixelDepth()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionPixelDepth::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("PixelDepth"));
}

UMaterialExpressionFresnel::UMaterialExpressionFresnel()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionFresnel::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Fresnel"));
}

UMaterialExpressionPanner::UMaterialExpressionPanner()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionPanner::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Panner"));
}

UMaterialExpressionTextureCoordinate::UMaterialExpressionTextureCoordinate()
{
	UnMirrorU = 0;
	UnMirrorV = 0;
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionTextureCoordinate::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("TexCoord[0]"));
}

UMaterialExpressionReroute::UMaterialExpressionReroute()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

FName UMaterialExpressionReroute::GetInputName(int32 InputIndex) const
{
	switch (InputIndex)
	{
	case 0: return NAME_None;
	default: return NAME_None;
	}
}

void UMaterialExpressionReroute::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("Reroute"));
}

UMaterialExpressionDepthFade::UMaterialExpressionDepthFade()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

FName UMaterialExpressionDepthFade::GetInputName(int32 InputIndex) const
{
	switch (InputIndex)
	{
	case 0: return FName(TEXT("Opacity"));
	case 1: return FName(TEXT("FadeDistance"));
	default: return NAME_None;
	}
}

void UMaterialExpressionDepthFade::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("DepthFade"));
}

UMaterialExpressionTemporalSobol::UMaterialExpressionTemporalSobol()
{
	Outputs.Add(FExpressionOutput(FName(), 0));
}

void UMaterialExpressionTemporalSobol::GetCaption(TArray<FString>& OutCaptions) const
{
	OutCaptions.Add(TEXT("TemporalSobol"));
}
