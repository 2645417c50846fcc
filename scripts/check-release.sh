#!/usr/bin/env bash
# Proves, from a clean slate, that the README's commands and the Debian package
# work on a Debian release: makes a minimal system of that release in a
# scratch folder (debootstrap --variant=minbase), clones this repository's
# committed state into it, and there, as an ordinary user with sudo (or as
# root), runs
#   scripts/test.sh      every test, installing what is missing first
#   scripts/play.sh      the game built and started (offscreen, for a moment)
#   scripts/package.sh   the source and binary packages, lintian
# then installs the built package with apt-get, checks the installed game
# (started by its command offscreen, its files in the user's data folder),
# runs the package's autopkgtest, and removes the scratch system.
#
#   scripts/check-release.sh [--as root|user] [--quick] [--keep] [--no-cache] RELEASE
#
#   RELEASE     a Debian release: bookworm (12), trixie (13), forky (testing)...
#   --as        who types the README's commands (default: user, with sudo)
#   --quick     the package is built without its own run of the tests, which
#               scripts/test.sh has just run in the same system
#   --keep      the scratch system stays (its folder is printed)
#   --no-cache  nothing is taken from the caches below, nor left in them
#
# Needs root (debootstrap, chroot) and a Debian archive: the one this machine's
# apt installs from, read from /etc/apt/sources.list and
# /etc/apt/sources.list.d/ (scripts/apt-sources.sh says which source counts),
# or the one TALVO_MIRROR names (http://MIRROR/debian). When neither names
# one, it stops and says so before making anything. The whole output goes to
# check-release-RELEASE.log in the current folder; the summary at the end gives
# each step's time, the size of what was downloaded and what the caches held.
#
# Caches, one folder per release in /var/cache/talvo-release/RELEASE/
# (TALVO_RELEASE_CACHE names another top folder). Each saves time only: the
# new system still starts as a minimal one that lacks every build dependency,
# and scripts/test.sh still installs them.
#   minbase.tar    the minimal system as debootstrap made it, from the archive
#                  named in minbase.address. Taken instead of a new debootstrap
#                  while younger than 7 days (TALVO_BASE_DAYS) and from the
#                  same archive; its packages are then upgraded to the
#                  archive's current ones (apt-get full-upgrade) before
#                  anything else. Older, it is made afresh.
#   archives/      the packages apt-get downloaded, the new system's
#                  /var/cache/apt/archives: apt takes a package from there only
#                  when it is the very file the archive lists (same size and
#                  checksum), and downloads it otherwise. Packages the archive
#                  no longer has are removed after each run (apt-get autoclean).
#   ccache/        the compiler cache (ccache, which scripts/test.sh installs)
#                  of the player's builds: the test build, scripts/play.sh's
#                  and the package's.
# To clear them: sudo rm -rf /var/cache/talvo-release/RELEASE (or one of its
# entries); the next run fills them again.
set -euo pipefail

arguments="$*"
as=user
quick=false
keep=false
use_cache=true
release=
while [ $# -gt 0 ]; do
    case $1 in
    --as)
        as=${2:-}
        shift 2
        ;;
    --quick)
        quick=true
        shift
        ;;
    --keep)
        keep=true
        shift
        ;;
    --no-cache)
        use_cache=false
        shift
        ;;
    -*)
        echo "Unknown option $1" >&2
        exit 2
        ;;
    *)
        release=$1
        shift
        ;;
    esac
done
if [ -z "$release" ] || { [ "$as" != user ] && [ "$as" != root ]; }; then
    echo "Usage: $0 [--as root|user] [--quick] [--keep] [--no-cache] RELEASE" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "$0 makes a Debian system with debootstrap and enters it with chroot: run it as root." >&2
    exit 1
fi

repository=$(cd "$(dirname "$0")/.." && pwd -P)
. "$repository/scripts/apt-sources.sh"
# The archive this machine installs from, unless TALVO_MIRROR names one. With
# none, the check stops here rather than guess a host: a machine whose apt
# reaches Debian only through a mirror of its own, a mirror list or a disc
# would not reach a guessed one either, and the address to use is the
# machine's owner's to give.
if [ -n "${TALVO_MIRROR:-}" ]; then
    mirror=$TALVO_MIRROR
    mirror_from=TALVO_MIRROR
