// Headless-only controls of the Python plug-in (the program's options, console and tests).
#pragma once

#include "CoreMinimal.h"

namespace PythonHeadless
{
	// Start-up behaviour of the next StartupModule: a negative value (the default) starts the
	// interpreter inside StartupModule; zero or more starts it that many seconds later, on the
	// game thread (through the game-thread queue), so code can be tested against "Python is
	// loaded but initialised later". A command run before then starts the interpreter at once.
	PYTHONSCRIPTPLUGIN_API void SetDelayedInitialization(double Seconds);
	PYTHONSCRIPTPLUGIN_API double GetDelayedInitialization();

	// Starts the interpreter now if the plug-in is loaded and Python is not running yet, and
	// broadcasts OnPythonInitialized. Call on the game thread. Returns IsPythonInitialized().
	PYTHONSCRIPTPLUGIN_API bool InitializeNow();

	// Asks the Python commands that are running to stop: KeyboardInterrupt is raised in them at
	// their next bytecode, so the game thread can unwind. Callable from any thread (the program's
	// stop watchdog) and never waits. False when Python runs no command.
	PYTHONSCRIPTPLUGIN_API bool RequestInterrupt();

	// The folder holding the `unreal` package that was put on sys.path (empty before start-up).
	PYTHONSCRIPTPLUGIN_API FString GetPackageDirectory();

	// Name of the console commands the plug-in registers: "py <code>" runs Python code and
	// "py.init" starts a delayed interpreter now.
}
