#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Completes the browser's folder that the build made in BUILD/page and makes of it the zip
# package in BUILD/packages/: adds the note for the teacher and zips the folder, the compressed
# copies the build put beside the large files included (the originals stay, for a server that
# sends files as they are). Every file carries the one time of the build (SOURCE_DATE_EPOCH,
# chosen at the configure) and the same modes, and the zip holds them in one order: the same
# bytes whoever builds it when.
#
#   package.sh BUILD
set -euo pipefail
cd "$(dirname "$0")/../.."
# shellcheck source=packaging/folder-package.sh
source packaging/folder-package.sh
build=$1
page=$build/page
SOURCE_DATE_EPOCH=$(cat "$build/source-date-epoch")
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=bitovichok-$version-browser

write_teacher_note packaging/browser/README.txt "$page/README.txt"
tests/guide-opens-offline.sh "$page/teacher-guide.html"
settle_files "$page"

# The zip's files lie in a folder named as the package, the link to the page folder.
packages=$build/packages
rm -rf "$build/stage" "$packages"
mkdir -p "$build/stage" "$packages"
ln -s ../page "$build/stage/$name"
zip_folder "$build/stage" "$name" "$packages/$name.zip"
ls -l "$packages"
