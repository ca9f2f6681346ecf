#!/usr/bin/env bash
# Assembles the package folder as shipped, build/package, from the win32 and
# win64 builds: setup.exe, x64\setup-x64.exe and x86\setup-x86.exe, each with
# the sample setup.ini, and in files\ what the product's installer packages
# (made outside this repository) carry: the options program and the libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
out=build/package
rm -rf "$out"
mkdir -p "$out/x64" "$out/x86" "$out/files/x64"

put() {  # put FILE FOLDER: a deliverable the build must have made
  [ -f "$1" ] || { echo "package: $1 was not built" >&2; exit 1; }
  cp "$1" "$2/"
}
put build/win32/setup/setup.exe "$out"
put build/win64/setup/x64/setup-x64.exe "$out/x64"
put build/win32/setup/x86/setup-x86.exe "$out/x86"
for folder in "$out" "$out/x64" "$out/x86"; do cp setup/package/setup.ini "$folder/"; done
put build/win32/options/Verbaconf32.exe "$out/files"
put build/win64/options/x64/Verbaconf64.exe "$out/files/x64"
put build/win64/latin/QORVEN64.dll "$out/files"
put build/win64/hyphenator/BRUSKA64.dll "$out/files"
put build/win32/spell-gr/TALVIK32.dll "$out/files"
echo "package: $out"
