#!/usr/bin/env bash
# Makes the LEX archives the tests and the fuzzers start from: 7-Zip archives
# made by Debian's 7zz with their first six bytes replaced by "LEXQXW", and
# damaged variants made from them by small byte edits.
#   make-lex-fixtures.sh OUTPUT_FOLDER
set -euo pipefail
out=${1:?usage: make-lex-fixtures.sh OUTPUT_FOLDER}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# text NAME CONTENT: a lexicon text file (printf escapes allowed).
text() { printf "$2" > "$work/$1"; }

# pack ARCHIVE FILES... -- 7ZZ-SWITCHES...: a 7z archive of the files, in order.
pack() {
  local archive=$1; shift
  local files=()
  while [ "$1" != "--" ]; do files+=("$1"); shift; done
  shift
  rm -f "$work/$archive"
  (cd "$work" && 7zz a -t7z -bso0 -bsp0 "$@" "$archive" "${files[@]}")
}

# put FILE OFFSET BYTES: overwrites bytes in place (printf escapes allowed).
put() { printf "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }

# flip FILE OFFSET: inverts one byte; a negative offset counts from the end.
flip() {
  local file=$1 offset=$2
  [ "$offset" -lt 0 ] && offset=$(( $(stat -c %s "$file") + offset ))
  local byte
  byte=$(od -An -tu1 -j "$offset" -N1 "$file" | tr -d ' ')
  put "$file" "$offset" "$(printf '\\%03o' $(( byte ^ 0xFF )))"
}

# lex ARCHIVE NAME: the archive with the LEX signature, as NAME in the output.
lex() { cp "$work/$1" "$out/$2"; put "$out/$2" 0 'LEXQXW'; }

text three.txt 'a\r\nab\r\nb\r\n'
text blank.txt 'abc def\r\nabd\r\n'
text greek.txt '\316\273\317\214\316\263\316\277\317\202\r\n\341\274\200\317\201\316\265\317\204\316\256\r\n'
text unsorted.txt 'b\r\na\r\nb\r\n'
text no-final-lf.txt 'a\r\nb'
text lf-only.txt 'a\nb\r\nc\n'
text long-line.txt "$(printf 'x%.0s' $(seq 600))\r\ny\r\n"
text invalid-utf8.txt 'a\377b\r\nok\r\n\303\r\n\355\240\200\r\n'
: > "$work/empty.txt"
text zz-other.txt 'zz\r\n'
# Enough lines for find's hash table: w00000 to w04999, every tenth with a note.
awk 'BEGIN { for (i = 0; i < 5000; i++) printf "w%05d%s\r\n", i, i % 10 ? "" : " note" }' > "$work/large.txt"

# Accepted: one Copy or LZMA coder per folder, plain or packed header database.
pack three-copy.7z three.txt -- -m0=Copy -mhc=off
pack three-lzma.7z three.txt -- -m0=LZMA -mhc=on
lex three-copy.7z three-copy.lex
lex three-lzma.7z three-lzma.lex
for name in blank greek unsorted no-final-lf lf-only long-line invalid-utf8 large; do
  pack "$name.7z" "$name.txt" -- -m0=LZMA -mhc=off
  lex "$name.7z" "$name.lex"
done
pack empty.7z empty.txt -- -m0=Copy -mhc=off
lex empty.7z empty.lex
# Two files, each in its own folder: file 0 is the lexicon.
pack two-folders.7z three.txt zz-other.txt -- -m0=LZMA -ms=off -mhc=on
lex two-folders.7z two-folders.lex

# Refused.
cp "$work/three-lzma.7z" "$out/seven-zip-signature.7z"
lex three-lzma.7z other-signature.lex && put "$out/other-signature.lex" 5 'V'
lex three-lzma.7z major-version.lex && put "$out/major-version.lex" 6 '\001'
pack lzma2.7z three.txt -- -m0=LZMA2 -mhc=off
lex lzma2.7z lzma2.lex
pack bcj.7z three.txt -- -m0=BCJ -m1=LZMA -mhc=off
lex bcj.7z branch-filter.lex
pack solid.7z three.txt zz-other.txt -- -m0=LZMA -ms=on -mhc=off
lex solid.7z solid.lex
lex three-copy.7z data-crc.lex && flip "$out/data-crc.lex" 32
lex three-copy.7z start-header-crc.lex && flip "$out/start-header-crc.lex" 12
lex three-copy.7z header-crc.lex && flip "$out/header-crc.lex" -1
lex three-lzma.7z packed-data.lex && flip "$out/packed-data.lex" 34
lex three-lzma.7z truncated.lex && truncate -s 40 "$out/truncated.lex"
lex three-lzma.7z start-header-only.lex && truncate -s 20 "$out/start-header-only.lex"
printf 'LEX' > "$out/signature-only.lex"
: > "$out/zero-bytes.lex"
