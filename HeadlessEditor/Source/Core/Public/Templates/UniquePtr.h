// TUniquePtr and MakeUnique.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

template <typename T>
struct TDefaultDelete
{
	TDefaultDelete() = default;
	// Lets a deleter for a derived type convert to one for its base, which the converting
	// TUniquePtr move below needs in order to move the std::unique_ptr.
	template <typename U>
		requires std::is_convertible_v<U*, T*>
	TDefaultDelete(const TDefaultDelete<U>&) {}
	void operator()(T* Ptr) const { delete Ptr; }
};

template <typename T>
struct TDefaultDelete<T[]>
{
	// The array form uses delete[] and has no converting constructor.
	void operator()(T* Ptr) const { delete[] Ptr; }
};

template <typename T, typename Deleter = TDefaultDelete<T>>
class TUniquePtr
{
	// Other instantiations are friends so that the converting move can take their Ptr.
	template <typename, typename>
	friend class TUniquePtr;

public:
	using ElementType = T;

	TUniquePtr() = default;
	TUniquePtr(TYPE_OF_NULLPTR) {}
	// Takes ownership of InPtr; the object is deleted through Deleter when this pointer is
	// destroyed, reset or assigned over.
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(T* InPtr, const Deleter& InDeleter) : Ptr(InPtr, InDeleter) {}
	TUniquePtr(TUniquePtr&&) noexcept = default;
	TUniquePtr& operator=(TUniquePtr&&) noexcept = default;
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	// Moves ownership out of a TUniquePtr of a convertible type and leaves Other null;
	// OtherDeleter must convert to Deleter.
	template <typename U, typename OtherDeleter>
		requires std::is_convertible_v<U*, T*>
	TUniquePtr(TUniquePtr<U, OtherDeleter>&& Other) : Ptr(MoveTemp(Other.Ptr))
	{
	}
	template <typename U, typename OtherDeleter>
		requires std::is_convertible_v<U*, T*>
	TUniquePtr& operator=(TUniquePtr<U, OtherDeleter>&& Other)
	{
		Ptr = MoveTemp(Other.Ptr);
		return *this;
	}
	// Assigning nullptr deletes the owned object right away.
	TUniquePtr& operator=(TYPE_OF_NULLPTR)
	{
		Ptr.reset();
		return *this;
	}

	FORCEINLINE T* Get() const { return Ptr.get(); }
	FORCEINLINE bool IsValid() const { return Ptr != nullptr; }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	FORCEINLINE T* operator->() const
	{
		// check asserts that the pointer is non-null before it is dereferenced.
		check(Ptr);
		return Ptr.get();
	}
	FORCEINLINE T& operator*() const
	{
		check(Ptr);
		return *Ptr;
	}
	// Gives up ownership without deleting, so the caller must free the returned pointer.
	T* Release() { return Ptr.release(); }
	void Reset(T* InPtr = nullptr) { Ptr.reset(InPtr); }
	Deleter& GetDeleter() { return Ptr.get_deleter(); }

	template <typename U, typename D>
	bool operator==(const TUniquePtr<U, D>& Other) const { return Get() == Other.Get(); }
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }
	bool operator!=(TYPE_OF_NULLPTR) const { return IsValid(); }

	// Hashes the address, so pointers that compare equal also hash equal.
	friend uint32 GetTypeHash(const TUniquePtr& P) { return PointerHash(P.Get()); }

private:
	std::unique_ptr<T, Deleter> Ptr;
};

template <typename T, typename Deleter>
class TUniquePtr<T[], Deleter>
{
public:
	TUniquePtr() = default;
	TUniquePtr(TYPE_OF_NULLPTR) {}
	explicit TUniquePtr(T* InPtr) : Ptr(InPtr) {}
	TUniquePtr(TUniquePtr&&) noexcept = default;
	TUniquePtr& operator=(TUniquePtr&&) noexcept = default;
	TUniquePtr(const TUniquePtr&) = delete;
	TUniquePtr& operator=(const TUniquePtr&) = delete;

	FORCEINLINE T* Get() const { return Ptr.get(); }
	FORCEINLINE bool IsValid() const { return Ptr != nullptr; }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	// Index must be below the element count the array was created with.
	FORCEINLINE T& operator[](SIZE_T Index) const { return Ptr[Index]; }
	T* Release() { return Ptr.release(); }
	void Reset(T* InPtr = nullptr) { Ptr.reset(InPtr); }

private:
	std::unique_ptr<T[], Deleter> Ptr;
};

template <typename T, typename... ArgTypes>
	requires(!std::is_array_v<T>)
FORCEINLINE TUniquePtr<T> MakeUnique(ArgTypes&&... Args)
{
	return TUniquePtr<T>(new T(Forward<ArgTypes>(Args)...));
}

template <typename T>
	requires(std::is_unbounded_array_v<T>)
FORCEINLINE TUniquePtr<T> MakeUnique(SIZE_T Size)
{
	// The trailing () value-initializes each element, so MakeUnique<int[]>(3) holds three zeros.
	return TUniquePtr<T>(new std::remove_extent_t<T>[Size]());
}
