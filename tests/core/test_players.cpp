// Program-wide state, player slots, the panels a deal sets, SwitchPlayer and Reset.
#include <gtest/gtest.h>

#include "core/skill_table.h"
#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::Click;
using testing::Deal;
using testing::GameFixture;
using testing::StrictRandom;

TEST(ProgramState, StartUpValues) {
    // Fields are set to non-default values first, so the checks below prove SetStartUpValues
    // overwrites them; for example, cards per row goes from 7 back to 4 and records come back on.
    scmConcentration s;
    s.gblnRecordsEnabled = false;
    s.gintCardsPerRow = 7;
    // The screen size goes in as twips at 15 per pixel, so 1280 x 1024 pixels becomes 19200 x
    // 15360.
    SetStartUpValues(s, 1280 * 15, 1024 * 15);
    EXPECT_FALSE(s.gblnNewGame);
    EXPECT_EQ(s.gintCardsPerRow, 4);
    EXPECT_EQ(s.gintTieMatches, 0);
    EXPECT_EQ(s.gintWinMatches, 0);
    EXPECT_TRUE(s.gblnComputerMode);
    EXPECT_EQ(s.gintSkillLevel, 3);
    // Player 2 starts with the turn, which per SlotOfTheCurrentAndTheOtherPlayer makes slot 0
    // current.
    EXPECT_FALSE(s.gblnPlayer1);
    EXPECT_EQ(s.gstrPlayerColor[1], "7553060");
    EXPECT_EQ(s.gstrPlayerColor[0], "3623868");
    EXPECT_EQ(s.gstrPlayerName[1], "Anonymous 1");
    EXPECT_EQ(s.gstrPlayerName[0], "Computer");
    EXPECT_FALSE(s.gblnPlayersChanged);
    EXPECT_TRUE(s.gblnRecordsEnabled);
    // Slot 1 is player 1 on record 1, and slot 0 is the computer on record 3; the Reset and totals
    // tests below use these same record numbers.
    EXPECT_EQ(s.gintPlayerRecord[1], 1);
    EXPECT_EQ(s.gintPlayerRecord[0], 3);
    // The colours are the designed ones.
    EXPECT_EQ(ColorNumberFromText(s.gstrPlayerColor[1]), kPlayer1Color);
    EXPECT_EQ(ColorNumberFromText(s.gstrPlayerColor[0]), kPlayer2Color);
    // Text that is not a number also falls back to black.
    EXPECT_EQ(ColorNumberFromText("red"), kBlack);
    EXPECT_EQ(ColorNumberFromText("16777216"), kBlack) << "not a 24-bit colour";
}

// Help goes to the top right, with its left edge at the screen width minus its 8000-twip width,
// for example 19200 - 8000 = 11200. Stats is centred, with left (width - 7575) / 2 and top (height
// - 5895) / 2.
TEST(ProgramState, RememberedRectanglesFollowTheScreen) {
    struct Case {
        int widthPixels, heightPixels;
        TwipsRect help, stats;
    };
    const Case cases[] = {
        // (15360 - 5895) / 2 = 4732.5 and (19200 - 7575) / 2 = 5812.5 round to even.
        {1280, 1024, {0, 11200, 8000, 7005}, {4732, 5812, 7575, 5895}},
        {1024, 768, {0, 7360, 8000, 7005}, {2812, 3892, 7575, 5895}},
        // Halves round to the even neighbour either way: 2812.5 -> 2812, 6457.5 -> 6458.
        {1366, 768, {0, 12490, 8000, 7005}, {2812, 6458, 7575, 5895}},
        // Too wide for 16 bits: the Help window's left edge is held at 32767.
        {3000, 2000, {0, 32767, 8000, 7005}, {12052, 18712, 7575, 5895}},
    };
    // Each case starts from a fresh state, so no rectangle carries over from an earlier screen
    // size.
    for (const Case& c : cases) {
        scmConcentration s;
        SetStartUpValues(s, c.widthPixels * 15, c.heightPixels * 15);
        EXPECT_EQ(s.gHelpRect.top, c.help.top);
        // The width or height in the message identifies the failing case, since every case runs
        // inside one test.
        EXPECT_EQ(s.gHelpRect.left, c.help.left) << c.widthPixels;
        EXPECT_EQ(s.gHelpRect.width, c.help.width);
        EXPECT_EQ(s.gHelpRect.height, c.help.height);
        EXPECT_EQ(s.gStatsRect.top, c.stats.top) << c.heightPixels;
        EXPECT_EQ(s.gStatsRect.left, c.stats.left) << c.widthPixels;
        EXPECT_EQ(s.gStatsRect.width, c.stats.width);
        EXPECT_EQ(s.gStatsRect.height, c.stats.height);
    }
}

