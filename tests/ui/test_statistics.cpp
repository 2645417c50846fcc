// The Statistics window as a player uses it: opened from the main window at its
// remembered place, the table drawn and sorted by clicks on its columns,
// Update, Reset and Close, F12 and F1, the notice while records are off, and
// the window's part in the program's end.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTimer>

#include <cmath>
#include <fstream>
#include <iterator>
#include <limits>

#include "platform/std/units.h"
#include "tests/support/comma_decimal_locale.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/frm_help.h"
#include "ui/frm_statistics.h"
#include "ui/program_language.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"
#include "ui/window_placement.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

using Names = std::vector<std::string>;

// The object names of the six column click areas, in order from left to right; the layout test
// indexes its expected lefts and widths by this same order.
constexpr const char* kColumnLabels[] = {"lblName", "lblWin", "lblLoss",
                                         "lblTie",  "lblAvg", "lblAge"};

// Reads the whole file as raw bytes, so a test can require that an action left the file exactly as
// it was.
std::vector<std::uint8_t> FileBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Statistics : testing::WindowFixture {
    // A named player with totals, as a finished game leaves it.
    int AddPlayer(const std::string& name, std::int16_t wins, std::int16_t losses,
                  std::int16_t ties) {
        // The new record's number is kept and returned, so a test can rewrite that record later or
        // find where its bytes lie in the file.
        const auto record = window->records().CreateRecordForNewName(name, 0);
        EXPECT_TRUE(record) << name;
        window->records().SavePlayerRecord(*record, name, PlayerTotals{wins, losses, ties});
        return *record;
    }
    // F9 in the main window, made the active window first.
    frmStatistics* Open() {
        // F9 goes to the active window, so the main window is activated first; the accessor then
        // returns the statistics window that the key built or showed again.
        EXPECT_TRUE(testing::ActivateWindow(window.get()));
        QTest::keyClick(window.get(), Qt::Key_F9);
        frmStatistics* statistics = window->statisticsWindow();
        EXPECT_NE(statistics, nullptr);
        return statistics;
    }
    template <typename T = QWidget>
    T* Control(frmStatistics* statistics, const char* name) {
        T* control = statistics->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(control, nullptr) << name;
        return control;
    }
    void Click(frmStatistics* statistics, const char* column) {
        QTest::mouseClick(Control<VbLabel>(statistics, column), Qt::LeftButton);
    }
    // The names on the lines the window prints, top line first.
    static Names PrintedNames(const frmStatistics* statistics) {
        Names names;
        const auto& lines = statistics->PrintedLines();
        for (std::size_t line = 3; line < lines.size(); ++line) {
            names.push_back(lines[line][0].text.trimmed().toStdString());
        }
        return names;
    }
    // Listed gives record numbers in display order, and Player returns names stored padded with
    // blanks; a name of blanks alone would leave npos, and npos + 1 wraps to 0, so the whole
    // string is erased.
    static Names Listed(const frmStatistics* statistics) {
        Names names;
        for (const int r : statistics->table().Listed()) {
            std::string name = statistics->table().Player(r).strName;
            name.erase(name.find_last_not_of(' ') + 1);
            names.push_back(name);
        }
        return names;
    }
};

// Dark pixels (text) in a band of the window's drawing.
int InkIn(const QImage& image, const QRect& band) {
    int ink = 0;
    for (int y = band.top(); y <= band.bottom(); ++y) {
        for (int x = band.left(); x <= band.right(); ++x) {
            // Lightness runs from 0 to 255, and text counts as ink below 100; QRect's bottom and
            // right are inclusive, so the loops cover exactly the band's height and width.
            ink += image.pixelColor(x, y).lightness() < 100;
        }
    }
    return ink;
}

