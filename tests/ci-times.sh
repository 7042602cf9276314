#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Times .ci/run as on a new 2-core machine: tests/fresh-machine.sh (a new minimal Debian 12, a
# clean clone, empty caches) on two cores of this machine alone, then prints the wall and CPU
# minutes of every stage, build and test run (tests/citimes.py). The run has a process
# namespace of its own, so that no other program of the machine is taken for one of its own
# (a screen reader, say). Every line the run prints is kept after the time it was printed, and
# the CPU time of the two cores every second; run it on an otherwise idle machine.
# Needs root, debootstrap, python3 and the network to Debian's archive.
#
#   tests/ci-times.sh [FOLDER]        (default /var/tmp/bitovichok-ci-times)
#
#   BITOVICHOK_CI_CORES  the two cores, as taskset names them (default 0,1)
# FOLDER keeps run.log, cpu.log and the table, times.md; the machine is made in FOLDER/machine.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
folder=${1:-/var/tmp/bitovichok-ci-times}
cores=${BITOVICHOK_CI_CORES:-0,1}
mkdir -p "$folder"

# The CPU time of the cores in hundredths of a second, from /proc/stat: user, nice, system,
# I/O wait and interrupts (hard and soft), summed over the cores.
sample_cores() {
    local pattern
    pattern="^cpu(${cores//,/|}) "
    while :; do
        awk -v time="$EPOCHREALTIME" -v pattern="$pattern" '$0 ~ pattern {
                user += $2; nice += $3; kernel += $4; io += $6; irq += $7 + $8 }
            END { print time, user, nice, kernel, io, irq }' /proc/stat
        sleep 1
    done
}
sample_cores >"$folder/cpu.log" &
sampler=$!
trap 'kill $sampler 2>/dev/null || true' EXIT

status=0
unshare --pid --fork --mount-proc taskset -c "$cores" \
    "$project/tests/fresh-machine.sh" "$folder/machine" </dev/null 2>&1 |
    while IFS= read -r line; do printf '%s %s\n' "$EPOCHREALTIME" "$line"; done \
        >"$folder/run.log" || status=$?
kill $sampler
python3 "$project/tests/citimes.py" "$folder" | tee "$folder/times.md"
[ "$status" = 0 ] || echo "ci-times: the run failed (status $status); see $folder/run.log" >&2
exit "$status"
