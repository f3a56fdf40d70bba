#!/usr/bin/env bash
# fuzz.sh <reader> <seconds> [libFuzzer options...]: runs the reader's fuzz target for that long on its
# corpus, Fuzz/Corpus/<reader>/. The readers: CommandLine, ProjectDescriptor, InputSettings, SessionScript.
# The targets are built with clang in their own build folder (QUILLMOOR_FUZZ_BUILD_DIR, build-fuzz by default):
#   CC=clang CXX=clang++ Scripts/build.sh build-fuzz -DQUILLMOOR_FUZZERS=ON -DQUILLMOOR_SANITIZE=ON
# Inputs that find new paths are kept in the build folder, so the committed seeds stay as they are; a crash,
# a broken promise or a hang leaves its input there too, and the script fails.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
reader="$1"
seconds="$2"
shift 2
dir="${QUILLMOOR_FUZZ_BUILD_DIR:-$root/build-fuzz}"
fuzzer="$dir/Fuzz/${reader}Fuzzer"
seeds="$root/Fuzz/Corpus/$reader"
if [ ! -x "$fuzzer" ] || [ ! -d "$seeds" ]; then
  echo "fuzz.sh: no fuzz target \"$reader\" in $dir (build it first, see the top of this script)" >&2
  exit 2
fi
run="$dir/Fuzz/Runs/$reader"
mkdir -p "$run/corpus" "$run/artifacts"
exec "$fuzzer" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 -artifact_prefix="$run/artifacts/" "$@" "$run/corpus" "$seeds"
