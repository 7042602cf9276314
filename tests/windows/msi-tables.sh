#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Checks the tables of the MSI package offline, with msitools: every component has a key path
# and is 64-bit; the data files' components, and only theirs, are unregistered and never
# overwritten; one feature holds every component; the package installs per machine; the
# upgrade table replaces an older version and refuses to replace a newer one with a Russian
# message; the older version is removed before this one is installed; the Start menu starts the
# program and the check of the task files in the program's folder, and opens the teacher's guide; the custom action that keeps changed data files runs at removal.
#
#   msi-tables.sh PACKAGE DATA_FILE...
set -euo pipefail
package=$1
shift
data_files=("$@")

fail() {
    echo "MSI tables: $*" >&2
    exit 1
}
tables=$(mktemp -d)
trap 'rm -rf "$tables"' EXIT
# msidump writes the binary columns into folders of its working folder.
package=$(realpath "$package")
(cd "$tables" && msidump -d . "$package" >/dev/null)
# The rows of a table, tab-separated, after its three header lines.
rows() { tail -n +4 "$tables/$1.idt" | tr -d '\r'; }
# One field of the row whose first field is KEY.
field() { rows "$1" | awk -F '\t' -v key="$2" -v n="$3" '$1 == key { print $n }'; }

echo "MSI tables: $(msiinfo tables "$package" | LC_ALL=C sort | tr '\n' ' ')"

components=$(rows Component | wc -l)
rows Component | awk -F '\t' '$6 == "" { print $1 }' | grep . >&2 && fail "components without a key path"
rows Component | awk -F '\t' 'int($4 / 256) % 2 == 0 { print $1 }' | grep . >&2 && fail "32-bit components"
[ "$(rows Component | awk -F '\t' '$2 == "" { print $1 " " $4 }' | LC_ALL=C sort)" = \
    "$(printf 'data_%s 384\n' "${data_files[@]}" | LC_ALL=C sort)" ] ||
    fail "the unregistered, never overwritten components are not exactly the data files'"
[ "$(rows Feature | wc -l)" = 1 ] || fail "not one feature"
[ "$(rows FeatureComponents | wc -l)" = "$components" ] || fail "a component outside the feature"
echo "MSI tables: $components components, each with a key path and 64-bit, the ${#data_files[@]} data files' unregistered and never overwritten; one feature holds them all"

[ "$(field Property ALLUSERS 2)" = 1 ] || fail "ALLUSERS is not 1"
suminfo=$(msiinfo suminfo "$package")
grep -qx 'Template: x64;1049' <<<"$suminfo" || fail "not a 64-bit Russian package: $suminfo"
grep -qx 'Source: 2 (2)' <<<"$suminfo" || fail "not a compressed per-machine package: $suminfo"
[ "$(tr -d '\r' <"$tables/_ForceCodepage.idt" | sed -n 3p)" = "1251	_ForceCodepage" ] ||
    fail "the code page is not 1251"
[ "$(field Property ProductName 2)" = "Битовичок" ] || fail "the product is not named «Битовичок»"
echo "MSI tables: per machine (ALLUSERS=1), 64-bit, code page 1251, «$(field Property ProductName 2)» $(field Property ProductVersion 2) by «$(field Property Manufacturer 2)»"

version=$(field Property ProductVersion 2)
upgrade_code=$(field Property UpgradeCode 2)
[ "$(rows Upgrade | LC_ALL=C sort)" = "$(printf '%s\t%s\t\t\t2\t\tWIX_DOWNGRADE_DETECTED\n%s\t\t%s\t\t1\t\tWIX_UPGRADE_DETECTED\n' \
    "$upgrade_code" "$version" "$upgrade_code" "$version" | LC_ALL=C sort)" ] ||
    fail "the upgrade table is not a major upgrade: $(rows Upgrade)"
downgrade=$(field LaunchCondition 'NOT WIX_DOWNGRADE_DETECTED' 2)
[[ "$downgrade" == "На этом компьютере уже установлена более новая версия программы «Битовичок»."* ]] ||
    fail "no Russian message refuses a downgrade: '$downgrade'"
[ "$(field InstallExecuteSequence RemoveExistingProducts 3)" -eq \
  "$(($(field InstallExecuteSequence InstallValidate 3) + 1))" ] ||
    fail "the older version is not removed before this one is installed"
echo "MSI tables: upgrades every older version of $upgrade_code, removing it first; refuses a newer one: «$downgrade»"

[ "$(rows Shortcut | awk -F '\t' '{ print $2 "|" $3 "|" $5 "|" $12 }' | LC_ALL=C sort)" = \
    "$(printf '%s\n' \
        "ProgramMenuFolder|BITOVI~1|Битовичок|[INSTALLDIR]bitovichok.exe|INSTALLDIR" \
        "ProgramMenuFolder|CHECK~1|Проверка файлов заданий|[INSTALLDIR]bitovichok-check.exe|INSTALLDIR" \
        "ProgramMenuFolder|GUIDE~1|Руководство учителя|[INSTALLDIR]teacher-guide.html|" |
        LC_ALL=C sort)" ] ||
    fail "the Start menu's shortcuts are not «Битовичок» and the check of the task files, each started in the program's folder, and «Руководство учителя»: $(rows Shortcut)"
[ "$(field CustomAction RemoveUnchangedDataFiles 2)" = 3073 ] ||
    fail "RemoveUnchangedDataFiles is not a deferred DLL action run with the installer's rights"
[ "$(field InstallExecuteSequence RemoveUnchangedDataFiles 2)" = 'REMOVE~="ALL"' ] &&
    [ "$(field InstallExecuteSequence RemoveUnchangedDataFiles 3)" -lt \
      "$(field InstallExecuteSequence RemoveFiles 3)" ] ||
    fail "RemoveUnchangedDataFiles does not run at removal before RemoveFiles"
echo "MSI tables: passed"
