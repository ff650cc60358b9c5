// TSharedPtr, TSharedRef, TWeakPtr, TSharedFromThis, MakeShared, MakeShareable.
// Reference counting is std::shared_ptr's (always thread-safe); ESPMode is accepted and ignored.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/TypeHash.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <type_traits>

enum class ESPMode : uint8
{
	NotThreadSafe = 0,
	ThreadSafe = 1,
};

template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedRef;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TWeakPtr;
template <class ObjectType, ESPMode Mode = ESPMode::ThreadSafe>
class TSharedFromThis;

namespace SharedPointerInternals
{
	/** What MakeShareable returns: a raw pointer waiting to be owned by a shared pointer. */
	template <class ObjectType>
	struct TRawPtrProxy
	{
		ObjectType* Object;
		explicit TRawPtrProxy(ObjectType* InObject) : Object(InObject) {}
	};

	template <class ObjectType, class DeleterType>
	struct TRawPtrProxyWithDeleter
	{
		ObjectType* Object;
		DeleterType Deleter;
		TRawPtrProxyWithDeleter(ObjectType* InObject, DeleterType&& InDeleter) : Object(InObject), Deleter(MoveTemp(InDeleter)) {}
	};

	template <typename T>
	using TRef = std::add_lvalue_reference_t<T>;
}

/** A non-null shared reference. Moving one copies it (a reference is never left null). */
template <class ObjectType, ESPMode Mode>
class TSharedRef
{
	template <class, ESPMode>
	friend class TSharedRef;
	template <class, ESPMode>
	friend class TSharedPtr;
	template <class, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	/** Takes ownership of a new object; it must not be null. */
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedRef(OtherType* InObject) : Ptr(InObject)
	{
		check(InObject != nullptr);
	}

	template <typename OtherType, typename DeleterType>
	TSharedRef(OtherType* InObject, DeleterType&& Deleter) : Ptr(InObject, Forward<DeleterType>(Deleter))
	{
		check(InObject != nullptr);
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy) : Ptr(Proxy.Object)
	{
		check(Proxy.Object != nullptr);
	}

	template <typename OtherType, typename DeleterType>
	TSharedRef(SharedPointerInternals::TRawPtrProxyWithDeleter<OtherType, DeleterType>&& Proxy) : Ptr(Proxy.Object, MoveTemp(Proxy.Deleter))
	{
		check(Proxy.Object != nullptr);
	}

	TSharedRef(const TSharedRef&) = default;
	TSharedRef(TSharedRef&& Other) : Ptr(Other.Ptr) {}
	TSharedRef& operator=(const TSharedRef&) = default;
	TSharedRef& operator=(TSharedRef&& Other)
	{
		Ptr = Other.Ptr;
		return *this;
	}

	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedRef(const TSharedRef<OtherType, Mode>& Other) : Ptr(Other.Ptr)
	{
	}

	/** Aliasing: shares Owner's count but points at InObject. */
	template <class OtherType>
	TSharedRef(const TSharedRef<OtherType, Mode>& Owner, ObjectType* InObject) : Ptr(Owner.Ptr, InObject)
	{
		check(InObject != nullptr);
	}

	/** Headless: adopts a non-null std::shared_ptr. */
	explicit TSharedRef(std::shared_ptr<ObjectType> InPtr) : Ptr(MoveTemp(InPtr))
	{
		check(Ptr != nullptr);
	}

	FORCEINLINE ObjectType& Get() const { return *Ptr; }
	FORCEINLINE SharedPointerInternals::TRef<ObjectType> operator*() const { return *Ptr; }
	FORCEINLINE ObjectType* operator->() const { return Ptr.get(); }
	FORCEINLINE bool IsValid() const { return true; }
	FORCEINLINE int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	FORCEINLINE bool IsUnique() const { return Ptr.use_count() == 1; }
	TSharedPtr<ObjectType, Mode> ToSharedPtr() const { return TSharedPtr<ObjectType, Mode>(*this); }
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	/** Headless: the underlying std::shared_ptr. */
	const std::shared_ptr<ObjectType>& GetStdPtr() const { return Ptr; }

	template <class OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const { return Ptr.get() == Other.Ptr.get(); }
	template <class OtherType>
	bool operator!=(const TSharedRef<OtherType, Mode>& Other) const { return Ptr.get() != Other.Ptr.get(); }
	template <class OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const { return Ptr.get() == Other.Get(); }
	template <class OtherType>
	bool operator!=(const TSharedPtr<OtherType, Mode>& Other) const { return Ptr.get() != Other.Get(); }
	bool operator<(const TSharedRef& Other) const { return Ptr.get() < Other.Ptr.get(); }

