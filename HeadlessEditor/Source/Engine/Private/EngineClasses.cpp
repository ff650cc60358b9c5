// Reflection of the engine's base classes, and their behaviour.
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Components/PrimitiveComponent.h"
#include "Components/MeshComponent.h"
#include "Components/StaticMeshComponent.h"
#include "GameFramework/Actor.h"
#include "Engine/StaticMesh.h"
#include "Engine/SkeletalMesh.h"
#include "Engine/Texture.h"
#include "Engine/Texture2D.h"
#include "Materials/MaterialInterface.h"
#include "Materials/Material.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "UObject/UObjectHash.h"
#include "Headless/ClassRegistration.h"

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale = []
{
	FAttachmentTransformRules Rules(EAttachmentRule::SnapToTarget, false);
	Rules.ScaleRule = EAttachmentRule::KeepWorld;
	return Rules;
}();
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

BEGIN_NAMESPACED_ENUM(EComponentMobility, "/Script/Engine")
	ENUM_VALUE(Static)
	ENUM_VALUE(Stationary)
	ENUM_VALUE(Movable)
END_ENUM

BEGIN_ENUM(EAttachmentRule, "/Script/Engine")
	ENUM_VALUE(KeepRelative)
	ENUM_VALUE(KeepWorld)
	ENUM_VALUE(SnapToTarget)
END_ENUM

// ---------------------------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------------------------
AActor* UActorComponent::GetOwner() const
{
	return GetTypedOuter<AActor>();
}

