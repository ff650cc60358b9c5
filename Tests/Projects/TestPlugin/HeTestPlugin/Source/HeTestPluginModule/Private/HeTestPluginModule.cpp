// The test plug-in's module: records when its statics are built and destroyed and when the
// module starts up and shuts down.
#include "CoreMinimal.h"
#include "HeTestProbe.h"
#include "Modules/ModuleManager.h"

#include <dlfcn.h>

namespace
{
	struct FStaticRecorder
	{
		FStaticRecorder()
		{
			Dl_info Info{};
			if (dladdr(reinterpret_cast<const void*>(this), &Info) != 0 && Info.dli_fname)
			{
				HeTestProbeSetLibraryPath(Info.dli_fname);
			}
			HeTestProbeRecord("static constructed");
		}
		~FStaticRecorder()
		{
			HeTestProbeRecord("static destroyed");
		}
	};

	FStaticRecorder GStaticRecorder;
}

class FHeTestPluginModule : public IModuleInterface
{
public:
	virtual ~FHeTestPluginModule() override
	{
		HeTestProbeRecord("module destroyed");
	}
	virtual void StartupModule() override
	{
		HeTestProbeRecord("StartupModule");
	}
	virtual void ShutdownModule() override
	{
		HeTestProbeRecord("ShutdownModule");
	}
};

IMPLEMENT_MODULE(FHeTestPluginModule, HeTestPluginModule)
