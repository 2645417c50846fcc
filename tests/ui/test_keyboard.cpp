// Play on the board by keyboard: the arrow keys move a focus frame over the
// squares in play, Space and Enter turn up the square in the frame as a click
// does, the mouse hides the frame, and every key the window had keeps its
// meaning. Keys go through the window system to the widget with the focus, as
// a player's keys do.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QMessageBox>
#include <QTest>

#include "core/board_navigation.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_help.h"
#include "ui/frm_statistics.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/board_keyboard.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

using testing::Pairs;

// What one pop-up said.
struct Shown {
    ResultPopup popup;
    QString text;
    // Defaulted equality lets EXPECT_EQ compare whole vectors of Shown, as the parameterised test
    // does with the pop-ups the rules alone produce.
    friend bool operator==(const Shown&, const Shown&) = default;
};

// gtest finds this overload in the same namespace and uses it in failure messages: the pop-up kind
// as its underlying int, then the text in quotes.
void PrintTo(const Shown& shown, std::ostream* out) {
    *out << static_cast<int>(shown.popup) << " \"" << shown.text.toStdString() << '"';
}

// The fixture relies on the base for window, state, pairs, random and the deal and modal helpers.
// It adds key presses, frame checks and a log of the pop-ups answered.
struct Keyboard : testing::WindowFixture {
    // A key as the player presses it: to the widget with the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Sending to the window handle rather than to a widget lets Qt route the key to whichever
        // widget holds the focus, so shortcuts and focus handling act as they do for real typing.
        QTest::keyClick(window->windowHandle(), key, modifiers);
    }
    // 0 means no frame shows; squares are numbered from 1.
    int Framed() const { return window->keyboard().square(); }
    QWidget* Frame() const { return window->keyboard().frame(); }
    // Moves the frame onto the square with Right, showing it first if need be.
    void FrameOn(int square) {
        // With no frame showing, the first arrow only shows it without moving it, so that press is
        // made apart from the counted steps.
        if (Framed() == 0) {
            Press(Qt::Key_Right);
        }
        // On a 5 X 5 board Right wraps after 24 squares, so 30 presses reach any square in play. A
        // square not reached by then fails the assert instead of looping forever.
        for (int k = 0; k < 30 && Framed() != square; ++k) {
            Press(Qt::Key_Right);
        }
        ASSERT_EQ(Framed(), square);
    }
    // Answers every result pop-up with Enter, noting what it said.
    void AnswerPopupsWithEnter(int count) {
        // Registers one handler per pop-up the caller expects, before the clicks or keys that open
        // them.
        for (int i = 0; i < count; ++i) {
            WhenModalOpens([this](QWidget* modal) {
                // A modal of another kind fails this assert, which returns from the lambda only,
                // leaving that modal unanswered.
                auto* popup = qobject_cast<ResultPopupDialog*>(modal);
                ASSERT_NE(popup, nullptr);
                // The message is read before Return closes the dialog.
                shown.push_back({popup->popup(), popup->messageLabel()->caption()});
                QTest::keyClick(modal, Qt::Key_Return);
            });
        }
    }
    void ExpectFrameOn(int square, const char* why) {
        SCOPED_TRACE(why);
        ASSERT_EQ(Framed(), square);
        VbLabel* label = window->squareLabel(square);
        EXPECT_TRUE(Frame()->isVisible());
        // The frame is the label grown by 4 pixels on each side. For example, a 40x40 label at
        // (100,50) gives a 48x48 frame at (96,46).
        EXPECT_EQ(Frame()->geometry(), label->geometry().adjusted(-4, -4, 4, 4));
        EXPECT_EQ(window->focusWidget(), label) << "the square in the frame has the focus";
    }
    void ExpectNoFrame(const char* why) {
        SCOPED_TRACE(why);
        EXPECT_EQ(Framed(), 0);
        EXPECT_FALSE(Frame()->isVisible());
        // Checks every square from 1 to squareCount, so the focus has left the board and not just
        // the frame.
        for (int i = 1; i <= window->squareCount(); ++i) {
            EXPECT_NE(window->focusWidget(), window->squareLabel(i)) << "square " << i;
        }
    }

    // Pop-ups in the order they opened, filled by AnswerPopupsWithEnter.
    std::vector<Shown> shown;
};

