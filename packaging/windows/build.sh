#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Makes the trainer for 64-bit Windows on this Linux machine, in one go: the Qt it needs (built
# once by build-qt.sh and kept in a cache folder), the program and its tests, the tests and a
# smoke test of the program under Wine, and the two packages for schools in
# build-windows/packages/: a portable zip and an installer.
set -euo pipefail
cd "$(dirname "$0")/../.."
root=$PWD
build=$root/build-windows

qt=$(packaging/windows/build-qt.sh | tail -n 1)

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/packaging/windows/mingw-w64-x86_64.cmake" \
    -DBITOVICHOK_QT_WINDOWS="$qt" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/lib/wine/wine64
cmake --build "$build"

# The program folder: the program, what it needs beside it, its data files, a note for the
# teacher. Stripped of the symbols that only a debugger reads.
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=bitovichok-$version-windows-x64
stage=$build/stage/$name
rm -rf "$build/stage" "$build/packages"
mkdir -p "$build/packages"
cmake --install "$build" --prefix "$stage"
# The note for the teacher as Notepad reads it best: with a byte-order mark and CRLF line ends.
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/windows/README.txt; } > "$stage/README.txt"
find "$stage" -type f \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip --strip-unneeded {} +
packaging/windows/check-imports.sh "$stage"

(cd "$build/stage" && cmake -E tar cf "$build/packages/$name.zip" --format=zip "$name")

# The installer installs exactly the files of the program folder and removes exactly those.
# The data files (a number and .txt or .png) are the teacher's: an upgrade keeps a changed one.
{
    (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort) | while read -r dir; do
        echo "SetOutPath \"\$INSTDIR\\${dir//\//\\}\""
        find "$stage/$dir" -maxdepth 1 -type f -printf 'File "%p"\n'
    done
    echo 'SetOutPath "$INSTDIR"'
    find "$stage" -maxdepth 1 -type f -regextype posix-extended \
        ! -regex '.*/[0-9]+\.(txt|png)' -printf 'File "%p"\n'
    find "$stage" -maxdepth 1 -type f -regextype posix-extended \
        -regex '.*/[0-9]+\.(txt|png)' -printf '!insertmacro DataFile "%f" "%p"\n'
} > "$build/install-files.nsh"
{
    (cd "$stage" && find . -type f -printf '%P\n' | sort) | while read -r file; do
        echo "Delete \"\$INSTDIR\\${file//\//\\}\""
    done
    (cd "$stage" && find . -mindepth 1 -type d -printf '%P\n' | sort -r) | while read -r dir; do
        echo "RMDir \"\$INSTDIR\\${dir//\//\\}\""
    done
} > "$build/uninstall-files.nsh"
makensis -V2 -DVERSION="$version" -DOUTFILE="$build/packages/$name-setup.exe" \
    -DINSTALL_FILES="$build/install-files.nsh" -DUNINSTALL_FILES="$build/uninstall-files.nsh" \
    "$root/packaging/windows/installer.nsi"

# Everything that runs Windows code: under Wine, on a virtual X display of its own.
xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" \
    tests/windows/run.sh "$build" "$qt" "$stage" "$build/packages/$name-setup.exe"

echo "Packages:"
ls -l "$build/packages"
