#!/usr/bin/env bash
# The edition without ads on an autoplay route, held against the development edition's
# approved trace of it (tests/approved/<route>.txt):
#   no-ads-route.sh GAME ROUTE APPROVED LISTING
# - no ad line at all: no ad request, no banner, interstitial or rewarded event;
# - everything else exactly as approved: the same scenes, sounds and log lines in the same
#   frames (the rate buttons open LISTING, the edition's own listing, instead of the
#   development edition's);
# - every pass of the loading screen still takes its 4 s, the ad it would show or not.
#   no-ads-route.sh ads-lines FILE  prints the ad lines of a trace (for the test of this test)
set -uo pipefail

# What only an edition with ads writes: the stand-in's requests and the ad manager's events.
ad_lines() {
    grep -E '^\[[0-9]{6} +[0-9]+\.[0-9]{3}\] (ad request |ad |log Handle|log Rewarded|log onSuccess)' "$1"
}

if [ "${1:-}" = ads-lines ]; then
    ad_lines "$2"
    exit 0
fi
[ $# -eq 4 ] || { echo "usage: $0 GAME ROUTE APPROVED LISTING" >&2; exit 2; }
game="$1" route="$2" approved="$3" listing="$4"
here="$(dirname "$0")"
actual="$(mktemp)" expected="$(mktemp)"
trap 'rm -f "$actual" "$expected"' EXIT

bash "$here/route-trace.sh" trace "$game" "$route" >"$actual"
rc=$?
failed=0
if [ "$rc" -ne 0 ]; then
    echo "route $route: the game without ads ended with exit code $rc"
    failed=1
fi
if ad_lines "$actual" >/dev/null; then
    echo "route $route: the edition without ads wrote ad lines:"
    ad_lines "$actual" | head -5
    failed=1
fi
# The approved trace without its ad lines, the rate buttons opening this edition's listing.
dev_listing="https://play.google.com/store/apps/details?id=studio.scoop.frozendesserts"
grep -vxF -f <(ad_lines "$approved") "$approved" |
    awk -v from="open address $dev_listing" -v to="open address $listing" '{
        i = index($0, from)
        if (i > 0) $0 = substr($0, 1, i - 1) to substr($0, i + length(from))
        print }' >"$expected"
if ! bash "$here/route-trace.sh" compare "$expected" "$actual" >/dev/null; then
    echo "route $route: the edition without ads differs from the approved trace without its ad lines"
    diff -U 2 --label "approved, without ad lines" --label "this run" "$expected" "$actual" | head -30
    failed=1
fi
# From each "scene 1 1.Loading loaded" to the next scene load: 4 s of game time.
loads="$(awk '$3 == "scene" && $6 == "loaded" {
        t = $2; sub(/\]/, "", t)
        if (loading != "") { printf "%.3f\n", t - loading; loading = "" }
        if ($4 == "1") loading = t }' "$actual")"
while read -r seconds; do
    [ -z "$seconds" ] && continue
    if awk -v s="$seconds" 'BEGIN { exit !(s < 3.98 || s > 4.02) }'; then
        echo "route $route: a pass of the loading screen took $seconds s instead of 4"
        failed=1
    fi
done <<<"$loads"
[ -n "$loads" ] && echo "route $route: $(echo "$loads" | grep -c .) loading screens of 4 s, no ad line"
exit "$failed"
