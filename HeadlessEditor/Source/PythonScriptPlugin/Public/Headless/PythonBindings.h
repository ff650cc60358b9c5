// Adding native functions and classes to the `unreal` Python package from other modules.
//
// The `unreal` package (HeadlessEditor/Python/unreal) re-exports the native module
// `_unreal_core`. Any module can add to `_unreal_core` without touching this plug-in: it
// registers a binding function, which runs on the native module when the interpreter creates
// it (or at once, when the interpreter is already running).
//
// This header includes pybind11: include it only from the .cpp files that define bindings,
// and link the CMake target `PythonScriptPluginBindings` (it brings the pybind11 and Python
// include folders). Keep it out of Public headers.
//
//   #include "Headless/PythonBindings.h"
//   PYTHON_HEADLESS_BINDING(EditorAssetLibrary, Module)
//   {
//       pybind11::class_<FMyLibrary>(Module, "EditorAssetLibrary")
//           .def_static("does_asset_exist", &FMyLibrary::DoesAssetExist);
//   }
#pragma once

#if !__has_include(<pybind11/pybind11.h>)
#error "Headless/PythonBindings.h needs pybind11: link the PythonScriptPluginBindings target"
#endif

// Core's assertion macros share names with pybind11 members (handle::check, array::ensure):
// hide them while pybind11 is parsed, whatever was included first.
#pragma push_macro("check")
#pragma push_macro("verify")
#pragma push_macro("ensure")
#pragma push_macro("unimplemented")
#undef check
#undef verify
#undef ensure
#undef unimplemented
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>
#pragma pop_macro("unimplemented")
#pragma pop_macro("ensure")
#pragma pop_macro("verify")
#pragma pop_macro("check")

#include <cstdint>
#include <functional>

namespace PythonHeadless
{
	// Called with the GIL held. Exceptions are caught, logged to LogPython at Error and the
	// binding is skipped; the other bindings still run.
	using FNativeBindingFunction = std::function<void(pybind11::module_& NativeModule)>;

	// What crosses the library boundary: pybind11's types are hidden in every library, so the
	// exported functions take the module as a plain PyObject*.
	using FRawNativeBindingFunction = std::function<void(PyObject* NativeModule)>;
	PYTHONSCRIPTPLUGIN_API uint64_t RegisterRawNativeBinding(const char* Name, FRawNativeBindingFunction Function);

	// Registers a binding (Name is for messages). Returns a handle for UnregisterNativeBinding;
	// bindings run in registration order.
	inline uint64_t RegisterNativeBinding(const char* Name, FNativeBindingFunction Function)
	{
		return RegisterRawNativeBinding(Name, [Function = std::move(Function)](PyObject* NativeModule)
		{
			pybind11::module_ Module = pybind11::reinterpret_borrow<pybind11::module_>(NativeModule);
			Function(Module);
		});
	}

	// Forgets a binding. When the interpreter is running, the names that binding added to the
	// native module are removed, so new calls no longer reach the registering module. Objects
	// that scripts already hold still point into it: a module that registers bindings must stay
	// loaded while Python runs (engine modules linked into the program always are).
	PYTHONSCRIPTPLUGIN_API void UnregisterNativeBinding(uint64_t Handle);

	// Static registrant: registers at construction (library load), unregisters at destruction.
	class FNativeBindingRegistrant
	{
	public:
		FNativeBindingRegistrant(const char* Name, FNativeBindingFunction Function)
			: Handle(RegisterNativeBinding(Name, std::move(Function)))
		{
		}
		~FNativeBindingRegistrant() { UnregisterNativeBinding(Handle); }
		FNativeBindingRegistrant(const FNativeBindingRegistrant&) = delete;
		FNativeBindingRegistrant& operator=(const FNativeBindingRegistrant&) = delete;

	private:
		uint64_t Handle;
	};
}

// Defines a binding function and registers it when the library is loaded.
#define PYTHON_HEADLESS_BINDING(Name, ModuleVar)                                                            \
	static void PythonHeadlessBinding_##Name(pybind11::module_& ModuleVar);                                 \
	static ::PythonHeadless::FNativeBindingRegistrant PythonHeadlessBindingRegistrant_##Name(               \
		#Name, &PythonHeadlessBinding_##Name);                                                              \
	static void PythonHeadlessBinding_##Name(pybind11::module_& ModuleVar)
