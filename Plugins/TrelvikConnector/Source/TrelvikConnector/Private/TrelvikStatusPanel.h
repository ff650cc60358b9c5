#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Types/WidgetActiveTimerDelegate.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class SImage;
class STextBlock;

/**
 * The content of the TrelvikStatus tab: whether the Remote Control API module is loaded (polled
 * every 5 seconds), the engine and project, how the MCP tools are served, the switch that turns
 * them on or off, and links to the product's pages.
 */
class STrelvikStatusPanel : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(STrelvikStatusPanel) {}
	SLATE_END_ARGS()

	virtual ~STrelvikStatusPanel();

	void Construct(const FArguments& InArgs);

private:
	/** The active timer: shows whether the RemoteControl module is loaded. Always continues. */
	EActiveTimerReturnType PollStatus(double InCurrentTime, float InDeltaTime);

	ECheckBoxState GetMcpCheckState() const;
	void OnMcpToggleChanged(ECheckBoxState NewState);
	FText GetMcpModeText() const;

	void OnDownloadLinkNavigate();
	void OnDocsLinkNavigate();

	TSharedPtr<SImage> StatusDot;
	TSharedPtr<STextBlock> StatusText;
};
