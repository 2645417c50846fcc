#!/usr/bin/env bash
# Runs a window test program where Qt sends its accessibility events, as on a
# desktop with a screen reader: in a session of its own (scripts/lib/
# x_session.py: an X server, a session bus and the desktop's accessibility
# bus), with Qt's accessibility switched on. The offscreen platform the window
# tests otherwise use sends no accessibility event at all. Tests that check
# those events see TALVO_ACCESSIBILITY_BUS and fail if the events do not flow.
# Usage: on_accessibility_bus.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

x_session=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/x_session.py
exec python3 "$x_session" --accessibility-bus -- env QT_QPA_PLATFORM=xcb \
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TALVO_ACCESSIBILITY_BUS=1 "$@"
