# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# The trainer for the browser, read by packaging/CMakeLists.txt in a build with Qt for
# WebAssembly: what the program brings along, how it is linked, and the folder of static files
# (target bitovichok-page, in page/ of the build folder) that any web server serves.

# A page has no fonts and no Qt installation: the program brings Liberation Sans, which stands
# in for Arial (Debian's fonts-liberation), and Qt's Russian translation, which names the error
# box's buttons (Debian's qt6-translations-l10n, of the same Qt version), found through a
# qt.conf among the program's resources.
set(liberation_dir /usr/share/fonts/truetype/liberation)
set(liberation_fonts)
foreach(style Regular Bold BoldItalic)
    set(font ${liberation_dir}/LiberationSans-${style}.ttf)
    if(NOT EXISTS ${font})
        message(FATAL_ERROR "${font} is missing: install fonts-liberation")
    endif()
    set_source_files_properties(${font} PROPERTIES
        QT_RESOURCE_ALIAS fonts/liberation/LiberationSans-${style}.ttf)
    list(APPEND liberation_fonts ${font})
endforeach()
set(qt_russian /usr/share/qt6/translations/qtbase_ru.qm)
if(NOT EXISTS ${qt_russian})
    message(FATAL_ERROR "${qt_russian} is missing: install qt6-translations-l10n")
endif()
set_source_files_properties(${qt_russian} PROPERTIES QT_RESOURCE_ALIAS qt/translations/qtbase_ru.qm)
set_source_files_properties(browser/qt.conf PROPERTIES QT_RESOURCE_ALIAS qt/etc/qt.conf)
# The resource compiler writes each file's time, and qt.conf's is that of the clone.
bitovichok_custom_commands_at_source_date()
# Stored as they are, not compressed by rcc: the web server's brotli or gzip compresses them at
# least as well, and the program then need not inflate them at its start (about 10 ms of it).
qt_add_resources(bitovichok browser_runtime PREFIX "/" OPTIONS --no-compress
    FILES ${liberation_fonts} ${qt_russian} browser/qt.conf)

include(${CMAKE_CURRENT_LIST_DIR}/linking.cmake)
bitovichok_link_for_browser(bitovichok)

set(program_dir $<TARGET_FILE_DIR:bitovichok>)

# Beside each large file of the page its compressed copies, which a server that can sends in
# its place (gzip to every browser, brotli to those that ask for it): made when the file
# changes, not at every build. brotli's quality 10 takes half the time of its best, 11 (20
# against 40 s for the program), for a copy 3 % larger.
# gzip keeps neither the file's name nor its time in the copy (-n).
find_program(GZIP gzip REQUIRED)
find_program(BROTLI brotli REQUIRED)
set(compressed_dir ${CMAKE_BINARY_DIR}/compressed)
set(compressed_copies)
# The program's files are made by its link, on which a command that names the program depends.
foreach(large IN ITEMS ${CMAKE_CURRENT_SOURCE_DIR}/browser/index.html
        ${program_dir}/qtloader.js ${program_dir}/bitovichok.js ${program_dir}/bitovichok.wasm)
    cmake_path(GET large FILENAME name)
    set(copy ${compressed_dir}/${name})
    set(made_from bitovichok)
    if(name STREQUAL "index.html")
        set(made_from ${large})
    endif()
    add_custom_command(OUTPUT ${copy}.gz ${copy}.br
        COMMAND ${CMAKE_COMMAND} -E make_directory ${compressed_dir}
        COMMAND ${CMAKE_COMMAND} -E copy ${large} ${copy}
        COMMAND ${GZIP} -9 -n -k -f ${copy}
        COMMAND ${BROTLI} -q 10 -k -f ${copy}
        DEPENDS ${made_from}
        VERBATIM)
    list(APPEND compressed_copies ${copy}.gz ${copy}.br)
endforeach()

# The folder a web server serves: the page, Qt's loader, the program and the task files that
# the program reads from beside the page, with the compressed copies; the teacher's guide with
# its pictures; the program's licence, and those of what is built into it: Qt (with where its
# source comes from, written by build-qt.sh) and the Liberation fonts.
# packaging/browser/package.sh adds the note for the teacher and makes the zip.
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(liberation_copyright /usr/share/doc/fonts-liberation/copyright)
if(NOT EXISTS ${QT6_INSTALL_PREFIX}/licenses/SOURCE.txt)
    message(FATAL_ERROR "${QT6_INSTALL_PREFIX}/licenses is missing: build Qt with build-qt.sh")
endif()
add_custom_target(bitovichok-page ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${page_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}/guide ${page_dir}/licenses/fonts
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/browser/index.html
        ${program_dir}/bitovichok.js ${program_dir}/bitovichok.wasm ${program_dir}/qtloader.js
        ${compressed_copies} ${data_files} ${teacher_guide} ${page_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${guide_pictures} ${page_dir}/guide
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/LICENSE ${page_dir}/LICENSE.txt
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${QT6_INSTALL_PREFIX}/licenses
        ${page_dir}/licenses/qt
    COMMAND ${CMAKE_COMMAND} -E copy ${liberation_copyright}
        ${page_dir}/licenses/fonts/liberation-copyright.txt
    DEPENDS bitovichok browser/index.html ${compressed_copies} ${data_files} ${teacher_guide}
        ${guide_pictures}
    VERBATIM)
