#!/usr/bin/env bash
# Every solution replay in levels/solutions played through the real game,
# headless and unpaced, in parallel: each must leave its level through the
# exit or a door with lives and time left. A replay named for a door
# (L005-secret, L022-enigmo, in levels/doors) must leave through that door.
#   solutions.sh GAME DATA SOLUTIONS [EVERY]
# With EVERY, only one replay in EVERY plays (the first, then every EVERY-th
# in name order): the sanitized build, ten times slower, plays a share of the
# set, and the normal build every replay.
set -u
game=$1 data=$2 solutions=$3 every=${4:-1}
[ -f "$data/levelsorder.ini" ] || { echo "no compiled levels in $data"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export game data work
unset DISPLAY WAYLAND_DISPLAY

play() {
  replay=$1
  name=$(basename "$replay" .replay)
  type=${name:0:1}
  map=$((10#${name:1:3}))
  # The playing number of the normal level that map belongs to.
  level=$(tr -d '\r' <"$data/levelsorder.ini" | sed -n "s/^L\([0-9]*\)=$map\$/\1/p" | head -1)
  [ -n "$level" ] || { echo "$name: map $map is not in the playing order"; return 1; }
  extra=()
  [ "$type" = S ] && extra=(--secret)
  [ "$type" = E ] && extra=(--puzzle)
  out=$("$game" --headless --data "$data" --save-dir "$work/$name" --level "$level" \
    "${extra[@]}" --replay "$replay" 2>/dev/null)
  status=$?
  echo "$name: $out"
  [ $status -eq 0 ] || return 1
  # "... finished (exit) frames F score S lives L time T"
  lives=$(sed -n 's/.* lives \([0-9-]*\) .*/\1/p' <<<"$out")
  time=$(sed -n 's/.* time \([0-9-]*\)$/\1/p' <<<"$out")
  [ "${lives:-0}" -ge 1 ] && [ "${time:-0}" -ge 1 ] || { echo "$name: no lives or time left"; return 1; }
  case $name in
  *-secret) door="secret door" ;;
  *-enigmo) door="enigmo door" ;;
  *) return 0 ;;
  esac
  [[ $out == *"finished ($door)"* ]] || { echo "$name: not through its $door"; return 1; }
}
export -f play

shopt -s nullglob
all=("$solutions"/*.replay)
[ ${#all[@]} -gt 0 ] || { echo "no solutions in $solutions"; exit 1; }
replays=()
for ((i = 0; i < ${#all[@]}; i += every)); do replays+=("${all[i]}"); done
printf '%s\n' "${replays[@]}" | xargs -P "$(nproc)" -I{} bash -c 'play "$@"' _ {} >"$work/log" 
status=$?
sort "$work/log"
exit $([ $status -eq 0 ] && echo 0 || echo 1)
