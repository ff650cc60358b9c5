// The text of Core's value types as the engine writes it, and the engine classes' reflection.
#include "TestHelpers.h"
#include "UObject/Class.h"
#include "UObject/UnrealType.h"
#include "UObject/Package.h"
#include "Components/SceneComponent.h"
#include "Components/StaticMeshComponent.h"
#include "Engine/StaticMesh.h"
#include "GameFramework/Actor.h"
#include "Engine/Blueprint.h"
#include <gtest/gtest.h>

namespace
{
	template <typename T>
	FString ExportStruct(const T& Value, int32 PortFlags = PPF_None)
	{
		FString Text;
		StaticStruct<T>()->ExportText(Text, &Value, nullptr, nullptr, PortFlags, nullptr);
		return Text;
	}

	template <typename T>
	bool ImportStruct(const TCHAR* Text, T& Out)
	{
		const TCHAR* End = StaticStruct<T>()->ImportText(Text, &Out, nullptr, PPF_None, nullptr, TEXT("Test"));
		return End != nullptr && *End == 0;
	}
}

TEST(CoreStructText, EngineSpellingOfValueTypes)
{
	FGuid Guid;
	Guid.A = 0x41FC4194;
	Guid.B = 0xF1E4436B;
	Guid.C = 0xB46EC8C1;
	Guid.D = 0xD83D0701;
	struct FCase
	{
		FString Actual;
		const TCHAR* Expected;
	};
	const FCase Cases[] = {
		{ExportStruct(FVector(1, 2, 3)), TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")},
		{ExportStruct(FVector2D(0.5, -4)), TEXT("(X=0.500000,Y=-4.000000)")},
		{ExportStruct(FRotator(10, 20, 30)), TEXT("(Pitch=10.000000,Yaw=20.000000,Roll=30.000000)")},
		{ExportStruct(FLinearColor(1.0f, 0.5f, 0.25f, 1.0f)), TEXT("(R=1.000000,G=0.500000,B=0.250000,A=1.000000)")},
		{ExportStruct(FColor(255, 128, 0, 255)), TEXT("(B=0,G=128,R=255,A=255)")},
		{ExportStruct(FIntPoint(3, -4)), TEXT("(X=3,Y=-4)")},
		{ExportStruct(FTransform(FQuat::Identity, FVector(1, 2, 3), FVector(1, 1, 1))), TEXT("(Rotation=(X=0.000000,Y=0.000000,Z=0.000000,W=1.000000),Translation=(X=1.000000,Y=2.000000,Z=3.000000),Scale3D=(X=1.000000,Y=1.000000,Z=1.000000))")},
		{ExportStruct(Guid), TEXT("41FC4194F1E4436BB46EC8C1D83D0701")},
		{ExportStruct(Guid, PPF_Delimited), TEXT("41FC4194F1E4436BB46EC8C1D83D0701")},
		{ExportStruct(FSoftObjectPath(TEXT("/Game/M.M"))), TEXT("/Game/M.M")},
		{ExportStruct(FSoftObjectPath(TEXT("/Game/M.M")), PPF_Delimited), TEXT("\"/Game/M.M\"")},
		{ExportStruct(FSoftObjectPath()), TEXT("None")},
		{ExportStruct(FTopLevelAssetPath(TEXT("/Script/Engine.Actor"))), TEXT("/Script/Engine.Actor")},
	};
	for (const FCase& Case : Cases)
	{
		EXPECT_EQ(Case.Actual, FString(Case.Expected));
	}
	EXPECT_EQ(TBaseStructure<FVector>::Get()->GetPathName(), FString(TEXT("/Script/CoreUObject.Vector")));
	EXPECT_EQ(TBaseStructure<FLinearColor>::Get()->GetStructPathName().ToString(), FString(TEXT("/Script/CoreUObject.LinearColor")));
}

TEST(CoreStructText, ImportOfValueTypes)
{
	FVector Vector;
	EXPECT_TRUE(ImportStruct(TEXT("(X=1.5,Y=-2,Z=3e2)"), Vector));
	EXPECT_EQ(Vector, FVector(1.5, -2, 300));
	FVector Partial(7, 8, 9);
	EXPECT_TRUE(ImportStruct(TEXT("(Y=1)"), Partial)) << "missing members keep their values";
	EXPECT_EQ(Partial, FVector(7, 1, 9));
	FGuid Guid;
	EXPECT_TRUE(ImportStruct(TEXT("41FC4194F1E4436BB46EC8C1D83D0701"), Guid));
	EXPECT_EQ(Guid.A, 0x41FC4194u);
	FGuid Hyphenated;
	EXPECT_TRUE(ImportStruct(TEXT("41FC4194-F1E4-436B-B46E-C8C1D83D0701"), Hyphenated));
	EXPECT_EQ(Hyphenated, Guid);
	FGuid FromStruct;
	EXPECT_TRUE(ImportStruct(TEXT("(A=1,B=2,C=3,D=4)"), FromStruct)) << "the member form still reads";
	EXPECT_EQ(FromStruct.D, 4u);
	FColor Color;
	EXPECT_TRUE(ImportStruct(TEXT("(R=10,G=20,B=30,A=40)"), Color));
	EXPECT_EQ(Color.R, 10);
	EXPECT_EQ(Color.B, 30);
	FSoftObjectPath Path;
	EXPECT_TRUE(ImportStruct(TEXT("/Script/Engine.StaticMesh'/Game/Meshes/Cube.Cube'"), Path));
	EXPECT_EQ(Path.ToString(), FString(TEXT("/Game/Meshes/Cube.Cube")));
	FVector Bad;
	EXPECT_FALSE(ImportStruct(TEXT("X=1"), Bad));
	EXPECT_FALSE(ImportStruct(TEXT("(X=1"), Bad));
}

TEST(EngineClasses, ComponentPropertiesAndDefaults)
{
	UClass* Scene = USceneComponent::StaticClass();
	EXPECT_EQ(Scene->GetPathName(), FString(TEXT("/Script/Engine.SceneComponent")));
	EXPECT_EQ(AActor::StaticClass()->GetPathName(), FString(TEXT("/Script/Engine.Actor")));
	EXPECT_EQ(FString(AActor::StaticClass()->GetPrefixCPP()), FString(TEXT("A")));
	EXPECT_TRUE(UStaticMeshComponent::StaticClass()->IsChildOf(UActorComponent::StaticClass()));
	FProperty* Location = Scene->FindPropertyByName(TEXT("RelativeLocation"));
	ASSERT_NE(Location, nullptr);
	EXPECT_EQ(Location->GetMetaData(TEXT("Category")), FString(TEXT("Transform")));
	EXPECT_EQ(CastField<FStructProperty>(Location)->Struct, TBaseStructure<FVector>::Get());
	const USceneComponent* Default = GetDefault<USceneComponent>();
	EXPECT_EQ(Default->RelativeScale3D, FVector(1, 1, 1));
	EXPECT_TRUE(Default->bVisible);
	FString Text;
	USceneComponent* Component = NewObject<USceneComponent>(GetTransientPackage());
	Component->RelativeLocation = FVector(1, 2, 3);
	EXPECT_TRUE(Location->ExportText_InContainer(0, Text, Component, Default, Component, PPF_None));
	EXPECT_EQ(Text, FString(TEXT("(X=1.000000,Y=2.000000,Z=3.000000)")));
	FProperty* Mobility = Scene->FindPropertyByName(TEXT("Mobility"));
	Text.Reset();
	Mobility->ExportTextItem_InContainer(Text, Component, nullptr, Component, PPF_None);
	EXPECT_EQ(Text, FString(TEXT("Movable")));

	UPackage* Package = CreatePackage(TEXT("/Game/Tests/Meshes/SM_Cube"));
	UStaticMesh* Mesh = NewObject<UStaticMesh>(Package, TEXT("SM_Cube"), RF_Public | RF_Standalone);
	UStaticMeshComponent* MeshComponent = NewObject<UStaticMeshComponent>(GetTransientPackage());
	MeshComponent->StaticMesh = Mesh;
	Text.Reset();
	UStaticMeshComponent::StaticClass()->FindPropertyByName(TEXT("StaticMesh"))->ExportTextItem_InContainer(Text, MeshComponent, nullptr, MeshComponent, PPF_None);
	EXPECT_EQ(Text, FString(TEXT("/Script/Engine.StaticMesh'/Game/Tests/Meshes/SM_Cube.SM_Cube'")));
}

TEST(EngineClasses, BlueprintGeneratedClassShell)
{
	UPackage* Package = CreatePackage(TEXT("/Game/Tests/BP_Shell"));
	UBlueprint* Blueprint = NewObject<UBlueprint>(Package, TEXT("BP_Shell"), RF_Public | RF_Standalone);
	Blueprint->ParentClass = AActor::StaticClass();
	UClass* Generated = Blueprint->EnsureGeneratedClass();
	ASSERT_NE(Generated, nullptr);
	EXPECT_EQ(Generated->GetPathName(), FString(TEXT("/Game/Tests/BP_Shell.BP_Shell_C")));
	EXPECT_TRUE(Generated->IsChildOf(AActor::StaticClass()));
	EXPECT_EQ(Generated->ClassGeneratedBy, Blueprint);
	EXPECT_EQ(UBlueprint::GetBlueprintFromClass(Generated), Blueprint);
	AActor* Instance = NewObject<AActor>(Package, Generated);
	ASSERT_NE(Instance, nullptr);
	EXPECT_TRUE(Instance->IsA(Generated));
	EXPECT_TRUE(Instance->GetName().StartsWith(TEXT("BP_Shell_C_")));
	EXPECT_EQ(Blueprint->EnsureGeneratedClass(), Generated) << "made once";
}
