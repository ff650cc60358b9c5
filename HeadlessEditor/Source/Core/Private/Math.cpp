#include "Math/UnrealMathUtility.h"

#include <atomic>

namespace
{
	std::atomic<uint32> GRandSeed{ 0x9E3779B9u };

	uint32 NextRandom()
	{
		// xorshift32 over an atomic state: good enough for jitter and test data, not for secrets.
		uint32 Old = GRandSeed.load(std::memory_order_relaxed);
		uint32 New;
		do
		{
			New = Old;
			New ^= New << 13;
			New ^= New >> 17;
			New ^= New << 5;
		} while (!GRandSeed.compare_exchange_weak(Old, New, std::memory_order_relaxed));
		return New;
	}
}

void FMath::RandInit(int32 Seed)
{
	GRandSeed.store(Seed ? (uint32)Seed : 0x9E3779B9u);
}

int32 FMath::Rand()
{
	return (int32)(NextRandom() & 0x7FFFFFFF);
}

float FMath::FRand()
{
	// 24 random bits: uniform in [0, 1).
	return (float)(NextRandom() >> 8) * (1.0f / 16777216.0f);
}
