#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test. Needs no display: the
# Qt tests use the offscreen platform.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh"
cd "$root/build"
QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}" ctest --output-on-failure -j"$(nproc)"
