// TTuple, TPair (= two-element TTuple with Key and Value), MakeTuple, Tie.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <tuple>
#include <type_traits>
#include <utility>

template <typename... Types>
struct TTuple;

namespace UE::Core::Private
{
	// Trait that is true only for TTuple instantiations; the element constructor below uses it so
	// that a single TTuple argument is never taken as an element value.
	template <typename T>
	struct TIsTuple : std::false_type { };
	template <typename... Types>
	struct TIsTuple<TTuple<Types...>> : std::true_type { };
}

/** A fixed list of values of various types. Get<N>() reads element N. */
template <typename... Types>
struct TTuple
{
	// All elements live in one std::tuple, and Get, the comparisons, ApplyAfter, ApplyBefore and
	// the hash all work on it, so element order here is the order of Types.
	std::tuple<Types...> Elements;

	TTuple() = default;
	TTuple(const TTuple&) = default;
	TTuple(TTuple&&) = default;
	TTuple& operator=(const TTuple&) = default;
	TTuple& operator=(TTuple&&) = default;

	// Needs exactly one argument per element and is disabled for empty tuples; the fold requires
	// at least one argument that is not a TTuple, so a one-argument call with a TTuple is left to
	// the copy and move constructors.
	template <typename... ArgTypes>
		requires(sizeof...(ArgTypes) == sizeof...(Types) && sizeof...(Types) > 0 && (!UE::Core::Private::TIsTuple<std::decay_t<ArgTypes>>::value || ...))
	explicit TTuple(ArgTypes&&... Args) : Elements(Forward<ArgTypes>(Args)...)
	{
	}

	// Assigns element by element through std::tuple's converting assignment, so Tie(A, B, C) =
	// MakeTuple(1, 2, 3) writes 1, 2 and 3 into A, B and C.
	template <typename... OtherTypes>
		requires(sizeof...(OtherTypes) == sizeof...(Types))
	TTuple& operator=(const TTuple<OtherTypes...>& Other)
	{
		Elements = Other.Elements;
		return *this;
	}

	template <SIZE_T Index>
	decltype(auto) Get() & { return std::get<Index>(Elements); }
	template <SIZE_T Index>
	decltype(auto) Get() const& { return std::get<Index>(Elements); }
	// Moves the whole std::tuple into std::get, so on a temporary tuple element Index comes back
	// as an rvalue and can be moved out.
	template <SIZE_T Index>
	decltype(auto) Get() && { return std::get<Index>(MoveTemp(Elements)); }

	// Expands the elements after the extra arguments: on a tuple (1, 2), ApplyAfter(F, X) calls
	// F(X, 1, 2), while ApplyBefore calls F(1, 2, X); elements are passed as const references and
	// Func as an lvalue.
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return ::Invoke(Func, Forward<ArgTypes>(Args)..., Values...); }, Elements);
	}
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return std::apply([&](const Types&... Values) -> decltype(auto) { return ::Invoke(Func, Values..., Forward<ArgTypes>(Args)...); }, Elements);
	}

	bool operator==(const TTuple& Other) const { return Elements == Other.Elements; }
	bool operator!=(const TTuple& Other) const { return !(Elements == Other.Elements); }
	// Lexicographic as in std::tuple: the first differing element decides, so (1, 9) < (2, 0).
	bool operator<(const TTuple& Other) const { return Elements < Other.Elements; }

	friend uint32 GetTypeHash(const TTuple& Tuple)
	{
		// Starts from 0 and folds HashCombine over the elements left to right, so reordering
		// elements changes the hash and an empty tuple hashes to 0.
		uint32 Hash = 0;
		std::apply([&Hash](const Types&... Values) { ((Hash = HashCombine(Hash, GetTypeHash(Values))), ...); }, Tuple.Elements);
		return Hash;
	}
};

/** Two-element tuple: the key/value pair of maps. */
template <typename KeyType, typename ValueType>
struct TTuple<KeyType, ValueType>
{
	KeyType Key;
	ValueType Value;

	// Defaulted, so built-in Key and Value stay uninitialized unless the pair is
	// value-initialized, as in TPair<int, int>{}.
	TTuple() = default;
	TTuple(const TTuple&) = default;
	TTuple(TTuple&&) = default;
	TTuple& operator=(const TTuple&) = default;
	TTuple& operator=(TTuple&&) = default;

