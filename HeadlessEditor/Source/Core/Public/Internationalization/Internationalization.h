// LOCTEXT, NSLOCTEXT, INVTEXT.
//
//   #define LOCTEXT_NAMESPACE "TrelvikConnector"
//   FText Title = LOCTEXT("TrelvikTabTitle", "Trelvik");
//   #undef LOCTEXT_NAMESPACE
#pragma once

#include "CoreTypes.h"

class FText;

// Both macros build localisable text through FText::AsLocalizable_Advanced. LOCTEXT takes its
// namespace from LOCTEXT_NAMESPACE, which must be defined wherever the macro expands.
#define NSLOCTEXT(InNamespace, InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(InNamespace), TEXT(InKey), TEXT(InTextLiteral))
#define LOCTEXT(InKey, InTextLiteral) FText::AsLocalizable_Advanced(TEXT(LOCTEXT_NAMESPACE), TEXT(InKey), TEXT(InTextLiteral))
// The literal is copied into an FString, so the text carries no namespace or key.
#define INVTEXT(InTextLiteral) FText::AsCultureInvariant(FString(TEXT(InTextLiteral)))

class FInternationalization
{
public:
	static FInternationalization& Get()
	{
		static FInternationalization Instance;
		return Instance;
	}
	// Always true: there is no setup step to wait for.
	bool IsInitialized() const { return true; }
	static FText ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey);
};
