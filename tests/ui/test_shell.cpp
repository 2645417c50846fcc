// The main window's shell: menus and keys, the pop-up menu, exit, print, cheat
// mode, the start-up with its data files, and where other windows are placed.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>

#include <fstream>
#include <sstream>

#include "platform/std/units.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

// Adds one helper to the window fixture: a menu item looked up by its object name. A missing item
// is reported with EXPECT_NE rather than ASSERT_NE, because gtest's ASSERT macros can only be used
// in functions that return void; the null pointer is still handed back to the caller.
struct Shell : testing::WindowFixture {
    QAction* Action(const char* name) {
        QAction* action = window->menuAction(QString::fromLatin1(name));
        EXPECT_NE(action, nullptr) << name;
        return action;
    }
};

// Copies the menu's QList of actions into a std::vector, so that sizes and indexes can be compared
// with the std::size_t values used in the tables below.
std::vector<QAction*> ItemsOf(QMenu* menu) {
    const auto actions = menu->actions();
    return {actions.begin(), actions.end()};
}

// Walks the bar's menus in order and checks each menu's object name and title, then each item's
// name, caption, separator flag and key against the table.
TEST_F(Shell, MenuBarItemsCaptionsAndKeys) {
    const struct {
        const char* menu;
        const char* menuCaption;
        // Each row holds the object name, the caption and the key; an empty caption marks the row
        // as a separator, as with mnuFileDash.
        std::vector<std::tuple<const char*, const char*, QKeySequence>> items;  // "" separator
    } menus[] = {
        {"mnuFile",
         "&File",
         {{"mnuFileNewGame", "&New Game...", QKeySequence(Qt::Key_F5)},
          {"mnuFileOptions", "&Options...", QKeySequence(Qt::CTRL | Qt::Key_O)},
          {"mnuFilePrint", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P)},
          {"mnuFileDash", "", {}},
          {"mnuFileExit", "E&xit", QKeySequence(Qt::CTRL | Qt::Key_Q)}}},
        {"mnuView",
         "&View",
         {{"mnuViewStatistics", "&Statistics...", QKeySequence(Qt::Key_F9)},
          {"mnuViewCheatMode", "Cheat &Mode", QKeySequence(Qt::Key_F12)}}},
        {"mnuHelp",
         "&Help",
         {{"mnuHelpContents", "&Contents...", QKeySequence(Qt::Key_F1)},
          {"mnuHelpAbout", "&About Concentration...", QKeySequence()}}},
    };
    // The bar must hold exactly three entries before it is indexed, because the table has three
    // menus and bar[m] is read for each of them.
    const auto bar = window->menuBar()->actions();
    ASSERT_EQ(bar.size(), 3);
    for (std::size_t m = 0; m < std::size(menus); ++m) {
        QMenu* menu = bar[static_cast<qsizetype>(m)]->menu();
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->objectName(), menus[m].menu);
        EXPECT_EQ(menu->title(), menus[m].menuCaption);
        const auto items = ItemsOf(menu);
        ASSERT_EQ(items.size(), menus[m].items.size()) << menus[m].menu;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto& [name, caption, key] = menus[m].items[i];
            EXPECT_EQ(items[i]->objectName(), name);
            // An item should be a separator exactly when its expected caption is empty, so a
            // caption that is missing or a separator that has been dropped both fail here.
            EXPECT_EQ(items[i]->isSeparator(), std::string(caption).empty()) << name;
            EXPECT_EQ(items[i]->text(), caption);
            EXPECT_EQ(items[i]->shortcut(), key) << name;
        }
    }
    EXPECT_TRUE(Action("mnuViewCheatMode")->isCheckable());
    // Options is enabled because the fixture starts in a fresh directory, where the records file
    // gets created and opened.
    EXPECT_TRUE(Action("mnuFileOptions")->isEnabled()) << "records are on";
}