TEST_F(Statistics, OpensModelessAtItsRememberedPlaceListedByAverage) {
    AddPlayer("Half", 1, 1, 0);
    AddPlayer("Most", 3, 1, 0);
    // The rectangle is in twips, 15 to a pixel here, so 3000 and 1500 become the frame's 200 and
    // 100 pixels.
    state.gStatsRect = TwipsRect{1500, 3000, 7575, 5895};
    frmStatistics* statistics = Open();
    EXPECT_TRUE(statistics->isVisible());
    EXPECT_FALSE(statistics->isModal());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the main window stays usable";
    EXPECT_EQ(statistics->windowTitle(), " Statistics");
    EXPECT_EQ(statistics->size(), QSize(499, 368));
    EXPECT_EQ(statistics->minimumSize(), statistics->maximumSize()) << "not resizable";
    EXPECT_FALSE(statistics->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(statistics->frameGeometry().topLeft(), QPoint(200, 100));
    // Forward by average puts the highest first: Most has won 3 of its 4 games and Half 1 of its
    // 2, so Most leads.
    EXPECT_EQ(statistics->table().SortKey(), "Avg");
    EXPECT_TRUE(statistics->table().Forward());
    EXPECT_EQ(Listed(statistics),
              (Names{"Most", "Half", "Computer", "Anonymous 1", "Anonymous 2"}));
    // The records layout.
    EXPECT_TRUE(Control(statistics, "lblInstructions")->isVisible());
    EXPECT_TRUE(Control(statistics, "picThinkerPurpleRight")->isVisible());
    EXPECT_FALSE(Control(statistics, "lblNoPlayerRecords")->isVisible());
    EXPECT_FALSE(Control(statistics, "picThinkerLeft")->isVisible());
    EXPECT_FALSE(Control(statistics, "picThinkerRight")->isVisible());
    for (const char* button : {"cmdUpdate", "cmdReset", "cmdClose"}) {
        EXPECT_TRUE(Control(statistics, button)->isVisible()) << button;
    }
    EXPECT_EQ(Control<QLabel>(statistics, "lblInstructions")->text(),
              "Click 'Update' or F12 to view the latest records.\n"
              "Click in each column to sort the records.\n\n"
              "Click 'Reset' to reset the three default player's\n"
              "Win | Loss | Tie scores to 0 | 0 | 0 , and delete all the custom name records. "
              "See Help (F1).");
}

TEST_F(Statistics, ColumnAreasLieOverTheirColumnsAndFollowTheTable) {
    frmStatistics* statistics = Open();
    // The areas tile the top of the window without gaps: each left is the previous left plus its
    // width (0 + 90 = 90, 90 + 50 = 140, and so on up to 280 + 120 = 400).
    const int lefts[] = {0, 90, 140, 190, 235, 280};
    const int widths[] = {90, 50, 50, 45, 45, 120};
    for (std::size_t i = 0; i < std::size(kColumnLabels); ++i) {
        VbLabel* label = Control<VbLabel>(statistics, kColumnLabels[i]);
        EXPECT_EQ(label->geometry(), QRect(lefts[i], 0, widths[i], 78)) << kColumnLabels[i];
        EXPECT_TRUE(label->caption().isEmpty());
        EXPECT_FALSE(label->background().isValid()) << "transparent";
    }
    // Twelve more players make 15 records. The areas span three lines of 13 pixels plus one line
    // per record: 39 + 3 × 13 = 78 with the three fixed players, and 39 + 15 × 13 = 234 after F12.
    for (int n = 4; n <= 15; ++n) {
        AddPlayer("Player " + std::to_string(n), static_cast<std::int16_t>(n), 0, 0);
    }
    QTest::keyClick(statistics, Qt::Key_F12);
    for (const char* name : kColumnLabels) {
        EXPECT_EQ(Control(statistics, name)->height(), 234) << name;
    }
    // Each heading lies inside its own click area, at the window's columns.
    const auto headings = statistics->PrintedLines()[1];
    for (std::size_t i = 0; i < std::size(kColumnLabels); ++i) {
        // Printed columns are numbered from 1, so column 1 starts at x = 0; the point just right
        // of each column's start, at the height of the headings, must belong to that column's
        // area.
        const int x = (headings[i].column - 1) * frmStatistics::kColumnWidth;
        EXPECT_EQ(statistics->childAt(x + 1, 20)->objectName(), kColumnLabels[i]);
    }
    // The last record's line is drawn, the area below the table is empty.
    const QImage image = statistics->grab().toImage();
    // The 15th record's line runs from 39 + 14 × 13 = 221 to 233, so there must be ink there and
    // none from 234 down.
    EXPECT_GT(InkIn(image, QRect(5, 39 + 14 * 13, 80, 13)), 0);
    EXPECT_EQ(InkIn(image, QRect(5, 234, 80, 30)), 0);
}

TEST_F(Statistics, ColumnClicksSortForwardThenTurnTheListingRound) {
    AddPlayer("Ann", 2, 1, 0);
    AddPlayer("Bea", 5, 0, 0);
    frmStatistics* statistics = Open();
    EXPECT_EQ(Listed(statistics), (Names{"Bea", "Ann", "Computer", "Anonymous 1", "Anonymous 2"}));
    // Right after opening the current column is Avg: the lowest average first.
    Click(statistics, "lblAvg");
    EXPECT_EQ(Listed(statistics), (Names{"Anonymous 2", "Anonymous 1", "Computer", "Ann", "Bea"}));
    // The current column was Avg, so Name sorts forward, and forward by name is reverse
    // alphabetical (Computer, Bea, Anonymous 2); the second click on Name gives A to Z.
    Click(statistics, "lblName");
    EXPECT_EQ(Listed(statistics), (Names{"Computer", "Bea", "Anonymous 2", "Anonymous 1", "Ann"}));
    Click(statistics, "lblName");
    EXPECT_EQ(Listed(statistics), (Names{"Ann", "Anonymous 1", "Anonymous 2", "Bea", "Computer"}));
    Click(statistics, "lblWin");
    EXPECT_EQ(statistics->table().SortKey(), "Win");
    EXPECT_TRUE(statistics->table().Forward());
    EXPECT_EQ(Listed(statistics).front(), "Bea");
    // The printed table follows the listing.
    const auto lines = statistics->PrintedLines();
    // Three lines above the table plus one for each of the five players.
    ASSERT_EQ(lines.size(), 8u);
    // Names print padded to 15 characters, and counts print with a blank on each side.
    EXPECT_EQ(lines[3][0].text, "Bea            ");
    EXPECT_EQ(lines[3][1].text, " 5 ");
}

TEST_F(Statistics, EveryColumnClickShowsTheListingItMakes) {
    AddPlayer("Ann", 2, 1, 0);
    AddPlayer("Bea", 5, 0, 0);
    AddPlayer("Cid", 0, 4, 2);
    frmStatistics* statistics = Open();
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    // The table's band of the window as the screen shows it, and as the window
    // draws it now.
    const QRect table(0, 3 * 13, 300, 6 * 13);
    const auto onScreen = [&] {
        // grabWindow reads what the screen really shows, while grab renders the widget afresh, so
        // comparing the two catches a listing that was sorted but never repainted.
        return statistics->screen()->grabWindow(statistics->winId()).toImage().copy(table);
    };
    const auto drawnNow = [&] { return statistics->grab().toImage().copy(table); };
    Names before = Listed(statistics);
    ASSERT_EQ(PrintedNames(statistics), before);
    // The clicks are ordered so that each one changes the listing; otherwise an unchanged screen
    // could not prove that the repaint happened.
    for (const char* column : {"lblAvg", "lblName", "lblName", "lblLoss", "lblWin", "lblTie"}) {
        SCOPED_TRACE(column);
        const QImage shownBefore = onScreen();
        Click(statistics, column);
        const Names listed = Listed(statistics);
        ASSERT_NE(listed, before) << "a click that changes the order";
        EXPECT_EQ(PrintedNames(statistics), listed);
        EXPECT_TRUE(QTest::qWaitFor([&] { return onScreen() != shownBefore; }))
            << "the screen shows the new listing";
        EXPECT_EQ(onScreen(), drawnNow());
        before = listed;
    }
}

TEST_F(Statistics, ResetListsTheForwardNameOrderWhateverTheListingWas) {
    const std::vector<std::vector<const char*>> listings = {
        {},                      // as opened: by average, forward
        {"lblAvg"},              // by average, reversed
        {"lblName", "lblName"},  // by name, reversed
        {"lblWin", "lblWin"},    // by wins, reversed
    };
    for (const auto& clicks : listings) {
        SCOPED_TRACE(clicks.empty() ? "as opened" : clicks.front());
        // Each case adds the players again because the previous case's Reset deleted the custom
        // records.
        AddPlayer("Zelda", 3, 1, 0);
        AddPlayer("Adam", 0, 2, 0);
        frmStatistics* statistics = Open();
        for (const char* column : clicks) {
            Click(statistics, column);
        }
        AnswerMessageBox(true);
        QTest::mouseClick(Control(statistics, "cmdReset"), Qt::LeftButton);
        // After Reset the key is Name, forward, so the three fixed players list in reverse
        // alphabetical order.
        EXPECT_EQ(statistics->table().SortKey(), "Name");
        EXPECT_TRUE(statistics->table().Forward());
        const Names forward{"Computer", "Anonymous 2", "Anonymous 1"};
        EXPECT_EQ(Listed(statistics), forward);
        EXPECT_EQ(PrintedNames(statistics), forward);
        // Name is now the current column: a click on it turns the listing round.
        Click(statistics, "lblName");
        EXPECT_EQ(PrintedNames(statistics), (Names{"Anonymous 1", "Anonymous 2", "Computer"}));
        // Closed from the title bar: the next case opens a fresh window.
        statistics->close();
        // Closing from the title bar deletes the window later, so the posted deferred deletions
        // are delivered here to make the accessor null before the next case.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ASSERT_EQ(window->statisticsWindow(), nullptr);
    }
}

TEST_F(Statistics, UpdateAndF12ReadTheFileAgainKeepingColumnAndDirection) {
    const int ann = AddPlayer("Ann", 2, 0, 0);
    frmStatistics* statistics = Open();
    // Two clicks on Win give fewest wins first, which puts Ann, with the most wins, last.
    Click(statistics, "lblWin");
    Click(statistics, "lblWin");
    EXPECT_EQ(Listed(statistics).back(), "Ann");
    // The record is rewritten behind the window's back; only Update's fresh read of the file can
    // show the 3 losses.
    window->records().SavePlayerRecord(static_cast<std::int16_t>(ann), "Ann", {0, 3, 0});
    QTest::mouseClick(Control(statistics, "cmdUpdate"), Qt::LeftButton);
    EXPECT_EQ(statistics->table().SortKey(), "Win");
    EXPECT_FALSE(statistics->table().Forward());
    EXPECT_EQ(statistics->table().Player(ann).intLoss, 3);
    EXPECT_EQ(Listed(statistics), (Names{"Ann", "Computer", "Anonymous 2", "Anonymous 1"}));

    AddPlayer("Bea", 9, 0, 0);
    // F12 is sent to the Close button with Shift held, so the window must take the key from any
    // focused control and with a modifier.
    QTest::keyClick(Control(statistics, "cmdClose"), Qt::Key_F12, Qt::ShiftModifier);
    EXPECT_EQ(Listed(statistics).back(), "Bea") << "F12 whichever control has the focus";
    EXPECT_FALSE(statistics->table().Forward());
}

TEST_F(Statistics, CloseKeepsColumnAndDirectionTheTitleBarForgetsThem) {
    AddPlayer("Ann", 2, 0, 0);
    frmStatistics* statistics = Open();
    Click(statistics, "lblName");
    Click(statistics, "lblName");
    QTest::mouseClick(Control(statistics, "cmdClose"), Qt::LeftButton);
    EXPECT_FALSE(statistics->isVisible());
    ASSERT_EQ(window->statisticsWindow(), statistics) << "hidden, still loaded";
    EXPECT_EQ(Open(), statistics);
    EXPECT_EQ(statistics->table().SortKey(), "Name");
    EXPECT_FALSE(statistics->table().Forward());

    QTest::keyClick(statistics, Qt::Key_Escape);
    EXPECT_FALSE(statistics->isVisible()) << "Esc presses Close";
    EXPECT_EQ(Open(), statistics);

    // QPointer turns null once the object is deleted, so it shows whether the window was really
    // destroyed rather than merely hidden.
    QPointer<frmStatistics> old = statistics;
    statistics->close();  // the title bar's close box unloads it
    EXPECT_EQ(window->statisticsWindow(), nullptr);
    // Events are let run first, so the deferred deletion is posted before the posted deletions are
    // flushed.
    QTest::qWait(1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(old.isNull()) << "the unloaded window is gone";
    frmStatistics* fresh = Open();
    // A freshly built window starts again at Avg, forward.
    EXPECT_EQ(fresh->table().SortKey(), "Avg");
    EXPECT_TRUE(fresh->table().Forward());
}

TEST_F(Statistics, ResetAnsweredCancelChangesNothing) {
    AddPlayer("Ann", 2, 1, 0);
    frmStatistics* statistics = Open();
    Click(statistics, "lblWin");
    // The file's bytes before the question, so the check after Cancel can prove the file was not
    // written.
    const auto before = FileBytes(dir / "PlayerRecords.dat");
    AnswerMessageBox(false);
    QTest::mouseClick(Control(statistics, "cmdReset"), Qt::LeftButton);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].title, "Delete All Records");
    EXPECT_EQ(asked[0].text,
              "WARNING:\n\nThis will reset the computer's record and delete the records for all "
              "other players.\n\nDo you really want to delete all the player records?\n");
    EXPECT_EQ(asked[0].icon, QMessageBox::Warning);
    // Cancel is the default button, so pressing Enter on this warning keeps the records.
    EXPECT_TRUE(asked[0].cancelIsDefault);
    EXPECT_EQ(FileBytes(dir / "PlayerRecords.dat"), before);
    EXPECT_EQ(statistics->table().SortKey(), "Win");
    EXPECT_EQ(Listed(statistics).front(), "Ann");
}

