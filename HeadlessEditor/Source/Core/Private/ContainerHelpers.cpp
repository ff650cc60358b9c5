/*
 * Picks array capacities: growth adds about 3/8 headroom plus 16 and rounds small elements up to
 * 16-byte blocks, while shrinking releases slack only when it is large both proportionally and
 * absolutely.
 */
#include "Containers/Array.h"

namespace UE::Core::Private
{
	int32 CalculateArraySlackGrow(int32 NewNum, int32 CurrentMax, SIZE_T ElementSize)
	{
		check(NewNum > CurrentMax && NewNum > 0);
		constexpr int32 FirstGrow = 4;
		constexpr int32 ConstantGrow = 16;
		int64 Grow = FirstGrow;
		if (CurrentMax != 0 || NewNum > FirstGrow)
		{
			// E.g. NewNum 10 from empty with 4-byte elements: 10 + 30/8 + 16 = 29, then 116 bytes
			// round to 128, giving 32.
			Grow = (int64)NewNum + 3 * (int64)NewNum / 8 + ConstantGrow;
		}
		// Round up to what the allocator gives anyway for small blocks.
		if (ElementSize > 0 && ElementSize < 16)
		{
			const int64 Bytes = (Grow * (int64)ElementSize + 15) & ~(int64)15;
			Grow = Bytes / (int64)ElementSize;
		}
		if (Grow > MAX_int32)
		{
			Grow = MAX_int32;
		}
		return (int32)Grow;
	}

	int32 CalculateArraySlackShrink(int32 NewNum, int32 CurrentMax, SIZE_T ElementSize)
	{
		if (NewNum == 0)
		{
			return 0;
		}
		const int64 Slack = (int64)CurrentMax - NewNum;
		// E.g. 10 used of 100 four-byte slots: 30 < 200 and slack 90 > 64, so it shrinks to 10; 10
		// of 50 keeps 50.
		const bool bTooMuchSlack = (3 * (int64)NewNum < 2 * (int64)CurrentMax) && (Slack * (int64)ElementSize >= 16384 || Slack > 64);
		return bTooMuchSlack ? NewNum : CurrentMax;
	}
}
