#!/usr/bin/env bash
# The level editor driven by its keys alone, headless: a level made from
# nothing, a save refused for its faults, undo and redo, a save among the
# player's levels that levelc compiles, and Escape asking before it leaves
# unsaved changes.
set -u
game=$1
levelc=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

# The new level is 20 x 12 with the cursor at its top-left inside cell and
# the hero's start chosen; the palette goes: start, exit, earth, empty, wall,
# breakable wall, rock, diamond.
cat > make.replay <<'KEYS'
4* -
SPACE
-
L_CONTROL S
2* -
TAB
-
RIGHT
-
RIGHT
-
RIGHT
-
SPACE
-
LEFT
-
LEFT
-
TAB
-
TAB
-
TAB
-
TAB
-
TAB
-
TAB
-
SPACE
-
DOWN
-
DOWN
-
L_SHIFT TAB
-
L_SHIFT TAB
-
L_SHIFT TAB
-
L_SHIFT TAB
-
L_SHIFT TAB
-
L_SHIFT RIGHT
L_SHIFT
L_SHIFT DOWN
L_SHIFT
SPACE
-
L_CONTROL Z
L_CONTROL
L_CONTROL Z
L_CONTROL
L_CONTROL Y
L_CONTROL
L_CONTROL S
4* -
LEFT
-
UP
-
UP
-
UP
-
BACK
-
ESCAPE
10* -
ESCAPE
100* -
KEYS
# A frame shows the keys of the replay's step two before it (the window's
# first flips come first): frame 10 follows the refused save, 68 the one that
# was kept, 85 the first Escape; the second one leaves before frame 100.
"$game" --headless --edit --save-dir save --replay make.replay --screenshot 10:refused.png \
  --screenshot 68:saved.png --screenshot 85:asking.png --screenshot 100:after.png 2>err.txt \
  || fail "the editor exited with $? ($(cat err.txt))"
[ -f refused.png ] && [ -f saved.png ] || fail "the editor stopped early"
[ -f asking.png ] || fail "Escape with unsaved changes left at once"
[ ! -f after.png ] || fail "a second Escape did not leave"
level=save/levels/level01.txt
[ -f "$level" ] || fail "no level saved in the save folder's levels: $(ls -R save)"
# The diamond's undo was redone, the earth's stayed undone; the diamond
# erased after the save was never saved.
sed -n '/^grid:/,$p' "$level" | sed -n '2,4p' > rows.txt
printf '####################\n#P*.X..............#\n#..................#\n' | cmp -s - rows.txt \
  || fail "the saved level's rows: $(cat rows.txt)"
"$levelc" --one "$level" level01.mapd 2>err.txt || fail "levelc refused the saved level: $(cat err.txt)"
[ -s level01.mapd ] || fail "levelc wrote no map"

# The saved level opens again; its settings change (wider by two, the metal
# world, ten more ticks, a new title, the push idea) and it is saved back
# under its name.
cat > settings.replay <<'KEYS'
4* -
F3
-
RIGHT
-
RIGHT
-
DOWN
-
DOWN
-
RIGHT
-
DOWN
-
RIGHT
-
DOWN
-
BACK
-
BACK
-
BACK
-
BACK
-
BACK
-
L_SHIFT
L_SHIFT W
L_SHIFT
-
A
-
L
-
L
-
DOWN
-
RIGHT
-
SPACE
-
F3
-
L_CONTROL S
L_CONTROL
-
ESCAPE
5* -
KEYS
"$game" --headless --edit "$level" --save-dir save --replay settings.replay 2>err.txt \
  || fail "the editor exited with $? ($(cat err.txt))"
for line in '# made in the level editor' 'world: metal' 'time: 210' 'title: My Wall' 'needs: push' \
  '######################'; do
  grep -qx "$line" "$level" || fail "no line '$line' in the level saved again: $(cat "$level")"
done
[ "$(ls save/levels)" = "level01.txt" ] || fail "saved under another name: $(ls save/levels)"

# A file that is no level is refused, in words, and nothing opens.
printf 'world: ice\ntime: 99\ngrid:\n#?#\n' > broken.txt
"$game" --headless --edit broken.txt --save-dir save --frames 20 2>err.txt
[ $? -eq 1 ] || fail "a broken level must exit with status 1"
grep -q "broken.txt:4:2: unknown character '?'" err.txt || fail "the reason is not said: $(cat err.txt)"
echo "editor replay passed"
