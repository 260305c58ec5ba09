#!/usr/bin/env bash
# Builds the game with its data set into build/release/game, installing the Debian packages
# it needs when they are missing. VANTORILE_WERROR=ON in the environment (CI sets it) makes
# every warning an error.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTORILE_WERROR="${VANTORILE_WERROR:-OFF}"
cmake --build build/release
