#!/usr/bin/env bash
# Installs the Debian packages that building and running the game and its data set need,
# when missing. With --tests, also those of the tests, benchmarks and format check.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libopenal-dev libfreetype-dev libpng-dev
  fonts-ipafont-gothic fonts-ipafont-mincho fonts-misaki
  espeak-ng
)
case "${1:-}" in
  "") ;;
  --tests)
    # lld only links the large sanitizer test executables faster; xvfb and xauth give
    # the window tests a virtual display.
    packages+=(clang-format lld libgtest-dev googletest libbenchmark-dev xvfb xauth)
    ;;
  *)
    echo "usage: $0 [--tests]" >&2
    exit 2
    ;;
esac
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

# Says what is missing, why it was not installed and how to install it, then stops.
cannot_install() {
  {
    echo
    echo "Missing Debian packages: ${missing[*]}"
    echo "$1"
    echo "Install them as root (or ask the machine's administrator to):"
    echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}"
    echo "then run this command again."
  } >&2
  exit 1
}

# apt-get needs root: as root directly, else through sudo (which drops the environment,
# so the non-interactive front end is passed through env).
run=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null 2>&1 || cannot_install "Installing them needs root, and sudo is not installed."
  echo "Missing Debian packages: ${missing[*]}; installing them through sudo."
  sudo true || cannot_install "sudo refused to run apt-get for user $(id -un)."
  run=(sudo)
fi
echo "Installing: ${missing[*]}"
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq ||
  cannot_install "apt-get could not read the package lists (its message is above)."
"${run[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" ||
  cannot_install "apt-get could not install them (its message is above)."
