#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# SPDX-FileCopyrightText: 2026 Команда Битовичка <bitovichok@example.org>
# Builds the fuzz targets of the data-file readers with clang and libFuzzer, then runs each for
# a bounded time on seeds made from the committed data files. Stops with a non-zero status and
# keeps the input in build-fuzz/findings/ when a target finds a broken promise or a sanitizer
# report. Usage: fuzz/run.sh [seconds per target, default 60]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_CXX_COMPILER=clang++ -DBITOVICHOK_FUZZ=ON -DBUILD_TESTING=OFF
cmake --build build-fuzz --target fuzz_coderows fuzz_pngfile

runs=$PWD/build-fuzz/runs
mkdir -p "$runs/findings" "$runs/corpus/coderows" "$runs/corpus/pngfile"
rm -rf "$runs/seeds" && mkdir -p "$runs/seeds/coderows" "$runs/seeds/pngfile"

# Code rows: the two committed files, with each kind of line end, and one row short.
for name in 1 2; do
    cp "data/$name.txt" "$runs/seeds/coderows/$name-lf.txt"
    sed 's/$/\r/' "data/$name.txt" >"$runs/seeds/coderows/$name-crlf.txt"
    tr '\n' '\r' <"data/$name.txt" >"$runs/seeds/coderows/$name-cr.txt"
done
sed '3s/.$//' data/1.txt >"$runs/seeds/coderows/short-row.txt"
# Pictures: the committed PNG files.
cp data/*.png "$runs/seeds/pngfile/"

# Inputs up to twice the code-row reader's size bound; pictures up to the largest seed.
declare -A maxLength=([coderows]=131072 [pngfile]=65536)
for target in coderows pngfile; do
    echo "== fuzz_$target for $seconds s"
    build-fuzz/fuzz/fuzz_$target -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -max_len="${maxLength[$target]}" -print_final_stats=1 \
        -artifact_prefix="$runs/findings/$target-" "$runs/corpus/$target" "$runs/seeds/$target"
done
