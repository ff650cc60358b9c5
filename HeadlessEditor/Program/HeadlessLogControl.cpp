#include "HeadlessLogControl.h"

#include "HeadlessConsole.h"
#include "ProgramOptions.h"

#include "Headless/LogControl.h"

namespace HeadlessEditor
{
	bool SetLogCategoryVerbosity(const FString& Category, const FString& Verbosity, FString& Error)
	{
		if (Category.IsEmpty() || Category.Contains(TEXT(",")) || Category.Contains(TEXT("=")))
		{
			Error = FString::Printf(TEXT("Not a log category name: '%s'."), *Category);
			return false;
		}
		if (!IsVerbosityName(ToUtf8(Verbosity)))
		{
			Error = FString::Printf(TEXT("Unknown verbosity '%s' (use NoLogging, Fatal, Error, Warning, Display, Log, Verbose, VeryVerbose or All)."), *Verbosity);
			return false;
		}
		if (!FHeadlessLog::ApplyLogCommands(Category + TEXT(" ") + Verbosity))
		{
			Error = FString::Printf(TEXT("Cannot set %s to %s."), *Category, *Verbosity);
			return false;
		}
		return true;
	}
}
