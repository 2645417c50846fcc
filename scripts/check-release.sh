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
#   scripts/check-release.sh [--as root|user] [--quick] [--keep] RELEASE
#
#   RELEASE   a Debian release: bookworm (12), trixie (13), forky (testing)...
#   --as      who types the README's commands (default: user, with sudo)
#   --quick   the package is built without its own run of the tests, which
#             scripts/test.sh has just run in the same system
#   --keep    the scratch system stays (its folder is printed)
#
# Needs root (debootstrap, chroot) and Debian's archive (TALVO_MIRROR, by
# default http://deb.debian.org/debian). The whole output goes to
# check-release-RELEASE.log in the current folder; the summary at the end gives
# each step's time and the size of what was downloaded.
set -euo pipefail

as=user
quick=false
keep=false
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
    echo "Usage: $0 [--as root|user] [--quick] [--keep] RELEASE" >&2
    exit 2
fi
if [ "$(id -u)" -ne 0 ]; then
    echo "$0 makes a Debian system with debootstrap and enters it with chroot: run it as root." >&2
    exit 1
fi

repository=$(cd "$(dirname "$0")/.." && pwd -P)
mirror=${TALVO_MIRROR:-http://deb.debian.org/debian}
log=$PWD/check-release-$release.log
: >"$log"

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

bootstrap() {
    local script=()
    # A release that this debootstrap does not know yet is made as unstable is.
    if [ ! -e "/usr/share/debootstrap/scripts/$release" ]; then
        script=(/usr/share/debootstrap/scripts/sid)
    fi
    debootstrap --variant=minbase "$release" "$system" "$mirror" "${script[@]}"
    for folder in proc sys dev dev/pts; do
        mount --bind "/$folder" "$system/$folder"
        mounted+=("$system/$folder")
    done
    cp /etc/resolv.conf "$system/etc/resolv.conf"
    # A user installs sudo and git; everything else the commands install.
    inside apt-get update -qq
    inside apt-get install -y -qq --no-install-recommends git ca-certificates sudo
    if [ "$as" = user ]; then
        inside useradd --create-home --shell /bin/bash player
        echo 'player ALL=(ALL:ALL) NOPASSWD: ALL' >"$system/etc/sudoers.d/player"
        echo 'Defaults env_keep += "DEBIAN_FRONTEND"' >>"$system/etc/sudoers.d/player"
        chmod 440 "$system/etc/sudoers.d/player"
        echo 'export DEBIAN_FRONTEND=noninteractive' >>"$system/home/player/.profile"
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

started=$SECONDS
echo "Checking Debian $release as $as in $system; the whole output goes to $log"
run_step "debootstrap --variant=minbase $release" bootstrap
run_step "clone of $repository" clone
run_step "scripts/test.sh" as_player scripts/test.sh
run_step "scripts/play.sh (offscreen, stopped once started)" play
run_step "scripts/package.sh$([ "$quick" = true ] && echo ' (without the package'"'"'s tests)')" package
run_step "apt-get install ./build-package/talvo-concentration_*.deb" install_package
run_step "the installed game started by its command" installed_game
run_step "autopkgtest" autopkgtest_run

echo
echo "Debian $release ($(. "$system/etc/os-release" && echo "$PRETTY_NAME"; cat "$system/etc/debian_version")), as $as: every step passed."
printf '%s\n' "${steps[@]}"
printf '%-58s %5d s\n' "in all" $((SECONDS - started))
echo "Downloads of apt-get (after the minimal system):"
grep -E '^(Need to get|After this operation)' "$log" || true
echo "Tests:"
grep -E '^[0-9]+% tests passed' "$log" || true
echo "lintian (on the .changes: the source package, the binary packages, the .buildinfo):"
cat "$(checkout)/build-package/lintian.txt"
