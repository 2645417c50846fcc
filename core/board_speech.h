#pragma once

#include <string>

#include "core/board_look.h"
#include "core/program_state.h"

namespace talvo {

// What a screen reader says about the game: the squares of the board as the
// player reaches them, and the sentences the game announces as play changes
// the board without moving the keyboard focus. Every text is a whole sentence
// of the translation catalogue with markers (%1, %2...) for its values, so
// that each language puts the words in its own order, and follows the look of
// the board, so that it says what a sighted player sees.

// The name of square i: "Row 2, column 3, face down", "Row 2, column 3: 7",
// "Row 2, column 3, taken", and while cheat mode shows the value of a square
// face down or taken, "Row 2, column 3, face down, cheat mode shows 7". Empty
// for a square that does not exist.
std::string SquareSpokenName(const BoardLook& look, int square);

// What else a square shows: that its number is red (a square the computer
// chose from memory, or, in cheat mode, one it remembers). Mostly empty.
std::string SquareSpokenDescription(const BoardLook& look, int square);

// A square the player has just turned up: "Row 2, column 3: 7."
std::string TurnedUpSpoken(const BoardLook& look, int square);

// The pair a player has just turned up, as the pop-up that scores it says it
// besides its own sentence: "Computer turned up row 1, column 2: 7, and row 3,
// column 4: 5."
std::string PairSpoken(const BoardLook& look, const std::string& player, int first, int second);

// Whose turn it is: "Anonymous 2's turn."
std::string TurnSpoken(const std::string& player);

// What became of the pair once its pop-up has gone.
std::string PairFaceDownSpoken();
std::string PairTakenSpoken();

// A new deal on a grid of `cardsPerRow` squares a side: the grid, whose turn,
// and the keys that play.
std::string DealSpoken(const scmConcentration& state, int cardsPerRow);

// Before the first deal: how to deal.
std::string NoGameSpoken();

// Cheat mode switched on or off.
std::string CheatModeSpoken(bool on);

// The score panels by their meaning, player 1 first, then whose turn it is:
// "Anonymous 1: matches 2, moves 3, wins 1, losses 0, ties 0." for each, then
// "Computer's turn."; before the first deal, NoGameSpoken().
std::string ScoresSpoken(const BoardLook& look, const scmConcentration& state);

}  // namespace talvo
