#pragma once

#include <array>
#include <cstdint>

#include "core/board_look.h"
#include "core/computer_opponent.h"
#include "core/game_view.h"
#include "core/grid_table.h"
#include "core/player_records_access.h"
#include "core/program_state.h"
#include "platform/std/random_source.h"

namespace talvo {

// The state of the game on the main window; all zero until the first deal.
struct GameState {
    DealtCards mintDealtCards{};                // the value on square i, 1 to N/2
    std::array<std::int16_t, 2> mintMatches{};  // per slot
    std::array<std::int16_t, 2> mintMoves{};
    std::array<std::int16_t, 2> mintWins{};
    std::array<std::int16_t, 2> mintLosses{};
    std::array<std::int16_t, 2> mintTies{};
    bool mblnFirstCard = false;  // the next square clicked starts a pair
    bool mblnCheatMode = false;
    int mintCardCount = 0;          // N
    std::array<int, 2> mintPick{};  // first and second square of the current pair
};

// The rules of the main window: dealing, the turn sequence and its scoring, the
// computer's turn, cheat mode, and the look of the board that follows from them.
class ConcentrationGame {
public:
    ConcentrationGame(scmConcentration& state, RandomSource& random, GameView& view,
                      PlayerRecordsAccess& records);
    ConcentrationGame(const ConcentrationGame&) = delete;
    ConcentrationGame& operator=(const ConcentrationGame&) = delete;

    // Deals a new game on the current settings.
    void StartNewGame();
    // Sizes the template square and creates, shows and places squares 1 to N.
    void LayOutCards();
    // Removes every square but the template.
    void UnloadCards();

    // A click on square i: turns it up, and completes and scores a pair on the
    // second square; in computer mode the computer's whole turn follows.
    // Clicks on squares that are not in play are ignored.
    void lblCard_Click(int square);
    void ShowCard(int square);
    void CheckPair(int first, int second);
    void HideCards(int first, int second);
    void RemoveCards(int first, int second);

    // Passes the turn to the other player.
    void SwitchPlayer();
    // After all records were deleted: the current players become the anonymous
    // defaults (player 2 stays "Computer" in computer mode) with no wins, losses
    // or ties. The board and whose turn it is stay as they are.
    void Reset();

    // Cheat mode: the menu command flips both check marks and shows or hides
    // every value.
    void ToggleCheatMode();
    void ShowAllCards();
    void HideAllCards();

    const BoardLook& Look() const { return look_; }
    const GameState& Game() const { return game_; }
    const ComputerOpponent& Computer() const { return computer_; }
    const scmConcentration& Program() const { return state_; }

private:
    bool IsSquareInPlay(int square) const;
    SquareLook& Square(int square);
    void ShowPopup(ResultPopup popup);
    void SaveBothPlayersRecords();
    void SavePlayerRecord(int slot);
    void ComputerTurn();
    // Once a pair's pop-ups have gone: what became of the pair, and whose turn
    // it is while squares are left.
    void AnnounceTurn();
    void ShowSlotTotals(int slot);
    int CardsPerRow() const;

    scmConcentration& state_;
    RandomSource& random_;
    GameView& view_;
    PlayerRecordsAccess& records_;
    GameState game_;
    ComputerOpponent computer_;
    BoardLook look_;
    bool pairTaken_ = false;  // the last pair scored was a match
};

}  // namespace talvo
