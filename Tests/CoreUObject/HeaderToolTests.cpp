// The header tool: engine-style declarations (UCLASS, USTRUCT, UENUM, GENERATED_BODY, UPROPERTY,
// UFUNCTION) become the same reflection as registration blocks.
#include "EngineStyleTypes.h"
#include "TestHelpers.h"
#include "UObject/UnrealType.h"
#include <gtest/gtest.h>

FString UStyleLibrary::JoinWords(const FString& First, const FString& Second)
{
	return First + TEXT(" ") + Second;
}

TEST(HeaderTool, ClassesStructsAndEnumsAreReflected)
{
	UClass* Class = UStyleLibrary::StaticClass();
	ASSERT_NE(Class, nullptr);
	EXPECT_EQ(Class->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.StyleLibrary")));
	EXPECT_EQ(Class->GetSuperClass(), UBlueprintFunctionLibrary::StaticClass());
	EXPECT_TRUE(Class->HasMetaData(TEXT("BlueprintType")));

	UFunction* Join = Class->FindFunctionByName(TEXT("JoinWords"));
	ASSERT_NE(Join, nullptr);
	EXPECT_TRUE(Join->HasAllFunctionFlags(FUNC_BlueprintCallable | FUNC_Static | FUNC_Native | FUNC_Public));
	EXPECT_EQ(Join->GetMetaData(TEXT("Category")), FString(TEXT("Style|Tools")));
	EXPECT_EQ(Join->GetMetaData(TEXT("Keywords")), FString(TEXT("concat, join")));
	EXPECT_EQ(Join->GetMetaData(TEXT("DisplayName")), FString(TEXT("Join Words")));
	TArray<FString> Params;
	for (TFieldIterator<FProperty> It(Join); It; ++It)
	{
		Params.Add(It->GetName());
	}
	EXPECT_EQ(Params, (TArray<FString>{TEXT("First"), TEXT("Second"), TEXT("ReturnValue")}));
	TArray<uint8> Parms;
	Parms.SetNumZeroed(Join->ParmsSize);
	Join->InitializeStruct(Parms.GetData());
	*Join->FindPropertyByName(TEXT("First"))->ContainerPtrToValuePtr<FString>(Parms.GetData()) = TEXT("hello");
	*Join->FindPropertyByName(TEXT("Second"))->ContainerPtrToValuePtr<FString>(Parms.GetData()) = TEXT("world");
	Class->GetDefaultObject()->ProcessEvent(Join, Parms.GetData());
	EXPECT_EQ(*Join->GetReturnProperty()->ContainerPtrToValuePtr<FString>(Parms.GetData()), FString(TEXT("hello world")));
	Join->DestroyStruct(Parms.GetData());

	UFunction* Count = Class->FindFunctionByName(TEXT("CountRecords"));
	ASSERT_NE(Count, nullptr);
	EXPECT_TRUE(Count->HasAllFunctionFlags(FUNC_BlueprintPure));
	EXPECT_EQ(CastField<FStructProperty>(CastField<FArrayProperty>(Count->FindPropertyByName(TEXT("Records")))->Inner)->Struct, FStyleRecord::StaticStruct());
	EXPECT_EQ(Class->FindFunctionByName(TEXT("OnSomethingHappened")), nullptr) << "events without a C++ body are left out";

	FProperty* Mood = Class->FindPropertyByName(TEXT("Mood"));
	ASSERT_NE(Mood, nullptr);
	EXPECT_TRUE(Mood->HasAllPropertyFlags(CPF_Edit | CPF_BlueprintVisible | CPF_BlueprintReadOnly));
	EXPECT_EQ(Mood->GetMetaData(TEXT("ToolTip")), FString(TEXT("How it feels")));
	EXPECT_EQ(CastField<FEnumProperty>(Mood)->GetEnum(), StaticEnum<EStyleMood>());
	FProperty* Last = Class->FindPropertyByName(TEXT("Last"));
	ASSERT_NE(Last, nullptr);
	EXPECT_TRUE(Last->HasAllPropertyFlags(CPF_Edit | CPF_EditConst | CPF_Transient));
	EXPECT_EQ(Class->FindPropertyByName(TEXT("bPacked")), nullptr) << "bit fields are skipped (with a warning)";

	UScriptStruct* Record = FStyleRecord::StaticStruct();
	EXPECT_EQ(Record->GetPathName(), FString(TEXT("/Script/CoreUObjectTests.StyleRecord")));
	EXPECT_EQ(Record->FindPropertyByName(TEXT("Title"))->GetMetaData(TEXT("Category")), FString(TEXT("Record")));
	UEnum* Enum = StaticEnum<EStyleMood>();
	ASSERT_NE(Enum, nullptr);
	EXPECT_EQ(Enum->GetNameStringByValue(1), FString(TEXT("Busy")));
	EXPECT_EQ(Enum->GetDisplayNameTextByValue(0).ToString(), FString(TEXT("Calm, quiet")));
}
