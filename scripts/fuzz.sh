#!/usr/bin/env bash
# libFuzzer runs of every fuzz target the fuzz preset builds.
#   fuzz.sh short   each target for a fixed number of runs (part of make test)
#   fuzz.sh long    each target for TAVELQUIN_FUZZ_SECONDS (600) seconds (make fuzz)
# A target's seeds: fuzzers/<name>.seeds/ of the build folder (made by the
# build) and tests/fuzz/seeds/<name>/ when present. New inputs go to a scratch
# corpus in the build folder; a crash leaves its input in fuzz-artifacts/.
set -uo pipefail
cd "$(dirname "$0")/.."
mode=${1:-short}
build=${TAVELQUIN_FUZZ_BUILD:-build/fuzz}
seconds=${TAVELQUIN_FUZZ_SECONDS:-600}
case $mode in
  short) limits=(-runs=20000 -max_total_time=120); wall=300 ;;
  long) limits=(-max_total_time="$seconds"); wall=$((seconds + 300)) ;;
  *) echo "usage: fuzz.sh short|long" >&2; exit 2 ;;
esac

[ -f "$build/build.ninja" ] || cmake --preset fuzz -B "$build" >/dev/null || exit 1
cmake --build "$build" --target fuzzers >/dev/null || { echo "fuzz build failed"; exit 1; }
mkdir -p "$build/fuzz-artifacts"

failed=0
for fuzzer in "$build"/fuzzers/*; do
  [ -f "$fuzzer" ] && [ -x "$fuzzer" ] || continue
  name=$(basename "$fuzzer")
  corpus=$build/fuzz-corpus/$name
  log=$build/fuzz-$name.log
  mkdir -p "$corpus"
  seeds=()
  for dir in "$build/fuzzers/$name.seeds" "tests/fuzz/seeds/$name"; do
    [ -d "$dir" ] && seeds+=("$dir")
  done
  if timeout --kill-after=10 "$wall" "$fuzzer" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 \
       -print_final_stats=1 -artifact_prefix="$build/fuzz-artifacts/$name-" "$corpus" "${seeds[@]}" >"$log" 2>&1; then
    echo "$name: $(grep -E '^stat::number_of_executed_units' "$log" | awk '{print $2}') runs, no finding"
  else
    echo "$name: FAILED (log: $log)"
    grep -E 'ERROR|SUMMARY|runtime error|Test unit written' "$log" | head -n 20
    failed=1
  fi
done
exit $failed