// The pop-up menu is not reachable from the bar. It holds ten rows, three of them separators, and
// none of them has a key, unlike its counterparts on the bar.
TEST_F(Shell, PopUpMenuItemsInOrderWithoutKeys) {
    QMenu* all = window->popupMenu();
    EXPECT_EQ(all->objectName(), "mnuAll");
    EXPECT_EQ(all->title(), "All");
    // A QMenu's menuAction is the entry that would stand for it on a bar, so its absence from the
    // bar's actions means the pop-up is not attached there.
    EXPECT_FALSE(window->menuBar()->actions().contains(all->menuAction()));
    const std::pair<const char*, const char*> expected[] = {
        {"mnuAllNewGame", "&New Game..."},
        {"mnuAllPrint", "&Print"},
        {"mnuAllDash1", ""},
        {"mnuAllStatistics", "&Statistics..."},
        {"mnuAllCheatMode", "Cheat &Mode"},
        {"mnuAllDash2", ""},
        {"mnuAllContents", "Help &Contents..."},
        {"mnuAllAbout", "&About Concentration..."},
        {"mnuAllDash3", ""},
        {"mnuAllExit", "E&xit"},
    };
    const auto items = ItemsOf(all);
    ASSERT_EQ(items.size(), std::size(expected));
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i]->objectName(), expected[i].first);
        EXPECT_EQ(items[i]->text(), expected[i].second);
        EXPECT_TRUE(items[i]->shortcut().isEmpty());
    }
}

// With the defaults the first deal gives 16 squares. Square 1 is turned up, and then New Game from
// the pop-up menu deals again, so square 1 shows "?" once more.
TEST_F(Shell, NewGameByKeyAndByThePopUpMenuDeals) {
    DealWithF5();
    EXPECT_EQ(window->squareCount(), 16);
    QTest::mouseClick(window->squareLabel(1), Qt::LeftButton);
    // The handler is installed before the item is triggered, so it is already waiting when the New
    // Game dialog appears, and it presses OK there.
    WhenModalOpens([](QWidget* modal) {
        ASSERT_NE(qobject_cast<frmNewGame*>(modal), nullptr);
        static_cast<frmNewGame*>(modal)->cmdOK()->click();
    });
    Action("mnuAllNewGame")->trigger();
    EXPECT_EQ(window->squareLabel(1)->caption(), "?") << "a fresh deal";
}

// The two Cheat Mode items share one state. Switching it on before a deal changes only the
// checkmarks and the flag, and the deal that follows switches it off again.
TEST_F(Shell, CheatModeFromEitherItemFlipsBothMarks) {
    // Before any deal only the marks and the flag change; the first deal ends it.
    QTest::keyClick(window.get(), Qt::Key_F12);
    EXPECT_TRUE(Action("mnuViewCheatMode")->isChecked());
    EXPECT_TRUE(Action("mnuAllCheatMode")->isChecked());
    EXPECT_TRUE(window->game().Game().mblnCheatMode);
    EXPECT_EQ(window->squareCount(), 0);
    DealWithF5();
    EXPECT_FALSE(Action("mnuViewCheatMode")->isChecked());
    EXPECT_FALSE(Action("mnuAllCheatMode")->isChecked());
    EXPECT_FALSE(window->game().Game().mblnCheatMode);

    Action("mnuAllCheatMode")->trigger();
    EXPECT_TRUE(Action("mnuViewCheatMode")->isChecked());
    EXPECT_TRUE(Action("mnuAllCheatMode")->isChecked());
    // Squares and dealt cards are both numbered from 1, so square i should show the value
    // mintDealtCards[i] while cheat mode is on.
    for (int i = 1; i <= window->squareCount(); ++i) {
        EXPECT_EQ(window->squareLabel(i)->caption().toInt(),
                  window->game().Game().mintDealtCards[static_cast<std::size_t>(i)]);
    }
    Action("mnuViewCheatMode")->trigger();
    EXPECT_FALSE(Action("mnuAllCheatMode")->isChecked());
    EXPECT_EQ(window->squareLabel(1)->caption(), "?");
}