	friend uint32 GetTypeHash(const TSharedRef& Ref) { return PointerHash(Ref.Ptr.get()); }

private:
	std::shared_ptr<ObjectType> Ptr;
};

/** A nullable shared pointer. */
template <class ObjectType, ESPMode Mode>
class TSharedPtr
{
	template <class, ESPMode>
	friend class TSharedPtr;
	template <class, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	TSharedPtr() = default;
	TSharedPtr(TYPE_OF_NULLPTR) {}

	/** Takes ownership of a new object (null allowed). */
	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	explicit TSharedPtr(OtherType* InObject)
	{
		if (InObject)
		{
			Ptr = std::shared_ptr<ObjectType>(InObject);
		}
	}

	template <typename OtherType, typename DeleterType>
	TSharedPtr(OtherType* InObject, DeleterType&& Deleter)
	{
		if (InObject)
		{
			Ptr = std::shared_ptr<ObjectType>(InObject, Forward<DeleterType>(Deleter));
		}
	}

	template <typename OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const SharedPointerInternals::TRawPtrProxy<OtherType>& Proxy)
	{
		if (Proxy.Object)
		{
			Ptr = std::shared_ptr<ObjectType>(Proxy.Object);
		}
	}

	template <typename OtherType, typename DeleterType>
	TSharedPtr(SharedPointerInternals::TRawPtrProxyWithDeleter<OtherType, DeleterType>&& Proxy)
	{
		if (Proxy.Object)
		{
			Ptr = std::shared_ptr<ObjectType>(Proxy.Object, MoveTemp(Proxy.Deleter));
		}
	}

	TSharedPtr(const TSharedPtr&) = default;
	TSharedPtr(TSharedPtr&&) noexcept = default;
	TSharedPtr& operator=(const TSharedPtr&) = default;
	TSharedPtr& operator=(TSharedPtr&&) noexcept = default;
	TSharedPtr& operator=(TYPE_OF_NULLPTR)
	{
		Ptr.reset();
		return *this;
	}

	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Other) : Ptr(Other.Ptr)
	{
	}
	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(TSharedPtr<OtherType, Mode>&& Other) : Ptr(MoveTemp(Other.Ptr))
	{
	}
	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TSharedPtr(const TSharedRef<OtherType, Mode>& Other) : Ptr(Other.Ptr)
	{
	}

	/** Aliasing: shares Owner's count but points at InObject. */
	template <class OtherType>
	TSharedPtr(const TSharedPtr<OtherType, Mode>& Owner, ObjectType* InObject) : Ptr(Owner.Ptr, InObject)
	{
	}

	/** Headless: adopts a std::shared_ptr. */
	explicit TSharedPtr(std::shared_ptr<ObjectType> InPtr) : Ptr(MoveTemp(InPtr)) {}

	FORCEINLINE ObjectType* Get() const { return Ptr.get(); }
	FORCEINLINE explicit operator bool() const { return Ptr != nullptr; }
	FORCEINLINE bool IsValid() const { return Ptr != nullptr; }
	FORCEINLINE SharedPointerInternals::TRef<ObjectType> operator*() const
	{
		check(IsValid());
		return *Ptr;
	}
	FORCEINLINE ObjectType* operator->() const
	{
		check(IsValid());
		return Ptr.get();
	}
	FORCEINLINE void Reset() { Ptr.reset(); }
	FORCEINLINE int32 GetSharedReferenceCount() const { return (int32)Ptr.use_count(); }
	FORCEINLINE bool IsUnique() const { return Ptr.use_count() == 1; }

	TSharedRef<ObjectType, Mode> ToSharedRef() const
	{
		check(IsValid());
		return TSharedRef<ObjectType, Mode>(Ptr);
	}
	TWeakPtr<ObjectType, Mode> ToWeakPtr() const { return TWeakPtr<ObjectType, Mode>(*this); }

	/** Headless: the underlying std::shared_ptr. */
	const std::shared_ptr<ObjectType>& GetStdPtr() const { return Ptr; }

	template <class OtherType>
	bool operator==(const TSharedPtr<OtherType, Mode>& Other) const { return Get() == Other.Get(); }
	template <class OtherType>
	bool operator!=(const TSharedPtr<OtherType, Mode>& Other) const { return Get() != Other.Get(); }
	template <class OtherType>
	bool operator==(const TSharedRef<OtherType, Mode>& Other) const { return Get() == &Other.Get(); }
	template <class OtherType>
	bool operator!=(const TSharedRef<OtherType, Mode>& Other) const { return Get() != &Other.Get(); }
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }
	bool operator!=(TYPE_OF_NULLPTR) const { return IsValid(); }
	bool operator<(const TSharedPtr& Other) const { return Get() < Other.Get(); }

	friend uint32 GetTypeHash(const TSharedPtr& SharedPtr) { return PointerHash(SharedPtr.Get()); }

