#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Makes the Debian package from a finished build into a temporary folder and checks it without
# installing it: its metadata and dependencies, its files, the data files as conffiles, the
# desktop entry and metainfo (also with their validators), the changelog against CHANGELOG.md,
# the hardening of the program, what lintian says, and that the packaged program starts in the
# folder its menu entry names, which holds the committed data files. The package is made from a
# Release build, which alone promises what is checked here (the checked C functions need the
# optimisation, lintian looks for them): a build of any other type is skipped with status 77.
# Usage: check_deb_package.sh <build-folder> <source-folder> <build-type>
set -euo pipefail

build=$1
source=$2
build_type=${3-}
if [[ $build_type != Release ]]; then
    echo "SKIP: the Debian package is made from a Release build, and this build is of type" \
        "'${build_type:-none}'; configure a build with -DCMAKE_BUILD_TYPE=Release to check" \
        "the package"
    exit 77
fi
data=$source/data
app_id=org.example.bitovichok
data_files=(1.txt 2.txt 13.png 14.png 15.png 16.png 17.png 18.png 22.png)
icon_sizes=(16 24 32 48 64 128 256)
# Patterns of package names: Debian 13 renamed Qt's core library for its 64-bit time.
qt_libraries=("libqt6core6(t64)?" libqt6gui6 libqt6widgets6)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log" >&2
    echo "FAIL: cpack could not make the package" >&2
    exit 1
