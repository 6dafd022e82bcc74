#!/usr/bin/env bash
# The approved looks of the autoplay routes (tests/approved/looks/<route>-<seconds>.png): the
# pictures a headless run of a route draws at the fixed moments of tests/looks-moments.txt, at
# a quarter of their size, compared with a tolerance (tests/looks-tool.cpp), so that a change
# of look is seen and approved on purpose.
#
#   route-looks.sh check GAME TOOL ROUTE APPROVED_DIR [DIFF_DIR]   fails on a changed picture
#   route-looks.sh approve GAME TOOL ROUTE APPROVED_DIR           writes the route's pictures
#   route-looks.sh routes                                         the routes with moments
#   route-looks.sh moments ROUTE                                  fails when ROUTE has none
#
# A failed check leaves this run's picture and a diff picture (changed pixels in red) in
# DIFF_DIR and prints the command that approves the new look.
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
moments_file="$here/looks-moments.txt"
every=2.5

moments() { sed -n "s/^$1 //p" "$moments_file"; }

# The route's pictures at its moments, shrunk, into DIR as <route>-<seconds>.png.
shots() {
    local game="$1" tool="$2" route="$3" dir="$4" raw prefs t ms file
    raw="$(mktemp -d)"
    prefs="$(mktemp -u)"
    "$game" --headless --autoplay --route "$route" --prefs "$prefs" \
        --screenshot-dir "$raw" --screenshot-every "$every" >/dev/null 2>&1
    local rc=$?
    rm -f "$prefs"
    if [ "$rc" -ne 0 ]; then
        echo "route $route: the game ended with exit code $rc"
        rm -rf "$raw"
        return 1
    fi
    for t in $(moments "$route"); do
        ms="$(awk -v t="$t" 'BEGIN { printf "%08d", t * 1000 + 0.5 }')"
        file="$(ls "$raw"/time-"$ms"-scene-*.png 2>/dev/null | head -1)"
        if [ -z "$file" ]; then
            echo "route $route: no picture at $t s"
            rm -rf "$raw"
            return 1
        fi
        "$tool" shrink "$file" "$dir/$route-$t.png" || { rm -rf "$raw"; return 1; }
    done
    rm -rf "$raw"
}

check() {
    local game="$1" tool="$2" route="$3" approved="$4" diffs="${5:-}" actual t failed=0 out
    actual="$(mktemp -d)"
    shots "$game" "$tool" "$route" "$actual" || { rm -rf "$actual"; return 1; }
    [ -n "$diffs" ] && mkdir -p "$diffs"
    for t in $(moments "$route"); do
        if [ ! -f "$approved/$route-$t.png" ]; then
            echo "no approved picture $approved/$route-$t.png yet"
            failed=1
            continue
        fi
        local diff_out=()
        [ -n "$diffs" ] && diff_out=("$diffs/$route-$t-diff.png")
        if ! out="$("$tool" compare "$approved/$route-$t.png" "$actual/$route-$t.png" "${diff_out[@]}")"; then
            echo "route $route at $t s: $out"
            if [ -n "$diffs" ]; then
                cp "$actual/$route-$t.png" "$diffs/$route-$t.png"
                echo "    this run: $diffs/$route-$t.png, changed pixels: $diffs/$route-$t-diff.png"
            fi
            failed=1
        fi
    done
    rm -rf "$actual"
    if [ "$failed" -ne 0 ]; then
        echo "if the new look is right, approve it (a reviewed change: name it in the commit):"
        echo "    ./run approve $route"
    fi
    return "$failed"
}

approve() {
    local game="$1" tool="$2" route="$3" approved="$4"
    mkdir -p "$approved"
    rm -f "$approved/$route"-[0-9]*.png
    shots "$game" "$tool" "$route" "$approved"
}

routes() { grep -vE '^(#|$)' "$moments_file" | cut -d' ' -f1; }

cmd="${1:-}"
shift || true
case "$cmd" in
    check) check "$@" ;;
    approve) approve "$@" ;;
    routes) routes ;;
    moments) [ -n "$(moments "$1")" ] ;;
    *) echo "usage: route-looks.sh check|approve|routes ..." >&2; exit 2 ;;
esac