else
    host_release=$(. /etc/os-release 2>/dev/null && [ "${ID:-}" = debian ] && echo "${VERSION_CODENAME:-}") || true
    if ! mirror=$(debian_archive_address /etc/apt "$host_release"); then
        {
            echo "This machine's apt sources (/etc/apt/sources.list, /etc/apt/sources.list.d/*.list and *.sources) name no Debian archive to make the $release system from:"
            echo "none with an http, https, ftp or file address (mirror+file: lists and cdrom: discs are skipped) and a suite of Debian${host_release:+ $host_release} or stable, testing, unstable."
            echo "Name one: sudo TALVO_MIRROR=http://MIRROR/debian $0 $arguments"
        } >&2
        exit 1
    fi
    mirror_from="this machine's apt sources"
fi
log=$PWD/check-release-$release.log
: >"$log"

cache=${TALVO_RELEASE_CACHE:-/var/cache/talvo-release}/$release
base_days=${TALVO_BASE_DAYS:-7}
# One check of a release at a time uses its caches: apt in two systems would
# share one package folder. Another check that starts meanwhile goes without
# them.
if [ "$use_cache" = true ]; then
    mkdir -p "$cache"
    exec {cache_lock}>"$cache/lock"
    if ! flock -n "$cache_lock"; then
        echo "Another check of $release is using $cache: this one goes without the caches."
        use_cache=false
    fi
fi
# What the caches held, for the summary.
cache_notes=()
archives_before=0

if ! command -v debootstrap >/dev/null 2>&1; then
    echo "Installing debootstrap"
    { apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq debootstrap; } >>"$log" 2>&1
fi

system=$(mktemp -d /var/tmp/talvo-"$release".XXXXXX)
chmod 755 "$system"  # as a system's root folder is: apt's own user reads below it
mounted=()
cleanup() {
    local status=$?
    # Whatever still runs inside (a game, a stray X server) ends first.
    for proc in /proc/[0-9]*; do
        if [ "$(readlink "$proc/root" 2>/dev/null)" = "$system" ]; then
            kill -9 "${proc#/proc/}" 2>/dev/null || true
        fi
    done
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        umount -l "${mounted[i]}" 2>/dev/null || true
    done
    if [ "$keep" = true ]; then
        echo "The $release system stays in $system."
    elif mount_left=$(findmnt -rn -o TARGET | grep -F "$system/" | head -n 1) && [ -n "$mount_left" ]; then
        # A cache bound into the system lies on the same file system:
        # rm --one-file-system would empty it.
        echo "$mount_left is still mounted: the $release system stays in $system." >&2
    else
        rm -rf --one-file-system "$system"
    fi
    exit "$status"
}
trap cleanup EXIT

# Each step's name and time, for the summary.
steps=()
run_step() {
    local name=$1 start=$SECONDS
    shift
    echo "== $name" | tee -a "$log"
    if ! "$@" >>"$log" 2>&1; then
        echo "FAILED: $name (after $((SECONDS - start)) s); the last lines of $log:" >&2
        tail -n 60 "$log" >&2
        exit 1
    fi
    steps+=("$(printf '%-58s %5d s' "$name" $((SECONDS - start)))")
}

# Runs a command inside the system, as root or as the player.
inside() {
    chroot "$system" env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}
as_player() {
    # The command is a group of its own: a command that puts something in the
    # background (scripts/play.sh &) must not take the cd with it.
    if [ "$as" = root ]; then
        inside bash -c "cd /root/talvo-concentration && {
$1
}"
    else
        inside runuser -l player -c "cd ~/talvo-concentration && {
$1
}"
    fi
}
# What the player puts before a command that root must run.
sudo=sudo
[ "$as" = user ] || sudo=''
checkout() {
    if [ "$as" = root ]; then echo "$system/root/talvo-concentration"; else echo "$system/home/player/talvo-concentration"; fi
}

# The minimal system saved by an earlier run is taken while it is young enough
# and from the same archive.
reuse_base=false
if [ "$use_cache" = true ] && [ -f "$cache/minbase.tar" ] &&
    [ "$(cat "$cache/minbase.address" 2>/dev/null)" = "$mirror" ] &&
    [ -n "$(find "$cache/minbase.tar" -mmin -$((base_days * 24 * 60)))" ]; then
    reuse_base=true
fi

