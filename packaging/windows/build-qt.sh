#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Builds Qt's base module for 64-bit Windows from Debian's own qt6-base source package, with
# Debian's MinGW-w64 compilers, and installs it into a cache folder outside the work tree.
# A finished build there is reused. Prints the install folder on its last line.
#
#   BITOVICHOK_QT_WINDOWS  the install folder (default ~/.cache/bitovichok/qt6-<version>-mingw-w64)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=packaging/qt-base.sh
source "$here/../qt-base.sh"

# The host tools (moc, rcc, uic) come from the installed qt6-base-dev, so the source must be
# of the very same version. The build is made again when this script, the files it reads from
# this folder or the MinGW-w64 compilers, binutils and headers it is built with change.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
prefix=${BITOVICHOK_QT_WINDOWS:-$HOME/.cache/bitovichok/qt6-$upstream-mingw-w64}
compilers=$(dpkg-query -W -f='${Package}=${Version} ' gcc-mingw-w64-x86-64-posix \
                g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
stamp="$version ${compilers% } $(cat "$0" "$here/../qt-base.sh" "$here/../qt-unity-builds.cmake" \
    "$here/mingw-w64-x86_64.cmake" | sha256sum | cut -d' ' -f1)"
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

work=${prefix}.build
fetch_qt_base_source "$work" "$version"

# Only what the trainer and its tests use: Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins, the Windows styles and the JPEG image plugin. Qt's bundled zlib, libpng,
# libjpeg, PCRE2, FreeType (the offscreen plugin's fonts) and HarfBuzz are built in.
# - Debian's tarball leaves out the tablet headers the Windows plugin would include.
# - With OpenGL off, the dynamic-GL branch must go too.
# - Fonts come through DirectWrite, as by default in Qt 6.8: its Windows plugin wants
#   DirectWrite, whose part in Gui is only built along with Direct2D. Direct2D 1.1 would add
#   nothing but a Direct2D platform plugin, which is not shipped.
# - Off: the features nothing of the trainer uses (qt-base.sh).
# - Optimised for size: smaller libraries to ship, and a shorter build.
# - Built as a unity build (several source files compiled as one): about half the compile
#   steps, and a shorter build; Gui and the bundled HarfBuzz too (qt-unity-builds.cmake).
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_PROJECT_INCLUDE="$here/../qt-unity-builds.cmake" \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-w64-x86_64.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DBUILD_SHARED_LIBS=ON -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_freetype=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_icu=OFF -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF \
    -DFEATURE_opengl=OFF -DFEATURE_dynamicgl=OFF -DFEATURE_vulkan=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_direct2d=ON -DFEATURE_directwrite=ON \
    -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_tabletevent=OFF -DFEATURE_pdf=OFF \
    "${unused_qt_features[@]}" \
    -DFEATURE_optimize_size=ON -DQT_UNITY_BUILD=ON
cmake --build "$work/build"
rm -rf "$prefix"
cmake --install "$work/build" --strip
# Qt's translations are the same files on every platform: those of the machine's Qt
# (qt6-translations-l10n), of the same version, serve the Windows programs.
mkdir -p "$prefix/translations"
cp /usr/share/qt6/translations/qtbase_ru.qm "$prefix/translations/"
# What those who receive the programs built with it must get, under the LGPL: Qt's licences,
# the notices of the code Qt bundles (Debian's copyright file covers it all), and where this
# very source comes from.
mkdir -p "$prefix/licenses"
cp "$work/source/LICENSES/LGPL-3.0-only.txt" "$work/source/LICENSES/GPL-3.0-only.txt" \
   "$prefix/licenses/"
cp "$work/source/debian/copyright" "$prefix/licenses/copyright"
cat > "$prefix/licenses/SOURCE.txt" <<SOURCE
Qt $upstream (the module qtbase), built from Debian's source package qt6-base, version
$version, as the Debian archive publishes it (pool/main/q/qt6-base/: qt6-base_$version.dsc
and the files it names), unchanged, with Debian's MinGW-w64 compiler by
packaging/windows/build-qt.sh of Bitovichok. The licences are LGPL-3.0-only.txt and
GPL-3.0-only.txt; copyright lists every author and licence in that source, the code Qt
bundles (zlib, libpng, libjpeg, PCRE2, FreeType, HarfBuzz and others) included.
SOURCE
echo "$stamp" > "$prefix/.complete"
rm -rf "$work"
echo "$prefix"