// With computer mode off, both clicks are the player's own. The first square is turned up while
// cheating and cheating is then switched off: its caption goes back to "?", but it stays yellow,
// and the pair still scores.
TEST_F(Shell, CheatModeOffWhileTheFirstSquareIsUpThePairStillScoresByValue) {
    state.gblnComputerMode = false;
    DealWithF5();
    // Pairs gives pairs of square indexes that hold equal cards, so pairs[0].second is the match
    // for pairs[0].first.
    const auto pairs = testing::Pairs(window->game());
    QTest::keyClick(window.get(), Qt::Key_F12);
    QTest::mouseClick(window->squareLabel(pairs[0].first), Qt::LeftButton);
    QTest::keyClick(window.get(), Qt::Key_F12);
    VbLabel* first = window->squareLabel(pairs[0].first);
    EXPECT_EQ(first->caption(), "?");
    EXPECT_EQ(first->background(), QColor(255, 255, 0));
    // Starting from MatchNo means the check below fails if no result dialog appears at all.
    ResultPopup shown = ResultPopup::MatchNo;
    WhenModalOpens([&](QWidget* modal) {
        shown = qobject_cast<ResultPopupDialog*>(modal)->popup();
        modal->close();
    });
    QTest::mouseClick(window->squareLabel(pairs[0].second), Qt::LeftButton);
    EXPECT_EQ(shown, ResultPopup::MatchYes);
    EXPECT_FALSE(first->isEnabled());
}

// Ctrl+Q, Escape and the pop-up Exit item each ask the same question, and answering Cancel keeps
// the window open. Only OK on the File menu's Exit hides the window and closes the records.
TEST_F(Shell, ExitAsksAndOnlyOkQuits) {
    AnswerMessageBox(false);
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    EXPECT_TRUE(window->isVisible());
    AnswerMessageBox(false);
    QTest::keyClick(window.get(), Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
    AnswerMessageBox(false);
    Action("mnuAllExit")->trigger();
    EXPECT_TRUE(window->isVisible());
    ASSERT_EQ(asked.size(), 3u);
    for (const Asked& a : asked) {
        EXPECT_EQ(a.title, "Quit Concentration?");
        // The leading and trailing spaces are part of the text that is checked.
        EXPECT_EQ(a.text, " Do you really want to quit Concentration?     ");
        EXPECT_EQ(a.icon, QMessageBox::Question);
        EXPECT_TRUE(a.cancelIsDefault);
    }
    EXPECT_TRUE(window->records().RecordsOn());
    AnswerMessageBox(true);
    Action("mnuFileExit")->trigger();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->records().RecordsOn()) << "the files are closed";
}

// Closing the window directly opens no question. The 50 ms wait gives any dialog time to appear
// before the flag is read, and the handler closes such a dialog instead of leaving it open.
TEST_F(Shell, ClosingFromTheTitleBarDoesNotAsk) {
    bool asked = false;
    WhenModalOpens(
        [&](QWidget* modal) {
            asked = true;
            modal->close();
        },
        std::chrono::seconds(1));
    window->close();
    QTest::qWait(50);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->records().RecordsOn());
}

// The printer factory sends the print to a PDF file in the test directory and counts how many
// printers are made. Cancel makes no printer and no file. OK, given from the pop-up menu, is the
// second question asked, and it makes exactly one printer.
TEST_F(Shell, PrintAsksAndOkPrintsTheWindowOnOnePage) {
    const fs::path pdf = dir.Path() / "board.pdf";
    int printers = 0;
    window->setPrinterFactory([&] {
        ++printers;
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(QString::fromStdString(pdf.string()));
        return printer;
    });
    DealWithF5();
    AnswerMessageBox(false);
    QTest::keyClick(window.get(), Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(printers, 0);
    EXPECT_FALSE(fs::exists(pdf));

    AnswerMessageBox(true);
    Action("mnuAllPrint")->trigger();
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[1].title, "Print ?");
    EXPECT_EQ(asked[1].text, "Do you really want to print?          ");
    EXPECT_TRUE(asked[1].cancelIsDefault);
    EXPECT_EQ(printers, 1);
    ASSERT_TRUE(fs::exists(pdf));
    std::ifstream in(pdf, std::ios::binary);
    std::stringstream content;
    content << in.rdbuf();
    const std::string bytes = content.str();
    // rfind with a start position of 0 matches only at offset 0, so this checks that the file
    // starts with %PDF.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
    std::size_t pages = 0;
    // Counts the page objects: every "/Type /Pages" also begins with "/Type /Page", so the
    // 12-character compare leaves out the page tree node.
    for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos;
         at = bytes.find("/Type /Page", at + 1)) {
        pages += bytes.compare(at, 12, "/Type /Pages") != 0;
    }
    EXPECT_EQ(pages, 1u);
    EXPECT_NE(bytes.find("/Subtype /Image"), std::string::npos) << "the window's image is on it";
}

