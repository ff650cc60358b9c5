// What inspecting a large texture costs, each case beside its yardstick in the same run (each case
// repeated three times; the medians are compared):
//   - statistics: AnalyseTexture on an 8192x8192 BGRA8 source with one mip (every pixel is read once),
//     beside memcpy of the same 256 MiB into a buffer that is already mapped;
//   - thumbnail: EncodeTextureThumbnail at 256 on the same 8K source, once with its full mip chain
//     (the 256x256 mip is read and only encoded) and once with mip 0 alone (the whole source is read
//     and scaled down), beside memcpy of the bytes of the mip that each one reads;
//   - Base64: FBase64::Encode and FBase64::Decode of 8 MiB (what a JPEG or a bundled TGA becomes),
//     beside a plain scalar coder with a 64-entry alphabet and a 256-entry reverse table, writing and
//     reading the same UTF-16 text. Both sides write into a buffer made (and touched) before the timing
//     and kept from one run to the next, so that what is timed is the coding, not the mapping of fresh memory.
// Prints the medians of real and CPU time and ours/yardstick of each (for the statistics, the inverse is
// the bandwidth as a fraction of memcpy's).
#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "Misc/Base64.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include "Dom/JsonObject.h"
#include "Endpoints/TextureEndpoints.h"

#include "HeBench/BenchSupport.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace
{
	constexpr int32 SourceSize = 8192;
	constexpr int32 ThumbnailSize = 256;
	constexpr int64_t Base64Bytes = 8 << 20;

	/** A deterministic texture-like pattern: smooth gradients with a little hashed grain. */
	void Fill(uint8* Pixels, int32 Width, int32 Height)
	{
		uint32 Seed = 0x9E3779B9u;
		for (int32 Y = 0; Y < Height; ++Y)
		{
			uint8* Row = Pixels + int64(Y) * Width * 4;
			for (int32 X = 0; X < Width; ++X)
			{
				Seed = Seed * 1664525u + 1013904223u;
				const uint8 Grain = uint8(Seed >> 28);
				Row[X * 4 + 0] = uint8((X * 255) / FMath::Max(Width - 1, 1)) ^ Grain;
				Row[X * 4 + 1] = uint8((Y * 255) / FMath::Max(Height - 1, 1)) ^ Grain;
				Row[X * 4 + 2] = uint8(((X + Y) * 127) / FMath::Max(Width + Height - 2, 1)) + Grain;
				Row[X * 4 + 3] = 255;
			}
		}
	}

	/** An 8K BGRA8 texture with NumMips source mips (1, or the full chain), filled once. */
	UTexture2D* Source(int32 NumMips)
	{
		static TMap<int32, UTexture2D*> Made;
		if (UTexture2D** Found = Made.Find(NumMips))
		{
			return *Found;
		}
		const FString Name = FString::Printf(TEXT("T_Bench_%d"), NumMips);
		UTexture2D* Texture = NewObject<UTexture2D>(CreatePackage(*(TEXT("/Game/Bench/") + Name)), FName(*Name), RF_Public | RF_Standalone);
		Texture->AddToRoot();
		Texture->Source.Init(SourceSize, SourceSize, 1, NumMips, TSF_BGRA8);
		for (int32 Mip = 0; Mip < NumMips; ++Mip)
		{
			Fill(Texture->Source.LockMip(Mip), FMath::Max(SourceSize >> Mip, 1), FMath::Max(SourceSize >> Mip, 1));
			Texture->Source.UnlockMip(Mip);
		}
		Made.Add(NumMips, Texture);
		return Texture;
	}

	int32 FullChain()
	{
		return FMath::FloorLog2(uint32(SourceSize)) + 1;
	}

	/** Bytes of the mip that a thumbnail of MaxSize reads from a source of NumMips mips (the mip choice of the route). */
	int64 ThumbnailMipBytes(int32 NumMips)
	{
		int32 Chosen = 0;
		for (int32 Mip = 0; Mip < NumMips; ++Mip)
		{
			if (FMath::Max(SourceSize >> Mip, 1) >= ThumbnailSize)
			{
				Chosen = Mip;
			}
		}
		const int64 Side = FMath::Max(SourceSize >> Chosen, 1);
		return Side * Side * 4;
	}

	// Statistics ---------------------------------------------------------------------------------------

	void BM_Statistics(benchmark::State& State)
	{
		UTexture2D* Texture = Source(1);
		const FString Path = Texture->GetPathName();
		bool bHasData = false;
		for (auto _ : State)
		{
			TSharedPtr<FJsonObject> Record = AnalyseTexture(Texture, Path);
			bHasData = Record->GetBoolField(TEXT("hasChannelData"));
			benchmark::DoNotOptimize(Record.Get());
		}
		if (!bHasData)
		{
			State.SkipWithError("no statistics were computed");
		}
		State.SetBytesProcessed(State.iterations() * int64_t(SourceSize) * SourceSize * 4);
	}

	/** The yardstick: memcpy of Bytes from the texture's pixels into a buffer mapped beforehand. */
	void CopyYardstick(benchmark::State& State, int32 NumMips, int64 Bytes, int64 Offset)
	{
		UTexture2D* Texture = Source(NumMips);
		const uint8* From = Texture->Source.LockMipReadOnly(0, 0, 0) + Offset;
		Texture->Source.UnlockMip(0);
		std::vector<uint8> To(size_t(Bytes), 1);
		for (auto _ : State)
		{
			std::memcpy(To.data(), From, size_t(Bytes));
			benchmark::ClobberMemory();
		}
		State.SetBytesProcessed(State.iterations() * Bytes);
	}

	void BM_YardstickStatisticsCopy(benchmark::State& State)
	{
		CopyYardstick(State, 1, int64(SourceSize) * SourceSize * 4, 0);
	}

	// Thumbnail ----------------------------------------------------------------------------------------

	void BM_Thumbnail(benchmark::State& State)
	{
		UTexture2D* Texture = Source(int32(State.range(0)));
		size_t Length = 0;
		for (auto _ : State)
		{
			const FString Url = EncodeTextureThumbnail(Texture, ThumbnailSize);
			Length = size_t(Url.Len());
			benchmark::DoNotOptimize(Url);
		}
		if (Length == 0)
		{
			State.SkipWithError("no thumbnail was made");
		}
	}

	void BM_YardstickThumbnailCopy(benchmark::State& State)
	{
		const int32 NumMips = int32(State.range(0));
		// Where the chosen mip starts does not matter to memcpy's speed: copy from the start.
		CopyYardstick(State, NumMips, ThumbnailMipBytes(NumMips), 0);
	}

	// Base64 -------------------------------------------------------------------------------------------

	const std::vector<uint8>& RandomBytes()
	{
		static std::vector<uint8> Bytes;
		if (Bytes.empty())
		{
			Bytes.resize(size_t(Base64Bytes));
			uint32 Seed = 12345u;
			for (uint8& Byte : Bytes)
			{
				Seed = Seed * 1103515245u + 12345u;
				Byte = uint8(Seed >> 23);
			}
		}
		return Bytes;
	}

	const char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

	/** The yardstick encoder: three bytes to four characters through the alphabet, '=' padding. */
	void TableEncode(const uint8* In, size_t Length, std::u16string& Out)
	{
		Out.resize((Length + 2) / 3 * 4);
		char16_t* At = Out.data();
		size_t Index = 0;
		for (; Index + 3 <= Length; Index += 3)
		{
			const uint32 Triple = uint32(In[Index]) << 16 | uint32(In[Index + 1]) << 8 | In[Index + 2];
			*At++ = char16_t(Alphabet[Triple >> 18]);
			*At++ = char16_t(Alphabet[(Triple >> 12) & 63]);
			*At++ = char16_t(Alphabet[(Triple >> 6) & 63]);
			*At++ = char16_t(Alphabet[Triple & 63]);
		}
		if (Index < Length)
		{
			const uint32 Triple = uint32(In[Index]) << 16 | (Index + 1 < Length ? uint32(In[Index + 1]) << 8 : 0);
			*At++ = char16_t(Alphabet[Triple >> 18]);
			*At++ = char16_t(Alphabet[(Triple >> 12) & 63]);
			*At++ = Index + 1 < Length ? char16_t(Alphabet[(Triple >> 6) & 63]) : u'=';
			*At++ = u'=';
		}
	}

	/** The yardstick decoder: a 256-entry reverse table, every character checked, padding at the end only. */
	bool TableDecode(const char16_t* In, size_t Length, std::vector<uint8>& Out)
	{
		static const std::vector<int8> Reverse = []
		{
			std::vector<int8> Table(256, -1);
			for (int32 Index = 0; Index < 64; ++Index)
			{
				Table[uint8(Alphabet[Index])] = int8(Index);
			}
			return Table;
		}();
		if (Length % 4 != 0)
		{
			Out.clear();
			return false;
		}
		const size_t Padding = Length == 0 ? 0 : (In[Length - 1] == u'=') + (In[Length - 2] == u'=');
		Out.resize(Length / 4 * 3 - Padding);
		uint8* At = Out.data();
		for (size_t Index = 0; Index < Length; Index += 4)
		{
			const bool bLast = Index + 4 == Length;
			int32 Values[4];
			for (int32 K = 0; K < 4; ++K)
			{
				const char16_t C = In[Index + K];
				if (bLast && C == u'=' && K >= 4 - int32(Padding))
				{
					Values[K] = 0;
					continue;
				}
				Values[K] = C < 256 ? Reverse[C] : -1;
				if (Values[K] < 0)
				{
					Out.clear();
					return false;
				}
			}
			const uint32 Triple = uint32(Values[0]) << 18 | uint32(Values[1]) << 12 | uint32(Values[2]) << 6 | uint32(Values[3]);
			const size_t Count = bLast ? 3 - Padding : 3;
			if (Count >= 1) *At++ = uint8(Triple >> 16);
			if (Count >= 2) *At++ = uint8(Triple >> 8);
			if (Count >= 3) *At++ = uint8(Triple);
		}
		return true;
	}

	void BM_Base64Encode(benchmark::State& State)
	{
		const std::vector<uint8>& Bytes = RandomBytes();
		FString Text;
		FBase64::Encode(Bytes.data(), uint32(Bytes.size()), Text);
		for (auto _ : State)
		{
			Text.Reset();
			FBase64::Encode(Bytes.data(), uint32(Bytes.size()), Text);
			benchmark::DoNotOptimize(Text);
		}
		State.SetBytesProcessed(State.iterations() * Base64Bytes);
	}

	void BM_YardstickTableEncode(benchmark::State& State)
	{
		const std::vector<uint8>& Bytes = RandomBytes();
		std::u16string Text;
		TableEncode(Bytes.data(), Bytes.size(), Text);
		for (auto _ : State)
		{
			TableEncode(Bytes.data(), Bytes.size(), Text);
			benchmark::DoNotOptimize(Text);
		}
		State.SetBytesProcessed(State.iterations() * Base64Bytes);
	}

	const FString& EncodedText()
	{
		static const FString Text = FBase64::Encode(RandomBytes().data(), uint32(RandomBytes().size()));
		return Text;
	}

	void BM_Base64Decode(benchmark::State& State)
	{
		const FString& Text = EncodedText();
		bool bOk = true;
		TArray<uint8> Bytes;
		FBase64::Decode(Text, Bytes);
		for (auto _ : State)
		{
			bOk &= FBase64::Decode(Text, Bytes);
			benchmark::DoNotOptimize(Bytes);
		}
		if (!bOk)
		{
			State.SkipWithError("decoding failed");
		}
		State.SetBytesProcessed(State.iterations() * Base64Bytes);
	}

	void BM_YardstickTableDecode(benchmark::State& State)
	{
		const FString& Text = EncodedText();
		bool bOk = true;
		std::vector<uint8> Bytes;
		TableDecode(*Text, size_t(Text.Len()), Bytes);
		for (auto _ : State)
		{
			bOk &= TableDecode(*Text, size_t(Text.Len()), Bytes);
			benchmark::DoNotOptimize(Bytes);
		}
		if (!bOk)
		{
			State.SkipWithError("decoding failed");
		}
		State.SetBytesProcessed(State.iterations() * Base64Bytes);
	}

	void Chains(benchmark::internal::Benchmark* Bench)
	{
		Bench->Arg(1);
		Bench->Arg(FullChain());
	}
}

