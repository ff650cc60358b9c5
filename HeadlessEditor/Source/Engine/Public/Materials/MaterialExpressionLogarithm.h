// UMaterialExpressionLogarithm: The natural logarithm of its input.
#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialExpression.h"
#include "MaterialExpressionLogarithm.generated.h"

/** The natural logarithm of its input (a class that moved here from the interchange importer, its input name kept). */
UCLASS(MinimalAPI, collapsecategories, hidecategories = Object)
class UMaterialExpressionLogarithm : public UMaterialExpression
{
	GENERATED_BODY()

public:
	UMaterialExpressionLogarithm();
	explicit UMaterialExpressionLogarithm(const FObjectInitializer& ObjectInitializer) : UMaterialExpressionLogarithm() {}

	UPROPERTY()
	FExpressionInput Input;

	virtual void GetCaption(TArray<FString>& OutCaptions) const override;
};
