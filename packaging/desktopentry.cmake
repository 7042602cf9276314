# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Runs at install time: writes the desktop entry with the places the program and its data
# folder are installed to under the prefix in force then, which may differ from the one the
# build was configured with (cmake --install --prefix, or /usr when a package is made).
cmake_path(ABSOLUTE_PATH BITOVICHOK_PROGRAM BASE_DIRECTORY "${CMAKE_INSTALL_PREFIX}" NORMALIZE)
include("${CMAKE_CURRENT_LIST_DIR}/datafolder.cmake")
configure_file("${DESKTOP_ENTRY_TEMPLATE}" "${DESKTOP_ENTRY}" @ONLY)