// The output file points into a directory that does not exist. Only the confirmation is asked, and
// the window stays open with no error shown.
TEST_F(Shell, APrinterThatCannotPrintIsIgnored) {
    window->setPrinterFactory([&] {
        auto printer = std::make_unique<QPrinter>();
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(
            QString::fromStdString((dir.Path() / "no/such/dir.pdf").string()));
        return printer;
    });
    AnswerMessageBox(true);
    Action("mnuFilePrint")->trigger();
    EXPECT_EQ(asked.size(), 1u) << "no message about the failure";
    EXPECT_TRUE(window->isVisible());
}

// Starting in an empty directory writes an 87-byte records file and a 6-byte settings file, and
// enables records.
TEST_F(Shell, TheFirstStartCreatesBothDataFiles) {
    EXPECT_EQ(fs::file_size(dir.Path() / "PlayerRecords.dat"), 87u);
    EXPECT_EQ(fs::file_size(dir.Path() / "DefaultSettings.dat"), 6u);
    EXPECT_TRUE(state.gblnRecordsEnabled);
}

TEST_F(Shell, SettingsFromTheFileSeedTheFirstGame) {
    // The old window is destroyed before the file is written, so these six bytes are what the next
    // start reads.
    window.reset();
    {
        std::ofstream settings(dir.Path() / "DefaultSettings.dat", std::ios::binary);
        settings.write("\x00\x00\x08\x00\x05\x00", 6);
    }
    StartWindow();
    EXPECT_FALSE(state.gblnComputerMode);
    EXPECT_EQ(state.gintCardsPerRow, 8);
    EXPECT_EQ(state.gintSkillLevel, 5);
    DealWithF5();
    // With eight cards per row the deal fills an 8 by 8 board, giving 64 squares, just as four per
    // row gives 16.
    EXPECT_EQ(window->squareCount(), 64);
}

// Replaces the records file with a directory of the same name, so it cannot be opened. Any dialog
// that appears during start-up is closed and recorded. After a 30 ms wait, watching stops, so
// later dialogs are left to the tests.
struct ShellWithoutRecords : Shell {
    void SetUp() override {
        // The records file cannot be opened: a directory stands where it should be.
        fs::create_directories(dir.Path() / "PlayerRecords.dat");
        WhenModalOpens(
            [this](QWidget* modal) {
                if (watchingStartUp) {
                    askedAtStartUp = true;
                    modal->close();
                }
            },
            std::chrono::seconds(1));
        StartWindow();
        QTest::qWait(30);
        // Without this reset, the handler would keep swallowing every dialog a test opens later.
        watchingStartUp = false;  // later dialogs are the test's own
        EXPECT_FALSE(askedAtStartUp) << "no message at start-up";
    }
    bool askedAtStartUp = false;
    bool watchingStartUp = true;
};

// Without records, Options is disabled, no settings file is written, and Ctrl+O opens no modal.
// The pop-up menu lists no Options item, and a deal still gives 16 squares.
TEST_F(ShellWithoutRecords, OptionsIsGreyedAndCtrlODoesNothing) {
    EXPECT_FALSE(state.gblnRecordsEnabled);
    EXPECT_FALSE(Action("mnuFileOptions")->isEnabled());
    EXPECT_FALSE(fs::exists(dir.Path() / "DefaultSettings.dat")) << "nothing is created";
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (QAction* item : window->popupMenu()->actions()) {
        EXPECT_FALSE(item->text().contains("Options"));
    }
    // Games still play.
    DealWithF5();
    EXPECT_EQ(window->squareCount(), 16);
}

