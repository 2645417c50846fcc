#pragma once

#include "core/board_look.h"

namespace talvo {

// Where a square stands on the board, row and column counted from 1.
struct BoardCell {
    int row = 0;
    int column = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The number of squares on the board: the squares of lblCard after its template.
int BoardSquareCount(const BoardLook& look);

// The number of squares per row of a board of N squares (n^2 - (n Mod 2) = N),
// or 0 when no grid of the game holds N squares.
int BoardSide(int cardCount);

// The row and column of square i on a board of N squares; the centre cell of
// an odd grid holds no square, so the squares after the first half move one
// cell on. Row and column are 0 for a square that is not on the board.
BoardCell CellOfBoardSquare(int square, int cardCount);

// The keyboard on the board: the arrow keys move a focus between the squares
// still in play (enabled in the look), skipping matched squares and the empty
// centre cell. Left and Right go through the board in reading order, row by
// row, so Right from the last square of a row goes on to the first square of
// the next row, and from the last square of the board back to the first. Up
// and Down go column by column, so Down from the bottom of a column goes on to
// the top of the next column to the right, and from the bottom of the last
// column back to the top of the first. Every key thus reaches every square in
// play, and pressing the opposite key undoes a move.
enum class BoardMove { Left, Right, Up, Down };

// Whether square i is on the board and in play.
bool IsInPlay(const BoardLook& look, int square);

// The square the focus moves to from square `from` (which needs not be in play
// any more), or `from` itself when no other square is in play; 0 when no square
// is in play at all.
int MoveFocus(const BoardLook& look, int from, BoardMove move);

// Square `from` when it is in play, else the next square in play after it in
// reading order, going round to the start of the board; 0 when none is in play.
// With `from` 0 this is the first square in play.
int SquareInPlayFrom(const BoardLook& look, int from);

}  // namespace talvo