TEST_F(Statistics, ResetAnsweredOkLeavesTheFixedRecordsAndAnonymousPlayers) {
    const int zelda = AddPlayer("Zelda", 3, 1, 0);
    // Giving the computer record 1 win and seating Zelda as player 1 makes both shown totals
    // nonzero, so the zeros after Reset prove the main window was refreshed.
    window->records().SavePlayerRecord(kRecordComputer, "Computer", {1, 3, 0});
    state.gstrPlayerName[kSlotPlayer1] = "Zelda";
    state.gintPlayerRecord[kSlotPlayer1] = static_cast<std::int16_t>(zelda);
    DealWithF5();
    ASSERT_EQ(window->labelNamed("lblWinPlayer(1)")->caption(), "3");
    ASSERT_EQ(window->labelNamed("lblWinPlayer(0)")->caption(), "1");

    frmStatistics* statistics = Open();
    AnswerMessageBox(true);
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    // R alone, without Alt, presses Reset when the statistics window is active.
    QTest::keyClick(statistics, Qt::Key_R);  // the access letter alone
    ASSERT_EQ(asked.size(), 1u);
    // Three records of 29 bytes each (87 bytes), the same record size that the damaged-date test
    // uses to seek.
    EXPECT_EQ(fs::file_size(dir / "PlayerRecords.dat"), 87u);
    EXPECT_EQ(Listed(statistics), (Names{"Computer", "Anonymous 2", "Anonymous 1"}));
    for (std::size_t line = 3; line < 6; ++line) {
        EXPECT_EQ(statistics->PrintedLines()[line][4].text, ".000");
    }
    Click(statistics, "lblName");
    EXPECT_EQ(Listed(statistics), (Names{"Anonymous 1", "Anonymous 2", "Computer"}));
    // The main window shows the anonymous players with zero totals.
    EXPECT_EQ(window->labelNamed("lblNamePlayer(1)")->caption(), "Anonymous 1");
    // Zelda's record was deleted, so slot 1 falls back to the Anonymous 1 record.
    EXPECT_EQ(state.gintPlayerRecord[kSlotPlayer1], kRecordAnonymous1);
    for (const char* label : {"lblWinPlayer(1)", "lblLossPlayer(1)", "lblTiePlayer(1)",
                              "lblWinPlayer(0)", "lblLossPlayer(0)", "lblTiePlayer(0)"}) {
        EXPECT_EQ(window->labelNamed(label)->caption(), "0") << label;
    }
    EXPECT_TRUE(state.gblnRecordsEnabled);
}

