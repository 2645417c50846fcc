// The five result pop-ups, driven for real: their frames, texts and colours,
// their buttons with Enter, Esc and the close box, where they open, and a game
// played through them in the main window->
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include "platform/qt/vb_color.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_concentration.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

using P = ResultPopup;
using B = PopupButton;

// The window fixture, unchanged.
struct Popups : testing::WindowFixture {};

// The ways a pop-up can be answered: a key, the close box, or a mouse click on a button.
enum class Action {
    Enter,
    Esc,
    CloseBox,
    ClickOk,
    ClickKeepPlaying,
    ClickNewGame,
    LetterN,
    LetterK
};

// Keys are sent to the dialog itself, clicks go to the named button, and CloseBox closes the
// dialog as the title bar would.
void Perform(ResultPopupDialog* dialog, Action action) {
    switch (action) {
        case Action::Enter:
            QTest::keyClick(dialog, Qt::Key_Return);
            break;
        case Action::Esc:
            QTest::keyClick(dialog, Qt::Key_Escape);
            break;
        case Action::CloseBox:
            dialog->close();
            break;
        case Action::ClickOk:
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
            break;
        case Action::ClickKeepPlaying:
            QTest::mouseClick(dialog->keepPlayingButton(), Qt::LeftButton);
            break;
        case Action::ClickNewGame:
            QTest::mouseClick(dialog->newGameButton(), Qt::LeftButton);
            break;
        case Action::LetterN:
            QTest::keyClick(dialog, Qt::Key_N);
            break;
        case Action::LetterK:
            QTest::keyClick(dialog, Qt::Key_K);
            break;
    }
}

// Each case pairs a pop-up and an action with the answer returned and with gblnNewGame after
// ApplyPopupAnswer. The match pop-ups leave it true whatever the answer. Winner, Tie and EmptyGrid
// leave it true only for New Game: Enter and N give New Game, while Esc gives Keep Playing or OK.
TEST_F(Popups, ButtonsEnterEscAndTheCloseBoxGiveTheAnswer) {
    const struct {
        P popup;
        Action action;
        B answer;
        bool newGame;  // what gblnNewGame holds afterwards, starting from True
    } cases[] = {
        {P::MatchYes, Action::Enter, B::Ok, true},
        {P::MatchYes, Action::Esc, B::Ok, true},
        {P::MatchYes, Action::ClickOk, B::Ok, true},
        {P::MatchYes, Action::CloseBox, B::CloseBox, true},
        {P::MatchNo, Action::Enter, B::Ok, true},
        {P::MatchNo, Action::Esc, B::Ok, true},
        {P::Winner, Action::Enter, B::NewGame, true},
        {P::Winner, Action::Esc, B::KeepPlaying, false},
        {P::Winner, Action::ClickKeepPlaying, B::KeepPlaying, false},
        {P::Winner, Action::ClickNewGame, B::NewGame, true},
        {P::Winner, Action::CloseBox, B::CloseBox, false},
        {P::Winner, Action::LetterK, B::KeepPlaying, false},
        {P::Tie, Action::Enter, B::NewGame, true},
        {P::Tie, Action::Esc, B::Ok, false},
        {P::Tie, Action::ClickOk, B::Ok, false},
        {P::Tie, Action::CloseBox, B::CloseBox, false},
        {P::Tie, Action::LetterN, B::NewGame, true},
        {P::EmptyGrid, Action::Enter, B::NewGame, true},
        {P::EmptyGrid, Action::Esc, B::Ok, false},
        {P::EmptyGrid, Action::ClickNewGame, B::NewGame, true},
        {P::EmptyGrid, Action::CloseBox, B::CloseBox, false},
    };
    for (const auto& c : cases) {
        // Registered before ShowResultPopup, which does not return until the dialog closes.
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<ResultPopupDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            // An access letter works only in the active window, and the window
            // system may make the pop-up active a moment after it shows.
            ASSERT_TRUE(QTest::qWaitFor([dialog] { return dialog->isActiveWindow(); }));
            Perform(dialog, c.action);
        });
        // ShowResultPopup returns the button that closed the modal dialog.
        const B answer = window->ShowResultPopup(c.popup, ResultPopupMessage(c.popup, state));
        EXPECT_EQ(answer, c.answer)
            << static_cast<int>(c.popup) << " " << static_cast<int>(c.action);
        // Reset before each case so every answer is applied to the same starting value.
        state.gblnNewGame = true;
        ApplyPopupAnswer(c.popup, answer, state);
        EXPECT_EQ(state.gblnNewGame, c.newGame);
        // Whatever the answer, the pop-up is hidden afterwards.
        EXPECT_FALSE(window->popupDialog(c.popup)->isVisible());
    }
}

