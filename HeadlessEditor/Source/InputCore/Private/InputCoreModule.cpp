// FKey's text form, and the module.
#include "InputCoreTypes.h"
#include "Modules/ModuleManager.h"

IMPLEMENT_MODULE(FDefaultModuleImpl, InputCore)

bool FKey::ExportTextItem(FString& ValueStr, const FKey& DefaultValue, UObject* Parent, int32 PortFlags, UObject* ExportRootScope) const
{
	ValueStr += KeyName.ToString();
	return true;
}

bool FKey::ImportTextItem(const TCHAR*& Buffer, int32 PortFlags, UObject* Parent, FOutputDevice* ErrorText)
{
	const TCHAR* P = Buffer;
	while (*P == TEXT(' ') || *P == TEXT('\t'))
	{
		++P;
	}
	FString Name;
	if (*P == TEXT('"'))
	{
		for (++P; *P && *P != TEXT('"'); ++P)
		{
			if (*P == TEXT('\\') && P[1])
			{
				++P;
			}
			Name.AppendChar(*P);
		}
		if (*P != TEXT('"'))
		{
			return false;
		}
		++P;
	}
	else
	{
		for (; *P && *P != TEXT(',') && *P != TEXT(')') && *P != TEXT(' ') && *P != TEXT('\t') && *P != TEXT('\r') && *P != TEXT('\n'); ++P)
		{
			Name.AppendChar(*P);
		}
	}
	if (Name.IsEmpty())
	{
		return false;
	}
	KeyName = FName(*Name);
	Buffer = P;
	return true;
}
