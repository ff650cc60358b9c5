// TFunction (copyable), TUniqueFunction (move-only) and TFunctionRef (non-owning).
// The owning kinds keep their callable on the heap, so they are bitwise relocatable.
#pragma once

#include "CoreTypes.h"
#include "Misc/AssertionMacros.h"
#include "Templates/UnrealTemplate.h"

#include <type_traits>

template <typename FuncType>
class TFunction;
template <typename FuncType>
class TUniqueFunction;
template <typename FuncType>
class TFunctionRef;

namespace UE::Core::Private::Function
{
	template <typename Ret, typename... ParamTypes>
	struct TCallableBase
	{
		virtual ~TCallableBase() = default;
		virtual Ret Call(ParamTypes... Params) = 0;
		virtual TCallableBase* Clone() const = 0;
	};

	template <typename FunctorType, typename Ret, typename... ParamTypes>
	struct TCallable final : TCallableBase<Ret, ParamTypes...>
	{
		FunctorType Functor;

		template <typename ArgType>
		explicit TCallable(ArgType&& InFunctor) : Functor(Forward<ArgType>(InFunctor))
		{
		}

		Ret Call(ParamTypes... Params) override
		{
			if constexpr (std::is_void_v<Ret>)
			{
				::Invoke(Functor, Forward<ParamTypes>(Params)...);
			}
			else
			{
				return ::Invoke(Functor, Forward<ParamTypes>(Params)...);
			}
		}

		TCallableBase<Ret, ParamTypes...>* Clone() const override
		{
			if constexpr (std::is_copy_constructible_v<FunctorType>)
			{
				return new TCallable(Functor);
			}
			else
			{
				checkf(false, TEXT("A move-only callable cannot be copied"));
				return nullptr;
			}
		}
	};

	template <typename T>
	FORCEINLINE bool IsBoundCallable(const T& Functor)
	{
		if constexpr (std::is_pointer_v<T> || std::is_member_pointer_v<T>)
		{
			return Functor != nullptr;
		}
		else if constexpr (requires { Functor.IsSet(); })
		{
			return Functor.IsSet();
		}
		else
		{
			return true;
		}
	}

	template <typename Ret, typename... ParamTypes>
	class TFunctionStorage
	{
	public:
		typedef TCallableBase<Ret, ParamTypes...> FCallable;

		TFunctionStorage() = default;
		TFunctionStorage(TFunctionStorage&& Other) noexcept : Callable(Other.Callable) { Other.Callable = nullptr; }
		~TFunctionStorage() { delete Callable; }

		TFunctionStorage& operator=(TFunctionStorage&& Other) noexcept
		{
			if (this != &Other)
			{
				delete Callable;
				Callable = Other.Callable;
				Other.Callable = nullptr;
			}
			return *this;
		}

		template <typename FunctorType>
		void Bind(FunctorType&& Functor)
		{
			using FDecayed = std::decay_t<FunctorType>;
			if (IsBoundCallable(Functor))
			{
				Callable = new TCallable<FDecayed, Ret, ParamTypes...>(Forward<FunctorType>(Functor));
			}
		}

		FORCEINLINE bool IsSet() const { return Callable != nullptr; }
		void Reset()
		{
			delete Callable;
			Callable = nullptr;
		}

		FORCEINLINE Ret Invoke(ParamTypes... Params) const
		{
			checkf(Callable, TEXT("Attempting to call an unbound TFunction!"));
			return Callable->Call(Forward<ParamTypes>(Params)...);
		}

		FCallable* Callable = nullptr;
	};
}

/** A copyable owner of any callable with the signature Ret(ParamTypes...). */
template <typename Ret, typename... ParamTypes>
class TFunction<Ret(ParamTypes...)>
{
	template <typename>
	friend class TUniqueFunction;

public:
	TFunction() = default;
	TFunction(TYPE_OF_NULLPTR) {}

	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunction> && std::is_invocable_v<std::decay_t<FunctorType>&, ParamTypes...>)
	TFunction(FunctorType&& Functor)
	{
		static_assert(std::is_copy_constructible_v<std::decay_t<FunctorType>>, "TFunction needs a copyable callable; use TUniqueFunction for move-only ones");
		Storage.Bind(Forward<FunctorType>(Functor));
	}

	TFunction(const TFunction& Other)
	{
		if (Other.Storage.Callable)
		{
			Storage.Callable = Other.Storage.Callable->Clone();
		}
	}
	TFunction(TFunction&&) noexcept = default;

	TFunction& operator=(const TFunction& Other)
	{
		if (this != &Other)
		{
			TFunction Copy(Other);
			Storage = MoveTemp(Copy.Storage);
		}
		return *this;
	}
	TFunction& operator=(TFunction&&) noexcept = default;
	TFunction& operator=(TYPE_OF_NULLPTR)
	{
		Storage.Reset();
		return *this;
	}

	FORCEINLINE Ret operator()(ParamTypes... Params) const { return Storage.Invoke(Forward<ParamTypes>(Params)...); }
	FORCEINLINE explicit operator bool() const { return Storage.IsSet(); }
	FORCEINLINE bool IsSet() const { return Storage.IsSet(); }
	void Reset() { Storage.Reset(); }

	friend bool operator==(TYPE_OF_NULLPTR, const TFunction& Func) { return !Func; }
	friend bool operator==(const TFunction& Func, TYPE_OF_NULLPTR) { return !Func; }
	friend bool operator!=(TYPE_OF_NULLPTR, const TFunction& Func) { return (bool)Func; }
	friend bool operator!=(const TFunction& Func, TYPE_OF_NULLPTR) { return (bool)Func; }

