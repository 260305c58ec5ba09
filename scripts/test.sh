#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (tests and
# benchmarks included) and runs every test. The window smoke test needs an X server:
# the tests run inside a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
# Every C++ file keeps the one shape of .clang-format (scripts/format.sh mends it).
scripts/format.sh --check
jobs=$(nproc)
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVANTORILE_SANITIZE=ON -DVANTORILE_TESTS=ON -DVANTORILE_BENCH=ON
cmake --build build/test -j "$jobs"
# No test plays through a real sound device.
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
xvfb-run -a -s "-screen 0 1280x1024x24" \
  ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 600
