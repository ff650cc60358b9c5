/*
 * Locates the source and build folders fixed at compile time and prepares a throwaway copy of a
 * project for each test. FTestProject copies a source folder into an FTempDir, skipping build
 * output at the top level, and checks that the copy holds a .uproject; later reads and writes use
 * paths relative to that copy. SetPluginEnabled edits the .uproject JSON and writes it back with
 * tab indentation. Setup failures abort the process through Fatal instead of returning errors.
 */
#include "HeTest/TestProject.h"

#include <boost/json.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>
#include <unistd.h>

#ifndef HE_SUPPORT_SOURCE_DIR
#error "HE_SUPPORT_SOURCE_DIR must be defined by the build"
#endif
#ifndef HE_SUPPORT_BIN_DIR
#error "HE_SUPPORT_BIN_DIR must be defined by the build"
#endif

namespace fs = std::filesystem;

namespace HeTest
{
	namespace
	{
		// Aborting stops the whole test binary instead of letting tests run on a half-made
		// project.
		[[noreturn]] void Fatal(const std::string& Message)
		{
			std::fprintf(stderr, "HeTestSupport: %s\n", Message.c_str());
			std::abort();
		}

		// Copies a folder tree, following symbolic links, so the copy holds real files.
		void CopyTree(const fs::path& From, const fs::path& To, int Depth, bool bTopLevel)
		{
			// Following links can turn a link cycle into endless recursion; the depth limit stops
			// it.
			if (Depth > 32)
			{
				Fatal("folder tree too deep (symbolic link loop?) at " + From.string());
			}
			std::error_code Ec;
			fs::create_directories(To, Ec);
			if (Ec)
			{
				Fatal("cannot create " + To.string() + ": " + Ec.message());
			}
			for (const fs::directory_entry& Entry : fs::directory_iterator(From, Ec))
			{
				const std::string Name = Entry.path().filename().string();
				// Only the top level skips Intermediate, Saved and Binaries, so folders with those
				// names deeper down are copied; __pycache__ is skipped at every level.
				if (bTopLevel && (Name == "Intermediate" || Name == "Saved" || Name == "Binaries"))
				{
					continue;
				}
				if (Name == "__pycache__")
				{
					continue;
				}
				std::error_code StatEc;
				const fs::file_status Status = fs::status(Entry.path(), StatEc); // follows links
				if (StatEc)
				{
					continue; // dangling link: nothing to copy
				}
				// Anything that is neither a folder nor a regular file after following links is
				// left out.
				if (fs::is_directory(Status))
				{
					CopyTree(Entry.path(), To / Name, Depth + 1, false);
				}
				else if (fs::is_regular_file(Status))
				{
					std::error_code CopyEc;
					fs::copy_file(Entry.path(), To / Name, fs::copy_options::overwrite_existing, CopyEc);
					if (CopyEc)
					{
						Fatal("cannot copy " + Entry.path().string() + ": " + CopyEc.message());
					}
				}
			}
			// A folder that cannot be opened gives an empty loop and leaves its error in Ec, which
			// is checked here.
			if (Ec)
			{
				Fatal("cannot list " + From.string() + ": " + Ec.message());
			}
		}

		// Writes JSON the way the project files are written: tab indentation, one member a line.
		void WritePretty(std::ostream& Out, const boost::json::value& Value, int Indent)
		{
			// Nested levels get one more tab than Indent; empty objects and arrays stay as {} and
			// [], and keys and scalars are escaped by Boost.JSON's serializer.
			const std::string Tabs(static_cast<size_t>(Indent), '\t');
			if (Value.is_object())
			{
				const boost::json::object& Object = Value.get_object();
				if (Object.empty())
				{
					Out << "{}";
					return;
				}
				Out << "{\n";
				size_t Index = 0;
				for (const auto& Member : Object)
				{
					Out << Tabs << '\t' << boost::json::serialize(boost::json::value(Member.key())) << ": ";
					WritePretty(Out, Member.value(), Indent + 1);
					Out << (++Index < Object.size() ? ",\n" : "\n");
				}
				Out << Tabs << '}';
			}
			else if (Value.is_array())
			{
				const boost::json::array& Array = Value.get_array();
				if (Array.empty())
				{
					Out << "[]";
					return;
				}
				Out << "[\n";
				for (size_t Index = 0; Index < Array.size(); ++Index)
				{
					Out << Tabs << '\t';
					WritePretty(Out, Array[Index], Indent + 1);
					Out << (Index + 1 < Array.size() ? ",\n" : "\n");
				}
				Out << Tabs << ']';
			}
			else
			{
				Out << boost::json::serialize(Value);
			}
		}
	}

	fs::path SourceDir()
	{
		return fs::path(HE_SUPPORT_SOURCE_DIR);
	}

	// A non-empty HE_BIN_DIR overrides the build's folder, which also moves EditorExecutable.
	fs::path BinDir()
	{
		if (const char* Env = std::getenv("HE_BIN_DIR"); Env && *Env)
		{
			return fs::path(Env);
		}
		return fs::path(HE_SUPPORT_BIN_DIR);
	}

