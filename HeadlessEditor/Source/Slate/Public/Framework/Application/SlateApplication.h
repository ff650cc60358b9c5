// The Slate application. The program creates it at start-up and shuts it down at exit; while
// it exists (IsInitialized), UI code may register tabs and open them. Tick() runs the active
// timers of the open tabs' widgets.
#pragma once

#include "CoreMinimal.h"

class SLATE_API FSlateApplication
{
public:
	virtual ~FSlateApplication();

	/** True between Create() and Shutdown(). */
	static bool IsInitialized() { return CurrentApplication.IsValid(); }

	/** The application; call only while IsInitialized(). */
	static FSlateApplication& Get();

	/** Creates the application and makes it current. */
	static TSharedRef<FSlateApplication> Create();

	/** Closes every open tab and clears the current application. */
	static void Shutdown(bool bShutdownPlatform = true);

	/** Set while the application runs (the program sets it at start and clears it at exit). */
	static TSharedPtr<FSlateApplication> CurrentApplication;

	/** Seconds since the application was created. */
	double GetCurrentTime() const;

	/** Runs due active timers of the widgets in open tabs. Game thread. */
	void Tick();

	bool IsActive() const { return true; }

protected:
	FSlateApplication();

private:
	double StartSeconds = 0.0;
};
