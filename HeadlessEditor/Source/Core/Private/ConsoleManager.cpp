/*
 * Provides the console manager: a registry of named commands and variables, looked up ignoring
 * case, plus a parser that runs a typed line against them. Commands keep one of seven delegate
 * forms in a variant and call it with only the arguments that form takes. Variables keep their
 * value as text, parse it on each read and notify listeners on Set. The manager owns every object
 * under one recursive mutex, and unregistered objects move to a retired list that lives as long as
 * the never-destroyed manager, so pointers held during a call stay valid.
 */
#include "HAL/IConsoleManager.h"

#include "CoreGlobals.h"
#include "Headless/ConsoleCommands.h"
#include "Misc/Parse.h"

#include <mutex>
#include <variant>
#include <vector>

namespace
{
	class FConsoleObjectBase
	{
	public:
		// Holds the help text and flags shared by commands and variables; a null help becomes an
		// empty string.
		FConsoleObjectBase(const TCHAR* InHelp, uint32 InFlags) : Help(InHelp ? InHelp : TEXT("")), Flags((EConsoleVariableFlags)InFlags) {}
		FString Help;
		EConsoleVariableFlags Flags;
	};

	/** A command: one of the delegate forms, called with what it takes. */
	class FConsoleCommand final : public IConsoleCommand
	{
	public:
		using FAnyDelegate = std::variant<FConsoleCommandDelegate, FConsoleCommandWithArgsDelegate, FConsoleCommandWithWorldDelegate, FConsoleCommandWithWorldAndArgsDelegate,
			FConsoleCommandWithOutputDeviceDelegate, FConsoleCommandWithArgsAndOutputDeviceDelegate, FConsoleCommandWithWorldArgsAndOutputDeviceDelegate>;

		FConsoleCommand(const TCHAR* InHelp, uint32 InFlags, FAnyDelegate InDelegate) : Base(InHelp, InFlags), Delegate(MoveTemp(InDelegate)) {}

		virtual const TCHAR* GetHelp() const override { return *Base.Help; }
		virtual void SetHelp(const TCHAR* Value) override { Base.Help = Value ? Value : TEXT(""); }
		virtual EConsoleVariableFlags GetFlags() const override { return Base.Flags; }
		virtual void SetFlags(const EConsoleVariableFlags Value) override { Base.Flags = Value; }
		virtual IConsoleCommand* AsCommand() override { return this; }

		// Returns what ExecuteIfBound returns, so an unbound delegate yields false; the world may
		// be null, since FHeadlessConsole::Execute passes none.
		virtual bool Execute(const TArray<FString>& Args, UWorld* InWorld, FOutputDevice& OutputDevice) override
		{
			// Each overload passes only the parameters its delegate form declares, and std::visit
			// picks the one matching the stored alternative.
			struct FVisitor
			{
				const TArray<FString>& Args;
				UWorld* World;
				FOutputDevice& Output;
				bool operator()(const FConsoleCommandDelegate& D) const { return D.ExecuteIfBound(); }
				bool operator()(const FConsoleCommandWithArgsDelegate& D) const { return D.ExecuteIfBound(Args); }
				bool operator()(const FConsoleCommandWithWorldDelegate& D) const { return D.ExecuteIfBound(World); }
				bool operator()(const FConsoleCommandWithWorldAndArgsDelegate& D) const { return D.ExecuteIfBound(Args, World); }
				bool operator()(const FConsoleCommandWithOutputDeviceDelegate& D) const { return D.ExecuteIfBound(Output); }
				bool operator()(const FConsoleCommandWithArgsAndOutputDeviceDelegate& D) const { return D.ExecuteIfBound(Args, Output); }
				bool operator()(const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& D) const { return D.ExecuteIfBound(Args, World, Output); }
			};
			// Keep a copy: the command may unregister itself while it runs.
			const FAnyDelegate Copy = Delegate;
			return std::visit(FVisitor{ Args, InWorld, OutputDevice }, Copy);
		}

	private:
		FConsoleObjectBase Base;
		FAnyDelegate Delegate;
	};

