#include "Styling/SlateStyle.h"

#include "Brushes/SlateImageBrush.h"
#include "Headless/SlateResources.h"
#include "IImageWrapper.h"
#include "IImageWrapperModule.h"
#include "Misc/FileHelper.h"
#include "Misc/Paths.h"
#include "Modules/ModuleManager.h"
#include "SlateGlobals.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyleRegistry.h"
#include "Styling/StyleDefaults.h"
#include "Textures/SlateIcon.h"

#include <mutex>

// FStyleDefaults --------------------------------------------------------------------------------

const FSlateBrush* FStyleDefaults::GetNoBrush()
{
	static const FSlateNoResource NoBrush;
	return &NoBrush;
}

const FLinearColor& FStyleDefaults::GetColor()
{
	static const FLinearColor White(1.0f, 1.0f, 1.0f, 1.0f);
	return White;
}

const FSlateColor& FStyleDefaults::GetSlateColor()
{
	static const FSlateColor Foreground = FSlateColor::UseForeground();
	return Foreground;
}

const FMargin& FStyleDefaults::GetMargin()
{
	static const FMargin Zero;
	return Zero;
}

FName ISlateStyle::Join(FName First, const ANSICHAR* Second)
{
	if (Second == nullptr || *Second == 0)
	{
		return First;
	}
	return FName(*(First.ToString() + TEXT(".") + FString(Second)));
}

// FSlateStyleSet --------------------------------------------------------------------------------

FSlateStyleSet::FSlateStyleSet(const FName& InStyleSetName)
	: StyleSetName(InStyleSetName)
	// The brush answered for missing names: a checkerboard that shows where a brush is wrong.
	, DefaultBrush(new FSlateImageBrush(FPaths::Combine(FPaths::EngineContentDir(), TEXT("Slate"), TEXT("Checkerboard.png")), FVector2D(16.0, 16.0),
		  FLinearColor(1.0f, 1.0f, 1.0f, 1.0f), ESlateBrushTileType::Both))
{
}

FSlateStyleSet::~FSlateStyleSet()
{
	for (TPair<FName, FSlateBrush*>& Pair : BrushResources)
	{
		delete Pair.Value;
	}
	BrushResources.Empty();
	delete DefaultBrush;
}

void FSlateStyleSet::GetResources(TArray<const FSlateBrush*>& OutResources) const
{
	for (const FName& Name : BrushOrder)
	{
		if (FSlateBrush* const* Found = BrushResources.Find(Name))
		{
			OutResources.Add(*Found);
		}
	}
}

void FSlateStyleSet::ReportMissingResource(const FName PropertyName) const
{
	if (MissingResources.Contains(PropertyName))
	{
		return;
	}
	MissingResources.Add(PropertyName);
	UE_LOG(LogSlate, Warning, TEXT("Style '%s' has no entry '%s'."), *StyleSetName.ToString(), *PropertyName.ToString());
}

const FSlateBrush* FSlateStyleSet::GetBrush(const FName PropertyName, const ANSICHAR* Specifier, const ISlateStyle* RequestingStyle) const
{
	const FName Name = Join(PropertyName, Specifier);
	if (FSlateBrush* const* Found = BrushResources.Find(Name))
	{
		return *Found;
	}
	ReportMissingResource(Name);
	return DefaultBrush;
}

const FSlateBrush* FSlateStyleSet::GetOptionalBrush(const FName PropertyName, const ANSICHAR* Specifier, const FSlateBrush* const InDefaultBrush) const
{
	const FName Name = Join(PropertyName, Specifier);
	if (FSlateBrush* const* Found = BrushResources.Find(Name))
	{
		return *Found;
	}
	return InDefaultBrush;
}

const FLinearColor& FSlateStyleSet::GetColor(const FName PropertyName, const ANSICHAR* Specifier, const FLinearColor& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName Name = Join(PropertyName, Specifier);
	if (const FLinearColor* Found = ColorValues.Find(Name))
	{
		return *Found;
	}
	ReportMissingResource(Name);
	return DefaultValue;
}

