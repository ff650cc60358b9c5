// FCompilerResultsLog.
#include "Kismet2/CompilerResultsLog.h"
#include "EdGraph/EdGraphNode.h"
#include "EdGraph/EdGraphPin.h"

DEFINE_LOG_CATEGORY_STATIC(LogBlueprint, Log, All);

FCompilerResultsLog::FCompilerResultsLog(bool bIsCompatibleWithEvents)
{
}

FString FCompilerResultsLog::Describe(const UEdGraphNode* Node)
{
	if (!Node)
	{
		return TEXT("(null)");
	}
	PendingNodes.Add(Node);
	return Node->GetNodeTitle(ENodeTitleType::ListView).ToString();
}

FString FCompilerResultsLog::Describe(const UEdGraphPin* Pin)
{
	if (!Pin)
	{
		return TEXT("(null)");
	}
	const UEdGraphNode* Node = Pin->GetOwningNode();
	const FString Shown = Pin->GetDisplayName().ToString();
	const FString PinText = Shown.IsEmpty() ? Pin->PinName.ToString() : Shown;
	if (!Node)
	{
		return PinText;
	}
	PendingNodes.Add(Node);
	return FString::Printf(TEXT("%s (%s)"), *PinText, *Node->GetNodeTitle(ENodeTitleType::ListView).ToString());
}

FString FCompilerResultsLog::Describe(const UObject* Object)
{
	return Object ? Object->GetName() : FString(TEXT("(null)"));
}

TSharedRef<FTokenizedMessage> FCompilerResultsLog::Add(EMessageSeverity::Type Severity, const TCHAR* Format, std::initializer_list<FString> Arguments)
{
	FString Text;
	const FString FormatText(Format ? Format : TEXT(""));
	auto Argument = Arguments.begin();
	for (int32 Index = 0; Index < FormatText.Len(); ++Index)
	{
		if (FormatText[Index] == TEXT('@') && Index + 1 < FormatText.Len() && FormatText[Index + 1] == TEXT('@') && Argument != Arguments.end())
		{
			Text += *Argument++;
			++Index;
			continue;
		}
		Text.AppendChar(FormatText[Index]);
	}
	TSharedRef<FTokenizedMessage> Message = FTokenizedMessage::Create(Severity, FText::FromString(Text));
	Messages.Add(Message);
	if (Severity == EMessageSeverity::Error)
	{
		++NumErrors;
	}
	else if (Severity == EMessageSeverity::Warning || Severity == EMessageSeverity::PerformanceWarning)
	{
		++NumWarnings;
	}
	if (Severity != EMessageSeverity::Info)
	{
		for (const UEdGraphNode* Node : PendingNodes)
		{
			int32& Worst = AnnotatedNodes.FindOrAdd(Node, (int32)EMessageSeverity::Info);
			Worst = FMath::Min(Worst, (int32)Severity);
		}
	}
	PendingNodes.Reset();
	if (!bSilentMode && (!bLogInfoOnly || Severity == EMessageSeverity::Info))
	{
		switch (Severity)
		{
		case EMessageSeverity::Error: UE_LOG(LogBlueprint, Error, TEXT("%s"), *Text); break;
		case EMessageSeverity::Warning:
		case EMessageSeverity::PerformanceWarning: UE_LOG(LogBlueprint, Warning, TEXT("%s"), *Text); break;
		default: UE_LOG(LogBlueprint, Verbose, TEXT("%s"), *Text); break;
		}
	}
	return Message;
}

void FCompilerResultsLog::Append(FCompilerResultsLog const& Other, bool bWriteToSystemLog)
{
	Messages.Append(Other.Messages);
	NumErrors += Other.NumErrors;
	NumWarnings += Other.NumWarnings;
	for (const TPair<const UEdGraphNode*, int32>& Pair : Other.AnnotatedNodes)
	{
		int32& Worst = AnnotatedNodes.FindOrAdd(Pair.Key, Pair.Value);
		Worst = FMath::Min(Worst, Pair.Value);
	}
}
