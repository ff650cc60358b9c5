// Test program of the HTTP server: the main thread is the game thread; the module is loaded once.
#include "Headless/GameThreadQueue.h"
#include "HttpServerModule.h"
#include "Modules/ModuleManager.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
	testing::InitGoogleTest(&argc, argv);
	FGameThreadQueue::Get().SetGameThread();
	FModuleManager::Get().LoadModuleChecked<FHttpServerModule>(TEXT("HTTPServer"));
	const int Result = RUN_ALL_TESTS();
	FModuleManager::Get().UnloadModule(TEXT("HTTPServer"));
	return Result;
}
