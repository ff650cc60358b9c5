// Type traits under the engine's names (thin wrappers over <type_traits>).
#pragma once

#include "HAL/Platform.h"
#include <type_traits>

// Each wrapper exposes the standard trait as an enum constant named Value, which is 1 or 0 rather
// than a bool. This lets it be used in constant expressions and as an argument to TAnd, TOr and
// TNot below.
template <typename T> struct TIsPointer { enum { Value = std::is_pointer_v<T> }; };
template <typename T> struct TIsEnum { enum { Value = std::is_enum_v<T> }; };
template <typename T> struct TIsArithmetic { enum { Value = std::is_arithmetic_v<T> }; };
template <typename T> struct TIsIntegral { enum { Value = std::is_integral_v<T> }; };
template <typename T> struct TIsFloatingPoint { enum { Value = std::is_floating_point_v<T> }; };
template <typename T> struct TIsSigned { enum { Value = std::is_signed_v<T> }; };
template <typename A, typename B> struct TIsSame { enum { Value = std::is_same_v<A, B> }; };
// The argument order is the reverse of std::is_base_of. TIsDerivedFrom<Derived, Base>::Value asks
// whether From derives from To, and it is 1 when both name the same class type.
template <typename From, typename To> struct TIsDerivedFrom { enum { Value = std::is_base_of_v<To, From> }; };
// Here a type counts as POD only when it is both trivial and standard-layout.
template <typename T> struct TIsPODType { enum { Value = std::is_trivial_v<T> && std::is_standard_layout_v<T> }; };
template <typename T> struct TIsTriviallyDestructible { enum { Value = std::is_trivially_destructible_v<T> }; };
template <typename T> struct TIsTriviallyCopyConstructible { enum { Value = std::is_trivially_copy_constructible_v<T> }; };
template <typename T> struct TIsTriviallyCopyAssignable { enum { Value = std::is_trivially_copy_assignable_v<T> }; };
template <typename T> struct TIsTrivial { enum { Value = std::is_trivial_v<T> }; };
template <typename T> struct TIsConst { enum { Value = std::is_const_v<T> }; };
template <typename T> struct TIsReferenceType { enum { Value = std::is_reference_v<T> }; };
template <typename T> struct TIsLValueReferenceType { enum { Value = std::is_lvalue_reference_v<T> }; };
template <typename T> struct TIsRValueReferenceType { enum { Value = std::is_rvalue_reference_v<T> }; };
template <typename T> struct TIsFunction { enum { Value = std::is_function_v<T> }; };
template <typename T> struct TIsAbstract { enum { Value = std::is_abstract_v<T> }; };
template <typename T> struct TIsPolymorphic { enum { Value = std::is_polymorphic_v<T> }; };
template <typename From, typename To> struct TIsConvertible { enum { Value = std::is_convertible_v<From, To> }; };
template <typename T, typename... Args> struct TIsConstructible { enum { Value = std::is_constructible_v<T, Args...> }; };

template <typename T> struct TRemoveReference { typedef std::remove_reference_t<T> Type; };
template <typename T> struct TRemoveConst { typedef std::remove_const_t<T> Type; };
template <typename T> struct TRemoveCV { typedef std::remove_cv_t<T> Type; };
template <typename T> struct TRemovePointer { typedef std::remove_pointer_t<T> Type; };
template <typename T> struct TDecay { typedef std::decay_t<T> Type; };
template <typename T> struct TUnderlyingType { typedef std::underlying_type_t<T> Type; };
// The primary template defines no Type, so using TEnableIf<false, T>::Type is a substitution
// failure that removes the overload. Only the true specialization supplies Type, which defaults to
// void.
template <bool B, typename T = void> struct TEnableIf { };
template <typename T> struct TEnableIf<true, T> { typedef T Type; };
// The selected type is exposed as Result, not Type. TChooseClass<true, A, B>::Result is A.
template <bool B, typename T, typename F> struct TChooseClass { typedef std::conditional_t<B, T, F> Result; };
template <typename T> struct TIdentity { typedef T Type; };
// The parameter sits behind a nested typename, which is a non-deduced context. Wrapping a function
// parameter in TIdentity_T therefore stops template argument deduction from using it.
template <typename T> using TIdentity_T = typename TIdentity<T>::Type;
// These are folds with an initial value, so an empty pack gives 1 for TAnd and 0 for TOr. Every
// argument named in the pack must define ::Value.
template <typename... Ts> struct TAnd { enum { Value = (true && ... && Ts::Value) }; };
template <typename... Ts> struct TOr { enum { Value = (false || ... || Ts::Value) }; };
template <typename T> struct TNot { enum { Value = !T::Value }; };

/** True for types whose all-zero bit pattern is a valid default value. */
template <typename T> struct TIsZeroConstructType { enum { Value = std::is_enum_v<T> || std::is_arithmetic_v<T> || std::is_pointer_v<T> }; };

/** Storage large and aligned enough for a T, without constructing it. */
template <typename T>
struct TTypeCompatibleBytes
{
	// Pad only has T's size and alignment; no T is constructed or destroyed here. A caller must
	// placement-construct through GetTypedPtr before reading it and must run the destructor
	// itself.
	alignas(T) unsigned char Pad[sizeof(T)];
	T* GetTypedPtr() { return reinterpret_cast<T*>(Pad); }
	const T* GetTypedPtr() const { return reinterpret_cast<const T*>(Pad); }
};

// These primary templates give 0 for every T. Only a specialization for a given type can make
// Value 1.
template <typename T> struct TIsTArray { enum { Value = false }; };
template <typename T> struct TIsTMap { enum { Value = false }; };
template <typename T> struct TIsTSet { enum { Value = false }; };

/** Parameter passing helper as in the engine. */
template <typename T>
struct TCallTraits
{
	typedef T ValueType;
	typedef T& Reference;
	typedef const T& ConstReference;
	// Arithmetic, pointer and enum types are passed by const value and everything else by const
	// reference. For example, TCallTraits<int32>::ParamType is const int32 and
	// TCallTraits<FString>::ParamType is const FString&.
	typedef std::conditional_t<(std::is_arithmetic_v<T> || std::is_pointer_v<T> || std::is_enum_v<T>), const T, const T&> ParamType;
	// ConstPointerType is the same type as ParamType, not a pointer.
	typedef ParamType ConstPointerType;
};

// Only the five exact types below give 1. A cv-qualified type such as const char matches no
// specialization and gives 0.
template <typename T> struct TIsCharType { enum { Value = false }; };
template <> struct TIsCharType<char> { enum { Value = true }; };
template <> struct TIsCharType<wchar_t> { enum { Value = true }; };
template <> struct TIsCharType<char8_t> { enum { Value = true }; };
template <> struct TIsCharType<char16_t> { enum { Value = true }; };
template <> struct TIsCharType<char32_t> { enum { Value = true }; };