// Each pop-up's frame, message, colour, tip, label rectangle, buttons, default button, movability
// and picture. The state is set so the messages name Anonymous 1 and show 5 and 16 matches.
TEST_F(Popups, FramesTextsAndButtonsAsDesigned) {
    state.gblnPlayer1 = true;
    state.gintWinMatches = 5;
    state.gintTieMatches = 16;
    const QColor blue(36, 64, 115), purple(128, 0, 128);
    const QString purpleTip =
        QStringLiteral("Purple, because the primary colors Red and Blue combine to make Magenta.");
    const struct {
        P popup;
        const char* caption;
        const char* text;
        QColor color;
        QString toolTip;
        QRect label;
        std::vector<std::pair<const char*, int>> buttons;  // caption, left
        const char* defaultButton;
        bool movable;
        bool picture;
    } cases[] = {
        {P::MatchYes,
         " Match = Yes",
         "Congratulations, Anonymous 1, you have a match!",
         blue,
         {},
         {7, 14, 293, 15},
         {{"&OK", 111}},
         "&OK",
         false,
         false},
        {P::MatchNo,
         " Match = No",
         "Sorry, Anonymous 1, no match.",
         blue,
         {},
         {6, 14, 295, 15},
         {{"&OK", 111}},
         "&OK",
         false,
         false},
        {P::Winner,
         " Winner!",
         "Anonymous 1, you win with 5 matches!",
         blue,
         {},
         {7, 14, 293, 15},
         {{"&Keep Playing", 31}, {"&New Game", 191}},
         "&New Game",
         false,
         true},
        {P::Tie,
         " It's a tie.",
         "It's a tie, with 16 matches each.",
         purple,
         purpleTip,
         {7, 14, 293, 15},
         {{"&OK", 31}, {"&New Game", 191}},
         "&New Game",
         true,
         true},
        {P::EmptyGrid,
         " No more squares.",
         "There are no more squares left to select.",
         purple,
         purpleTip,
         {7, 14, 293, 15},
         {{"&OK", 31}, {"&New Game", 191}},
         "&New Game",
         true,
         true},
    };
    for (const auto& c : cases) {
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<ResultPopupDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->windowTitle(), QString::fromLatin1(c.caption));
            // A fixed 307 by 82, with minimum equal to maximum, so it cannot be resized.
            EXPECT_EQ(dialog->size(), QSize(307, 82));
            EXPECT_EQ(dialog->minimumSize(), dialog->maximumSize());
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMinimizeButtonHint);
            EXPECT_FALSE(dialog->windowFlags() & Qt::WindowMaximizeButtonHint);
            EXPECT_FALSE(dialog->windowIcon().isNull());
            EXPECT_EQ(dialog->isMovable(), c.movable);
            VbLabel* label = dialog->messageLabel();
            EXPECT_EQ(label->caption(), QString::fromLatin1(c.text));
            EXPECT_EQ(label->textColor(), c.color);
            EXPECT_EQ(label->toolTip(), c.toolTip);
            EXPECT_EQ(label->geometry(), c.label);
            const auto buttons = dialog->findChildren<QPushButton*>();
            // Counting every push button also catches any extra one beyond the listed buttons.
            ASSERT_EQ(buttons.size(), static_cast<qsizetype>(c.buttons.size()));
            for (const auto& [text, left] : c.buttons) {
                const auto found = std::find_if(buttons.begin(), buttons.end(), [&](auto* b) {
                    return b->text() == QString::fromLatin1(text);
                });
                ASSERT_NE(found, buttons.end()) << text;
                // All buttons share top 42 and a size of 85 by 29; only their left edges differ.
                EXPECT_EQ((*found)->geometry(), QRect(left, 42, 85, 29)) << text;
                EXPECT_EQ((*found)->isDefault(), QString::fromLatin1(text) == c.defaultButton);
                if ((*found)->isDefault()) {
                    EXPECT_EQ(dialog->focusWidget(), *found)
                        << "the focus is on " << c.defaultButton;
                }
            }
            // Only Winner, Tie and EmptyGrid have the picture.
            auto* picture = dialog->findChild<SvgPicture*>(QStringLiteral("Picture1"));
            EXPECT_EQ(picture != nullptr, c.picture);
            if (picture != nullptr) {
                EXPECT_EQ(picture->geometry(), QRect(138, 40, 32, 32));
            }
            // Esc closes each pop-up so ShowResultPopup returns and the next case can run.
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
        window->ShowResultPopup(c.popup, ResultPopupMessage(c.popup, state));
    }
}

