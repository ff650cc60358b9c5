// UCheckBox: a content widget that toggles between checked and unchecked.
#pragma once

#include "CoreMinimal.h"
#include "Components/ContentWidget.h"
#include "Styling/SlateTypes.h"
#include "CheckBox.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCheckBoxComponentStateChanged, bool, bIsChecked);

UCLASS()
class UMG_API UCheckBox : public UContentWidget
{
	GENERATED_BODY()

public:
	UCheckBox() = default;
	explicit UCheckBox(const FObjectInitializer& ObjectInitializer) : UContentWidget(ObjectInitializer) {}

	/** The checkbox bar style */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (DisplayName = "Style"))
	FCheckBoxStyle WidgetStyle;

	/** Whether the check box is currently in a checked state */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	ECheckBoxState CheckedState = ECheckBoxState::Unchecked;

	/** Sometimes a button should only be mouse-clickable and never keyboard focusable. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Interaction")
	bool IsFocusable = true;

	/** Called when the checked state has changed */
	UPROPERTY(BlueprintAssignable, Category = "CheckBox|Event")
	FOnCheckBoxComponentStateChanged OnCheckStateChanged;

	/** Returns true if the checkbox is currently checked */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	bool IsChecked() const { return CheckedState == ECheckBoxState::Checked; }

	/** Sets the checked state. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetIsChecked(bool InIsChecked) { CheckedState = InIsChecked ? ECheckBoxState::Checked : ECheckBoxState::Unchecked; }

	/** Sets the checked state. */
	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetCheckedState(ECheckBoxState InCheckedState) { CheckedState = InCheckedState; }
};
