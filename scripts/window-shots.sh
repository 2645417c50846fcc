#!/usr/bin/env bash
# Takes a picture of every window of the game in one language, as a player
# sees it on an X display (Xvfb), for translators and reviewers:
#
#   scripts/window-shots.sh LANGUAGE FOLDER     (LANGUAGE: de, ja, pt_BR ... or en)
#
# Uses the test build (build-tests, made by scripts/test.sh, or the build folder
# named by TALVO_BUILD); the pictures are
# FOLDER/NN <window>.png, in the order a player meets the windows.
set -euo pipefail
cd "$(dirname "$0")/.."
language=${1:?language}
folder=${2:?folder}
[ "$language" = en ] && language=
program=${TALVO_BUILD:-build-tests}/tests/ui/ui_language_tests
[ -x "$program" ] || { echo "Build the tests first: scripts/test.sh" >&2; exit 1; }
mkdir -p "$folder"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done
# A window manager gives the windows the keyboard, as on a desktop.
DISPLAY=$display openbox >/dev/null 2>&1 &
wm=$!
trap 'kill $wm $xvfb 2>/dev/null || true' EXIT
sleep 0.5
DISPLAY=$display QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    TALVO_SHOTS_LANGUAGE=$language TALVO_SHOTS_FOLDER=$(realpath "$folder") \
    "$program" --gtest_brief=1 --gtest_filter="WindowShots.*"
ls "$folder" | wc -l | xargs echo "pictures in $folder:"
