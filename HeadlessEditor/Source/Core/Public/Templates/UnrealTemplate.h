// Small utility templates: MoveTemp, Forward, Swap, TGuardValue, ...
#pragma once

#include "HAL/Platform.h"
#include "Templates/UnrealTypeTraits.h"
#include <cstring>
#include <type_traits>
#include <utility>

/** Casts to an rvalue. Like the engine's, refuses const objects and rvalues (those are bugs). */
template <typename T>
FORCEINLINE std::remove_reference_t<T>&& MoveTemp(T&& Obj) noexcept
{
	typedef std::remove_reference_t<T> CastType;
	static_assert(std::is_lvalue_reference_v<T>, "MoveTemp called on an rvalue");
	static_assert(!std::is_const_v<CastType>, "MoveTemp called on a const object");
	return (CastType&&)Obj;
}

/** Like MoveTemp, but quietly copies const objects. */
template <typename T>
FORCEINLINE std::remove_reference_t<T>&& MoveTempIfPossible(T&& Obj) noexcept
{
	return (std::remove_reference_t<T>&&)Obj;
}

template <typename T>
FORCEINLINE T&& Forward(std::remove_reference_t<T>& Obj) noexcept { return (T&&)Obj; }
template <typename T>
FORCEINLINE T&& Forward(std::remove_reference_t<T>&& Obj) noexcept { return (T&&)Obj; }

template <typename T>
FORCEINLINE std::decay_t<T> CopyTemp(T&& Val) { return std::decay_t<T>(Forward<T>(Val)); }

template <typename T>
FORCEINLINE void Swap(T& A, T& B)
{
	T Temp = MoveTempIfPossible(A);
	A = MoveTempIfPossible(B);
	B = MoveTempIfPossible(Temp);
}

template <typename T, typename U = T>
FORCEINLINE T Exchange(T& Value, U&& NewValue)
{
	T Old = MoveTempIfPossible(Value);
	Value = Forward<U>(NewValue);
	return Old;
}

template <typename T>
FORCEINLINE const T& AsConst(T& Ref) { return Ref; }

template <typename T>
std::add_rvalue_reference_t<T> DeclVal();

/** Sets a variable for a scope and puts the old value back at its end. */
template <typename RefType, typename AssignedType = RefType>
struct TGuardValue
{
	TGuardValue(RefType& ReferenceValue, const AssignedType& NewValue)
		: RefValue(ReferenceValue), OriginalValue(ReferenceValue)
	{
		RefValue = NewValue;
	}
	~TGuardValue() { RefValue = OriginalValue; }
	const AssignedType& GetOriginalValue() const { return OriginalValue; }
	TGuardValue(const TGuardValue&) = delete;
	TGuardValue& operator=(const TGuardValue&) = delete;

private:
	RefType& RefValue;
	AssignedType OriginalValue;
};

/** Adds one to a counter for a scope. */
template <typename T>
struct TScopeCounter
{
	explicit TScopeCounter(T& InCounter) : Counter(InCounter) { ++Counter; }
	~TScopeCounter() { --Counter; }
	TScopeCounter(const TScopeCounter&) = delete;
	TScopeCounter& operator=(const TScopeCounter&) = delete;

private:
	T& Counter;
};

/** Base class that forbids copying. */
class FNoncopyable
{
protected:
	FNoncopyable() = default;
	~FNoncopyable() = default;

private:
	FNoncopyable(const FNoncopyable&) = delete;
	FNoncopyable& operator=(const FNoncopyable&) = delete;
};

template <typename T>
constexpr FORCEINLINE T Align(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val + Alignment - 1) & ~(Alignment - 1));
}
template <typename T>
constexpr FORCEINLINE T AlignDown(T Val, uint64 Alignment)
{
	return (T)(((uint64)Val) & ~(Alignment - 1));
}
template <typename T>
constexpr FORCEINLINE T AlignArbitrary(T Val, uint64 Alignment)
{
	return (T)((((uint64)Val + Alignment - 1) / Alignment) * Alignment);
}
template <typename T>
constexpr FORCEINLINE bool IsAligned(T Val, uint64 Alignment)
{
	return !((uint64)Val & (Alignment - 1));
}

/** Reinterprets the bits of a value as another type of the same size. */
template <typename To, typename From>
FORCEINLINE To BitCast(const From& Src)
{
	static_assert(sizeof(To) == sizeof(From), "BitCast needs types of the same size");
	To Result;
	std::memcpy(&Result, &Src, sizeof(To));
	return Result;
}

namespace UE::Core::Private
{
	/** Turns an object, a pointer to it or a smart pointer to it into a reference to the object. */
	template <typename ObjType, typename T>
	FORCEINLINE decltype(auto) DerefForInvoke(T&& Obj)
	{
		using TDecayed = std::decay_t<T>;
		if constexpr (std::is_base_of_v<ObjType, TDecayed>)
		{
			return Forward<T>(Obj);
		}
		else if constexpr (std::is_pointer_v<TDecayed>)
		{
			return *Obj;
		}
		else
		{
			return *Obj.Get();
		}
	}
}

/** Calls a callable or a member pointer (with an object, pointer or smart pointer), as std::invoke does. */
template <typename FuncType, typename... ArgTypes>
FORCEINLINE decltype(auto) Invoke(FuncType&& Func, ArgTypes&&... Args)
{
	return Forward<FuncType>(Func)(Forward<ArgTypes>(Args)...);
}

template <typename ReturnType, typename ObjType, typename TargetType, typename... ArgTypes>
FORCEINLINE decltype(auto) Invoke(ReturnType ObjType::*Member, TargetType&& Target, ArgTypes&&... Args)
{
	decltype(auto) Obj = UE::Core::Private::DerefForInvoke<ObjType>(Forward<TargetType>(Target));
	if constexpr (std::is_member_function_pointer_v<ReturnType ObjType::*>)
	{
		return (Obj.*Member)(Forward<ArgTypes>(Args)...);
	}
	else
	{
		return (Obj.*Member);
	}
}

template <typename T>
struct TKeyValuePair
{
	TKeyValuePair() = default;
	TKeyValuePair(const T& InKey) : Key(InKey) {}
	T Key;
};
