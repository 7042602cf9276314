# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
"""A desktop of its own for a screen reader: a virtual X display with a window manager, a
session bus and an accessibility bus, a speech server with a silent sound device, and Orca,
all in a temporary folder that is their HOME and XDG_RUNTIME_DIR. Nothing is shared with
another session on the machine; everything started is stopped again."""

import os
import shutil
import signal
import subprocess
import tempfile
import time
from pathlib import Path

# The programs the desktop runs, with the Debian package of each.
PROGRAMS = {
    "Xvfb": "xvfb",
    "openbox": "openbox",
    "dbus-daemon": "dbus-daemon",
    "/usr/libexec/at-spi-bus-launcher": "at-spi2-core",
    "speech-dispatcher": "speech-dispatcher",
    "/usr/lib/speech-dispatcher-modules/sd_espeak-ng": "speech-dispatcher-espeak-ng",
    "orca": "orca",
    "xdotool": "xdotool",
    "setxkbmap": "x11-xkb-utils",
    "dbus-send": "dbus-bin",
    "localedef": "libc-bin",
}
# The Russian locale's source, which localedef compiles when the machine has no ru_RU.UTF-8.
LOCALE_SOURCE = ("/usr/share/i18n/locales/ru_RU", "locales")
LOCALE = "ru_RU.UTF-8"

# Orca's debug file is opened block-buffered; its speech is to reach the file line by line.
# Of the debug output, what Orca says and the events it handles are enough: the details of
# every generated phrase would slow it down.
ORCA_CUSTOMIZATIONS = """\
from orca import debug
if debug.debugFile:
    debug.debugFile.reconfigure(line_buffering=True)
    debug.debugLevel = debug.LEVEL_INFO
"""
# speech-dispatcher's sound goes through ALSA's default device, here one that discards it.
SILENT_SOUND = "pcm.!default { type null }\n"
# speech-dispatcher's own settings, added to the installed ones: it plays the sound itself
# through ALSA (its default, PulseAudio, is not running here, and without a sound output its
# voice module and it wait for each other for ever) with espeak-ng's voice.
SPEECH_SETTINGS = 'AudioOutputMethod "alsa"\nDefaultModule espeak-ng\n'


class DesktopError(Exception):
    pass


def missing_packages():
    """The Debian packages whose programs are not installed."""
    missing = []
    for program, package in PROGRAMS.items():
        found = os.access(program, os.X_OK) if program.startswith("/") else shutil.which(program)
        if not found:
            missing.append(package)
    if not os.path.exists(LOCALE_SOURCE[0]) and not has_system_locale():
        missing.append(LOCALE_SOURCE[1])
    return sorted(set(missing))


def has_system_locale():
    names = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.split()
    return any(name.lower().replace("-", "") == LOCALE.lower().replace("-", "") for name in names)


def wait_until(condition, timeout, what):
    deadline = time.monotonic() + timeout
    while not condition():
        if time.monotonic() > deadline:
            raise DesktopError("timed out after %d s waiting for %s" % (timeout, what))
        time.sleep(0.1)


