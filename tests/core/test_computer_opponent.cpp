// The computer's memory and its choice of squares, on hand-made boards.
#include <gtest/gtest.h>

#include "core/computer_opponent.h"
#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::Entry;
using testing::StrictRandom;

// Eight squares holding 1 1 2 2 3 3 4 4.
struct Board {
    Board() {
        const std::int16_t values[] = {1, 1, 2, 2, 3, 3, 4, 4};
        for (int i = 1; i <= 8; ++i)
            dealt[static_cast<std::size_t>(i)] = values[i - 1];
        computer.ForgetAll(8);
    }
    std::vector<int> List() const {
        std::vector<int> list;
        for (int k = 1; k <= computer.UnknownCount(); ++k)
            list.push_back(computer.UnknownAt(k));
        return list;
    }
    // Remembers squares for certain (rate 100, one draw each), then puts the
    // rate back.
    void Remember(std::initializer_list<int> squares) {
        const float rate = computer.MemoryRate();
        computer.SetMemoryRate(100.0f);
        for (const int square : squares) {
            random.Add({0.5f});
            computer.MemorizeCard(square);
        }
        computer.SetMemoryRate(rate);
    }
    void Match(int a, int b) {
        for (const int square : {a, b}) {
            computer.MarkOutOfPlay(square);
            computer.RemoveUnknownCard(square);
        }
    }
    DealtCards dealt{};
    StrictRandom random;
    ComputerOpponent computer{random, dealt};
};

TEST(ComputerOpponent, RemovingASquareMovesTheLastEntryIntoItsPlace) {
    Board b;
    b.computer.RemoveUnknownCard(3);
    EXPECT_EQ(b.List(), (std::vector<int>{1, 2, 8, 4, 5, 6, 7}));
    b.computer.RemoveUnknownCard(3);  // not listed any more: nothing changes
    b.computer.RemoveUnknownCard(0);
    b.computer.RemoveUnknownCard(99);
    EXPECT_EQ(b.List(), (std::vector<int>{1, 2, 8, 4, 5, 6, 7}));
    b.computer.RemoveUnknownCard(7);  // the last entry itself
    EXPECT_EQ(b.List(), (std::vector<int>{1, 2, 8, 4, 5, 6}));
    b.computer.RemoveUnknownCard(1);
    EXPECT_EQ(b.List(), (std::vector<int>{6, 2, 8, 4, 5}));
}

TEST(ComputerOpponent, TheMemoryTestRemembersBelowTheRateOnly) {
    const struct {
        float rate, draw;
        bool remembered;
    } cases[] = {
        {0.25f, 0.2499f, true}, {0.25f, 0.25f, false},       {0.25f, 0.9f, false},
        {0.0f, 0.0f, false},    {100.0f, 0.99999994f, true}, {0.5f, 0.0f, true},
    };
    for (const auto& c : cases) {
        Board b;
        b.computer.SetMemoryRate(c.rate);
        b.random.Add({c.draw});
        b.computer.MemorizeCard(5);
        EXPECT_EQ(b.computer.Memory(5), c.remembered ? 3 : 0) << c.rate << " vs " << c.draw;
        EXPECT_EQ(b.computer.UnknownCount(), c.remembered ? 7 : 8);
    }
    // One draw per call, also for a square already remembered.
    Board b;
    b.computer.SetMemoryRate(100.0f);
    b.random.Add({0.5f, 0.5f});
    b.computer.MemorizeCard(5);
    b.computer.MemorizeCard(5);
    EXPECT_EQ(b.random.draws, 2);
    EXPECT_EQ(b.computer.Memory(5), 3);
    EXPECT_EQ(b.computer.UnknownCount(), 7);
}

TEST(ComputerOpponent, ARandomUnknownSquareIsTheEntryAtOnePlusTheDrawTimesTheCount) {
    // Lists of 7 (square 2 taken out: 1 8 3 4 5 6 7) and of 6 (squares 1 and 2
    // taken out: 8 7 3 4 5 6). The draw 13981013 / 2^24 times 6 is just below
    // 5 in double precision (entry 5) but rounds up to 5 in single precision.
    const struct {
        std::vector<int> removed;
        float draw;
        int square;
    } cases[] = {
        {{2}, 0.0f, 1},           {{2}, 0.1428f, 1},     {{2}, 0.1429f, 8},
        {{2}, 0.5f, 4},           {{2}, 0.99999994f, 7}, {{1, 2}, 13981013.0f / 16777216.0f, 5},
        {{1, 2}, 0.99999994f, 6}, {{1, 2}, 0.0f, 8},
    };
    for (const auto& c : cases) {
        Board b;
        for (const int square : c.removed)
            b.computer.RemoveUnknownCard(square);
        const int count = b.computer.UnknownCount();
        b.random.Add({c.draw});
        EXPECT_EQ(b.computer.PickUnknownCard(), c.square) << c.draw << " of " << count;
        EXPECT_EQ(b.computer.UnknownCount(), count) << "the list is unchanged";
        EXPECT_EQ(b.random.draws, 1);
    }
}

