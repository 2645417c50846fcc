/*
 * Checks, from outside the program, the properties a monkey run expects to hold, and returns the
 * first broken one as a short text, or an empty text when all hold. BrokenInGame compares the
 * game's rules state with its board look and with the window's labels and menu; BrokenInPlayers
 * ties the players in the program state to records in the records file; BrokenInFiles checks the
 * shape of the records and settings files on disk. The files are read fresh on each call, so a
 * file deleted or rewritten since the last event is seen as it is now.
 */
#include "monkey_invariants.h"

#include <QAction>

#include <array>
#include <fstream>
#include <iterator>
#include <optional>
#include <span>
#include <vector>

#include "core/colors.h"
#include "core/grid_table.h"
#include "core/new_game_rules.h"
#include "platform/std/text_format.h"
#include "storage/player_record.h"
#include "storage/player_records_file.h"
#include "storage/settings_file.h"
#include "ui/frm_concentration.h"
#include "ui/widgets/vb_label.h"

namespace talvo::monkey {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Gives no value when the file cannot be opened, which callers treat as the file being absent;
// otherwise gives all of its bytes.
std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Decodes each whole record from the start of the file; trailing bytes short of a full record are
// left out, so callers that care check the size themselves.
std::vector<PlayerRecord> Records(const Bytes& file) {
    std::vector<PlayerRecord> records;
    for (std::size_t at = 0; at + kPlayerRecordLength <= file.size(); at += kPlayerRecordLength) {
        records.push_back(DecodePlayerRecord(std::span<const std::uint8_t, kPlayerRecordLength>(
            file.data() + at, kPlayerRecordLength)));
    }
    return records;
}

std::size_t At(int i) {
    return static_cast<std::size_t>(i);
}

}  // namespace

// Rule checks come first and hold even in the middle of an event; with betweenEvents false it
// stops there, since the board look and window may still be catching up with the rules state.
std::string BrokenInGame(frmConcentration& window, const scmConcentration& state,
                         bool betweenEvents) {
    const ConcentrationGame& game = window.game();
    const GameState& g = game.Game();
    const BoardLook& look = game.Look();
    const int n = g.mintCardCount;
    // Squares are numbered from 1, so slot 0 of lblCard is unused and an undealt board holds just
    // that one entry.
    if (n == 0) {
        return look.lblCard.size() == 1 ? "" : "squares on the board before the first deal";
    }
    if (static_cast<int>(look.lblCard.size()) != n + 1) {
        return "the board holds a square for each dealt card";
    }
    // Counts how often each value is dealt, indexed by value; a deal of 12 squares must show
    // values 1 to 6, each exactly twice.
    std::array<int, kMaxSquares / 2 + 1> seen{};
    for (int i = 1; i <= n; ++i) {
        const int value = g.mintDealtCards[At(i)];
        if (value < 1 || value > n / 2) {
            return "every dealt value is 1 to N/2";
        }
        ++seen[At(value)];
    }
    for (int value = 1; value <= n / 2; ++value) {
        if (seen[At(value)] != 2) {
            return "every value lies on exactly two squares";
        }
    }
    for (const int slot : kSlotsInOrder) {
        if (g.mintMatches[At(slot)] < 0 || g.mintMatches[At(slot)] > g.mintMoves[At(slot)]) {
            return "a player's matches are at most their moves";
        }
    }
    if (g.mintMatches[0] + g.mintMatches[1] > n / 2) {
        return "no more matches than pairs";
    }
    if (!betweenEvents) {
        return {};
    }

    // Compares the deal with the grid size the saved setting maps to after clamping, so a changed
    // setting is only expected to show once a new deal has happened before this check.
    if (n != GridSpecFor(ClampCardsPerRow(state.gintCardsPerRow)).cardCount) {
        return "the board is of the grid size last chosen";
    }
    int outOfPlay = 0;
    int faceUp = 0;
    for (int i = 1; i <= n; ++i) {
        const SquareLook& square = look.lblCard[At(i)];
        if (!square.enabled) {
            ++outOfPlay;
            if (square.background != kMatchedGrey || square.border) {
                return "a square out of play is grey without a border";
            }
            // Every square sharing the disabled square's value must be disabled as well.
            for (int j = 1; j <= n; ++j) {
                if (j != i && g.mintDealtCards[At(j)] == g.mintDealtCards[At(i)] &&
                    look.lblCard[At(j)].enabled) {
                    return "a pair leaves the board together";
                }
            }
        } else if (square.background == kYellow) {
            ++faceUp;
            // A yellow square is allowed only while the second card of a pair is awaited, and only
            // as the first pick.
            if (g.mblnFirstCard || g.mintPick[0] != i) {
                return "the only square turned up is the first of an open pair";
            }
        } else if (square.background != kLightCyan) {
            return "a square in play is face down or turned up";
        }
    }
    if (outOfPlay != 2 * (g.mintMatches[0] + g.mintMatches[1])) {
        return "the squares out of play are the matched pairs";
    }
    if (faceUp != (g.mblnFirstCard ? 0 : 1)) {
        return "one square is turned up exactly while a pair is open";
    }
    // Player 1 moves first, so after player 1's first move the counts are 1 and 0, turnsAhead is
    // 1, and it must be player 2's turn.
    const int turnsAhead = g.mintMoves[kSlotPlayer1] - g.mintMoves[kSlotPlayer2];
    if (turnsAhead != (state.gblnPlayer1 ? 0 : 1)) {
        return "the players take turns, player 1 first";
    }

    // The window shows what the rules hold.
    if (window.squareCount() != n) {
        return "the window shows every square of the deal";
    }
    for (int i = 1; i <= n; ++i) {
        const SquareLook& square = look.lblCard[At(i)];
        const VbLabel* label = window.squareLabel(i);
        // A label counts as wrong when its caption, enabled state or visibility differs from the
        // square's look.
        if (label->caption() != QString::fromStdString(square.caption) ||
            label->isEnabled() != square.enabled || label->isHidden() == square.visible) {
            return "each square's label shows the square";
        }
    }
    const QAction* options = window.menuAction(QStringLiteral("mnuFileOptions"));
    if (options->isEnabled() != state.gblnRecordsEnabled) {
        return "File > Options is enabled exactly while records are on";
    }
    return {};
}

