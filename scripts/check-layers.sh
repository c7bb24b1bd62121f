#!/usr/bin/env bash
# The kit knows nothing of the game, and the game nothing of SDL. The game's
# folders are all on one include path, so its sources sit one folder down, in
# a folder the build names, and no two headers share a name.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
mapfile -t game_files < <(find "$root/game" -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort)
if [ ${#game_files[@]} -eq 0 ]; then
  echo "no sources found in game/"; exit 1
fi
if grep -nE '#include *[<"]SDL' "${game_files[@]}"; then
  echo "game/ must reach the platform only through the kit"; status=1
fi
folders=$(sed -n 's/^set(GAME_FOLDERS \(.*\))$/\1/p' "$root/CMakeLists.txt")
for f in "${game_files[@]}"; do
  relative=${f#"$root"/game/}
  folder=${relative%%/*}
  if [ "$folder" = "$relative" ] || [ "${relative#*/}" != "$(basename "$f")" ]; then
    echo "game/$relative is not in a subsystem folder of game/"; status=1
  elif ! echo " $folders " | grep -q " $folder "; then
    echo "game/$folder/ is not in GAME_FOLDERS of CMakeLists.txt"; status=1
  fi
done
kit_headers=$(cd "$root/srcs" && ls *.h)
game_headers=$(for f in "${game_files[@]}"; do basename "$f"; done | grep '\.h$')
for name in $game_headers; do
  if echo "$kit_headers" | grep -qx "$name"; then echo "$name is in both srcs/ and game/"; status=1; fi
done
for name in $(echo "$game_headers" | sort | uniq -d); do
  echo "$name is in two folders of game/"; status=1
done
if grep -nE '#include *"[^K"][^"]*\.h"' "$root"/srcs/*.cpp "$root"/srcs/*.h; then
  echo "srcs/ includes a game header"; status=1
fi
exit $status
