#!/usr/bin/env bash
# The data generator gives the same bytes on every run: run it again into a
# scratch folder and compare every file with the build's data folder and
# configuration file.
#   data_determinism.sh MKDATA BUILD_DIR
set -u
mkdata=$1
build=$2
[ -d "$build/data" ] || { echo "no data folder in $build: nothing to compare"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$mkdata" "$work/out" || { echo "FAIL: mkdata exited with $?"; exit 1; }

# One line per file: its checksum and its name below the folder, in byte order.
sums() { (cd "$1" && find data pebbrin.ini -type f | xargs -d '\n' sha256sum | LC_ALL=C sort); }
sums "$work/out" >"$work/new" && sums "$build" >"$work/built" || exit 1
names() { sed 's/^[0-9a-f]*  //' "$@" | LC_ALL=C sort; }

# Files only the build's folder holds come from the other data tools (the
# level maps) or an earlier generator: worth a line, no sign of a varying one.
others=$(LC_ALL=C comm -13 <(names "$work/new") <(names "$work/built") | wc -l)
[ "$others" -eq 0 ] || echo "$others files of $build/data are not mkdata's"

different=$(LC_ALL=C comm -23 "$work/new" "$work/built" | names)
[ -z "$different" ] || { printf 'FAIL: different from %s:\n%s\n' "$build" "$different"; exit 1; }
echo "$(wc -l <"$work/new") files identical"