// Starting in a directory that does not exist opens no dialog and disables records. The built-in
// four cards per row stay in force, and the directory is not created.
TEST_F(Shell, AMissingProgramDirectoryMeansNoRecordsAndNoMessage) {
    window.reset();
    const fs::path missing = dir.Path() / "not-there";
    bool asked = false;
    WhenModalOpens(
        [&](QWidget* modal) {
            asked = true;
            modal->close();  // fail the test rather than hang it
        },
        std::chrono::seconds(1));
    // A fatal failure inside the helper stops this test here instead of letting it carry on with a
    // half-started window.
    ASSERT_NO_FATAL_FAILURE(StartWindowIn(missing));
    QTest::qWait(30);
    EXPECT_FALSE(asked) << "no message at start-up";
    EXPECT_FALSE(state.gblnRecordsEnabled);
    EXPECT_FALSE(Action("mnuFileOptions")->isEnabled());
    EXPECT_EQ(state.gintCardsPerRow, 4) << "the built-in defaults stand";
    EXPECT_FALSE(fs::exists(missing));
}

// The records file is deleted after the deal, so saving player 1's win fails. That failure raises
// one "Player Records" message, greys Options and turns records off, while the board's win count
// still reaches 1.
TEST_F(Shell, RecordsLostAfterStartUpWarnOnceAndGreyOptions) {
    TwoPeopleOnThreeByThree();
    DealWithF5();
    fs::remove(dir.Path() / "PlayerRecords.dat");  // the file vanishes under the game
    // Player 1 takes three pairs while player 2 misses: the win is saved.
    PlayToPlayerOnesWin([] {});
    // titles holds the title of every message box shown, in order, so a warning that is repeated
    // would push this count above 1.
    const auto warnings = std::count(titles.begin(), titles.end(), QString("Player Records"));
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(titles.back(), " Winner!");
    EXPECT_FALSE(state.gblnRecordsEnabled);
    EXPECT_FALSE(Action("mnuFileOptions")->isEnabled());
    EXPECT_EQ(window->labelNamed("lblWinPlayer(1)")->caption(), "1") << "the board still counts";
}

// A right-click on a square in play or on a score label does not open the pop-up menu. A
// right-click on the background at (60, 420) opens it at the mouse, and a left-click does not.
TEST_F(Shell, RightClickOnTheBackgroundOpensThePopUpMenuButNotOnASquareOrLabel) {
    DealWithF5();
    QMenu* all = window->popupMenu();
    QTest::mouseClick(window->squareLabel(1), Qt::RightButton);
    EXPECT_FALSE(all->isVisible()) << "a square in play takes its own mouse";
    QTest::mouseClick(window->labelNamed("lblMovesPlayer(1)"), Qt::RightButton);
    EXPECT_FALSE(all->isVisible()) << "so does a score label";
    const QPoint background(60, 420);
    QTest::mouseClick(window->clientArea(), Qt::RightButton, {}, background);
    EXPECT_TRUE(all->isVisible());
    // A tolerance of 2 pixels, measured as Manhattan distance, is allowed between the menu's
    // corner and the clicked point.
    EXPECT_LE((all->pos() - window->clientArea()->mapToGlobal(background)).manhattanLength(), 2)
        << "at the mouse";
    all->hide();
    QTest::mouseClick(window->clientArea(), Qt::LeftButton, {}, background);
    EXPECT_FALSE(all->isVisible()) << "only the right button";
}

TEST_F(Shell, DialogsArePlacedOverTheMainWindow) {
    // The New Game dialog, 4680 twips (312 pixels) wide, over the main window,
    // whose client area is 555 pixels wide and framed as the dialog is:
    // (555 - 312) / 2 = 121 pixels in, and 800 twips (53 pixels) down.
    window->move(200, 100);
    // At 15 twips per pixel the dialog measures 312 by 358 pixels.
    FixedDialog dialog({TwipsToPixels(4680), TwipsToPixels(5370)}, false, window.get());
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Both preconditions matter: the expected corner below assumes the window sits at (200, 100)
    // and that the two frames are equally wide.
    ASSERT_EQ(window->frameGeometry().topLeft(), QPoint(200, 100));
    ASSERT_EQ(dialog.frameGeometry().width() - dialog.width(),
              window->frameGeometry().width() - window->width())
        << "the two frames are alike";
    // 200 + 121 = 321 across, and 100 + 800 / 15 = 100 + 53 = 153 down, with the fraction dropped.
    dialog.PlaceOver(*window, 800);
    EXPECT_EQ(dialog.frameGeometry().topLeft(), QPoint(321, 153));
}

