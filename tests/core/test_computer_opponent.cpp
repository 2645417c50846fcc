// The computer's memory and its choice of squares, on hand-made boards.
#include <gtest/gtest.h>

#include "core/computer_opponent.h"
#include "fakes.h"

namespace talvo {
namespace {

using testing::TestRandom;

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
    // Remembers squares for certain (rate 100), then puts the rate back.
    void Remember(std::initializer_list<int> squares) {
        const float rate = computer.MemoryRate();
        computer.SetMemoryRate(100.0f);
        for (const int square : squares)
            computer.MemorizeCard(square);
        computer.SetMemoryRate(rate);
    }
    void Match(int a, int b) {
        for (const int square : {a, b}) {
            computer.MarkOutOfPlay(square);
            computer.RemoveUnknownCard(square);
        }
    }
    DealtCards dealt{};
    TestRandom random{1};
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
        b.random.script = {c.draw};
        b.computer.MemorizeCard(5);
        EXPECT_EQ(b.computer.Memory(5), c.remembered ? 3 : 0) << c.rate << " vs " << c.draw;
        EXPECT_EQ(b.computer.UnknownCount(), c.remembered ? 7 : 8);
    }
    // One draw per call, also for a square already remembered.
    Board b;
    b.computer.SetMemoryRate(100.0f);
    b.computer.MemorizeCard(5);
    b.computer.MemorizeCard(5);
    EXPECT_EQ(b.random.draws, 2);
    EXPECT_EQ(b.computer.Memory(5), 3);
    EXPECT_EQ(b.computer.UnknownCount(), 7);
}

TEST(ComputerOpponent, ARandomUnknownSquareIsTheEntryAtOnePlusTheDrawTimesTheCount) {
    Board b;
    b.computer.RemoveUnknownCard(2);  // list 1 8 3 4 5 6 7
    const struct {
        float draw;
        int square;
    } cases[] = {{0.0f, 1}, {0.1428f, 1}, {0.1429f, 8}, {0.5f, 4}, {0.99999994f, 7}};
    for (const auto& c : cases) {
        b.random.script = {c.draw};
        EXPECT_EQ(b.computer.PickUnknownCard(), c.square) << c.draw;
    }
    EXPECT_EQ(b.computer.UnknownCount(), 7) << "the list is unchanged";
}

TEST(ComputerOpponent, ARememberedPairComesFirstLowestNumberedWithoutADraw) {
    Board b;
    b.Remember({6, 4, 5, 3});  // pairs 2 (3, 4) and 3 (5, 6) fully seen
    int first = 0, second = 0;
    const int draws = b.random.draws;
    b.computer.ComputerPickPair(first, second);
    EXPECT_EQ(first, 3);
    EXPECT_EQ(second, 4);
    EXPECT_EQ(b.random.draws, draws);
}

TEST(ComputerOpponent, AFreshSquareIsPairedWithItsRememberedPartner) {
    Board b;
    b.Remember({8, 2});        // one of pair 4, one of pair 1; list 1 7 3 4 5 6
    b.random.script = {0.0f};  // draws square 1, whose partner 2 is remembered
    int first = 0, second = 0;
    b.computer.ComputerPickPair(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 2);
}

TEST(ComputerOpponent, TwoFreshSquaresAreDrawnUntilTheyDiffer) {
    Board b;                                     // nothing remembered
    b.random.script = {0.0f, 0.0f, 0.0f, 0.3f};  // square 1, then 1 twice more, then 3
    int first = 0, second = 0;
    b.computer.ComputerPickPair(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 3);
    EXPECT_EQ(b.random.draws, 4);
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
            b.random.script = {draw};
            int first = 0, second = 0;
            b.computer.ComputerPickPair(first, second);
            EXPECT_EQ(first, rememberFirst ? 6 : 5);
            EXPECT_EQ(second, rememberFirst ? 5 : 6);
        }
    }
}

TEST(ComputerOpponent, MatchedSquaresAreNeverChosen) {
    Board b;
    b.Remember({1, 2});
    b.Match(1, 2);  // the person took the pair the computer knew
    for (int round = 0; round < 50; ++round) {
        int first = 0, second = 0;
        b.computer.ComputerPickPair(first, second);
        EXPECT_NE(first, second);
        for (const int square : {first, second}) {
            EXPECT_GE(square, 3);
            EXPECT_LE(square, 8);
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
    int first = 0, second = 0;
    b.computer.ComputerPickPair(first, second);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 8);
}

}  // namespace
}  // namespace talvo
