// Raising or lowering a log category's verbosity by name (--log and the console's `log`).
#pragma once

#include "CoreMinimal.h"

namespace HeadlessEditor
{
	/** Sets the verbosity of the category named Category (e.g. "LogTrelvik") to Verbosity (an
	 *  engine verbosity name, any letter case). A category that is not registered yet takes the
	 *  setting when it registers. False with a one-line message for an unknown verbosity. */
	bool SetLogCategoryVerbosity(const FString& Category, const FString& Verbosity, FString& Error);
}
