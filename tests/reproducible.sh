#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Shows that the five packages of a commit (the Debian package, the Windows zip, installer and
# MSI package, the browser's zip) are the same bytes whoever builds them, in whichever folder,
# whenever: makes them in this work tree, which must hold the commit unchanged (on CI a clean
# clone), and at the same time in a clean clone of the commit in another folder, and compares
# them by SHA-256. On a difference it prints diffoscope's summary of it and fails.
# The second build makes only what the packages need, with the Windows Qt and the Qt for
# WebAssembly of the cache. Needs the packages of the README's Windows and browser commands and
# git. With --debian-only it makes and compares the Debian package alone, which needs neither:
# for a release where the Windows and browser packages are not built.
#
#   tests/reproducible.sh [--debian-only]
set -euo pipefail
project=$(cd "$(dirname "$0")/.." && pwd)
debian_only=false
[ "${1:-}" = --debian-only ] && debian_only=true

if [ -n "$(git -C "$project" status --porcelain)" ]; then
    echo "reproducible: the work tree differs from its commit; commit first" >&2
    exit 1
fi

# Builds the program and the five packages in the work tree TREE (again, where anything is not
# up to date), with its output in the file LOG (the browser's in LOG.browser); fails, with the
# end of the log, if one could not be built. The browser's zip is made beside the others: its
# long steps of one thread (the optimiser of the link, brotli) leave a core that the other
# builds use.
build_packages() {
    local tree=$1 log=$2 start=$SECONDS browser='' failed=''
    if ! $debian_only; then
        (cd "$tree" && packaging/browser/build.sh) >"$log.browser" 2>&1 &
        browser=$!
    fi
    (cd "$tree" &&
        cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release &&
        cmake --build build --target bitovichok bitovichok-check &&
        (cd build && cpack -G DEB) &&
        { $debian_only || packaging/windows/build.sh --packages-only; }) >"$log" 2>&1 ||
        failed=$log
    if [ -n "$browser" ] && ! wait "$browser"; then
        failed="$failed $log.browser"
    fi
    if [ -n "$failed" ]; then
        for log in $failed; do tail -n 40 "$log" >&2; done
        echo "reproducible: the packages could not be built in $tree" >&2
        return 1
    fi
    echo "reproducible: built the packages in $tree in $((SECONDS - start)) s"
}
packages_of() {
    ls "$1"/build/bitovichok_*_amd64.deb
    $debian_only || ls "$1"/build-windows/packages/*.zip "$1"/build-windows/packages/*.exe \
        "$1"/build-windows/packages/*.msi "$1"/build-browser/packages/*.zip
}

second=$(mktemp -d /var/tmp/bitovichok-second-build-XXXXXX)
trap 'rm -rf "$second"' EXIT
git clone --quiet "$project" "$second/bitovichok"
git -C "$second/bitovichok" checkout --quiet "$(git -C "$project" rev-parse HEAD)"
# Both builds at once: where one waits on a step of one thread, the other fills the core.
build_packages "$project" "$second/first-build.log" &
first_build=$!
built=true
build_packages "$second/bitovichok" "$second/second-build.log" || built=false
wait "$first_build" || built=false
$built || exit 1

mapfile -t first_packages < <(packages_of "$project")
mapfile -t second_packages < <(packages_of "$second/bitovichok")
expected=5
$debian_only && expected=1
[ "${#first_packages[@]}" = "$expected" ] && [ "${#second_packages[@]}" = "$expected" ] ||
    { echo "reproducible: not $expected package(s) in each build" >&2; exit 1; }
differences=0
for ((i = 0; i < expected; i++)); do
    first=${first_packages[i]} second_package=${second_packages[i]}
    first_hash=$(sha256sum <"$first" | cut -c 1-64)
    second_hash=$(sha256sum <"$second_package" | cut -c 1-64)
    echo "$first_hash  $second_hash  $(basename "$first")"
    if [ "$first_hash" != "$second_hash" ]; then
        differences=$((differences + 1))
        diffoscope --text - "$first" "$second_package" | head -n 80 || true
    fi
done
if [ "$differences" != 0 ]; then
    echo "reproducible: $differences of the $expected package(s) differ between the two builds" >&2
    exit 1
fi
echo "reproducible: every package ($expected) is the same bytes in both builds"
