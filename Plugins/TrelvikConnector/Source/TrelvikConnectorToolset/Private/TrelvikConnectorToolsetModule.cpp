#include "Editor.h"
#include "Editor/EditorEngine.h"
#include "Modules/ModuleManager.h"
#include "TrelvikConnectorToolsetModule.h"
#include "TrelvikToolset.h"
#include "ToolsetRegistry/ToolsetRegistrySubsystem.h"

/** Registers UTrelvikToolset with the editor's toolset registry on request; removes it at unload. */
class FTrelvikConnectorToolsetModule : public ITrelvikConnectorToolsetModule
{
public:
	virtual bool RegisterToolset() override
	{
		UToolsetRegistrySubsystem* Subsystem = FindSubsystem();
		if (!Subsystem)
		{
			return false;
		}
		if (Subsystem->ToolsetRegistry.IsToolsetClassRegistered(UTrelvikToolset::StaticClass()))
		{
			return true;
		}
		return Subsystem->ToolsetRegistry.RegisterToolsetClass(UTrelvikToolset::StaticClass());
	}

	virtual bool UnregisterToolset() override
	{
		UToolsetRegistrySubsystem* Subsystem = FindSubsystem();
		return Subsystem && Subsystem->ToolsetRegistry.UnregisterToolsetClass(UTrelvikToolset::StaticClass());
	}

	virtual void ShutdownModule() override
	{
		UnregisterToolset();
	}

private:
	static UToolsetRegistrySubsystem* FindSubsystem()
	{
		return GEditor ? GEditor->GetEditorSubsystem<UToolsetRegistrySubsystem>() : nullptr;
	}
};

IMPLEMENT_MODULE(FTrelvikConnectorToolsetModule, TrelvikConnectorToolset)
