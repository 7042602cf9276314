#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Starts the trainer from its folder under Wine, with Qt's real Windows platform plugin, on the
# X display of its caller and in its Wine prefix: finds the main window "Битовичок" at its
# designed place, opens the text exercise by a click on its button, closes it, and closes the
# program. With a folder as second argument, it saves screenshots of both windows there.
#
#   smoke-test.sh PROGRAM_FOLDER [SCREENSHOT_FOLDER]
set -euo pipefail
folder=$1 screenshots=${2:-}

fail() {
    echo "smoke test: $*" >&2
    exit 1
}
# The X window of the visible window with that title, once it is there.
window_named() {
    local id
    for _ in $(seq 300); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && { echo "$id"; return; }
        sleep 0.2
    done
    fail "no window \"$1\" appeared"
}
gone() {
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.2
    done
    fail "the window \"$1\" did not close"
}
# Where the window lies on the screen, as "X Y WIDTH HEIGHT".
geometry() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    echo "$X $Y $WIDTH $HEIGHT"
}
screenshot() {
    [ -n "$screenshots" ] && import -window "$1" "$screenshots/$2"
    return 0
}

(cd "$folder" && exec wine64 bitovichok.exe) &
program=$!
trap 'kill $program 2>/dev/null || true' EXIT

main=$(window_named 'Битовичок')
sleep 1
echo "main window: $(geometry "$main")"
screenshot "$main" main-window.png

# "Кодирование текста": the main window's first button, at 440, 120 below the 20-pixel menu bar.
xdotool mousemove --window "$main" $((440 + 90)) $((20 + 120 + 12)) click 1
exercise=$(window_named 'Двоичное кодирование')
sleep 1
echo "exercise window: $(geometry "$exercise")"
screenshot "$exercise" text-exercise.png
# A window may close on Alt+F4's press, and xdotool then fails to send the release to it: what
# counts is that the window closes, which the test checks after.
xdotool key --window "$exercise" alt+F4 2>/dev/null || true
gone 'Двоичное кодирование'

xdotool key --window "$main" alt+F4 2>/dev/null || true
for _ in $(seq 100); do
    kill -0 $program 2>/dev/null || break
    sleep 0.2
done
kill -0 $program 2>/dev/null && fail "the program did not end when its main window was closed"
wait $program || fail "the program ended with an error"
echo "smoke test: passed"
