// UUserWidget: the base class of Widget Blueprints; FPaintContext: what a widget's paint function
// draws into.
#pragma once

#include "CoreMinimal.h"
#include "Animation/UMGSequencePlayMode.h"
#include "Animation/WidgetAnimationHandle.h"
#include "Components/Widget.h"
#include "Layout/Geometry.h"
#include "Layout/Margin.h"
#include "Styling/SlateColor.h"
#include "UserWidget.generated.h"

class UWidgetTree;
class UWidgetAnimation;
class APawn;
class APlayerController;

USTRUCT(BlueprintType)
struct UMG_API FPaintContext
{
	GENERATED_BODY()
};

/** The design-time size mode of a user widget in the designer. */
UENUM()
enum class EDesignPreviewSizeMode : uint8
{
	FillScreen,
	Custom,
	CustomOnScreen,
	Desired,
	DesiredOnScreen,
};

UCLASS(Abstract, EditInlineNew, BlueprintType, Blueprintable, meta = (DontUseGenericSpawnObject = "True", DisableNativeTick))
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget() = default;
	explicit UUserWidget(const FObjectInitializer& ObjectInitializer) : UWidget(ObjectInitializer) {}

	/** The color and opacity of this widget.  Tints all child widgets. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FLinearColor ColorAndOpacity = FLinearColor(1.0f, 1.0f, 1.0f, 1.0f);

	/** The foreground color of the widget, this is inherited by sub widgets. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FSlateColor ForegroundColor;

	/** The padding area around the content. */
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "Appearance")
	FMargin Padding;

	/** The widget tree contained inside this user widget initialized by the blueprint */
	UPROPERTY(Transient, DuplicateTransient, TextExportTransient)
	TObjectPtr<UWidgetTree> WidgetTree;

#if WITH_EDITORONLY_DATA
	/** Stores the design time desired size of the user widget */
	UPROPERTY()
	FVector2D DesignTimeSize = FVector2D(100.0, 100.0);

	/** The size mode the designer previews this widget in. */
	UPROPERTY()
	EDesignPreviewSizeMode DesignSizeMode = EDesignPreviewSizeMode::FillScreen;
#endif

	/** Adds it to the game's viewport and fills the entire screen, unless SetDesiredSizeInViewport is called to explicitly set the size. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport", meta = (AdvancedDisplay = "ZOrder"))
	void AddToViewport(int32 ZOrder = 0);

	/** Adds the widget to the game's viewport in a section dedicated to the player. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport", meta = (AdvancedDisplay = "ZOrder"))
	bool AddToPlayerScreen(int32 ZOrder = 0);

	/** Gets the player controller associated with this UI. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Player")
	APlayerController* GetOwningPlayer() const;

	/** Sets the visibility of the widget. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Appearance")
	void SetColorAndOpacity(FLinearColor InColorAndOpacity) { ColorAndOpacity = InColorAndOpacity; }

	/** Removes the widget from the viewport (the older name of RemoveFromParent). */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport", meta = (DeprecatedFunction, DeprecationMessage = "Use RemoveFromParent instead"))
	void RemoveFromViewport();

	/** Whether the widget is in the game's viewport. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport")
	bool IsInViewport() const;

	/** Sets the widget's position in the viewport. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport")
	void SetPositionInViewport(FVector2D Position, bool bRemoveDPIScale = true);

	/** Sets the size of the widget in the viewport. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport")
	void SetDesiredSizeInViewport(FVector2D Size);

	/** Sets the alignment of the widget in the viewport (0,0 the top left, 1,1 the bottom right). */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Viewport")
	void SetAlignmentInViewport(FVector2D Alignment);

	/** Sets the player associated with this UI via PlayerController reference. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Player")
	void SetOwningPlayer(APlayerController* LocalPlayerController);

	/** Gets the player pawn associated with this UI. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Player")
	APawn* GetOwningPlayerPawn() const;

	/** Sets the padding for the user widget, putting a larger gap between the widget border and it's root widget. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "Appearance")
	void SetPadding(FMargin InPadding) { Padding = InPadding; }

	/** Plays an animation in this widget a specified number of times */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Animation")
	FWidgetAnimationHandle PlayAnimation(UWidgetAnimation* InAnimation, float StartAtTime = 0.0f, int32 NumLoopsToPlay = 1, EUMGSequencePlayMode::Type PlayMode = EUMGSequencePlayMode::Forward, float PlaybackSpeed = 1.0f, bool bRestoreState = false);

	/** Plays an animation on this widget relative to it's current state forward. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Animation")
	FWidgetAnimationHandle PlayAnimationForward(UWidgetAnimation* InAnimation, float PlaybackSpeed = 1.0f, bool bRestoreState = false);

	/** Plays an animation on this widget relative to it's current state in reverse. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Animation")
	FWidgetAnimationHandle PlayAnimationReverse(UWidgetAnimation* InAnimation, float PlaybackSpeed = 1.0f, bool bRestoreState = false);

	/** Stops an already running animation in this widget */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Animation")
	void StopAnimation(const UWidgetAnimation* InAnimation);

	/** Stop All actively running animations. */
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, Category = "User Interface|Animation")
	void StopAllAnimations();

	/** Gets whether an animation is currently playing on this widget. */
	UFUNCTION(BlueprintCallable, BlueprintPure, BlueprintCosmetic, Category = "User Interface|Animation")
	bool IsAnimationPlaying(const UWidgetAnimation* InAnimation) const;

	/** Returns whether any animation is playing on this widget. */
	UFUNCTION(BlueprintCallable, BlueprintPure, BlueprintCosmetic, Category = "User Interface|Animation")
	bool IsAnyAnimationPlaying() const;

	/** Called once only at game time on non-template instances. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void OnInitialized();

	/** Ticks this widget. Override in derived classes, but always call the parent implementation. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void Tick(FGeometry MyGeometry, float InDeltaTime);

	/** Called after the underlying slate widget is constructed. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface", meta = (Keywords = "Begin Play"))
	void Construct();

	/** Called when a widget is no longer referenced causing the slate resource to destroyed. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface", meta = (Keywords = "End Play, Destroy"))
	void Destruct();

	/** Called before the widget is constructed, in the designer too. */
	UFUNCTION(BlueprintImplementableEvent, BlueprintCosmetic, Category = "User Interface")
	void PreConstruct(bool IsDesignTime);
};
