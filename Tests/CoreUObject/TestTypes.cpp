#include "TestTypes.h"
#include "Headless/ClassRegistration.h"

BEGIN_ENUM(ETestColor, "/Script/CoreUObjectTests")
	ENUM_VALUE(Red)
	ENUM_VALUE_META(Green, "DisplayName=Leaf Green")
	ENUM_VALUE(Blue)
END_ENUM

BEGIN_NAMESPACED_ENUM(ETestMobility, "/Script/CoreUObjectTests")
	ENUM_VALUE(Static)
	ENUM_VALUE(Movable)
END_ENUM

BEGIN_STRUCT(FTestInner, "/Script/CoreUObjectTests")
	PROP(Count, CPF_Edit, "")
	PROP(Label, CPF_Edit, "")
END_STRUCT

BEGIN_STRUCT(FTestPoint, "/Script/CoreUObjectTests")
	PROP(A, CPF_Edit, "")
	PROP(B, CPF_Edit, "")
	PROP(Inner, CPF_Edit, "")
END_STRUCT

BEGIN_CLASS(UTestBase, "/Script/CoreUObjectTests")
	PROP(BaseValue, CPF_Edit | CPF_BlueprintVisible, "Category=Base")
	PROP(BaseName, CPF_Edit, "Category=Base, ToolTip=\"The name, with a comma\"")
END_CLASS

BEGIN_CLASS(UTestDerived, "/Script/CoreUObjectTests")
	PROP(bFlag, CPF_Edit | CPF_BlueprintVisible, "Category=Flags")
	PROP(Ratio, CPF_Edit, "")
	PROP(Tag, CPF_Edit, "")
	PROP(Title, CPF_Edit, "")
	PROP(Color, CPF_Edit, "")
	PROP(Mobility, CPF_Edit, "")
	PROP(Point, CPF_Edit, "")
	PROP(Numbers, CPF_Edit, "")
	PROP(Words, CPF_Edit, "")
	PROP(NameSet, CPF_Edit, "")
	PROP(Scores, CPF_Edit, "")
	PROP(Other, CPF_Edit, "")
	PROP(BaseClass, CPF_Edit, "")
	PROP(Fixed, CPF_Edit, "")
	FUNC(AddNumbers, FUNC_BlueprintCallable | FUNC_Public, "Category=Math", "X, Y")
	FUNC(SetRatio, FUNC_BlueprintCallable | FUNC_Public, "", "NewRatio")
	FUNC(Split, FUNC_BlueprintCallable | FUNC_Public, "", "Text, OutLeft, OutCount")
	FUNC(Greet, FUNC_BlueprintCallable | FUNC_Public, "", "Who")
END_CLASS

BEGIN_CLASS(UTestAbstract, "/Script/CoreUObjectTests", CLASS_Abstract)
END_CLASS

UTestOwner::UTestOwner(const FObjectInitializer& ObjectInitializer)
	: UObject(ObjectInitializer)
{
	Component = CreateDefaultSubobject<UTestBase>(TEXT("Component"));
}

BEGIN_CLASS(UTestOwner, "/Script/CoreUObjectTests")
	PROP(Component, CPF_Edit | CPF_InstancedReference, "")
END_CLASS
