// Copyright Trelvik headless editor. Headless start-up of the plug-in system (not an engine API).
#pragma once

#include "CoreMinimal.h"
#include "ModuleDescriptor.h"

/**
 * A plug-in that the headless editor itself provides, like the engine plug-ins of the real
 * editor. Its modules are linked into the program and register themselves (IMPLEMENT_MODULE),
 * so no library is looked up for them.
 */
struct FHeadlessEnginePlugin
{
	FString Name;
	FString FriendlyName;
	TArray<FModuleDescriptor> Modules;
	bool bEnabledByDefault = false;
};

/**
 * The editor's own plug-ins, in discovery order. Built in:
 *   PythonScriptPlugin       (module PythonScriptPlugin)        enabled by default
 *   RemoteControl            (module RemoteControl)             enabled by default: the headless editor
 *                                                               always serves HTTP on the Remote Control
 *                                                               port; a project disables it with
 *                                                               "Enabled": false
 *   EditorScriptingUtilities (module EditorScriptingUtilities)  disabled by default (enabled by the
 *                                                               project or a plug-in that needs it)
 * The editor's MCP plug-ins (ModelContextProtocol, ToolsetRegistry) are no built-ins: the build
 * installs them from HeadlessEditor/Plugins like any plug-in, disabled by default.
 */
PROJECTS_API TArray<FHeadlessEnginePlugin> GetHeadlessEnginePlugins();

/** Adds (or replaces, by name) an editor plug-in; takes effect at the next InitHeadlessPlugins. */
PROJECTS_API void RegisterHeadlessEnginePlugin(const FHeadlessEnginePlugin& Plugin);

/**
 * Reads the project file, discovers the editor's plug-ins: the built-in ones above and every
 * *.uplugin installed under <EngineBuildDir>/Plugins/ (as the editor finds its engine and
 * marketplace plug-ins; the build installs the repository's plug-ins there), then every *.uplugin
 * under <Project>/Plugins/ (recursively, following symbolic links; a project plug-in wins over an
 * editor plug-in of the same name). It decides which are enabled and registers the binaries
 * folder of each enabled plug-in that has files with the module manager: <PluginDir>/Binaries/Linux/
 * when it holds the plug-in's module library, otherwise <EngineBuildDir>/Plugins/<Name>/Binaries/Linux/
 * (where the build puts plug-in libraries).
 *
 * A plug-in is enabled by its entry in the project file, otherwise by its EnabledByDefault (a
 * project plug-in that does not say is enabled; an editor plug-in follows the table above or is
 * off). Each dependency that an enabled plug-in's descriptor enables is enabled too, also over the
 * project's "Enabled": false (with a Warning), except an optional one, which the project may keep
 * off and which may be missing.
 *
 * Returns false with one line in OutError when the project file cannot be read, or when a plug-in
 * that the project enables (or that an enabled plug-in needs) does not exist. Calling it again
 * starts over.
 */
PROJECTS_API bool InitHeadlessPlugins(const FString& ProjectFile, const FString& EngineBuildDir, FString& OutError);

/**
 * IPluginManager::LoadModulesForEnabledPlugins with the reason of a failure: one line naming the
 * plug-in and module that could not be loaded. A module of a built-in editor plug-in that the
 * program does not provide is reported as a Warning in the log and does not fail.
 */
PROJECTS_API bool LoadHeadlessPluginModules(ELoadingPhase::Type LoadingPhase, FString& OutError);

/** Every loading phase in the order the editor runs them (EarliestPossible ... PostEngineInit). */
PROJECTS_API TArray<ELoadingPhase::Type> GetHeadlessLoadingPhases();
