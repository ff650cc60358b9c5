#include "Headless/WidgetInspection.h"

#include "Layout/Children.h"
#include "Styling/SlateColor.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

namespace
{
	template <typename VisitorType>
	void VisitVisible(const TSharedRef<SWidget>& Widget, int32 Depth, VisitorType& Visitor)
	{
		if (!Widget->GetVisibility().IsVisible())
		{
			return;
		}
		Visitor(Widget, Depth);
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				VisitVisible(Children->GetChildAt(Index), Depth + 1, Visitor);
			}
		}
	}

	template <typename VisitorType>
	void VisitAll(const TSharedRef<SWidget>& Widget, VisitorType& Visitor)
	{
		Visitor(Widget);
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				VisitAll(Children->GetChildAt(Index), Visitor);
			}
		}
	}
}

TArray<FString> HeadlessSlate::CollectWidgetTexts(const TSharedRef<SWidget>& Root)
{
	TArray<FString> Texts;
	auto Visitor = [&Texts](const TSharedRef<SWidget>& Widget, int32)
	{
		Widget->GetHeadlessTexts(Texts);
	};
	VisitVisible(Root, 0, Visitor);
	return Texts;
}

TArray<TSharedRef<SWidget>> HeadlessSlate::FindWidgetsOfType(const TSharedRef<SWidget>& Root, FName TypeName)
{
	TArray<TSharedRef<SWidget>> Found;
	auto Visitor = [&Found, TypeName](const TSharedRef<SWidget>& Widget)
	{
		if (Widget->GetType() == TypeName)
		{
			Found.Add(Widget);
		}
	};
	VisitAll(Root, Visitor);
	return Found;
}

FString HeadlessSlate::OneLine(const FString& Text)
{
	return Text.Replace(TEXT("\r"), TEXT("")).Replace(TEXT("\n"), TEXT("\\n"));
}

FString HeadlessSlate::DescribeColor(const FSlateColor& Color)
{
	switch (Color.GetColorUseRule())
	{
	case ESlateColorStylingMode::UseColor_Specified:
	{
		const FLinearColor& Linear = Color.GetSpecifiedColor();
		return FString::Printf(TEXT("(R=%.2f,G=%.2f,B=%.2f,A=%.2f)"), Linear.R, Linear.G, Linear.B, Linear.A);
	}
	case ESlateColorStylingMode::UseColor_Foreground_Subdued:
		return TEXT("subdued-foreground");
	case ESlateColorStylingMode::UseColor_Foreground:
		return TEXT("foreground");
	default:
		return TEXT("style");
	}
}

namespace
{
	void DescribeInto(const TSharedRef<SWidget>& Widget, int32 Depth, FString& Result)
	{
		// An empty slot holds the null widget: nothing to show.
		if (Widget == SNullWidget::NullWidget)
		{
			return;
		}
		FString Line;
		for (int32 Indent = 0; Indent < Depth; ++Indent)
		{
			Line += TEXT("  ");
		}
		Line += Widget->GetTypeAsString();
		TArray<FString> Own;
		Widget->GetHeadlessTexts(Own);
		for (const FString& Text : Own)
		{
			Line += FString::Printf(TEXT(" \"%s\""), *HeadlessSlate::OneLine(Text));
		}
		TArray<FString> State;
		Widget->GetHeadlessState(State);
		const FString ToolTip = Widget->GetToolTipText().ToString();
		if (!ToolTip.IsEmpty())
		{
			State.Add(FString::Printf(TEXT("tooltip=\"%s\""), *HeadlessSlate::OneLine(ToolTip)));
		}
		const EVisibility Visibility = Widget->GetVisibility();
		if (!Visibility.IsVisible())
		{
			State.Add(TEXT("visibility=") + Visibility.ToString());
		}
		if (!Widget->IsEnabled())
		{
			State.Add(TEXT("enabled=false"));
		}
		for (const FString& Item : State)
		{
			Line += TEXT(" ") + Item;
		}
		Result += Line;
		Result += TEXT("\n");

		if (!Visibility.IsVisible())
		{
			return;
		}
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				DescribeInto(Children->GetChildAt(Index), Depth + 1, Result);
			}
		}
	}

	bool TextMatches(const FString& Shown, const FString& Wanted)
	{
		return Shown.Equals(Wanted, ESearchCase::IgnoreCase) || HeadlessSlate::OneLine(Shown).Equals(Wanted, ESearchCase::IgnoreCase);
	}

	/** The texts a clickable widget shows itself and through its content, down to nested clickables. */
	void CollectLabelTexts(const TSharedRef<SWidget>& Widget, bool bIsClickRoot, TArray<FString>& OutTexts)
	{
		if (!bIsClickRoot && Widget->IsHeadlessClickable())
		{
			return;
		}
		Widget->GetHeadlessTexts(OutTexts);
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				CollectLabelTexts(Children->GetChildAt(Index), false, OutTexts);
			}
		}
	}

	void FindTargets(const TSharedRef<SWidget>& Widget, bool bParentShown, bool bParentEnabled, const FString& Wanted, TArray<FHeadlessClickTarget>& OutTargets)
	{
		const bool bShown = bParentShown && Widget->GetVisibility().IsVisible();
		const bool bEnabled = bParentEnabled && Widget->IsEnabled();
		if (Widget->IsHeadlessClickable())
		{
			TArray<FString> Texts;
			CollectLabelTexts(Widget, true, Texts);
			Texts.Add(Widget->GetToolTipText().ToString());
			for (const FString& Text : Texts)
			{
				if (!Text.IsEmpty() && TextMatches(Text, Wanted))
				{
					OutTargets.Add(FHeadlessClickTarget{Widget, bShown, bEnabled});
					break;
				}
			}
		}
		if (FChildren* Children = Widget->GetChildren())
		{
			for (int32 Index = 0; Index < Children->Num(); ++Index)
			{
				FindTargets(Children->GetChildAt(Index), bShown, bEnabled, Wanted, OutTargets);
			}
		}
	}
}

FString HeadlessSlate::DescribeWidgetTree(const TSharedRef<SWidget>& Root)
{
	FString Result;
	DescribeInto(Root, 0, Result);
	return Result;
}

TArray<FHeadlessClickTarget> HeadlessSlate::FindClickTargets(const TSharedRef<SWidget>& Root, const FString& Text)
{
	TArray<FHeadlessClickTarget> Targets;
	FindTargets(Root, true, true, Text, Targets);
	return Targets;
}

void HeadlessSlate::ExecuteActiveTimers(const TSharedRef<SWidget>& Root, double CurrentTime)
{
	TArray<TSharedRef<SWidget>> Widgets;
	auto Collect = [&Widgets](const TSharedRef<SWidget>& Widget)
	{
		Widgets.Add(Widget);
	};
	VisitAll(Root, Collect);
	// Timers may change the tree; the collected references keep every widget alive meanwhile.
	for (const TSharedRef<SWidget>& Widget : Widgets)
	{
		if (Widget->HasRegisteredActiveTimers())
		{
			Widget->ExecuteActiveTimers(CurrentTime);
		}
	}
}