TEST(ComputerOpponent, ARememberedPairComesFirstLowestNumberedWithoutADraw) {
    Board b;
    b.Remember({6, 4, 5, 3});  // pairs 2 (3, 4) and 3 (5, 6) fully seen
    int first = 0, second = 0;
    b.computer.ComputerPickPair(first, second);  // a draw here would run short
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
}

TEST(ComputerOpponent, AFreshSquareIsPairedWithItsRememberedPartner) {
    Board b;
    b.Remember({8, 2});    // one of pair 4, one of pair 1; list 1 7 3 4 5 6
    b.random.Add({0.0f});  // draws square 1, whose partner 2 is remembered
    int first = 0, second = 0;
    b.computer.ComputerPickPair(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(ComputerOpponent, TwoFreshSquaresAreDrawnUntilTheyDiffer) {
    // Nothing remembered, the list 1 to 8. Only the second square is drawn
    // again, as often as it takes; the first stays.
    const struct {
        std::vector<float> draws;
        int first, second;
    } cases[] = {
        {{Entry(1, 8), Entry(1, 8), Entry(1, 8), Entry(3, 8)}, 1, 3},
        {{Entry(2, 8), Entry(2, 8), Entry(5, 8)}, 2, 5},
        {{Entry(6, 8), Entry(4, 8)}, 6, 4},
    };
    for (const auto& c : cases) {
        Board b;
        b.random.script.assign(c.draws.begin(), c.draws.end());
        int first = 0, second = 0;
        b.computer.ComputerPickPair(first, second);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
        EXPECT_EQ(b.random.draws, static_cast<int>(c.draws.size()));
    }
}

TEST(ComputerOpponent, WithOnePairLeftAndOneSquareRememberedItTakesThePair) {
    // Whichever square of the last pair is remembered, and whatever the draw.
    for (const bool rememberFirst : {true, false}) {
        for (const float draw : {0.0f, 0.5f, 0.99f}) {
            Board b;
            b.Match(1, 2);
            b.Match(3, 4);
            b.Match(7, 8);
            b.Remember({rememberFirst ? 5 : 6});
            b.random.Add({draw});
            int first = 0, second = 0;
            b.computer.ComputerPickPair(first, second);
            EXPECT_EQ(first, rememberFirst ? 6 : 5);
            EXPECT_EQ(second, rememberFirst ? 5 : 6);
        }
    }
}

TEST(ComputerOpponent, MatchedSquaresAreNeverChosen) {
    // The person took the pair the computer knew; every first and second draw
    // over the six squares left gives two different squares in play.
    for (int k = 1; k <= 6; ++k) {
        for (int m = 1; m <= 6; ++m) {
            Board b;
            b.Remember({1, 2});
            b.Match(1, 2);
            b.random.Add({Entry(k, 6), Entry(m, 6)});
            if (m == k)
                b.random.Add({Entry(m % 6 + 1, 6)});  // the second is drawn again
            int first = 0, second = 0;
            b.computer.ComputerPickPair(first, second);
            EXPECT_NE(first, second);
            for (const int square : {first, second}) {
                EXPECT_GE(square, 3) << k << ", " << m;
                EXPECT_LE(square, 8) << k << ", " << m;
            }
        }
    }
}

TEST(ComputerOpponent, ADamagedMemoryStillGivesTwoSquaresInPlay) {
    // Not reachable in play: everything in play remembered but no pair of it.
    Board b;
    b.Match(1, 2);
    b.Match(3, 4);
    b.Match(5, 6);
    b.Remember({7});
    b.computer.RemoveUnknownCard(8);
    b.random.Add({0.5f});  // the draw for a fresh square from the empty list
    int first = 0, second = 0;
    b.computer.ComputerPickPair(first, second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 8);
}

}  // namespace
}  // namespace talvo
