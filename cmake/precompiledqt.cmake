# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Qt's headers are most of what the compiler reads for each of our files: reading them again
# and again took about a third of a build's CPU time. They are compiled once per build instead,
# as a precompiled header for each set of Qt modules that our targets use (Gui; Widgets;
# Widgets with Test), and every target of the set reuses it. GCC uses such a header only where
# no definition changes what it declares, and -Winvalid-pch says where it could not.

# The Qt modules that TARGET uses, through our own libraries too.
function(_bitovichok_qt_modules target result)
    set(modules)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    get_target_property(interface ${target} INTERFACE_LINK_LIBRARIES)
    foreach(library IN LISTS libraries interface)
        if(library MATCHES "^Qt6::(Core|Gui|Widgets|Test)$")
            list(APPEND modules ${CMAKE_MATCH_1})
        elseif(TARGET ${library})
            get_target_property(imported ${library} IMPORTED)
            if(NOT imported)
                _bitovichok_qt_modules(${library} inner)
                list(APPEND modules ${inner})
            endif()
        endif()
    endforeach()
    list(REMOVE_DUPLICATES modules)
    set(${result} ${modules} PARENT_SCOPE)
endfunction()

# The shared header of the module set NAME, holding HEADERS. Made in the folder of the targets
# that use it: Qt Test defines the test's build folder (QT_TESTCASE_BUILDDIR) for each.
function(bitovichok_shared_qt_header name headers modules)
    file(WRITE ${CMAKE_CURRENT_BINARY_DIR}/qtheaders_${name}.cpp "")
    add_library(qtheaders_${name} OBJECT ${CMAKE_CURRENT_BINARY_DIR}/qtheaders_${name}.cpp)
    set_target_properties(qtheaders_${name} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    list(TRANSFORM modules PREPEND Qt6::)
    target_link_libraries(qtheaders_${name} PRIVATE ${modules})
    target_precompile_headers(qtheaders_${name} PRIVATE ${headers})
endfunction()

# AUTOMOC compiles the moc files of a target's headers in one file of its own, which is all but
# empty where no header needs moc (a test that includes its own moc file): loading the shared
# header would cost that file nearly a second, for nothing.
function(_bitovichok_skip_empty_moc_file target)
    get_target_property(sources ${target} SOURCES)
    get_target_property(source_folder ${target} SOURCE_DIR)
    foreach(source IN LISTS sources)
        get_filename_component(source "${source}" ABSOLUTE BASE_DIR "${source_folder}")
        get_filename_component(folder "${source}" DIRECTORY)
        get_filename_component(name "${source}" NAME_WLE)
        # AUTOMOC reads the header of each source's name, listed or not.
        if(EXISTS "${folder}/${name}.h")
            file(STRINGS "${folder}/${name}.h" meta_object REGEX "Q_OBJECT|Q_GADGET|Q_NAMESPACE"
                 LIMIT_COUNT 1)
            if(meta_object)
                return()
            endif()
        endif()
    endforeach()
    get_target_property(build_folder ${target} BINARY_DIR)
    set_source_files_properties("${build_folder}/${target}_autogen/mocs_compilation.cpp"
        TARGET_DIRECTORY ${target} PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Gives every C++ target under DIRECTORY the shared header of its module set, but for those
# whose DISABLE_PRECOMPILE_HEADERS is set: they define what changes Qt's headers.
function(_bitovichok_reuse_shared_headers directory)
    get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        get_target_property(disabled ${target} DISABLE_PRECOMPILE_HEADERS)
        if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$"
           OR target MATCHES "^qtheaders_" OR disabled)
            continue()
        endif()
        _bitovichok_qt_modules(${target} modules)
        if("Test" IN_LIST modules)
            if(NOT "Widgets" IN_LIST modules OR NOT TARGET qtheaders_test)
                continue()
            endif()
            set(set test)
        elseif("Widgets" IN_LIST modules)
            set(set widgets)
        elseif("Gui" IN_LIST modules)
            set(set gui)
        else()
            continue()
        endif()
        target_precompile_headers(${target} REUSE_FROM qtheaders_${set})
        _bitovichok_skip_empty_moc_file(${target})
        target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU,Clang>:-Winvalid-pch>)
    endforeach()
    get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
    foreach(subdirectory IN LISTS subdirectories)
        _bitovichok_reuse_shared_headers(${subdirectory})
    endforeach()
endfunction()

function(bitovichok_precompile_qt_headers)
    bitovichok_shared_qt_header(gui "<QtGui>" "Gui")
    bitovichok_shared_qt_header(widgets "<QtWidgets>" "Widgets")
    _bitovichok_reuse_shared_headers(${CMAKE_SOURCE_DIR})
endfunction()
