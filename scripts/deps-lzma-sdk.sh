#!/usr/bin/env bash
# Fetches the LZMA SDK's C sources from Debian's source package 7zip.
# The sources are compiled by our CMake (cmake/LzmaSdk.cmake), never edited.
set -euo pipefail
prefix=$1
dest="$prefix/lzma-sdk"
[ -f "$dest/C/7zArcIn.c" ] && exit 0

"$(dirname "$0")/deps-deb-src.sh" 7zip

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source --download-only 7zip >/dev/null)
orig=$(ls "$work"/7zip_*.orig.tar.* | head -1)
mkdir -p "$work/src"
tar -xf "$orig" -C "$work/src"
cdir=$(find "$work/src" -type d -name C -path '*/C' | head -1)
[ -f "$cdir/7zArcIn.c" ] || { echo "deps: LZMA SDK C sources not found in $orig" >&2; exit 1; }
mkdir -p "$dest"
rm -rf "$dest/C"
cp -r "$cdir" "$dest/C"
echo "deps: LZMA SDK in $dest/C"
