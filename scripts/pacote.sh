#!/usr/bin/env bash
# Builds the Debian package rered_<versão>_<arquitetura>.deb with CPack: rered and rered-cli in
# /usr/bin, the menu entry with its icon, rered-cli's manual page, and the dependencies that
# dpkg-shlibdeps finds in the binaries plus the embedded database engine and Qt's translations.
#
#   scripts/pacote.sh                   installs what is needed, builds in Release (build/release)
#                                       and leaves the package in the project folder
#   scripts/pacote.sh BUILD [DESTINO]   packages a build folder already configured and built,
#                                       into DESTINO (default: the project folder)
#
# Then: sudo apt install ./rered_*.deb
set -euo pipefail
projeto=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -eq 0 ]; then
  cd "$projeto"
  ./scripts/dependencias.sh
  cmake --preset release >/dev/null
  cmake --build --preset release
  build=$projeto/build/release
else
  build=$(cd "$1" && pwd)
fi
destino=$(mkdir -p "${2:-$projeto}" && cd "${2:-$projeto}" && pwd)

# CPack works in a folder of its own inside the build; only the package comes out.
trabalho=$build/pacote
rm -rf "$trabalho"
cpack --config "$build/CPackConfig.cmake" -B "$trabalho" >/dev/null
pacote=$(find "$trabalho" -maxdepth 1 -name 'rered_*.deb' -print -quit)
[ -n "$pacote" ] || { echo "O CPack não gerou o pacote (veja $trabalho)." >&2; exit 2; }
mv -f "$pacote" "$destino/"
echo "$destino/$(basename "$pacote")"
