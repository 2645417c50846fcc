/*
 * Drives the whole Qt program with seeded random input (clicks, keys, typed names, window moves
 * and answers to modal windows) and checks the game, player and file invariants as it goes. Run
 * prepares a directory of files, starts the main window and repeats TopLevelEvent and Settle until
 * the event budget is spent or a check fails, restarting the program whenever input closed it.
 * Modal windows are answered by Drive, which re-arms a zero timer so that it also runs in event
 * loops entered while an input is still being delivered. Every action goes through Note, which
 * counts events, moves the program's clock on by a minute and keeps the latest events for the
 * report Fail builds. All choices draw on chance_, which is seeded from the constructor's seed.
 */
#include "monkey.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <array>
#include <fstream>
#include <sstream>
#include <vector>

#include "core/new_game_rules.h"
#include "monkey_invariants.h"
#include "storage/default_settings.h"
#include "storage/player_record.h"
#include "storage/player_records_file.h"
#include "storage/settings_file.h"
#include "ui/frm_about.h"
#include "ui/frm_concentration.h"
#include "ui/frm_help.h"
#include "ui/frm_new_game.h"
#include "ui/frm_options.h"
#include "ui/frm_statistics.h"
#include "ui/result_popup_dialog.h"
#include "ui/widgets/name_combo_box.h"
#include "ui/widgets/setup_option_groups.h"
#include "ui/widgets/vb_label.h"

