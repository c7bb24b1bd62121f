#!/usr/bin/env bash
# The game laid out as a package installs it: <prefix>/bin/pebbrin with its
# data and pebbrin.ini in <prefix>/share/pebbrin. It must find both there, and
# save in the user's data folder, never beside the executable, even when that
# folder is writable (as /usr/bin is for root); a copy that carries its data
# folder beside the executable (a portable copy) saves beside itself. The data
# holds the level sources beside their maps.
#   installed_layout.sh GAME BUILD_DIR
set -u
game=$1 build=$2
[ -d "$build/data" ] || { echo "no data folder in $build"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }
unset DISPLAY WAYLAND_DISPLAY XDG_DATA_HOME
export HOME="$work/home"

prefix="$work/usr"
mkdir -p "$prefix/bin" "$prefix/share/pebbrin" "$HOME"
cp "$game" "$prefix/bin/pebbrin"
ln -s "$build/data" "$prefix/share/pebbrin/data"
printf '[DATA]\nSITE=\n' >"$prefix/share/pebbrin/pebbrin.ini"

"$prefix/bin/pebbrin" --version | grep -Eq '^pebbrin [0-9]+\.[0-9]+\.[0-9]+$' \
  || fail "--version must print the version"
"$prefix/bin/pebbrin" --headless --frames 60 2>"$work/err.txt" \
  || fail "the installed game exited with $? ($(cat "$work/err.txt"))"
grep -q "configuration" "$work/err.txt" && fail "pebbrin.ini not found: $(cat "$work/err.txt")"
[ -f "$HOME/.local/share/pebbrin/highs.raw" ] || fail "no saves in the user's data folder"
left=$(ls -A "$prefix/bin" | tr '\n' ' ')
[ "$left" = "pebbrin " ] || fail "the installed game wrote beside its executable: $left"

# Every level it plays is installed as its source too, beside its map:
# data/levels holds the level set as levels/ does.
sources="$prefix/share/pebbrin/data/levels"
[ -f "$sources/order.txt" ] || fail "no level sources in the installed data folder"
names=$(tr -d '\r' <"$prefix/share/pebbrin/data/levels.ini" | sed -n 's/^.*\\\([LSE][0-9]*\)\.mapd$/\1/p')
[ -n "$names" ] || fail "no levels named in levels.ini"
for name in $names; do
  [ -f "$sources/$name.txt" ] || fail "the source of $name is not installed"
  # Every level can be watched: its solution is installed beside it.
  [ -f "$prefix/share/pebbrin/data/solutions/$name.replay" ] || fail "the solution of $name is not installed"
done

# Without its pebbrin.ini the game says which file it looked for.
rm "$prefix/share/pebbrin/pebbrin.ini"
"$prefix/bin/pebbrin" --headless --frames 1 2>"$work/err.txt"
grep -q "$prefix/bin/../share/pebbrin/pebbrin.ini" "$work/err.txt" \
  || fail "the missing configuration file must be named: $(cat "$work/err.txt")"

portable="$work/portable"
mkdir -p "$portable"
cp "$game" "$portable/pebbrin"
ln -s "$build/data" "$portable/data"
"$portable/pebbrin" --headless --frames 60 2>/dev/null || fail "the portable copy exited with $?"
[ -f "$portable/highs.raw" ] || fail "a portable copy saves beside itself"
echo "installed and portable layouts both hold"