# The minimal system: a fresh debootstrap, or the one saved in the cache by an
# earlier run while it is young enough and from the same archive, upgraded.
minimal_system() {
    local base=$cache/minbase.tar script=() age
    if [ "$reuse_base" = true ]; then
        age=$((($(date +%s) - $(stat -c %Y "$base")) / 3600))
        echo "Taking the minimal system debootstrap made $age hours ago from $base"
        tar -xpf "$base" --numeric-owner --xattrs --xattrs-include='*' -C "$system"
        cache_notes+=("minimal system: taken from $base (made $age hours ago), then upgraded")
        return
    fi
    # A release that this debootstrap does not know yet is made as unstable is.
    if [ ! -e "/usr/share/debootstrap/scripts/$release" ]; then
        script=(/usr/share/debootstrap/scripts/sid)
    fi
    debootstrap --variant=minbase "$release" "$system" "$mirror" "${script[@]}"
    if [ "$use_cache" = true ]; then
        mkdir -p "$cache"
        tar -cpf "$base.new" --numeric-owner --xattrs --xattrs-include='*' -C "$system" .
        mv "$base.new" "$base"
        echo "$mirror" >"$cache/minbase.address"
        cache_notes+=("minimal system: made afresh by debootstrap, saved as $base")
    else
        cache_notes+=("minimal system: made afresh by debootstrap (--no-cache)")
    fi
}

bind() {
    mount --bind "$1" "$2"
    mounted+=("$2")
}

bootstrap() {
    local folder home
    minimal_system
    for folder in proc sys dev dev/pts; do
        bind "/$folder" "$system/$folder"
    done
    cp /etc/resolv.conf "$system/etc/resolv.conf"
    if [ "$use_cache" = true ]; then
        mkdir -p "$cache/archives/partial"
        archives_before=$(du -sb "$cache/archives" | cut -f1)
        bind "$cache/archives" "$system/var/cache/apt/archives"
    fi
    # dpkg does not wait for each unpacked file to reach the disk, as in
    # debootstrap's own run: a scratch system that is thrown away after the
    # check has no use for it, and installing the build dependencies takes
    # minutes less. What gets installed, and how, is the same.
    echo force-unsafe-io >"$system/etc/dpkg/dpkg.cfg.d/talvo-release-check"
    inside apt-get update -qq
    inside apt-get full-upgrade -y -qq
    # A user installs sudo and git; everything else the commands install.
    inside apt-get install -y -qq --no-install-recommends git ca-certificates sudo
    if [ "$as" = user ]; then
        inside useradd --create-home --shell /bin/bash player
        echo 'player ALL=(ALL:ALL) NOPASSWD: ALL' >"$system/etc/sudoers.d/player"
        echo 'Defaults env_keep += "DEBIAN_FRONTEND"' >>"$system/etc/sudoers.d/player"
        chmod 440 "$system/etc/sudoers.d/player"
        echo 'export DEBIAN_FRONTEND=noninteractive' >>"$system/home/player/.profile"
    fi
    # The compiler cache, where ccache looks by default once the player's
    # commands have installed it, belonging to the player.
    if [ "$use_cache" = true ]; then
        home=/root
        [ "$as" = root ] || home=/home/player
        mkdir -p "$cache/ccache" "$system$home/.cache/ccache"
        # Its counts of hits and misses start from nought for this run's
        # summary (the counts of a run that stopped before its summary stay
        # otherwise; the summary's reading sets them to nought too).
        if command -v ccache >/dev/null 2>&1; then
            CCACHE_DIR=$cache/ccache ccache --zero-stats >/dev/null || true
        fi
        if [ "$as" = user ]; then
            inside chown -R player:player "$home/.cache"
            chown -R "$(stat -c %u:%g "$system$home")" "$cache/ccache"
        else
            chown -R 0:0 "$cache/ccache"
        fi
        bind "$cache/ccache" "$system$home/.cache/ccache"
    fi
}

# The repository as it is committed, cloned as a new player would clone it.
clone() {
    local home=/root
    [ "$as" = root ] || home=/home/player
    git clone --quiet --no-local "$repository" "$system$home/talvo-concentration"
    git -C "$system$home/talvo-concentration" log -1 --format='commit %h: %s'
    if [ "$as" = user ]; then
        inside chown -R player:player "$home/talvo-concentration"
    fi
}

