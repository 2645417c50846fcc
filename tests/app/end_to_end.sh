#!/usr/bin/env bash
# The real game, end to end, on a 1280 x 1024 X server of its own (Xvfb) under
# a real window manager, driven with xdotool and measured in pixels from what
# the window manager publishes (_NET_FRAME_EXTENTS), started from a fresh
# directory that holds only a copy of its executable.
#
# The first start plays: it is made in a Wayland session's environment (the
# game must go through the X server), checks every window's place, drags the
# windows that cannot be moved (they go back once dropped) and Help (it
# reopens where it was left), clicks the board while a pop-up is open and then
# needs F9 to work at once, F5 and Enter deal, two clicks on two squares bring
# up a result pop-up and Enter closes it (and the computer's own after it),
# Ctrl+Q asks the quit question, whose default Enter keeps the game, and
# Ctrl+Q then OK ends the program. Afterwards the directory holds the three
# fixed records (87 bytes) and the default settings (FF FF 04 00 03 00). The
# next starts only open the main window, Help and Statistics and measure them,
# since a place that depends on timing shows in some starts only.
# Usage: end_to_end.sh <path of TalvoConcentration> <window manager>
# where the window manager is one that scripts/lib/x_session.py starts (openbox,
# xfwm4, xfwm4_compositing, none...): the script runs itself once more inside a
# session of its own with it (an X server, the window manager, a session bus
# and a scratch home).
set -uo pipefail

game_built=$1
window_manager=$2
starts=${TALVO_E2E_STARTS:-3}
x_session=$(cd "$(dirname "$0")/../.." && pwd)/scripts/lib/x_session.py
# The design's places of the windows and the board, as the game has them.
# shellcheck source=../../core/design_places.conf
. "$(cd "$(dirname "$0")/../.." && pwd)/core/design_places.conf"
# Twips in pixels, 15 to the pixel, rounded.
pixels_of_twips() { echo $((($1 + 7) / 15)); }
dialog_offset=$(pixels_of_twips "$DIALOG_BELOW_MAIN_TOP_TWIPS")
about_offset=$(pixels_of_twips "$ABOUT_BELOW_MAIN_TOP_TWIPS")
popup_offset=$(pixels_of_twips "$POPUP_BELOW_MAIN_TOP_TWIPS")
# The 4 X 4 board: its squares, the gap between them, where its last row ends.
square=$(((BOARD_SIDE_PIXELS - 3 * SQUARE_GAP_PIXELS) / 4))
board_bottom=$((BOARD_TOP_PIXELS + 4 * square + 3 * SQUARE_GAP_PIXELS))
if [ -z "${TALVO_E2E_IN_SESSION:-}" ]; then
    TALVO_E2E_IN_SESSION=1 exec python3 "$x_session" --window-manager "$window_manager" \
        -- bash "$0" "$@"
fi
for tool in xdotool xwininfo xprop; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 1
    fi
done

scratch=$(mktemp -d)
game_pid=
cleanup() {
    # Only the game this test started, by its id; the session ends the rest.
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null
    [ -z "$game_pid" ] || wait "$game_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

start_number=0
fail() {
    echo "FAIL under $window_manager, start $start_number: $*"
    if [ -n "${DISPLAY:-}" ]; then
        echo "windows on the screen:"
        xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/    /'
    fi
    [ ! -s "$scratch/game.err" ] || { echo "the game's standard error:"; sed 's/^/    /' "$scratch/game.err"; }
    exit 1
}

# A pattern for xdotool that matches exactly this window title.
title_pattern() {
    printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\.*^$?+(){}|]/\\&/g')"
}

# The id of the visible window with exactly this title, waiting up to 10 s.
window_named() {
    local title=$1 id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$(title_pattern "$title")" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
    done
    return 1
}

# Waits up to 10 s until no visible window has this title.
window_gone() {
    local title=$1
    for _ in $(seq 100); do
        xdotool search --onlyvisible --name "$(title_pattern "$title")" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    return 1
}

