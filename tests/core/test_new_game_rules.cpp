// The New Game dialog's decisions: names, their checks, the player lists and
// what OK writes, over a real records file in a directory of the test's own.
#include "core/new_game_rules.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "platform/std/text_format.h"
#include "storage/player_record.h"
#include "tests/support/temp_dir.h"

namespace talvo {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Every seeded record is dated kLongAgo, and FixedClock returns kNow. A record that ConfirmNewGame
// touched can therefore be told apart by its date.
constexpr double kLongAgo = 40000.0;
constexpr double kNow = 46000.5;

// Leading and trailing blanks are trimmed, the name is cut to 15 characters, and each word gets a
// capital first letter with the rest in lower case, accented letters included.
TEST(NormalizeName, TrimsCutsAndProperCases) {
    const struct {
        const char* typed;
        const char* normalized;
    } cases[] = {
        {"  mary ANN ", "Mary Ann"},
        {"abcdefghijklmnopqrst", "Abcdefghijklmno"},  // 20 characters keep 15
        {"   ", ""},
        {"o'NEIL mcKAY", "O'neil Mckay"},
        {"ZOË ÆRØ", "Zoë Ærø"},
        // The 15th character after trimming is a space: it stays at the end.
        {"  abcdefghijklmn xyz", "Abcdefghijklmn "},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NormalizeName(c.typed), c.normalized) << c.typed;
    }
}

// StoredName gives the name as a record returns it: trailing spaces are dropped and the name is
// cut to 15 characters.
TEST(StoredName, IsTheNameAsTheFileGivesItBack) {
    EXPECT_EQ(StoredName("Abcdefghijklmn "), "Abcdefghijklmn");
    EXPECT_EQ(StoredName("Zoë"), "Zoë");
    EXPECT_EQ(StoredName("Abcdefghijklmnopq"), "Abcdefghijklmno");
}

// The good names include the euro and per-mille signs, which Windows-1252 holds. The bad ones are
// a CJK character, a combining accent, a tab, DEL, the C1 control U+0085, an emoji and a lone 0xFF
// byte, which is not valid UTF-8.
TEST(IsStorableNameText, TakesWhatWindows1252HoldsAndNoControlCharacters) {
    for (const char* good : {"Bob", "Zoë Ærø", "€uro ‰", "", "O'Neil-Smith 3rd"}) {
        EXPECT_TRUE(IsStorableNameText(good)) << good;
    }
    for (const char* bad : {"字", "e\u0301", "Bob\t", "\x7f", "\u0085", "😀", "\xff"}) {
        EXPECT_FALSE(IsStorableNameText(bad)) << bad;
    }
}

