#!/usr/bin/env bash
# Installs the built game into a scratch prefix with `cmake --install` and
# checks the installed game as installed_game_starts.sh does: its files where
# desktops look for them, and its data files in the user's data folder.
# Usage: install_and_start.sh <cmake> <build folder> <application id> <bin folder> <man folder>
# (the two folders relative to the prefix, as the build installs them)
set -uo pipefail

cmake=$1
build=$2
id=$3
bindir=$4
mandir=$5
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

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
if [ "$status" -eq 0 ] && ! grep -qxF "$prefix/$bindir/talvo-concentration" "$manifest"; then
    echo "FAIL: install_manifest.txt does not list $bindir/talvo-concentration, so it would not be removed"
    status=1
fi
if [ "$had_manifest" = true ]; then
    cp -p "$scratch/manifest.kept" "$manifest"
else
    rm -f "$manifest"
fi
if [ "$status" -ne 0 ]; then
    echo "FAIL: cmake --install failed"
    cat "$scratch/install.log"
    exit 1
fi

bash "$(dirname "$0")/installed_game_starts.sh" "$prefix" "$bindir" "$mandir" "$id"