	class FConsoleVariable final : public IConsoleVariable
	{
	public:
		FConsoleVariable(const FString& InValue, const TCHAR* InHelp, uint32 InFlags) : Base(InHelp, InFlags), Value(InValue) {}

		virtual const TCHAR* GetHelp() const override { return *Base.Help; }
		virtual void SetHelp(const TCHAR* InValue) override { Base.Help = InValue ? InValue : TEXT(""); }
		virtual EConsoleVariableFlags GetFlags() const override { return Base.Flags; }
		virtual void SetFlags(const EConsoleVariableFlags InValue) override { Base.Flags = InValue; }
		virtual IConsoleVariable* AsVariable() override { return this; }

		// The SetBy source is not recorded; the single callback runs before the multicast
		// listeners, and both run even when the value is unchanged.
		virtual void Set(const TCHAR* InValue, EConsoleVariableFlags SetBy) override
		{
			Value = InValue ? InValue : TEXT("");
			OnChanged.ExecuteIfBound(this);
			OnChangedMulticast.Broadcast(this);
		}
		// Each read parses the stored text again, so a variable registered with 0.5 reads 0 from
		// GetInt.
		virtual bool GetBool() const override { return FCString::ToBool(*Value); }
		virtual int32 GetInt() const override { return FCString::Atoi(*Value); }
		virtual float GetFloat() const override { return FCString::Atof(*Value); }
		virtual FString GetString() const override { return Value; }
		virtual void SetOnChangedCallback(const FConsoleVariableDelegate& Callback) override { OnChanged = Callback; }
		virtual FConsoleVariableMulticastDelegate& OnChangedDelegate() override { return OnChangedMulticast; }

	private:
		FConsoleObjectBase Base;
		FString Value;
		FConsoleVariableDelegate OnChanged;
		FConsoleVariableMulticastDelegate OnChangedMulticast;
	};

	class FConsoleManager final : public IConsoleManager
	{
	public:
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldAndArgsDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithOutputDeviceDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithArgsAndOutputDeviceDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }
		virtual IConsoleCommand* RegisterConsoleCommand(const TCHAR* Name, const TCHAR* Help, const FConsoleCommandWithWorldArgsAndOutputDeviceDelegate& Command, uint32 Flags) override { return AddCommand(Name, Help, Flags, Command); }

