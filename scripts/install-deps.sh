#!/usr/bin/env bash
# Installs, with apt-get, whatever a Debian 12 or 13 machine lacks to build, test and
# play Talvo Concentration. Packages already installed are left alone, and when
# none is missing nothing else happens (no sudo, no network). Root installs
# directly; an ordinary user through sudo. Without sudo, or when sudo does not
# let the user install, it names the command to run as root and fails.
# Arguments name further packages that one script needs (scripts/fuzz.sh).
set -euo pipefail

packages=(
    cmake ninja-build g++ pkgconf ccache
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-dejavu-core fonts-noto-cjk
    locales
    appstream desktop-file-utils
    xvfb xdotool x11-utils dbus-daemon at-spi2-core openbox xfwm4 libxcb1-dev python3
    "$@"
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    echo "Installing the missing packages: ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
    exit 0
fi

# Stops before anything is built, with the command root has to run.
cannot_install() {
    {
        echo "Missing packages: ${missing[*]}; $1."
        echo "As root, run:"
        echo "    apt-get update && apt-get install --no-install-recommends ${missing[*]}"
        echo "then run this command again."
    } >&2
    exit 1
}

if ! command -v sudo >/dev/null 2>&1; then
    cannot_install "sudo is not installed to install them"
fi
echo "Installing the missing packages with sudo apt-get (sudo may ask for your password): ${missing[*]}"
if ! sudo apt-get update -qq ||
    ! sudo apt-get install -y --no-install-recommends "${missing[@]}"; then
    cannot_install "sudo apt-get could not install them"
fi
