# talvo_install_link(<folder> <name> <target>): `cmake --install` makes a
# symbolic link <folder>/<name> to <target> (a name in the same folder), the
# folder relative to the installation prefix as the GNUInstallDirs folders
# are, and lists it in install_manifest.txt with the files it installs.
function(talvo_install_link folder name target)
    string(CONFIGURE [[
        set(folder "@folder@")
        if(NOT IS_ABSOLUTE "${folder}")
            set(folder "${CMAKE_INSTALL_PREFIX}/${folder}")
        endif()
        set(link "$ENV{DESTDIR}${folder}/@name@")
        message(STATUS "Installing: ${link}")
        file(MAKE_DIRECTORY "$ENV{DESTDIR}${folder}")
        file(CREATE_LINK "@target@" "${link}" SYMBOLIC)
        list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${link}")
    ]] code @ONLY)
    install(CODE "${code}")
endfunction()
