// Behaviour of the engine's base classes (their reflection is generated from their headers).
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

const FAttachmentTransformRules FAttachmentTransformRules::KeepRelativeTransform(EAttachmentRule::KeepRelative, false);
const FAttachmentTransformRules FAttachmentTransformRules::KeepWorldTransform(EAttachmentRule::KeepWorld, false);
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetNotIncludingScale = []
{
	FAttachmentTransformRules Rules(EAttachmentRule::SnapToTarget, false);
	Rules.ScaleRule = EAttachmentRule::KeepWorld;
	return Rules;
}();
const FAttachmentTransformRules FAttachmentTransformRules::SnapToTargetIncludingScale(EAttachmentRule::SnapToTarget, false);

// ---------------------------------------------------------------------------------------------
// Components
// ---------------------------------------------------------------------------------------------
AActor* UActorComponent::GetOwner() const
{
	return GetTypedOuter<AActor>();
}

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

bool UStaticMeshComponent::SetStaticMesh(UStaticMesh* NewMesh)
{
	if (NewMesh == StaticMesh)
	{
		return false;
	}
	StaticMesh = NewMesh;
	return true;
}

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

// ---------------------------------------------------------------------------------------------
// Asset shells
// ---------------------------------------------------------------------------------------------

// ---------------------------------------------------------------------------------------------
// Class redirects of the engine's configuration (types that moved to this module)
// ---------------------------------------------------------------------------------------------

#include "UObject/CoreRedirects.h"

namespace
{
	const bool bEngineRedirectsAdded = []
	{
		const FCoreRedirect Redirects[] = {
			{ECoreRedirectFlags::Type_Class, TEXT("/Script/InterchangeImport.MaterialExpressionLogarithm"), TEXT("/Script/Engine.MaterialExpressionLogarithm")},
		};
		return FCoreRedirects::AddRedirectList(Redirects, TEXT("Engine"));
	}();
}

#include "Modules/ModuleManager.h"
IMPLEMENT_MODULE(FDefaultModuleImpl, Engine)
