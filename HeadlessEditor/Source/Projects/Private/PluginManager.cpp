// Copyright Trelvik headless editor. The plug-in manager and the headless plug-in start-up.
#include "Headless/HeadlessPlugins.h"
#include "Interfaces/IPluginManager.h"
#include "Interfaces/IProjectManager.h"
#include "ProjectsLog.h"

#include "Headless/StringConv.h"
#include "Modules/ModuleManager.h"

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>
#include <system_error>
#include <vector>

DEFINE_LOG_CATEGORY(LogPluginManager);

namespace
{
	namespace fs = std::filesystem;

	FString ToFString(const fs::path& Path)
	{
		return FromUtf8Std(Path.generic_string());
	}

	fs::path ToPath(const FString& Text)
	{
		return fs::path(ToUtf8Std(Text));
	}

	/** A plug-in as the manager holds it. */
	class FPlugin final : public IPlugin
	{
	public:
		FString Name;
		FString FileName;
		FString BaseDir;
		FPluginDescriptor Descriptor;
		EPluginType Type = EPluginType::Project;
		bool bEnabled = false;
		/** One of the program's own editor plug-ins: its modules are linked in, it has no files. */
		bool bBuiltIn = false;

		virtual const FString& GetName() const override { return Name; }
		virtual const FString& GetFriendlyName() const override { return Descriptor.FriendlyName.IsEmpty() ? Name : Descriptor.FriendlyName; }
		virtual const FString& GetDescriptorFileName() const override { return FileName; }
		virtual FString GetBaseDir() const override { return BaseDir; }
		virtual FString GetContentDir() const override { return BaseDir + TEXT("/Content"); }
		virtual FString GetMountedAssetPath() const override { return FString::Printf(TEXT("/%s/"), *Name); }
		virtual EPluginType GetType() const override { return Type; }
		virtual EPluginLoadedFrom GetLoadedFrom() const override
		{
			return Type == EPluginType::Project ? EPluginLoadedFrom::Project : EPluginLoadedFrom::Engine;
		}
		virtual bool IsEnabled() const override { return bEnabled; }
		virtual bool IsEnabledByDefault(bool bAllowEnginePluginsEnabledByDefault) const override
		{
			switch (Descriptor.EnabledByDefault)
			{
			case EPluginEnabledByDefault::Enabled:
				return Type == EPluginType::Project || bAllowEnginePluginsEnabledByDefault;
			case EPluginEnabledByDefault::Disabled:
				return false;
			case EPluginEnabledByDefault::Unspecified:
				return Type == EPluginType::Project;
			}
			return false;
		}
		virtual bool IsHidden() const override { return Descriptor.bIsHidden; }
		virtual bool CanContainContent() const override { return Descriptor.bCanContainContent; }
		virtual const FPluginDescriptor& GetDescriptor() const override { return Descriptor; }
	};

	TArray<FHeadlessEnginePlugin>& EnginePluginTable()
	{
		static TArray<FHeadlessEnginePlugin> Table = []
		{
			TArray<FHeadlessEnginePlugin> Result;
			const auto Add = [&Result](const TCHAR* Name, const TCHAR* FriendlyName, const TCHAR* Module, bool bEnabled)
			{
				FHeadlessEnginePlugin Plugin;
				Plugin.Name = Name;
				Plugin.FriendlyName = FriendlyName;
				if (Module)
				{
					Plugin.Modules.Add(FModuleDescriptor(FName(Module), EHostType::Editor, ELoadingPhase::Default));
				}
				Plugin.bEnabledByDefault = bEnabled;
				Result.Add(Plugin);
			};
			Add(TEXT("PythonScriptPlugin"), TEXT("Python Editor Script Plugin"), TEXT("PythonScriptPlugin"), true);
			Add(TEXT("RemoteControl"), TEXT("Remote Control API"), TEXT("RemoteControl"), true);
			Add(TEXT("EditorScriptingUtilities"), TEXT("Editor Scripting Utilities"), TEXT("EditorScriptingUtilities"), false);
			return Result;
		}();
		return Table;
	}

