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

# The host tools (moc, rcc, uic) come from the installed qt6-base-dev, so the source must be
# of the very same version. The build is made again when this script, the files it reads from
# this folder or the MinGW-w64 compilers, binutils and headers it is built with change.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
prefix=${BITOVICHOK_QT_WINDOWS:-$HOME/.cache/bitovichok/qt6-$upstream-mingw-w64}
compilers=$(dpkg-query -W -f='${Package}=${Version} ' gcc-mingw-w64-x86-64-posix \
                g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 mingw-w64-x86-64-dev)
stamp="$version ${compilers% } $(cat "$0" "$here/mingw-w64-x86_64.cmake" "$here/qt-unity-builds.cmake" |
    sha256sum | cut -d' ' -f1)"
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

# The source and the build folder stay until the build is installed, so that an interrupted
# build goes on where it stopped.
work=${prefix}.build
if [ ! -f "$work/source/.extracted" ]; then
    rm -rf "$work"
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
    # A private apt folder that knows the source packages of the suites the machine already
    # uses; the machine's own apt set-up is left as it is.
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f"
    done > "$work/apt/sources.list.d/source.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
    done
    apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
                 -o "Dir::State::Lists=$work/apt/lists")
    apt-get "${apt_private[@]}" update
    (cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version" &&
         dpkg-source -x --no-check qt6-base_*.dsc source >/dev/null)
    touch "$work/source/.extracted"
fi

# Only what the trainer and its tests use: Core, Gui, Widgets, Test, the windows and offscreen
# platform plugins, the Windows styles and the JPEG image plugin. Qt's bundled zlib, libpng,
# libjpeg, PCRE2, FreeType (the offscreen plugin's fonts) and HarfBuzz are built in.
# - Debian's tarball leaves out the tablet headers the Windows plugin would include.
# - With OpenGL off, the dynamic-GL branch must go too.
# - Fonts come through DirectWrite, as by default in Qt 6.8: its Windows plugin wants
#   DirectWrite, whose part in Gui is only built along with Direct2D. Direct2D 1.1 would add
#   nothing but a Direct2D platform plugin, which is not shipped.
# - Off in Core: the proxy and string list models (no window shows a list, a table or a tree;
#   the item model base stays, as Qt 6.8's Core does not build without it), the MIME database
#   (only the file dialog and QIcon's guess at a file without a suffix ask it), shared memory
#   and system semaphores, the XML stream reader and writer (only the PDF and ODF writers use
#   them) and the Jalali and Hijri calendars.
# - Off in Gui: the file system item model, movies, QPicture, the tray icon and the undo
#   framework.
# - Off in Widgets: every widget and dialog no window shows, with the widgets built on them.
#   What a pupil meets stays: the main window, its menu bar and menus, labels, buttons, the
#   edit fields and their context menu, message boxes, tooltips, What's This, the menu and
#   tooltip effects, and the Windows and Fusion styles (the offscreen platform of the tests
#   draws with Fusion). The Windows styles' plugin also names radio buttons, group boxes,
#   command link buttons, combo boxes, spin boxes, the item views, tab bars and widgets, tool
#   bars, the graphics view and the input dialog without asking whether they are there, and
#   calls QApplication::styleSheet(): those, and style sheets, stay.
# - Optimised for size: smaller libraries to ship, and a shorter build.
# - Built as a unity build (several source files compiled as one): about half the compile
#   steps, and a shorter build; Gui and the bundled HarfBuzz too (qt-unity-builds.cmake).
cmake -S "$work/source" -B "$work/build" -G Ninja \
    -DCMAKE_PROJECT_INCLUDE="$here/qt-unity-builds.cmake" \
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
    -DFEATURE_proxymodel=OFF -DFEATURE_stringlistmodel=OFF -DFEATURE_mimetype=OFF \
    -DFEATURE_sharedmemory=OFF -DFEATURE_systemsemaphore=OFF -DFEATURE_xmlstream=OFF \
    -DFEATURE_jalalicalendar=OFF -DFEATURE_hijricalendar=OFF \
    -DFEATURE_filesystemmodel=OFF -DFEATURE_movie=OFF -DFEATURE_picture=OFF \
    -DFEATURE_systemtrayicon=OFF -DFEATURE_undocommand=OFF \
    -DFEATURE_listwidget=OFF -DFEATURE_treewidget=OFF \
    -DFEATURE_tablewidget=OFF -DFEATURE_columnview=OFF -DFEATURE_datawidgetmapper=OFF \
    -DFEATURE_completer=OFF -DFEATURE_fontcombobox=OFF \
    -DFEATURE_calendarwidget=OFF -DFEATURE_datetimeedit=OFF -DFEATURE_keysequenceedit=OFF \
    -DFEATURE_lcdnumber=OFF -DFEATURE_dial=OFF -DFEATURE_progressbar=OFF \
    -DFEATURE_textbrowser=OFF -DFEATURE_syntaxhighlighter=OFF -DFEATURE_splashscreen=OFF \
    -DFEATURE_splitter=OFF -DFEATURE_toolbox=OFF \
    -DFEATURE_dockwidget=OFF -DFEATURE_mdiarea=OFF \
    -DFEATURE_statusbar=OFF -DFEATURE_statustip=OFF -DFEATURE_rubberband=OFF \
    -DFEATURE_scroller=OFF -DFEATURE_formlayout=OFF \
    -DFEATURE_colordialog=OFF -DFEATURE_filedialog=OFF -DFEATURE_fontdialog=OFF \
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF \
    -DFEATURE_wizard=OFF \
    -DFEATURE_gif=OFF -DFEATURE_ico=OFF -DFEATURE_tabletevent=OFF -DFEATURE_pdf=OFF \
    -DFEATURE_textodfwriter=OFF \
    -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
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
