#!/usr/bin/env bash
# Checks an installed game: the executable and the command players type, the
# menu entry, the AppStream description, the icon and the manual page are
# where desktops and man look for them and pass the desktop's validators; then
# starts the game by its command, without a display, and checks that it keeps
# its records and settings files in the user's data folder, never beside
# itself.
#
# Usage: installed_game_starts.sh <prefix> <bin folder> <man folder> [<application id>]
#   prefix: /usr for the installed package, <root>/usr for an unpacked one,
#           the installation prefix of `cmake --install`
#   bin and man folder: relative to the prefix (games and share/man for the
#           package, as the build installs them otherwise)
#   application id: the name the desktop knows the game by; by default the
#           one in desktop/application-id of this source tree
set -uo pipefail
. "$(dirname "$0")/appstream_remarks.sh"

prefix=$1
bindir=$2
mandir=$3
id=${4:-$(cat "$(dirname "$0")/../../desktop/application-id")}
scratch=$(mktemp -d)
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null
        wait "$game_pid" 2>/dev/null
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}
finish() {
    if [ "$failures" -ne 0 ]; then
        for file in "$scratch"/*.log; do
            [ -f "$file" ] || continue
            echo "--- $(basename "$file")"
            cat "$file"
        done
        exit 1
    fi
}

game=$prefix/$bindir/TalvoConcentration
command=$prefix/$bindir/talvo-concentration
desktop=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
[ -x "$game" ] || fail "no executable game in $bindir/"
# The command players type is the same game.
[ -x "$command" ] && [ "$(readlink -f "$command")" = "$(readlink -f "$game")" ] ||
    fail "$bindir/talvo-concentration is not the game"
for file in "$desktop" "$metainfo" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" \
    "$prefix/share/talvo-concentration/installed"; do
    [ -f "$file" ] || fail "${file#"$prefix"/} was not installed"
done
# The manual page, under both names, packed or not.
for page in talvo-concentration TalvoConcentration; do
    compgen -G "$prefix/$mandir/man6/$page.6*" >/dev/null ||
        fail "no manual page $mandir/man6/$page.6"
done
finish

# The description and the entry as a software centre and a menu read them.
remarks=$(appstream_remarks validate "$metainfo")
[ -z "$remarks" ] || fail "appstreamcli validate: $remarks"
if [ "$prefix" != /usr ]; then
    # The installed tree as a whole (the description with the entry it names);
    # on a system's own /usr that would judge every other program's files too.
    remarks=$(appstream_remarks validate-tree "$prefix")
    [ -z "$remarks" ] || fail "appstreamcli validate-tree: $remarks"
fi
if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
    fail "desktop-file-validate: $remarks"
fi
# The entry starts the command players type, and shows the installed icon.
exec_line=$(grep -m 1 '^Exec=' "$desktop" | cut -d = -f 2- | cut -d ' ' -f 1)
[ "$exec_line" = talvo-concentration ] && [ -x "$prefix/$bindir/$exec_line" ] ||
    fail "the desktop entry starts '$exec_line', not $bindir/talvo-concentration"
icon_name=$(grep -m 1 '^Icon=' "$desktop" | cut -d = -f 2-)
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
    fail "the desktop entry's icon '$icon_name' is not in the hicolor theme"

# Starts the game by its command, offscreen, with the given environment, waits
# until both data files stand at full length in `folder` (the start-up writes
# them before the window opens; 30 seconds at most), checks that the game is
# still running, and stops it.
start_and_expect_files() {
    local what=$1 folder=$2 deadline=$((SECONDS + 30)) mode
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen "$@" \
        "$command" >"$scratch/$what.log" 2>&1 </dev/null &
    game_pid=$!
    while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$game_pid" 2>/dev/null &&
        ! { [ "$(stat -c %s "$folder/PlayerRecords.dat" 2>/dev/null)" = 87 ] &&
            [ "$(stat -c %s "$folder/DefaultSettings.dat" 2>/dev/null)" = 6 ]; }; do
        sleep 0.1
    done
    kill -0 "$game_pid" 2>/dev/null || fail "$what: the game ended by itself"
    kill "$game_pid" 2>/dev/null
    wait "$game_pid" 2>/dev/null
    game_pid=
    local records settings
    records=$(stat -c %s "$folder/PlayerRecords.dat" 2>/dev/null || echo none)
    settings=$(stat -c %s "$folder/DefaultSettings.dat" 2>/dev/null || echo none)
    [ "$records" = 87 ] || fail "$what: records file of $records bytes in $folder, expected 87"
    [ "$settings" = 6 ] || fail "$what: settings file of $settings bytes in $folder, expected 6"
    mode=$(stat -c %a "$folder" 2>/dev/null || echo none)
    [ "$mode" = 700 ] || fail "$what: $folder has mode $mode, expected 700"
    if [ -n "$(find "$prefix/$bindir" "$prefix/share/talvo-concentration" -name '*.dat')" ]; then
        fail "$what: data files beside the game"
    fi
}

mkdir "$scratch/home"
# XDG_DATA_HOME names the data folder; it and the game's folder in it are made
# on the first start.
start_and_expect_files DataHome "$scratch/data/talvo-concentration" \
    HOME="$scratch/home" XDG_DATA_HOME="$scratch/data"
# Nothing of the game's in the home folder (the desktop's libraries may keep
# caches in ~/.cache, such as fontconfig on a system whose font cache is not up
# to date).
written=$(find "$scratch/home" -mindepth 1 -maxdepth 1 ! -name .cache)
[ -z "$written" ] || fail "DataHome: the home folder was written: $written"
# Without it, the folder is ~/.local/share/talvo-concentration.
start_and_expect_files HomeOnly "$scratch/home/.local/share/talvo-concentration" \
    HOME="$scratch/home"

finish
echo "the installed game starts as talvo-concentration and keeps its data files in the user's data folder"
