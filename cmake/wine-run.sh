#!/usr/bin/env bash
# Runs a Windows program under wine64 in a private prefix, made once per test
# run. Wine must never try to download its add-ons.
set -u
here=$(cd "$(dirname "$0")" && pwd)
. "$here/wine-common.sh"
export WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX=${TAVELQUIN_WINEPREFIX:-${TMPDIR:-/tmp}/tavelquin-wineprefix-$(id -u)}
if [ ! -f "$WINEPREFIX/.tavelquin-ready" ]; then
  mkdir -p "$WINEPREFIX"
  (
    flock 9
    if [ ! -f "$WINEPREFIX/.tavelquin-ready" ]; then
      wine wineboot -i >/dev/null 2>&1
      wineserver -w
      touch "$WINEPREFIX/.tavelquin-ready"
    fi
  ) 9>"$WINEPREFIX.lock"
fi
# Under load, wine's loader now and then fails an assertion of ld.so while the
# process ends, after the program has finished its work. Only that failure and
# a program that never started are run once more; every other result stands.
err=$(mktemp) || exit 1
trap 'rm -f "$err"' EXIT
for attempt in 1 2; do
  wine "$@" 2>"$err"
  rc=$?
  cat "$err" >&2
  if [ "$rc" -ne 0 ] && [ "$attempt" -eq 1 ]; then
    if grep -q 'Inconsistency detected by ld.so' "$err"; then
      echo "wine-run: the loader failed while the program ended; running it once more" >&2
      continue
    fi
    if wine_never_started "$err"; then
      echo "wine-run: wine could not start the program; starting it once more" >&2
      continue
    fi
  fi
  exit "$rc"
done
