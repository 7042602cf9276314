#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2027 Команда Битовичка <bitovichok@example.org>
# Builds the trainer for the browser and runs its tests in headless Chromium: what CI runs in
# Debian 13, with chromium and python3-websocket installed beside what build.sh needs.
set -euo pipefail
cd "$(dirname "$0")/../.."
packaging/browser/build.sh
ctest --test-dir build-browser --output-on-failure