TEST_F(Statistics, F1AsksForTheStatisticsHelpOnce) {
    int helpShown = 0;
    // The window is built directly here, with the last callback counting help requests, so each F1
    // can be counted without opening any help window.
    frmStatistics statistics(
        state, window->records(), *window, [] {}, [&] { ++helpShown; });
    statistics.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&statistics));
    QTest::keyClick(&statistics, Qt::Key_F1);
    EXPECT_EQ(helpShown, 1);
    QTest::keyClick(statistics.findChild<QPushButton*>("cmdReset"), Qt::Key_F1,
                    Qt::ControlModifier);
    EXPECT_EQ(helpShown, 2) << "from a button too, once, whatever Shift, Ctrl and Alt";
    QTest::keyClick(&statistics, Qt::Key_F2);
    EXPECT_EQ(helpShown, 2);
}

TEST_F(Statistics, F1OpensTheHelpWindowAtItsStatisticsTopic) {
    frmStatistics* statistics = Open();
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    QTest::keyClick(statistics, Qt::Key_F1);
    frmHelp* help = window->helpWindow();
    ASSERT_NE(help, nullptr);
    EXPECT_TRUE(help->isVisible());
    // The help window marks the Statistics topic with a yellow background.
    EXPECT_EQ(help->topicLabel(HelpTopicId::Statistics)->background(), QColor(255, 255, 0));
    EXPECT_TRUE(help->textBox()->toPlainText().startsWith("STATISTICS"));
}

