# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Sourced: makes a new Wine prefix in the given folder for this shell and its children, and
# ends its Wine server when the shell exits.
#
#   source wineprefix.sh FOLDER
export PATH=/usr/lib/wine:$PATH
export WINEPREFIX=$1
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and Wine would offer to download them.
export WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$WINEPREFIX"
trap 'wineserver -k 2>/dev/null || true' EXIT
wine64 wineboot --init
wineserver -w
# Wine has no Arial: Liberation Sans, with the same metrics, stands in, so that the windows
# look as they do on Windows with Arial.
wine64 reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /t REG_SZ /d 'Liberation Sans' /f >/dev/null
