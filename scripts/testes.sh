#!/usr/bin/env bash
# Installs what is needed, builds with warnings as errors and runs the whole test suite.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dependencias.sh
cmake --preset ci >/dev/null
cmake --build --preset ci
ctest --preset ci
