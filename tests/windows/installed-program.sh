# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Sourced by the tests of the two installers: what both must do, checked the same way, in the
# Wine prefix of the caller. The caller names itself in $test_name.
#
#   source installed-program.sh

drive_c=$WINEPREFIX/drive_c
folder="$drive_c/Program Files/Bitovichok"
windows_folder='C:\Program Files\Bitovichok'
uninstall_keys='Software\Microsoft\Windows\CurrentVersion\Uninstall'

fail() {
    echo "$test_name: $*" >&2
    exit 1
}

# The installers and uninstallers may return before their work is done: wait for every program
# of the prefix to end.
run_and_wait() {
    wine64 "$@"
    wineserver -w
}

# The installed folder holds the program folder's files, with their contents, and the extra
# files named.
expect_installed_program() {
    local stage=$1
    shift
    diff <( (cd "$stage" && find . -type f; [ $# = 0 ] || printf './%s\n' "$@") | LC_ALL=C sort) \
        <(cd "$folder" && find . -type f | LC_ALL=C sort) >&2 ||
        fail "the installed folder differs from the program folder (< program folder, > installed)"
    (cd "$stage" && find . -type f ! -exec cmp -s {} "$folder/{}" \; -print) | grep . >&2 &&
        fail "installed files differ from those of the program folder"
    return 0
}

# A shortcut names its target in its link information and its working folder (with a
# backslash at its end or without) among its strings, in UTF-16.
expect_shortcut() {
    [ -f "$1" ] || fail "no shortcut $1"
    x86_64-w64-mingw32-strings "$1" | grep -qxF "$windows_folder\\bitovichok.exe" ||
        fail "the shortcut $1 does not start the installed program"
    x86_64-w64-mingw32-strings -el "$1" | grep -qxF -e "$windows_folder" -e "$windows_folder\\" ||
        fail "the shortcut $1 does not start the program in its folder"
}

# A value of the machine's registry as Wine keeps it in its file, where every letter outside
# ASCII is written as \x and its code: Wine's reg prints such letters as question marks.
#   registry_value 'Software\...\Key' Name
registry_value() {
    wineserver -w
    section="[${1//\\/\\\\}]" name="\"$2\"=" awk '
        index($0, ENVIRON["section"]) == 1 { inside = 1; next }
        /^\[/ { inside = 0 }
        inside && index($0, ENVIRON["name"]) == 1 { print substr($0, length(ENVIRON["name"]) + 1) }
    ' "$WINEPREFIX/system.reg"
}
# A text as registry_value gives it.
registry_text() {
    printf '%s' "$1" |
        perl -CS -ne 's/([\\"])/\\$1/g; s/([^\x00-\x7f])/sprintf("\\x%x", ord($1))/ge; print "\"$_\"\n"'
}

# After an uninstall the program folder holds the teacher's changed 1.txt and nothing else.
expect_only_changed_file_left() {
    local left
    left=$(cd "$folder" 2>/dev/null && find . -mindepth 1 | LC_ALL=C sort | tr '\n' ' ')
    [ "$left" = "./1.txt " ] || fail "the uninstall left in the program folder: ${left:-nothing}"
    [ "$(cat "$folder/1.txt")" = "$1" ] || fail "the uninstall changed the teacher's 1.txt"
}

# The teacher changes 1.txt (its time becomes later than the installation) and prints what the
# file now holds.
change_task_file() {
    echo "11111111" >>"$folder/1.txt"
    cat "$folder/1.txt"
}
