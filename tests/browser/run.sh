#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Builds the trainer for the browser and runs its tests in headless Chromium: what CI runs in
# Debian 13, with chromium and python3-websocket installed beside what build.sh needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
packaging/browser/build.sh
# Two at a time: a third less time on two cores, each test with its own Chromium and server.
ctest --test-dir build-browser -j2 --output-on-failure