private:
	std::shared_ptr<ObjectType> Ptr;
};

/** A weak reference; Pin() gives a shared pointer while the object lives. */
template <class ObjectType, ESPMode Mode>
class TWeakPtr
{
	template <class, ESPMode>
	friend class TWeakPtr;

public:
	using ElementType = ObjectType;

	TWeakPtr() = default;
	TWeakPtr(TYPE_OF_NULLPTR) {}
	TWeakPtr(const TWeakPtr&) = default;
	TWeakPtr(TWeakPtr&&) noexcept = default;
	TWeakPtr& operator=(const TWeakPtr&) = default;
	TWeakPtr& operator=(TWeakPtr&&) noexcept = default;

	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedPtr<OtherType, Mode>& Shared) : Ptr(Shared.Ptr), Object(Shared.Get())
	{
	}
	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TSharedRef<OtherType, Mode>& Shared) : Ptr(Shared.Ptr), Object(&Shared.Get())
	{
	}
	template <class OtherType>
		requires std::is_convertible_v<OtherType*, ObjectType*>
	TWeakPtr(const TWeakPtr<OtherType, Mode>& Other) : Ptr(Other.Ptr), Object(Other.Object)
	{
	}

	/** Headless: from a std::weak_ptr. */
	explicit TWeakPtr(std::weak_ptr<ObjectType> InPtr, ObjectType* InObject) : Ptr(MoveTemp(InPtr)), Object(InObject) {}

	TWeakPtr& operator=(TYPE_OF_NULLPTR)
	{
		Reset();
		return *this;
	}
	template <class OtherType>
	TWeakPtr& operator=(const TSharedPtr<OtherType, Mode>& Shared)
	{
		return *this = TWeakPtr(Shared);
	}
	template <class OtherType>
	TWeakPtr& operator=(const TSharedRef<OtherType, Mode>& Shared)
	{
		return *this = TWeakPtr(Shared);
	}

	TSharedPtr<ObjectType, Mode> Pin() const { return TSharedPtr<ObjectType, Mode>(Ptr.lock()); }
	FORCEINLINE bool IsValid() const { return Object != nullptr && !Ptr.expired(); }
	FORCEINLINE bool IsStale() const { return Object != nullptr && Ptr.expired(); }
	void Reset()
	{
		Ptr.reset();
		Object = nullptr;
	}
	/** True when this weak pointer was made from the given object (alive or not). */
	FORCEINLINE bool HasSameObject(const void* InOtherPtr) const { return (const void*)Object == InOtherPtr; }

	template <class OtherType>
	bool operator==(const TWeakPtr<OtherType, Mode>& Other) const { return Pin().Get() == Other.Pin().Get(); }
	template <class OtherType>
	bool operator!=(const TWeakPtr<OtherType, Mode>& Other) const { return !(*this == Other); }
	bool operator==(TYPE_OF_NULLPTR) const { return !IsValid(); }
	bool operator!=(TYPE_OF_NULLPTR) const { return IsValid(); }

	friend uint32 GetTypeHash(const TWeakPtr& WeakPtr) { return PointerHash(WeakPtr.Object); }

	/** Headless: the raw object this was made from (may be dangling). */
	ObjectType* GetRawObjectUnsafe() const { return Object; }
	const std::weak_ptr<ObjectType>& GetStdPtr() const { return Ptr; }

private:
	std::weak_ptr<ObjectType> Ptr;
	ObjectType* Object = nullptr;
};

/** Base for classes that hand out shared references to themselves. */
template <class ObjectType, ESPMode Mode>
class TSharedFromThis : public std::enable_shared_from_this<ObjectType>
{
public:
	TSharedRef<ObjectType, Mode> AsShared()
	{
		std::shared_ptr<ObjectType> Shared = this->weak_from_this().lock();
		checkf(Shared != nullptr, TEXT("AsShared called on an object that no shared pointer owns (yet)"));
		return TSharedRef<ObjectType, Mode>(MoveTemp(Shared));
	}
	TSharedRef<const ObjectType, Mode> AsShared() const
	{
		std::shared_ptr<const ObjectType> Shared = this->weak_from_this().lock();
		checkf(Shared != nullptr, TEXT("AsShared called on an object that no shared pointer owns (yet)"));
		return TSharedRef<const ObjectType, Mode>(MoveTemp(Shared));
	}
	TWeakPtr<ObjectType, Mode> AsWeak()
	{
		return TWeakPtr<ObjectType, Mode>(this->weak_from_this(), static_cast<ObjectType*>(this));
	}
	TWeakPtr<const ObjectType, Mode> AsWeak() const
	{
		return TWeakPtr<const ObjectType, Mode>(this->weak_from_this(), static_cast<const ObjectType*>(this));
	}
	bool DoesSharedInstanceExist() const { return !this->weak_from_this().expired(); }

protected:
	TSharedFromThis() = default;
	TSharedFromThis(const TSharedFromThis&) {}
	TSharedFromThis& operator=(const TSharedFromThis&) { return *this; }
	~TSharedFromThis() = default;