// A pop-up opens 373 pixels below the main frame's top, centred across it. For example, with a
// 500-pixel main frame and a 313-pixel pop-up, the left edge is (500 - 313) / 2 = 93 pixels in.
TEST_F(Popups, OpenBelowTheBoardCentredOnTheMainWindow) {
    // Moved off the screen corner so the offsets are measured from the window, not the screen.
    window->move(100, 60);
    QPoint placed;
    WhenModalOpens([&](QWidget* modal) {
        // The position is taken while the pop-up is still open.
        placed = modal->pos();
        modal->close();
    });
    window->ShowResultPopup(P::MatchNo, ResultPopupMessage(P::MatchNo, state));
    const QRect main = window->frameGeometry();
    const int popupWidth = window->popupDialog(P::MatchNo)->frameGeometry().width();
    EXPECT_EQ(placed.y(), main.top() + 373) << "5600 twips below the window's top";
    EXPECT_EQ(placed.x(), main.left() + (main.width() - popupWidth) / 2);
}

// A two-person game on the three-per-row grid, played by mouse: one miss, then every pair matched
// in turn, ending in a tie answered with New Game.
TEST_F(Popups, AGameInTheWindowAnswersThroughThePopUps) {
    state.gblnComputerMode = false;
    state.gstrPlayerName[0] = "Anonymous 2";
    state.gintCardsPerRow = 3;
    DealWithF5();
    const auto pairs = testing::Pairs(window->game());
    // A miss: the values show while the pop-up is open, then turn back.
    const int a = pairs[0].first, b = pairs[1].first;
    // A miss: the first squares of two different pairs.
    WhenModalOpens([&](QWidget* modal) {
        auto* dialog = qobject_cast<ResultPopupDialog*>(modal);
        EXPECT_EQ(dialog->popup(), P::MatchNo);
        EXPECT_EQ(dialog->messageLabel()->caption(), "Sorry, Anonymous 1, no match.");
        // The first square still shows its face while No Match is open.
        EXPECT_EQ(window->squareLabel(a)->background(), QColor(255, 255, 0));
        EXPECT_EQ(window->labelNamed("lblMovesPlayer(1)")->caption(), "1");
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(window->squareLabel(a), Qt::LeftButton);
    QTest::mouseClick(window->squareLabel(b), Qt::LeftButton);
    // After Enter, the missed square is face down again and the turn has passed.
    EXPECT_EQ(window->squareLabel(a)->caption(), "?");
    EXPECT_EQ(window->labelNamed("lblPlayerTurn")->caption(), "Anonymous 2");

    // Player 2 matches, then player 1, then player 2 again, and player 1 takes
    // the last pair: a tie answered with New Game deals at once.
    for (int pair = 0; pair < 4; ++pair) {
        // Each pass registers a new handler before its two clicks; the second click of the pair
        // opens the pop-up.
        WhenModalOpens([&, pair](QWidget* modal) {
            auto* dialog = qobject_cast<ResultPopupDialog*>(modal);
            if (pair < 3) {
                EXPECT_EQ(dialog->popup(), P::MatchYes);
                QTest::keyClick(dialog, Qt::Key_Return);
            } else {
                EXPECT_EQ(dialog->popup(), P::Tie);
                QTest::mouseClick(dialog->newGameButton(), Qt::LeftButton);
            }
        });
        QTest::mouseClick(window->squareLabel(pairs[static_cast<std::size_t>(pair)].first),
                          Qt::LeftButton);
        QTest::mouseClick(window->squareLabel(pairs[static_cast<std::size_t>(pair)].second),
                          Qt::LeftButton);
    }
    // The New Game answer leaves gblnNewGame set. The new deal clears the match counts but keeps
    // the tie.
    EXPECT_TRUE(state.gblnNewGame);
    EXPECT_EQ(window->labelNamed("lblTiePlayer(1)")->caption(), "1");
    EXPECT_EQ(window->labelNamed("lblMatchesPlayer(1)")->caption(), "0") << "a new deal";
    // All eight squares of the new deal are enabled and face down.
    for (int i = 1; i <= 8; ++i) {
        EXPECT_TRUE(window->squareLabel(i)->isEnabled());
        EXPECT_EQ(window->squareLabel(i)->caption(), "?");
    }
}

}  // namespace
}  // namespace talvo