// Names are checked even with records off; the file and record numbers are checked only while
// records are on.
std::string BrokenInPlayers(const scmConcentration& state, const std::filesystem::path& directory) {
    for (const int slot : kSlotsInOrder) {
        if (!IsStorableNameText(state.gstrPlayerName[At(slot)])) {
            return "a player's name can be kept in the records file";
        }
    }
    if (!state.gblnRecordsEnabled) {
        return {};
    }
    const std::optional<Bytes> file = ReadFile(directory / kPlayerRecordsFileName);
    if (!file) {
        return "the records file is there while records are on";
    }
    const std::vector<PlayerRecord> records = Records(*file);
    for (const int slot : kSlotsInOrder) {
        const int record = state.gintPlayerRecord[At(slot)];
        // Record numbers are 1-based, so record 1 is element 0 of the decoded list, and a number
        // must fit both the file's record count and the upper limit on records.
        if (record < 1 || record > static_cast<int>(records.size()) ||
            record > kMostPlayerRecords) {
            return "a player's record number names a record of the file";
        }
        // The file keeps names padded, so the trimmed stored name is compared with the player's
        // name as it would be stored.
        if (Trim(records[At(record - 1)].strName) != StoredName(state.gstrPlayerName[At(slot)])) {
            return "a player's record holds the player's name";
        }
    }
    if (state.gintPlayerRecord[0] == state.gintPlayerRecord[1]) {
        return "the two players are on two records";
    }
    if (state.gblnComputerMode && state.gintPlayerRecord[kSlotPlayer2] != kRecordComputer) {
        return "the computer plays on record 3";
    }
    return {};
}

// Either file may be missing; only a file that is present is checked.
std::string BrokenInFiles(const std::filesystem::path& directory) {
    if (const std::optional<Bytes> file = ReadFile(directory / kPlayerRecordsFileName)) {
        if (file->size() % kPlayerRecordLength != 0) {
            return "the records file is whole 29-byte records";
        }
        const std::vector<PlayerRecord> records = Records(*file);
        if (records.size() < 3 || records.size() > kMostPlayerRecords) {
            return "the records file holds 3 to 15 records";
        }
        // The three fixed names are compared untrimmed, padded with spaces to the full stored name
        // width.
        static constexpr std::array<const char*, 3> kFixed{"Anonymous 1    ", "Anonymous 2    ",
                                                           "Computer       "};
        for (std::size_t i = 0; i < kFixed.size(); ++i) {
            if (records[i].strName != kFixed[i]) {
                return "records 1 to 3 are the fixed players";
            }
        }
    }
    if (const std::optional<Bytes> settings = ReadFile(directory / kSettingsFileName)) {
        // The settings file must have exactly the default length, neither longer nor shorter.
        if (settings->size() != kDefaultSettingsLength) {
            return "the settings file is one 6-byte record";
        }
    }
    return {};
}

}  // namespace talvo::monkey
