#!/usr/bin/env bash
# Sets up, builds and runs every test twice: a normal build, then one with AddressSanitizer and
# UndefinedBehaviorSanitizer. The normal build has the benchmarks too, each run for a moment.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/Scripts/setup.sh"

"$root/Scripts/build.sh" "$root/build" -DQUILLMOOR_BENCHMARKS=ON
ctest --test-dir "$root/build" --output-on-failure -j "$(nproc)"

"$root/Scripts/build.sh" "$root/build-sanitize" -DQUILLMOOR_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  ctest --test-dir "$root/build-sanitize" --output-on-failure -j "$(nproc)" -LE memcheck

# The fuzz targets, built with clang, each run side by side for 30 seconds on its corpus.
readers=(CommandLine ProjectDescriptor InputSettings SessionScript)
CC=clang CXX=clang++ cmake -G Ninja -S "$root" -B "$root/build-fuzz" -DQUILLMOOR_FUZZERS=ON -DQUILLMOOR_SANITIZE=ON >/dev/null
cmake --build "$root/build-fuzz" -j "$(nproc)" --target "${readers[@]/%/Fuzzer}"
fuzzing=()
for reader in "${readers[@]}"; do
  "$root/Scripts/fuzz.sh" "$reader" 30 >"$root/build-fuzz/Fuzz/$reader.log" 2>&1 &
  fuzzing+=("$!")
done
failed=0
for index in "${!readers[@]}"; do
  if ! wait "${fuzzing[$index]}"; then
    failed=1
    tail -n 30 "$root/build-fuzz/Fuzz/${readers[$index]}.log"
  fi
done
exit "$failed"
