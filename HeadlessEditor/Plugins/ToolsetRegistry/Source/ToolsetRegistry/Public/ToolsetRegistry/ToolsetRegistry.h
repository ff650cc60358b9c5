#pragma once

#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"

class FJsonObject;
class UClass;
class UFunction;
class UToolsetDefinition;

namespace UE::ToolsetRegistry
{
	/** A tool named by its toolset and its own name; written "Toolset.tool". */
	struct TOOLSETREGISTRY_API FToolDescriptor
	{
		FString ToolsetName;
		FString ToolName;

		/** Reads "Toolset.tool" (the first '.' separates them); false when either part is empty. */
		static bool FromString(const FString& ToolsetAndToolName, FToolDescriptor& OutDescriptor);
		FString ToString() const;
	};

	/**
	 * Registry for AI toolsets: registering, unregistering, finding and executing tools. A toolset
	 * is a UToolsetDefinition subclass registered by class; its name is the class's name, its tools
	 * are its static functions with meta AICallable, each named by the snake-case form of the
	 * function's name (SendToTrelvik -> send_to_trelvik), its parameters likewise (a bool's 'b'
	 * prefix dropped). Only game-thread use.
	 */
	class TOOLSETREGISTRY_API FToolsetRegistry
	{
	public:
		DECLARE_MULTICAST_DELEGATE(FOnToolsetRegistryChanged);

		/**
		 * Registers a toolset class. Fails (false, the reason in OutError) for an abstract class, a
		 * class of a toolset name that is registered already, a class without tools, and a tool
		 * whose parameters or result have no JSON form.
		 */
		bool RegisterToolsetClass(TSubclassOf<UToolsetDefinition> ToolsetClass, FString* OutError = nullptr);

		/** Removes a toolset class; false when it was not registered. */
		bool UnregisterToolsetClass(TSubclassOf<UToolsetDefinition> ToolsetClass);

		bool IsToolsetClassRegistered(TSubclassOf<UToolsetDefinition> ToolsetClass) const;
		bool IsToolsetRegistered(const FString& ToolsetName) const;

		/** The registered toolset classes, in registration order. */
		const TArray<UClass*>& GetToolsetClasses() const
		{
			return ToolsetClasses;
		}

		/**
		 * Executes a tool with a JSON object of arguments. On success OutValueJson is the JSON text of
		 * the tool's return value (a string result is a JSON string); otherwise OutError says why
		 * (unknown toolset or tool, input that is not an object, a missing required argument, an
		 * unknown argument, an argument of the wrong JSON type).
		 */
		bool ExecuteTool(const FToolDescriptor& Tool, const FString& JsonInput, FString& OutValueJson, FString& OutError) const;

		/**
		 * The JSON schema of a toolset class: {"name", "description", "version", "tools": [{"name",
		 * "description", "inputSchema": {"type": "object", "properties", "required"?}}]}. Null (the
		 * reason in OutError) when the class cannot be a toolset.
		 */
		static TSharedPtr<FJsonObject> MakeToolsetJsonSchema(const UClass* ToolsetClass, FString* OutError = nullptr);

		/** The tools of a class: its static functions with meta AICallable, in declaration order. */
		static TArray<UFunction*> GetToolFunctions(const UClass* ToolsetClass);

		/** The snake-case name agents use for a function or parameter name. */
		static FString ToToolName(const FString& Name, bool bIsBool = false);

		FOnToolsetRegistryChanged& OnToolsetRegistryChanged()
		{
			return ToolsetRegistryChanged;
		}

	private:
		TArray<UClass*> ToolsetClasses;
		FOnToolsetRegistryChanged ToolsetRegistryChanged;
	};
}
