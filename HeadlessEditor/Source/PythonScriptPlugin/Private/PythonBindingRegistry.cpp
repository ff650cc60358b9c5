/*
 * Keeps a process-wide list of native binding functions that add attributes to the native Python
 * module. It runs all of them when the module is built, and runs a single one at registration if
 * the interpreter is already up. Each run compares the module's `__dict__` keys before and after,
 * and records the new names against the binding's handle. Unregistering drops the entry and
 * deletes those recorded names from the module. The mutex guards only the list and the handle
 * counter, so callers copy a binding out under the lock and run it after releasing it.
 */
#include "Headless/PythonBindings.h"

#include "PythonInterpreter.h"
#include "PythonNativeModule.h"

#include <pybind11/embed.h>

#include <algorithm>
#include <mutex>
#include <set>
#include <string>
#include <vector>

namespace py = pybind11;

namespace
{
	struct FBinding
	{
		// Issued from NextHandle, which starts at 1, so a registered binding never carries the
		// default 0.
		uint64_t Handle = 0;
		std::string Name;
		PythonHeadless::FRawNativeBindingFunction Function;
		// Only names absent before the run count, so unregistering never deletes attributes that
		// existed earlier.
		std::vector<std::string> AddedNames; // what it put into the running native module
	};

	struct FRegistry
	{
		std::mutex Mutex;
		std::vector<FBinding> Bindings;
		uint64_t NextHandle = 1;
	};

	FRegistry& GetRegistry()
	{
		static FRegistry* Registry = new FRegistry(); // outlives every static registrant
		return *Registry;
	}

	// Keys are converted with `str()` into a sorted set so RunOne can test membership with count.
	std::set<std::string> Names(py::module_& Module)
	{
		std::set<std::string> Result;
		for (const auto& Item : py::dict(Module.attr("__dict__")))
		{
			Result.insert(py::str(Item.first).cast<std::string>());
		}
		return Result;
	}

	// Runs one binding with the GIL held; returns the names it added.
	std::vector<std::string> RunOne(const std::string& Name, const PythonHeadless::FRawNativeBindingFunction& Function,
		py::module_& Module)
	{
		// The after-snapshot is taken even when the binding throws, so names it added before
		// failing are still recorded.
		const std::set<std::string> Before = Names(Module);
		try
		{
			Function(Module.ptr());
		}
		catch (py::error_already_set& Error)
		{
			PythonEmbed::FInterpreter::Get().Emit(PythonEmbed::ELevel::Error,
				"Native binding '" + Name + "' failed: " + Error.what());
		}
		catch (const std::exception& Error)
		{
			PythonEmbed::FInterpreter::Get().Emit(PythonEmbed::ELevel::Error,
				"Native binding '" + Name + "' failed: " + Error.what());
		}
		// Example: before {`Paths`}, after {`Paths`, `Foo`} gives Added = [`Foo`]; a binding that
		// only rebinds `Paths` yields an empty list.
		std::vector<std::string> Added;
		for (const std::string& Entry : Names(Module))
		{
			if (!Before.count(Entry))
			{
				Added.push_back(Entry);
			}
		}
		return Added;
	}
}

namespace
{
	// If the handle was unregistered while its binding ran, no entry matches and the names stay in
	// the module unrecorded.
	void StoreAddedNames(uint64_t Handle, std::vector<std::string> AddedNames)
	{
		FRegistry& Registry = GetRegistry();
		std::lock_guard<std::mutex> Lock(Registry.Mutex);
		for (FBinding& Binding : Registry.Bindings)
		{
			if (Binding.Handle == Handle)
			{
				Binding.AddedNames = std::move(AddedNames);
			}
		}
	}
}

// The registry's lock is never held while the GIL is being taken or while a binding runs, so a
// binding may register or unregister others and Python threads cannot deadlock against it.
namespace PythonEmbed
{
	void RunNativeModuleBindings(py::module_& Module)
	{
		FRegistry& Registry = GetRegistry();
		// Index loop: a binding may register further bindings, which are appended and run too.
		for (size_t Index = 0;; ++Index)
		{
			// A copy is taken so the function runs after the lock is released.
			FBinding Binding;
			{
				std::lock_guard<std::mutex> Lock(Registry.Mutex);
				if (Index >= Registry.Bindings.size())
				{
					break;
				}
				Binding = Registry.Bindings[Index];
			}
			StoreAddedNames(Binding.Handle, RunOne(Binding.Name, Binding.Function, Module));
		}
	}
}

namespace PythonHeadless
{
	uint64_t RegisterRawNativeBinding(const char* Name, FRawNativeBindingFunction Function)
	{
		FRegistry& Registry = GetRegistry();
		FBinding Binding;
		{
			std::lock_guard<std::mutex> Lock(Registry.Mutex);
			Binding = FBinding{Registry.NextHandle++, Name ? Name : "", std::move(Function), {}};
			Registry.Bindings.push_back(Binding);
		}

		// Before initialization the binding only waits in the list until RunNativeModuleBindings
		// picks it up.
		if (PythonEmbed::FInterpreter::Get().IsInitialized())
		{
			py::gil_scoped_acquire Gil;
			try
			{
				py::module_ Module = py::module_::import(PythonEmbed::NativeModuleName);
				StoreAddedNames(Binding.Handle, RunOne(Binding.Name, Binding.Function, Module));
			}
			catch (py::error_already_set& Error)
			{
				PythonEmbed::FInterpreter::Get().Emit(PythonEmbed::ELevel::Error,
					"Native binding '" + Binding.Name + "' failed: " + Error.what());
			}
		}
		return Binding.Handle;
	}

	void UnregisterNativeBinding(uint64_t Handle)
	{
		FRegistry& Registry = GetRegistry();
		std::vector<std::string> AddedNames;
		{
			std::lock_guard<std::mutex> Lock(Registry.Mutex);
			auto It = std::find_if(Registry.Bindings.begin(), Registry.Bindings.end(),
				[Handle](const FBinding& Binding) { return Binding.Handle == Handle; });
			if (It == Registry.Bindings.end())
			{
				return;
			}
			AddedNames = std::move(It->AddedNames);
			Registry.Bindings.erase(It);
		}
		// Skips taking the GIL when nothing was recorded or there is no interpreter.
		if (PythonEmbed::FInterpreter::Get().IsInitialized() && !AddedNames.empty())
		{
			py::gil_scoped_acquire Gil;
			try
			{
				py::module_ Module = py::module_::import(PythonEmbed::NativeModuleName);
				for (const std::string& Entry : AddedNames)
				{
					// A name may already be gone, for example deleted by Python code, so presence
					// is checked before delattr.
					if (py::hasattr(Module, Entry.c_str()))
					{
						py::delattr(Module, Entry.c_str());
					}
				}
			}
			catch (py::error_already_set& Error)
			{
				// Import or delete failures are reported as unraisable and never propagate to the
				// caller.
				Error.discard_as_unraisable("removing a native binding");
			}
		}
	}
}
