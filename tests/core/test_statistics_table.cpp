// The Statistics window's table without the window: reading the records, the
// six sorts, the column-click rule, the key kept by Update and the printed lines.
#include "core/statistics_table.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/records_service.h"
#include "platform/std/ole_date.h"
#include "tests/support/temp_dir.h"

namespace talvo {
namespace {

using testing::TempDir;

// Builds a record in the file's field order; the name goes through FixedLengthName, which pads it
// (Mary Ann reads back as 15 characters).
PlayerRecord Record(const std::string& name, std::int16_t wins = 0, std::int16_t losses = 0,
                    std::int16_t ties = 0, double date = 45000.0) {
    return {FixedLengthName(name), wins, losses, ties, date};
}

// The names as listed, trailing blanks removed.
std::vector<std::string> ListedNames(const StatisticsTable& table) {
    std::vector<std::string> names;
    for (const int r : table.Listed()) {
        std::string name = table.Player(r).strName;
        // An all-blank name gives npos, and npos + 1 wraps to 0, so it becomes empty.
        name.erase(name.find_last_not_of(' ') + 1);
        names.push_back(name);
    }
    return names;
}

using Names = std::vector<std::string>;

// Each case: records in file order, the key the window starts with (empty for
// file order), the columns clicked, and the listing that results.
struct SortCase {
    const char* what;
    std::vector<PlayerRecord> records;
    std::string startKey;
    // Column texts clicked one after another, each as a click on that column's heading.
    std::vector<std::string> clicks;
    Names listed;
};

TEST(StatisticsTable, SortsAndColumnClicks) {
    // A and B share a win count, which shows how the exchange sort leaves equal keys.
    const std::vector<PlayerRecord> abc{Record("A", 1), Record("B", 1), Record("C", 2)};
    // The lowercase bob sorts above every capital, since names compare by character code.
    const std::vector<PlayerRecord> names{Record("Bob"), Record("Adam"), Record("Bobby"),
                                          Record("Zoe"), Record("bob")};
    // Half averages .5, None has no games and averages 0, All 1 and Most .75.
    const std::vector<PlayerRecord> averages{Record("Half", 0, 0, 1), Record("None"),
                                             Record("All", 1), Record("Most", 1, 0, 1)};
    // Dates are OLE day numbers; the fractions are times within a day, so Newer on the same day
    // follows New.
    const std::vector<PlayerRecord> dates{
        Record("Old", 0, 0, 0, 40000.5), Record("New", 0, 0, 0, 46000.25),
        Record("Mid", 0, 0, 0, 45000.0), Record("Newer", 0, 0, 0, 46000.75)};
    const std::vector<SortCase> cases{
        {"equal wins: exchange sort from file order", abc, "", {"Win"}, {"C", "B", "A"}},
        {"second click on the same column reverses", abc, "", {"Win", "Win"}, {"A", "B", "C"}},
        {"a third click turns it back", abc, "", {"Win", "Win", "Win"}, {"C", "B", "A"}},
        {"names Z to A, case-sensitive, blank below every letter",
         names,
         "",
         {"Name"},
         {"bob", "Zoe", "Bobby", "Bob", "Adam"}},
        {"reversed names run A to Z",
         names,
         "",
         {"Name", "Name"},
         {"Adam", "Bob", "Bobby", "Zoe", "bob"}},
        {"averages largest first", averages, "", {"Avg"}, {"All", "Most", "Half", "None"}},
        {"first click on Avg right after opening lists the lowest first",
         averages,
         "Avg",
         {"Avg"},
         {"None", "Half", "Most", "All"}},
        {"most recent game first", dates, "", {"Age"}, {"Newer", "New", "Mid", "Old"}},
        // The exchange sort is not stable: of the two players with one win, the
        // later one in the file ends up first.
        {"equal keys as the swaps leave them",
         {Record("W", 0), Record("X", 1), Record("Y", 1), Record("Z", 2)},
         "",
         {"Win"},
         {"Z", "Y", "X", "W"}},
        {"a column of equal keys keeps the present order",
         {Record("Ann", 3, 1, 2), Record("Cid", 1, 1, 7), Record("Bea", 2, 1, 0)},
         "",
         {"Name", "Loss"},
         {"Cid", "Bea", "Ann"}},
        {"each sort starts from the present order",
         {Record("Ann", 1, 0, 0), Record("Cid", 1, 0, 1), Record("Bea", 0, 0, 1)},
         "",
         {"Name", "Win"},
         {"Cid", "Ann", "Bea"}},
        {"ties largest first",
         {Record("P", 0, 0, 1), Record("Q", 0, 0, 3), Record("R", 0, 0, 2)},
         "",
         {"Tie"},
         {"Q", "R", "P"}},
        {"losses largest first",
         {Record("P", 0, 2), Record("Q", 0, 1), Record("R", 0, 3)},
         "",
         {"Loss"},
         {"R", "P", "Q"}},
        {"names in the file's character set: Š (138) below Ý (221)",
         {Record("\xC5\xA0"
                 "ara"),
          Record("\xC3\x9Dves")},
         "",
         {"Name"},
         {"\xC3\x9Dves",
          "\xC5\xA0"
          "ara"}},
        {"a text that names no column does nothing", abc, "", {"Games"}, {"A", "B", "C"}},
    };
    for (const SortCase& c : cases) {
        StatisticsTable table;
        table.SetRecords(c.records);
        // A start key stands for the window opening already sorted by that column, so the first
        // click on it reverses the listing.
        if (!c.startKey.empty()) {
            table.SortForward(c.startKey);
        }
        for (const std::string& key : c.clicks) {
            table.ColumnClick(key);
        }
        EXPECT_EQ(ListedNames(table), c.listed) << c.what;
    }
}

TEST(StatisticsTable, ANewColumnListsForwardAndTheSameColumnFlipsWithoutSorting) {
    StatisticsTable table;
    table.SetRecords(std::vector{Record("A", 1), Record("B", 2), Record("C", 3)});
    table.SortForward("Avg");
    EXPECT_EQ(table.SortKey(), "Avg");
    EXPECT_TRUE(table.Forward());
    table.ColumnClick("Win");
    EXPECT_EQ(table.SortKey(), "Win");
    EXPECT_TRUE(table.Forward());
    // C, with three wins, is record 3, so largest first puts it at the front.
    EXPECT_EQ(table.Order(), (std::vector{3, 2, 1}));
    table.ColumnClick("Win");
    EXPECT_FALSE(table.Forward());
    EXPECT_EQ(table.Order(), (std::vector{3, 2, 1})) << "only the listing turns round";
    // Listed is Order read backwards while Forward is false.
    EXPECT_EQ(table.Listed(), (std::vector{1, 2, 3}));
    table.ColumnClick("Name");
    EXPECT_TRUE(table.Forward()) << "a new column lists forward again";
}

TEST(StatisticsTable, UpdateKeepsTheColumnAndDirectionAndFallsBackToName) {
    StatisticsTable table;
    const std::vector first{Record("A", 1), Record("B", 2), Record("C", 3)};
    table.SetRecords(first);
    table.ColumnClick("Win");
    table.ColumnClick("Win");
    // Re-reading puts the records back in file order; the current key sorts them.
    table.SetRecords(std::vector{Record("A", 5), Record("B", 2), Record("C", 3)});
    EXPECT_EQ(table.Order(), (std::vector{1, 2, 3}));
    table.SortByCurrentKey();
    EXPECT_EQ(table.SortKey(), "Win");
    EXPECT_FALSE(table.Forward());
    EXPECT_EQ(ListedNames(table), (Names{"B", "C", "A"}));

    StatisticsTable fresh;
    fresh.SetRecords(first);
    // With no column chosen, Name is taken forward, Z to A.
    fresh.SortByCurrentKey();
    EXPECT_EQ(fresh.SortKey(), "Name");
    EXPECT_EQ(ListedNames(fresh), (Names{"C", "B", "A"}));
}

TEST(StatisticsTable, AveragesAndTheirText) {
    const struct {
        std::int16_t wins, losses, ties;
        // Average is (wins + ties / 2) / games: 1 win and 1 tie in 2 games give 1.5 / 2 = .75,
        // shown without a leading zero below 1.
        const char* text;
    } cases[] = {
        {0, 0, 0, ".000"},
        {1, 0, 0, "1.000"},
        {1, 0, 1, ".750"},
        {0, 0, 1, ".500"},
        {1, 2, 0, ".333"},
        {2, 1, 0, ".667"},
        // 98301 games: a 16-bit total would wrap to 32765 and give 1.500.
        {32767, 32767, 32767, ".500"},
        {32767, 0, 32767, ".750"},
        // A damaged file: the totals cancel out to no games.
        {3, -3, 0, ".000"},
    };
    for (const auto& c : cases) {
        StatisticsTable table;
        table.SetRecords(std::vector{Record("P", c.wins, c.losses, c.ties)});
        const std::vector<TableLine> lines = table.Lines({});
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3][4].text, c.text) << c.wins << " " << c.losses << " " << c.ties;
        // Right-aligned so the last character falls at column 53: ".500" starts at 50, "1.000" at
        // 49.
        EXPECT_EQ(lines[3][4].column, 54 - static_cast<int>(std::string(c.text).size()));
    }
    EXPECT_EQ(StatisticsTable::AverageOf(Record("P", 1, 0, 1)), 0.75f);
}

