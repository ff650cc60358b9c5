// UEditableTextBox: a one-line text field with a box around it.
#pragma once

#include "CoreMinimal.h"
#include "Styling/SlateTypes.h"
#include "Components/Widget.h"
#include "Framework/Text/TextLayout.h"
#include "Types/SlateEnums.h"
#include "EditableTextBox.generated.h"

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnEditableTextBoxChangedEvent, const FText&, Text);
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnEditableTextBoxCommittedEvent, const FText&, Text, ETextCommit::Type, CommitMethod);

UCLASS(meta = (DisplayName = "Text Box"))
class UMG_API UEditableTextBox : public UWidget
{
	GENERATED_BODY()

public:
	UEditableTextBox() = default;
	explicit UEditableTextBox(const FObjectInitializer& ObjectInitializer) : UWidget(ObjectInitializer) {}

	/** The style */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Style", meta = (DisplayName = "Style"))
	FEditableTextBoxStyle WidgetStyle;

	/** The text content for this editable text box widget */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content)
	FText Text;

	/** Hint text that appears when there is no text in the text box */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Content)
	FText HintText;

	/** Sets whether this text box can actually be modified interactively by the user */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	bool IsReadOnly = false;

	/** Sets whether this text box is for storing a password */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	bool IsPassword = false;

	/** Minimum width that a text block should be */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	float MinimumDesiredWidth = 0.0f;

	/** How the text should be aligned with the margin. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Appearance)
	TEnumAsByte<ETextJustify::Type> Justification = ETextJustify::Left;

	/** Called whenever the text is changed programmatically or interactively by the user */
	UPROPERTY(BlueprintAssignable, Category = "TextBox|Event")
	FOnEditableTextBoxChangedEvent OnTextChanged;

	/** Called whenever the text is committed. */
	UPROPERTY(BlueprintAssignable, Category = "TextBox|Event")
	FOnEditableTextBoxCommittedEvent OnTextCommitted;

	UFUNCTION(BlueprintCallable, Category = "Widget", meta = (DisplayName = "GetText (Text Box)"))
	FText GetText() const { return Text; }

	/** Directly sets the widget text. */
	UFUNCTION(BlueprintCallable, Category = "Widget", meta = (DisplayName = "SetText (Text Box)"))
	void SetText(FText InText) { Text = InText; }

	UFUNCTION(BlueprintCallable, Category = "Widget")
	void SetHintText(FText InText) { HintText = InText; }
};
