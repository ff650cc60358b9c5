// TAttribute: a value that is either fixed or read through a getter delegate when asked.
#pragma once

#include "CoreTypes.h"
#include "Delegates/Delegate.h"
#include "Misc/Optional.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

template <typename ObjectType>
class TAttribute
{
public:
	DECLARE_DELEGATE_RetVal(ObjectType, FGetter);

	TAttribute() = default;

	// Leaving TAttribute itself out stops this forwarding constructor from taking over copies,
	// since a non-const TAttribute lvalue would bind here better than to the copy constructor. The
	// attribute starts set, holding the value, with no getter.
	template <typename OtherType>
		requires(std::is_constructible_v<ObjectType, OtherType&&> && !std::is_same_v<std::decay_t<OtherType>, TAttribute>)
	TAttribute(OtherType&& InInitialValue) : Value(Forward<OtherType>(InInitialValue)), bIsSet(true)
	{
	}

	/** Bound to a method of a shared object. */
	template <typename SourceType>
	TAttribute(TSharedRef<SourceType> InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
		: Getter(FGetter::CreateSP(InUserObject, InMethodPtr)), bIsSet(true)
	{
	}
	template <typename SourceType>
	TAttribute(SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
		: Getter(FGetter::CreateSP(InUserObject, InMethodPtr)), bIsSet(true)
	{
	}

	// The result is set, and its Value stays default-constructed. While the getter is bound, Get
	// returns the getter's result.
	static TAttribute Create(const FGetter& InGetter)
	{
		TAttribute Attribute;
		Attribute.Getter = InGetter;
		Attribute.bIsSet = true;
		return Attribute;
	}
	template <typename LambdaType>
	static TAttribute CreateLambda(LambdaType&& InCallable)
	{
		return Create(FGetter::CreateLambda(Forward<LambdaType>(InCallable)));
	}

	template <typename OtherType>
	void Set(OtherType&& InNewValue)
	{
		// Unbinding comes first because Get prefers a bound getter, which would otherwise hide the
		// new value.
		Getter.Unbind();
		Value = Forward<OtherType>(InNewValue);
		bIsSet = true;
	}

	bool IsSet() const { return bIsSet; }
	bool IsBound() const { return Getter.IsBound(); }
	const FGetter& GetBinding() const { return Getter; }

	/** The value: the getter's result when bound, else the stored value. */
	const ObjectType& Get() const
	{
		// Each call runs the getter again and overwrites the mutable Value. The returned reference
		// points at that member, so what it shows changes on the next Get.
		if (Getter.IsBound())
		{
			Value = Getter.Execute();
		}
		return Value;
	}
	// An unset (default-constructed) attribute yields DefaultValue itself, so the caller's object
	// must outlive the returned reference.
	const ObjectType& Get(const ObjectType& DefaultValue) const { return bIsSet ? Get() : DefaultValue; }

	// Value is not cleared here. While the getter is bound, Value holds the last getter result, if
	// Get has run.
	void Bind(const FGetter& InGetter)
	{
		bIsSet = true;
		Getter = InGetter;
	}
	template <typename LambdaType>
	void BindLambda(LambdaType&& InCallable)
	{
		Bind(FGetter::CreateLambda(Forward<LambdaType>(InCallable)));
	}
	template <typename SourceType>
	void BindRaw(SourceType* InUserObject, ObjectType (SourceType::*InMethodPtr)() const)
	{
		Bind(FGetter::CreateRaw(InUserObject, InMethodPtr));
	}

	bool IdenticalTo(const TAttribute& Other) const
	{
		// For a bound attribute only the set flag and the delegate handle are compared. Stored
		// values are compared only when this attribute is unbound.
		return bIsSet == Other.bIsSet && Getter.GetHandle() == Other.Getter.GetHandle() && (Getter.IsBound() || Value == Other.Value);
	}

private:
	// Mutable so the const Get can cache the getter's result here.
	mutable ObjectType Value = ObjectType();
	FGetter Getter;
	// Every constructor except the default one sets this, as do Create, Set and Bind.
	// Get(DefaultValue) uses it to choose between the attribute and the default.
	bool bIsSet = false;
};

// T must be given explicitly, because it cannot be deduced from the callable.
template <typename T, typename LambdaType>
TAttribute<T> MakeAttributeLambda(LambdaType&& InCallable)
{
	return TAttribute<T>::CreateLambda(Forward<LambdaType>(InCallable));
}

template <typename T, typename SourceType>
TAttribute<T> MakeAttributeSP(SourceType* InObject, T (SourceType::*InMethod)() const)
{
	return TAttribute<T>::Create(typename TAttribute<T>::FGetter::CreateSP(InObject, InMethod));
}

template <typename T, typename SourceType>
TAttribute<T> MakeAttributeRaw(const SourceType* InObject, T (SourceType::*InMethod)() const)
{
	return TAttribute<T>::Create(typename TAttribute<T>::FGetter::CreateRaw(InObject, InMethod));
}
