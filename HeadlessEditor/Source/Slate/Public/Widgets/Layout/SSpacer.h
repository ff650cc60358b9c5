// Empty space of a given size.
#pragma once

#include "CoreMinimal.h"
#include "Math/Vector2D.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SLeafWidget.h"

class SLATE_API SSpacer : public SLeafWidget
{
public:
	SLATE_BEGIN_ARGS(SSpacer)
		: _Size(FVector2D::ZeroVector)
	{}
		SLATE_ATTRIBUTE(FVector2D, Size)
	SLATE_END_ARGS()

	SSpacer();

	void Construct(const FArguments& InArgs);

	FVector2D GetSize() const { return SpacerSize.Get(FVector2D::ZeroVector); }
	void SetSize(TAttribute<FVector2D> InSpacerSize) { SpacerSize = InSpacerSize; }

private:
	TAttribute<FVector2D> SpacerSize;
};