TEST(StatisticsTable, AveragesShowTheLanguagesDecimalSign) {
    const struct {
        PlayerRecord record;
        const char* average;
        int column;
    } cases[] = {{Record("P", 2, 1, 0), ",667", 50}, {Record("Q", 1, 0, 0), "1,000", 49}};
    for (const auto& c : cases) {
        StatisticsTable table;
        table.SetRecords(std::vector{c.record});
        // The average's point becomes the given sign, in both the printed line and the spoken
        // text.
        table.SetDecimalSign(",");
        const std::vector<TableLine> lines = table.Lines({});
        ASSERT_EQ(lines.size(), 4u);
        EXPECT_EQ(lines[3][4].text, c.average);
        EXPECT_EQ(lines[3][4].column, c.column) << "right-aligned as with a point";
        EXPECT_NE(table.SpokenLines({}).front().find(std::string("average ") + c.average),
                  std::string::npos);
    }
}

TEST(StatisticsTable, LinesPutEveryItemAtItsColumn) {
    StatisticsTable table;
    // Lee's average is (7 - 2.5) / 1236, about 0.0036, shown as .004.
    table.SetRecords(std::vector{Record("Christopher Lee", 7, 1234, -5, 45000.5),
                                 Record("Al", 32767, 0, 10, 44000.0)});
    table.ColumnClick("Name");
    std::vector<double> datesAsked;
    const std::vector<TableLine> lines = table.Lines([&](double date) {
        datesAsked.push_back(date);
        return "date " + std::to_string(static_cast<int>(date));
    });
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].empty());
    EXPECT_EQ(lines[1], (TableLine{{2, "Name"},
                                   {22, "Win"},
                                   {31, "Loss"},
                                   {42, "Tie"},
                                   {51, "Avg"},
                                   {59, "Last Game Date"}}));
    EXPECT_TRUE(lines[2].empty());
    // Numbers have a blank before (or their sign) and after; their last digit
    // falls at column 24, 34 and 43, the average's last character at 53.
    EXPECT_EQ(lines[3], (TableLine{{2, "Christopher Lee"},
                                   {23, " 7 ", true},
                                   {30, " 1234 ", true},
                                   {42, "-5 ", true},
                                   {50, ".004", true},
                                   {59, "date 45000"}}));
    EXPECT_EQ(lines[4], (TableLine{{2, "Al             "},
                                   {19, " 32767 ", true},
                                   {33, " 0 ", true},
                                   {41, " 10 ", true},
                                   {49, "1.000", true},
                                   {59, "date 44000"}}));
    // The date text is asked for once per record in listed order, and Name forward puts
    // Christopher Lee before Al.
    EXPECT_EQ(datesAsked, (std::vector{45000.5, 44000.0}));
}

