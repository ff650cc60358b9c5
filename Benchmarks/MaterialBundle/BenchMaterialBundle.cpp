// What a material push with its textures costs when the textures come to just under the inline
// limit (32 MiB of TGA in all): the MCP tool send_material_to_trelvik with bundle_textures on a
// running headless-editor, then the pickup of the document from /trelvik/material/pending. That
// is the material document, the export script writing two TGA files (2048x2048 and 2048x2040, BGRA),
// reading them back, Base64 in the document, and about 43 MiB of reply. The textures are made
// through the texture import route once, before the runs.
//
// Cases: the tool call with textures (BM_SendWithTextures), the same call without them
// (BM_SendWithoutTextures), the app's pickup of the bundled document (BM_PickupWithTextures), and
// the yardstick: the same number of TGA bytes written to a file with stdio, read back and
// Base64-encoded by a plain table encoder, in this process (BM_YardstickFileIoBase64).
//
// Prints the median of each case and each push and pickup figure over the yardstick.
//
//   BenchMaterialBundle [Google Benchmark flags]
#include "HeBench/BenchSupport.h"
#include "HeTest/HeadlessProcess.h"
#include "HeTest/HttpClient.h"
#include "HeTest/TestProject.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace
{
	struct FTextureSize
	{
		const char* Name;
		int Width;
		int Height;
	};
	const FTextureSize Textures[] = {{"T_BenchA", 2048, 2048}, {"T_BenchB", 2048, 2040}};

	/** An uncompressed 32-bit TGA (top-left origin) with a pattern that is not one flat colour. */
	std::string MakeTga(int Width, int Height)
	{
		std::string Bytes(18, '\0');
		Bytes[2] = 2;
		Bytes[12] = static_cast<char>(Width & 255);
		Bytes[13] = static_cast<char>(Width >> 8);
		Bytes[14] = static_cast<char>(Height & 255);
		Bytes[15] = static_cast<char>(Height >> 8);
		Bytes[16] = 32;
		Bytes[17] = 0x28;
		Bytes.reserve(18 + static_cast<size_t>(Width) * Height * 4);
		for (int Y = 0; Y < Height; ++Y)
		{
			for (int X = 0; X < Width; ++X)
			{
				Bytes += {static_cast<char>(X * 7 + Y), static_cast<char>(Y * 3), static_cast<char>((X ^ Y) & 255), static_cast<char>(255)};
			}
		}
		return Bytes;
	}

	/** A plain scalar Base64 encoder with a table, into Out (sized up front by the caller: 4 characters per 3 bytes, rounded up). */
	void Base64Into(const std::string& Bytes, std::string& Out)
	{
		static const char* const Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
		const unsigned char* In = reinterpret_cast<const unsigned char*>(Bytes.data());
		char* Write = Out.data();
		size_t Index = 0;
		for (; Index + 2 < Bytes.size(); Index += 3)
		{
			const unsigned Value = In[Index] << 16 | In[Index + 1] << 8 | In[Index + 2];
			*Write++ = Alphabet[Value >> 18];
			*Write++ = Alphabet[(Value >> 12) & 63];
			*Write++ = Alphabet[(Value >> 6) & 63];
			*Write++ = Alphabet[Value & 63];
		}
		if (Index < Bytes.size())
		{
			const unsigned Value = In[Index] << 16 | (Index + 1 < Bytes.size() ? In[Index + 1] << 8 : 0);
			*Write++ = Alphabet[Value >> 18];
			*Write++ = Alphabet[(Value >> 12) & 63];
			*Write++ = Index + 1 < Bytes.size() ? Alphabet[(Value >> 6) & 63] : '=';
			*Write++ = '=';
		}
	}

	std::string Base64(const std::string& Bytes)
	{
		std::string Out((Bytes.size() + 2) / 3 * 4, '=');
		Base64Into(Bytes, Out);
		return Out;
	}

	/** A base material sampling the two bench textures. */
	std::string BenchMaterial()
	{
		const std::string Self = "/Game/BenchBundle/M_BenchBundle.M_BenchBundle";
		std::string Text = "TextAsset 1\nClass=/Script/Engine.Material\n\nBegin Object Class=/Script/Engine.Material Name=\"M_BenchBundle\" ExportPath=\"/Script/Engine.Material'" + Self + "'\"\n";
		std::string Collection;
		for (int Index = 0; Index < 2; ++Index)
		{
			const std::string Node = "MaterialExpressionTextureSample_" + std::to_string(Index);
			const std::string Ref = "/Script/Engine.MaterialExpressionTextureSample'" + Self + ":" + Node + "'";
			Text += "   Begin Object Class=/Script/Engine.MaterialExpressionTextureSample Name=\"" + Node + "\" ExportPath=\"" + Ref + "\"\n   End Object\n";
			Text += "   Begin Object Name=\"" + Node + "\" ExportPath=\"" + Ref + "\"\n      Texture=\"/Script/Engine.Texture2D'/Game/BenchBundle/" + Textures[Index].Name + "."
				+ Textures[Index].Name + "'\"\n      Material=\"/Script/Engine.Material'" + Self + "'\"\n   End Object\n";
			Collection += (Index ? "," : "") + ("\"" + Ref + "\"");
		}
		return Text + "   ExpressionCollection=(Expressions=(" + Collection + "))\nEnd Object\n";
	}

	struct FEditor
	{
		HeTest::FTestProject Project;
		HeTest::FHeadlessProcess Process;
	};

	std::unique_ptr<FEditor>& RunningEditor()
	{
		static std::unique_ptr<FEditor> Running;
		return Running;
	}

	int64_t TgaBytes = 0;

	/** The editor of the runs: a copy of the demo with the material, the textures imported into it. */
	FEditor& Editor()
	{
		std::unique_ptr<FEditor>& Running = RunningEditor();
		if (Running)
		{
			return *Running;
		}
		Running = std::make_unique<FEditor>();
		Running->Project.WriteFile("Content/BenchBundle/M_BenchBundle.uasset", BenchMaterial());
		if (!Running->Process.Start(Running->Project))
		{
			std::fprintf(stderr, "BenchMaterialBundle: headless-editor did not start: %s\n", Running->Process.Describe().c_str());
			std::exit(1);
		}
		std::string Body = "{\"textures\":[";
		for (const FTextureSize& Texture : Textures)
		{
			Body += std::string(&Texture == Textures ? "" : ",") + "{\"filename\":\"" + Texture.Name + ".tga\",\"base64\":\"" + Base64(MakeTga(Texture.Width, Texture.Height))
				+ "\",\"originalName\":\"" + Texture.Name + "\",\"targetPath\":\"/Game/BenchBundle\"}";
		}
		Body += "]}";
		const HeTest::FHttpResponse Reply = HeTest::HttpPost(Running->Process.Url("/trelvik/textures/import"), Body, {}, std::chrono::minutes(5));
		if (Reply.Body.find("\"success\":true") == std::string::npos || Reply.Body.find("\"success\":false") != std::string::npos)
		{
			std::fprintf(stderr, "BenchMaterialBundle: the texture import failed: %d %s %s\n", Reply.Status, Reply.Body.substr(0, 400).c_str(), Reply.Error.c_str());
			std::exit(1);
		}
		return *Running;
	}

	std::string SendCall(bool bTextures)
	{
		return std::string("{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"tools/call\",\"params\":{\"name\":\"send_material_to_trelvik\",")
			+ "\"arguments\":{\"material_path\":\"/Game/BenchBundle/M_BenchBundle\",\"bundle_textures\":" + (bTextures ? "true" : "false") + "}}}";
	}

	double SecondsSince(std::chrono::steady_clock::time_point Start)
	{
		return std::chrono::duration<double>(std::chrono::steady_clock::now() - Start).count();
	}

	/** Queues the material (with or without textures); false when the tool did not answer success. */
	bool Send(bool bTextures)
	{
		const HeTest::FHttpResponse Sent = HeTest::HttpPost(Editor().Process.Url("/trelvik/mcp"), SendCall(bTextures), {}, std::chrono::minutes(5));
		return Sent.Status == 200 && Sent.Body.find("\\\"success\\\": true") != std::string::npos;
	}

	/** Takes the queued document; false when it is not there or (with textures) has no inline bundle. */
	bool Pickup(bool bTextures)
	{
		const HeTest::FHttpResponse Pending = HeTest::HttpGet(Editor().Process.Url("/trelvik/material/pending"), {}, std::chrono::minutes(5));
		const bool bBundled = Pending.Body.find("\"bundledAssets\":{\"files\":{") != std::string::npos;
		if (bTextures)
		{
			const size_t Total = Pending.Body.find("\"totalBytes\":");
			TgaBytes = Total == std::string::npos ? 0 : std::stoll(Pending.Body.substr(Total + 13, 20));
		}
		return Pending.Status == 200 && Pending.Body.find("\"pending\":true") != std::string::npos && bBundled == bTextures;
	}

	/** The push itself: the tool call that builds the document, bundles and queues it. */
	void BM_SendWithTextures(benchmark::State& State)
	{
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			const bool bSent = Send(true);
			State.SetIterationTime(SecondsSince(Start));
			if (!bSent || !Pickup(true))
			{
				State.SkipWithError("the push with textures failed");
			}
		}
		State.SetBytesProcessed(TgaBytes * static_cast<int64_t>(State.iterations()));
	}

	void BM_SendWithoutTextures(benchmark::State& State)
	{
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			const bool bSent = Send(false);
			State.SetIterationTime(SecondsSince(Start));
			if (!bSent || !Pickup(false))
			{
				State.SkipWithError("the push without textures failed");
			}
		}
	}

	/** The app's side: taking the bundled document (about 43 MiB of JSON) from the pending route. */
	void BM_PickupWithTextures(benchmark::State& State)
	{
		for (auto _ : State)
		{
			if (!Send(true))
			{
				State.SkipWithError("the push with textures failed");
				break;
			}
			const auto Start = std::chrono::steady_clock::now();
			const bool bTaken = Pickup(true);
			State.SetIterationTime(SecondsSince(Start));
			if (!bTaken)
			{
				State.SkipWithError("the pickup failed");
			}
		}
	}

	void BM_YardstickFileIoBase64(benchmark::State& State)
	{
		std::string Bytes;
		for (const FTextureSize& Texture : Textures)
		{
			Bytes += MakeTga(Texture.Width, Texture.Height);
		}
		const std::filesystem::path File = std::filesystem::temp_directory_path() / (HeBench::TempPrefix("bundle") + "yardstick.tga");
		// The buffers are made (and touched) once: the runs time the file IO and the encoding only.
		std::string Read(Bytes.size(), '\0');
		std::string Text((Bytes.size() + 2) / 3 * 4, '=');
		for (auto _ : State)
		{
			const auto Start = std::chrono::steady_clock::now();
			if (std::FILE* Out = std::fopen(File.c_str(), "wb"))
			{
				std::fwrite(Bytes.data(), 1, Bytes.size(), Out);
				std::fclose(Out);
			}
			size_t NumRead = 0;
			if (std::FILE* In = std::fopen(File.c_str(), "rb"))
			{
				NumRead = std::fread(Read.data(), 1, Read.size(), In);
				std::fclose(In);
			}
			Base64Into(Read, Text);
			benchmark::DoNotOptimize(Text.data());
			State.SetIterationTime(SecondsSince(Start));
			if (NumRead != Bytes.size())
			{
				State.SkipWithError("the yardstick's file was not read back whole");
			}
		}
		std::filesystem::remove(File);
		State.SetBytesProcessed(static_cast<int64_t>(Bytes.size()) * static_cast<int64_t>(State.iterations()));
	}
}

