// The turn sequence, scoring and the pop-ups a game shows, played through the
// rules with a fake window.
#include <gtest/gtest.h>

#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::Click;
using testing::Deal;
using testing::Entry;
using testing::GameFixture;
using testing::Pairs;
using testing::StrictRandom;

using P = ResultPopup;
using B = PopupButton;

// Two people with the anonymous records 1 and 2. Only a deal draws.
struct HumanGame : GameFixture<StrictRandom> {
    explicit HumanGame(int n) {
        state.gblnComputerMode = false;
        state.gstrPlayerName[0] = "Anonymous 2";
        state.gintPlayerRecord[0] = 2;
        state.gintCardsPerRow = n;
        Deal(*this, 0.3f);
        pairs = Pairs(game);
    }
    // Scripts the draws of a deal that a pop-up's New Game will ask for.
    void ScriptNextDeal() { random.Add(static_cast<std::size_t>(game.Game().mintCardCount), 0.0f); }
    void Match(int pair) { Click(game, {pairs[pair].first, pairs[pair].second}); }
    void Miss(int pairA, int pairB) { Click(game, {pairs[pairA].first, pairs[pairB].first}); }
    std::vector<std::pair<int, int>> pairs;
};

TEST(Turns, TwoPeoplePlayToAWinAndOnToTheEnd) {
    HumanGame g(4);
    for (int pair = 0; pair < 4; ++pair) {
        g.Match(pair);  // player 1
        g.Miss(6, 7);   // player 2
    }
    g.Match(4);  // player 1's fifth match wins
    EXPECT_EQ(g.view.Popups(),
              (std::vector<P>{P::MatchYes, P::MatchNo, P::MatchYes, P::MatchNo, P::MatchYes,
                              P::MatchNo, P::MatchYes, P::MatchNo, P::Winner}));
    const GameState& s = g.game.Game();
    EXPECT_EQ(s.mintMatches[1], 5);
    EXPECT_EQ(s.mintMoves[1], 5);
    EXPECT_EQ(s.mintMoves[0], 4);
    EXPECT_EQ(s.mintWins[1], 1);
    EXPECT_EQ(s.mintLosses[0], 1);
    EXPECT_EQ(s.mintWins[0] + s.mintLosses[1] + s.mintTies[0] + s.mintTies[1], 0);
    EXPECT_EQ(g.game.Look().lblWinPlayer[1], "1");
    EXPECT_EQ(g.game.Look().lblLossPlayer[0], "1");
    EXPECT_EQ(g.view.shown.back().message.text, "Anonymous 1, you win with 5 matches!");
    EXPECT_EQ(g.view.shown.back().message.textColor, kPlayer1Color);

    // Both records are saved, player 2 first.
    ASSERT_EQ(g.records.saves.size(), 2u);
    EXPECT_EQ(g.records.saves[0].record, 2);
    EXPECT_EQ(g.records.saves[0].name, "Anonymous 2");
    EXPECT_EQ(g.records.saves[0].totals.losses, 1);
    EXPECT_EQ(g.records.saves[1].record, 1);
    EXPECT_EQ(g.records.saves[1].totals.wins, 1);

    // Keep Playing: the turn passes, later matches are plain ones.
    EXPECT_FALSE(g.state.gblnPlayer1);
    g.Match(5);
    g.Match(6);
    g.Match(7);
    EXPECT_EQ(g.view.Popups().back(), P::EmptyGrid);
    EXPECT_EQ(g.view.Popups().size(), 13u);
    EXPECT_EQ(g.game.Game().mintWins[1], 1) << "nothing changes at the last pair after a win";
    EXPECT_EQ(g.game.Game().mintLosses[0], 1);
    EXPECT_EQ(g.records.saves.size(), 2u);
    for (int i = 1; i <= 16; ++i) {
        EXPECT_FALSE(g.game.Look().lblCard[static_cast<std::size_t>(i)].enabled);
    }
}

