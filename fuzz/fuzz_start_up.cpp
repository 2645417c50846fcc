// libFuzzer target: the program's start-up over any bytes in its two data
// files, then what the windows do with what it read.
//
// Input: byte 0 holds flags (1: a records file exists, 2: a settings file
// exists, 4: the next game is Human vs. Human, 8: player 1 picks a stored name
// from the list rather than typing a new one), byte 1 picks the names, byte 2
// is the length of the settings file's bytes that follow it; the rest is the
// records file.
//
// In a directory of its own the run prepares the files (RecordsService::
// StartUp), fills the New Game dialog's name lists, reads and sorts the
// Statistics table by every column, confirms a New Game, deals reading both
// players' totals and plays the game to its end, saving the records, reads and
// writes the settings, deletes all records and reads everything again. Every
// step must keep the files as the program promises them.
#include <stdlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/concentration_game.h"
#include "core/grid_table.h"
#include "core/new_game_rules.h"
#include "core/records_service.h"
#include "core/statistics_table.h"
#include "fuzz/fuzz_check.h"
#include "platform/std/ole_date.h"
#include "platform/std/random_source.h"
#include "platform/std/text_format.h"
#include "storage/player_records_file.h"
#include "storage/settings_file.h"

namespace talvo {
namespace {

using fuzz::Require;
using Bytes = std::vector<std::uint8_t>;

constexpr double kNow = 46000.75;  // the clock of the run: 8 December 2025, 18:00
constexpr std::size_t kRecord = kPlayerRecordLength;
// The totals of a record lie in bytes 15 to 20. ExpectedAfterStartUp zeroes them for records 1 and
// 2.
constexpr std::size_t kTotalsOffset = 15;  // wins, losses and ties: 6 bytes
constexpr std::size_t kTotalsLength = 6;

struct Input {
    bool recordsFile = false;
    bool settingsFile = false;
    bool humanVsHuman = false;
    bool pickFromList = false;
    std::uint8_t names = 0;
    Bytes settings;
    Bytes records;
};

// Inputs of fewer than 3 bytes are rejected, so the three header bytes always exist.
std::optional<Input> Parse(std::span<const std::uint8_t> data) {
    if (data.size() < 3) {
        return std::nullopt;
    }
    Input input;
    input.recordsFile = (data[0] & 1) != 0;
    input.settingsFile = (data[0] & 2) != 0;
    input.humanVsHuman = (data[0] & 4) != 0;
    input.pickFromList = (data[0] & 8) != 0;
    input.names = data[1];
    // The settings length is clamped to what follows the header. With 10 bytes and data[2] = 200,
    // the settings get 7 bytes and the records file is empty.
    const std::size_t settingsLength = std::min<std::size_t>(data[2], data.size() - 3);
    const auto settings = data.subspan(3, settingsLength);
    const auto records = data.subspan(3 + settingsLength);
    input.settings.assign(settings.begin(), settings.end());
    input.records.assign(records.begin(), records.end());
    return input;
}

// The directory of the run's two files, made once per process under TMPDIR.
const std::filesystem::path& Directory() {
    // Built once per process, so every input shares one directory. mkdtemp rewrites the XXXXXX in
    // place, so the string then holds the created path.
    static const std::filesystem::path directory = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "talvo-fuzz-XXXXXX").string();
        Require(::mkdtemp(pattern.data()) != nullptr, "a temporary directory can be made");
        return std::filesystem::path(pattern);
    }();
    return directory;
}

struct RemoveDirectoryAtExit {
    // Errors are ignored, so clean-up at exit can never stop the process.
    ~RemoveDirectoryAtExit() {
        std::error_code ignored;
        std::filesystem::remove_all(Directory(), ignored);
    }
};

Bytes ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // A file that cannot be opened reads as no bytes.
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::filesystem::path& path, const Bytes& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // A failed write is reported as a broken property, so the run stops there.
    Require(out.good(), "the input files can be written");
}

