#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Runs everything of the Windows build that is Windows code, under Wine on the X display it is
# given (build.sh starts a virtual one): the test programs through CTest, a smoke test of the
# program folder, the installer and the MSI package.
#
#   run.sh BUILD_FOLDER QT_FOLDER PROGRAM_FOLDER INSTALLER MSI_PACKAGE
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 qt=$2 folder=$3 installer=$4 msi=$5

source "$here/wineprefix.sh" "$build/wine"

windows_path() { echo "Z:${1//\//\\}"; }
mingw_runtime=$(dirname "$(x86_64-w64-mingw32-g++-posix -print-file-name=libstdc++-6.dll)")
mingw_threads=$(dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name=libwinpthread-1.dll)")")
# The test programs find Qt and the compiler's runtime where they were built, not beside them.
# They run side by side, as on Linux: each has a folder of its own, and the Wine prefix and
# its server serve them all at once.
# Wine hands QT_ variables to Windows programs only under a WINE prefix.
WINEPATH="$(windows_path "$qt/bin");$(windows_path "$mingw_runtime");$(windows_path "$mingw_threads")" \
WINEQT_PLUGIN_PATH="$(windows_path "$qt/plugins")" \
    ctest --test-dir "$build" --output-on-failure --timeout 300 --parallel "$(nproc)"

"$here/smoke-test.sh" "$folder"
"$here/installer-test.sh" "$installer" "$folder"
mapfile -t data_files <"$build/data-files"
"$here/msi-test.sh" "$msi" "$folder" "$build/msiactions.dll" "${data_files[@]}"
