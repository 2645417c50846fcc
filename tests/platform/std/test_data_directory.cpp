/*
 * Checks how the program chooses the folder for its data files. UserDataFolder is tested against a
 * table of data-home and home values following the XDG base directory rules. ProgramDirectory is
 * tested from a temporary prefix whose bin folder may or may not have the installation marker
 * beside it, with the user's folders absent at first. Without the marker the executable folder is
 * returned and nothing is created. With it the per-user folder is returned and made. When no
 * absolute folder is known the executable folder is used.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "platform/std/data_directory.h"
#include "tests/support/temp_dir.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

struct UserDataFolderCase {
    const char* what;
    UserFolders folders;
    std::optional<fs::path> expected;
};

TEST(UserDataFolderTest, FollowsTheBaseDirectoryRules) {
    // Each case gives the data home first and the home second. An empty or relative data home
    // falls back to home/.local/share. With no absolute folder of either kind the result is
    // nullopt. The final-slash case shows that a trailing separator gives the same path as none.
    const UserDataFolderCase cases[] = {
        {"XDG_DATA_HOME set", {"/data/u", "/home/u"}, "/data/u/talvo-concentration"},
        {"XDG_DATA_HOME with a final slash",
         {"/data/u/", "/home/u"},
         "/data/u/talvo-concentration"},
        {"XDG_DATA_HOME unset", {"", "/home/u"}, "/home/u/.local/share/talvo-concentration"},
        {"XDG_DATA_HOME relative", {"data", "/home/u"}, "/home/u/.local/share/talvo-concentration"},
        {"XDG_DATA_HOME set, no home", {"/data/u", ""}, "/data/u/talvo-concentration"},
        {"no folder at all", {"", ""}, std::nullopt},
        {"relative home", {"", "home/u"}, std::nullopt},
        {"both relative", {".", "."}, std::nullopt},
    };
    for (const UserDataFolderCase& c : cases) {
        EXPECT_EQ(UserDataFolder(c.folders), c.expected) << c.what;
    }
}

// An executable folder, with or without the installation's marker beside it,
// and a user's home and data folder that do not exist yet.
class ProgramDirectoryTest : public ::testing::Test {
protected:
    // SetUp makes only the bin folder, so home_ and dataHome_ do not exist until the code under
    // test creates them.
    void SetUp() override { fs::create_directories(bin_); }
    // The marker path resolves from bin_ to prefix/share/talvo-concentration/installed. That
    // folder must be made first, because an ofstream does not create missing folders and the write
    // would fail without a word.
    void Install() {
        fs::create_directories(bin_.parent_path() / "share" / "talvo-concentration");
        std::ofstream(bin_ / kMarker) << "installed\n";
    }
    UserFolders Folders() const { return {dataHome_.string(), home_.string()}; }

    // The marker is written relative to the executable folder, so the same text works wherever the
    // temporary prefix lies.
    static constexpr const char* kMarker = "../share/talvo-concentration/installed";
    testing::TempDir temp_;
    // Members are initialised in declaration order, so temp_ must come before the paths built from
    // it.
    const fs::path bin_ = temp_ / "prefix" / "bin";
    const fs::path home_ = temp_ / "home";
    const fs::path dataHome_ = temp_ / "xdg" / "data";
};

TEST_F(ProgramDirectoryTest, AGameNotInstalledKeepsItsFilesBesideItself) {
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, Folders()), bin_);
    // Nothing is made in the user's folders.
    EXPECT_FALSE(fs::exists(dataHome_.parent_path()));
    EXPECT_FALSE(fs::exists(home_));
}

TEST_F(ProgramDirectoryTest, AnInstalledGameMakesItsFolderInTheUserDataFolder) {
    Install();
    const fs::path expected = dataHome_ / "talvo-concentration";
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, Folders()), expected);
    // Every level it made is its owner's alone.
    for (const fs::path& made : {dataHome_.parent_path(), dataHome_, expected}) {
        ASSERT_TRUE(fs::is_directory(made)) << made;
        // Masking with perms::all drops the special bits, so only the nine rwx bits are compared:
        // 0700 for each level the call created.
        EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all) << made;
    }
    EXPECT_TRUE(fs::is_empty(expected));
    // The folder existed before the call, and its mode shows that the owner-only mode went only to
    // the folders the call made.
    EXPECT_EQ(fs::status(temp_.Path()).permissions() & fs::perms::all, fs::perms(0755))
        << "a folder that was there is left as it was";

    // The next start finds it and keeps what it holds.
    std::ofstream(expected / "PlayerRecords.dat") << "kept";
    // A second call with the folder already present returns the same path and leaves the 4-byte
    // file in it untouched.
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, Folders()), expected);
    EXPECT_EQ(fs::file_size(expected / "PlayerRecords.dat"), 4u);
}

TEST_F(ProgramDirectoryTest, WithoutXdgDataHomeTheFolderIsUnderTheHome) {
    Install();
    const fs::path expected = home_ / ".local" / "share" / "talvo-concentration";
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, {"", home_.string()}), expected);
    EXPECT_TRUE(fs::is_directory(expected));
}

TEST_F(ProgramDirectoryTest, AFolderThatCannotBeMadeIsStillTheOneUsed) {
    Install();
    // The data home is a file: nothing can be made below it, and opening the
    // game's files there fails later, which switches records off.
    fs::create_directories(dataHome_.parent_path());
    // dataHome_ becomes a 12-byte file, so no folder can be made under it. ProgramDirectory still
    // returns that path without failing, and the size check below shows the file was not replaced.
    std::ofstream(dataHome_) << "not a folder";
    const fs::path expected = dataHome_ / "talvo-concentration";
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, Folders()), expected);
    EXPECT_FALSE(fs::exists(expected));
    EXPECT_EQ(fs::file_size(dataHome_), 12u);
}

TEST_F(ProgramDirectoryTest, WithoutAnyHomeTheExecutableFolderIsUsed) {
    Install();
    // Neither an empty pair nor a relative pair gives a user folder, so even an installed game
    // falls back to bin_.
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, {"", ""}), bin_);
    EXPECT_EQ(ProgramDirectory(bin_, kMarker, {"relative", "relative"}), bin_);
}

}  // namespace
}  // namespace talvo
