#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Builds Qt's base module for the browser (WebAssembly, static, one thread) from Debian's own
# qt6-base source package, with Debian's emscripten, and installs it into a cache folder outside
# the work tree. A finished build there is reused. Prints the install folder on its last line.
#
#   BITOVICHOK_QT_BROWSER  the install folder (default ~/.cache/bitovichok/qt6-<version>-wasm)
set -euo pipefail

# The host tools (moc, rcc, uic) come from the installed qt6-base-dev, so the source must be
# of the very same version; Qt and the programs built with it must be compiled by the same
# emscripten. The build is made again when this script or either package changes.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}
prefix=${BITOVICHOK_QT_BROWSER:-$HOME/.cache/bitovichok/qt6-$upstream-wasm}
compiler=$(dpkg-query -W -f='${Package}=${Version}' emscripten)
stamp="$version $compiler $(sha256sum < "$0" | cut -d' ' -f1)"
if [ -f "$prefix/.complete" ] && [ "$(cat "$prefix/.complete")" = "$stamp" ]; then
    echo "$prefix"
    exit 0
fi

# Debian's emscripten has no EMSDK of its own; Qt finds emcc and emscripten's CMake platform
# file under the folder this names.
export EMSDK=/usr/share/emscripten
export PATH=$EMSDK:$PATH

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

# Only what the trainer uses: Core, Gui, Widgets and the browser's platform plugin, with Qt's
# bundled zlib, libpng, libjpeg, PCRE2, FreeType and HarfBuzz built in. Static and without
# threads, as Qt builds for the browser by default (threads would need a server that sends
# cross-origin isolation headers).
# - OpenGL stays on: the browser platform's backing store draws with it.
# - Debian's tarball has no SQLite, which Qt's default SQL drivers want: SQL is off, as is
#   everything the trainer does not use: Network (the task files come by the page's own
#   request), XML, printing, the GIF, ICO and PDF formats.
# - Off in Core, Gui and Widgets as in the Windows Qt (packaging/windows/build-qt.sh): the
#   models, widgets and dialogs no window shows.
# - Optimised for size: a smaller program to download.
mkdir -p "$work/build"
(cd "$work/build" && "$work/source/configure" -prefix "$prefix" -platform wasm-emscripten \
    -qt-host-path /usr -release -static -optimize-size -nomake examples -nomake tests \
    -no-feature-sql -no-feature-network -no-feature-xml -no-feature-printsupport \
    -no-feature-gif -no-feature-ico -no-feature-pdf -- \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake -DQT_BUILD_BENCHMARKS=OFF \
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
    -DFEATURE_progressdialog=OFF -DFEATURE_errormessage=OFF -DFEATURE_wizard=OFF \
    -DFEATURE_textodfwriter=OFF -DFEATURE_textmarkdownreader=OFF -DFEATURE_textmarkdownwriter=OFF \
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
