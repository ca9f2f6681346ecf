#!/usr/bin/env bash
# The real Latin word list for the benchmarks, fetched from npm at benchmark
# time (never committed): the forms of @cspell/dict-la, decoded with
# cspell-trie-lib, and random subsets of them. For each size it makes
#   SIZE.txt        the forms, UTF-8, one a line
#   SIZE.LEX        the main lexicon, by scripts/make-lex.sh
#   SIZE.dic/.aff   the same forms in Windows-1252 for Hunspell, with no affixes
#   latin-lexicons.sh FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: latin-lexicons.sh FOLDER}
sizes=(100k:100000 1M:1000000 5M:5000000 full:0)
mkdir -p "$out"
out=$(cd "$out" && pwd)
[ -f "$out/.made" ] && exit 0

if [ ! -f "$out/npm/node_modules/@cspell/dict-la/la.trie.gz" ]; then
  echo "latin-lexicons: fetching @cspell/dict-la and cspell-trie-lib from npm"
  npm install --prefix "$out/npm" --no-save --no-audit --no-fund --silent \
    @cspell/dict-la@1.1.2 cspell-trie-lib@9.8.0
fi
node "$here/latin-word-list.mjs" "$out/npm" "$out/full.txt"

for entry in "${sizes[@]}"; do
  name=${entry%%:*} count=${entry##*:}
  # The same subsets every time: shuf draws from a fixed byte stream.
  [ "$count" -gt 0 ] && shuf -n "$count" --random-source=<(yes 1142) "$out/full.txt" > "$out/$name.txt"
  echo "latin-lexicons: $name.LEX"
  bash "$here/make-lex.sh" "$out/$name.txt" "$out/$name.LEX"
  { wc -l < "$out/$name.txt"; iconv -f UTF-8 -t WINDOWS-1252 "$out/$name.txt"; } > "$out/$name.dic"
  : > "$out/$name.aff"
done
touch "$out/.made"
