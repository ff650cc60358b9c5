#include "ToolsetTestTypes.h"

#include "Dom/JsonObject.h"
#include "Headless/StringConv.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "ToolsetRegistry/ToolsetRegistry.h"

#include <gtest/gtest.h>

#include <string>

int32 UMathToolset::AddNumbers(int32 FirstValue, int32 SecondValue)
{
	return FirstValue + SecondValue;
}

FString UMathToolset::JoinWords(const TArray<FString>& Words, bool bShout)
{
	const FString Joined = FString::Join(Words, TEXT(" "));
	return bShout ? Joined.ToUpper() : Joined;
}

double UMathToolset::Halve(double Value)
{
	return Value / 2;
}

int32 UMathToolset::Hidden()
{
	return 0;
}

bool UObjectToolset::UseMaterial(UMaterial* Material)
{
	return Material != nullptr;
}

int32 UAbstractToolset::Answer()
{
	return 42;
}

using UE::ToolsetRegistry::FToolDescriptor;
using UE::ToolsetRegistry::FToolsetRegistry;

namespace
{
	std::string Condensed(const TSharedPtr<FJsonObject>& Object)
	{
		FString Text;
		const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
		FJsonSerializer::Serialize(Object, Writer);
		return ToUtf8Std(Text);
	}
}

TEST(ToolsetRegistry, TakesConcreteClassesWithToolsThatHaveAJsonForm)
{
	struct FCase
	{
		const char* Name;
		UClass* Class;
		bool bTaken;
		std::string Error;
	};
	const FCase Cases[] = {
		{"tools of every JSON kind", UMathToolset::StaticClass(), true, ""},
		{"an object argument", UObjectToolset::StaticClass(), false, "ObjectToolset::UseMaterial: Material has no JSON form"},
		{"no tools", UEmptyToolset::StaticClass(), false, "EmptyToolset has no AICallable static function"},
		{"abstract", UAbstractToolset::StaticClass(), false, "/Script/ToolsetRegistryTests.AbstractToolset is no toolset class"},
		{"a name taken", UMathToolset::StaticClass(), false, "A toolset named MathToolset is registered already"},
	};
	FToolsetRegistry Registry;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		FString Error;
		EXPECT_EQ(Registry.RegisterToolsetClass(Case.Class, &Error), Case.bTaken);
		EXPECT_EQ(ToUtf8Std(Error), Case.Error);
	}
	EXPECT_TRUE(Registry.IsToolsetRegistered(TEXT("MathToolset")));
	EXPECT_EQ(Registry.GetToolsetClasses().Num(), 1);
	EXPECT_TRUE(Registry.UnregisterToolsetClass(UMathToolset::StaticClass()));
	EXPECT_FALSE(Registry.UnregisterToolsetClass(UMathToolset::StaticClass()));
	EXPECT_FALSE(Registry.IsToolsetRegistered(TEXT("MathToolset")));
}

TEST(ToolsetRegistry, SchemaNamesToolsAndArgumentsInSnakeCaseWithTheirDocs)
{
	EXPECT_EQ(Condensed(FToolsetRegistry::MakeToolsetJsonSchema(UMathToolset::StaticClass())),
		"{\"name\":\"MathToolset\",\"description\":\"Sums and joins things.\",\"version\":\"1.0\",\"tools\":["
		"{\"name\":\"add_numbers\",\"description\":\"Adds two whole numbers.\",\"inputSchema\":{\"type\":\"object\",\"properties\":{"
		"\"first_value\":{\"type\":\"integer\",\"description\":\"The first one.\"},\"second_value\":{\"type\":\"integer\",\"description\":\"The second one.\"}},"
		"\"required\":[\"first_value\"]}},"
		"{\"name\":\"join_words\",\"description\":\"Joins words, upper-cased when asked.\",\"inputSchema\":{\"type\":\"object\",\"properties\":{"
		"\"words\":{\"type\":\"array\",\"items\":{\"type\":\"string\"},\"description\":\"The words.\"},\"shout\":{\"type\":\"boolean\",\"description\":\"Upper case.\"}},"
		"\"required\":[\"words\"]}},"
		"{\"name\":\"halve\",\"description\":\"Halves a number.\",\"inputSchema\":{\"type\":\"object\",\"properties\":{\"value\":{\"type\":\"number\"}},"
		"\"required\":[\"value\"]}}]}");
}

TEST(ToolsetRegistry, ToolArgumentsAreReadStrictlyFromJson)
{
	struct FCase
	{
		const char* Tool;
		const char* Input;
		bool bSucceeds;
		std::string Output;
	};
	const FCase Cases[] = {
		{"add_numbers", "{\"first_value\":2,\"second_value\":3}", true, "5"},
		{"add_numbers", "{\"first_value\":2}", true, "12"},
		{"add_numbers", "", false, "Tool 'add_numbers' requires the argument 'first_value'"},
		{"add_numbers", "{\"first_value\":2.5}", false, "Argument 'first_value' must be an integer in range"},
		{"add_numbers", "{\"first_value\":4294967296}", false, "Argument 'first_value' must be an integer in range"},
		{"add_numbers", "{\"first_value\":\"2\"}", false, "Argument 'first_value' must be a number"},
		{"add_numbers", "{\"First_Value\":2}", false, "Tool 'add_numbers' has no argument 'First_Value'"},
		{"join_words", "{\"words\":[\"a\",\"b\"],\"shout\":true}", true, "\"A B\""},
		{"join_words", "{\"words\":[\"a\",null]}", false, "Argument 'words[1]' must be a string"},
		{"join_words", "{\"words\":\"a\"}", false, "Argument 'words' must be an array"},
		{"join_words", "{\"words\":[],\"shout\":1}", false, "Argument 'shout' must be a boolean"},
		{"halve", "{\"value\":3}", true, "1.5"},
		{"halve", "[1]", false, "The tool input is not a JSON object"},
		{"hidden", "{}", false, "Toolset 'MathToolset' has no tool 'hidden'"},
	};
	FToolsetRegistry Registry;
	ASSERT_TRUE(Registry.RegisterToolsetClass(UMathToolset::StaticClass()));
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Tool) + " " + Case.Input);
		FToolDescriptor Tool;
		Tool.ToolsetName = TEXT("MathToolset");
		Tool.ToolName = FromUtf8Std(Case.Tool);
		FString Value;
		FString Error;
		EXPECT_EQ(Registry.ExecuteTool(Tool, FromUtf8Std(Case.Input), Value, Error), Case.bSucceeds);
		EXPECT_EQ(ToUtf8Std(Case.bSucceeds ? Value : Error), Case.Output);
	}
	FToolDescriptor Unknown;
	ASSERT_TRUE(FToolDescriptor::FromString(TEXT("Other.add_numbers"), Unknown));
	FString Value;
	FString Error;
	EXPECT_FALSE(Registry.ExecuteTool(Unknown, TEXT("{}"), Value, Error));
	EXPECT_EQ(ToUtf8Std(Error), "Toolset 'Other' is not registered");
	EXPECT_FALSE(FToolDescriptor::FromString(TEXT("NoTool."), Unknown));
}
