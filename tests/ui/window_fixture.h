#pragma once

#include <gtest/gtest.h>

#include <QPushButton>
#include <QTest>

#include <filesystem>
#include <functional>
#include <memory>

#include "../core/fakes.h"
#include "../support/temp_dir.h"
#include "modal_answer.h"
#include "platform/std/ole_date.h"
#include "ui/frm_concentration.h"
#include "ui/frm_new_game.h"

namespace talvo::testing {

// The main window as the program starts it, with its data files in a directory
// of the test's own, a fixed clock and a seeded random source that counts its
// draws.
class WindowFixture : public ::testing::Test {
protected:
    void SetUp() override { StartWindow(); }
    void TearDown() override { scope.reset(); }

    // Answers the next modal window for as long as this test runs.
    void WhenModalOpens(std::function<void(QWidget*)> action, int tries = 2000) {
        testing::WhenModalOpens(scope.get(), std::move(action), tries);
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

    void StartWindow() {
        window = std::make_unique<frmConcentration>(state, random, dir.Path(), clock);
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
