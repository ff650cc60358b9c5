// FSlateStyleSet: a style that owns its brushes and values, with a content root for its files.
//
//   TSharedRef<FSlateStyleSet> Style = MakeShared<FSlateStyleSet>("MyStyle");
//   Style->SetContentRoot(PluginDir / TEXT("Resources"));
//   Style->Set("My.Icon", new FSlateImageBrush(Style->RootToContentDir(TEXT("Icon"), TEXT(".png")), FVector2D(20.0, 20.0)));
//   FSlateStyleRegistry::RegisterSlateStyle(*Style);
#pragma once

#include "CoreMinimal.h"
#include "Styling/ISlateStyle.h"

class SLATECORE_API FSlateStyleSet : public ISlateStyle
{
public:
	explicit FSlateStyleSet(const FName& InStyleSetName);
	virtual ~FSlateStyleSet();

	virtual const FName& GetStyleSetName() const override { return StyleSetName; }
	virtual void GetResources(TArray<const FSlateBrush*>& OutResources) const override;
	virtual const FSlateBrush* GetBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FSlateBrush* GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateBrush* const DefaultBrush = FStyleDefaults::GetNoBrush()) const override;
	virtual const FSlateBrush* GetDefaultBrush() const override { return DefaultBrush; }
	virtual const FLinearColor& GetColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FLinearColor& DefaultValue = FStyleDefaults::GetColor(), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FSlateColor GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FSlateColor& DefaultValue = FStyleDefaults::GetSlateColor(), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual float GetFloat(const FName PropertyName, const ANSICHAR* Specifier = nullptr, float DefaultValue = FStyleDefaults::GetFloat(), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual const FMargin& GetMargin(const FName PropertyName, const ANSICHAR* Specifier = nullptr, const FMargin& DefaultValue = FStyleDefaults::GetMargin(), const ISlateStyle* RequestingStyle = nullptr) const override;
	virtual TArray<FName> GetMissingResources() const override;

	/** The folder that RootToContentDir resolves against. */
	void SetContentRoot(const FString& InContentRootDir) { ContentRootDir = InContentRootDir; }
	const FString& GetContentRootDir() const { return ContentRootDir; }

	/** The folder that RootToCoreContentDir resolves against (the engine's Slate content). */
	void SetCoreContentRoot(const FString& InCoreContentRootDir) { CoreContentRootDir = InCoreContentRootDir; }

	/** The content root joined with RelativePath, then Extension appended ("Icon" + ".png"). */
	FString RootToContentDir(const FString& RelativePath, const TCHAR* Extension) const;
	FString RootToContentDir(const TCHAR* RelativePath, const TCHAR* Extension) const { return RootToContentDir(FString(RelativePath), Extension); }
	FString RootToContentDir(const FString& RelativePath) const;
	FString RootToContentDir(const TCHAR* RelativePath) const { return RootToContentDir(FString(RelativePath)); }
	FString RootToCoreContentDir(const FString& RelativePath, const TCHAR* Extension) const;

	/** Adds or replaces a brush; the style owns it from now on (a replaced brush is freed). */
	void Set(const FName PropertyName, FSlateBrush* InBrush);
	void Set(const FName PropertyName, const FLinearColor& InColor);
	void Set(const FName PropertyName, const FSlateColor& InColor);
	void Set(const FName PropertyName, float InFloat);
	void Set(const FName PropertyName, const FMargin& InMargin);

	/** Headless: the brush names in the order they were first set. */
	TArray<FName> GetBrushNames() const { return BrushOrder; }

protected:
	void ReportMissingResource(const FName PropertyName) const;

	FName StyleSetName;
	FString ContentRootDir;
	FString CoreContentRootDir;
	FSlateBrush* DefaultBrush;

	TMap<FName, FSlateBrush*> BrushResources;
	TArray<FName> BrushOrder;
	TMap<FName, FLinearColor> ColorValues;
	TMap<FName, FSlateColor> SlateColorValues;
	TMap<FName, float> FloatValues;
	TMap<FName, FMargin> MarginValues;

	mutable TArray<FName> MissingResources;
};
