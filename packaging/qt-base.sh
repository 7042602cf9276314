# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# shellcheck shell=bash
# What the Windows and the browser builds of Qt's base module share (sourced by
# packaging/windows/build-qt.sh and packaging/browser/build-qt.sh): Debian's own qt6-base
# source, and the features of Core, Gui and Widgets that nothing of the trainer uses.

# Downloads and unpacks Debian's qt6-base source of VERSION into WORK/source, through a private
# apt folder that knows the source packages of the suites the machine already uses; the
# machine's own apt set-up is left as it is. An unpacked source is kept, so that an interrupted
# build goes on where it stopped.
#   fetch_qt_base_source WORK VERSION
fetch_qt_base_source() {
    local work=$1 version=$2 f
    [ -f "$work/source/.extracted" ] && return 0
    rm -rf "$work"
    mkdir -p "$work/apt/sources.list.d" "$work/apt/lists/partial"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] && sed -n 's/^deb \(.*\)$/deb-src \1/p' "$f"
    done > "$work/apt/sources.list.d/source.list"
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && sed 's/^Types:.*$/Types: deb-src/' "$f" > "$work/apt/sources.list.d/$(basename "$f")"
    done
    local apt_private=(-o "Dir::Etc::SourceList=/dev/null" -o "Dir::Etc::SourceParts=$work/apt/sources.list.d"
                       -o "Dir::State::Lists=$work/apt/lists")
    apt-get "${apt_private[@]}" update
    (cd "$work" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$version" &&
         dpkg-source -x --no-check qt6-base_*.dsc source >/dev/null)
    touch "$work/source/.extracted"
}

# The features no window, test or package of the trainer uses, as CMake options:
# - Off in Core: the proxy and string list models (no window shows a list, a table or a tree;
#   the item model base stays, as Qt 6.8's Core does not build without it), the MIME database
#   (only the file dialog and QIcon's guess at a file without a suffix ask it), shared memory
#   and system semaphores, the XML stream reader and writer (only the PDF and ODF writers use
#   them) and the Jalali and Hijri calendars.
# - Off in Gui: the file system item model, movies, QPicture, the tray icon, the undo framework
#   and the ODF and Markdown writers and reader.
# - Off in Widgets: every widget and dialog no window shows, with the widgets built on them.
#   What a pupil meets stays: the main window, its menu bar and menus, labels, buttons, the
#   edit fields and their context menu, message boxes, tooltips, What's This, the menu and
#   tooltip effects, and the Windows and Fusion styles (the offscreen platform of the tests
#   draws with Fusion). The Windows styles' plugin also names radio buttons, group boxes,
#   command link buttons, combo boxes, spin boxes, the item views, tab bars and widgets, tool
#   bars, the graphics view and the input dialog without asking whether they are there, and
#   calls QApplication::styleSheet(): those, and style sheets, stay.
unused_qt_features=()
for feature in proxymodel stringlistmodel mimetype sharedmemory systemsemaphore xmlstream \
        jalalicalendar hijricalendar \
        filesystemmodel movie picture systemtrayicon undocommand \
        textodfwriter textmarkdownreader textmarkdownwriter \
        listwidget treewidget tablewidget columnview datawidgetmapper completer fontcombobox \
        calendarwidget datetimeedit keysequenceedit lcdnumber dial progressbar textbrowser \
        syntaxhighlighter splashscreen splitter toolbox dockwidget mdiarea statusbar statustip \
        rubberband scroller formlayout \
        colordialog filedialog fontdialog progressdialog errormessage wizard; do
    unused_qt_features+=("-DFEATURE_$feature=OFF")
done
unset feature
