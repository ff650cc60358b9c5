// Copyright Trelvik headless editor. Reading .uplugin and .uproject files.
#include "ModuleDescriptor.h"
#include "PluginDescriptor.h"
#include "PluginReferenceDescriptor.h"
#include "ProjectDescriptor.h"

#include "Dom/JsonObject.h"
#include "Misc/FileHelper.h"
#include "Serialization/JsonReader.h"
#include "Serialization/JsonSerializer.h"

namespace
{
	struct FNamedValue
	{
		const TCHAR* Name;
		int32 Value;
	};

	const FNamedValue LoadingPhaseNames[] = {
		{TEXT("EarliestPossible"), ELoadingPhase::EarliestPossible},
		{TEXT("PostConfigInit"), ELoadingPhase::PostConfigInit},
		{TEXT("PostSplashScreen"), ELoadingPhase::PostSplashScreen},
		{TEXT("PreEarlyLoadingScreen"), ELoadingPhase::PreEarlyLoadingScreen},
		{TEXT("PreLoadingScreen"), ELoadingPhase::PreLoadingScreen},
		{TEXT("PreDefault"), ELoadingPhase::PreDefault},
		{TEXT("Default"), ELoadingPhase::Default},
		{TEXT("PostDefault"), ELoadingPhase::PostDefault},
		{TEXT("PostEngineInit"), ELoadingPhase::PostEngineInit},
		{TEXT("None"), ELoadingPhase::None},
	};

	const FNamedValue HostTypeNames[] = {
		{TEXT("Runtime"), EHostType::Runtime},
		{TEXT("RuntimeNoCommandlet"), EHostType::RuntimeNoCommandlet},
		{TEXT("RuntimeAndProgram"), EHostType::RuntimeAndProgram},
		{TEXT("CookedOnly"), EHostType::CookedOnly},
		{TEXT("UncookedOnly"), EHostType::UncookedOnly},
		{TEXT("Developer"), EHostType::Developer},
		{TEXT("DeveloperTool"), EHostType::DeveloperTool},
		{TEXT("Editor"), EHostType::Editor},
		{TEXT("EditorNoCommandlet"), EHostType::EditorNoCommandlet},
		{TEXT("EditorAndProgram"), EHostType::EditorAndProgram},
		{TEXT("Program"), EHostType::Program},
		{TEXT("ServerOnly"), EHostType::ServerOnly},
		{TEXT("ClientOnly"), EHostType::ClientOnly},
		{TEXT("ClientOnlyNoCommandlet"), EHostType::ClientOnlyNoCommandlet},
	};

	/**
	 * Reads the array field Name of Object, an object a descriptor, into Out (emptied first). A missing
	 * field is an empty list; an entry that is no object, or that its descriptor's Read refuses, fails.
	 */
	template <typename TDescriptor>
	bool ReadDescriptorArray(const FJsonObject& Object, const TCHAR* Name, TArray<TDescriptor>& Out, FText& OutFailReason)
	{
		Out.Empty();
		const TArray<TSharedPtr<FJsonValue>>* Entries = nullptr;
		if (!Object.TryGetArrayField(Name, Entries))
		{
			return true;
		}
		for (const TSharedPtr<FJsonValue>& Entry : *Entries)
		{
			const TSharedPtr<FJsonObject>* EntryObject = nullptr;
			if (!Entry.IsValid() || !Entry->TryGetObject(EntryObject) || !EntryObject || !EntryObject->IsValid())
			{
				OutFailReason = FText::FromString(FString::Printf(TEXT("'%s' holds an entry that is not an object"), Name));
				return false;
			}
			TDescriptor Descriptor;
			if (!Descriptor.Read(**EntryObject, OutFailReason))
			{
				return false;
			}
			Out.Add(Descriptor);
		}
		return true;
	}

	template <int32 Count>
	int32 FindByName(const FNamedValue (&Table)[Count], const TCHAR* Text, int32 Missing)
	{
		if (Text)
		{
			for (const FNamedValue& Entry : Table)
			{
				if (FString(Entry.Name).Equals(Text, ESearchCase::IgnoreCase))
				{
					return Entry.Value;
				}
			}
		}
		return Missing;
	}

	template <int32 Count>
	const TCHAR* FindByValue(const FNamedValue (&Table)[Count], int32 Value)
	{
		for (const FNamedValue& Entry : Table)
		{
			if (Entry.Value == Value)
			{
				return Entry.Name;
			}
		}
		return TEXT("Unknown");
	}

