#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace talvo {

// The name of the game's folder inside the user's data folder.
inline constexpr const char* kUserDataFolderName = "talvo-concentration";

// What the choice of the data folder reads from the process: the values of
// XDG_DATA_HOME and HOME (empty when unset), HOME falling back to the home
// directory of the user's account.
struct UserFolders {
    std::string xdgDataHome;
    std::string home;
};

// XDG_DATA_HOME and HOME of this process; when HOME is unset or empty, the
// home directory of the account running it.
UserFolders UserFoldersOfThisProcess();

// The game's folder in the user's data folder: $XDG_DATA_HOME/talvo-concentration,
// or ~/.local/share/talvo-concentration when XDG_DATA_HOME is unset, empty or
// not an absolute path (the base directory rules ignore relative paths there).
// Nothing when there is no absolute home either.
std::optional<std::filesystem::path> UserDataFolder(const UserFolders& folders);

// The folder that holds the records and settings files, the game's "program
// directory". A game started from its build folder keeps them beside its
// executable. An installed game cannot write there, so it keeps them in the
// user's data folder, and it knows it is installed by the marker file that the
// installation puts at `installMarker`, a path relative to the executable's
// folder (for the usual layout, ../share/talvo-concentration/installed).
//
// The installed game makes the user's folder when it is missing, each new
// level readable by its owner only. When it cannot be made, its path is given
// all the same: the files cannot be opened there, and the game runs without
// records, as with a write-protected program directory. Without any home
// folder the executable's own folder is the program directory, as before.
std::filesystem::path ProgramDirectory(const std::filesystem::path& executableFolder,
                                       const std::filesystem::path& installMarker,
                                       const UserFolders& folders);

}  // namespace talvo