// Player 1 is checked before player 2, and duplicates come last. focusBox names the box to return
// to: 1 for player 1 and 0 for player 2, the same indices as boxes[] and gintPlayerRecord.
// emptyBox is true only when the 'Computer' name is refused.
TEST(ValidNames, GivesTheFirstMessageThatApplies) {
    const struct {
        const char* player1;
        const char* player2;
        bool player2Shown;
        bool valid;
        const char* message;
        const char* title;
        int focus;
        bool empty;
    } cases[] = {
        {"", "Anonymous 1", true, false, "Please select or enter a new name.", "Missing Name", 1,
         false},
        {"Computer", "Bob", true, false, "Human player can not use 'Computer' name.",
         "Illegal Name", 1, true},
        {"Anonymous 2", "Bob", true, false, "Player 1 can't be 'Anonymous 2'.", "Illegal Name", 1,
         false},
        {"Bob", "", true, false, "Please select or enter a new name.", "Missing Name", 0, false},
        {"Bob", "Computer", true, false, "Human player can not use 'Computer' name.",
         "Illegal Name", 0, true},
        {"Bob", "Anonymous 1", true, false, "Player 2 can't be 'Anonymous 1'.", "Illegal Name", 0,
         false},
        {"Bob", "Bob", true, false, "Players can't have the same name.", "Duplicate Names", 1,
         false},
        // Two names that the file would keep alike are one name.
        {"Abcdefghijklmn ", "Abcdefghijklmn", true, false, "Players can't have the same name.",
         "Duplicate Names", 1, false},
        // A fixed player's name that normalising left with spaces at its end is
        // the fixed player's name all the same: the file would keep it so.
        {"Computer       ", "Bob", true, false, "Human player can not use 'Computer' name.",
         "Illegal Name", 1, true},
        {"Anonymous 2    ", "Bob", false, false, "Player 1 can't be 'Anonymous 2'.", "Illegal Name",
         1, false},
        {"Bob", "Computer       ", true, false, "Human player can not use 'Computer' name.",
         "Illegal Name", 0, true},
        {"Bob", "Anonymous 1    ", true, false, "Player 2 can't be 'Anonymous 1'.", "Illegal Name",
         0, false},
        // A player's own anonymous name with a space at its end is still allowed.
        {"Anonymous 1    ", "Anonymous 2 ", true, true, "", "", 1, false},
        // In Human vs. Computer the hidden box is not tested.
        {"Bob", "Computer", false, true, "", "", 1, false},
        {"Bob", "Bob", false, true, "", "", 1, false},
        {"Anonymous 1", "Anonymous 2", true, true, "", "", 1, false},
        {"Bob", "bob", true, true, "", "", 1, false},  // comparisons are case-sensitive
    };
    for (const auto& c : cases) {
        const NameCheck check = ValidNames(c.player1, c.player2, c.player2Shown);
        SCOPED_TRACE(std::string(c.player1) + " / " + c.player2);
        EXPECT_EQ(check.valid, c.valid);
        EXPECT_EQ(check.message, c.message);
        EXPECT_EQ(check.title, c.title);
        // The focus and emptyBox fields are compared only for refused names.
        if (!c.valid) {
            EXPECT_EQ(check.focusBox, c.focus);
            EXPECT_EQ(check.emptyBox, c.empty);
        }
    }
}

