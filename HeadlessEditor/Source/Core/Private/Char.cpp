#include "Misc/Char.h"

namespace UE::Core::Private
{
	uint32 ToLowerNonAscii(uint32 C)
	{
		if (C >= 0xC0 && C <= 0xDE && C != 0xD7)
		{
			return C + 0x20;
		}
		if (C >= 0x100 && C <= 0x17F)
		{
			// Latin Extended-A: upper/lower pairs, upper at even code points except in two runs.
			if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E))
			{
				return (C & 1) ? C + 1 : C;
			}
			if (C == 0x130)
			{
				return 0x69;
			}
			if (C == 0x131 || C == 0x138 || C == 0x149 || C == 0x17F)
			{
				return C;
			}
			if (C == 0x178)
			{
				return 0xFF;
			}
			return (C & 1) ? C : C + 1;
		}
		if (C >= 0x391 && C <= 0x3AB && C != 0x3A2)
		{
			return C + 0x20;
		}
		if (C >= 0x410 && C <= 0x42F)
		{
			return C + 0x20;
		}
		if (C >= 0x400 && C <= 0x40F)
		{
			return C + 0x50;
		}
		if (C >= 0xFF21 && C <= 0xFF3A)
		{
			return C + 0x20;
		}
		return C;
	}

	uint32 ToUpperNonAscii(uint32 C)
	{
		if (C >= 0xE0 && C <= 0xFE && C != 0xF7)
		{
			return C - 0x20;
		}
		if (C == 0xFF)
		{
			return 0x178;
		}
		if (C >= 0x100 && C <= 0x17F)
		{
			if ((C >= 0x139 && C <= 0x148) || (C >= 0x179 && C <= 0x17E))
			{
				return (C & 1) ? C : C - 1;
			}
			if (C == 0x130 || C == 0x138 || C == 0x149 || C == 0x178 || C == 0x17F)
			{
				return C;
			}
			if (C == 0x131)
			{
				return 0x49;
			}
			return (C & 1) ? C - 1 : C;
		}
		if (C >= 0x3B1 && C <= 0x3CB && C != 0x3C2)
		{
			return C - 0x20;
		}
		if (C >= 0x430 && C <= 0x44F)
		{
			return C - 0x20;
		}
		if (C >= 0x450 && C <= 0x45F)
		{
			return C - 0x50;
		}
		if (C >= 0xFF41 && C <= 0xFF5A)
		{
			return C - 0x20;
		}
		return C;
	}

	bool IsWhitespaceNonAscii(uint32 C)
	{
		return C == 0x85 || C == 0xA0 || C == 0x1680 || (C >= 0x2000 && C <= 0x200A) || C == 0x2028 || C == 0x2029 || C == 0x202F || C == 0x205F || C == 0x3000;
	}

	bool IsAlphaNonAscii(uint32 C)
	{
		return ToLowerNonAscii(C) != C || ToUpperNonAscii(C) != C || C == 0xDF || (C >= 0x3040 && C <= 0x9FFF) || (C >= 0xAC00 && C <= 0xD7A3);
	}
}
