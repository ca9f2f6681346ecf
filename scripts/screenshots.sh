#!/usr/bin/env bash
# Takes the README's picture of the options dialog: the real Verbaconf64.exe
# under wine64 on an Xvfb display of its own, in a wine prefix of its own,
# with a sample settings.ini. Writes docs/verbaconf-options.png.
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$PWD/build/win64/options/x64/Verbaconf64.exe
out=${1:-docs/verbaconf-options.png}
[ -f "$exe" ] || { echo "screenshots: $exe was not built" >&2; exit 1; }

work=$(mktemp -d)
xvfb_pid=
cleanup() {
  WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -1 "$work/display")

export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine wineboot -i >/dev/null 2>&1
wine reg add 'HKCU\Software\Wine' /v Version /d win10 /f >/dev/null 2>&1
# No window manager runs on the display: wine draws the caption and frame itself.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
local_app_data=$(wine cmd /c echo %LOCALAPPDATA% 2>/dev/null | tr -d '\r')
data=$(winepath -u "$local_app_data")/Quenvarlisk
mkdir -p "$data"
# u and v distinguished, classical ae, ti and ci interchangeable.
printf '[COL]\r\nvariant-dictionary=8\r\nvariant-uppercaseV=0\r\nvariant-accentedVowels=0\r\nvariant-ticiVariation=1\r\n' \
  >"$data/settings.ini"

# Nothing listens on port 1: the version request is refused at once.
TAVELQUIN_VERSION_SERVER=127.0.0.1:1 wine "$exe" >/dev/null 2>&1 &
for _ in $(seq 60); do
  # import waits for a pointer click when no window has the name: bound each try.
  if timeout 5 import -window "Tavelquin Options" "$work/shot.png" 2>/dev/null; then break; fi
  sleep 0.2
done
[ -f "$work/shot.png" ] || { echo "screenshots: the dialog did not appear" >&2; exit 1; }
sleep 1   # let it paint fully, then take it again
import -window "Tavelquin Options" "$work/shot.png"
mkdir -p "$(dirname "$out")"
convert "$work/shot.png" -strip -define png:exclude-chunks=date,time "$out"
echo "screenshots: $out"
