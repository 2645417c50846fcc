#!/usr/bin/env bash
# Builds the benchmark program (Google Benchmark) in Release and runs it: a
# deal of each grid size, the computer's pick with a full Savant memory, a
# whole 8 X 8 game, and the main window's 8 X 8 deal against making 64 plain
# labels, with their ratio printed last. Needs no display. Arguments go to the
# program, e.g. --benchmark_filter=Deal or --benchmark_repetitions=5.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

scripts/install-deps.sh
continue_as_folder_owner "$PWD/scripts/benchmarks.sh" "$@"
check_build_folder_is_yours build-bench
configure bench
cmake --build --preset bench --target talvo_benchmarks
exec build-bench/bench/talvo_benchmarks "$@"
