// The mouse on the main window as a player uses it, sent through the window
// system so that Qt makes double-clicks of quick clicks: a double-click on a
// square, clicks beside a square, the right button over squares out of play.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QTest>

#include "tests/support/qt/window_fixture.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

struct Mouse : testing::WindowFixture {
    // Two people on a 3 x 3 board: no draw but the deal's.
    void DealForTwoPeople() {
        state.gblnComputerMode = false;
        state.gstrPlayerName[0] = "Anonymous 2";
        state.gintPlayerRecord[0] = 2;
        state.gintCardsPerRow = 3;
        DealWithF5();
        pairs = testing::Pairs(window->game());
    }
    // A point of the client area in the coordinates of the window's handle.
    QPoint InWindow(QPoint client) const {
        return window->clientArea()->mapTo(window.get(), client);
    }
    QPoint CentreOf(int square) const { return window->squareLabel(square)->geometry().center(); }
    void DoubleClick(QPoint client, Qt::MouseButton button = Qt::LeftButton) {
        QTest::mouseDClick(window->windowHandle(), button, {}, InWindow(client));
    }
    // Answers every result pop-up with Enter, counting them.
    void AnswerPopups(int count) {
        for (int i = 0; i < count; ++i) {
            WhenModalOpens([this](QWidget* modal) {
                ++popupsShown;
                QTest::keyClick(modal, Qt::Key_Return);
            });
        }
    }
    // Takes the first pair, answering its pop-up.
    void MatchFirstPair() {
        AnswerPopups(1);
        QTest::mouseClick(window->squareLabel(pairs[0].first), Qt::LeftButton);
        QTest::mouseClick(window->squareLabel(pairs[0].second), Qt::LeftButton);
        ASSERT_EQ(popupsShown, 1);
        ASSERT_FALSE(window->squareLabel(pairs[0].first)->isEnabled());
    }
    std::vector<std::pair<int, int>> pairs;
    int popupsShown = 0;
};

TEST_F(Mouse, ADoubleClickOnASquareIsOneClickWithOneMemoryTest) {
    DealWithF5();  // Human vs. Computer at Medium
    const int draws = random.draws;
    DoubleClick(CentreOf(5));
    EXPECT_EQ(random.draws, draws + 1) << "one memory test";
    VbLabel* square = window->squareLabel(5);
    EXPECT_EQ(square->background(), QColor(255, 255, 0));
    EXPECT_EQ(square->caption().toInt(), window->game().Game().mintDealtCards[5]);
    EXPECT_FALSE(window->game().Game().mblnFirstCard);
    EXPECT_EQ(window->game().Game().mintPick[0], 5);
}

TEST_F(Mouse, ADoubleClickThatCompletesAPairScoresItOnce) {
    DealForTwoPeople();
    const int a = pairs[0].first, b = pairs[1].first;  // a miss
    DoubleClick(CentreOf(a));
    AnswerPopups(1);
    DoubleClick(CentreOf(b));
    QTest::qWait(20);
    EXPECT_EQ(popupsShown, 1);
    const GameState& game = window->game().Game();
    EXPECT_EQ(game.mintMoves[1], 1);
    EXPECT_EQ(game.mintMoves[0], 0);
    EXPECT_TRUE(game.mblnFirstCard) << "player 2 has not started a pair";
    EXPECT_FALSE(state.gblnPlayer1);
    EXPECT_EQ(window->squareLabel(b)->caption(), "?");
    EXPECT_EQ(window->squareLabel(b)->background(), QColor(192, 255, 255));
}

