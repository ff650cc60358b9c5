// Slate's declarative syntax: SNew / SAssignNew and the SLATE_* argument macros.
//
//   SNew(SVerticalBox)
//   + SVerticalBox::Slot().AutoHeight().Padding(12, 4, 12, 4)
//   [
//       SNew(STextBlock).Text(LOCTEXT("Key", "Hello"))
//   ];
//
// A widget declares its arguments between SLATE_BEGIN_ARGS(SMyWidget) and SLATE_END_ARGS()
// and implements Construct(const FArguments&) (with extra required arguments if SNew passes any).
#pragma once

#include "CoreMinimal.h"
#include "Layout/Visibility.h"
#include "Misc/Attribute.h"
#include "Widgets/SNullWidget.h"
#include "Widgets/SWidget.h"

#include <tuple>
#include <utility>

/** Arguments every widget takes. */
struct FSlateBaseNamedArgs
{
	TAttribute<FText> _ToolTipText;
	TAttribute<EVisibility> _Visibility = EVisibility::Visible;
	TAttribute<bool> _IsEnabled = true;
	FName _Tag;
	bool _ForceVolatile = false;
	float _RenderOpacity = 1.0f;
};

// Setter family of an attribute argument: a value (or TAttribute), a lambda, a static or raw
// function, or a member function bound to a shared object (CreateSP).
#define HE_SLATE_ATTRIBUTE_SETTERS(AttrType, AttrName, ReturnExpr) \
	WidgetArgsType& AttrName(TAttribute<AttrType> InAttribute) \
	{ \
		_##AttrName = MoveTemp(InAttribute); \
		return ReturnExpr; \
	} \
	template <typename FunctorType> \
	WidgetArgsType& AttrName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateLambda(Forward<FunctorType>(InFunctor))); \
		return ReturnExpr; \
	} \
	template <typename FuncType, typename... VarTypes> \
	WidgetArgsType& AttrName##_Static(FuncType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateStatic(InFunc, Vars...)); \
		return ReturnExpr; \
	} \
	template <class UserClass, typename FuncType, typename... VarTypes> \
	WidgetArgsType& AttrName##_Raw(UserClass* InUserObject, FuncType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateRaw(InUserObject, InFunc, Vars...)); \
		return ReturnExpr; \
	} \
	template <class UserClass, typename FuncType, typename... VarTypes> \
	WidgetArgsType& AttrName(const TSharedRef<UserClass>& InUserObjectRef, FuncType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObjectRef, InFunc, Vars...)); \
		return ReturnExpr; \
	} \
	template <class UserClass, typename FuncType, typename... VarTypes> \
	WidgetArgsType& AttrName(UserClass* InUserObject, FuncType InFunc, VarTypes... Vars) \
	{ \
		_##AttrName = TAttribute<AttrType>::Create(TAttribute<AttrType>::FGetter::CreateSP(InUserObject, InFunc, Vars...)); \
		return ReturnExpr; \
	}

/** The common arguments, with setters that return the widget's own FArguments. */
template <typename WidgetType>
struct TSlateBaseNamedArgs : public FSlateBaseNamedArgs
{
	typedef typename WidgetType::FArguments WidgetArgsType;

	WidgetArgsType& Me() { return *static_cast<WidgetArgsType*>(this); }

	HE_SLATE_ATTRIBUTE_SETTERS(FText, ToolTipText, Me())
	HE_SLATE_ATTRIBUTE_SETTERS(EVisibility, Visibility, Me())
	HE_SLATE_ATTRIBUTE_SETTERS(bool, IsEnabled, Me())

	WidgetArgsType& Tag(FName InTag)
	{
		_Tag = InTag;
		return Me();
	}
	WidgetArgsType& ForceVolatile(bool bInForceVolatile)
	{
		_ForceVolatile = bInForceVolatile;
		return Me();
	}
	WidgetArgsType& RenderOpacity(float InRenderOpacity)
	{
		_RenderOpacity = InRenderOpacity;
		return Me();
	}
};

