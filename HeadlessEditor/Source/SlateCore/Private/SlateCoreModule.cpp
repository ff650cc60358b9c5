#include "SlateGlobals.h"

#include "Layout/Visibility.h"
#include "Modules/ModuleManager.h"
#include "Styling/CoreStyle.h"
#include "Styling/SlateStyle.h"
#include "Styling/SlateStyleRegistry.h"

DEFINE_LOG_CATEGORY(LogSlate);

constinit const EVisibility EVisibility::Visible(EVisibility::VIS_Visible);
constinit const EVisibility EVisibility::Collapsed(EVisibility::VIS_Collapsed);
constinit const EVisibility EVisibility::Hidden(EVisibility::VIS_Hidden);
constinit const EVisibility EVisibility::HitTestInvisible(EVisibility::VIS_HitTestInvisible);
constinit const EVisibility EVisibility::SelfHitTestInvisible(EVisibility::VIS_SelfHitTestInvisible);
constinit const EVisibility EVisibility::All(EVisibility::VIS_All);

FString EVisibility::ToString() const
{
	switch (Value)
	{
	case VIS_Visible: return TEXT("Visible");
	case VIS_Collapsed: return TEXT("Collapsed");
	case VIS_Hidden: return TEXT("Hidden");
	case VIS_HitTestInvisible: return TEXT("HitTestInvisible");
	case VIS_SelfHitTestInvisible: return TEXT("SelfHitTestInvisible");
	default: return TEXT("All");
	}
}

FSlateFontInfo FCoreStyle::GetDefaultFontStyle(const FName TypefaceFontName, const float Size)
{
	return FSlateFontInfo(TypefaceFontName, Size);
}

namespace HeadlessSlate
{
	FSlateStyleSet& GetCoreStyle();
}

/** Registers the built-in core style (the application's style) while the module is loaded. */
class FSlateCoreModule : public IModuleInterface
{
public:
	virtual void StartupModule() override
	{
		if (!FSlateStyleRegistry::FindSlateStyle(HeadlessSlate::GetCoreStyle().GetStyleSetName()))
		{
			FSlateStyleRegistry::RegisterSlateStyle(HeadlessSlate::GetCoreStyle());
		}
	}

	virtual void ShutdownModule() override
	{
		FSlateStyleRegistry::UnRegisterSlateStyle(HeadlessSlate::GetCoreStyle());
	}
};

IMPLEMENT_MODULE(FSlateCoreModule, SlateCore);