# "x y width height left right top bottom": a window's outer rectangle, frame
# included, and the frame the window manager publishes for it.
outer_of() {
    local id=$1 info x y w h extents l=0 r=0 t=0 b=0
    info=$(xwininfo -id "$id" 2>/dev/null) || return 1
    x=$(awk '/Absolute upper-left X/ {print $NF}' <<<"$info")
    y=$(awk '/Absolute upper-left Y/ {print $NF}' <<<"$info")
    w=$(awk '/^  Width:/ {print $NF}' <<<"$info")
    h=$(awk '/^  Height:/ {print $NF}' <<<"$info")
    extents=$(xprop -id "$id" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= //p' | tr -d ,)
    [ -z "$extents" ] || read -r l r t b <<<"$extents"
    echo "$((x - l)) $((y - t)) $((w + l + r)) $((h + t + b)) $l $r $t $b"
}

# The outer rectangle of the window with this title once it stands still
# (framed by the window manager, the same twice in a row): sets X Y W H and the
# frame FL FR FT FB.
settled() {
    local title=$1 id now last= framed
    id=$(window_named "$title") || fail "no window \"$title\""
    for _ in $(seq 50); do
        sleep 0.2
        now=$(outer_of "$id") || continue
        framed=yes
        [ "$window_manager" = none ] || [[ $now != *" 0 0 0 0" ]] || framed=no
        [ "$now" != "$last" ] || [ "$framed" = no ] || break
        last=$now
    done
    read -r X Y W H FL FR FT FB <<<"$now"
}

# Expects the window with this title at this outer place (and size).
expect_at() {
    local title=$1 x=$2 y=$3 w=${4:-} h=${5:-}
    settled "$title"
    [ "$X,$Y" = "$x,$y" ] || fail "\"$title\" is at $X, $Y (outer), not at $x, $y"
    [ -z "$w" ] || [ "$W x $H" = "$w x $h" ] || fail "\"$title\" is $W x $H (outer), not $w x $h"
}

# Gives the keyboard to the window with this title and presses the keys.
keys_to() {
    local title=$1 id
    shift
    id=$(window_named "$title") || fail "no window \"$title\" to type in"
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || xdotool windowfocus --sync "$id" 2>/dev/null
    sleep 0.2
    xdotool key --clearmodifiers "$@"
}

# Drags the window with this title by its title bar, 100 pixels right and 50
# down, as a player does, and lets go.
drag_by_title_bar() {
    local title=$1 grab_x grab_y step
    settled "$title"
    [ "$FT" -gt 0 ] || return 0  # no title bar to drag by
    grab_x=$((X + W / 2))
    grab_y=$((Y + FT / 2))
    xdotool mousemove --sync "$grab_x" "$grab_y" mousedown 1
    for step in 1 2 3 4 5 6 7 8 9 10; do
        xdotool mousemove --sync $((grab_x + 10 * step)) $((grab_y + 5 * step))
        sleep 0.05
    done
    sleep 0.2
    xdotool mouseup 1
    sleep 0.5
}

# Drags a window that cannot be moved and expects it back where it was.
expect_snaps_back() {
    local title=$1 x y
    settled "$title"
    x=$X y=$Y
    drag_by_title_bar "$title"
    expect_at "$title" "$x" "$y"
}

# A dialog with a fixed border: neither resized nor maximized by the window
# manager, and not minimized where the window manager lets the program say.
expect_fixed_border() {
    local title=$1 actions
    actions=$(xprop -id "$(window_named "$title")" _NET_WM_ALLOWED_ACTIONS 2>/dev/null)
    case $actions in
        *ACTION_RESIZE* | *ACTION_MAXIMIZE*) fail "\"$title\" can be resized or maximized: $actions" ;;
    esac
    if [[ $window_manager == xfwm4* ]] && [[ $actions == *ACTION_MINIMIZE* ]]; then
        fail "\"$title\" can be minimized: $actions"
    fi
}

main=" Talvo Concentration"
help=" Help - Talvo Concentration"
statistics=" Statistics"

# Starts the game with the given environment; the main window must open
# centred on the screen by its outer rectangle.
start_game() {
    start_number=$((start_number + 1))
    env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u XDG_SESSION_TYPE \
        LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" "$@" \
        "$scratch/game/TalvoConcentration" \
        >"$scratch/game.out" 2>"$scratch/game.err" </dev/null &
    game_pid=$!
    window_named "$main" >/dev/null || fail "the main window did not open"
    settled "$main"
    main_x=$X main_y=$Y main_w=$W main_h=$H main_ft=$FT
    expect_at "$main" $(((1280 - main_w) / 2)) $(((1024 - main_h) / 2))
}

