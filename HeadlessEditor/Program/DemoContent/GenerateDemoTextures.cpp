// Writes the demo project's textures: texture assets saved by the engine's own package writer, with
// their pixels beside them. Everything is computed (no input files), so the output is the same on
// every run.
//
//   he-generate-demo-textures <Content folder> small   the committed set (photo, normal map, mask, height map,
//                                                      the materials' wood grain)
//   he-generate-demo-textures <Content folder> large   the 4096x4096 landscape, made at build time
#include "CoreMinimal.h"
#include "Engine/Texture2D.h"
#include "UObject/Package.h"
#include "UObject/UObjectGlobals.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace
{
	/** Smooth value noise in 0..1 from a hashed lattice, summed over octaves. */
	float Hash(int32 X, int32 Y, uint32 Seed)
	{
		uint32 H = uint32(X) * 374761393u + uint32(Y) * 668265263u + Seed * 2246822519u;
		H = (H ^ (H >> 13)) * 1274126177u;
		return float((H ^ (H >> 16)) & 0xFFFF) / 65535.0f;
	}

	float ValueNoise(float X, float Y, uint32 Seed)
	{
		const int32 X0 = int32(std::floor(X));
		const int32 Y0 = int32(std::floor(Y));
		const float FX = X - float(X0);
		const float FY = Y - float(Y0);
		const float SX = FX * FX * (3.0f - 2.0f * FX);
		const float SY = FY * FY * (3.0f - 2.0f * FY);
		const float Top = Hash(X0, Y0, Seed) + (Hash(X0 + 1, Y0, Seed) - Hash(X0, Y0, Seed)) * SX;
		const float Bottom = Hash(X0, Y0 + 1, Seed) + (Hash(X0 + 1, Y0 + 1, Seed) - Hash(X0, Y0 + 1, Seed)) * SX;
		return Top + (Bottom - Top) * SY;
	}

	float Fractal(float X, float Y, uint32 Seed, int32 Octaves)
	{
		float Sum = 0.0f;
		float Amplitude = 0.5f;
		float Total = 0.0f;
		for (int32 Octave = 0; Octave < Octaves; ++Octave)
		{
			Sum += ValueNoise(X, Y, Seed + uint32(Octave)) * Amplitude;
			Total += Amplitude;
			X *= 2.0f;
			Y *= 2.0f;
			Amplitude *= 0.5f;
		}
		return Sum / Total;
	}

	uint8 ToByte(float Value)
	{
		return uint8(std::lround(std::fmin(std::fmax(Value, 0.0f), 1.0f) * 255.0f));
	}

	/**
	 * A landscape photograph's colours: sky with a sun glow, distant blue hills, green meadow with
	 * grain, a lake reflecting the sky. U and V run 0..1 from the top-left corner.
	 */
	void LandscapeColour(float U, float V, float Scale, float& OutR, float& OutG, float& OutB)
	{
		const float Horizon = 0.45f + 0.06f * (Fractal(U * 3.0f, 0.5f, 7, 4) - 0.5f);
		const float Ridge = 0.52f + 0.12f * (Fractal(U * 5.0f, 1.5f, 11, 5) - 0.5f);
		if (V < Horizon)
		{
			const float Height = V / Horizon;
			const float SunDistance = std::sqrt((U - 0.72f) * (U - 0.72f) + (V - 0.22f) * (V - 0.22f) * 4.0f);
			const float Glow = std::exp(-SunDistance * 9.0f);
			const float Cloud = std::fmax(0.0f, Fractal(U * 6.0f, V * 14.0f, 3, 6) - 0.55f) * 1.8f;
			OutR = 0.35f + 0.45f * Height + 0.6f * Glow + Cloud;
			OutG = 0.55f + 0.3f * Height + 0.5f * Glow + Cloud;
			OutB = 0.85f + 0.1f * Height + 0.3f * Glow + Cloud;
			return;
		}
		if (V < Ridge)
		{
			const float Shade = Fractal(U * 20.0f, V * 20.0f, 19, 5);
			OutR = 0.25f + 0.1f * Shade;
			OutG = 0.32f + 0.12f * Shade;
			OutB = 0.45f + 0.1f * Shade;
			return;
		}
		const float LakeTop = 0.74f + 0.04f * (Fractal(U * 4.0f, 3.5f, 23, 3) - 0.5f);
		if (V > LakeTop && U > 0.2f && U < 0.85f)
		{
			const float Ripple = Fractal(U * 8.0f, V * 120.0f, 29, 3);
			OutR = 0.2f + 0.2f * Ripple;
			OutG = 0.35f + 0.2f * Ripple;
			OutB = 0.55f + 0.25f * Ripple;
			return;
		}
		const float Grass = Fractal(U * 40.0f, V * 40.0f, 31, 6);
		const float Grain = Hash(int32(U * 4096.0f * Scale), int32(V * 4096.0f * Scale), 37) - 0.5f;
		const float Depth = (V - Ridge) / (1.0f - Ridge);
		OutR = 0.2f + 0.25f * Grass + 0.05f * Grain + 0.15f * (1.0f - Depth);
		OutG = 0.38f + 0.3f * Grass + 0.05f * Grain;
		OutB = 0.12f + 0.1f * Grass + 0.04f * Grain;
	}

	float Bumps(float U, float V)
	{
		// Rounded stones in a grid with a noisy mortar.
		const float CellU = U * 8.0f - std::floor(U * 8.0f) - 0.5f;
		const float CellV = V * 8.0f - std::floor(V * 8.0f) - 0.5f;
		const float Stone = std::fmax(0.0f, 1.0f - (CellU * CellU + CellV * CellV) * 5.0f);
		return std::sqrt(Stone) * 0.8f + 0.2f * Fractal(U * 32.0f, V * 32.0f, 41, 4);
	}

	bool Save(UTexture2D* Texture, const std::string& ContentDir, const char* Folder)
	{
		const std::string Filename = ContentDir + "/" + Folder + "/" + TCHAR_TO_UTF8(*Texture->GetName()) + ".uasset";
		const bool bSaved = UPackage::SavePackage(Texture->GetPackage(), Texture, *FString(UTF8_TO_TCHAR(Filename.c_str())), FSavePackageArgs());
		std::printf("%s %s\n", bSaved ? "wrote" : "FAILED", Filename.c_str());
		return bSaved;
	}

	UTexture2D* NewTexture(const char* Folder, const char* Name)
	{
		const FString PackageName = FString(TEXT("/Game/")) + UTF8_TO_TCHAR(Folder) + TEXT("/") + UTF8_TO_TCHAR(Name);
		return NewObject<UTexture2D>(CreatePackage(*PackageName), FName(UTF8_TO_TCHAR(Name)), RF_Public | RF_Standalone);
	}

	UTexture2D* MakeLandscape(const char* Folder, const char* Name, int32 Size)
	{
		UTexture2D* Texture = NewTexture(Folder, Name);
		Texture->Source.Init(Size, Size, 1, 1, TSF_BGRA8);
		uint8* Pixels = Texture->Source.LockMip(0);
		const float Scale = float(Size) / 4096.0f;
		for (int32 Y = 0; Y < Size; ++Y)
		{
			for (int32 X = 0; X < Size; ++X)
			{
				float R, G, B;
				LandscapeColour((float(X) + 0.5f) / float(Size), (float(Y) + 0.5f) / float(Size), Scale, R, G, B);
				uint8* At = Pixels + (int64(Y) * Size + X) * 4;
				At[0] = ToByte(B);
				At[1] = ToByte(G);
				At[2] = ToByte(R);
				At[3] = 255;
			}
		}
		Texture->Source.UnlockMip(0);
		return Texture;
	}

	bool WriteSmallSet(const std::string& ContentDir)
	{
		const char* Folder = "Textures";
		bool bOk = Save(MakeLandscape(Folder, "T_Landscape", 512), ContentDir, Folder);

		// Normal map of the stones: tangent-space normals from the height's slopes.
		{
			const int32 Size = 256;
			UTexture2D* Texture = NewTexture(Folder, "T_Stones_N");
			Texture->Source.Init(Size, Size, 1, 1, TSF_BGRA8);
			Texture->CompressionSettings = TC_Normalmap;
			Texture->SRGB = false;
			Texture->LODGroup = TEXTUREGROUP_WorldNormalMap;
			uint8* Pixels = Texture->Source.LockMip(0);
			const float Step = 1.0f / float(Size);
			for (int32 Y = 0; Y < Size; ++Y)
			{
				for (int32 X = 0; X < Size; ++X)
				{
					const float U = (float(X) + 0.5f) * Step;
					const float V = (float(Y) + 0.5f) * Step;
					const float DX = (Bumps(U + Step, V) - Bumps(U - Step, V)) * 0.5f / Step * 0.02f;
					const float DY = (Bumps(U, V + Step) - Bumps(U, V - Step)) * 0.5f / Step * 0.02f;
					const float Length = std::sqrt(DX * DX + DY * DY + 1.0f);
					uint8* At = Pixels + (int64(Y) * Size + X) * 4;
					At[0] = ToByte((1.0f / Length) * 0.5f + 0.5f);
					At[1] = ToByte((-DY / Length) * 0.5f + 0.5f);
					At[2] = ToByte((-DX / Length) * 0.5f + 0.5f);
					At[3] = 255;
				}
			}
			Texture->Source.UnlockMip(0);
			bOk &= Save(Texture, ContentDir, Folder);
		}

		// Greyscale mask: soft-edged leaf shapes from noise.
		{
			const int32 Size = 256;
			UTexture2D* Texture = NewTexture(Folder, "T_Foliage_Mask");
			Texture->Source.Init(Size, Size, 1, 1, TSF_G8);
			Texture->CompressionSettings = TC_Grayscale;
			Texture->SRGB = false;
			uint8* Pixels = Texture->Source.LockMip(0);
			for (int32 Y = 0; Y < Size; ++Y)
			{
				for (int32 X = 0; X < Size; ++X)
				{
					const float N = Fractal(float(X) / 40.0f, float(Y) / 40.0f, 53, 5);
					Pixels[int64(Y) * Size + X] = ToByte((N - 0.42f) * 6.0f);
				}
			}
			Texture->Source.UnlockMip(0);
			bOk &= Save(Texture, ContentDir, Folder);
		}

		// 16-bit height map of the hills (no mips, as terrain heights are read one to one).
		{
			const int32 Size = 257;
			UTexture2D* Texture = NewTexture(Folder, "T_Hills_Height");
			Texture->Source.Init(Size, Size, 1, 1, TSF_G16);
			Texture->CompressionSettings = TC_Grayscale;
			Texture->SRGB = false;
			Texture->MipGenSettings = TMGS_NoMipmaps;
			Texture->LODGroup = TEXTUREGROUP_16BitData;
			uint8* Pixels = Texture->Source.LockMip(0);
			for (int32 Y = 0; Y < Size; ++Y)
			{
				for (int32 X = 0; X < Size; ++X)
				{
					const float H = Fractal(float(X) / 64.0f, float(Y) / 64.0f, 61, 7);
					const uint32 Value = uint32(std::lround(std::fmin(std::fmax(H, 0.0f), 1.0f) * 65535.0f));
					Pixels[(int64(Y) * Size + X) * 2] = uint8(Value & 0xFF);
					Pixels[(int64(Y) * Size + X) * 2 + 1] = uint8(Value >> 8);
				}
			}
			Texture->Source.UnlockMip(0);
			bOk &= Save(Texture, ContentDir, Folder);
		}

		// Wood grain for the materials: growth rings around a far-off centre, bent by noise, with
		// darker late wood, fine fibres along the trunk and a knot.
		{
			const int32 Size = 256;
			const char* MaterialsFolder = "materials";
			UTexture2D* Texture = NewTexture(MaterialsFolder, "T_WoodGrain");
			Texture->Source.Init(Size, Size, 1, 1, TSF_BGRA8);
			uint8* Pixels = Texture->Source.LockMip(0);
			for (int32 Y = 0; Y < Size; ++Y)
			{
				for (int32 X = 0; X < Size; ++X)
				{
					const float U = (float(X) + 0.5f) / float(Size);
					const float V = (float(Y) + 0.5f) / float(Size);
					const float Warp = 0.12f * (Fractal(U * 3.0f, V * 1.5f, 71, 4) - 0.5f);
					const float KnotDistance = std::sqrt((U - 0.68f) * (U - 0.68f) * 4.0f + (V - 0.4f) * (V - 0.4f));
					const float Knot = std::exp(-KnotDistance * 14.0f);
					const float Distance = std::fabs(U - 1.6f + Warp) + Knot * 0.05f;
					const float Rings = Distance * 16.0f;
					const float Ring = Rings - std::floor(Rings);
					const float LateWood = std::pow(Ring, 3.0f);
					const float Fibre = Fractal(U * 90.0f, V * 6.0f, 73, 3) - 0.5f;
					const float Light = 1.0f - 0.35f * LateWood + 0.12f * Fibre - 0.4f * Knot;
					const float R = (0.62f + 0.08f * Fibre) * Light;
					const float G = (0.42f + 0.05f * Fibre) * Light;
					const float B = (0.24f + 0.03f * Fibre) * Light;
					uint8* At = Pixels + (int64(Y) * Size + X) * 4;
					At[0] = ToByte(B);
					At[1] = ToByte(G);
					At[2] = ToByte(R);
					At[3] = 255;
				}
			}
			Texture->Source.UnlockMip(0);
			bOk &= Save(Texture, ContentDir, MaterialsFolder);
		}
		return bOk;
	}
}

int main(int argc, char** argv)
{
	if (argc != 3 || (std::strcmp(argv[2], "small") != 0 && std::strcmp(argv[2], "large") != 0))
	{
		std::fprintf(stderr, "usage: he-generate-demo-textures <Content folder> small|large\n");
		return 2;
	}
	const std::string ContentDir = argv[1];
	if (std::strcmp(argv[2], "small") == 0)
	{
		return WriteSmallSet(ContentDir) ? 0 : 1;
	}
	return Save(MakeLandscape("Textures/Generated", "T_Landscape_4K", 4096), ContentDir, "Textures/Generated") ? 0 : 1;
}
