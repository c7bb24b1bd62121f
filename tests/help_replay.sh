#!/usr/bin/env bash
# Retry, rewind and the helped games' table end to end, driven by replays on
# an empty save folder: the first help shows the notice (Return closes it),
# a retry late in a level then its whole solution finishes it as a straight
# run does, and the name entry of a helped game fills the helped table while
# "highs.raw" keeps the games played straight (the name entry's own tests
# show a straight game's score going there); the recording of a retried game
# plays back alone.
set -u
game=$1
solutions=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

# The first N frames of a solution, as replay lines.
firstFrames() {
  awk -v want="$2" '/^#/ || NF == 0 {next}
    { n = 1; keys = $0 }
    $1 ~ /^[0-9]+\*$/ { n = $1 + 0; keys = substr($0, index($0, "*") + 1); sub(/^ +/, "", keys) }
    { take = (got + n > want) ? want - got : n; if (take > 0) print take "* " keys; got += take }
    got >= want { exit }' "$1"
}

# The solution of normal level N.
solutionOf() { printf '%s/L%03d.replay' "$solutions" "$1"; }

# The game's end line for level N played straight in save folder DIR, or,
# with KEYS, for FRAMES of its solution, F2, KEYS, then the whole solution.
playStraight() { "$game" --headless --save-dir "$2" --level "$1" --replay "$(solutionOf "$1")"; }
playRetried() {
  local level=$1 dir=$2 frames=$3 keys=$4 name
  name=$(basename "$dir")-$level-$frames
  {
    firstFrames "$(solutionOf "$level")" "$frames"
    printf 'F2\n%b' "$keys"
    cat "$(solutionOf "$level")"
  } >"$work/$name.replay"
  "$game" --headless --save-dir "$dir" --level "$level" --replay "$work/$name.replay"
}

# Retry: 500 frames in, F2; the notice waits for Return; then the solution from its start.
straight=$(playStraight 23 "$work/straight")
retried=$(playRetried 23 "$work/retry" 500 'RETURN\n')
[ "$retried" = "$straight" ] || fail "retry then the solution: '$retried', straight: '$straight'"
[ "$(od -An -tu1 "$work/retry/helpnotice.raw" | tr -d ' ')" = 1 ] ||
  fail "the notice is not remembered as shown"

# The notice seen, a retry goes on at once; the recording of that game says
# so, and plays back alone from an empty save folder to the same end.
again=$(playRetried 23 "$work/retry" 500 '')
[ "$again" = "$straight" ] || fail "a retry once the notice was seen: '$again'"
alone=$("$game" --headless --save-dir "$work/empty" --replay "$work/retry/last.replay")
[ "$alone" = "$straight" ] || fail "its recording played alone: '$alone', straight: '$straight'"

# A solution that moves from its first frame: the frame of F2 is not played,
# so the retried level's first frame is the next one, as at a straight start.
moving=$(playStraight 40 "$work/moving")
movingAgain=$(playRetried 40 "$work/retry" 300 '')
[ "$movingAgain" = "$moving" ] || fail "a retry before a moving start: '$movingAgain', straight: '$moving'"

# A game from the menu: level 1 played a while, Backspace held (the notice
# was seen in this save folder), then the four self-destructs of its lives,
# "ABC" typed and the question answered. The straight table keeps its first
# built-in name.
{
  printf '80* -\nRETURN\n30* -\nRETURN\n'
  firstFrames "$solutions/L001.replay" 600
  printf '20* BACK\n'
  for _ in 1 2 3 4; do printf 'F1\n400* -\n'; done
  printf 'A\n-\nB\n-\nC\n-\nRETURN\n60* -\nRETURN\n100* -\n'
} >"$work/helped.replay"
"$game" --headless --save-dir "$work/retry" --replay "$work/helped.replay" >/dev/null 2>&1 ||
  fail "the helped game's replay did not run"
[ "$(head -c 3 "$work/retry/helpedhighs.raw" 2>/dev/null)" = ABC ] ||
  fail "a helped game's score must go to helpedhighs.raw"
[ "$(head -c 3 "$work/retry/highs.raw")" = can ] && [ "$(stat -c %s "$work/retry/highs.raw")" = 40 ] ||
  fail "highs.raw must keep its 40 bytes and only the games played straight"