Bytes FixedRecordBytes(int n) {
    static constexpr std::array<const char*, 3> kNames{"Anonymous 1", "Anonymous 2", "Computer"};
    // Fixed record n (1 to 3) has its name from kNames, zero totals and the date kNow. This is
    // what start-up is expected to write when record n is missing.
    const PlayerRecordBytes bytes =
        EncodePlayerRecord({kNames[static_cast<std::size_t>(n - 1)], 0, 0, 0, kNow});
    return Bytes(bytes.begin(), bytes.end());
}

Bytes ThreeFixedRecords() {
    Bytes bytes;
    for (int n = 1; n <= 3; ++n) {
        const Bytes record = FixedRecordBytes(n);
        bytes.insert(bytes.end(), record.begin(), record.end());
    }
    return bytes;
}

// The records file as start-up must leave it: records 1 and 2 with their totals
// set to 0, missing fixed records written, everything else byte for byte.
Bytes ExpectedAfterStartUp(const Input& input) {
    // With no records file, start-up is expected to create exactly the three fixed records.
    if (!input.recordsFile) {
        return ThreeFixedRecords();
    }
    Bytes expected = input.records;
    // Only whole records count. A 40-byte file holds one, so records 2 and 3 go to offsets 29 and
    // 58: they overwrite the 11 trailing bytes and the file grows to 87 bytes.
    const std::size_t whole = expected.size() / kRecord;
    for (std::size_t n = 1; n <= 3; ++n) {
        const std::size_t offset = (n - 1) * kRecord;
        if (n > whole) {
            const Bytes fixed = FixedRecordBytes(static_cast<int>(n));
            expected.resize(std::max(expected.size(), offset + kRecord));
            std::copy(fixed.begin(), fixed.end(), expected.begin() + static_cast<long>(offset));
        } else if (n <= 2) {
            std::fill_n(expected.begin() + static_cast<long>(offset + kTotalsOffset), kTotalsLength,
                        0);
        }
    }
    return expected;
}

DefaultSettings ExpectedSettings(const Input& input) {
    // A settings file shorter than 6 bytes is expected to give the defaults. A longer one is
    // judged by its first 6 bytes only.
    if (!input.settingsFile || input.settings.size() < kDefaultSettingsLength) {
        return DefaultSettings{};
    }
    return SanitizeSettings(DecodeDefaultSettings(
        std::span<const std::uint8_t, kDefaultSettingsLength>(input.settings.data(), 6)));
}

int WholeRecords(const Bytes& file) {
    // Capped at kMostPlayerRecords, so bytes beyond the 15th record never add to the count.
    return static_cast<int>(std::min<std::size_t>(file.size() / kRecord, kMostPlayerRecords));
}

// Names a player may type, odd ones included; the dialog normalises them.
constexpr std::array<const char*, 12> kTypedNames{
    "Zoë",         "  ann   lee  ",  "O'Brien-Smith",
    "ÆRØ Åse Þór", "Œuvre €5 ‰",     "ÿvette",
    "anonymous 1", "Anonymous 2",    "A Name Longer Than Fifteen",
    "x",           "15 characters!", "Dž Ǆ"};

void CheckLists(const std::array<PlayerList, 2>& lists, int count) {
    for (const int slot : kSlotsInOrder) {
        const PlayerList& list = lists[static_cast<std::size_t>(slot)];
        // Each list has two fewer entries than there are records: the computer's record and record
        // slot+1 are left out.
        Require(static_cast<int>(list.entries.size()) == count - 2,
                "a name list holds every record but the computer's and the other anonymous one");
        for (const PlayerListEntry& entry : list.entries) {
            Require(entry.record >= 1 && entry.record <= count, "a listed record exists");
            Require(entry.record != kRecordComputer, "the computer is never listed");
            Require(entry.record != slot + 1, "the other player's anonymous record is not listed");
        }
        // A preselected record must be one of the entries, and the box text must be that entry's
        // name.
        if (list.selectedRecord) {
            const auto found = std::find_if(
                list.entries.begin(), list.entries.end(),
                [&](const PlayerListEntry& e) { return e.record == *list.selectedRecord; });
            Require(found != list.entries.end(), "the selected record is listed");
            Require(found->name == list.text, "the box shows the selected entry's name");
        }
    }
}

