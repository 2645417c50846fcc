// What a screen reader says about the game: the squares as the player reaches
// them, and the sentences the game announces as play goes on, each once.
#include <gtest/gtest.h>

#include "core/board_speech.h"
#include "platform/std/text_format.h"
#include "tests/support/fakes.h"

namespace talvo {
namespace {

using testing::Click;
using testing::Deal;
using testing::Entry;
using testing::GameFixture;
using testing::Pairs;
using testing::StrictRandom;

// Two people on a 5 X 5 board: only the deal draws.
struct SpokenBoard : GameFixture<StrictRandom> {
    SpokenBoard() {
        state.gblnComputerMode = false;
        state.gstrPlayerName[0] = "Anonymous 2";
        state.gintCardsPerRow = 5;
        Deal(*this, 0.3f);
        pairs = Pairs(game);
        view.announced.clear();
    }
    std::string Name(int square) const { return SquareSpokenName(game.Look(), square); }
    std::string Value(int square) const {
        return IntToText(game.Game().mintDealtCards[static_cast<std::size_t>(square)]);
    }
    std::vector<std::pair<int, int>> pairs;
};

// The squares of a 5 X 5 board by row and column; the centre holds none.
constexpr std::pair<int, const char*> kPlaces[] = {
    {1, "Row 1, column 1"},  {5, "Row 1, column 5"},  {6, "Row 2, column 1"},
    {12, "Row 3, column 2"}, {13, "Row 3, column 4"}, {14, "Row 3, column 5"},
    {17, "Row 4, column 3"}, {24, "Row 5, column 5"},
};

TEST(SpokenSquares, EverySquareSaysItsRowColumnAndStateAndNothingElse) {
    SpokenBoard b;
    for (const auto& [square, place] : kPlaces) {
        EXPECT_EQ(b.Name(square), std::string(place) + ", face down");
        EXPECT_EQ(SquareSpokenDescription(b.game.Look(), square), "") << "said once, by the name";
    }
    EXPECT_EQ(b.Name(0), "");
    EXPECT_EQ(b.Name(25), "");
    EXPECT_EQ(SquareSpokenName(BoardLook{}, 1), "") << "before the first deal";

    // Turned up, then taken; in cheat mode the values that show are said.
    const auto [first, second] = b.pairs[0];
    const std::string place = b.Name(first).substr(0, b.Name(first).find(", face down"));
    Click(b.game, {first});
    EXPECT_EQ(b.Name(first), place + ": " + b.Value(first));
    Click(b.game, {second});
    EXPECT_EQ(b.Name(first), place + ", taken");
    const int faceDown = b.pairs[1].first;
    const std::string downPlace = b.Name(faceDown).substr(0, b.Name(faceDown).find(", face down"));
    b.game.ToggleCheatMode();
    EXPECT_EQ(b.Name(faceDown), downPlace + ", face down, cheat mode shows " + b.Value(faceDown));
    EXPECT_EQ(b.Name(first), place + ", taken, cheat mode shows " + b.Value(first));
    b.game.ToggleCheatMode();
    EXPECT_EQ(b.Name(faceDown), downPlace + ", face down");
}

TEST(SpokenSquares, ARedNumberIsSaid) {
    BoardLook look;
    SquareLook square;
    square.enabled = square.visible = true;
    square.caption = "?";
    for (int i = 0; i < 8; ++i) {
        look.lblCard.push_back(square);
    }
    look.lblCard[2].textColor = kRed;
    look.lblCard[3].textColor = kRed;
    look.lblCard[3].background = kYellow;
    look.lblCard[3].caption = "4";
    EXPECT_EQ(SquareSpokenDescription(look, 2), "Its number is red.");
    EXPECT_EQ(SquareSpokenDescription(look, 3), "Its number is red.");
    EXPECT_EQ(SquareSpokenName(look, 3), "Row 1, column 3: 4");
    EXPECT_EQ(SquareSpokenDescription(look, 4), "");
}

// "row 3, column 4" for square i of a 5 X 5 board, counted here on its own:
// the centre cell, the 13th, holds no square.
std::string PlaceOn5x5(int square) {
    const int cell = square <= 12 ? square : square + 1;
    return "row " + std::to_string((cell - 1) / 5 + 1) + ", column " +
           std::to_string((cell - 1) % 5 + 1);
}

// Each change a player must hear is announced once, in the order of play.
TEST(Announcements, TwoPeoplePlayAPairOfEachKind) {
    SpokenBoard b;
    const auto [first, second] = b.pairs[0];
    const int other = b.pairs[1].first;
    Click(b.game, {first});
    ASSERT_EQ(b.view.announced.size(), 1u);
    EXPECT_EQ(b.view.announced[0], "R" + PlaceOn5x5(first).substr(1) + ": " + b.Value(first) + ".");
    // The second square: its pop-up says the pair; then the pair's fate and
    // whose turn it is.
    Click(b.game, {other});
    ASSERT_EQ(b.view.shown.size(), 1u);
    EXPECT_EQ(b.view.shown[0].message.spoken, "Anonymous 1 turned up " + PlaceOn5x5(first) + ": " +
                                                  b.Value(first) + ", and " + PlaceOn5x5(other) +
                                                  ": " + b.Value(other) + ".");
    ASSERT_EQ(b.view.announced.size(), 2u);
    EXPECT_EQ(b.view.announced[1], "Both squares are face down again. Anonymous 2's turn.");

    Click(b.game, {first, second});
    ASSERT_EQ(b.view.announced.size(), 4u);
    EXPECT_EQ(b.view.announced[3], "Both squares are taken. Anonymous 1's turn.");
}

TEST(Announcements, APopUpSaysThePairOnceAndNotItsSentenceAgain) {
    SpokenBoard b;
    const auto [first, second] = b.pairs[0];
    Click(b.game, {first, second});
    ASSERT_EQ(b.view.shown.size(), 1u);
    const PopupMessage& message = b.view.shown[0].message;
    EXPECT_EQ(message.text, "Congratulations, Anonymous 1, you have a match!");
    EXPECT_EQ(message.spoken.find(message.text), std::string::npos) << message.spoken;
}

TEST(Announcements, ANewDealSaysTheGridWhoseTurnItIsAndTheKeys) {
    GameFixture<StrictRandom> g;
    g.state.gintCardsPerRow = 4;
    Deal(g, 0.3f);
    EXPECT_EQ(g.view.announced,
              std::vector<std::string>{
                  "New game on the 4 X 4 grid. Anonymous 1's turn. The arrow keys move over the "
                  "squares, Space or Enter turns one up, and F8 says the scores."});
}

TEST(Announcements, TheComputersPairComesWithItsTurnThenThePersonsTurnIsSaid) {
    GameFixture<StrictRandom> g;
    g.state.gintCardsPerRow = 3;
    g.state.gintSkillLevel = 5;
    Deal(g);
    g.view.announced.clear();
    // As in the rules' tests: the person misses with 8 and 7, the savant
    // computer draws square 3 and takes 7 from memory, a match.
    g.random.Add({0.0f, 0.0f, Entry(3, 6), 0.0f, 0.0f});
    Click(g.game, {8, 7});
    ASSERT_EQ(g.view.shown.size(), 2u);
    EXPECT_EQ(g.view.shown[0].message.spoken.rfind("Anonymous 1 turned up ", 0), 0u)
        << g.view.shown[0].message.spoken;
    EXPECT_EQ(g.view.shown[1].message.spoken.rfind("Computer's turn. Computer turned up ", 0), 0u)
        << g.view.shown[1].message.spoken;
    // The person's first square, then nothing while the pop-ups speak, then
    // the computer's pair taken and the person's turn.
    ASSERT_EQ(g.view.announced.size(), 2u) << ::testing::PrintToString(g.view.announced);
    EXPECT_EQ(g.view.announced[1], "Both squares are taken. Anonymous 1's turn.");
}

TEST(Announcements, CheatModeOnAndOff) {
    SpokenBoard b;
    b.game.ToggleCheatMode();
    b.game.ToggleCheatMode();
    EXPECT_EQ(b.view.announced,
              (std::vector<std::string>{"Cheat mode on: every square shows its number.",
                                        "Cheat mode off."}));
}

TEST(Announcements, TheScoresByTheirMeaning) {
    SpokenBoard b;
    EXPECT_EQ(ScoresSpoken(BoardLook{}, b.state), NoGameSpoken());
    const auto [first, second] = b.pairs[0];
    Click(b.game, {first, second});
    EXPECT_EQ(ScoresSpoken(b.game.Look(), b.state),
              "Anonymous 1: matches 1, moves 1, wins 0, losses 0, ties 0. Anonymous 2: matches 0, "
              "moves 0, wins 0, losses 0, ties 0. Anonymous 2's turn.");
}

// Every count differs from every other, so that no two can be said in each
// other's place: the totals come from the records at the deal.
TEST(Announcements, TheScoresSayEachCountInItsPlace) {
    GameFixture<StrictRandom> g;
    g.state.gblnComputerMode = false;
    g.state.gstrPlayerName[0] = "Anonymous 2";
    g.state.gblnRecordsEnabled = true;
    g.state.gintCardsPerRow = 3;
    g.state.gintPlayerRecord = {2, 1};  // element 1: player 1's record
    g.records.totals[1] = PlayerTotals{3, 5, 7};
    g.records.totals[2] = PlayerTotals{11, 13, 17};
    Deal(g, 0.3f);
    const auto pairs = Pairs(g.game);
    Click(g.game, {pairs[0].first, pairs[0].second, pairs[1].first, pairs[2].first});
    EXPECT_EQ(ScoresSpoken(g.game.Look(), g.state),
              "Anonymous 1: matches 1, moves 1, wins 3, losses 5, ties 7. Anonymous 2: matches 0, "
              "moves 1, wins 11, losses 13, ties 17. Anonymous 1's turn.");
}

}  // namespace
}  // namespace talvo
