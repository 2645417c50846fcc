/*
 * Maps the squares of a board look to grid cells and moves a keyboard focus among the squares
 * still in play. BoardSide finds the grid whose card count matches, and CellOfBoardSquare turns a
 * square into a row and column. MoveFocus turns the start cell into a position along reading order
 * or column order and steps round that order one cell at a time. It maps each position back to a
 * square with SquareInCell, skipping the empty centre of an odd grid. SquareInPlayFrom is the
 * fallback when the start is not on a board.
 */
#include "core/board_navigation.h"

#include "core/grid_table.h"

namespace talvo {
namespace {

// The square in cell c (from 1, row by row), or 0 for the empty centre cell.
int SquareInCell(int cell, int side) {
    // On an even grid there is no gap, so cell and square numbers agree.
    if (side % 2 == 0) {
        return cell;
    }
    // On a 3 X 3 grid the centre is (9 + 1) / 2 = 5, so cells 6 to 9 hold squares 5 to 8.
    const int centre = (side * side + 1) / 2;
    if (cell == centre) {
        return 0;
    }
    return cell < centre ? cell : cell - 1;
}

// Position of a cell along the order a key walks: reading order for Left and
// Right, column by column for Up and Down. Both run from 0 to n^2 - 1.
int OrderOfCell(const BoardCell& cell, int side, bool byColumn) {
    // On a 3 X 3 grid, row 2 column 3 is at 1 * 3 + 2 = 5 in reading order and at 2 * 3 + 1 = 7
    // column by column.
    return byColumn ? (cell.column - 1) * side + (cell.row - 1)
                    : (cell.row - 1) * side + (cell.column - 1);
}

// The inverse of OrderOfCell, giving the cell number counted from 1 row by row.
int CellAtOrder(int order, int side, bool byColumn) {
    const int row = byColumn ? order % side : order / side;
    const int column = byColumn ? order / side : order % side;
    return row * side + column + 1;
}

}  // namespace

int BoardSquareCount(const BoardLook& look) {
    // A look without even the template counts as no squares rather than -1.
    return look.lblCard.empty() ? 0 : static_cast<int>(look.lblCard.size()) - 1;
}

int BoardSide(int cardCount) {
    for (int side = kSmallestGrid; side <= kLargestGrid; ++side) {
        if (GridSpecFor(side).cardCount == cardCount) {
            return side;
        }
    }
    return 0;
}

BoardCell CellOfBoardSquare(int square, int cardCount) {
    const int side = BoardSide(cardCount);
    if (side == 0 || square < 1 || square > cardCount) {
        return {};
    }
    const int cell = CellOfSquare(square, GridSpecFor(side));
    // Cell 6 on a side of 3 gives row (5 / 3) + 1 = 2, column (5 % 3) + 1 = 3.
    return {(cell - 1) / side + 1, (cell - 1) % side + 1};
}

bool IsInPlay(const BoardLook& look, int square) {
    return square >= 1 && square <= BoardSquareCount(look) &&
           look.lblCard[static_cast<std::size_t>(square)].enabled;
}

int MoveFocus(const BoardLook& look, int from, BoardMove move) {
    const int count = BoardSquareCount(look);
    const int side = BoardSide(count);
    const BoardCell start = CellOfBoardSquare(from, count);
    // A start off the board falls back to the first square in play.
    if (side == 0 || start.row == 0) {
        return SquareInPlayFrom(look, 0);
    }
    const bool byColumn = move == BoardMove::Up || move == BoardMove::Down;
    const int step = move == BoardMove::Right || move == BoardMove::Down ? 1 : -1;
    const int cells = side * side;
    const int origin = OrderOfCell(start, side, byColumn);
    for (int k = 1; k < cells; ++k) {
        // The second modulo keeps the order non-negative going Left or Up: origin 0, step -1, 9
        // cells gives (-1 % 9 + 9) % 9 = 8, the last cell. k stops below the cell count, so the
        // start cell is never revisited.
        const int order = ((origin + step * k) % cells + cells) % cells;
        const int square = SquareInCell(CellAtOrder(order, side, byColumn), side);
        if (IsInPlay(look, square)) {
            return square;
        }
    }
    return IsInPlay(look, from) ? from : 0;
}

int SquareInPlayFrom(const BoardLook& look, int from) {
    const int count = BoardSquareCount(look);
    if (count == 0) {
        return 0;
    }
    // Any `from` outside the board, 0 included, starts the search at square 1.
    const int first = from >= 1 && from <= count ? from : 1;
    for (int k = 0; k < count; ++k) {
        // Wraps round the board: with 8 squares, starting at 7 and k = 2, (6 + 2) % 8 + 1 = 1.
        const int square = (first - 1 + k) % count + 1;
        if (IsInPlay(look, square)) {
            return square;
        }
    }
    return 0;
}

}  // namespace talvo
