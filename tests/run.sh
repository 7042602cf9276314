#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Builds the trainer and runs every test. Needs the packages named in the README.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
# The real screen reader's test runs here, with the packages the README installs for it.
BITOVICHOK_REQUIRE_SCREEN_READER=1 ctest --test-dir build --output-on-failure

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: any
# report fails its test. The package check is left to the plain build.
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBITOVICHOK_SANITIZE=ON
cmake --build build-sanitize
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --exclude-regex debian_package
