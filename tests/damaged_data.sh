#!/usr/bin/env bash
# The game on a damaged data folder: one file at a time is removed, emptied,
# cut to half its size or scrambled (every byte past the first 64 has its top
# bit flipped), and the game, headless, must run 900 frames from its start and
# then a level (the damaged map's own level with its solution, level 1 for any
# other file), end each run with status 0 or 1 within the time allowed, leave
# no sanitizer report, and name on stderr every file it read and could not
# use: a removed or emptied file, and a picture or map cut short (a headless
# game opens no sound device and reads no sound). A scrambled file or a
# halved text file may still be read as something; it only must not bring
# the game down.
#
#   damaged_data.sh GAME DATA SOLUTIONS [--full | --damages N]
#
# By default N damages (24), half spread over the files the game reads at its
# start and in level 1, half over the maps, the four kinds of damage in turn
# (each group of four cases holds each kind once, and each half gets all
# four); --full damages every file of the data folder in all four ways.
set -u
game=$1 data=$2 solutions=$3
shift 3
mode=subset count=24
while [ $# -gt 0 ]; do
  case $1 in
  --full) mode=full ;;
  --damages) count=$2 && shift ;;
  *) echo "unknown option $1" && exit 2 ;;
  esac
  shift
done
[ -f "$data/levelsorder.ini" ] || { echo "no compiled levels in $data"; exit 77; }
# Beside the data folder, so that a damaged folder can be made of hard links.
work=$(mktemp -d "$(dirname "$data")/damaged-data.XXXXXX" 2>/dev/null || mktemp -d)
trap 'rm -rf "$work"' EXIT
# Whether a file was read is told by its access time.
touch -d 2000-01-01 "$work/probe" && cat "$work/probe"
[ "$(stat -c %x "$work/probe" | cut -c1-4)" != 2000 ] ||
  { echo "this file system keeps no access times"; exit 77; }
unset DISPLAY WAYLAND_DISPLAY
# A sanitized game is many times slower.
limit=${DAMAGED_DATA_TIMEOUT:-120}
export game data solutions work limit

# The level that plays map NAME (L001, S010, E022) and its options, or level 1.
levelOf() {
  local name=$1 type=${1:0:1} number level
  case $name in [LSE][0-9][0-9][0-9]) ;; *) echo "1" && return ;; esac
  number=$((10#${name:1:3}))
  level=$(tr -d '\r' <"$data/levelsorder.ini" | sed -n "s/^L\([0-9]*\)=$number\$/\1/p" | head -1)
  [ -n "$level" ] || { echo "1" && return; }
  case $type in S) echo "$level --secret" ;; E) echo "$level --puzzle" ;; *) echo "$level" ;; esac
}

# Both runs of one case on the data folder D; their stderr goes to ERR.
playBoth() {
  local d=$1 err=$2 file=$3 name level replay status
  : >"$err"
  timeout "$limit" "$game" --headless --data "$d" --save-dir "$d.save" --frames 900 2>>"$err" >/dev/null
  status=$?
  [ $status -le 1 ] || { echo "900 frames: status $status"; return 1; }
  name=$(basename "$file" .mapd)
  [ "${file%%/*}" = maps ] || name=L001
  read -r -a level <<<"$(levelOf "$name")"
  replay=$solutions/$name.replay
  local play=(--replay "$replay")
  [ -f "$replay" ] || play=(--frames 3000)
  timeout "$limit" "$game" --headless --data "$d" --save-dir "$d.save" --level "${level[@]}" \
    "${play[@]}" 2>>"$err" >/dev/null
  status=$?
  [ $status -le 1 ] || { echo "level ${level[*]}: status $status"; return 1; }
  if grep -q -E 'ERROR: (Address|Leak)Sanitizer|runtime error:' "$err"; then
    echo "sanitizer report:" && grep -m 5 -E 'Sanitizer|runtime error:|^    #' "$err"
    return 1
  fi
}
export -f levelOf playBoth

