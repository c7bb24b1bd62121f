#!/usr/bin/env bash
# Installs the Debian packages Pebbrin needs, only those missing, with sudo
# when not root. "play" for building and running the game, "test" for the
# test suites as well.
set -euo pipefail

packages=(build-essential cmake pkg-config libsdl2-dev libsdl2-mixer-dev libpng-dev
          libcairo2-dev libfreetype-dev fonts-dejavu-core libfluidsynth-dev fluid-soundfont-gm
          xdg-utils)
if [ "${1:-play}" = test ]; then
  packages+=(googletest libgtest-dev libbenchmark-dev clang libclang-rt-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
