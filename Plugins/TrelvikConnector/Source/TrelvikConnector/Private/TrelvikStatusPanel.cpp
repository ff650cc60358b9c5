#include "TrelvikStatusPanel.h"

#include "TrelvikConnectorModule.h"

#include "CoreGlobals.h"
#include "HAL/PlatformProcess.h"
#include "Misc/EngineVersion.h"
#include "Modules/ModuleManager.h"
#include "Styling/AppStyle.h"
#include "Styling/CoreStyle.h"
#include "Widgets/Images/SImage.h"
#include "Widgets/Input/SCheckBox.h"
#include "Widgets/Input/SHyperlink.h"
#include "Widgets/Layout/SBox.h"
#include "Widgets/Layout/SSeparator.h"
#include "Widgets/Layout/SSpacer.h"
#include "Widgets/SBoxPanel.h"
#include "Widgets/Text/STextBlock.h"

#define LOCTEXT_NAMESPACE "TrelvikStatusPanel"

// Where the panel points: the loopback name of the port line, the loopback address of the MCP
// URLs, and the product's pages. Literals, so that the texts that show them stay localisable.
#define TRELVIK_LOOPBACK_HOST "localhost"
#define TRELVIK_LOOPBACK_ADDRESS "127.0.0.1"
#define TRELVIK_HOME_URL "https://trelvik.app"
#define TRELVIK_DOCS_URL TRELVIK_HOME_URL "/docs/unreal-connector"

namespace TrelvikStatusPanel
{
	static const FLinearColor DotChecking(0.3f, 0.3f, 0.3f, 1.0f);
	static const FLinearColor DotReady(0.2f, 0.8f, 0.2f, 1.0f);
	static const FLinearColor DotNotLoaded(0.8f, 0.2f, 0.2f, 1.0f);
	static const FLinearColor SecondaryText(0.6f, 0.6f, 0.6f, 1.0f);
	static const FLinearColor FooterText(0.4f, 0.4f, 0.4f, 1.0f);
}

STrelvikStatusPanel::~STrelvikStatusPanel() = default;

void STrelvikStatusPanel::Construct(const FArguments& InArgs)
{
	RegisterActiveTimer(5.0f, FWidgetActiveTimerDelegate::CreateSP(this, &STrelvikStatusPanel::PollStatus));

	const FText EngineInfo = FText::Format(LOCTEXT("EngineInfo", "Engine: UE {0}  |  Project: {1}"),
		FText::FromString(FEngineVersion::Current().ToString(EVersionComponent::Patch)),
		FText::FromString(FString(GInternalProjectName)));

	ChildSlot
	[
		SNew(SVerticalBox)

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 12.0f, 12.0f, 4.0f)
		[
			SNew(STextBlock)
			.Text(LOCTEXT("PanelTitle", "Trelvik Connector"))
			.Font(FCoreStyle::GetDefaultFontStyle("Bold", 14))
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 8.0f, 12.0f, 8.0f)
		[
			SNew(SHorizontalBox)

			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			.Padding(0.0f, 0.0f, 8.0f, 0.0f)
			[
				SNew(SBox)
				.WidthOverride(12.0f)
				.HeightOverride(12.0f)
				[
					SAssignNew(StatusDot, SImage)
					.Image(FAppStyle::GetBrush("Icons.FilledCircle"))
					.ColorAndOpacity(TrelvikStatusPanel::DotChecking)
				]
			]

			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SAssignNew(StatusText, STextBlock)
				.Text(LOCTEXT("StatusChecking", "Checking connection..."))
			]
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 4.0f, 12.0f, 4.0f)
		[
			SNew(STextBlock)
			.Text(LOCTEXT("PortInfo", "Remote Control API: " TRELVIK_LOOPBACK_HOST ":30010"))
			.ColorAndOpacity(FSlateColor(TrelvikStatusPanel::SecondaryText))
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 2.0f, 12.0f, 2.0f)
		[
			SNew(STextBlock)
			.Text(EngineInfo)
			.ColorAndOpacity(FSlateColor(TrelvikStatusPanel::SecondaryText))
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 12.0f, 12.0f, 12.0f)
		[
			SNew(SSeparator)
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 4.0f, 12.0f, 4.0f)
		[
			SNew(STextBlock)
			.Text(LOCTEXT("Instructions", "Open Trelvik on your desktop. It will automatically\ndetect this running UE instance and connect."))
			.AutoWrapText(true)
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 12.0f, 12.0f, 12.0f)
		[
			SNew(SSeparator)
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 4.0f, 12.0f, 4.0f)
		[
			SNew(SHorizontalBox)

			+ SHorizontalBox::Slot()
			.FillWidth(1.0f)
			.VAlign(VAlign_Center)
			[
				SNew(STextBlock)
				.Text(LOCTEXT("McpSectionTitle", "AI Agent Tools (MCP)"))
				.Font(FCoreStyle::GetDefaultFontStyle("Bold", 10))
			]

			+ SHorizontalBox::Slot()
			.AutoWidth()
			.VAlign(VAlign_Center)
			[
				SNew(SCheckBox)
				.IsChecked(this, &STrelvikStatusPanel::GetMcpCheckState)
				.OnCheckStateChanged(this, &STrelvikStatusPanel::OnMcpToggleChanged)
				.ToolTipText(LOCTEXT("McpToggleTip", "Expose Trelvik tools to AI agents over MCP.\nTurning this off removes all MCP endpoints. The toolbar buttons\nand the Trelvik desktop app are not affected either way."))
				[
					SNew(STextBlock)
					.Text(LOCTEXT("McpToggleLabel", "Enabled"))
				]
			]
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 2.0f, 12.0f, 4.0f)
		[
			SNew(STextBlock)
			.Text(this, &STrelvikStatusPanel::GetMcpModeText)
			.AutoWrapText(true)
			.ColorAndOpacity(FSlateColor(TrelvikStatusPanel::SecondaryText))
			.Font(FCoreStyle::GetDefaultFontStyle("Regular", 9))
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(0.0f, 8.0f, 0.0f, 8.0f)
		[
			SNew(SSpacer)
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 4.0f, 12.0f, 4.0f)
		[
			SNew(SHorizontalBox)

			+ SHorizontalBox::Slot()
			.AutoWidth()
			.Padding(0.0f, 0.0f, 16.0f, 0.0f)
			[
				SNew(SHyperlink)
				.Text(LOCTEXT("DownloadLink", "Download Trelvik"))
				.OnNavigate(this, &STrelvikStatusPanel::OnDownloadLinkNavigate)
			]

			+ SHorizontalBox::Slot()
			.AutoWidth()
			[
				SNew(SHyperlink)
				.Text(LOCTEXT("DocsLink", "Documentation"))
				.OnNavigate(this, &STrelvikStatusPanel::OnDocsLinkNavigate)
			]
		]

		+ SVerticalBox::Slot()
		.AutoHeight()
		.Padding(12.0f, 12.0f, 12.0f, 4.0f)
		[
			SNew(STextBlock)
			.Text(LOCTEXT("PluginVersion", "Trelvik Connector v1.0.0"))
			.ColorAndOpacity(FSlateColor(TrelvikStatusPanel::FooterText))
			.Font(FCoreStyle::GetDefaultFontStyle("Regular", 8))
		]
	];
}