# One case, "KIND FILE": a folder of links to the data with FILE damaged.
damage() {
  local kind=$1 file=$2 label d err read=no size
  label=$(tr '/' '_' <<<"$kind-$file")
  d=$work/$label
  err=$work/$label.err
  cp -al "$data" "$d" 2>/dev/null || { rm -rf "$d" && cp -a "$data" "$d"; }
  rm "$d/$file"
  case $kind in
  removed) ;;
  emptied) : >"$d/$file" ;;
  halved)
    size=$(stat -c %s "$data/$file")
    head -c $((size / 2)) "$data/$file" >"$d/$file"
    ;;
  scrambled)
    { head -c 64 "$data/$file"; tail -c +65 "$data/$file" | tr '\000-\377' '\200-\377\000-\177'; } >"$d/$file"
    ;;
  esac
  # Read during the runs when its access time leaves the year 2000.
  [ "$kind" = removed ] || touch -d 2000-01-01 "$d/$file"
  local why
  why=$(playBoth "$d" "$err" "$file")
  local failed=$?
  [ "$kind" = removed ] || [ "$(stat -c %x "$d/$file" | cut -c1-4)" = 2000 ] || read=yes
  # A removed file counts as read when the undamaged runs read it.
  [ "$kind" = removed ] && grep -q -x -F "$file" "$work/read" && read=yes
  # And a level's map is read by its level.
  case $kind-$file in removed-maps/[LSE][0-9][0-9][0-9].mapd) read=yes ;; esac
  local named=yes
  case $kind-$file in
  scrambled-* | halved-*.ini | halved-*.html) named=no ;;
  esac
  if [ $failed -eq 0 ] && [ $read = yes ] && [ $named = yes ] && ! grep -q -F "$file" "$err"; then
    why="read it and did not name it"
    failed=1
  fi
  rm -rf "$d" "$d.save"
  if [ $failed -ne 0 ]; then
    echo "FAIL $kind $file: $why"
    sed -n '1,5p' "$err"
    return 1
  fi
  echo "ok $kind $file"
}
export -f damage

# The files an undamaged folder has read after both runs of a file that is not a map.
mkdir "$work/reference"
cp -r "$data/." "$work/reference/"
find "$work/reference" -type f -exec touch -d 2000-01-01 {} +
playBoth "$work/reference" "$work/reference.err" none >/dev/null ||
  { echo "the undamaged data fails:" && cat "$work/reference.err" && exit 1; }
(cd "$work/reference" && find . -type f -newerat 2000-01-02 | sed 's|^\./||' | sort) >"$work/read"
rm -rf "$work/reference" "$work/reference.save"

kinds=(removed emptied halved scrambled)
(cd "$data" && find . -type f | sed 's|^\./||' | sort) >"$work/all"
if [ $mode = full ]; then
  while read -r file; do
    for kind in "${kinds[@]}"; do echo "$kind $file"; done
  done <"$work/all" >"$work/cases"
else
  # Half over the files read, half over the maps that have a solution.
  grep -v '^maps/' "$work/read" >"$work/pool0"
  ls "$solutions" | sed -n 's|^\(.*\)\.replay$|maps/\1.mapd|p' | grep -x -F -f "$work/all" >"$work/pool1"
  for ((t = 0; t < count; t++)); do
    pool=$work/pool$((t % 2)) i=$((t / 2)) n=$(((count + 1 - t % 2) / 2))
    echo "${kinds[(t + t / 4) % 4]} $(sed -n "$((i * $(wc -l <"$pool") / n + 1))p" "$pool")"
  done >"$work/cases"
fi

xargs -P "$(nproc)" -L 1 bash -c 'damage "$@"' _ <"$work/cases" >"$work/log"
status=$?
grep -v '^ok ' "$work/log"
echo "$(grep -c '^ok ' "$work/log") of $(wc -l <"$work/cases") damaged folders passed"
exit $([ $status -eq 0 ] && echo 0 || echo 1)
