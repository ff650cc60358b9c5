// The common component classes beyond the base ones: lights, camera and spring arm, audio,
// collision shapes, arrow, billboard, text render, skinned and skeletal meshes (their reflection is
// generated from their headers).
#include "Animation/AnimInstance.h"
#include "Camera/CameraComponent.h"
#include "Camera/CameraTypes.h"
#include "Components/ArrowComponent.h"
#include "Components/AudioComponent.h"
#include "Components/BillboardComponent.h"
#include "Components/BoxComponent.h"
#include "Components/CapsuleComponent.h"
#include "Components/DirectionalLightComponent.h"
#include "Components/LightComponent.h"
#include "Components/LightComponentBase.h"
#include "Components/LocalLightComponent.h"
#include "Components/PointLightComponent.h"
#include "Components/RectLightComponent.h"
#include "Components/ShapeComponent.h"
#include "Components/SkeletalMeshComponent.h"
#include "Components/SkinnedMeshComponent.h"
#include "Components/SphereComponent.h"
#include "Components/SpotLightComponent.h"
#include "Components/TextRenderComponent.h"
#include "Engine/Font.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "GameFramework/SpringArmComponent.h"
#include "Materials/MaterialInterface.h"
#include "Sound/SoundBase.h"

// ---------------------------------------------------------------------------------------------
// Lights
// ---------------------------------------------------------------------------------------------
ULightComponentBase::ULightComponentBase(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	// Lights placed in a level are stationary unless made otherwise.
	Mobility = EComponentMobility::Stationary;
}

// Adds nothing of its own, so every light below it keeps the Stationary mobility set by
// ULightComponentBase.
ULightComponent::ULightComponent(const FObjectInitializer& ObjectInitializer)
	: ULightComponentBase(ObjectInitializer)
{
}

ULocalLightComponent::ULocalLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULightComponent(ObjectInitializer)
{
	// Point, spot and rect lights add nothing to their constructors, so each starts at this
	// intensity of 5000. Spot reaches it through UPointLightComponent, and point and rect reach it
	// directly.
	Intensity = 5000.0f;
}

UPointLightComponent::UPointLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULocalLightComponent(ObjectInitializer)
{
}

USpotLightComponent::USpotLightComponent(const FObjectInitializer& ObjectInitializer)
	: UPointLightComponent(ObjectInitializer)
{
}

URectLightComponent::URectLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULocalLightComponent(ObjectInitializer)
{
}

UDirectionalLightComponent::UDirectionalLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULightComponent(ObjectInitializer)
{
	// Set after the ULightComponent constructor has run, so this value of 10 is what a new
	// directional light starts with.
	Intensity = 10.0f;
}

// ---------------------------------------------------------------------------------------------
// Camera and spring arm
// ---------------------------------------------------------------------------------------------
UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	// Makes the camera activate on its own when it is registered, with no explicit Activate call.
	bAutoActivate = true;
}

// A single name shared by every spring arm. Any socket lookup on the arm has to match this exact
// text.
const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

// Adds nothing over USceneComponent. Only the socket name above sets the spring arm apart here.
USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
}

// ---------------------------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------------------------
UAudioComponent::UAudioComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	// Like the camera, the audio component activates on its own when it is registered.
	bAutoActivate = true;
}

// ---------------------------------------------------------------------------------------------
// Collision shapes
// ---------------------------------------------------------------------------------------------
UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	// Box, sphere and capsule constructors add nothing, so all three are hidden in game and cast
	// no shadow.
	bHiddenInGame = true;
	CastShadow = false;
}

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: UShapeComponent(ObjectInitializer)
{
}

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: UShapeComponent(ObjectInitializer)
{
}

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: UShapeComponent(ObjectInitializer)
{
}

// ---------------------------------------------------------------------------------------------
// Editor helpers: arrow, billboard; text
// ---------------------------------------------------------------------------------------------
UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	// Hidden in game and casting no shadow, the same as the collision shapes. It also generates no
	// overlap events.
	bHiddenInGame = true;
	CastShadow = false;
	bGenerateOverlapEvents = false;
}

UBillboardComponent::UBillboardComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	// Same three settings as the arrow: hidden in game, no shadow, no overlap events.
	bHiddenInGame = true;
	CastShadow = false;
	bGenerateOverlapEvents = false;
}

UTextRenderComponent::UTextRenderComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	// A new component shows the word "Text" rather than empty text.
	Text = FText::FromString(TEXT("Text"));
}

// ---------------------------------------------------------------------------------------------
// Skinned and skeletal meshes
// ---------------------------------------------------------------------------------------------
USkinnedMeshComponent::USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer)
	: UMeshComponent(ObjectInitializer)
{
}

// Adds nothing over USkinnedMeshComponent.
USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: USkinnedMeshComponent(ObjectInitializer)
{
}
