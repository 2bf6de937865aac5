#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the demo, the tests and the Debian
# package (scripts/pacote.sh: CPack needs file, dpkg-shlibdeps comes with dpkg-dev) need.
# Idempotent: does nothing when every package is already there.
set -euo pipefail

PACOTES=(
  cmake ninja-build g++ pkg-config
  qt6-base-dev
  # the year's chart; Qt Charts' CMake package needs the OpenGL one
  qt6-charts-dev libqt6opengl6-dev
  firebird-dev libfbclient2 firebird3.0-server-core firebird3.0-utils
  firebird3.0-server
  libzip-dev
  libgtest-dev libgmock-dev
  qt6-translations-l10n
  xvfb xauth fonts-dejavu-core
  dpkg-dev file desktop-file-utils groff-base
)

faltando=()
for p in "${PACOTES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || faltando+=("$p")
done
[ ${#faltando[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -eq 0 ] || SUDO="sudo"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${faltando[@]}"
