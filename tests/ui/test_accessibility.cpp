// What screen readers find on the main window, walked through Qt's
// accessibility interfaces from the window down: every square a button named
// by its row, column and state, the score panels and the turn label with their
// texts, the pop-ups with the pair they score, and the computer's turn.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include <algorithm>
#include <map>

#include "ui/board_keyboard.h"
#include "ui/result_popup_dialog.h"
#include "ui/vb_label.h"
#include "window_fixture.h"

namespace talvo {
namespace {

using testing::Pairs;

// "row 3, column 4" for square i of a 5 X 5 board, counted here on its own:
// the centre cell, the 13th, holds no square.
QString PlaceOn5x5(int square) {
    const int cell = square <= 12 ? square : square + 1;
    return QStringLiteral("row %1, column %2").arg((cell - 1) / 5 + 1).arg((cell - 1) % 5 + 1);
}

QString Capitalised(QString text) {
    text[0] = text[0].toUpper();
    return text;
}

struct Accessibility : testing::WindowFixture {
    // Every interface below the given one, by the object it stands for.
    static void Walk(QAccessibleInterface* node, std::map<QObject*, QAccessibleInterface*>& found,
                     int depth = 0) {
        ASSERT_LT(depth, 20);
        if (node->object() != nullptr) {
            found[node->object()] = node;
        }
        for (int i = 0; i < node->childCount(); ++i) {
            QAccessibleInterface* child = node->child(i);
            ASSERT_NE(child, nullptr);
            EXPECT_EQ(child->parent()->object(), node->object());
            Walk(child, found, depth + 1);
        }
    }
    // The interface of a widget of the main window, found from the window down.
    QAccessibleInterface* Find(QObject* object) {
        std::map<QObject*, QAccessibleInterface*> found;
        Walk(QAccessible::queryAccessibleInterface(window.get()), found);
        const auto it = found.find(object);
        return it == found.end() ? nullptr : it->second;
    }
    QAccessibleInterface* Square(int square) {
        QAccessibleInterface* node = Find(window->squareLabel(square));
        EXPECT_NE(node, nullptr) << "square " << square << " is in the tree";
        return node;
    }
    QAccessibleInterface* Label(const char* name) {
        QAccessibleInterface* node = Find(window->labelNamed(QString::fromLatin1(name)));
        EXPECT_NE(node, nullptr) << name << " is in the tree";
        return node;
    }
    QString Value(int square) const {
        return QString::number(
            window->game().Game().mintDealtCards[static_cast<std::size_t>(square)]);
    }
};

TEST_F(Accessibility, AfterADealEverySquareIsAButtonNamedByItsRowColumnAndState) {
    DealFiveByFive();
    for (int i = 1; i <= 24; ++i) {
        QAccessibleInterface* square = Square(i);
        ASSERT_NE(square, nullptr);
        EXPECT_EQ(square->role(), QAccessible::Button) << i;
        EXPECT_EQ(square->text(QAccessible::Name), Capitalised(PlaceOn5x5(i)) + ", face down");
        EXPECT_EQ(square->text(QAccessible::Description),
                  QStringLiteral("Square %1 of 24: %2, face down. Space or Enter turns it up.")
                      .arg(i)
                      .arg(PlaceOn5x5(i)));
        EXPECT_FALSE(square->state().disabled) << i;
        EXPECT_TRUE(square->state().focusable) << i;
        EXPECT_EQ(square->parent()->object(), window->clientArea());
        ASSERT_NE(square->actionInterface(), nullptr);
        EXPECT_TRUE(square->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
    EXPECT_EQ(Square(13)->text(QAccessible::Name), "Row 3, column 4, face down");

    const struct {
        const char* label;
        const char* name;
        const char* description;
    } kPanels[] = {
        {"lblPlayer1Header", "Player 1", ""},
        {"lblPlayer2Header", "Player 2", ""},
        {"lblMatches1Header", "Matches", ""},
        {"lblWin2Header", "W", "Win, Loss & Tie for current pair of players."},
        {"lblNamePlayer(1)", "Anonymous 1", "Player 1"},
        {"lblNamePlayer(0)", "Anonymous 2", "Player 2"},
        {"lblMatchesPlayer(1)", "0", "Matches of Anonymous 1"},
        {"lblMatchesPlayer(0)", "0", "Matches of Anonymous 2"},
        {"lblMovesPlayer(1)", "0", "Moves of Anonymous 1"},
        {"lblMovesPlayer(0)", "0", "Moves of Anonymous 2"},
        {"lblWinPlayer(1)", "0", "Wins of Anonymous 1"},
        {"lblLossPlayer(0)", "0", "Losses of Anonymous 2"},
        {"lblTiePlayer(1)", "0", "Ties of Anonymous 1"},
        {"lblPlayerTurnHeader", "Player's Turn", ""},
        {"lblPlayerTurn", "Anonymous 1", ""},
    };
    for (const auto& panel : kPanels) {
        QAccessibleInterface* label = Label(panel.label);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->role(), QAccessible::StaticText) << panel.label;
        EXPECT_EQ(label->text(QAccessible::Name), panel.name) << panel.label;
        EXPECT_EQ(label->text(QAccessible::Description), panel.description) << panel.label;
    }
}

TEST_F(Accessibility, AfterAMatchTheSquaresSayMatchedAndThePopUpSaysThePair) {
    DealFiveByFive();
    const auto [first, second] = pairs[0];
    QTest::mouseClick(window->squareLabel(first), Qt::LeftButton);
    EXPECT_EQ(Square(first)->text(QAccessible::Name),
              Capitalised(PlaceOn5x5(first)) + ", showing " + Value(first));

    QString name, description, message;
    std::map<QObject*, QAccessibleInterface*> inPopup;
    QObject* popup = nullptr;
    WhenModalOpens([&](QWidget* modal) {
        popup = modal;
        QAccessibleInterface* node = QAccessible::queryAccessibleInterface(modal);
        name = node->text(QAccessible::Name);
        description = node->text(QAccessible::Description);
        Walk(node, inPopup);
        message = static_cast<ResultPopupDialog*>(modal)->messageLabel()->caption();
        QTest::keyClick(modal, Qt::Key_Return);
    });
    QTest::mouseClick(window->squareLabel(second), Qt::LeftButton);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(name, " Match = Yes");
    EXPECT_EQ(message, "Congratulations, Anonymous 1, you have a match!");
    EXPECT_EQ(description, "Anonymous 1 turned up " + PlaceOn5x5(first) + ", showing " +
                               Value(first) + ", and " + PlaceOn5x5(second) + ", showing " +
                               Value(second) + ". " + message);
    const bool messageInTree = std::any_of(inPopup.begin(), inPopup.end(), [&](const auto& entry) {
        return entry.second->role() == QAccessible::StaticText &&
               entry.second->text(QAccessible::Name) == message;
    });
    EXPECT_TRUE(messageInTree) << "the pop-up's message is in its tree";

    for (const int square : {first, second}) {
        EXPECT_EQ(Square(square)->text(QAccessible::Name),
                  Capitalised(PlaceOn5x5(square)) + ", matched");
        EXPECT_TRUE(Square(square)->state().disabled);
        EXPECT_FALSE(Square(square)->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
        EXPECT_TRUE(
            Square(square)->text(QAccessible::Description).endsWith(", matched, out of play."));
    }
    EXPECT_EQ(Label("lblMatchesPlayer(1)")->text(QAccessible::Name), "1");
    EXPECT_EQ(Label("lblPlayerTurn")->text(QAccessible::Name), "Anonymous 2");
}

TEST_F(Accessibility, TheComputersSquaresAndResultAreAnnouncedWhenItsTurnIsScored) {
    DealFiveByFive(/*computer=*/true);
    struct Scored {
        QString description;
        std::array<int, 2> pick;
        QString message;
    };
    std::vector<Scored> scored;
    for (int k = 0; k < 2; ++k) {
        WhenModalOpens([&](QWidget* modal) {
            scored.push_back(
                {QAccessible::queryAccessibleInterface(modal)->text(QAccessible::Description),
                 window->game().Game().mintPick,
                 static_cast<ResultPopupDialog*>(modal)->messageLabel()->caption()});
            QTest::keyClick(modal, Qt::Key_Return);
        });
    }
    QTest::mouseClick(window->squareLabel(pairs[0].first), Qt::LeftButton);
    QTest::mouseClick(window->squareLabel(pairs[1].first), Qt::LeftButton);  // a miss
    ASSERT_EQ(scored.size(), 2u) << "the person's pop-up, then the computer's";
    EXPECT_TRUE(scored[0].description.startsWith("Anonymous 1 turned up " +
                                                 PlaceOn5x5(pairs[0].first) + ", showing "));
    const auto [a, b] = scored[1].pick;
    const QString computer = "Computer turned up " + PlaceOn5x5(a) + ", showing " + Value(a) +
                             ", and " + PlaceOn5x5(b) + ", showing " + Value(b) + ". " +
                             scored[1].message;
    EXPECT_EQ(scored[1].description, computer);
    EXPECT_TRUE(scored[1].message.contains("Computer")) << scored[1].message.toStdString();

    // The turn label keeps it for screen readers once the turn is back with
    // the person, until the next deal.
    EXPECT_EQ(Label("lblPlayerTurn")->text(QAccessible::Name), "Anonymous 1");
    EXPECT_EQ(Label("lblPlayerTurn")->text(QAccessible::Description), computer);

    window->activateWindow();  // as the window manager does when the pop-up has gone
    WaitUntilMainWindowActive();
    DealWithF5();
    EXPECT_EQ(Label("lblPlayerTurn")->text(QAccessible::Description), "") << "a new game";
}

TEST_F(Accessibility, TheSquareInTheKeyboardFrameIsTheFocusOfScreenReaders) {
    DealFiveByFive();
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    ASSERT_EQ(window->keyboard().square(), 1);
    EXPECT_TRUE(Square(1)->state().focused);
    QTest::keyClick(window->windowHandle(), Qt::Key_Right);
    EXPECT_TRUE(Square(2)->state().focused);
    EXPECT_FALSE(Square(1)->state().focused);
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(window.get())->focusChild();
    while (focus != nullptr && focus->focusChild() != nullptr && focus->focusChild() != focus) {
        focus = focus->focusChild();
    }
    ASSERT_NE(focus, nullptr);
    EXPECT_EQ(focus->object(), window->squareLabel(2));
    EXPECT_EQ(Find(window->keyboard().frame()), nullptr) << "the frame itself is not read out";

    QTest::keyClick(window->windowHandle(), Qt::Key_Space);
    EXPECT_EQ(Square(2)->text(QAccessible::Name), "Row 1, column 2, showing " + Value(2));
}

TEST_F(Accessibility, PressingASquareThroughItsInterfaceIsAClick) {
    DealFiveByFive(/*computer=*/true);
    const int draws = random.draws;
    Square(5)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(window->squareLabel(5)->background(), QColor(255, 255, 0));
    EXPECT_EQ(window->squareLabel(5)->caption(), Value(5));
    EXPECT_EQ(random.draws, draws + 1) << "with its memory test, as a click";
    EXPECT_EQ(window->game().Game().mintPick[0], 5);
}

}  // namespace
}  // namespace talvo
