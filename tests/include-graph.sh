#!/usr/bin/env bash
# The rules of the house, read from the #include lines of a source tree: the runtime is built
# in layers, from the bottom up the engine, the services, the runtime and the platform back
# ends, each a folder of the tree; a file of a layer includes only files of its own layer and
# of the layers below it, and no layer includes game code (every other folder of the tree).
#   include-graph.sh check SRC   checks the tree SRC (a src/ folder); prints each broken rule,
#                                fails when any
#   include-graph.sh layers      prints the layers from the bottom up, one a line
#   include-graph.sh hub SRC     prints the files of SRC that include Runtime.h, one a line
set -uo pipefail

LAYERS=(engine services runtime platform)
HUB=runtime/Runtime.h

usage() {
    echo "usage: include-graph.sh check SRC | layers | hub SRC" >&2
    exit 2
}

# The includes of a file, one a line: a quote or an angle bracket, a space, the path written.
includes_of() {
    sed -nE 's/^[[:space:]]*#[[:space:]]*include[[:space:]]*([<"])([^>"]+)[>"].*/\1 \2/p' "$1"
}

# A path with its "." and ".." folders folded away, into NORMAL.
normalize() {
    local part out=()
    local IFS=/
    for part in $1; do
        case "$part" in
            "" | .) ;;
            ..) [ ${#out[@]} -gt 0 ] && unset 'out[${#out[@]}-1]' || out+=(..) ;;
            *) out+=("$part") ;;
        esac
    done
    NORMAL="${out[*]}"
}

# Where an include of FILE lands, relative to the tree, into RESOLVED; empty for one outside
# the tree (the system's). A quoted include is looked for beside the file first.
resolve() {
    local file="$1" kind="$2" path="$3"
    RESOLVED=
    if [ "$kind" = '"' ]; then
        normalize "${file%/*}/$path"
        if [ -f "$NORMAL" ]; then
            RESOLVED="$NORMAL"
            return
        fi
    fi
    normalize "$path"
    if [ -f "$NORMAL" ]; then RESOLVED="$NORMAL"; fi
}

# The layer of a path relative to the tree (its first folder), as its place from the bottom,
# into LAYER; -1 for a path outside every layer.
layer_of() {
    local first="${1%%/*}" i
    LAYER=-1
    for i in "${!LAYERS[@]}"; do
        if [ "${LAYERS[$i]}" = "$first" ]; then LAYER=$i; fi
    done
}

# A path written in an include that names a folder of the tree outside every layer.
is_game_path() {
    local first="${1%%/*}"
    layer_of "$1"
    [ "$first" != "$1" ] && [ "$LAYER" -lt 0 ] && [ -d "$first" ]
}

check() {
    local src="$1" broken=0 file kind path to from
    [ -f "$src/$HUB" ] || { echo "include-graph: $src holds no $HUB" >&2; exit 2; }
    cd "$src" || exit 2
    while read -r file; do
        layer_of "$file"
        from=$LAYER
        while read -r kind path; do
            resolve "$file" "$kind" "$path"
            to="$RESOLVED"
            if [ -n "$to" ]; then
                layer_of "$to"
                if [ "$LAYER" -lt 0 ]; then
                    echo "the runtime includes game code: $file -> $path"
                    broken=1
                elif [ "$LAYER" -gt "$from" ]; then
                    echo "a layer includes one above it: $file -> $to"
                    broken=1
                fi
            elif is_game_path "$path"; then
                echo "the runtime includes game code: $file -> $path"
                broken=1
            fi
        done < <(includes_of "$file")
    done < <(find "${LAYERS[@]}" -name '*.h' -o -name '*.cpp' | sort)
    if [ "$broken" = 0 ]; then
        echo "include-graph: each layer sees only itself and the layers below it, none sees game code"
    fi
    return "$broken"
}

case "${1:-}" in
    check)
        [ $# -eq 2 ] || usage
        check "$2"
        ;;
    layers)
        printf '%s\n' "${LAYERS[@]}"
        ;;
    hub)
        [ $# -eq 2 ] || usage
        cd "$2" || exit 2
        grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"runtime/Runtime\.h"' . | sed 's|^\./||' | sort
        ;;
    *) usage ;;
esac
