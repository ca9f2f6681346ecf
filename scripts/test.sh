#!/usr/bin/env bash
# The whole test run: native tests under the sanitizers, the win64 tests under
# wine64, a compile of the win32 build, short fuzzing runs; CTest's summary last.
set -uo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
export TAVELQUIN_WINEPREFIX=${TAVELQUIN_WINEPREFIX:-$PWD/build/wineprefix}
failed=0

step() { echo "== $*"; }

step "build native, win64, win32"
for p in native win64 win32; do
  [ -f "build/$p/build.ninja" ] || cmake --preset "$p" >/dev/null || exit 1
  cmake --build "build/$p" -j "$jobs" || exit 1
done
bash scripts/package.sh || exit 1

# 32-bit code cannot run here: the win32 deliverables' tables are checked
# statically (system imports only; the fifteen names at ordinals 20 to 34).
step "win32 DLL tables"
table_checks=0; table_failures=0
for dll in spell-gr/TALVIK32.dll latin/QORVEN64.dll; do
  table_checks=$((table_checks + 1))
  cmake -DOBJDUMP=i686-w64-mingw32-objdump -DDLL="build/win32/$dll" -DINTERFACE=speller \
        "-DSYSTEM_DLLS=kernel32|msvcrt|shell32|user32|advapi32" -P cmake/CheckDllTables.cmake \
    || { table_failures=$((table_failures + 1)); failed=1; }
done
# The options program: its runtime and libcurl linked in, system DLLs only.
table_checks=$((table_checks + 1))
cmake -DOBJDUMP=i686-w64-mingw32-objdump -DDLL=build/win32/options/Verbaconf32.exe \
      "-DSYSTEM_DLLS=kernel32|msvcrt|user32|gdi32|comctl32|shell32|advapi32|ws2_32|bcrypt|crypt32|ntdll" \
      -P cmake/CheckDllTables.cmake || { table_failures=$((table_failures + 1)); failed=1; }

# The setup programs: system DLLs only, in both builds.
for exe in win32/setup/setup.exe win32/setup/x86/setup-x86.exe win64/setup/x64/setup-x64.exe; do
  table_checks=$((table_checks + 1))
  objdump=i686-w64-mingw32-objdump; [[ $exe == win64/* ]] && objdump=x86_64-w64-mingw32-objdump
  cmake -DOBJDUMP=$objdump -DDLL="build/$exe" "-DSYSTEM_DLLS=kernel32|msvcrt|shell32|user32|advapi32" \
        -P cmake/CheckDllTables.cmake || { table_failures=$((table_failures + 1)); failed=1; }
done

# One display for every program under wine in this run, on a free number.
step "display"
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill $xvfb_pid 2>/dev/null' EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start"; exit 1; }
export DISPLAY=:$(head -1 "$display_file")
rm -f "$display_file"

step "fresh wine prefix"
# The program tests' private prefixes are copies of a template of this run.
rm -rf "$TAVELQUIN_WINEPREFIX" "$TAVELQUIN_WINEPREFIX.lock" \
       "$TAVELQUIN_WINEPREFIX-template" "$TAVELQUIN_WINEPREFIX-template.lock"
export WINEPREFIX=$TAVELQUIN_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
cmake/wine-run.sh cmd /c exit >/dev/null 2>&1
wineserver -p 2>/dev/null   # keep one server for the whole run
trap 'WINEPREFIX=$TAVELQUIN_WINEPREFIX wineserver -k 2>/dev/null; kill $xvfb_pid 2>/dev/null' EXIT
cmake/wine-run-private.sh --boot-template &   # ready by the time the win64 tests start

if [ -x scripts/fuzz.sh ]; then
  step "short fuzzing runs"
  bash scripts/fuzz.sh short || failed=1
fi

# Each run's failures in full, then its own summary.
run_ctest() {
  local name=$1
  ctest --test-dir "build/$name" -j "$jobs" --output-on-failure > "build/$name-ctest.log" 2>&1 || failed=1
  sed -n '/tests passed/,$p' "build/$name-ctest.log"
  grep -B2 -A30 -E '\*\*\*Failed|\*\*\*Exception|\*\*\*Timeout' "build/$name-ctest.log" | head -200
}

step "native tests (sanitizers)"
run_ctest native

step "win64 tests under wine64"
run_ctest win64
flock "$TAVELQUIN_WINEPREFIX-removals.lock" true   # the cases' prefixes are gone

# One summary line over both runs, in CTest's words.
total=0; bad=0
for log in build/native-ctest.log build/win64-ctest.log; do
  line=$(grep -E '[0-9]+% tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -1)
  if [ -z "$line" ]; then echo "no CTest summary in $log"; tail -20 "$log"; failed=1; continue; fi
  t=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line"); f=$(sed -E 's/.* ([0-9]+) tests failed.*/\1/' <<<"$line")
  total=$((total + t)); bad=$((bad + f))
done
total=$((total + table_checks)); bad=$((bad + table_failures))
pct=0; [ "$total" -gt 0 ] && pct=$(( (total - bad) * 100 / total ))
[ "$bad" -eq 0 ] || failed=1
[ "$total" -gt 0 ] || failed=1
echo "$pct% tests passed, $bad tests failed out of $total"
exit $failed