// 5 X 5:
//  1  2  3  4  5
//  6  7  8  9 10
// 11 12  . 13 14
// 15 16 17 18 19
// 20 21 22 23 24
TEST_F(Keyboard, ArrowKeysMoveTheFrameOverTheSquaresOfA5X5BoardAndRoundItsEdges) {
    DealFiveByFive();
    ExpectNoFrame("no frame until an arrow key");
    // Down from no frame lands on square 1, not 6: the first key only shows the frame.
    Press(Qt::Key_Down);
    ExpectFrameOn(1, "the first arrow key shows the frame on the first square");
    // Each step gives a key, the square the frame must then be on, and the text SCOPED_TRACE adds
    // to a failure.
    const struct {
        Qt::Key key;
        int to;
        const char* why;
    } kPath[] = {
        {Qt::Key_Right, 2, "right"},
        {Qt::Key_Down, 7, "down"},
        {Qt::Key_Down, 12, "down"},
        {Qt::Key_Right, 13, "right over the empty centre"},
        {Qt::Key_Left, 12, "left over the empty centre"},
        {Qt::Key_Up, 7, "up"},
        {Qt::Key_Right, 8, "right"},
        {Qt::Key_Down, 17, "down over the empty centre"},
        {Qt::Key_Up, 8, "up over the empty centre"},
        {Qt::Key_Left, 7, "left"},
        {Qt::Key_Left, 6, "left"},
        {Qt::Key_Left, 5, "from the start of a row to the end of the row above"},
        {Qt::Key_Right, 6, "from the end of a row to the start of the next"},
        {Qt::Key_Up, 1, "up"},
        {Qt::Key_Up, 24, "from the top left round to the bottom right"},
        {Qt::Key_Right, 1, "from the last square round to the first"},
        {Qt::Key_Left, 24, "from the first square round to the last"},
        {Qt::Key_Down, 1, "from the bottom right round to the top left"},
        {Qt::Key_Up, 24, "and back"},
        {Qt::Key_Left, 23, "left"},
        {Qt::Key_Down, 5, "from the bottom of a column to the top of the next"},
        {Qt::Key_Up, 23, "and back"},
    };
    for (const auto& step : kPath) {
        Press(step.key);
        ExpectFrameOn(step.to, step.why);
    }
}

TEST_F(Keyboard, ArrowKeysSkipMatchedSquares) {
    DealFiveByFive();
    // The first pair taken with the mouse; the frame appears after it.
    AnswerPopupsWithEnter(1);
    // Two clicks on the two squares of one pair make a match, which opens the single pop-up queued
    // above.
    QTest::mouseClick(window->squareLabel(pairs[0].first), Qt::LeftButton);
    QTest::mouseClick(window->squareLabel(pairs[0].second), Qt::LeftButton);
    ASSERT_EQ(shown.size(), 1u);
    const std::set<int> matched{pairs[0].first, pairs[0].second};
    // A matched square is disabled, and the arrow keys must pass over it.
    ASSERT_FALSE(window->squareLabel(pairs[0].first)->isEnabled());
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_Up}) {
        std::set<int> seen;
        // 22 presses on 24 squares less the matched pair. Each key's set reaches 22 only if the
        // frame lands on every square in play without a repeat.
        for (int k = 0; k < 22; ++k) {
            Press(key);
            ASSERT_NE(Framed(), 0);
            EXPECT_EQ(matched.count(Framed()), 0u) << "the frame on matched square " << Framed();
            seen.insert(Framed());
        }
        EXPECT_EQ(seen.size(), 22u) << "every square in play, once, for key " << key;
    }
}

