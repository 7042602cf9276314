# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# What makes a build give the same bytes from any clone, in any folder, at any time: one time
# for every time stamp that goes into the program or a package, and no build folder in a binary.
#
# The time is SOURCE_DATE_EPOCH when it is given (as Debian's package builds give it), else the
# time of the last commit, else, outside a git clone, midnight (UTC) of the newest release in
# CHANGELOG.md. It is set in BITOVICHOK_SOURCE_DATE_EPOCH, in seconds since 1970, and written
# to the file source-date-epoch of the build folder for the packaging scripts.

# The days from 1970-01-01 to a date of the Gregorian calendar.
function(bitovichok_days_since_1970 year month day out)
    if(month LESS_EQUAL 2)
        math(EXPR year "${year} - 1")
        math(EXPR month "${month} + 9")
    else()
        math(EXPR month "${month} - 3")
    endif()
    math(EXPR era "${year} / 400")
    math(EXPR year_of_era "${year} - ${era} * 400")
    math(EXPR day_of_year "(153 * ${month} + 2) / 5 + ${day} - 1")
    math(EXPR day_of_era
         "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
    math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
    set(${out} ${days} PARENT_SCOPE)
endfunction()

if(DEFINED ENV{SOURCE_DATE_EPOCH})
    set(BITOVICHOK_SOURCE_DATE_EPOCH $ENV{SOURCE_DATE_EPOCH})
else()
    find_package(Git QUIET)
    if(GIT_FOUND)
        execute_process(COMMAND ${GIT_EXECUTABLE} log -1 --format=%ct
                        WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                        OUTPUT_VARIABLE BITOVICHOK_SOURCE_DATE_EPOCH
                        OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
    endif()
    if(NOT BITOVICHOK_SOURCE_DATE_EPOCH)
        file(STRINGS ${PROJECT_SOURCE_DIR}/CHANGELOG.md newest_release LIMIT_COUNT 1
             REGEX "^## .* \\([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]\\)$")
        string(REGEX MATCH "([0-9]+)-0?([0-9]+)-0?([0-9]+)\\)$" date "${newest_release}")
        bitovichok_days_since_1970(${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${CMAKE_MATCH_3} days)
        math(EXPR BITOVICHOK_SOURCE_DATE_EPOCH "${days} * 86400")
    endif()
endif()
if(NOT BITOVICHOK_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    message(FATAL_ERROR
        "SOURCE_DATE_EPOCH is '${BITOVICHOK_SOURCE_DATE_EPOCH}', not a number of seconds")
endif()
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/source-date-epoch
     CONTENT "${BITOVICHOK_SOURCE_DATE_EPOCH}\n")

# The source and build folders are named relatively in the binaries (in the names of source
# files that assertions and debug information keep), as Debian's builds do.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                        -ffile-prefix-map=${PROJECT_BINARY_DIR}=.)
endif()

# MinGW's linker writes the time of the link into a program's or library's header and into
# the table of a library's exports: none there. strip writes SOURCE_DATE_EPOCH into the
# headers when build.sh puts the program folder together; a program linked again or not, when
# that time changes, is the same.
if(MINGW)
    add_link_options(LINKER:--no-insert-timestamp)
endif()

# Runs the custom commands of the calling folder's CMakeLists.txt with SOURCE_DATE_EPOCH set:
# Qt's resource compiler then writes that time for every file it embeds, not the file's own.
function(bitovichok_custom_commands_at_source_date)
    set_property(DIRECTORY PROPERTY RULE_LAUNCH_CUSTOM
        "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${BITOVICHOK_SOURCE_DATE_EPOCH}")
endfunction()
