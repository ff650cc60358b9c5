#include "PythonInterpreter.h"

#include "PythonNativeModule.h"

#include <pybind11/embed.h>

#include <csignal>
#include <pthread.h>
#include <cstring>

namespace py = pybind11;

namespace PythonEmbed
{
namespace
{
	// sys.stdout / sys.stderr replacement: collects text and hands complete lines to the
	// interpreter's sink. Only touched with the GIL held, so it needs no lock of its own.
	class FOutputStream
	{
	public:
		explicit FOutputStream(ELevel InLevel) : Level(InLevel) {}

		size_t Write(const py::str& Text)
		{
			const std::string Utf8 = ToUtf8(Text);
			Buffer += Utf8;
			size_t Start = 0;
			for (size_t Newline = Buffer.find('\n'); Newline != std::string::npos; Newline = Buffer.find('\n', Start))
			{
				FInterpreter::Get().Emit(Level, std::string_view(Buffer).substr(Start, Newline - Start));
				Start = Newline + 1;
			}
			Buffer.erase(0, Start);
			return static_cast<size_t>(PyUnicode_GetLength(Text.ptr()));
		}

		void Flush()
		{
			if (!Buffer.empty())
			{
				std::string Pending;
				Pending.swap(Buffer);
				FInterpreter::Get().Emit(Level, Pending);
			}
		}

		static std::string ToUtf8(const py::handle& Text)
		{
			// Lone surrogates cannot be encoded; show them escaped rather than failing the write.
			py::object Bytes = py::reinterpret_steal<py::object>(
				PyUnicode_AsEncodedString(Text.ptr(), "utf-8", "backslashreplace"));
			if (!Bytes)
			{
				throw py::error_already_set();
			}
			return std::string(PyBytes_AS_STRING(Bytes.ptr()), static_cast<size_t>(PyBytes_GET_SIZE(Bytes.ptr())));
		}

	private:
		ELevel Level;
		std::string Buffer;
	};

	PyObject* CreateNativeModule()
	{
		static PyModuleDef Definition;
		try
		{
			py::module_ Module = py::module_::create_extension_module(NativeModuleName, nullptr, &Definition);

			py::class_<FOutputStream>(Module, "_OutputStream", "Line-buffered text stream that writes to the log.")
				.def("write", &FOutputStream::Write, py::arg("text"))
				.def("flush", &FOutputStream::Flush)
				.def("writable", [](const FOutputStream&) { return true; })
				.def("readable", [](const FOutputStream&) { return false; })
				.def("seekable", [](const FOutputStream&) { return false; })
				.def("isatty", [](const FOutputStream&) { return false; })
				.def_property_readonly("closed", [](const FOutputStream&) { return false; })
				.def_property_readonly("encoding", [](const FOutputStream&) { return "utf-8"; })
				.def_property_readonly("errors", [](const FOutputStream&) { return "backslashreplace"; });

			auto LogAt = [](ELevel Level)
			{
				return [Level](const py::object& Message)
				{
					FInterpreter::Get().Emit(Level, FOutputStream::ToUtf8(py::str(Message)));
				};
			};
			Module.def("log", LogAt(ELevel::Info), py::arg("arg"), "Logs the text of the argument at Log.");
			Module.def("log_warning", LogAt(ELevel::Warning), py::arg("arg"), "Logs the text of the argument at Warning.");
			Module.def("log_error", LogAt(ELevel::Error), py::arg("arg"), "Logs the text of the argument at Error.");

			// Later modules register getters here: kind ("editor", "engine") -> class name -> callable.
			py::dict Getters;
			Getters["editor"] = py::dict();
			Getters["engine"] = py::dict();
			Module.attr("_subsystem_getters") = Getters;

			RunNativeModuleBindings(Module);
			return Module.release().ptr();
		}
		catch (py::error_already_set& Error)
		{
			Error.restore();
			return nullptr;
		}
		catch (const std::exception& Error)
		{
			PyErr_SetString(PyExc_ImportError, Error.what());
			return nullptr;
		}
	}

