# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# The folder of the data files under the prefix in force at install time, which may differ from
# the one the build was configured with (cmake --install --prefix, or /usr when a package is
# made). The files are the teacher's to change, hence configuration: under /etc for the prefix
# /usr, where dpkg keeps a changed file at upgrade, and under <prefix>/etc for any other prefix,
# as GNUInstallDirs has it.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(BITOVICHOK_DATA_FOLDER /etc/bitovichok)
else()
    set(BITOVICHOK_DATA_FOLDER "${CMAKE_INSTALL_PREFIX}/etc/bitovichok")
endif()