TEST(Turns, BothRecordsAreSavedBeforeTheWinnerOrTiePopUpOpens) {
    struct Expected {
        std::int16_t record;
        const char* name;
        std::int16_t wins, losses, ties;
    };
    const struct {
        P result;
        Expected player2, player1;
    } cases[] = {
        {P::Winner, {2, "Anonymous 2", 0, 1, 0}, {1, "Anonymous 1", 1, 0, 0}},
        {P::Tie, {2, "Anonymous 2", 0, 0, 1}, {1, "Anonymous 1", 0, 0, 1}},
    };
    for (const auto& c : cases) {
        HumanGame g(4);
        bool shown = false;
        g.view.onShow = [&](P popup) {
            if (popup != c.result)
                return;
            shown = true;
            ASSERT_EQ(g.records.saves.size(), 2u) << "both saved when the pop-up opens";
            const Expected* expected[] = {&c.player2, &c.player1};
            for (std::size_t i = 0; i < 2; ++i) {
                const auto& save = g.records.saves[i];
                EXPECT_EQ(save.record, expected[i]->record);
                EXPECT_EQ(save.name, expected[i]->name);
                EXPECT_EQ(save.totals.wins, expected[i]->wins);
                EXPECT_EQ(save.totals.losses, expected[i]->losses);
                EXPECT_EQ(save.totals.ties, expected[i]->ties);
            }
        };
        if (c.result == P::Winner) {
            for (int pair = 0; pair < 4; ++pair) {
                g.Match(pair);  // player 1
                g.Miss(6, 7);   // player 2
            }
            g.Match(4);
        } else {
            for (int pair = 0; pair < 8; ++pair)
                g.Match(pair);
        }
        EXPECT_TRUE(shown);
    }
}

TEST(Turns, TwoPeoplePlayToATieThenTheGridIsEmpty) {
    HumanGame g(4);
    for (int pair = 0; pair < 8; ++pair) {
        g.Match(pair);  // players 1 and 2 in turn
    }
    std::vector<P> expected(7, P::MatchYes);
    expected.push_back(P::Tie);
    expected.push_back(P::EmptyGrid);
    EXPECT_EQ(g.view.Popups(), expected);
    EXPECT_EQ(g.view.shown[7].message.text, "It's a tie, with 4 matches each.");
    EXPECT_EQ(g.view.shown[7].message.textColor, kPurple);
    EXPECT_EQ(g.view.shown[8].message.text, "There are no more squares left to select.");
    EXPECT_EQ(g.game.Game().mintTies[0], 1);
    EXPECT_EQ(g.game.Game().mintTies[1], 1);
    EXPECT_EQ(g.game.Look().lblTiePlayer[0], "1");
    EXPECT_EQ(g.game.Look().lblTiePlayer[1], "1");
    ASSERT_EQ(g.records.saves.size(), 2u);
    EXPECT_EQ(g.records.saves[0].record, 2);
    EXPECT_EQ(g.records.saves[0].totals.ties, 1);
    EXPECT_EQ(g.records.saves[1].record, 1);
    EXPECT_EQ(g.records.saves[1].totals.ties, 1);
}

TEST(Turns, EightByEightTieMessage) {
    HumanGame g(8);
    for (int pair = 0; pair < 32; ++pair) {
        g.Match(pair);
    }
    ASSERT_EQ(g.view.Popups().size(), 33u);
    EXPECT_EQ(g.view.shown[31].popup, P::Tie);
    EXPECT_EQ(g.view.shown[31].message.text, "It's a tie, with 16 matches each.");
}

TEST(Turns, WinningWithTheLastPairShowsTheWinnerThenTheEmptyGrid) {
    HumanGame g(3);
    g.Match(0);    // player 1: 1
    g.Miss(2, 3);  // player 2
    g.Match(1);    // player 1: 2
    g.Match(2);    // player 2: 1
    g.view.answers = {B::KeepPlaying, B::Ok};
    g.Match(3);  // player 1: 3, the win, with the last pair
    EXPECT_EQ(g.view.Popups(), (std::vector<P>{P::MatchYes, P::MatchNo, P::MatchYes, P::MatchYes,
                                               P::Winner, P::EmptyGrid}));
    EXPECT_FALSE(g.state.gblnNewGame);
}

