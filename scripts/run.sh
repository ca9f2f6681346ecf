#!/usr/bin/env bash
# The main job: builds the win64 deliverables and spellhost, makes sample main
# lexicons from the word lists in samples/, and runs spellhost under wine64 on
# the sample texts, printing the unknown words and the breaks of the Greek words.
#   BUILD_DIR     win64 build folder (default build/win64)
#   RUN_DIR       folder of the sample lexicons (default build/run)
#   RUN_TARGETS   what to build there (default: everything)
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${BUILD_DIR:-build/win64}
out=$(realpath -m "${RUN_DIR:-build/run}")
export TAVELQUIN_WINEPREFIX=${TAVELQUIN_RUN_WINEPREFIX:-$root/build/wineprefix-run}
export WINEPREFIX=$TAVELQUIN_WINEPREFIX WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

step() { printf '\n== %s\n' "$*"; }

step "build ($build)"
[ -f "$build/build.ninja" ] || cmake --preset win64 -B "$build" >/dev/null
# shellcheck disable=SC2086
cmake --build "$build" -j "$(nproc)" ${RUN_TARGETS:+--target $RUN_TARGETS} >/dev/null
spellhost=$root/$build/tools/spellhost/spellhost.exe
qorven=$root/$build/latin/QORVEN64.dll
# TALVIK32.dll, the Greek deliverable, is 32-bit and cannot run here: the run
# uses its 64-bit test build from the same sources.
talvik=$root/$build/spell-gr/TALVIK64T.dll
bruska=$root/$build/hyphenator/BRUSKA64.dll

step "sample lexicons"
rm -rf "$out" && mkdir -p "$out/latin"
for variant in QORVENSE QORVENS2; do
  bash scripts/make-lex.sh "samples/latin/$variant.txt" "$out/latin/$variant.LEX"
  echo "$out/latin/$variant.LEX: $(grep -c . "samples/latin/$variant.txt") words"
done
# A user lexicon: UTF-16LE with its byte-order mark, CR LF lines.
{ printf '\xff\xfe'; sed 's/$/\r/' samples/latin/user-words.txt | iconv -f UTF-8 -t UTF-16LE; } > "$out/latin/user.dic"
mkdir -p "$out/greek"
bash scripts/make-lex.sh samples/greek/words.txt "$out/greek/TALVIK.LEX" UTF-8
echo "$out/greek/TALVIK.LEX: $(grep -c . samples/greek/words.txt) words"

cmake/wine-run.sh cmd /c exit >/dev/null 2>&1  # the private prefix, made once
wineserver -p 2>/dev/null || true
trap 'wineserver -k 2>/dev/null || true' EXIT
local_app_data=$(winepath -u "$(wine cmd /c 'echo %LOCALAPPDATA%' 2>/dev/null | tr -d '\r')")
user_data="$local_app_data/Quenvarlisk"
mkdir -p "$user_data"
rm -f "$user_data/unknown-words.ini"

win() { winepath -w "$1" 2>/dev/null; }

# latin_run VARIANT-CODE TITLE: the sample text under one spelling variant.
latin_run() {
  printf '[COL]\r\nvariant-dictionary=%s\r\nlogUnknownWords=1\r\n' "$1" > "$user_data/settings.ini"
  step "Latin, $2"
  wine "$spellhost" "$qorven" --version \
    --main "$(win "$out/latin")\\QORVENS.LEX" --user "$(win "$out/latin/user.dic")" \
    --options 4 --add 4 Lavinia --suggest 256 --items 8 --verify "$(win "$root/samples/latin/sample.txt")"
}

latin_run 2 "classical spelling ae, oe (variant 2: QORVENS2.LEX)"
latin_run 1 "ligatures æ, œ (variant 1: QORVENSE.LEX)"

printf '[COL]\r\nlogUnknownWords=1\r\n' > "$user_data/settings.ini"
step "Greek, with TALVIK64T.dll (the 64-bit test build of TALVIK32.dll, which is 32-bit and cannot run here)"
wine "$spellhost" "$talvik" --version --language 1077 --main "$(win "$out/greek/TALVIK.LEX")" \
  --options 5 --suggest 256 --verify "$(win "$root/samples/greek/sample.txt")"

step "Greek hyphenation, with BRUSKA64.dll"
wine "$spellhost" --hyphenate "$bruska" "$(win "$root/samples/greek/sample.txt")"

step "unknown-words.ini"
iconv -f UTF-16LE -t UTF-8 "$user_data/unknown-words.ini" | tr -d '\r' | sed '1s/^\xef\xbb\xbf//'