	template <class OtherType>
	static TSharedRef<OtherType, Mode> SharedThis(OtherType* ThisPtr)
	{
		return StaticCastSharedRef<OtherType>(ThisPtr->AsShared());
	}
	template <class OtherType>
	static TSharedRef<const OtherType, Mode> SharedThis(const OtherType* ThisPtr)
	{
		return StaticCastSharedRef<const OtherType>(ThisPtr->AsShared());
	}
};

/** Makes a new object owned by a shared reference. */
template <typename ObjectType, ESPMode Mode = ESPMode::ThreadSafe, typename... ArgTypes>
FORCEINLINE TSharedRef<ObjectType, Mode> MakeShared(ArgTypes&&... Args)
{
	return TSharedRef<ObjectType, Mode>(std::make_shared<ObjectType>(Forward<ArgTypes>(Args)...));
}

template <class ObjectType>
FORCEINLINE SharedPointerInternals::TRawPtrProxy<ObjectType> MakeShareable(ObjectType* InObject)
{
	return SharedPointerInternals::TRawPtrProxy<ObjectType>(InObject);
}

template <class ObjectType, class DeleterType>
FORCEINLINE SharedPointerInternals::TRawPtrProxyWithDeleter<ObjectType, std::decay_t<DeleterType>> MakeShareable(ObjectType* InObject, DeleterType&& Deleter)
{
	return SharedPointerInternals::TRawPtrProxyWithDeleter<ObjectType, std::decay_t<DeleterType>>(InObject, std::decay_t<DeleterType>(Forward<DeleterType>(Deleter)));
}

template <class CastToType, class CastFromType, ESPMode Mode>
FORCEINLINE TSharedPtr<CastToType, Mode> StaticCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(std::static_pointer_cast<CastToType>(InSharedPtr.GetStdPtr()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
FORCEINLINE TSharedRef<CastToType, Mode> StaticCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(std::static_pointer_cast<CastToType>(InSharedRef.GetStdPtr()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
FORCEINLINE TSharedPtr<CastToType, Mode> ConstCastSharedPtr(const TSharedPtr<CastFromType, Mode>& InSharedPtr)
{
	return TSharedPtr<CastToType, Mode>(std::const_pointer_cast<CastToType>(InSharedPtr.GetStdPtr()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
FORCEINLINE TSharedRef<CastToType, Mode> ConstCastSharedRef(const TSharedRef<CastFromType, Mode>& InSharedRef)
{
	return TSharedRef<CastToType, Mode>(std::const_pointer_cast<CastToType>(InSharedRef.GetStdPtr()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
FORCEINLINE TWeakPtr<CastToType, Mode> StaticCastWeakPtr(const TWeakPtr<CastFromType, Mode>& InWeakPtr)
{
	return TWeakPtr<CastToType, Mode>(std::static_pointer_cast<CastToType>(InWeakPtr.GetStdPtr().lock()), static_cast<CastToType*>(InWeakPtr.GetRawObjectUnsafe()));
}

template <class CastToType, class CastFromType, ESPMode Mode>
FORCEINLINE TWeakPtr<CastToType, Mode> ConstCastWeakPtr(const TWeakPtr<CastFromType, Mode>& InWeakPtr)
{
	return TWeakPtr<CastToType, Mode>(std::const_pointer_cast<CastToType>(InWeakPtr.GetStdPtr().lock()), const_cast<CastToType*>(InWeakPtr.GetRawObjectUnsafe()));
}

template <class ObjectType, ESPMode Mode>
FORCEINLINE bool operator==(TYPE_OF_NULLPTR, const TSharedPtr<ObjectType, Mode>& Ptr) { return !Ptr.IsValid(); }
template <class ObjectType, ESPMode Mode>
FORCEINLINE bool operator!=(TYPE_OF_NULLPTR, const TSharedPtr<ObjectType, Mode>& Ptr) { return Ptr.IsValid(); }

template <typename T>
struct TIsTSharedPtr { enum { Value = false }; };
template <class ObjectType, ESPMode Mode>
struct TIsTSharedPtr<TSharedPtr<ObjectType, Mode>> { enum { Value = true }; };
template <typename T>
struct TIsTSharedRef { enum { Value = false }; };
template <class ObjectType, ESPMode Mode>
struct TIsTSharedRef<TSharedRef<ObjectType, Mode>> { enum { Value = true }; };
