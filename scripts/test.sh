#!/usr/bin/env bash
# Installs what is missing, builds everything with AddressSanitizer and
# UndefinedBehaviorSanitizer, and runs every test (no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/common.sh

scripts/install-deps.sh
continue_as_folder_owner "$PWD/scripts/test.sh" "$@"
check_build_folder_is_yours build-tests
# Compiler warnings are errors on the Debian releases whose compiler and Qt the
# project is checked with; a newer release's new warnings are shown, and the
# tests still run.
werror=OFF
release=$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")
case "$release" in
bookworm | trixie) werror=ON ;;
*) echo "Debian ${release:-release unknown} is not one the project is checked on: compiler warnings are shown, not errors." ;;
esac
configure tests -DTALVO_WERROR=$werror
cmake --build --preset tests
ctest --preset tests -j "$(nproc)"
