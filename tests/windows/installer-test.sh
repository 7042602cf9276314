#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Installs the trainer with its installer under Wine, silently, as a lab administrator would
# by script; checks the installed files, the shortcuts, the entry in the list of installed
# programs and that the installed program starts; then uninstalls silently and checks that
# nothing is left behind. Runs in the Wine prefix and on the X display of its caller.
#
#   installer-test.sh INSTALLER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$1

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Bitovichok"
start_menu_link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Битовичок.lnk"
desktop_link="$drive_c/users/Public/Desktop/Битовичок.lnk"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Bitovichok'

fail() {
    echo "installer test: $*" >&2
    exit 1
}
# The installer and the uninstaller return before their work is done: wait for every program
# of the prefix to end.
run_and_wait() {
    wine64 "$@"
    wineserver -w
}
registry_value() {
    wine64 reg query "$uninstall_key" /v "$1" 2>/dev/null | tr -d '\r' |
        sed -n "s/^ *$1 *REG_[A-Z_]* *//p"
}
# A shortcut names its target in its link information and its working folder among its
# strings, in UTF-16.
expect_shortcut() {
    [ -f "$1" ] || fail "no shortcut $1"
    x86_64-w64-mingw32-strings "$1" | grep -qxF 'C:\Program Files\Bitovichok\bitovichok.exe' ||
        fail "the shortcut $1 does not start the installed program"
    x86_64-w64-mingw32-strings -el "$1" | grep -qxF 'C:\Program Files\Bitovichok' ||
        fail "the shortcut $1 does not start the program in its folder"
}

run_and_wait "$installer" /S /DESKTOP

for file in bitovichok.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
            styles/qwindowsvistastyle.dll imageformats/qjpeg.dll translations/qtbase_ru.qm \
            1.txt 2.txt 13.png 14.png 15.png 16.png 17.png 18.png 22.png README.txt uninstall.exe; do
    [ -f "$folder/$file" ] || fail "$file was not installed"
done
expect_shortcut "$start_menu_link"
expect_shortcut "$desktop_link"
# The console of Wine's reg shows Cyrillic as question marks: the name is only checked there.
[ -n "$(registry_value DisplayName)" ] || fail "no entry in the list of installed programs"
[ "$(registry_value UninstallString)" = '"C:\Program Files\Bitovichok\uninstall.exe"' ] ||
    fail "the entry's uninstall command is $(registry_value UninstallString)"

"$here/smoke-test.sh" "$folder"

# Installed again over itself, as a newer version would be: the teacher's changed task file is
# kept and the shipped one put beside it; an untouched or missing one is installed anew.
echo "11111111" >> "$folder/1.txt"
teachers_file=$(cat "$folder/1.txt")
rm "$folder/13.png"
run_and_wait "$installer" /S
[ "$(cat "$folder/1.txt")" = "$teachers_file" ] || fail "the teacher's 1.txt was overwritten"
cmp -s "$folder/1.txt.new" "$here/../../data/1.txt" ||
    fail "the shipped 1.txt was not put beside the teacher's as 1.txt.new"
[ -f "$folder/13.png" ] || fail "the missing 13.png was not installed again"
[ ! -e "$folder/2.txt.new" ] || fail "the untouched 2.txt was taken for a changed one"

run_and_wait "$folder/uninstall.exe" /S
[ ! -e "$folder" ] || fail "the uninstaller left $(find "$folder" | head -n 5)"
[ ! -e "$start_menu_link" ] || fail "the uninstaller left the Start-menu shortcut"
[ ! -e "$desktop_link" ] || fail "the uninstaller left the desktop shortcut"
[ -z "$(registry_value UninstallString)" ] || fail "the uninstaller left the entry in the list of programs"
echo "installer test: passed"
