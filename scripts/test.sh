#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (tests and
# benchmarks included) and runs every test twice: as built, and with freed memory reused
# at once. The window smoke test needs an X server: the tests run inside a virtual one.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh --tests
# Every C++ file keeps the one shape of .clang-format (scripts/format.sh mends it).
scripts/format.sh --check
jobs=$(nproc)
# VANTORILE_WERROR=ON in the environment (CI sets it) makes every warning an error.
cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DVANTORILE_SANITIZE=ON -DVANTORILE_TESTS=ON -DVANTORILE_BENCH=ON -DVANTORILE_WERROR="${VANTORILE_WERROR:-OFF}"
cmake --build build/test -j "$jobs"
# No test plays through a real sound device.
export SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
# The tests get a temporary folder of their own, and a run fails when they leave anything
# in it, or in the build's test folder and game folder beyond what the build put there:
# what a test writes it removes.
tests_tmp="$(mktemp -d "${TMPDIR:-/tmp}/vantorile-tests.XXXXXX")"
trap 'rm -rf "$tests_tmp"' EXIT
build_folders() { find build/test/test-tmp build/test/game -mindepth 1 | LC_ALL=C sort; }
built="$(build_folders)"
run_tests() {
  env TMPDIR="$tests_tmp" "$@" xvfb-run -a -s "-screen 0 1280x1024x24" \
    ctest --test-dir build/test --output-on-failure -j "$jobs" --timeout 600
  left="$(find "$tests_tmp" -mindepth 1 -maxdepth 1)"
  if [ -n "$left" ]; then
    echo "The tests left these in their temporary folder:" >&2
    printf '%s\n' "$left" | sed 's/^/  /' >&2
    exit 1
  fi
  left="$(LC_ALL=C comm -13 <(printf '%s\n' "$built") <(build_folders))"
  if [ -n "$left" ]; then
    echo "The tests left these in the build folder:" >&2
    printf '%s\n' "$left" | sed 's/^/  /' >&2
    exit 1
  fi
}
run_tests
# The sanitizer holds freed memory back, so there a new object never gets the address of
# one just freed; an optimised build gives it at once. The second run frees at once too
# (leaks were checked in the first): a test that tells objects apart by address fails here.
echo "The tests again, with freed memory reused at once:"
run_tests ASAN_OPTIONS="detect_leaks=0:abort_on_error=0:quarantine_size_mb=0:thread_local_quarantine_size_kb=0"
