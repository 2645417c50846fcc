/*
 * Drives PlayerRecordsFile against real files in a temporary directory and compares the bytes on
 * disk with records built by EncodePlayerRecord. Start-up must come first: it writes whichever of
 * the three fixed records are missing, zeroes the totals of records 1 and 2, and must survive
 * damaged content. The other calls then read and write records 1 to 15 in place, and records 1 to
 * 3 are never handed to a new name. Child processes check a kill after a save, a file-size limit
 * and start-up as another user, and several cases check that a lost or unwritable file raises
 * RecordFileError and leaves the directory as it was.
 */
#include "storage/player_records_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cmath>
#include <csignal>
#include <limits>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "platform/std/ole_date.h"
#include "storage/settings_file.h"
#include "storage_fixtures.h"
#include "tests/support/storage_files.h"

namespace talvo {
namespace {

using testing::Bytes;
using testing::ChildUser;
using testing::Concat;
using testing::ReadBytes;
using testing::RunInChild;
using testing::TempDir;
using testing::WriteBytes;

// The fixture clock starts at this value, so every record created without clock.Set is dated kNow.
constexpr double kNow = 45444.5;  // 1 June 2024, 12:00
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Gives one record's bytes exactly as the class writes them; these bytes are used both to build
// files and to state expectations.
Bytes Record(const std::string& name, std::int16_t win, std::int16_t loss, std::int16_t tie,
             double date) {
    const PlayerRecordBytes bytes = EncodePlayerRecord({name, win, loss, tie, date});
    return Bytes(bytes.begin(), bytes.end());
}

// Overwrites the name with 15 consecutive byte values from firstByte, bypassing the UTF-8
// conversion; starting at 0xF1, they run up to 0xFF without wrapping.
Bytes RawNameRecord(std::uint8_t firstByte, std::int16_t win, std::int16_t loss, std::int16_t tie,
                    double date) {
    Bytes bytes = Record("", win, loss, tie, date);
    for (std::size_t i = 0; i < 15; ++i) {
        bytes[i] = static_cast<std::uint8_t>(firstByte + i);
    }
    return bytes;
}

// Gives what a fresh start-up or DeleteAllRecords leaves: the three fixed records with zero
// totals, all dated date.
Bytes FixedRecords(double date) {
    return Concat({Record("Anonymous 1", 0, 0, 0, date), Record("Anonymous 2", 0, 0, 0, date),
                   Record("Computer", 0, 0, 0, date)});
}

// A file of `count` records: the three fixed ones with some totals, then
// "Player 4", "Player 5"... Record n's last game is on day 40000 + n unless
// `dates` says otherwise, so by default record 4 is the least recently used.
Bytes RecordsFile(int count, const std::map<int, double>& dates = {}) {
    Bytes file;
    for (int n = 1; n <= count; ++n) {
        const std::string name = n == 1   ? "Anonymous 1"
                                 : n == 2 ? "Anonymous 2"
                                 : n == 3 ? "Computer"
                                          : "Player " + std::to_string(n);
        const auto date = dates.find(n);
        // Win equals the record number, and loss and tie are 2 and 3, so a test can tell records
        // apart after start-up zeroes records 1 and 2; record 3 still reads intWin 3.
        const Bytes record = Record(name, static_cast<std::int16_t>(n), 2, 3,
                                    date != dates.end() ? date->second : 40000.0 + n);
        file.insert(file.end(), record.begin(), record.end());
    }
    return file;
}

// The file with the win, loss and tie bytes of record n set to zero.
Bytes WithZeroTotals(Bytes file, int n) {
    // Skips n-1 whole records and the 15 name bytes; the next six bytes are win, loss and tie. For
    // n = 2, that is bytes 44 to 49.
    const std::size_t start = static_cast<std::size_t>(n - 1) * 29 + 15;
    std::fill(file.begin() + static_cast<long>(start), file.begin() + static_cast<long>(start + 6),
              0);
    return file;
}

Bytes Tail(const Bytes& file, std::size_t from) {
    // Returns empty when from is at or past the end, so two files that are both shorter than from
    // compare equal.
    return from < file.size() ? Bytes(file.begin() + static_cast<long>(from), file.end()) : Bytes{};
}

// Each test gets a new temporary directory and a clock fixed at kNow. dir and clock are declared
// before records, so they are built before records is given them.
class PlayerRecordsFileTest : public ::testing::Test {
protected:
    std::filesystem::path Path() const { return dir / kPlayerRecordsFileName; }
    Bytes OnDisk() const { return ReadBytes(Path()); }

