#!/usr/bin/env bash
# Two rules of the house, read from the #include lines of a source tree:
# - the runtime (src/runtime with its backends) never includes game code;
# - the runtime's low files (objects, components, tweens, sequences, ... listed below) never
#   reach Runtime.h, neither directly nor through the headers they include: they reach the
#   world (World.h) instead.
#   include-graph.sh check SRC   checks the tree SRC (a src/ folder); prints each broken rule
#                                with the chain of includes that breaks it, fails when any
#   include-graph.sh low         prints the low files, one a line
#   include-graph.sh hub SRC     prints the files of SRC that include Runtime.h, one a line
set -uo pipefail

# The low files of src/runtime, without their extension: each stands for its .h and its .cpp.
LOW=(
    Animator Audio AudioClip AudioSource BoxCollider2D Button Camera Canvas Component Easing
    GameObject Handle Image Input Log Math NamedTweens OverlayQuad ParticleSystem PlayerCause
    Ref Sequence Sorting Sprite SpriteRenderer Text Time Timers Transform TweenTarget Tweens
    World headless/RecordingAudio headless/RecordingDevice
)
HUB=runtime/Runtime.h

usage() {
    echo "usage: include-graph.sh check SRC | low | hub SRC" >&2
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

# The game's folders: every folder of the tree but the runtime.
is_game_path() {
    local first="${1%%/*}"
    [ "$first" != "$1" ] && [ "$first" != runtime ] && [ -d "$first" ]
}

declare -A SEEN
# Prints "A -> B -> ... -> Runtime.h" for a way from FILE (relative to the tree) to the hub.
way_to_hub() {
    local file="$1" chain="$2" kind path to
    while read -r kind path; do
        resolve "$file" "$kind" "$path"
        to="$RESOLVED"
        [ -n "$to" ] || continue
        if [ "$to" = "$HUB" ]; then
            echo "$chain -> $to"
            return 0
        fi
        case "$to" in runtime/*.h) ;; *) continue ;; esac
        [ -z "${SEEN[$to]:-}" ] || continue
        SEEN[$to]=1
        way_to_hub "$to" "$chain -> $to" && return 0
    done < <(includes_of "$file")
    return 1
}

check() {
    local src="$1" broken=0 file kind path to stem ext way
    [ -f "$src/$HUB" ] || { echo "include-graph: $src holds no $HUB" >&2; exit 2; }
    cd "$src" || exit 2
    while read -r file; do
        while read -r kind path; do
            resolve "$file" "$kind" "$path"
            to="$RESOLVED"
            if { [ -n "$to" ] && [ "${to#runtime/}" = "$to" ]; } ||
                { [ -z "$to" ] && is_game_path "$path"; }; then
                echo "the runtime includes game code: $file -> $path"
                broken=1
            fi
        done < <(includes_of "$file")
    done < <(find runtime -name '*.h' -o -name '*.cpp' | sort)
    for stem in "${LOW[@]}"; do
        for ext in h cpp; do
            file="runtime/$stem.$ext"
            [ -f "$file" ] || continue
            SEEN=()
            if way="$(way_to_hub "$file" "$file")"; then
                echo "a low file reaches the runtime's hub: $way"
                broken=1
            fi
        done
    done
    if [ "$broken" = 0 ]; then echo "include-graph: the runtime sees no game code, no low file reaches $HUB"; fi
    return "$broken"
}

case "${1:-}" in
    check)
        [ $# -eq 2 ] || usage
        check "$2"
        ;;
    low)
        printf '%s\n' "${LOW[@]}"
        ;;
    hub)
        [ $# -eq 2 ] || usage
        cd "$2" || exit 2
        grep -rlE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"runtime/Runtime\.h"' . | sed 's|^\./||' | sort
        ;;
    *) usage ;;
esac
