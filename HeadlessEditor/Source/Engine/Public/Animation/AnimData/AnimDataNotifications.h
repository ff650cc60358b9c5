// What an animation data model tells its listeners when it changes: the kind of change and a payload.
#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "UObject/ScriptInterface.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "Animation/AnimData/IAnimationDataModel.h"
#include "AnimDataNotifications.generated.h"

UENUM(BlueprintType)
enum class EAnimDataModelNotifyType : uint8
{
	BracketOpened = 0,
	BracketClosed = 1,
	CurveAdded = 7,
	CurveChanged = 8,
	CurveRemoved = 9,
	CurveFlagsChanged = 10,
	CurveRenamed = 11,
	CurveScaled = 12,
	CurveColorChanged = 13,
	AttributeAdded = 14,
	AttributeRemoved = 15,
	AttributeChanged = 16,
};

USTRUCT(BlueprintType)
struct FEmptyPayload
{
	GENERATED_BODY()
};

USTRUCT(BlueprintType)
struct FAnimDataModelNotifPayload
{
	GENERATED_BODY()
};

DECLARE_DYNAMIC_MULTICAST_DELEGATE_ThreeParams(FAnimDataModelModifiedDynamicEvent, EAnimDataModelNotifyType, NotifType, const TScriptInterface<IAnimationDataModel>&, Model, const FAnimDataModelNotifPayload&, Payload);

UCLASS(MinimalAPI)
class UAnimationDataModelNotifiesExtensions : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, Category = AnimationAsset, meta = (ScriptMethod))
	static ENGINE_API void CopyPayload(const FAnimDataModelNotifPayload& Payload, UScriptStruct* ExpectedStruct, UPARAM(ref) FEmptyPayload& OutPayload);
};
