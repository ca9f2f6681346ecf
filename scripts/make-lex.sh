#!/usr/bin/env bash
# Makes a main lexicon (LEX archive) from a word list.
#   make-lex.sh WORDS.txt OUT.LEX [ENCODING]
# WORDS.txt: UTF-8, one word per line. Greek letters with tonos (the form
# Unicode's NFC gives every acute) become the oxia letters that the Greek
# lookup compares, by the engine's table. The Latin lookup compares
# Windows-1252 bytes, so by default the lines are converted to Windows-1252; a
# Greek lexicon passes UTF-8 and keeps them in UTF-8. They are then sorted by
# byte value, ended by CR LF and packed with LZMA into a 7z archive whose first
# six bytes then become the LEX signature.
set -euo pipefail
words=${1:?usage: make-lex.sh WORDS.txt OUT.LEX}
out=${2:?usage: make-lex.sh WORDS.txt OUT.LEX}
encoding=${3:-WINDOWS-1252}
tonos_table=$(dirname "$0")/../engine/greek_tonos_oxia.txt
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Stdin to stdout with each tonos letter of the table replaced by its oxia
# letter, as UTF-8 byte sequences, so that any other byte passes unchanged.
tonos_to_oxia() {
  perl -we '
    my %oxia;
    open(my $table, "<", $ARGV[0]) or die "$ARGV[0]: $!\n";
    while (<$table>) {
      next if /^\s*(#|$)/;
      /^U\+([0-9A-F]{4})\s+U\+([0-9A-F]{4})\s*$/i or die "$ARGV[0]: not a pair: $_";
      my ($tonos, $oxia) = (chr hex $1, chr hex $2);
      utf8::encode($tonos);
      utf8::encode($oxia);
      $oxia{$tonos} = $oxia;
    }
    my $letters = join "|", map { quotemeta } keys %oxia;
    while (<STDIN>) { s/($letters)/$oxia{$1}/g; print }
  ' "$1"
}

# Sorted after the conversion: the oxia letters sort elsewhere.
tr -d '\r' < "$words" | tonos_to_oxia "$tonos_table" | iconv -f UTF-8 -t "$encoding" | grep -av '^$' |
  LC_ALL=C sort -u | sed 's/$/\r/' > "$work/lexicon.txt"
(cd "$work" && 7zz a -t7z -bso0 -bsp0 -m0=LZMA -mhc=on lexicon.7z lexicon.txt)
printf 'LEXQXW' | dd of="$work/lexicon.7z" bs=1 seek=0 conv=notrunc status=none
mkdir -p "$(dirname "$out")"
mv "$work/lexicon.7z" "$out"
