# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
"""The test run again alone in a PID namespace, with a /proc of its own.

Orca will not start while another process named orca belongs to the same user
(`pgrep -u UID -x orca`), and it names itself orca whatever interpreter starts it: another run
of this test, or the developer's own Orca, would stop it at once. In a namespace of its own,
Orca sees only the processes of this run. The run is the namespace's first process, and when
it ends the kernel ends whatever is left in it; the /proc mounted for it is in a mount
namespace of its own and goes with it."""

import os
import subprocess
import sys

# util-linux's unshare: --fork makes the command the namespace's first process, --kill-child
# sends it SIGTERM, on which the test stops its desktop, if unshare itself is stopped (by
# CTest at the test's time limit, say). The propagation of the root's mounts is left as it is:
# unshare could not change it in a chroot, whose root is no mount point.
UNSHARE = ["unshare", "--pid", "--fork", "--mount", "--propagation", "unchanged",
           "--kill-child=SIGTERM"]
# Mounting needs root: a developer who is not root is root of a user namespace of his own.
UNSHARE_AS_USER = UNSHARE + ["--map-root-user"]
# /proc is made private first, so that the new /proc does not reach the machine's own mounts
# where they are shared; then the command takes the shell's place as the first process.
OWN_PROC = 'mount --make-rprivate /proc && mount -t proc proc /proc && exec "$@"'


def alone():
    """Whether this process is the first of its PID namespace, so that every process it can
    see is one it started."""
    return os.getpid() == 1


def in_namespace(command):
    unshare = UNSHARE if os.geteuid() == 0 else UNSHARE_AS_USER
    return unshare + ["sh", "-c", OWN_PROC, "sh", *command]


def why_not_available():
    """Why a namespace cannot be made here, or None: unshare's or mount's own message."""
    try:
        probe = subprocess.run(in_namespace(["true"]), capture_output=True, text=True)
    except FileNotFoundError:
        return "unshare (package util-linux) is not installed"
    if probe.returncode == 0:
        return None
    return probe.stderr.strip() or "unshare failed with status %d" % probe.returncode


def run_alone():
    """Runs this script with its arguments in a namespace of its own; returns its status."""
    return subprocess.run(in_namespace([sys.executable, "-B", *sys.argv])).returncode
