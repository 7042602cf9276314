#!/usr/bin/env bash
# Builds the trainer and runs every test. Needs the packages named in the README.
set -euo pipefail
cd "$(dirname "$0")/.."

cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build build
ctest --test-dir build --output-on-failure
