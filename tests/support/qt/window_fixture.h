#pragma once

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>

#include "platform/std/ole_date.h"
#include "tests/support/fakes.h"
#include "tests/support/qt/activate_window.h"
#include "tests/support/qt/modal_answer.h"
#include "tests/support/temp_dir.h"
#include "ui/frm_concentration.h"
#include "ui/frm_new_game.h"
#include "ui/widgets/vb_label.h"

// A text in a failing test's message reads as text, not as bytes.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace talvo::testing {

// The main window as the program starts it, with its data files in a directory
// of the test's own, a fixed clock and a seeded random source that counts its
// draws.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { StartWindow(); }
    void TearDown() override { scope.reset(); }

    // Answers the next modal window for as long as this test runs.
    void WhenModalOpens(std::function<void(QWidget*)> action,
                        std::chrono::milliseconds patience = std::chrono::minutes(1)) {
        testing::WhenModalOpens(scope.get(), std::move(action), patience);
    }

    // Deals as a player does: F5 opens the New Game dialog, and OK is pressed
    // on it as it stands.
    void DealWithF5() {
        WhenModalOpens([](QWidget* modal) {
            auto* dialog = qobject_cast<frmNewGame*>(modal);
            ASSERT_NE(dialog, nullptr) << "F5 opens the New Game dialog";
            dialog->cmdOK()->click();
        });
        QTest::keyClick(window.get(), Qt::Key_F5);
        WaitUntilMainWindowActive();
    }

    // The main window takes the keyboard again once a dialog has gone.
    void WaitUntilMainWindowActive() {
        EXPECT_TRUE(
            QTest::qWaitFor([this] { return QApplication::activeWindow() == window.get(); }));
    }

    // Answers the next message box with OK or Cancel and remembers it.
    void AnswerMessageBox(bool ok) {
        WhenModalOpens([this, ok](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr);
            asked.push_back({box->windowTitle(), box->text(), box->icon(),
                             box->defaultButton() == box->button(QMessageBox::Cancel)});
            (ok ? box->button(QMessageBox::Ok) : box->button(QMessageBox::Cancel))->click();
        });
    }
    struct Asked {
        QString title, text;
        QMessageBox::Icon icon;
        bool cancelIsDefault;
    };
    std::vector<Asked> asked;

    // Two people on a 3 x 3 board; player 1 takes three pairs while player 2
    // misses, answering each pop-up with Esc and each message box with OK.
    // `atWarning` runs when the warning opens.
    void PlayToPlayerOnesWin(const std::function<void()>& atWarning) {
        const auto dealt = testing::Pairs(window->game());
        const std::function<void(QWidget*)> answer = [this, atWarning](QWidget* modal) {
            titles.push_back(modal->windowTitle());
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                atWarning();
                box->button(QMessageBox::Ok)->click();
            } else {
                QTest::keyClick(modal, Qt::Key_Escape);
            }
        };
        const int clicks[] = {dealt[0].first, dealt[0].second, dealt[2].first, dealt[3].first,
                              dealt[1].first, dealt[1].second, dealt[2].first, dealt[3].first,
                              dealt[2].first, dealt[2].second};
        for (std::size_t i = 0; i < std::size(clicks); ++i) {
            if (i % 2 == 1) {
                WhenModalOpens(answer);
                if (i == 9)
                    WhenModalOpens(answer);  // the warning, then the winner
            }
            QTest::mouseClick(window->squareLabel(clicks[i]), Qt::LeftButton);
            QTest::qWait(5);
        }
    }
    // The settings of a Human vs. Human game on 3 x 3, for the next deal.
    void TwoPeopleOnThreeByThree() {
        state.gblnComputerMode = false;
        state.gstrPlayerName[0] = "Anonymous 2";
        state.gintPlayerRecord[0] = 2;
        state.gintCardsPerRow = 3;
    }
    // A 5 X 5 board, two people unless the test says otherwise; pairs holds
    // the dealt pairs.
    void DealFiveByFive(bool computer = false) {
        state.gblnComputerMode = computer;
        if (!computer) {
            state.gstrPlayerName[0] = "Anonymous 2";
            state.gintPlayerRecord[0] = 2;
        }
        state.gintCardsPerRow = 5;
        DealWithF5();
        ASSERT_EQ(window->squareCount(), 24);
        pairs = Pairs(window->game());
    }
    std::vector<std::pair<int, int>> pairs;
    // The titles of the modal windows that PlayToPlayerOnesWin answered.
    std::vector<QString> titles;

    void StartWindow() { StartWindowIn(dir.Path()); }
    // The main window loaded and shown with its files in `programDirectory`.
    void StartWindowIn(const std::filesystem::path& programDirectory) {
        window = std::make_unique<frmConcentration>(state, random, programDirectory, clock);
        window->Form_Load();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    }

    std::unique_ptr<QObject> scope = std::make_unique<QObject>();
    TempDir dir;
    scmConcentration state;
    CountingRandom random{1};
    FixedClock clock{OleDateFromLocal(2026, 12, 12, 12, 0, 0)};
    std::unique_ptr<frmConcentration> window;
};

}  // namespace talvo::testing