TEST_F(Keyboard, ArrowKeysBeforeTheFirstDealAndSpaceOrEnterWithoutAFrameDoNothing) {
    bool modalOpened = false;
    const auto watchForModals = [&] {
        WhenModalOpens(
            [&](QWidget* modal) {
                modalOpened = true;
                QTest::keyClick(modal, Qt::Key_Escape);
            },
            std::chrono::milliseconds(100));
    };
    watchForModals();
    for (const Qt::Key key : {Qt::Key_Right, Qt::Key_Down, Qt::Key_Space, Qt::Key_Return}) {
        Press(key);
    }
    QTest::qWait(300);  // the watch is over before the deal's dialog opens
    EXPECT_FALSE(modalOpened);
    EXPECT_EQ(Framed(), 0);
    EXPECT_FALSE(Frame()->isVisible());

    DealFiveByFive();
    // random.draws counts the game's random draws; an unchanged count shows the keys started
    // nothing that draws.
    const int draws = random.draws;
    watchForModals();
    for (const Qt::Key key : {Qt::Key_Space, Qt::Key_Return, Qt::Key_Enter}) {
        // Keypad Enter arrives as Key_Enter with KeypadModifier, as it does from a real keypad;
        // Return carries no modifier.
        Press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    }
    QTest::qWait(100);
    EXPECT_FALSE(modalOpened);
    EXPECT_EQ(random.draws, draws);
    EXPECT_TRUE(window->game().Game().mblnFirstCard) << "no square turned up";
    for (int i = 1; i <= window->squareCount(); ++i) {
        // "?" is the face-down caption; every square must still show it.
        EXPECT_EQ(window->squareLabel(i)->caption(), "?") << "square " << i;
    }
}