# Help opens against the top right corner, 8000 x 7005 twips, its title bar on
# the screen; Statistics centred on the screen; both from F1 and F9 of the
# main window, and both close with Esc.
check_help_and_statistics() {
    keys_to "$main" F1
    expect_at "$help" 747 0 533 467
    keys_to "$help" Escape
    window_gone "$help" || fail "Esc did not close Help"
    keys_to "$main" F9
    expect_at "$statistics" 387 315
    keys_to "$statistics" Escape
    window_gone "$statistics" || fail "Esc did not close Statistics"
}

# A dialog or pop-up over the main window: centred on its width, `offset`
# pixels below its top.
# The offset is counted as the designed frame (a 23-pixel title bar and top
# border) places it: a main window with a taller title bar has the windows
# below its board that much lower too.
expect_over_main() {
    local title=$1 offset=$2 taller=$((main_ft > 23 ? main_ft - 23 : 0))
    settled "$title"
    expect_at "$title" $((main_x + (main_w - W) / 2)) $((main_y + offset + taller))
}

# The game keeps its files beside its executable: a directory of its own.
mkdir "$scratch/game"
cp "$game_built" "$scratch/game/TalvoConcentration"
# Under LeakSanitizer (the test build), leaks inside system libraries do not
# count against the game.
suppressions=$(cd "$(dirname "$0")" && pwd)/lsan_suppressions.txt

# The first start, in a Wayland session's environment whose compositor cannot
# be reached: the game must take the X server all the same.
start_game WAYLAND_DISPLAY=talvo-no-such-display XDG_SESSION_TYPE=wayland \
    XDG_RUNTIME_DIR="$scratch"
# Straight to it: Qt says so when it tries Wayland first and falls back.
! grep -qi wayland "$scratch/game.err" || fail "in a Wayland session the game tried Wayland first"
check_help_and_statistics

