// Reads the runs of QuillmoorBenchmarks (Google Benchmark's JSON, with repetitions; one file for each
// process) and the start-up rounds measured by hyperfine, and writes the results page from its template,
// the start-up figures and the data files that the plots are drawn from.
//
//   QuillmoorBenchmarkReport --run=<json>... --machine=<text file> --command=<text> --template=<md>
//       --readme=<md> --plot-data=<dir> --startup-out=<json> <hyperfine json>...
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{
	using nlohmann::json;

	// A failure that names the file and what was expected there.
	struct FReportError : std::runtime_error
	{
		using std::runtime_error::runtime_error;
	};

	std::string ReadFile(const std::string& Path)
	{
		std::ifstream Stream(Path, std::ios::binary);
		std::ostringstream Text;
		// Inserting a stream buffer that yields no characters sets the fail bit, so an empty file
		// is refused here just as one that cannot be opened.
		if (!Stream || !(Text << Stream.rdbuf()))
		{
			throw FReportError(Path + ": cannot read the file");
		}
		return Text.str();
	}

	void WriteFile(const std::string& Path, const std::string& Text)
	{
		std::ofstream Stream(Path, std::ios::binary);
		// The flush pushes the buffered text out while its failure can still be seen; the
		// destructor would close the file without reporting one, for example on a full disk.
		if (!(Stream << Text) || !Stream.flush())
		{
			throw FReportError(Path + ": cannot write the file");
		}
	}

	// Google Benchmark writes NaN, which JSON has no word for, as the spread of a counter that is always 0.
	std::string WithoutNaN(std::string Text)
	{
		// The next search starts at the replacement itself, which cannot match again, so the loop
		// moves forward through the text and ends.
		for (std::size_t At = Text.find(": NaN"); At != std::string::npos; At = Text.find(": NaN", At))
		{
			Text.replace(At, 5, ": null");
		}
		return Text;
	}

	json ReadJson(const std::string& Path)
	{
		const std::string Text = WithoutNaN(ReadFile(Path));
		try
		{
			return json::parse(Text);
		}
		catch (const json::parse_error& Error)
		{
			const std::size_t Line = 1 + std::count(Text.begin(), Text.begin() + std::min(Error.byte, Text.size()), '\n');
			throw FReportError(Path + ":" + std::to_string(Line) + ": expected JSON (" + Error.what() + ")");
		}
	}

	// Takes its argument by value, so the sort leaves the caller's order alone. There must be at
	// least one value; ReadFigures makes a group only when it has a run to put there, and
	// ReadStartupRounds refuses empty lists. For 3, 1, 2 the result is 2, and for 4, 1, 3, 2 it is
	// the mean of the middle pair, 2.5.
	double Median(std::vector<double> Values)
	{
		std::sort(Values.begin(), Values.end());
		const std::size_t Middle = Values.size() / 2;
		return Values.size() % 2 ? Values[Middle] : (Values[Middle - 1] + Values[Middle]) / 2;
	}

	std::string Format(double Value, int Decimals)
	{
		char Text[64];
		// snprintf cuts the text at 63 characters instead of writing past the buffer.
		std::snprintf(Text, sizeof(Text), "%.*f", Decimals, Value);
		return Text;
	}

	// A benchmark's figures: medians over the repetitions of the runs read.
	struct FFigures
	{
		// This is CPU time, not wall-clock time, divided by the items of one iteration.
		double NanosecondsPerItem = 0;
		double AllocationsPerIteration = 0;
		double NamesPerIteration = 0;
		// Read from the first repetition, as ObjectsMade is, and not a median: both describe the
		// size of the work and not its cost.
		double ItemsPerIteration = 0;
		double ObjectsMade = 0;
	};

	// The figures of one or more runs of the program, their repetitions pooled.
	class FResults
	{
	public:
		explicit FResults(const std::vector<std::string>& Paths)
		{
			std::map<std::string, std::vector<json>> Repetitions;
			for (const std::string& Path : Paths)
			{
				const json Document = ReadJson(Path);
				try
				{
					ReadRepetitions(Path, Document, Repetitions);
				}
				catch (const json::exception& Error)
				{
					throw FReportError(Path + ": expected Google Benchmark's JSON output (" + Error.what() + ")");
				}
				if (RunContext.is_null())
				{
					RunContext = Document["context"];
				}
			}
			Source = Paths.size() == 1 ? Paths.front() : "the runs";
			for (const auto& [Name, Runs] : Repetitions)
			{
				Figures[Name] = Summarise(Runs);
			}
		}

		const FFigures& Get(const std::string& Name) const
		{
			const auto Found = Figures.find(Name);
			if (Found == Figures.end())
			{
				throw FReportError(Source + ": expected a benchmark named " + Name);
			}
			return Found->second;
		}
		double Nanoseconds(const std::string& Name) const { return Get(Name).NanosecondsPerItem; }

		const json& Context() const { return RunContext; }
		const std::vector<std::string>& Names() const { return Order; }

	private:
		void ReadRepetitions(const std::string& Path, const json& Document, std::map<std::string, std::vector<json>>& Repetitions)
		{
			if (!Document.contains("benchmarks") || !Document["benchmarks"].is_array())
			{
				throw FReportError(Path + ": expected Google Benchmark's JSON output, with a \"benchmarks\" array");
			}
			if (!Document.contains("context") || !Document["context"].is_object())
			{
				throw FReportError(Path + ": expected the run's \"context\" object");
			}
			std::map<std::pair<int, int>, std::string> ByRegistration;
			for (const json& Run : Document["benchmarks"])
			{
				if (Run.value("run_type", "") == "iteration")
				{
					const std::string Name = Run.at("run_name").get<std::string>();
					Repetitions[Name].push_back(Run);
					ByRegistration[{Run.at("family_index").get<int>(), Run.at("per_family_instance_index").get<int>()}] = Name;
				}
			}
			// Repetitions run in random order; the page lists the benchmarks in the program's order.
			if (Order.empty())
			{
				for (const auto& [Position, Name] : ByRegistration)
				{
					Order.push_back(Name);
				}
			}
		}

		FFigures Summarise(const std::vector<json>& Runs) const
		{
			std::vector<double> Nanoseconds, Allocations, Names;
			for (const json& Run : Runs)
			{
				Nanoseconds.push_back(Run.at("cpu_time").get<double>() * UnitInNanoseconds(Run.at("time_unit").get<std::string>()) /
					Run.value("items", 1.0));
				Allocations.push_back(Run.value("allocs", 0.0));
				Names.push_back(Run.value("names", 0.0));
			}
			return FFigures{Median(Nanoseconds), Median(Allocations), Median(Names), Runs.front().value("items", 1.0),
				Runs.front().value("objects", 0.0)};
		}

		double UnitInNanoseconds(const std::string& Unit) const
		{
			if (Unit == "ns")
			{
				return 1;
			}
			if (Unit == "us")
			{
				return 1e3;
			}
			if (Unit == "ms")
			{
				return 1e6;
			}
			if (Unit == "s")
			{
				return 1e9;
			}
			throw FReportError(Source + ": expected a time unit of ns, us, ms or s, got " + Unit);
		}

		std::string Source;
		json RunContext;
		std::map<std::string, FFigures> Figures;
		std::vector<std::string> Order;
	};

	// The whole-process times of the program and of the bare program, from every round.
	struct FStartup
	{
		std::vector<double> ProgramSeconds;
		std::vector<double> BareSeconds;
		std::string ProgramCommand;
		std::string BareCommand;
	};

	// Pools the single times of all rounds into one list per program, so the medians taken later
	// weigh each run equally and not each round.
	FStartup ReadStartupRounds(const std::vector<std::string>& Paths)
	{
		FStartup Startup;
		for (const std::string& Path : Paths)
		{
			const json Round = ReadJson(Path);
			if (!Round.contains("results") || !Round["results"].is_array() || Round["results"].size() != 2)
			{
				throw FReportError(Path + ": expected hyperfine's JSON output for two commands");
			}
			try
			{
				for (const json& Result : Round["results"])
				{
					const std::string Command = Result.at("command").get<std::string>();
					// Only the bare program is recognised by name; any other command counts as the
					// program under test. The order of the two commands within a round therefore
					// does not matter.
					const bool bBare = Command.find("QuillmoorBareProgram") != std::string::npos;
					std::vector<double>& Times = bBare ? Startup.BareSeconds : Startup.ProgramSeconds;
					(bBare ? Startup.BareCommand : Startup.ProgramCommand) = Command;
					for (const json& Time : Result.at("times"))
					{
						Times.push_back(Time.get<double>());
					}
				}
			}
			catch (const json::exception& Error)
			{
				throw FReportError(Path + ": expected each result's \"command\" and \"times\" (" + Error.what() + ")");
			}
		}
		// Also covers a call without any round files. Median needs a value in each list, and a
		// round whose two commands fall on the same side would fill only one.
		if (Startup.ProgramSeconds.empty() || Startup.BareSeconds.empty())
		{
			throw FReportError("start-up rounds: expected runs of both the program and QuillmoorBareProgram");
		}
		return Startup;
	}

	std::string Ratio(double Value)
	{
		return Format(Value, 2) + "x";
	}

	std::string Count(double Value)
	{
		// Whole numbers are printed bare and others with two decimals: 3 gives "3" and 2.5 gives
		// "2.50". A small remainder such as 0.004 gives "0.00", which tells it apart from a true
		// "0".
		return Format(Value, Value == static_cast<long long>(Value) ? 0 : 2);
	}

	// One line of the goals table, as one run measured it. A ratio is met at or below its limit (or
	// strictly below, for a goal of being faster than a peer); a count is met at or below its limit.
	struct FGoalLine
	{
		enum class EKind
		{
			RatioAtMost,
			RatioBelow,
			Count,
		};

		std::string Goal;
		std::string Measure;
		EKind Kind;
		double Value;
		double Limit;
		// For a count: the value as the table shows it and the limit's text.
		std::string CountText;
		std::string LimitText;

		bool IsMet() const { return Kind == EKind::RatioBelow ? Value < Limit : Value <= Limit; }
		std::string Measured() const { return Kind == EKind::Count ? CountText : Ratio(Value); }
		std::string LimitShown() const
		{
			switch (Kind)
			{
				case EKind::RatioAtMost:
					return "at most " + Ratio(Limit);
				case EKind::RatioBelow:
					return "below " + Ratio(Limit);
				case EKind::Count:
					break;
			}
			return LimitText;
		}
	};

	std::vector<FGoalLine> EvaluateGoals(const FResults& Results, const FStartup& Startup)
	{
		using EKind = FGoalLine::EKind;
		std::vector<FGoalLine> Lines;
		auto AtMost = [&](const std::string& Goal, const std::string& Measure, double Value, double Limit)
		{
			Lines.push_back(FGoalLine{Goal, Measure, EKind::RatioAtMost, Value, Limit, "", ""});
		};
		auto Below = [&](const std::string& Goal, const std::string& Measure, double Value, double Limit)
		{
			Lines.push_back(FGoalLine{Goal, Measure, EKind::RatioBelow, Value, Limit, "", ""});
		};
		auto CountAtMost = [&](const std::string& Goal, const std::string& Measure, double Value, const std::string& Shown, double Limit,
							   const std::string& LimitText)
		{
			Lines.push_back(FGoalLine{Goal, Measure, EKind::Count, Value, Limit, Shown, LimitText});
		};
		auto NoneMade = [&](const std::string& Goal, const std::string& Benchmark)
		{
			const FFigures& Figures = Results.Get(Benchmark);
			CountAtMost(Goal, "allocations and names from text per raise, " + Benchmark,
				std::max(Figures.AllocationsPerIteration, Figures.NamesPerIteration),
				Count(Figures.AllocationsPerIteration) + " and " + Count(Figures.NamesPerIteration), 0, "0 and 0");
		};

		const std::string One = "1. Raise by name";
		const double Baseline = Results.Nanoseconds("BM_RaiseBaseline_UnorderedMapCall");
		for (const char* Benchmark : {"BM_RaiseGrabEvent/NoImplementation", "BM_RaiseGrabEvent/Blueprint", "BM_RaiseDeactivateSpell/NativeDefault",
				 "BM_RaiseDeactivateSpell/Blueprint"})
		{
			NoneMade(One, Benchmark);
		}
		AtMost(One, "grab event, no implementation / map look-up and call", Results.Nanoseconds("BM_RaiseGrabEvent/NoImplementation") / Baseline, 2);
		AtMost(One, "DeactivateSpell, native default / map look-up and call", Results.Nanoseconds("BM_RaiseDeactivateSpell/NativeDefault") / Baseline, 2);

		const std::string Two = "2. Broadcast";
		auto PerListener = [&](const std::string& Peer, const char* Listeners)
		{
			const std::string Suffix = std::string("/Listeners:") + Listeners;
			return Results.Nanoseconds("BM_Broadcast_Engine" + Suffix) / Results.Nanoseconds("BM_Broadcast_" + Peer + Suffix);
		};
		for (const char* Listeners : {"64", "1024"})
		{
			AtMost(Two, std::string("per listener at ") + Listeners + ", engine / flat dispatch", PerListener("FlatDispatch", Listeners), 3);
		}
		for (const char* Listeners : {"1", "8", "64", "1024"})
		{
			const bool bMany = std::string(Listeners).size() > 1;
			Below(Two, std::string("per listener at ") + Listeners + ", engine / SigC", PerListener("SigC", Listeners), 1);
			Below(Two, std::string("per listener at ") + Listeners + ", engine / Signals2", PerListener("Signals2", Listeners), bMany ? 0.5 : 1);
		}
		for (const char* Listeners : {"1", "8"})
		{
			const double Allocations = Results.Get(std::string("BM_Broadcast_Engine/Listeners:") + Listeners).AllocationsPerIteration;
			CountAtMost(Two, std::string("allocations per broadcast to ") + Listeners, Allocations, Count(Allocations), 0, "0");
		}

		const std::string Three = "3. Input";
		AtMost(Three, "per key event, input path / broadcast to one listener",
			Results.Nanoseconds("BM_Input_KeyToListener") / Results.Nanoseconds("BM_Broadcast_Engine/Listeners:1"), 5);
		const double InputAllocations = Results.Get("BM_Input_KeyToListener").AllocationsPerIteration;
		CountAtMost(Three, "allocations per press and release after the first frame", InputAllocations, Count(InputAllocations), 0, "0");

		const std::string Four = "4. Timers";
		for (const char* Spells : {"1000", "100000", "1000000"})
		{
			const std::string Suffix = std::string("/Spells:") + Spells;
			AtMost(Four, std::string("set and expired, ") + Spells + " spells, engine / std::priority_queue",
				Results.Nanoseconds("BM_Timers_Engine" + Suffix) / Results.Nanoseconds("BM_Timers_PriorityQueue" + Suffix), 1.5);
		}
		AtMost(Four, "tick with nothing due, 10^6 / 10^3 pending",
			Results.Nanoseconds("BM_TimerTick_NothingDue/Timers:1000000") / Results.Nanoseconds("BM_TimerTick_NothingDue/Timers:1000"), 1.5);

		const std::string Five = "5. Objects";
		for (const char* Benchmark : {"BM_Objects_Lifecycle<AWizardPawn>", "BM_Objects_Lifecycle<ASpell>"})
		{
			const FFigures& Figures = Results.Get(Benchmark);
			CountAtMost(Five, std::string("allocations per spawn, destroy and collection, ") + Benchmark, Figures.AllocationsPerIteration,
				Count(Figures.AllocationsPerIteration) + " for " + Count(Figures.ObjectsMade) + " objects", Figures.ObjectsMade + 2,
				"at most " + Count(Figures.ObjectsMade + 2));
		}
		auto Spread = [&](const std::string& Family, long long From)
		{
			std::vector<double> PerObject;
			for (long long Live = From; Live <= 100000; Live *= 10)
			{
				PerObject.push_back(Results.Nanoseconds(Family + "/Live:" + std::to_string(Live)));
			}
			return *std::max_element(PerObject.begin(), PerObject.end()) / *std::min_element(PerObject.begin(), PerObject.end());
		};
		AtMost(Five, "spawn and destroy per object, slowest / fastest from 1 to 10^5 live objects", Spread("BM_Objects_SpawnDestroy", 1), 1.5);
		AtMost(Five, "collection per visited object, slowest / fastest from 10^3 to 10^5 live objects", Spread("BM_Objects_Collect", 1000), 1.5);

		AtMost("6. Start-up", "whole process on an empty session / bare C++ program (medians)",
			Median(Startup.ProgramSeconds) / Median(Startup.BareSeconds), 3);
		return Lines;
	}

	// One goal over all processes: the process that measured the median, the lowest and the highest, and
	// how many processes met it. With an even number of processes the upper median stands, so the table
	// never rounds in the goal's favour.
	struct FGoalAcrossRuns
	{
		const FGoalLine* Middle;
		const FGoalLine* Lowest;
		const FGoalLine* Highest;
		std::size_t RunsMet;
		std::size_t Runs;
	};

	std::vector<FGoalAcrossRuns> AcrossRuns(const std::vector<std::vector<FGoalLine>>& Runs)
	{
		std::vector<FGoalAcrossRuns> Goals;
		for (std::size_t Index = 0; Index < Runs.front().size(); ++Index)
		{
			std::vector<const FGoalLine*> Lines;
			for (const std::vector<FGoalLine>& Run : Runs)
			{
				Lines.push_back(&Run[Index]);
			}
			std::sort(Lines.begin(), Lines.end(), [](const FGoalLine* A, const FGoalLine* B) { return A->Value < B->Value; });
			const std::size_t Met = std::count_if(Lines.begin(), Lines.end(), [](const FGoalLine* Line) { return Line->IsMet(); });
			Goals.push_back(FGoalAcrossRuns{Lines[Lines.size() / 2], Lines.front(), Lines.back(), Met, Lines.size()});
		}
		return Goals;
	}

	std::string GoalsTable(const std::vector<FGoalAcrossRuns>& Goals)
	{
		std::string Table = "| Goal | Measure | Measured (median process) | Range over processes | Limit | Processes that met it | Met |\n"
							"|---|---|---|---|---|---|---|\n";
		for (const FGoalAcrossRuns& Goal : Goals)
		{
			const FGoalLine& Line = *Goal.Middle;
			const std::string Lowest = Goal.Lowest->Measured(), Highest = Goal.Highest->Measured();
			const std::string Range = Lowest == Highest ? Lowest : Lowest + " to " + Highest;
			Table += "| " + Line.Goal + " | " + Line.Measure + " | " + Line.Measured() + " | " + Range + " | " + Line.LimitShown() + " | " + std::to_string(Goal.RunsMet) + " of " + std::to_string(Goal.Runs) +
				" | " + (Line.IsMet() ? "yes" : "**no**") + " |\n";
		}
		return Table;
	}

	std::string ResultsTable(const FResults& Results, const FStartup& Startup)
	{
		std::string Table = "| Benchmark | ns per item | items per iteration | allocations per iteration | names from text per iteration |\n"
							"|---|---:|---:|---:|---:|\n";
		for (const std::string& Name : Results.Names())
		{
			const FFigures& Figures = Results.Get(Name);
			Table += "| `" + Name + "` | " + Format(Figures.NanosecondsPerItem, 2) + " | " + Count(Figures.ItemsPerIteration) + " | " +
				Count(Figures.AllocationsPerIteration) + " | " + Count(Figures.NamesPerIteration) + " |\n";
		}
		// The start-up rows come from hyperfine, in seconds, and are scaled to match the column:
		// 0.0025 s is printed as 2500000. The cells for allocations and names stay empty because
		// they were not measured there.
		Table += "| start-up: `" + Startup.ProgramCommand + "` | " + Format(Median(Startup.ProgramSeconds) * 1e9, 0) + " | 1 | | |\n";
		Table += "| start-up: `" + Startup.BareCommand + "` | " + Format(Median(Startup.BareSeconds) * 1e9, 0) + " | 1 | | |\n";
		return Table;
	}

	// Writes one whitespace-separated file per plot, with a comment line naming the columns. The
	// directory must exist already, since opening a file for writing does not create it.
	void WritePlotData(const FResults& Results, const std::string& Directory)
	{
		std::ostringstream Broadcast;
		Broadcast << "# listeners engine flat sigc signals2 (ns per listener)\n";
		for (const char* Listeners : {"1", "8", "64", "1024"})
		{
			Broadcast << Listeners;
			// The order of the families is the order of the columns, so it has to match the header
			// line above.
			for (const char* Family : {"BM_Broadcast_Engine", "BM_Broadcast_FlatDispatch", "BM_Broadcast_SigC", "BM_Broadcast_Signals2"})
			{
				Broadcast << ' ' << Results.Nanoseconds(std::string(Family) + "/Listeners:" + Listeners);
			}
			Broadcast << '\n';
		}
		WriteFile(Directory + "/broadcast.dat", Broadcast.str());

		std::ostringstream Timers;
		Timers << "# timers engine priority_queue tick_nothing_due (ns per timer; ns per tick)\n";
		for (const char* Count : {"1000", "100000", "1000000"})
		{
			Timers << Count << ' ' << Results.Nanoseconds(std::string("BM_Timers_Engine/Spells:") + Count) << ' '
				   << Results.Nanoseconds(std::string("BM_Timers_PriorityQueue/Spells:") + Count) << ' '
				   << Results.Nanoseconds(std::string("BM_TimerTick_NothingDue/Timers:") + Count) << '\n';
		}
		WriteFile(Directory + "/timers.dat", Timers.str());

		std::ostringstream Objects;
		Objects << "# live spawn_destroy collect (ns per object)\n";
		// Both families are needed at each size from 1 up, although the collection goal reads only
		// the sizes from 1000.
		for (long long Live = 1; Live <= 100000; Live *= 10)
		{
			const std::string Suffix = "/Live:" + std::to_string(Live);
			Objects << Live << ' ' << Results.Nanoseconds("BM_Objects_SpawnDestroy" + Suffix) << ' ' << Results.Nanoseconds("BM_Objects_Collect" + Suffix)
					<< '\n';
		}
		WriteFile(Directory + "/objects.dat", Objects.str());
	}

	// Replaces the first occurrence of each key's placeholder, so DATE fills {{DATE}} once and a
	// second one would stay in the page. A template that lacks a key is refused, which keeps a
	// section from vanishing unnoticed. Keys are taken in alphabetical order, and text already
	// inserted is searched for the later ones, so values should not contain placeholders.
	std::string Substitute(std::string Text, const std::string& TemplatePath, const std::map<std::string, std::string>& Values)
	{
		for (const auto& [Key, Value] : Values)
		{
			const std::string Placeholder = "{{" + Key + "}}";
			const std::size_t At = Text.find(Placeholder);
			if (At == std::string::npos)
			{
				throw FReportError(TemplatePath + ": expected the placeholder " + Placeholder);
			}
			Text.replace(At, Placeholder.size(), Value);
		}
		return Text;
	}

	json StartupJson(const FStartup& Startup)
	{
		// The single times are kept beside the median, so the spread can be worked out from this
		// file without the separate rounds.
		return json{{"program", {{"command", Startup.ProgramCommand}, {"median_seconds", Median(Startup.ProgramSeconds)}, {"times", Startup.ProgramSeconds}}},
			{"bare", {{"command", Startup.BareCommand}, {"median_seconds", Median(Startup.BareSeconds)}, {"times", Startup.BareSeconds}}}};
	}

	// Only a missing option is an error; one given with nothing after the equals sign is returned
	// as an empty string.
	std::string Option(const std::map<std::string, std::string>& Options, const std::string& Name)
	{
		const auto Found = Options.find(Name);
		if (Found == Options.end())
		{
			throw FReportError("command line: expected --" + Name + "=<value>");
		}
		return Found->second;
	}
}