void ExpectFreshDealForPlayerOne(const HumanGame& g) {
    EXPECT_TRUE(g.state.gblnNewGame);
    EXPECT_TRUE(g.state.gblnPlayer1) << "player 1 has the turn";
    EXPECT_TRUE(g.game.Game().mblnFirstCard);
    EXPECT_EQ(g.game.Game().mintMoves[0] + g.game.Game().mintMoves[1], 0);
    EXPECT_EQ(g.game.Look().lblPlayerTurn.caption, "Anonymous 1");
    for (std::size_t i = 1; i < g.game.Look().lblCard.size(); ++i) {
        EXPECT_EQ(g.game.Look().lblCard[i].caption, "?");
        EXPECT_TRUE(g.game.Look().lblCard[i].enabled);
    }
}

TEST(Turns, NewGameFromAPopUpDealsAtOnceForPlayerOne) {
    for (const P asking : {P::Winner, P::Tie, P::EmptyGrid}) {
        HumanGame g(asking == P::Winner ? 3 : 4);
        g.ScriptNextDeal();
        g.view.onShow = [&](P popup) {
            if (popup == asking)
                g.view.answers.push_back(B::NewGame);
        };
        if (asking == P::Winner) {
            // Player 1 takes three of the four pairs; player 2 misses.
            g.Match(0);
            g.Miss(2, 3);
            g.Match(1);
            g.Miss(2, 3);
            g.Match(2);
        } else {
            for (int pair = 0; pair < 8; ++pair)
                g.Match(pair);  // a tie
        }
        ASSERT_EQ(g.view.Popups().back(), asking);
        ExpectFreshDealForPlayerOne(g);
    }
}

TEST(Turns, APersonsWinAnsweredWithNewGameKeepsTheComputerFromPlaying) {
    // Amnestic, deal 2 3 4 1 2 3 4 1 (every deal draw 0). Each round draws twice
    // for the person's memory tests, twice for the computer's picks and twice
    // for its memory tests. The person takes pairs 1, 2 and 3; the computer
    // misses with squares 1 and 2, then 2 and 3, in between.
    HumanGame g(3);
    g.state.gblnComputerMode = true;
    g.state.gintSkillLevel = 1;
    g.state.gstrPlayerName[0] = "Computer";
    Deal(g);
    g.random.Add({0, 0, Entry(1, 6), Entry(2, 6), 0, 0, 0, 0, Entry(2, 4), Entry(3, 4), 0, 0});
    g.random.Add({0, 0});  // the person's memory tests of the winning pair
    g.ScriptNextDeal();    // and the deal New Game asks for; the computer draws nothing
    g.view.onShow = [&](P popup) {
        if (popup == P::Winner)
            g.view.answers.push_back(B::NewGame);
    };
    Click(g.game, {4, 8, 1, 5, 2, 6});
    EXPECT_EQ(g.view.Popups(),
              (std::vector<P>{P::MatchYes, P::MatchNo, P::MatchYes, P::MatchNo, P::Winner}));
    ExpectFreshDealForPlayerOne(g);
}

TEST(Turns, TheFirstSquareClickedAgainNeitherScoresNorCounts) {
    // Human vs. Computer at Medium on a 3 x 3 deal of 2 3 4 1 2 3 4 1; no memory
    // test succeeds (draws 0.9).
    GameFixture<StrictRandom> f;
    f.state.gintCardsPerRow = 3;
    Deal(f);
    f.random.Add({0.9f});
    f.game.lblCard_Click(4);
    f.random.Add({0.9f});
    f.game.lblCard_Click(4);
    f.random.ExpectAllDrawn("after the first square's second memory test");
    EXPECT_EQ(f.game.Game().mintMoves[1], 0);
    EXPECT_TRUE(f.view.shown.empty());
    EXPECT_FALSE(f.game.Game().mblnFirstCard);
    EXPECT_EQ(f.game.Look().lblCard[4].background, kYellow);
    // The next square completes the pair with the first: a match of the 1s.
    // The computer then draws squares 1 and 2 of the list 1 2 3 7 5 6 and tests
    // them.
    f.view.onShow = [&](P) {
        EXPECT_EQ(f.game.Game().mintPick, (std::array<int, 2>{4, 8}));
        f.view.onShow = nullptr;
    };
    f.random.Add({0.9f, Entry(1, 6), Entry(2, 6), 0.9f, 0.9f});
    f.game.lblCard_Click(8);
    EXPECT_EQ(f.view.Popups(), (std::vector<P>{P::MatchYes, P::MatchNo}));
    EXPECT_EQ(f.game.Game().mintMoves[1], 1);
}

