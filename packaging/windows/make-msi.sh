#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Makes the MSI package of the program folder with wixl from bitovichok.wxs, then writes with
# msibuild what wixl 0.101 cannot: the Russian texts in the package's code page (1251), the
# summary information, the data files' components marked never to be overwritten (with 64-bit
# components: wixl drops the second bit when given the first), and the removal of an older
# version before this one is installed, which keeps a changed data file through an upgrade.
#
#   make-msi.sh PROGRAM_FOLDER ACTIONS_DLL VERSION PUBLISHER OUTFILE DATA_FILE...
#
# The package is the same bytes from the same files: its times are SOURCE_DATE_EPOCH (also the
# time the program folder's files must carry, which the package gives them when it installs
# them), its product code is made from the version and its package code from the version and
# the files.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
stage=$(realpath "$1") actions=$(realpath "$2") version=$3 publisher=$4 out=$5
shift 5
data_files=("$@")
: "${SOURCE_DATE_EPOCH:?make-msi.sh needs SOURCE_DATE_EPOCH}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

upgrade_code=$(sed -n 's/.*UpgradeCode="\([^"]*\)".*/\1/p' "$here/bitovichok.wxs")
# A UUID made from a text (version 5: from SHA-1), in the namespace of the upgrade code.
name_uuid() {
    local hash
    hash=$(printf '%s %s' "$upgrade_code" "$1" | sha1sum | cut -c 1-32)
    printf '%s-%s-5%s-%x%s-%s\n' "${hash:0:8}" "${hash:8:4}" "${hash:13:3}" \
        $(((0x${hash:16:2} & 0x3f) | 0x80)) "${hash:18:2}" "${hash:20:12}" | tr a-f A-F
}
# Windows Installer compares the first three numbers of a version.
msi_version=$version
while [ "$(tr -cd . <<<"$msi_version" | wc -c)" -lt 2 ]; do
    msi_version+=.0
done
contents=$( (cd "$stage" && find . -type f -print0 | sort -z | xargs -0 sha256sum
    sha256sum <"$actions") | sha256sum | cut -c 1-64)
product_code=$(name_uuid "product $msi_version")
package_code=$(name_uuid "package $msi_version $contents")

# The components of the program folder, one a file, made by wixl-heat; the program and the
# data files have their own, in bitovichok.wxs and here. wixl-heat names the components after
# their files but the folders at random: they are numbered instead.
printf '%s\n' bitovichok.exe "${data_files[@]}" >"$work/own-components"
(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort) | grep -vxFf "$work/own-components" |
    wixl-heat --prefix "" --directory-ref INSTALLDIR --component-group ProgramFiles \
        --var var.Stage --win64 |
    awk '/<Directory Id="dir/ { sub(/Id="dir[0-9A-F]+"/, "Id=\"dir" ++folders "\"") } { print }' \
        >"$work/program-files.wxs"
{
    echo '<?xml version="1.0" encoding="utf-8"?>'
    echo '<Wix xmlns="http://schemas.microsoft.com/wix/2006/wi"><Fragment>'
    echo '<DirectoryRef Id="INSTALLDIR">'
    for name in "${data_files[@]}"; do
        echo "<Component Id=\"data_$name\" Guid=\"\" Win64=\"\$(var.Win64)\">"
        echo "<File Id=\"data_$name\" Source=\"\$(var.Stage)/$name\" KeyPath=\"yes\"/></Component>"
    done
    echo '</DirectoryRef><ComponentGroup Id="DataFiles">'
    printf '<ComponentRef Id="data_%s"/>\n' "${data_files[@]}"
    echo '</ComponentGroup></Fragment></Wix>'
} >"$work/data-files.wxs"

# wixl finds files only by paths relative to its working folder: the files it packs are linked
# into the work folder. The cabinet keeps each file's time as a local time: UTC, for the same
# bytes on every machine.
msi=$work/package.msi
ln -s "$stage" "$work/stage"
ln -s "$actions" "$work/msiactions.dll"
ln -s "$here/../../app/windows/bitovichok.ico" "$work/bitovichok.ico"
(cd "$work" && TZ=UTC wixl --arch x64 -o "$msi" \
    -D Version="$msi_version" -D ProductCode="$product_code" -D Stage=stage \
    -D Icon=bitovichok.ico -D Actions=msiactions.dll \
    -D DataFiles="$(printf '%s|' "${data_files[@]}")" -D Win64=yes \
    "$here/bitovichok.wxs" program-files.wxs data-files.wxs)

# The summary information is written as it is read, in the package's code page.
time=$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y/%m/%d %H:%M:%S')
printf '\r\n\r\n1251\t_ForceCodepage\r\n' >"$work/_ForceCodepage.idt"
{
    printf 'PropertyId\tValue\r\ni2\tl255\r\n_SummaryInformation\tPropertyId\r\n'
    printf '1\t1251\r\n2\tInstallation Database\r\n3\tБитовичок %s\r\n4\t%s\r\n' \
        "$version" "$publisher"
    printf '5\tInstaller\r\n6\tТренажёр по двоичному кодированию для уроков информатики\r\n'
    printf '7\tx64;1049\r\n9\t{%s}\r\n12\t%s\r\n13\t%s\r\n' "$package_code" "$time" "$time"
    printf '14\t500\r\n15\t2\r\n18\twixl %s\r\n19\t2\r\n' "$(wixl --version)"
} | iconv -f UTF-8 -t CP1251 >"$work/_SummaryInformation.idt"
msibuild "$msi" -i "$work/_ForceCodepage.idt" -i "$work/_SummaryInformation.idt"

downgrade="На этом компьютере уже установлена более новая версия программы «Битовичок». \
Чтобы установить эту версию, сначала удалите ту."
msibuild "$msi" \
    -q "UPDATE Property SET Value = 'Битовичок' WHERE Property = 'ProductName'" \
    -q "UPDATE Property SET Value = '$publisher' WHERE Property = 'Manufacturer'" \
    -q "UPDATE Feature SET Title = 'Битовичок' WHERE Feature = 'Program'" \
    -q "UPDATE Shortcut SET Name = 'BITOVI~1|Битовичок' WHERE Shortcut = 'StartMenuShortcut'" \
    -q "UPDATE Shortcut SET Name = 'CHECK~1|Проверка файлов заданий' WHERE Shortcut = 'CheckShortcut'" \
    -q "UPDATE Shortcut SET Name = 'GUIDE~1|Руководство учителя' WHERE Shortcut = 'GuideShortcut'" \
    -q "UPDATE LaunchCondition SET Description = '$downgrade' WHERE Condition = 'NOT WIX_DOWNGRADE_DETECTED'" \
    -q "UPDATE Component SET Attributes = 384 WHERE ComponentId IS NULL" \
    -q "UPDATE InstallExecuteSequence SET Sequence = 1401 WHERE Action = 'RemoveExistingProducts'"
mv "$msi" "$out"