	/** Every *.uplugin under Root: a folder holding one is a plug-in and is not searched further. */
	void FindPluginDescriptors(const fs::path& Root, std::vector<fs::path>& OutFiles)
	{
		std::error_code Error;
		if (!fs::is_directory(Root, Error))
		{
			return;
		}
		std::set<fs::path> Visited;
		std::vector<fs::path> Pending{Root};
		while (!Pending.empty())
		{
			const fs::path Dir = Pending.back();
			Pending.pop_back();
			const fs::path Canonical = fs::canonical(Dir, Error);
			if (Error || !Visited.insert(Canonical).second)
			{
				Error.clear();
				continue; // unreadable, or already seen through another link (loops end here)
			}
			std::vector<fs::path> Descriptors;
			std::vector<fs::path> Subdirs;
			for (fs::directory_iterator It(Dir, fs::directory_options::skip_permission_denied, Error), End; !Error && It != End; It.increment(Error))
			{
				const fs::path& Path = It->path();
				std::error_code StatError;
				if (fs::is_directory(Path, StatError))
				{
					Subdirs.push_back(Path);
				}
				else if (Path.extension() == ".uplugin" && fs::is_regular_file(Path, StatError))
				{
					Descriptors.push_back(Path);
				}
			}
			Error.clear();
			if (!Descriptors.empty())
			{
				std::sort(Descriptors.begin(), Descriptors.end());
				OutFiles.insert(OutFiles.end(), Descriptors.begin(), Descriptors.end());
				continue;
			}
			// Depth first, in name order.
			std::sort(Subdirs.begin(), Subdirs.end(), [](const fs::path& A, const fs::path& B) { return B < A; });
			Pending.insert(Pending.end(), Subdirs.begin(), Subdirs.end());
		}
	}

	class FPluginManager final : public IPluginManager, public IProjectManager
	{
	public:
		TArray<TSharedRef<FPlugin>> Plugins;
		FString ProjectFile;
		FString EngineBuildDir;
		FProjectDescriptor Project;
		bool bHasProject = false;

		TSharedPtr<FPlugin> Find(const FString& Name) const
		{
			for (const TSharedRef<FPlugin>& Plugin : Plugins)
			{
				if (Plugin->Name.Equals(Name, ESearchCase::IgnoreCase))
				{
					return Plugin;
				}
			}
			return nullptr;
		}

		bool Init(const FString& InProjectFile, const FString& InEngineBuildDir, FString& OutError);
		bool Discover(FString& OutError);
		void AddDiscoveredPlugins(const fs::path& Root, EPluginType Type);
		bool LoadPhase(ELoadingPhase::Type Phase, FString& OutError);
		TArray<TSharedRef<FPlugin>> EnabledInDependencyOrder() const;

		// IPluginManager
		virtual void RefreshPluginsList() override
		{
			FString Error;
			if (!ProjectFile.IsEmpty() && !Discover(Error))
			{
				UE_LOG(LogPluginManager, Error, TEXT("%s"), *Error);
			}
		}
		virtual bool LoadModulesForEnabledPlugins(const ELoadingPhase::Type LoadingPhase) override
		{
			FString Error;
			if (!LoadPhase(LoadingPhase, Error))
			{
				UE_LOG(LogPluginManager, Error, TEXT("%s"), *Error);
				return false;
			}
			return true;
		}
		virtual TSharedPtr<IPlugin> FindPlugin(const FString& Name) override
		{
			return Find(Name);
		}
		virtual TSharedPtr<IPlugin> FindEnabledPlugin(const FString& Name) override
		{
			const TSharedPtr<FPlugin> Plugin = Find(Name);
			return Plugin.IsValid() && Plugin->bEnabled ? Plugin : nullptr;
		}
		virtual TArray<TSharedRef<IPlugin>> GetEnabledPlugins() override
		{
			TArray<TSharedRef<IPlugin>> Result;
			for (const TSharedRef<FPlugin>& Plugin : Plugins)
			{
				if (Plugin->bEnabled)
				{
					Result.Add(Plugin);
				}
			}
			return Result;
		}
		virtual TArray<TSharedRef<IPlugin>> GetEnabledPluginsWithContent() const override
		{
			TArray<TSharedRef<IPlugin>> Result;
			for (const TSharedRef<FPlugin>& Plugin : Plugins)
			{
				if (Plugin->bEnabled && Plugin->Descriptor.bCanContainContent)
				{
					Result.Add(Plugin);
				}
			}
			return Result;
		}
		virtual TArray<TSharedRef<IPlugin>> GetDiscoveredPlugins() override
		{
			TArray<TSharedRef<IPlugin>> Result;
			for (const TSharedRef<FPlugin>& Plugin : Plugins)
			{
				Result.Add(Plugin);
			}
			return Result;
		}

