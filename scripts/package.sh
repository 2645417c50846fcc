#!/usr/bin/env bash
# Builds the Debian source and binary packages from a clean copy of the
# source, checks them with lintian (any error or warning fails), unpacks the
# binary package into a scratch root and starts the unpacked game there,
# offscreen: it must keep its records and settings in the user's data folder
# and find its printing module.
#
#   scripts/package.sh
#   DEB_BUILD_OPTIONS=nocheck scripts/package.sh   # without building and running the tests
#
# The .deb, the source package (.dsc and .tar.xz), .changes, .buildinfo, the
# build log and lintian's report land in build-package/. The copy holds the files git tracks, as they are in the
# working tree; outside a git checkout, every file but the build folders.
# When ccache is installed the build uses it, whatever folder it runs in.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

scripts/install-deps.sh build-essential dpkg-dev debhelper lintian
continue_as_folder_owner "$PWD/scripts/package.sh" "$@"
check_build_folder_is_yours build-package

profiles=()
if [[ " ${DEB_BUILD_OPTIONS:-} " == *" nocheck "* ]]; then
    profiles=(-Pnocheck)
fi
# The list in install-deps.sh must hold every build dependency the control
# file names.
if ! dpkg-checkbuilddeps "${profiles[@]}"; then
    echo "scripts/install-deps.sh lacks build dependencies of debian/control." >&2
    exit 1
fi
version=$(dpkg-parsechangelog -S Version)
cmake_version=$(sed -n 's/^project(TalvoConcentration VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$version" != "$cmake_version" ]; then
    echo "debian/changelog is at version $version, the game at $cmake_version." >&2
    exit 1
fi

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

source_copy=$scratch/talvo-concentration-$version
mkdir "$source_copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # The files git tracks, as they are in the working tree (one deleted there
    # is left out). Read from the index, which needs no committer's name, as a
    # commit of the working tree would.
    git ls-files -z | while IFS= read -r -d '' file; do
        if [ -e "$file" ]; then printf '%s\0' "$file"; fi
    done | tar --null --files-from=- -cf - | tar -x -C "$source_copy"
else
    tar -c --exclude='./build*' --exclude=./out --exclude=./shots . | tar -x -C "$source_copy"
fi

# ccache keys on paths relative to the scratch folder, so that a build in
# another scratch folder finds the same objects; debhelper gives the build a
# home of its own, so the cache folder is named here.
if command -v ccache >/dev/null 2>&1; then
    CCACHE_DIR=$(ccache -k cache_dir)
    export CCACHE_DIR CCACHE_BASEDIR=$scratch CMAKE_CXX_COMPILER_LAUNCHER=ccache
fi

out=build-package
mkdir -p "$out"
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo "$out"/*.dsc "$out"/*.tar.*
echo "Building the package talvo-concentration $version${profiles[*]:+ (${profiles[*]#-P})}; log in $out/build.log"
if ! (cd "$source_copy" && dpkg-buildpackage -us -uc -jauto "${profiles[@]}") >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    echo "dpkg-buildpackage failed; the whole log is in $out/build.log." >&2
    exit 1
fi
cp "$scratch"/*.deb "$scratch"/*.changes "$scratch"/*.buildinfo "$scratch"/*.dsc \
    "$scratch"/*.tar.* "$out/"
changes=$out/talvo-concentration_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).changes
deb=${changes%.changes}.deb

# lintian on the .changes checks the source package (.dsc), the binary
# packages and the .buildinfo it lists.
#
# A lintian older than the policy the package follows (Debian 12's knows
# policy 4.6.2, the package follows Debian 13's) warns only that lintian itself
# is out of date: that one tag is left out then, and said so.
lintian_options=(--fail-on error,warning --display-info --show-overrides)
standards=$(sed -n 's/^Standards-Version: *//p' debian/control)
known=$(sed -n 's/^ *"version" *: *"\([0-9.]*\)".*/\1/p' \
    /usr/share/lintian/data/debian-policy/releases.json 2>/dev/null | sort -V | tail -n 1)
if [ -n "$known" ] && [ "$(printf '%s\n' "$standards" "$known" | sort -V | tail -n 1)" != "$known" ]; then
    echo "lintian $(lintian --print-version) knows Debian policy up to $known, the package follows $standards: its tag newer-standards-version is left out."
    lintian_options+=(--suppress-tags newer-standards-version)
fi
lintian_status=0
lintian "${lintian_options[@]}" "$changes" >"$out/lintian.txt" 2>&1 || lintian_status=$?
sed -i '/^running with root privileges is not recommended!$/d' "$out/lintian.txt"
echo "lintian: $(wc -l <"$out/lintian.txt") lines (errors and warnings fail; information and overrides shown)"
cat "$out/lintian.txt"
if [ "$lintian_status" -ne 0 ]; then
    echo "lintian found errors or warnings (status $lintian_status)." >&2
    exit 1
fi

root=$scratch/root
dpkg -x "$deb" "$root"
game=$root/usr/games/TalvoConcentration
failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# The printing module, at the path the game looks for it relative to its own
# folder (a UTF-16 string in the executable), loads with the system's libraries
# and offers the game's entry point.
module_path=$({ strings -a -e l "$game" && strings -a -e b "$game"; } | grep -m 1 '/talvo-printing\.so$' || true)
module=$root/usr/games/$module_path
if [ -z "$module_path" ] || [ ! -f "$module" ]; then
    fail "the game looks for its printing module at '$module_path', which is not in the package"
else
    missing_libraries=$(ldd "$module" | grep 'not found' || true)
    [ -z "$missing_libraries" ] || fail "the printing module needs $missing_libraries"
    nm -D --defined-only "$module" | grep -qw talvo_default_printer ||
        fail "the printing module does not export talvo_default_printer"
fi

# The unpacked game, as an installed one: its files where desktops look for
# them, started by its command offscreen, its two files in the user's data
# folder.
bash tests/desktop/installed_game_starts.sh "$root/usr" games share/man || failures=$((failures + 1))

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "The package $(basename "$deb") and its source package build, pass lintian, and its game starts from the unpacked package."
