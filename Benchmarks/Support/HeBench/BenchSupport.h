// Helpers the benchmark programs share: a console reporter that keeps the time of every run so that
// main() can print size ratios and ours/yardstick after the run, and temporary folders for generated
// projects that are removed when the program ends.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <unistd.h>
#include <vector>

namespace HeBench
{
	/** Prints as the console reporter does and keeps each run's real time per iteration, in seconds. */
	class FRatioReporter : public benchmark::ConsoleReporter
	{
	public:
		/** Keyed by "BM_Name/Arg": the options after the argument (min_time, iterations) are cut off. */
		std::map<std::string, double> Seconds;
		/** Every repetition's time of each run, same keys. */
		std::map<std::string, std::vector<double>> Samples;

		void ReportRuns(const std::vector<Run>& Runs) override
		{
			for (const Run& Result : Runs)
			{
				if (!Result.error_occurred && Result.iterations > 0 && Result.run_type == Run::RT_Iteration)
				{
					std::string Name = Result.benchmark_name();
					const size_t Arg = Name.find('/');
					const size_t Options = Arg == std::string::npos ? std::string::npos : Name.find('/', Arg + 1);
					if (Options != std::string::npos)
					{
						Name.resize(Options);
					}
					Seconds[Name] = Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
					Samples[Name].push_back(Seconds[Name]);
				}
			}
			ConsoleReporter::ReportRuns(Runs);
		}

		/** The median of the repetitions of run Name ("BM_Name/Arg"), in seconds; -1 when it did not run or failed. */
		double Median(const std::string& Name) const
		{
			const auto Found = Samples.find(Name);
			if (Found == Samples.end() || Found->second.empty())
			{
				return -1.0;
			}
			std::vector<double> Sorted = Found->second;
			std::sort(Sorted.begin(), Sorted.end());
			const size_t Middle = Sorted.size() / 2;
			return Sorted.size() % 2 ? Sorted[Middle] : (Sorted[Middle - 1] + Sorted[Middle]) / 2.0;
		}

		/** The seconds of run Name ("BM_Name/Arg"); -1 when it did not run or failed. */
		double Get(const std::string& Name) const
		{
			const auto Found = Seconds.find(Name);
			return Found == Seconds.end() ? -1.0 : Found->second;
		}
	};

	/** "bench-<Tag>-<pid>-": the start of this process's temporary folder names for Tag. */
	inline std::string TempPrefix(const std::string& Tag)
	{
		return "bench-" + Tag + "-" + std::to_string(::getpid()) + "-";
	}

	/** An empty folder "bench-<Tag>-<pid>-<Size>" in the temporary folder (whatever was there is removed). */
	inline std::filesystem::path FreshTempDir(const std::string& Tag, int Size)
	{
		const std::filesystem::path Dir = std::filesystem::temp_directory_path() / (TempPrefix(Tag) + std::to_string(Size));
		std::filesystem::remove_all(Dir);
		return Dir;
	}

	/** Removes this process's temporary folders of Tag when destroyed (a static one: at exit). */
	class FTempDirCleanup
	{
	public:
		explicit FTempDirCleanup(std::string InTag) : Tag(std::move(InTag)) {}
		FTempDirCleanup(const FTempDirCleanup&) = delete;
		FTempDirCleanup& operator=(const FTempDirCleanup&) = delete;

		~FTempDirCleanup()
		{
			const std::string Prefix = TempPrefix(Tag);
			std::error_code Error;
			for (const auto& Entry : std::filesystem::directory_iterator(std::filesystem::temp_directory_path(), Error))
			{
				if (Entry.path().filename().string().rfind(Prefix, 0) == 0)
				{
					std::filesystem::remove_all(Entry.path(), Error);
				}
			}
		}

	private:
		std::string Tag;
	};
}