# scripts/play.sh builds the game and starts it; offscreen it keeps running
# until it is stopped. It counts as started once it has made its two data files
# and is still running two seconds later.
play() {
    as_player 'QT_QPA_PLATFORM=offscreen scripts/play.sh & pid=$!
        for _ in $(seq 1800); do
            [ "$(stat -c %s build/app/DefaultSettings.dat 2>/dev/null)" = 6 ] && break
            kill -0 $pid 2>/dev/null || break
            sleep 1
        done
        sleep 2
        if ! kill -0 $pid 2>/dev/null; then echo "scripts/play.sh ended by itself"; exit 1; fi
        kill $pid
        test "$(stat -c %s build/app/PlayerRecords.dat)" = 87'
}

package() {
    if [ "$quick" = true ]; then
        as_player 'DEB_BUILD_OPTIONS=nocheck scripts/package.sh'
    else
        as_player scripts/package.sh
    fi
}

install_package() {
    as_player "$sudo apt-get install -y ./build-package/talvo-concentration_*.deb"
}

# The installed package, as a player starts it: by its command, from the PATH.
installed_game() {
    as_player 'command -v talvo-concentration && bash tests/desktop/installed_game_starts.sh /usr games share/man'
}

# The package's own tests, as Debian's CI runs them, on this system.
autopkgtest_run() {
    inside apt-get install -y -qq --no-install-recommends autopkgtest
    as_player "$sudo autopkgtest --no-built-binaries ./build-package/talvo-concentration_*.deb ./ -- null"
}

# The compiler cache's hits and misses in this run's builds, read inside the
# system with the ccache the player's commands installed; then set to nought.
ccache_counts() {
    local stats
    if ! stats=$(as_player 'ccache --print-stats' 2>/dev/null); then
        echo "no counts (ccache is not installed in the system)"
        return
    fi
    as_player 'ccache --zero-stats' >/dev/null 2>&1 || true
    awk -F '\t' '
        { count[$1] = $2 }
        END {
            hits = count["direct_cache_hit"] + count["preprocessed_cache_hit"]
            misses = count["cache_miss"]
            printf "%d hits, %d misses", hits, misses
            if (hits + misses > 0) printf " (%d%% of the compilations taken from the cache)", 100 * hits / (hits + misses)
        }' <<<"$stats"
}

started=$SECONDS
echo "Checking Debian $release as $as in $system, from the archive $mirror ($mirror_from); the whole output goes to $log"
if [ "$reuse_base" = true ]; then
    run_step "minimal $release system (cached debootstrap, upgraded)" bootstrap
else
    run_step "debootstrap --variant=minbase $release" bootstrap
fi
run_step "clone of $repository" clone
run_step "scripts/test.sh" as_player scripts/test.sh
run_step "scripts/play.sh (offscreen, stopped once started)" play
run_step "scripts/package.sh$([ "$quick" = true ] && echo ' (without the package'"'"'s tests)')" package
run_step "apt-get install ./build-package/talvo-concentration_*.deb" install_package
run_step "the installed game started by its command" installed_game
run_step "autopkgtest" autopkgtest_run
if [ "$use_cache" = true ]; then
    archives_after=$(du -sb "$cache/archives" | cut -f1)
    # Packages the archive no longer lists leave the cache.
    inside apt-get autoclean -qq >>"$log" 2>&1 || true
fi

echo
echo "Debian $release ($(. "$system/etc/os-release" && echo "$PRETTY_NAME"; cat "$system/etc/debian_version")), as $as: every step passed."
printf '%s\n' "${steps[@]}"
printf '%-58s %5d s\n' "in all" $((SECONDS - started))
echo "Downloads of apt-get (after the minimal system; X/Y: X of the Y needed came from the archive):"
grep -E '^(Need to get|After this operation)' "$log" || true
if [ "$use_cache" = true ]; then
    echo "Caches in $cache:"
    printf '  %s\n' "${cache_notes[@]}"
    echo "  apt packages: $((archives_before / 1000000)) MB in the cache before this run, $(((archives_after - archives_before) / 1000000)) MB downloaded into it"
    echo "  compiler (ccache): $(ccache_counts)"
else
    echo "Caches: none (--no-cache)."
fi
echo "Tests:"
grep -E '^[0-9]+% tests passed' "$log" || true
echo "lintian (on the .changes: the source package, the binary packages, the .buildinfo):"
cat "$(checkout)/build-package/lintian.txt"
