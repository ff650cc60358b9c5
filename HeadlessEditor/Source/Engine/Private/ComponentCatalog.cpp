// The common component classes beyond the base ones: lights, camera and spring arm, audio,
// collision shapes, arrow, billboard, text render, skinned and skeletal meshes. Their reflected
// properties carry the engine's names, categories, flags and defaults, so that a Blueprint's
// component templates can be read and written property by property.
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
#include "Headless/ClassRegistration.h"

// Property flags of the specifiers the engine's headers use.
#define HE_EDIT_RO (CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly) // EditAnywhere, BlueprintReadOnly
#define HE_EDIT_RW (CPF_Edit | CPF_BlueprintVisible)                         // EditAnywhere, BlueprintReadWrite
#define HE_ADV CPF_AdvancedDisplay
#define HE_INTERP CPF_Interp

// ---------------------------------------------------------------------------------------------
// Assets and types the components refer to
// ---------------------------------------------------------------------------------------------
BEGIN_CLASS(USoundBase, "/Script/Engine", CLASS_Abstract)
	CLASS_META("BlueprintType")
	PROP(Duration, CPF_Edit | CPF_EditConst | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Sound")
END_CLASS

BEGIN_CLASS(UFont, "/Script/Engine")
	CLASS_META("BlueprintType")
	PROP(LegacyFontSize, CPF_Edit, "Category=Font")
END_CLASS

BEGIN_CLASS(UAnimInstance, "/Script/Engine", CLASS_Abstract)
	CLASS_META("Blueprintable, BlueprintType")
END_CLASS

BEGIN_NAMESPACED_ENUM(ECameraProjectionMode, "/Script/Engine")
	ENUM_VALUE(Perspective)
	ENUM_VALUE(Orthographic)
END_ENUM

BEGIN_ENUM(ELightUnits, "/Script/Engine")
	ENUM_VALUE(Unitless)
	ENUM_VALUE(Candelas)
	ENUM_VALUE(Lumens)
	ENUM_VALUE_META(EV, "DisplayName=EV")
	ENUM_VALUE(Nits)
END_ENUM

BEGIN_ENUM(EHorizTextAligment, "/Script/Engine")
	ENUM_VALUE_META(EHTA_Left, "DisplayName=Left")
	ENUM_VALUE_META(EHTA_Center, "DisplayName=Center")
	ENUM_VALUE_META(EHTA_Right, "DisplayName=Right")
END_ENUM

BEGIN_ENUM(EVerticalTextAligment, "/Script/Engine")
	ENUM_VALUE_META(EVRTA_TextTop, "DisplayName=Text Top")
	ENUM_VALUE_META(EVRTA_TextCenter, "DisplayName=Text Center")
	ENUM_VALUE_META(EVRTA_TextBottom, "DisplayName=Text Bottom")
	ENUM_VALUE_META(EVRTA_QuadTop, "DisplayName=Quad Top")
END_ENUM

BEGIN_NAMESPACED_ENUM(EAnimationMode, "/Script/Engine")
	ENUM_VALUE_META(AnimationBlueprint, "DisplayName=Use Animation Blueprint")
	ENUM_VALUE_META(AnimationSingleNode, "DisplayName=Use Animation Asset")
	ENUM_VALUE_META(AnimationCustomMode, "DisplayName=Use Custom Mode")
END_ENUM

// ---------------------------------------------------------------------------------------------
// Lights
// ---------------------------------------------------------------------------------------------
ULightComponentBase::ULightComponentBase(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	// Lights placed in a level are stationary unless made otherwise.
	Mobility = EComponentMobility::Stationary;
}

BEGIN_CLASS(ULightComponentBase, "/Script/Engine", CLASS_Abstract)
	CLASS_META("ToolTip=\"The base of the light components.\"")
	PROP(LightGuid, CPF_DuplicateTransient, "")
	PROP(Intensity, HE_EDIT_RO | HE_INTERP, "Category=Light, ToolTip=\"Total energy that the light emits.\"")
	PROP(LightColor, HE_EDIT_RO | HE_INTERP, "Category=Light, ToolTip=\"Filter color of the light.\"")
	PROP(bAffectsWorld, HE_EDIT_RO, "Category=Light, ToolTip=\"Whether the light can affect the world, or whether it is disabled.\"")
	PROP(CastShadows, HE_EDIT_RO, "Category=Light, ToolTip=\"Whether the light should cast any shadows.\"")
	PROP(CastStaticShadows, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(CastDynamicShadows, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(bAffectTranslucentLighting, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(bTransmission, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(bCastVolumetricShadow, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(bAffectReflection, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(bAffectGlobalIllumination, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(IndirectLightingIntensity, HE_EDIT_RO | HE_ADV | HE_INTERP, "Category=Light")
	PROP(VolumetricScatteringIntensity, HE_EDIT_RO | HE_ADV | HE_INTERP, "Category=Light")
	PROP(SamplesPerPixel, HE_EDIT_RO | HE_ADV, "Category=Light")
	FUNC(SetCastShadows, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|Light", "bNewValue")
	FUNC(GetLightColor, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Rendering|Components|Light", "")
END_CLASS

ULightComponent::ULightComponent(const FObjectInitializer& ObjectInitializer)
	: ULightComponentBase(ObjectInitializer)
{
}

BEGIN_CLASS(ULightComponent, "/Script/Engine", CLASS_Abstract)
	PROP(Temperature, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=1700.0, UIMax=12000.0, ToolTip=\"Color temperature in Kelvin of the blackbody illuminant.\"")
	PROP(MaxDrawDistance, HE_EDIT_RO | HE_ADV, "Category=Performance")
	PROP(MaxDistanceFadeRange, HE_EDIT_RO | HE_ADV, "Category=Performance")
	PROP(bUseTemperature, HE_EDIT_RO, "Category=Light")
	PROP(SpecularScale, HE_EDIT_RO | HE_ADV | HE_INTERP, "Category=Light")
	PROP(DiffuseScale, HE_EDIT_RO | HE_ADV | HE_INTERP, "Category=Light")
	PROP(ShadowResolutionScale, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(ShadowBias, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(ShadowSlopeBias, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(ShadowSharpen, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(ContactShadowLength, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(ContactShadowLengthInWS, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(LightFunctionMaterial, HE_EDIT_RO, "Category=LightFunction")
	PROP(LightFunctionScale, HE_EDIT_RO, "Category=LightFunction")
	PROP(LightFunctionFadeDistance, HE_EDIT_RO, "Category=LightFunction")
	PROP(DisabledBrightness, HE_EDIT_RO, "Category=LightFunction")
	PROP(bAffectDynamicIndirectLighting, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(bForceCachedShadowsForMovablePrimitives, HE_EDIT_RO | HE_ADV, "Category=Light")
	FUNC(SetIntensity, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|Light", "NewIntensity")
	FUNC(SetLightColor, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|Light, CPP_Default_bSRGB=true", "NewLightColor, bSRGB")
	FUNC(SetTemperature, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|Light", "NewTemperature")
END_CLASS

ULocalLightComponent::ULocalLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULightComponent(ObjectInitializer)
{
	Intensity = 5000.0f;
}

BEGIN_CLASS(ULocalLightComponent, "/Script/Engine", CLASS_Abstract)
	PROP(IntensityUnits, HE_EDIT_RO, "Category=Light, ToolTip=\"Units used for the intensity of the light.\"")
	PROP(InverseExposureBlend, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(AttenuationRadius, HE_EDIT_RO | HE_INTERP, "Category=Light, ClampMin=8, ToolTip=\"Bounds the light's visible influence.\"")
	FUNC(SetAttenuationRadius, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Lighting", "NewRadius")
END_CLASS

UPointLightComponent::UPointLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULocalLightComponent(ObjectInitializer)
{
}

BEGIN_CLASS(UPointLightComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A light component which emits light from a single point equally in all directions.\"")
	PROP(bUseInverseSquaredFalloff, HE_EDIT_RO | HE_ADV, "Category=Light")
	PROP(LightFalloffExponent, HE_EDIT_RO | HE_ADV | HE_INTERP, "Category=Light, UIMin=2.0, UIMax=16.0")
	PROP(SourceRadius, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=300.0")
	PROP(SoftSourceRadius, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=300.0")
	PROP(SourceLength, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=1000.0")
END_CLASS

USpotLightComponent::USpotLightComponent(const FObjectInitializer& ObjectInitializer)
	: UPointLightComponent(ObjectInitializer)
{
}

BEGIN_CLASS(USpotLightComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A spot light component emits a directional cone shaped light.\"")
	PROP(InnerConeAngle, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=80.0")
	PROP(OuterConeAngle, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=1.0, UIMax=80.0")
	FUNC(SetInnerConeAngle, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Lighting", "NewInnerConeAngle")
	FUNC(SetOuterConeAngle, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Lighting", "NewOuterConeAngle")
END_CLASS

URectLightComponent::URectLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULocalLightComponent(ObjectInitializer)
{
}

BEGIN_CLASS(URectLightComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A light component which emits light from a rectangle.\"")
	PROP(SourceWidth, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=1000.0")
	PROP(SourceHeight, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=1000.0")
	PROP(BarnDoorAngle, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0, UIMax=90.0")
	PROP(BarnDoorLength, HE_EDIT_RO | HE_INTERP, "Category=Light, UIMin=0.0")
	PROP(SourceTexture, HE_EDIT_RO, "Category=Light")
END_CLASS

UDirectionalLightComponent::UDirectionalLightComponent(const FObjectInitializer& ObjectInitializer)
	: ULightComponent(ObjectInitializer)
{
	Intensity = 10.0f;
}

BEGIN_CLASS(UDirectionalLightComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A light component that has parallel rays.\"")
	PROP(bEnableLightShaftOcclusion, HE_EDIT_RO, "Category=LightShafts")
	PROP(OcclusionMaskDarkness, HE_EDIT_RO, "Category=LightShafts, UIMin=0, UIMax=1")
	PROP(OcclusionDepthRange, HE_EDIT_RO, "Category=LightShafts")
	PROP(LightShaftOverrideDirection, HE_EDIT_RO, "Category=LightShafts")
	PROP(DynamicShadowDistanceMovableLight, HE_EDIT_RO, "Category=CascadedShadowMaps, DisplayName=Dynamic Shadow Distance MovableLight")
	PROP(DynamicShadowDistanceStationaryLight, HE_EDIT_RO, "Category=CascadedShadowMaps, DisplayName=Dynamic Shadow Distance StationaryLight")
	PROP(DynamicShadowCascades, HE_EDIT_RO, "Category=CascadedShadowMaps, DisplayName=Num Dynamic Shadow Cascades, UIMin=0, UIMax=10")
	PROP(CascadeDistributionExponent, HE_EDIT_RO, "Category=CascadedShadowMaps, UIMin=1, UIMax=4")
	PROP(CascadeTransitionFraction, HE_EDIT_RO, "Category=CascadedShadowMaps, UIMin=0, UIMax=0.3")
	PROP(ShadowDistanceFadeoutFraction, HE_EDIT_RO, "Category=CascadedShadowMaps, UIMin=0, UIMax=1")
	PROP(bUseInsetShadowsForMovableObjects, HE_EDIT_RO, "Category=CascadedShadowMaps")
	PROP(FarShadowCascadeCount, HE_EDIT_RO, "Category=CascadedShadowMaps, UIMin=0, UIMax=10")
	PROP(FarShadowDistance, HE_EDIT_RO, "Category=CascadedShadowMaps")
	PROP(DistanceFieldShadowDistance, HE_EDIT_RO, "Category=DistanceFieldShadows, DisplayName=DistanceField Shadow Distance")
	PROP(LightSourceAngle, HE_EDIT_RO | HE_INTERP, "Category=Light, DisplayName=Source Angle, UIMin=0, UIMax=5")
	PROP(LightSourceSoftAngle, HE_EDIT_RO | HE_INTERP, "Category=Light, DisplayName=Source Soft Angle, UIMin=0, UIMax=5")
	PROP(ShadowSourceAngleFactor, HE_EDIT_RO, "Category=RayTracing, UIMin=0, UIMax=5")
	PROP(bAtmosphereSunLight, HE_EDIT_RO, "Category=AtmosphereAndCloud, DisplayName=Atmosphere Sun Light")
	PROP(AtmosphereSunLightIndex, HE_EDIT_RO, "Category=AtmosphereAndCloud, UIMin=0, UIMax=1")
	PROP(bCastCloudShadows, HE_EDIT_RO, "Category=AtmosphereAndCloud, DisplayName=Cast Cloud Shadows")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Camera and spring arm
// ---------------------------------------------------------------------------------------------
UCameraComponent::UCameraComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	bAutoActivate = true;
}

BEGIN_CLASS(UCameraComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"Represents a camera viewpoint and settings, such as projection type, field of view, and post-process overrides.\"")
	PROP(FieldOfView, HE_EDIT_RW | HE_INTERP, "Category=CameraSettings, UIMin=5.0, UIMax=170, ClampMin=0.001, ClampMax=360.0, Units=deg, ToolTip=\"The horizontal field of view (in degrees) in perspective mode (ignored in Orthographic mode)\"")
	PROP(OrthoWidth, HE_EDIT_RW | HE_INTERP, "Category=CameraSettings, ToolTip=\"The desired width (in world units) of the orthographic view (ignored in Perspective mode)\"")
	PROP(OrthoNearClipPlane, HE_EDIT_RW, "Category=CameraSettings")
	PROP(OrthoFarClipPlane, HE_EDIT_RW, "Category=CameraSettings")
	PROP(AspectRatio, HE_EDIT_RW | HE_INTERP, "Category=CameraSettings, ClampMin=0.1, ClampMax=100.0, ToolTip=\"Aspect Ratio (Width/Height)\"")
	PROP(bConstrainAspectRatio, HE_EDIT_RW | HE_INTERP, "Category=CameraSettings")
	PROP(bUseFieldOfViewForLOD, HE_EDIT_RW, "Category=CameraSettings")
	PROP(bLockToHmd, HE_EDIT_RW, "Category=CameraOptions")
	PROP(bUsePawnControlRotation, HE_EDIT_RW, "Category=CameraOptions, ToolTip=\"If this camera component is placed on a pawn, should it use the view/control rotation of the pawn where possible?\"")
	PROP(ProjectionMode, HE_EDIT_RW, "Category=CameraSettings, ToolTip=\"The type of camera\"")
	PROP(PostProcessBlendWeight, HE_EDIT_RW | HE_INTERP, "Category=PostProcess, UIMin=0.0, UIMax=1.0")
	PROP(bCameraMeshHiddenInGame, HE_EDIT_RW, "Category=CameraOptions")
	FUNC(SetFieldOfView, FUNC_BlueprintCallable | FUNC_Public, "Category=Camera", "InFieldOfView")
	FUNC(SetAspectRatio, FUNC_BlueprintCallable | FUNC_Public, "Category=Camera", "InAspectRatio")
END_CLASS

const FName USpringArmComponent::SocketName(TEXT("SpringEndpoint"));

USpringArmComponent::USpringArmComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
}

BEGIN_CLASS(USpringArmComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"This component tries to maintain its children at a fixed distance from the parent, but will retract the children if there is a collision, and spring back when there is no collision.\"")
	PROP(TargetArmLength, HE_EDIT_RW, "Category=Camera, ToolTip=\"Natural length of the spring arm when there are no collisions\"")
	PROP(SocketOffset, HE_EDIT_RW, "Category=Camera, ToolTip=\"offset at end of spring arm; use this instead of the relative offset of the attached component to ensure the line trace works as desired\"")
	PROP(TargetOffset, HE_EDIT_RW, "Category=Camera, ToolTip=\"Offset at start of spring, applied in world space.\"")
	PROP(ProbeSize, HE_EDIT_RW, "Category=CameraCollision, ToolTip=\"How big should the query probe sphere be (in unreal units)\"")
	PROP(bDoCollisionTest, HE_EDIT_RW, "Category=CameraCollision")
	PROP(bUsePawnControlRotation, HE_EDIT_RW, "Category=CameraSettings")
	PROP(bInheritPitch, HE_EDIT_RW, "Category=CameraSettings")
	PROP(bInheritYaw, HE_EDIT_RW, "Category=CameraSettings")
	PROP(bInheritRoll, HE_EDIT_RW, "Category=CameraSettings")
	PROP(bEnableCameraLag, HE_EDIT_RW, "Category=Lag")
	PROP(bEnableCameraRotationLag, HE_EDIT_RW, "Category=Lag")
	PROP(bUseCameraLagSubstepping, HE_EDIT_RW | HE_ADV, "Category=Lag")
	PROP(bDrawDebugLagMarkers, HE_EDIT_RW, "Category=Lag")
	PROP(CameraLagSpeed, HE_EDIT_RW, "Category=Lag, ClampMin=0.0, ClampMax=1000.0")
	PROP(CameraRotationLagSpeed, HE_EDIT_RW, "Category=Lag, ClampMin=0.0, ClampMax=1000.0")
	PROP(CameraLagMaxTimeStep, HE_EDIT_RW | HE_ADV, "Category=Lag, ClampMin=0.005, ClampMax=0.5")
	PROP(CameraLagMaxDistance, HE_EDIT_RW, "Category=Lag, ClampMin=0.0")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Audio
// ---------------------------------------------------------------------------------------------
UAudioComponent::UAudioComponent(const FObjectInitializer& ObjectInitializer)
	: USceneComponent(ObjectInitializer)
{
	bAutoActivate = true;
}

BEGIN_CLASS(UAudioComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"AudioComponent is used to play a Sound\"")
	PROP(Sound, HE_EDIT_RO, "Category=Sound, ToolTip=\"The sound to be played\"")
	PROP(bAutoDestroy, CPF_None, "")
	PROP(bStopWhenOwnerDestroyed, CPF_None, "")
	PROP(bAllowSpatialization, HE_EDIT_RW, "Category=Attenuation")
	PROP(bOverrideAttenuation, HE_EDIT_RW, "Category=Attenuation")
	PROP(bIsUISound, HE_EDIT_RW, "Category=Sound")
	PROP(bEnableLowPassFilter, HE_EDIT_RW, "Category=Filter")
	PROP(LowPassFilterFrequency, HE_EDIT_RW, "Category=Filter, UIMin=10.0, UIMax=20000.0")
	PROP(bOverridePriority, HE_EDIT_RW, "Category=Sound")
	PROP(Priority, HE_EDIT_RW, "Category=Sound, ClampMin=0.0, UIMax=100.0")
	PROP(VolumeMultiplier, HE_EDIT_RW, "Category=Sound, ToolTip=\"A volume multiplier to apply to sounds generated by this component\"")
	PROP(PitchMultiplier, HE_EDIT_RW, "Category=Sound, ToolTip=\"A pitch multiplier to apply to sounds generated by this component\"")
	PROP(VolumeModulationMin, HE_EDIT_RW | HE_ADV, "Category=Modulation")
	PROP(VolumeModulationMax, HE_EDIT_RW | HE_ADV, "Category=Modulation")
	PROP(PitchModulationMin, HE_EDIT_RW | HE_ADV, "Category=Modulation")
	PROP(PitchModulationMax, HE_EDIT_RW | HE_ADV, "Category=Modulation")
	FUNC(SetSound, FUNC_BlueprintCallable | FUNC_Public, "Category=Audio|Components|Audio", "NewSound")
	FUNC(SetVolumeMultiplier, FUNC_BlueprintCallable | FUNC_Public, "Category=Audio|Components|Audio", "NewVolumeMultiplier")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Collision shapes
// ---------------------------------------------------------------------------------------------
UShapeComponent::UShapeComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	bHiddenInGame = true;
	CastShadow = false;
}

BEGIN_CLASS(UShapeComponent, "/Script/Engine", CLASS_Abstract)
	CLASS_META("ToolTip=\"ShapeComponent is a PrimitiveComponent that is represented by a simple geometrical shape (sphere, capsule, box, etc).\"")
	PROP(ShapeColor, HE_EDIT_RO, "Category=Shape, ToolTip=\"Color used to draw the shape.\"")
	PROP(LineThickness, HE_EDIT_RO, "Category=Shape")
	PROP(bDrawOnlyIfSelected, HE_EDIT_RO, "Category=Shape")
	PROP(bShouldCollideWhenPlacing, HE_EDIT_RO, "Category=Collision")
	PROP(bDynamicObstacle, HE_EDIT_RO, "Category=Navigation")
END_CLASS

UBoxComponent::UBoxComponent(const FObjectInitializer& ObjectInitializer)
	: UShapeComponent(ObjectInitializer)
{
}

BEGIN_CLASS(UBoxComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A box generally used for simple collision. Bounds are rendered as lines in the editor.\"")
	PROP(BoxExtent, HE_EDIT_RO, "Category=Shape, ToolTip=\"The extents (radii dimensions) of the box\"")
	FUNC(SetBoxExtent, FUNC_BlueprintCallable | FUNC_Public, "Category=Components|Box, CPP_Default_bUpdateOverlaps=true", "InBoxExtent, bUpdateOverlaps")
	FUNC(GetUnscaledBoxExtent, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|Box", "")
END_CLASS

USphereComponent::USphereComponent(const FObjectInitializer& ObjectInitializer)
	: UShapeComponent(ObjectInitializer)
{
}

BEGIN_CLASS(USphereComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A sphere generally used for simple collision. Bounds are rendered as lines in the editor.\"")
	PROP(SphereRadius, HE_EDIT_RO, "Category=Shape, ToolTip=\"The radius of the sphere\"")
	FUNC(SetSphereRadius, FUNC_BlueprintCallable | FUNC_Public, "Category=Components|Sphere, CPP_Default_bUpdateOverlaps=true", "InSphereRadius, bUpdateOverlaps")
	FUNC(GetUnscaledSphereRadius, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|Sphere", "")
END_CLASS

UCapsuleComponent::UCapsuleComponent(const FObjectInitializer& ObjectInitializer)
	: UShapeComponent(ObjectInitializer)
{
}

BEGIN_CLASS(UCapsuleComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A capsule generally used for simple collision. Bounds are rendered as lines in the editor.\"")
	PROP(CapsuleHalfHeight, HE_EDIT_RO, "Category=Shape, AllowPrivateAccess=true, ToolTip=\"Half-height, from center of capsule to the end of top or bottom hemisphere.\"")
	PROP(CapsuleRadius, HE_EDIT_RO, "Category=Shape, AllowPrivateAccess=true, ToolTip=\"Radius of cap hemispheres and center cylinder.\"")
	FUNC(SetCapsuleSize, FUNC_BlueprintCallable | FUNC_Public, "Category=Components|Capsule, CPP_Default_bUpdateOverlaps=true", "InRadius, InHalfHeight, bUpdateOverlaps")
	FUNC(GetUnscaledCapsuleHalfHeight, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|Capsule", "")
	FUNC(GetUnscaledCapsuleRadius, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|Capsule", "")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Editor helpers: arrow, billboard; text
// ---------------------------------------------------------------------------------------------
UArrowComponent::UArrowComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	bHiddenInGame = true;
	CastShadow = false;
	bGenerateOverlapEvents = false;
}

BEGIN_CLASS(UArrowComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A simple arrow rendered using lines. Useful for indicating which way an object is facing.\"")
	PROP(ArrowColor, HE_EDIT_RO | HE_INTERP, "Category=ArrowComponent, ToolTip=\"Color to draw arrow\"")
	PROP(ArrowSize, HE_EDIT_RO, "Category=ArrowComponent, ToolTip=\"Relative size to scale drawn arrow by\"")
	PROP(ArrowLength, HE_EDIT_RO, "Category=ArrowComponent, ToolTip=\"Total length of drawn arrow including head\"")
	PROP(ScreenSize, HE_EDIT_RO, "Category=ArrowComponent")
	PROP(bIsScreenSizeScaled, HE_EDIT_RO, "Category=ArrowComponent")
	PROP(bTreatAsASprite, HE_EDIT_RO, "Category=ArrowComponent")
	PROP(bUseInEditorScaling, HE_EDIT_RO, "Category=ArrowComponent")
	FUNC(SetArrowColor, FUNC_BlueprintCallable | FUNC_Public, "Category=Components|Arrow", "NewColor")
END_CLASS

UBillboardComponent::UBillboardComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	bHiddenInGame = true;
	CastShadow = false;
	bGenerateOverlapEvents = false;
}

BEGIN_CLASS(UBillboardComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A 2d texture that will be rendered always facing the camera.\"")
	PROP(Sprite, HE_EDIT_RO, "Category=Sprite")
	PROP(bIsScreenSizeScaled, HE_EDIT_RO, "Category=Sprite")
	PROP(ScreenSize, HE_EDIT_RO, "Category=Sprite")
	PROP(U, HE_EDIT_RO, "Category=Sprite")
	PROP(UL, HE_EDIT_RO, "Category=Sprite")
	PROP(V, HE_EDIT_RO, "Category=Sprite")
	PROP(VL, HE_EDIT_RO, "Category=Sprite")
	PROP(OpacityMaskRefVal, HE_EDIT_RO | HE_ADV, "Category=Sprite")
	FUNC(SetSprite, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|Sprite", "NewSprite")
END_CLASS

UTextRenderComponent::UTextRenderComponent(const FObjectInitializer& ObjectInitializer)
	: UPrimitiveComponent(ObjectInitializer)
{
	Text = FText::FromString(TEXT("Text"));
}

BEGIN_CLASS(UTextRenderComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"Renders text in the world with given font. Contains usual font related attributes such as Scale, Alignment, Color etc.\"")
	PROP(Text, HE_EDIT_RO, "Category=Text, MultiLine=true, ToolTip=\"Text content, can be multi line using <br> as line separator\"")
	PROP(TextMaterial, HE_EDIT_RO, "Category=Text")
	PROP(Font, HE_EDIT_RO, "Category=Text")
	PROP(HorizontalAlignment, HE_EDIT_RO, "Category=Text")
	PROP(VerticalAlignment, HE_EDIT_RO, "Category=Text")
	PROP(TextRenderColor, HE_EDIT_RO, "Category=Text")
	PROP(XScale, HE_EDIT_RO, "Category=Text")
	PROP(YScale, HE_EDIT_RO, "Category=Text")
	PROP(WorldSize, HE_EDIT_RO, "Category=Text, ToolTip=\"Vertical size of the fonts largest character in world units. Transform, XScale and YScale will affect final size.\"")
	PROP(HorizSpacingAdjust, HE_EDIT_RO, "Category=Text")
	PROP(VertSpacingAdjust, HE_EDIT_RO, "Category=Text")
	PROP(bAlwaysRenderAsText, HE_EDIT_RO | HE_ADV, "Category=Text")
	FUNC(SetText, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|TextRender", "Value")
	FUNC(SetWorldSize, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering|Components|TextRender", "Value")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Skinned and skeletal meshes
// ---------------------------------------------------------------------------------------------
USkinnedMeshComponent::USkinnedMeshComponent(const FObjectInitializer& ObjectInitializer)
	: UMeshComponent(ObjectInitializer)
{
}

BEGIN_CLASS(USkinnedMeshComponent, "/Script/Engine", CLASS_Abstract)
	CLASS_META("ToolTip=\"Skinned mesh component that supports bone skinned mesh rendering.\"")
	PROP(bOverrideMinLod, HE_EDIT_RO | HE_ADV, "Category=LOD")
	PROP(MinLodModel, HE_EDIT_RO | HE_ADV, "Category=LOD")
	PROP(ForcedLodModel, HE_EDIT_RO | HE_ADV, "Category=LOD")
	PROP(bCastCapsuleDirectShadow, HE_EDIT_RO, "Category=Lighting")
	PROP(bCastCapsuleIndirectShadow, HE_EDIT_RO, "Category=Lighting")
	PROP(CapsuleIndirectShadowMinVisibility, HE_EDIT_RO | HE_ADV, "Category=Lighting, UIMin=0, UIMax=1")
	PROP(bRenderStatic, HE_EDIT_RO | HE_ADV, "Category=Optimization")
	PROP(bPerBoneMotionBlur, HE_EDIT_RO | HE_ADV, "Category=Rendering")
	PROP(bComponentUseFixedSkelBounds, HE_EDIT_RO | HE_ADV, "Category=Optimization")
	PROP(bConsiderAllBodiesForBounds, HE_EDIT_RO | HE_ADV, "Category=Optimization")
	PROP(bSyncAttachParentLOD, HE_EDIT_RO | HE_ADV, "Category=Optimization")
	PROP(StreamingDistanceMultiplier, HE_EDIT_RO | HE_ADV, "Category=Rendering")
END_CLASS

USkeletalMeshComponent::USkeletalMeshComponent(const FObjectInitializer& ObjectInitializer)
	: USkinnedMeshComponent(ObjectInitializer)
{
}

BEGIN_CLASS(USkeletalMeshComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"SkeletalMeshComponent is used to create an instance of an animated SkeletalMesh asset.\"")
	PROP(AnimationMode, HE_EDIT_RO, "Category=Animation")
	PROP(AnimClass, HE_EDIT_RO, "Category=Animation, ToolTip=\"The AnimBlueprint class to use.\"")
	PROP(GlobalAnimRateScale, HE_EDIT_RW | HE_ADV, "Category=Animation")
	PROP(bPauseAnims, HE_EDIT_RO | HE_ADV, "Category=Animation")
	PROP(bDisablePostProcessBlueprint, HE_EDIT_RO | HE_ADV, "Category=Animation")
	PROP(bEnableUpdateRateOptimizations, HE_EDIT_RO | HE_ADV, "Category=Optimization")
	PROP(bEnablePhysicsOnDedicatedServer, HE_EDIT_RO | HE_ADV, "Category=Physics")
	PROP(bUpdateJointsFromAnimation, HE_EDIT_RO | HE_ADV, "Category=Physics")
	PROP(bUseRefPoseOnInitAnim, HE_EDIT_RO | HE_ADV, "Category=Animation")
	PROP(SkeletalMeshAsset, HE_EDIT_RO, "Category=Mesh, AllowPrivateAccess=true, ToolTip=\"The skeletal mesh used by this component.\"")
	FUNC(GetSkeletalMeshAsset, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|SkeletalMesh", "")
	FUNC(SetSkeletalMeshAsset, FUNC_BlueprintCallable | FUNC_Public, "Category=Components|SkeletalMesh", "NewMesh")
	FUNC(SetAnimInstanceClass, FUNC_BlueprintCallable | FUNC_Public, "Category=Components|SkeletalMesh", "NewClass")
END_CLASS
