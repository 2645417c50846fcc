#!/usr/bin/env bash
# Builds the monkey test in the test build (build-tests/, with AddressSanitizer
# and UndefinedBehaviorSanitizer, as scripts/test.sh makes it) and runs it for
# a long time: random events on every window, offscreen.
#
#   scripts/monkey.sh [EVENTS] [SEED]
#
# EVENTS defaults to 100000; SEED to one from the clock. The seed is printed
# first: the same seed makes the same run again.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

events=${1:-100000}
seed=${2:-$(( $(date +%s%N) % 1000000007 ))}
if ! [[ "$events" =~ ^[0-9]+$ ]] || { [ -n "$seed" ] && ! [[ "$seed" =~ ^[0-9]+$ ]]; }; then
    echo "Usage: scripts/monkey.sh [EVENTS] [SEED]" >&2
    exit 2
fi

scripts/install-deps.sh
continue_as_folder_owner "$PWD/scripts/monkey.sh" "$@"
check_build_folder_is_yours build-tests
configure tests
cmake --build --preset tests --target monkey_tests
export QT_QPA_PLATFORM=offscreen TALVO_MONKEY_EVENTS="$events"
export TALVO_MONKEY_SEED="$seed"
exec build-tests/tests/monkey/monkey_tests