TEST_F(Mouse, AQuickClickOnASquareJustAfterAClickBesideItIsStillAClick) {
    // The second press lands within the double-click distance of the first,
    // so Qt makes it a double-click; but the first press was on the board,
    // not on the square, and the square takes it as its own click.
    DealWithF5();  // 4 x 4: square 2 starts at 210
    const QRect square = window->squareLabel(2)->geometry();
    const QPoint beside(square.left() - 2, square.center().y());
    const QPoint inside(square.left() + 2, square.center().y());
    ASSERT_EQ(window->clientArea()->childAt(beside), nullptr) << "the gap between squares";
    const int draws = random.draws;
    const int time = QTest::lastMouseTimestamp + 1000;
    QWindow* handle = window->windowHandle();
    const auto send = [&](QPoint client, QEvent::Type type, Qt::MouseButtons buttons, int at) {
        const QPoint local = InWindow(client);
        qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), buttons, Qt::LeftButton,
                            type, {}, at);
    };
    send(beside, QEvent::MouseButtonPress, Qt::LeftButton, time);
    send(beside, QEvent::MouseButtonRelease, Qt::NoButton, time + 10);
    send(inside, QEvent::MouseButtonPress, Qt::LeftButton, time + 20);
    send(inside, QEvent::MouseButtonRelease, Qt::NoButton, time + 30);
    QTest::lastMouseTimestamp = time + 2000;
    QApplication::processEvents();
    EXPECT_EQ(window->squareLabel(2)->background(), QColor(255, 255, 0));
    EXPECT_EQ(random.draws, draws + 1);
}

TEST_F(Mouse, ADoubleClickOnTheBoardOrOnARemovedSquareDoesNothing) {
    DealForTwoPeople();
    MatchFirstPair();
    const int removed = pairs[0].first;
    const GameState before = window->game().Game();
    const int draws = random.draws;
    bool modalOpened = false;
    WhenModalOpens(
        [&](QWidget* modal) {
            modalOpened = true;
            modal->close();
        },
        std::chrono::seconds(1));
    DoubleClick(QPoint(60, 420));  // the board's background
    DoubleClick(CentreOf(removed));
    QTest::qWait(30);
    EXPECT_FALSE(modalOpened);
    EXPECT_FALSE(window->popupMenu()->isVisible());
    EXPECT_EQ(random.draws, draws);
    EXPECT_EQ(window->game().Game().mblnFirstCard, before.mblnFirstCard);
    EXPECT_EQ(window->game().Game().mintMoves, before.mintMoves);
    EXPECT_EQ(window->squareLabel(removed)->caption(), "");
    for (int i = 1; i <= window->squareCount(); ++i) {
        if (window->squareLabel(i)->isEnabled()) {
            EXPECT_EQ(window->squareLabel(i)->caption(), "?") << "square " << i;
        }
    }
}

TEST_F(Mouse, ARightClickOnARemovedSquareOpensThePopUpMenu) {
    DealForTwoPeople();
    MatchFirstPair();
    QMenu* all = window->popupMenu();
    const QPoint at = CentreOf(pairs[0].first);
    QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, InWindow(at));
    EXPECT_TRUE(all->isVisible());
    EXPECT_LE((all->pos() - window->clientArea()->mapToGlobal(at)).manhattanLength(), 2)
        << "at the mouse";
    all->hide();
}

TEST_F(Mouse, CheatModeShowsTheValuesOfRemovedSquaresThenEmptiesThem) {
    DealForTwoPeople();
    MatchFirstPair();
    const auto value = [this](int i) {
        return QString::number(window->game().Game().mintDealtCards[static_cast<std::size_t>(i)]);
    };
    window->menuAction("mnuViewCheatMode")->trigger();
    for (int i = 1; i <= window->squareCount(); ++i) {
        EXPECT_EQ(window->squareLabel(i)->caption(), value(i)) << "square " << i;
    }
    for (const int removed : {pairs[0].first, pairs[0].second}) {
        EXPECT_FALSE(window->squareLabel(removed)->isEnabled()) << "drawn grey";
    }
    window->menuAction("mnuViewCheatMode")->trigger();
    for (int i = 1; i <= window->squareCount(); ++i) {
        const bool out = i == pairs[0].first || i == pairs[0].second;
        EXPECT_EQ(window->squareLabel(i)->caption(), out ? "" : "?") << "square " << i;
    }
}

}  // namespace
}  // namespace talvo
