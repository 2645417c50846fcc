# shellcheck shell=bash
# Sourced by the desktop tests: runs appstreamcli (validate or validate-tree)
# in strict mode and prints the remarks that count, nothing when the file or
# tree is valid.
#
# AppStream 1.0 (Debian 13) names the developer with a <developer> tag and
# calls the older <developer_name> deprecated; AppStream 0.16 (Debian 12) does
# not know the new tag yet. The description carries the new tag, and from a
# validator before 1.0 exactly that one remark, "unknown-tag developer", is
# accepted; every other remark still counts.
appstream_remarks() {
    local output
    if output=$(appstreamcli "$@" --no-net --strict 2>&1); then
        return 0
    fi
    local version
    version=$(appstreamcli --version | sed -n 's/^AppStream version: \([0-9]*\)\..*/\1/p')
    if [ "${version:-1}" -lt 1 ]; then
        local remarks
        remarks=$(grep -E '^[EWI]: ' <<<"$output" | grep -vE '^I: [^ ]+:[0-9]+: unknown-tag developer$')
        if [ -z "$remarks" ] && grep -q 'Validation failed' <<<"$output" &&
            ! grep -qE 'errors: [1-9]|warnings: [1-9]' <<<"$output"; then
            return 0
        fi
    fi
    echo "$output"
}