fi
packages=("$work"/*.deb)
if [[ ${#packages[@]} -ne 1 || ! -f ${packages[0]} ]]; then
    echo "FAIL: expected one package in $work, found: ${packages[*]}" >&2
    exit 1
fi
deb=${packages[0]}
dpkg-deb -I "$deb"

# Metadata.
field() { dpkg-deb -f "$deb" "$1"; }
[[ $(field Package) == bitovichok ]] || fail "Package is '$(field Package)'"
[[ $(field Section) == education ]] || fail "Section is '$(field Section)'"
[[ -n $(field Version) ]] || fail "no Version"
[[ $(field Maintainer) =~ ^.+\ \<.+@.+\>$ ]] || fail "Maintainer '$(field Maintainer)' is no name with an address"
[[ -n $(field Description) ]] || fail "no Description"
depends=$(field Depends)
for dependency in "${qt_libraries[@]}" fonts-liberation qt6-translations-l10n; do
    [[ ", $depends," =~ ,\ $dependency[\ ,] ]] || fail "Depends lacks $dependency: $depends"
done

# Files.
dpkg-deb -c "$deb" | awk '{ print $NF }' | sed 's|^\./|/|' >"$work/files"
expected=(/usr/bin/bitovichok
    /usr/bin/bitovichok-check
    "/usr/share/applications/$app_id.desktop"
    "/usr/share/metainfo/$app_id.metainfo.xml"
    /usr/share/doc/bitovichok/copyright
    /usr/share/doc/bitovichok/changelog.gz
    /usr/share/doc/bitovichok/teacher-guide.html
    /usr/share/doc-base/bitovichok-teacher-guide
    /usr/share/man/man1/bitovichok.1.gz
    /usr/share/man/man1/bitovichok-check.1.gz)
for size in "${icon_sizes[@]}"; do
    expected+=("/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
    grep -qxF "$file" "$work/files" || fail "the package lacks $file"
done

root=$work/root
dpkg-deb -x "$deb" "$root"
"$source/tests/guide-opens-offline.sh" "$root/usr/share/doc/bitovichok/teacher-guide.html" ||
    fail "the teacher's guide does not open offline"
entry=$root/usr/share/applications/$app_id.desktop
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
appstreamcli validate --pedantic --no-net "$metainfo" || fail "appstreamcli rejects the metainfo"

# The desktop entry: the installed program, started in the installed data folder.
key() { sed -n "s/^$1=//p" "$entry"; }
[[ $(key Name) == Битовичок ]] || fail "Name is '$(key Name)'"
[[ $(key Icon) == "$app_id" ]] || fail "Icon is '$(key Icon)'"
program=$(key Exec | sed 's/^"\(.*\)"$/\1/')
folder=$(key Path)
[[ $program == /* && -x $root$program && -f $root$program ]] ||
    fail "Exec '$(key Exec)' is not the packaged program"
[[ $folder == /* && -d $root$folder ]] || fail "Path '$folder' is not a packaged folder"
[[ $(key StartupWMClass) == "$(basename "$program")" ]] ||
    fail "StartupWMClass '$(key StartupWMClass)' is not the window class of the program"
for file in "${data_files[@]}"; do
    cmp -s "$data/$file" "$root$folder/$file" ||
        fail "the data folder $folder lacks $file or holds another one"
done

# The data files are the teacher's to change: conffiles under /etc/bitovichok, which dpkg keeps
# at an upgrade when changed, in the folder the menu entry starts the program in. Nothing else
# of the package lies under /etc.
conffolder=/etc/bitovichok
[[ $folder == "$conffolder" ]] || fail "Path '$folder' is not $conffolder"
dpkg-deb -e "$deb" "$work/control"
printf "$conffolder/%s\n" "${data_files[@]}" | sort >"$work/conffiles.expected"
sort "$work/control/conffiles" >"$work/conffiles" 2>/dev/null || : >"$work/conffiles"
diff -u "$work/conffiles.expected" "$work/conffiles" >&2 ||
    fail "the package's conffiles are not the data files under $conffolder"
grep '^/etc/.*[^/]$' "$work/files" | sort | diff -u "$work/conffiles.expected" - >&2 ||
    fail "the files under /etc are not the data files under $conffolder"

# One licence everywhere: the copyright file in Debian's machine-readable form and the metainfo
# name GPL 3 or later, whose text LICENSE holds.
copyright=$root/usr/share/doc/bitovichok/copyright
[[ $(head -n 1 "$copyright") == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" ]] ||
    fail "the copyright file is not in the machine-readable form"
grep -qx 'License: GPL-3+' "$copyright" || fail "the copyright file does not name GPL-3+"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$metainfo" ||
    fail "the metainfo does not name GPL-3.0-or-later"
grep -q 'Version 3, 29 June 2007' "$source/LICENSE" || fail "LICENSE is not the GPL 3"

# The Debian changelog and the metainfo's release notes are made from CHANGELOG.md: the same
# releases with their dates and numbers of items, newest first, the newest being the package's
# version.
zcat "$root/usr/share/doc/bitovichok/changelog.gz" >"$work/changelog"
[[ $(dpkg-parsechangelog -l "$work/changelog" -S Version) == "$(field Version)" ]] ||
    fail "the changelog's newest entry is not version $(field Version)"
releases_md=$(awk '/^## / { if (v) print v, d, n; v = $2; d = $3; gsub(/[()]/, "", d); n = 0 }
    v && /^- / { n++ }
    END { if (v) print v, d, n }' "$source/CHANGELOG.md")
releases_debian=$(awk -F '  ' '/^bitovichok / { split($0, h, /[()]/); v = h[2]; n = 0 }
    /^  \* / { n++ }
    /^ -- / { print v "|" $2 "|" n }' "$work/changelog" |
    while IFS='|' read -r version date items; do
        echo "$version $(date -u -d "$date" +%F) $items"
    done)
releases_metainfo=$(awk '/<release / { split($0, a, "\""); v = a[2]; d = a[4]; n = 0 }
    /<li>/ { n++ }
    /<\/release>/ { print v, d, n }' "$metainfo")
[[ -n $releases_md && $(head -n 1 <<<"$releases_md") == "$(field Version) "* ]] ||
    fail "CHANGELOG.md's newest release is not version $(field Version): $releases_md"
[[ $releases_debian == "$releases_md" ]] ||
    fail "the Debian changelog has the releases '$releases_debian', CHANGELOG.md '$releases_md'"
[[ $releases_metainfo == "$releases_md" ]] ||
    fail "the metainfo has the releases '$releases_metainfo', CHANGELOG.md '$releases_md'"

# The metainfo's screenshots are the committed ones of docs/guide/, at https addresses.
mapfile -t screenshots < <(sed -n 's|.*<image>\(.*\)</image>.*|\1|p' "$metainfo")
((${#screenshots[@]} > 0)) || fail "the metainfo has no screenshots"
for url in "${screenshots[@]}"; do
    [[ $url == https://* && -f $source/docs/guide/$(basename "$url") ]] ||
        fail "the screenshot $url is no https address of a picture in docs/guide/"
done

# Hardened as Debian builds its packages: relocations read-only (GNU_RELRO) and bound at
# start-up (BIND_NOW), and the stack protector, seen in the program. The checked variants of
# the C library's functions (_FORTIFY_SOURCE) are seen in the compile commands: our code calls
# no C string or memory function on an object of known size, so there is no __*_chk call to
# see in the program.
binary=$root$program
grep -q GNU_RELRO <<<"$(readelf -lW "$binary")" ||
    fail "the program has no read-only relocations"
grep -Eq '\(FLAGS(_1)?\).* (BIND_)?NOW' <<<"$(readelf -dW "$binary")" ||
    fail "the program's symbols are not bound at start-up"
grep -Eq ' __stack_chk_fail(@| |$)' <<<"$(readelf --dyn-syms -W "$binary")" ||
    fail "the program has no stack protector"
grep '"command":' "$build/compile_commands.json" >"$work/commands" ||
    fail "the build has no compile commands"
unchecked=$(grep -cv -- '-D_FORTIFY_SOURCE=2 ' "$work/commands" || true)
[[ $unchecked -eq 0 ]] || fail "$unchecked compile commands do not define _FORTIFY_SOURCE=2"

# lintian, with its info and pedantic tags: no error, and no tag but those accepted here, each
# for the reason given. An accepted tag that lintian no longer reports is taken off the list.
accepted_tags=(
    # CPack strips the program with a plain `strip`, which keeps the .comment section: the
    # compiler's version, some 40 bytes. Debian's own tools would remove it; it does no harm.
    binary-has-unneeded-section
)
lintian --display-info --pedantic --fail-on none "$deb" >"$work/lintian" 2>"$work/lintian.err" || {
    cat "$work/lintian.err" >&2
    fail "lintian could not check the package"
}
cat "$work/lintian"
while read -r level _ tag _; do
    if [[ $level == E: ]]; then
        fail "lintian reports the error $tag"
    elif [[ ! " ${accepted_tags[*]} " =~ \ $tag\  ]]; then
        fail "lintian reports $tag ($level), which the test does not accept"
    fi
done < <(grep -E '^[EWIP]: ' "$work/lintian")
for tag in "${accepted_tags[@]}"; do
    grep -Eq "^[EWIP]: [^ ]+ $tag( |$)" "$work/lintian" ||
        fail "lintian no longer reports the accepted tag $tag: take it off the list"
done

# The packaged program starts in that folder and keeps running until it is stopped.
if [[ -x $root$program && -d $root$folder ]]; then
    status=0
    (cd "$root$folder" && QT_QPA_PLATFORM=offscreen timeout 2 "$root$program") || status=$?
    [[ $status -eq 124 ]] || fail "the packaged program ended by itself with status $status"
fi

if ((failures > 0)); then
    echo "$failures check(s) failed" >&2
    exit 1
fi
echo "The package $(basename "$deb") passed every check"
