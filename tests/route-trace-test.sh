#!/usr/bin/env bash
# The approved-trace comparison catches a moved sound: a copy of an approved trace with one
# sound a frame later must fail, name both lines and the approve command; an unchanged copy
# must pass. With GAME given too: the stamps only add a prefix, the trace under them is the
# trace without them, line for line.
#   route-trace-test.sh APPROVED [GAME]
set -uo pipefail
script="$(dirname "$0")/route-trace.sh"
approved="$1"
game="${2:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "route-trace-test: $*"; exit 1; }

cp "$approved" "$work/same.txt"
bash "$script" compare "$approved" "$work/same.txt" main >"$work/same.out" ||
    fail "an unchanged copy differs: $(cat "$work/same.out")"

# The first sound, one frame (1/60 s) later.
line="$(grep -m1 -nE '^\[[0-9]{6} +[0-9.]+\] sound ' "$approved")" || fail "no sound in $approved"
n="${line%%:*}"
old="${line#*:}"
new="$(awk -v line="$old" 'BEGIN {
    frame = substr(line, 2, 6) + 1; time = substr(line, 9, 8) + 1 / 60
    printf "[%06d %8.3f]%s", frame, time, substr(line, 18) }')"
[ "$new" != "$old" ] || fail "the planted line is the same as the old one"
awk -v n="$n" -v new="$new" 'NR == n { print new; next } { print }' "$approved" >"$work/moved.txt"

if bash "$script" compare "$approved" "$work/moved.txt" main >"$work/moved.out"; then
    fail "a sound moved by a frame passed the comparison"
fi
grep -qxF -- "-$old" "$work/moved.out" || fail "the approved line is not shown: $(cat "$work/moved.out")"
grep -qxF -- "+$new" "$work/moved.out" || fail "the new line is not shown: $(cat "$work/moved.out")"
grep -qF "first at line $n " "$work/moved.out" || fail "the first difference is not named: $(cat "$work/moved.out")"
grep -qF "./run approve main" "$work/moved.out" || fail "the approve command is not shown"
echo "route-trace-test: a sound moved from"
echo "  $old"
echo "to"
echo "  $new"
echo "fails the comparison as it should:"
cat "$work/moved.out"

if [ -n "$game" ]; then
    prefs="$work/prefs"
    "$game" --headless --autoplay --route main --trace --prefs "$prefs" 2>"$work/plain.txt" >/dev/null
    rm -f "$prefs"
    "$game" --headless --autoplay --route main --trace --stamps --prefs "$prefs" \
        2>"$work/stamped.txt" >/dev/null
    grep -qE '^\[[0-9]{6} +[0-9]+\.[0-9]{3}\] ' "$work/stamped.txt" || fail "no stamped line"
    sed -E 's/^\[[0-9]{6} +[0-9]+\.[0-9]{3}\] //' "$work/stamped.txt" >"$work/unstamped.txt"
    diff -u "$work/plain.txt" "$work/unstamped.txt" >"$work/prefix.diff" ||
        fail "the stamps change more than a prefix: $(head -20 "$work/prefix.diff")"
    grep -qvE '^\[[0-9]{6} +[0-9]+\.[0-9]{3}\] ' "$work/stamped.txt" &&
        fail "a line without its stamp: $(grep -vE '^\[[0-9]{6} ' "$work/stamped.txt" | head -3)"
    echo "route-trace-test: the stamped trace is the plain trace with a stamp on every line"
fi
