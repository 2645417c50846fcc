#!/usr/bin/env bash
# Builds the game and the floor program in Release and compares them with the
# start-up benchmark: time from launch to the first mapped window, and peak
# memory (VmHWM) at that moment, the two programs alternating run by run on a
# private Xvfb. Prints the medians and, last, the medians of the per-pair
# ratios game/floor (the goal is at most 1.00 for both).
#
#   scripts/bench-startup.sh [RUNS]    # RUNS alternating pairs, 20 by default
#
# The benchmark harness and the floor program live in ../shared/bench (or in
# the folder named by TALVO_BENCH_DIR). The game runs from a copy in a scratch
# folder, so no records or settings of yours are touched.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

runs=${1:-20}
case "$runs" in '' | *[!0-9]*)
    echo "usage: scripts/bench-startup.sh [RUNS]" >&2
    exit 2
    ;;
esac
bench=$(cd "${TALVO_BENCH_DIR:-../shared/bench}" 2>/dev/null && pwd) || {
    echo "The start-up benchmark is not in ${TALVO_BENCH_DIR:-../shared/bench}; name its folder with TALVO_BENCH_DIR." >&2
    exit 1
}
missing=()
for tool in Xvfb python3; do
    command -v "$tool" >/dev/null 2>&1 || missing+=("$tool")
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "The benchmark needs ${missing[*]}: as root, run apt-get install --no-install-recommends xvfb python3" >&2
    exit 1
fi

scripts/install-deps.sh
continue_as_folder_owner "$PWD/scripts/bench-startup.sh" "$@"
check_build_folder_is_yours build-bench
configure bench
cmake --build --preset bench --target TalvoConcentration talvo_printing
cmake -S "$bench/floor" -B build-bench/floor -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-bench/floor --target floor

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp build-bench/app/TalvoConcentration build-bench/app/talvo-printing.so "$scratch/"
echo "Game: $scratch/TalvoConcentration; floor: build-bench/floor/floor; $runs pairs."
"$bench/startup.sh" -n "$runs" --vs "$PWD/build-bench/floor/floor" -- "$scratch/TalvoConcentration"
