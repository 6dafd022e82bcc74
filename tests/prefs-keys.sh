#!/usr/bin/env bash
# Every key the game writes to its preference file is one that the words about privacy name:
# after each route (played twice, as a first and a later launch) the file holds only keys of
# the families that the manual page's FILES section names for the preference file (a name
# ending in "." names a family, as "Sticker." for "Sticker.<name>").
#   prefs-keys.sh GAME MANPAGE_SOURCE ROUTE...
#   prefs-keys.sh names MANPAGE_SOURCE     prints the names it found, one a line
set -uo pipefail

# The bold names of the preference file's paragraph: from the file's line to "Nothing leaves".
names() {
    sed -n '/preferences\.txt$/,/^Nothing leaves/p' "$1" | sed -n 's/^\.RB //p' |
        sed 's/\\f[A-Z]//g' | grep -oE '[A-Z][A-Za-z]+\.?' | sort -u
}

if [ "${1:-}" = names ]; then
    names "$2"
    exit 0
fi
[ $# -ge 2 ] || { echo "usage: $0 GAME MANPAGE_SOURCE [ROUTE...]" >&2; exit 2; }
game="$1" source="$2"
shift 2
# No routes named: every route the game has.
if [ $# -eq 0 ]; then
    mapfile -t routes < <("$game" --list-routes)
    [ ${#routes[@]} -gt 0 ] || { echo "the game lists no routes"; exit 1; }
    set -- "${routes[@]}"
fi
mapfile -t named < <(names "$source")
if [ ${#named[@]} -lt 3 ]; then
    echo "the manual page names fewer than three preference keys: ${named[*]}"
    exit 1
fi
echo "named: ${named[*]}"
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
failed=0
for route in "$@"; do
    prefs="$dir/$route.txt"
    for launch in first later; do
        if ! "$game" --headless --autoplay --route "$route" --prefs "$prefs" >"$dir/out" 2>&1; then
            echo "route $route ($launch launch): the game failed"
            tail -3 "$dir/out"
            failed=1
        fi
    done
    keys="$(sed '1d;$d' "$prefs" | cut -d= -f1)"
    [ -n "$keys" ] || { echo "route $route: no key written at all"; failed=1; }
    for key in $keys; do
        ok=0
        for n in "${named[@]}"; do
            case "$n" in
                *.) [[ "$key" == "$n"?* ]] && ok=1 ;;
                *) [ "$key" = "$n" ] && ok=1 ;;
            esac
        done
        if [ "$ok" = 0 ]; then
            echo "route $route: the preference file holds $key, which no privacy text names"
            failed=1
        fi
    done
    echo "route $route: $(echo "$keys" | tr '\n' ' ')"
done
exit "$failed"