int main(int argc, char** argv)
{
	try
	{
		std::map<std::string, std::string> Options;
		std::vector<std::string> RunPaths;
		std::vector<std::string> StartupRounds;
		for (int Index = 1; Index < argc; ++Index)
		{
			const std::string Argument = argv[Index];
			const std::size_t Equals = Argument.find('=');
			if (Argument.rfind("--run=", 0) == 0)
			{
				RunPaths.push_back(Argument.substr(Equals + 1));
			}
			else if (Argument.rfind("--", 0) == 0 && Equals != std::string::npos)
			{
				Options[Argument.substr(2, Equals - 2)] = Argument.substr(Equals + 1);
			}
			else
			{
				StartupRounds.push_back(Argument);
			}
		}
		if (RunPaths.empty())
		{
			throw FReportError("command line: expected --run=<json> for each process of the benchmark program");
		}
		const FStartup Startup = ReadStartupRounds(StartupRounds);
		std::vector<std::vector<FGoalLine>> GoalsPerRun;
		for (const std::string& Path : RunPaths)
		{
			GoalsPerRun.push_back(EvaluateGoals(FResults({Path}), Startup));
		}
		const FResults Results(RunPaths);
		const std::vector<FGoalAcrossRuns> Goals = AcrossRuns(GoalsPerRun);

		const std::string TemplatePath = Option(Options, "template");
		const json& Context = Results.Context();
		const std::string Readme = Substitute(ReadFile(TemplatePath), TemplatePath,
			{{"DATE", Context.value("date", "")},
				{"MACHINE", ReadFile(Option(Options, "machine")) + "- Google Benchmark library build: " + Context.value("library_build_type", "") +
						"; load average at the start: " + Context.value("load_avg", json::array()).dump() + "\n"},
				{"COMMAND", Option(Options, "command")}, {"GOALS", GoalsTable(Goals)}, {"RESULTS", ResultsTable(Results, Startup)}});
		WriteFile(Option(Options, "readme"), Readme);
		WriteFile(Option(Options, "startup-out"), StartupJson(Startup).dump(2) + "\n");
		WritePlotData(Results, Option(Options, "plot-data"));

		const std::size_t Met = std::count_if(Goals.begin(), Goals.end(), [](const FGoalAcrossRuns& Goal) { return Goal.Middle->IsMet(); });
		std::printf("%zu of %zu goal lines met by the median process\n", Met, Goals.size());
		return 0;
	}
	catch (const FReportError& Error)
	{
		std::fprintf(stderr, "%s\n", Error.what());
	}
	return 1;
}
