#!/usr/bin/env bash
# Builds the game with its data set and starts it from its game folder.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build-game.sh
cd build/release/game
exec ./vantorile "$@"