# Help reopens exactly where it was left, Statistics too.
keys_to "$main" F1
drag_by_title_bar "$help"
settled "$help"
left_help="$X $Y $W $H"
keys_to "$help" Escape
window_gone "$help" || fail "Esc did not close Help"
keys_to "$main" F1
settled "$help"
[ "$X $Y $W $H" = "$left_help" ] || fail "Help left at $left_help reopened at $X $Y $W $H"
keys_to "$help" Escape
window_gone "$help" || fail "Esc did not close Help"
keys_to "$main" F9
settled "$statistics"
left_statistics="$X $Y"
keys_to "$statistics" Escape
window_gone "$statistics" || fail "Esc did not close Statistics"
keys_to "$main" F9
expect_at "$statistics" ${left_statistics% *} ${left_statistics#* }
keys_to "$statistics" Escape
window_gone "$statistics" || fail "Esc did not close Statistics"

# The dialogs: 800 twips (53 pixels) below the main window's top, 1360 (91)
# for About, where they cannot be dragged from (design_places.conf).
keys_to "$main" ctrl+o
expect_over_main " Options" "$dialog_offset"
expect_fixed_border " Options"
expect_snaps_back " Options"
keys_to " Options" Escape
window_gone " Options" || fail "Esc did not close Options"
keys_to "$main" alt+h
sleep 0.3
xdotool key a
expect_over_main " About Talvo Concentration" "$about_offset"
expect_snaps_back " About Talvo Concentration"
keys_to " About Talvo Concentration" Return
window_gone " About Talvo Concentration" || fail "Enter did not close About"

# F5 opens the New Game dialog; Enter is its OK and deals.
keys_to "$main" F5
expect_over_main " New Game" "$dialog_offset"
expect_snaps_back " New Game"
keys_to " New Game" Return
window_gone " New Game" || fail "Enter did not close the New Game dialog"

# Squares 1 and 2 of the 4 X 4 board: 62-pixel squares 8 pixels apart, the
# first at (140, 56) of the client area, which lies below the menu bar.
settled "$main"
client_left=$((X + FL))
client_top=$((Y + H - FB - MAIN_CLIENT_HEIGHT_PIXELS))
sleep 0.3
for square_left in "$BOARD_LEFT_PIXELS" $((BOARD_LEFT_PIXELS + square + SQUARE_GAP_PIXELS)); do
    xdotool mousemove --sync $((client_left + square_left + square / 2)) \
        $((client_top + BOARD_TOP_PIXELS + square / 2)) click 1
    sleep 0.3
done

# The person's pop-up, 5600 twips (373 pixels) below the main window's top,
# then the computer's turn brings its own (the same window when both pairs
# score alike). A match pop-up cannot be dragged away. A click on the board
# while it is open, then Enter, answers each pop-up on the screen until none
# is left.
popup_titles=(" Match = Yes" " Match = No" " Winner!" " It's a tie." " No more squares.")
visible_popup() {
    local title
    for title in "${popup_titles[@]}"; do
        if xdotool search --onlyvisible --name "$(title_pattern "$title")" >/dev/null 2>&1; then
            echo "$title"
            return 0
        fi
    done
    return 1
}
popups=0
quiet=0
for _ in $(seq 100); do
    if popup=$(visible_popup); then
        if [ "$popups" -eq 0 ]; then
            expect_over_main "$popup" "$popup_offset"
            # Below the board: the last row of squares ends 328 pixels down
            # the client area.
            [ "$Y" -ge $((client_top + board_bottom)) ] ||
                fail "\"$popup\" covers the board: its top at $Y, the last row's bottom at $((client_top + board_bottom))"
            expect_fixed_border "$popup"
            expect_snaps_back "$popup"
        fi
        xdotool mousemove --sync $((client_left + 30)) $((client_top + 420)) click 1
        sleep 0.3
        keys_to "$popup" Return
        popups=$((popups + 1))
        quiet=0
        sleep 0.7
    else
        quiet=$((quiet + 1))
        # Three seconds without a pop-up, once there has been one: all answered.
        [ "$popups" -eq 0 ] || [ "$quiet" -lt 30 ] || break
        sleep 0.1
    fi
done
[ "$popups" -ge 1 ] || fail "two clicks on two squares brought up no pop-up"
visible_popup >/dev/null && fail "Enter did not close the pop-ups"
[ "$popups" -le 2 ] || fail "$popups pop-ups for one pair and the computer's turn"

# The last pop-up gone, the main window's shortcut keys work at once, to
# whichever window the window manager gave the keyboard.
xdotool key F9
window_named "$statistics" >/dev/null || fail "F9 did nothing right after the pop-ups closed"
keys_to "$statistics" Escape
window_gone "$statistics" || fail "Esc did not close Statistics"

# Ctrl+Q asks; Enter is Cancel there and keeps the game.
quit="Quit Concentration?"
keys_to "$main" ctrl+q
window_named "$quit" >/dev/null || fail "Ctrl+Q did not ask the quit question"
keys_to "$quit" Return
window_gone "$quit" || fail "Enter did not close the quit question"
sleep 0.5
kill -0 "$game_pid" 2>/dev/null || fail "Enter on the quit question ended the game"
window_named "$main" >/dev/null || fail "the main window went with the quit question"

# Ctrl+Q again, and OK: Shift+Tab moves from Cancel to OK, Enter presses it.
keys_to "$main" ctrl+q
window_named "$quit" >/dev/null || fail "the second Ctrl+Q did not ask the quit question"
keys_to "$quit" shift+Tab Return
for _ in $(seq 100); do
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null && fail "OK on the quit question did not end the game"
wait "$game_pid"
status=$?
game_pid=
[ "$status" -eq 0 ] || fail "the game ended with status $status"

# What the run left beside the executable.
records=$scratch/game/PlayerRecords.dat
settings=$scratch/game/DefaultSettings.dat
[ -f "$records" ] || fail "no records file"
size=$(stat -c %s "$records")
[ "$size" -eq 87 ] || fail "the records file is $size bytes, not 87"
n=0
for name in "Anonymous 1" "Anonymous 2" "Computer"; do
    stored=$(dd if="$records" bs=1 skip=$((n * 29)) count=15 2>/dev/null)
    expected=$(printf '%-15s' "$name")
    [ "$stored" = "$expected" ] || fail "record $((n + 1)) holds \"$stored\", not \"$name\""
    totals=$(od -An -tx1 -j $((n * 29 + 15)) -N 6 "$records" | tr -d ' \n')
    [ "$totals" = 000000000000 ] || fail "record $((n + 1)) has totals $totals"
    n=$((n + 1))
done
[ -f "$settings" ] || fail "no settings file"
bytes=$(od -An -tx1 "$settings" | tr -d ' \n')
[ "$bytes" = ffff04000300 ] || fail "the settings file holds $bytes, not ffff04000300"

# More starts: the places must not depend on how fast the window manager
# answers.
while [ "$start_number" -lt "$starts" ]; do
    start_game
    check_help_and_statistics
    kill "$game_pid"
    wait "$game_pid" 2>/dev/null
    game_pid=
done

echo "end to end under $window_manager: $start_number starts with every window in place; dealt, $popups pop-up(s) answered, the quit question kept the game and then ended it; files as expected"
