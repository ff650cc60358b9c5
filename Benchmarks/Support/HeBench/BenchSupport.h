// Helpers the benchmark programs share: a console reporter that keeps the time of every run so that
// main() can print size ratios and ours/yardstick after the run, and temporary folders for generated
// projects that are removed when the program ends.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <unistd.h>
#include <vector>

namespace HeBench
{
	/**
	 * Prints as the console reporter does and keeps each run's real time per iteration, in seconds;
	 * for a case run with repetitions, the median of the repetitions.
	 */
	class FRatioReporter : public benchmark::ConsoleReporter
	{
	public:
		/** Keyed by "BM_Name/Arg" ("BM_Name/Arg1/Arg2"): the options after the arguments (min_time, iterations, repeats) are cut off. */
		std::map<std::string, double> Seconds;
		/** The median over the repetitions, for cases that repeat; same keys. */
		std::map<std::string, double> Medians;
		/**
		 * The same for the CPU time of the benchmark's thread: for single-threaded work on a busy machine
		 * (other builds running) it varies far less than the real time.
		 */
		std::map<std::string, double> CpuSeconds;
		std::map<std::string, double> CpuMedians;

		void ReportRuns(const std::vector<Run>& Runs) override
		{
			for (const Run& Result : Runs)
			{
				if (Result.error_occurred || Result.iterations <= 0)
				{
					continue;
				}
				const double Time = Result.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
				const double CpuTime = Result.GetAdjustedCPUTime() / benchmark::GetTimeUnitMultiplier(Result.time_unit);
				if (Result.run_type == Run::RT_Iteration)
				{
					Seconds[CaseName(Result)] = Time;
					CpuSeconds[CaseName(Result)] = CpuTime;
				}
				else if (Result.aggregate_name == "median")
				{
					Medians[CaseName(Result)] = Time;
					CpuMedians[CaseName(Result)] = CpuTime;
				}
			}
			ConsoleReporter::ReportRuns(Runs);
		}

		/** The seconds of run Name ("BM_Name/Arg"), the median when it repeated; -1 when it did not run or failed. */
		double Get(const std::string& Name) const
		{
			const auto Median = Medians.find(Name);
			if (Median != Medians.end())
			{
				return Median->second;
			}
			const auto Found = Seconds.find(Name);
			return Found == Seconds.end() ? -1.0 : Found->second;
		}

		/** The CPU seconds of run Name, as Get gives the real ones. */
		double GetCpu(const std::string& Name) const
		{
			const auto Median = CpuMedians.find(Name);
			if (Median != CpuMedians.end())
			{
				return Median->second;
			}
			const auto Found = CpuSeconds.find(Name);
			return Found == CpuSeconds.end() ? -1.0 : Found->second;
		}

	private:
		static std::string CaseName(const Run& Result)
		{
			// The name, then its numeric arguments; the first part that is not a number starts the options.
			std::string Name = Result.run_name.str();
			size_t Slash = Name.find('/');
			while (Slash != std::string::npos)
			{
				const size_t Next = Name.find('/', Slash + 1);
				const std::string Part = Name.substr(Slash + 1, Next == std::string::npos ? std::string::npos : Next - Slash - 1);
				if (Part.empty() || Part.find_first_not_of("-0123456789") != std::string::npos)
				{
					Name.resize(Slash);
					break;
				}
				Slash = Next;
			}
			return Name;
		}
	};

	/**
	 * The node-text yardstick: splits Text into lines and counts those that open an object
	 * ("Begin Object" after the indentation), the least work a reader of node text must do.
	 */
	inline int64_t CountObjectLines(const std::string& Text)
	{
		int64_t Objects = 0;
		size_t Start = 0;
		while (Start < Text.size())
		{
			size_t End = Text.find('\n', Start);
			if (End == std::string::npos)
			{
				End = Text.size();
			}
			const size_t First = Text.find_first_not_of(' ', Start);
			if (First < End && Text.compare(First, 12, "Begin Object") == 0)
			{
				++Objects;
			}
			Start = End + 1;
		}
		return Objects;
	}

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