TEST_F(Statistics, DeactivateAndUnloadStoreTheRectangle) {
    state.gStatsRect = TwipsRect{1500, 3000, 7575, 5895};
    frmStatistics* statistics = Open();
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    // The move is stored only when the window loses activation, so the main window is activated
    // before the checks: 250 pixels × 15 = 3750 twips.
    statistics->move(250, 120);
    ASSERT_TRUE(testing::ActivateWindow(window.get()));
    EXPECT_EQ(state.gStatsRect.left, 250 * 15);
    EXPECT_EQ(state.gStatsRect.top, 120 * 15);
    EXPECT_EQ(state.gStatsRect.width, RememberedRectOf(*statistics, *window).width);

    // Hidden by Close, then unloaded with the main window: it still stores it.
    statistics->move(300, 150);
    QTest::mouseClick(Control(statistics, "cmdClose"), Qt::LeftButton);
    // The window was hidden by Close, yet closing the main window still unloads it and stores its
    // last position: 300 × 15 and 150 × 15 twips.
    window->close();
    EXPECT_EQ(state.gStatsRect.left, 300 * 15);
    EXPECT_EQ(state.gStatsRect.top, 150 * 15);
    EXPECT_EQ(window->statisticsWindow(), nullptr) << "unloaded";
}

TEST_F(Statistics, TheProgramEndsWhenTheMainWindowGoesWhateverIsOpen) {
    for (const bool hidden : {false, true}) {
        frmStatistics* statistics = Open();
        if (hidden) {
            statistics->hide();
        }
        QTimer safety;
        safety.setSingleShot(true);
        // If closing the main window does not end the event loop, this timer exits with 7 after
        // five seconds, so the test fails instead of hanging.
        QObject::connect(&safety, &QTimer::timeout, [] { QCoreApplication::exit(7); });
        safety.start(5000);
        QTimer::singleShot(0, window.get(), [this] { window->close(); });
        EXPECT_EQ(QApplication::exec(), 0) << (hidden ? "hidden" : "shown");
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(window->statisticsWindow(), nullptr);
        // The main window is rebuilt for the next case, which opens the statistics window again.
        window.reset();
        StartWindow();
    }
}