// The click order after a sort: no record listed below another has a strictly
// greater key.
template <typename Greater>
void RequireSorted(const StatisticsTable& table, Greater greater, const char* what) {
    const std::vector<int> order = table.Order();
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (std::size_t j = i + 1; j < order.size(); ++j) {
            // Every pair is compared, which is cheap with at most 15 records. Equal keys may stand
            // in any order, since the sort only moves a record past a strictly greater key.
            Require(!greater(order[j], order[i]), what);
        }
    }
}

void CheckStatistics(RecordsService& service, int count) {
    StatisticsTable table;
    Require(table.ReadRecords(service), "the Statistics table reads the file");
    Require(table.RecordCount() == count, "the table holds every record, at most 15");
    const DateText dateText = [](double date) {
        const auto local = TryLocalFromOleDate(date);
        return local ? IntToText(local->year) : std::string();
    };
    const auto player = [&](int r) -> const PlayerRecord& { return table.Player(r); };
    for (const std::string_view key :
         {StatisticsTable::kName, StatisticsTable::kWin, StatisticsTable::kLoss,
          StatisticsTable::kTie, StatisticsTable::kAvg, StatisticsTable::kAge}) {
        // Each key differs from the one clicked before it, so this first click is always a new
        // column and sorts.
        table.ColumnClick(key);
        std::vector<int> order = table.Order();
        // A sorted copy must read exactly 1 to count, so the order is a permutation of the
        // records.
        std::sort(order.begin(), order.end());
        for (int r = 1; r <= count; ++r) {
            Require(order[static_cast<std::size_t>(r - 1)] == r,
                    "the order lists every record once");
        }
        // Of the six keys, ordering is checked here only for Win, Avg and Age.
        if (key == StatisticsTable::kWin) {
            RequireSorted(
                table, [&](int a, int b) { return player(a).intWin > player(b).intWin; },
                "sorted by wins");
        } else if (key == StatisticsTable::kAvg) {
            RequireSorted(
                table, [&](int a, int b) { return table.Average(a) > table.Average(b); },
                "sorted by average");
        } else if (key == StatisticsTable::kAge) {
            RequireSorted(
                table, [&](int a, int b) { return player(a).dtmLastGame > player(b).dtmLastGame; },
                "sorted by the last game");
        }
        table.ColumnClick(key);  // the same column again turns the listing round
        Require(!table.Forward(), "a second click lists backwards");
        // The lines are an empty line, the headings, another empty line and one line per record.
        Require(table.Lines(dateText).size() == static_cast<std::size_t>(3 + count),
                "the table prints its headings and one line per record");
        for (int r = 1; r <= count; ++r) {
            const float average = table.Average(r);
            // A value fails to equal itself only when it is NaN.
            Require(average == average, "every average is a number");
        }
    }
    // Both calls run without checks and leave the table sorted forward by name.
    table.SortByCurrentKey();
    table.SortForward(StatisticsTable::kName);
}

// A name box as the player leaves it: a stored entry picked, or a name typed.
NameBoxChoice Box(const PlayerList& list, bool pick, unsigned choice) {
    NameBoxChoice box;
    box.entries = list.entries;
    // An empty list falls back to typing. A pick takes the entry at choice modulo the list size,
    // with its record preselected.
    if (pick && !list.entries.empty()) {
        const PlayerListEntry& entry = list.entries[choice % list.entries.size()];
        box.text = entry.name;
        box.selectedRecord = entry.record;
    } else {
        // Typed names are normalised, as the dialog normalises them, before ValidNames sees them.
        box.text = NormalizeName(kTypedNames[choice % kTypedNames.size()]);
    }
    return box;
}

