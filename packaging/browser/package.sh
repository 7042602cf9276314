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
build=$1
page=$build/page
SOURCE_DATE_EPOCH=$(cat "$build/source-date-epoch")
export SOURCE_DATE_EPOCH
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
name=bitovichok-$version-browser

# The note as Notepad reads it best, Windows 7's too: with a byte-order mark and CRLF line ends.
{ printf '\xef\xbb\xbf'; sed 's/$/\r/' packaging/browser/README.txt; } > "$page/README.txt"
tests/guide-opens-offline.sh "$page/teacher-guide.html"
chmod -R u=rwX,go=rX "$page"
find "$page" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +

# The zip's files lie in a folder named as the package, the link to the page folder.
packages=$build/packages
rm -rf "$build/stage" "$packages"
mkdir -p "$build/stage" "$packages"
ln -s ../page "$build/stage/$name"
# libarchive writes each file's access and change times beside the given time as well.
(cd "$page" && find . -type f -printf "$name/%P\n" | LC_ALL=C sort) |
    (cd "$build/stage" && cmake -E tar cf "$packages/$name.zip" --format=zip \
        --files-from=/dev/stdin \
        --mtime="$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')")
strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$packages/$name.zip"
ls -l "$packages"
