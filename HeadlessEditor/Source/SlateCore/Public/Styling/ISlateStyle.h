// A named collection of brushes, colours and metrics that widgets look up by property name
// ("Icons.FilledCircle"). Registered styles can be found by name (FSlateStyleRegistry).
#pragma once

#include "CoreMinimal.h"
#include "Layout/Margin.h"
#include "Styling/SlateBrush.h"
#include "Styling/SlateColor.h"
#include "Styling/StyleDefaults.h"

class SLATECORE_API ISlateStyle
{
public:
	ISlateStyle() = default;
	virtual ~ISlateStyle() = default;
	ISlateStyle(const ISlateStyle&) = delete;
	ISlateStyle& operator=(const ISlateStyle&) = delete;

	/** The name the style is registered under. */
	virtual const FName& GetStyleSetName() const = 0;

	/** Every brush of the style (the renderer loads their images when the style is registered). */
	virtual void GetResources(TArray<const FSlateBrush*>& OutResources) const = 0;

	/**
	 * The brush named PropertyName (with ".Specifier" appended when given). A missing brush is
	 * reported as a missing resource of the style and answered with the default brush.
	 */
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const ISlateStyle* RequestingStyle = nullptr) const = 0;

	/** The brush named PropertyName, or DefaultBrush without a report when the style has none. */
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = FStyleDefaults::GetNoBrush()) const = 0;

	/** The brush answered for missing brushes. */
	virtual const FSlateBrush* GetDefaultBrush() const = 0;

	virtual const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FLinearColor& DefaultValue = FStyleDefaults::GetColor(), const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateColor& DefaultValue = FStyleDefaults::GetSlateColor(), const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr, float DefaultValue = FStyleDefaults::GetFloat(), const ISlateStyle* RequestingStyle = nullptr) const = 0;
	virtual const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FMargin& DefaultValue = FStyleDefaults::GetMargin(), const ISlateStyle* RequestingStyle = nullptr) const = 0;

	/** Names looked up and not found, in the order first asked for (each once). */
	virtual TArray<FName> GetMissingResources() const = 0;

	/** Joins the name and an optional specifier as "Name.Specifier". */
	static FName Join(FName First, const ANSICHAR* Second);
};
