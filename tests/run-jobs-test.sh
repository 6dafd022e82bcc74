#!/usr/bin/env bash
# ./run's job count: -j N (-jN, --jobs N, --jobs=N) before the command, else SCOOP_JOBS, else
# every core; anything but a number from 1 up is refused with exit status 2 before any work.
#   run-jobs-test.sh RUN
set -uo pipefail
run="$1"
failed=0
expect() {
    local want="$1" got
    shift
    got="$(env -u SCOOP_JOBS "$@" 2>/dev/null)"
    if [ "$got" != "$want" ]; then
        echo "$*: $got jobs, not $want"
        failed=1
    fi
}
expect 3 "$run" -j 3 jobs
expect 4 "$run" -j4 jobs
expect 5 "$run" --jobs 5 jobs
expect 6 "$run" --jobs=6 jobs
expect 7 env SCOOP_JOBS=7 "$run" jobs
expect 2 env SCOOP_JOBS=7 "$run" -j 2 jobs
expect "$(nproc)" "$run" jobs
for bad in x 0 -1 2x ""; do
    env -u SCOOP_JOBS "$run" -j "$bad" jobs >/dev/null 2>&1
    rc=$?
    if [ "$rc" -ne 2 ]; then
        echo "-j '$bad': exit status $rc, not 2"
        failed=1
    fi
done
env SCOOP_JOBS=many "$run" jobs >/dev/null 2>&1
[ $? -eq 2 ] || { echo "SCOOP_JOBS=many was taken"; failed=1; }
exit "$failed"
