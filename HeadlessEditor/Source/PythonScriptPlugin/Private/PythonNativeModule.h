// Private link between the interpreter and the binding registry.
#pragma once

#include <pybind11/pybind11.h>

namespace PythonEmbed
{
	// Runs every registered binding function on the freshly created native module, in
	// registration order. A binding that throws is reported and skipped.
	void RunNativeModuleBindings(pybind11::module_& Module);
}
