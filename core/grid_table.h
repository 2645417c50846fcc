#pragma once

#include "core/colors.h"
#include "core/design_places.h"

namespace talvo {

inline constexpr int kSmallestGrid = 3;
inline constexpr int kLargestGrid = 8;
inline constexpr int kMaxSquares = 64;

// Everything that follows from the number of squares per row n.
struct GridSpec {
    int cardsPerRow = 0;  // n
    int cardCount = 0;    // N = n^2 - (n Mod 2): odd grids lose their centre cell
    int tieMatches = 0;   // N / 4: the matches each player holds in a tie
    int winMatches = 0;   // one more than a tie
    int squareSize = 0;   // pixels: (272 - 8 (n - 1)) / n, halves to even (design_places.conf)
    double fontSize = 0;  // points
    ColorNumber textColor = 0;
};

// The grid of n squares per row. A size outside 3 to 8 can only come from a
// damaged settings file; it is taken as the nearest size the game has, so the
// board never holds more than 64 squares.
GridSpec GridSpecFor(int cardsPerRow);

// n held to 3 to 8.
int ClampCardsPerRow(int cardsPerRow);

// The cell (from 1, row by row) that square i takes: on an odd grid the centre
// cell stays empty, so the squares after the first half move one cell on.
int CellOfSquare(int square, const GridSpec& grid);

// Left and top edge, in pixels of the main window, of the given cell.
int CellLeft(int cell, const GridSpec& grid);
int CellTop(int cell, const GridSpec& grid);

}  // namespace talvo