    TempDir dir;
    FixedClock clock{kNow};
    PlayerRecordsFile records{dir.Path(), clock};
};

TEST_F(PlayerRecordsFileTest, FirstStartCreatesExactlyTheThreeFixedRecords) {
    // Uses the same time as the record test's first case, so the date bytes below are that case's
    // eight bytes.
    clock.Set(OleDateFromLocal(2000, 1, 1));
    records.PrepareAtStartUp();

    const Bytes dated{0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // no wins, losses, ties
                      0x00, 0x00, 0x00, 0x00, 0xC0, 0xD5, 0xE1, 0x40};
    const Bytes expected = Concat({
        {0x41, 0x6E, 0x6F, 0x6E, 0x79, 0x6D, 0x6F, 0x75, 0x73, 0x20, 0x31, 0x20, 0x20, 0x20, 0x20},
        dated,
        {0x41, 0x6E, 0x6F, 0x6E, 0x79, 0x6D, 0x6F, 0x75, 0x73, 0x20, 0x32, 0x20, 0x20, 0x20, 0x20},
        dated,
        {0x43, 0x6F, 0x6D, 0x70, 0x75, 0x74, 0x65, 0x72, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20, 0x20},
        dated,
    });
    EXPECT_EQ(OnDisk(), expected);
    EXPECT_EQ(records.RecordCount(), 3);
}

// Record 1 keeps its date of 40001 and record 3 its win of 3, because start-up zeroes only the six
// total bytes of records 1 and 2.
TEST_F(PlayerRecordsFileTest, LaterStartZeroesOnlyTheTotalsOfRecordsOneAndTwo) {
    const Bytes before = RecordsFile(7);
    WriteBytes(Path(), before);

    records.PrepareAtStartUp();

    EXPECT_EQ(OnDisk(), WithZeroTotals(WithZeroTotals(before, 1), 2));
    EXPECT_EQ(records.ReadRecord(1).dtmLastGame, 40001.0);
    EXPECT_EQ(records.ReadRecord(3).intWin, 3);
}

// Records 1 to 3 are known by position, not by name: renamed ones keep their names, and records 1
// and 2 still lose their totals.
TEST_F(PlayerRecordsFileTest, FixedRecordsUnderOtherNamesKeepThem) {
    const Bytes before =
        Concat({Record("Renamed One", 4, 4, 4, 1.0), Record("Renamed Two", 5, 5, 5, 2.0),
                Record("Not Computer", 6, 6, 6, 3.0)});
    WriteBytes(Path(), before);

    records.PrepareAtStartUp();

    EXPECT_EQ(OnDisk(), WithZeroTotals(WithZeroTotals(before, 1), 2));
}

// Damaged files: after start-up the file holds records 1 to 3 and keeps every
// byte the user did not ask to lose, and every record the program can see
// reads back without fault.
struct DamagedCase {
    const char* what;
    Bytes content;
    // This is the exact file after start-up, and the field below is how many records RecordCount
    // must then report.
    Bytes afterStartUp;
    int recordCount;
};
void PrintTo(const DamagedCase& c, std::ostream* out) {
    *out << c.what;
}

class DamagedRecordsFileTest : public PlayerRecordsFileTest,
                               public ::testing::WithParamInterface<DamagedCase> {};

// Short files gain the missing fixed records dated now. The 28 stray bytes hold no record and are
// overwritten, and in ThirtyBytes record 2 overwrites the one byte after record 1, leaving exactly
// 87 bytes. Files with at least three records keep every byte, including the 13 trailing bytes of
// FourRecordsAndAPart, but RecordCount stops at the last whole record and at 15.
std::vector<DamagedCase> DamagedCases() {
    const Bytes one = Record("Anonymous 1", 9, 8, 7, 41000.25);
    const Bytes two = Record("Anonymous 2", 1, 2, 3, 41001.0);
    const Bytes twenty = RecordsFile(20);
    const Bytes fourAndPart = Concat({RecordsFile(4), Bytes(13, 0xAB)});
    const Bytes highNames = Concat({RecordsFile(3), RawNameRecord(0x80, 1, 1, 1, 42000.0),
                                    RawNameRecord(0xF1, 2, 2, 2, 42001.0)});
    const Bytes negative =
        Concat({Record("Anonymous 1", -1, -32768, -5, 1.0), Record("Anonymous 2", -2, -2, -2, 2.0),
                Record("Computer", -32768, -1, -7, 3.0), Record("Minus", -3, -3, -3, 4.0)});
    const Bytes nanDates =
        Concat({Record("Anonymous 1", 4, 4, 4, kNaN), Record("Anonymous 2", 0, 0, 0, 2.0),
                Record("Computer", 1, 1, 1, -kInfinity), Record("Nan Date", 5, 5, 5, kNaN)});
    const Bytes mixed = testing::StorageFixture("records_mixed_damage.dat");
    return {
        {"Empty", {}, FixedRecords(kNow), 3},
        {"OneRecord", one,
         Concat({WithZeroTotals(one, 1), Record("Anonymous 2", 0, 0, 0, kNow),
                 Record("Computer", 0, 0, 0, kNow)}),
         3},
        {"TwoRecords", Concat({one, two}),
         Concat(
             {WithZeroTotals(one, 1), WithZeroTotals(two, 1), Record("Computer", 0, 0, 0, kNow)}),
         3},
        {"ThirtyBytes", Concat({one, {0x5A}}),
         Concat({WithZeroTotals(one, 1), Record("Anonymous 2", 0, 0, 0, kNow),
                 Record("Computer", 0, 0, 0, kNow)}),
         3},
        {"PartOfARecordOnly", Bytes(28, 0x41), FixedRecords(kNow), 3},
        {"FourRecordsAndAPart", fourAndPart, WithZeroTotals(WithZeroTotals(fourAndPart, 1), 2), 4},
        {"TwentyRecords", twenty, WithZeroTotals(WithZeroTotals(twenty, 1), 2), 15},
        {"NameBytes0x80To0xFF", highNames, WithZeroTotals(WithZeroTotals(highNames, 1), 2), 5},
        {"NegativeTotals", negative, WithZeroTotals(WithZeroTotals(negative, 1), 2), 4},
        {"NaNDates", nanDates, WithZeroTotals(WithZeroTotals(nanDates, 1), 2), 4},
        {"FixtureWithMixedDamage", mixed, WithZeroTotals(WithZeroTotals(mixed, 1), 2), 4},
    };
}

TEST_P(DamagedRecordsFileTest, SurvivesStartUpAndEveryRead) {
    const DamagedCase& c = GetParam();
    WriteBytes(Path(), c.content);

    ASSERT_NO_THROW(records.PrepareAtStartUp());
    EXPECT_EQ(OnDisk(), c.afterStartUp);
    ASSERT_EQ(records.RecordCount(), c.recordCount);
    const Bytes file = OnDisk();
    // Every visible record must decode and re-encode to exactly its stored 29 bytes.
    for (int n = 1; n <= c.recordCount; ++n) {
        const PlayerRecordBytes again = EncodePlayerRecord(records.ReadRecord(n));
        const auto stored = file.begin() + (n - 1) * 29;
        EXPECT_EQ(Bytes(again.begin(), again.end()), Bytes(stored, stored + 29)) << "record " << n;
    }
    // A trailing part of a record, and any record after the 15th, is no record.
    EXPECT_THROW(records.ReadRecord(c.recordCount + 1), RecordFileError);
    // Called with no record to avoid, the answer must stay within the records open to new names.
    const int free = records.FindFreeRecord();
    EXPECT_GE(free, 4);
    EXPECT_LE(free, 15);
}

TEST_P(DamagedRecordsFileTest, NewNameNeverTouchesRecordsAfterTheFifteenth) {
    const DamagedCase& c = GetParam();
    WriteBytes(Path(), c.content);
    records.PrepareAtStartUp();

    const int n = records.CreateRecordForNewName("Newcomer");

    // Below 15 records, the new name goes after the last one; at 15, record 4, the oldest under
    // RecordsFile's dates, is reused. Either way, the bytes after record 15 must be untouched.
    EXPECT_EQ(n, c.recordCount < 15 ? c.recordCount + 1 : 4);
    EXPECT_EQ(records.ReadRecord(n).strName, FixedLengthName("Newcomer"));
    EXPECT_EQ(Tail(OnDisk(), 15 * 29), Tail(c.afterStartUp, 15 * 29));
}

INSTANTIATE_TEST_SUITE_P(PlayerRecordsFile, DamagedRecordsFileTest,
                         ::testing::ValuesIn(DamagedCases()),
                         [](const auto& info) { return std::string(info.param.what); });

// FindFreeRecord: below 15 records the next one; with 15 the least recently
// used of records 4 to 15, the lowest on equal dates, never the other player's.
struct FreeRecordCase {
    std::string what;
    int recordsInFile;
    std::map<int, double> dates;
    // This is the record held by the other player, which must not be offered; it is 0 when there
    // is none.
    int excluded;
    int expected;
};
void PrintTo(const FreeRecordCase& c, std::ostream* out) {
    *out << c.what;
}

class FindFreeRecordTest : public PlayerRecordsFileTest,
                           public ::testing::WithParamInterface<FreeRecordCase> {};

TEST_P(FindFreeRecordTest, ChoosesTheRecordForANewName) {
    const FreeRecordCase& c = GetParam();
    WriteBytes(Path(), RecordsFile(c.recordsInFile, c.dates));
    records.PrepareAtStartUp();

    EXPECT_EQ(records.FindFreeRecord(c.excluded), c.expected);
}

// Twenty entries cover every record of the largest file used here.
std::map<int, double> AllDated(double date) {
    std::map<int, double> dates;
    for (int n = 1; n <= 20; ++n) {
        dates[n] = date;
    }
    return dates;
}

std::vector<FreeRecordCase> FreeRecordCases() {
    std::vector<FreeRecordCase> cases;
    // Below 15 records, the next record is given whatever is excluded; even with three records and
    // 4 excluded, the answer is 4.
    for (int count = 3; count <= 14; ++count) {
        cases.push_back({"Count" + std::to_string(count), count, {}, 0, count + 1});
        cases.push_back(
            {"Count" + std::to_string(count) + "OtherPlayerOnRecord4", count, {}, 4, count + 1});
    }
    std::map<int, double> eightAndTwelve = AllDated(43000.0);
    // Records 8 and 12 share the oldest date, so the lower number, 8, is expected.
    eightAndTwelve[8] = eightAndTwelve[12] = 42000.0;
    // With 15 or more records, a NaN date counts as older than any other date, even minus
    // infinity, and two NaNs give the lower number. Records 1 to 3 and records past 15 are never
    // chosen, however old they are. An excluded oldest record passes the choice to the next
    // oldest, such as 11 when 5 is excluded.
    const std::vector<FreeRecordCase> full{
        {"FullOldestIsFour", 15, {}, 0, 4},
        {"FullAllEqualGivesLowest", 15, AllDated(43000.0), 0, 4},
        {"FullAllEqualOtherPlayerOnFour", 15, AllDated(43000.0), 4, 5},
        {"FullOldestIsFifteen", 15, {{15, 30000.0}}, 0, 15},
        {"FullOldestIsNine", 15, {{7, 39000.0}, {9, 38000.0}}, 0, 9},
        {"FullEqualOldestGivesLowest", 15, eightAndTwelve, 0, 8},
        {"FullOldestHeldByOtherPlayer", 15, {{5, 30000.0}, {11, 35000.0}}, 5, 11},
        {"FullOtherPlayerOnFifteenIsOldest", 15, {{15, 30000.0}}, 15, 4},
        {"FullFixedRecordsOlderStillNotGiven", 15, {{1, 1.0}, {2, 1.0}, {3, 1.0}}, 0, 4},
        {"FullDamagedDateMakesRoomFirst", 15, {{13, kNaN}}, 0, 13},
        {"FullTwoDamagedDatesGiveLowest", 15, {{10, kNaN}, {6, kNaN}}, 0, 6},
        {"FullDamagedDateOlderThanMinusInfinity", 15, {{7, -kInfinity}, {10, kNaN}}, 0, 10},
        {"FullDamagedDateHeldByOtherPlayer", 15, {{7, -kInfinity}, {10, kNaN}}, 10, 7},
        {"TwentyOldestBeyondFifteenIgnored", 20, {{17, 1.0}, {12, 2.0}}, 0, 12},
        {"TwentyAllEqualNeverSixteen", 20, AllDated(43000.0), 0, 4},
    };
    cases.insert(cases.end(), full.begin(), full.end());
    return cases;
}

INSTANTIATE_TEST_SUITE_P(PlayerRecordsFile, FindFreeRecordTest,
                         ::testing::ValuesIn(FreeRecordCases()),
                         [](const auto& info) { return info.param.what; });

TEST_F(PlayerRecordsFileTest, TwoNewNamesWithFourteenRecordsNeverShareOne) {
    WriteBytes(Path(), RecordsFile(14));
    records.PrepareAtStartUp();
    // Dating the new record 1.0 makes record 15 the oldest once it exists, so only the exclusion
    // keeps the second name off it.
    clock.Set(1.0);  // the new record is the oldest of all

    const int first = records.CreateRecordForNewName("Player One");
    const int second = records.CreateRecordForNewName("Player Two", first);

    EXPECT_EQ(first, 15);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(records.ReadRecord(first).strName, FixedLengthName("Player One"));
    EXPECT_EQ(records.ReadRecord(second).strName, FixedLengthName("Player Two"));
}

TEST_F(PlayerRecordsFileTest, WritesOnlyWhereARecordIsOrTheNextOneGoes) {
    WriteBytes(Path(), RecordsFile(20));
    records.PrepareAtStartUp();
    const Bytes before = OnDisk();
    const PlayerRecord record{"Intruder", 1, 1, 1, kNow};

    // Numbers outside 1 to 15 are refused for both reading and writing, even 16 to 20, which the
    // file holds, and the refused writes leave the file unchanged.
    for (const int n : {-1, 0, 16, 17, 21}) {
        EXPECT_THROW(records.WriteRecord(n, record), RecordFileError) << n;
        EXPECT_THROW(records.ReadRecord(n), RecordFileError) << n;
    }
    EXPECT_EQ(OnDisk(), before);

    PlayerRecordsFile five(dir.Path(), clock);
    WriteBytes(Path(), RecordsFile(5));
    five.PrepareAtStartUp();
    // With five records, writing 7 would leave record 6 missing, so it is refused; writing 6
    // appends one record, making 174 bytes.
    EXPECT_THROW(five.WriteRecord(7, record), RecordFileError);
    EXPECT_NO_THROW(five.WriteRecord(6, record));
    EXPECT_EQ(OnDisk().size(), 6u * 29);
}

TEST_F(PlayerRecordsFileTest, TouchChangesTheDateAndNothingElse) {
    WriteBytes(Path(), RecordsFile(5));
    records.PrepareAtStartUp();
    const Bytes before = OnDisk();

    records.TouchRecord(4);

    Bytes expected = before;
    // Takes the last eight bytes of a record dated kNow, since the date field starts 21 bytes in,
    // after the name and totals; record 4 itself starts at 3 * 29.
    const Bytes newDate = Tail(Record("", 0, 0, 0, kNow), 21);
    std::copy(newDate.begin(), newDate.end(), expected.begin() + 3 * 29 + 21);
    EXPECT_EQ(OnDisk(), expected);
}

TEST_F(PlayerRecordsFileTest, SaveWritesNameTotalsAndNowOverTheRecord) {
    WriteBytes(Path(), RecordsFile(5));
    records.PrepareAtStartUp();

    // A 22-character name is stored cut to its first 15 characters, and the totals are kept as
    // given, including negative values and 32767.
    records.SavePlayerRecord(5, "Bartholomew Fitzgerald", 12, -3, 32767);

    const Bytes saved = Tail(OnDisk(), 4 * 29);
    EXPECT_EQ(saved, Record("Bartholomew Fit", 12, -3, 32767, kNow));
    EXPECT_EQ(Bytes(saved.begin(), saved.begin() + 15),
              Bytes({'B', 'a', 'r', 't', 'h', 'o', 'l', 'o', 'm', 'e', 'w', ' ', 'F', 'i', 't'}));
    EXPECT_EQ(records.ReadRecord(5).strName, "Bartholomew Fit");
}

TEST_F(PlayerRecordsFileTest, DeleteAllLeavesTheFixedRecordsAndTheSettingsFileWorking) {
    WriteBytes(Path(), RecordsFile(20));
    SettingsFile settings(dir.Path());
    settings.LoadOrCreate();
    records.PrepareAtStartUp();
    clock.Set(kNow + 1.0);

    records.DeleteAllRecords();

    // The file shrinks to the three fixed records dated at the clock's time of deletion, kNow + 1,
    // not at their old dates.
    EXPECT_EQ(OnDisk(), FixedRecords(kNow + 1.0));
    EXPECT_EQ(records.RecordCount(), 3);
    EXPECT_EQ(records.CreateRecordForNewName("Fresh Start"), 4);
    // The settings file in the same directory must keep working after the records are deleted; {0,
    // 6, 2} is stored as 00 00, then 06 00, then 02 00.
    const DefaultSettings chosen{0, 6, 2};
    settings.Write(chosen);
    EXPECT_EQ(settings.Read(), chosen);
    EXPECT_EQ(ReadBytes(dir / kSettingsFileName), Bytes({0x00, 0x00, 0x06, 0x00, 0x02, 0x00}));
}

TEST_F(PlayerRecordsFileTest, ASavedRecordSurvivesTheProgramBeingKilled) {
    // The child starts from an empty directory, saves and creates records, and then kills itself
    // with SIGKILL, which runs no destructors or exit handlers. The file must already hold both
    // writes, so each write has to reach the file before its call returns.
    const auto outcome = RunInChild([&]() -> std::string {
        PlayerRecordsFile child(dir.Path(), clock);
        child.PrepareAtStartUp();
        child.SavePlayerRecord(3, "Computer", 7, 8, 9);
        child.CreateRecordForNewName("Durable Dan");
        std::raise(SIGKILL);
        return "still alive after SIGKILL";
    });

    // Only a death by SIGKILL counts; if the raise did not end the child, the text it returns is
    // reported.
    ASSERT_EQ(outcome.signal, SIGKILL) << outcome.report;
    EXPECT_EQ(OnDisk(),
              Concat({Record("Anonymous 1", 0, 0, 0, kNow), Record("Anonymous 2", 0, 0, 0, kNow),
                      Record("Computer", 7, 8, 9, kNow), Record("Durable Dan", 0, 0, 0, kNow)}));
}

TEST_F(PlayerRecordsFileTest, EveryReadAndWriteSeesTheFileAtOnce) {
    records.PrepareAtStartUp();
    PlayerRecordsFile other(dir.Path(), clock);
    other.PrepareAtStartUp();

    records.SavePlayerRecord(3, "Computer", 1, 2, 3);

    // The second object must read what the first object saved with no reopening in between, and
    // the bytes on disk must already hold it.
    EXPECT_EQ(other.ReadRecord(3).intTie, 3);
    EXPECT_EQ(Tail(OnDisk(), 2 * 29), Record("Computer", 1, 2, 3, kNow));
}

// After start-up the file can vanish or be swapped for another; the program
// must hear of it instead of writing into a file nobody will see again.
struct LostFileCase {
    const char* what;
    // This is applied to the file's path after start-up.
    void (*damage)(const std::filesystem::path& path);
};
void PrintTo(const LostFileCase& c, std::ostream* out) {
    *out << c.what;
}

class LostRecordsFileTest : public PlayerRecordsFileTest,
                            public ::testing::WithParamInterface<LostFileCase> {};

TEST_P(LostRecordsFileTest, EveryOperationThrows) {
    records.PrepareAtStartUp();
    GetParam().damage(Path());
    // The snapshot is taken after the damage, so any operation that recreates or writes the file
    // shows up as a change.
    const auto before = testing::Snapshot(dir.Path());

    EXPECT_THROW(records.RecordCount(), RecordFileError);
    EXPECT_THROW(records.ReadRecord(1), RecordFileError);
    EXPECT_THROW(records.WriteRecord(1, {"Anonymous 1", 0, 0, 0, kNow}), RecordFileError);
    EXPECT_THROW(records.FindFreeRecord(), RecordFileError);
    EXPECT_THROW(records.TouchRecord(1), RecordFileError);
    EXPECT_THROW(records.CreateRecordForNewName("Lost"), RecordFileError);
    EXPECT_THROW(records.SavePlayerRecord(1, "Anonymous 1", 1, 0, 0), RecordFileError);
    EXPECT_EQ(testing::Snapshot(dir.Path()), before);
}

// The replacement file holds valid fixed records, so valid content alone must not let it pass for
// the file that start-up opened. The cut to 58 bytes leaves two whole records, fewer than the
// three fixed ones.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecordsFile, LostRecordsFileTest,
    ::testing::Values(
        LostFileCase{"Deleted", [](const auto& path) { std::filesystem::remove(path); }},
        LostFileCase{"ReplacedByAnotherFile",
                     [](const auto& path) {
                         const auto other = path.parent_path() / "other.dat";
                         // The new file is written beside the old one and then renamed over it, so
                         // the path names a new file.
                         WriteBytes(other, FixedRecords(1.0));
                         std::filesystem::rename(other, path);
                     }},
        LostFileCase{"ReplacedByADirectory", testing::ReplaceByDirectory},
        LostFileCase{"CutBelowTheFixedRecords",
                     [](const auto& path) { std::filesystem::resize_file(path, 58); }}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(PlayerRecordsFileTest, DeleteAllThatCannotDeleteThrows) {
    records.PrepareAtStartUp();
    testing::ReplaceByDirectory(Path());

    // The path is a directory, so deletion fails, and the object must then report that it is no
    // longer open.
    EXPECT_THROW(records.DeleteAllRecords(), RecordFileError);
    EXPECT_FALSE(records.IsOpen());
}

TEST_F(PlayerRecordsFileTest, AFullDiskFailsTheWriteAndTheNextStartIgnoresThePart) {
    records.PrepareAtStartUp();
    // The parent closes its object so that only the child holds the file.
    records.Close();
    const auto outcome = RunInChild([&]() -> std::string {
        PlayerRecordsFile child(dir.Path(), clock);
        child.PrepareAtStartUp();
        // The limit is 100 bytes: the three fixed records (87 bytes) plus 13 bytes of record 4, so
        // the new record's write must fail partway through.
        testing::LimitFileSize(87 + 13);
        try {
            child.CreateRecordForNewName("No Room");
        } catch (const RecordFileError&) {
            return "";
        }
        return "the write past the limit did not fail";
    });
    ASSERT_TRUE(outcome.exited) << outcome.signal;
    ASSERT_EQ(outcome.report, "");
    ASSERT_EQ(OnDisk().size(), 87u + 13u);  // part of the record reached the disk

    PlayerRecordsFile next(dir.Path(), clock);
    // The next start-up must count only whole records, which gives 3, and the new name then
    // overwrites the 13-byte part, leaving exactly four records.
    next.PrepareAtStartUp();
    EXPECT_EQ(next.RecordCount(), 3);
    EXPECT_EQ(next.CreateRecordForNewName("Room Again"), 4);
    EXPECT_EQ(OnDisk(), Concat({FixedRecords(kNow), Record("Room Again", 0, 0, 0, kNow)}));
}

// Start-up where the files cannot be made or written: the step fails and
// leaves the directory as it was.
struct StartUpFailureCase {
    const char* what;
    void (*arrange)(const std::filesystem::path& directory);
};
void PrintTo(const StartUpFailureCase& c, std::ostream* out) {
    *out << c.what;
}

class RecordsStartUpFailureTest : public PlayerRecordsFileTest,
                                  public ::testing::WithParamInterface<StartUpFailureCase> {};

TEST_P(RecordsStartUpFailureTest, ThrowsAndChangesNothing) {
    // The directory is opened to all so the other user can enter it; arrange then narrows the
    // permissions for its case.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    GetParam().arrange(dir.Path());
    const auto before = testing::Snapshot(dir.Path());

    // The child runs as user nobody, so the permission bits set by arrange bind it.
    const auto outcome = RunInChild(
        [&]() -> std::string {
            // A child that cannot enter the directory is reported on its own, not as a start-up
            // failure.
            if (::access(dir.Path().c_str(), X_OK) != 0) {
                return "cannot even enter the directory";
            }
            PlayerRecordsFile child(dir.Path(), clock);
            try {
                child.PrepareAtStartUp();
            } catch (const RecordFileError&) {
                // The failure must also leave no file open.
                return child.IsOpen() ? "failed but left the file open" : "";
            }
            return "start-up did not fail";
        },
        ChildUser::Nobody);

    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.report, "");
    // This undoes any read-only mode on the directory before the directory is compared.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    // Nothing may be created, replaced or changed, even though the file cases leave the directory
    // itself writable.
    EXPECT_EQ(testing::Snapshot(dir.Path()), before);
}

TEST_F(PlayerRecordsFileTest, AnotherUserStartsInAWritableDirectory) {
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    const auto outcome = RunInChild(
        [&]() -> std::string {
            PlayerRecordsFile child(dir.Path(), clock);
            child.PrepareAtStartUp();
            // Start-up by a user other than the directory's owner must still create the three
            // fixed records.
            return child.RecordCount() == 3 ? "" : "wrong record count";
        },
        ChildUser::Nobody);

    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.report, "");
    EXPECT_EQ(OnDisk(), FixedRecords(kNow));
}

// Each case blocks one thing that start-up needs: creating the file, writing it, reading it, or
// opening it as a file.
INSTANTIATE_TEST_SUITE_P(
    PlayerRecordsFile, RecordsStartUpFailureTest,
    ::testing::Values(StartUpFailureCase{"ReadOnlyDirectory",
                                         [](const auto& directory) {
                                             std::filesystem::permissions(
                                                 directory, std::filesystem::perms(0555));
                                         }},
                      StartUpFailureCase{"ReadOnlyFile",
                                         [](const auto& directory) {
                                             const auto path = directory / kPlayerRecordsFileName;
                                             WriteBytes(path, RecordsFile(4));
                                             std::filesystem::permissions(
                                                 path, std::filesystem::perms(0444));
                                         }},
                      StartUpFailureCase{"WriteOnlyFile",
                                         [](const auto& directory) {
                                             const auto path = directory / kPlayerRecordsFileName;
                                             WriteBytes(path, RecordsFile(4));
                                             std::filesystem::permissions(
                                                 path, std::filesystem::perms(0222));
                                         }},
                      StartUpFailureCase{"DirectoryInPlaceOfTheFile",
                                         [](const auto& directory) {
                                             std::filesystem::create_directory(
                                                 directory / kPlayerRecordsFileName);
                                         }}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace
}  // namespace talvo
