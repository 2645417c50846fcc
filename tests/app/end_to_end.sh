#!/usr/bin/env bash
# The real game, end to end, on an X server of its own (Xvfb) driven with
# xdotool, started from a fresh directory that holds only a copy of its
# executable: F5 and Enter deal, two clicks on two squares bring up a result
# pop-up and Enter closes it (and the computer's own after it), Ctrl+Q asks
# the quit question, whose default Enter keeps the game, and Ctrl+Q then OK
# ends the program. Afterwards the directory holds the three fixed records
# (87 bytes) and the default settings (FF FF 04 00 03 00).
# Usage: end_to_end.sh <path of TalvoConcentration>
set -uo pipefail

game_built=$1
for tool in Xvfb xdotool; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "FAIL: $tool is not installed (scripts/install-deps.sh installs it)"
        exit 1
    fi
done

scratch=$(mktemp -d)
xvfb_pid=
game_pid=
cleanup() {
    # Only the processes this test started, by their ids.
    [ -z "$game_pid" ] || kill "$game_pid" 2>/dev/null
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null
    [ -z "$game_pid" ] || wait "$game_pid" 2>/dev/null
    [ -z "$xvfb_pid" ] || wait "$xvfb_pid" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*"
    if [ -n "${DISPLAY:-}" ] && [ -n "$xvfb_pid" ]; then
        echo "windows on the screen:"
        xdotool search --onlyvisible --name '.' getwindowname %@ 2>/dev/null | sed 's/^/    /'
    fi
    [ ! -s "$scratch/game.err" ] || { echo "the game's standard error:"; sed 's/^/    /' "$scratch/game.err"; }
    exit 1
}

# A display number of our own: a high one that no server uses, so that other
# X servers on the machine (and their fixed numbers) are left alone.
start_xvfb() {
    local first=$((200 + $$ % 500)) n
    for ((n = first; n < first + 100; n++)); do
        [ ! -e "/tmp/.X11-unix/X$n" ] && [ ! -e "/tmp/.X$n-lock" ] || continue
        Xvfb ":$n" -screen 0 1024x768x24 -nolisten tcp >"$scratch/xvfb.log" 2>&1 &
        xvfb_pid=$!
        for _ in $(seq 50); do
            if DISPLAY=":$n" xdotool getdisplaygeometry >/dev/null 2>&1; then
                export DISPLAY=":$n"
                return 0
            fi
            kill -0 "$xvfb_pid" 2>/dev/null || break  # the number was taken after all
            sleep 0.1
        done
        kill "$xvfb_pid" 2>/dev/null
        wait "$xvfb_pid" 2>/dev/null
        xvfb_pid=
    done
    return 1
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

# Gives the keyboard to the window with this title and presses the keys.
keys_to() {
    local title=$1 id
    shift
    id=$(window_named "$title") || fail "no window \"$title\" to type in"
    xdotool windowfocus --sync "$id" 2>/dev/null || xdotool windowfocus "$id"
    sleep 0.2
    xdotool key --clearmodifiers "$@"
}

start_xvfb || fail "no X server could be started"

# The game keeps its files beside its executable: a directory of its own.
mkdir "$scratch/game"
cp "$game_built" "$scratch/game/TalvoConcentration"
# Under LeakSanitizer (the test build), leaks inside system libraries do not
# count against the game.
suppressions=$(cd "$(dirname "$0")" && pwd)/lsan_suppressions.txt
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY \
    LSAN_OPTIONS="suppressions=$suppressions${LSAN_OPTIONS:+:$LSAN_OPTIONS}" \
    "$scratch/game/TalvoConcentration" \
    >"$scratch/game.out" 2>"$scratch/game.err" </dev/null &
game_pid=$!

main=" Talvo Concentration"
main_id=$(window_named "$main") || fail "the main window did not open"

# F5 opens the New Game dialog; Enter is its OK and deals.
keys_to "$main" F5
window_named " New Game" >/dev/null || fail "F5 opened no New Game dialog"
keys_to " New Game" Return
window_gone " New Game" || fail "Enter did not close the New Game dialog"

# Squares 1 and 2 of the 4 X 4 board: 62-pixel squares 8 pixels apart, the
# first at (140, 56) of the client area, which lies below the menu bar.
eval "$(xdotool getwindowgeometry --shell "$main_id")"
client_left=$X
client_top=$((Y + HEIGHT - 450))
sleep 0.3
for square_left in 140 210; do
    xdotool mousemove --sync $((client_left + square_left + 31)) $((client_top + 56 + 31)) click 1
    sleep 0.3
done

# The person's pop-up, then the computer's turn brings its own (the same
# window when both pairs score alike): Enter answers each pop-up on the screen
# until none is left.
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

echo "end to end: dealt, $popups pop-up(s) answered, the quit question kept the game and then ended it; files as expected"
