# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# shellcheck shell=bash
# Sourced by the scripts that make a package of a folder (packaging/windows/build.sh,
# packaging/browser/package.sh): the note for the teacher, and the folder's files with one time
# and the same modes, zipped in one order, so that the package is the same bytes whoever
# builds it when. SOURCE_DATE_EPOCH must be set.

# The note SOURCE as Notepad reads it best, Windows 7's too: with a byte-order mark and CRLF
# line ends, written to DESTINATION.
write_teacher_note() {
    { printf '\xef\xbb\xbf'; sed 's/$/\r/' "$1"; } > "$2"
}

# Every file and folder in FOLDER readable by all, writable by its owner, at SOURCE_DATE_EPOCH.
settle_files() {
    chmod -R u=rwX,go=rX "$1"
    find "$1" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
}

# The zip ZIP of the folder PARENT/NAME (a folder or a link to one), its files under NAME/ in
# sorted order.
zip_folder() {
    local parent=$1 name=$2 zip=$3
    # libarchive writes each file's access and change times beside the given time as well.
    (cd "$parent/$name" && find . -type f -printf "$name/%P\n" | LC_ALL=C sort) |
        (cd "$parent" && cmake -E tar cf "$zip" --format=zip --files-from=/dev/stdin \
            --mtime="$(date -u -d "@$SOURCE_DATE_EPOCH" '+%Y-%m-%d %H:%M:%S UTC')")
    strip-nondeterminism --type zip --timestamp "$SOURCE_DATE_EPOCH" "$zip"
}
