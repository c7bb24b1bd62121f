#!/usr/bin/env bash
# Start-up time: from the exec of `pebbrin --windowed` to the first menu frame
# presented, on a virtual 1280 x 1024 x 24 display (Xvfb) with SDL's dummy
# audio driver. PEBBRIN_EXIT_AT_FIRST_PICTURE makes the game end the moment
# it has presented its first frame that is not all black (the window's and
# the menu's clearing flips come first), so the time of the whole process is
# that of its start-up. Warm starts: two runs first, not counted. Prints the
# median, the fastest and the slowest run.
#
#   bench/startup.sh [build/release/pebbrin] [runs, default 10]
set -euo pipefail
game=${1:-build/release/pebbrin}
runs=${2:-10}
. "$(dirname "$0")/xvfb.sh"
export DISPLAY=:$display SDL_AUDIODRIVER=dummy PEBBRIN_EXIT_AT_FIRST_PICTURE=1

times=()
for i in $(seq $((runs + 2))); do
  start=$EPOCHREALTIME
  "$game" --windowed --save-dir "$saves" >/dev/null 2>&1
  end=$EPOCHREALTIME
  if [ "$i" -gt 2 ]; then times+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.1f", (b - a) * 1000}')"); fi
done
printf '%s\n' "${times[@]}" | sort -n | awk '{t[NR] = $1}
  END {printf "exec to the first menu frame: median %.1f ms (%d warm starts, %.1f to %.1f ms)\n",
       NR % 2 ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2, NR, t[1], t[NR]}'
