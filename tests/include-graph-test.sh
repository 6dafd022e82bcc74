#!/usr/bin/env bash
# The include-graph check passes on the tree as it is and catches what is planted in a copy:
# game code included by the engine, by a window back end and by a headless one through a
# relative path, and a layer including one above it, directly or through a header between them.
# With COMPILER and the layers' include folders given too, the build rule itself is held:
# against the engine's folder an engine include compiles and a services include does not;
# against the platform's folder a runtime include compiles and a game include does not.
#   include-graph-test.sh SRC [COMPILER LAYER_INCLUDE_ROOT]
set -uo pipefail
script="$(dirname "$0")/include-graph.sh"
src="$1"
compiler="${2:-}"
layers="${3:-}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() {
    echo "include-graph-test: $*"
    exit 1
}

bash "$script" check "$src" >"$work/tree.out" || fail "the tree breaks a rule: $(cat "$work/tree.out")"
[ "$(bash "$script" layers | tr '\n' ' ')" = "engine services runtime platform " ] ||
    fail "the layers are not engine, services, runtime, platform: $(bash "$script" layers)"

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

plant game-in-engine engine/Tweens.cpp '#include "scenes/SceneBuilders.h"' \
    "the runtime includes game code: engine/Tweens.cpp -> scenes/SceneBuilders.h"
plant game-in-backend platform/sdl/FixedStep.cpp '#include "shell/SceneIndex.h"' \
    "the runtime includes game code: platform/sdl/FixedStep.cpp -> shell/SceneIndex.h"
plant game-beside platform/headless/RecordingAudio.cpp '#include "../../stages/desserts/Selection.h"' \
    "the runtime includes game code: platform/headless/RecordingAudio.cpp -> ../../stages/desserts/Selection.h"
plant engine-up engine/Timers.h '#include "runtime/Runtime.h"' \
    "a layer includes one above it: engine/Timers.h -> runtime/Runtime.h"
plant services-up services/ParentalGate.cpp '#include "platform/sdl/GateCard.h"' \
    "a layer includes one above it: services/ParentalGate.cpp -> platform/sdl/GateCard.h"
plant runtime-up runtime/Runtime.cpp '#include "platform/headless/RecordingAudio.h"' \
    "a layer includes one above it: runtime/Runtime.cpp -> platform/headless/RecordingAudio.h"

# Through a header of its own that breaks the rule, each include is held on its own line.
cp -r "$src" "$work/between"
printf '#pragma once\n#include "runtime/Runtime.h"\n' >"$work/between/engine/Between.h"
src_saved="$src"
src="$work/between"
plant up-through-a-header engine/World.cpp '#include "engine/Between.h"' \
    "a layer includes one above it: engine/Between.h -> runtime/Runtime.h"
src="$src_saved"

# compiles LAYER HEADER...: true when a file including HEADERs compiles against LAYER's folder.
compiles() {
    local layer="$1" header
    shift
    : >"$work/probe.cpp"
    for header in "$@"; do printf '#include "%s"\n' "$header" >>"$work/probe.cpp"; done
    "$compiler" -std=c++20 -fsyntax-only -I"$layers/$layer" "$work/probe.cpp" 2>"$work/probe.err"
}

if [ -n "$compiler" ]; then
    compiles engine engine/World.h || fail "an engine include does not compile: $(cat "$work/probe.err")"
    if compiles engine engine/World.h services/Preferences.h; then
        fail "a services include compiles against the engine's folder"
    fi
    grep -qF "services/Preferences.h" "$work/probe.err" || fail "the services include is not named: $(cat "$work/probe.err")"
    compiles platform runtime/Runtime.h || fail "a runtime include does not compile: $(cat "$work/probe.err")"
    if compiles platform runtime/Runtime.h shell/SceneIndex.h; then
        fail "game code compiles against the platform's folder"
    fi
    grep -qF "shell/SceneIndex.h" "$work/probe.err" || fail "the game include is not named: $(cat "$work/probe.err")"
    echo "include-graph-test: against each layer's folder an include from above does not compile"
fi
