// The engine-backed parts of `unreal` that this plug-in provides itself: Paths and
// SystemLibrary. Registered like any other module's bindings.
#include "Headless/PythonBindings.h"

#include "Headless/StringConv.h"
#include "Misc/EngineVersion.h"
#include "Misc/Paths.h"


namespace py = pybind11;

namespace
{
	// Empty tag types give py::class_ something to wrap. `Paths` and `SystemLibrary` therefore
	// appear as classes with only static methods, and since no `__init__` is defined they cannot
	// be constructed from Python.
	struct FPathsScope
	{
	};
	struct FSystemLibraryScope
	{
	};

	// The FString-returning function is a template argument, so each instantiation is a distinct
	// zero-argument function that def_static can bind. It returns the path converted to a UTF-8
	// std::string.
	template <FString (*Function)()>
	std::string PathOf()
	{
		return ToUtf8Std(Function());
	}
}

// Strings cross in both directions as UTF-8, and each string-taking method accepts the keyword
// `path`.
PYTHON_HEADLESS_BINDING(Paths, Module)
{
	py::class_<FPathsScope>(Module, "Paths", "File and folder paths of the engine and the open project.")
		.def_static("project_dir", &PathOf<&FPaths::ProjectDir>)
		.def_static("project_content_dir", &PathOf<&FPaths::ProjectContentDir>)
		.def_static("project_intermediate_dir", &PathOf<&FPaths::ProjectIntermediateDir>)
		.def_static("project_saved_dir", &PathOf<&FPaths::ProjectSavedDir>)
		.def_static("project_plugins_dir", &PathOf<&FPaths::ProjectPluginsDir>)
		.def_static("project_config_dir", &PathOf<&FPaths::ProjectConfigDir>)
		.def_static("engine_dir", &PathOf<&FPaths::EngineDir>)
		.def_static("get_project_file_path", []() { return ToUtf8Std(FPaths::GetProjectFilePath()); })
		.def_static("convert_relative_path_to_full",
			[](const std::string& Path) { return ToUtf8Std(FPaths::ConvertRelativePathToFull(FromUtf8Std(Path))); },
			py::arg("path"))
		.def_static("file_exists", [](const std::string& Path) { return FPaths::FileExists(FromUtf8Std(Path)); },
			py::arg("path"))
		.def_static("directory_exists",
			[](const std::string& Path) { return FPaths::DirectoryExists(FromUtf8Std(Path)); }, py::arg("path"));
}

// The directory queries reuse the Paths instantiations, so `get_project_directory` returns exactly
// what `Paths.project_dir` returns.
PYTHON_HEADLESS_BINDING(SystemLibrary, Module)
{
	py::class_<FSystemLibraryScope>(Module, "SystemLibrary", "General engine queries.")
		.def_static("get_engine_version", []() { return ToUtf8Std(FEngineVersion::Current().ToString()); })
		.def_static("get_project_directory", &PathOf<&FPaths::ProjectDir>)
		.def_static("get_project_content_directory", &PathOf<&FPaths::ProjectContentDir>)
		.def_static("get_project_saved_directory", &PathOf<&FPaths::ProjectSavedDir>);
}
