// FCompilerResultsLog: the messages of a Blueprint compile.
#pragma once

#include "CoreMinimal.h"
#include "Logging/TokenizedMessage.h"
#include "EdGraph/EdGraphNode.h"

class UEdGraphNode;
class UEdGraphPin;
class UObject;

class UNREALED_API FCompilerResultsLog
{
public:
	/** Messages in the order they were added. */
	TArray<TSharedRef<FTokenizedMessage>> Messages;
	int32 NumErrors = 0;
	int32 NumWarnings = 0;
	/** Don't write messages to the output log. */
	bool bSilentMode = false;
	bool bLogInfoOnly = false;
	bool bAnnotateMentionedNodes = true;
	bool bLogDetailedResults = false;
	int32 EventDisplayThresholdMs = 0;

	explicit FCompilerResultsLog(bool bIsCompatibleWithEvents = true);

	/**
	 * Adds a message. Each "@@" in the format is replaced by the next argument: a node by its title,
	 * a pin by its owner's title and the pin's name, another object by its name, text as it is.
	 */
	template <typename... ArgTypes>
	TSharedRef<FTokenizedMessage> Error(const TCHAR* Format, ArgTypes... Args)
	{
		return Add(EMessageSeverity::Error, Format, {Describe(Args)...});
	}
	template <typename... ArgTypes>
	TSharedRef<FTokenizedMessage> Warning(const TCHAR* Format, ArgTypes... Args)
	{
		return Add(EMessageSeverity::Warning, Format, {Describe(Args)...});
	}
	template <typename... ArgTypes>
	TSharedRef<FTokenizedMessage> Note(const TCHAR* Format, ArgTypes... Args)
	{
		return Add(EMessageSeverity::Info, Format, {Describe(Args)...});
	}

	/** Adds the messages and counts of another log. */
	void Append(FCompilerResultsLog const& Other, bool bWriteToSystemLog = false);
	/** Nodes mentioned by error or warning messages, with the worst severity each got. */
	const TMap<const UEdGraphNode*, int32>& GetAnnotatedNodes() const { return AnnotatedNodes; }

private:
	TSharedRef<FTokenizedMessage> Add(EMessageSeverity::Type Severity, const TCHAR* Format, std::initializer_list<FString> Arguments);
	FString Describe(const UEdGraphNode* Node);
	FString Describe(const UEdGraphPin* Pin);
	FString Describe(const UObject* Object);
	FString Describe(const FString& Text) { return Text; }
	FString Describe(const TCHAR* Text) { return Text ? FString(Text) : FString(); }
	FString Describe(const FName& Name) { return Name.ToString(); }
	FString Describe(const FText& Text) { return Text.ToString(); }
	FString Describe(int32 Value) { return FString::Printf(TEXT("%d"), Value); }
	template <typename T>
	FString Describe(T* Object)
	{
		using Bare = std::remove_cv_t<T>;
		if constexpr (std::is_base_of_v<UEdGraphNode, Bare>)
		{
			return Describe((const UEdGraphNode*)Object);
		}
		else if constexpr (std::is_same_v<Bare, UEdGraphPin>)
		{
			return Describe((const UEdGraphPin*)Object);
		}
		else if constexpr (std::is_same_v<Bare, TCHAR>)
		{
			return Describe((const TCHAR*)Object);
		}
		else
		{
			return Describe((const UObject*)Object);
		}
	}

	/** Nodes mentioned while a message is being added (annotated afterwards). */
	TArray<const UEdGraphNode*> PendingNodes;
	TMap<const UEdGraphNode*, int32> AnnotatedNodes;
};
