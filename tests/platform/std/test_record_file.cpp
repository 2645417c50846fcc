/*
 * Checks FixedRecordFile, which reads and writes fixed-length records by number, from 1, in one
 * file. The constructor opens the file, or creates it, with a record length. Record n lies at byte
 * (n - 1) times that length. Length and WholeRecords give the size in bytes and in complete
 * records, and failures come back as RecordFileError.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/std/record_file.h"
#include "tests/support/temp_dir.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

class RecordFileTest : public ::testing::Test {
protected:
    testing::TempDir temp_;
    // dir_ refers to the path temp_ holds, so temp_ must be declared first.
    const fs::path& dir_ = temp_.Path();
};

TEST_F(RecordFileTest, WritesAndReadsRecordsByNumber) {
    const fs::path path = dir_ / "records.dat";
    EXPECT_FALSE(FixedRecordFile::Exists(path));
    FixedRecordFile file(path, 3);
    EXPECT_TRUE(FixedRecordFile::Exists(path));
    EXPECT_EQ(file.Length(), 0u);

    const std::array<std::uint8_t, 3> a{1, 2, 3}, b{4, 5, 6}, c{7, 8, 9};
    file.WriteRecord(1, a);
    file.WriteRecord(3, c);  // past the end: the file grows, record 2 reads as zeros
    file.WriteRecord(2, b);
    // Three records of 3 bytes make 9 bytes.
    EXPECT_EQ(file.Length(), 9u);
    EXPECT_EQ(file.WholeRecords(), 3);
    EXPECT_EQ(file.ReadRecord(2), (std::vector<std::uint8_t>{4, 5, 6}));
    file.WriteRecord(2, a);
    EXPECT_EQ(file.ReadRecord(2), (std::vector<std::uint8_t>{1, 2, 3}));
    EXPECT_EQ(file.ReadRecord(3), (std::vector<std::uint8_t>{7, 8, 9}));

    // Every write is in the file at once, for any other reader.
    std::ifstream other(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(other)), {});
    // A separate stream sees the last writes, so WriteRecord keeps nothing waiting in a buffer of
    // its own.
    EXPECT_EQ(bytes, std::string("\1\2\3\1\2\3\7\x8\x9"));
}

TEST_F(RecordFileTest, RecordsOutsideTheFileAreNotRead) {
    const fs::path path = dir_ / "partial.dat";
    // 8 bytes of 3-byte records are two whole records and two stray bytes, so record 3, though
    // partly present, cannot be read.
    std::ofstream(path, std::ios::binary) << "abcdefgh";  // two records and a part
    FixedRecordFile file(path, 3);
    EXPECT_EQ(file.WholeRecords(), 2);
    EXPECT_NO_THROW(file.ReadRecord(2));
    EXPECT_THROW(file.ReadRecord(3), RecordFileError);
    // Numbering starts at 1, so 0 and negatives throw instead of reading before the file.
    EXPECT_THROW(file.ReadRecord(0), RecordFileError);
    EXPECT_THROW(file.ReadRecord(-1), RecordFileError);
    const std::array<std::uint8_t, 2> tooShort{1, 2};
    // A record must be exactly the record length, so a 2-byte write to a file of 3-byte records
    // throws.
    EXPECT_THROW(file.WriteRecord(1, tooShort), RecordFileError);
}

TEST_F(RecordFileTest, FailuresReachTheCaller) {
    // A directory where the file should be cannot be opened as a record file.
    fs::create_directories(dir_ / "taken.dat");
    // Missing parent folders are not made, so the second path fails too.
    EXPECT_THROW(FixedRecordFile(dir_ / "taken.dat", 3), RecordFileError);
    EXPECT_THROW(FixedRecordFile(dir_ / "no" / "such" / "dir.dat", 3), RecordFileError);

    FixedRecordFile file(dir_ / "closed.dat", 3);
    // Close returns true; after it, reads and writes throw.
    EXPECT_TRUE(file.Close());
    EXPECT_FALSE(file.IsOpen());
    EXPECT_THROW(file.ReadRecord(1), RecordFileError);
    const std::array<std::uint8_t, 3> record{1, 2, 3};
    EXPECT_THROW(file.WriteRecord(1, record), RecordFileError);
    EXPECT_TRUE(file.Close()) << "closing twice is harmless";
}

TEST_F(RecordFileTest, DeleteRemovesTheFile) {
    const fs::path path = dir_ / "gone.dat";
    { FixedRecordFile file(path, 3); }
    FixedRecordFile::Delete(path);
    EXPECT_FALSE(FixedRecordFile::Exists(path));
    EXPECT_NO_THROW(FixedRecordFile::Delete(path)) << "already gone is no failure";
    fs::create_directories(dir_ / "full" / "x");
    // A folder that is not empty cannot be deleted, and that failure is thrown.
    EXPECT_THROW(FixedRecordFile::Delete(dir_ / "full"), RecordFileError);
}

}  // namespace
}  // namespace talvo
