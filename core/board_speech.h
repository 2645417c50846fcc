#pragma once

#include <string>

#include "core/board_look.h"

namespace talvo {

// What assistive technology (a screen reader) says about the board. The texts
// follow the look of the board, so they say what a sighted player sees.

// The name of square i: its row, its column and its state, "Row 2, column 3,
// face down", "Row 2, column 3, showing 7" or "Row 2, column 3, matched". While
// cheat mode shows the values of squares that are face down or matched, the
// value follows: "Row 2, column 3, face down, cheat mode shows 7".
std::string SquareSpokenName(const BoardLook& look, int square);

// The description of square i: which square of how many, the same row, column
// and state, whether the number is drawn in red, and for a square face down
// how to turn it up.
std::string SquareSpokenDescription(const BoardLook& look, int square);

// The pair a player has just turned up, as the pop-up that scores it says it:
// "Computer turned up row 1, column 2, showing 7, and row 3, column 4, showing
// 5."
std::string PairSpoken(const BoardLook& look, const std::string& player, int first, int second);

}  // namespace talvo
