// A tiny module in its own library, loaded by the Core tests through the module manager.
// It reports its statics and its start-up and shut-down to the log, so the tests can see the order.
#include "CoreMinimal.h"
#include "HAL/IConsoleManager.h"
#include "Modules/ModuleManager.h"

DEFINE_LOG_CATEGORY_STATIC(LogCoreTestModule, Log, All);

namespace
{
	struct FReportingStatic
	{
		FReportingStatic() { UE_LOG(LogCoreTestModule, Log, TEXT("static built")); }
		~FReportingStatic() { UE_LOG(LogCoreTestModule, Log, TEXT("static destroyed")); }
	};
	FReportingStatic ReportingStatic;

	FAutoConsoleCommand TestModuleCommand(TEXT("CoreTestModule.Ping"), TEXT("Answers pong."), FConsoleCommandDelegate::CreateLambda([]() { UE_LOG(LogCoreTestModule, Log, TEXT("pong")); }));
}

class FCoreTestModule : public IModuleInterface
{
public:
	virtual void StartupModule() override { UE_LOG(LogCoreTestModule, Log, TEXT("StartupModule")); }
	virtual void ShutdownModule() override { UE_LOG(LogCoreTestModule, Log, TEXT("ShutdownModule")); }
	virtual void PreUnloadCallback() override { UE_LOG(LogCoreTestModule, Log, TEXT("PreUnloadCallback")); }
};

IMPLEMENT_MODULE(FCoreTestModule, CoreTestModule)
