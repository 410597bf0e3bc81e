#!/usr/bin/env bash
# Configures the project into build/ and builds the targets named (every target when none
# is named). ./run builds the program and its folder, ./test everything.
#
#   tools/build.sh [TARGET ...]
#
# The build runs as many jobs as there are processors, or CMAKE_BUILD_PARALLEL_LEVEL when it
# is set. One build at a time in a folder: a second one waits until the first has ended.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/build_lock.sh
hold_build_lock
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
jobs=()
if [[ -z ${CMAKE_BUILD_PARALLEL_LEVEL:-} ]]; then jobs=(-j"$(nproc)"); fi
cmake --build build "${jobs[@]}" ${1+--target "$@"}