/** A slot argument's content: always a widget (the null widget until set). */
struct TAlwaysValidWidget
{
	TAlwaysValidWidget() : Widget(SNullWidget::NullWidget) {}
	TSharedRef<SWidget> Widget;
};

/** `.SlotName() [ Widget ]` */
template <class DeclarationType>
struct NamedSlotProperty
{
	NamedSlotProperty(DeclarationType& InOwnerDeclaration, TAlwaysValidWidget& InSlotContent)
		: OwnerDeclaration(InOwnerDeclaration), SlotContent(InSlotContent)
	{
	}

	DeclarationType& operator[](const TSharedRef<SWidget>& InChild)
	{
		SlotContent.Widget = InChild;
		return OwnerDeclaration;
	}

	DeclarationType& OwnerDeclaration;
	TAlwaysValidWidget& SlotContent;
};

#define SLATE_BEGIN_ARGS(InWidgetType) \
public: \
	struct FArguments : public TSlateBaseNamedArgs<InWidgetType> \
	{ \
		typedef FArguments WidgetArgsType; \
		typedef InWidgetType WidgetType; \
		FORCENOINLINE FArguments()

#define SLATE_USER_ARGS(InWidgetType) SLATE_BEGIN_ARGS(InWidgetType)

#define SLATE_END_ARGS() \
	};

#define SLATE_ARGUMENT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	}

#define SLATE_ARGUMENT_DEFAULT(ArgType, ArgName) \
	ArgType _##ArgName; \
	WidgetArgsType& ArgName(ArgType InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	} \
	ArgType _##ArgName##_Default_Unused

#define SLATE_STYLE_ARGUMENT(ArgType, ArgName) \
	const ArgType* _##ArgName = nullptr; \
	WidgetArgsType& ArgName(const ArgType* InArg) \
	{ \
		_##ArgName = InArg; \
		return *this; \
	}

#define SLATE_ATTRIBUTE(AttrType, AttrName) \
	TAttribute<AttrType> _##AttrName; \
	HE_SLATE_ATTRIBUTE_SETTERS(AttrType, AttrName, *this)

#define SLATE_EVENT(DelegateName, EventName) \
	DelegateName _##EventName; \
	WidgetArgsType& EventName(const DelegateName& InDelegate) \
	{ \
		_##EventName = InDelegate; \
		return *this; \
	} \
	template <typename FunctorType> \
	WidgetArgsType& EventName##_Lambda(FunctorType&& InFunctor) \
	{ \
		_##EventName = DelegateName::CreateLambda(Forward<FunctorType>(InFunctor)); \
		return *this; \
	} \
	template <typename FuncType, typename... VarTypes> \
	WidgetArgsType& EventName##_Static(FuncType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateStatic(InFunc, Vars...); \
		return *this; \
	} \
	template <class UserClass, typename FuncType, typename... VarTypes> \
	WidgetArgsType& EventName##_Raw(UserClass* InUserObject, FuncType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateRaw(InUserObject, InFunc, Vars...); \
		return *this; \
	} \
	template <class UserClass, typename FuncType, typename... VarTypes> \
	WidgetArgsType& EventName(const TSharedRef<UserClass>& InUserObjectRef, FuncType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObjectRef, InFunc, Vars...); \
		return *this; \
	} \
	template <class UserClass, typename FuncType, typename... VarTypes> \
	WidgetArgsType& EventName(UserClass* InUserObject, FuncType InFunc, VarTypes... Vars) \
	{ \
		_##EventName = DelegateName::CreateSP(InUserObject, InFunc, Vars...); \
		return *this; \
	}

