#!/usr/bin/env bash
# What the benchmarks alone need, beyond make deps: Hunspell to compare with,
# and the real Latin word list with its lexicons (scripts/latin-lexicons.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
if ! dpkg-query -W -f='${Status}' libhunspell-dev 2>/dev/null | grep -q 'install ok installed'; then
  echo "bench-deps: installing libhunspell-dev"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends libhunspell-dev >/dev/null
fi
bash scripts/latin-lexicons.sh build/latin-lexicons
