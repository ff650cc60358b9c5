#pragma once

#include "CoreMinimal.h"
#include "Logging/LogVerbosity.h"
#include "Templates/Function.h"

class FJsonObject;

/**
 * Script jobs: work that runs in the editor's Python plug-in through a script that ships in the
 * plug-in's Resources folder. One job, in order:
 *   1. the Python plug-in must be loaded and report Python available;
 *   2. the work folder is ensured and the file paths composed;
 *   3. files left at the result and input paths by an earlier run are deleted; when one cannot
 *      be deleted the job stops there, so it never reads another run's file as its own;
 *   4. the input file (payload or metadata) is written;
 *   5. the script is copied from Resources over its work copy (or an earlier work copy is run
 *      when the Resources copy is missing);
 *   6. the job's start line is logged;
 *   7. three Python commands run: set the path globals, exec the work copy, reset the globals;
 *   8. the result file is read and parsed, and the job's files are cleaned up.
 * Every job differs only in the parameters of FTrelvikScriptJobSpec; the caller turns the
 * outcome into its reply.
 */

enum class ETrelvikScriptJobOutcome : uint8
{
	/** The Python plug-in is not loaded or Python is not available; nothing was written. */
	PythonUnavailable,
	/**
	 * A file of an earlier run at the result or input path could not be deleted
	 * (FTrelvikScriptJobResult::StaleFilePath); nothing was written, run or read.
	 */
	StaleFileNotRemoved,
	/** The input file could not be written. */
	InputNotWritten,
	/** Neither the Resources script nor an earlier work copy exists. */
	ScriptMissing,
	/** The script ran, but no result file came back. */
	NoResult,
	/** A result file exists but could not be read as text. */
	ResultUnreadable,
	/** A result file was read but is not a JSON object. */
	ResultNotObject,
	/** The script ran and its result object is in FTrelvikScriptJobResult::Result. */
	Completed,
};

/** What one script job does differently from the others. */
struct FTrelvikScriptJobSpec
{
	/** Script file name in Resources and in the work folder, e.g. "_tk_deploy.py". */
	FString ScriptFileName;

	/** Input file name in the work folder (the payload, or the component library's metadata file). */
	FString InputFileName;

	/** Result file name in the work folder. */
	FString ResultFileName;

	/** The Python global that receives the input file's path ("__tk_payload_path" or "__tk_metadata_path"). */
	FString InputPathGlobal = TEXT("__tk_payload_path");

	/** The Python global that receives the result file's path. */
	FString ResultPathGlobal = TEXT("__tk_result_path");

	/** Writes the input file at the given full path; returns false when it could not be written. */
	TFunction<bool(const FString& InputPath)> WriteInput;

	/** Delete the input file when the script cannot be found. */
	bool bDeleteInputWhenScriptMissing = false;

	/** Delete the input file when no result file came back. */
	bool bDeleteInputWhenNoResult = false;

	/** Delete the input file together with the result once a result file was read (false: it stays). */
	bool bDeleteInputWithResult = true;

	/**
	 * When a result file exists but cannot be read or is not an object: true deletes the files as
	 * for a usable result, false leaves them all in place.
	 */
	bool bCleanUpUnusableResult = true;

	/** Also delete the script's work copy when a result file came back (the default keeps it). */
	bool bDeleteScriptCopyWithResult = false;

	/** The line logged before the script runs; empty logs nothing. */
	FString StartLogLine;

	/** Its verbosity (Log or Verbose). */
	ELogVerbosity::Type StartLogVerbosity = ELogVerbosity::Verbose;

	/** Log the start line after the command that sets the globals instead of before all three commands. */
	bool bLogStartLineAfterGlobals = false;
};

struct FTrelvikScriptJobResult
{
	ETrelvikScriptJobOutcome Outcome = ETrelvikScriptJobOutcome::PythonUnavailable;

	/** Full paths of the job's files (set once the work folder was taken, empty before). */
	FString InputPath;
	FString ResultPath;
	FString ScriptWorkPath;
	FString ScriptSourcePath;

	/** The earlier run's file that could not be deleted (StaleFileNotRemoved only). */
	FString StaleFilePath;

	/** Whether a result file existed after the run. */
	bool bResultFileFound = false;

	/** The parsed result object (Completed only). */
	TSharedPtr<FJsonObject> Result;
};

/** True when the module "PythonScriptPlugin" is loaded and reports Python available. */
bool IsTrelvikPythonAvailable();

/** The reply text of a Python job when the Python plug-in is not loaded or Python is not available. */
extern const TCHAR* const TrelvikPythonUnavailableText;

/**
 * Starts or ends the reply of a Python job on whether Python is available: `pythonAvailable`
 * true, or `pythonAvailable` false with the failure (`success` false, the text above in `error`).
 * Returns whether Python is available.
 */
bool SetTrelvikPythonAvailability(FJsonObject& Reply, bool bAvailable);

/**
 * The folder the job scripts are copied from: Resources under the base folder of the plug-in
 * TrelvikConnector, or Resources in the TrelvikConnector folder of the project's plug-ins
 * folder when the plug-in manager does not know the plug-in.
 */
FString GetTrelvikResourcesDir();

/**
 * The failure text of a job whose earlier file could not be deleted (StaleFileNotRemoved):
 * "Failed to remove stale file <path> left by an earlier run".
 */
FString DescribeTrelvikStaleFile(const FTrelvikScriptJobResult& Job);

/** Runs one script job synchronously; see the steps above. */
FTrelvikScriptJobResult RunTrelvikScriptJob(const FTrelvikScriptJobSpec& Spec);
