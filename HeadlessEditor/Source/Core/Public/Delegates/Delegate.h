// Single-cast (TDelegate) and multicast (TMulticastDelegate) delegates, and the DECLARE_* macros.
//
// Bindings: Static, Lambda, Raw (object pointer), SP (shared object, weakly held: the binding
// stops counting as bound once the object is gone), SPLambda, UObject and WeakLambda (weakly held
// through TDelegateUserObjectLifetime). Extra "payload" arguments given at bind time are passed
// after the call's own arguments.
//
// A multicast broadcast calls the bindings present when it starts, most recently added first (as
// the engine does); bindings removed during the broadcast are skipped.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Delegates/IDelegateInstance.h"
#include "Misc/AssertionMacros.h"
#include "Templates/SharedPointer.h"
#include "Templates/UnrealTemplate.h"

#include <memory>
#include <tuple>
#include <type_traits>

// Default UserPolicy argument for TDelegate and TMulticastDelegate; the templates in this header
// take it as a parameter but never read anything from it.
struct FDefaultDelegateUserPolicy
{
};

namespace UE::Core::Private::Delegates
{
	// Type-erased interface behind every binding kind; TDelegate and TMulticastDelegate hold
	// instances only through std::shared_ptr<const IDelegateInstanceT>, so Execute must be const
	// and each subclass marks its callable and payload mutable.
	template <typename RetType, typename... ParamTypes>
	class IDelegateInstanceT
	{
	public:
		virtual ~IDelegateInstanceT() = default;
		virtual RetType Execute(ParamTypes... Params) const = 0;
		/** False once a weakly held object is gone. */
		virtual bool IsSafeToExecute() const = 0;
		/** The bound object (for RemoveAll / IsBoundToObject), null for static functions and lambdas. */
		virtual const void* GetBoundObject() const = 0;

		// Set by FDelegateHandle::GenerateNewHandle when the instance is built; copies of a
		// TDelegate share one instance and therefore one handle, which is what Remove matches on.
		FDelegateHandle Handle{ FDelegateHandle::GenerateNewHandle };
	};

	/** Calls Func with the call's arguments followed by the stored payload. */
	template <typename RetType, typename FuncType, typename PayloadTuple, typename... ParamTypes>
	FORCEINLINE RetType CallWithPayload(FuncType& Func, PayloadTuple& Payload, ParamTypes&&... Params)
	{
		// std::apply unpacks the stored payload as lvalues after the forwarded call arguments,
		// e.g. a void(int) delegate bound with payload FString "x" and called with 5 runs Func(5,
		// "x"); a callee taking the payload by non-const reference changes the stored copy for
		// later calls, and the cast lets RetType be void.
		return std::apply([&](auto&... Vars) -> RetType { return (RetType)::Invoke(Func, Forward<ParamTypes>(Params)..., Vars...); }, Payload);
	}

	// Same expansion as CallWithPayload, but the call goes through a member-function pointer on
	// Object.
	template <typename RetType, typename UserClass, typename MethodType, typename PayloadTuple, typename... ParamTypes>
	FORCEINLINE RetType CallMethodWithPayload(UserClass* Object, MethodType Method, PayloadTuple& Payload, ParamTypes&&... Params)
	{
		return std::apply([&](auto&... Vars) -> RetType { return (RetType)(Object->*Method)(Forward<ParamTypes>(Params)..., Vars...); }, Payload);
	}

	// Declared only; the partial specialisation below splits the signature into its return type
	// and parameters and the payload tuple into its element types.
	template <typename FuncType, typename RetType, typename... ParamTypes>
	class TFunctorInstance;