class Desktop:
    def __init__(self):
        self.folder = Path(tempfile.mkdtemp(prefix="bitovichok-orca-"))
        self.home = self.folder / "home"
        self.runtime = self.folder / "run"
        self.orca_log = self.folder / "orca-debug.log"
        self.processes = []
        self.env = {
            "PATH": os.environ.get("PATH", "/usr/bin:/bin"),
            "HOME": str(self.home),
            "XDG_RUNTIME_DIR": str(self.runtime),
            "XDG_CONFIG_HOME": str(self.home / ".config"),
            "XDG_DATA_HOME": str(self.home / ".local/share"),
            "XDG_CACHE_HOME": str(self.home / ".cache"),
            "LANG": LOCALE,
            "LANGUAGE": "ru",
        }


    def start(self):
        self.home.mkdir()
        self.runtime.mkdir(mode=0o700)
        (self.home / ".asoundrc").write_text(SILENT_SOUND)
        orca_folder = self.home / ".local/share/orca"
        orca_folder.mkdir(parents=True)
        (orca_folder / "orca-customizations.py").write_text(ORCA_CUSTOMIZATIONS)
        self._use_russian_locale()
        self._start_display()
        self._start_session_bus()
        self._start("at-spi-bus-launcher", ["/usr/libexec/at-spi-bus-launcher",
                                            "--launch-immediately", "--a11y=1",
                                            "--screen-reader=1"])
        self._wait_for_bus_name("org.a11y.Bus", 20)
        self._start("openbox", ["openbox", "--sm-disable"])
        self._wait_for_window_manager(20)
        self._start_speech_server()
        self._start("orca", ["orca", "--debug-file=%s" % self.orca_log])

    def _use_russian_locale(self):
        if has_system_locale():
            return
        # The machine has the locale's source but not the locale: compile it for this desktop.
        locales = self.folder / "locale"
        locales.mkdir()
        subprocess.run(["localedef", "-i", "ru_RU", "-f", "UTF-8", str(locales / LOCALE)],
                       check=True, capture_output=True)
        self.env["LOCPATH"] = str(locales)

    def _start_display(self):
        read_end, write_end = os.pipe()
        self._start("Xvfb", ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24",
                             "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as numbers:
            number = numbers.readline().strip()
        if not number:
            raise DesktopError("Xvfb did not start: %s" % self._output_of("Xvfb"))
        self.env["DISPLAY"] = ":" + number
        # A Russian keyboard, as in the pupil's classroom: xdotool types each Cyrillic letter
        # with its own key. On the default US keyboard it would first map the letter onto a
        # spare key, and the program sometimes reads the key before the new mapping.
        subprocess.run(["setxkbmap", "-layout", "ru"], env=self.env, check=True)

    def _start_session_bus(self):
        address = "unix:path=%s/bus" % self.runtime
        self._start("dbus-daemon", ["dbus-daemon", "--session", "--nofork", "--nopidfile",
                                    "--address=" + address])
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        wait_until(lambda: (self.runtime / "bus").exists(), 20, "the session bus")

    def _start_speech_server(self):
        settings = self.folder / "speech-dispatcher"
        shutil.copytree("/etc/speech-dispatcher", settings)
        with open(settings / "speechd.conf", "a") as conf:
            conf.write(SPEECH_SETTINGS)
        # Started here rather than by Orca's client, so that it is a process of this desktop.
        self._start("speech-dispatcher", ["speech-dispatcher", "--run-single", "--timeout", "0",
                                          "--config-dir", str(settings),
                                          "--communication-method", "unix_socket",
                                          "--socket-path", "default"])
        socket = self.runtime / "speech-dispatcher/speechd.sock"
        wait_until(socket.exists, 20, "speech-dispatcher's socket")

    def _wait_for_bus_name(self, name, timeout):
        def owned():
            answer = subprocess.run(
                ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
                 "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
                 "string:" + name], env=self.env, capture_output=True, text=True)
            return "boolean true" in answer.stdout
        wait_until(owned, timeout, "the bus name " + name)

    def _wait_for_window_manager(self, timeout):
        def running():
            # xdotool reads the desktop number from the property the window manager sets.
            answer = subprocess.run(["xdotool", "get_desktop"], env=self.env,
                                    capture_output=True, text=True)
            return answer.returncode == 0
        wait_until(running, timeout, "the window manager")

    def _start(self, name, command, cwd=None, extra_env=None, pass_fds=()):
        output = open(self.folder / (name + ".out"), "wb")
        env = dict(self.env, **(extra_env or {}))
        # Each in a process group of its own: stopping the group stops its children too, such
        # as the accessibility bus's own dbus-daemon and speech-dispatcher's voice module.
        process = subprocess.Popen(command, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                   stdout=output, stderr=subprocess.STDOUT,
                                   start_new_session=True, pass_fds=pass_fds)
        output.close()
        self.processes.append((name, process))
        return process

    def start_program(self, name, command, cwd, extra_env):
        return self._start(name, command, cwd=cwd, extra_env=extra_env)

    def _output_of(self, name):
        path = self.folder / (name + ".out")
        return path.read_text(errors="replace") if path.exists() else ""

    def check_running(self):
        """Raises if a process of the desktop has ended, with what it printed."""
        for name, process in self.processes:
            if process.poll() is not None:
                raise DesktopError("%s ended with status %s:\n%s"
                                   % (name, process.returncode, self._output_of(name)))


    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *arguments], env=self.env, check=True)


    def stop(self):
        """Stops every process in the reverse order of their start, then any process left
        that still carries this desktop's runtime folder in its environment."""
        for name, process in reversed(self.processes):
            self._stop_group(process)
        self.processes.clear()
        for pid in self._leftover_pids():
            try:
                os.kill(pid, signal.SIGKILL)
            except ProcessLookupError:
                pass
        # Orca's debug log tells why it said what it said: kept where the developer asks.
        kept_log = os.environ.get("BITOVICHOK_ORCA_LOG")
        if kept_log and self.orca_log.exists():
            shutil.copyfile(self.orca_log, kept_log)
        shutil.rmtree(self.folder, ignore_errors=True)

    @staticmethod
    def _stop_group(process):
        for sig, grace in ((signal.SIGTERM, 5), (signal.SIGKILL, 5)):
            try:
                os.killpg(process.pid, sig)
            except ProcessLookupError:
                pass
            try:
                process.wait(grace)
                return
            except subprocess.TimeoutExpired:
                continue

    def _leftover_pids(self):
        marker = ("XDG_RUNTIME_DIR=%s" % self.runtime).encode()
        pids = []
        for entry in Path("/proc").iterdir():
            if not entry.name.isdigit() or int(entry.name) == os.getpid():
                continue
            try:
                environment = (entry / "environ").read_bytes().split(b"\0")
            except OSError:
                continue
            if marker in environment:
                pids.append(int(entry.name))
        return pids