TEST(Turns, AMissShowsItsValuesUntilThePopUpClosesThenTurnsThemBack) {
    HumanGame g(4);
    const int a = g.pairs[0].first, b = g.pairs[1].first;
    g.view.onShow = [&](P popup) {
        EXPECT_EQ(popup, P::MatchNo);
        for (const int square : {a, b}) {
            const SquareLook& look = g.game.Look().lblCard[static_cast<std::size_t>(square)];
            EXPECT_EQ(look.background, kYellow);
            EXPECT_NE(look.caption, "?");
        }
        EXPECT_EQ(g.game.Look().lblMovesPlayer[1], "1") << "counted before the pop-up";
    };
    Click(g.game, {a, b});
    for (const int square : {a, b}) {
        const SquareLook& look = g.game.Look().lblCard[static_cast<std::size_t>(square)];
        EXPECT_EQ(look.background, kLightCyan);
        EXPECT_EQ(look.caption, "?");
        EXPECT_TRUE(look.enabled);
    }
    EXPECT_EQ(g.view.shown[0].message.text, "Sorry, Anonymous 1, no match.");
    EXPECT_EQ(g.game.Look().lblPlayerTurn.caption, "Anonymous 2");
}

TEST(Turns, AMatchLeavesPlayOnlyAfterItsPopUpAndClicksOnItDoNothing) {
    HumanGame g(4);
    const auto [a, b] = g.pairs[0];
    g.view.onShow = [&](P) {
        EXPECT_TRUE(g.game.Look().lblCard[static_cast<std::size_t>(a)].enabled);
        EXPECT_EQ(g.game.Look().lblMatchesPlayer[1], "1");
    };
    g.Match(0);
    for (const int square : {a, b}) {
        const SquareLook& look = g.game.Look().lblCard[static_cast<std::size_t>(square)];
        EXPECT_EQ(look.background, Rgb(175, 175, 175));
        EXPECT_FALSE(look.border);
        EXPECT_EQ(look.caption, "");
        EXPECT_FALSE(look.enabled);
    }
    g.view.onShow = nullptr;
    const GameState before = g.game.Game();
    g.game.lblCard_Click(a);
    EXPECT_EQ(g.game.Game().mblnFirstCard, before.mblnFirstCard);
    EXPECT_EQ(g.view.shown.size(), 1u);
    EXPECT_FALSE(g.state.gblnPlayer1) << "a match passes the turn too";
}

TEST(Turns, CountsAtTheirLimitStayThere) {
    HumanGame g(3);
    g.records.totals[1] = {32767, 32767, 32767};
    g.records.totals[2] = {32767, 32767, 32767};
    Deal(g);
    g.pairs = Pairs(g.game);
    g.Match(0);
    g.Miss(2, 3);
    g.Match(1);
    g.Miss(2, 3);
    g.Match(2);
    EXPECT_EQ(g.game.Game().mintWins[1], 32767);
    EXPECT_EQ(g.game.Game().mintLosses[0], 32767);
    EXPECT_EQ(g.game.Look().lblWinPlayer[1], "32767");
    EXPECT_EQ(g.records.saves[1].totals.wins, 32767);
}

TEST(Turns, WithRecordsOffNothingIsSaved) {
    HumanGame g(4);
    g.state.gblnRecordsEnabled = false;
    for (int pair = 0; pair < 8; ++pair)
        g.Match(pair);
    EXPECT_EQ(g.game.Game().mintTies[0], 1);
    EXPECT_TRUE(g.records.saves.empty());
}

// ---------------------------------------------------------------------------
// Against the computer. With every draw of the deal 0, a 3 x 3 deal is
// 2 3 4 1 2 3 4 1: value 1 on squares 4 and 8, 2 on 1 and 5, 3 on 2 and 6,
// 4 on 3 and 7.

