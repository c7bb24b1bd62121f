# Sourced by the benchmarks that need a window: a scratch save folder in
# $saves and a virtual 1280 x 1024 x 24 display (Xvfb), its number in $display, gone
# when the script ends.
saves=$(mktemp -d)
ready=$(mktemp -u)
xvfb=
cleanup() {
  if [ -n "$xvfb" ]; then kill "$xvfb" 2>/dev/null || true; fi
  rm -rf "$saves" "$ready"
}
trap cleanup EXIT

mkfifo "$ready"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$ready" 2>/dev/null &
xvfb=$!
read -r display <"$ready"
