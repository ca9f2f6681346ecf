#!/usr/bin/env bash
# Installs everything the build and the tests need. Idempotent: on a ready
# machine it only checks and returns.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
DEPS_PREFIX=${DEPS_PREFIX:-/opt/tavelquin-deps}

packages=(cmake ninja-build g++ clang g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix
          wine wine64 xvfb xauth imagemagick googletest libgtest-dev libbenchmark-dev 7zip
          wixl dpkg-dev xz-utils libclang-rt-14-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "deps: installing ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
# wine32 cannot run here, and when present `wine` picks it and fails.
if dpkg-query -W -f='${Status}' wine32 2>/dev/null | grep -q 'install ok installed'; then
  apt-get remove -y -qq wine32 >/dev/null
fi

"$here/deps-lzma-sdk.sh" "$DEPS_PREFIX"
"$here/deps-gtest-mingw.sh" "$DEPS_PREFIX"
"$here/deps-curl.sh" "$DEPS_PREFIX"
echo "deps: ready in $DEPS_PREFIX"
