// FKey: a key of a keyboard, mouse, gamepad or touch device, named by its FName ("SpaceBar",
// "MouseX", "Gamepad_Special_Left_X"). Its text form is the bare name.
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Class.h"
#include "InputCoreTypes.generated.h"

class FOutputDevice;

USTRUCT(BlueprintType, Blueprintable)
struct INPUTCORE_API FKey
{
	GENERATED_BODY()

	FKey() = default;
	FKey(const FName InName) : KeyName(InName) {}
	FKey(const TCHAR* InName) : KeyName(InName) {}

	bool IsValid() const { return !KeyName.IsNone(); }
	FString ToString() const { return KeyName.ToString(); }
	FName GetFName() const { return KeyName; }
	bool operator==(const FKey& Other) const { return KeyName == Other.KeyName; }
	bool operator!=(const FKey& Other) const { return KeyName != Other.KeyName; }

	bool ExportTextItem(FString& ValueStr, const FKey& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const;
	bool ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText);

private:
	UPROPERTY(EditAnywhere, Category = "Input")
	FName KeyName;
};
