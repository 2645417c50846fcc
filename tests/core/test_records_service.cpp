/*
 * Exercises RecordsService against real files in a temporary directory: the player records file
 * and the settings file it creates or reads at StartUp, the operations the windows call later, and
 * the rule that once a file step fails, records go off and every later operation reports failure
 * without touching the files. A fixed clock gives known timestamps, and a counting callback
 * records each warning. Permission cases run in a child process as ChildUser::Nobody and send
 * problems back as text, where an empty report means success. Operations work only between a
 * successful StartUp and CloseAtProgramEnd.
 */
#include "core/records_service.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/storage_files.h"

namespace talvo {
namespace {

using testing::Bytes;
using testing::ChildUser;
using testing::ReadBytes;
using testing::RunInChild;
using testing::Snapshot;
using testing::TempDir;
using testing::WriteBytes;

// Time the fixed clock reports; record timestamps are compared with it and with offsets from it.
constexpr double kNow = 45444.5;

// Every operation the windows call after start-up, each giving true when it
// reported a failure to its caller.
struct Operation {
    const char* name;
    // Runs one operation on the given service. True means it reported failure, either through a
    // result that tests false or, for a save, by records being off afterwards.
    std::function<bool(RecordsService&, scmConcentration&)> failed;
};

const std::vector<Operation>& AllOperations() {
    // Built once and reused, both by OperationsThatDidNotFail and as the parameter list of
    // LaterFailureTest.
    static const std::vector<Operation> operations{
        {"RecordCount", [](RecordsService& s, scmConcentration&) { return !s.RecordCount(); }},
        {"ReadRecord", [](RecordsService& s, scmConcentration&) { return !s.ReadRecord(1); }},
        {"FindFreeRecord",
         [](RecordsService& s, scmConcentration&) { return !s.FindFreeRecord(0); }},
        {"TouchRecord", [](RecordsService& s, scmConcentration&) { return !s.TouchRecord(1); }},
        {"CreateRecordForNewName",
         [](RecordsService& s, scmConcentration&) { return !s.CreateRecordForNewName("Nova", 0); }},
        {"ReadTotals", [](RecordsService& s, scmConcentration&) { return !s.ReadTotals(1); }},
        {"SavePlayerRecord",
         [](RecordsService& s, scmConcentration&) {
             // A save gives nothing back; the service tells by being off.
             s.SavePlayerRecord(1, "Anonymous 1", PlayerTotals{1, 0, 0});
             return !s.RecordsOn();
         }},
        {"DeleteAllRecords",
         [](RecordsService& s, scmConcentration&) { return !s.DeleteAllRecords(); }},
        {"ReadSettings", [](RecordsService& s, scmConcentration&) { return !s.ReadSettings(); }},
        {"WriteSettings",
         [](RecordsService& s, scmConcentration&) {
             return !s.WriteSettings({0, 8, 5});
         }},
    };
    return operations;
}

// The names of the operations that did not report a failure.
std::string OperationsThatDidNotFail(RecordsService& service, scmConcentration& state) {
    // Runs every operation in turn on the same service, so on a working service it would change
    // the files; it is only called where each operation is expected to fail. An empty result means
    // all of them failed, and the names make a mismatch readable.
    std::string wrong;
    for (const Operation& operation : AllOperations()) {
        if (!operation.failed(service, state)) {
            wrong += std::string(operation.name) + " ";
        }
    }
    return wrong;
}

class RecordsServiceTest : public ::testing::Test {
protected:
    // Both file names sit directly in the temporary directory the service is given.
    std::filesystem::path RecordsPath() const { return dir / "PlayerRecords.dat"; }
    std::filesystem::path SettingsPath() const { return dir / "DefaultSettings.dat"; }

