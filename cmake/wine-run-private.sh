#!/usr/bin/env bash
# Runs one test case of a program test under wine64 in a private prefix of its
# own: a copy of a template booted once per test run, with its own wineserver,
# removed afterwards. Listing the cases needs no prefix of its own.
#   A case whose name holds "Win81", "Win8" or "Win7" runs on that Windows
#   version; every other case on Windows 10.
#   Without a DISPLAY, the case gets an Xvfb of its own.
#   "--boot-template" alone boots the template and ends.
#   TAVELQUIN_DRAW_FRAMES=1: windows get their frames and captions (screenshots).
set -u
here=$(cd "$(dirname "$0")" && pwd)
for arg in "$@"; do
  [ "$arg" = --gtest_list_tests ] && exec "$here/wine-run.sh" "$@"
done

. "$here/wine-common.sh"
# No desktop menu entries, and no device drivers (input, USB, mount and network
# interface services): the programs under test are driven by window messages,
# and a case starts about 1.5 s sooner without them.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d;winedevice.exe=d;plugplay.exe=d"
shared=${TAVELQUIN_WINEPREFIX:-${TMPDIR:-/tmp}/tavelquin-wineprefix-$(id -u)}
template=$shared-template

# Booted once per run; its server has ended, so the files are at rest.
if [ ! -f "$template/.tavelquin-ready" ]; then
  mkdir -p "$template"
  (
    flock 9
    if [ ! -f "$template/.tavelquin-ready" ]; then
      WINEPREFIX=$template wine wineboot -i >/dev/null 2>&1
      WINEPREFIX=$template wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
      WINEPREFIX=$template wineserver -w
      touch "$template/.tavelquin-ready"
    fi
  ) 9>"$template.lock"
fi

[ "$*" = --boot-template ] && exit 0

case_dir=$(mktemp -d "${TMPDIR:-/tmp}/tavelquin-case.XXXXXX") || exit 1
export WINEPREFIX=$case_dir/prefix
xvfb_pid=
# The prefix is removed in the background once its server has ended, so that
# the next case need not wait for it. The removal holds a shared lock on
# $shared-removals.lock until it is done: the test run takes that lock before
# it ends, so that no prefix outlives it.
cleanup() {
  wineserver -k 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  exec 9>>"$shared-removals.lock" && flock -s 9
  (wineserver -w 2>/dev/null; rm -rf "$case_dir") </dev/null >/dev/null 2>&1 &
}
trap cleanup EXIT
trap 'exit 143' TERM INT

# The system's program files are shared as hard links (nothing writes them in
# place); everything else, the registry and ini files among them, is copied.
binaries='.*\.\(dll\|exe\|drv\|sys\|ocx\|cpl\|acm\|ax\|tlb\|com\|ds\|nls\)$'
mkdir "$WINEPREFIX" && cp -al "$template/." "$WINEPREFIX/" || exit 1
(cd "$template" && find . -type f ! -iregex "$binaries" -print0 |
   xargs -0 cp -a --parents --remove-destination -t "$WINEPREFIX/") || exit 1
rm -f "$WINEPREFIX/.tavelquin-ready"

if [ -z "${DISPLAY:-}" ]; then
  Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$case_dir/display" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$case_dir/display" ] && break; sleep 0.05; done
  export DISPLAY=:$(head -1 "$case_dir/display")
fi

filter=
for arg in "$@"; do
  case $arg in --gtest_filter=*) filter=${arg#--gtest_filter=} ;; esac
done
version=
case $filter in
  *Win81*) version=win81 ;;
  *Win8*) version=win8 ;;
  *Win7*) version=win7 ;;
esac
[ -n "$version" ] && wine reg add 'HKCU\Software\Wine' /v Version /d "$version" /f >/dev/null 2>&1
# Without a window manager (Xvfb) wine draws the frames itself, for screenshots.
if [ -n "${TAVELQUIN_DRAW_FRAMES:-}" ]; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /d N /f >/dev/null 2>&1
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
fi

# Ended before CTest's own time-out, so that the clean-up always runs. A
# program that wine could not start is started once more; it has done nothing.
err=$case_dir/stderr
for attempt in 1 2; do
  timeout -k 5 "${TAVELQUIN_CASE_TIMEOUT:-240}" wine "$@" 2>"$err"
  rc=$?
  cat "$err" >&2
  if [ "$rc" -ne 0 ] && [ "$attempt" -eq 1 ] && wine_never_started "$err"; then
    echo "wine-run: wine could not start the program; starting it once more" >&2
    continue
  fi
  exit "$rc"
done
