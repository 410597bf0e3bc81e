#!/usr/bin/env bash
# Configures the project into build/ and builds the targets named (every target when none
# is named). ./run builds the program and its folder, ./test everything.
#
#   tools/build.sh [TARGET ...]
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j"$(nproc)" ${1+--target "$@"}
