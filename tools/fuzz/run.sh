#!/usr/bin/env bash
# Builds the JSON and patch fuzzers with clang's libFuzzer and runs each for SECONDS (default 300). What a run finds
# is left in tools/fuzz/findings/; keep each as a case in the tests.
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-300}
out=build/fuzz
mkdir -p "$out" tools/fuzz/findings
sources=(src/framework/core/{JsonReader,JsonText,PropertyTree,Log,Logger,Format,ReflectionUtility,Exceptions,ThreadUtility,ThreeWayMerge}.cpp
         src/engine/core/{Console,Ref}.cpp)
flags=(-std=c++20 -O1 -g -Isrc -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined)
for fuzzer in JsonFuzz PatchFuzz; do
    clang++-14 "${flags[@]}" "tools/fuzz/$fuzzer.cpp" "${sources[@]}" -o "$out/$fuzzer"
done
corpus_of() { [[ $1 == JsonFuzz ]] && echo json || echo patch; }
for fuzzer in JsonFuzz PatchFuzz; do
    work="$out/corpus-$(corpus_of $fuzzer)"
    mkdir -p "$work"
    "$out/$fuzzer" -max_total_time="$seconds" -timeout=5 -max_len=4096 -artifact_prefix=tools/fuzz/findings/ \
        "$work" "tools/fuzz/corpus/$(corpus_of $fuzzer)" &
done
wait
