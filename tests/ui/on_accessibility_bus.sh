#!/usr/bin/env bash
# Runs a window test program where Qt sends its accessibility events, as on a
# desktop with a screen reader: on an X server of its own (Xvfb), with a
# session bus and the desktop's accessibility bus (at-spi-bus-launcher), and
# Qt's accessibility switched on. The offscreen platform the window tests
# otherwise use sends no accessibility event at all. Tests that check those
# events see TALVO_ACCESSIBILITY_BUS and fail if the events do not flow.
# Usage: on_accessibility_bus.sh PROGRAM [ARGUMENTS...]
set -uo pipefail

launcher=
for candidate in /usr/libexec/at-spi-bus-launcher /usr/lib/at-spi2-core/at-spi-bus-launcher; do
    [ -x "$candidate" ] && launcher=$candidate && break
done
for tool in Xvfb dbus-run-session "$launcher"; do
    if [ -z "$tool" ] || ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: ${tool:-at-spi-bus-launcher} is not installed (scripts/install-deps.sh installs it)"
        exit 1
    fi
done
# A session bus of its own, where the accessibility bus is looked for.
if [ -z "${TALVO_OWN_SESSION_BUS:-}" ]; then
    TALVO_OWN_SESSION_BUS=1 exec dbus-run-session -- bash "$0" "$@"
fi

scratch=$(mktemp -d)
xvfb_pid=
launcher_pid=
cleanup() {
    [ -z "$launcher_pid" ] || kill "$launcher_pid" 2>/dev/null
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
    [ -z "$launcher_pid" ] || wait "$launcher_pid" 2>/dev/null
    [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
export HOME=$scratch XDG_CONFIG_HOME=$scratch/.config XDG_RUNTIME_DIR=$scratch

# The X server tells the display number it chose.
exec {numbers}<> <(:)
Xvfb -displayfd "$numbers" -screen 0 1280x1024x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
xvfb_pid=$!
if ! read -r -t 20 -u "$numbers" display; then
    echo "FAIL: the X server did not start"
    cat "$scratch/xvfb.log"
    exit 1
fi
export DISPLAY=":$display"

"$launcher" --launch-immediately >"$scratch/launcher.log" 2>&1 &
launcher_pid=$!
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done

QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 TALVO_ACCESSIBILITY_BUS=1 "$@"