// Answers every pop-up with OK, the winner's with Keep Playing, so that one
// deal is played to its end.
class AnsweringView : public GameView {
public:
    void Announce(const std::string&) override {}
    PopupButton ShowResultPopup(ResultPopup popup, const PopupMessage&) override {
        ++shown;
        return popup == ResultPopup::Winner || popup == ResultPopup::Tie ? PopupButton::KeepPlaying
                                                                         : PopupButton::Ok;
    }
    int shown = 0;
};

void CheckDeal(const ConcentrationGame& game, int cardsPerRow) {
    const GameState& g = game.Game();
    // The expected square count comes from the grid for the clamped cards per row, not from the
    // raw setting.
    const int n = GridSpecFor(ClampCardsPerRow(cardsPerRow)).cardCount;
    Require(g.mintCardCount == n, "the deal has the grid's squares");
    // Indexed by value from 1, so index 0 stays unused.
    std::array<int, kMaxSquares / 2 + 1> seen{};
    for (int i = 1; i <= n; ++i) {
        const int value = g.mintDealtCards[static_cast<std::size_t>(i)];
        // Values run from 1 to n/2 and each appears exactly twice. With n = 12 that is six pairs.
        Require(value >= 1 && value <= n / 2, "a dealt value is in range");
        ++seen[static_cast<std::size_t>(value)];
    }
    for (int value = 1; value <= n / 2; ++value) {
        Require(seen[static_cast<std::size_t>(value)] == 2, "every value lies on two squares");
    }
}

// Plays the deal to its end: the person always turns up a pair that matches.
void PlayToTheEnd(ConcentrationGame& game) {
    // Each turn removes one pair, so 2 * kMaxSquares turns is more than any deal needs. Running
    // out means the game never ended.
    for (int turn = 0; turn < 2 * kMaxSquares; ++turn) {
        const GameState& g = game.Game();
        const auto& squares = game.Look().lblCard;
        int first = 0, second = 0;
        // Finds the first square still in play and the next one in play with the same dealt value.
        // The scan stops as soon as the partner is found.
        for (int i = 1; i <= g.mintCardCount && second == 0; ++i) {
            if (!squares[static_cast<std::size_t>(i)].enabled) {
                continue;
            }
            if (first == 0) {
                first = i;
            } else if (g.mintDealtCards[static_cast<std::size_t>(i)] ==
                       g.mintDealtCards[static_cast<std::size_t>(first)]) {
                second = i;
            }
        }
        // No square in play means every pair is matched and the deal is over.
        if (first == 0) {
            return;
        }
        Require(second != 0, "a square in play has its partner in play");
        game.lblCard_Click(first);
        game.lblCard_Click(second);
        // Squares are counted from index 1 because index 0 is not a square.
        const int removed = static_cast<int>(std::count_if(
            squares.begin() + 1, squares.end(), [](const SquareLook& s) { return !s.enabled; }));
        Require(removed == 2 * (g.mintMatches[0] + g.mintMatches[1]),
                "the squares out of play are the matched pairs");
    }
    fuzz::Broken("a game ends");
}

