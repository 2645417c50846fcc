#!/usr/bin/env bash
# Starts the game with and without a window system and checks how it ends:
# without one, a single line on standard error and status 1, never an abort;
# with an explicit Qt platform, a game that keeps running. The line is in the
# desktop's language.
# Usage: start_without_display.sh <path of TalvoConcentration>
set -uo pipefail

game=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# The game keeps its data files beside itself: run a copy in the scratch folder.
cp "$game" "$scratch/TalvoConcentration"
game=$scratch/TalvoConcentration

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

needs="Talvo Concentration needs a graphical session (an X11 or Wayland display)"

# Runs the game without any window system variables, plus the given ones.
run() {
    local what=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 20 "$game" >"$scratch/$what.out" 2>"$scratch/$what.err" </dev/null
}

expect_refusal() {
    local what=$1 line=$2 status
    shift 2
    run "$what" "$@"
    status=$?
    [ "$status" -eq 1 ] || fail "$what: status $status, expected 1"
    [ ! -s "$scratch/$what.out" ] || fail "$what: wrote to standard output"
    [ "$(tail -n 1 "$scratch/$what.err")" = "$line" ] ||
        fail "$what: last line on standard error is '$(tail -n 1 "$scratch/$what.err")'"
    ! grep -q "Reinstalling" "$scratch/$what.err" || fail "$what: Qt's reinstall advice shown"
}

expect_running() {
    local what=$1 status
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@" \
        timeout 3 "$game" ${platform_argument:+-platform "$platform_argument"} \
        >"$scratch/$what.out" 2>"$scratch/$what.err" </dev/null
    status=$?
    # 124: still running when the time ran out.
    [ "$status" -eq 124 ] || fail "$what: status $status, expected the game to keep running"
}

expect_refusal NoDisplay "$needs: DISPLAY and WAYLAND_DISPLAY are not set."
[ "$(wc -l <"$scratch/NoDisplay.err")" -eq 1 ] || fail "NoDisplay: more than one line"
expect_refusal EmptyDisplay "$needs: DISPLAY and WAYLAND_DISPLAY are not set." DISPLAY=
# A display that is named but has no server behind it (no socket of that number).
expect_refusal UnreachableDisplay "$needs: the window system could not be reached." \
    DISPLAY=:4711 XAUTHORITY=/nonexistent
# A Wayland session without an X server beside it: Qt needs its Wayland
# plug-in, and without the plug-in the line says so.
qt_libraries=$(dirname "$(ldd "$game" | awk '/libQt6Core/ {print $3}')")
if compgen -G "$qt_libraries/qt6/plugins/platforms/libqwayland*" >/dev/null; then
    wayland_line="$needs: the window system could not be reached."
else
    wayland_line="$needs: this Wayland session offers no X server (XWayland), and Qt's Wayland plug-in (Debian package qt6-wayland) is not installed."
fi
expect_refusal UnreachableWayland "$wayland_line" \
    WAYLAND_DISPLAY=talvo-no-such-display XDG_RUNTIME_DIR="$scratch"
expect_refusal X11ChosenWithoutDisplay "$needs: the window system could not be reached." \
    QT_QPA_PLATFORM=xcb
# A Wayland session with XWayland beside it: the game takes the X server, and
# when neither answers it still ends plainly.
expect_refusal WaylandAndX11Unreachable "$needs: the window system could not be reached." \
    DISPLAY=:4711 XAUTHORITY=/nonexistent WAYLAND_DISPLAY=talvo-no-such-display \
    XDG_RUNTIME_DIR="$scratch" XDG_SESSION_TYPE=wayland
# The user's own choice of platform is kept in such a session.
platform_argument='' expect_running UsersPlatformKeptInAWaylandSession QT_QPA_PLATFORM=offscreen \
    DISPLAY=:4711 XAUTHORITY=/nonexistent WAYLAND_DISPLAY=talvo-no-such-display \
    XDG_RUNTIME_DIR="$scratch"
# The line is in the desktop's language when the game speaks it (LANGUAGE is
# read under any locale but C and POSIX, as with gettext).
expect_refusal NoDisplayInGerman "Talvo Concentration braucht eine grafische Sitzung (eine X11- oder Wayland-Anzeige): DISPLAY und WAYLAND_DISPLAY sind nicht gesetzt." \
    LANGUAGE=de LANG=en_US.UTF-8
expect_refusal UnreachableDisplayInFrench "Talvo Concentration a besoin d'une session graphique (un affichage X11 ou Wayland) : le système de fenêtres est inaccessible." \
    LANGUAGE=fr LANG=en_US.UTF-8 DISPLAY=:4711 XAUTHORITY=/nonexistent
expect_refusal CLocaleInEnglish "$needs: DISPLAY and WAYLAND_DISPLAY are not set." \
    LANGUAGE=de LANG=C.UTF-8
platform_argument='' expect_running OffscreenByEnvironment QT_QPA_PLATFORM=offscreen
platform_argument=offscreen expect_running OffscreenByArgument
[ -f "$scratch/PlayerRecords.dat" ] || fail "the running game made no records file beside itself"

if [ "$failures" -ne 0 ]; then
    for file in "$scratch"/*.err; do
        echo "--- $(basename "$file")"
        cat "$file"
    done
    exit 1
fi
echo "all start-up cases passed"