// CurrentSlot follows gblnPlayer1, giving 1 for true and 0 for false, and OtherSlot is its
// complement in both states.
TEST(ProgramState, SlotOfTheCurrentAndTheOtherPlayer) {
    scmConcentration s;
    s.gblnPlayer1 = true;
    EXPECT_EQ(s.CurrentSlot(), 1);
    EXPECT_EQ(s.OtherSlot(), 0);
    s.gblnPlayer1 = false;
    EXPECT_EQ(s.CurrentSlot(), 0);
    EXPECT_EQ(s.OtherSlot(), 1);
}

TEST(SwitchPlayer, PassesTheTurnAndTwoCallsGiveItBack) {
    GameFixture<StrictRandom> f;
    Deal(f);
    // Copied by value so the later comparisons see the look from before either switch, not the
    // live one.
    const TurnLabelLook before = f.game.Look().lblPlayerTurn;
    EXPECT_EQ(before.caption, "Anonymous 1");
    EXPECT_EQ(before.textColor, kPlayer1Color);

    // One switch hands the turn to slot 0 and gives the turn line that player's name and colour.
    f.game.SwitchPlayer();
    EXPECT_FALSE(f.state.gblnPlayer1);
    EXPECT_EQ(f.game.Look().lblPlayerTurn.caption, "Computer");
    EXPECT_EQ(f.game.Look().lblPlayerTurn.textColor, kPlayer2Color);

    f.game.SwitchPlayer();
    EXPECT_TRUE(f.state.gblnPlayer1);
    EXPECT_EQ(f.game.Look().lblPlayerTurn.caption, before.caption);
    EXPECT_EQ(f.game.Look().lblPlayerTurn.textColor, before.textColor);
}

TEST(Reset, BeforeTheFirstDealShowsPlayerTwoInTheTurnLine) {
    // Each mode runs on a fresh fixture with no deal, so the turn line keeps its pre-deal prompt
    // colour and bold face; Reset changes only its caption, to player 2's default name for that
    // mode.
    for (const bool computerMode : {true, false}) {
        GameFixture<StrictRandom> f;
        f.state.gblnComputerMode = computerMode;
        f.game.Reset();
        const TurnLabelLook& turn = f.game.Look().lblPlayerTurn;
        EXPECT_EQ(turn.caption, computerMode ? "Computer" : "Anonymous 2");
        EXPECT_EQ(turn.textColor, kPromptText) << "the colour is not touched";
        EXPECT_TRUE(turn.bold);
    }
}