		// IProjectManager
		virtual const FProjectDescriptor* GetCurrentProject() const override
		{
			return bHasProject ? &Project : nullptr;
		}
		virtual bool LoadProjectFile(const FString& InProjectFile) override
		{
			FText Reason;
			FProjectDescriptor Loaded;
			if (!Loaded.Load(InProjectFile, Reason))
			{
				UE_LOG(LogPluginManager, Error, TEXT("Cannot read project file %s: %s"), *InProjectFile, *Reason.ToString());
				return false;
			}
			Project = Loaded;
			ProjectFile = InProjectFile;
			bHasProject = true;
			return true;
		}
	};

	FPluginManager& Manager()
	{
		static FPluginManager Instance;
		return Instance;
	}

	bool FPluginManager::Init(const FString& InProjectFile, const FString& InEngineBuildDir, FString& OutError)
	{
		Plugins.Empty();
		bHasProject = false;
		EngineBuildDir = InEngineBuildDir;
		while (EngineBuildDir.Len() > 1 && EngineBuildDir.EndsWith(TEXT("/")))
		{
			EngineBuildDir.LeftChopInline(1);
		}

		FText Reason;
		FProjectDescriptor Loaded;
		if (!Loaded.Load(InProjectFile, Reason))
		{
			OutError = FString::Printf(TEXT("Cannot read project file %s: %s"), *InProjectFile, *Reason.ToString());
			return false;
		}
		Project = Loaded;
		ProjectFile = InProjectFile;
		bHasProject = true;
		if (!Discover(OutError))
		{
			return false;
		}

		// Binaries folders of the enabled plug-ins that have files (project and installed ones).
		for (const TSharedRef<FPlugin>& Plugin : Plugins)
		{
			if (!Plugin->bEnabled || Plugin->bBuiltIn || Plugin->Descriptor.Modules.Num() == 0)
			{
				continue;
			}
			const fs::path Local = ToPath(Plugin->BaseDir) / "Binaries" / "Linux";
			bool bHasLocalLibrary = false;
			for (const FModuleDescriptor& Module : Plugin->Descriptor.Modules)
			{
				std::error_code Error;
				const fs::path Library = Local / ("libUnrealEditor-" + ToUtf8Std(Module.Name.ToString()) + ".so");
				if (fs::exists(Library, Error))
				{
					bHasLocalLibrary = true;
					break;
				}
			}
			const FString Binaries = bHasLocalLibrary
				? ToFString(Local) + TEXT("/")
				: FString::Printf(TEXT("%s/Plugins/%s/Binaries/Linux/"), *EngineBuildDir, *Plugin->Name);
			UE_LOG(LogPluginManager, Verbose, TEXT("Plug-in %s: modules from %s"), *Plugin->Name, *Binaries);
			FModuleManager::Get().AddBinariesDirectory(*Binaries, true);
		}
		return true;
	}

	void FPluginManager::AddDiscoveredPlugins(const fs::path& Root, EPluginType Type)
	{
		std::vector<fs::path> Files;
		FindPluginDescriptors(Root, Files);
		for (const fs::path& File : Files)
		{
			TSharedRef<FPlugin> Plugin = MakeShared<FPlugin>();
			Plugin->Name = FromUtf8Std(File.stem().string());
			Plugin->Type = Type;
			Plugin->FileName = ToFString(File);
			Plugin->BaseDir = ToFString(File.parent_path());
			FText Reason;
			if (!Plugin->Descriptor.Load(Plugin->FileName, Reason))
			{
				UE_LOG(LogPluginManager, Error, TEXT("Plug-in descriptor %s is not valid (%s); the plug-in is ignored."), *Plugin->FileName,
					*Reason.ToString());
				continue;
			}
			const TSharedPtr<FPlugin> Existing = Find(Plugin->Name);
			if (Existing.IsValid())
			{
				if (Existing->Type == Type && !Existing->bBuiltIn)
				{
					UE_LOG(LogPluginManager, Warning, TEXT("Plug-in %s found twice (%s and %s); the first is used."), *Plugin->Name,
						*Existing->FileName, *Plugin->FileName);
					continue;
				}
				UE_LOG(LogPluginManager, Log, TEXT("Plug-in %s (%s) replaces the editor's plug-in of that name."), *Plugin->Name, *Plugin->FileName);
				Plugins.Remove(Existing.ToSharedRef());
			}
			Plugins.Add(Plugin);
		}
	}