	bool ParseDescriptorText(const FString& Text, TSharedPtr<FJsonObject>& OutObject, FText& OutFailReason)
	{
		TSharedRef<TJsonReader<TCHAR>> Reader = TJsonReaderFactory<TCHAR>::Create(Text);
		if (!FJsonSerializer::Deserialize(Reader, OutObject) || !OutObject.IsValid())
		{
			OutFailReason = FText::FromString(FString::Printf(TEXT("not valid JSON: %s"), *Reader->GetErrorMessage()));
			return false;
		}
		return true;
	}

	void ReadString(const FJsonObject& Object, const TCHAR* Name, FString& Out)
	{
		Object.TryGetStringField(Name, Out);
	}

	void ReadBool(const FJsonObject& Object, const TCHAR* Name, bool& Out)
	{
		Object.TryGetBoolField(Name, Out);
	}
}

// Phases and host types ------------------------------------------------------------------------

ELoadingPhase::Type ELoadingPhase::FromString(const TCHAR* Text)
{
	return static_cast<ELoadingPhase::Type>(FindByName(LoadingPhaseNames, Text, ELoadingPhase::Max));
}

const TCHAR* ELoadingPhase::ToString(const ELoadingPhase::Type Value)
{
	return FindByValue(LoadingPhaseNames, Value);
}

EHostType::Type EHostType::FromString(const TCHAR* Text)
{
	return static_cast<EHostType::Type>(FindByName(HostTypeNames, Text, EHostType::Max));
}

const TCHAR* EHostType::ToString(const EHostType::Type Value)
{
	return FindByValue(HostTypeNames, Value);
}

// Modules --------------------------------------------------------------------------------------

FModuleDescriptor::FModuleDescriptor(const FName InName, EHostType::Type InType, ELoadingPhase::Type InLoadingPhase)
	: Name(InName), Type(InType), LoadingPhase(InLoadingPhase)
{
}

bool FModuleDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	FString ModuleName;
	if (!Object.TryGetStringField(TEXT("Name"), ModuleName) || ModuleName.IsEmpty())
	{
		OutFailReason = FText::FromString(TEXT("a module entry has no 'Name'"));
		return false;
	}
	Name = FName(*ModuleName);

	FString TypeText;
	if (Object.TryGetStringField(TEXT("Type"), TypeText))
	{
		Type = EHostType::FromString(*TypeText);
		if (Type == EHostType::Max)
		{
			OutFailReason = FText::FromString(FString::Printf(TEXT("module '%s' has an unknown Type '%s'"), *ModuleName, *TypeText));
			return false;
		}
	}

	FString PhaseText;
	if (Object.TryGetStringField(TEXT("LoadingPhase"), PhaseText))
	{
		LoadingPhase = ELoadingPhase::FromString(*PhaseText);
		if (LoadingPhase == ELoadingPhase::Max)
		{
			OutFailReason = FText::FromString(FString::Printf(TEXT("module '%s' has an unknown LoadingPhase '%s'"), *ModuleName, *PhaseText));
			return false;
		}
	}
	return true;
}

bool FModuleDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FModuleDescriptor>& OutModules, FText& OutFailReason)
{
	return ReadDescriptorArray(Object, Name, OutModules, OutFailReason);
}

bool FModuleDescriptor::IsLoadedInCurrentConfiguration() const
{
	switch (Type)
	{
	case EHostType::Runtime:
	case EHostType::RuntimeNoCommandlet:
	case EHostType::RuntimeAndProgram:
	case EHostType::UncookedOnly:
	case EHostType::Developer:
	case EHostType::DeveloperTool:
	case EHostType::Editor:
	case EHostType::EditorNoCommandlet:
	case EHostType::EditorAndProgram:
	case EHostType::ServerOnly:
	case EHostType::ClientOnly:
	case EHostType::ClientOnlyNoCommandlet:
		return true;
	case EHostType::CookedOnly:
	case EHostType::Program:
	case EHostType::Max:
		return false;
	}
	return false;
}

// Plug-in references ---------------------------------------------------------------------------

FPluginReferenceDescriptor::FPluginReferenceDescriptor(const FString& InName, bool bInEnabled)
	: Name(InName), bEnabled(bInEnabled)
{
}

bool FPluginReferenceDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	if (!Object.TryGetStringField(TEXT("Name"), Name) || Name.IsEmpty())
	{
		OutFailReason = FText::FromString(TEXT("a plug-in entry has no 'Name'"));
		return false;
	}
	bEnabled = true;
	ReadBool(Object, TEXT("Enabled"), bEnabled);
	bOptional = false;
	ReadBool(Object, TEXT("Optional"), bOptional);
	ReadString(Object, TEXT("Description"), Description);
	ReadString(Object, TEXT("MarketplaceURL"), MarketplaceURL);
	return true;
}

