#!/usr/bin/env bash
# Makes `apt-get source` work for the named source package: adds a deb-src
# entry for the mirror the machine already uses when none is configured.
set -euo pipefail
package=$1
if [ -n "$(apt-get source --print-uris "$package" 2>/dev/null | grep orig)" ]; then
  exit 0
fi
uri=$(grep -rhoE '^URIs:\s*\S+' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -1 | awk '{print $2}')
[ -n "$uri" ] || uri=$(grep -hoE '^deb\s+\S+' /etc/apt/sources.list 2>/dev/null | head -1 | awk '{print $2}')
suite=$(. /etc/os-release && echo "$VERSION_CODENAME")
cat > /etc/apt/sources.list.d/tavelquin-src.sources <<SRC
Types: deb-src
URIs: $uri
Suites: $suite
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SRC
apt-get update -qq