	bool IsInInittab(const char* Name)
	{
		for (const _inittab* Entry = PyImport_Inittab; Entry && Entry->name; ++Entry)
		{
			if (std::strcmp(Entry->name, Name) == 0)
			{
				return true;
			}
		}
		return false;
	}

	// Splits formatted exception text into log lines.
	void EmitLines(ELevel Level, std::string_view Text)
	{
		while (!Text.empty())
		{
			const size_t Newline = Text.find('\n');
			FInterpreter::Get().Emit(Level, Text.substr(0, Newline));
			if (Newline == std::string_view::npos)
			{
				break;
			}
			Text.remove_prefix(Newline + 1);
		}
	}

	// The path of a .py file when the command names one (optionally followed by arguments,
	// quoted as a shell would), with the argument vector; empty when the command is code.
	bool ParseFileCommand(const py::str& Command, std::string& OutPath, py::list& OutArgv)
	{
		const std::string Text = FOutputStream::ToUtf8(Command);
		if (Text.find('\n') != std::string::npos)
		{
			return false;
		}
		py::list Tokens;
		try
		{
			Tokens = py::module_::import("shlex").attr("split")(Command);
		}
		catch (py::error_already_set&)
		{
			return false; // unbalanced quotes and the like: it is code, not a file name
		}
		if (Tokens.empty())
		{
			return false;
		}
		const std::string First = FOutputStream::ToUtf8(Tokens[0]);
		if (First.size() < 4 || strncasecmp(First.c_str() + First.size() - 3, ".py", 3) != 0)
		{
			return false;
		}
		py::object OsPath = py::module_::import("os.path");
		std::string Resolved;
		if (OsPath.attr("isfile")(First).cast<bool>())
		{
			Resolved = OsPath.attr("abspath")(First).cast<std::string>();
		}
		else if (!OsPath.attr("isabs")(First).cast<bool>())
		{
			for (const py::handle Entry : py::module_::import("sys").attr("path"))
			{
				if (!py::isinstance<py::str>(Entry))
				{
					continue;
				}
				py::object Candidate = OsPath.attr("join")(Entry, First);
				if (OsPath.attr("isfile")(Candidate).cast<bool>())
				{
					Resolved = OsPath.attr("abspath")(Candidate).cast<std::string>();
					break;
				}
			}
		}
		if (Resolved.empty())
		{
			return false;
		}
		OutPath = Resolved;
		OutArgv = Tokens;
		OutArgv[0] = py::str(Resolved);
		return true;
	}
}

FInterpreter& FInterpreter::Get()
{
	static FInterpreter Instance;
	return Instance;
}

void FInterpreter::SetOutputSink(FOutputSink InSink)
{
	std::lock_guard<std::mutex> Lock(SinkMutex);
	Sink = std::move(InSink);
}

void FInterpreter::Emit(ELevel Level, std::string_view Text)
{
	FOutputSink Current;
	{
		std::lock_guard<std::mutex> Lock(SinkMutex);
		Current = Sink;
	}
	if (Current)
	{
		Current(Level, Text);
	}
}

bool FInterpreter::Initialize(const FInitOptions& Options, std::string& OutError)
{
	if (bInitialized)
	{
		return true;
	}
	if (Py_IsInitialized())
	{
		OutError = "a Python interpreter is already running in this process";
		return false;
	}

	// The inittab is reset when an interpreter is finalised, so add the native module for
	// every start, not once at load time.
	if (!IsInInittab(NativeModuleName) && PyImport_AppendInittab(NativeModuleName, &CreateNativeModule) != 0)
	{
		OutError = "cannot register the native module";
		return false;
	}

	// UTF-8 everywhere, whatever the process locale (tests run with LANG=C).
	PyPreConfig PreConfig;
	PyPreConfig_InitIsolatedConfig(&PreConfig);
	PreConfig.utf8_mode = 1;
	PyStatus Status = Py_PreInitialize(&PreConfig);
	if (PyStatus_Exception(Status))
	{
		OutError = Status.err_msg ? Status.err_msg : "pre-initialisation failed";
		return false;
	}

	PyConfig Config;
	PyConfig_InitIsolatedConfig(&Config);
	Config.install_signal_handlers = 0; // SIGINT belongs to the program
	Config.parse_argv = 0;
	Config.write_bytecode = 0;          // keep project and plug-in folders free of __pycache__
	Config.site_import = 1;
	if (!Options.Home.empty())
	{
		Status = PyConfig_SetBytesString(&Config, &Config.home, Options.Home.c_str());
		if (PyStatus_Exception(Status))
		{
			PyConfig_Clear(&Config);
			OutError = Status.err_msg ? Status.err_msg : "bad Python home";
			return false;
		}
	}
	// The `signal` module installs CPython's SIGINT handler when it is first imported and finds
	// the default disposition, whatever install_signal_handlers says. SIGINT and SIGTERM stop the
	// program cleanly, so import it now and give the program its dispositions back.
	struct sigaction SavedInt = {};
	struct sigaction SavedTerm = {};
	sigaction(SIGINT, nullptr, &SavedInt);
	sigaction(SIGTERM, nullptr, &SavedTerm);
	try
	{
		py::initialize_interpreter(&Config, 0, nullptr, false);
		py::module_ Signal = py::module_::import("signal");
		// RequestInterrupt sends a signal of its own to this thread; CPython's handler for it raises
		// KeyboardInterrupt here, as SIGINT does in a Python program. (Only the thread that starts
		// the interpreter may install handlers; elsewhere commands cannot be interrupted.)
		try
		{
			Signal.attr("signal")(InterruptSignal(), Signal.attr("default_int_handler"));
			MainThread = static_cast<unsigned long>(pthread_self());
			bCanInterrupt = true;
		}
		catch (py::error_already_set&)
		{
			bCanInterrupt = false;
		}
	}
	catch (py::error_already_set& Error)
	{
		OutError = Error.what();
		py::finalize_interpreter();
		sigaction(SIGINT, &SavedInt, nullptr);
		sigaction(SIGTERM, &SavedTerm, nullptr);
		return false;
	}
	catch (const std::exception& Error)
	{
		OutError = Error.what();
		return false;
	}
	sigaction(SIGINT, &SavedInt, nullptr);
	sigaction(SIGTERM, &SavedTerm, nullptr);

	try
	{
		py::module_ Sys = py::module_::import("sys");
		py::module_::import(NativeModuleName); // creates the stream type and runs the bindings
		Sys.attr("stdout") = py::cast(FOutputStream(ELevel::Info));
		Sys.attr("stderr") = py::cast(FOutputStream(ELevel::Error));
		// Standard input belongs to the program's console: a script that asks for input gets
		// EOFError at once instead of stealing console lines or blocking the game thread.
		Sys.attr("stdin") = py::module_::import("io").attr("StringIO")();
		py::list Argv;
		Argv.append("");
		Sys.attr("argv") = Argv;

		py::list Path = Sys.attr("path");
		for (auto It = Options.FrontPaths.rbegin(); It != Options.FrontPaths.rend(); ++It)
		{
			if (!Path.contains(py::str(*It)))
			{
				Path.insert(0, py::str(*It));
			}
		}
		for (const std::string& Entry : Options.BackPaths)
		{
			if (!Path.contains(py::str(Entry)))
			{
				Path.append(py::str(Entry));
			}
		}
	}
	catch (const std::exception& Error)
	{
		OutError = std::string("setting up the interpreter failed: ") + Error.what();
		py::finalize_interpreter();
		return false;
	}

	bInitialized = true;
	SavedThreadState = PyEval_SaveThread();
	return true;
}

void FInterpreter::Finalize()
{
	if (!bInitialized)
	{
		return;
	}
	// Finalising gives the interrupt signal its default action (ending the process) back.
	bCanInterrupt = false;
	PyEval_RestoreThread(static_cast<PyThreadState*>(SavedThreadState));
	SavedThreadState = nullptr;
	FlushStreams();
	// Anything printed while the interpreter winds down (atexit handlers, __del__) still
	// reaches the log through our streams, which stay installed until the end.
	py::finalize_interpreter();
	bInitialized = false;
}

void FInterpreter::FlushStreams()
{
	for (const char* Name : {"stdout", "stderr"})
	{
		PyObject* Stream = PySys_GetObject(Name); // borrowed
		if (Stream && Stream != Py_None)
		{
			PyObject* Result = PyObject_CallMethod(Stream, "flush", nullptr);
			Py_XDECREF(Result);
			if (!Result)
			{
				PyErr_Clear();
			}
		}
	}
}

void FInterpreter::AddSysPath(const std::string& Entry, bool bFront)
{
	if (!bInitialized)
	{
		return;
	}
	py::gil_scoped_acquire Gil;
	try
	{
		py::list Path = py::module_::import("sys").attr("path");
		if (!Path.contains(py::str(Entry)))
		{
			if (bFront)
			{
				Path.insert(0, py::str(Entry));
			}
			else
			{
				Path.append(py::str(Entry));
			}
		}
	}
	catch (py::error_already_set& Error)
	{
		Error.discard_as_unraisable("adding to sys.path");
	}
}

void FInterpreter::ReportCurrentException(FExecResult& Out)
{
	// Called inside a catch of error_already_set, after the error was restored.
	PyObject* Type = nullptr;
	PyObject* Value = nullptr;
	PyObject* Trace = nullptr;
	PyErr_Fetch(&Type, &Value, &Trace);
	PyErr_NormalizeException(&Type, &Value, &Trace);
	if (Trace && Value)
	{
		PyException_SetTraceback(Value, Trace);
	}
	py::object TypeObj = py::reinterpret_steal<py::object>(Type);
	py::object ValueObj = py::reinterpret_steal<py::object>(Value);
	py::object TraceObj = py::reinterpret_steal<py::object>(Trace);

	if (TypeObj && PyErr_GivenExceptionMatches(TypeObj.ptr(), PyExc_SystemExit))
	{
		// A script that ends itself with sys.exit() must not end the editor. Exit code
		// None or 0 is a normal end; anything else is a failure like an exception.
		py::object Code = ValueObj ? py::getattr(ValueObj, "code", py::none()) : py::none();
		if (Code.is_none() || (py::isinstance<py::int_>(Code) && Code.cast<long long>() == 0))
		{
			Out.bSuccess = true;
			return;
		}
	}

	std::string Text;
	try
	{
		py::list Lines = py::module_::import("traceback").attr("format_exception")(
			TypeObj ? TypeObj : py::none(), ValueObj ? ValueObj : py::none(), TraceObj ? TraceObj : py::none());
		for (const py::handle Line : Lines)
		{
			Text += FOutputStream::ToUtf8(Line);
		}
	}
	catch (py::error_already_set&)
	{
		Text = "Python error (its traceback could not be formatted)";
		if (ValueObj)
		{
			PyObject* Repr = PyObject_Repr(ValueObj.ptr());
			if (Repr)
			{
				Text += ": " + FOutputStream::ToUtf8(Repr);
				Py_DECREF(Repr);
			}
			else
			{
				PyErr_Clear();
			}
		}
	}
	while (!Text.empty() && Text.back() == '\n')
	{
		Text.pop_back();
	}
	// Output printed before the failure comes first in the log.
	FlushStreams();
	EmitLines(ELevel::Error, Text);
	Out.bSuccess = false;
	Out.Result = Text;
}

FExecResult FInterpreter::Exec(std::string_view Command, EMode Mode, EFileScope Scope)
{
	FExecResult Out;
	if (!bInitialized)
	{
		Out.Result = "Python is not initialized";
		Emit(ELevel::Error, Out.Result);
		return Out;
	}

	struct FRunning
	{
		std::atomic<int>& Count;
		explicit FRunning(std::atomic<int>& InCount) : Count(InCount) { ++Count; }
		~FRunning() { --Count; }
	} Running(RunningCommands);

	py::gil_scoped_acquire Gil;
	try
	{
		// Decoding replaces invalid UTF-8 rather than refusing the command outright.
		py::str Source = py::reinterpret_steal<py::str>(
			PyUnicode_DecodeUTF8(Command.data(), static_cast<Py_ssize_t>(Command.size()), "replace"));
		if (!Source)
		{
			throw py::error_already_set();
		}
		py::dict MainDict = py::module_::import("__main__").attr("__dict__");
		py::object Builtins = py::module_::import("builtins");
		py::object Compile = Builtins.attr("compile");

		std::string FilePath;
		py::list FileArgv;
		if (Mode == EMode::File && ParseFileCommand(Source, FilePath, FileArgv))
		{
			py::bytes FileSource = py::module_::import("io").attr("open_code")(FilePath).attr("read")();
			py::object Code = Compile(FileSource, FilePath, "exec");
			py::dict Globals;
			py::object PreviousFile;
			if (Scope == EFileScope::Public)
			{
				Globals = MainDict;
				if (MainDict.contains("__file__"))
				{
					PreviousFile = MainDict["__file__"];
				}
			}
			else
			{
				Globals["__name__"] = "__main__";
				Globals["__builtins__"] = Builtins;
			}
			Globals["__file__"] = FilePath;
			py::object Sys = py::module_::import("sys");
			py::object PreviousArgv = Sys.attr("argv");
			Sys.attr("argv") = FileArgv;
			struct FRestore
			{
				py::object& Sys;
				py::object& PreviousArgv;
				py::dict& Globals;
				py::object& PreviousFile;
				bool bPublic;
				~FRestore()
				{
					PyObject *Type, *Value, *Trace;
					PyErr_Fetch(&Type, &Value, &Trace); // keep a pending error across the clean-up
					PyObject_SetAttrString(Sys.ptr(), "argv", PreviousArgv.ptr());
					if (bPublic)
					{
						if (PreviousFile)
						{
							PyDict_SetItemString(Globals.ptr(), "__file__", PreviousFile.ptr());
						}
						else if (PyDict_DelItemString(Globals.ptr(), "__file__") != 0)
						{
							PyErr_Clear();
						}
					}
					PyErr_Restore(Type, Value, Trace);
				}
			} Restore{Sys, PreviousArgv, Globals, PreviousFile, Scope == EFileScope::Public};
			Builtins.attr("exec")(Code, Globals);
			Out.bSuccess = true;
		}
		else
		{
			const char* CompileMode = Mode == EMode::Evaluate ? "eval" : Mode == EMode::Statement ? "single" : "exec";
			py::object Code = Compile(Source, "<string>", CompileMode);
			if (Mode == EMode::Evaluate)
			{
				py::object Value = Builtins.attr("eval")(Code, MainDict);
				Out.Result = FOutputStream::ToUtf8(py::repr(Value));
			}
			else
			{
				Builtins.attr("exec")(Code, MainDict);
			}
			Out.bSuccess = true;
		}
	}
	catch (py::error_already_set& Error)
	{
		Error.restore();
		ReportCurrentException(Out);
	}
	catch (const std::exception& Error)
	{
		Out.bSuccess = false;
		Out.Result = Error.what();
		Emit(ELevel::Error, Out.Result);
	}
	FlushStreams();
	return Out;
}

int FInterpreter::InterruptSignal()
{
	return SIGRTMAX - 3;
}

bool FInterpreter::RequestInterrupt()
{
	if (!bInitialized || !bCanInterrupt || RunningCommands.load() == 0)
	{
		return false;
	}
	// CPython's handler runs in the interpreter's thread and makes its evaluation loop raise at the
	// next bytecode; a sleep or a wait in C returns early with EINTR and raises too.
	return pthread_kill(static_cast<pthread_t>(MainThread), InterruptSignal()) == 0;
}
}
