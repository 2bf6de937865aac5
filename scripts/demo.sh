#!/usr/bin/env bash
# Installs what is needed, builds, creates the demo installation in ./demo and runs the main job
# on it.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/dependencias.sh
cmake --preset release >/dev/null
cmake --build --preset release
CLI=build/release/src/rered-cli
"$CLI" demo --pasta demo --substituir
"$CLI" info --pasta demo
