#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Checks that a program folder for Windows is complete: every DLL that a program or library in
# it imports is either shipped in the folder itself or a DLL of Windows. Lists what is missing
# and fails if anything is.
#
#   check-imports.sh FOLDER
set -euo pipefail
folder=$1

# The DLLs of Windows 10 and 11 that Qt, the MinGW runtime and the program import.
system_dlls=" $(tr '\n' ' ' <<'LIST'
advapi32.dll authz.dll comdlg32.dll d3d11.dll d3d12.dll d3d9.dll dwmapi.dll dwrite.dll dxgi.dll gdi32.dll
imm32.dll kernel32.dll mpr.dll msvcrt.dll netapi32.dll ole32.dll oleaut32.dll setupapi.dll
shcore.dll shell32.dll shlwapi.dll user32.dll userenv.dll uxtheme.dll version.dll winmm.dll
winspool.drv ws2_32.dll wtsapi32.dll
LIST
)"

shipped=" $(find "$folder" -maxdepth 1 -iname '*.dll' -printf '%f\n' | tr 'A-Z' 'a-z' | tr '\n' ' ') "
missing=0
while IFS= read -r -d '' binary; do
    while read -r dll; do
        lower=$(echo "$dll" | tr 'A-Z' 'a-z')
        case "$shipped$system_dlls" in
            *" $lower "*) ;;
            *) case "$lower" in
                   api-ms-win-*) ;;
                   *) echo "${binary#"$folder"/} imports $dll, which is neither shipped nor part of Windows" >&2
                      missing=1 ;;
               esac ;;
        esac
    done < <(x86_64-w64-mingw32-objdump -p "$binary" | sed -n 's/^\s*DLL Name: //p')
done < <(find "$folder" -type f \( -iname '*.exe' -o -iname '*.dll' \) -print0)
exit $missing
