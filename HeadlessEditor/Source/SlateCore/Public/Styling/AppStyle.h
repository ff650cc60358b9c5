// The application's style: the editor-wide style set that editor widgets take their brushes
// from ("Icons.FilledCircle", "WhiteBrush", ...). Its name can be changed by the application.
#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

class SLATECORE_API FAppStyle
{
public:
	/** The registered style named GetAppStyleSetName(); the built-in core style until one is registered. */
	static const ISlateStyle& Get();

	static const FName GetAppStyleSetName();
	static void SetAppStyleSetName(const FName& InName);
	static void SetAppStyleSet(const ISlateStyle& InStyle);

	static const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetBrush(PropertyName, Specifier); }
	static const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = FStyleDefaults::GetNoBrush()) { return Get().GetOptionalBrush(PropertyName, Specifier, DefaultBrush); }
	static const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetColor(PropertyName, Specifier); }
	static const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetSlateColor(PropertyName, Specifier); }
	static float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetFloat(PropertyName, Specifier); }
	static const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr) { return Get().GetMargin(PropertyName, Specifier); }
	static const FSlateBrush* GetNoBrush() { return FStyleDefaults::GetNoBrush(); }
};
