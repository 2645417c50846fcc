// What the game does with the window manager's word, through a window manager
// the test plays: windows placed once with the frame it foretells, placed
// again once framed when it foretells nothing (for a short while only), the
// not movable dialogs sent back after a drag, and the keyboard taken back
// after every modal window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include <algorithm>
#include <chrono>

#include "platform/std/units.h"
#include "tests/support/qt/fake_placement_clock.h"
#include "tests/support/qt/fake_window_manager.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_new_game.h"
#include "ui/result_popup_dialog.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

// The frames the tests' window manager draws, in logical pixels: one round
// the main window, with a title bar 7 pixels taller than the designed one, and
// another round the dialogs. The window manager gives them in device pixels:
// the program runs at scale 1 in ui_tests and at 1.5 and 2 in ui_scale_tests,
// and places every window at the same logical place at each.
const QMargins kMainFrame(6, 30, 6, 6);
const QMargins kDialogFrame(4, 26, 4, 4);

// A frame in the screen's device pixels.
QMargins Device(QMargins logical) {
    const qreal ratio = qApp->devicePixelRatio();
    return {qRound(logical.left() * ratio), qRound(logical.top() * ratio),
            qRound(logical.right() * ratio), qRound(logical.bottom() * ratio)};
}

// Counts the moves of a window once it is on the screen.
class MoveCounter : public QObject {
public:
    explicit MoveCounter(QWidget& window) { window.installEventFilter(this); }
    int moves = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Move && static_cast<QWidget*>(watched)->isVisible()) {
            ++moves;
        }
        return false;
    }
};

struct WindowManagerWord : testing::WindowFixture {
    void SetUp() override {
        windowManager.answer = Device(kMainFrame);
        WindowFixture::SetUp();
    }

    // The main window's outer rectangle, with the frame the window manager
    // draws round it.
    QRect MainOuter() const { return window->geometry().marginsAdded(kMainFrame); }

    // Where a dialog's client area belongs: centred on the main window, its
    // frame's top `offsetTwips` below the main window's, and as much lower as
    // the main window's title bar is taller than designed.
    QPoint DialogClientAt(const QWidget& dialog, int offsetTwips, QMargins dialogFrame) const {
        const QRect main = MainOuter();
        const int outerWidth = dialog.width() + dialogFrame.left() + dialogFrame.right();
        const int taller = std::max(0, kMainFrame.top() - kDesignedFrame.top());
        return QPoint(main.left() + (main.width() - outerWidth) / 2,
                      main.top() + TwipsToPixels(offsetTwips) + taller) +
               QPoint(dialogFrame.left(), dialogFrame.top());
    }

    bool WasAskedBeforeShowing(const QWidget& shown) const {
        return std::any_of(windowManager.frameRequests.begin(), windowManager.frameRequests.end(),
                           [&](const auto& request) {
                               return request.window == shown.windowHandle() && !request.wasVisible;
                           });
    }

    testing::FakeWindowManager windowManager;
    testing::FakePlacementClock clock;
};

TEST_F(WindowManagerWord, TheMainWindowShowsCentredWithTheFrameForetold) {
    EXPECT_TRUE(WasAskedBeforeShowing(*window));
    const QRect screen = window->screen()->geometry();
    const QRect outer = MainOuter();
    EXPECT_EQ(outer.left(), screen.left() + (screen.width() - outer.width()) / 2);
    EXPECT_EQ(outer.top(), screen.top() + (screen.height() - outer.height()) / 2);

    // Framed as foretold: nothing moves.
    MoveCounter moves(*window);
    const QRect placed = window->geometry();
    windowManager.Publish(*window, Device(kMainFrame));
    QTest::qWait(20);
    EXPECT_EQ(window->geometry(), placed);
    EXPECT_EQ(moves.moves, 0);
}

TEST_F(WindowManagerWord, ADialogShowsOnceWhereItBelongsWithItsOwnFrameForetold) {
    windowManager.answer = Device(kDialogFrame);
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        seen = true;
        auto* about = qobject_cast<frmAbout*>(modal);
        ASSERT_NE(about, nullptr);
        EXPECT_TRUE(WasAskedBeforeShowing(*about));
        EXPECT_EQ(about->geometry().topLeft(), DialogClientAt(*about, 1360, kDialogFrame));
        // Framed as foretold: it does not move.
        MoveCounter moves(*about);
        windowManager.Publish(*about, Device(kDialogFrame));
        QTest::qWait(20);
        EXPECT_EQ(moves.moves, 0);
        about->okButton()->click();
    });
    window->menuAction(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_TRUE(seen);
    WaitUntilMainWindowActive();

    // New Game is asked for once: the second opening knows its frame.
    int openings = 0;
    QWindow* newGame = nullptr;
    for (int i = 0; i < 2; ++i) {
        WhenModalOpens([&](QWidget* modal) {
            ++openings;
            auto* dialog = qobject_cast<frmNewGame*>(modal);
            ASSERT_NE(dialog, nullptr);
            newGame = dialog->windowHandle();
            EXPECT_EQ(dialog->geometry().topLeft(), DialogClientAt(*dialog, 800, kDialogFrame));
            dialog->cmdCancel()->click();
        });
        QTest::keyClick(window.get(), Qt::Key_F5);
        WaitUntilMainWindowActive();
    }
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(std::count_if(windowManager.frameRequests.begin(), windowManager.frameRequests.end(),
                            [&](const auto& request) { return request.window == newGame; }),
              1);
}