#define HE_BUNDLE_BENCHMARK(Function) \
	BENCHMARK(Function)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1)->Repetitions(5)->ReportAggregatesOnly(false)
HE_BUNDLE_BENCHMARK(BM_YardstickFileIoBase64);
HE_BUNDLE_BENCHMARK(BM_SendWithoutTextures);
HE_BUNDLE_BENCHMARK(BM_SendWithTextures);
HE_BUNDLE_BENCHMARK(BM_PickupWithTextures);

int main(int argc, char** argv)
{
	benchmark::Initialize(&argc, argv);
	if (benchmark::ReportUnrecognizedArguments(argc, argv))
	{
		return 1;
	}
	Editor();

	HeBench::FRatioReporter Reporter;
	benchmark::RunSpecifiedBenchmarks(&Reporter);
	benchmark::Shutdown();

	const double With = Reporter.Get("BM_SendWithTextures");
	const double Without = Reporter.Get("BM_SendWithoutTextures");
	const double Pickup = Reporter.Get("BM_PickupWithTextures");
	const double Yardstick = Reporter.Get("BM_YardstickFileIoBase64");
	std::printf("\nBenchMaterialBundle: %lld bytes of TGA in the bundle (inline limit 33554432), median of the repetitions\n", static_cast<long long>(TgaBytes));
	if (With > 0 && Without > 0 && Pickup > 0 && Yardstick > 0)
	{
		std::printf("%-48s %10.1f ms\n", "push with textures (tool call)", With * 1e3);
		std::printf("%-48s %10.1f ms\n", "push without textures (tool call)", Without * 1e3);
		std::printf("%-48s %10.1f ms\n", "pickup of the bundled document", Pickup * 1e3);
		std::printf("%-48s %10.1f ms\n", "yardstick (file IO + Base64 of the same bytes)", Yardstick * 1e3);
		std::printf("push with textures/yardstick %8.2f   (with - without)/yardstick %8.2f   pickup/yardstick %8.2f\n",
			With / Yardstick, (With - Without) / Yardstick, Pickup / Yardstick);
	}
	if (RunningEditor())
	{
		RunningEditor()->Process.Stop();
		RunningEditor().reset();
	}
	return 0;
}
