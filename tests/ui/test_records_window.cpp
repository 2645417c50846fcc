// The main window and its two data files: the warning when they fail during
// play, the dates written into the records, closing them at the end, and a
// start-up in a directory that cannot hold them.
#include <gtest/gtest.h>

#include <sys/fsuid.h>
#include <unistd.h>

#include <QAction>
#include <QMessageBox>
#include <QPushButton>

#include <fstream>
#include <iterator>
#include <vector>

#include "storage/player_record.h"
#include "tests/support/qt/window_fixture.h"
#include "ui/widgets/svg_picture.h"
#include "ui/widgets/vb_label.h"

namespace talvo {
namespace {

namespace fs = std::filesystem;

// The clock's dates count days, so one second is 1/86400 of a unit.
constexpr double kOneSecond = 1.0 / 86400.0;

// A clock that moves on a second each time it is read.
class TickingClock final : public Clock {
public:
    explicit TickingClock(double start) : next_(start) {}
    // Every read returns the current time and then advances it by a second, so no two reads give
    // the same date. next_ is mutable because Now is const.
    double Now() const override {
        const double now = next_;
        next_ += kOneSecond;
        return now;
    }

private:
    mutable double next_;
};

// Decodes the file as consecutive fixed-length records. Trailing bytes shorter than a record are
// ignored, and a missing file yields no records.
std::vector<PlayerRecord> ReadRecordsFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), {}};
    std::vector<PlayerRecord> records;
    for (std::size_t at = 0; at + kPlayerRecordLength <= bytes.size(); at += kPlayerRecordLength) {
        std::array<std::uint8_t, kPlayerRecordLength> record{};
        for (std::size_t i = 0; i < kPlayerRecordLength; ++i)
            record[i] = static_cast<std::uint8_t>(bytes[at + i]);
        records.push_back(DecodePlayerRecord(record));
    }
    return records;
}

// How many descriptors of this process have the file open.
int OpenHandlesOn(const fs::path& file) {
    // The target is made canonical so it compares equal with the resolved descriptor links;
    // canonical throws if the file does not exist.
    const fs::path target = fs::canonical(file);
    int handles = 0;
    // Each entry is a link to what that descriptor has open. The iterator's own descriptor points
    // at the fd directory and never matches.
    for (const auto& entry : fs::directory_iterator("/proc/self/fd")) {
        std::error_code error;
        const fs::path open = fs::read_symlink(entry.path(), error);
        // A descriptor that closes between listing and reading its link gives an error and counts
        // nothing.
        handles += !error && open == target;
    }
    return handles;
}

struct RecordsWindow : testing::WindowFixture {
    QString Caption(const char* label) const {
        return window->labelNamed(QString::fromLatin1(label))->caption();
    }
};

// The records file disappears between the New Game dialog and the deal. The warning waits until
// the new board is drawn: 16 visible face-down squares, the player and skill captions set, and no
// thinker picture. Afterwards records are disabled.
TEST_F(RecordsWindow, RecordsLostDuringADealWarnOnlyOnceTheNewBoardIsDrawn) {
    bool warned = false;
    const auto atWarning = [&](QWidget* modal) {
        warned = true;
        EXPECT_EQ(modal->windowTitle(), "Player Records");
        EXPECT_EQ(window->squareCount(), 16) << "the board is dealt";
        for (int i = 1; i <= window->squareCount(); ++i) {
            EXPECT_EQ(window->squareLabel(i)->caption(), "?");
            EXPECT_TRUE(window->squareLabel(i)->isVisible());
        }
        EXPECT_EQ(Caption("lblPlayerTurn"), "Anonymous 1");
        EXPECT_FALSE(window->labelNamed("lblPlayerTurn")->font().bold());
        EXPECT_EQ(Caption("lblSkillLevel"), "(Medium)");
        EXPECT_FALSE(window->pictureNamed("picThinkerCenter")->isVisible());
        qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    };
    // The New Game dialog has read the list of players; then the file goes, so
    // the deal that follows cannot read the totals.
    WhenModalOpens([&](QWidget* modal) {
        // This handler runs while New Game is open. It removes the file and registers the
        // warning's handler before OK, so the warning that opens during the deal is handled too.
        ASSERT_NE(qobject_cast<frmNewGame*>(modal), nullptr);
        fs::remove(dir.Path() / "PlayerRecords.dat");
        WhenModalOpens(atWarning);
        qobject_cast<frmNewGame*>(modal)->cmdOK()->click();
    });
    QTest::keyClick(window.get(), Qt::Key_F5);
    EXPECT_TRUE(warned);
    EXPECT_FALSE(state.gblnRecordsEnabled);
}

// On a three-by-three game whose win cannot be saved, the warning opens once, after the scores and
// the winning pair are shown, and before the Winner pop-up.
TEST_F(RecordsWindow, RecordsLostAtAWinWarnOnlyOnceTheWinIsDrawn) {
    TwoPeopleOnThreeByThree();
    DealWithF5();
    const auto winning = testing::Pairs(window->game())[2];
    fs::remove(dir.Path() / "PlayerRecords.dat");  // the save of the win fails
    bool warned = false;
    PlayToPlayerOnesWin([&] {
        warned = true;
        EXPECT_EQ(Caption("lblMatchesPlayer(1)"), "3");
        EXPECT_EQ(Caption("lblMovesPlayer(1)"), "3");
        EXPECT_EQ(Caption("lblMovesPlayer(0)"), "2");
        EXPECT_EQ(Caption("lblWinPlayer(1)"), "1");
        EXPECT_EQ(Caption("lblLossPlayer(0)"), "1");
        for (const int square : {winning.first, winning.second}) {
            EXPECT_EQ(window->squareLabel(square)->background(), QColor(255, 255, 0));
            EXPECT_NE(window->squareLabel(square)->caption(), "?");
        }
    });
    EXPECT_TRUE(warned);
    // Across all the modal windows of the game, exactly one was the records warning, and the last
    // was the Winner pop-up.
    EXPECT_EQ(std::count(titles.begin(), titles.end(), QString("Player Records")), 1);
    EXPECT_EQ(titles.back(), " Winner!") << "the warning comes before the winner";
}

