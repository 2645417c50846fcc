#!/usr/bin/env bash
# Checks the desktop entry and the AppStream metainfo with the validators that
# desktops and software centres use (without the network, and failing on any
# remark short of a pedantic hint), and that the metainfo's release is the
# game's version.
# Usage: validate_desktop_files.sh <desktop folder of the source> <application id> <version>
set -uo pipefail
. "$(dirname "$0")/appstream_remarks.sh"

folder=$1
id=$2
version=$3
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

desktop=$folder/$id.desktop
metainfo=$folder/$id.metainfo.xml
icon=$folder/$id.svg
for file in "$desktop" "$metainfo" "$icon"; do
    [ -f "$file" ] || fail "$file is missing"
done

# desktop-file-validate ends with status 0 after mere warnings: any remark fails.
if ! remarks=$(desktop-file-validate "$desktop" 2>&1) || [ -n "$remarks" ]; then
    fail "desktop-file-validate: $remarks"
fi
remarks=$(appstream_remarks validate "$metainfo")
[ -z "$remarks" ] || fail "appstreamcli validate: $remarks"

grep -qF "<id>$id</id>" "$metainfo" || fail "the metainfo's id is not $id"
grep -qF "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the metainfo does not launch $id.desktop"
grep -qxF "Icon=$id" "$desktop" || fail "the desktop entry's icon is not $id"
release=$(grep -o '<release version="[^"]*"' "$metainfo" | head -n 1 | cut -d '"' -f 2)
[ "$release" = "$version" ] || fail "the metainfo's latest release is '$release', the game's version $version"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "the desktop entry and the metainfo validate"
