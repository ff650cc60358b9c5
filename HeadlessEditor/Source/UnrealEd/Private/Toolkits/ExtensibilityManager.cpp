#include "Toolkits/AssetEditorToolkit.h"

void FExtensibilityManager::AddExtender(TSharedPtr<FExtender> Extender)
{
	if (Extender.IsValid() && !Extenders.Contains(Extender))
	{
		Extenders.Add(Extender);
	}
}

void FExtensibilityManager::RemoveExtender(TSharedPtr<FExtender> Extender)
{
	Extenders.Remove(Extender);
}

TSharedPtr<FExtender> FExtensibilityManager::GetAllExtenders()
{
	return FExtender::Combine(Extenders);
}
