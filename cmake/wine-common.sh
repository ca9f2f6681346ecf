# Sourced by the wine runners of the tests, at their start.
#
# Wine's loader now and then fails to map the page of shared user data because
# the randomised address layout has put the heap there, and the program never
# starts (about one start in 700 here, silently under WINEDEBUG=-all). The
# runner therefore runs again with the layout fixed, which every wine process
# it starts inherits, where the system lets a process ask for that. The
# failure's message stays visible so that a runner can start the program once
# more where it does not.
tavelquin_personality=$(cat /proc/$$/personality 2>/dev/null || echo 0)
if (( (16#$tavelquin_personality & 0x40000) == 0 )) && setarch "$(uname -m)" -R true 2>/dev/null; then
  exec setarch "$(uname -m)" -R "$0" "$@"
fi
export WINEDEBUG=-all,err+virtual

# True when the error output in file $1 shows that the program never started.
wine_never_started() { grep -q 'failed to map the shared user data' "$1"; }
