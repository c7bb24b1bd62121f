#!/usr/bin/env bash
# The kit knows nothing of the game, and the game nothing of SDL.
set -u
root=$(cd "$(dirname "$0")/.." && pwd)
status=0
if grep -nE '#include *[<"]SDL' "$root"/game/*.cpp "$root"/game/*.h; then
  echo "game/ must reach the platform only through the kit"; status=1
fi
kit_headers=$(cd "$root/srcs" && ls *.h)
for f in "$root"/game/*.h; do
  name=$(basename "$f")
  if echo "$kit_headers" | grep -qx "$name"; then echo "$name is in both srcs/ and game/"; status=1; fi
done
if grep -nE '#include *"[^K"][^"]*\.h"' "$root"/srcs/*.cpp "$root"/srcs/*.h; then
  echo "srcs/ includes a game header"; status=1
fi
exit $status
