#include "TrelvikStyle.h"

#include "TrelvikConnectorModule.h"

#include "Brushes/SlateImageBrush.h"
#include "Interfaces/IPluginManager.h"
#include "Misc/Paths.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"

TSharedPtr<FSlateStyleSet> FTrelvikStyle::StyleInstance;

namespace TrelvikStyle
{
	static const FName DefaultIconName(TEXT("Trelvik.Icon.Default"));
}

void FTrelvikStyle::Initialize()
{
	if (StyleInstance.IsValid())
	{
		return;
	}

	// The set exists from here on, also when the plug-in lookup below fails.
	StyleInstance = MakeShared<FSlateStyleSet>(GetStyleSetName());

	const TSharedPtr<IPlugin> Plugin = IPluginManager::Get().FindPlugin(TEXT("TrelvikConnector"));
	if (!Plugin.IsValid())
	{
		UE_LOG(LogTrelvik, Warning, TEXT("Could not find plugin for icon registration."));
		return;
	}

	StyleInstance->SetContentRoot(FPaths::Combine(Plugin->GetBaseDir(), TEXT("Resources"), TEXT("Icons")));

	const FVector2D Icon20(20.0, 20.0);
	const FVector2D Icon40(40.0, 40.0);
	StyleInstance->Set(TrelvikStyle::DefaultIconName,
		new FSlateImageBrush(StyleInstance->RootToContentDir(TEXT("Trelvik_Default_20x"), TEXT(".png")), Icon20));
	StyleInstance->Set(FName(TEXT("Trelvik.Icon.Default.Small")),
		new FSlateImageBrush(StyleInstance->RootToContentDir(TEXT("Trelvik_Default_20x"), TEXT(".png")), Icon20));
	StyleInstance->Set(FName(TEXT("Trelvik.Icon.Default.Large")),
		new FSlateImageBrush(StyleInstance->RootToContentDir(TEXT("Trelvik_Default_40x"), TEXT(".png")), Icon40));

	FSlateStyleRegistry::RegisterSlateStyle(*StyleInstance);

	UE_LOG(LogTrelvik, Log, TEXT("Custom icon style registered."));
}

void FTrelvikStyle::Shutdown()
{
	if (!StyleInstance.IsValid())
	{
		return;
	}
	FSlateStyleRegistry::UnRegisterSlateStyle(*StyleInstance);
	StyleInstance.Reset();
}

const ISlateStyle& FTrelvikStyle::Get()
{
	check(StyleInstance.IsValid());
	return *StyleInstance;
}

FName FTrelvikStyle::GetStyleSetName()
{
	static const FName StyleSetName(TEXT("TrelvikStyle"));
	return StyleSetName;
}