TEST_F(Statistics, RecordsLostAfterStartUpShowTheNoticeAtOnceAndTheFileIsLeftAlone) {
    frmStatistics* statistics = Open();
    fs::remove(dir / "PlayerRecords.dat");
    AnswerMessageBox(true);  // the main window's warning
    // Removing the file under an open window makes the next read fail; the main window warns and
    // turns records off, and the open statistics window must switch to the notice layout at once.
    EXPECT_FALSE(window->records().ReadRecord(1)) << "another window's read fails";
    ASSERT_FALSE(state.gblnRecordsEnabled);
    EXPECT_TRUE(Control(statistics, "lblNoPlayerRecords")->isVisible());
    EXPECT_TRUE(Control(statistics, "picThinkerLeft")->isVisible());
    EXPECT_TRUE(Control(statistics, "picThinkerRight")->isVisible());
    EXPECT_FALSE(Control(statistics, "picThinkerPurpleRight")->isVisible());
    EXPECT_FALSE(Control(statistics, "lblInstructions")->isVisible());
    EXPECT_FALSE(Control(statistics, "cmdUpdate")->isVisible());
    EXPECT_FALSE(Control(statistics, "cmdReset")->isVisible());
    EXPECT_TRUE(Control(statistics, "cmdClose")->isVisible());
    for (const char* name : kColumnLabels) {
        EXPECT_FALSE(Control(statistics, name)->isVisible()) << name;
    }

    // A new file in its place is not touched by F12, Update, Reset or the paint.
    { std::ofstream(dir / "PlayerRecords.dat") << "someone else's file"; }
    const auto before = FileBytes(dir / "PlayerRecords.dat");
    QTest::keyClick(statistics, Qt::Key_F12);
    // click() still fires on the hidden buttons, so the handlers themselves must do nothing while
    // records are off.
    Control<QPushButton>(statistics, "cmdUpdate")->click();
    Control<QPushButton>(statistics, "cmdReset")->click();
    ASSERT_TRUE(testing::ActivateWindow(statistics));
    QTest::keyClick(statistics, Qt::Key_U);
    QTest::keyClick(statistics, Qt::Key_R);
    Open();
    // The one question counted is the main window's warning, answered above.
    EXPECT_EQ(asked.size(), 1u) << "no Reset question";
    EXPECT_EQ(FileBytes(dir / "PlayerRecords.dat"), before);
    const QImage image = statistics->grab().toImage();
    EXPECT_EQ(InkIn(image, QRect(100, 13, 300, 80)), 0) << "no table is drawn";
}

