#!/usr/bin/env bash
# The level editor driven by the mouse alone, headless, through a replay's
# pointer lines: clicks on the palette's strip choose, the left button held
# across cells paints them, the right one empties them, Control+S saves.
# Recorded while it plays, the run plays back to the same level; a hostile
# pointer line is refused, naming its line.
set -u
game=$1
[ -f "$(dirname "$game")/data/interface/editorpanel.bmp" ] ||
  { echo "no generated data beside $game"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

# A new level is 20 x 12, drawn from the screen's top-left corner in cells of
# 48 pixels: cell (x, y) is under the pointer at 48x+24, 48y+24. The palette's
# strip, under the level, shows the chosen item at 156..203 and its
# neighbours a cell apart on each side, from y 394 to 441; it goes: start,
# exit, earth, empty, wall. A new level starts with the hero's start chosen.
cat > paint.replay <<'STEPS'
4* -
# the hero's start at (1, 1)
MOUSE 72 72 LEFT
-
MOUSE 72 72 -
-
# the next item, the exit, at (5, 1)
MOUSE 228 418 LEFT
-
MOUSE 228 418 -
-
MOUSE 264 72 LEFT
-
MOUSE 264 72 -
-
# three items on, the wall: dragged from (2, 3) to (5, 3), stopping twice in
# (3, 3) on the way
MOUSE 324 418 LEFT
-
MOUSE 324 418 -
-
MOUSE 120 168 LEFT
-
MOUSE 150 170 LEFT
-
MOUSE 170 150 LEFT
-
MOUSE 220 168 LEFT
-
MOUSE 264 168 LEFT
-
MOUSE 264 168 -
-
# the right button dragged over (3, 3) and (4, 3) empties them
MOUSE 168 168 RIGHT
-
MOUSE 216 168 RIGHT
-
MOUSE 216 168 -
-
L_CONTROL S
L_CONTROL
-
# saved, so one Escape leaves
ESCAPE
20* -
STEPS
"$game" --headless --edit --save-dir save --replay paint.replay --record again.replay \
  --screenshot 40:late.png 2>err.txt || fail "the editor exited with $? ($(cat err.txt))"
[ ! -f late.png ] || fail "Escape did not leave: the level was not saved"
level=save/levels/level01.txt
[ -f "$level" ] || fail "no level saved: $(ls -R save)"
sed -n '/^grid:/,$p' "$level" | sed -n '2,6p' > rows.txt
printf '####################\n#P...X.............#\n#..................#\n#.#..#.............#\n#..................#\n' |
  cmp -s - rows.txt || fail "the saved level's rows: $(cat rows.txt)"

# The recording holds the pointer where the editor read it, and plays back.
grep -qx 'MOUSE 264 168 LEFT' again.replay || fail "the recording has no pointer: $(cat again.replay)"
"$game" --headless --edit --save-dir again --replay again.replay 2>err.txt ||
  fail "the recording did not play: $(cat err.txt)"
cmp -s "$level" again/levels/level01.txt ||
  fail "the recording made another level: $(cat again/levels/level01.txt)"

# A pointer far off any screen is refused, with the line that holds it.
printf -- '-\nMOUSE 10 10 LEFT\nMOUSE 99999999999 10 LEFT\n-\n' > hostile.replay
"$game" --headless --edit --save-dir hostile --replay hostile.replay 2>err.txt
[ $? -eq 1 ] || fail "a hostile pointer line must exit with status 1"
grep -q "hostile.replay:3: the pointer's x must be a whole number" err.txt ||
  fail "the reason is not said: $(cat err.txt)"
[ ! -e hostile/levels ] || fail "a refused replay saved a level"
echo "editor mouse passed"
