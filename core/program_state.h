#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace talvo {

// Player slots: everything that exists once per player is a two-element array,
// element 1 for player 1 (left half of the main window) and element 0 for
// player 2 (right half). Code that treats both players runs over slot 0 first.
inline constexpr int kSlotPlayer2 = 0;
inline constexpr int kSlotPlayer1 = 1;
inline constexpr std::array<int, 2> kSlotsInOrder{kSlotPlayer2, kSlotPlayer1};

// Record numbers of the three fixed players.
inline constexpr std::int16_t kRecordAnonymous1 = 1;
inline constexpr std::int16_t kRecordAnonymous2 = 2;
inline constexpr std::int16_t kRecordComputer = 3;

inline constexpr int kDefaultCardsPerRow = 4;
inline constexpr int kDefaultSkillLevel = 3;

// A window rectangle on the screen, in twips (16-bit, as the program keeps them).
struct TwipsRect {
    std::int16_t top = 0;
    std::int16_t left = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;
};

// What more than one window needs, for the whole run. main() makes one and hands
// it to every window by reference; tests make a fresh one per case.
struct scmConcentration {
    bool gblnNewGame = false;
    int gintCardsPerRow = kDefaultCardsPerRow;
    int gintTieMatches = 0;
    int gintWinMatches = 0;
    bool gblnComputerMode = true;
    int gintSkillLevel = kDefaultSkillLevel;
    bool gblnPlayer1 = false;
    std::array<std::string, 2> gstrPlayerColor{"3623868", "7553060"};
    std::array<std::string, 2> gstrPlayerName{"Computer", "Anonymous 1"};
    // Unset until the New Game dialog is first confirmed, which tests as False.
    bool gblnPlayersChanged = false;
    bool gblnRecordsEnabled = true;
    std::array<std::int16_t, 2> gintPlayerRecord{kRecordComputer, kRecordAnonymous1};
    TwipsRect gHelpRect{};   // gintHelpTop, gintHelpLeft, gintHelpWidth, gintHelpHeight
    TwipsRect gStatsRect{};  // gintStatsTop, gintStatsLeft, gintStatsWidth, gintStatsHeight

    // The slot of the player whose turn it is (1 while it is player 1's turn).
    int CurrentSlot() const { return gblnPlayer1 ? kSlotPlayer1 : kSlotPlayer2; }
    // The slot of the other player.
    int OtherSlot() const { return gblnPlayer1 ? kSlotPlayer2 : kSlotPlayer1; }
};

// The rectangle the Help window first opens in: 8000 x 7005 twips against the
// top right corner of the screen.
TwipsRect InitialHelpRect(int screenWidthTwips);

// The rectangle the Statistics window first opens in: 7575 x 5895 twips in the
// middle of the screen. Halves round to the even neighbour.
TwipsRect InitialStatsRect(int screenWidthTwips, int screenHeightTwips);

// Gives the program-wide variables their start-up values, before the settings
// file is read: the two remembered rectangles for this screen, grid size 4,
// Human vs. Computer at Medium, the players' colours, names and records, and
// records on.
void SetStartUpValues(scmConcentration& state, int screenWidthTwips, int screenHeightTwips);

}  // namespace talvo