constexpr ColorNumber kGridColor = 0x008E727C;  // the 3 x 3 grid's text colour

struct ComputerGame : GameFixture<StrictRandom> {
    explicit ComputerGame(int skill) {
        state.gintCardsPerRow = 3;
        state.gintSkillLevel = skill;
        Deal(*this);
    }
    const SquareLook& Square(int i) const {
        return game.Look().lblCard[static_cast<std::size_t>(i)];
    }
    std::vector<int> UnknownList() const {
        std::vector<int> list;
        for (int k = 1; k <= game.Computer().UnknownCount(); ++k)
            list.push_back(game.Computer().UnknownAt(k));
        return list;
    }
};

TEST(Computer, TakesAFreshSquaresRememberedPartnerAndAnnouncesItsMatch) {
    ComputerGame g(5);
    // The person misses with 8 (value 1) and 7 (value 4); a savant remembers
    // both, and the unknown list is then squares 1 to 6 in order. The computer
    // draws square 3 (value 4), takes 7 from memory, and tests both.
    g.random.Add({0.0f, 0.0f, Entry(3, 6), 0.0f, 0.0f});
    g.view.onShow = [&](P popup) {
        if (popup != P::MatchYes)
            return;
        EXPECT_FALSE(g.state.gblnPlayer1);
        EXPECT_EQ(g.game.Game().mintPick, (std::array<int, 2>{3, 7}));
        EXPECT_EQ(g.Square(3).textColor, kGridColor) << "drawn at random";
        EXPECT_EQ(g.Square(7).textColor, kRed) << "turned from memory";
    };
    Click(g.game, {8, 7});
    EXPECT_EQ(g.view.Popups(), (std::vector<P>{P::MatchNo, P::MatchYes}));
    EXPECT_EQ(g.view.shown[1].message.text, "Congratulations, Computer, you have a match!");
    EXPECT_EQ(g.view.shown[1].message.textColor, kPlayer2Color);
    EXPECT_EQ(g.game.Game().mintMoves[1], 1);
    EXPECT_EQ(g.game.Game().mintMoves[0], 1);
    EXPECT_EQ(g.game.Game().mintMatches[0], 1);
    EXPECT_TRUE(g.state.gblnPlayer1) << "the turn comes back to the person";
    EXPECT_TRUE(g.game.Game().mblnFirstCard);
    EXPECT_EQ(g.game.Computer().Memory(3), -1);
    EXPECT_EQ(g.game.Computer().Memory(7), -1);
}

TEST(Computer, SavantTakesTheLowestFullySeenPairOnItsNextTurn) {
    ComputerGame g(5);
    // Person: 8 and 7, a miss. Computer: list 1..6, draws square 1 (value 2),
    // no partner known, then square 2 (value 3): a miss. The list is then
    // 6 5 3 4. Person: 6 (value 3) and 5 (value 2), a miss; now both pairs 2
    // (squares 1, 5) and 3 (squares 2, 6) are fully seen, and the computer
    // takes pair 2 without a draw for its choice.
    g.random.Add({0.0f, 0.0f, Entry(1, 6), Entry(2, 6), 0.0f, 0.0f});
    Click(g.game, {8, 7});
    ASSERT_EQ(g.game.Game().mintPick, (std::array<int, 2>{1, 2}));
    ASSERT_EQ(g.UnknownList(), (std::vector<int>{6, 5, 3, 4}));
    g.random.Add({0.0f, 0.0f, 0.0f, 0.0f});  // four memory tests
    Click(g.game, {6, 5});
    EXPECT_EQ(g.view.Popups(), (std::vector<P>{P::MatchNo, P::MatchNo, P::MatchNo, P::MatchYes}));
    EXPECT_EQ(g.game.Game().mintPick, (std::array<int, 2>{1, 5}));
    EXPECT_EQ(g.Square(1).textColor, kRed);
    EXPECT_EQ(g.Square(5).textColor, kRed);
}

