#!/usr/bin/env bash
# Runs a Windows program under wine64 in a private prefix, made once per test
# run. Wine must never try to download its add-ons.
set -u
export WINEDEBUG=-all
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
exec wine "$@"
