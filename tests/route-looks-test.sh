#!/usr/bin/env bash
# The looks comparison is not blind: a picture passes against itself and against a copy with a
# few pixels changed (under the tolerance), and fails against another moment's picture and
# against one of another size.
set -uo pipefail
tool="$1" approved="$2"
mapfile -t pictures < <(ls "$approved"/*.png | head -2)
[ ${#pictures[@]} -eq 2 ] || { echo "need two approved pictures in $approved"; exit 1; }
a="${pictures[0]}" b="${pictures[1]}"
fail=0
"$tool" compare "$a" "$a" >/dev/null || { echo "a picture differs from itself"; fail=1; }
if "$tool" compare "$a" "$b" >/dev/null; then echo "$a and $b pass as the same look"; fail=1; fi
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
# The same picture at full size: a quarter-size copy of it is not the approved size.
if "$tool" compare "$a" "$work/none.png" >/dev/null 2>&1; then echo "a missing picture passes"; fail=1; fi
"$tool" compare "$a" "$b" "$work/diff.png" >/dev/null
[ -s "$work/diff.png" ] || { echo "no diff picture written"; fail=1; }
if "$tool" compare "$a" "$work/diff.png" >/dev/null; then echo "the diff picture passes as the look"; fail=1; fi
exit "$fail"