	bool FPluginManager::Discover(FString& OutError)
	{
		Plugins.Empty();

		for (const FHeadlessEnginePlugin& Entry : EnginePluginTable())
		{
			TSharedRef<FPlugin> Plugin = MakeShared<FPlugin>();
			Plugin->Name = Entry.Name;
			Plugin->Type = EPluginType::Engine;
			Plugin->BaseDir = FString::Printf(TEXT("%s/Plugins/%s"), *EngineBuildDir, *Entry.Name);
			Plugin->FileName = FString::Printf(TEXT("%s/%s.uplugin"), *Plugin->BaseDir, *Entry.Name);
			Plugin->Descriptor.FriendlyName = Entry.FriendlyName;
			Plugin->Descriptor.VersionName = TEXT("1.0");
			Plugin->Descriptor.Version = 1;
			Plugin->Descriptor.Modules = Entry.Modules;
			Plugin->Descriptor.EnabledByDefault = Entry.bEnabledByDefault ? EPluginEnabledByDefault::Enabled : EPluginEnabledByDefault::Disabled;
			Plugin->bBuiltIn = true;
			Plugins.Add(Plugin);
		}

		// Plug-ins installed into the build's plug-in folder (the editor's engine and marketplace
		// plug-ins), then the project's: a project plug-in wins over an installed one of that name.
		const fs::path ProjectDir = ToPath(ProjectFile).parent_path();
		if (!EngineBuildDir.IsEmpty())
		{
			AddDiscoveredPlugins(ToPath(EngineBuildDir) / "Plugins", EPluginType::Engine);
		}
		AddDiscoveredPlugins(ProjectDir / "Plugins", EPluginType::Project);

		// Enabled by the project's entry, else by the plug-in's default.
		for (const TSharedRef<FPlugin>& Plugin : Plugins)
		{
			const FPluginReferenceDescriptor* Reference = Project.FindPluginReference(Plugin->Name);
			Plugin->bEnabled = Reference ? Reference->bEnabled : Plugin->IsEnabledByDefault(true);
		}

		const FString ProjectName = ToFString(ToPath(ProjectFile).filename());
		for (const FPluginReferenceDescriptor& Reference : Project.Plugins)
		{
			if (Reference.bEnabled && !Reference.bOptional && !Find(Reference.Name).IsValid())
			{
				OutError = FString::Printf(TEXT("Plug-in '%s' is enabled in %s but was not found (searched %s and the editor's plug-ins)."),
					*Reference.Name, *ProjectName, *ToFString(ProjectDir / "Plugins"));
				return false;
			}
		}

		// Non-optional dependencies of enabled plug-ins are enabled too.
		TArray<TSharedRef<FPlugin>> Work;
		for (const TSharedRef<FPlugin>& Plugin : Plugins)
		{
			if (Plugin->bEnabled)
			{
				Work.Add(Plugin);
			}
		}
		while (Work.Num() > 0)
		{
			const TSharedRef<FPlugin> Plugin = Work.Pop();
			for (const FPluginReferenceDescriptor& Dependency : Plugin->Descriptor.Plugins)
			{
				if (!Dependency.bEnabled)
				{
					continue;
				}
				const TSharedPtr<FPlugin> Needed = Find(Dependency.Name);
				if (!Needed.IsValid())
				{
					if (Dependency.bOptional)
					{
						continue; // an optional dependency may be missing
					}
					OutError = FString::Printf(TEXT("Plug-in '%s' needs plug-in '%s', which was not found."), *Plugin->Name, *Dependency.Name);
					return false;
				}
				if (!Needed->bEnabled)
				{
					const FPluginReferenceDescriptor* ProjectReference = Project.FindPluginReference(Needed->Name);
					if (Dependency.bOptional && ProjectReference)
					{
						continue; // the project turned it off, and the plug-in can do without it
					}
					if (ProjectReference)
					{
						UE_LOG(LogPluginManager, Warning, TEXT("Plug-in %s is disabled in %s but enabled because %s needs it."), *Needed->Name,
							*ProjectName, *Plugin->Name);
					}
					Needed->bEnabled = true;
					Work.Add(Needed.ToSharedRef());
				}
			}
		}
		return true;
	}

