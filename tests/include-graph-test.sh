#!/usr/bin/env bash
# The include-graph check passes on the tree as it is and catches what is planted in a copy:
# game code included by the runtime and by a window backend, a low file including the hub,
# and a low file reaching the hub through a header between them. With COMPILER and the
# runtime's include folder given too, the build rule itself is held: against that folder a
# runtime include compiles and a game include does not.
#   include-graph-test.sh SRC [COMPILER RUNTIME_INCLUDE_DIR]
set -uo pipefail
script="$(dirname "$0")/include-graph.sh"
src="$1"
compiler="${2:-}"
runtime_include="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "include-graph-test: $*"
    exit 1
}

bash "$script" check "$src" >"$work/tree.out" || fail "the tree breaks a rule: $(cat "$work/tree.out")"

# plant NAME FILE LINE EXPECTED: a fresh copy with LINE added to FILE must fail the check and
# print EXPECTED.
plant() {
    local name="$1" file="$2" line="$3" expected="$4" copy="$work/$1"
    cp -r "$src" "$copy"
    [ -f "$copy/$file" ] || fail "$name: $file is not in the tree"
    printf '%s\n' "$line" >>"$copy/$file"
    if bash "$script" check "$copy" >"$work/$name.out"; then
        fail "$name: the check passed with '$line' in $file"
    fi
    grep -qxF -- "$expected" "$work/$name.out" ||
        fail "$name: expected '$expected', got: $(cat "$work/$name.out")"
    echo "include-graph-test: $name is caught: $expected"
}

low="$(bash "$script" low | head -1)"
[ -n "$low" ] || fail "no low file is listed"
[ -f "$src/runtime/$low.h" ] || fail "the low file $low has no header in the tree"

plant game-in-runtime runtime/Tweens.cpp '#include "scenes/SceneBuilders.h"' \
    "the runtime includes game code: runtime/Tweens.cpp -> scenes/SceneBuilders.h"
plant game-in-backend runtime/sdl/FixedStep.cpp '#include "shell/SceneIndex.h"' \
    "the runtime includes game code: runtime/sdl/FixedStep.cpp -> shell/SceneIndex.h"
plant game-beside runtime/headless/RecordingAudio.cpp '#include "../../stages/desserts/Selection.h"' \
    "the runtime includes game code: runtime/headless/RecordingAudio.cpp -> ../../stages/desserts/Selection.h"
plant hub-in-low "runtime/$low.h" '#include "runtime/Runtime.h"' \
    "a low file reaches the runtime's hub: runtime/$low.h -> runtime/Runtime.h"

# Through a header of its own that is not low: the whole chain is named.
cp -r "$src" "$work/between"
printf '#pragma once\n#include "runtime/Runtime.h"\n' >"$work/between/runtime/Between.h"
src_saved="$src"
src="$work/between"
plant hub-through-a-header runtime/Timers.cpp '#include "runtime/Between.h"' \
    "a low file reaches the runtime's hub: runtime/Timers.cpp -> runtime/Between.h -> runtime/Runtime.h"
src="$src_saved"

if [ -n "$compiler" ]; then
    printf '#include "runtime/World.h"\nint main() { return 0; }\n' >"$work/runtime-only.cpp"
    "$compiler" -std=c++20 -fsyntax-only -I"$runtime_include" "$work/runtime-only.cpp" \
        2>"$work/runtime-only.err" || fail "a runtime include does not compile: $(cat "$work/runtime-only.err")"
    printf '#include "runtime/World.h"\n#include "shell/SceneIndex.h"\n' >"$work/game.cpp"
    if "$compiler" -std=c++20 -fsyntax-only -I"$runtime_include" "$work/game.cpp" 2>"$work/game.err"; then
        fail "game code compiles against the runtime's include folder"
    fi
    grep -qF "shell/SceneIndex.h" "$work/game.err" || fail "the game include is not named: $(cat "$work/game.err")"
    echo "include-graph-test: against the runtime's include folder a game include does not compile"
fi
