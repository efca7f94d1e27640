#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors into build-test/ and runs
# every test; then builds the tests again with AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs every test there, failing on any report. Needs no display: the Qt
# tests use the offscreen platform. Both builds use -O1: enough optimisation for GCC's flow
# analysis warnings and for the sanitizers, at a fraction of the compile time of -O2/-O3 (the
# program itself, built by run.sh into build/, stays Release). Both build grouped sources (unity
# builds), so the common headers are parsed once per group instead of once per file. Each test
# suite runs in a process of its own with a time limit.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
grouped="-DCMAKE_UNITY_BUILD=ON -DCMAKE_UNITY_BUILD_BATCH_SIZE=16"

KALORVIK_BUILD_DIR="$root/build-test" \
  KALORVIK_CMAKE_OPTIONS="-DKALORVIK_WERROR=ON -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 $grouped" \
  "$root/scripts/build.sh"
(cd "$root/build-test" && ctest --output-on-failure -j"$(nproc)" --timeout 120)

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
KALORVIK_BUILD_DIR="$root/build-asan" \
  KALORVIK_CMAKE_OPTIONS="-DKALORVIK_WERROR=ON -DKALORVIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=None -DCMAKE_CXX_FLAGS=-O1 $grouped" \
  "$root/scripts/build.sh" --target all_tests
(cd "$root/build-asan" && ctest --output-on-failure -j"$(nproc)" --timeout 120)
