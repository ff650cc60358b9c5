// UWidgetBlueprint: a Widget Blueprint asset: a Blueprint with a widget tree and animations.
#pragma once

#include "CoreMinimal.h"
#include "BaseWidgetBlueprint.h"
#include "Blueprint/WidgetBlueprintGeneratedClass.h"
#include "WidgetBlueprint.generated.h"

class UWidgetAnimation;

/** One step of the path a property binding follows (a member of a struct or class). */
USTRUCT()
struct UMGEDITOR_API FEditorPropertyPathSegment
{
	GENERATED_BODY()

	/** The owner of the member: the Blueprint's generated class, a widget class or a struct. */
	UPROPERTY()
	TObjectPtr<UStruct> Struct;

	/** The member's name. */
	UPROPERTY()
	FName MemberName;

	/** The member's id when it is a Blueprint variable or function (it survives renames). */
	UPROPERTY()
	FGuid MemberGuid;

	/** A property (true) or a function (false). */
	UPROPERTY()
	bool IsProperty = true;
};

/** The path a property binding follows from the widget Blueprint to its source. */
USTRUCT()
struct UMGEDITOR_API FEditorPropertyPath
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FEditorPropertyPathSegment> Segments;

	bool IsEmpty() const { return Segments.Num() == 0; }
};

/** A property binding made in the designer: a widget's property reads a function or a property of the Blueprint. */
USTRUCT()
struct UMGEDITOR_API FDelegateEditorBinding
{
	GENERATED_BODY()

	/** The widget that is bound. */
	UPROPERTY()
	FString ObjectName;

	/** The property of the widget that is bound (its delegate is the name with "Delegate" after it). */
	UPROPERTY()
	FName PropertyName;

	/** The function that is bound to, for a function binding. */
	UPROPERTY()
	FName FunctionName;

	/** The property that is bound to, for a property binding. */
	UPROPERTY()
	FName SourceProperty;

	/** The full path to the source. */
	UPROPERTY()
	FEditorPropertyPath SourcePath;

	/** The member id of the function or property bound to. */
	UPROPERTY()
	FGuid MemberGuid;

	/** Function or property binding. */
	UPROPERTY()
	EBindingKind Kind = EBindingKind::Function;

	bool operator==(const FDelegateEditorBinding& Other) const { return ObjectName == Other.ObjectName && PropertyName == Other.PropertyName; }
};

/** The widget blueprint enables extending UUserWidget the user extensible UWidget. */
UCLASS(BlueprintType)
class UMGEDITOR_API UWidgetBlueprint : public UBaseWidgetBlueprint
{
	GENERATED_BODY()

public:
	UWidgetBlueprint() = default;
	explicit UWidgetBlueprint(const FObjectInitializer& ObjectInitializer) : UBaseWidgetBlueprint(ObjectInitializer) {}

	/** The property bindings of the designer. */
	UPROPERTY()
	TArray<FDelegateEditorBinding> Bindings;

	UPROPERTY()
	TArray<TObjectPtr<UWidgetAnimation>> Animations;

	virtual UClass* GetBlueprintClass() const override;
	virtual void PostLoad() override;

	/**
	 * Headless: the asset file keeps what the engine's package keeps in the generated class's
	 * default object (the design size, for one) as "CustomProperties ClassDefault Name=Value"
	 * lines: the native properties whose value differs from the parent class's default.
	 */
	virtual void ExportCustomProperties(FOutputDevice& Out, uint32 Indent) override;
	virtual void ImportCustomProperties(const TCHAR* SourceText, FFeedbackContext* Warn) override;

private:
	/** Class-default values read from the asset file, applied once the generated class exists. */
	TArray<TPair<FName, FString>> PendingClassDefaults;
};
