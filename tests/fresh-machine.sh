#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Runs the README's commands and .ci/run in a new minimal Debian 12 (debootstrap --variant=minbase)
# as root in a chroot, on a clean clone of the committed HEAD with empty caches: proves that
# the install lists name everything the builds and tests need, and times .ci/run as CI sees
# it on a new machine. Needs root, debootstrap and the network to Debian's archive.
#
#   tests/fresh-machine.sh [--again] [FOLDER]     (default /var/tmp/bitovichok-fresh)
#
# FOLDER is emptied first. With --again, the machine made by an earlier run is used once more,
# with what that run installed and built (its caches too): this checks a later commit of the
# same install lists, or lists that only grew, in minutes.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
again=false
if [ "${1:-}" = --again ]; then
    again=true
    shift
fi
root=${1:-/var/tmp/bitovichok-fresh}

unmount() {
    for mount in dev proc sys; do
        mountpoint -q "$root/$mount" && umount -l "$root/$mount"
    done
    mountpoint -q "$root" && umount -l "$root"
    return 0
}
unmount
if ! $again; then
    rm -rf --one-file-system "$root"
    debootstrap --variant=minbase bookworm "$root"
fi
trap unmount EXIT
# The machine's root is a mount of its own, as on a real machine: tests/debian13.sh, run by
# .ci/run inside, makes its mounts private to a namespace, which needs "/" to be a mount.
mount --bind "$root" "$root"
mount --make-private "$root"
mount -t proc proc "$root/proc"
mount -t sysfs sys "$root/sys"
mount --rbind /dev "$root/dev"
cp /etc/resolv.conf "$root/etc/resolv.conf"

rm -rf "$root/work"
git clone --quiet "$project" "$root/work/main"
[ -d "$project/../shared" ] && cp -r "$project/../shared" "$root/work/shared"

in_chroot() {
    chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin LANG=C.UTF-8 \
        CI=true bash -c "$1"
}

# .ci/run first, timed: on empty caches unless --again.
start=$(date +%s)
in_chroot 'cd /work/main && bash .ci/run </dev/null'
echo ".ci/run in the chroot: $(( $(date +%s) - start )) s"

# The README's first command, in a clone of its own: it installs, builds and starts the
# trainer, which runs here on the offscreen platform. It passes when the trainer is still running
# ten seconds after it started.
git clone --quiet "$project" "$root/work/start"
awk '/^```sh$/ { getline; print; exit }' "$project/README.md" > "$root/work/start-command.sh"
cat > "$root/work/start-trainer.sh" <<'SCRIPT'
cd /work/start
export QT_QPA_PLATFORM=offscreen
# Marks what the command starts: the trainer it started is told apart from any other one running
# on the machine, which this check leaves alone.
export BITOVICHOK_START_CHECK=$$
bash /work/start-command.sh &
trainer() {
    local comm pid
    for comm in /proc/[0-9]*/comm; do
        pid=${comm#/proc/}
        pid=${pid%/comm}
        [ "$(cat "$comm" 2>/dev/null)" = bitovichok ] &&
            tr '\0' '\n' < "/proc/$pid/environ" 2>/dev/null |
            grep -qx "BITOVICHOK_START_CHECK=$BITOVICHOK_START_CHECK" && echo "$pid"
    done
}
until [ -n "$(trainer)" ]; do
    kill -0 $! 2>/dev/null || { echo "the README's start command ended without starting the trainer" >&2; exit 1; }
    sleep 1
done
sleep 10
pid=$(trainer)
[ -n "$pid" ] || { echo "the trainer ended within ten seconds of its start" >&2; exit 1; }
kill $pid
echo "The README's start command built and started the trainer."
SCRIPT
in_chroot 'bash /work/start-trainer.sh'
