#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz/ (a build of its own:
# the normal build and the tests stay with g++) and runs each of them for the
# given number of seconds, one after the other.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]
#
# SECONDS defaults to 60; the targets are fuzz_file_decoders and fuzz_start_up
# (both by default). Each starts from its seed corpus in fuzz/corpus/TARGET/;
# what it learns on the way goes to build-fuzz/corpus/TARGET/ and any input
# that breaks the program to build-fuzz/findings/TARGET/, never into the
# source. The status is 1 when a target found something.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

seconds=${1:-60}
if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "Usage: scripts/fuzz.sh [SECONDS] [TARGET...]" >&2
    exit 2
fi
shift $(($# > 0 ? 1 : 0))
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_file_decoders fuzz_start_up)

scripts/install-deps.sh clang libclang-rt-14-dev
continue_as_folder_owner "$PWD/scripts/fuzz.sh" "$seconds" "${targets[@]}"
check_build_folder_is_yours build-fuzz
configure fuzz
cmake --build --preset fuzz --target "${targets[@]}"

# The start-up target writes the two data files at every input: a directory in
# memory spares the disk.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
    export TMPDIR=/dev/shm
fi

status=0
for target in "${targets[@]}"; do
    corpus=build-fuzz/corpus/$target
    findings=build-fuzz/findings/$target
    mkdir -p "$corpus" "$findings"
    echo "Fuzzing $target for $seconds s"
    if ! build-fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" "fuzz/corpus/$target" \
        2>"build-fuzz/$target.log"; then
        status=1
    fi
    grep -E '^(stat::number_of_executed_units|stat::new_units_added|broken property|==[0-9]+==ERROR|SUMMARY)' \
        "build-fuzz/$target.log" || true
    if [ -n "$(ls -A "$findings")" ]; then
        echo "$target found inputs that break the program, in $findings/ (log: build-fuzz/$target.log)"
        status=1
    else
        echo "$target: nothing found"
    fi
done
exit "$status"
