// The program's console: built-in commands to drive the editor UI headlessly, and every
// command registered with IConsoleManager. Lines come from standard input and --exec; each
// runs on the game thread.
#pragma once

#include "CoreMinimal.h"

class SDockTab;

#include <functional>
#include <string>
#include <vector>

namespace HeadlessEditor
{
	class FProgramConsole
	{
	public:
		FProgramConsole();

		/** Runs one console line on the game thread. Returns false when it asked to quit. */
		bool Execute(const FString& Line);

		/** Set once quit/exit was run. */
		bool IsQuitRequested() const { return bQuitRequested; }

	private:
		struct FBuiltin
		{
			FString Name;
			FString Arguments;
			FString Help;
			std::function<void(const TArray<FString>& Args)> Run;
		};

		void Help();
		void OpenTab(const TArray<FString>& Args);
		void ClickWidget(const FString& ArgumentText);
		TSharedPtr<SDockTab> InvokeTab(const FString& TabName);
		void OpenAssetEditor(const TArray<FString>& Args);
		void CloseAssetEditor(const TArray<FString>& Args);
		void ListNotifications();
		void ListMenus();
		void RunMenu(const TArray<FString>& Args);
		void SetLogVerbosity(const TArray<FString>& Args);
		void ExportWidget(const TArray<FString>& Args);

		std::vector<FBuiltin> Builtins;
		bool bQuitRequested = false;
	};

	/** FString to UTF-8 for printing. */
	std::string ToUtf8(const FString& Text);

	/** Prints an engine string as one line on standard output. */
	void PrintConsoleLine(const FString& Text);
}
