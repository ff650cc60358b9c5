/*
 * Tests the console through IConsoleManager and FHeadlessConsole. The tests cover registering
 * commands, finding them regardless of case, splitting a command line into arguments, listing
 * commands with their help, scoped auto-registration, and setting a variable by command. A last
 * test checks engine version formatting and parsing, and the app-level project name and editor
 * flag.
 */
#include "CoreTestUtils.h"

#include "HAL/IConsoleManager.h"
#include "Headless/ConsoleCommands.h"
#include "Misc/App.h"
#include "Misc/EngineVersion.h"

TEST(Console, RegisterRunListAndUnregister)
{
	IConsoleManager& Console = IConsoleManager::Get();
	TArray<FString> Received;
	IConsoleCommand* Command = Console.RegisterConsoleCommand(TEXT("Core.Test.Echo"), TEXT("Echoes its arguments."),
		FConsoleCommandWithArgsDelegate::CreateLambda([&Received](const TArray<FString>& Args) { Received = Args; }), ECVF_Default);
	ASSERT_NE(Command, nullptr);
	// Lookup ignores case, so the lower-case name finds the same object.
	EXPECT_EQ(Console.FindConsoleObject(TEXT("core.test.echo")), Command);

	FStringOutputDevice Output;
	// Extra whitespace is dropped and the quoted part stays one argument without its quotes, so
	// there are three arguments.
	EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("  Core.Test.Echo one \"two words\"  three"), Output));
	EXPECT_EQ(Received, (TArray<FString>{ TEXT("one"), TEXT("two words"), TEXT("three") }));
	// Execute returns false when no console object has the name.
	EXPECT_FALSE(FHeadlessConsole::Execute(TEXT("Core.Test.Missing"), Output));

	bool bFound = false;
	for (const TPair<FString, FString>& Entry : FHeadlessConsole::ListCommands())
	{
		if (Entry.Key == TEXT("Core.Test.Echo"))
		{
			bFound = true;
			EXPECT_EQ(Entry.Value, TEXT("Echoes its arguments."));
		}
	}
	EXPECT_TRUE(bFound);

	// The same name cannot be registered twice.
	EXPECT_EQ(Console.RegisterConsoleCommand(TEXT("CORE.TEST.ECHO"), TEXT(""), FConsoleCommandDelegate::CreateLambda([]() {}), ECVF_Default), nullptr);
	// Unregistering by pointer frees the name, so the lookup after it finds nothing.
	Console.UnregisterConsoleObject(Command);
	EXPECT_EQ(Console.FindConsoleObject(TEXT("Core.Test.Echo")), nullptr);
}

TEST(Console, AutoCommandsAndVariables)
{
	int32 Calls = 0;
	{
		// The command lives only in this block; its destructor unregisters it, which the lookup
		// after the block checks.
		FAutoConsoleCommand Auto(TEXT("Core.Test.Auto"), TEXT("help"), FConsoleCommandDelegate::CreateLambda([&Calls]() { ++Calls; }));
		FStringOutputDevice Output;
		EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("Core.Test.Auto"), Output));
		// A command whose delegate takes no arguments still runs when the line has extra words.
		EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("core.test.auto ignored args"), Output));
	}
	EXPECT_EQ(Calls, 2);
	EXPECT_EQ(IConsoleManager::Get().FindConsoleObject(TEXT("Core.Test.Auto")), nullptr);

	TAutoConsoleVariable<int32> Variable(TEXT("Core.Test.Var"), 3, TEXT("A number."));
	EXPECT_EQ(Variable.GetValueOnGameThread(), 3);
	FStringOutputDevice Output;
	// A variable name followed by a value sets it, and the output reports the new value as name =
	// "value".
	EXPECT_TRUE(FHeadlessConsole::Execute(TEXT("Core.Test.Var 12"), Output));
	EXPECT_EQ(Variable.GetValueOnGameThread(), 12);
	EXPECT_TRUE(Output.Contains(TEXT("Core.Test.Var = \"12\"")));
}

TEST(EngineFacts, VersionAndApp)
{
	const FEngineVersion& Version = FEngineVersion::Current();
	EXPECT_EQ(FString::Printf(TEXT("%d.%d.%d"), Version.GetMajor(), Version.GetMinor(), Version.GetPatch()), TEXT("5.6.1"));
	EXPECT_EQ(Version.ToString(EVersionComponent::Patch), TEXT("5.6.1"));
	FEngineVersion Parsed;
	// The default ToString output parses back into a version equal to the current one.
	EXPECT_TRUE(FEngineVersion::Parse(Version.ToString(), Parsed));
	EXPECT_EQ(Parsed, Version);
	FApp::SetProjectName(TEXT("Demo"));
	EXPECT_EQ(FString(FApp::GetProjectName()), TEXT("Demo"));
	EXPECT_EQ(FString(GInternalProjectName), TEXT("Demo"));
	EXPECT_TRUE(GIsEditor);
}
