# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# On Windows the install folder holds everything the program needs, so that it runs on a PC
# with nothing else installed: the Qt libraries, the plugins the program loads (the Windows
# platform, the Windows styles, the JPEG decoder of its built-in pictures), Qt's own Russian
# texts and the compiler's runtime libraries.
install(FILES $<TARGET_FILE:Qt6::Core> $<TARGET_FILE:Qt6::Gui> $<TARGET_FILE:Qt6::Widgets>
        DESTINATION .)
install(FILES $<TARGET_FILE:Qt6::QWindowsIntegrationPlugin> DESTINATION platforms)
# Qt 6.7 renamed the plugin of the Windows styles.
if(TARGET Qt6::QModernWindowsStylePlugin)
    install(FILES $<TARGET_FILE:Qt6::QModernWindowsStylePlugin> DESTINATION styles)
else()
    install(FILES $<TARGET_FILE:Qt6::QWindowsVistaStylePlugin> DESTINATION styles)
endif()
install(FILES $<TARGET_FILE:Qt6::QJpegPlugin> DESTINATION imageformats)

# A Qt built for Windows from source carries no translations; they are the same files on every
# platform, so those of the building machine's Qt serve as well (Debian: qt6-translations-l10n).
find_file(BITOVICHOK_QTBASE_RU qtbase_ru.qm
    PATHS "${QT6_INSTALL_PREFIX}/${QT6_INSTALL_TRANSLATIONS}" /usr/share/qt6/translations
    NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT BITOVICHOK_QTBASE_RU)
    message(FATAL_ERROR "Qt's Russian translation qtbase_ru.qm was not found "
                        "(on Debian: apt-get install qt6-translations-l10n)")
endif()
install(FILES ${BITOVICHOK_QTBASE_RU} DESTINATION translations)

if(MINGW)
    foreach(runtime libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll)
        execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${runtime}
                        OUTPUT_VARIABLE runtime_path OUTPUT_STRIP_TRAILING_WHITESPACE)
        get_filename_component(runtime_path "${runtime_path}" REALPATH)
        install(FILES ${runtime_path} DESTINATION .)
    endforeach()
else()
    set(CMAKE_INSTALL_SYSTEM_RUNTIME_DESTINATION .)
    include(InstallRequiredSystemLibraries)
endif()

# The program's own licence, named so that Windows opens it in Notepad.
install(FILES "${PROJECT_SOURCE_DIR}/LICENSE" DESTINATION . RENAME LICENSE.txt)

# The licences of what is shipped beside the program: those of the Qt that build-qt.sh made
# (with where its source comes from) and those of the MinGW-w64 runtime.
if(EXISTS "${QT6_INSTALL_PREFIX}/licenses")
    install(DIRECTORY "${QT6_INSTALL_PREFIX}/licenses/" DESTINATION licenses/qt)
endif()
if(MINGW)
    install(FILES /usr/share/doc/gcc-mingw-w64-x86-64-posix-runtime/copyright
            DESTINATION licenses/mingw-w64 RENAME gcc-runtime-copyright.txt)
    install(FILES /usr/share/doc/mingw-w64-common/copyright
            DESTINATION licenses/mingw-w64 RENAME mingw-w64-copyright.txt)
endif()
