#!/usr/bin/env bash
# Builds the benchmarks in the Release configuration, runs them in several processes, measures the program's start-up
# against a bare C++ program, and writes Benchmarks/results/process-<N>.json, Benchmarks/startup.json, the plots
# (Benchmarks/*.svg) and Benchmarks/README.md.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
build=build-benchmarks
"$root/Scripts/setup.sh"
"$root/Scripts/build.sh" "$build" -DCMAKE_BUILD_TYPE=Release -DQUILLMOOR_BENCHMARKS=ON >/dev/null

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Several processes, because timing that depends on code placement and on the machine differs between
# processes more than within one; repetitions in random order, so that a change of the machine's load
# falls on every benchmark alike.
processes=5
rm -rf Benchmarks/results
mkdir -p Benchmarks/results
benchmarks=("$build/Benchmarks/QuillmoorBenchmarks" --benchmark_repetitions=5 --benchmark_enable_random_interleaving=true
  --benchmark_min_time=0.2 --benchmark_out_format=json)
runs=()
for process in $(seq 1 "$processes"); do
  "${benchmarks[@]}" --benchmark_out="Benchmarks/results/process-$process.json" >/dev/null
  runs+=("--run=Benchmarks/results/process-$process.json")
done

# hyperfine runs one command's runs, then the other's; the rounds swap the order, so that the two are
# measured alternately.
session="$build/Benchmarks/Empty.session"
: > "$session"
program="$build/Stage/Quillmoor/Binaries/Linux/Quillmoor -session=$session"
bare="$build/Benchmarks/QuillmoorBareProgram"
rounds=()
for round in 1 2 3 4 5 6; do
  if ((round % 2)); then
    order=("$program" "$bare")
  else
    order=("$bare" "$program")
  fi
  hyperfine -N --warmup 10 --runs 50 --export-json "$work/startup-$round.json" "${order[@]}" >/dev/null
  rounds+=("$work/startup-$round.json")
done

compiler="$(sed -n 's/^CMAKE_CXX_COMPILER:[A-Z]*=//p' "$build/CMakeCache.txt")"
{
  echo "- CPU: $(lscpu | sed -n 's/^Model name: *//p'), $(nproc) cores"
  echo "- Memory: $(free -g | awk '/^Mem:/ {print $2}') GiB"
  echo "- System: $(. /etc/os-release && echo "$PRETTY_NAME"), Linux $(uname -r)"
  echo "- Compiler: $("$compiler" --version | sed -n 1p), CMake build type Release"
} > "$work/machine.txt"

"$build/Benchmarks/QuillmoorBenchmarkReport" "${runs[@]}" --machine="$work/machine.txt" \
  --command="./Benchmarks/run.sh, which runs \`${benchmarks[*]} --benchmark_out=Benchmarks/results/process-<N>.json\` in $processes processes, one after the other, and, in six rounds of alternating order, \`hyperfine -N --warmup 10 --runs 50 '$program' '$bare'\`" \
  --template=Benchmarks/README.md.in --readme=Benchmarks/README.md --plot-data="$work" --startup-out=Benchmarks/startup.json "${rounds[@]}"
gnuplot -e "data='$work'; out='Benchmarks'" Benchmarks/Plots.gp
