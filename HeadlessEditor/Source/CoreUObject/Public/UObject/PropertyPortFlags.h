// Flags that change how property values are written and read as text.
#pragma once

#include "CoreMinimal.h"

enum EPropertyPortFlags
{
	PPF_None = 0,
	PPF_Localized = 1 << 0,
	/** Values are delimited: strings and names quoted, object references quoted as a whole. */
	PPF_Delimited = 1 << 1,
	PPF_CheckReferences = 1 << 2,
	/** Object references inside the export root scope are written relative to it. */
	PPF_ExportsNotFullyQualified = 1 << 3,
	PPF_AttemptNonQualifiedSearch = 1 << 4,
	PPF_RestrictImportTypes = 1 << 5,
	PPF_ParsingDefaultProperties = 1 << 6,
	PPF_LocalizedOnly = 1 << 7,
	PPF_SubobjectsOnly = 1 << 8,
	PPF_DeepComparison = 1 << 9,
	PPF_DeepCompareInstances = 1 << 10,
	PPF_Copy = 1 << 11,
	PPF_Duplicate = 1 << 12,
	PPF_SimpleObjectText = 1 << 13,
	PPF_IncludeTransient = 1 << 15,
	PPF_PropertyWindow = 1 << 17,
	PPF_NoInternalArcheType = 1 << 18,
	PPF_DebugDump = 1 << 19,
	PPF_DuplicateForPIE = 1 << 20,
	PPF_SeparateDeclare = 1 << 21,
	PPF_SeparateDefine = 1 << 22,
	PPF_BlueprintDebugView = 1 << 23,
	PPF_ConsoleVariable = 1 << 24,
	PPF_UseDeprecatedProperties = 1 << 25,
	PPF_ExportCpp = 1 << 26,
	PPF_ExternalEditor = 1 << 27,
	PPF_SerializedAsImportText = 1 << 28,
	PPF_ForceTaggedSerialization = 1 << 29,
};
