#!/usr/bin/env bash
# Takes a picture of every window of the game in one language, as a player
# sees it on an X display (Xvfb, under openbox), for translators and reviewers:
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
x_session=scripts/lib/x_session.py
[ -x "$program" ] || { echo "Build the tests first: scripts/test.sh" >&2; exit 1; }
mkdir -p "$folder"
# On an X server of its own, under a window manager that gives the windows the
# keyboard, as on a desktop.
python3 "$x_session" --window-manager openbox -- \
    env QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 \
    TALVO_SHOTS_LANGUAGE=$language TALVO_SHOTS_FOLDER="$(realpath "$folder")" \
    "$program" --gtest_brief=1 --gtest_filter="WindowShots.*"
ls "$folder" | wc -l | xargs echo "pictures in $folder:"
