#!/usr/bin/env bash
# Installs the Debian packages the game, its data set and its tests need, when missing.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config clang-format lld
  libsdl2-dev libopenal-dev libfreetype-dev libpng-dev
  libgtest-dev googletest libbenchmark-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-misaki
  espeak-ng xvfb xauth
)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  # apt-get needs root: as root directly, else through sudo (which drops the environment,
  # so the non-interactive front end is passed through env).
  run=()
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null 2>&1; then
      echo "Missing Debian packages: ${missing[*]}" >&2
      echo "Installing them needs root: run this script as root, or install sudo, or install them yourself." >&2
      exit 1
    fi
    run=(sudo)
  fi
  echo "Installing: ${missing[*]}"
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
