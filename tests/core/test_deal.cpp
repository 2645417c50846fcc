// The board: the grid table, where the squares go, how they look face down, and
// the deal.
#include <gtest/gtest.h>

#include <set>

#include "core/grid_table.h"
#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::GameFixture;
using testing::SquaresByValue;
using testing::StrictRandom;

// A game whose deal is scripted: one draw per square, `draw` each time.
struct ScriptedDeal : GameFixture<StrictRandom> {
    explicit ScriptedDeal(int n, float draw = 0.0f) {
        state.gintCardsPerRow = n;
        random.Add(static_cast<std::size_t>(GridSpecFor(n).cardCount), draw);
    }
};

struct GridRow {
    int n, cardCount, tie, win, squareSize;
    double fontSize;
    ColorNumber textColor;
    friend void PrintTo(const GridRow& row, std::ostream* out) { *out << row.n << " X " << row.n; }
};

constexpr GridRow kGridTable[] = {
    {3, 8, 2, 3, 85, 46, 0x008E727C},    {4, 16, 4, 5, 62, 32, 0x008E727C},
    {5, 24, 6, 7, 48, 22, 0x00826872},   {6, 36, 9, 10, 39, 17, 0x00765F67},
    {7, 48, 12, 13, 32, 13, 0x006A555D}, {8, 64, 16, 17, 27, 10, 0x00000000},
};

class DealByGridSize : public ::testing::TestWithParam<GridRow> {};

INSTANTIATE_TEST_SUITE_P(AllGrids, DealByGridSize, ::testing::ValuesIn(kGridTable),
                         [](const auto& info) { return "n" + std::to_string(info.param.n); });

TEST_P(DealByGridSize, TableFollowsFromTheGridSize) {
    const GridRow& row = GetParam();
    const GridSpec grid = GridSpecFor(row.n);
    EXPECT_EQ(grid.cardCount, row.cardCount);
    EXPECT_EQ(grid.tieMatches, row.tie);
    EXPECT_EQ(grid.winMatches, row.win);
    EXPECT_EQ(grid.squareSize, row.squareSize);
    EXPECT_EQ(grid.fontSize, row.fontSize);
    EXPECT_EQ(grid.textColor, row.textColor);
}

TEST_P(DealByGridSize, SquaresAreFaceDownInTheirCellsAndTheCentreOfOddGridsIsEmpty) {
    const GridRow& row = GetParam();
    ScriptedDeal f(row.n, 0.3f);
    f.game.StartNewGame();
    f.random.ExpectAllDrawn("after the deal: one draw per square");

    const auto& cards = f.game.Look().lblCard;
    ASSERT_EQ(static_cast<int>(cards.size()), row.cardCount + 1);
    EXPECT_EQ(f.game.Game().mintCardCount, row.cardCount);
    EXPECT_EQ(f.state.gintTieMatches, row.tie);
    EXPECT_EQ(f.state.gintWinMatches, row.win);

    const int step = row.squareSize + 8;
    std::set<std::pair<int, int>> places;
    for (int i = 1; i <= row.cardCount; ++i) {
        const SquareLook& square = cards[static_cast<std::size_t>(i)];
        // Cell c counts row by row from 1; on odd grids squares after the first
        // half skip the centre cell.
        const int cell = (row.n % 2 == 1 && i > row.cardCount / 2) ? i + 1 : i;
        EXPECT_EQ(square.left, 140 + (cell - 1) % row.n * step) << "square " << i;
        EXPECT_EQ(square.top, 56 + (cell - 1) / row.n * step) << "square " << i;
        EXPECT_EQ(square.width, row.squareSize);
        EXPECT_EQ(square.height, row.squareSize);
        EXPECT_EQ(square.caption, "?");
        EXPECT_EQ(square.background, kLightCyan);
        EXPECT_EQ(square.textColor, row.textColor);
        EXPECT_EQ(square.fontSize, row.fontSize);
        EXPECT_TRUE(square.border);
        EXPECT_TRUE(square.enabled);
        EXPECT_TRUE(square.visible);
        places.insert({square.left, square.top});
    }
    EXPECT_EQ(static_cast<int>(places.size()), row.cardCount) << "two squares share a place";
    if (row.n % 2 == 1) {
        const int centre = (row.n - 1) / 2 * step;
        EXPECT_FALSE(places.count({140 + centre, 56 + centre})) << "the centre cell is taken";
    }
    // The template stays invisible and disabled, carrying the grid's size and look.
    EXPECT_FALSE(cards[0].visible);
    EXPECT_FALSE(cards[0].enabled);
    EXPECT_EQ(cards[0].width, row.squareSize);
    EXPECT_EQ(cards[0].textColor, row.textColor);
}

TEST_P(DealByGridSize, EveryValueLiesOnExactlyTwoSquares) {
    const GridRow& row = GetParam();
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        GameFixture f{SeededRandomSource(seed)};
        f.state.gintCardsPerRow = row.n;
        f.game.StartNewGame();
        const auto where = SquaresByValue(f.game);
        ASSERT_EQ(static_cast<int>(where.size()), row.cardCount / 2) << "seed " << seed;
        for (const auto& [value, squares] : where) {
            EXPECT_GE(value, 1);
            EXPECT_LE(value, row.cardCount / 2);
            EXPECT_EQ(squares.size(), 2u) << "value " << value << " seed " << seed;
        }
    }
}