const FSlateColor FSlateStyleSet::GetSlateColor(const FName PropertyName, const ANSICHAR* Specifier, const FSlateColor& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName Name = Join(PropertyName, Specifier);
	if (const FSlateColor* Found = SlateColorValues.Find(Name))
	{
		return *Found;
	}
	// A plain colour of that name serves as a specified slate colour.
	if (const FLinearColor* Color = ColorValues.Find(Name))
	{
		return FSlateColor(*Color);
	}
	ReportMissingResource(Name);
	return DefaultValue;
}

float FSlateStyleSet::GetFloat(const FName PropertyName, const ANSICHAR* Specifier, float DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName Name = Join(PropertyName, Specifier);
	if (const float* Found = FloatValues.Find(Name))
	{
		return *Found;
	}
	ReportMissingResource(Name);
	return DefaultValue;
}

const FMargin& FSlateStyleSet::GetMargin(const FName PropertyName, const ANSICHAR* Specifier, const FMargin& DefaultValue, const ISlateStyle* RequestingStyle) const
{
	const FName Name = Join(PropertyName, Specifier);
	if (const FMargin* Found = MarginValues.Find(Name))
	{
		return *Found;
	}
	ReportMissingResource(Name);
	return DefaultValue;
}

TArray<FName> FSlateStyleSet::GetMissingResources() const
{
	return MissingResources;
}

FString FSlateStyleSet::RootToContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	return (ContentRootDir / RelativePath) + Extension;
}

FString FSlateStyleSet::RootToContentDir(const FString& RelativePath) const
{
	return ContentRootDir / RelativePath;
}

FString FSlateStyleSet::RootToCoreContentDir(const FString& RelativePath, const TCHAR* Extension) const
{
	return (CoreContentRootDir / RelativePath) + Extension;
}

void FSlateStyleSet::Set(const FName PropertyName, FSlateBrush* InBrush)
{
	if (FSlateBrush** Existing = BrushResources.Find(PropertyName))
	{
		if (*Existing != InBrush)
		{
			delete *Existing;
		}
		*Existing = InBrush;
		return;
	}
	BrushResources.Add(PropertyName, InBrush);
	BrushOrder.Add(PropertyName);
}

void FSlateStyleSet::Set(const FName PropertyName, const FLinearColor& InColor)
{
	ColorValues.Add(PropertyName, InColor);
}

void FSlateStyleSet::Set(const FName PropertyName, const FSlateColor& InColor)
{
	SlateColorValues.Add(PropertyName, InColor);
}

void FSlateStyleSet::Set(const FName PropertyName, float InFloat)
{
	FloatValues.Add(PropertyName, InFloat);
}

void FSlateStyleSet::Set(const FName PropertyName, const FMargin& InMargin)
{
	MarginValues.Add(PropertyName, InMargin);
}

// FSlateStyleRegistry ---------------------------------------------------------------------------

namespace
{
	/** Registered styles in registration order (styles are game-thread objects). */
	TArray<const ISlateStyle*>& Repository()
	{
		static TArray<const ISlateStyle*> Styles;
		return Styles;
	}
}

void FSlateStyleRegistry::RegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	const FName& Name = InSlateStyle.GetStyleSetName();
	checkf(!Name.IsNone(), TEXT("A style needs a name to be registered."));
	checkf(FindSlateStyle(Name) == nullptr, TEXT("A style named '%s' is registered already."), *Name.ToString());
	Repository().Add(&InSlateStyle);

	// The renderer loads the images of the new style's brushes.
	TArray<const FSlateBrush*> Brushes;
	InSlateStyle.GetResources(Brushes);
	for (const FSlateBrush* Brush : Brushes)
	{
		if (Brush)
		{
			HeadlessSlate::LoadBrushResource(*Brush);
		}
	}
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const ISlateStyle& InSlateStyle)
{
	Repository().Remove(&InSlateStyle);
}

void FSlateStyleRegistry::UnRegisterSlateStyle(const FName StyleSetName)
{
	if (const ISlateStyle* Style = FindSlateStyle(StyleSetName))
	{
		Repository().Remove(Style);
	}
}

const ISlateStyle* FSlateStyleRegistry::FindSlateStyle(const FName& InSlateStyleName)
{
	for (const ISlateStyle* Style : Repository())
	{
		if (Style->GetStyleSetName() == InSlateStyleName)
		{
			return Style;
		}
	}
	return nullptr;
}

