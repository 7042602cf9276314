#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Installs the trainer with its installer under Wine, silently, as a lab administrator would
# by script; checks the installed files, the shortcuts, the entry in the list of installed
# programs and that the installed program starts; installs it again over a changed task file,
# which is kept; then uninstalls silently and checks that nothing is left behind but the
# changed task file. Runs in the Wine prefix and on the X display of its caller.
#
#   installer-test.sh INSTALLER PROGRAM_FOLDER
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
installer=$1 stage=$2
test_name="installer test"
source "$here/installed-program.sh"

start_menu_link="$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Битовичок.lnk"
desktop_link="$drive_c/users/Public/Desktop/Битовичок.lnk"
uninstall_key="$uninstall_keys\\Bitovichok"

run_and_wait "$installer" /S /DESKTOP

expect_installed_program "$stage" uninstall.exe data-files.ini
expect_shortcut "$start_menu_link"
expect_shortcut "$desktop_link"
[ "$(registry_value "$uninstall_key" DisplayName)" = "$(registry_text 'Битовичок')" ] ||
    fail "no entry «Битовичок» in the list of installed programs"
[ "$(registry_value "$uninstall_key" UninstallString)" = "$(registry_text "\"$windows_folder\\uninstall.exe\"")" ] ||
    fail "the entry's uninstall command is $(registry_value "$uninstall_key" UninstallString)"

"$here/smoke-test.sh" "$folder"

# Installed again over itself, as a newer version would be: the teacher's changed task file is
# kept and the shipped one put beside it; an untouched or missing one is installed anew.
teachers_file=$(change_task_file)
rm "$folder/13.png"
run_and_wait "$installer" /S
[ "$(cat "$folder/1.txt")" = "$teachers_file" ] || fail "the teacher's 1.txt was overwritten"
cmp -s "$folder/1.txt.new" "$stage/1.txt" ||
    fail "the shipped 1.txt was not put beside the teacher's as 1.txt.new"
[ -f "$folder/13.png" ] || fail "the missing 13.png was not installed again"
[ ! -e "$folder/2.txt.new" ] || fail "the untouched 2.txt was taken for a changed one"

run_and_wait "$folder/uninstall.exe" /S
expect_only_changed_file_left "$teachers_file"
[ ! -e "$start_menu_link" ] || fail "the uninstaller left the Start-menu shortcut"
[ ! -e "$desktop_link" ] || fail "the uninstaller left the desktop shortcut"
[ -z "$(registry_value "$uninstall_key" UninstallString)" ] ||
    fail "the uninstaller left the entry in the list of programs"
# What the teacher does to remove everything.
rm -r "$folder"
echo "installer test: passed, the uninstall kept the changed 1.txt and left nothing else"