// Every record written takes its own clock reading. The three records created at start-up carry
// rising dates; at a win the loser is saved and then the winner, both later than creation, and the
// computer's record is left as it was.
TEST_F(RecordsWindow, EachRecordWrittenIsDatedWhenItIsWritten) {
    // The fixture's window and both files go, so a new window creates the files with the ticking
    // clock.
    window.reset();
    fs::remove(dir.Path() / "PlayerRecords.dat");
    fs::remove(dir.Path() / "DefaultSettings.dat");
    const double start = OleDateFromLocal(2026, 12, 12, 12, 0, 0);
    TickingClock ticking(start);
    // The window is built with the ticking clock in place of the fixture's.
    window = std::make_unique<frmConcentration>(state, random, dir.Path(), ticking);
    window->Form_Load();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    const auto created = ReadRecordsFile(dir.Path() / "PlayerRecords.dat");
    ASSERT_EQ(created.size(), 3u);
    for (std::size_t i = 1; i < created.size(); ++i) {
        EXPECT_GT(created[i].dtmLastGame, created[i - 1].dtmLastGame)
            << "record " << i + 1 << " is dated by a reading of its own";
    }

    TwoPeopleOnThreeByThree();
    DealWithF5();
    PlayToPlayerOnesWin([] {});
    const auto saved = ReadRecordsFile(dir.Path() / "PlayerRecords.dat");
    ASSERT_EQ(saved.size(), 3u);
    EXPECT_EQ(saved[1].intLoss, 1);
    EXPECT_EQ(saved[0].intWin, 1);
    EXPECT_GT(saved[1].dtmLastGame, created[2].dtmLastGame);
    EXPECT_GT(saved[0].dtmLastGame, saved[1].dtmLastGame)
        << "player 2 is saved first, player 1 at a later reading";
    EXPECT_EQ(saved[2].dtmLastGame, created[2].dtmLastGame) << "the computer's record is untouched";
    window.reset();  // before the clock goes
}

// Both ways out close both files: the Exit command, with its message box confirmed, and, on a
// freshly started window, the close box.
TEST_F(RecordsWindow, UnloadingClosesBothDataFiles) {
    for (const bool fromTheMenu : {true, false}) {
        if (!fromTheMenu) {
            window.reset();
            StartWindow();
        }
        // While the window runs, each file is open exactly once.
        ASSERT_EQ(OpenHandlesOn(dir.Path() / "PlayerRecords.dat"), 1);
        ASSERT_EQ(OpenHandlesOn(dir.Path() / "DefaultSettings.dat"), 1);
        if (fromTheMenu) {
            WhenModalOpens([](QWidget* modal) {
                qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
            });
            window->menuAction("mnuFileExit")->trigger();
        } else {
            window->close();  // the title bar's close button
        }
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(OpenHandlesOn(dir.Path() / "PlayerRecords.dat"), 0) << fromTheMenu;
        EXPECT_EQ(OpenHandlesOn(dir.Path() / "DefaultSettings.dat"), 0) << fromTheMenu;
    }
}

// While it lives, this thread checks file permissions as the ordinary user
// "nobody" would; for root, who writes past permission bits, the file-system
// user id changes (Linux drops root's file powers with it).
class AsOrdinaryUser {
public:
    AsOrdinaryUser() : root_(::geteuid() == 0) {
        if (root_)
            ::setfsuid(65534);
    }
    // Gives root its file powers back when the scope ends, so later tests in the same process run
    // as before.
    ~AsOrdinaryUser() {
        if (root_)
            ::setfsuid(0);
    }
    // Not copyable: a copy's destructor would restore root's id while the original was still in
    // use.
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool root_;
};

// In a directory it cannot write to, the program starts without any message, with records and the
// Options command disabled and the built-in defaults in force, and it creates nothing there.
TEST_F(RecordsWindow, AReadOnlyProgramDirectoryMeansNoRecordsAndNoMessage) {
    window.reset();
    const fs::path readOnly = dir.Path() / "read-only";
    fs::create_directory(readOnly);
    // Read and search for everyone, write for no one.
    fs::permissions(readOnly, fs::perms(0555));
    bool asked = false;
    // A one-second limit for the handler; any modal that opens is closed, so the test fails
    // instead of hanging.
    WhenModalOpens(
        [&](QWidget* modal) {
            asked = true;
            modal->close();  // fail the test rather than hang it
        },
        std::chrono::seconds(1));
    {
        const AsOrdinaryUser ordinary;
        // Guards the premise: if a file can be created here, the test would prove nothing.
        ASSERT_FALSE(std::ofstream(readOnly / "probe").is_open()) << "the directory is writable";
        ASSERT_NO_FATAL_FAILURE(StartWindowIn(readOnly));
        // A short wait, still as the ordinary user, lets queued start-up work and any late message
        // run.
        QTest::qWait(30);
    }
    EXPECT_FALSE(asked) << "no message at start-up";
    EXPECT_FALSE(state.gblnRecordsEnabled);
    EXPECT_FALSE(window->menuAction("mnuFileOptions")->isEnabled());
    EXPECT_EQ(state.gintCardsPerRow, 4) << "the built-in defaults stand";
    EXPECT_TRUE(fs::is_empty(readOnly));
}

}  // namespace
}  // namespace talvo
