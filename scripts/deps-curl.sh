#!/usr/bin/env bash
# Builds libcurl from Debian's source package curl (with Debian's patches) as
# a static library for both MinGW targets: plain HTTP only, no TLS and no
# optional libraries. The configure step is slow, so the two targets run side
# by side, only when the prefix lacks them, and under a lock so that two
# concurrent runs never build it twice at once.
set -euo pipefail
prefix=$1
here=$(cd "$(dirname "$0")" && pwd)
triples=(x86_64-w64-mingw32 i686-w64-mingw32)

missing() {
  local t
  for t in "${triples[@]}"; do
    [ -f "$prefix/curl-$t/lib/libcurl.a" ] || return 0
  done
  return 1
}
missing || exit 0

mkdir -p "$prefix"
exec 9>"$prefix/.curl.lock"
flock 9
missing || exit 0

"$here/deps-deb-src.sh" curl
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && apt-get source --download-only curl >/dev/null 2>&1)
dpkg-source --no-check -x "$(ls "$work"/curl_*.dsc | head -1)" "$work/src" >/dev/null 2>&1
[ -f "$work/src/include/curl/curl.h" ] || { echo "deps: curl sources not found" >&2; exit 1; }

build_one() {
  local triple=$1 dest="$prefix/curl-$1" build="$work/build-$1"
  [ -f "$dest/lib/libcurl.a" ] && return 0
  mkdir -p "$build"
  cat > "$build/toolchain.cmake" <<TC
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
TC
  cmake -S "$work/src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$build/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$dest.tmp" \
    -DHTTP_ONLY=ON -DBUILD_SHARED_LIBS=OFF -DBUILD_CURL_EXE=OFF -DBUILD_TESTING=OFF \
    -DCURL_ENABLE_SSL=OFF -DCURL_ZLIB=OFF -DUSE_LIBIDN2=OFF -DUSE_WIN32_IDN=OFF \
    -DCURL_USE_LIBSSH2=OFF -DCURL_USE_LIBSSH=OFF -DUSE_NGHTTP2=OFF -DCURL_USE_LIBPSL=OFF \
    -DCURL_BROTLI=OFF -DCURL_ZSTD=OFF -DENABLE_MANUAL=OFF -DPICKY_COMPILER=OFF \
    > "$build/configure.log" 2>&1 || { tail -30 "$build/configure.log" >&2; return 1; }
  cmake --build "$build" > "$build/build.log" 2>&1 || { tail -30 "$build/build.log" >&2; return 1; }
  rm -rf "$dest.tmp"
  cmake --install "$build" >/dev/null
  rm -rf "$dest"
  mv "$dest.tmp" "$dest"
  echo "deps: libcurl for $triple in $dest"
}

pids=()
for t in "${triples[@]}"; do
  build_one "$t" & pids+=($!)
done
status=0
for p in "${pids[@]}"; do wait "$p" || status=1; done
exit $status
