/*
 * Checks that a FixedRecordFile notices when its path has been removed or renamed over since it
 * was opened. Each test opens records.dat in a temporary folder, changes the file behind the
 * handle, and expects every later use to throw RecordFileError without touching what is now at the
 * path. Moving the handle and truncating are checked too.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/std/record_file.h"
#include "tests/support/temp_dir.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

// A record file must notice when its path no longer names the file it opened:
// writes to a deleted or replaced file would be lost without a word.
class RecordFileIdentityTest : public ::testing::Test {
protected:
    void SetUp() override { path_ = dir_ / "records.dat"; }

    std::string OnDisk(const fs::path& path) const {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    testing::TempDir temp_;
    const fs::path& dir_ = temp_.Path();
    fs::path path_;
    // The record is 3 bytes long to match the record length every test opens with.
    const std::array<std::uint8_t, 3> record_{1, 2, 3};
};

TEST_F(RecordFileIdentityTest, DeletedFileFailsEveryUseAndIsNotCreatedAgain) {
    FixedRecordFile file(path_, 3);
    file.WriteRecord(1, record_);
    // The name is removed while the handle stays open.
    fs::remove(path_);

    EXPECT_THROW(file.WriteRecord(1, record_), RecordFileError);
    EXPECT_THROW(file.ReadRecord(1), RecordFileError);
    EXPECT_THROW(file.Length(), RecordFileError);
    EXPECT_THROW(file.WholeRecords(), RecordFileError);
    EXPECT_THROW(file.Truncate(0), RecordFileError);
    // The failed write must not create a fresh file at the path.
    EXPECT_FALSE(fs::exists(path_));
}

TEST_F(RecordFileIdentityTest, ReplacedFileFailsAndTheNewOneIsLeftAlone) {
    FixedRecordFile file(path_, 3);
    file.WriteRecord(1, record_);
    std::ofstream(dir_ / "other.dat", std::ios::binary) << "xyz";
    // The rename puts a different file at the same name, so only the file's identity shows the
    // change.
    fs::rename(dir_ / "other.dat", path_);

    EXPECT_THROW(file.WriteRecord(1, record_), RecordFileError);
    EXPECT_THROW(file.ReadRecord(1), RecordFileError);
    EXPECT_EQ(OnDisk(path_), "xyz");
}

TEST_F(RecordFileIdentityTest, MovedHandleKeepsCheckingTheSameFile) {
    FixedRecordFile first(path_, 3);
    // The check moves with the handle, so removing the file afterwards still makes the moved
    // object's writes throw.
    FixedRecordFile moved(std::move(first));
    moved.WriteRecord(2, record_);
    // Record 2 ends at byte 6, which makes two whole records.
    EXPECT_EQ(moved.WholeRecords(), 2);
    fs::remove(path_);
    EXPECT_THROW(moved.WriteRecord(1, record_), RecordFileError);
}

TEST_F(RecordFileIdentityTest, TruncateCutsTheFile) {
    FixedRecordFile file(path_, 3);
    file.WriteRecord(3, record_);
    // Writing record 3 made the file 9 bytes. Cutting it to 4 leaves one record and one byte, all
    // zeros, because records 1 and 2 were never written.
    file.Truncate(4);
    EXPECT_EQ(file.Length(), 4u);
    EXPECT_EQ(file.WholeRecords(), 1);
    EXPECT_EQ(OnDisk(path_), std::string(4, '\0'));
}

}  // namespace
}  // namespace talvo
