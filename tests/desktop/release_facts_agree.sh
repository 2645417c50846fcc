#!/usr/bin/env bash
# Checks that the game's version, its release day and its web site are the
# same wherever they are written: the build gives them (the About box shows
# them from there), and the Debian changelog, the AppStream description and
# the manual page must say the same. Every release the changelog lists is one
# of the AppStream description's releases, with the same day, newest first.
# Usage: release_facts_agree.sh <source folder> <application id> <version> <release day> <homepage>
set -uo pipefail

source=$1
id=$2
version=$3
day=$4
homepage=$5
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

changelog=$source/debian/changelog
metainfo=$source/desktop/$id.metainfo.xml
manpage=$source/desktop/talvo-concentration.6

# "version day" for each changelog entry, newest first. A trailer line reads
# " -- Name <address>  Sun, 13 Dec 2026 08:00:00 +0000": the day is the one
# written there, in the entry's own time zone.
changelog_releases=$(awk '
    BEGIN {
        split("Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec", names, " ")
        for (i = 1; i <= 12; i++) month[names[i]] = sprintf("%02d", i)
    }
    /^[a-z0-9][a-z0-9.+-]* \(/ { version = $2; gsub(/[()]/, "", version) }
    /^ -- / {
        sub(/^.*>  /, "")
        split($0, parts, " ")
        printf "%s %s-%s-%02d\n", version, parts[4], month[parts[3]], parts[2]
    }' "$changelog")
# The same from the metainfo's <release version="..." date="..."/> lines.
metainfo_releases=$(sed -n 's/.*<release version="\([^"]*\)" date="\([^"]*\)".*/\1 \2/p' "$metainfo")

[ -n "$changelog_releases" ] || fail "no release found in debian/changelog"
newest=$(head -n 1 <<<"$changelog_releases")
[ "$newest" = "$version $day" ] ||
    fail "debian/changelog's newest entry is '$newest', the build's release '$version $day'"
[ "$metainfo_releases" = "$changelog_releases" ] ||
    fail "the metainfo's releases ($(echo $metainfo_releases)) are not the changelog's ($(echo $changelog_releases))"

th=$(grep -m 1 '^\.TH ' "$manpage")
[ "$th" = ".TH TALVO-CONCENTRATION 6 $day \"Talvo Concentration $version\" \"Games\"" ] ||
    fail "the manual page's heading is '$th', not of version $version released $day"

metainfo_homepage=$(sed -n 's/.*<url type="homepage">\([^<]*\)<\/url>.*/\1/p' "$metainfo")
[ "$metainfo_homepage" = "$homepage" ] ||
    fail "the metainfo's homepage is '$metainfo_homepage', the game's web site $homepage"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "version $version of $day, and $homepage, everywhere"