TEST(Deal, ThreeByThreeEdgeCases) {
    ScriptedDeal f(3);
    f.game.StartNewGame();
    const auto& cards = f.game.Look().lblCard;
    const std::pair<int, int> expected[] = {{140, 56},  {233, 56},  {326, 56},  {140, 149},
                                            {326, 149}, {140, 242}, {233, 242}, {326, 242}};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(cards[static_cast<std::size_t>(i)].left, expected[i - 1].first) << i;
        EXPECT_EQ(cards[static_cast<std::size_t>(i)].top, expected[i - 1].second) << i;
    }
    // 85-pixel squares make a 271-pixel board.
    EXPECT_EQ(cards[8].left + cards[8].width - 140, 271);
}

TEST(Deal, FiveByFiveSquaresTwelveAndThirteenFlankTheCentre) {
    ScriptedDeal f(5);
    f.game.StartNewGame();
    const auto& cards = f.game.Look().lblCard;
    EXPECT_EQ(cards[12].left, 140 + 1 * 56);
    EXPECT_EQ(cards[13].left, 140 + 3 * 56);
    EXPECT_EQ(cards[12].top, 56 + 2 * 56);
    EXPECT_EQ(cards[13].top, 56 + 2 * 56);
}

TEST(Deal, SixBySixBoardIs274PixelsWide) {
    ScriptedDeal f(6);
    f.game.StartNewGame();
    const auto& last = f.game.Look().lblCard[36];
    EXPECT_EQ(last.left + last.width - 140, 274);
}

TEST(Deal, ScriptedDrawsGiveTheHandWorkedDeal) {
    // Deck 1 2 3 4 1 2 3 4; the last square is dealt first.
    //  size 8, r .5  -> k 5: square 8 = 1, deck 1 2 3 4 4 2 3
    //  size 7, r 0   -> k 1: square 7 = 1, deck 3 2 3 4 4 2
    //  size 6, r .99 -> k 6: square 6 = 2, deck 3 2 3 4 4
    //  size 5, r .25 -> k 2: square 5 = 2, deck 3 4 3 4
    //  size 4, r .75 -> k 4: square 4 = 4, deck 3 4 3
    //  size 3, r .5  -> k 2: square 3 = 4, deck 3 3
    //  size 2, r .6  -> k 2: square 2 = 3, deck 3
    //  size 1, r .9  -> k 1: square 1 = 3
    GameFixture f{StrictRandom{0.5f, 0.0f, 0.99f, 0.25f, 0.75f, 0.5f, 0.6f, 0.9f}};
    f.state.gintCardsPerRow = 3;
    f.game.StartNewGame();
    const std::int16_t expected[] = {3, 3, 4, 4, 2, 2, 1, 1};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(f.game.Game().mintDealtCards[static_cast<std::size_t>(i)], expected[i - 1])
            << "square " << i;
    }
}

TEST(Deal, TheCardIsPickedInDoublePrecision) {
    // 13981013 / 2^24 times 6 is 4.99999988 in double precision, so with six
    // cards left the fifth is picked; in single precision the product rounds
    // up to 5 and the sixth would be.
    //  size 8, r 0 -> k 1: square 8 = 1, deck 4 2 3 4 1 2 3
    //  size 7, r 0 -> k 1: square 7 = 4, deck 3 2 3 4 1 2
    //  size 6, r   -> k 5: square 6 = 1, deck 3 2 3 4 2
    //  then k 1 each time: squares 5 to 1 = 3, 2, 4, 3, 2
    GameFixture f{
        StrictRandom{0.0f, 0.0f, 13981013.0f / 16777216.0f, 0.0f, 0.0f, 0.0f, 0.0f, 0.0f}};
    f.state.gintCardsPerRow = 3;
    f.game.StartNewGame();
    const std::int16_t expected[] = {2, 3, 4, 2, 3, 1, 4, 1};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(f.game.Game().mintDealtCards[static_cast<std::size_t>(i)], expected[i - 1])
            << "square " << i;
    }
}

TEST(Deal, DrawsJustBelowOneNeverPickPastTheRemainingDeck) {
    // r x size stays below size in double precision, so k is always the last card
    // left and the deal is the deck in order.
    constexpr float kLargest = 1.0f - 1.0f / 16777216.0f;
    ScriptedDeal f(8, kLargest);
    f.game.StartNewGame();
    for (int i = 1; i <= 64; ++i) {
        EXPECT_EQ(f.game.Game().mintDealtCards[static_cast<std::size_t>(i)], (i - 1) % 32 + 1);
    }
}

TEST(Deal, ASecondDealOnASmallerGridLeavesNoSquareOfTheFirst) {
    ScriptedDeal f(8);
    f.game.StartNewGame();
    f.random.Add({0.9f});     // the computer's memory test, which fails
    f.game.lblCard_Click(1);  // a square turned up
    f.state.gintCardsPerRow = 3;
    f.random.Add(8, 0.0f);
    f.game.StartNewGame();
    const auto& cards = f.game.Look().lblCard;
    ASSERT_EQ(cards.size(), 9u);
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].width, 85);
        EXPECT_EQ(cards[i].caption, "?");
        EXPECT_EQ(cards[i].background, kLightCyan);
        EXPECT_LE(cards[i].left + cards[i].width, 140 + 271);
    }
    EXPECT_EQ(f.game.Computer().UnknownCount(), 8);
}

TEST(Deal, GridSizesFromADamagedSettingsFileStayInsideTheBoard) {
    for (const int n : {-5, 0, 1, 2, 9, 10, 100, 32767}) {
        const int expected = n < 3 ? 8 : 64;
        GameFixture<StrictRandom> f;
        f.state.gintCardsPerRow = n;
        f.random.Add(static_cast<std::size_t>(expected), 0.5f);
        f.game.StartNewGame();
        EXPECT_EQ(f.game.Game().mintCardCount, expected) << "n = " << n;
        EXPECT_EQ(static_cast<int>(f.game.Look().lblCard.size()), expected + 1);
    }
}

}  // namespace
}  // namespace talvo
