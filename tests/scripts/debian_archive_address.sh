#!/usr/bin/env bash
# The release check finds the Debian archive in a machine's apt sources: each
# folder of apt_sources/ holds the sources of one machine (a sources.list, a
# sources.list.d/ or both), and the table gives the address the check must
# take from it for the machine's release, or "none" where it must find none.
#
#   debian_archive_address.sh SOURCE_FOLDER
set -uo pipefail
source_folder=${1:?the top folder of the source}
. "$source_folder/scripts/apt-sources.sh"
fixtures=$(dirname "$0")/apt_sources

failures=0
checks=0
check() {
    local machine=$1 release=$2 expected=$3 found status=0
    checks=$((checks + 1))
    found=$(debian_archive_address "$fixtures/$machine" "$release") || status=$?
    if [ "$expected" = none ]; then
        if [ "$status" -eq 0 ] || [ -n "$found" ]; then
            echo "FAIL: $machine ($release): found '$found', expected none" >&2
            failures=$((failures + 1))
        fi
    elif [ "$status" -ne 0 ] || [ "$found" != "$expected" ]; then
        echo "FAIL: $machine ($release): found '$found' (status $status), expected $expected" >&2
        failures=$((failures + 1))
    fi
}

#     machine's sources                 release   address
check deb822_main_then_security        bookworm  http://mirror.example.org/debian
check deb822_security_first            trixie    http://mirror.example.org/debian
check deb822_program_archive_first     bookworm  http://mirror.example.org/debian
check deb822_disabled_and_source_only  bookworm  http://mirror.example.org/debian
check deb822_continued_fields_any_case bookworm  http://mirror.example.org/debian
check deb822_own_release_over_general  bookworm  http://own.example.org/debian
check deb822_own_release_over_general  trixie    http://general.example.org/debian
check deb822_own_release_over_general  ''        http://general.example.org/debian
check one_line_with_options            bookworm  http://mirror.example.org/debian
check one_line_spaced_options          trixie    https://mirror.example.org/debian
check one_line_disc_and_mirror_list    bookworm  http://mirror.example.net/debian
check one_line_security_first          bookworm  http://mirror.example.org/debian
check list_file_in_folder              bookworm  file:/srv/mirror/debian
check old_security_suite               buster    http://mirror.example.org/debian
# A machine of another release or another system than Debian: its own suites
# name no Debian release.
check deb822_main_then_security        ''        none
check only_disc_and_mirror_list        bookworm  none
check only_program_archives            bookworm  none
check only_files_apt_does_not_read     bookworm  none
check no_such_folder                   bookworm  none

echo "$((checks - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
