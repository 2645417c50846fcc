#!/usr/bin/env bash
# Plays a short game by ear: the game on an X server of its own (Xvfb, under
# openbox) with the desktop's screen reader, Orca, running and its speech
# logged as text (speech-dispatcher speaking into a silent output), driven
# with the keyboard alone, 3 X 3 against the computer. Then checks what Orca
# said: every square the player turned up with its number, every pop-up's
# sentence and the pair it scores once, every change of turn once, cheat mode
# on and off, the scores on F8, and nothing said twice.
#
#   scripts/screen-reader-check.sh [LOG]
#
# Installs what is missing (Orca, speech-dispatcher, the accessibility bus and
# the packages of scripts/install-deps.sh), builds the game in build/ as
# scripts/play.sh does, and writes what Orca said to LOG (by default
# build/screen-reader.log). Ends with status 0 when every check passes.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

scripts/install-deps.sh orca speech-dispatcher at-spi2-core python3
continue_as_folder_owner "$PWD/scripts/screen-reader-check.sh" "$@"
check_build_folder_is_yours build
configure play
cmake --build --preset play
exec python3 scripts/screen_reader_game.py build/app "${1:-build/screen-reader.log}"