	// Holds a free function pointer (CreateStatic) or a decayed copy of a functor (CreateLambda);
	// it has no object to watch, so it is always callable and reports no bound object.
	template <typename FuncType, typename... VarTypes, typename RetType, typename... ParamTypes>
	class TFunctorInstance<FuncType, std::tuple<VarTypes...>, RetType(ParamTypes...)> final : public IDelegateInstanceT<RetType, ParamTypes...>
	{
	public:
		template <typename F, typename... V>
		explicit TFunctorInstance(F&& InFunc, V&&... Vars) : Func(Forward<F>(InFunc)), Payload(Forward<V>(Vars)...)
		{
		}
		virtual RetType Execute(ParamTypes... Params) const override
		{
			return CallWithPayload<RetType>(Func, Payload, Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override { return true; }
		virtual const void* GetBoundObject() const override { return nullptr; }

	private:
		// Mutable so the const Execute can call a lambda with a non-const operator().
		mutable FuncType Func;
		mutable std::tuple<VarTypes...> Payload;
	};

	template <typename UserClass, typename MethodType, typename PayloadTuple, typename Signature>
	class TRawMethodInstance;

	// Binds a method on a plain pointer that is neither owned nor watched: IsSafeToExecute stays
	// true after the object dies, so the caller must unbind or remove it before destroying the
	// object.
	template <typename UserClass, typename MethodType, typename... VarTypes, typename RetType, typename... ParamTypes>
	class TRawMethodInstance<UserClass, MethodType, std::tuple<VarTypes...>, RetType(ParamTypes...)> final : public IDelegateInstanceT<RetType, ParamTypes...>
	{
	public:
		template <typename... V>
		TRawMethodInstance(UserClass* InObject, MethodType InMethod, V&&... Vars) : Object(InObject), Method(InMethod), Payload(Forward<V>(Vars)...)
		{
		}
		virtual RetType Execute(ParamTypes... Params) const override
		{
			return CallMethodWithPayload<RetType>(Object, Method, Payload, Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override { return true; }
		// Returning the pointer lets IsBoundToObject and TMulticastDelegate::RemoveAll find this
		// binding by object address.
		virtual const void* GetBoundObject() const override { return Object; }

	private:
		UserClass* Object;
		MethodType Method;
		mutable std::tuple<VarTypes...> Payload;
	};

	template <typename UserClass, typename MethodType, typename PayloadTuple, typename Signature>
	class TSPMethodInstance;

	// Holds the object through a TWeakPtr, so the delegate never keeps it alive; IsBound and
	// Broadcast stop treating it as callable once the last shared reference is released.
	template <typename UserClass, typename MethodType, typename... VarTypes, typename RetType, typename... ParamTypes>
	class TSPMethodInstance<UserClass, MethodType, std::tuple<VarTypes...>, RetType(ParamTypes...)> final : public IDelegateInstanceT<RetType, ParamTypes...>
	{
	public:
		template <typename... V>
		TSPMethodInstance(const TWeakPtr<UserClass>& InObject, MethodType InMethod, V&&... Vars) : Object(InObject), Method(InMethod), Payload(Forward<V>(Vars)...)
		{
		}
		virtual RetType Execute(ParamTypes... Params) const override
		{
			// Keep the object alive for the call.
			const TSharedPtr<UserClass> Pinned = Object.Pin();
			// Fires when Execute is called after the object is gone; single delegates avoid it by
			// checking IsBound first, and Broadcast checks IsSafeToExecute before each call.
			checkf(Pinned.IsValid(), TEXT("Executing a delegate whose shared object is gone"));
			return CallMethodWithPayload<RetType>(Pinned.Get(), Method, Payload, Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override { return Object.IsValid(); }
		// The address is only compared by RemoveAll and IsBoundToObject, never dereferenced.
		virtual const void* GetBoundObject() const override { return Object.GetRawObjectUnsafe(); }

	private:
		TWeakPtr<UserClass> Object;
		MethodType Method;
		mutable std::tuple<VarTypes...> Payload;
	};

	template <typename UserClass, typename FuncType, typename PayloadTuple, typename Signature>
	class TSPLambdaInstance;

	// Like TSPMethodInstance, but the object only gates and keeps alive the call: the lambda is
	// not given the object and must capture what it needs.
	template <typename UserClass, typename FuncType, typename... VarTypes, typename RetType, typename... ParamTypes>
	class TSPLambdaInstance<UserClass, FuncType, std::tuple<VarTypes...>, RetType(ParamTypes...)> final : public IDelegateInstanceT<RetType, ParamTypes...>
	{
	public:
		template <typename F, typename... V>
		TSPLambdaInstance(const TWeakPtr<UserClass>& InObject, F&& InFunc, V&&... Vars) : Object(InObject), Func(Forward<F>(InFunc)), Payload(Forward<V>(Vars)...)
		{
		}
		virtual RetType Execute(ParamTypes... Params) const override
		{
			// Pinning holds a strong reference for the whole call, so the object cannot be
			// destroyed while the lambda runs.
			const TSharedPtr<UserClass> Pinned = Object.Pin();
			checkf(Pinned.IsValid(), TEXT("Executing a delegate whose shared object is gone"));
			return CallWithPayload<RetType>(Func, Payload, Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override { return Object.IsValid(); }
		virtual const void* GetBoundObject() const override { return Object.GetRawObjectUnsafe(); }

	private:
		TWeakPtr<UserClass> Object;
		mutable FuncType Func;
		mutable std::tuple<VarTypes...> Payload;
	};

	template <typename UserClass, typename MethodType, typename PayloadTuple, typename Signature>
	class TWeakObjectMethodInstance;

	template <typename UserClass, typename MethodType, typename... VarTypes, typename RetType, typename... ParamTypes>
	class TWeakObjectMethodInstance<UserClass, MethodType, std::tuple<VarTypes...>, RetType(ParamTypes...)> final : public IDelegateInstanceT<RetType, ParamTypes...>
	{
		// const is stripped so bindings on const and non-const objects use the same lifetime
		// traits.
		typedef TDelegateUserObjectLifetime<std::remove_const_t<UserClass>> FLifetime;

	public:
		// The const_cast gives MakeWeak a non-const pointer; the original address is kept
		// separately in RawObject because the weak reference is only read back after IsAlive
		// passes.
		template <typename... V>
		TWeakObjectMethodInstance(UserClass* InObject, MethodType InMethod, V&&... Vars)
			: Object(FLifetime::MakeWeak(const_cast<std::remove_const_t<UserClass>*>(InObject))), RawObject(InObject), Method(InMethod), Payload(Forward<V>(Vars)...)
		{
		}
		virtual RetType Execute(ParamTypes... Params) const override
		{
			checkf(FLifetime::IsAlive(Object), TEXT("Executing a delegate whose object is gone"));
			// FLifetime::Get is reached only after the checkf above has confirmed the object is
			// alive.
			UserClass* Target = FLifetime::Get(Object);
			return CallMethodWithPayload<RetType>(Target, Method, Payload, Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override { return FLifetime::IsAlive(Object); }
		// Returns the stored address even after the object has died, so RemoveAll still finds and
		// drops the binding.
		virtual const void* GetBoundObject() const override { return RawObject; }

	private:
		typename FLifetime::FWeakRef Object;
		const void* RawObject;
		MethodType Method;
		mutable std::tuple<VarTypes...> Payload;
	};

	template <typename UserClass, typename FuncType, typename PayloadTuple, typename Signature>
	class TWeakObjectLambdaInstance;

	// Weak-object counterpart of TSPLambdaInstance: the object decides whether the lambda may run
	// but is not passed to it.
	template <typename UserClass, typename FuncType, typename... VarTypes, typename RetType, typename... ParamTypes>
	class TWeakObjectLambdaInstance<UserClass, FuncType, std::tuple<VarTypes...>, RetType(ParamTypes...)> final : public IDelegateInstanceT<RetType, ParamTypes...>
	{
		typedef TDelegateUserObjectLifetime<std::remove_const_t<UserClass>> FLifetime;

	public:
		template <typename F, typename... V>
		TWeakObjectLambdaInstance(UserClass* InObject, F&& InFunc, V&&... Vars)
			: Object(FLifetime::MakeWeak(const_cast<std::remove_const_t<UserClass>*>(InObject))), RawObject(InObject), Func(Forward<F>(InFunc)), Payload(Forward<V>(Vars)...)
		{
		}
		virtual RetType Execute(ParamTypes... Params) const override
		{
			checkf(FLifetime::IsAlive(Object), TEXT("Executing a delegate whose object is gone"));
			return CallWithPayload<RetType>(Func, Payload, Forward<ParamTypes>(Params)...);
		}
		virtual bool IsSafeToExecute() const override { return FLifetime::IsAlive(Object); }
		virtual const void* GetBoundObject() const override { return RawObject; }

	private:
		typename FLifetime::FWeakRef Object;
		const void* RawObject;
		mutable FuncType Func;
		mutable std::tuple<VarTypes...> Payload;
	};

	// Used by the pointer overloads of CreateSP and CreateSPLambda; the object must derive from
	// TSharedFromThis and already be owned by a shared pointer for AsShared to work, and
	// StaticCastSharedRef turns the base type AsShared returns back into UserClass.
	template <typename UserClass>
	FORCEINLINE TWeakPtr<UserClass> WeakFromThis(UserClass* Object)
	{
		checkf(Object != nullptr, TEXT("Binding a delegate to a null object"));
		return TWeakPtr<UserClass>(StaticCastSharedRef<UserClass>(Object->AsShared()));
	}
}

template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TDelegate;

template <typename DelegateSignature, typename UserPolicy = FDefaultDelegateUserPolicy>
class TMulticastDelegate;

// Single-cast delegate: at most one binding, held in a shared_ptr, so copies share the binding and
// its handle, and rebinding one copy does not affect the others.
template <typename InRetValType, typename... ParamTypes, typename UserPolicy>
class TDelegate<InRetValType(ParamTypes...), UserPolicy>
{
	// Lets TMulticastDelegate read Instance directly and store the same shared instance in its
	// list.
	template <typename, typename>
	friend class TMulticastDelegate;

public:
	typedef InRetValType RetValType;
	typedef InRetValType TFuncType(ParamTypes...);
	typedef UE::Core::Private::Delegates::IDelegateInstanceT<InRetValType, ParamTypes...> FInstance;

	TDelegate() = default;
	// Lets nullptr build an empty delegate, so assigning nullptr unbinds.
	TDelegate(TYPE_OF_NULLPTR) {}

	// ---- Creation --------------------------------------------------------------------------------

	template <typename... VarTypes>
	[[nodiscard]] static TDelegate CreateStatic(typename std::type_identity<InRetValType (*)(ParamTypes..., std::decay_t<VarTypes>...)>::type InFunc, VarTypes&&... Vars)
	{
		// std::type_identity keeps InFunc out of template deduction, so VarTypes come only from
		// the payload; the function must take the call parameters followed by the decayed payload
		// types, e.g. void(int) with a float payload needs void(*)(int, float).
		checkf(InFunc != nullptr, TEXT("Binding a delegate to a null function"));
		using FFunc = InRetValType (*)(ParamTypes..., std::decay_t<VarTypes>...);
		return MakeDelegate<UE::Core::Private::Delegates::TFunctorInstance<FFunc, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateLambda(FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		// The functor is stored as a decayed copy or move; it must accept the call parameters
		// followed by the payload values.
		return MakeDelegate<UE::Core::Private::Delegates::TFunctorInstance<std::decay_t<FunctorType>, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateRaw(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		// Only null is rejected here; lifetime is not tracked afterwards (see TRawMethodInstance).
		checkf(InUserObject != nullptr, TEXT("Binding a delegate to a null object"));
		return MakeDelegate<UE::Core::Private::Delegates::TRawMethodInstance<UserClass, MethodType, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		// Only a weak pointer is stored, so the delegate does not extend the object's life.
		return MakeDelegate<UE::Core::Private::Delegates::TSPMethodInstance<UserClass, MethodType, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(TWeakPtr<UserClass>(InUserObjectRef), InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(const TSharedPtr<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		// Goes through ToSharedRef, so the pointer must be non-null.
		return CreateSP(InUserObjectRef.ToSharedRef(), InFunc, Forward<VarTypes>(Vars)...);
	}

	/** For objects that derive from TSharedFromThis. */
	template <typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		return MakeDelegate<UE::Core::Private::Delegates::TSPMethodInstance<UserClass, MethodType, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(UE::Core::Private::Delegates::WeakFromThis(InUserObject), InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateThreadSafeSP(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		// No separate thread-safe path exists: both CreateThreadSafeSP overloads produce the same
		// binding as CreateSP.
		return CreateSP(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}
	template <typename UserClass, ESPMode Mode, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateThreadSafeSP(const TSharedRef<UserClass, Mode>& InUserObjectRef, MethodType InFunc, VarTypes&&... Vars)
	{
		return CreateSP(InUserObjectRef, InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, ESPMode Mode, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(const TSharedRef<UserClass, Mode>& InUserObjectRef, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		// Same weak holding as CreateSP; the object is pinned during each call but is not an
		// argument to the functor.
		return MakeDelegate<UE::Core::Private::Delegates::TSPLambdaInstance<UserClass, std::decay_t<FunctorType>, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(TWeakPtr<UserClass>(InUserObjectRef), Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);
	}
	template <typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateSPLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return MakeDelegate<UE::Core::Private::Delegates::TSPLambdaInstance<UserClass, std::decay_t<FunctorType>, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(UE::Core::Private::Delegates::WeakFromThis(InUserObject), Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);
	}

	/** Binds a method of an object whose lifetime TDelegateUserObjectLifetime knows (UObjects). */
	template <typename UserClass, typename MethodType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateUObject(UserClass* InUserObject, MethodType InFunc, VarTypes&&... Vars)
	{
		checkf(InUserObject != nullptr, TEXT("Binding a delegate to a null object"));
		// Object lifetime is then tracked by TDelegateUserObjectLifetime, so IsBound turns false
		// once the object is no longer alive.
		return MakeDelegate<UE::Core::Private::Delegates::TWeakObjectMethodInstance<UserClass, MethodType, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(InUserObject, InFunc, Forward<VarTypes>(Vars)...);
	}

	template <typename UserClass, typename FunctorType, typename... VarTypes>
	[[nodiscard]] static TDelegate CreateWeakLambda(UserClass* InUserObject, FunctorType&& InFunctor, VarTypes&&... Vars)
	{
		return MakeDelegate<UE::Core::Private::Delegates::TWeakObjectLambdaInstance<UserClass, std::decay_t<FunctorType>, std::tuple<std::decay_t<VarTypes>...>, InRetValType(ParamTypes...)>>(InUserObject, Forward<FunctorType>(InFunctor), Forward<VarTypes>(Vars)...);
	}

	// ---- Binding ---------------------------------------------------------------------------------

	template <typename... ArgTypes>
	void BindStatic(ArgTypes&&... Args) { *this = CreateStatic(Forward<ArgTypes>(Args)...); }
	// Every Bind* builds a new instance and assigns it, releasing this delegate's share of the old
	// binding and giving the delegate a new handle.
	template <typename... ArgTypes>
	void BindLambda(ArgTypes&&... Args) { *this = CreateLambda(Forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes>
	void BindRaw(ArgTypes&&... Args) { *this = CreateRaw(Forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes>
	void BindSP(ArgTypes&&... Args) { *this = CreateSP(Forward<ArgTypes>(Args)...); }
	// Calls CreateSP directly, so it binds exactly as BindSP does.
	template <typename... ArgTypes>
	void BindThreadSafeSP(ArgTypes&&... Args) { *this = CreateSP(Forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes>
	void BindSPLambda(ArgTypes&&... Args) { *this = CreateSPLambda(Forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes>
	void BindUObject(ArgTypes&&... Args) { *this = CreateUObject(Forward<ArgTypes>(Args)...); }
	template <typename... ArgTypes>
	void BindWeakLambda(ArgTypes&&... Args) { *this = CreateWeakLambda(Forward<ArgTypes>(Args)...); }

	// Drops only this delegate's reference; other copies and any multicast list holding the same
	// instance keep it.
	void Unbind() { Instance.reset(); }

	// ---- Querying and calling --------------------------------------------------------------------

	/** True when bound to something that can still be called (a weakly held object is alive). */
	FORCEINLINE bool IsBound() const { return Instance && Instance->IsSafeToExecute(); }
	// A null argument always gives false, so an unbound delegate never matches.
	FORCEINLINE bool IsBoundToObject(const void* InUserObject) const { return InUserObject && Instance && Instance->GetBoundObject() == InUserObject; }
	// An unbound delegate returns a default handle, the same value TMulticastDelegate::Add returns
	// for one.
	FORCEINLINE FDelegateHandle GetHandle() const { return Instance ? Instance->Handle : FDelegateHandle(); }
	FORCEINLINE const void* GetObjectForTimerManager() const { return Instance ? Instance->GetBoundObject() : nullptr; }

	/** Calls the binding; it must be bound. */
	RetValType Execute(ParamTypes... Params) const
	{
		// IsBound also checks liveness, so executing an SP or UObject binding whose object has
		// died fails here instead of in the instance.
		checkf(IsBound(), TEXT("Execute called on an unbound delegate; use IsBound or ExecuteIfBound"));
		return Instance->Execute(Forward<ParamTypes>(Params)...);
	}

	/** Calls the binding when bound; returns whether it did. Only for delegates without a result. */
	template <typename R = RetValType>
		requires std::is_void_v<R>
	bool ExecuteIfBound(ParamTypes... Params) const
	{
		// The liveness check and the call are two separate steps, with no lock between them.
		if (IsBound())
		{
			Instance->Execute(Forward<ParamTypes>(Params)...);
			return true;
		}
		return false;
	}

	// Compares instance identity: copies of one binding are equal, two separately created bindings
	// to the same function are not, and two unbound delegates are equal.
	bool operator==(const TDelegate& Other) const { return Instance == Other.Instance; }
	bool operator!=(const TDelegate& Other) const { return Instance != Other.Instance; }

private:
	// Every Create* funnels through here; make_shared builds the concrete instance, which is then
	// held as a const FInstance.
	template <typename InstanceType, typename... ArgTypes>
	static TDelegate MakeDelegate(ArgTypes&&... Args)
	{
		TDelegate Result;
		Result.Instance = std::make_shared<InstanceType>(Forward<ArgTypes>(Args)...);
		return Result;
	}

	// Const so a shared instance is not changed through any one delegate; only its mutable
	// callable and payload change during calls.
	std::shared_ptr<const FInstance> Instance;
};

// Only the void-returning specialisation exists, so a multicast signature with a result type does
// not compile.
template <typename... ParamTypes, typename UserPolicy>
class TMulticastDelegate<void(ParamTypes...), UserPolicy>
{
public:
	typedef TDelegate<void(ParamTypes...), UserPolicy> FDelegate;
	typedef typename FDelegate::FInstance FInstance;

	TMulticastDelegate() = default;

	/** Adds a binding; an unbound delegate adds nothing and returns an invalid handle. */
	FDelegateHandle Add(const FDelegate& InNewDelegate)
	{
		// Checks for an instance, not liveness: an SP or UObject binding whose object is already
		// gone is still added and is pruned after the next Broadcast.
		if (!InNewDelegate.Instance)
		{
			return FDelegateHandle();
		}
		// Stores the same shared instance, so the returned handle equals
		// InNewDelegate.GetHandle(); adding the same delegate twice lists it twice under one
		// handle, and Remove with that handle drops both.
		InvocationList.Add(InNewDelegate.Instance);
		return InNewDelegate.Instance->Handle;
	}
	// The rvalue overload just copies the shared pointer through the const overload.
	FDelegateHandle Add(FDelegate&& InNewDelegate) { return Add((const FDelegate&)InNewDelegate); }

	template <typename... ArgTypes>
	FDelegateHandle AddStatic(ArgTypes&&... Args) { return Add(FDelegate::CreateStatic(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddLambda(ArgTypes&&... Args) { return Add(FDelegate::CreateLambda(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddRaw(ArgTypes&&... Args) { return Add(FDelegate::CreateRaw(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddSP(ArgTypes&&... Args) { return Add(FDelegate::CreateSP(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddThreadSafeSP(ArgTypes&&... Args) { return Add(FDelegate::CreateSP(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddSPLambda(ArgTypes&&... Args) { return Add(FDelegate::CreateSPLambda(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddUObject(ArgTypes&&... Args) { return Add(FDelegate::CreateUObject(Forward<ArgTypes>(Args)...)); }
	template <typename... ArgTypes>
	FDelegateHandle AddWeakLambda(ArgTypes&&... Args) { return Add(FDelegate::CreateWeakLambda(Forward<ArgTypes>(Args)...)); }

	/** Removes the binding with this handle; returns whether there was one. */
	bool Remove(FDelegateHandle Handle)
	{
		// Rejects the default handle returned for an unbound Add without scanning the list.
		if (!Handle.IsValid())
		{
			return false;
		}
		const int32 Removed = InvocationList.RemoveAll([&Handle](const std::shared_ptr<const FInstance>& Entry) { return Entry->Handle == Handle; });
		return Removed > 0;
	}

	/** Removes every binding to this object (Raw, SP, UObject, weak lambdas); returns how many went. */
	int32 RemoveAll(const void* InUserObject)
	{
		// Null would otherwise match every static and lambda binding, since those report a null
		// bound object.
		if (!InUserObject)
		{
			return 0;
		}
		// Also removes entries whose weak object has died, because their instances still report
		// the original address.
		return InvocationList.RemoveAll([InUserObject](const std::shared_ptr<const FInstance>& Entry) { return Entry->GetBoundObject() == InUserObject; });
	}

	void Clear() { InvocationList.Empty(); }

	/** True when at least one binding can be called. */
	bool IsBound() const
	{
		// Expired entries stay listed until the next Broadcast, so this checks liveness rather
		// than the list size.
		for (const std::shared_ptr<const FInstance>& Entry : InvocationList)
		{
			if (Entry->IsSafeToExecute())
			{
				return true;
			}
		}
		return false;
	}

	bool IsBoundToObject(const void* InUserObject) const
	{
		for (const std::shared_ptr<const FInstance>& Entry : InvocationList)
		{
			if (InUserObject && Entry->GetBoundObject() == InUserObject)
			{
				return true;
			}
		}
		return false;
	}

	/** Calls every callable binding, most recently added first. */
	void Broadcast(ParamTypes... Params) const
	{
		// Returning early also skips RemoveExpired, which is harmless because an empty list has
		// nothing to prune.
		if (InvocationList.IsEmpty())
		{
			return;
		}
		// The list may change while bindings run: walk a snapshot and skip what was removed.
		const TArray<std::shared_ptr<const FInstance>> Snapshot = InvocationList;
		// Walks backwards, so bindings added A, B, C run as C, B, A; bindings added during the
		// broadcast are not in the snapshot and first run on the next one.
		for (int32 Index = Snapshot.Num() - 1; Index >= 0; --Index)
		{
			const std::shared_ptr<const FInstance>& Entry = Snapshot[Index];
			// IsStillListed scans the live list for every entry, so a broadcast costs time
			// proportional to the square of the binding count; a binding removed by an earlier
			// callback in this broadcast is skipped.
			if (!IsStillListed(Entry.get()) || !Entry->IsSafeToExecute())
			{
				continue;
			}
			// Params are passed as lvalues, not forwarded, so every binding receives the same
			// argument values.
			Entry->Execute(Params...);
		}
		// Broadcast is const but prunes entries whose objects have died, so callers can see
		// GetNumBindings drop after a broadcast.
		const_cast<TMulticastDelegate*>(this)->RemoveExpired();
	}

	// Counts every listed entry, including expired ones not yet pruned and duplicates added under
	// one handle.
	int32 GetNumBindings() const { return InvocationList.Num(); }

private:
	// Matches by instance address, which stays stable because the snapshot holds its own shared
	// reference to each entry.
	bool IsStillListed(const FInstance* Instance) const
	{
		for (const std::shared_ptr<const FInstance>& Entry : InvocationList)
		{
			if (Entry.get() == Instance)
			{
				return true;
			}
		}
		return false;
	}

	void RemoveExpired()
	{
		// Removes only entries that report themselves no longer safe to execute; Raw, static and
		// lambda bindings always stay.
		InvocationList.RemoveAll([](const std::shared_ptr<const FInstance>& Entry) { return !Entry->IsSafeToExecute(); });
	}

	// Order of addition is kept, and Broadcast relies on it to call the newest binding first.
	TArray<std::shared_ptr<const FInstance>> InvocationList;
};

// Single-cast declarations become plain typedefs of TDelegate.
#define FUNC_DECLARE_DELEGATE(DelegateName, ReturnType, ...) typedef TDelegate<ReturnType(__VA_ARGS__)> DelegateName;
#define FUNC_DECLARE_MULTICAST_DELEGATE(MulticastDelegateName, ReturnType, ...) typedef TMulticastDelegate<ReturnType(__VA_ARGS__)> MulticastDelegateName;
// An event type is a distinct subclass of the multicast delegate that names its owning class as a
// friend.
#define FUNC_DECLARE_EVENT(OwningType, EventName, ReturnType, ...) \
	class EventName : public TMulticastDelegate<ReturnType(__VA_ARGS__)> \
	{ \
		friend class OwningType; \
	};

#include "Delegates/DelegateCombinations.h"

// Declared after the DelegateCombinations include so the DECLARE_* macros are defined by this
// point.
DECLARE_DELEGATE(FSimpleDelegate);
DECLARE_MULTICAST_DELEGATE(FSimpleMulticastDelegate);