	TArray<TSharedRef<FPlugin>> FPluginManager::EnabledInDependencyOrder() const
	{
		TArray<TSharedRef<FPlugin>> Order;
		TArray<FPlugin*> Visiting;
		TArray<FPlugin*> Done;
		// Depth first with an explicit stack: (plug-in, next dependency index).
		for (const TSharedRef<FPlugin>& Root : Plugins)
		{
			if (!Root->bEnabled || Done.Contains(&Root.Get()))
			{
				continue;
			}
			std::vector<std::pair<TSharedRef<FPlugin>, int32>> Stack;
			Stack.emplace_back(Root, 0);
			Visiting.Add(&Root.Get());
			while (!Stack.empty())
			{
				auto& [Plugin, Next] = Stack.back();
				if (Next < Plugin->Descriptor.Plugins.Num())
				{
					const FPluginReferenceDescriptor& Dependency = Plugin->Descriptor.Plugins[Next++];
					const TSharedPtr<FPlugin> Needed = Find(Dependency.Name);
					if (Needed.IsValid() && Needed->bEnabled && !Done.Contains(Needed.Get()) && !Visiting.Contains(Needed.Get()))
					{
						Visiting.Add(Needed.Get());
						Stack.emplace_back(Needed.ToSharedRef(), 0);
					}
					continue;
				}
				Done.Add(&Plugin.Get());
				Order.Add(Plugin);
				Stack.pop_back();
			}
		}
		return Order;
	}

	bool FPluginManager::LoadPhase(ELoadingPhase::Type Phase, FString& OutError)
	{
		for (const TSharedRef<FPlugin>& Plugin : EnabledInDependencyOrder())
		{
			for (const FModuleDescriptor& Module : Plugin->Descriptor.Modules)
			{
				if (Module.LoadingPhase != Phase || !Module.IsLoadedInCurrentConfiguration())
				{
					continue;
				}
				if (FModuleManager::Get().IsModuleLoaded(Module.Name))
				{
					continue;
				}
				// A module of the editor's own plug-ins is either linked into the program or absent;
				// the warning below says so, the module manager need not add its own.
				const ELoadModuleFlags Flags = Plugin->bBuiltIn ? ELoadModuleFlags::None : ELoadModuleFlags::LogFailures;
				if (FModuleManager::Get().LoadModule(Module.Name, Flags) != nullptr)
				{
					continue;
				}
				if (Plugin->bBuiltIn)
				{
					UE_LOG(LogPluginManager, Warning, TEXT("Editor plug-in %s: module %s is not part of this program; skipped."), *Plugin->Name,
						*Module.Name.ToString());
					continue;
				}
				OutError = FString::Printf(TEXT("Plug-in '%s': module '%s' could not be loaded (%s)."), *Plugin->Name, *Module.Name.ToString(),
					*Plugin->FileName);
				return false;
			}
		}
		return true;
	}
}

IPluginManager& IPluginManager::Get()
{
	return Manager();
}

IProjectManager& IProjectManager::Get()
{
	return Manager();
}

TArray<FHeadlessEnginePlugin> GetHeadlessEnginePlugins()
{
	return EnginePluginTable();
}

void RegisterHeadlessEnginePlugin(const FHeadlessEnginePlugin& Plugin)
{
	TArray<FHeadlessEnginePlugin>& Table = EnginePluginTable();
	for (FHeadlessEnginePlugin& Entry : Table)
	{
		if (Entry.Name.Equals(Plugin.Name, ESearchCase::IgnoreCase))
		{
			Entry = Plugin;
			return;
		}
	}
	Table.Add(Plugin);
}

bool InitHeadlessPlugins(const FString& ProjectFile, const FString& EngineBuildDir, FString& OutError)
{
	return Manager().Init(ProjectFile, EngineBuildDir, OutError);
}

bool LoadHeadlessPluginModules(ELoadingPhase::Type LoadingPhase, FString& OutError)
{
	return Manager().LoadPhase(LoadingPhase, OutError);
}

TArray<ELoadingPhase::Type> GetHeadlessLoadingPhases()
{
	TArray<ELoadingPhase::Type> Phases;
	for (int32 Phase = ELoadingPhase::EarliestPossible; Phase <= ELoadingPhase::PostEngineInit; ++Phase)
	{
		Phases.Add(static_cast<ELoadingPhase::Type>(Phase));
	}
	return Phases;
}