private:
	UE::Core::Private::Function::TFunctionStorage<Ret, ParamTypes...> Storage;
};

/** A move-only owner of any callable with the signature Ret(ParamTypes...). */
template <typename Ret, typename... ParamTypes>
class TUniqueFunction<Ret(ParamTypes...)>
{
public:
	TUniqueFunction() = default;
	TUniqueFunction(TYPE_OF_NULLPTR) {}

	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TUniqueFunction> && !std::is_same_v<std::decay_t<FunctorType>, TFunction<Ret(ParamTypes...)>> && std::is_invocable_v<std::decay_t<FunctorType>&, ParamTypes...>)
	TUniqueFunction(FunctorType&& Functor)
	{
		Storage.Bind(Forward<FunctorType>(Functor));
	}

	TUniqueFunction(TFunction<Ret(ParamTypes...)>&& Other) : Storage(MoveTemp(Other.Storage)) {}
	TUniqueFunction(const TFunction<Ret(ParamTypes...)>& Other)
	{
		if (Other.Storage.Callable)
		{
			Storage.Callable = Other.Storage.Callable->Clone();
		}
	}

	TUniqueFunction(const TUniqueFunction&) = delete;
	TUniqueFunction& operator=(const TUniqueFunction&) = delete;
	TUniqueFunction(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TUniqueFunction&&) noexcept = default;
	TUniqueFunction& operator=(TYPE_OF_NULLPTR)
	{
		Storage.Reset();
		return *this;
	}

	FORCEINLINE Ret operator()(ParamTypes... Params) const { return Storage.Invoke(Forward<ParamTypes>(Params)...); }
	FORCEINLINE explicit operator bool() const { return Storage.IsSet(); }
	FORCEINLINE bool IsSet() const { return Storage.IsSet(); }
	void Reset() { Storage.Reset(); }

	friend bool operator==(TYPE_OF_NULLPTR, const TUniqueFunction& Func) { return !Func; }
	friend bool operator==(const TUniqueFunction& Func, TYPE_OF_NULLPTR) { return !Func; }
	friend bool operator!=(TYPE_OF_NULLPTR, const TUniqueFunction& Func) { return (bool)Func; }
	friend bool operator!=(const TUniqueFunction& Func, TYPE_OF_NULLPTR) { return (bool)Func; }

private:
	UE::Core::Private::Function::TFunctionStorage<Ret, ParamTypes...> Storage;
};

/** A non-owning reference to a callable; valid only while the callable lives. */
template <typename Ret, typename... ParamTypes>
class TFunctionRef<Ret(ParamTypes...)>
{
public:
	template <typename FunctorType>
		requires(!std::is_same_v<std::decay_t<FunctorType>, TFunctionRef> && std::is_invocable_v<std::remove_reference_t<FunctorType>&, ParamTypes...>)
	TFunctionRef(FunctorType&& Functor)
		: Object((void*)&Functor)
		, Thunk(&CallThunk<std::remove_reference_t<FunctorType>>)
	{
		checkf(UE::Core::Private::Function::IsBoundCallable(Functor), TEXT("TFunctionRef bound to an empty callable"));
	}

	TFunctionRef(const TFunctionRef&) = default;
	TFunctionRef& operator=(const TFunctionRef&) = delete;

	FORCEINLINE Ret operator()(ParamTypes... Params) const { return Thunk(Object, Forward<ParamTypes>(Params)...); }

private:
	template <typename FunctorType>
	static Ret CallThunk(void* Obj, ParamTypes... Params)
	{
		if constexpr (std::is_void_v<Ret>)
		{
			::Invoke(*(FunctorType*)Obj, Forward<ParamTypes>(Params)...);
		}
		else
		{
			return ::Invoke(*(FunctorType*)Obj, Forward<ParamTypes>(Params)...);
		}
	}

	void* Object;
	Ret (*Thunk)(void*, ParamTypes...);
};
