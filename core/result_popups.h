#pragma once

#include <string>

#include "core/colors.h"
#include "core/program_state.h"

namespace talvo {

// The five pop-ups that announce the outcome of a pair.
enum class ResultPopup { MatchYes, MatchNo, Winner, Tie, EmptyGrid };

// The button (or the close box) that closed a pop-up.
enum class PopupButton { Ok, KeepPlaying, NewGame, CloseBox };

// The message of a pop-up as it is built each time the pop-up is shown, and
// what a screen reader says of it besides its text: the pair it scores.
struct PopupMessage {
    std::string text;
    ColorNumber textColor = kBlack;
    std::string spoken;
};

// The message for the current state: the name and colour are those of the
// current slot, the player who has just completed the pair.
PopupMessage ResultPopupMessage(ResultPopup popup, const scmConcentration& state);

// Whether the pop-up asks about a new game (winner, tie and empty grid do).
bool AsksForNewGame(ResultPopup popup);

// What the answer leaves in gblnNewGame: New Game sets it, OK, Keep Playing and
// the close box clear it; the match pop-ups leave it as it was.
void ApplyPopupAnswer(ResultPopup popup, PopupButton button, scmConcentration& state);

}  // namespace talvo
