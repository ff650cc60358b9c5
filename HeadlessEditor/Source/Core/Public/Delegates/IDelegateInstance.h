// FDelegateHandle and the binding interface behind delegates.
#pragma once

#include "CoreTypes.h"
#include "Templates/TypeHash.h"

/** Identifies one binding added to a delegate (for Remove). */
class FDelegateHandle
{
public:
	enum EGenerateNewHandleType
	{
		GenerateNewHandle
	};

	FDelegateHandle() = default;
	explicit FDelegateHandle(EGenerateNewHandleType) : ID(GenerateNewID()) {}

	FORCEINLINE bool IsValid() const { return ID != 0; }
	FORCEINLINE void Reset() { ID = 0; }

	FORCEINLINE bool operator==(const FDelegateHandle& Rhs) const { return ID == Rhs.ID; }
	FORCEINLINE bool operator!=(const FDelegateHandle& Rhs) const { return ID != Rhs.ID; }
	friend FORCEINLINE uint32 GetTypeHash(const FDelegateHandle& Key) { return GetTypeHash(Key.ID); }

private:
	CORE_API static uint64 GenerateNewID();

	uint64 ID = 0;
};

/**
 * How a delegate keeps a weak reference to a bound object (BindUObject, CreateWeakLambda, ...).
 * The default treats the object as always alive (like a raw binding). Modules with their own object
 * lifetime (CoreUObject) specialise it for their base class:
 *
 *   template <typename T>
 *   struct TDelegateUserObjectLifetime<T, std::enable_if_t<std::is_base_of_v<UObject, T>>> { ... };
 */
template <typename UserClass, typename Enable = void>
struct TDelegateUserObjectLifetime
{
	typedef UserClass* FWeakRef;
	static FORCEINLINE FWeakRef MakeWeak(UserClass* Object) { return Object; }
	static FORCEINLINE bool IsAlive(const FWeakRef& Weak) { return Weak != nullptr; }
	static FORCEINLINE UserClass* Get(const FWeakRef& Weak) { return Weak; }
};
