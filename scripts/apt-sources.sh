# shellcheck shell=bash
# Reads the address of a Debian package archive from a machine's own apt
# sources, for scripts/check-release.sh to make its new system from the archive
# this machine already installs from. Sourced; defines one function.

# debian_archive_address [APT_FOLDER [RELEASE]]
#
# Prints the address of the Debian archive named in APT_FOLDER (default
# /etc/apt): its sources.list and the .list and .sources files of its
# sources.list.d/, read in apt's order (sources.list first, then the folder's
# files by name). Both forms are read: the one-line form
#     deb [arch=amd64 signed-by=...] http://mirror.example.org/debian bookworm main
# and the deb822 form, with one or more stanzas of
#     Types: deb
#     URIs: http://mirror.example.org/debian
#     Suites: bookworm bookworm-updates
# (field names in any case, values continued on indented lines, stanzas with
# "Enabled: no" left out). Only sources of binary packages (deb, not deb-src)
# whose address debootstrap can use count: http, https, ftp and file. A
# mirror list (mirror+file:, mirror+http:...) and a disc (cdrom:) are
# skipped.
#
# A source counts when one of its suites is the machine's own release RELEASE
# (a codename such as bookworm), or else a Debian suite by its general name
# (stable, oldstable, oldoldstable, testing, unstable, sid), or one of these
# with -updates, -backports or -proposed-updates after it. The first source of
# the machine's own release wins; without one, the first of the others. Other
# archives are skipped: the security archive, whose suites (bookworm-security,
# buster/updates) hold only a release's security updates, and a program
# maker's own (a suite such as "nodistro").
# Prints nothing and returns 1 when no source counts.
debian_archive_address() {
    local folder=${1:-/etc/apt} release=${2:-} files=() file
    # apt reads the folder's files in the C locale's order of their names.
    local LC_ALL=C
    [ -f "$folder/sources.list" ] && files+=("$folder/sources.list")
    for file in "$folder"/sources.list.d/*; do
        case $file in
        *.list | *.sources) [ -f "$file" ] && files+=("$file") ;;
        esac
    done
    [ ${#files[@]} -gt 0 ] || return 1
    awk -v release="$release" '
        # 1: a suite of the machine own release; 2: another Debian suite;
        # 0: a suite that does not count.
        function suite_rank(suite, base) {
            if (release != "" && suite == release) return 1
            base = suite
            sub(/-(updates|backports|proposed-updates)$/, "", base)
            if (release != "" && base == release) return 2
            if (base ~ /^(stable|oldstable|oldoldstable|testing|unstable|sid)$/) return 2
            return 0
        }
        function offer(uri, suite, rank) {
            if (uri !~ /^(https?|ftp|file):/) return
            rank = suite_rank(suite)
            if (rank == 0 || rank >= best_rank) return
            sub(/\/+$/, "", uri)
            best_rank = rank
            best = uri
        }
        # One deb822 stanza, read into the fields below, is offered source by
        # source: each address with each suite, in their order.
        function end_stanza(  uris, suites, nu, ns, i, j) {
            if (in_stanza && tolower(enabled) != "no" && (" " types " ") ~ /[ \t]deb[ \t]/) {
                nu = split(uri_list, uris, /[ \t]+/)
                ns = split(suite_list, suites, /[ \t]+/)
                for (i = 1; i <= nu; i++)
                    for (j = 1; j <= ns; j++)
                        if (uris[i] != "" && suites[j] != "") offer(uris[i], suites[j])
            }
            in_stanza = 0; types = ""; uri_list = ""; suite_list = ""; enabled = ""; field = ""
        }
        BEGIN { best_rank = 99 }
        FNR == 1 { end_stanza() }
        { sub(/\r$/, "") }
        FILENAME ~ /\.sources$/ {
            if ($0 ~ /^#/) next
            if ($0 ~ /^[ \t]*$/) { end_stanza(); next }
            if ($0 ~ /^[ \t]/) {
                # An indented line continues the field before it.
                value = $0
            } else {
                field = tolower($0)
                sub(/:.*/, "", field)
                value = $0
                sub(/^[^:]*:/, "", value)
                in_stanza = 1
            }
            if (field == "types") types = types " " value
            else if (field == "uris") uri_list = uri_list " " value
            else if (field == "suites") suite_list = suite_list " " value
            else if (field == "enabled") { gsub(/[ \t]/, "", value); enabled = value }
            next
        }
        {
            # One-line form: deb [options] URI SUITE COMPONENT...
            line = $0
            sub(/^[ \t]+/, "", line)
            if (line !~ /^deb[ \t]/) next
            n = split(line, word, /[ \t]+/)
            i = 2
            if (word[i] ~ /^\[/) {
                while (i <= n && word[i] !~ /\]$/) i++
                i++
            }
            # A disc (cdrom:[...]/) fails the address check whatever spaces
            # its brackets hold.
            if (i + 1 <= n) offer(word[i], word[i + 1])
        }
        END {
            end_stanza()
            if (best == "") exit 1
            print best
        }
    ' "${files[@]}"
}