#define SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	NamedSlotProperty<DeclarationType> SlotName() \
	{ \
		return NamedSlotProperty<DeclarationType>(*this, _##SlotName); \
	} \
	DeclarationType& SlotName(const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return *this; \
	} \
	TAlwaysValidWidget _##SlotName;

#define SLATE_DEFAULT_SLOT(DeclarationType, SlotName) \
	SLATE_NAMED_SLOT(DeclarationType, SlotName) \
	DeclarationType& operator[](const TSharedRef<SWidget>& InChild) \
	{ \
		_##SlotName.Widget = InChild; \
		return *this; \
	}

/** Slots given with `+ SMyPanel::Slot() ...`; Construct moves them out of the arguments. */
#define SLATE_SLOT_ARGUMENT(SlotType, SlotName) \
	TArray<typename SlotType::FSlotArguments> _##SlotName; \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return *this; \
	} \
	WidgetArgsType& operator+(typename SlotType::FSlotArguments&& SlotToAdd) \
	{ \
		_##SlotName.Add(MoveTemp(SlotToAdd)); \
		return *this; \
	}

namespace RequiredArgs
{
	/** The extra arguments of SNew(SMyWidget, A, B), passed on to Construct(Args, A, B). */
	template <typename... ArgTypes>
	struct TRequiredArgs
	{
		explicit TRequiredArgs(ArgTypes&&... InArgs) : Args(Forward<ArgTypes>(InArgs)...) {}

		template <class WidgetType>
		void CallConstruct(const TSharedRef<WidgetType>& OnWidget, const typename WidgetType::FArguments& WithNamedArgs)
		{
			std::apply([&](auto&&... Unpacked) { OnWidget->Construct(WithNamedArgs, Forward<decltype(Unpacked)>(Unpacked)...); }, MoveTemp(Args));
		}

		std::tuple<ArgTypes&&...> Args;
	};

	template <typename... ArgTypes>
	TRequiredArgs<ArgTypes...> MakeRequiredArgs(ArgTypes&&... InArgs)
	{
		return TRequiredArgs<ArgTypes...>(Forward<ArgTypes>(InArgs)...);
	}
}

/** What SNew builds: the new widget, waiting for its arguments after `<<=`. */
template <class WidgetType, typename RequiredArgsPayloadType>
struct TSlateDecl
{
	TSlateDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
		: Widget(MakeShared<WidgetType>()), RequiredArgs(MoveTemp(InRequiredArgs))
	{
		Widget->SetDebugInfo(InType, InFile, OnLine);
	}

	template <class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedPtr<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	template <class ExposeAsWidgetType>
	TSlateDecl&& Expose(TSharedRef<ExposeAsWidgetType>& OutVarToInit) &&
	{
		OutVarToInit = Widget;
		return MoveTemp(*this);
	}

	TSharedRef<WidgetType> operator<<=(const typename WidgetType::FArguments& InArgs) &&
	{
		Widget->SWidgetConstruct(InArgs);
		RequiredArgs.CallConstruct(Widget, InArgs);
		return Widget;
	}

	TSharedRef<WidgetType> Widget;
	RequiredArgsPayloadType RequiredArgs;
};

template <class WidgetType, typename RequiredArgsPayloadType>
TSlateDecl<WidgetType, RequiredArgsPayloadType> MakeTDecl(const ANSICHAR* InType, const ANSICHAR* InFile, int32 OnLine, RequiredArgsPayloadType&& InRequiredArgs)
{
	return TSlateDecl<WidgetType, RequiredArgsPayloadType>(InType, InFile, OnLine, Forward<RequiredArgsPayloadType>(InRequiredArgs));
}

#define SNew(WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= typename WidgetType::FArguments()

#define SAssignNew(ExposeAs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)).Expose(ExposeAs) <<= typename WidgetType::FArguments()

#define SArgumentNew(InArgs, WidgetType, ...) \
	MakeTDecl<WidgetType>(#WidgetType, __FILE__, __LINE__, RequiredArgs::MakeRequiredArgs(__VA_ARGS__)) <<= InArgs
