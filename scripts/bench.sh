#!/usr/bin/env bash
# Runs every benchmark program of the native Release build.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${TAVELQUIN_BENCH_BUILD:-build/native-release}
export TAVELQUIN_LATIN_LEXICONS=${TAVELQUIN_LATIN_LEXICONS:-$PWD/build/latin-lexicons}
failed=0
found=0
for program in "$build"/benchmarks/*; do
  [ -f "$program" ] && [ -x "$program" ] || continue
  found=1
  echo "== $(basename "$program")"
  "$program" "$@" || failed=1
done
[ "$found" -eq 1 ] || { echo "no benchmark programs in $build/benchmarks"; exit 1; }
exit $failed