TEST(StatisticsTable, TheColumnAreasCoverTheHeadingsAndEveryRecord) {
    const struct {
        int records;
        int height;
    } cases[] = {{0, 39}, {3, 78}, {15, 234}};
    for (const auto& c : cases) {
        StatisticsTable table;
        table.SetRecords(
            std::vector<PlayerRecord>(static_cast<std::size_t>(c.records), Record("P")));
        EXPECT_EQ(table.ColumnAreaHeight(), c.height) << c.records;
    }
    StatisticsTable table;
    table.SetRecords(std::vector<PlayerRecord>(16, Record("P")));
    // Of 16 records given, only 15 are kept.
    EXPECT_EQ(table.RecordCount(), 15) << "the table holds what the file can";
}

// Reading the records file through the records service.
class StatisticsFromTheFile : public ::testing::Test {
protected:
    // Each test starts the records service on a new temporary folder before reading it.
    void SetUp() override { ASSERT_TRUE(service.StartUp()); }

    TempDir dir;
    FixedClock clock{OleDateFromLocal(2026, 12, 12, 12, 0, 0)};
    scmConcentration state;
    int warnings = 0;
    // The warning callback only counts, so a test can check how often a file failure was reported.
    RecordsService service{state, dir.Path(), clock, [this] { ++warnings; }};
};

