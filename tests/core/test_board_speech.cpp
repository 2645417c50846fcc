// What a screen reader says about the squares of the board, as play changes
// them, and about the pair a player has turned up.
#include <gtest/gtest.h>

#include "core/board_speech.h"
#include "fakes.h"
#include "platform/std/text_format.h"

namespace talvo {
namespace {

using testing::Click;
using testing::Deal;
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
    }
    std::string Name(int square) const { return SquareSpokenName(game.Look(), square); }
    std::string Description(int square) const {
        return SquareSpokenDescription(game.Look(), square);
    }
    std::string Value(int square) const {
        return IntToText(game.Game().mintDealtCards[static_cast<std::size_t>(square)]);
    }
    std::vector<std::pair<int, int>> pairs;
};

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

TEST(SpokenSquares, AfterADealEverySquareSaysItsRowAndColumnFaceDown) {
    SpokenBoard b;
    const std::pair<int, const char*> kPlaces[] = {
        {1, "Row 1, column 1"},  {5, "Row 1, column 5"},  {6, "Row 2, column 1"},
        {12, "Row 3, column 2"}, {13, "Row 3, column 4"}, {14, "Row 3, column 5"},
        {17, "Row 4, column 3"}, {24, "Row 5, column 5"},
    };
    for (const auto& [square, place] : kPlaces) {
        EXPECT_EQ(b.Name(square), std::string(place) + ", face down");
    }
    EXPECT_EQ(b.Description(13),
              "Square 13 of 24: row 3, column 4, face down. Space or Enter turns it up.");
    EXPECT_EQ(b.Name(0), "");
    EXPECT_EQ(b.Name(25), "");
    EXPECT_EQ(SquareSpokenName(BoardLook{}, 1), "") << "before the first deal";
}

TEST(SpokenSquares, ATurnedUpSquareSaysItsValueAndAMatchedOneThatItIsMatched) {
    SpokenBoard b;
    const auto [first, second] = b.pairs[0];
    const std::string place = b.Name(first).substr(0, b.Name(first).find(", face down"));
    Click(b.game, {first});
    EXPECT_EQ(b.Name(first), place + ", showing " + b.Value(first));
    EXPECT_TRUE(EndsWith(b.Description(first), ", showing " + b.Value(first) + "."))
        << "a square turned up is not turned up again: " << b.Description(first);
    Click(b.game, {second});
    EXPECT_EQ(b.Name(first), place + ", matched");
    for (const int square : {first, second}) {
        EXPECT_TRUE(EndsWith(b.Name(square), ", matched")) << b.Name(square);
        EXPECT_TRUE(EndsWith(b.Description(square), ", matched, out of play."))
            << b.Description(square);
    }
}

TEST(SpokenSquares, InCheatModeTheValuesThatShowAreSaid) {
    SpokenBoard b;
    const auto [first, second] = b.pairs[0];
    Click(b.game, {first, second});
    const int faceDown = b.pairs[1].first;
    b.game.ToggleCheatMode();
    EXPECT_EQ(b.Name(faceDown).substr(b.Name(faceDown).find(", face down")),
              ", face down, cheat mode shows " + b.Value(faceDown));
    EXPECT_EQ(b.Name(first).substr(b.Name(first).find(", matched")),
              ", matched, cheat mode shows " + b.Value(first));
    b.game.ToggleCheatMode();
    EXPECT_EQ(b.Name(faceDown).substr(b.Name(faceDown).find(", face down")), ", face down");
    EXPECT_EQ(b.Name(first).substr(b.Name(first).find(", matched")), ", matched");
}

TEST(SpokenSquares, RedTextIsSaid) {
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
    EXPECT_EQ(SquareSpokenDescription(look, 2),
              "Square 2 of 8: row 1, column 2, face down, in red. Space or Enter turns it up.");
    EXPECT_EQ(SquareSpokenDescription(look, 3),
              "Square 3 of 8: row 1, column 3, showing 4, in red.");
    EXPECT_EQ(SquareSpokenName(look, 3), "Row 1, column 3, showing 4");
    EXPECT_EQ(SquareSpokenDescription(look, 4),
              "Square 4 of 8: row 2, column 1, face down. Space or Enter turns it up.");
}

TEST(SpokenSquares, ThePairSaysWhoTurnedUpWhichSquaresWhileItsPopUpIsOpen) {
    SpokenBoard b;
    const int first = b.pairs[0].first, second = b.pairs[1].second;  // a miss
    std::string spoken;
    b.view.onShow = [&](ResultPopup) {
        spoken =
            PairSpoken(b.game.Look(), b.state.gstrPlayerName[b.state.CurrentSlot()], first, second);
    };
    Click(b.game, {first, second});
    const auto place = [&](int square) {
        std::string name = b.Name(square);
        name = name.substr(0, name.find(", face down"));
        name.front() = 'r';
        return name;
    };
    EXPECT_EQ(spoken, "Anonymous 1 turned up " + place(first) + ", showing " + b.Value(first) +
                          ", and " + place(second) + ", showing " + b.Value(second) + ".");
}

}  // namespace
}  // namespace talvo