void Run(const Input& input, std::uint64_t seed) {
    static RemoveDirectoryAtExit cleanUp;
    const std::filesystem::path recordsPath = Directory() / kPlayerRecordsFileName;
    const std::filesystem::path settingsPath = Directory() / kSettingsFileName;
    // Both files are removed first, because the directory is shared: each input then starts from
    // exactly the files its flags describe.
    std::filesystem::remove(recordsPath);
    std::filesystem::remove(settingsPath);
    if (input.recordsFile) {
        WriteFile(recordsPath, input.records);
    }
    if (input.settingsFile) {
        WriteFile(settingsPath, input.settings);
    }

    scmConcentration state;
    SetStartUpValues(state, 19200, 14400);
    const FixedClock clock(kNow);
    // Any path that loses records aborts here, which makes it a finding.
    RecordsService service(state, Directory(), clock,
                           [] { fuzz::Broken("records are never lost"); });

    // Start-up.
    Require(service.StartUp(), "start-up succeeds in a writable directory");
    const Bytes afterStartUp = ReadFile(recordsPath);
    Require(afterStartUp == ExpectedAfterStartUp(input),
            "start-up zeroes records 1 and 2, adds missing fixed records, keeps the rest");
    const DefaultSettings settings = ExpectedSettings(input);
    Require(state.gblnComputerMode == (settings.blnComputerMode != kHumanVsHuman) &&
                state.gintCardsPerRow == settings.intCardsPerRow &&
                state.gintSkillLevel == settings.intSkillLevel,
            "start-up takes the usable settings");
    // Without a settings file, start-up is expected to create one holding exactly these bytes.
    const Bytes defaultSettingsBytes{0xFF, 0xFF, 0x04, 0x00, 0x03, 0x00};
    Require(ReadFile(settingsPath) == (input.settingsFile ? input.settings : defaultSettingsBytes),
            "start-up leaves the settings file as it was, or creates it with the defaults");
    int count = WholeRecords(afterStartUp);
    Require(service.RecordCount() == count, "the record count is the whole records, at most 15");

    // The New Game dialog's lists, the Statistics window, then OK in the dialog.
    const std::array<PlayerList, 2> lists = FillPlayerLists(state, service);
    CheckLists(lists, count);
    CheckStatistics(service, count);

    NewGameChoices choices;
    choices.computerMode = !input.humanVsHuman;
    choices.cardsPerRow = state.gintCardsPerRow;
    choices.skillLevel = state.gintSkillLevel;
    // Player 1 uses the low four bits of the names byte and picks when flag 8 is set. Player 2
    // uses the high four bits and picks when bit 7 is set. With names = 0x93, player 1 gets choice
    // 3 and player 2 picks with choice 9.
    choices.boxes[kSlotPlayer1] = Box(lists[kSlotPlayer1], input.pickFromList, input.names % 16u);
    choices.boxes[kSlotPlayer2] =
        Box(lists[kSlotPlayer2], (input.names & 0x80) != 0, input.names / 16u);
    const NameCheck check = ValidNames(choices.boxes[kSlotPlayer1].text,
                                       choices.boxes[kSlotPlayer2].text, input.humanVsHuman);
    // OK is pressed only for names ValidNames accepts. Otherwise the checks below run on the file
    // as start-up left it.
    if (check.valid) {
        ConfirmNewGame(state, service, choices);
        Require(state.gblnNewGame, "OK asks for a new game");
    }
    const Bytes afterConfirm = ReadFile(recordsPath);
    count = WholeRecords(afterConfirm);
    Require(count <= kMostPlayerRecords, "never more than 15 records");
    // The first 15 whole records end at this byte offset. Bytes past it must match those start-up
    // left.
    const std::size_t limit = kMostPlayerRecords * kRecord;
    // The file may grow up to 15 records, but never past the larger of its earlier size and that
    // limit.
    Require(afterConfirm.size() <= std::max(afterStartUp.size(), limit),
            "no record is written after the 15th");
    if (afterStartUp.size() > limit) {
        Require(std::equal(afterStartUp.begin() + static_cast<long>(limit), afterStartUp.end(),
                           afterConfirm.begin() + static_cast<long>(limit)),
                "bytes after the 15th record are left alone");
    }
    for (const int slot : kSlotsInOrder) {
        const std::int16_t record = state.gintPlayerRecord[static_cast<std::size_t>(slot)];
        Require(record >= 1 && record <= count, "each player's record exists");
        // Names are checked only after a valid OK that changed the players. Player 2 is checked
        // only in Human vs. Human, since in computer mode slot 2 is the computer's record.
        if (check.valid && state.gblnPlayersChanged &&
            (slot == kSlotPlayer1 || input.humanVsHuman)) {
            const auto stored = service.ReadRecord(record);
            Require(stored && Trim(stored->strName) ==
                                  StoredName(state.gstrPlayerName[static_cast<std::size_t>(slot)]),
                    "each person's record holds their name");
        }
    }
    Require(state.gintPlayerRecord[0] != state.gintPlayerRecord[1],
            "the two players never share a record");
    if (state.gblnComputerMode) {
        Require(state.gintPlayerRecord[kSlotPlayer2] == kRecordComputer,
                "the computer plays on record 3");
    }

    // A deal reads both players' totals; the game played to its end saves them.
    SeededRandomSource random(seed);
    AnsweringView view;
    ConcentrationGame game(state, random, view, service);
    // A new deal must show the totals stored in each player's record.
    game.StartNewGame();
    CheckDeal(game, state.gintCardsPerRow);
    for (const int slot : kSlotsInOrder) {
        const auto s = static_cast<std::size_t>(slot);
        const auto stored = service.ReadRecord(state.gintPlayerRecord[s]);
        Require(stored.has_value(), "a player's record reads");
        Require(game.Look().lblWinPlayer[s] == IntToText(stored->intWin) &&
                    game.Look().lblLossPlayer[s] == IntToText(stored->intLoss) &&
                    game.Look().lblTiePlayer[s] == IntToText(stored->intTie),
                "the deal shows the players' stored totals");
    }
    PlayToTheEnd(game);
    // After play, each record must hold the game's counters, dated by the fixed clock.
    for (const int slot : kSlotsInOrder) {
        const auto s = static_cast<std::size_t>(slot);
        const auto stored = service.ReadRecord(state.gintPlayerRecord[s]);
        Require(stored && stored->intWin == game.Game().mintWins[s] &&
                    stored->intLoss == game.Game().mintLosses[s] &&
                    stored->intTie == game.Game().mintTies[s] && stored->dtmLastGame == kNow,
                "the finished game saves both players' totals, dated now");
    }

    // The Options dialog.
    const auto readBack = service.ReadSettings();
    // The usable settings must read back even when the file on disk holds out-of-range values.
    Require(readBack && *readBack == settings, "the Options dialog reads the usable settings");
    Require(service.WriteSettings({kHumanVsHuman, 8, 5}), "the Options dialog writes");
    // Even a longer settings file from the input must end up exactly these 6 bytes.
    Require(ReadFile(settingsPath) == Bytes{0x00, 0x00, 0x08, 0x00, 0x05, 0x00},
            "written settings are exactly their 6 bytes");

    // Reset in the Statistics window.
    Require(service.DeleteAllRecords(), "all records can be deleted");
    // After DeleteAllRecords and Reset, the file holds the three fixed records dated kNow and
    // player 1 is back on record 1.
    game.Reset();
    Require(ReadFile(recordsPath) == ThreeFixedRecords(),
            "after a reset the file holds the three fixed records");
    Require(state.gintPlayerRecord[kSlotPlayer1] == kRecordAnonymous1,
            "after a reset player 1 is Anonymous 1");
    // With three records, each list holds one entry.
    CheckLists(FillPlayerLists(state, service), 3);
    CheckStatistics(service, 3);
    game.StartNewGame();
    CheckDeal(game, state.gintCardsPerRow);

    service.CloseAtProgramEnd();
    // A failure anywhere would have switched records off, so they must still be on when the run
    // ends.
    Require(state.gblnRecordsEnabled, "records stay on for the whole run");
}

}  // namespace
}  // namespace talvo

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> bytes(data, size);
    // Inputs shorter than the 3-byte header are ignored.
    if (const auto input = talvo::Parse(bytes)) {
        // The seed hashes every byte, header included, so the same input always deals and plays
        // the same game when a finding is replayed.
        std::uint64_t seed = 1469598103934665603ull;  // FNV-1a of the input
        for (const std::uint8_t byte : bytes) {
            seed = (seed ^ byte) * 1099511628211ull;
        }
        talvo::Run(*input, seed);
    }
    return 0;
}
