#!/usr/bin/env bash
# Builds GoogleTest from /usr/src/googletest with each MinGW toolchain.
set -euo pipefail
prefix=$1
for triple in x86_64-w64-mingw32 i686-w64-mingw32; do
  dest="$prefix/gtest-$triple"
  [ -f "$dest/lib/libgtest.a" ] && continue
  build=$(mktemp -d)
  cat > "$build/toolchain.cmake" <<TC
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_C_COMPILER $triple-gcc-posix)
set(CMAKE_CXX_COMPILER $triple-g++-posix)
set(CMAKE_RC_COMPILER $triple-windres)
set(CMAKE_FIND_ROOT_PATH /usr/$triple)
TC
  cmake -S /usr/src/googletest -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$build/toolchain.cmake" -DCMAKE_INSTALL_PREFIX="$dest" \
    -Dgtest_disable_pthreads=OFF -DBUILD_GMOCK=ON -DCMAKE_CXX_FLAGS="-static-libgcc -static-libstdc++" >/dev/null
  cmake --build "$build" >/dev/null
  cmake --install "$build" >/dev/null
  rm -rf "$build"
  echo "deps: GoogleTest for $triple in $dest"
done