	// Not explicit and unconstrained: any two arguments that Key and Value can be built from are
	// forwarded straight into them.
	template <typename K, typename V>
	TTuple(K&& InKey, V&& InValue) : Key(Forward<K>(InKey)), Value(Forward<V>(InValue))
	{
	}

	// Converts from a pair of other types by copying each member; the constraint leaves same-type
	// copies to the defaulted copy constructor.
	template <typename K, typename V>
		requires(!std::is_same_v<TTuple<K, V>, TTuple>)
	TTuple(const TTuple<K, V>& Other) : Key(Other.Key), Value(Other.Value)
	{
	}

	template <typename K, typename V>
		requires(!std::is_same_v<TTuple<K, V>, TTuple>)
	TTuple& operator=(const TTuple<K, V>& Other)
	{
		Key = Other.Key;
		Value = Other.Value;
		return *this;
	}

	template <SIZE_T Index>
	auto& Get() &
	{
		static_assert(Index < 2, "TPair has two elements");
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}
	template <SIZE_T Index>
	const auto& Get() const&
	{
		static_assert(Index < 2, "TPair has two elements");
		if constexpr (Index == 0) { return Key; } else { return Value; }
	}
	template <SIZE_T Index>
	auto&& Get() &&
	{
		static_assert(Index < 2, "TPair has two elements");
		// Returns an rvalue reference to the member, so Key or Value can be moved out of a
		// temporary pair.
		if constexpr (Index == 0) { return MoveTemp(Key); } else { return MoveTemp(Value); }
	}

	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyAfter(FuncType&& Func, ArgTypes&&... Args) const
	{
		// Passes the two members as separate arguments in the same order as the generic form:
		// ApplyAfter(F, X) on (K, V) calls F(X, K, V).
		return ::Invoke(Func, Forward<ArgTypes>(Args)..., Key, Value);
	}
	template <typename FuncType, typename... ArgTypes>
	decltype(auto) ApplyBefore(FuncType&& Func, ArgTypes&&... Args) const
	{
		return ::Invoke(Func, Key, Value, Forward<ArgTypes>(Args)...);
	}

	bool operator==(const TTuple& Other) const { return Key == Other.Key && Value == Other.Value; }
	bool operator!=(const TTuple& Other) const { return !(*this == Other); }
	// Uses only operator<: Value is compared only when neither key is less than the other, so (1,
	// 5) < (1, 7) and (1, 9) < (2, 0) both hold.
	bool operator<(const TTuple& Other) const { return Key < Other.Key || (!(Other.Key < Key) && Value < Other.Value); }

	// Hashes the key, then mixes in the value hash; because HashCombine is order dependent,
	// swapping Key and Value changes the result.
	friend uint32 GetTypeHash(const TTuple& Pair) { return HashCombine(GetTypeHash(Pair.Key), GetTypeHash(Pair.Value)); }
};

template <typename KeyType, typename ValueType>
using TPair = TTuple<KeyType, ValueType>;

template <typename... Types>
FORCEINLINE TTuple<std::decay_t<Types>...> MakeTuple(Types&&... Args)
{
	// Decays each argument type, so references become stored copies and arrays or string literals
	// become pointers.
	return TTuple<std::decay_t<Types>...>(Forward<Types>(Args)...);
}

template <typename... Types>
FORCEINLINE TTuple<Types&...> Tie(Types&... Args)
{
	// Builds a tuple of lvalue references; assigning another tuple to it writes through to the
	// tied variables.
	return TTuple<Types&...>(Args...);
}

template <typename T>
struct TTupleArity;
template <typename... Types>
struct TTupleArity<TTuple<Types...>> { enum { Value = sizeof...(Types) }; };

// Structured bindings: auto [Key, Value] = Pair;
namespace std
{
	template <typename... Types>
	struct tuple_size<TTuple<Types...>> : std::integral_constant<size_t, sizeof...(Types)> { };
	// Element types come from the matching std::tuple, so an out-of-range Index fails to compile
	// there.
	template <size_t Index, typename... Types>
	struct tuple_element<Index, TTuple<Types...>> { using type = std::tuple_element_t<Index, std::tuple<Types...>>; };
}
