// Test support: throw-away copies of a project on disk.
//
// Each end-to-end test works on its own copy of a project (Projects/Demo by default), made in
// a fresh temporary folder with symbolic links followed, so a test may change the copy (its
// plug-in's Resources, its Content, its .uproject) without touching the repository.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace HeTest
{
	/** Root of the source tree (the folder holding Projects/, Plugins/, HeadlessEditor/). */
	std::filesystem::path SourceDir();

	/** Folder holding headless-editor and the engine modules. HE_BIN_DIR in the environment wins. */
	std::filesystem::path BinDir();

	/** Full path of the headless-editor executable. */
	std::filesystem::path EditorExecutable();

	/** Projects/Demo of the source tree. */
	std::filesystem::path DefaultProjectDir();

	/** A fresh, empty temporary folder, removed with its contents on destruction.
	 *  Set HE_KEEP_TEMP=1 in the environment to keep it for a post-mortem. */
	class FTempDir
	{
	public:
		explicit FTempDir(const std::string& Prefix = "he-test");
		~FTempDir();
		FTempDir(const FTempDir&) = delete;
		FTempDir& operator=(const FTempDir&) = delete;

		const std::filesystem::path& Path() const { return Dir; }

	private:
		std::filesystem::path Dir;
	};

	/** A copy of a project in its own temporary folder. */
	class FTestProject
	{
	public:
		/** Copies Source (a folder holding one .uproject) into a fresh temporary folder. Symbolic
		 *  links are followed (the copy holds real files); Intermediate/, Saved/ and Binaries/ of
		 *  the source are left out so every copy starts clean. Aborts the test program with a
		 *  message when the source cannot be copied. */
		explicit FTestProject(const std::filesystem::path& Source = DefaultProjectDir());

		/** The copy's root folder (holds the .uproject). Its name is the source folder's name. */
		const std::filesystem::path& Dir() const { return Root; }

		/** The copy's .uproject file. */
		std::filesystem::path UprojectPath() const;

		/** The project's name (the .uproject file's stem). */
		std::string Name() const;

		/** Sets "Enabled" of the plug-in's entry in the .uproject's "Plugins" array, adding an
		 *  entry when there is none. Other content and key order are kept. Returns false when the
		 *  file cannot be read, parsed or written. */
		bool SetPluginEnabled(const std::string& Plugin, bool bEnabled);

		/** Reads a file of the copy (path relative to Dir()); empty when missing. */
		std::string ReadFile(const std::filesystem::path& Relative) const;

		/** Writes a file of the copy (path relative to Dir()), creating its folders. */
		bool WriteFile(const std::filesystem::path& Relative, const std::string& Content) const;

	private:
		FTempDir Temp;
		std::filesystem::path Root;
	};
}
