/*
 * Chooses and prepares the folder where the game keeps its records and settings.
 * UserFoldersOfThisProcess reads the environment, with the account database as a fallback for the
 * home directory, into a UserFolders. UserDataFolder turns that into an absolute per-user path.
 * ProgramDirectory uses that path only when an install marker sits beside the executable, creating
 * the folder first.
 */
#include "platform/std/data_directory.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace talvo {
namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// The home directory in the account database, or empty.
std::string AccountHome() {
    // sysconf may return -1 when it has no limit to give, in which case a 16384-byte buffer is
    // used.
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 ||
        found == nullptr || found->pw_dir == nullptr) {
        return "";
    }
    return found->pw_dir;
}

// Makes `folder` and any missing folders above it, each one readable by its
// owner only. Failures are left for the opening of the files to find.
void MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    // Recursion stops at a folder that exists, or at the root, whose parent is itself. A failed
    // existence test reads as missing, and creation is then attempted.
    if (std::filesystem::exists(folder, error) || folder == folder.parent_path()) {
        return;
    }
    // Parents are made first. For example, with only /home/u present, .local, then share, then
    // talvo-concentration are each created with owner-only permissions.
    MakeFolder(folder.parent_path());
    if (std::filesystem::create_directory(folder, error)) {
        // Permissions are set only on folders this call created, never on existing ones.
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
}

}  // namespace

UserFolders UserFoldersOfThisProcess() {
    UserFolders folders{Environment("XDG_DATA_HOME"), Environment("HOME")};
    // An empty HOME is treated the same as an unset one.
    if (folders.home.empty()) {
        folders.home = AccountHome();
    }
    return folders;
}

std::optional<std::filesystem::path> UserDataFolder(const UserFolders& folders) {
    const std::filesystem::path dataHome(folders.xdgDataHome);
    // A relative value such as "data" is ignored, and the path falls back to HOME.
    if (dataHome.is_absolute()) {
        return dataHome / kUserDataFolderName;
    }
    const std::filesystem::path home(folders.home);
    if (home.is_absolute()) {
        return home / ".local" / "share" / kUserDataFolderName;
    }
    return std::nullopt;
}

std::filesystem::path ProgramDirectory(const std::filesystem::path& executableFolder,
                                       const std::filesystem::path& installMarker,
                                       const UserFolders& folders) {
    std::error_code error;
    // Without the marker the game counts as run from its build folder. A failed test counts as no
    // marker.
    if (!std::filesystem::exists(executableFolder / installMarker, error)) {
        return executableFolder;
    }
    const std::optional<std::filesystem::path> dataFolder = UserDataFolder(folders);
    if (!dataFolder) {
        return executableFolder;
    }
    MakeFolder(*dataFolder);
    return *dataFolder;
}

}  // namespace talvo
