#!/usr/bin/env bash
# Builds the game with its data set and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build/release
cd build/release/game
exec ./vantorile "$@"
