#!/usr/bin/env bash
# Builds the Debian package from a clean copy of the source, checks it with
# lintian (any error or warning fails), unpacks it into a scratch root and
# starts the unpacked game there, offscreen: it must keep its records and
# settings in the user's data folder and find its printing module.
#
#   scripts/package.sh
#   DEB_BUILD_OPTIONS=nocheck scripts/package.sh   # without building and running the tests
#
# The .deb, .changes, .buildinfo, the build log and lintian's report land in
# build-package/. The copy holds the files git tracks, as they are in the
# working tree; outside a git checkout, every file but the build folders.
# When ccache is installed the build uses it, whatever folder it runs in.
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

scripts/install-deps.sh dpkg-dev debhelper lintian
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
game_pid=
cleanup() {
    if [ -n "$game_pid" ]; then
        kill "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    rm -rf "$scratch"
}
trap cleanup EXIT

source_copy=$scratch/talvo-concentration-$version
mkdir "$source_copy"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    # A commit of the working tree as it is (HEAD when nothing changed).
    tree=$(git stash create)
    git archive --format=tar "${tree:-HEAD}" | tar -x -C "$source_copy"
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
rm -f "$out"/*.deb "$out"/*.changes "$out"/*.buildinfo
echo "Building the package talvo-concentration $version${profiles[*]:+ (${profiles[*]#-P})}; log in $out/build.log"
if ! (cd "$source_copy" && dpkg-buildpackage -us -uc -b -jauto "${profiles[@]}") >"$out/build.log" 2>&1; then
    tail -n 40 "$out/build.log" >&2
    echo "dpkg-buildpackage failed; the whole log is in $out/build.log." >&2
    exit 1
fi
cp "$scratch"/*.deb "$scratch"/*.changes "$scratch"/*.buildinfo "$out/"
changes=$out/talvo-concentration_${version}_$(dpkg-architecture -q DEB_HOST_ARCH).changes
deb=${changes%.changes}.deb

# lintian on the .changes checks the packages and the .buildinfo it lists.
lintian_status=0
lintian --fail-on error,warning --display-info --show-overrides "$changes" >"$out/lintian.txt" 2>&1 ||
    lintian_status=$?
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
[ -x "$game" ] || fail "no usr/games/TalvoConcentration in the package"
exec_line=$(grep -m 1 '^Exec=' "$root"/usr/share/applications/*.desktop | cut -d = -f 2- | cut -d ' ' -f 1)
[ -x "$root/usr/games/$exec_line" ] || fail "the menu entry starts '$exec_line', which is not in usr/games"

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

# The unpacked game, started offscreen as the installed game is, keeps its two
# files in $XDG_DATA_HOME/talvo-concentration and none in the package's tree.
data=$scratch/data/talvo-concentration
mkdir "$scratch/home"
env -i PATH="$PATH" HOME="$scratch/home" XDG_DATA_HOME="$scratch/data" LANG="${LANG:-C.UTF-8}" \
    QT_QPA_PLATFORM=offscreen "$game" >"$scratch/game.log" 2>&1 </dev/null &
game_pid=$!
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ] && kill -0 "$game_pid" 2>/dev/null &&
    ! { [ "$(stat -c %s "$data/PlayerRecords.dat" 2>/dev/null)" = 87 ] &&
        [ "$(stat -c %s "$data/DefaultSettings.dat" 2>/dev/null)" = 6 ]; }; do
    sleep 0.1
done
kill -0 "$game_pid" 2>/dev/null || fail "the unpacked game ended by itself: $(cat "$scratch/game.log")"
kill "$game_pid" 2>/dev/null || true
wait "$game_pid" 2>/dev/null || true
game_pid=
[ "$(stat -c %s "$data/PlayerRecords.dat" 2>/dev/null)" = 87 ] ||
    fail "no records file of 87 bytes in \$XDG_DATA_HOME/talvo-concentration"
[ "$(stat -c %s "$data/DefaultSettings.dat" 2>/dev/null)" = 6 ] ||
    fail "no settings file of 6 bytes in \$XDG_DATA_HOME/talvo-concentration"
[ -z "$(find "$root" -name '*.dat')" ] || fail "data files in the unpacked package: $(find "$root" -name '*.dat')"

if [ "$failures" -ne 0 ]; then
    exit 1
fi
echo "The package $(basename "$deb") builds, passes lintian, and its game starts from the unpacked package."
