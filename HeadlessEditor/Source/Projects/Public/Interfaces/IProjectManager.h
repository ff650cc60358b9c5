// Copyright Trelvik headless editor. The current project's descriptor.
#pragma once

#include "CoreMinimal.h"
#include "ProjectDescriptor.h"

class PROJECTS_API IProjectManager
{
public:
	virtual ~IProjectManager() = default;

	static IProjectManager& Get();

	/** The descriptor of the open project, or null before one was loaded. */
	virtual const FProjectDescriptor* GetCurrentProject() const = 0;

	/** Reads a .uproject file and makes it the current project. */
	virtual bool LoadProjectFile(const FString& ProjectFile) = 0;
};