    TempDir dir;
    FixedClock clock{kNow};
    scmConcentration state;
    int warnings = 0;
    // Declared last so that the directory, clock, state and warning counter it uses are built
    // first, since members are initialised in declaration order. Each warning the service raises
    // adds one to warnings.
    RecordsService service{state, dir.Path(), clock, [this] { ++warnings; }};
};

TEST_F(RecordsServiceTest, FirstStartCreatesBothFilesAndKeepsTheDefaults) {
    ASSERT_TRUE(service.StartUp());

    EXPECT_TRUE(state.gblnRecordsEnabled);
    // 87 bytes is the records file holding the three built-in records; DeleteAllRecords below
    // brings it back to the same size and count.
    EXPECT_EQ(ReadBytes(RecordsPath()).size(), 87u);
    EXPECT_EQ(ReadBytes(SettingsPath()), Bytes({0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00}));
    EXPECT_TRUE(state.gblnComputerMode);
    EXPECT_EQ(state.gintCardsPerRow, 4);
    EXPECT_EQ(state.gintSkillLevel, 3);
    EXPECT_EQ(warnings, 0);
}

struct StartUpSettingsCase {
    Bytes file;
    bool computerMode;
    int cardsPerRow;
    int skillLevel;
};

TEST_F(RecordsServiceTest, StartUpTakesTheStoredSettingsBadValuesAsDefaults) {
    const std::vector<StartUpSettingsCase> cases{
        {{0x00, 0x00, 0x08, 0x00, 0x05, 0x00}, false, 8, 5},
        {{0xFF, 0xFF, 0x03, 0x00, 0x01, 0x00}, true, 3, 1},
        {{0x01, 0x00, 0x09, 0x00, 0x00, 0x00}, true, 4, 3},
        {{0x00, 0x00, 0x63, 0x00, 0x02, 0x00}, false, 4, 2},
        {{0x00, 0x00, 0x08}, true, 4, 3},
    };
    // Each case gets its own directory and state, with computer mode preset opposite to the
    // expected value so the check proves StartUp set it. The three-byte file in the last case
    // yields all three defaults.
    for (const StartUpSettingsCase& c : cases) {
        TempDir other;
        WriteBytes(other / "DefaultSettings.dat", c.file);
        scmConcentration fresh;
        fresh.gblnComputerMode = !c.computerMode;
        RecordsService started(fresh, other.Path(), clock, [] {});

        ASSERT_TRUE(started.StartUp());

        EXPECT_EQ(fresh.gblnComputerMode, c.computerMode);
        EXPECT_EQ(fresh.gintCardsPerRow, c.cardsPerRow);
        EXPECT_EQ(fresh.gintSkillLevel, c.skillLevel);
        // StartUp reads the settings but does not rewrite them, even when a value is replaced by
        // its default.
        EXPECT_EQ(ReadBytes(other / "DefaultSettings.dat"), c.file);
    }
}

TEST_F(RecordsServiceTest, OperationsWorkThroughTheFiles) {
    ASSERT_TRUE(service.StartUp());

    // A new name takes record 4, the first after the three built-in ones.
    EXPECT_EQ(service.CreateRecordForNewName("Mary Ann", 0), 4);
    EXPECT_EQ(service.RecordCount(), 4);
    // The stored name is padded with spaces to 15 characters.
    EXPECT_EQ(service.ReadRecord(4)->strName, "Mary Ann       ");
    service.SavePlayerRecord(4, "Mary Ann", PlayerTotals{3, 2, 1});
    const auto totals = service.ReadTotals(4);
    ASSERT_TRUE(totals);
    EXPECT_EQ(totals->wins, 3);
    EXPECT_EQ(totals->losses, 2);
    EXPECT_EQ(totals->ties, 1);
    // Moving the clock shows that TouchRecord stamps the record with the current time.
    clock.Set(kNow + 2.0);
    EXPECT_TRUE(service.TouchRecord(4));
    EXPECT_EQ(service.ReadRecord(4)->dtmLastGame, kNow + 2.0);
    // With four records in use, the next free one is 5.
    EXPECT_EQ(service.FindFreeRecord(0), 5);
    EXPECT_TRUE(service.WriteSettings({0, 6, 1}));
    EXPECT_EQ(service.ReadSettings(), (DefaultSettings{0, 6, 1}));
    EXPECT_TRUE(state.gblnComputerMode);  // new defaults wait for the next start

    // DeleteAllRecords leaves just the three built-in records, at the start-up size of 87 bytes.
    EXPECT_TRUE(service.DeleteAllRecords());
    EXPECT_EQ(service.RecordCount(), 3);
    EXPECT_EQ(ReadBytes(RecordsPath()).size(), 87u);
    EXPECT_TRUE(service.WriteSettings({-1, 5, 4}));
    EXPECT_EQ(service.ReadSettings(), (DefaultSettings{-1, 5, 4}));
    EXPECT_TRUE(state.gblnRecordsEnabled);
    EXPECT_EQ(warnings, 0);
}

TEST_F(RecordsServiceTest, NothingHappensBeforeStartUpOrAfterTheEnd) {
    // Before StartUp every operation fails and no records file is created.
    EXPECT_EQ(OperationsThatDidNotFail(service, state), "");
    EXPECT_FALSE(std::filesystem::exists(RecordsPath()));

    ASSERT_TRUE(service.StartUp());
    // After CloseAtProgramEnd every operation fails again and leaves each file exactly as it was.
    service.CloseAtProgramEnd();
    const auto files = Snapshot(dir.Path());

    EXPECT_EQ(OperationsThatDidNotFail(service, state), "");
    EXPECT_EQ(Snapshot(dir.Path()), files);
    EXPECT_EQ(warnings, 0);
}

// A file step that fails at start-up switches records off without a word, keeps
// the built-in settings, and creates or changes nothing. The step runs as an
// ordinary user, since root may write whatever the permission bits say.
struct StartUpFailureCase {
    // Label printed for the case and used as its test name.
    const char* what;
    // Prepares the directory in the parent, as the test's own user, before the child starts.
    void (*arrange)(const std::filesystem::path& directory);
};
void PrintTo(const StartUpFailureCase& c, std::ostream* out) {
    *out << c.what;
}

// Read-only for everyone, so writes fail; WriteOnly below does the reverse, so reads fail.
void ReadOnly(const std::filesystem::path& path) {
    std::filesystem::permissions(path, std::filesystem::perms(0444));
}
void WriteOnly(const std::filesystem::path& path) {
    std::filesystem::permissions(path, std::filesystem::perms(0222));
}
void BothFiles(const std::filesystem::path& directory) {
    // Four records, one more than start-up creates, each with totals 5, 6, 7 and the same
    // last-game time.
    std::vector<std::uint8_t> records;
    for (const char* name : {"Anonymous 1", "Anonymous 2", "Computer", "Keeper"}) {
        const PlayerRecordBytes bytes = EncodePlayerRecord({name, 5, 6, 7, 40000.0});
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    WriteBytes(directory / "PlayerRecords.dat", records);
    WriteBytes(directory / "DefaultSettings.dat", {0x00, 0x00, 0x08, 0x00, 0x05, 0x00});
    // Anyone may read and write them, so that only what a case changes can fail.
    std::filesystem::permissions(directory / "PlayerRecords.dat", std::filesystem::perms(0666));
    std::filesystem::permissions(directory / "DefaultSettings.dat", std::filesystem::perms(0666));
}

// Settings without a records file, so StartUp must create the records file, which cannot happen
// when the directory is read-only.
void SettingsOnly(const std::filesystem::path& directory) {
    WriteBytes(directory / "DefaultSettings.dat", {0x00, 0x00, 0x08, 0x00, 0x05, 0x00});
    std::filesystem::permissions(directory / "DefaultSettings.dat", std::filesystem::perms(0666));
}

// The number of files this process holds open.
int OpenFileCount() {
    // Counts entries under /proc/self/fd. Only the difference between two calls is used, so a
    // descriptor held by the listing itself appears in both and cancels out.
    int count = 0;
    for ([[maybe_unused]] const auto& entry :
         std::filesystem::directory_iterator("/proc/self/fd")) {
        ++count;
    }
    return count;
}

class StartUpFailureTest : public RecordsServiceTest,
                           public ::testing::WithParamInterface<StartUpFailureCase> {};

TEST_F(RecordsServiceTest, AnotherUserStartsUpWhereTheFilesAreWritable) {
    // The directory is open to everyone and BothFiles makes both files writable, so this child can
    // succeed; it serves as the control for the failure cases below.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    BothFiles(dir.Path());
    const auto outcome = RunInChild(
        [&]() -> std::string {
            scmConcentration child;
            int childWarnings = 0;
            RecordsService childService(child, dir.Path(), clock, [&] { ++childWarnings; });
            // A failed StartUp, records left off or any warning each count as a failed start-up.
            if (!childService.StartUp() || !child.gblnRecordsEnabled || childWarnings != 0) {
                return "start-up failed";
            }
            // Eight cards per row comes only from the settings BothFiles wrote, so it proves the
            // file was read.
            return child.gintCardsPerRow == 8 ? "" : "settings not read";
        },
        ChildUser::Nobody);

    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.report, "");
    EXPECT_EQ(ReadBytes(RecordsPath())[15], 0);  // the totals of record 1 were zeroed
}

TEST_P(StartUpFailureTest, RecordsOffSilentlyAndNothingCreatedOrChanged) {
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0777));
    GetParam().arrange(dir.Path());
    // Taken in the parent before the child runs; the child must leave every file as it was.
    const auto before = Snapshot(dir.Path());

