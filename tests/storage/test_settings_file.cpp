/*
 * Checks SettingsFile against a scratch directory. On a first start it writes the default record.
 * Start-up from an existing file keeps each value that is in range, takes the default for the
 * others, and leaves the file untouched. Write replaces whatever was there with exactly six bytes.
 * Losing the file, or finding a directory at its path, raises RecordFileError.
 */
#include "storage/settings_file.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "storage_fixtures.h"
#include "tests/support/storage_files.h"

namespace talvo {
namespace {

using testing::Bytes;
using testing::ReadBytes;
using testing::TempDir;
using testing::WriteBytes;

class SettingsFileTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return dir / kSettingsFileName; }

    TempDir dir;
    // Declared after dir, so it is built from a directory that already exists; members are
    // constructed in declaration order.
    SettingsFile settings{dir.Path()};
};

TEST_F(SettingsFileTest, FirstStartCreatesTheDefaults) {
    EXPECT_EQ(settings.LoadOrCreate(), DefaultSettings{});
    // The record holds three 16-bit little-endian values in the order of DefaultSettings' fields:
    // -1 is written as 0xFF 0xFF, then 4, then 3.
    EXPECT_EQ(ReadBytes(Path()), Bytes({0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00}));
}

// What start-up takes from an existing file, and that the file is left as it
// was however damaged it is.
struct StoredSettingsCase {
    const char* what;
    Bytes file;
    DefaultSettings used;
};
void PrintTo(const StoredSettingsCase& c, std::ostream* out) {
    *out << c.what;
}

class StoredSettingsTest : public SettingsFileTest,
                           public ::testing::WithParamInterface<StoredSettingsCase> {};

TEST_P(StoredSettingsTest, StartUpUsesGoodValuesAndLeavesTheFileAlone) {
    WriteBytes(Path(), GetParam().file);

    // LoadOrCreate and a later Read must agree, and neither may rewrite the file, even when
    // defaults took the place of stored values.
    EXPECT_EQ(settings.LoadOrCreate(), GetParam().used);
    EXPECT_EQ(settings.Read(), GetParam().used);
    EXPECT_EQ(ReadBytes(Path()), GetParam().file);
}

// An out-of-range field falls back alone: in "GridOutOfRange" the grid of 2 becomes 4, while mode
// 0 and skill 5 stay. Fewer than six bytes give all defaults. A longer file has its first six
// bytes read and the rest ignored.
INSTANTIATE_TEST_SUITE_P(
    SettingsFile, StoredSettingsTest,
    ::testing::Values(
        StoredSettingsCase{
            "HumanVsHumanEightSavant", {0x00, 0x00, 0x08, 0x00, 0x05, 0x00}, {0, 8, 5}},
        StoredSettingsCase{"Defaults", {0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00}, {-1, 4, 3}},
        StoredSettingsCase{"GridOutOfRange", {0x00, 0x00, 0x02, 0x00, 0x05, 0x00}, {0, 4, 5}},
        StoredSettingsCase{"SkillOutOfRange", {0x00, 0x00, 0x07, 0x00, 0x09, 0x00}, {0, 7, 3}},
        StoredSettingsCase{"ModeOutOfRange", {0x01, 0x00, 0x03, 0x00, 0x01, 0x00}, {-1, 3, 1}},
        StoredSettingsCase{"FixtureAllOutOfRange",
                           testing::StorageFixture("settings_out_of_range.dat"),
                           {-1, 4, 3}},
        StoredSettingsCase{"Empty", {}, {-1, 4, 3}},
        StoredSettingsCase{"TooShort", {0x00, 0x00, 0x08, 0x00}, {-1, 4, 3}},
        StoredSettingsCase{
            "TooLongFirstRecordUsed", {0x00, 0x00, 0x06, 0x00, 0x02, 0x00, 0xAA, 0xBB}, {0, 6, 2}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(SettingsFileTest, WriteReplacesTheRecordAndLeavesExactlySixBytes) {
    const std::vector<Bytes> before{
        {},
        {0x00, 0x00},
        {0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00},
        {0x00, 0x00, 0x06, 0x00, 0x02, 0x00, 0xAA, 0xBB, 0xCC},
    };
    for (const Bytes& file : before) {
        WriteBytes(Path(), file);
        // Each round gets a fresh SettingsFile, so it starts from the file just written rather
        // than from the fixture's open one.
        SettingsFile options(dir.Path());
        options.LoadOrCreate();

        // Write must truncate: otherwise the nine-byte file of the last round would keep its three
        // trailing bytes.
        options.Write({0, 8, 5});

        EXPECT_EQ(ReadBytes(Path()), Bytes({0x00, 0x00, 0x08, 0x00, 0x05, 0x00}))
            << file.size() << " bytes before";
        EXPECT_EQ(options.Read(), (DefaultSettings{0, 8, 5}));
    }
}

TEST_F(SettingsFileTest, LostFileThrowsOnReadAndWrite) {
    settings.LoadOrCreate();
    // Once the file is gone, Read and Write must throw rather than recreate it, which the exists
    // check confirms.
    std::filesystem::remove(Path());

    EXPECT_THROW(settings.Read(), RecordFileError);
    EXPECT_THROW(settings.Write({0, 8, 5}), RecordFileError);
    EXPECT_FALSE(std::filesystem::exists(Path()));
}

TEST_F(SettingsFileTest, DirectoryInPlaceOfTheFileFailsStartUp) {
    // With a directory at the file's path, start-up throws and the object stays closed.
    std::filesystem::create_directory(Path());

    EXPECT_THROW(settings.LoadOrCreate(), RecordFileError);
    EXPECT_FALSE(settings.IsOpen());
}

}  // namespace
}  // namespace talvo
