#!/usr/bin/env bash
# The level selection's ways into the player's own levels, driven by replays
# of the whole program: E opens the editor on the shown level, whose save is
# the player's copy, and Escape comes back to the selection as it was; C
# lists the save folder's levels, a damaged one among them, and plays one to
# its exit without a trace in the progress, the records or the high scores.
set -u
game=$1
data=$(dirname "$game")/data
[ -f "$data/intro/playerlevels.bmp" ] && [ -f "$data/levels/L001.txt" ] ||
  { echo "no generated data beside $game"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY
# The menu's slide, Play, and the selection's first frames.
menu='80* -\nRETURN\n40* -\n'

# E, the level saved at once, Escape. A frame shows the keys of the step two
# before it: frame 120 is the selection before E, frame 210 after Escape.
printf "${menu}E\n30* -\nL_CONTROL S\nL_CONTROL\n20* -\nESCAPE\n40* -\n" > edit.replay
"$game" --headless --save-dir edit --replay edit.replay --screenshot 120:before.png \
  --screenshot 150:editor.png --screenshot 210:after.png 2>err.txt ||
  fail "the game exited with $? ($(cat err.txt))"
cmp -s "$data/levels/L001.txt" edit/levels/L001.txt ||
  fail "the editor did not save the shown level as the player's copy: $(ls -R edit)"
cmp -s before.png editor.png && fail "E did not leave the selection"
cmp -s before.png after.png || fail "leaving the editor did not come back to the selection as it was"

# C with three files: broken.txt comes first and cannot be played; first.txt
# is opened in the editor and left with Escape, held a while, and the list
# stays; second.txt is played to its exit (the panel sent away first), then
# Escape goes back to the selection.
mkdir -p play/levels none
printf 'world: ice\ntime: 99\ngrid:\n#?#\n' > play/levels/broken.txt
cp "$data/levels/L001.txt" play/levels/first.txt
printf 'world: ice\ntime: 120\ngrid:\n######\n#P*.X#\n######\n' > play/levels/second.txt
cp -r play/levels none/
keys="${menu}C\n20* -\nRETURN\n20* -\nRIGHT\n10* -\nE\n20* -\n5* ESCAPE\n20* -\nRIGHT\n10* -\n"
keys+="RETURN\n100* -\nUP\n100* -\n"
keys+="72* RIGHT\n200* -\nESCAPE\n20* -\n"
printf "$keys" > play.replay
"$game" --headless --save-dir play --replay play.replay >out.txt 2>err.txt ||
  fail "the game exited with $? ($(cat err.txt))"
[ "$(grep -c '^played ' out.txt)" = 1 ] || fail "not one level played: $(cat out.txt)"
grep -q '^played second.txt: level [0-9]* L finished (exit)' out.txt ||
  fail "second.txt was not played to its exit: $(cat out.txt err.txt)"

# The same visit without playing: the save folders differ only in the map
# of the level played.
printf "${menu}C\n20* -\nESCAPE\n20* -\n" > none.replay
"$game" --headless --save-dir none --replay none.replay >/dev/null 2>err.txt ||
  fail "the game exited with $? ($(cat err.txt))"
rm -f play/playerlevel.mapd none/playerlevel.mapd
diff -r none play >diff.txt || fail "playing a player's level changed the save folder: $(cat diff.txt)"
echo "player levels replay passed"
