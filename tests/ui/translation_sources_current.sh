#!/bin/sh
# Runs lupdate over copies of the translation sources and fails, showing the
# difference, when it changes any of them: a text of the program that is new,
# changed or gone and not yet in the .ts files.
# Usage: translation_sources_current.sh LUPDATE TS_FILE... -- LUPDATE_ARGUMENT...
set -eu
lupdate=$1
shift
copies=$(mktemp -d)
trap 'rm -rf "$copies"' EXIT
originals=
while [ "$1" != "--" ]; do
    cp "$1" "$copies/"
    originals="$originals $1"
    shift
done
shift
for original in $originals; do
    copy="$copies/$(basename "$original")"
    "$lupdate" "$@" -ts "$copy"
done
status=0
for original in $originals; do
    if ! diff -u "$original" "$copies/$(basename "$original")"; then
        echo "lupdate changes $(basename "$original"): run cmake --build <build> --target update_translations and translate what it marks unfinished." >&2
        status=1
    fi
done
exit $status
