/*
 * Derives all the board needs from the squares-per-row setting. GridSpecFor holds n to 3 to 8 and
 * computes the square count, the tie and win thresholds, the square size and the font and colour
 * from a per-size table. The cell functions then place square i row by row, skipping the centre
 * cell of an odd grid.
 */
#include "core/grid_table.h"

#include <algorithm>

#include "platform/std/text_format.h"

namespace talvo {
namespace {

struct GridLook {
    double fontSize;
    ColorNumber textColor;
};

// Font size and text colour of the squares, by grid size 3 to 8: the colours
// darken as the grid grows.
constexpr GridLook kGridLooks[] = {
    {46, 0x008E727C}, {32, 0x008E727C}, {22, 0x00826872},
    {17, 0x00765F67}, {13, 0x006A555D}, {10, 0x00000000},
};

}  // namespace

// Keeps n - kSmallestGrid inside the six entries of kGridLooks.
int ClampCardsPerRow(int cardsPerRow) {
    return std::clamp(cardsPerRow, kSmallestGrid, kLargestGrid);
}

GridSpec GridSpecFor(int cardsPerRow) {
    const int n = ClampCardsPerRow(cardsPerRow);
    GridSpec grid;
    grid.cardsPerRow = n;
    // For n = 7: 49 - 1 = 48 squares, so the tie comes at 12 matches each and the win at 13.
    grid.cardCount = n * n - n % 2;
    grid.tieMatches = static_cast<int>(RoundHalfEven(grid.cardCount / 4.0));
    grid.winMatches = grid.tieMatches + 1;
    grid.squareSize = static_cast<int>(
        RoundHalfEven(static_cast<double>(kBoardSidePixels - kSquareGapPixels * (n - 1)) / n));
    grid.fontSize = kGridLooks[n - kSmallestGrid].fontSize;
    grid.textColor = kGridLooks[n - kSmallestGrid].textColor;
    return grid;
}

int CellOfSquare(int square, const GridSpec& grid) {
    const bool odd = grid.cardsPerRow % 2 == 1;
    // For n = 3, N = 8: squares 1 to 4 take cells 1 to 4, and square 5 takes cell 6, leaving
    // centre cell 5 empty.
    return odd && square > grid.cardCount / 2 ? square + 1 : square;
}

int CellLeft(int cell, const GridSpec& grid) {
    // Cell 6 of a 3-wide grid lies in column 2 and row 1, both counted from 0.
    return kBoardLeftPixels + (cell - 1) % grid.cardsPerRow * (grid.squareSize + kSquareGapPixels);
}

int CellTop(int cell, const GridSpec& grid) {
    return kBoardTopPixels + (cell - 1) / grid.cardsPerRow * (grid.squareSize + kSquareGapPixels);
}

}  // namespace talvo