// A records file of the given names (records 1 to 3 are the fixed players),
// dated long ago, and the records service opened on it.
class NewGameRecords : public ::testing::Test {
protected:
    // Writes the records file directly, one encoded record after another, so the named players
    // start at record 4. dates[k] dates namedPlayers[k], and any player without a date gets
    // kLongAgo.
    void Start(const std::vector<std::string>& namedPlayers, std::vector<double> dates = {}) {
        std::vector<std::string> names{"Anonymous 1", "Anonymous 2", "Computer"};
        names.insert(names.end(), namedPlayers.begin(), namedPlayers.end());
        std::ofstream out(dir / "PlayerRecords.dat", std::ios::binary);
        for (std::size_t i = 0; i < names.size(); ++i) {
            // The i >= 3 test comes first so that the unsigned i − 3 is never taken below zero.
            const double date = i >= 3 && i - 3 < dates.size() ? dates[i - 3] : kLongAgo;
            const PlayerRecordBytes bytes = EncodePlayerRecord({names[i], 7, 8, 9, date});
            out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        }
        out.close();
        // The file is closed before StartUp reads it. A failing ASSERT here returns only from
        // Start, not from the test.
        ASSERT_TRUE(records.StartUp());
    }
    // Reads the whole file back as raw bytes, so a test can show that nothing at all was written.
    Bytes FileBytes() const {
        std::ifstream in(dir / "PlayerRecords.dat", std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Records are numbered from 1, in file order.
    PlayerRecord Record(int n) { return *records.ReadRecord(static_cast<std::int16_t>(n)); }

    // Builds OK's input with grid 6 and skill 2, no record picked in either box, and the entries
    // of the lists as FillPlayerLists gives them now.
    NewGameChoices Choices(bool computerMode, std::string name1, std::string name0 = {}) {
        const auto lists = FillPlayerLists(state, records);
        NewGameChoices choices;
        choices.computerMode = computerMode;
        choices.cardsPerRow = 6;
        choices.skillLevel = 2;
        choices.boxes[1] = {std::move(name1), std::nullopt, lists[1].entries};
        choices.boxes[0] = {std::move(name0), std::nullopt, lists[0].entries};
        return choices;
    }

    // Members are initialized in this order, so dir, clock and state already exist when records is
    // built from them.
    testing::TempDir dir;
    FixedClock clock{kNow};
    scmConcentration state;
    RecordsService records{state, dir.Path(), clock, [] {}};
};

// Renders each entry as "name#record" so that a list can be compared in one step.
std::vector<std::string> Names(const PlayerList& list) {
    std::vector<std::string> names;
    for (const PlayerListEntry& entry : list.entries) {
        names.push_back(entry.name + "#" + std::to_string(entry.record));
    }
    return names;
}

// "Bob  " comes back trimmed. Player 1's list leaves out Anonymous 2 and the computer, and player
// 2's list leaves out Anonymous 1 and the computer.
TEST_F(NewGameRecords, ListsLeaveOutTheOtherAnonymousAndTheComputer) {
    Start({"Zoe", "Bob  "});
    const auto lists = FillPlayerLists(state, records);
    EXPECT_EQ(Names(lists[1]), (std::vector<std::string>{"Anonymous 1#1", "Zoe#4", "Bob#5"}));
    EXPECT_EQ(Names(lists[0]), (std::vector<std::string>{"Anonymous 2#2", "Zoe#4", "Bob#5"}));
    // After a default start player 2 is the computer: its box shows Anonymous 2.
    EXPECT_EQ(lists[1].selectedRecord, 1);
    EXPECT_EQ(lists[1].text, "Anonymous 1");
    EXPECT_EQ(lists[0].selectedRecord, 2);
    EXPECT_EQ(lists[0].text, "Anonymous 2");

    // Index 0 is player 2 and index 1 is player 1, so record 5 (Bob) goes to player 2's box and
    // record 4 (Zoe) to player 1's.
    state.gintPlayerRecord = {5, 4};
    const auto named = FillPlayerLists(state, records);
    EXPECT_EQ(named[1].text, "Zoe");
    EXPECT_EQ(named[0].text, "Bob");
}

TEST_F(NewGameRecords, ARecordMissingFromTheListSelectsNothingAndShowsTheCurrentName) {
    Start({"Zoe"});
    // Neither record number exists in a file of four records, so each box falls back to the
    // player's current name.
    state.gintPlayerRecord = {12, 9};  // records a damaged file no longer holds
    state.gstrPlayerName = {"Bob", "Ann"};
    const auto lists = FillPlayerLists(state, records);
    EXPECT_FALSE(lists[1].selectedRecord);
    EXPECT_EQ(lists[1].text, "Ann");
    EXPECT_FALSE(lists[0].selectedRecord);
    EXPECT_EQ(lists[0].text, "Bob");
}

TEST_F(NewGameRecords, WithRecordsOffTheListsAreEmptyAndTheBoxesShowTheCurrentNames) {
    // No file is written here. With records off, the lists do not depend on one.
    state.gblnRecordsEnabled = false;
    auto lists = FillPlayerLists(state, records);
    EXPECT_TRUE(lists[0].entries.empty());
    EXPECT_TRUE(lists[1].entries.empty());
    EXPECT_EQ(lists[1].text, "Anonymous 1");
    EXPECT_EQ(lists[0].text, "Anonymous 2");  // in place of "Computer"
    state.gstrPlayerName[0] = "Bob";
    EXPECT_EQ(FillPlayerLists(state, records)[0].text, "Bob");
}

// The players match the default state, computer mode with Anonymous 1, so only the grid and skill
// differ. The file bytes stay the same, but a new game is still asked for.
TEST_F(NewGameRecords, ChangingOnlyGridOrSkillWritesNothingAndAsksForAGame) {
    Start({"Zoe"});
    const Bytes before = FileBytes();
    ConfirmNewGame(state, records, Choices(true, "Anonymous 1"));
    EXPECT_EQ(FileBytes(), before);
    EXPECT_TRUE(state.gblnNewGame);
    EXPECT_FALSE(state.gblnPlayersChanged);
    EXPECT_EQ(state.gintCardsPerRow, 6);
    EXPECT_EQ(state.gintSkillLevel, 2);
}

// Bob's record keeps its counts of 7, 8 and 9, gets its name padded to 15 characters, and is dated
// now. The record count stays 5, and record 4 keeps its old date.
TEST_F(NewGameRecords, ATypedStoredNameReusesItsRecordDatedNow) {
    Start({"Zoe", "Bob"});
    const auto found = ConfirmNewGame(state, records, Choices(true, "Bob"));
    EXPECT_TRUE(state.gblnPlayersChanged);
    EXPECT_EQ(found[1], 5);
    EXPECT_EQ(state.gintPlayerRecord[1], 5);
    EXPECT_EQ(state.gintPlayerRecord[0], 3);
    EXPECT_EQ(Record(5), (PlayerRecord{"Bob            ", 7, 8, 9, kNow}));
    EXPECT_EQ(Record(3).dtmLastGame, kNow);  // the computer's record is touched too
    EXPECT_EQ(Record(4).dtmLastGame, kLongAgo);
    EXPECT_EQ(*records.RecordCount(), 5);
}

// The typed name with a trailing space matches the stored name, so record 4 is reused and no fifth
// record is made.
TEST_F(NewGameRecords, ANameEndingInASpaceFindsTheRecordTheFileKeptForIt) {
    Start({"Abcdefghijklmn"});
    ConfirmNewGame(state, records, Choices(true, "Abcdefghijklmn "));
    EXPECT_EQ(state.gintPlayerRecord[1], 4);
    EXPECT_EQ(*records.RecordCount(), 4);
}

// Player 2 takes record 4 because it was picked, even though the box says "Ann", and the player's
// name is still the typed "Ann". Nova is new and is appended as record 5 with zero counts.
TEST_F(NewGameRecords, ANewNameGetsANewRecordAndAPickedEntryIsTakenAsPicked) {
    Start({"Zoe"});
    NewGameChoices choices = Choices(false, "Nova", "Ann");
    choices.boxes[0].selectedRecord = 4;  // picked from the list; its text is not compared
    const auto found = ConfirmNewGame(state, records, choices);
    EXPECT_FALSE(found[0]);
    EXPECT_FALSE(found[1]);
    EXPECT_EQ(state.gintPlayerRecord[1], 5);
    EXPECT_EQ(state.gintPlayerRecord[0], 4);
    EXPECT_EQ(Record(5), (PlayerRecord{"Nova           ", 0, 0, 0, kNow}));
    EXPECT_EQ(Record(4).dtmLastGame, kNow);
    EXPECT_EQ(Record(3).dtmLastGame, kLongAgo);  // no computer in this game
    EXPECT_EQ(state.gstrPlayerName, (std::array<std::string, 2>{"Ann", "Nova"}));
    EXPECT_FALSE(state.gblnComputerMode);
}

// Fourteen records are present. Appending First makes record 15. Second then reuses the named
// record with the oldest date: record 5 (kLongAgo + 1), not record 4 (kLongAgo + 5). The fixed
// records 1 to 3 are older still but are not taken.
TEST_F(NewGameRecords, WithFourteenRecordsPlayer1GetsTheLastAndPlayer2AnOldOne) {
    Start({"P4", "P5", "P6", "P7", "P8", "P9", "P10", "P11", "P12", "P13", "P14"},
          {kLongAgo + 5, kLongAgo + 1, kLongAgo + 9, kLongAgo + 9, kLongAgo + 9, kLongAgo + 9,
           kLongAgo + 9, kLongAgo + 9, kLongAgo + 9, kLongAgo + 9, kLongAgo + 9});
    ConfirmNewGame(state, records, Choices(false, "First", "Second"));
    EXPECT_EQ(state.gintPlayerRecord[1], 15);
    EXPECT_EQ(state.gintPlayerRecord[0], 5);  // the least recently used
    EXPECT_EQ(Trim(Record(15).strName), "First");
    EXPECT_EQ(Trim(Record(5).strName), "Second");
}

// The file is already full at fifteen records, and record 4 is the oldest named one. Whichever
// player keeps P4, the new player must get a different record, and the count stays 15.
TEST_F(NewGameRecords, WithFifteenRecordsTwoPlayersNeverShareOne) {
    const std::vector<std::string> named{"P4",  "P5",  "P6",  "P7",  "P8",  "P9",
                                         "P10", "P11", "P12", "P13", "P14", "P15"};
    // Record 4 is the least recently used.
    std::vector<double> dates(12, kLongAgo + 9);
    dates[0] = kLongAgo;

    struct Case {
        const char* what;
        std::string player1;
        std::string player2;
        // picked2 and picked1 are listed in the same order as boxes[0] and boxes[1].
        std::optional<std::int16_t> picked2;
        std::optional<std::int16_t> picked1;
    };
    const Case cases[] = {
        {"player 2 picked the oldest, player 1 is new", "Nova", "P4", 4, std::nullopt},
        {"player 2 typed the oldest, player 1 is new", "Nova", "P4", std::nullopt, std::nullopt},
        {"player 1 picked the oldest, player 2 is new", "P4", "Nova", std::nullopt, 4},
        {"both new", "Nova", "Vega", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own directory, state and service, so no case sees a file that another
        // case changed.
        testing::TempDir caseDir;
        scmConcentration caseState;
        RecordsService caseRecords{caseState, caseDir.Path(), clock, [] {}};
        {
            // The inner scope closes the stream before StartUp reads the file.
            std::ofstream out(caseDir / "PlayerRecords.dat", std::ios::binary);
            std::vector<std::string> names{"Anonymous 1", "Anonymous 2", "Computer"};
            names.insert(names.end(), named.begin(), named.end());
            for (std::size_t i = 0; i < names.size(); ++i) {
                const PlayerRecordBytes bytes =
                    EncodePlayerRecord({names[i], 1, 1, 1, i < 3 ? kLongAgo : dates[i - 3]});
                out.write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
            }
        }
        ASSERT_TRUE(caseRecords.StartUp());
        const auto lists = FillPlayerLists(caseState, caseRecords);
        NewGameChoices choices;
        choices.computerMode = false;
        choices.boxes[1] = {c.player1, c.picked1, lists[1].entries};
        choices.boxes[0] = {c.player2, c.picked2, lists[0].entries};
        ConfirmNewGame(caseState, caseRecords, choices);

        const std::int16_t record1 = caseState.gintPlayerRecord[1];
        const std::int16_t record0 = caseState.gintPlayerRecord[0];
        EXPECT_NE(record1, record0);
        EXPECT_EQ(Trim(caseRecords.ReadRecord(record1)->strName), c.player1);
        EXPECT_EQ(Trim(caseRecords.ReadRecord(record0)->strName), c.player2);
        EXPECT_EQ(*caseRecords.RecordCount(), 15);
    }
}

TEST_F(NewGameRecords, WithRecordsOffNamesAreFreeTextAndNothingIsWritten) {
    Start({"Zoe"});
    const Bytes before = FileBytes();
    // Records are switched off only after Start, so the file exists but must not change.
    state.gblnRecordsEnabled = false;
    NewGameChoices choices;
    choices.computerMode = false;
    choices.boxes[1].text = "Zoe";
    choices.boxes[0].text = "Nova";
    ConfirmNewGame(state, records, choices);
    EXPECT_EQ(FileBytes(), before);
    // No record is looked up. The record numbers end as {3, 1}, and the names are taken exactly as
    // typed.
    EXPECT_EQ(state.gintPlayerRecord, (std::array<std::int16_t, 2>{3, 1}));
    EXPECT_EQ(state.gstrPlayerName, (std::array<std::string, 2>{"Nova", "Zoe"}));
    EXPECT_TRUE(state.gblnPlayersChanged);
}

// The boxes show the same names as before, but turning computer mode on still counts as a change
// of players. Player 2 becomes the computer, record 3, and both players' records are dated now.
TEST_F(NewGameRecords, SwitchingToTheComputerChangesThePlayersAndNamesPlayer2Computer) {
    Start({});
    state.gblnComputerMode = false;
    state.gstrPlayerName[0] = "Anonymous 2";
    state.gintPlayerRecord[0] = 2;
    ConfirmNewGame(state, records, Choices(true, "Anonymous 1", "Anonymous 2"));
    EXPECT_TRUE(state.gblnPlayersChanged);
    EXPECT_TRUE(state.gblnComputerMode);
    EXPECT_EQ(state.gstrPlayerName[0], "Computer");
    EXPECT_EQ(state.gintPlayerRecord[0], 3);
    EXPECT_EQ(Record(3).dtmLastGame, kNow);
    EXPECT_EQ(Record(1).dtmLastGame, kNow);
}

}  // namespace
}  // namespace talvo
