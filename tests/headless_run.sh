#!/usr/bin/env bash
# The executable end to end, with no display and no sound device: a run of
# frames with a screenshot, the command line's errors, and a replay.
set -u
game=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY

"$game" --headless --frames 120 --screenshot 119:out.png --save-dir "$work/save" 2>err.txt \
  || fail "headless run exited with $? ($(cat err.txt))"
[ -f out.png ] || fail "no screenshot written"
# PNG header: the IHDR chunk's width and height at bytes 16 to 23.
size=$(od -An -tu1 -j16 -N8 out.png | tr -s ' ')
[ "$size" = " 0 0 2 128 0 0 1 224" ] || fail "screenshot is not 640 x 480: $size"
left=$(ls -A . | sort | tr '\n' ' ')
[ "$left" = "err.txt out.png save " ] || fail "the run left files in the current folder: $left"

"$game" --bogus >/dev/null 2>&1
[ $? -eq 2 ] || fail "an unknown option must exit with status 2"
"$game" --frames >/dev/null 2>&1
[ $? -eq 2 ] || fail "--frames without a number must exit with status 2"
# A window 2^30 times larger would overflow its size.
"$game" --headless --frames 1 --scale 1073741824 >/dev/null 2>&1
[ $? -eq 2 ] || fail "--scale beyond 16 must exit with status 2"
"$game" --headless --frames 1 --scale 16 --save-dir "$work/save" >/dev/null 2>&1 \
  || fail "--scale 16 must be taken"

printf 'RIGHT\n3* LEFT SPACE\nNOSUCHKEY\n' > bad.replay
"$game" --headless --replay bad.replay --save-dir "$work/save" 2>err.txt
[ $? -ne 0 ] || fail "a malformed replay must fail"
grep -q 'bad.replay:3' err.txt || fail "the replay error must name line 3: $(cat err.txt)"

"$game" --headless --replay missing.replay --save-dir "$work/save" 2>/dev/null
[ $? -ne 0 ] || fail "a missing replay must fail"

# A replay ends the run when it runs out; Escape held on the last steps too.
printf '10* -\n5* ESCAPE\n' > quit.replay
timeout 20 "$game" --headless --replay quit.replay --record again.replay --save-dir "$work/save" \
  2>/dev/null || fail "a replay run must end cleanly"
grep -q 'ESCAPE' again.replay || fail "the recording does not hold the replayed keys"
echo ok