// The frame stands in the gap round its square: every pixel of the square is
// the same with and without it, and the frame shows round it.
TEST_F(Keyboard, TheFrameLeavesTheSquaresOwnColoursAsTheyAre) {
    DealFiveByFive();
    QTest::mouseClick(window->squareLabel(7), Qt::LeftButton);  // turned up, yellow
    for (const int square : {7, 8}) {
        VbLabel* label = window->squareLabel(square);
        const QColor background = label->background(), text = label->textColor();
        const QRect place = label->geometry();
        // grab renders the client area to an image, so the pixels in and around the square can be
        // compared before and after framing.
        const QImage before = window->clientArea()->grab().toImage();
        FrameOn(square);
        const QImage after = window->clientArea()->grab().toImage();
        ASSERT_EQ(before.size(), after.size());
        int changedInside = 0;
        // The label's geometry is used directly as image coordinates, which holds for a label
        // placed in the client area.
        for (int y = place.top(); y <= place.bottom(); ++y) {
            for (int x = place.left(); x <= place.right(); ++x) {
                changedInside += before.pixel(x, y) != after.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(changedInside, 0) << "square " << square;
        // 3 pixels outside the square's edge lies inside the frame's 4-pixel margin, so a pixel
        // there must change when the frame shows.
        EXPECT_NE(before.pixel(place.left() - 3, place.center().y()),
                  after.pixel(place.left() - 3, place.center().y()))
            << "the frame shows left of square " << square;
        EXPECT_NE(before.pixel(place.center().x(), place.bottom() + 3),
                  after.pixel(place.center().x(), place.bottom() + 3))
            << "the frame shows below square " << square;
        EXPECT_EQ(label->background(), background);
        EXPECT_EQ(label->textColor(), text);
        EXPECT_TRUE(label->hasBorder());
        // Hide it again for the next square's picture.
        QTest::mouseClick(window->clientArea(), Qt::LeftButton, {}, QPoint(60, 420));
        // The frame must be gone before the next square's "before" picture is taken.
        ASSERT_EQ(Framed(), 0);
    }
}

TEST_F(Keyboard, TheMouseHidesTheFrameAndTheNextArrowShowsItWhereTheMouseLeftIt) {
    DealFiveByFive();
    FrameOn(3);
    // The frame stays on 3 while the mouse rests over 9.
    QTest::mouseMove(window->squareLabel(9));
    EXPECT_EQ(Framed(), 3) << "moving the mouse alone leaves the frame";
    QTest::mousePress(window->clientArea(), Qt::LeftButton, {}, QPoint(60, 420));
    QTest::mouseRelease(window->clientArea(), Qt::LeftButton, {}, QPoint(60, 420));
    ExpectNoFrame("a press on the board");
    // The frame comes back on 3, where it was hidden, and only the next Down moves it: 3 plus one
    // row of 5 gives 8.
    Press(Qt::Key_Down);
    ExpectFrameOn(3, "shown again where it was, before it moves");
    Press(Qt::Key_Down);
    ExpectFrameOn(8, "then it moves");

    QTest::mouseClick(window->squareLabel(9), Qt::LeftButton);
    ExpectNoFrame("a click on a square");
    // Yellow is the colour of a turned-up square, so the click turned 9 up while it hid the frame.
    EXPECT_EQ(window->squareLabel(9)->background(), QColor(255, 255, 0)) << "the click counts";
    Press(Qt::Key_Left);
    ExpectFrameOn(9, "shown on the square last clicked");

    // A right click also hides the frame.
    QTest::mouseClick(window->squareLabel(20), Qt::RightButton);
    ExpectNoFrame("any button");
}

struct TurningUp {
    const char* name;
    Qt::Key key;  // Qt::Key_unknown: a click of the mouse
};

void PrintTo(const TurningUp& way, std::ostream* out) {
    *out << way.name;
}

// Runs the same game once for each of the four ways of turning up a square listed below.
class KeyboardTurnsUp : public Keyboard, public ::testing::WithParamInterface<TurningUp> {};

// The same game played by the rules alone, clicked square by square, is what
// the window must show whichever way its squares are turned up.
TEST_P(KeyboardTurnsUp, TheSquareInTheFrameAsAClickDoesWithTheSamePopUpsAndScores) {
    // With computer set, the computer plays after each of the player's turns, so its pop-ups come
    // between the player's.
    DealFiveByFive(/*computer=*/true);
    // Taken after the deal, for comparison with the number of draws the rules' own deal makes.
    const int dealDraws = random.draws;
    const auto turnUp = [this](int square) {
        if (GetParam().key == Qt::Key_unknown) {
            QTest::mouseClick(window->squareLabel(square), Qt::LeftButton);
        } else {
            FrameOn(square);
            Press(GetParam().key,
                  GetParam().key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        }
    };
    // Pairs still in play, as the computer may have taken some.
    const auto pairsInPlay = [this] {
        // A pair whose first square is still enabled has not been matched by either side.
        std::vector<std::pair<int, int>> left;
        for (const auto& pair : pairs) {
            if (window->squareLabel(pair.first)->isEnabled()) {
                left.push_back(pair);
            }
        }
        return left;
    };
    // Six pop-ups: three turns of the player's, each followed by one of the computer's.
    AnswerPopupsWithEnter(6);
    std::vector<int> squares;
    const auto play = [&](std::initializer_list<int> turn) {
        for (const int square : turn) {
            squares.push_back(square);
            turnUp(square);
        }
    };
    // pairsInPlay is called afresh each time, so the indices refer to the pairs left after the
    // computer's turn.
    play({pairsInPlay()[0].first, pairsInPlay()[0].second});  // a match
    // The first squares of two different pairs never match.
    play({pairsInPlay()[0].first, pairsInPlay()[1].first});   // a miss
    const auto last = pairsInPlay()[0];
    // squares records every turn-up, the repeated one included, so the rules replay the same
    // sequence.
    play({last.first, last.first, last.second});  // the first square again, then a match
    // Lets queued events run before the two games are compared.
    QTest::qWait(20);

    // The rules by themselves, from the same seed and settings.
    testing::GameFixture<testing::CountingRandom> rules{testing::CountingRandom{1}};
    rules.state.gblnComputerMode = true;
    rules.state.gintSkillLevel = state.gintSkillLevel;
    rules.state.gintCardsPerRow = 5;
    rules.state.gstrPlayerName = state.gstrPlayerName;
    rules.game.StartNewGame();
    // If the rules' deal drew a different number of times, the two boards are not the same deal
    // and nothing below compares.
    ASSERT_EQ(rules.random.draws, dealDraws);
    for (const int square : squares) {
        // Replays the recorded squares, in order, straight through the game's rules, with no
        // window involved.
        rules.game.lblCard_Click(square);
    }
    std::vector<Shown> expected;
    // Converts the rules' pop-ups into Shown, so both logs compare with one EXPECT_EQ.
    for (const auto& popup : rules.view.shown) {
        expected.push_back({popup.popup, QString::fromStdString(popup.message.text)});
    }
    EXPECT_EQ(shown, expected);
    EXPECT_EQ(shown.size(), 6u) << "three pairs, each with the computer's after it";
    EXPECT_EQ(random.draws, rules.random.draws);
    const GameState& played = window->game().Game();
    const GameState& ruled = rules.game.Game();
    EXPECT_EQ(played.mintMoves, ruled.mintMoves);
    EXPECT_EQ(played.mintMatches, ruled.mintMatches);
    EXPECT_EQ(played.mintPick, ruled.mintPick);
    EXPECT_EQ(played.mblnFirstCard, ruled.mblnFirstCard);
    // The computer's memory of one square must match too, since the computer's later moves depend
    // on it.
    EXPECT_EQ(window->game().Computer().Memory(pairs[0].first),
              rules.game.Computer().Memory(pairs[0].first));
    for (int i = 1; i <= 24; ++i) {
        // lblCard is indexed by square number, so entry 0 is skipped; 24 squares fill a 5 X 5
        // board.
        const SquareLook& square = window->game().Look().lblCard[static_cast<std::size_t>(i)];
        const SquareLook& rule = rules.game.Look().lblCard[static_cast<std::size_t>(i)];
        EXPECT_EQ(square.caption, rule.caption) << "square " << i;
        EXPECT_EQ(square.enabled, rule.enabled) << "square " << i;
        EXPECT_EQ(square.background, rule.background) << "square " << i;
        EXPECT_EQ(window->squareLabel(i)->caption(), QString::fromStdString(rule.caption));
    }
}

// The name in each TurningUp becomes the test's name suffix.
INSTANTIATE_TEST_SUITE_P(Ways, KeyboardTurnsUp,
                         ::testing::Values(TurningUp{"Click", Qt::Key_unknown},
                                           TurningUp{"Space", Qt::Key_Space},
                                           TurningUp{"Return", Qt::Key_Return},
                                           TurningUp{"KeypadEnter", Qt::Key_Enter}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Keyboard, AMatchedSquareInTheFrameHandsItOnToTheNextSquareInPlay) {
    DealFiveByFive();
    const auto [first, second] = pairs[0];
    AnswerPopupsWithEnter(1);
    FrameOn(first);
    Press(Qt::Key_Space);
    FrameOn(second);
    Press(Qt::Key_Space);
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0].popup, ResultPopup::MatchYes);
    // The next square after second wraps 24 round to 1, then steps past first. For example, second
    // 24 gives 1, and if first is 1 it gives 2.
    int next = second % 24 + 1;
    while (next == first) {
        next = next % 24 + 1;
    }
    ExpectFrameOn(next, "the next square in play after the matched one");
}

TEST_F(Keyboard, EveryDealTakesTheFrameAwayUntilTheNextArrowKey) {
    DealFiveByFive();
    FrameOn(9);
    // A fresh deal must hide a frame that was showing.
    DealWithF5();
    ExpectNoFrame("after the deal");
    Press(Qt::Key_Left);
    // On the new board the first arrow shows the frame on square 1 without moving it.
    ExpectFrameOn(1, "on the first square of the new board");

    // A new game from the winner's pop-up: 3 X 3, two people, player 1 takes
    // three pairs while player 2 misses.
    state.gintCardsPerRow = 3;
    // F5 deals with the new setting of 3 cards per row.
    DealWithF5();
    // pairs is refreshed, as the old one described the 5 X 5 deal.
    pairs = Pairs(window->game());
    const auto take = [&](int a, int b) {
        FrameOn(a);
        Press(Qt::Key_Return);
        FrameOn(b);
        Press(Qt::Key_Return);
    };
    AnswerPopupsWithEnter(5);  // the winner's Enter is New Game
    // Each take is one turn of two Returns. Five turns give five pop-ups, the last of them the
    // winner's.
    take(pairs[0].first, pairs[0].second);
    take(pairs[2].first, pairs[3].first);
    take(pairs[1].first, pairs[1].second);
    take(pairs[2].first, pairs[3].first);
    take(pairs[2].first, pairs[2].second);
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown.back().popup, ResultPopup::Winner);
    // Player 1's move count back at zero shows that the winner's Enter started a new game.
    EXPECT_EQ(window->game().Game().mintMoves[1], 0) << "a new game";
    ExpectNoFrame("after the deal from the pop-up");
}

struct SpecifiedKey {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* modalTitle;  // nullptr: no modal window
};

void PrintTo(const SpecifiedKey& key, std::ostream* out) {
    *out << key.name;
}

// Each parameter is one window key pressed while the frame is on square 7.
class KeyboardKeepsKeys : public Keyboard, public ::testing::WithParamInterface<SpecifiedKey> {};

// With the frame on a square, and so the focus on it, the window's own keys do
// what they did; the frame stays where it was.
TEST_P(KeyboardKeepsKeys, WhileTheFrameShows) {
    DealFiveByFive();
    FrameOn(7);
    QString title;
    // A long watch when a modal is expected; a short one when none is, so a modal that should not
    // open is still caught within a second.
    WhenModalOpens(
        [&](QWidget* modal) {
            // The title of the modal that opened is kept, to compare with modalTitle; it stays
            // empty if none opens.
            title = modal->windowTitle();
            QTest::keyClick(modal, Qt::Key_Escape);
        },
        GetParam().modalTitle != nullptr ? std::chrono::milliseconds(std::chrono::minutes(1))
                                         : std::chrono::milliseconds(std::chrono::seconds(1)));
    Press(GetParam().key, GetParam().modifiers);
    QTest::qWait(30);
    EXPECT_EQ(title, GetParam().modalTitle != nullptr ? GetParam().modalTitle : "");
    // F12 is the only key listed that switches cheat mode on; every other key must leave it off.
    const bool cheat = GetParam().key == Qt::Key_F12;
    EXPECT_EQ(window->menuAction("mnuViewCheatMode")->isChecked(), cheat);
    EXPECT_EQ(window->game().Game().mblnCheatMode, cheat);
    if (cheat) {
        // In cheat mode square 7 shows its dealt value as its caption.
        EXPECT_EQ(window->squareLabel(7)->caption().toInt(),
                  window->game().Game().mintDealtCards[7]);
    }
    // Only F9 may show the statistics window, and only F1 the help window.
    EXPECT_EQ(window->statisticsWindow() != nullptr && window->statisticsWindow()->isVisible(),
              GetParam().key == Qt::Key_F9);
    EXPECT_EQ(window->helpWindow() != nullptr && window->helpWindow()->isVisible(),
              GetParam().key == Qt::Key_F1);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(Framed(), 7);
    EXPECT_EQ(window->squareLabel(7)->background(), QColor(192, 255, 255)) << "not turned up";
    // No moves counted for either player, so the key turned nothing up.
    EXPECT_EQ(window->game().Game().mintMoves, (std::array<std::int16_t, 2>{0, 0}));
}

// Shift+Right and Ctrl+Space open no modal, yet must neither move the frame off 7 nor turn it up.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyboardKeepsKeys,
    ::testing::Values(SpecifiedKey{"Esc", Qt::Key_Escape, Qt::NoModifier, "Quit Concentration?"},
                      SpecifiedKey{"CtrlQ", Qt::Key_Q, Qt::ControlModifier, "Quit Concentration?"},
                      SpecifiedKey{"CtrlP", Qt::Key_P, Qt::ControlModifier, "Print ?"},
                      SpecifiedKey{"CtrlO", Qt::Key_O, Qt::ControlModifier, " Options"},
                      SpecifiedKey{"F5", Qt::Key_F5, Qt::NoModifier, " New Game"},
                      SpecifiedKey{"F12", Qt::Key_F12, Qt::NoModifier, nullptr},
                      SpecifiedKey{"F9", Qt::Key_F9, Qt::NoModifier, nullptr},
                      SpecifiedKey{"F1", Qt::Key_F1, Qt::NoModifier, nullptr},
                      SpecifiedKey{"ShiftRight", Qt::Key_Right, Qt::ShiftModifier, nullptr},
                      SpecifiedKey{"CtrlSpace", Qt::Key_Space, Qt::ControlModifier, nullptr}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace talvo