struct StatisticsWithoutRecords : Statistics {
    void SetUp() override {
        // A directory where the records file should be makes it unusable, so the window starts
        // with records already off.
        fs::create_directories(dir.Path() / "PlayerRecords.dat");
        StartWindow();
        ASSERT_FALSE(state.gblnRecordsEnabled);
    }
};

TEST_F(StatisticsWithoutRecords, OnlyTheNoticeIsShown) {
    frmStatistics* statistics = Open();
    EXPECT_EQ(Control<QLabel>(statistics, "lblNoPlayerRecords")->text(),
              "Sorry, there are no player statistics available.\n\nPlayer records are kept only "
              "if Concentration is run from a rewritable disk such as a hard drive or floppy "
              "disk.\n\nThis game session was probably started from a CDROM or some other write "
              "protected disk , which does not permit the storing of a player record file.");
    EXPECT_TRUE(Control(statistics, "lblNoPlayerRecords")->isVisible());
    EXPECT_FALSE(Control(statistics, "cmdUpdate")->isVisible());
    EXPECT_FALSE(Control(statistics, "lblAvg")->isVisible());
    // No record is loaded, and F12 loads none.
    EXPECT_EQ(statistics->table().RecordCount(), 0);
    QTest::keyClick(statistics, Qt::Key_F12);
    EXPECT_EQ(statistics->table().RecordCount(), 0);
}

