# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Reads CHANGELOG.md at configure time and writes its releases in the two forms the packaging
# needs: the Debian changelog of the package and the <release> elements of the AppStream
# metainfo. The file's form is told at its top; a line outside that form stops the configure.

# The day of the week of a date, 0 for Sunday (Sakamoto's method).
function(bitovichok_weekday year month day out)
    set(offsets 0 3 2 5 0 3 5 1 4 6 2 4)
    math(EXPR index "${month} - 1")
    list(GET offsets ${index} offset)
    if(month LESS 3)
        math(EXPR year "${year} - 1")
    endif()
    math(EXPR weekday "(${year} + ${year} / 4 - ${year} / 100 + ${year} / 400 + ${offset} + ${day}) % 7")
    set(${out} ${weekday} PARENT_SCOPE)
endfunction()

# The date of a release as a Debian changelog writes it (RFC 2822), at midnight UTC.
function(bitovichok_debian_date year month day out)
    set(weekdays Sun Mon Tue Wed Thu Fri Sat)
    set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
    math(EXPR month_number "${month}")
    math(EXPR day_number "${day}")
    bitovichok_weekday(${year} ${month_number} ${day_number} weekday)
    list(GET weekdays ${weekday} weekday_name)
    math(EXPR month_index "${month_number} - 1")
    list(GET months ${month_index} month_name)
    set(${out} "${weekday_name}, ${day} ${month_name} ${year} 00:00:00 +0000" PARENT_SCOPE)
endfunction()

function(bitovichok_xml_text text out)
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The Debian changelog and the metainfo's release notes as a release's items come in.
macro(bitovichok_close_item)
    if(NOT item STREQUAL "")
        bitovichok_xml_text("${item}" item)
        string(APPEND releases "        <li>${item}</li>\n")
        set(item "")
    endif()
endmacro()

macro(bitovichok_close_release)
    bitovichok_close_item()
    if(NOT signature_date STREQUAL "")
        string(APPEND debian "\n -- ${maintainer}  ${signature_date}\n")
        string(APPEND releases "      </ul>\n    </description>\n  </release>\n")
        set(signature_date "")
    endif()
endmacro()

# Reads <changelog> and sets, in the caller's scope:
#   <prefix>_VERSION   the newest release's version,
#   <prefix>_DEBIAN    the Debian changelog of <package>, signed by <maintainer>,
#   <prefix>_RELEASES  the metainfo's <release> elements, newest first, indented for <releases>.
function(bitovichok_read_changelog changelog package maintainer prefix)
    file(READ "${changelog}" text)
    # The lines become a list; semicolons and brackets, which a list would take as its own,
    # are stood in for by control characters until the text is written.
    string(ASCII 28 semicolon)
    string(ASCII 29 open_bracket)
    string(ASCII 30 close_bracket)
    string(REPLACE ";" "${semicolon}" text "${text}")
    string(REPLACE "[" "${open_bracket}" text "${text}")
    string(REPLACE "]" "${close_bracket}" text "${text}")
    string(REGEX REPLACE "\n$" "" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")

    set(debian "")
    set(releases "")
    set(newest "")
    set(signature_date "")
    set(item "")
    set(number 0)
    foreach(line IN LISTS lines)
        math(EXPR number "${number} + 1")
        if(line MATCHES "^  ([^ ].*)$" AND NOT item STREQUAL "")
            string(APPEND item " ${CMAKE_MATCH_1}")
            string(APPEND debian "    ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^- (.+)$" AND NOT signature_date STREQUAL "")
            bitovichok_close_item()
            set(item "${CMAKE_MATCH_1}")
            string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
        elseif(line MATCHES "^## ")
            bitovichok_close_release()
            if(NOT line MATCHES "^## ([0-9][0-9A-Za-z.+~]*) \\(([0-9][0-9][0-9][0-9])-([0-9][0-9])-([0-9][0-9])\\)$")
                message(FATAL_ERROR "${changelog}:${number}: a release heading is "
                    "'## <version> (<yyyy-mm-dd>)', not '${line}'")
            endif()
            set(version ${CMAKE_MATCH_1})
            set(date "${CMAKE_MATCH_2}-${CMAKE_MATCH_3}-${CMAKE_MATCH_4}")
            bitovichok_debian_date(${CMAKE_MATCH_2} ${CMAKE_MATCH_3} ${CMAKE_MATCH_4}
                signature_date)
            if(newest STREQUAL "")
                set(newest ${version})
            else()
                string(APPEND debian "\n")
            endif()
            string(APPEND debian "${package} (${version}) unstable; urgency=medium\n\n")
            string(APPEND releases "  <release version=\"${version}\" date=\"${date}\">\n"
                "    <description>\n      <ul>\n")
        elseif(line STREQUAL "")
            bitovichok_close_item()
        elseif(NOT signature_date STREQUAL "")
            message(FATAL_ERROR "${changelog}:${number}: within a release only items "
                "('- ' and lines indented by two spaces) and empty lines, not '${line}'")
        endif()
    endforeach()
    bitovichok_close_release()
    if(newest STREQUAL "")
        message(FATAL_ERROR "${changelog} names no release")
    endif()

    foreach(variable debian releases)
        string(REPLACE "${semicolon}" ";" ${variable} "${${variable}}")
        string(REPLACE "${open_bracket}" "[" ${variable} "${${variable}}")
        string(REPLACE "${close_bracket}" "]" ${variable} "${${variable}}")
    endforeach()
    set(${prefix}_VERSION ${newest} PARENT_SCOPE)
    set(${prefix}_DEBIAN "${debian}" PARENT_SCOPE)
    set(${prefix}_RELEASES "${releases}" PARENT_SCOPE)
endfunction()