BEGIN_CLASS(UActorComponent, "/Script/Engine", CLASS_Abstract)
	CLASS_META("BlueprintSpawnableComponent=false, ToolTip=\"The base of components that can be added to actors.\"")
	PROP(ComponentTags, CPF_Edit | CPF_BlueprintVisible, "Category=Tags, ToolTip=\"Array of tags that can be used for grouping and categorizing.\"")
	PROP(bAutoActivate, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Activation, ToolTip=\"Whether the component is activated at creation or must be explicitly activated.\"")
	PROP(bEditableWhenInherited, CPF_Edit | CPF_DisableEditOnInstance, "Category=Variable")
	PROP(bIsEditorOnly, CPF_Edit, "Category=Cooking")
	PROP(bReplicates, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Net | CPF_DisableEditOnInstance, "Category=ComponentReplication")
	FUNC(IsActive, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|Activation", "")
	FUNC(ComponentHasTag, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components", "Tag")
END_CLASS

void USceneComponent::SetupAttachment(USceneComponent* InParent, FName InSocketName)
{
	if (InParent == this)
	{
		return;
	}
	if (AttachParent && AttachParent != InParent)
	{
		AttachParent->AttachChildren.Remove(this);
	}
	AttachParent = InParent;
	AttachSocketName = InSocketName;
	if (InParent && !InParent->AttachChildren.Contains(this))
	{
		InParent->AttachChildren.Add(this);
	}
}

bool USceneComponent::AttachToComponent(USceneComponent* Parent, const FAttachmentTransformRules& AttachmentRules, FName SocketName)
{
	for (USceneComponent* It = Parent; It; It = It->AttachParent)
	{
		if (It == this)
		{
			return false;
		}
	}
	SetupAttachment(Parent, SocketName);
	return Parent != nullptr;
}

void USceneComponent::DetachFromComponent()
{
	SetupAttachment(nullptr);
}

FTransform USceneComponent::GetRelativeTransform() const
{
	return FTransform(RelativeRotation, RelativeLocation, RelativeScale3D);
}

void USceneComponent::SetRelativeTransform(const FTransform& NewTransform)
{
	RelativeLocation = NewTransform.GetLocation();
	RelativeRotation = NewTransform.Rotator();
	RelativeScale3D = NewTransform.GetScale3D();
}

FTransform USceneComponent::GetComponentTransform() const
{
	FTransform Result = GetRelativeTransform();
	int32 Depth = 0;
	for (const USceneComponent* Parent = AttachParent; Parent && Depth < 256; Parent = Parent->AttachParent, ++Depth)
	{
		Result = Result * Parent->GetRelativeTransform();
	}
	return Result;
}

void USceneComponent::SetVisibility(bool bNewVisibility, bool bPropagateToChildren)
{
	bVisible = bNewVisibility;
	if (bPropagateToChildren)
	{
		for (USceneComponent* Child : AttachChildren)
		{
			if (Child)
			{
				Child->SetVisibility(bNewVisibility, true);
			}
		}
	}
}

void USceneComponent::SetHiddenInGame(bool bNewHidden, bool bPropagateToChildren)
{
	bHiddenInGame = bNewHidden;
	if (bPropagateToChildren)
	{
		for (USceneComponent* Child : AttachChildren)
		{
			if (Child)
			{
				Child->SetHiddenInGame(bNewHidden, true);
			}
		}
	}
}

BEGIN_CLASS(USceneComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent, ToolTip=\"A component that has a transform and supports attachment.\"")
	PROP(RelativeLocation, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Transform, DisplayName=Location, ToolTip=\"Location of the component relative to its parent\"")
	PROP(RelativeRotation, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Transform, DisplayName=Rotation, ToolTip=\"Rotation of the component relative to its parent\"")
	PROP(RelativeScale3D, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Transform, DisplayName=Scale, ToolTip=\"Non-uniform scaling of the component relative to its parent.\"")
	PROP(bAbsoluteLocation, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Transform")
	PROP(bAbsoluteRotation, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Transform")
	PROP(bAbsoluteScale, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Transform")
	PROP(bVisible, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering, ToolTip=\"Whether to completely draw the primitive; if false, the primitive is not drawn.\"")
	PROP(bHiddenInGame, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering, ToolTip=\"Whether to hide the primitive in game.\"")
	PROP(Mobility, CPF_Edit | CPF_BlueprintVisible, "Category=Mobility, ToolTip=\"How often this component is allowed to move.\"")
	PROP(AttachParent, CPF_None, "")
	PROP(AttachSocketName, CPF_None, "")
	PROP(AttachChildren, CPF_Transient, "")
	FUNC(SetVisibility, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering", "bNewVisibility, bPropagateToChildren")
	FUNC(SetHiddenInGame, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering", "NewHidden, bPropagateToChildren")
	FUNC(IsVisible, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Rendering", "")
	FUNC(GetAttachParent, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components", "")
	FUNC(GetComponentLocation, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Transformation", "")
END_CLASS

BEGIN_CLASS(UPrimitiveComponent, "/Script/Engine", CLASS_Abstract)
	PROP(CastShadow, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Lighting")
	PROP(bGenerateOverlapEvents, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Collision")
	PROP(bReceivesDecals, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering")
	PROP(bRenderCustomDepth, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering")
	PROP(CustomDepthStencilValue, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering")
	PROP(TranslucencySortPriority, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering")
	PROP(BoundsScale, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Rendering")
END_CLASS

UMaterialInterface* UMeshComponent::GetMaterial(int32 ElementIndex) const
{
	return OverrideMaterials.IsValidIndex(ElementIndex) ? OverrideMaterials[ElementIndex].Get() : nullptr;
}

void UMeshComponent::SetMaterial(int32 ElementIndex, UMaterialInterface* Material)
{
	if (ElementIndex < 0)
	{
		return;
	}
	while (OverrideMaterials.Num() <= ElementIndex)
	{
		OverrideMaterials.Add(nullptr);
	}
	OverrideMaterials[ElementIndex] = Material;
}

BEGIN_CLASS(UMeshComponent, "/Script/Engine", CLASS_Abstract)
	PROP(OverrideMaterials, CPF_Edit, "Category=Rendering, DisplayName=Materials")
END_CLASS

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

BEGIN_CLASS(UStaticMeshComponent, "/Script/Engine")
	CLASS_META("BlueprintSpawnableComponent")
	PROP(StaticMesh, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=StaticMesh")
	PROP(ForcedLodModel, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=LOD")
	FUNC(GetStaticMesh, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Components|StaticMesh", "")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Actor
// ---------------------------------------------------------------------------------------------
bool AActor::SetRootComponent(USceneComponent* NewRootComponent)
{
	if (NewRootComponent && NewRootComponent->GetOwner() != this)
	{
		return false;
	}
	RootComponent = NewRootComponent;
	return true;
}

void AActor::GetComponents(TArray<UActorComponent*>& OutComponents, bool bIncludeFromChildActors) const
{
	TArray<UObject*> Inner;
	GetObjectsWithOuter(this, Inner, false);
	for (UObject* Object : Inner)
	{
		if (UActorComponent* Component = Cast<UActorComponent>(Object))
		{
			OutComponents.Add(Component);
		}
	}
}

FVector AActor::GetActorLocation() const
{
	return RootComponent ? RootComponent->GetComponentLocation() : FVector::ZeroVector;
}

FRotator AActor::GetActorRotation() const
{
	return RootComponent ? RootComponent->GetComponentTransform().Rotator() : FRotator::ZeroRotator;
}

FVector AActor::GetActorScale3D() const
{
	return RootComponent ? RootComponent->GetComponentTransform().GetScale3D() : FVector::OneVector;
}

FTransform AActor::GetActorTransform() const
{
	return RootComponent ? RootComponent->GetComponentTransform() : FTransform::Identity;
}

bool AActor::SetActorLocation(const FVector& NewLocation)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetRelativeLocation(NewLocation);
	return true;
}

bool AActor::SetActorRotation(const FRotator& NewRotation)
{
	if (!RootComponent)
	{
		return false;
	}
	RootComponent->SetRelativeRotation(NewRotation);
	return true;
}

#if WITH_EDITOR
const FString& AActor::GetActorLabel(bool bCreateIfNone) const
{
	if (ActorLabel.IsEmpty() && bCreateIfNone)
	{
		const_cast<AActor*>(this)->ActorLabel = GetName();
	}
	return ActorLabel;
}

void AActor::SetActorLabel(const FString& NewActorLabel, bool bMarkDirty)
{
	ActorLabel = NewActorLabel;
	if (bMarkDirty)
	{
		MarkPackageDirty();
	}
}
#endif

BEGIN_CLASS(AActor, "/Script/Engine")
	CLASS_META("BlueprintType, Blueprintable, ToolTip=\"An object that can be placed or spawned in a level.\"")
	PROP(RootComponent, CPF_ExportObject | CPF_InstancedReference, "Category=Utilities|Transformation")
	PROP(Tags, CPF_Edit | CPF_BlueprintVisible, "Category=Actor")
	PROP(bHidden, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_Net, "Category=Rendering, DisplayName=Actor Hidden In Game")
	PROP(bReplicates, CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly, "Category=Replication")
	PROP(bCanBeDamaged, CPF_Edit | CPF_BlueprintVisible | CPF_Net, "Category=Actor")
	PROP(InitialLifeSpan, CPF_Edit | CPF_BlueprintVisible, "Category=Actor")
#if WITH_EDITORONLY_DATA
	PROP(ActorLabel, CPF_EditorOnly, "")
#endif
	FUNC(K2_GetRootComponent, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Utilities|Transformation, DisplayName=Get Root Component", "")
	FUNC(GetActorLocation, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Utilities|Transformation", "")
	FUNC(SetActorHiddenInGame, FUNC_BlueprintCallable | FUNC_Public, "Category=Rendering", "bNewHidden")
	FUNC(ActorHasTag, FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public, "Category=Actor", "Tag")
END_CLASS

// ---------------------------------------------------------------------------------------------
// Asset shells
// ---------------------------------------------------------------------------------------------
BEGIN_CLASS(UStaticMesh, "/Script/Engine")
	CLASS_META("BlueprintType")
END_CLASS

BEGIN_CLASS(USkeletalMesh, "/Script/Engine")
	CLASS_META("BlueprintType")
END_CLASS

BEGIN_CLASS(UTexture, "/Script/Engine", CLASS_Abstract)
END_CLASS

BEGIN_CLASS(UTexture2D, "/Script/Engine")
	CLASS_META("BlueprintType")
END_CLASS

BEGIN_CLASS(UMaterialInterface, "/Script/Engine", CLASS_Abstract)
END_CLASS

BEGIN_CLASS(UMaterial, "/Script/Engine")
	CLASS_META("BlueprintType")
END_CLASS

BEGIN_CLASS(UBlueprintFunctionLibrary, "/Script/Engine", CLASS_Abstract)
END_CLASS

#include "Modules/ModuleManager.h"
IMPLEMENT_MODULE(FDefaultModuleImpl, Engine)
