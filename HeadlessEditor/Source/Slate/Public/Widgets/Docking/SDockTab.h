// A dockable tab: a label and one content widget. Nothing is drawn; a tab is "open" while its
// tab manager keeps it, and the tab brought forward last is the foreground tab.
#pragma once

#include "CoreMinimal.h"
#include "Framework/Docking/TabId.h"
#include "Layout/Margin.h"
#include "Widgets/DeclarativeSyntaxSupport.h"
#include "Widgets/SCompoundWidget.h"

class FTabManager;
class SDockTab;

enum ETabRole : uint8
{
	MajorTab,
	PanelTab,
	NomadTab,
	DocumentTab,
	NumRoles
};

enum class ETabActivationCause : uint8
{
	UserClickedOnTab,
	SetDirectly,
};

DECLARE_DELEGATE_OneParam(FOnTabClosedCallback, TSharedRef<SDockTab>);
DECLARE_DELEGATE_OneParam(FOnTabActivatedCallback, TSharedRef<SDockTab>);
DECLARE_DELEGATE_RetVal(bool, FCanCloseTab);

class SLATE_API SDockTab : public SCompoundWidget
{
public:
	SLATE_BEGIN_ARGS(SDockTab)
		: _Content()
		, _ContentPadding(FMargin(0.0f))
		, _TabRole(ETabRole::PanelTab)
		, _Label()
		, _ShouldAutosize(false)
	{}
		SLATE_DEFAULT_SLOT(FArguments, Content)
		SLATE_ATTRIBUTE(FMargin, ContentPadding)
		SLATE_ARGUMENT(ETabRole, TabRole)
		SLATE_ATTRIBUTE(FText, Label)
		SLATE_ARGUMENT(bool, ShouldAutosize)
		SLATE_EVENT(FOnTabClosedCallback, OnTabClosed)
		SLATE_EVENT(FOnTabActivatedCallback, OnTabActivated)
		SLATE_EVENT(FCanCloseTab, OnCanCloseTab)
	SLATE_END_ARGS()

	SDockTab();
	virtual ~SDockTab();

	void Construct(const FArguments& InArgs);

	void SetContent(TSharedRef<SWidget> InContent);
	TSharedRef<SWidget> GetContent() { return ChildSlot.GetWidget(); }

	void SetLabel(const TAttribute<FText>& InTabLabel) { TabLabel = InTabLabel; }
	FText GetTabLabel() const { return TabLabel.Get(FText::GetEmpty()); }

	ETabRole GetTabRole() const { return TabRole; }
	ETabRole GetVisualTabRole() const { return TabRole; }

	/** The id the tab manager opened this tab under. */
	const FTabId GetLayoutIdentifier() const { return LayoutIdentifier; }

	/** True while this is the tab brought forward last. */
	bool IsForeground() const;

	/** Brings this tab forward. */
	void ActivateInParent(ETabActivationCause InActivationCause);
	void DrawAttention();
	void FlashTab() {}

	/** Closes the tab (unless its can-close callback refuses); true when it closed. */
	bool RequestCloseTab();

	TSharedPtr<FTabManager> GetTabManagerPtr() const { return MyTabManager.Pin(); }

	/** Headless: set by the tab manager when it opens the tab. */
	void SetLayoutIdentifier(const FTabId& InId) { LayoutIdentifier = InId; }
	void SetTabManager(const TSharedPtr<FTabManager>& InManager) { MyTabManager = InManager; }

	/** Headless: runs the closed callback; the tab manager calls it when it drops the tab. */
	void NotifyClosed();

	virtual void GetHeadlessTexts(TArray<FString>& OutTexts) const override;

private:
	TAttribute<FText> TabLabel;
	ETabRole TabRole = ETabRole::PanelTab;
	FTabId LayoutIdentifier;
	TWeakPtr<FTabManager> MyTabManager;
	FOnTabClosedCallback OnTabClosed;
	FOnTabActivatedCallback OnTabActivated;
	FCanCloseTab OnCanCloseTab;
	bool bClosed = false;
};
