// Reads one run of QuillmoorBenchmarks (Google Benchmark's JSON, with repetitions) and the start-up
// rounds measured by hyperfine, and writes the results page from its template, the start-up figures
// and the data files that the plots are drawn from.
//
//   QuillmoorBenchmarkReport --results=<json> --machine=<text file> --command=<text> --template=<md>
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

	// A benchmark's figures: medians over the run's repetitions.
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

	// Reads and condenses the whole document in its constructor, so an object that exists has its
	// figures, its order of names and a context. Any shortfall throws FReportError: the specific
	// checks throw it themselves, and the library's own exceptions for missing keys or wrong types
	// are turned into it.
	class FResults
	{
	public:
		explicit FResults(const std::string& InPath) : Path(InPath), Document(ReadJson(InPath))
		{
			try
			{
				ReadFigures();
			}
			catch (const json::exception& Error)
			{
				throw FReportError(Path + ": expected Google Benchmark's JSON output (" + Error.what() + ")");
			}
		}

		const FFigures& Get(const std::string& Name) const
		{
			// Asking for a name that the run does not hold is an error and not a zero, so a
			// renamed or filtered-out benchmark stops the report instead of passing a goal.
			const auto Found = Figures.find(Name);
			if (Found == Figures.end())
			{
				throw FReportError(Path + ": expected a benchmark named " + Name);
			}
			return Found->second;
		}
		double Nanoseconds(const std::string& Name) const { return Get(Name).NanosecondsPerItem; }

		const json& Context() const { return Document.at("context"); }
		const std::vector<std::string>& Names() const { return Order; }

	private:
		void ReadFigures()
		{
			if (!Document.contains("benchmarks") || !Document["benchmarks"].is_array())
			{
				throw FReportError(Path + ": expected Google Benchmark's JSON output, with a \"benchmarks\" array");
			}
			std::map<std::string, std::vector<json>> Repetitions;
			std::map<std::pair<int, int>, std::string> ByRegistration;
			for (const json& Run : Document["benchmarks"])
			{
				// With repetitions the output also holds aggregate entries such as mean and
				// standard deviation. Counting those as runs would distort the medians, so they
				// are passed over.
				if (Run.value("run_type", "") == "iteration")
				{
					const std::string Name = Run.at("run_name").get<std::string>();
					Repetitions[Name].push_back(Run);
					// The pair of family and instance sorts by family first, so {0, 3} comes
					// before {1, 0}. Each further repetition writes the same name to the same
					// position, which leaves one entry per benchmark.
					ByRegistration[{Run.at("family_index").get<int>(), Run.at("per_family_instance_index").get<int>()}] = Name;
				}
			}
			// Repetitions run in random order; the page lists the benchmarks in the program's order.
			for (const auto& [Position, Name] : ByRegistration)
			{
				Order.push_back(Name);
			}
			for (const auto& [Name, Runs] : Repetitions)
			{
				std::vector<double> Nanoseconds, Allocations, Names;
				for (const json& Run : Runs)
				{
					// One iteration's time is brought to nanoseconds and shared among its items: 2
					// us over 8 items gives 2 * 1000 / 8 = 250 ns. A run without an items counter
					// counts as one item.
					Nanoseconds.push_back(Run.at("cpu_time").get<double>() * UnitInNanoseconds(Run.at("time_unit").get<std::string>()) /
						Run.value("items", 1.0));
					Allocations.push_back(Run.value("allocs", 0.0));
					Names.push_back(Run.value("names", 0.0));
				}
				Figures[Name] = FFigures{Median(Nanoseconds), Median(Allocations), Median(Names), Runs.front().value("items", 1.0),
					Runs.front().value("objects", 0.0)};
			}
			// Checked here so that Context() can be called later without failing.
			if (!Document.contains("context") || !Document["context"].is_object())
			{
				throw FReportError(Path + ": expected the run's \"context\" object");
			}
		}

		// Gives the factor from a time unit to nanoseconds. An unknown unit throws, since any
		// assumed factor would put the figures out by powers of a thousand.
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
			throw FReportError(Path + ": expected a time unit of ns, us, ms or s, got " + Unit);
		}

		std::string Path;
		json Document;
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

	// One line of the goals table.
	struct FGoalLine
	{
		std::string Goal;
		std::string Measure;
		std::string Measured;
		std::string Limit;
		// Decided from the unrounded figures, so a line can show a value equal to its limit and
		// still be missed.
		bool bMet;
	};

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

	// Turns the figures into one line per measure, goal by goal in the order of the page.
	// Benchmarks are looked up by their full name with arguments, so changing a benchmark's name
	// or its argument values means changing the strings here too; a name that is not found ends
	// the report.
	std::vector<FGoalLine> EvaluateGoals(const FResults& Results, const FStartup& Startup)
	{
		std::vector<FGoalLine> Lines;
		auto AtMost = [&](const std::string& Goal, const std::string& Measure, double Value, double Limit)
		{
			// The limit itself still passes. A ratio of 2.004 against a limit of 2 is shown as
			// 2.00x but is not met.
			Lines.push_back(FGoalLine{Goal, Measure, Ratio(Value), "at most " + Ratio(Limit), Value <= Limit});
		};
		auto NoneMade = [&](const std::string& Goal, const std::string& Benchmark)
		{
			const FFigures& Figures = Results.Get(Benchmark);
			Lines.push_back(FGoalLine{Goal, "allocations and names from text per raise, " + Benchmark,
				Count(Figures.AllocationsPerIteration) + " and " + Count(Figures.NamesPerIteration), "0 and 0",
				Figures.AllocationsPerIteration == 0 && Figures.NamesPerIteration == 0});
		};

		const std::string One = "1. Raise by name";
		const double Baseline = Results.Nanoseconds("BM_RaiseBaseline_UnorderedMapCall");
		for (const char* Benchmark : {"BM_RaiseGrabEvent/NoImplementation", "BM_RaiseGrabEvent/Blueprint", "BM_RaiseDeactivateSpell/NativeDefault",
				 "BM_RaiseDeactivateSpell/Blueprint"})
		{
			NoneMade(One, Benchmark);
		}
		// Only the raises that run no Blueprint body are held to a time limit; the Blueprint
		// variants are checked above for allocations and names alone.
		AtMost(One, "grab event, no implementation / map look-up and call", Results.Nanoseconds("BM_RaiseGrabEvent/NoImplementation") / Baseline, 2);
		AtMost(One, "DeactivateSpell, native default / map look-up and call", Results.Nanoseconds("BM_RaiseDeactivateSpell/NativeDefault") / Baseline, 2);

		const std::string Two = "2. Broadcast";
		for (const char* Listeners : {"64", "1024"})
		{
			const std::string Suffix = std::string("/Listeners:") + Listeners;
			AtMost(Two, std::string("per listener at ") + Listeners + ", engine / flat dispatch",
				Results.Nanoseconds("BM_Broadcast_Engine" + Suffix) / Results.Nanoseconds("BM_Broadcast_FlatDispatch" + Suffix), 3);
		}
		for (const char* Listeners : {"1", "8", "64", "1024"})
		{
			const std::string Suffix = std::string("/Listeners:") + Listeners;
			for (const char* Peer : {"SigC", "Signals2"})
			{
				// Unlike the AtMost lines this comparison is strict, so a tie with a peer counts
				// as missed.
				Lines.push_back(FGoalLine{Two, std::string("per listener at ") + Listeners + ", engine / " + Peer,
					Ratio(Results.Nanoseconds("BM_Broadcast_Engine" + Suffix) / Results.Nanoseconds(std::string("BM_Broadcast_") + Peer + Suffix)),
					"below 1.00x", Results.Nanoseconds("BM_Broadcast_Engine" + Suffix) < Results.Nanoseconds(std::string("BM_Broadcast_") + Peer + Suffix)});
			}
		}
		for (const char* Listeners : {"1", "8"})
		{
			const double Allocations = Results.Get(std::string("BM_Broadcast_Engine/Listeners:") + Listeners).AllocationsPerIteration;
			Lines.push_back(FGoalLine{Two, std::string("allocations per broadcast to ") + Listeners, Count(Allocations), "0", Allocations == 0});
		}

		const std::string Three = "3. Input";
		AtMost(Three, "per key event, input path / broadcast to one listener",
			Results.Nanoseconds("BM_Input_KeyToListener") / Results.Nanoseconds("BM_Broadcast_Engine/Listeners:1"), 5);
		// An iteration is one press with its release, so this count covers the pair, while the
		// time above is per item, that is per key event.
		const double InputAllocations = Results.Get("BM_Input_KeyToListener").AllocationsPerIteration;
		Lines.push_back(FGoalLine{Three, "allocations per press and release after the first frame", Count(InputAllocations), "0", InputAllocations == 0});

		const std::string Four = "4. Timers";
		for (const char* Spells : {"1000", "100000", "1000000"})
		{
			const std::string Suffix = std::string("/Spells:") + Spells;
			AtMost(Four, std::string("set and expired, ") + Spells + " spells, engine / std::priority_queue",
				Results.Nanoseconds("BM_Timers_Engine" + Suffix) / Results.Nanoseconds("BM_Timers_PriorityQueue" + Suffix), 1.5);
		}
		// Both figures are for a tick that fires nothing, so a ratio near 1 means that its cost
		// does not grow with the number of pending timers.
		AtMost(Four, "tick with nothing due, 10^6 / 10^3 pending",
			Results.Nanoseconds("BM_TimerTick_NothingDue/Timers:1000000") / Results.Nanoseconds("BM_TimerTick_NothingDue/Timers:1000"), 1.5);

		const std::string Five = "5. Objects";
		for (const char* Benchmark : {"BM_Objects_Lifecycle<AWizardPawn>", "BM_Objects_Lifecycle<ASpell>"})
		{
			const FFigures& Figures = Results.Get(Benchmark);
			// The allowance is one allocation per object made plus two for the whole cycle: with 7
			// objects, 9 allocations pass and 10 do not.
			Lines.push_back(FGoalLine{Five, std::string("allocations per spawn, destroy and collection, ") + Benchmark,
				Count(Figures.AllocationsPerIteration) + " for " + Count(Figures.ObjectsMade) + " objects",
				"at most " + Count(Figures.ObjectsMade + 2), Figures.AllocationsPerIteration <= Figures.ObjectsMade + 2});
		}
		// Compares the cost per object across live counts that grow tenfold up to 100000; starting
		// from 1000 it reads 1000, 10000 and 100000. From must lie between 1 and 100000: zero
		// would never grow and the loop would not end, and a larger start would leave nothing to
		// compare.
		auto Spread = [&](const std::string& Family, long long From)
		{
			std::vector<double> PerObject;
			for (long long Live = From; Live <= 100000; Live *= 10)
			{
				PerObject.push_back(Results.Nanoseconds(Family + "/Live:" + std::to_string(Live)));
			}
			// The result is at least 1, whichever size is slowest. Costs of 40, 50 and 60 ns give
			// 60 / 40 = 1.5, which just meets the limit used below.
			return *std::max_element(PerObject.begin(), PerObject.end()) / *std::min_element(PerObject.begin(), PerObject.end());
		};
		AtMost(Five, "spawn and destroy per object, slowest / fastest from 1 to 10^5 live objects", Spread("BM_Objects_SpawnDestroy", 1), 1.5);
		AtMost(Five, "collection per visited object, slowest / fastest from 10^3 to 10^5 live objects", Spread("BM_Objects_Collect", 1000), 1.5);

		AtMost("6. Start-up", "whole process on an empty session / bare C++ program (medians)",
			Median(Startup.ProgramSeconds) / Median(Startup.BareSeconds), 3);
		return Lines;
	}

	std::string GoalsTable(const std::vector<FGoalLine>& Lines)
	{
		std::string Table = "| Goal | Measure | Measured | Limit | Met |\n|---|---|---|---|---|\n";
		for (const FGoalLine& Line : Lines)
		{
			// Texts go into the cells unescaped, so a goal or measure must not contain a vertical
			// bar, which would start a new column.
			Table += "| " + Line.Goal + " | " + Line.Measure + " | " + Line.Measured + " | " + Line.Limit + " | " + (Line.bMet ? "yes" : "**no**") + " |\n";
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
		std::vector<std::string> StartupRounds;
		for (int Index = 1; Index < argc; ++Index)
		{
			const std::string Argument = argv[Index];
			const std::size_t Equals = Argument.find('=');
			// Splitting at the first equals sign lets a value contain more of them. For
			// --results=a.json the sign is at index 9, so the name is the 7 characters from index
			// 2, "results". Anything else, an option without a sign included, is taken as the path
			// of a start-up round.
			if (Argument.rfind("--", 0) == 0 && Equals != std::string::npos)
			{
				Options[Argument.substr(2, Equals - 2)] = Argument.substr(Equals + 1);
			}
			else
			{
				StartupRounds.push_back(Argument);
			}
		}
		const FResults Results(Option(Options, "results"));
		const FStartup Startup = ReadStartupRounds(StartupRounds);
		const std::vector<FGoalLine> Goals = EvaluateGoals(Results, Startup);

		const std::string TemplatePath = Option(Options, "template");
		const json& Context = Results.Context();
		// The page is complete in memory before the first write, so a fault in the results, the
		// rounds, the template or the machine file leaves the earlier page as it was.
		const std::string Readme = Substitute(ReadFile(TemplatePath), TemplatePath,
			{{"DATE", Context.value("date", "")},
				{"MACHINE", ReadFile(Option(Options, "machine")) + "- Google Benchmark library build: " + Context.value("library_build_type", "") +
						"; load average at the start: " + Context.value("load_avg", json::array()).dump() + "\n"},
				{"COMMAND", Option(Options, "command")}, {"GOALS", GoalsTable(Goals)}, {"RESULTS", ResultsTable(Results, Startup)}});
		WriteFile(Option(Options, "readme"), Readme);
		WriteFile(Option(Options, "startup-out"), StartupJson(Startup).dump(2) + "\n");
		WritePlotData(Results, Option(Options, "plot-data"));

		// Missed goals are counted and printed but do not change the exit code, which tells only
		// whether the report could be made.
		const std::size_t Missed = std::count_if(Goals.begin(), Goals.end(), [](const FGoalLine& Line) { return !Line.bMet; });
		std::printf("%zu of %zu goal lines met\n", Goals.size() - Missed, Goals.size());
		return 0;
	}
	catch (const FReportError& Error)
	{
		std::fprintf(stderr, "%s\n", Error.what());
	}
	// Reached only after a failure has been printed, so a calling script sees a non-zero code.
	return 1;
}
