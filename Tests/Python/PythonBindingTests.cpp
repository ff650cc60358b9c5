// Other modules adding native bindings to `unreal` through the registry.
#include "PythonTestSupport.h"

#include "Headless/PythonBindings.h"
#include "Headless/StringConv.h"

namespace py = pybind11;

// Registered when the test program loads, before any interpreter exists, as an engine module's
// bindings are.
PYTHON_HEADLESS_BINDING(TestStaticBinding, Module)
{
	Module.def("test_static_binding", [](int Value) { return Value * 3; });
}

PYTHON_HEADLESS_BINDING(TestFailingBinding, Module)
{
	Module.def("test_added_before_failure", [] { return 1; });
	throw std::runtime_error("this binding is broken");
}

TEST_F(PythonTest, BindingsRegisteredAtLoadAreInTheUnrealPackage)
{
	LoadPlugin();
	EXPECT_TRUE(Run(TEXT("import unreal\nassert unreal.test_static_binding(5) == 15")));
	// The failure of one binding was reported and did not stop the others.
	EXPECT_TRUE(Run(TEXT("assert unreal.Paths and unreal.SystemLibrary")));
}

TEST_F(PythonTest, ABrokenBindingIsReportedAndTheOthersStillRun)
{
	LoadPlugin();
	bool bReported = false;
	for (const FCapturedLine& Line : PythonLines())
	{
		bReported |= Line.Verbosity == ELogVerbosity::Error &&
			Line.Text == TEXT("Native binding 'TestFailingBinding' failed: this binding is broken");
	}
	EXPECT_TRUE(bReported);
	EXPECT_TRUE(Run(TEXT("import unreal\nassert unreal.test_static_binding(1) == 3")));
}

TEST_F(PythonTest, BindingsRegisteredWhilePythonRunsApplyAtOnceAndCanBeRemoved)
{
	LoadPlugin();
	ASSERT_TRUE(Run(TEXT("import unreal")));
	struct FCounter
	{
		int Value = 0;
	};
	const uint64_t Handle = PythonHeadless::RegisterNativeBinding("LateCounter", [](py::module_& Module)
	{
		py::class_<FCounter>(Module, "LateCounter")
			.def(py::init<>())
			.def("bump", [](FCounter& Counter) { return ++Counter.Value; });
		Module.def("late_text", [] { return std::string("spät ✓"); });
	});
	EXPECT_TRUE(Run(TEXT("c = unreal.LateCounter(); c.bump(); assert c.bump() == 2")));
	EXPECT_TRUE(Run(FromUtf8Std("assert unreal.late_text() == 'spät ✓'")));
	EXPECT_TRUE(Run(TEXT("assert 'late_text' in dir(unreal)")));
	EXPECT_TRUE(Run(TEXT("del c")));

	PythonHeadless::UnregisterNativeBinding(Handle);
	ClearLog();
	EXPECT_FALSE(Run(TEXT("unreal.late_text()")));
	EXPECT_FALSE(Run(TEXT("unreal.LateCounter")));
	EXPECT_TRUE(Run(TEXT("assert not hasattr(unreal, 'late_text')")));
	// Unregistering twice, or an unknown handle, is harmless.
	PythonHeadless::UnregisterNativeBinding(Handle);
	PythonHeadless::UnregisterNativeBinding(0);
}