// A window manager that takes the request but does not answer: the dialog is
// placed with the main window's frame, and again once it is framed itself.
TEST_F(WindowManagerWord, WithoutAnAnswerADialogIsPlacedAgainOnceFramed) {
    windowManager.answer.reset();
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        seen = true;
        auto* dialog = qobject_cast<frmNewGame*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->geometry().topLeft(), DialogClientAt(*dialog, 800, kMainFrame));
        windowManager.Publish(*dialog, Device(kDialogFrame));
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return dialog->geometry().topLeft() == DialogClientAt(*dialog, 800, kDialogFrame);
        }));
        dialog->cmdCancel()->click();
    });
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_TRUE(seen);
}

TEST_F(WindowManagerWord, APlacingAgainThatDoesNotComeInTimeIsDropped) {
    windowManager.answer.reset();
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        seen = true;
        auto* dialog = qobject_cast<frmNewGame*>(modal);
        ASSERT_NE(dialog, nullptr);
        const QPoint placed = dialog->geometry().topLeft();
        clock.Advance(kPlaceAgainPatience + std::chrono::milliseconds(1));
        windowManager.Publish(*dialog, Device(kDialogFrame));
        QTest::qWait(50);
        EXPECT_EQ(dialog->geometry().topLeft(), placed);
        dialog->cmdCancel()->click();
    });
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_TRUE(seen);
}

TEST_F(WindowManagerWord, ADialogDraggedAwayGoesBackOnceDropped) {
    bool seen = false;
    WhenModalOpens([&](QWidget* modal) {
        seen = true;
        auto* dialog = qobject_cast<frmNewGame*>(modal);
        ASSERT_NE(dialog, nullptr);
        const QPoint placed = dialog->geometry().topLeft();
        // The window manager drags it while the player holds the mouse.
        windowManager.mouseButtonHeld = true;
        dialog->move(dialog->pos() + QPoint(100, 50));
        QTest::qWait(200);
        EXPECT_EQ(dialog->geometry().topLeft(), placed + QPoint(100, 50))
            << "left alone while the mouse holds it";
        windowManager.mouseButtonHeld = false;
        EXPECT_TRUE(QTest::qWaitFor([&] { return dialog->geometry().topLeft() == placed; }, 1000));
        dialog->cmdCancel()->click();
    });
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_TRUE(seen);
}

// The player clicks the main window while a modal window is open: the window
// manager gives it the keyboard then and says nothing more when the modal
// window goes. The main window takes the keyboard back all the same, and its
// shortcut keys work at once.
TEST_F(WindowManagerWord, TheKeyboardComesBackAfterADialogAndAfterAMessageBox) {
    windowManager.grantsActivation = false;
    const auto clickMainWindowThenClose = [this](QWidget* modal) {
        windowManager.keyboard = window->windowHandle();
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            box->button(QMessageBox::Cancel)->click();
        } else {
            modal->close();
        }
    };

    WhenModalOpens(clickMainWindowThenClose);
    window->menuAction(QStringLiteral("mnuHelpAbout"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }))
        << "after a dialog";
    EXPECT_GE(windowManager.keyboardNews, 1);

    windowManager.keyboard = nullptr;
    WhenModalOpens(clickMainWindowThenClose);
    QTest::keyClick(window.get(), Qt::Key_Escape);  // the question to quit
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }))
        << "after a message box";
    EXPECT_GE(windowManager.keyboardNews, 2);

    QTest::keyClick(QApplication::activeWindow(), Qt::Key_F9);
    EXPECT_NE(window->statisticsWindow(), nullptr) << "F9 works at once";
}

// The computer's pop-up follows the player's at once: it shows only once the
// main window has had the keyboard back for a moment (a screen reader would
// otherwise hear the main window's late activation inside it and read the
// pop-up twice), and it does not wait for ever for a main window that never
// becomes active again.
TEST_F(WindowManagerWord, APopUpRightAfterAnotherWaitsForTheMainWindowForAMomentOnly) {
    windowManager.answer = Device(kDialogFrame);
    const PopupMessage message = ResultPopupMessage(ResultPopup::MatchNo, state);

    PlacementTime firstClosed;
    PlacementTime secondShown;
    WhenModalOpens([&](QWidget* modal) {
        qobject_cast<ResultPopupDialog*>(modal)->okButton()->click();
        firstClosed = clock.Now();
    });
    window->ShowResultPopup(ResultPopup::MatchNo, message);
    WhenModalOpens([&](QWidget* modal) {
        secondShown = clock.Now();
        qobject_cast<ResultPopupDialog*>(modal)->okButton()->click();
    });
    window->ShowResultPopup(ResultPopup::MatchNo, message);
    EXPECT_GE(secondShown - firstClosed, kSettleAfterModal);
    EXPECT_LT(secondShown - firstClosed, kSettleAfterModal + 2 * kWaitStep);

    // Another program's window keeps the keyboard: the pop-up still comes,
    // once the patience has run out.
    clock.Advance(kSettleAfterModal);
    QWidget other;
    other.resize(100, 100);
    other.show();
    testing::ActivateWindow(&other);
    bool shown = false;
    WhenModalOpens([&](QWidget* modal) {
        shown = true;
        qobject_cast<ResultPopupDialog*>(modal)->okButton()->click();
    });
    const PlacementTime asked = clock.Now();
    const int pausesBefore = clock.pauses;
    window->ShowResultPopup(ResultPopup::MatchNo, message);
    EXPECT_TRUE(shown);
    EXPECT_GE(clock.Now() - asked, kOwnerActivationPatience);
    EXPECT_EQ(clock.pauses - pausesBefore, kOwnerActivationPatience / kWaitStep);
}

}  // namespace
}  // namespace talvo