TEST_F(StatisticsFromTheFile, RightAfterResetTheFixedPlayersAreListedByName) {
    // The new name takes record 4, after the three fixed players.
    ASSERT_EQ(service.CreateRecordForNewName("Zelda", 0), 4);
    service.SavePlayerRecord(3, "Computer", PlayerTotals{4, 5, 6});
    ASSERT_TRUE(service.DeleteAllRecords());
    StatisticsTable table;
    ASSERT_TRUE(table.ReadRecords(service));
    table.SortForward("Name");
    // Resetting drops Zelda and clears the Computer's totals, leaving only the three fixed
    // players.
    EXPECT_EQ(ListedNames(table), (Names{"Computer", "Anonymous 2", "Anonymous 1"}));
    const std::vector<TableLine> lines = table.Lines({});
    ASSERT_EQ(lines.size(), 6u);
    // Each record line is checked for zero wins, losses and ties and a .000 average.
    for (const TableLine& line : std::vector(lines.begin() + 3, lines.end())) {
        EXPECT_EQ(line[1].text, " 0 ");
        EXPECT_EQ(line[2].text, " 0 ");
        EXPECT_EQ(line[3].text, " 0 ");
        EXPECT_EQ(line[4].text, ".000");
    }
    table.ColumnClick("Name");
    EXPECT_EQ(ListedNames(table), (Names{"Anonymous 1", "Anonymous 2", "Computer"}));
}

TEST_F(StatisticsFromTheFile, ReadingPutsTheRecordsBackInFileOrder) {
    service.CreateRecordForNewName("Mary Ann", 0);
    service.SavePlayerRecord(4, "Mary Ann", PlayerTotals{3, 2, 1});
    StatisticsTable table;
    ASSERT_TRUE(table.ReadRecords(service));
    EXPECT_EQ(table.RecordCount(), 4);
    EXPECT_EQ(table.Player(4).strName, "Mary Ann       ");
    EXPECT_EQ(table.Player(4).intWin, 3);
    // Mary Ann's average is (3 + 1 / 2) / 6.
    EXPECT_EQ(table.Average(4), static_cast<float>(3.5 / 6));
    table.ColumnClick("Win");
    // Record 4 has the only wins; the three zero records end up as the exchange swaps leave them.
    EXPECT_EQ(table.Order(), (std::vector{4, 2, 3, 1}));
    ASSERT_TRUE(table.ReadRecords(service));
    EXPECT_EQ(table.Order(), (std::vector{1, 2, 3, 4}));
    EXPECT_EQ(warnings, 0);
}

TEST_F(StatisticsFromTheFile, AFailingFileLeavesTheTableAsItWasAndRecordsOff) {
    StatisticsTable table;
    ASSERT_TRUE(table.ReadRecords(service));
    table.ColumnClick("Name");
    // A text file replaces the records file, so the next read must fail.
    std::filesystem::remove(dir / "PlayerRecords.dat");
    { std::ofstream(dir / "PlayerRecords.dat") << "a new file stands here"; }
    EXPECT_FALSE(table.ReadRecords(service));
    EXPECT_EQ(warnings, 1);
    EXPECT_FALSE(state.gblnRecordsEnabled);
    // The failed read keeps the listing from before: Name forward, Z to A.
    EXPECT_EQ(ListedNames(table), (Names{"Computer", "Anonymous 2", "Anonymous 1"}));
}

}  // namespace
}  // namespace talvo
