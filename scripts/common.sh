# shellcheck shell=bash
# Steps shared by play.sh and test.sh; sourced by them from the top folder of
# the source.

# The first half of the line the game itself prints when it finds no window
# system.
# shellcheck disable=SC2034  # used by play.sh
needs_graphical_session="Talvo Concentration needs a graphical session (an X11 or Wayland display)"

# As root in a folder that belongs to an ordinary user (run with sudo, or after
# su), the packages are in place by now: the rest of the calling script runs
# again as the folder's owner, so that every file the build and the game make
# belongs to them. Arguments: the calling script's path and its arguments.
continue_as_folder_owner() {
    [ "$(id -u)" -eq 0 ] || return 0
    local uid name
    uid=$(stat -c %u .)
    [ "$uid" -ne 0 ] || return 0
    name=$(stat -c %U .)
    if [ "$name" = UNKNOWN ]; then
        echo "This folder belongs to user id $uid, who has no account here; run the command as its owner, not as root." >&2
        exit 1
    fi
    echo "Building as $name, who owns this folder, not as root."
    exec runuser -u "$name" -- "$@"
}

# A build folder with files of another user (left by an earlier run as root)
# cannot be rebuilt; say so plainly instead of failing inside CMake.
check_build_folder_is_yours() {
    local folder=$1 foreign
    [ "$(id -u)" -ne 0 ] && [ -e "$folder" ] || return 0
    foreign=$(find "$folder" ! -user "$(id -u)" -print -quit 2>/dev/null || true)
    if [ -n "$foreign" ]; then
        echo "$folder/ holds files of another user ($foreign belongs to $(stat -c %U "$foreign")), left by an earlier run as root. Give them back with: sudo chown -R $(id -un): $folder" >&2
        exit 1
    fi
}

# The build folder of a configure preset of CMakePresets.json.
build_folder_of() {
    case $1 in
    play) echo build ;;
    *) echo "build-$1" ;;
    esac
}

# Configures the build folder of a preset of CMakePresets.json (play, tests,
# bench, fuzz), through ccache when it is installed; further arguments go to
# cmake. A folder that was set up for another copy of the source or by another
# generator is configured afresh: that replaces CMake's own files only, so the
# game's data files in it stay.
configure() {
    local preset=$1 folder fresh=() launcher=
    shift
    folder=$(build_folder_of "$preset")
    if [ -f "$folder/CMakeCache.txt" ] &&
        ! { grep -qxF "CMAKE_HOME_DIRECTORY:INTERNAL=$(pwd -P)" "$folder/CMakeCache.txt" &&
            grep -qxF "CMAKE_GENERATOR:INTERNAL=Ninja" "$folder/CMakeCache.txt"; }; then
        echo "Configuring $folder/ afresh: it was set up for another copy of the source."
        fresh=(--fresh)
    fi
    if command -v ccache >/dev/null 2>&1; then
        launcher=ccache
    fi
    cmake "${fresh[@]}" --preset "$preset" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "$@" >/dev/null
}