	fs::path EditorExecutable()
	{
		return BinDir() / "headless-editor";
	}

	fs::path DefaultProjectDir()
	{
		return SourceDir() / "Projects" / "Demo";
	}

	// Falls back to /tmp when the system temp path cannot be found; mkdtemp replaces the six X
	// characters with a unique suffix and creates the folder.
	FTempDir::FTempDir(const std::string& Prefix)
	{
		std::error_code Ec;
		fs::path Base = fs::temp_directory_path(Ec);
		if (Ec)
		{
			Base = "/tmp";
		}
		std::string Template = (Base / (Prefix + "-XXXXXX")).string();
		if (::mkdtemp(Template.data()) == nullptr)
		{
			Fatal("mkdtemp failed for " + Template);
		}
		Dir = Template;
	}

	// An HE_KEEP_TEMP set to anything but empty or 0 keeps the folder.
	FTempDir::~FTempDir()
	{
		const char* Keep = std::getenv("HE_KEEP_TEMP");
		if (Keep && *Keep && std::string(Keep) != "0")
		{
			return;
		}
		std::error_code Ec;
		fs::remove_all(Dir, Ec);
	}

	FTestProject::FTestProject(const fs::path& Source)
		: Temp("he-project")
	{
		std::error_code Ec;
		if (!fs::is_directory(Source, Ec))
		{
			Fatal("project folder not found: " + Source.string());
		}
		// The copy keeps the source folder's name, so Projects/Demo is copied to Demo inside the
		// temp folder.
		Root = Temp.Path() / Source.filename();
		CopyTree(Source, Root, 0, true);
		if (UprojectPath().empty())
		{
			Fatal("no .uproject in " + Source.string());
		}
	}

	// Returns the first .uproject at the top of Root in directory order, or an empty path.
	fs::path FTestProject::UprojectPath() const
	{
		std::error_code Ec;
		for (const fs::directory_entry& Entry : fs::directory_iterator(Root, Ec))
		{
			if (Entry.path().extension() == ".uproject")
			{
				return Entry.path();
			}
		}
		return {};
	}

	std::string FTestProject::Name() const
	{
		return UprojectPath().stem().string();
	}

	// Every entry whose Name matches gets its Enabled flag, so duplicates are all updated; with no
	// match a new entry is appended. A missing or non-array Plugins member becomes an empty array
	// first, and an unreadable or non-object file returns false.
	bool FTestProject::SetPluginEnabled(const std::string& Plugin, bool bEnabled)
	{
		const fs::path File = UprojectPath();
		std::ifstream In(File, std::ios::binary);
		if (!In)
		{
			return false;
		}
		std::stringstream Text;
		Text << In.rdbuf();
		In.close();

		boost::system::error_code Ec;
		boost::json::value Document = boost::json::parse(Text.str(), Ec);
		if (Ec || !Document.is_object())
		{
			return false;
		}
		boost::json::object& Root = Document.get_object();
		boost::json::value& PluginsValue = Root["Plugins"];
		if (!PluginsValue.is_array())
		{
			PluginsValue = boost::json::array();
		}
		boost::json::array& Plugins = PluginsValue.get_array();
		bool bFound = false;
		for (boost::json::value& Entry : Plugins)
		{
			if (!Entry.is_object())
			{
				continue;
			}
			boost::json::object& Object = Entry.get_object();
			const boost::json::value* Name = Object.if_contains("Name");
			if (Name && Name->is_string() && Name->get_string() == Plugin)
			{
				Object["Enabled"] = bEnabled;
				bFound = true;
			}
		}
		if (!bFound)
		{
			boost::json::object Entry;
			Entry["Name"] = Plugin;
			Entry["Enabled"] = bEnabled;
			Plugins.push_back(std::move(Entry));
		}

		std::ostringstream Out;
		WritePretty(Out, Document, 0);
		Out << '\n';
		// The filename alone works as a relative path because the .uproject sits at Root's top
		// level.
		return WriteFile(File.filename(), Out.str());
	}

	std::string FTestProject::ReadFile(const fs::path& Relative) const
	{
		std::ifstream In(Root / Relative, std::ios::binary);
		if (!In)
		{
			return {};
		}
		std::stringstream Text;
		Text << In.rdbuf();
		return Text.str();
	}

	// Creates missing parent folders and truncates any existing file; the result reflects the
	// stream state after writing.
	bool FTestProject::WriteFile(const fs::path& Relative, const std::string& Content) const
	{
		const fs::path Target = Root / Relative;
		std::error_code Ec;
		fs::create_directories(Target.parent_path(), Ec);
		std::ofstream Out(Target, std::ios::binary | std::ios::trunc);
		if (!Out)
		{
			return false;
		}
		Out << Content;
		return static_cast<bool>(Out);
	}
}