bool FSlateStyleRegistry::IterateAllStyles(const TFunctionRef<bool(const ISlateStyle&)>& Iter)
{
	const TArray<const ISlateStyle*> Styles = Repository();
	for (const ISlateStyle* Style : Styles)
	{
		if (!Iter(*Style))
		{
			return false;
		}
	}
	return true;
}

void FSlateStyleRegistry::GetAllResources(TArray<const FSlateBrush*>& OutResources)
{
	for (const ISlateStyle* Style : Repository())
	{
		Style->GetResources(OutResources);
	}
}

// Brush images ----------------------------------------------------------------------------------

namespace
{
	struct FResourceCache
	{
		std::mutex Mutex;
		TMap<FString, TSharedRef<FHeadlessSlateResource>> Loaded;
	};

	FResourceCache& ResourceCache()
	{
		static FResourceCache Cache;
		return Cache;
	}

	void DecodeResource(FHeadlessSlateResource& Resource)
	{
		TArray<uint8> Bytes;
		if (!FFileHelper::LoadFileToArray(Bytes, *Resource.Path))
		{
			Resource.Error = TEXT("file not found");
			return;
		}
		IImageWrapperModule& ImageWrappers = FModuleManager::LoadModuleChecked<IImageWrapperModule>(FName(TEXT("ImageWrapper")));
		if (ImageWrappers.DetectImageFormat(Bytes.GetData(), Bytes.Num()) != EImageFormat::PNG)
		{
			Resource.Error = TEXT("not a PNG image");
			return;
		}
		TSharedPtr<IImageWrapper> Wrapper = ImageWrappers.CreateImageWrapper(EImageFormat::PNG);
		TArray64<uint8> Pixels;
		if (!Wrapper.IsValid() || !Wrapper->SetCompressed(Bytes.GetData(), Bytes.Num()) || !Wrapper->GetRaw(ERGBFormat::BGRA, 8, Pixels))
		{
			Resource.Error = TEXT("the PNG image does not decode");
			return;
		}
		Resource.Width = static_cast<int32>(Wrapper->GetWidth());
		Resource.Height = static_cast<int32>(Wrapper->GetHeight());
		Resource.bLoaded = true;
	}
}

const FHeadlessSlateResource* HeadlessSlate::LoadBrushResource(const FSlateBrush& Brush)
{
	const FName ResourceName = Brush.GetResourceName();
	if (ResourceName.IsNone() || Brush.GetResourceObject() != nullptr || Brush.DrawAs == ESlateBrushDrawType::NoDrawType
		|| Brush.ImageType == ESlateBrushImageType::NoImage || Brush.ImageType == ESlateBrushImageType::Vector)
	{
		return nullptr;
	}

	const FString Path = ResourceName.ToString();
	FResourceCache& Cache = ResourceCache();
	std::lock_guard<std::mutex> Lock(Cache.Mutex);
	if (const TSharedRef<FHeadlessSlateResource>* Found = Cache.Loaded.Find(Path))
	{
		return &Found->Get();
	}
	TSharedRef<FHeadlessSlateResource> Resource = MakeShared<FHeadlessSlateResource>();
	Resource->Path = Path;
	DecodeResource(*Resource);
	if (!Resource->bLoaded)
	{
		UE_LOG(LogSlate, Warning, TEXT("Could not load the Slate resource %s: %s."), *Path, *Resource->Error);
	}
	Cache.Loaded.Add(Path, Resource);
	return &Resource.Get();
}

const FHeadlessSlateResource* HeadlessSlate::FindLoadedResource(const FString& Path)
{
	FResourceCache& Cache = ResourceCache();
	std::lock_guard<std::mutex> Lock(Cache.Mutex);
	const TSharedRef<FHeadlessSlateResource>* Found = Cache.Loaded.Find(Path);
	return Found ? &Found->Get() : nullptr;
}

void HeadlessSlate::ResetLoadedResources()
{
	FResourceCache& Cache = ResourceCache();
	std::lock_guard<std::mutex> Lock(Cache.Mutex);
	Cache.Loaded.Empty();
}

