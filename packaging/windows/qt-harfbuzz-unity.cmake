# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Read by every project() of the Windows Qt's build (CMAKE_PROJECT_INCLUDE, build-qt.sh). Qt
# builds its modules as unity builds, but not the HarfBuzz it bundles, whose source files each
# read the same large headers again: a sixth of the whole build. HarfBuzz is written to be
# compiled as one file (its own harfbuzz.cc includes them all), so once every target of Qt is
# made, HarfBuzz's files that Qt does not keep apart are compiled 32 at a time, as Qt's own
# are: a third less of HarfBuzz's compile time.
if(NOT COMMAND _bitovichok_harfbuzz_as_unity_build)
    function(_bitovichok_harfbuzz_as_unity_build)
        if(TARGET BundledHarfbuzz)
            set_target_properties(BundledHarfbuzz PROPERTIES
                UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 32)
        endif()
    endfunction()
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _bitovichok_harfbuzz_as_unity_build)
endif()