TEST(Computer, MemoryTestsRunInTheOrderTheSquaresWereTurnedUp) {
    // Medium (0.25): of the draws 0.1 and 0.9 only the first remembers. The
    // person misses with 1 (value 2) and 2 (value 3); the computer then draws
    // squares 3 (value 4) and 4 (value 1) of the list that is left, a miss.
    const struct { float firstDraw, secondDraw; } orders[] = {{0.1f, 0.9f}, {0.9f, 0.1f}};
    for (const auto& person : orders) {
        for (const auto& computer : orders) {
            ComputerGame g(3);
            // Squares 3 and 4 stay entries 3 and 4 whichever of 1 and 2 left
            // the list (the last entry fills the hole).
            g.random.Add({person.firstDraw, person.secondDraw, Entry(3, 7), Entry(4, 7),
                          computer.firstDraw, computer.secondDraw});
            Click(g.game, {1, 2});
            ASSERT_EQ(g.game.Game().mintPick, (std::array<int, 2>{3, 4}));
            const ComputerOpponent& memory = g.game.Computer();
            const bool personFirst = person.firstDraw < 0.25f;
            const bool computerFirst = computer.firstDraw < 0.25f;
            EXPECT_EQ(memory.Memory(1), personFirst ? 2 : 0);
            EXPECT_EQ(memory.Memory(2), personFirst ? 0 : 3);
            EXPECT_EQ(memory.Memory(3), computerFirst ? 4 : 0);
            EXPECT_EQ(memory.Memory(4), computerFirst ? 0 : 1);
            EXPECT_EQ(memory.UnknownCount(), 6);
        }
    }
}

TEST(Computer, APersonsMatchLeavesTheUnknownListFirstSquareFirst) {
    // Medium, nothing remembered. The person takes the 2s, squares 1 and 5.
    // Square 1 leaves the list first (8 moves into its place), then square 5
    // (7 moves into its place): 8 2 3 4 7 6. The other order would give
    // 7 2 3 4 8 6. The computer's draws then show the order too.
    ComputerGame g(3);
    g.view.onShow = [&](P popup) {
        if (popup == P::MatchYes) {
            EXPECT_EQ(g.UnknownList(), (std::vector<int>{8, 2, 3, 4, 7, 6}));
            EXPECT_EQ(g.game.Computer().Memory(1), -1);
            EXPECT_EQ(g.game.Computer().Memory(5), -1);
        }
    };
    g.random.Add({0.9f, 0.9f, Entry(1, 6), Entry(5, 6), 0.9f, 0.9f});
    Click(g.game, {1, 5});
    EXPECT_EQ(g.view.Popups(), (std::vector<P>{P::MatchYes, P::MatchNo}));
    EXPECT_EQ(g.game.Game().mintPick, (std::array<int, 2>{8, 7}));
}

TEST(Computer, AHumanDealAfterASavantDealDrawsNothingRemembersNothingAndShowsNoRed) {
    ComputerGame g(5);
    g.random.Add({0.0f, 0.0f, Entry(1, 6), Entry(2, 6), 0.0f, 0.0f});
    Click(g.game, {8, 7});  // the savant remembers four squares
    ASSERT_EQ(g.game.Computer().Memory(8), 1);

    // Two people now; the memory rate stays that of the savant, but a human
    // deal never tests memory: only the deal draws.
    g.state.gblnComputerMode = false;
    g.state.gstrPlayerName[0] = "Anonymous 2";
    Deal(g);
    ASSERT_EQ(g.game.Computer().MemoryRate(), 100.0f);
    g.view.shown.clear();
    g.view.onShow = [&](P) {
        for (int i = 1; i <= 8; ++i) {
            EXPECT_EQ(g.Square(i).textColor, kGridColor) << "square " << i;
        }
    };
    // Player 1 misses (1, 2), player 2 turns up the same squares and misses,
    // player 1 takes the 1s, player 2 the 4s.
    Click(g.game, {1, 2, 1, 2, 4, 8, 3, 7});
    EXPECT_EQ(g.view.Popups().size(), 4u);
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(g.game.Computer().Memory(i), 0) << "square " << i;
        EXPECT_EQ(g.Square(i).textColor, kGridColor) << "square " << i;
    }
    EXPECT_EQ(g.game.Computer().UnknownCount(), 8) << "nothing leaves the list either";
}

