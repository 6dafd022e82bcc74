#!/usr/bin/env bash
# The approved traces of the autoplay routes (tests/approved/<route>.txt): what a headless run
# of a route did, frame by frame (scene loads, sounds started and stopped, the game's log lines,
# the parental gate and the ads), each line stamped with its frame and game time.
#
#   route-trace.sh trace GAME ROUTE             the route's trace, on standard output
#   route-trace.sh check GAME ROUTE APPROVED    runs the route; fails on any difference
#   route-trace.sh compare APPROVED ACTUAL [ROUTE]  the comparison alone, for two files
#   route-trace.sh approve GAME ROUTE APPROVED  writes the route's trace as the approved one
#   route-trace.sh routes GAME                  the game's routes, one a line
#   route-trace.sh every GAME DIR               fails when a route has no approved trace in DIR
#
# A difference prints the first lines that differ, with context, and the command that approves
# the new trace. Lines that name this machine (the data folder's path) are left out.
set -uo pipefail

context=3       # lines of context around a difference
shown_lines=40  # how much of the difference is printed

# The stamped lines of the run, and the autoplay's last word on where it ended.
trace() {
    local game="$1" route="$2" prefs out rc
    prefs="$(mktemp -u)"
    out="$("$game" --headless --autoplay --route "$route" --trace --stamps --prefs "$prefs" 2>&1)"
    rc=$?
    rm -f "$prefs"
    printf '%s\n' "$out" |
        grep -E '^\[[0-9]{6} +[0-9]+\.[0-9]{3}\] |^autoplay: reached ' |
        grep -vE '^\[[0-9]{6} +[0-9]+\.[0-9]{3}\] data folder '
    if [ "$rc" -ne 0 ]; then
        printf 'route %s: the game ended with exit code %d\n' "$route" "$rc"
        printf '%s\n' "$out" | grep -vE '^\[[0-9]{6} ' | tail -5 | sed 's/^/    /'
    fi
    return "$rc"
}

compare() {
    local approved="$1" actual="$2" route="${3:-}"
    if [ ! -f "$approved" ]; then
        echo "no approved trace $approved yet; approve one with: ./run approve $route"
        return 1
    fi
    if diff -q "$approved" "$actual" >/dev/null; then return 0; fi
    local first
    first="$(diff "$approved" "$actual" | grep -m1 -E '^[0-9]' | grep -oE '^[0-9]+')"
    echo "the trace differs from the approved one, first at line $first of $approved"
    echo "(- approved, + this run):"
    diff -U "$context" --label "approved $approved" --label "this run" "$approved" "$actual" |
        head -n "$shown_lines"
    local total
    total="$(diff "$approved" "$actual" | grep -cE '^[<>]')"
    echo "($total lines differ in all)"
    echo "if the new trace is right, approve it (a reviewed change: name it in the commit):"
    echo "    ./run approve $route"
    return 1
}

# The game names its routes when asked for one it does not have.
routes() {
    "$1" --route '?' 2>&1 | sed -n 's/.*(routes: \([^)]*\)).*/\1/p' | tr -d ',' | tr ' ' '\n' | grep .
}

cmd="${1:-}"
case "$cmd" in
    trace)
        [ $# -eq 3 ] || { echo "usage: $0 trace GAME ROUTE" >&2; exit 2; }
        trace "$2" "$3" ;;
    check)
        [ $# -eq 4 ] || { echo "usage: $0 check GAME ROUTE APPROVED" >&2; exit 2; }
        actual="$(mktemp)"
        trap 'rm -f "$actual"' EXIT
        trace "$2" "$3" >"$actual"
        rc=$?
        compare "$4" "$actual" "$3" || exit 1
        exit "$rc" ;;
    compare)
        [ $# -ge 3 ] || { echo "usage: $0 compare APPROVED ACTUAL [ROUTE]" >&2; exit 2; }
        compare "$2" "$3" "${4:-}" ;;
    approve)
        [ $# -eq 4 ] || { echo "usage: $0 approve GAME ROUTE APPROVED" >&2; exit 2; }
        mkdir -p "$(dirname "$4")"
        trace "$2" "$3" >"$4.new" || { cat "$4.new"; rm -f "$4.new"; exit 1; }
        mv "$4.new" "$4" ;;
    routes)
        [ $# -eq 2 ] || { echo "usage: $0 routes GAME" >&2; exit 2; }
        routes "$2" ;;
    every)
        [ $# -eq 3 ] || { echo "usage: $0 every GAME DIR" >&2; exit 2; }
        names="$(routes "$2")"
        [ -n "$names" ] || { echo "the game named no routes"; exit 1; }
        missing=0
        for r in $names; do
            [ -f "$3/$r.txt" ] || { echo "route $r has no approved trace: ./run approve $r"; missing=1; }
        done
        exit "$missing" ;;
    *)
        echo "usage: $0 trace|check|compare|approve ..." >&2
        exit 2 ;;
esac
