#!/usr/bin/env bash
# The one list of Debian packages the project needs. Installs only what is missing and
# says nothing when everything is present.
set -euo pipefail

PACKAGES=(
  cmake ninja-build g++ pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  libboost-dev rapidjson-dev
  libxml2-dev libxslt1-dev libxml2-utils xsltproc
  uuid-dev
  libcgal-dev libgmp-dev libmpfr-dev
  libqhull-dev
  python3 python3-ezdxf
  librsvg2-bin
  strace
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "Installing: ${missing[*]}"
$SUDO apt-get update -qq
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
