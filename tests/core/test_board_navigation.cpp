// The keyboard on the board: where each square stands, and where the arrow
// keys take the focus among the squares in play.
#include <gtest/gtest.h>

#include <set>

#include "core/board_navigation.h"
#include "core/grid_table.h"
#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::Deal;
using testing::GameFixture;
using testing::StrictRandom;

// A board of n squares per row with the given squares out of play; the keys
// look at nothing but which squares are in play.
BoardLook Board(int n, const std::set<int>& outOfPlay = {}) {
    // Every square is visible and only the enabled flag varies, because only being in play matters
    // to the keys. The count comes from the grid, for example 24 squares for n = 5.
    BoardLook look;
    const int count = GridSpecFor(n).cardCount;
    for (int i = 1; i <= count; ++i) {
        SquareLook square;
        square.enabled = outOfPlay.count(i) == 0;
        square.visible = true;
        look.lblCard.push_back(square);
    }
    return look;
}

// The side is derived from the square count, and odd sides leave out the centre square, so 8
// squares give 3 and 24 give 5. Counts that no grid uses give 0, including 25, a full 5 X 5 with
// no empty centre.
TEST(BoardCells, TheSideFollowsFromTheNumberOfSquares) {
    const std::pair<int, int> kSides[] = {{8, 3},  {16, 4}, {24, 5}, {36, 6}, {48, 7},
                                          {64, 8}, {0, 0},  {9, 0},  {25, 0}, {65, 0}};
    for (const auto& [count, side] : kSides) {
        EXPECT_EQ(BoardSide(count), side) << count << " squares";
    }
}

// Row and column agree with where the deal lays every square out, on every grid.
TEST(BoardCells, RowAndColumnAreThoseOfTheSquaresPlaceOnTheBoard) {
    // Each grid is dealt with a StrictRandom. The cell is then checked against pixel position: a
    // square whose left edge is kBoardLeftPixels plus twice the square size and gap stands in
    // column 3.
    for (int n = kSmallestGrid; n <= kLargestGrid; ++n) {
        GameFixture<StrictRandom> f;
        f.state.gintCardsPerRow = n;
        Deal(f);
        const GridSpec grid = GridSpecFor(n);
        const auto& cards = f.game.Look().lblCard;
        std::set<std::pair<int, int>> taken;
        for (int i = 1; i <= grid.cardCount; ++i) {
            const SquareLook& square = cards[static_cast<std::size_t>(i)];
            const BoardCell cell = CellOfBoardSquare(i, grid.cardCount);
            EXPECT_EQ(cell.column,
                      (square.left - kBoardLeftPixels) / (grid.squareSize + kSquareGapPixels) + 1)
                << n << " X " << n << ", square " << i;
            EXPECT_EQ(cell.row,
                      (square.top - kBoardTopPixels) / (grid.squareSize + kSquareGapPixels) + 1)
                << n << " X " << n << ", square " << i;
            taken.insert({cell.row, cell.column});
        }
        // Requiring cardCount distinct cells proves that no two squares share a cell.
        EXPECT_EQ(static_cast<int>(taken.size()), grid.cardCount) << "one square per cell";
        // Odd grids hold n * n - 1 squares, and the empty cell is the centre, for example (3, 3)
        // on 5 X 5.
        if (n % 2 == 1) {
            EXPECT_EQ(taken.count({(n + 1) / 2, (n + 1) / 2}), 0u) << "the centre stays empty";
        }
    }
    // Square numbers outside 1 to the count, and counts no grid uses, give the default BoardCell.
    EXPECT_EQ(CellOfBoardSquare(0, 24), BoardCell{});
    EXPECT_EQ(CellOfBoardSquare(25, 24), BoardCell{});
    EXPECT_EQ(CellOfBoardSquare(1, 25), BoardCell{}) << "no board holds 25 squares";
}

