#!/usr/bin/env bash
# The game's peak resident size in its main menu: a window at scale 2 on a
# virtual 1280 x 1024 x 24 display (Xvfb), SDL's dummy audio driver, 150
# frames (the menu's halves are in by frame 60, its animation runs after).
# The peak is the kernel's high-water mark of the whole run (GNU time's
# maximum resident size); the median of the runs is printed, then the same
# for a headless run. One more windowed run is sampled while it shows the
# menu for the make-up of what is resident: anonymous memory, mapped files
# (the libraries, mostly), and shared memory (the window's pixels, shared
# with the X server).
#
#   bench/menu_memory.sh [build/release/pebbrin] [runs, default 5]
set -euo pipefail
game=${1:-build/release/pebbrin}
runs=${2:-5}
frames=150
. "$(dirname "$0")/xvfb.sh"

# The peak of one run, in kB.
peak() {
  /usr/bin/time -f %M -o "$saves/peak" "$@" --frames "$frames" --save-dir "$saves" >/dev/null 2>&1
  cat "$saves/peak"
}

report() {
  local what=$1
  shift
  local peaks=()
  for _ in $(seq "$runs"); do peaks+=("$(peak "$@")"); done
  printf '%s\n' "${peaks[@]}" | sort -n |
    awk -v w="$what" -v all="${peaks[*]}" '{a[NR] = $1}
      END {printf "%-26s peak %.1f MiB (median of %d; kB: %s)\n", w, a[int((NR + 1) / 2)] / 1024, NR, all}'
}

# The make-up of a windowed run's resident memory a second into the menu.
makeUp() {
  "$@" --frames "$frames" --save-dir "$saves" >/dev/null 2>&1 &
  local pid=$!
  sleep 1.5
  awk '/^(RssAnon|RssFile|RssShmem)/ {v[$1] = $2 / 1024}
    END {printf "%-26s resident: anonymous %.1f + files %.1f + shared %.1f MiB\n", "",
         v["RssAnon:"], v["RssFile:"], v["RssShmem:"]}' "/proc/$pid/status"
  wait "$pid"
}

export SDL_AUDIODRIVER=dummy
DISPLAY=:$display report "menu, window at scale 2" "$game" --windowed --scale 2
DISPLAY=:$display makeUp "$game" --windowed --scale 2
SDL_VIDEODRIVER=dummy report "menu, headless" "$game" --headless
