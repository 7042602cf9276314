#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Makes the trainer for 64-bit Windows on this Linux machine, in one go: the Qt it needs (built
# once by build-qt.sh and kept in a cache folder), the program and its tests, the three
# packages for schools in build-windows/packages/ (a portable zip, an installer and an MSI
# package), and the tests, a smoke test of the program and the tests of both installers under
# Wine. With --packages-only it builds only the programs and the packages, which
# tests/reproducible.sh compares with those of another build.
#
#   build.sh [--packages-only]
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=packaging/folder-package.sh
source packaging/folder-package.sh
root=$PWD
build=$root/build-windows
packages_only=false
[ "${1:-}" = --packages-only ] && packages_only=true

qt=$(packaging/windows/build-qt.sh | tail -n 1)

# Debian's Qt (since 6.8) loads the CMake packages of no plugin unless asked to; the program
# folder takes those of the platform, the styles and the JPEG decoder from them.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64-x86_64.cmake" \
    -DBITOVICHOK_QT_WINDOWS="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64
# Every time stamp in the program files and the packages is the one the configure chose
# (packaging/reproducible.cmake); strip writes it into the headers of the programs and
# libraries it strips.
SOURCE_DATE_EPOCH=$(cat "$build/source-date-epoch")
export SOURCE_DATE_EPOCH
if $packages_only; then
    cmake --build "$build" --target bitovichok bitovichok-check msiactions
else
    cmake --build "$build"
fi

# The program folder: the program, what it needs beside it, its data files, a note for the
# teacher. Stripped of the symbols that only a debugger reads. Its files carry the one time
# and the same modes, whoever built them when.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
publisher=$(sed -n 's/^BITOVICHOK_AUTHOR_NAME:STRING=//p' "$build/CMakeCache.txt")
name=bitovichok-$version-windows-x64
stage=$build/stage/$name
packages=$build/packages
rm -rf "$build/stage" "$packages"
mkdir -p "$packages"
cmake --install "$build" --prefix "$stage"
write_teacher_note packaging/windows/README.txt "$stage/README.txt"
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
packaging/windows/check-imports.sh "$stage"
tests/guide-opens-offline.sh "$stage/teacher-guide.html"
settle_files "$stage"
# Every list of files is sorted, so that the packages hold them in one order.
(cd "$stage" && find . -type f -printf '%P\n' | LC_ALL=C sort) > "$build/stage-files"
# The data files (a number and .txt or .png) are the teacher's: the installers keep a changed
# one at an upgrade and at an uninstall.
grep -xE '[0-9]+\.(txt|png)' "$build/stage-files" > "$build/data-files"
mapfile -t data_files < "$build/data-files"

zip_folder "$build/stage" "$name" "$packages/$name.zip"

# The installer installs exactly the files of the program folder and removes exactly those
# that are not data files; it removes a data file only if the teacher left it unchanged.
nsis_path() { echo "\$INSTDIR\\${1//\//\\}"; }
{
    grep / "$build/stage-files" | while read -r file; do
        echo "SetOutPath \"$(nsis_path "$(dirname "$file")")\""
        echo "File \"$stage/$file\""
    done
    echo 'SetOutPath "$INSTDIR"'
    grep -v / "$build/stage-files" | grep -vxFf "$build/data-files" | sed "s|.*|File \"$stage/&\"|"
    sed "s|.*|!insertmacro DataFile \"&\" \"$stage/&\"|" "$build/data-files"
} > "$build/install-files.nsh"
{
    grep -vxFf "$build/data-files" "$build/stage-files" | while read -r file; do
        echo "Delete \"$(nsis_path "$file")\""
    done
    sed 's|.*|!insertmacro RemoveDataFile "&"|' "$build/data-files"
    (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | LC_ALL=C sort -r) | while read -r dir; do
        echo "RMDir \"$(nsis_path "$dir")\""
    done
} > "$build/uninstall-files.nsh"
makensis -V2 -DVERSION="$version" -DOUTFILE="$packages/$name-setup.exe" \
    -DINSTALL_FILES="$build/install-files.nsh" -DUNINSTALL_FILES="$build/uninstall-files.nsh" \
    "$root/packaging/windows/installer.nsi"

# The MSI package's custom action, stripped as the program files are, which also gives it the
# one time in its header.
x86_64-w64-mingw32-strip --strip-unneeded -o "$build/msiactions.dll" "$build/packaging/msiactions.dll"
packaging/windows/make-msi.sh "$stage" "$build/msiactions.dll" "$version" "$publisher" \
    "$packages/$name.msi" "${data_files[@]}"

if $packages_only; then
    exit 0
fi
tests/windows/msi-tables.sh "$packages/$name.msi" "${data_files[@]}"
# Everything that runs Windows code: under Wine, on a virtual X display of its own.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    tests/windows/run.sh "$build" "$qt" "$stage" "$packages/$name-setup.exe" "$packages/$name.msi"

echo "Packages:"
ls -l "$packages"