// One keyboard case: the grid side, the squares out of play, the starting square, the key, the
// expected square, and a message shown on failure.
struct Move {
    int n;
    std::set<int> outOfPlay;
    int from;
    BoardMove move;
    int to;
    const char* why;
};

// 5 X 5:            3 X 3:        4 X 4:
//  1  2  3  4  5     1 2 3         1  2  3  4
//  6  7  8  9 10     4 . 5         5  6  7  8
// 11 12  . 13 14     6 7 8         9 10 11 12
// 15 16 17 18 19                  13 14 15 16
// 20 21 22 23 24
const Move kMoves[] = {
    {5, {}, 1, BoardMove::Right, 2, "one to the right"},
    {5, {}, 12, BoardMove::Right, 13, "over the empty centre"},
    {5, {}, 13, BoardMove::Left, 12, "back over the empty centre"},
    {5, {}, 5, BoardMove::Right, 6, "end of a row: the start of the next row"},
    {5, {}, 6, BoardMove::Left, 5, "start of a row: the end of the row above"},
    {5, {}, 24, BoardMove::Right, 1, "last square: round to the first"},
    {5, {}, 1, BoardMove::Left, 24, "first square: round to the last"},
    {5, {}, 3, BoardMove::Down, 8, "one down"},
    {5, {}, 8, BoardMove::Down, 17, "down over the empty centre"},
    {5, {}, 17, BoardMove::Up, 8, "up over the empty centre"},
    {5, {}, 20, BoardMove::Down, 2, "bottom of a column: the top of the next column"},
    {5, {}, 2, BoardMove::Up, 20, "top of a column: the bottom of the column to the left"},
    {5, {}, 24, BoardMove::Down, 1, "bottom right: round to the top left"},
    {5, {}, 1, BoardMove::Up, 24, "top left: round to the bottom right"},
    {5, {7, 8}, 6, BoardMove::Right, 9, "over two matched squares"},
    {5, {7, 8}, 9, BoardMove::Left, 6, "back over two matched squares"},
    {5, {8}, 3, BoardMove::Down, 17, "over a matched square and the centre"},
    {5, {8, 17, 22}, 3, BoardMove::Down, 4, "a column with nothing below: the next column"},
    {5, {2, 3, 4, 5}, 1, BoardMove::Right, 6, "a row with nothing else: the next row"},
    {5, {8}, 8, BoardMove::Right, 9, "from a square just matched"},
    {5, {8}, 8, BoardMove::Up, 3, "from a square just matched, up"},
    {3, {}, 2, BoardMove::Down, 7, "3 X 3: over the centre"},
    {3, {}, 4, BoardMove::Right, 5, "3 X 3: over the centre"},
    {3, {}, 6, BoardMove::Down, 2, "3 X 3: the next column"},
    {3, {}, 8, BoardMove::Down, 1, "3 X 3: round"},
    {4, {}, 4, BoardMove::Right, 5, "4 X 4: the next row"},
    {4, {}, 13, BoardMove::Down, 2, "4 X 4: the next column"},
    {4, {}, 1, BoardMove::Up, 16, "4 X 4: round"},
    {4, {}, 6, BoardMove::Down, 10, "4 X 4: no empty centre"},
};

// Each case builds its own board from the table, so the cases do not affect one another.
TEST(BoardKeys, ArrowsMoveAmongTheSquaresInPlay) {
    for (const Move& m : kMoves) {
        EXPECT_EQ(MoveFocus(Board(m.n, m.outOfPlay), m.from, m.move), m.to)
            << m.n << " X " << m.n << " from " << m.from << ": " << m.why;
    }
}

