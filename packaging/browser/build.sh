#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Makes the trainer for the browser, in one go: the Qt for WebAssembly it needs (built once by
# build-qt.sh and kept in a cache folder), the program, and the folder of static files that a
# web server serves, in build-browser/page/, with its zip package in build-browser/packages/;
# and the further targets named as arguments.
#
#   packaging/browser/build.sh [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$PWD/build-browser

qt=$(packaging/browser/build-qt.sh | tail -n 1)
export EMSDK=/usr/share/emscripten
export PATH=$EMSDK:$PATH

# Debian's Qt (since 6.8) loads the CMake packages of no plugin unless asked to; a static
# program without them has no platform plugin and stops at its start.
"$qt/bin/qt-cmake" -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
cmake --build "$build" --target bitovichok-page "$@"
packaging/browser/package.sh "$build"