TEST(Computer, ThePersonTurningUpARememberedSquareKeepsTheGridColour) {
    ComputerGame g(5);
    // Person: 8 and 7 (values 1 and 4), a miss, both remembered. Computer:
    // squares 1 and 2 of the list 1..6, a miss. Person: 8 and 7 again, both
    // remembered: no red on player 1's turn. Computer: the list is 6 5 3 4;
    // it draws square 3 (value 4) and takes 7 from memory, which turns red.
    g.random.Add({0.0f, 0.0f, Entry(1, 6), Entry(2, 6), 0.0f, 0.0f});
    Click(g.game, {8, 7});
    g.random.Add({0.0f, 0.0f, Entry(3, 4), 0.0f, 0.0f});
    std::vector<P> seen;
    g.view.onShow = [&](P popup) {
        seen.push_back(popup);
        if (g.state.gblnPlayer1) {
            EXPECT_EQ(g.Square(8).textColor, kGridColor);
            EXPECT_EQ(g.Square(7).textColor, kGridColor);
        } else {
            EXPECT_EQ(g.game.Game().mintPick, (std::array<int, 2>{3, 7}));
            EXPECT_EQ(g.Square(3).textColor, kGridColor);
            EXPECT_EQ(g.Square(7).textColor, kRed);
        }
    };
    Click(g.game, {8, 7});
    EXPECT_EQ(seen, (std::vector<P>{P::MatchNo, P::MatchYes}));
}

TEST(Computer, InCheatModeRedAppearsOnlyAfterTheNoMatchPopUpCloses) {
    ComputerGame g(5);
    g.game.ToggleCheatMode();
    g.random.Add({0.0f, 0.0f, Entry(3, 6), 0.0f, 0.0f});
    g.view.onShow = [&](P popup) {
        if (popup == P::MatchNo) {
            EXPECT_NE(g.Square(8).textColor, kRed) << "remembered, but not red yet";
            EXPECT_EQ(g.Square(8).caption, "1");
        } else {
            EXPECT_EQ(g.Square(8).textColor, kRed);
        }
    };
    Click(g.game, {8, 7});
    EXPECT_EQ(g.Square(8).textColor, kRed);
    EXPECT_EQ(g.Square(8).caption, "1") << "cheat mode keeps the value showing";
    // Cheat mode off: the template's colour and "?" again.
    g.game.ToggleCheatMode();
    EXPECT_EQ(g.Square(8).textColor, kGridColor);
    EXPECT_EQ(g.Square(8).caption, "?");
}

TEST(Computer, ACheatModeMissTurnsRedEachRememberedSquareOfThePair) {
    // Medium: the person's memory tests (draws below 0.25 remember) decide
    // which of squares 1 (value 2) and 2 (value 3) are remembered. The computer
    // then misses with squares 3 and 4, entries 3 and 4 of what is left.
    const struct {
        float first, second;
    } cases[] = {{0.1f, 0.9f}, {0.9f, 0.1f}, {0.1f, 0.1f}, {0.9f, 0.9f}};
    for (const auto& c : cases) {
        ComputerGame g(3);
        g.game.ToggleCheatMode();
        const int left = 8 - (c.first < 0.25f) - (c.second < 0.25f);
        g.random.Add({c.first, c.second, Entry(3, left), Entry(4, left), 0.9f, 0.9f});
        g.view.onShow = [&](P popup) {
            if (g.state.gblnPlayer1 && popup == P::MatchNo) {
                EXPECT_EQ(g.Square(1).textColor, kGridColor) << "not red while the pop-up is open";
                EXPECT_EQ(g.Square(2).textColor, kGridColor);
            }
        };
        Click(g.game, {1, 2});
        ASSERT_EQ(g.game.Game().mintPick, (std::array<int, 2>{3, 4}));
        EXPECT_EQ(g.Square(1).textColor, c.first < 0.25f ? kRed : kGridColor) << c.first;
        EXPECT_EQ(g.Square(2).textColor, c.second < 0.25f ? kRed : kGridColor) << c.second;
        EXPECT_EQ(g.Square(1).caption, "2");
        EXPECT_EQ(g.Square(2).caption, "3");
        EXPECT_EQ(g.Square(3).textColor, kGridColor);
        EXPECT_EQ(g.Square(4).textColor, kGridColor);
    }
}

