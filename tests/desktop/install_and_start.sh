#!/usr/bin/env bash
# Installs the built game into a scratch prefix, checks that the executable,
# the desktop entry, the metainfo, the icon and the manual page are where
# desktops and man look for them,
# then starts the installed game without a display and checks that it keeps its
# records and settings files in the user's data folder, never beside itself.
# Usage: install_and_start.sh <cmake> <build folder> <application id> <bin folder> <man folder>
# (the two folders relative to the prefix, as the build installs them)
set -uo pipefail

cmake=$1
build=$2
id=$3
bindir=$4
mandir=$5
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

# cmake --install lists what it installed in the build folder's
# install_manifest.txt: a list left by a real installation is put back after.
manifest=$build/install_manifest.txt
had_manifest=false
if [ -e "$manifest" ]; then
    cp -p "$manifest" "$scratch/manifest.kept" && had_manifest=true
fi
prefix=$scratch/prefix
env -u DESTDIR "$cmake" --install "$build" --prefix "$prefix" >"$scratch/install.log" 2>&1
status=$?
if [ "$had_manifest" = true ]; then
    cp -p "$scratch/manifest.kept" "$manifest"
else
    rm -f "$manifest"
fi
if [ "$status" -ne 0 ]; then
    fail "cmake --install failed"
    finish
fi

game=$prefix/$bindir/TalvoConcentration
desktop=$prefix/share/applications/$id.desktop
[ -x "$game" ] || fail "no executable game in $bindir/"
for file in "$desktop" "$prefix/share/metainfo/$id.metainfo.xml" \
    "$prefix/share/icons/hicolor/scalable/apps/$id.svg" \
    "$prefix/$mandir/man6/talvo-concentration.6" \
    "$prefix/share/talvo-concentration/installed"; do
    [ -f "$file" ] || fail "${file#"$prefix"/} was not installed"
done
finish

# The installed tree as a software centre reads it: the metainfo, and the
# desktop entry it names.
if ! remarks=$(appstreamcli validate-tree --no-net --strict "$prefix" 2>&1); then
    fail "appstreamcli validate-tree: $remarks"
fi
if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
    fail "desktop-file-validate: $remarks"
fi
# The entry's command and icon are the installed ones.
exec_line=$(grep -m 1 '^Exec=' "$desktop" | cut -d = -f 2- | cut -d ' ' -f 1)
[ -x "$prefix/$bindir/$exec_line" ] || fail "the desktop entry starts '$exec_line', which is not in $bindir/"
icon_name=$(grep -m 1 '^Icon=' "$desktop" | cut -d = -f 2-)
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon_name.svg" ] ||
    fail "the desktop entry's icon '$icon_name' is not in the hicolor theme"

# Starts the installed game offscreen with the given environment, waits until
# both data files stand at full length in `folder` (the start-up writes them
# before the window opens; 30 seconds at most), checks that the game is still running, and stops it.
start_and_expect_files() {
    local what=$1 folder=$2 deadline=$((SECONDS + 30)) mode
    shift 2
    env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_DATA_HOME QT_QPA_PLATFORM=offscreen "$@" \
        "$game" >"$scratch/$what.log" 2>&1 </dev/null &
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
    if [ -n "$(find "$prefix" -name '*.dat')" ]; then
        fail "$what: data files in the installation: $(find "$prefix" -name '*.dat')"
    fi
}

mkdir "$scratch/home"
# XDG_DATA_HOME names the data folder; it and the game's folder in it are made
# on the first start.
start_and_expect_files DataHome "$scratch/data/talvo-concentration" \
    HOME="$scratch/home" XDG_DATA_HOME="$scratch/data"
[ -z "$(ls -A "$scratch/home")" ] || fail "DataHome: the home folder was written"
# Without it, the folder is ~/.local/share/talvo-concentration.
start_and_expect_files HomeOnly "$scratch/home/.local/share/talvo-concentration" \
    HOME="$scratch/home"

finish
echo "the installed game keeps its data files in the user's data folder"
