// Extensibility of asset editors: a module that owns an editor keeps extensibility managers, and
// other modules hand their menu and toolbar extenders to them. (The asset editor toolkit itself is
// not modelled: asset editors are UAssetEditorSubsystem's tabs.)
#pragma once

#include "CoreMinimal.h"
#include "Framework/MultiBox/MultiBoxExtender.h"

/** Keeps the extenders of one menu or toolbar. */
class UNREALED_API FExtensibilityManager
{
public:
	virtual ~FExtensibilityManager() = default;

	virtual void AddExtender(TSharedPtr<FExtender> Extender);
	virtual void RemoveExtender(TSharedPtr<FExtender> Extender);

	/** Every extender, combined into one. */
	virtual TSharedPtr<FExtender> GetAllExtenders();

	TArray<TSharedPtr<FExtender>>& GetExtenders() { return Extenders; }

protected:
	TArray<TSharedPtr<FExtender>> Extenders;
};

/** A module whose editor's menus can be extended. */
class IHasMenuExtensibility
{
public:
	virtual ~IHasMenuExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetMenuExtensibilityManager() = 0;
};

/** A module whose editor's toolbars can be extended. */
class IHasToolBarExtensibility
{
public:
	virtual ~IHasToolBarExtensibility() = default;
	virtual TSharedPtr<FExtensibilityManager> GetToolBarExtensibilityManager() = 0;
};