TEST(Computer, WithoutCheatModeAPersonsRememberedMissStaysGrey) {
    ComputerGame g(5);
    g.random.Add({0.0f, 0.0f, Entry(3, 6), 0.0f, 0.0f});
    Click(g.game, {8, 7});
    EXPECT_EQ(g.game.Computer().Memory(8), 1);
    EXPECT_EQ(g.Square(8).textColor, kGridColor);
}

TEST(Computer, CheatModeShowsRemovedSquaresValuesWithoutRedThenEmptiesThem) {
    // Savant. The person takes the 1s (squares 4 and 8); the computer draws
    // squares 1 and 2 of the list 1 2 3 7 5 6 and misses; all four are
    // remembered, the 1s as out of play.
    ComputerGame g(5);
    g.random.Add({0.0f, 0.0f, Entry(1, 6), Entry(2, 6), 0.0f, 0.0f});
    Click(g.game, {4, 8});
    g.game.ToggleCheatMode();
    const std::string values[] = {"2", "3", "4", "1", "2", "3", "4", "1"};
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(g.Square(i).caption, values[i - 1]) << "square " << i;
        const bool red = i == 1 || i == 2;
        EXPECT_EQ(g.Square(i).textColor, red ? kRed : kGridColor) << "square " << i;
    }
    EXPECT_FALSE(g.Square(4).enabled);
    g.game.ToggleCheatMode();
    for (int i = 1; i <= 8; ++i) {
        EXPECT_EQ(g.Square(i).caption, i == 4 || i == 8 ? "" : "?") << "square " << i;
        EXPECT_EQ(g.Square(i).textColor, kGridColor) << "square " << i;
    }
}

TEST(Computer, AmnesticNeverRemembersAndTurnsUpTwoDifferentSquaresInPlay) {
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        GameFixture f{SeededRandomSource(seed)};
        f.state.gintSkillLevel = 1;
        f.state.gintCardsPerRow = 4 + static_cast<int>(seed % 5);
        f.game.StartNewGame();
        SeededRandomSource person(seed * 7919);
        f.view.onShow = [&](P popup) {
            if (f.state.gblnPlayer1 || popup == P::EmptyGrid)
                return;  // not the pair's own
            const auto [first, second] = f.game.Game().mintPick;
            EXPECT_NE(first, second);
            for (const int square : {first, second}) {
                EXPECT_TRUE(f.game.Look().lblCard[static_cast<std::size_t>(square)].enabled);
            }
        };
        for (int clicks = 0; clicks < 400; ++clicks) {
            const int n = f.game.Game().mintCardCount;
            f.game.lblCard_Click(1 + static_cast<int>(person.NextUniform() * n));
            for (int i = 1; i <= n; ++i) {
                ASSERT_LE(f.game.Computer().Memory(i), 0) << "seed " << seed;
            }
        }
    }
}

// A name is data: markers typed into it stay as typed, and every marker of the
// text gets its own value, whatever the name holds.
TEST(PopupTexts, ANameHoldingMarkersStaysAsTyped) {
    scmConcentration state;
    state.gblnPlayer1 = true;
    state.gintWinMatches = 5;
    state.gintTieMatches = 16;
    const struct {
        const char* name;
        P popup;
        const char* text;
    } cases[] = {
        {"Ann%2", P::Winner, "Ann%2, you win with 5 matches!"},
        {"%1%2", P::Winner, "%1%2, you win with 5 matches!"},
        {"Ann%2", P::MatchYes, "Congratulations, Ann%2, you have a match!"},
        {"%1 %9", P::MatchNo, "Sorry, %1 %9, no match."},
    };
    for (const auto& c : cases) {
        state.gstrPlayerName[kSlotPlayer1] = c.name;
        EXPECT_EQ(ResultPopupMessage(c.popup, state).text, c.text) << c.name;
    }
}

}  // namespace
}  // namespace talvo