// FAppStyle -------------------------------------------------------------------------------------

namespace
{
	FName& AppStyleName()
	{
		static FName Name(TEXT("CoreStyle"));
		return Name;
	}
}

namespace HeadlessSlate
{
	/** The built-in core style: the brushes editor code names from the application's style. */
	SLATECORE_API FSlateStyleSet& GetCoreStyle()
	{
		static FSlateStyleSet* Core = []()
		{
			FSlateStyleSet* Style = new FSlateStyleSet(FName(TEXT("CoreStyle")));
			Style->SetContentRoot(FPaths::Combine(FPaths::EngineContentDir(), TEXT("Slate")));
			Style->SetCoreContentRoot(FPaths::Combine(FPaths::EngineContentDir(), TEXT("Slate")));
			const FLinearColor White(1.0f, 1.0f, 1.0f, 1.0f);
			// Vector icons of the engine's Slate content (not shipped with the headless editor: nothing is drawn).
			Style->Set(FName(TEXT("Icons.FilledCircle")), new FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/Common/filled-circle"), TEXT(".svg")), FVector2D(16.0, 16.0)));
			Style->Set(FName(TEXT("Icons.Help")), new FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/Common/help"), TEXT(".svg")), FVector2D(16.0, 16.0)));
			Style->Set(FName(TEXT("Icons.Check")), new FSlateVectorImageBrush(Style->RootToContentDir(TEXT("Starship/Common/check"), TEXT(".svg")), FVector2D(16.0, 16.0)));
			Style->Set(FName(TEXT("WhiteBrush")), new FSlateImageBrush(FName(), FVector2D(16.0, 16.0), White));
			Style->Set(FName(TEXT("NoBorder")), new FSlateNoResource());
			Style->Set(FName(TEXT("Border")), new FSlateImageBrush(FName(), FVector2D(16.0, 16.0), White));
			Style->Set(FName(TEXT("ToolPanel.GroupBorder")), new FSlateImageBrush(FName(), FVector2D(16.0, 16.0), White));
			Style->Set(FName(TEXT("Separator")), new FSlateImageBrush(FName(), FVector2D(1.0, 1.0), White));
			return Style;
		}();
		return *Core;
	}
}

const ISlateStyle& FAppStyle::Get()
{
	if (const ISlateStyle* Registered = FSlateStyleRegistry::FindSlateStyle(AppStyleName()))
	{
		return *Registered;
	}
	return HeadlessSlate::GetCoreStyle();
}

const FName FAppStyle::GetAppStyleSetName()
{
	return AppStyleName();
}

void FAppStyle::SetAppStyleSetName(const FName& InName)
{
	AppStyleName() = InName;
}

void FAppStyle::SetAppStyleSet(const ISlateStyle& InStyle)
{
	AppStyleName() = InStyle.GetStyleSetName();
}

const ISlateStyle& FCoreStyle::Get()
{
	return HeadlessSlate::GetCoreStyle();
}

// FSlateIcon ------------------------------------------------------------------------------------

const ISlateStyle* FSlateIcon::GetStyleSet() const
{
	return bIsSet ? FSlateStyleRegistry::FindSlateStyle(StyleSetName) : nullptr;
}

const FSlateBrush* FSlateIcon::GetIcon() const
{
	const ISlateStyle* Style = GetStyleSet();
	return Style ? Style->GetBrush(StyleName) : FStyleDefaults::GetNoBrush();
}

const FSlateBrush* FSlateIcon::GetSmallIcon() const
{
	const ISlateStyle* Style = GetStyleSet();
	return Style ? Style->GetBrush(SmallStyleName) : FStyleDefaults::GetNoBrush();
}

const FSlateBrush* FSlateIcon::GetOptionalIcon() const
{
	const ISlateStyle* Style = GetStyleSet();
	return Style ? Style->GetOptionalBrush(StyleName, nullptr, nullptr) : nullptr;
}

const FSlateBrush* FSlateIcon::GetOptionalSmallIcon() const
{
	const ISlateStyle* Style = GetStyleSet();
	return Style ? Style->GetOptionalBrush(SmallStyleName, nullptr, nullptr) : nullptr;
}