		// Defaults are turned into text once: bools become 1 or 0 and floats go through
		// SanitizeFloat.
		virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, bool DefaultValue, const TCHAR* Help, uint32 Flags) override { return AddVariable(Name, DefaultValue ? TEXT("1") : TEXT("0"), Help, Flags); }
		virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, int32 DefaultValue, const TCHAR* Help, uint32 Flags) override { return AddVariable(Name, FString::FromInt(DefaultValue), Help, Flags); }
		virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, float DefaultValue, const TCHAR* Help, uint32 Flags) override { return AddVariable(Name, FString::SanitizeFloat(DefaultValue), Help, Flags); }
		virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const TCHAR* DefaultValue, const TCHAR* Help, uint32 Flags) override { return AddVariable(Name, FString(DefaultValue), Help, Flags); }
		virtual IConsoleVariable* RegisterConsoleVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags) override { return AddVariable(Name, DefaultValue, Help, Flags); }

		// A null object, or one that is not registered, changes nothing.
		virtual void UnregisterConsoleObject(IConsoleObject* ConsoleObject, bool bKeepState) override
		{
			if (!ConsoleObject)
			{
				return;
			}
			// The owning pointer is moved out under the lock and retired after the lock is
			// released; DeferDelete takes the lock again itself.
			std::unique_ptr<IConsoleObject> Removed;
			{
				std::lock_guard<std::recursive_mutex> Lock(Mutex);
				for (int32 I = 0; I < Objects.Num(); ++I)
				{
					if (Objects[I].Object.get() == ConsoleObject)
					{
						Removed = MoveTemp(Objects[I].Object);
						Objects.RemoveAt(I);
						break;
					}
				}
			}
			DeferDelete(MoveTemp(Removed));
		}

		virtual void UnregisterConsoleObject(const TCHAR* Name, bool bKeepState) override
		{
			// Looks the name up ignoring case, as FindConsoleObject does.
			UnregisterConsoleObject(FindConsoleObject(Name, false), bKeepState);
		}

		// Linear search with a case-insensitive name compare; the first match in registration
		// order is returned.
		virtual IConsoleObject* FindConsoleObject(const TCHAR* Name, bool bTrackFrequentCalls) const override
		{
			if (!Name)
			{
				return nullptr;
			}
			std::lock_guard<std::recursive_mutex> Lock(Mutex);
			for (const FEntry& Entry : Objects)
			{
				if (Entry.Name.Equals(Name, ESearchCase::IgnoreCase))
				{
					return Entry.Object.get();
				}
			}
			return nullptr;
		}

		virtual IConsoleVariable* FindConsoleVariable(const TCHAR* Name, bool bTrackFrequentCalls) const override
		{
			IConsoleObject* Object = FindConsoleObject(Name, bTrackFrequentCalls);
			return Object ? Object->AsVariable() : nullptr;
		}

		virtual void ForEachConsoleObjectThatStartsWith(const FConsoleObjectVisitor& Visitor, const TCHAR* ThatStartsWith) const override
		{
			// Matches are copied under the lock and the visitor runs without it, so a visitor may
			// register or unregister objects; retired objects stay alive, so the pointers in the
			// copy remain usable.
			TArray<TPair<FString, IConsoleObject*>> Matches;
			{
				std::lock_guard<std::recursive_mutex> Lock(Mutex);
				for (const FEntry& Entry : Objects)
				{
					// A null or empty prefix matches every object.
					if (!ThatStartsWith || !*ThatStartsWith || Entry.Name.StartsWith(ThatStartsWith, ESearchCase::IgnoreCase))
					{
						Matches.Emplace(Entry.Name, Entry.Object.get());
					}
				}
			}
			for (const auto& Match : Matches)
			{
				Visitor.ExecuteIfBound(*Match.Key, Match.Value);
			}
		}

		virtual bool ProcessUserConsoleInput(const TCHAR* InInput, FOutputDevice& Ar, UWorld* InWorld) override
		{
			// A null input is treated as empty, which yields no token and returns false.
			const FString Line = FString(InInput ? InInput : TEXT("")).TrimStartAndEnd();
			const TCHAR* Cursor = *Line;
			FString Name;
			// The first token names the object, and Cursor is left just past it for the arguments.
			if (!FParse::Token(Cursor, Name, false))
			{
				return false;
			}
			IConsoleObject* Object = FindConsoleObject(*Name, false);
			if (!Object)
			{
				return false;
			}
			const TArray<FString> Args = FHeadlessConsole::SplitArguments(FString(Cursor));
			// The command's own return value is ignored; finding the command counts as handled.
			if (IConsoleCommand* Command = Object->AsCommand())
			{
				Command->Execute(Args, InWorld, Ar);
				return true;
			}
			if (IConsoleVariable* Variable = Object->AsVariable())
			{
				// With no arguments the current value is printed, for example MyVar = "1".
				if (Args.Num() == 0)
				{
					Ar.Logf(TEXT("%s = \"%s\""), *Name, *Variable->GetString());
				}
				else if (Variable->TestFlags(ECVF_ReadOnly))
				{
					Ar.Logf(TEXT("Error: %s is read only!"), *Name);
				}
				else
				{
					// Only the first argument is used: MyVar 2 3 sets the value to 2.
					Variable->Set(*Args[0], ECVF_SetByConsole);
					Ar.Logf(TEXT("%s = \"%s\""), *Name, *Variable->GetString());
				}
				return true;
			}
			return false;
		}

		// Returns a copy of every name with its help text, sorted by name for listing.
		TArray<TPair<FString, FString>> List() const
		{
			TArray<TPair<FString, FString>> Result;
			{
				std::lock_guard<std::recursive_mutex> Lock(Mutex);
				for (const FEntry& Entry : Objects)
				{
					Result.Emplace(Entry.Name, FString(Entry.Object->GetHelp()));
				}
			}
			Result.Sort([](const TPair<FString, FString>& A, const TPair<FString, FString>& B) { return A.Key < B.Key; });
			return Result;
		}

	private:
		// Pairs a registered name with the object it owns.
		struct FEntry
		{
			FString Name;
			std::unique_ptr<IConsoleObject> Object;
		};

		template <typename DelegateType>
		IConsoleCommand* AddCommand(const TCHAR* Name, const TCHAR* Help, uint32 Flags, const DelegateType& Command)
		{
			if (!Name || !*Name)
			{
				return nullptr;
			}
			// FindConsoleObject locks the same mutex again on this thread, which the recursive
			// mutex allows.
			std::lock_guard<std::recursive_mutex> Lock(Mutex);
			// A duplicate name keeps the first object and returns null.
			if (FindConsoleObject(Name, false))
			{
				UE_LOG(LogConsoleManager, Warning, TEXT("Console object named '%s' already exists but is being registered again"), Name);
				return nullptr;
			}
			// The delegate is stored as the variant alternative of its exact type, which decides
			// the call form Execute uses.
			auto* NewCommand = new FConsoleCommand(Help, Flags, FConsoleCommand::FAnyDelegate(Command));
			Objects.Add(FEntry{ FString(Name), std::unique_ptr<IConsoleObject>(NewCommand) });
			return NewCommand;
		}

		IConsoleVariable* AddVariable(const TCHAR* Name, const FString& DefaultValue, const TCHAR* Help, uint32 Flags)
		{
			if (!Name || !*Name)
			{
				return nullptr;
			}
			std::lock_guard<std::recursive_mutex> Lock(Mutex);
			if (IConsoleObject* Existing = FindConsoleObject(Name, false))
			{
				UE_LOG(LogConsoleManager, Warning, TEXT("Console object named '%s' already exists but is being registered again"), Name);
				// A duplicate name hands back the existing object through AsVariable instead of
				// creating a new one.
				return Existing->AsVariable();
			}
			auto* Variable = new FConsoleVariable(DefaultValue, Help, Flags);
			Objects.Add(FEntry{ FString(Name), std::unique_ptr<IConsoleObject>(Variable) });
			return Variable;
		}

		/** A command may unregister itself while it runs; its object is deleted only after the outermost call. */
		void DeferDelete(std::unique_ptr<IConsoleObject> Object)
		{
			// Objects are small; keeping them until process exit is simpler than tracking calls in flight.
			if (Object)
			{
				std::lock_guard<std::recursive_mutex> Lock(Mutex);
				Retired.push_back(MoveTemp(Object));
			}
		}

		// Mutable so const lookups can take the lock.
		mutable std::recursive_mutex Mutex;
		TArray<FEntry> Objects;
		// Retired objects are freed only together with the manager, which GetManager never
		// destroys.
		std::vector<std::unique_ptr<IConsoleObject>> Retired;
	};

	FConsoleManager& GetManager()
	{
		// Never destroyed: FAutoConsoleCommand statics of other modules unregister at their unload.
		static FConsoleManager* Manager = new FConsoleManager();
		return *Manager;
	}
}

IConsoleManager& IConsoleManager::Get()
{
	return GetManager();
}

bool FHeadlessConsole::Execute(const FString& CommandLine, FOutputDevice& Output)
{
	// Runs the line without a world.
	return IConsoleManager::Get().ProcessUserConsoleInput(*CommandLine, Output, nullptr);
}

TArray<TPair<FString, FString>> FHeadlessConsole::ListCommands()
{
	return GetManager().List();
}

TArray<FString> FHeadlessConsole::SplitArguments(const FString& Arguments)
{
	TArray<FString> Result;
	const TCHAR* Cursor = *Arguments;
	// Skips whitespace before each token and stops at the end, so an empty or all-blank string
	// gives an empty array and "a  b" gives [a, b]; each token is read by FParse::Token, so its
	// quoting rules apply.
	for (;;)
	{
		while (*Cursor && FChar::IsWhitespace(*Cursor))
		{
			++Cursor;
		}
		if (!*Cursor)
		{
			break;
		}
		FString Token;
		FParse::Token(Cursor, Token, false);
		Result.Add(Token);
	}
	return Result;
}