    const auto outcome = RunInChild(
        [&]() -> std::string {
            // Confirms the child can still enter the directory, so a broken case is reported as
            // such rather than as a start-up result.
            if (::access(dir.Path().c_str(), X_OK) != 0) {
                return "cannot even enter the directory";
            }
            scmConcentration child;
            // The defaults are preset so that any value StartUp took from the file shows up as a
            // change.
            child.gblnComputerMode = true;
            child.gintCardsPerRow = 4;
            child.gintSkillLevel = 3;
            int childWarnings = 0;
            // Counted before the service exists, so any file StartUp leaves open shows as a
            // difference.
            const int openBefore = OpenFileCount();
            RecordsService childService(child, dir.Path(), clock, [&] { ++childWarnings; });
            std::ostringstream wrong;
            if (childService.StartUp()) {
                wrong << "start-up succeeded; ";
            }
            if (OpenFileCount() != openBefore) {
                wrong << "files left open; ";
            }
            if (child.gblnRecordsEnabled) {
                wrong << "records still on; ";
            }
            if (!child.gblnComputerMode || child.gintCardsPerRow != 4 ||
                child.gintSkillLevel != 3) {
                wrong << "settings changed; ";
            }
            // After the failed start-up, every operation must fail as well.
            const std::string working = OperationsThatDidNotFail(childService, child);
            if (!working.empty()) {
                wrong << "working afterwards: " << working << "; ";
            }
            // Warnings are counted only after the close, so StartUp, the operations and the close
            // together must raise none.
            childService.CloseAtProgramEnd();
            if (childWarnings != 0) {
                wrong << childWarnings << " warnings; ";
            }
            return wrong.str();
        },
        ChildUser::Nobody);

    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.report, "");
    // Resets the mode that some cases lowered to 0555 before the snapshot is compared.
    std::filesystem::permissions(dir.Path(), std::filesystem::perms(0755));
    EXPECT_EQ(Snapshot(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    RecordsService, StartUpFailureTest,
    ::testing::Values(
        StartUpFailureCase{
            "ReadOnlyEmptyDirectory",
            [](const auto& d) { std::filesystem::permissions(d, std::filesystem::perms(0555)); }},
        StartUpFailureCase{"ReadOnlyDirectoryWithSettingsOnly",
                           [](const auto& d) {
                               // Only the settings file exists and the directory is read-only, so
                               // the records file cannot be created.
                               SettingsOnly(d);
                               std::filesystem::permissions(d, std::filesystem::perms(0555));
                           }},
        StartUpFailureCase{"ReadOnlyRecordsFile",
                           [](const auto& d) {
                               BothFiles(d);
                               // The records file exists but cannot be written. Start-up writes to
                               // it, as the zeroed byte in the test above shows.
                               ReadOnly(d / "PlayerRecords.dat");
                           }},
        StartUpFailureCase{"UnreadableRecordsFile",
                           [](const auto& d) {
                               BothFiles(d);
                               // The records file can be written but not read.
                               WriteOnly(d / "PlayerRecords.dat");
                           }},
        StartUpFailureCase{"ReadOnlySettingsFile",
                           [](const auto& d) {
                               BothFiles(d);
                               // The settings file can be read but not written; this alone fails
                               // start-up.
                               ReadOnly(d / "DefaultSettings.dat");
                           }},
        StartUpFailureCase{"UnreadableSettingsFile",
                           [](const auto& d) {
                               BothFiles(d);
                               WriteOnly(d / "DefaultSettings.dat");
                           }},
        StartUpFailureCase{"ReadOnlySettingsFileWithoutRecordsFile",
                           [](const auto& d) {
                               // Read-only settings with no records file also fail, and the
                               // records file must not be created.
                               SettingsOnly(d);
                               ReadOnly(d / "DefaultSettings.dat");
                           }},
        StartUpFailureCase{
            "DirectoryInPlaceOfRecordsFile",
            [](const auto& d) { std::filesystem::create_directory(d / "PlayerRecords.dat"); }},
        StartUpFailureCase{"DirectoryInPlaceOfSettingsFile",
                           [](const auto& d) {
                               // The settings path exists but is a directory, while the records
                               // file is intact.
                               BothFiles(d);
                               std::filesystem::remove(d / "DefaultSettings.dat");
                               std::filesystem::create_directory(d / "DefaultSettings.dat");
                           }}),
    [](const auto& info) { return std::string(info.param.what); });

// A failure after start-up: whichever operation meets it reports it, records
// go off as after a failed start-up, the warning comes exactly once, and no
// later operation touches the files.
struct LaterFailureCase {
    Operation operation;
    // The file that ReplaceByDirectory breaks before the operation runs.
    const char* brokenFile;
};
void PrintTo(const LaterFailureCase& c, std::ostream* out) {
    *out << c.operation.name;
}

class LaterFailureTest : public RecordsServiceTest,
                         public ::testing::WithParamInterface<LaterFailureCase> {};

TEST_P(LaterFailureTest, SwitchesRecordsOffAndWarnsOnce) {
    // Counted before StartUp, so a file the service still holds after the failure would show.
    const int openBefore = OpenFileCount();
    ASSERT_TRUE(service.StartUp());
    // Turns the file the operation uses into a directory, so its next file step fails.
    testing::ReplaceByDirectory(dir / GetParam().brokenFile);

    EXPECT_TRUE(GetParam().operation.failed(service, state));
    EXPECT_FALSE(state.gblnRecordsEnabled);
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(OpenFileCount(), openBefore) << "both files are closed";

    const auto files = Snapshot(dir.Path());
    // With records off, every operation fails and writes nothing, the close leaves the files
    // alone, and no second warning comes.
    EXPECT_EQ(OperationsThatDidNotFail(service, state), "");
    service.CloseAtProgramEnd();
    EXPECT_EQ(Snapshot(dir.Path()), files);
    EXPECT_EQ(warnings, 1);
}

std::vector<LaterFailureCase> LaterFailureCases() {
    std::vector<LaterFailureCase> cases;
    for (const Operation& operation : AllOperations()) {
        const std::string name = operation.name;
        // The two settings operations use the settings file; every other operation uses the
        // records file.
        const bool settings = name == "ReadSettings" || name == "WriteSettings";
        cases.push_back({operation, settings ? "DefaultSettings.dat" : "PlayerRecords.dat"});
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(RecordsService, LaterFailureTest, ::testing::ValuesIn(LaterFailureCases()),
                         [](const auto& info) { return std::string(info.param.operation.name); });

TEST_F(RecordsServiceTest, AFullDiskSwitchesRecordsOffWithOneWarning) {
    // Runs in a child process with the fixture's service and state; only the report and the files
    // on disk come back.
    const auto outcome = RunInChild([&]() -> std::string {
        if (!service.StartUp()) {
            return "start-up failed";
        }
        // 87 bytes is the records file's size after start-up, so a fourth record cannot be
        // written.
        testing::LimitFileSize(87);
        std::ostringstream wrong;
        if (service.CreateRecordForNewName("No Room", 0)) {
            wrong << "the new record was written; ";
        }
        // Records are already off after the failure, so this save must not raise a second warning.
        service.SavePlayerRecord(1, "Anonymous 1", PlayerTotals{1, 0, 0});
        if (state.gblnRecordsEnabled || warnings != 1) {
            wrong << "records " << state.gblnRecordsEnabled << ", warnings " << warnings;
        }
        return wrong.str();
    });

    ASSERT_TRUE(outcome.exited) << "signal " << outcome.signal;
    EXPECT_EQ(outcome.report, "");
    // The failed write left the records file at its start-up size.
    EXPECT_EQ(ReadBytes(RecordsPath()).size(), 87u);
}

TEST_F(RecordsServiceTest, AFailingWarningStillLeavesRecordsOff) {
    // The warning callback throws, yet the failure must still switch records off.
    RecordsService throwing(state, dir.Path(), clock,
                            [] { throw std::runtime_error("no window"); });
    ASSERT_TRUE(throwing.StartUp());
    // Removing the records file makes the next operation fail.
    std::filesystem::remove(RecordsPath());

    // RecordCount still returns a failure rather than letting the warning's exception escape.
    EXPECT_FALSE(throwing.RecordCount());
    EXPECT_FALSE(state.gblnRecordsEnabled);
}

}  // namespace
}  // namespace talvo
