#!/usr/bin/env bash
# screenshot.sh OUT.png SECONDS COMMAND [ARGS...]: runs COMMAND on a display of
# its own (Xvfb), saves the whole screen as PNG after SECONDS, then ends it.
# For a Windows program, in a private prefix with window frames drawn:
#   scripts/screenshot.sh dialog.png 8 cmake/wine-run-private.sh prog.exe ARGS
set -u
[ $# -ge 3 ] || { echo "usage: $0 OUT.png SECONDS COMMAND [ARGS...]" >&2; exit 2; }
out=$1 delay=$2
shift 2
display_file=$(mktemp)
Xvfb -displayfd 3 -nolisten tcp -screen 0 1024x768x24 3>"$display_file" >/dev/null 2>&1 &
xvfb_pid=$!
command_pid=
finish() {
  [ -n "$command_pid" ] && kill -- -"$command_pid" 2>/dev/null
  kill "$xvfb_pid" 2>/dev/null
  rm -f "$display_file"
}
trap finish EXIT
for _ in $(seq 100); do [ -s "$display_file" ] && break; sleep 0.1; done
[ -s "$display_file" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -1 "$display_file") TAVELQUIN_DRAW_FRAMES=1
setsid "$@" &
command_pid=$!
sleep "$delay"
import -window root "$out" && echo "saved $out"
