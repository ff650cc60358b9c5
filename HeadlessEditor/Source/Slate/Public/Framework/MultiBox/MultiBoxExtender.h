// Extenders: a module adds menu or toolbar content at a named hook of a menu or toolbar that
// another module builds. The builder applies the extensions when it reaches the hook.
#pragma once

#include "CoreMinimal.h"

class FMenuBuilder;
class FToolBarBuilder;
class FUICommandList;

namespace EExtensionHook
{
	enum Position
	{
		Before,
		After,
		First,
	};
}

DECLARE_DELEGATE_OneParam(FMenuExtensionDelegate, FMenuBuilder&);
DECLARE_DELEGATE_OneParam(FToolBarExtensionDelegate, FToolBarBuilder&);

/** One extension: where it goes and what it adds. */
class FExtensionBase
{
public:
	virtual ~FExtensionBase() = default;

	FName Hook;
	EExtensionHook::Position HookPosition = EExtensionHook::After;
	TSharedPtr<FUICommandList> CommandList;
};

class SLATE_API FExtender : public TSharedFromThis<FExtender>
{
public:
	FExtender() = default;
	virtual ~FExtender() = default;

	TSharedRef<const FExtensionBase> AddMenuExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
		const TSharedPtr<FUICommandList>& CommandList, const FMenuExtensionDelegate& MenuExtensionDelegate);

	TSharedRef<const FExtensionBase> AddToolBarExtension(FName ExtensionHook, EExtensionHook::Position HookPosition,
		const TSharedPtr<FUICommandList>& CommandList, const FToolBarExtensionDelegate& ToolBarExtensionDelegate);

	void RemoveExtension(const TSharedRef<const FExtensionBase>& Extension);

	/** Runs the extensions at this hook and position on the builder, in the order they were added. */
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FMenuBuilder& MenuBuilder) const;
	void Apply(FName ExtensionHook, EExtensionHook::Position HookPosition, FToolBarBuilder& ToolBarBuilder) const;

	/** One extender holding the extensions of all of them, in order. */
	static TSharedPtr<FExtender> Combine(const TArray<TSharedPtr<FExtender>>& Extenders);

private:
	TArray<TSharedPtr<const FExtensionBase>> Extensions;
};
