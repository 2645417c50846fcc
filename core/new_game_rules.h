#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/program_state.h"
#include "core/records_service.h"

namespace talvo {

// What the New Game dialog decides without a widget: the names in its two boxes,
// which message a bad name gets, the lists of stored players, and what OK writes
// into the program-wide state and the records file. The name boxes are indexed
// like the player slots: box 1 is player 1, box 0 is player 2.

// Name normalisation: leading and trailing spaces removed, the first 15
// characters kept, then proper case. The steps run in this order, so a name
// whose 15th character is a space keeps it at its end.
std::string NormalizeName(std::string_view text);

// The name as the records file gives it back: at most 15 characters, each in
// Windows-1252, trailing spaces gone. Names are compared in this form with the
// stored ones, so a name typed again finds its record again.
std::string StoredName(std::string_view name);

// True when every character of the text can be kept in the records file:
// Windows-1252 holds it and it is not a control character. A name box refuses
// any other character at the keyboard.
bool IsStorableNameText(std::string_view text);

// The outcome of checking the names: at most one message.
struct NameCheck {
    bool valid = true;
    std::string message;
    std::string title;
    int focusBox = kSlotPlayer1;  // the box that gets the focus after the message
    bool emptyBox = false;        // the box's text is emptied ("Computer")
};

// Checks player 1's name and then, when player 2's box is shown (Human vs.
// Human), player 2's, and then that the two differ.
NameCheck ValidNames(std::string_view player1Name, std::string_view player2Name,
                     bool player2BoxShown);

// One entry of a name box's list: a stored name, trimmed, and its record number.
struct PlayerListEntry {
    std::string name;
    std::int16_t record = 0;

    friend bool operator==(const PlayerListEntry&, const PlayerListEntry&) = default;
};

// What a name box shows when the dialog opens: its list (in file order; the box
// sorts it), the entry to select, and the text to show when nothing is selected.
struct PlayerList {
    std::vector<PlayerListEntry> entries;
    std::optional<std::int16_t> selectedRecord;
    std::string text;
};

// The two name boxes' lists, indexed by slot. Player 1's list holds "Anonymous 1"
// and the named players, player 2's "Anonymous 2" and the named players; each box
// selects the current player's record (player 2's selects "Anonymous 2" while
// player 2 is the computer). A record that the list lacks (a damaged file) is
// not selected: the box shows the current name instead. With records off the
// lists are empty and the boxes show the current names, "Anonymous 2" in place
// of "Computer".
std::array<PlayerList, 2> FillPlayerLists(const scmConcentration& state, RecordsService& records);

// A name box as OK finds it.
struct NameBoxChoice {
    std::string text;
    std::optional<std::int16_t> selectedRecord;  // the entry picked from the list, if any
    std::vector<PlayerListEntry> entries;        // the list, in the box's order
};

// Everything the dialog holds when OK is accepted.
struct NewGameChoices {
    bool computerMode = true;
    int cardsPerRow = kDefaultCardsPerRow;
    int skillLevel = kDefaultSkillLevel;
    std::array<NameBoxChoice, 2> boxes;  // indexed by slot
};

// OK once the names are valid: a new game is asked for, the grid size and skill
// level are taken, and when a name or the mode changed the players change too,
// each player's record being looked up (the entry picked, or the first entry of
// the same name), dated now, or made for a new name. Both players' records are
// known before a new one is made, so two players never end on one record.
// Gives, per slot, the record found by its name when none had been picked, so
// the box can select it.
std::array<std::optional<std::int16_t>, 2> ConfirmNewGame(scmConcentration& state,
                                                          RecordsService& records,
                                                          const NewGameChoices& choices);

}  // namespace talvo