EActiveTimerReturnType STrelvikStatusPanel::PollStatus(double InCurrentTime, float InDeltaTime)
{
	if (FModuleManager::Get().IsModuleLoaded(TEXT("RemoteControl")))
	{
		if (StatusText.IsValid())
		{
			StatusText->SetText(LOCTEXT("StatusReady", "Ready — waiting for Trelvik"));
		}
		if (StatusDot.IsValid())
		{
			StatusDot->SetColorAndOpacity(TrelvikStatusPanel::DotReady);
		}
	}
	else
	{
		if (StatusText.IsValid())
		{
			StatusText->SetText(LOCTEXT("StatusDisconnected", "Remote Control API not loaded"));
		}
		if (StatusDot.IsValid())
		{
			StatusDot->SetColorAndOpacity(TrelvikStatusPanel::DotNotLoaded);
		}
	}
	return EActiveTimerReturnType::Continue;
}

ECheckBoxState STrelvikStatusPanel::GetMcpCheckState() const
{
	return FTrelvikConnectorModule::IsMcpToolsEnabled() ? ECheckBoxState::Checked : ECheckBoxState::Unchecked;
}

void STrelvikStatusPanel::OnMcpToggleChanged(ECheckBoxState NewState)
{
	if (FTrelvikConnectorModule* Module = FModuleManager::GetModulePtr<FTrelvikConnectorModule>(TEXT("TrelvikConnector")))
	{
		Module->SetMcpToolsEnabled(NewState == ECheckBoxState::Checked);
	}
}

FText STrelvikStatusPanel::GetMcpModeText() const
{
	if (!FTrelvikConnectorModule::IsMcpToolsEnabled())
	{
		return LOCTEXT("McpModeOff", "Off — no MCP endpoints are exposed. Everything else works as normal.");
	}
	if (FTrelvikConnectorModule::IsBuiltInMcpAvailable())
	{
		return LOCTEXT("McpModeUeServer", "Serving via Unreal's built-in MCP server as 'TrelvikToolset' (5 tools: send Blueprints/Materials to Trelvik, compile-check, verify assets, status).\nConnect AI hosts to http://" TRELVIK_LOOPBACK_ADDRESS ":8000/mcp — start the server under Editor Preferences > Model Context Protocol.");
	}
	return LOCTEXT("McpModeFallback", "Serving from the Connector (5 tools: send Blueprints/Materials to Trelvik, compile-check, verify assets, status).\nConnect AI hosts to http://" TRELVIK_LOOPBACK_ADDRESS ":30010/trelvik/mcp — no extra setup needed.");
}

void STrelvikStatusPanel::OnDownloadLinkNavigate()
{
	FPlatformProcess::LaunchURL(TEXT(TRELVIK_HOME_URL), nullptr, nullptr);
}

void STrelvikStatusPanel::OnDocsLinkNavigate()
{
	FPlatformProcess::LaunchURL(TEXT(TRELVIK_DOCS_URL), nullptr, nullptr);
}

#undef LOCTEXT_NAMESPACE