// Twips 3000 and 1500 become the frame's corner (200, 100), and 6000 by 4500 becomes a 400 by 300
// frame. A minimized window comes back to its last normal frame, and a maximized one stays
// maximized.
TEST_F(Shell, RememberedWindowsAreShownByTheirState) {
    QWidget other;
    const TwipsRect rect{1500, 3000, 6000, 4500};  // top, left, width, height
    ShowAtRememberedRect(other, rect, *window);
    EXPECT_EQ(other.frameGeometry().topLeft(), QPoint(200, 100));
    EXPECT_EQ(other.frameGeometry().size(), QSize(400, 300));

    // Minimized: restored to where it was last shown normally, not to the
    // remembered rectangle.
    other.move(10, 20);
    other.resize(330, 250);
    // The short waits let the window system apply the move, resize or state change before the
    // geometry is read.
    QTest::qWait(20);
    const QRect normal = other.frameGeometry();
    ASSERT_EQ(normal.topLeft(), QPoint(10, 20));
    other.showMinimized();
    QTest::qWait(20);
    ShowAtRememberedRect(other, rect, *window);
    QTest::qWait(20);
    EXPECT_FALSE(other.isMinimized());
    EXPECT_TRUE(other.isVisible());
    EXPECT_EQ(other.frameGeometry(), normal);

    other.showMaximized();
    const QRect maximized = other.geometry();
    ShowAtRememberedRect(other, rect, *window);
    EXPECT_TRUE(other.isMaximized());
    EXPECT_EQ(other.geometry(), maximized);
}

TEST_F(Shell, AWindowHiddenAndShownAgainAtItsRememberedRectStaysPut) {
    // A window whose frame is not the main window's (here none at all; a
    // window manager may add a grip below a resizable window) neither moves nor
    // grows when it is closed and opened again any number of times.
    QWidget other(nullptr, Qt::Window | Qt::FramelessWindowHint);
    // The main window must have a real frame, so that its frame differs from that of this
    // frameless window.
    ASSERT_NE(window->frameGeometry().size(), window->geometry().size());
    ShowAtRememberedRect(other, TwipsRect{1500, 3000, 6000, 4500}, *window);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&other));
    const QRect shown = other.geometry();
    // Each pass remembers the window, hides it and shows it again at that rectangle, three times
    // in all, and the inner geometry must not drift.
    for (int i = 0; i < 3; ++i) {
        const TwipsRect remembered = RememberedRectOf(other, *window);
        other.hide();
        ShowAtRememberedRect(other, remembered, *window);
        QTest::qWait(10);
        EXPECT_EQ(other.geometry(), shown) << i;
    }
}

TEST_F(Shell, ARememberedRectIsTheNormalOuterFrameInTwipsHeldTo16Bits) {
    QWidget other;
    ShowAtRememberedRect(other, TwipsRect{1500, 3000, 6000, 4500}, *window);
    EXPECT_EQ(RememberedRectOf(other, *window).top, 1500);
    EXPECT_EQ(RememberedRectOf(other, *window).left, 3000);
    EXPECT_EQ(RememberedRectOf(other, *window).width, 6000);
    EXPECT_EQ(RememberedRectOf(other, *window).height, 4500);

    // Maximized or minimized, the window still gives its normal rectangle.
    other.showMaximized();
    QTest::qWait(20);
    // Checks that maximizing really widened the frame beyond 400 pixels (6000 twips), so the
    // checks that follow do test the normal rectangle.
    ASSERT_NE(other.frameGeometry().width(), 400);
    EXPECT_EQ(RememberedRectOf(other, *window).left, 3000);
    EXPECT_EQ(RememberedRectOf(other, *window).width, 6000);
    other.showMinimized();
    EXPECT_EQ(RememberedRectOf(other, *window).top, 1500);
    EXPECT_EQ(RememberedRectOf(other, *window).height, 4500);

    // Far off the screen the twips no longer fit 16 bits and are held there.
    other.showNormal();
    other.move(3000, -3000);
    const TwipsRect far = RememberedRectOf(other, *window);
    // 3000 × 15 = 45000 is held at 32767, and -3000 × 15 = -45000 is held at -32768.
    EXPECT_EQ(far.left, 32767);
    EXPECT_EQ(far.top, -32768);
}

}  // namespace
}  // namespace talvo
