#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Whether an installed teacher's guide opens offline: every picture it shows lies beside it, and
# it names nothing on a network.
#
#   tests/guide-opens-offline.sh INSTALLED_GUIDE
set -euo pipefail
guide=$1
status=0
while read -r picture; do
    if [[ $picture == *://* || ! -f $(dirname "$guide")/$picture ]]; then
        echo "the teacher's guide $guide shows $picture, which is not installed beside it" >&2
        status=1
    fi
done < <(grep -o 'src="[^"]*"' "$guide" | sed 's/^src="\(.*\)"$/\1/')
exit $status
