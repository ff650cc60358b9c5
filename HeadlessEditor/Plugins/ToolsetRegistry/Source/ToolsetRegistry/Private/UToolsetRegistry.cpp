#include "ToolsetRegistry/UToolsetRegistry.h"

#include "Dom/JsonObject.h"
#include "Dom/JsonValue.h"
#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Modules/ModuleManager.h"
#include "Policies/CondensedJsonPrintPolicy.h"
#include "Serialization/JsonSerializer.h"
#include "Serialization/JsonWriter.h"
#include "ToolsetRegistry/ToolCallAsyncResultString.h"
#include "ToolsetRegistry/ToolsetRegistrySubsystem.h"
#include "UObject/Package.h"

DEFINE_LOG_CATEGORY_STATIC(LogToolsetRegistry, Log, All);

namespace
{
	template <typename TJson>
	FString CondensedJson(const TJson& Json)
	{
		FString Text;
		const TSharedRef<TJsonWriter<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>> Writer = TJsonWriterFactory<TCHAR, TCondensedJsonPrintPolicy<TCHAR>>::Create(&Text);
		FJsonSerializer::Serialize(Json, Writer);
		return Text;
	}
}

bool UToolCallAsyncResult::SetError(const FString& InError)
{
	if (bIsComplete)
	{
		return false;
	}
	Error = InError.IsEmpty() ? FString(TEXT("Unknown error")) : InError;
	bIsComplete = true;
	return true;
}

bool UToolCallAsyncResultString::SetValue(const FString& InValue)
{
	if (bIsComplete)
	{
		return false;
	}
	Value = InValue;
	bIsComplete = true;
	return true;
}

UToolsetRegistrySubsystem* UToolsetRegistrySubsystem::GetSubsystem(const FString& WarningMessage)
{
	UToolsetRegistrySubsystem* Subsystem = GEditor ? GEditor->GetEditorSubsystem<UToolsetRegistrySubsystem>() : nullptr;
	if (!Subsystem && !WarningMessage.IsEmpty())
	{
		UE_LOG(LogToolsetRegistry, Warning, TEXT("%s: the toolset registry is not available (no editor)."), *WarningMessage);
	}
	return Subsystem;
}

UToolCallAsyncResultString* UToolsetRegistry::ExecuteTool(const FString& ToolsetName, const FString& ToolName, const FString& JsonInput)
{
	UToolsetRegistrySubsystem* Subsystem = UToolsetRegistrySubsystem::GetSubsystem(TEXT("ExecuteTool"));
	FString Value;
	FString Error = TEXT("The toolset registry is not available");
	bool bSucceeded = false;
	if (Subsystem)
	{
		UE::ToolsetRegistry::FToolDescriptor Tool;
		Tool.ToolsetName = ToolsetName;
		Tool.ToolName = ToolName;
		bSucceeded = Subsystem->ToolsetRegistry.ExecuteTool(Tool, JsonInput, Value, Error);
	}
	// Made once the tool has run: a tool may collect garbage (a Blueprint compile does), and
	// nothing holds the result before it is returned.
	UToolCallAsyncResultString* Result = NewObject<UToolCallAsyncResultString>(GetTransientPackage());
	if (bSucceeded)
	{
		Result->SetValue(Value);
	}
	else
	{
		Result->SetError(Error);
	}
	return Result;
}

FString UToolsetRegistry::GetAllToolsetJsonSchemas()
{
	TArray<TSharedPtr<FJsonValue>> Toolsets;
	if (const UToolsetRegistrySubsystem* Subsystem = UToolsetRegistrySubsystem::GetSubsystem(TEXT("GetAllToolsetJsonSchemas")))
	{
		for (const UClass* Class : Subsystem->ToolsetRegistry.GetToolsetClasses())
		{
			if (const TSharedPtr<FJsonObject> Schema = UE::ToolsetRegistry::FToolsetRegistry::MakeToolsetJsonSchema(Class))
			{
				Toolsets.Add(MakeShared<FJsonValueObject>(Schema));
			}
		}
	}
	return CondensedJson(Toolsets);
}

FString UToolsetRegistry::GetToolsetJsonSchema(TSubclassOf<UToolsetDefinition> InToolsetClass)
{
	FString Error;
	const TSharedPtr<FJsonObject> Schema = UE::ToolsetRegistry::FToolsetRegistry::MakeToolsetJsonSchema(InToolsetClass.Get(), &Error);
	if (!Schema.IsValid())
	{
		UE_LOG(LogToolsetRegistry, Warning, TEXT("GetToolsetJsonSchema: %s"), *Error);
		return FString();
	}
	return CondensedJson(Schema);
}

bool UToolsetRegistry::IsAvailable()
{
	return UToolsetRegistrySubsystem::GetSubsystem(FString()) != nullptr;
}

bool UToolsetRegistry::IsToolsetClassRegistered(TSubclassOf<UToolsetDefinition> InToolsetClass)
{
	const UToolsetRegistrySubsystem* Subsystem = UToolsetRegistrySubsystem::GetSubsystem(FString());
	return Subsystem && Subsystem->ToolsetRegistry.IsToolsetClassRegistered(InToolsetClass);
}

bool UToolsetRegistry::IsToolsetRegistered(const FString& ToolsetName)
{
	const UToolsetRegistrySubsystem* Subsystem = UToolsetRegistrySubsystem::GetSubsystem(FString());
	return Subsystem && Subsystem->ToolsetRegistry.IsToolsetRegistered(ToolsetName);
}

IMPLEMENT_MODULE(FDefaultModuleImpl, ToolsetRegistry)
