#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. The game keeps its
# records and settings beside its executable, in build/app/; rebuilding keeps
# them. Arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

# Without a window system the game cannot open: say so before installing or
# building anything. The game makes the same check itself.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] &&
    [[ " $* " != *" -platform "* ]]; then
    echo "$needs_graphical_session: DISPLAY and WAYLAND_DISPLAY are not set." >&2
    exit 1
fi

scripts/install-deps.sh
continue_as_folder_owner "$PWD/scripts/play.sh" "$@"
check_build_folder_is_yours build
configure play
cmake --build --preset play
exec build/app/TalvoConcentration "$@"
