// Cast<T>: checked down-casts of objects through their reflected class.
#pragma once

#include "CoreMinimal.h"
#include "UObject/UObjectBaseUtility.h"
#include "UObject/ObjectPtr.h"

/** To with the const qualifier of From. */
template <class From, class To>
using TCopyQualifiersFromTo_T = std::conditional_t<std::is_const_v<From>, const To, To>;

template <class To, class From>
FORCEINLINE TCopyQualifiersFromTo_T<From, To>* Cast(From* Src)
{
	using ResultType = TCopyQualifiersFromTo_T<From, To>;
	if constexpr (std::is_convertible_v<From*, const To*>)
	{
		return (ResultType*)Src;
	}
	else
	{
		return (Src && ((const UObjectBaseUtility*)Src)->IsA(To::StaticClass())) ? (ResultType*)Src : nullptr;
	}
}

template <class To, class From>
FORCEINLINE To* Cast(const TObjectPtr<From>& Src)
{
	return Cast<To>(Src.Get());
}

template <class To, class From>
FORCEINLINE TCopyQualifiersFromTo_T<From, To>* ExactCast(From* Src)
{
	return (Src && ((const UObjectBaseUtility*)Src)->GetClass() == To::StaticClass()) ? (TCopyQualifiersFromTo_T<From, To>*)Src : nullptr;
}

enum class ECastCheckedType : uint8
{
	NullAllowed,
	NullChecked
};

template <class To, class From>
FORCEINLINE TCopyQualifiersFromTo_T<From, To>* CastChecked(From* Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	TCopyQualifiersFromTo_T<From, To>* Result = Cast<To>(Src);
	if (CheckType == ECastCheckedType::NullChecked)
	{
		checkf(Result, TEXT("Cast failed"));
	}
	else
	{
		checkf(!Src || Result, TEXT("Cast failed"));
	}
	return Result;
}

template <class To, class From>
FORCEINLINE To* CastChecked(const TObjectPtr<From>& Src, ECastCheckedType CheckType = ECastCheckedType::NullChecked)
{
	return CastChecked<To>(Src.Get(), CheckType);
}
