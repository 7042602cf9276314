#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Builds Qt's base module for the browser (WebAssembly, static, one thread) from Debian's own
# qt6-base source package, with Debian's emscripten, and installs it into a cache folder outside
# the work tree. A finished build there is reused. Prints the install folder on its last line.
#
#   BITOVICHOK_QT_BROWSER  the install folder (default ~/.cache/bitovichok/qt6-<version>-wasm)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=packaging/qt-base.sh
source "$here/../qt-base.sh"

# The host tools (moc, rcc, uic) come from the installed qt6-base-dev, so the source must be
# of the very same version; Qt and the programs built with it must be compiled by the same
# emscripten. The build is made again when this script, qt-base.sh or either package changes.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
prefix=${BITOVICHOK_QT_BROWSER:-$HOME/.cache/bitovichok/qt6-$upstream-wasm}
compiler=$(dpkg-query -W -f='${Package}=${Version}' emscripten)
stamp="$version $compiler $(cat "$0" "$here/../qt-base.sh" "$here/../qt-unity-builds.cmake" |
    sha256sum | cut -d' ' -f1)"
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

# Debian's emscripten has no EMSDK of its own; Qt finds emcc and emscripten's CMake platform
# file under the folder this names.
export EMSDK=/usr/share/emscripten
export PATH=$EMSDK:$PATH

work=${prefix}.build
fetch_qt_base_source "$work" "$version"

# Only what the trainer uses: Core, Gui, Widgets and the browser's platform plugin, with Qt's
# bundled zlib, libpng, libjpeg, PCRE2, FreeType and HarfBuzz built in. Static and without
# threads, as Qt builds for the browser by default (threads would need a server that sends
# cross-origin isolation headers).
# - OpenGL stays on: the browser platform's backing store draws with it.
# - Debian's tarball has no SQLite, which Qt's default SQL drivers want: SQL is off, as is
#   everything the trainer does not use: Network (the task files come by the page's own
#   request), XML, printing, the GIF, ICO and PDF formats, and Qt's test library (the tests
#   run on Linux and Windows). The item views, the graphics view and style sheets, which only
#   the Windows styles need beside the trainer's windows, are off too.
# - Off in Core, Gui and Widgets, as in the Windows Qt: the features nothing of the trainer
#   uses (qt-base.sh).
# - Optimised for size: a smaller program to download.
# - Built as a unity build (several source files compiled as one), the bundled HarfBuzz too
#   (qt-unity-builds.cmake): a shorter build.
mkdir -p "$work/build"
(cd "$work/build" && "$work/source/configure" -prefix "$prefix" -platform wasm-emscripten \
    -qt-host-path /usr -release -static -optimize-size -nomake examples -nomake tests \
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport \
    -no-feature-gif -no-feature-ico -no-feature-pdf -no-feature-testlib \
    -no-feature-itemviews -no-feature-graphicsview -no-feature-style-stylesheet -- \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_BENCHMARKS=OFF \
    -DCMAKE_PROJECT_INCLUDE="$here/../qt-unity-builds.cmake" \
    "${unused_qt_features[@]}" \
    -DQT_UNITY_BUILD=ON)
cmake --build "$work/build"
rm -rf "$prefix"
cmake --install "$work/build"
# What those who receive a program built with it must get: Qt for WebAssembly is under the
# GPL (or a commercial licence), so its licence, the notices of the code Qt bundles (Debian's
# copyright file covers it all), and where this very source comes from.
mkdir -p "$prefix/licenses"
cp "$work/source/LICENSES/GPL-3.0-only.txt" "$prefix/licenses/"
cp "$work/source/debian/copyright" "$prefix/licenses/copyright"
cat > "$prefix/licenses/SOURCE.txt" <<SOURCE
Qt $upstream (the module qtbase), built from Debian's source package qt6-base, version
$version, as the Debian archive publishes it (pool/main/q/qt6-base/: qt6-base_$version.dsc
and the files it names), unchanged, with Debian's emscripten ($compiler) by
packaging/browser/build-qt.sh of Bitovichok. The licence is GPL-3.0-only.txt; copyright lists
every author and licence in that source, the code Qt bundles (zlib, libpng, libjpeg, PCRE2,
FreeType, HarfBuzz and others) included.
SOURCE
echo "$stamp" > "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
