#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Runs a command as root in a minimal Debian 13 of its own, in a clean clone of this work tree's
# commit: the README's commands for Debian 13 on a Debian 12 machine. The Debian 13 is made once,
# by debootstrap from the archive that this machine's apt uses, and kept for later runs with what
# they installed and built (the Windows Qt's cache among it); the clone is made again when the
# commit has changed. Each run mounts what the system needs in a mount namespace of its own, so
# that several runs may share the Debian 13 at once and nothing stays mounted after them.
# Needs root, debootstrap and the network to Debian's archive.
#
#   tests/debian13.sh COMMAND        (run in the clone, with bash)
#
#   BITOVICHOK_DEBIAN13  the Debian 13's folder (default /var/tmp/bitovichok-debian13)
# The clone is /work/bitovichok in it.
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
root=${BITOVICHOK_DEBIAN13:-/var/tmp/bitovichok-debian13}
command=$1

# The suites of this machine's apt, each with its name for Debian 13: bookworm becomes trixie,
# bookworm-updates trixie-updates and so on, from the same sites.
# shellcheck source=/dev/null
host_release=$(. /etc/os-release && echo "$VERSION_CODENAME")
suites() {
    apt-get indextargets --format '$(SITE) $(RELEASE) $(TARGET_OF)' |
        awk -v host="$host_release" '$3 == "deb" && index($2, host) == 1 {
            print $1, "trixie" substr($2, length(host) + 1) }' | LC_ALL=C sort -u
}

if [ ! -f "$root/.complete" ]; then
    rm -rf --one-file-system "$root"
    mirror=$(suites | awk '$2 == "trixie" { print $1; exit }')
    debootstrap --variant=minbase trixie "$root" "$mirror"
    suites | awk '{ print "deb", $1, $2, "main" }' > "$root/etc/apt/sources.list"
    touch "$root/.complete"
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"

clone=$root/work/bitovichok
commit=$(git -C "$project" rev-parse HEAD)
if [ "$(git -C "$clone" rev-parse HEAD 2>/dev/null)" != "$commit" ]; then
    rm -rf "$clone"
    git clone --quiet --no-checkout "$project" "$clone"
    git -C "$clone" checkout --quiet "$commit"
fi

# The new namespace's mounts are its own (private), and end with it.
unshare --mount --propagation private /usr/bin/env ROOT="$root" COMMAND="$command" bash -c '
    set -e
    mount -t proc proc "$ROOT/proc"
    mount -t sysfs sys "$ROOT/sys"
    mount --rbind /dev "$ROOT/dev"
    exec chroot "$ROOT" /usr/bin/env -i HOME=/root PATH=/usr/sbin:/usr/bin:/sbin:/bin \
        LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive CI="${CI:-}" \
        bash -c "cd /work/bitovichok && $COMMAND"'
