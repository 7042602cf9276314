# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Read by every project() of the Windows and the browser Qt's builds (CMAKE_PROJECT_INCLUDE,
# windows/build-qt.sh and browser/build-qt.sh). Qt builds most of its modules as unity builds
# (several source files compiled as one), but not two of the largest: Gui on Windows, and the
# HarfBuzz it bundles, whose files each read the same large headers again; for Windows the two
# were half of the whole build's compile time. Once every target of Qt is made, both are
# turned into unity builds too: the Windows build then takes a quarter less.
# - Gui: two of its Windows files define helpers of the same names as others (the Direct3D 11
#   and 12 back ends; the GDI and DirectWrite font engines' OS/2 table), so they stay apart.
# - HarfBuzz is written to be compiled as one file. Its subsetter (hb-subset*.cc), which makes
#   font subsets and which nothing in Qt calls, is left out: Gui links the same without it, and
#   exports the same.
if(NOT COMMAND _bitovichok_unity_builds)
    function(_bitovichok_unity_builds)
        if(TARGET Gui)
            get_target_property(gui_sources_dir Gui SOURCE_DIR)
            set_target_properties(Gui PROPERTIES UNITY_BUILD ON)
            set_source_files_properties("${gui_sources_dir}/rhi/qrhid3d12.cpp"
                "${gui_sources_dir}/text/windows/qwindowsfontengine.cpp"
                TARGET_DIRECTORY Gui PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
        endif()
        if(TARGET BundledHarfbuzz)
            # Its sources are named relative to its own folder, and would be taken as files of
            # this one.
            get_target_property(harfbuzz_sources BundledHarfbuzz SOURCES)
            get_target_property(harfbuzz_sources_dir BundledHarfbuzz SOURCE_DIR)
            list(TRANSFORM harfbuzz_sources PREPEND "${harfbuzz_sources_dir}/" REGEX "^[^/$]")
            list(FILTER harfbuzz_sources EXCLUDE REGEX "/hb-subset[^/]*$")
            set_property(TARGET BundledHarfbuzz PROPERTY SOURCES ${harfbuzz_sources})
            set_source_files_properties(${harfbuzz_sources} TARGET_DIRECTORY BundledHarfbuzz
                PROPERTIES SKIP_UNITY_BUILD_INCLUSION OFF)
            set_target_properties(BundledHarfbuzz PROPERTIES UNITY_BUILD ON)
        endif()
    endfunction()
    cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL _bitovichok_unity_builds)
endif()
