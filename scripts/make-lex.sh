#!/usr/bin/env bash
# Makes a main lexicon (LEX archive) from a word list.
#   make-lex.sh WORDS.txt OUT.LEX [ENCODING]
# WORDS.txt: UTF-8, one word per line. The Latin lookup compares Windows-1252
# bytes, so by default the lines are converted to Windows-1252; a Greek
# lexicon passes UTF-8 and keeps them as they are. They are sorted by byte
# value, ended by CR LF and packed with LZMA into a 7z archive whose first six
# bytes then become the LEX signature.
set -euo pipefail
words=${1:?usage: make-lex.sh WORDS.txt OUT.LEX}
out=${2:?usage: make-lex.sh WORDS.txt OUT.LEX}
encoding=${3:-WINDOWS-1252}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

tr -d '\r' < "$words" | iconv -f UTF-8 -t "$encoding" | grep -av '^$' | LC_ALL=C sort -u |
  sed 's/$/\r/' > "$work/lexicon.txt"
(cd "$work" && 7zz a -t7z -bso0 -bsp0 -m0=LZMA -mhc=on lexicon.7z lexicon.txt)
printf 'LEXQXW' | dd of="$work/lexicon.7z" bs=1 seek=0 conv=notrunc status=none
mkdir -p "$(dirname "$out")"
mv "$work/lexicon.7z" "$out"
