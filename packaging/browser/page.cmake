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
# Stored as they are, not compressed by rcc: the web server's brotli or gzip compresses them at
# least as well, and the program then need not inflate them at its start (about 10 ms of it).
qt_add_resources(bitovichok browser_runtime PREFIX "/" OPTIONS --no-compress
    FILES ${liberation_fonts} ${qt_russian} browser/qt.conf)

include(${CMAKE_CURRENT_LIST_DIR}/linking.cmake)
bitovichok_link_for_browser(bitovichok)

# The folder a web server serves: the page, Qt's loader, the program and the task files that
# the program reads from beside the page.
set(page_dir ${CMAKE_BINARY_DIR}/page)
set(program_dir $<TARGET_FILE_DIR:bitovichok>)
add_custom_target(bitovichok-page ALL
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${page_dir}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${page_dir}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_CURRENT_SOURCE_DIR}/browser/index.html
        ${program_dir}/bitovichok.js ${program_dir}/bitovichok.wasm ${program_dir}/qtloader.js
        ${data_files} ${page_dir}
    DEPENDS bitovichok browser/index.html ${data_files}
    VERBATIM)
