// FTokenizedMessage: a message of the editor's message logs (compiler results, map checks), made of
// tokens; the headless editor keeps text tokens only.
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Text.h"
#include "Templates/SharedPointer.h"

namespace EMessageSeverity
{
	enum Type : int
	{
		Error = 1,
		PerformanceWarning = 2,
		Warning = 3,
		Info = 4,
	};
}

namespace EMessageToken
{
	enum Type
	{
		Action,
		Actor,
		AssetName,
		Documentation,
		Image,
		Object,
		Severity,
		Text,
		Tutorial,
		URL,
		EdGraph,
		DynamicText,
		Fix,
	};
}

/** One piece of a message. */
class IMessageToken : public TSharedFromThis<IMessageToken>
{
public:
	explicit IMessageToken(EMessageToken::Type InType, const FText& InText = FText()) : Type(InType), CachedText(InText) {}
	virtual ~IMessageToken() = default;

	EMessageToken::Type GetType() const { return Type; }
	virtual const FText& ToText() const { return CachedText; }

protected:
	EMessageToken::Type Type;
	FText CachedText;
};

class FTextToken : public IMessageToken
{
public:
	explicit FTextToken(const FText& InMessage) : IMessageToken(EMessageToken::Text, InMessage) {}
	static TSharedRef<FTextToken> Create(const FText& InMessage) { return MakeShared<FTextToken>(InMessage); }
};

class FTokenizedMessage : public TSharedFromThis<FTokenizedMessage>
{
public:
	FTokenizedMessage() = default;

	/** A message of the given severity; a non-empty text becomes its first token. */
	static TSharedRef<FTokenizedMessage> Create(EMessageSeverity::Type InSeverity, const FText& InMessageText = FText())
	{
		// An empty message text adds no token, so ToText on such a message returns an empty text
		// until tokens are added.
		TSharedRef<FTokenizedMessage> Message = MakeShared<FTokenizedMessage>();
		Message->Severity = InSeverity;
		if (!InMessageText.IsEmpty())
		{
			Message->AddToken(FTextToken::Create(InMessageText));
		}
		return Message;
	}

	// Returns the message itself so calls can chain, as in Create(...)->AddText(A)->AddText(B).
	// AsShared needs the message to be owned by a shared pointer, which Create arranges through
	// MakeShared.
	TSharedRef<FTokenizedMessage> AddToken(const TSharedRef<IMessageToken>& InToken)
	{
		Tokens.Add(InToken);
		return AsShared();
	}

	TSharedRef<FTokenizedMessage> AddText(const FText& InText) { return AddToken(FTextToken::Create(InText)); }

	/** The token texts joined by single spaces. */
	FText ToText() const
	{
		// Tokens whose text is empty are skipped, so no doubled or trailing spaces appear: tokens
		// "Found", "" and "errors" give "Found errors".
		FString Joined;
		for (const TSharedRef<IMessageToken>& Token : Tokens)
		{
			const FString& Part = Token->ToText().ToString();
			if (Part.IsEmpty())
			{
				continue;
			}
			if (!Joined.IsEmpty())
			{
				Joined += TEXT(" ");
			}
			Joined += Part;
		}
		return FText::FromString(Joined);
	}

	EMessageSeverity::Type GetSeverity() const { return Severity; }
	void SetSeverity(const EMessageSeverity::Type InSeverity) { Severity = InSeverity; }
	const TArray<TSharedRef<IMessageToken>>& GetMessageTokens() const { return Tokens; }

private:
	// Info until Create or SetSeverity sets another value; a default-constructed message keeps it.
	EMessageSeverity::Type Severity = EMessageSeverity::Info;
	TArray<TSharedRef<IMessageToken>> Tokens;
};
