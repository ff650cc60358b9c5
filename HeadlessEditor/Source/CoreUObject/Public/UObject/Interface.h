// UInterface: the reflected side of an interface (UINTERFACE classes derive from it); IInterface is
// the C++ side that implementing classes inherit.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"

class COREUOBJECT_API UInterface : public UObject
{
	DECLARE_CLASS(UInterface, UObject)

public:
	UInterface() = default;
	explicit UInterface(const FObjectInitializer& ObjectInitializer) : UObject(ObjectInitializer) {}
};

class COREUOBJECT_API IInterface
{
protected:
	virtual ~IInterface() = default;

public:
	typedef UInterface UClassType;
};