bool FPluginReferenceDescriptor::ReadArray(const FJsonObject& Object, const TCHAR* Name, TArray<FPluginReferenceDescriptor>& OutPlugins,
	FText& OutFailReason)
{
	return ReadDescriptorArray(Object, Name, OutPlugins, OutFailReason);
}

// Plug-ins -------------------------------------------------------------------------------------

bool FPluginDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("cannot read %s"), *FileName));
		return false;
	}
	return Read(Text, OutFailReason);
}

bool FPluginDescriptor::Read(const FString& Text, FText& OutFailReason)
{
	TSharedPtr<FJsonObject> Object;
	return ParseDescriptorText(Text, Object, OutFailReason) && Read(*Object, OutFailReason);
}

bool FPluginDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	if (!Object.TryGetNumberField(TEXT("FileVersion"), FileVersion))
	{
		Object.TryGetNumberField(TEXT("PluginFileVersion"), FileVersion);
	}
	Object.TryGetNumberField(TEXT("Version"), Version);
	ReadString(Object, TEXT("VersionName"), VersionName);
	ReadString(Object, TEXT("FriendlyName"), FriendlyName);
	ReadString(Object, TEXT("Description"), Description);
	ReadString(Object, TEXT("Category"), Category);
	ReadString(Object, TEXT("CreatedBy"), CreatedBy);
	ReadString(Object, TEXT("CreatedByURL"), CreatedByURL);
	ReadString(Object, TEXT("DocsURL"), DocsURL);
	ReadString(Object, TEXT("MarketplaceURL"), MarketplaceURL);
	ReadString(Object, TEXT("SupportURL"), SupportURL);
	ReadString(Object, TEXT("EngineVersion"), EngineVersion);
	ReadBool(Object, TEXT("CanContainContent"), bCanContainContent);
	ReadBool(Object, TEXT("IsBetaVersion"), bIsBetaVersion);
	ReadBool(Object, TEXT("IsExperimentalVersion"), bIsExperimentalVersion);
	ReadBool(Object, TEXT("Installed"), bInstalled);
	ReadBool(Object, TEXT("Hidden"), bIsHidden);
	ReadBool(Object, TEXT("ExplicitlyLoaded"), bExplicitlyLoaded);

	bool bEnabledByDefault = false;
	if (Object.TryGetBoolField(TEXT("EnabledByDefault"), bEnabledByDefault))
	{
		EnabledByDefault = bEnabledByDefault ? EPluginEnabledByDefault::Enabled : EPluginEnabledByDefault::Disabled;
	}
	else
	{
		EnabledByDefault = EPluginEnabledByDefault::Unspecified;
	}

	return FModuleDescriptor::ReadArray(Object, TEXT("Modules"), Modules, OutFailReason)
		&& FPluginReferenceDescriptor::ReadArray(Object, TEXT("Plugins"), Plugins, OutFailReason);
}

// Projects -------------------------------------------------------------------------------------

bool FProjectDescriptor::Load(const FString& FileName, FText& OutFailReason)
{
	FString Text;
	if (!FFileHelper::LoadFileToString(Text, *FileName))
	{
		OutFailReason = FText::FromString(FString::Printf(TEXT("cannot read %s"), *FileName));
		return false;
	}
	return Read(Text, OutFailReason);
}

bool FProjectDescriptor::Read(const FString& Text, FText& OutFailReason)
{
	TSharedPtr<FJsonObject> Object;
	return ParseDescriptorText(Text, Object, OutFailReason) && Read(*Object, OutFailReason);
}

bool FProjectDescriptor::Read(const FJsonObject& Object, FText& OutFailReason)
{
	Object.TryGetNumberField(TEXT("FileVersion"), FileVersion);
	ReadString(Object, TEXT("EngineAssociation"), EngineAssociation);
	ReadString(Object, TEXT("Category"), Category);
	ReadString(Object, TEXT("Description"), Description);
	TargetPlatforms.Empty();
	Object.TryGetStringArrayField(TEXT("TargetPlatforms"), TargetPlatforms);
	return FModuleDescriptor::ReadArray(Object, TEXT("Modules"), Modules, OutFailReason)
		&& FPluginReferenceDescriptor::ReadArray(Object, TEXT("Plugins"), Plugins, OutFailReason);
}

const FPluginReferenceDescriptor* FProjectDescriptor::FindPluginReference(const FString& PluginName) const
{
	// The last entry for a name wins, as a later line in the file overrides an earlier one.
	const FPluginReferenceDescriptor* Found = nullptr;
	for (const FPluginReferenceDescriptor& Reference : Plugins)
	{
		if (Reference.Name.Equals(PluginName, ESearchCase::IgnoreCase))
		{
			Found = &Reference;
		}
	}
	return Found;
}