TEST(Reset, ComputerModeKeepsTheComputerAndMovesPlayerOneToAnonymous1) {
    GameFixture<StrictRandom> f;
    f.state.gstrPlayerName[1] = "Mary Ann";
    f.state.gintPlayerRecord[1] = 7;
    // Both records hold non-zero totals, so the zeros after Reset show the counters are cleared
    // rather than reloaded, even though the computer stays on record 3.
    f.records.totals[7] = {4, 5, 6};
    f.records.totals[3] = {1, 2, 3};
    Deal(f);
    f.random.Add({0.9f});  // the memory test of the click
    // The first card of a pair is now face up, and Reset must leave it so.
    f.game.lblCard_Click(1);
    // A copy of the pair in progress, taken before Reset.
    const GameState before = f.game.Game();

    f.game.Reset();
    EXPECT_EQ(f.state.gstrPlayerName[1], "Anonymous 1");
    EXPECT_EQ(f.state.gintPlayerRecord[1], 1);
    EXPECT_EQ(f.game.Look().lblNamePlayer[1], "Anonymous 1");
    EXPECT_EQ(f.state.gstrPlayerName[0], "Computer");
    EXPECT_EQ(f.state.gintPlayerRecord[0], 3);
    EXPECT_EQ(f.game.Look().lblPlayerTurn.caption, "Anonymous 1");
    for (const int slot : {0, 1}) {
        EXPECT_EQ(f.game.Game().mintWins[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(f.game.Game().mintLosses[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(f.game.Game().mintTies[static_cast<std::size_t>(slot)], 0);
        EXPECT_EQ(f.game.Look().lblWinPlayer[static_cast<std::size_t>(slot)], "0");
        EXPECT_EQ(f.game.Look().lblLossPlayer[static_cast<std::size_t>(slot)], "0");
        EXPECT_EQ(f.game.Look().lblTiePlayer[static_cast<std::size_t>(slot)], "0");
    }
    // The board, the pair in progress and whose turn it is stay as they were.
    EXPECT_EQ(f.game.Game().mintPick, before.mintPick);
    EXPECT_EQ(f.game.Game().mblnFirstCard, before.mblnFirstCard);
    EXPECT_EQ(f.game.Look().lblCard[1].background, kYellow);
    EXPECT_TRUE(f.state.gblnPlayer1);
}

// In human mode slot 0 moves as well, to Anonymous 2 on record 2; in computer mode it stays
// Computer on record 3.
TEST(Reset, HumanModeMovesBothPlayersToTheAnonymousRecords) {
    GameFixture<StrictRandom> f;
    f.state.gblnComputerMode = false;
    f.state.gstrPlayerName = {"Bob", "Mary Ann"};
    f.state.gintPlayerRecord = {5, 6};
    Deal(f);
    f.game.Reset();
    EXPECT_EQ(f.state.gstrPlayerName[0], "Anonymous 2");
    EXPECT_EQ(f.state.gintPlayerRecord[0], 2);
    EXPECT_EQ(f.game.Look().lblNamePlayer[0], "Anonymous 2");
}

TEST(Reset, KeepsTheMatchesAndMovesOfTheGameInProgress) {
    GameFixture<StrictRandom> f;
    f.state.gblnComputerMode = false;
    f.state.gintCardsPerRow = 3;
    Deal(f);  // 2 3 4 1 2 3 4 1
    // Player 1 takes the 1s, player 2 misses with a 2 and a 3, player 1 takes
    // the 4s.
    Click(f.game, {4, 8, 1, 2, 3, 7});
    // Reset clears only the win, loss and tie totals; the running match and move counts stay.
    f.game.Reset();
    const GameState& s = f.game.Game();
    EXPECT_EQ(s.mintMatches, (std::array<std::int16_t, 2>{0, 2}));
    EXPECT_EQ(s.mintMoves, (std::array<std::int16_t, 2>{1, 2}));
    const BoardLook& look = f.game.Look();
    EXPECT_EQ(look.lblMatchesPlayer, (std::array<std::string, 2>{"0", "2"}));
    EXPECT_EQ(look.lblMovesPlayer, (std::array<std::string, 2>{"1", "2"}));
    EXPECT_EQ(look.lblWinPlayer, (std::array<std::string, 2>{"0", "0"}));
}

TEST(StartNewGame, PanelsAndTurnForTheFirstDeal) {
    GameFixture<StrictRandom> f;
    // Before any deal, only the centre picture shows and the turn line holds the prompt to start a
    // game.
    EXPECT_TRUE(f.game.Look().picThinkerCenterVisible);
    EXPECT_FALSE(f.game.Look().picThinkerLeftVisible);
    EXPECT_EQ(f.game.Look().lblPlayerTurn.caption, "Please select File...New Game (F5)");

    // The deal switches to the left and right pictures, names both slots and gives player 1 the
    // first card.
    Deal(f);
    const BoardLook& look = f.game.Look();
    EXPECT_FALSE(look.picThinkerCenterVisible);
    EXPECT_TRUE(look.picThinkerLeftVisible);
    EXPECT_TRUE(look.picThinkerRightVisible);
    EXPECT_FALSE(look.lblPlayerTurn.bold);
    EXPECT_EQ(look.lblNamePlayer[1], "Anonymous 1");
    EXPECT_EQ(look.lblNamePlayer[0], "Computer");
    EXPECT_TRUE(f.state.gblnPlayer1);
    EXPECT_TRUE(f.game.Game().mblnFirstCard);
    EXPECT_EQ(look.lblPlayerTurn.caption, "Anonymous 1");
    EXPECT_EQ(look.lblPlayerTurn.textColor, kPlayer1Color);
}

TEST(StartNewGame, SkillLevelLabelAndMemoryRate) {
    const struct {
        int level;
        float rate;
        const char* caption;
        const char* tip;
    } levels[] = {
        {1, 0.0f, "(Amnestic)", "Computer remembers 0% of viewed cards."},
        {2, 0.1f, "(Easy)", "Computer remembers 10% of viewed cards."},
        {3, 0.25f, "(Medium)", "Computer remembers 25% of viewed cards."},
        {4, 0.5f, "(Difficult)", "Computer remembers 50% of viewed cards."},
        {5, 100.0f, "(Savant)", "Computer remembers 100% of viewed cards."},
    };
    // Each level gets its own fixture, so no rate from an earlier level can remain.
    for (const auto& level : levels) {
        GameFixture<StrictRandom> f;
        f.state.gintSkillLevel = level.level;
        Deal(f);
        EXPECT_TRUE(f.game.Look().lblSkillLevel.visible);
        EXPECT_EQ(f.game.Computer().MemoryRate(), level.rate);
        EXPECT_EQ(f.game.Look().lblSkillLevel.caption, level.caption);
        EXPECT_EQ(f.game.Look().lblSkillLevel.toolTip, level.tip);
    }
}

TEST(StartNewGame, HumanModeHidesTheSkillAndAnUnknownLevelChangesNothing) {
    GameFixture<StrictRandom> f;
    f.state.gintSkillLevel = 4;
    // Level 4 sets the rate to 0.5, which the later deals must leave unchanged.
    Deal(f);
    f.state.gblnComputerMode = false;
    f.state.gintSkillLevel = 1;
    // In human mode the label is hidden and level 1 is not applied.
    Deal(f);
    EXPECT_FALSE(f.game.Look().lblSkillLevel.visible);
    EXPECT_EQ(f.game.Computer().MemoryRate(), 0.5f) << "the rate is left as it was";

    f.state.gblnComputerMode = true;
    // 9 matches no level, so the deal keeps both the rate and the caption from level 4 while
    // showing the label again.
    f.state.gintSkillLevel = 9;
    Deal(f);
    EXPECT_TRUE(f.game.Look().lblSkillLevel.visible);
    EXPECT_EQ(f.game.Computer().MemoryRate(), 0.5f);
    EXPECT_EQ(f.game.Look().lblSkillLevel.caption, "(Difficult)");
}

TEST(StartNewGame, TotalsComeFromTheRecordsWhileRecordsAreOn) {
    GameFixture<StrictRandom> f;
    f.records.totals[1] = {3, 2, 1};
    f.records.totals[3] = {7, 8, 9};
    f.state.gblnPlayersChanged = true;  // zeroing first, then the file's values win
    // Slot 1 reads record 1 and slot 0 reads record 3, so the labels show 3, 2, 1 and 7, 8, 9.
    Deal(f);
    EXPECT_EQ(f.game.Look().lblWinPlayer[1], "3");
    EXPECT_EQ(f.game.Look().lblLossPlayer[1], "2");
    EXPECT_EQ(f.game.Look().lblTiePlayer[1], "1");
    EXPECT_EQ(f.game.Look().lblWinPlayer[0], "7");
    EXPECT_EQ(f.game.Game().mintTies[0], 9);
}

TEST(StartNewGame, WithRecordsOffTotalsCarryOverUntilPlayersChange) {
    GameFixture<StrictRandom> f;
    f.state.gblnRecordsEnabled = false;
    f.state.gblnComputerMode = false;
    f.state.gintCardsPerRow = 3;
    Deal(f);
    f.game.Reset();  // zero totals to start from
    // With every draw 0 the 3 x 3 deal is 2 3 4 1 2 3 4 1. Player 1 takes the
    // pairs of 1, 2 and 3 (a win) while player 2 misses with squares 3 and 2.
    ASSERT_EQ(testing::SquaresByValue(f.game).at(1), (std::vector<int>{4, 8}));
    // Pairs of clicks are moves: 4-8, 1-5 and 2-6 are player 1's matches of the 1s, 2s and 3s, and
    // both 3-2 moves are player 2's misses.
    for (const int square : {4, 8, 3, 2, 1, 5, 3, 2, 2, 6}) {
        f.game.lblCard_Click(square);
    }
    ASSERT_EQ(f.game.Game().mintWins[1], 1);
    EXPECT_TRUE(f.records.saves.empty()) << "nothing is written while records are off";
    EXPECT_EQ(f.records.reads, 0);

    // With records off and no change of players, the next deal keeps the running win.
    Deal(f);
    EXPECT_EQ(f.game.Game().mintWins[1], 1) << "carried over";
    // Marking a change of players makes the next deal zero the totals.
    f.state.gblnPlayersChanged = true;
    Deal(f);
    EXPECT_EQ(f.game.Game().mintWins[1], 0);
    EXPECT_EQ(f.game.Look().lblWinPlayer[1], "0");
    Deal(f);
    EXPECT_EQ(f.game.Game().mintWins[1], 0) << "the flag is not cleared by a deal";
}

}  // namespace
}  // namespace talvo
