#!/usr/bin/env bash
# Installs the Debian packages Pebbrin needs, only those missing, with sudo
# when not root. "play" for building and running the game, "package" for
# building its Debian package as well, "test" for the test suites as well. The packages are those of scripts/debian-packages.txt.
set -euo pipefail
list="$(cd "$(dirname "$0")" && pwd)/debian-packages.txt"

want=${1:-play}
case $want in
  play) sets="play" ;;
  package) sets="play package" ;;
  test) sets="play test" ;;
  *) echo "usage: deps.sh [play|package|test]" >&2; exit 2 ;;
esac

mapfile -t packages < <(awk -v sets=" $sets " '/^[a-z]/ && index(sets, " " $1 " ") { print $2 }' "$list" | awk '!seen[$0]++')
[ ${#packages[@]} -gt 0 ] || { echo "deps.sh: no packages listed in $list" >&2; exit 1; }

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
