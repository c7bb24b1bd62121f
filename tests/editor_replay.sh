#!/usr/bin/env bash
# The level editor driven by its keys alone, headless: a save refused for a
# fault, a level made from nothing with undo and redo, saved among the
# player's levels where levelc compiles it, Escape asking before it leaves
# unsaved changes, the settings changed, the level played at once and ended
# at a death, and a broken file refused.
set -u
game=$1
levelc=$2
[ -f "$(dirname "$game")/data/interface/editorpanel.bmp" ] ||
  { echo "no generated data beside $game"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

# A level with faults (here: no exit) is not saved; Escape asks, as the
# change is not saved, and the second one leaves.
printf '4* -\nSPACE\n-\nL_CONTROL S\nL_CONTROL\n-\nESCAPE\n-\nESCAPE\n-\n' > refused.replay
"$game" --headless --edit --save-dir save --replay refused.replay 2>err.txt \
  || fail "the editor exited with $? ($(cat err.txt))"
[ ! -e save/levels ] || fail "a level with a fault was saved: $(ls -R save/levels)"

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
L_CONTROL Y
L_CONTROL
BACK
-
L_CONTROL Z
L_CONTROL
L_CONTROL S
4* -
LEFT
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
# A frame shows the keys of the replay's step two before it, counted from 1
# (the window's first flips come first): a frame while the question after the
# first Escape shows, and one that the second Escape never reaches.
first_escape=$(awk '/ESCAPE/ { print n + 1; exit } { n += ($1 ~ /\*$/) ? $1 + 0 : 1 }' make.replay)
asking=$((first_escape + 7))
after=$((first_escape + 30))
"$game" --headless --edit --save-dir save --replay make.replay --screenshot $asking:asking.png \
  --screenshot $after:after.png 2>err.txt || fail "the editor exited with $? ($(cat err.txt))"
[ -f asking.png ] || fail "Escape with unsaved changes left at once"
[ ! -f after.png ] || fail "a second Escape did not leave"
level=save/levels/level01.txt
[ -f "$level" ] || fail "no level saved in the save folder's levels: $(ls -R save)"
# The earth's undo was redone and the erasing undone; the diamond erased
# after the save was never saved.
sed -n '/^grid:/,$p' "$level" | sed -n '2,5p' > rows.txt
printf '####################\n#P*.X..............#\n#.ee...............#\n#.ee...............#\n' |
  cmp -s - rows.txt \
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

# F5 plays it in the game: once the level's panel is in, a key sends it away
# (a diamond taken while it shows does not count); two steps right take the
# diamond, one more reaches the exit it opened; then back in the editor.
printf '4* -\nF5\n-\n100* -\nUP\n100* -\n72* RIGHT\n200* -\nESCAPE\n5* -\n' > try.replay
"$game" --headless --edit "$level" --save-dir save --replay try.replay >out.txt 2>err.txt \
  || fail "the editor exited with $? ($(cat err.txt))"
grep -q '^tried: finished through the exit' out.txt || fail "the try: $(cat out.txt err.txt)"
[ ! -e save/availvl.raw ] || fail "a try changed the progress through the levels"

# A try ends at the hero's first death, though he has lives left: a step
# right, and the Walker coming the other way, then back in the editor.
printf 'world: jungle\ntime: 200\ngrid:\n#########\n#P..W.*X#\n#########\n' > walker.txt
printf '4* -\nF5\n-\n100* -\nUP\n100* -\n30* RIGHT\n200* -\nESCAPE\n5* -\n' > death.replay
"$game" --headless --edit walker.txt --save-dir save --replay death.replay >out.txt 2>err.txt \
  || fail "the editor exited with $? ($(cat err.txt))"
grep -q '^tried: the hero died' out.txt || fail "the try at a death: $(cat out.txt err.txt)"

# A level whose legend names ids no sprite has opens and draws.
printf 'world: moon\ntime: 99\nlegend: 1 = 2147483647\nlegend: 2 = -5\ngrid:\n#####\n#12P#\n#####\n' \
  > odd.txt
"$game" --headless --edit odd.txt --save-dir save --frames 20 --screenshot 19:odd.png 2>err.txt \
  || fail "an odd level did not open: $(cat err.txt)"
[ -f odd.png ] || fail "an odd level was not drawn"

# A file that is no level is refused, in words, and nothing opens.
printf 'world: ice\ntime: 99\ngrid:\n#?#\n' > broken.txt
"$game" --headless --edit broken.txt --save-dir save --frames 20 2>err.txt
[ $? -eq 1 ] || fail "a broken level must exit with status 1"
grep -q "broken.txt:4:2: unknown character '?'" err.txt || fail "the reason is not said: $(cat err.txt)"
echo "editor replay passed"
