#!/usr/bin/env bash
# Runs clang-tidy on every C++ source file of the project, with the compile commands of the build folder given. The
# build is made by GCC, whose warning options clang does not all know.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
tidy=$(command -v clang-tidy-16 || command -v clang-tidy)
git ls-files -z -- 'src/*.cpp' 'tests/*.cpp' 'tools/*.cpp' |
    xargs -0 -P "$(($(nproc) / 2 > 0 ? $(nproc) / 2 : 1))" -n 8 "$tidy" -p "$build" --quiet \
        --extra-arg=-Wno-unknown-warning-option
