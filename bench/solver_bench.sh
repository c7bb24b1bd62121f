#!/usr/bin/env bash
# The solver on named levels, each searched alone on one core with the same
# budget, then every replay it writes played through the game headless, as
# tests/solutions.sh plays the designers' ones. Prints a row a level (solved
# or not, the solution's frames, the seconds of search, whether the replay
# finishes the level) and the count solved.
#
#   bench/solver_bench.sh [--seconds N] [--cores 11,12,13,14] BUILD NAME ...
#
# BUILD is a build folder holding levelsolve, pebbrin and the compiled data;
# NAME a level's map name (L001, S005, E062). Levels are shared out among the
# cores given (the first this shell may run on by default), one search on
# each at a time. Exit status 0 when every level
# was solved and every replay finishes.
set -euo pipefail
seconds=60
# By default the first core this shell may run on.
cores=$(taskset -pc $$ | sed 's/.*: //; s/[,-].*//')
while [ $# -gt 0 ]; do
  case $1 in
  --seconds) seconds=$2; shift 2 ;;
  --cores) cores=$2; shift 2 ;;
  *) break ;;
  esac
done
[ $# -ge 2 ] || { echo "usage: solver_bench.sh [--seconds N] [--cores LIST] BUILD NAME ..." >&2; exit 2; }
build=$1
shift
solver=$build/tools/levelsolve/levelsolve
game=$build/pebbrin
data=$build/data
[ -x "$solver" ] && [ -x "$game" ] && [ -f "$data/levelsorder.ini" ] ||
  { echo "solver_bench.sh: no levelsolve, pebbrin or compiled data in $build" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/replays" "$work/rows"
IFS=, read -r -a coreList <<<"$cores"

# One core's share of the levels, one after another.
searchShare() {
  local core=$1
  shift
  for name in "$@"; do
    taskset -c "$core" "$solver" --seconds "$seconds" --out "$work/replays" "$build" "$name" \
      >"$work/rows/$name" 2>/dev/null || true
  done
}
slots=${#coreList[@]}
for ((s = 0; s < slots; s++)); do
  share=()
  for ((i = s; i < $#; i += slots)); do share+=("${@:i+1:1}"); done
  [ ${#share[@]} -eq 0 ] || searchShare "${coreList[s]}" "${share[@]}" &
done
wait

solved=0 finished=0
for name in "$@"; do
  # "NAME: solved in F frames through the exit with T time left (S states, X s)"
  row=$(cat "$work/rows/$name")
  seconds_used=$(sed -n 's/.* \([0-9.]*\) s)$/\1/p' <<<"$row")
  if [[ $row != *": solved in "* ]]; then
    printf '%s  not solved  %s s\n' "$name" "${seconds_used:-?}"
    continue
  fi
  solved=$((solved + 1))
  frames=$(sed -n 's/.* solved in \([0-9]*\) frames.*/\1/p' <<<"$row")
  type=${name:0:1}
  map=$((10#${name:1:3}))
  level=$(tr -d '\r' <"$data/levelsorder.ini" | sed -n "s/^L\([0-9]*\)=$map\$/\1/p" | head -1)
  extra=()
  [ "$type" = S ] && extra=(--secret)
  [ "$type" = E ] && extra=(--puzzle)
  played=$("$game" --headless --data "$data" --save-dir "$work/saves-$name" --level "$level" \
    "${extra[@]}" --replay "$work/replays/$name.replay" 2>/dev/null) || true
  verdict="the replay does not finish: $played"
  if [[ $played == *"finished (exit)"* ]]; then
    verdict="the replay finishes"
    finished=$((finished + 1))
  fi
  printf '%s  solved  %s frames  %s s  %s\n' "$name" "$frames" "$seconds_used" "$verdict"
done
echo "solved $solved of $# within $seconds s each; $finished replays finish"
[ "$solved" -eq $# ] && [ "$finished" -eq "$solved" ]