TEST_F(Statistics, AveragesHaveNoLeadingZeroUnderACommaDecimalLocale) {
    // One win and one tie in two games prints .750 with a point and no leading zero, even though
    // the locale writes decimals with a comma.
    AddPlayer("Ann", 1, 0, 1);
    const testing::CommaDecimalLocale german;
    ASSERT_TRUE(german.Active());
    frmStatistics* statistics = Open();
    ASSERT_EQ(Listed(statistics).front(), "Ann");
    EXPECT_EQ(statistics->PrintedLines()[3][4].text, ".750");
}

TEST_F(Statistics, AveragesFollowTheGamesLanguageAndTheFileStaysTheSame) {
    AddPlayer("Ann", 2, 1, 0);
    const auto fileBytes = [this] {
        std::ifstream in(dir / "PlayerRecords.dat", std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), {});
    };
    const std::vector<char> before = fileBytes();
    const struct {
        const char* language;
        const char* average;
    } cases[] = {{"de", ",667"}, {"", ".667"}, {"ja", ".667"}, {"ru", ",667"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        ASSERT_TRUE(InstallLanguage(QString::fromLatin1(c.language)));
        frmStatistics* statistics = Open();
        ASSERT_EQ(Listed(statistics).front(), "Ann");
        EXPECT_EQ(statistics->PrintedLines()[3][4].text, QString::fromLatin1(c.average));
        statistics->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The default language is restored, and the file must read the same as before all four
    // openings.
    InstallLanguage(QString());
    EXPECT_EQ(fileBytes(), before);
}

TEST_F(Statistics, ADateTheLocaleCannotShowPrintsEmpty) {
    const int ann = AddPlayer("Ann", 1, 0, 0);
    frmStatistics* statistics = Open();
    window->records().SavePlayerRecord(static_cast<std::int16_t>(ann), "Ann", {1, 0, 0});
    // Damage the stored date of Ann's record.
    {
        std::fstream file(dir / "PlayerRecords.dat",
                          std::ios::in | std::ios::out | std::ios::binary);
        // Records are 29 bytes, numbered from 1, with the date 21 bytes into each; for record 4
        // the eight bytes of the double start at byte 3 × 29 + 21 = 108.
        file.seekp((ann - 1) * 29 + 21);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        file.write(reinterpret_cast<const char*>(&nan), sizeof nan);
    }
    QTest::keyClick(statistics, Qt::Key_F12);
    const auto lines = statistics->PrintedLines();
    ASSERT_EQ(lines[3][0].text.trimmed(), "Ann");
    // Column 5 is the one the NaN date would fill; it stays empty, while the next player's line
    // still prints its value.
    EXPECT_EQ(lines[3][5].text, "");
    EXPECT_FALSE(lines[4][5].text.isEmpty());
}

}  // namespace
}  // namespace talvo