// With only square 5 in play, every key stays on 5, even when starting from 12, which is out of
// play. With no square in play, every key gives 0. The set has 5 inserted and then erased again,
// so each key starts from the same board.
TEST(BoardKeys, TheLastSquareInPlayStaysAndAnEmptyBoardHasNone) {
    std::set<int> allBut5;
    for (int i = 1; i <= 24; ++i) {
        if (i != 5) {
            allBut5.insert(i);
        }
    }
    for (const BoardMove move :
         {BoardMove::Left, BoardMove::Right, BoardMove::Up, BoardMove::Down}) {
        EXPECT_EQ(MoveFocus(Board(5, allBut5), 5, move), 5);
        EXPECT_EQ(MoveFocus(Board(5, allBut5), 12, move), 5) << "from a square out of play";
        allBut5.insert(5);
        EXPECT_EQ(MoveFocus(Board(5, allBut5), 5, move), 0);
        allBut5.erase(5);
    }
    EXPECT_EQ(MoveFocus(BoardLook{}, 0, BoardMove::Right), 0) << "before the first deal";
}

// Each key visits every square in play once before it comes round again, and
// the opposite key goes back, on every grid and with squares out of play.
TEST(BoardKeys, EveryKeyGoesRoundAllSquaresInPlayAndItsOppositeGoesBack) {
    // Each key is paired with its opposite, so that every forward step can be undone and checked.
    const std::pair<BoardMove, BoardMove> kOpposites[] = {{BoardMove::Right, BoardMove::Left},
                                                          {BoardMove::Down, BoardMove::Up}};
    for (int n = kSmallestGrid; n <= kLargestGrid; ++n) {
        // Each grid is tried full and with four squares out of play. On 3 X 3, n + 2 is 5, which
        // leaves 4 of the 8 squares in play.
        for (const std::set<int>& out : {std::set<int>{}, std::set<int>{1, 3, 4, n + 2}}) {
            const BoardLook look = Board(n, out);
            // This is the number of steps in one full round, for example 24 - 4 = 20 on 5 X 5 with
            // four squares out.
            const int inPlay = GridSpecFor(n).cardCount - static_cast<int>(out.size());
            for (const auto& [forward, back] : kOpposites) {
                std::set<int> seen;
                // The walk starts from the first square in play in reading order, found from
                // square 0.
                int square = SquareInPlayFrom(look, 0);
                for (int k = 0; k < inPlay; ++k) {
                    EXPECT_TRUE(IsInPlay(look, square)) << n << " X " << n << ": " << square;
                    seen.insert(square);
                    const int next = MoveFocus(look, square, forward);
                    EXPECT_EQ(MoveFocus(look, next, back), square)
                        << n << " X " << n << " from " << square;
                    square = next;
                }
                EXPECT_EQ(static_cast<int>(seen.size()), inPlay) << n << " X " << n;
                // After inPlay steps the walk must be back at its start, which together with the
                // distinct count shows one single cycle.
                EXPECT_EQ(square, SquareInPlayFrom(look, 0)) << "round again";
            }
        }
    }
}

// Squares 1, 7, 8 and 24 are out of play, so the first square in play is 2 and the one after 7 is
// 9.
TEST(BoardKeys, TheSquareInPlayFromASquareGoesOnInReadingOrder) {
    const BoardLook look = Board(5, {1, 7, 8, 24});
    EXPECT_EQ(SquareInPlayFrom(look, 0), 2) << "the first square in play";
    EXPECT_EQ(SquareInPlayFrom(look, 6), 6) << "in play itself";
    EXPECT_EQ(SquareInPlayFrom(look, 7), 9) << "the next one in play";
    EXPECT_EQ(SquareInPlayFrom(look, 24), 2) << "round to the start";
    // All eight squares of the 3 X 3 board are out of play, so no square is found and the result
    // is 0.
    EXPECT_EQ(SquareInPlayFrom(Board(3, {1, 2, 3, 4, 5, 6, 7, 8}), 3), 0) << "none in play";
    EXPECT_EQ(SquareInPlayFrom(BoardLook{}, 0), 0) << "before the first deal";
}

}  // namespace
}  // namespace talvo