namespace talvo::monkey {
namespace {

// How many of the latest events Note keeps, and so how many a failure report lists.
constexpr std::size_t kRecentEvents = 30;
// Acts on one modal window before it counts as one that never closes.
constexpr int kMostAnswersToOneWindow = 300;
// Timer rounds to wait for a modal window to become active before acting.
constexpr int kMostRoundsToActivate = 200;

// Pieces of names a player may type: plain ones, names of the fixed players,
// letters the records file keeps and characters it cannot keep (the name
// boxes must refuse them), accents typed apart, blanks, a long run.
const std::array<const char*, 26> kNamePieces{
    "ann",        "Bob",      "zoë",         "  lee  ",     "o'brien-smith",
    "ÆRØ",        "Œuvre",    "€",           "ÿvette",      "名前",
    "😀",          "Computer", "Anonymous 1", "anonymous 2", "Abcdefghijklmnopqrstu",
    "e\u0301",    "ǅ",        "ß",           " ",           "x",
    "Mäx Müller", "\u00a0",   "Tab\there",   "Ann",         "ﬁ",
    "Ⅻ"};

// One key to press: the key, its modifiers and the name Note writes for it.
struct KeyChoice {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* name;
};

// The keys pressed in whichever window has the keyboard: every shortcut of the
// program and a few others. F5 comes thrice: dealing keeps the games going.
const std::array<KeyChoice, 20> kKeys{{
    {Qt::Key_F1, Qt::NoModifier, "F1"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_F5, Qt::NoModifier, "F5"},
    {Qt::Key_F9, Qt::NoModifier, "F9"},
    {Qt::Key_F12, Qt::NoModifier, "F12"},
    {Qt::Key_O, Qt::ControlModifier, "Ctrl+O"},
    {Qt::Key_P, Qt::ControlModifier, "Ctrl+P"},
    {Qt::Key_Q, Qt::ControlModifier, "Ctrl+Q"},
    {Qt::Key_Escape, Qt::NoModifier, "Esc"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_F, Qt::AltModifier, "Alt+F"},
    {Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier, "Shift+Ctrl+Alt+E"},
    {Qt::Key_U, Qt::NoModifier, "U"},
    {Qt::Key_R, Qt::NoModifier, "R"},
    {Qt::Key_C, Qt::NoModifier, "C"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
}};

// Object names of the statistics window's labels, looked up with findChild so that ActOnStatistics
// can click one at random.
const std::array<const char*, 6> kColumnLabels{"lblName", "lblWin", "lblLoss",
                                               "lblTie",  "lblAvg", "lblAge"};

// Converts to UTF-8, so names with accents or emoji reach the event log intact.
std::string Text(const QString& text) {
    return text.toStdString();
}

// Opens with trunc, so an earlier file at the path is replaced, not extended.
void WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

// chance_ is seeded from seed, and the clock starts at a fixed moment, so record dates depend only
// on the events that pass.
Monkey::Monkey(std::uint64_t seed, std::filesystem::path directory)
    : seed_(seed),
      directory_(std::move(directory)),
      chance_(seed),
      clock_(OleDateFromLocal(2026, 1, 1, 12, 0, 0)) {}

// running_ goes false first so that Drive stops re-arming its timer; EndProgram returns at once if
// Run has already ended the program.
Monkey::~Monkey() {
    running_ = false;
    EndProgram();
}

// Draws a value in 0..count-1; a count of 0 or 1 yields 0 without drawing. Example: Pick(3) gives
// 0, 1 or 2.
int Monkey::Pick(int count) {
    return count <= 1 ? 0 : static_cast<int>(chance_() % static_cast<std::uint64_t>(count));
}

// True when the draw's remainder modulo one million falls below probability times one million:
// Chance(0.2) holds for remainders 0..199999, about one time in five; 0 never holds and 1 always
// does.
bool Monkey::Chance(double probability) {
    return static_cast<double>(chance_() % 1000000) < probability * 1000000.0;
}

// ---------------------------------------------------------------------------
// Runs

std::string Monkey::Run(int events) {
    // Files come first because the program reads them while it loads in StartProgram.
    PrepareFiles();
    StartProgram();
    // Must be set before Drive, which returns without arming its timer while running_ is false.
    running_ = true;
    Drive();
    while (tally_.events < events && failure_.empty()) {
        TopLevelEvent();
        Settle();
        // A window closed by the input means the program ended; its files are checked only while
        // the records file has not been deleted behind its back, since its state then no longer
        // matches the disk.
        if (failure_.empty() && !window_->isVisible()) {
            // Exit answered with OK, or the title bar's close: the program has
            // ended. What it left is checked, and it starts again.
            if (!recordsFileDeleted_) {
                if (const std::string broken = BrokenInFiles(directory_); !broken.empty()) {
                    Fail(broken);
                }
            }
            // The old window refers to the old state and random source, so it is ended before
            // StartProgram replaces them.
            EndProgram();
            StartProgram();
        }
        Check(true);
    }
    // Stops Drive's timer chain, so the last start and end below run without modal answers.
    running_ = false;
    // The end of the last run, and one more start over what it left.
    EndProgram();
    // The extra start loads what the last run left, so a file the program wrote but cannot read
    // back fails here.
    if (failure_.empty()) {
        StartProgram();
        Check(true);
        EndProgram();
        if (const std::string broken = BrokenInFiles(directory_); !broken.empty()) {
            Fail(broken);
        }
    }
    return failure_;
}

void Monkey::PrepareFiles() {
    // A fresh directory, or files as earlier runs of the program may have left
    // them: a few players or a full file, totals at their limits, settings out
    // of range. The program writes names normalised, so these are too.
    const int kind = Pick(3);
    // Kind 0 keeps the directory as it is; kinds 1 and 2 write records and settings.
    if (kind == 0) {
        return;
    }
    static constexpr std::array<const char*, 12> kPlayers{
        "Ann",        "Bob", "Zoë",     "Ærø Åse", "Œuvre",           "Lee",
        "Mäx Müller", "X",   "O'Brien", "Ÿves",    "Abcdefghijklmno", "Ann Lee"};
    static constexpr std::array<const char*, 3> kFixed{"Anonymous 1", "Anonymous 2", "Computer"};
    // Three fixed players plus 2 named ones for kind 1 (5 records) or plus all 12 for kind 2 (15
    // records).
    const int named = kind == 1 ? 2 : 12;
    std::vector<std::uint8_t> records;
    for (int n = 1; n <= 3 + named; ++n) {
        // About one record in five has its first total at 32767, the int16 limit; the others get
        // 0..39, the next total 0..39, the last 0..4, and a date 0..999 days before the clock.
        const std::int16_t total = Chance(0.2) ? 32767 : static_cast<std::int16_t>(Pick(40));
        const PlayerRecord record{n <= 3 ? kFixed[static_cast<std::size_t>(n - 1)]
                                         : NormalizeName(kPlayers[static_cast<std::size_t>(n - 4)]),
                                  total, static_cast<std::int16_t>(Pick(40)),
                                  static_cast<std::int16_t>(Pick(5)),
                                  clock_.Now() - static_cast<double>(Pick(1000))};
        const PlayerRecordBytes bytes = EncodePlayerRecord(record);
        records.insert(records.end(), bytes.begin(), bytes.end());
    }
    WriteFile(directory_ / kPlayerRecordsFileName, records);
    // The three settings get -1..1, 1..9 and 0..6.
    const DefaultSettings settings{static_cast<std::int16_t>(Pick(3) - 1),
                                   static_cast<std::int16_t>(Pick(9) + 1),
                                   static_cast<std::int16_t>(Pick(7))};
    const DefaultSettingsBytes bytes = EncodeDefaultSettings(settings);
    WriteFile(directory_ / kSettingsFileName, {bytes.begin(), bytes.end()});
}

void Monkey::StartProgram() {
    // A new state and random source each start; the source's seed is drawn from chance_, so every
    // start deals differently while the whole run still follows the seed.
    state_ = std::make_unique<scmConcentration>();
    random_ = std::make_unique<SeededRandomSource>(chance_());
    window_ = std::make_unique<frmConcentration>(*state_, *random_, directory_, clock_);
    const QString pdf = QString::fromStdString((directory_ / "printed.pdf").string());
    // Printing goes to a PDF in the test directory and is counted, so no real printer is needed.
    window_->setPrinterFactory([this, pdf] {
        ++tally_.prints;
        auto printer = std::make_unique<QPrinter>(QPrinter::ScreenResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setOutputFileName(pdf);
        return printer;
    });
    // The About box's link: a browser that starts, or one that does not.
    window_->setUrlOpener([this](const QUrl&) { return Chance(0.5); });
    window_->Form_Load();
    window_->show();
    if (!QTest::qWaitForWindowExposed(window_.get())) {
        Fail("the main window shows");
    }
    Settle();
    // A fresh start reads whatever is on disk, so the file checks resume.
    recordsFileDeleted_ = false;
    ++tally_.starts;
}

void Monkey::EndProgram() {
    // Returns early so that the destructor can call this after Run already ended the program.
    if (window_ == nullptr) {
        return;
    }
    window_->close();
    window_.reset();
    // Objects the closing window scheduled with deleteLater are removed now, before the next start
    // builds new windows.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void Monkey::Settle() {
    // What the main event loop does between two inputs: pending events, then
    // the deletions that windows asked for.
    for (int i = 0; i < 3; ++i) {
        // Three rounds give events posted while others are handled their own turn.
        QCoreApplication::processEvents();
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// ---------------------------------------------------------------------------
// Events with no modal window open

void Monkey::TopLevelEvent() {
    // An open menu or popup gets this round alone; any other input would go past it.
    if (QWidget* popup = QApplication::activePopupWidget()) {
        if (auto* menu = qobject_cast<QMenu*>(popup)) {
            ActOnPopupMenu(*menu);
        } else {
            Note("close " + Text(popup->metaObject()->className()));
            popup->close();
        }
        return;
    }
    // Either window may never have been opened, in which case the pointer is null and the branch
    // sends its shortcut instead.
    frmStatistics* statistics = window_->statisticsWindow();
    frmHelp* help = window_->helpWindow();
    // Out of 1000: 300 plain square clicks, 180 helpful ones, 20 double clicks, 80 background
    // clicks, 200 keys, 90 statistics, 80 help, 46 right clicks, 3 title-bar closes and 1 file
    // deletion. Example: a roll of 885 goes to the help branch.
    const int roll = Pick(1000);
    if (roll < 300) {
        ClickSquare(false, false);
    } else if (roll < 480) {
        ClickSquare(true, false);
    } else if (roll < 500) {
        ClickSquare(Chance(0.5), true);
    } else if (roll < 580) {
        ClickBackground();
    } else if (roll < 780) {
        PressKey();
    } else if (roll < 870) {
        if (statistics != nullptr && statistics->isVisible()) {
            ActOnStatistics(*statistics);
        } else {
            Note("F9 in the main window");
            Key(*window_, Qt::Key_F9);
        }
    } else if (roll < 950) {
        if (help != nullptr && help->isVisible()) {
            ActOnHelp(*help);
        } else {
            Note("F1 in the main window");
            Key(*window_, Qt::Key_F1);
        }
    } else if (roll < 996) {
        Note("right-click on the main window");
        Click(*window_->clientArea(), QPoint(Pick(555), Pick(450)), Qt::RightButton);
    } else if (roll < 999) {
        Note("close the main window from its title bar");
        window_->close();
    } else {
        DeleteRecordsFile();
    }
}

void Monkey::ClickSquare(bool helpful, bool twice) {
    // Squares are numbered 1..n; 0 means nothing is dealt yet.
    const int n = window_->squareCount();
    if (n == 0) {
        Note("F5 in the main window, nothing dealt");
        Key(*window_, Qt::Key_F5);
        return;
    }
    const GameState& game = window_->game().Game();
    // Drawn even when helpful, and kept when no better square is found.
    int square = 1 + Pick(n);
    if (helpful) {
        // The partner of the square turned up, or a square in play: the games
        // then reach their ends.
        std::vector<int> inPlay;
        for (int i = 1; i <= n; ++i) {
            if (window_->squareLabel(i)->isEnabled()) {
                inPlay.push_back(i);
            }
        }
        // A nonzero open is the square already turned up this turn; 0 means the turn's first
        // square is still to come.
        const int open = game.mblnFirstCard ? 0 : game.mintPick[0];
        // The last enabled square with the same dealt value as the open one wins. Example: square
        // 4 open, and squares 4 and 8 hold 1 with 8 enabled: square becomes 8.
        for (const int i : inPlay) {
            if (open != 0 && i != open &&
                game.mintDealtCards[static_cast<std::size_t>(i)] ==
                    game.mintDealtCards[static_cast<std::size_t>(open)]) {
                square = i;
            }
        }
        // With no square open, or with the draw landing on the open square itself, a square in
        // play is taken instead; with a partner missing, the plain draw stands.
        if ((open == 0 || square == open) && !inPlay.empty()) {
            square = inPlay[static_cast<std::size_t>(Pick(static_cast<int>(inPlay.size())))];
        }
    }
    const QRect place = window_->squareLabel(square)->geometry();
    const QPoint at = place.topLeft() + QPoint(Pick(place.width()), Pick(place.height()));
    Note((twice ? "double-click square " : "click square ") + std::to_string(square));
    Click(*window_->clientArea(), at, Qt::LeftButton, twice);
}

void Monkey::ClickBackground() {
    const QPoint at(Pick(555), Pick(450));
    Note("click at (" + std::to_string(at.x()) + ", " + std::to_string(at.y()) +
         ") in the main window");
    Click(*window_->clientArea(), at, Qt::LeftButton, Chance(0.1));
}

void Monkey::PressKey() {
    const KeyChoice& key = kKeys[static_cast<std::size_t>(Pick(static_cast<int>(kKeys.size())))];
    // Keys go where the keyboard is; with no active window, the main window takes them.
    QWidget* target = QApplication::activeWindow();
    if (target == nullptr) {
        target = window_.get();
    }
    Note(std::string(key.name) + " in " + Text(target->objectName()));
    Key(*target, key.key, key.modifiers);
}

void Monkey::ActOnPopupMenu(QMenu& menu) {
    std::vector<QAction*> items;
    for (QAction* action : menu.actions()) {
        if (action->isVisible() && action->isEnabled() && !action->isSeparator()) {
            items.push_back(action);
        }
    }
    // A menu with nothing to choose would otherwise hold every later round, since TopLevelEvent
    // acts only on it while it stays open.
    if (items.empty() || Chance(0.2)) {
        Note("Esc in the pop-up menu");
        QTest::keyClick(&menu, Qt::Key_Escape);
        // Closed directly too, so the menu goes even if Esc did not close it.
        menu.close();
        return;
    }
    // The click lands on the item's centre, as a mouse would choose it.
    QAction* action = items[static_cast<std::size_t>(Pick(static_cast<int>(items.size())))];
    Note("menu item " + Text(action->text()));
    Click(menu, menu.actionGeometry(action).center());
}

void Monkey::ActOnStatistics(frmStatistics& statistics) {
    const int roll = Pick(100);
    const auto button = [&](const char* name) {
        return statistics.findChild<QPushButton*>(QString::fromLatin1(name));
    };
    if (roll < 40) {
        const char* name = kColumnLabels[static_cast<std::size_t>(Pick(6))];
        VbLabel* label = statistics.findChild<VbLabel*>(QString::fromLatin1(name));
        Note(std::string("Statistics: click ") + name);
        Click(*label, QPoint(Pick(label->width()), Pick(label->height())));
    } else if (roll < 75) {
        static constexpr std::array<const char*, 3> kButtons{"cmdUpdate", "cmdReset", "cmdClose"};
        const char* name = kButtons[static_cast<std::size_t>(Pick(3))];
        Note(std::string("Statistics: ") + name);
        QPushButton* pressed = button(name);
        Click(*pressed, pressed->rect().center());
    } else if (roll < 82) {
        Note("Statistics: close from the title bar");
        statistics.close();
    } else if (roll < 95) {
        static constexpr std::array<std::pair<Qt::Key, const char*>, 6> kStatisticsKeys{{
            {Qt::Key_F12, "F12"},
            {Qt::Key_F1, "F1"},
            {Qt::Key_Escape, "Esc"},
            {Qt::Key_U, "U"},
            {Qt::Key_R, "R"},
            {Qt::Key_C, "C"},
        }};
        const auto& [key, name] = kStatisticsKeys[static_cast<std::size_t>(Pick(6))];
        Note(std::string("Statistics: ") + name);
        Key(statistics, key);
    } else {
        // x spans -200..1599 and y -200..1199, so the window may land partly off screen; Click
        // then drops points outside it.
        const QPoint to(Pick(1800) - 200, Pick(1400) - 200);
        Note("Statistics: moved to (" + std::to_string(to.x()) + ", " + std::to_string(to.y()) +
             ")");
        statistics.move(to);
    }
}

void Monkey::ActOnHelp(frmHelp& help) {
    const int roll = Pick(100);
    if (roll < 45) {
        // Any topic from 0 to kHelpTopicCount-1.
        const auto topic = static_cast<HelpTopicId>(Pick(static_cast<int>(kHelpTopicCount)));
        VbLabel* label = help.topicLabel(topic);
        Note("Help: click topic " + std::to_string(static_cast<int>(topic)));
        Click(*label, label->rect().center());
    } else if (roll < 55) {
        Note("Help: Close");
        Click(*help.closeButton(), help.closeButton()->rect().center());
    } else if (roll < 63) {
        Note("Help: close from the title bar");
        help.close();
    } else if (roll < 73) {
        Note("Help: Shift+Ctrl+Alt+E");
        Key(help, Qt::Key_E, Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    } else if (roll < 85) {
        // Sizes from 1 x 1 up to 2600 x 2100; a tiny window leaves most later clicks outside its
        // edges.
        const QSize size(1 + Pick(2600), 1 + Pick(2100));
        Note("Help: resized to " + std::to_string(size.width()) + " x " +
             std::to_string(size.height()));
        help.resize(size);
    } else if (roll < 90) {
        const QPoint to(Pick(3000) - 1000, Pick(2400) - 800);
        Note("Help: moved to (" + std::to_string(to.x()) + ", " + std::to_string(to.y()) + ")");
        help.move(to);
    } else {
        switch (Pick(3)) {
            case 0:
                Note("Help: minimized");
                help.showMinimized();
                break;
            case 1:
                Note("Help: maximized");
                help.showMaximized();
                break;
            default:
                Note("Help: normal");
                help.showNormal();
                break;
        }
    }
}

void Monkey::DeleteRecordsFile() {
    Note("the records file is deleted behind the program's back");
    // The error is kept out of the way because the file may already be gone.
    std::error_code ignored;
    std::filesystem::remove(directory_ / kPlayerRecordsFileName, ignored);
    // Suspends the player and file checks until the next start.
    recordsFileDeleted_ = true;
    ++tally_.filesDeleted;
}

// ---------------------------------------------------------------------------
// Modal windows

void Monkey::Drive() {
    if (!running_) {
        return;
    }
    // Re-armed before any return below, so that every pass of whichever event loop runs calls
    // Drive again.
    QTimer::singleShot(0, this, [this] { Drive(); });
    QWidget* modal = QApplication::activeModalWidget();
    // No modal window: the activation wait starts over for the next one.
    if (modal == nullptr || !modal->isVisible()) {
        waitedForActivation_ = 0;
        return;
    }
    // After a failure, every modal window is closed in turn so that pending inputs return and Run
    // can stop.
    if (!failure_.empty()) {
        modal->close();  // a broken property ends the run: close everything
        return;
    }
    // The player answers a window once it has the keyboard.
    if (!modal->isActiveWindow() && ++waitedForActivation_ < kMostRoundsToActivate) {
        return;
    }
    // Answered once active, or anyway after kMostRoundsToActivate rounds without it.
    waitedForActivation_ = 0;
    // Answers are counted per window, so a window still open after many answers is reported as one
    // that never closes.
    if (modal != lastModal_) {
        lastModal_ = modal;
        answersToLastModal_ = 0;
    }
    if (++answersToLastModal_ > kMostAnswersToOneWindow) {
        Fail("a modal window closes when answered (" + Text(modal->windowTitle()) + ")");
        modal->close();
        return;
    }
    ++tally_.answers;
    Answer(*modal);
    // Checked with a modal window open, while an input is still being delivered, hence false.
    Check(false);
}

void Monkey::Answer(QWidget& modal) {
    // Dispatch by type; anything not listed here fails the run and is closed.
    if (auto* dialog = qobject_cast<frmNewGame*>(&modal)) {
        AnswerNewGame(*dialog);
    } else if (auto* options = qobject_cast<frmOptions*>(&modal)) {
        AnswerOptions(*options);
    } else if (auto* popup = qobject_cast<ResultPopupDialog*>(&modal)) {
        AnswerPopup(*popup);
    } else if (auto* box = qobject_cast<QMessageBox*>(&modal)) {
        AnswerMessageBox(*box);
    } else if (auto* about = qobject_cast<frmAbout*>(&modal)) {
        AnswerAbout(*about);
    } else {
        Fail("an unknown modal window opened: " + Text(modal.metaObject()->className()));
        modal.close();
    }
}

void Monkey::AnswerNewGame(frmNewGame& dialog) {
    const SetupOptionGroups& options = dialog.options();
    const int roll = Pick(100);
    if (roll < 18) {
        Note("New Game: OK");
        Click(*dialog.cmdOK(), dialog.cmdOK()->rect().center());
    } else if (roll < 22) {
        Note("New Game: Enter");
        Key(dialog, Qt::Key_Return);
    } else if (roll < 28) {
        Note("New Game: Cancel");
        Click(*dialog.cmdCancel(), dialog.cmdCancel()->rect().center());
    } else if (roll < 31) {
        Note("New Game: Esc");
        Key(dialog, Qt::Key_Escape);
    } else if (roll < 34) {
        Note("New Game: close from the title bar");
        dialog.close();
    } else if (roll < 42) {
        QRadioButton* mode = Chance(0.5) ? options.optHumanComputer() : options.optHumanHuman();
        Note("New Game: " + Text(mode->text()));
        Click(*mode, mode->rect().center());
    } else if (roll < 52) {
        QRadioButton* grid = options.optCardsPerRow(3 + Pick(6));
        Note("New Game: " + Text(grid->text()));
        Click(*grid, grid->rect().center());
    } else if (roll < 58) {
        QRadioButton* skill = options.optComputerSkillLevel(1 + Pick(5));
        Note("New Game: " + Text(skill->text()));
        Click(*skill, skill->rect().center());
    } else if (roll < 85) {
        NameComboBox* box = dialog.cboPlayer(Pick(2));
        // A hidden box takes no typing, so player 1's box is used instead.
        if (box->isHidden()) {
            box = dialog.cboPlayer(kSlotPlayer1);
        }
        TypeName(*box);
    } else if (roll < 93) {
        NameComboBox* box = dialog.cboPlayer(Pick(2));
        if (box->isHidden() || box->count() == 0) {
            Note("New Game: Tab");
            Key(dialog, Qt::Key_Tab);
            return;
        }
        // Opening the list empties the box; picking an entry fills it.
        const int index = Pick(box->count());
        Note("New Game: pick " + Text(box->itemText(index)) + " in " + Text(box->objectName()));
        // Opening and hiding the list reproduces the emptying the program does on opening it.
        box->showPopup();
        box->hidePopup();
        box->setCurrentIndex(index);
        // Emitted by hand because the entry is set in code, and activated is the signal a user's
        // pick sends.
        emit box->activated(index);
    } else {
        NameComboBox* box = dialog.cboPlayer(Pick(2));
        // A hidden box is not focused; the key then goes to whatever has the focus.
        if (!box->isHidden()) {
            box->setFocus();
        }
        const bool down = Chance(0.5);
        Note(std::string("New Game: ") + (down ? "Down" : "Up") + " in " +
             Text(QApplication::focusWidget() ? QApplication::focusWidget()->objectName()
                                              : QString()));
        Key(dialog, down ? Qt::Key_Down : Qt::Key_Up);
    }
}

void Monkey::TypeName(QWidget& box) {
    // The caller must pass a NameComboBox; the cast is not checked.
    auto& names = static_cast<NameComboBox&>(box);
    QLineEdit* edit = names.lineEdit();
    names.setFocus();
    // 0 replaces the whole name, 1 erases 0 to 5 characters first, 2 types at the cursor.
    const int way = Pick(3);
    if (way == 0) {
        edit->selectAll();  // typing replaces the name
    } else if (way == 1) {
        for (int i = Pick(6); i > 0; --i) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        }
    }
    QString typed;
    // One to three pieces joined, so names can grow past one piece's length and mix scripts.
    for (int pieces = 1 + Pick(3); pieces > 0; --pieces) {
        typed += QString::fromUtf8(kNamePieces[static_cast<std::size_t>(Pick(kNamePieces.size()))]);
    }
    Note("New Game: type \"" + Text(typed) + "\" in " + Text(names.objectName()));
    // Character by character, as a keyboard delivers them.
    for (const char32_t code : typed.toUcs4()) {
        const QString text = QString::fromUcs4(&code, 1);
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(edit, &release);
    }
}

void Monkey::AnswerOptions(frmOptions& dialog) {
    const SetupOptionGroups& options = dialog.options();
    const int roll = Pick(100);
    if (roll < 30) {
        Note("Options: OK");
        Click(*dialog.cmdOK(), dialog.cmdOK()->rect().center());
    } else if (roll < 42) {
        Note("Options: Cancel");
        Click(*dialog.cmdCancel(), dialog.cmdCancel()->rect().center());
    } else if (roll < 48) {
        Note("Options: Esc");
        Key(dialog, Qt::Key_Escape);
    } else if (roll < 54) {
        Note("Options: Enter");
        Key(dialog, Qt::Key_Return);
    } else if (roll < 60) {
        Note("Options: close from the title bar");
        dialog.close();
    } else if (roll < 72) {
        QRadioButton* mode = Chance(0.5) ? options.optHumanComputer() : options.optHumanHuman();
        Note("Options: " + Text(mode->text()));
        Click(*mode, mode->rect().center());
    } else if (roll < 88) {
        QRadioButton* grid = options.optCardsPerRow(3 + Pick(6));
        Note("Options: " + Text(grid->text()));
        Click(*grid, grid->rect().center());
    } else {
        QRadioButton* skill = options.optComputerSkillLevel(1 + Pick(5));
        Note("Options: " + Text(skill->text()));
        Click(*skill, skill->rect().center());
    }
}

void Monkey::AnswerPopup(ResultPopupDialog& popup) {
    // Only the first answer counts the pop-up, so one answered several times counts once.
    if (answersToLastModal_ == 1) {
        ++tally_.popups;
        if (popup.popup() == ResultPopup::Winner || popup.popup() == ResultPopup::Tie ||
            popup.popup() == ResultPopup::EmptyGrid) {
            ++tally_.endings;
        }
    }
    // Only buttons shown count; a pop-up may lack a button, which then comes back null.
    std::vector<QPushButton*> buttons;
    for (QPushButton* button :
         {popup.okButton(), popup.keepPlayingButton(), popup.newGameButton()}) {
        if (button != nullptr && button->isVisible()) {
            buttons.push_back(button);
        }
    }
    const std::string title = Text(popup.windowTitle());
    const int roll = Pick(100);
    // With no buttons, every roll below 80 presses Enter.
    if (roll < 70 && !buttons.empty()) {
        QPushButton* button =
            buttons[static_cast<std::size_t>(Pick(static_cast<int>(buttons.size())))];
        Note(title + ": " + Text(button->text()));
        Click(*button, button->rect().center());
    } else if (roll < 80) {
        Note(title + ": Enter");
        Key(popup, Qt::Key_Return);
    } else if (roll < 90) {
        Note(title + ": Esc");
        Key(popup, Qt::Key_Escape);
    } else {
        Note(title + ": close from the title bar");
        popup.close();
    }
}

void Monkey::AnswerMessageBox(QMessageBox& box) {
    const std::string title = Text(box.windowTitle());
    const QList<QAbstractButton*> buttons = box.buttons();
    const int roll = Pick(100);
    // With no buttons, every roll below 85 presses Enter.
    if (roll < 75 && !buttons.isEmpty()) {
        QAbstractButton* button = buttons[Pick(static_cast<int>(buttons.size()))];
        Note(title + ": " + Text(button->text()));
        Click(*button, button->rect().center());
    } else if (roll < 85) {
        Note(title + ": Enter");
        Key(box, Qt::Key_Return);
    } else if (roll < 95) {
        Note(title + ": Esc");
        Key(box, Qt::Key_Escape);
    } else {
        Note(title + ": close from the title bar");
        box.close();
    }
}

void Monkey::AnswerAbout(frmAbout& about) {
    const int roll = Pick(100);
    if (roll < 30) {
        // Clicking the link calls the URL opener set in StartProgram, which reports success half
        // the time.
        Note("About: the web site link");
        VbLabel* link = about.labelNamed(QStringLiteral("lblWebsite"));
        Click(*link, link->rect().center());
    } else if (roll < 70) {
        Note("About: OK");
        Click(*about.okButton(), about.okButton()->rect().center());
    } else if (roll < 85) {
        Note("About: Esc");
        Key(about, Qt::Key_Escape);
    } else if (roll < 92) {
        Note("About: Enter");
        Key(about, Qt::Key_Return);
    } else {
        Note("About: close from the title bar");
        about.close();
    }
}

// ---------------------------------------------------------------------------
// Input

void Monkey::Click(QWidget& widget, QPoint at, Qt::MouseButton button, bool twice) {
    QWidget* top = widget.window();
    QWindow* handle = top->windowHandle();
    // A window without a native handle, or hidden, takes no input.
    if (handle == nullptr || !top->isVisible()) {
        return;
    }
    // Mapped into the top-level window, since the events are sent to its native window and reach
    // whichever widget lies under the point.
    const QPoint inWindow = widget.mapTo(top, at);
    if (!QRect(QPoint(0, 0), handle->size()).contains(inWindow)) {
        return;  // out of the window's sight (below a shrunken window's edge or the screen's)
    }
    // Activation comes first so that the input reaches a window holding the keyboard.
    Activate(*top);
    if (twice) {
        // No modifiers are held for the click.
        QTest::mouseDClick(handle, button, {}, inWindow);
    } else {
        QTest::mouseClick(handle, button, {}, inWindow);
    }
}

void Monkey::Key(QWidget& window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QWidget* top = window.window();
    QWindow* handle = top->windowHandle();
    if (handle == nullptr || !top->isVisible()) {
        return;
    }
    Activate(*top);
    // Sent to the native window, so the key reaches the widget with the focus, as a real key press
    // would.
    QTest::keyClick(handle, key, modifiers);
}

void Monkey::Activate(QWidget& window) {
    // The player clicks on a window before typing in it, and a click gives a
    // window the keyboard, as desktops do. Without a window manager nothing
    // else would: a window that hides leaves no window active.
    if (!window.isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
        // Events are processed so that the activation takes effect before the input.
        window.activateWindow();
        QCoreApplication::processEvents();
    }
}

// ---------------------------------------------------------------------------
// Bookkeeping

void Monkey::Note(std::string what) {
    // Each action calls Note once, so events counts actions and Run's budget is measured in them.
    ++tally_.events;
    // A minute passes between two events, so that every record written gets
    // a date of its own.
    clock_.Set(clock_.Now() + 1.0 / 1440.0);
    recent_.push_back(std::to_string(tally_.events) + ": " + std::move(what));
    if (log_ != nullptr) {
        *log_ << recent_.back() << '\n';
    }
    // Only the last kRecentEvents stay; the full log goes to log_ when one is set.
    if (recent_.size() > kRecentEvents) {
        recent_.pop_front();
    }
}

void Monkey::Check(bool betweenEvents) {
    // Nothing is checked after the first failure or while no program runs.
    if (!failure_.empty() || window_ == nullptr) {
        return;
    }
    std::string broken = BrokenInGame(*window_, *state_, betweenEvents);
    // Players and files are skipped while the records file is deleted, since the program's copy
    // then differs from the disk.
    if (broken.empty() && !recordsFileDeleted_) {
        broken = BrokenInPlayers(*state_, directory_);
    }
    if (broken.empty() && !recordsFileDeleted_) {
        broken = BrokenInFiles(directory_);
    }
    if (!broken.empty()) {
        Fail(broken);
    }
}

void Monkey::Fail(const std::string& what) {
    // The first failure is kept; later ones would describe damage that follows from it.
    if (!failure_.empty()) {
        return;
    }
    std::ostringstream out;
    // The seed and event number identify the run and the failing step, followed by the events that
    // led to it.
    out << "broken: " << what << "\n(seed " << seed_ << ", event " << tally_.events
        << "); the events before it:\n";
    for (const std::string& event : recent_) {
        out << "  " << event << "\n";
    }
    failure_ = out.str();
}

}  // namespace talvo::monkey
