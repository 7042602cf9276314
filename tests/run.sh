#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Builds the trainer and runs every test. Needs the packages named in the README.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs the tests of the build folder BUILD (with ctest's further options), as many at once as
# there are cores, so that a test that waits leaves its core to one that computes. Where some
# fail, their failed checks are repeated at the end, where a log cut short still shows them.
run_tests() {
    local build=$1
    shift
    if ! ctest --test-dir "$build" --output-on-failure --parallel "$(nproc)" "$@"; then
        echo "== the failed checks in $build" >&2
        grep -h -A1 '^FAIL!' "$build/Testing/Temporary/LastTest.log" >&2 || true
        return 1
    fi
}

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBITOVICHOK_SANITIZE=ON

# The plain build's tests, the real screen reader's among them (with the packages the README
# installs for it), spend most of their minutes waiting for speech: they run while the
# sanitizer build compiles, and their report is shown when it is done.
BITOVICHOK_REQUIRE_SCREEN_READER=1 run_tests build >build/tests.log 2>&1 &
plain_tests=$!
trap 'kill $plain_tests 2>/dev/null || true' EXIT
cmake --build build-sanitize
plain_status=0
wait $plain_tests || plain_status=$?
cat build/tests.log

# The same tests once more, built with AddressSanitizer and UndefinedBehaviorSanitizer: any
# report fails its test. The package check is left to the plain build.
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
    run_tests build-sanitize --exclude-regex debian_package
exit $plain_status
