#pragma once

// A tour of every window a player can meet, each handed to a visitor while it
// is open: the main window with a board dealt against the computer, each menu,
// New Game in both modes with each message its names can bring, Options,
// Statistics with its records and with its notice, Help on each topic, About,
// each result pop-up and the message boxes of the main window, Statistics and
// About. The language tests read the texts of each stop; the screenshot
// program photographs them.

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <functional>

#include "core/help_topics.h"
#include "core/result_popups.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_about.h"
#include "ui/frm_help.h"
#include "ui/frm_new_game.h"
#include "ui/frm_options.h"
#include "ui/frm_statistics.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/name_combo_box.h"
#include "ui/widgets/setup_option_groups.h"

namespace talvo::testing {

// Each stop: its name ("New Game, two players") and the window on show.
using TourVisitor = std::function<void(const QString& stop, QWidget& window)>;

// A window fixture that can take the tour.
class WindowTour : public WindowFixture {
protected:
    void TourEveryWindow(TourVisitor visit) {
        visit_ = std::move(visit);
        MainWindowAndMenus();
        NewGameAndItsMessages();
        Options();
        Statistics();
        Help();
        About();
        ResultPopups();
        MainWindowMessages();
    }

    frmConcentration& Main() { return *window; }

    void Visit(const QString& stop, QWidget& window) {
        QApplication::processEvents();
        visit_(stop, window);
    }

    // A message box that the next action opens: visited, then closed with
    // its last button (Cancel where it has one, else OK).
    void VisitNextMessageBox(const QString& stop) {
        WhenModalOpens([this, stop](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            ASSERT_NE(box, nullptr) << stop.toStdString();
            Visit(stop, *box);
            QAbstractButton* cancel = box->button(QMessageBox::Cancel);
            (cancel != nullptr ? cancel : box->button(QMessageBox::Ok))->click();
        });
    }

    void MainWindowAndMenus() {
        DealFiveByFive(/*computer=*/true);
        ASSERT_TRUE(ActivateWindow(&Main()));
        Visit(QStringLiteral("Main window"), Main());
        int number = 0;
        for (QAction* title : Main().menuBar()->actions()) {
            ShowMenu(QStringLiteral("Menu %1").arg(++number), *title->menu());
        }
        ShowMenu(QStringLiteral("Pop-up menu"), *Main().popupMenu());
    }

    void ShowMenu(const QString& stop, QMenu& menu) {
        menu.popup(Main().mapToGlobal(QPoint(10, 30)));
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&menu));
        Visit(stop, menu);
        menu.hide();
    }

    // New Game against the computer, then for two people; then each name
    // the dialog refuses, with the message it shows; then Cancel.
    void NewGameAndItsMessages() {
        WhenModalOpens([this](QWidget* modal) {
            auto* dialog = qobject_cast<frmNewGame*>(modal);
            ASSERT_NE(dialog, nullptr);
            dialog->options().optHumanComputer()->click();
            Visit(QStringLiteral("New Game, against the computer"), *dialog);
            dialog->options().optHumanHuman()->click();
            Visit(QStringLiteral("New Game, two players"), *dialog);
            const struct {
                const char* stop;
                const char* player1;
                const char* player2;
            } refused[] = {{"Missing name", "", "Anonymous 2"},
                           {"Computer's name", "Computer", "Anonymous 2"},
                           {"Anonymous name", "Anonymous 2", "Ann"},
                           {"Duplicate names", "Ann", "Ann"}};
            for (const auto& names : refused) {
                TypeName(*dialog, kSlotPlayer1, names.player1);
                TypeName(*dialog, kSlotPlayer2, names.player2);
                VisitNextMessageBox(QStringLiteral("New Game: ") + QLatin1String(names.stop));
                dialog->cmdOK()->click();
            }
            dialog->cmdCancel()->click();
        });
        Main().mnuFileNewGame_Click();
    }

    static void TypeName(frmNewGame& dialog, int slot, const char* name) {
        QLineEdit* box = dialog.cboPlayer(slot)->lineEdit();
        box->selectAll();
        box->del();
        box->insert(QString::fromUtf8(name));
    }

    void Options() {
        WhenModalOpens([this](QWidget* modal) {
            auto* dialog = qobject_cast<frmOptions*>(modal);
            ASSERT_NE(dialog, nullptr);
            Visit(QStringLiteral("Options"), *dialog);
            dialog->cmdCancel()->click();
        });
        Main().mnuFileOptions_Click();
    }

    void Statistics() {
        Main().mnuViewStatistics_Click();
        frmStatistics* statistics = Main().statisticsWindow();
        ASSERT_NE(statistics, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(statistics));
        Visit(QStringLiteral("Statistics"), *statistics);
        auto* reset = statistics->findChild<QPushButton*>(QStringLiteral("cmdReset"));
        ASSERT_NE(reset, nullptr);
        VisitNextMessageBox(QStringLiteral("Statistics: Reset"));
        reset->click();
        statistics->ShowNoticeLayout();
        Visit(QStringLiteral("Statistics, records switched off"), *statistics);
        statistics->close();
    }

    void Help() {
        Main().mnuHelpContents_Click();
        frmHelp* help = Main().helpWindow();
        ASSERT_NE(help, nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(help));
        for (std::size_t topic = 0; topic < kHelpTopicCount; ++topic) {
            VbLabel* label = help->topicLabel(static_cast<HelpTopicId>(topic));
            ASSERT_NE(label, nullptr);
            QTest::mouseClick(label, Qt::LeftButton);
            Visit(QStringLiteral("Help, topic %1").arg(topic + 1), *help);
        }
        help->close();
    }

    void About() {
        frmAbout about(Main(), [](const QUrl&) { return false; });
        about.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&about));
        Visit(QStringLiteral("About"), about);
        auto* website = about.findChild<VbLabel*>(QStringLiteral("lblWebsite"));
        ASSERT_NE(website, nullptr);
        VisitNextMessageBox(QStringLiteral("About: no web browser"));
        QTest::mouseClick(website, Qt::LeftButton);
        about.close();
    }

    // Each pop-up as the rules fill it, with two-digit counts.
    void ResultPopups() {
        state.gintWinMatches = 13;
        state.gintTieMatches = 12;
        const struct {
            ResultPopup popup;
            const char* stop;
        } popups[] = {{ResultPopup::MatchYes, "Pop-up: a match"},
                      {ResultPopup::MatchNo, "Pop-up: no match"},
                      {ResultPopup::Winner, "Pop-up: a win"},
                      {ResultPopup::Tie, "Pop-up: a tie"},
                      {ResultPopup::EmptyGrid, "Pop-up: no squares left"}};
        for (const auto& shown : popups) {
            WhenModalOpens([this, stop = QString::fromLatin1(shown.stop)](QWidget* modal) {
                Visit(stop, *modal);
                QTest::keyClick(modal, Qt::Key_Escape);
            });
            Main().ShowResultPopup(shown.popup, ResultPopupMessage(shown.popup, state));
        }
    }

    void MainWindowMessages() {
        VisitNextMessageBox(QStringLiteral("Print question"));
        Main().mnuFilePrint_Click();
        VisitNextMessageBox(QStringLiteral("Exit question"));
        ASSERT_TRUE(ActivateWindow(&Main()));
        QTest::keyClick(&Main(), Qt::Key_Escape);
    }

    TourVisitor visit_;
};

}  // namespace talvo::testing
