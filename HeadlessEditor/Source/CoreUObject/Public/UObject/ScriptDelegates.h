// Delegates that name a reflected function of an object (the values of delegate properties).
#pragma once

#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"

class UObject;

class COREUOBJECT_API FScriptDelegate
{
public:
	void BindUFunction(UObject* InObject, const FName& InFunctionName);
	bool IsBound() const;
	bool IsBoundToObject(void const* InUserObject) const { return InUserObject && (const void*)Object.Get() == InUserObject; }
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }
	void Unbind()
	{
		Object.Reset();
		FunctionName = NAME_None;
	}
	void Clear() { Unbind(); }
	/** Calls the bound function with a parameter block (nothing when unbound). */
	void ProcessDelegate(void* Parameters) const;
	FString ToString() const;

	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }
	bool operator!=(const FScriptDelegate& Other) const { return !(*this == Other); }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

class COREUOBJECT_API FMulticastScriptDelegate
{
public:
	bool IsBound() const;
	bool Contains(const FScriptDelegate& InDelegate) const;
	void AddUnique(const FScriptDelegate& InDelegate);
	void Add(const FScriptDelegate& InDelegate) { AddUnique(InDelegate); }
	void Remove(const FScriptDelegate& InDelegate);
	void RemoveAll(const UObject* Object);
	void Clear() { InvocationList.Empty(); }
	void ProcessMulticastDelegate(void* Parameters) const;
	FString ToString() const;
	int32 Num() const { return InvocationList.Num(); }
	const TArray<FScriptDelegate>& GetInvocationList() const { return InvocationList; }

	bool operator==(const FMulticastScriptDelegate& Other) const;

private:
	TArray<FScriptDelegate> InvocationList;
};

template <typename TWeakPtr = FWeakObjectPtr>
using TScriptDelegate = FScriptDelegate;
template <typename TWeakPtr = FWeakObjectPtr>
using TMulticastScriptDelegate = FMulticastScriptDelegate;