BENCHMARK(BM_YardstickStatisticsCopy)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.5);
BENCHMARK(BM_Statistics)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.5);
BENCHMARK(BM_YardstickThumbnailCopy)->Apply(Chains)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_Thumbnail)->Apply(Chains)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_YardstickTableEncode)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_Base64Encode)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_YardstickTableDecode)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);
BENCHMARK(BM_Base64Decode)->Unit(benchmark::kMillisecond)->Repetitions(3)->MinTime(0.2);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	// The sources and the Base64 input are made before any timing starts.
	Source(1);
	Source(FullChain());
	EncodedText();

	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);

	// Real and CPU time: on a machine busy with other work the CPU time of this single-threaded work is the steadier figure.
	auto Line = [&Reporter](const char* What, const std::string& Ours, const std::string& Yardstick)
	{
		const double Mine = Reporter.Get(Ours);
		const double Theirs = Reporter.Get(Yardstick);
		const double MineCpu = Reporter.GetCpu(Ours);
		const double TheirsCpu = Reporter.GetCpu(Yardstick);
		if (Mine > 0 && Theirs > 0 && MineCpu > 0 && TheirsCpu > 0)
		{
			std::printf("%-34s real %9.3f ms (yardstick %9.3f ms, ours/yardstick %6.2f)   cpu %9.3f ms (yardstick %9.3f ms, ours/yardstick %6.2f)\n",
				What, Mine * 1e3, Theirs * 1e3, Mine / Theirs, MineCpu * 1e3, TheirsCpu * 1e3, MineCpu / TheirsCpu);
		}
	};
	std::printf("\nBenchTextures: medians of 3; source %dx%d BGRA8 (%lld MiB), thumbnail %d, Base64 of %lld MiB\n",
		SourceSize, SourceSize, (long long)(int64(SourceSize) * SourceSize * 4 >> 20), ThumbnailSize, (long long)(Base64Bytes >> 20));
	Line("statistics (memcpy)", "BM_Statistics", "BM_YardstickStatisticsCopy");
	Line("thumbnail, mip 0 only (memcpy)", "BM_Thumbnail/1", "BM_YardstickThumbnailCopy/1");
	const std::string Full = std::to_string(FullChain());
	Line("thumbnail, full mip chain (memcpy)", "BM_Thumbnail/" + Full, "BM_YardstickThumbnailCopy/" + Full);
	Line("Base64 encode (table coder)", "BM_Base64Encode", "BM_YardstickTableEncode");
	Line("Base64 decode (table coder)", "BM_Base64Decode", "BM_YardstickTableDecode");
	benchmark::Shutdown();
	return 0;
}
