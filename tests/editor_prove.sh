#!/usr/bin/env bash
# The level editor's proof and its safety, driven headless by replays: F6
# finds a solution that finishes the level when watched, or proves a level
# unsolvable; Escape cancels a proof; a level with faults is not proved; a draft the window closes on is
# kept and brought back at the next start; a player's level of the same name
# that the draft did not come from is written over only when the player says so.
set -u
game=$1
data="$(dirname "$game")/data"
[ -f "$data/interface/editorproof.bmp" ] || { echo "no generated data beside $game"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY
edit() { "$game" --headless --edit "$@" --save-dir save >out.txt 2>err.txt \
  || fail "the editor exited with $? ($(cat err.txt))"; }

# The hero takes the diamond to open the exit, beyond it.
printf 'world: jungle\ntime: 200\ngrid:\n#######\n#P.*.X#\n#######\n' > small.txt

# F6 solves it (the search takes a few milliseconds a step: the wait is long
# enough for a slow machine); Return watches the solution, which finishes it
# in as many frames.
printf '4* -\nF6\n1000* -\nRETURN\n-\n600* -\nESCAPE\n5* -\n' > prove.replay
edit small.txt --replay prove.replay
frames=$(sed -n 's/^proof: solved in \([0-9]*\) frames$/\1/p' out.txt)
[ -n "$frames" ] || fail "the proof: $(cat out.txt err.txt)"
grep -qx "watched: finished through the exit, $frames frames" out.txt \
  || fail "the solution watched: $(cat out.txt)"
[ ! -e save/availvl.raw ] || fail "watching changed the progress through the levels"

# A wall shuts the exit away: every state is seen, and the level is proved
# unsolvable; nothing is offered to watch, so Return does nothing.
printf 'world: jungle\ntime: 200\ngrid:\n#######\n#P.*#X#\n#######\n' > shut.txt
printf '4* -\nF6\n1000* -\nRETURN\n-\nESCAPE\n5* -\n' > shut.replay
edit shut.txt --replay shut.replay
grep -qx 'proof: proved unsolvable: no way reaches the exit' out.txt || fail "the proof: $(cat out.txt)"
! grep -q '^watched' out.txt || fail "an unsolvable level was watched"

# A large level is still searching at the next step, when Escape cancels;
# the next Escape leaves.
printf '4* -\nF6\n-\nESCAPE\n-\n5* -\nESCAPE\n5* -\n' > cancel.replay
edit "$data/levels/L099.txt" --replay cancel.replay
grep -qx 'proof cancelled' out.txt || fail "Escape did not cancel the proof: $(cat out.txt)"

# Without an exit the level is refused, and nothing is searched.
printf 'world: jungle\ntime: 200\ngrid:\n#####\n#P.*#\n#####\n' > noexit.txt
printf '4* -\nF6\n30* -\nESCAPE\n5* -\n' > refused.replay
edit noexit.txt --replay refused.replay --screenshot 20:refused.png
! grep -q '^proof' out.txt || fail "a level with a fault was proved: $(cat out.txt)"
[ -f refused.png ] || fail "the editor left after a refused proof"

# The window closes on a painted cell: the draft is kept; the next start
# offers it, Return brings it back, unsaved, and it saves.
printf '4* -\nRIGHT\n-\nTAB\n-\nTAB\n-\nSPACE\n-\n5* -\n' > close.replay
edit small.txt --replay close.replay --frames 20
[ -f save/editordraft.txt ] || fail "the draft the window closed on was not kept: $(ls save)"
printf '4* -\nRETURN\n-\nL_CONTROL S\nL_CONTROL\n-\nESCAPE\n5* -\n' > back.replay
edit --replay back.replay
grep -Fqx '#Pe*.X#' save/levels/small.txt 2>/dev/null \
  || fail "the draft was not brought back and saved: $(ls -R save; cat save/levels/small.txt)"
[ ! -e save/editordraft.txt ] || fail "the draft brought back is still kept"

# save/levels/small.txt now is the player's own: another small.txt saved is
# asked about; Escape keeps the player's, Return writes over it.
mkdir other
printf 'world: ice\ntime: 300\ngrid:\n#######\n#P*..X#\n#######\n' > other/small.txt
cp save/levels/small.txt before.txt
printf '4* -\nL_CONTROL S\nL_CONTROL\n-\nESCAPE\n-\n5* -\nESCAPE\n5* -\n' > keep.replay
edit other/small.txt --replay keep.replay
cmp -s before.txt save/levels/small.txt || fail "a player's level was written over unasked"
printf '4* -\nL_CONTROL S\nL_CONTROL\n-\nRETURN\n-\nESCAPE\n5* -\n' > over.replay
edit other/small.txt --replay over.replay
cmp -s other/small.txt save/levels/small.txt || fail "Return did not write over the player's level"
# The player's level itself saves without a question.
printf '4* -\nRIGHT\n-\nRIGHT\n-\nTAB\n-\nTAB\n-\nSPACE\n-\nL_CONTROL S\nL_CONTROL\n-\nESCAPE\n5* -\n' \
  > own.replay
edit save/levels/small.txt --replay own.replay
grep -Fqx '#P*e.X#' save/levels/small.txt || fail "the player's own level was not saved"
echo "editor prove passed"
