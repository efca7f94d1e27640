#!/usr/bin/env bash
# Configures and builds Kalorvik into a build directory: build/ in Release by default, or the
# directory named by KALORVIK_BUILD_DIR with the extra CMake options in KALORVIK_CMAKE_OPTIONS.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
dir="${KALORVIK_BUILD_DIR:-$root/build}"
# shellcheck disable=SC2086
cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release ${KALORVIK_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$dir" -j"$(nproc)" "$@"
