#include "Headless/WidgetInspection.h"

#include "Layout/Children.h"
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

FString HeadlessSlate::DescribeWidgetTree(const TSharedRef<SWidget>& Root)
{
	FString Result;
	auto Visitor = [&Result](const TSharedRef<SWidget>& Widget, int32 Depth)
	{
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
			Line += FString::Printf(TEXT(" \"%s\""), *Text);
		}
		Result += Line;
		Result += TEXT("\n");
	};
	VisitVisible(Root, 0, Visitor);
	return Result;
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
