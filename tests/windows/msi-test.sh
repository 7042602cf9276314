#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Tests the MSI package under Wine as a school network deploys it, silently with msiexec: an
# older version (made here from the same program folder with a lower version number) is
# installed and the teacher changes 1.txt; the package upgrades it, keeping the changed file;
# the installed files, the Start-menu shortcut, the entry in the list of installed programs
# and the installed program are checked; the older version then refuses to install over it;
# the removal leaves nothing behind but the changed file. Runs in the Wine prefix and on the X
# display of its caller, after msi-tables.sh has checked the package's tables.
#
#   msi-test.sh PACKAGE PROGRAM_FOLDER ACTIONS_DLL DATA_FILE...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
package=$1 stage=$2 actions=$3
shift 3
test_name="MSI test"
source "$here/installed-program.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
property() { msiinfo export "$1" Property | tr -d '\r' | awk -F '\t' -v name="$2" '$1 == name { print $2 }'; }
SOURCE_DATE_EPOCH=$(stat -c %Y "$stage/bitovichok.exe") "$here/../../packaging/windows/make-msi.sh" \
    "$stage" "$actions" 0.9 "$(property "$package" Manufacturer)" "$work/older.msi" "$@"
older_key="$uninstall_keys\\$(property "$work/older.msi" ProductCode)"
key="$uninstall_keys\\$(property "$package" ProductCode)"
version=$(property "$package" ProductVersion)

run_and_wait msiexec /i "$work/older.msi" /qn
[ "$(registry_value "$older_key" DisplayVersion)" = '"0.9.0"' ] || fail "the older version was not installed"
teachers_file=$(change_task_file)
rm "$folder/13.png"

started=$(date +%s)
run_and_wait msiexec /i "$package" /qn
[ "$(cat "$folder/1.txt")" = "$teachers_file" ] || fail "the upgrade overwrote the teacher's 1.txt"
[ -z "$(registry_value "$older_key" DisplayVersion)" ] || fail "the older version is still installed"
# The program folder's files, but the teacher's 1.txt. Each carries the time the package was
# made, earlier than its installation: Windows Installer takes an unversioned file whose time
# is later than its creation for one the user changed, and keeps it.
cp -r "$stage" "$work/expected"
cp "$folder/1.txt" "$work/expected/1.txt"
expect_installed_program "$work/expected"
[ "$(stat -c %Y "$folder/2.txt")" -lt "$started" ] || fail "2.txt got the time of its installation"

# Windows puts the shortcut of a per-machine package into all users' Start menu, Wine into the
# user's.
shortcut=$(find "$drive_c/ProgramData" "$drive_c/users" -path '*/Start Menu/Programs/Битовичок.lnk')
expect_shortcut "$shortcut"
[ "$(registry_value "$key" DisplayName)" = "$(registry_text 'Битовичок')" ] ||
    fail "no entry «Битовичок» in the list of installed programs"
[ "$(registry_value "$key" DisplayVersion)" = "\"$version\"" ] || fail "the entry does not name version $version"
[ "$(registry_value "$key" Publisher)" = "$(registry_text "$(property "$package" Manufacturer)")" ] ||
    fail "the entry does not name the publisher"
product_icon="$drive_c/windows/Installer/$(property "$package" ProductCode)/bitovichok.ico"
cmp -s "$product_icon" "$here/../../app/windows/bitovichok.ico" ||
    fail "the program's icon was not kept for the list of installed programs"

"$here/smoke-test.sh" "$folder"

wine64 msiexec /i "$work/older.msi" /qn && fail "the older version installed over the newer one"
wineserver -w
[ "$(registry_value "$key" DisplayVersion)" = "\"$version\"" ] || fail "the refused downgrade changed the installation"

run_and_wait msiexec /x "$package" /qn
expect_only_changed_file_left "$teachers_file"
[ ! -e "$shortcut" ] || fail "the removal left the Start-menu shortcut"
[ -z "$(registry_value "$key" DisplayName)" ] || fail "the removal left the entry in the list of programs"
[ ! -e "$product_icon" ] || fail "the removal left the icon of the list of programs"
# What the teacher does to remove everything.
rm -r "$folder"
echo "MSI test: passed, the upgrade and the removal kept the changed 1.txt, the removal left nothing else"
