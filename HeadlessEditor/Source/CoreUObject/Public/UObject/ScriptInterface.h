// An object together with its interface pointer (the value of interface properties).
#pragma once

#include "CoreMinimal.h"

class UObject;

class FScriptInterface
{
public:
	FScriptInterface() = default;
	FScriptInterface(UObject* InObjectPointer, void* InInterfacePointer = nullptr) : ObjectPointer(InObjectPointer), InterfacePointer(InInterfacePointer) {}

	UObject* GetObject() const { return ObjectPointer; }
	void* GetInterface() const { return ObjectPointer ? InterfacePointer : nullptr; }
	void SetObject(UObject* InObjectPointer)
	{
		ObjectPointer = InObjectPointer;
		if (!ObjectPointer)
		{
			InterfacePointer = nullptr;
		}
	}
	void SetInterface(void* InInterfacePointer) { InterfacePointer = InInterfacePointer; }
	explicit operator bool() const { return ObjectPointer != nullptr; }
	bool operator==(const FScriptInterface& Other) const { return ObjectPointer == Other.ObjectPointer && GetInterface() == Other.GetInterface(); }
	bool operator!=(const FScriptInterface& Other) const { return !(*this == Other); }

private:
	UObject* ObjectPointer = nullptr;
	void* InterfacePointer = nullptr;
};

template <class InterfaceType>
class TScriptInterface : public FScriptInterface
{
public:
	using FScriptInterface::FScriptInterface;
	InterfaceType* GetInterface() const { return (InterfaceType*)FScriptInterface::GetInterface(); }
	InterfaceType* operator->() const { return GetInterface(); }
};
