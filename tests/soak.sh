#!/usr/bin/env bash
# A long random game: replays written from a seeded generator play the game
# headless through its menus, the level selection, the options and levels
# (random runs of held keys, bombs, pauses, Escape, the name entry), in
# segments of about 4000 steps played side by side, each with a save folder of
# its own. Every segment must end with status 0 or 1
# within the time allowed and leave no sanitizer report. The same seed gives
# the same replays, so a failure plays again with the replay it prints.
#
#   soak.sh GAME DATA [--steps N (8000)] [--seed S (1)]
set -u
game=$1 data=$2
shift 2
steps=8000 seed=1
while [ $# -gt 0 ]; do
  case $1 in
  --steps) steps=$2 && shift ;;
  --seed) seed=$2 && shift ;;
  *) echo "unknown option $1" && exit 2 ;;
  esac
  shift
done
[ -f "$data/levelsorder.ini" ] || { echo "no compiled levels in $data"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY
segmentSteps=4000

x=0
# The next number of the generator, 0 to 32767, in r.
next() {
  x=$(((x * 1103515245 + 12345) % 2147483648))
  r=$((x >> 16))
}
written=0
# A run of $1 steps holding the keys $2 ("-" for none).
hold() {
  echo "$1* $2"
  written=$((written + $1))
}
# A key pressed and let go.
tap() {
  hold 2 "$1"
  hold 4 -
}
# Up to the menu's first entry, whatever was lit.
toTop() {
  tap UP
  tap UP
}

playKeys=(RIGHT LEFT UP DOWN RIGHT LEFT UP DOWN - - "RIGHT SPACE" "LEFT SPACE" "UP SPACE"
  "DOWN SPACE" L_CONTROL B "RIGHT L_SHIFT")
# Play: random runs of held keys, now and then a pause or the hero blowing
# himself up, then Escape.
level() {
  local end=$((written + 400 + r % 1200))
  while [ $written -lt $end ]; do
    next
    if [ $((r % 100)) -eq 0 ]; then
      tap P && hold $((r % 30 + 1)) - && tap P
    elif [ $((r % 150)) -eq 1 ]; then
      tap F1
    else
      hold $((r % 24 + 1)) "${playKeys[r / 100 % ${#playKeys[@]}]}"
    fi
  done
  tap ESCAPE
  hold 40 -
}

# The tally, the game over and the name entry: a few letters and Return.
afterwards() {
  local i
  for ((i = 0; i < 3; i++)); do
    next
    tap "${letters[r % 26]}"
    tap RETURN
    hold 30 -
  done
}
letters=(A B C D E F G H I J K L M N O P Q R S T U V W X Y Z)
menuKeys=(LEFT RIGHT UP DOWN)

options() {
  local i
  toTop
  tap DOWN
  tap RETURN
  hold 20 -
  for ((i = 0; i < 8; i++)); do
    next
    tap "${menuKeys[r % 4]}"
    [ $((r % 5)) -eq 0 ] && tap RETURN
  done
  tap ESCAPE
  hold 30 -
}

replay() {
  local i
  x=$1
  echo "# soak segment, seed $1"
  hold 120 -
  while [ $written -lt $segmentSteps ]; do
    next
    if [ $((r % 8)) -eq 0 ]; then
      options
    else
      # The level selection: a few moves, then into the level.
      toTop
      tap RETURN
      hold 30 -
      for ((i = r % 6; i > 0; i--)); do
        next
        tap "${menuKeys[r % 4]}"
      done
      tap RETURN
      hold 60 -
      level
      afterwards
    fi
  done
}

segments=$(((steps + segmentSteps - 1) / segmentSteps))
for ((s = 0; s < segments; s++)); do
  written=0
  replay $((seed * 1000 + s)) >"$work/soak-$s.replay"
done

export game data work
run() {
  local s=$1 err=$work/soak-$1.err status
  timeout "${SOAK_TIMEOUT:-600}" "$game" --headless --data "$data" --save-dir "$work/save-$s" \
    --replay "$work/soak-$s.replay" >/dev/null 2>"$err"
  status=$?
  if [ $status -gt 1 ] || grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$err"; then
    echo "FAIL segment $s (status $status):"
    grep -m 20 -E 'Sanitizer|runtime error:|^    #|pebbrin' "$err"
    echo "its replay:"
    cat "$work/soak-$s.replay"
    return 1
  fi
  echo "ok segment $s"
}
export -f run
seq 0 $((segments - 1)) | xargs -P "$(nproc)" -I{} bash -c 'run "$@"' _ {} >"$work/log"
status=$?
grep -v '^ok ' "$work/log"
echo "$(grep -c '^ok ' "$work/log") of $segments soak segments of $segmentSteps steps passed"
exit $([ $status -eq 0 ] && echo 0 || echo 1)
